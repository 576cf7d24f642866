// Reading a typed number: the normalisation of a text box's text and the reading
// of its leading number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// Normalises a typed number in place: walks the characters and stops at the
// first that is not a digit, point, comma, minus sign or blank; a comma becomes
// a point and blanks are dropped. Nothing else is checked, so "1.234,5" becomes
// "1.234.5" and "5-3" stays. A text longer than 32767 characters (counted in
// UTF-16 units, not UTF-8 bytes) is run-time error 6 (its length does not fit
// the 16-bit counter).
void str_check(std::string& text);

// The value of the longest leading part of the form: optional "-", digits with at
// most one point, at least one digit. 0 when there is none ("--5", "+5", ""). A
// magnitude too small for a double reads as 0 (its value to a double's
// precision); one too large for it (isNumberTooLarge) reads as 0 too, never as
// an infinity: the check before the commands refuses such a text in every box
// in use, so only a box they skip is read so.
double leadingNumber(std::string_view normalised);

// str_check followed by leadingNumber: what a text box's number reads as.
double readNumber(std::string text);

// Whether a text box holds a number at all: false for an empty box, blanks or
// a text without a leading digit, whose reading gives 0 only for want of a
// number.
bool holdsNumber(std::string text);

// Whether a number box's text, its blanks dropped, is one number and nothing
// else: an optional leading minus, digits with at most one point or comma,
// at least one digit (" 0.1", "1,4", "12 345,6", "-.5"). An empty box passes
// (its reading as 0 has checks of its own). Anything else would be read as
// another number than the one meant ("2O" as 2, "1.234,5" as 1.234, "2E5"
// as 2) and does not pass.
bool isOneNumber(std::string text);

// Whether a number box's text that is one number (isOneNumber) is a number
// whose magnitude lies beyond the range of a double (about 1.8E308): "9" typed
// 309 times, "-1" followed by 400 zeros, "2" followed by 308 zeros. Its reading
// would give 0, a value the user did not type. The largest double written out
// in its 309 digits is no such number, nor is one that rounds to it; a
// magnitude too small for a double ("0," followed by 400 zeros and a 1) is no
// such number either: it reads as 0. Looks at the text as it stands, so a text
// of more than 32767 characters is judged too (str_check would refuse to count
// it). False for a text that is not one number.
bool isNumberTooLarge(std::string text);

// A box's text as a message quotes it: the blanks at both ends dropped and,
// beyond 20 characters, its first 20 followed by "…".
std::string quotedBoxText(std::string_view text);

// Whether a number box's text holds a comma where a thousands separator would
// stand: a comma followed by exactly three digits and then the end, a blank,
// a point or another comma ("1,000", "25,000", "0,125"). The reading takes
// every comma for the decimal separator, so to a reader who writes commas
// between thousands such a text reads as a number a thousand times smaller
// ("1,000" as 1). The program's own texts never have this form: what it
// writes into a box has a point (strForm) or four decimals ("1,0000").
bool hasThousandsComma(std::string_view text);

// What a box that must hold a positive number (the pipe's D and wall) gives
// where no command stands behind it, such as the type code: its reading, as
// readNumber reads it, when the box holds one number (isOneNumber) that a
// double can hold (isNumberTooLarge), above 0, and with
// `thousandsCommaRefused` (the English window) without a thousands comma
// (hasThousandsComma); nothing for an empty box and for every text the check
// before the commands refuses. A text of any length is judged, with no
// run-time error.
std::optional<double> positiveBoxNumber(std::string text, bool thousandsCommaRefused);

}  // namespace morvane
