#include "mainwindow/StrCheck.h"

#include "platform/RuntimeError.h"
#include "platform/RuntimeNumbers.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace morvane {

namespace {

// The length as the runtime counts a string: in UTF-16 units, so a character
// outside the Basic Multilingual Plane (four UTF-8 bytes) counts twice and
// every other character once, whatever its number of UTF-8 bytes.
std::size_t characterCount(const std::string& utf8)
{
    std::size_t n = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0u) != 0x80u)
            n += byte >= 0xF0u ? 2 : 1;
    }
    return n;
}

}  // namespace

void str_check(std::string& text)
{
    if (characterCount(text) > 32767)
        raiseError(err::Overflow);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == ',')
            out += '.';
        else if (c == ' ')
            continue;
        else if ((c >= '0' && c <= '9') || c == '.' || c == '-')
            out += c;
        else
            break;
    }
    text = std::move(out);
}

namespace {

// The longest leading part of the form: optional "-", digits with at most one
// point; empty when it holds no digit.
std::string_view leadingNumberText(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-')
        ++i;
    bool point = false;
    bool digit = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    return digit ? s.substr(0, i) : std::string_view();
}

// A box's text as its number is judged: blanks dropped, a comma a point.
std::string blanksDroppedCommaPoint(std::string text)
{
    std::erase(text, ' ');
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

}  // namespace

double leadingNumber(std::string_view s)
{
    const std::string_view number = leadingNumberText(s);
    if (number.empty())
        return 0.0;
    // A magnitude too large for a double reads as a zero of its sign, never as
    // an infinity.
    const std::optional<double> value = runtimeValInRange(number);
    return value ? *value : (number[0] == '-' ? -0.0 : 0.0);
}

bool holdsNumber(std::string text)
{
    str_check(text);
    return !leadingNumberText(text).empty();
}

bool isOneNumber(std::string text)
{
    text = blanksDroppedCommaPoint(std::move(text));
    return text.empty() || leadingNumberText(text).size() == text.size();
}

bool isNumberTooLarge(std::string text)
{
    text = blanksDroppedCommaPoint(std::move(text));
    const std::string_view number = leadingNumberText(text);
    return !number.empty() && number.size() == text.size() && !runtimeValInRange(number);
}

std::string quotedBoxText(std::string_view text)
{
    constexpr std::size_t Shown = 20;
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Count characters, not UTF-8 bytes: cut before the first byte of the
    // character after the 20th.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u)
            continue;
        if (++characters > Shown)
            return std::string(text.substr(0, i)) + "\xE2\x80\xA6";
    }
    return std::string(text);
}

bool hasThousandsComma(std::string_view text)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = text.find(','); i != std::string_view::npos; i = text.find(',', i + 1)) {
        std::size_t end = i + 1;
        while (end < text.size() && digit(text[end]))
            ++end;
        if (end - i - 1 == 3 && (end == text.size() || text[end] == ' ' || text[end] == '.' || text[end] == ','))
            return true;
    }
    return false;
}

double readNumber(std::string text)
{
    str_check(text);
    return leadingNumber(text);
}

std::optional<double> positiveBoxNumber(std::string text, bool thousandsCommaRefused)
{
    if (!isOneNumber(text) || isNumberTooLarge(text) || (thousandsCommaRefused && hasThousandsComma(text)))
        return std::nullopt;
    // One number: its blanks dropped and its comma a point, it is what
    // readNumber reads, without str_check's limit on a box's length (an empty
    // box reads 0).
    const double value = leadingNumber(blanksDroppedCommaPoint(std::move(text)));
    if (!(value > 0))
        return std::nullopt;
    return value;
}

}  // namespace morvane
