// Reading typed numbers, and the Str form written back into boxes.
#include "mainwindow/StrCheck.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace morvane {
namespace {

struct ReadCase {
    const char* typed;
    const char* normalised;
    double value;
    const char* shows;
    bool holdsNumber = true;  // false: the box reads as 0 for want of a number
};

// The reading keeps some misreads on purpose: it only normalises and takes the
// leading number.
const ReadCase kReadCases[] = {
    {"1,5", "1.5", 1.5, "decimal comma"},
    {"1.5", "1.5", 1.5, "decimal point"},
    {" 1.5", "1.5", 1.5, "leading blank of the Str form"},
    {"12 345,6", "12345.6", 12345.6, "blanks inside are dropped"},
    {"1.234,5", "1.234.5", 1.234, "German thousands point misread: second point ends the number"},
    {"2E5", "2", 2.0, "the exponent letter ends the number"},
    {"+5", "", 0.0, "a plus sign ends the number before any digit", false},
    {"-.5", "-.5", -0.5, "minus with a point and no leading zero"},
    {"5-3", "5-3", 5.0, "a minus after digits survives but ends the value"},
    {"--5", "--5", 0.0, "two minus signs give no number", false},
    {"", "", 0.0, "an empty box", false},
    {"  ", "", 0.0, "blanks only", false},
    {"-.", "-.", 0.0, "a sign and a point without a digit", false},
    {"0", "0", 0.0, "a typed 0"},
    {"7\t8", "7", 7.0, "a tab ends the number"},
    {"0,0005", "0.0005", 0.0005, "small magnitude"},
};

TEST(StrCheck, NormalisesAndReadsTheLeadingNumber)
{
    for (const auto& c : kReadCases) {
        std::string t = c.typed;
        str_check(t);
        EXPECT_EQ(t, c.normalised) << c.shows;
        EXPECT_DOUBLE_EQ(leadingNumber(t), c.value) << c.shows;
        EXPECT_EQ(holdsNumber(c.typed), c.holdsNumber) << c.shows;
    }
}

TEST(StrCheck, TextLongerThan32767CharactersIsAnOverflow)
{
    std::string t(32768, '1');
    try {
        str_check(t);
        FAIL() << "expected run-time error 6";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), err::Overflow);
    }
    std::string ok(32767, '1');
    EXPECT_NO_THROW(str_check(ok));
}

std::string repeated(const std::string& piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

TEST(StrCheck, LengthIsCountedInCharactersNotUtf8Bytes)
{
    struct Case {
        std::string text;
        bool overflow;
        const char* shows;
    };
    const Case cases[] = {
        {repeated("\xC3\xA4", 20000), false, "20000 umlauts are 40000 UTF-8 bytes but 20000 characters"},
        {repeated("\xC3\xA4", 32768), true, "32768 umlauts are too many characters"},
        {repeated("\xF0\x9F\x98\x80", 16384), true, "a character beyond 16 bits counts twice, as in UTF-16"},
        {repeated("\xF0\x9F\x98\x80", 16383) + "1", false, "32767 UTF-16 units still fit"},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        if (c.overflow) {
            try {
                str_check(t);
                ADD_FAILURE() << c.shows << ": expected run-time error 6";
            } catch (const RuntimeError& e) {
                EXPECT_EQ(e.number(), err::Overflow) << c.shows;
            }
        } else {
            EXPECT_NO_THROW(str_check(t)) << c.shows;
        }
    }
}

// The largest double written out in all its 309 digits.
const std::string kLargestDouble =
    "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953"
    "514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236"
    "903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";

// A number beyond the range of a double is refused by the check before the
// commands; the reading of a box that the check skips gives 0 for it, never an
// infinity. A magnitude too small for a double is no such number: it reads as
// 0. Each case also with a minus, with 5,000 digits (zeros in front, or a
// fraction of zeros behind), and with a fraction after a comma or a point.
TEST(StrCheck, NumbersBeyondTheRangeOfADouble)
{
    const double largest = std::numeric_limits<double>::max();
    std::string raised = kLargestDouble;
    raised.back() = '9';  // ...368 raised by one: still rounds to the largest double
    const std::string zeros400(400, '0');
    struct Case {
        std::string text;
        bool tooLarge;
        double read;
        std::string shows;
    };
    const Case bases[] = {
        {kLargestDouble, false, largest, "the largest double in 309 digits"},
        {raised, false, largest, "its last digit raised by one"},
        {std::string(308, '9'), false, 1e308, "308 nines"},
        {"2" + std::string(308, '0'), true, 0, "2 followed by 308 zeros"},
        {std::string(309, '9'), true, 0, "309 nines"},
        {"1" + zeros400, true, 0, "1 followed by 400 zeros"},
        {std::string(5000, '1'), true, 0, "5,000 ones"},
        {"0," + zeros400 + "1", false, 0, "0, 400 zeros and a 1: too small, read as 0"},
    };
    const auto digits = [](const std::string& t) {
        return static_cast<std::size_t>(std::count_if(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }));
    };
    std::vector<Case> cases;
    for (const Case& c : bases) {
        cases.push_back(c);
        cases.push_back({"-" + c.text, c.tooLarge, -c.read, c.shows + ", negative"});
        if (digits(c.text) < 5000) {
            const std::string zeros(5000 - digits(c.text), '0');
            cases.push_back({zeros + c.text, c.tooLarge, c.read, c.shows + ", zeros in front to 5,000 digits"});
            if (c.text.find(',') == std::string::npos)
                cases.push_back({c.text + "," + zeros, c.tooLarge, c.read, c.shows + ", a fraction to 5,000 digits"});
        }
        if (c.text.find(',') == std::string::npos) {
            cases.push_back({c.text + ",5", c.tooLarge, c.read, c.shows + ",5"});
            cases.push_back({"-" + c.text + ".5", c.tooLarge, -c.read, "-" + c.shows + ".5"});
        }
    }
    // Blanks between the thousands, as "12 345,6" is typed.
    std::string grouped;
    for (int i = 0; i < 103; ++i)
        grouped += " 999";
    cases.push_back({grouped, true, 0, "309 nines in groups of three"});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        EXPECT_TRUE(isOneNumber(c.text));
        EXPECT_EQ(isNumberTooLarge(c.text), c.tooLarge);
        const double read = readNumber(c.text);
        EXPECT_TRUE(std::isfinite(read));
        EXPECT_DOUBLE_EQ(read, c.read);
    }

    // The check looks at the text as it stands: an all-digit text too long for
    // str_check to count is refused before it is read, while a small number
    // padded with blanks to the same length passes it (its reading is then the
    // overflow of str_check, as before).
    const std::string longDigits(40000, '9');
    EXPECT_TRUE(isNumberTooLarge(longDigits));
    EXPECT_THROW(readNumber(longDigits), RuntimeError);
    const std::string padded = "1" + std::string(40000, ' ');
    EXPECT_TRUE(isOneNumber(padded));
    EXPECT_FALSE(isNumberTooLarge(padded));
    EXPECT_THROW(readNumber(padded), RuntimeError);

    // A text that is not one number is the other refusal's, never this one's.
    for (const std::string& t : {std::string(309, '9') + "O", std::string(309, '9') + "E5", std::string("1E309"),
                                 "--" + std::string(309, '9'), std::string(), std::string("abc")})
        EXPECT_FALSE(isNumberTooLarge(t)) << t.substr(0, 20);
}

// What a message quotes of a box: trimmed, and cut to 20 characters.
TEST(StrCheck, QuotedBoxText)
{
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"1,5", "1,5"},
        {"  12 345,6 ", "12 345,6"},
        {"12345678901234567890", "12345678901234567890"},
        {std::string(309, '9'), std::string(20, '9') + "\xE2\x80\xA6"},
        {"   " + std::string(21, '1') + "  ", std::string(20, '1') + "\xE2\x80\xA6"},
        {repeated("\xC3\xA4", 21), repeated("\xC3\xA4", 20) + "\xE2\x80\xA6"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quotedBoxText(c.text), c.quoted) << c.text;
}

// A comma where a thousands separator would stand: followed by exactly three
// digits and then the end, a blank, a point or another comma. The program's
// own texts (the Str form, the correction factor's "1,0000") never match.
TEST(StrCheck, ThousandsComma)
{
    const struct {
        const char* text;
        bool matches;
    } cases[] = {
        {"1,000", true},    {"25,000", true},   {"0,125", true},    {",125", true},     {"-1,000", true},
        {"1,000 ", true},   {"1,000.5", true},  {"1,000,000", true}, {"12,345 kg", true},
        {"1000", false},    {"1.5", false},     {"0.125", false},   {"1,0000", false},  {"1,4", false},
        {"1,00", false},    {"12 345,6", false}, {"1, 000", false}, {"1,00O", false},   {"1,000O", false},
        {" 1000", false},   {"", false},        {",", false},       {"1,0001", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(hasThousandsComma(c.text), c.matches) << '"' << c.text << '"';
}

// A box that must hold a positive number, judged where no command stands
// behind it (the pipe's D and wall in the type code): its reading when the
// commands would take it, nothing otherwise.
TEST(StrCheck, PositiveBoxNumber)
{
    const std::optional<double> none;
    const struct {
        std::string text;
        bool english;  // the English window refuses a thousands comma
        std::optional<double> value;
    } cases[] = {
        {"300", false, 300.0},          {" 107.1", true, 107.1},       {"300,5", false, 300.5},
        {"300,5", true, 300.5},         {"12 345,6", true, 12345.6},   {"1,000", false, 1.0},
        {"1,000", true, none},          {"", false, none},             {"   ", true, none},
        {"0", false, none},             {"0,0", false, none},          {"-5", false, none},
        {"2O", false, none},            {"2E5", true, none},           {"1.234,5", false, none},
        {std::string(309, '9'), false, none},
        // Longer than a box's reading may count (run-time error 6 there): judged all the same.
        {std::string("0.").append(40000, '0').append("1"), false, none},
        {std::string(40000, ' ').append("5"), true, 5.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(positiveBoxNumber(c.text, c.english), c.value);
        // Where it is taken, it is what Calc! reads.
        if (c.value && c.text.size() < 100) {
            EXPECT_EQ(*c.value, readNumber(c.text));
        }
    }
}

struct StrCase {
    double value;
    const char* text;
};

TEST(StrForm, WritesFixedNotationWithLeadingBlank)
{
    const StrCase cases[] = {
        {1.4, " 1.4"},         {2500.0, " 2500"},     {13.6, " 13.6"},       {248.0, " 248"},
        {-0.25, "-0.25"},      {0.0, " 0"},           {1e-6, " 0.000001"},   {123456.789, " 123456.789"},
        {1e20, " 100000000000000000000"}, {0.1 + 0.2, " 0.3"}, {-1234.5, "-1234.5"},
        {1.0 / 3.0, " 0.333333333333333"}, {2.0 / 3.0, " 0.666666666666667"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strForm(c.value), c.text) << c.value;

    // The largest doubles round to nearest beyond the range of a double
    // ("179769313486232" and 294 zeros), which no reading takes back: their
    // 15th digit is rounded toward zero. The doubles below them keep rounding
    // to nearest.
    const std::string within = "179769313486231" + std::string(294, '0');
    const std::string up = "179769313486230" + std::string(294, '0');
    const double largest = std::numeric_limits<double>::max();
    const struct {
        const char* shows;
        double value;
        std::string text;
    } ends[] = {
        {"the largest double", largest, " " + within},
        {"its neighbour below", std::nextafter(largest, 0.0), " " + within},
        {"the first double that rounds beyond", 1.7976931348623151e308, " " + within},
        {"the last that rounds within, as before", 1.7976931348623149e308, " " + within},
        {"a double rounding up in its 15th digit, as before", 1.7976931348622995e308, " " + up},
        {"the largest double, negative", -largest, "-" + within},
        {"the first beyond, negative", -1.7976931348623151e308, "-" + within},
    };
    for (const auto& c : ends)
        EXPECT_EQ(strForm(c.value), c.text) << c.shows;
}

TEST(StrForm, ReadsBackToTheSameValueWithoutExponent)
{
    const double values[] = {-17.25,    0.0, 1e-6, 123456.789, 1e20, -3.5e-9, 998.391772, 1.0 / 3.0,
                             std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()};
    for (const double v : values) {
        const std::string t = strForm(v);
        EXPECT_EQ(t.find_first_of("eE"), std::string::npos) << t;
        EXPECT_TRUE(isOneNumber(t)) << t;
        EXPECT_FALSE(isNumberTooLarge(t)) << t;
        const double back = readNumber(t);
        // 15 significant digits survive the round trip.
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << t;
    }
}

// A value typed in a display unit, read into the state's unit and written
// back: the box shows it as typed, whatever binary digits the conversion
// there and back left. The units and their offsets are those of the window.
TEST(StrFormConverted, TypedValuesComeBackAsTyped)
{
    struct Case {
        const char* unit;
        double (*there)(double);
        double (*back)(double);
        double scale;
    };
    const Case units[] = {
        {"K", [](double v) { return v - 273.15; }, [](double c) { return c + 273.15; }, 273.15},
        {"°F", [](double v) { return (v - 32.0) / 1.8; }, [](double c) { return c * 1.8 + 32.0; }, 32.0},
        {"bar", [](double v) { return v * 100.0; }, [](double k) { return k / 100.0; }, 0.0},
        {"Pa", [](double v) { return v / 1000.0; }, [](double k) { return k * 1000.0; }, 0.0},
        {"mbar", [](double v) { return v / 10.0; }, [](double k) { return k * 10.0; }, 0.0},
        {"psi", [](double v) { return v * 6.89476; }, [](double k) { return k / 6.89476; }, 0.0},
    };
    // Every value of 4 decimals from 0.01 to 3 (both signs), then values of 4
    // decimals spread up to a million.
    std::vector<long long> tenThousandths;
    for (long long i = 100; i <= 30000; ++i)
        tenThousandths.push_back(i);
    for (double i = 30000; i <= 1e10; i *= 1.001)
        tenThousandths.push_back(std::llround(i) + 1);
    for (const auto& u : units) {
        int wrong = 0;
        for (const long long i : tenThousandths) {
            for (const double v : {i / 10000.0, -i / 10000.0}) {
                const std::string typed = strForm(v);
                const std::string shown = strFormConverted(u.back(u.there(v)), u.scale);
                if (shown != typed && ++wrong <= 5)
                    ADD_FAILURE() << u.unit << ": " << typed << " shows as " << shown;
            }
        }
        EXPECT_EQ(wrong, 0) << u.unit;
    }
}

TEST(StrFormConverted, Examples)
{
    const struct {
        double value;
        double scale;
        const char* text;
    } cases[] = {
        {0.100000000000001, 32.0, " 0.1"},           // 0.1 °F after the conversion there and back
        {-0.299999999999997, 32.0, "-0.3"},
        {0.0099999999999909, 273.15, " 0.01"},      // 0.01 K: twelve digits of 273.15, not of 0.00999...
        {293.15, 273.15, " 293.15"},
        {0.0, 273.15, " 0"},
        {1e-14, 273.15, " 0"},                      // below what the conversion can tell apart from 0
        {1.0130000000000001, 0.0, " 1.013"},
        {123456789.123456, 0.0, " 123456789.123"},  // twelve significant digits
        {-2500.0, 0.0, "-2500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(strFormConverted(c.value, c.scale), c.text) << c.value;
    EXPECT_THROW(strFormConverted(std::nan(""), 0.0), RuntimeError);
}

TEST(StrForm, RefusesNonFiniteValues)
{
    EXPECT_THROW(strForm(std::nan("")), RuntimeError);
    EXPECT_THROW(strForm(HUGE_VAL), RuntimeError);
}

}  // namespace
}  // namespace morvane
