// The order type code of the configured element: one segment per field in field
// order, each followed by one blank, the blanks at both ends removed. A segment
// is the code of the option chosen in the field's list, or, where the chosen
// option is the field's value option (Code(k) = TextinCombo), a segment formed by
// the field's Type:
//   "Value"       Prefix, the typed text unchanged, Suffix
//   "Constant"    Prefix, EditFactor with the user's decimal separator, Suffix
//   "CombiAdd"    Prefix, plainNumber(typed value + EditFactor), Suffix
//   "CombiMulti"  Prefix, plainNumber(typed value * EditFactor), Suffix
//   "dpelementInnendurchmesserA"       Prefix, plainNumber(pipe D), Suffix
//   "dpelementWandstaerkeRohrleitung"  Prefix, plainNumber(pipe wall), Suffix
//   any other text: no segment and no blank.
// A pipe value that is not usable (PipeValues) stands as Prefix and Suffix
// alone, never as a 0.
// A typed number too large for a double stands in a "CombiAdd" or "CombiMulti"
// segment as typed, and so does one whose sum or product is: no value can be
// computed from it.
// The code is complete when no mandatory field stands on its caption entry, no
// typed value ("Value", "CombiAdd", "CombiMulti") is refused by the entry checks
// in force (entryFault) and no pipe segment in the code lacks a usable value; an
// empty configuration (no model loaded, no rows, or a
// row without a selection) gives an empty, incomplete code.
#pragma once

#include "engine/ConfigZustand.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

// The two pipe values a segment may show (mm): the main window's D and wall
// boxes as the next Calc! reads them, and whether each is usable there (its box
// holds one positive number the commands accept). An unusable value is shown by
// no number and leaves a code that holds its segment incomplete.
struct PipeValues {
    double gInnendurchmesser = 0;
    double gWandstaerke = 0;
    bool innendurchmesserUsable = true;
    bool wandstaerkeUsable = true;
};

struct TypeCode {
    std::string code;
    bool complete = false;  // green when true, red otherwise
};

// The checks a typed value meets.
struct EntryRules {
    bool limits = false;    // gGrenzwertModus 1 or 2: a value outside its field's limits is refused
    bool ownRules = false;  // gGrenzwertPruefung 1: a field without decimals takes whole numbers only
};

// The checks in force for the configurator's state.
EntryRules entryRules(const ConfigZustand& z);

// What the checks find wrong with a typed text. A decimal separator in a field
// that takes whole numbers is kept in the box (dropping it would multiply the
// value) and refused here instead.
// A number too large for a double (typedValue gives nothing) lies outside
// every limit: beyond ValueMax, or below ValueMin with a minus.
struct EntryFault {
    bool outside = false;        // the value lies outside [ValueMin, ValueMax]
    double violatedLimit = 0.0;  // ValueMin for a low value, ValueMax for a high one
    bool notWhole = false;       // a decimal separator in a field without decimals
    bool any() const { return outside || notWhole; }
};
EntryFault entryFault(const ConfigField& f, std::string_view text, const EntryRules& rules);

// fields: the first gConfFeldAnzahl records; listIndex[i]: the selected list
// position of row i (0 the caption, -1 none); typedText[i]: the text of row i's
// value box (missing entries count as ""). decimalSeparator is the user's, for
// "Constant" segments. rules: the entry checks in force; a typed value they
// refuse stands in the code as typed and leaves the code incomplete.
TypeCode assembleTypeCode(std::span<const ConfigField> fields, std::span<const int> listIndex,
                          std::span<const std::string> typedText, const PipeValues& pipe, char decimalSeparator,
                          const EntryRules& rules = {});

// The value of a typed text: leading blanks skipped, then the leading number with
// "." as the only decimal separator; 0 for a text without a number, and for a
// magnitude too small for a double. Nothing for a magnitude too large for it
// ("9" typed 309 times): no segment can show such a value, it lies outside
// every limit, and no calculation file can store it.
std::optional<double> typedValue(std::string_view text);

// The rows, among the fields given, whose value box is in use (valueEntryRow:
// its value option chosen) and holds a number too large for a double
// (typedValue gives nothing). Save and Save As refuse such a box; a hidden box
// is not in use and is stored as 0, as the main window's greyed boxes are.
std::vector<int> rowsWithTooLargeValues(std::span<const ConfigField> fields, std::span<const int> listIndex,
                                        std::span<const std::string> typedText);

// Decimal point, at most 15 significant digits, no leading blank, no trailing
// zeros, no zero before the point below 1: .5, -.25, 20, 12.5.
std::string plainNumber(double value);

// At most 15 significant digits with the given decimal separator, a zero before
// the separator below 1: 2,5 / 0,5 / 2.5.
std::string regionalNumber(double value, char decimalSeparator);

// Whether row k shows its value box and its label once field f is handled: the
// box for a chosen value option of Type "Value", "CombiAdd" or "CombiMulti", the
// label when it also has a LabelStringID.
struct ValueEntryRow {
    bool entryVisible = false;
    bool labelVisible = false;
    std::int16_t labelStringID = 0;  // the label's resource text id when visible
};
ValueEntryRow valueEntryRow(const ConfigField& f, int listIndex);

}  // namespace morvane
