#include "configurator/TypeCode.h"

#include "engine/CalculationState.h"
#include "platform/NumberText.h"
#include "platform/RuntimeNumbers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace morvane {

namespace {

int selected(std::span<const int> listIndex, std::size_t i)
{
    return i < listIndex.size() ? listIndex[i] : -1;
}

std::string typed(std::span<const std::string> typedText, std::size_t i)
{
    return i < typedText.size() ? typedText[i] : std::string();
}

// A typed text's leading number: its value, nothing when its magnitude is too
// large for a double, and whether it has a minus.
struct TypedNumber {
    std::optional<double> value;
    bool negative = false;
};

TypedNumber typedNumber(std::string_view text)
{
    std::size_t p = 0;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t'))
        ++p;
    std::string number;
    if (p < text.size() && (text[p] == '-' || text[p] == '+'))
        number += text[p++];
    bool point = false;
    bool digits = false;
    for (; p < text.size(); ++p) {
        const char c = text[p];
        if (std::isdigit(static_cast<unsigned char>(c)) != 0) {
            number += c;
            digits = true;
        } else if (c == '.' && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return {0.0, false};
    // The point is the decimal separator whatever the locale; a magnitude too
    // large for a double gives nothing.
    return {runtimeValInRange(number), number[0] == '-'};
}

}  // namespace

std::optional<double> typedValue(std::string_view text)
{
    return typedNumber(text).value;
}

std::string plainNumber(double value)
{
    std::string t = displayText(value);
    if (t.rfind("0.", 0) == 0)
        t.erase(0, 1);
    else if (t.rfind("-0.", 0) == 0)
        t.erase(1, 1);
    return t;
}

std::string regionalNumber(double value, char decimalSeparator)
{
    std::string t = displayText(value);
    for (char& c : t)
        if (c == '.')
            c = decimalSeparator;
    return t;
}

namespace {

// The value of a "CombiAdd" or "CombiMulti" segment; nothing when the typed
// number, or the sum or product, lies beyond the range of a double. Any other
// Type has no computed value and passes.
std::optional<double> computedValue(const ConfigField& f, const std::string& text)
{
    const bool add = f.Type == "CombiAdd";
    if (!add && f.Type != "CombiMulti")
        return 0.0;
    const std::optional<double> v = typedValue(text);
    if (!v)
        return std::nullopt;
    const double segment = add ? *v + f.EditFactor : *v * f.EditFactor;
    if (!std::isfinite(segment))
        return std::nullopt;
    return segment;
}

// The value text of a "CombiAdd" or "CombiMulti" segment: its plain number, or
// the typed text (its blanks at both ends dropped) where no value can be
// computed.
std::string computedSegment(const ConfigField& f, const std::string& text)
{
    if (const std::optional<double> v = computedValue(f, text))
        return plainNumber(*v);
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

TypeCode assembleTypeCode(std::span<const ConfigField> fields, std::span<const int> listIndex,
                          std::span<const std::string> typedText, const PipeValues& pipe, char decimalSeparator,
                          const EntryRules& rules)
{
    // Nothing loaded, or a row without a selection (the pipe table and File New
    // ask for a code while the page is empty): no code, and never complete.
    if (fields.empty())
        return {};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int k = selected(listIndex, i);
        if (k < 0 || k > MaxConfigOptions)
            return {};
    }

    TypeCode r;
    r.complete = true;
    std::string& s = r.code;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const ConfigField& f = fields[i];
        const auto k = static_cast<std::size_t>(selected(listIndex, i));
        const std::string& code = f.Code[k];
        if (!isTrue(f.EditField) || code != f.TextinCombo) {
            s += code;
            s += ' ';
        } else if (k == 0) {
            s += ' ';
        } else {
            std::string value;
            bool known = true;
            if (f.Type == "Value")
                value = typed(typedText, i);
            else if (f.Type == "Constant")
                value = regionalNumber(f.EditFactor, decimalSeparator);
            else if (f.Type == "CombiAdd" || f.Type == "CombiMulti")
                value = computedSegment(f, typed(typedText, i));
            else if (f.Type == "dpelementInnendurchmesserA" || f.Type == "dpelementWandstaerkeRohrleitung") {
                const bool diameter = f.Type == "dpelementInnendurchmesserA";
                // A box the commands would refuse, or one without a positive
                // number, gives no number: never a D0 in a complete code.
                if (diameter ? pipe.innendurchmesserUsable : pipe.wandstaerkeUsable)
                    value = plainNumber(diameter ? pipe.gInnendurchmesser : pipe.gWandstaerke);
                else
                    r.complete = false;
            } else
                known = false;
            if ((f.Type == "Value" || f.Type == "CombiAdd" || f.Type == "CombiMulti") &&
                (entryFault(f, typed(typedText, i), rules).any() || !computedValue(f, typed(typedText, i))))
                r.complete = false;
            if (known) {
                s += f.Prefix;
                s += value;
                s += f.Suffix;
                s += ' ';
            }
        }
        if (k == 0 && isTrue(f.Mandatory))
            r.complete = false;
    }
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) {
        s.clear();
    } else {
        s.erase(s.find_last_not_of(' ') + 1);
        s.erase(0, first);
    }
    return r;
}

EntryRules entryRules(const ConfigZustand& z)
{
    return {z.gGrenzwertModus == 1 || z.gGrenzwertModus == 2, z.gGrenzwertPruefung == 1};
}

EntryFault entryFault(const ConfigField& f, std::string_view text, const EntryRules& rules)
{
    EntryFault r;
    if (rules.ownRules && f.ValueDecs <= 0)
        r.notWhole = text.find_first_of(".,") != std::string_view::npos;
    if (rules.limits) {
        const TypedNumber number = typedNumber(text);
        if (!number.value) {
            r.outside = true;
            r.violatedLimit = number.negative ? f.ValueMin : f.ValueMax;
            return r;
        }
        const double v = *number.value;
        if (v < f.ValueMin) {
            r.outside = true;
            r.violatedLimit = f.ValueMin;
        } else if (v > f.ValueMax) {
            r.outside = true;
            r.violatedLimit = f.ValueMax;
        }
    }
    return r;
}

std::vector<int> rowsWithTooLargeValues(std::span<const ConfigField> fields, std::span<const int> listIndex,
                                        std::span<const std::string> typedText)
{
    std::vector<int> rows;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (valueEntryRow(fields[i], selected(listIndex, i)).entryVisible && !typedValue(typed(typedText, i)))
            rows.push_back(static_cast<int>(i));
    return rows;
}

ValueEntryRow valueEntryRow(const ConfigField& f, int listIndex)
{
    ValueEntryRow r;
    if (listIndex < 0 || listIndex > MaxConfigOptions)
        return r;
    if (!isTrue(f.EditField) || f.Code[static_cast<std::size_t>(listIndex)] != f.TextinCombo)
        return r;
    if (f.Type != "Value" && f.Type != "CombiAdd" && f.Type != "CombiMulti")
        return r;
    r.entryVisible = true;
    if (f.LabelStringID != 0) {
        r.labelVisible = true;
        r.labelStringID = f.LabelStringID;
    }
    return r;
}

}  // namespace morvane
