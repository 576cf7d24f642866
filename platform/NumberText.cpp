#include "platform/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "platform/RuntimeError.h"

namespace morvane {

namespace {

// Rounds to 15 significant digits and writes all digits of that value in fixed
// notation. A fixed format would print the binary expansion of huge values
// (1e20 is exact, 1e23 is not), so the digits come from the scientific form and are placed
// around the decimal point by hand.
std::string fixed15(double v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(v), std::chars_format::scientific, 14);
    // The largest doubles round to nearest beyond the range (1.7976931348623157E+308
    // to 1.79769313486232E+308), which no reading takes back: their 15th digit
    // is rounded toward zero instead, so that the text reads back within range.
    if (double back = 0.0; std::from_chars(buf, r.ptr, back).ec == std::errc::result_out_of_range &&
                           std::fabs(v) > 1.0) {
        char exact[64];
        const auto e = std::to_chars(exact, exact + sizeof exact, std::fabs(v), std::chars_format::scientific, 24);
        char* ePos = std::find(exact, e.ptr, 'e');
        // d. and 14 digits, then the exponent.
        r.ptr = std::copy(ePos, e.ptr, std::copy(exact, exact + 16, buf));
    }
    *r.ptr = '\0';
    // buf: d.dddddddddddddde[+-]XX
    std::string digits;
    digits += buf[0];
    const char* p = buf + 2;
    while (*p != 'e')
        digits += *p++;
    const int exp10 = std::atoi(p + 1);
    // Strip trailing zeros of the mantissa.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out;
    if (digits == "0")
        return "0";
    const int pointPos = exp10 + 1;  // digits before the decimal point
    if (pointPos <= 0) {
        out = "0.";
        out.append(static_cast<size_t>(-pointPos), '0');
        out += digits;
    } else if (static_cast<size_t>(pointPos) >= digits.size()) {
        out = digits;
        out.append(static_cast<size_t>(pointPos) - digits.size(), '0');
    } else {
        out = digits.substr(0, static_cast<size_t>(pointPos)) + "." + digits.substr(static_cast<size_t>(pointPos));
    }
    return out;
}

}  // namespace

std::string displayText(double value)
{
    if (!std::isfinite(value))
        raiseError(err::Overflow);
    std::string body = fixed15(value);
    if (value < 0.0 && body != "0")
        return "-" + body;
    return body;
}

std::string strForm(double value)
{
    std::string t = displayText(value);
    return t[0] == '-' ? t : " " + t;
}

std::string strFormConverted(double value, double scale)
{
    constexpr int Significant = 12;
    if (!std::isfinite(value))
        raiseError(err::Overflow);
    const double magnitude = std::max(std::fabs(value), std::fabs(scale));
    if (value == 0.0 || !std::isfinite(magnitude))
        return strForm(value);
    // The value's digits down to the last of the 12 that the larger magnitude has.
    const int digits = Significant - static_cast<int>(std::floor(std::log10(magnitude)) -
                                                      std::floor(std::log10(std::fabs(value))));
    if (digits <= 0)
        return strForm(0.0);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    double rounded = value;
    std::from_chars(buf, r.ptr, rounded);
    return strForm(rounded);
}

}  // namespace morvane
