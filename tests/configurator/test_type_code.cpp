// The type code assembly, its number texts and the value-entry rows.
#include "configurator/TypeCode.h"

#include "engine/CalculationState.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace morvane {
namespace {

// A field with options; the value option is "V" at position 2 when type is set.
ConfigField field(std::vector<std::string> codes, std::string type = {}, double factor = 0, std::string prefix = {},
                  std::string suffix = {}, std::int16_t mandatory = False)
{
    ConfigField f;
    for (std::size_t k = 0; k < codes.size(); ++k)
        f.Code[k + 1] = codes[k];
    f.OptionCount = static_cast<std::int16_t>(codes.size());
    if (!type.empty()) {
        f.EditField = True;
        f.TextinCombo.push_back('V');
    }
    f.Type = std::move(type);
    f.EditFactor = factor;
    f.Prefix = std::move(prefix);
    f.Suffix = std::move(suffix);
    f.Mandatory = mandatory;
    return f;
}

// A digit followed by that many zeros: 2E307 as "2" and 307 zeros.
std::string digitAndZeros(char digit, std::size_t zeros)
{
    std::string s(zeros + 1, '0');
    s[0] = digit;
    return s;
}

// A magnitude too small for a double: 0., 400 zeros and a 1.
const std::string tooSmall = std::string("0.").append(400, '0').append("1");

struct CodeCase {
    const char* name;
    std::vector<ConfigField> fields;
    std::vector<int> selected;
    std::vector<std::string> typed;
    char separator;
    std::string code;
    bool complete;
};

TEST(TypeCode, SegmentsBlanksAndCompleteness)
{
    const ConfigField a = field({"A"});
    const ConfigField b = field({"B"});
    const ConfigField c = field({"C"});
    const ConfigField must = field({"M"}, {}, 0, {}, {}, True);
    const PipeValues pipe{206.5, 0.25};
    const CodeCase cases[] = {
        {"an empty choice keeps its blank", {a, b, c}, {1, 0, 1}, {}, '.', "A  C", true},
        {"trailing blanks trimmed", {a, b, c}, {1, 1, 0}, {}, '.', "A B", true},
        {"leading blanks trimmed", {a, b}, {0, 1}, {}, '.', "B", true},
        {"mandatory on its caption: incomplete", {a, must}, {1, 0}, {}, '.', "A", false},
        {"mandatory chosen", {a, must}, {0, 1}, {}, '.', "M", true},
        {"CombiMulti 10 of 2.5", {field({"A", "V"}, "CombiMulti", 10, "L")}, {2}, {"2.5"}, '.', "L25", true},
        {"CombiMulti with nothing typed", {field({"A", "V"}, "CombiMulti", 10, "L")}, {2}, {""}, '.', "L0", true},
        {"CombiMulti 1000", {field({"A", "V"}, "CombiMulti", 1000, "", "G")}, {2}, {"0.125"}, '.', "125G", true},
        {"CombiAdd keeps no zero before the point", {field({"A", "V"}, "CombiAdd", 0.25, "L")}, {2}, {".25"}, ',',
         "L.5", true},
        {"CombiAdd of a negative value", {field({"V"}, "CombiAdd", 0, "T")}, {1}, {"-0.25"}, '.', "T-.25", true},
        {"Value is the typed text unchanged", {field({"A", "V"}, "Value", 0, "L=", "mm")}, {2}, {"12.50"}, '.',
         "L=12.50mm", true},
        {"Value with an empty box", {a, field({"V"}, "Value", 0, "P"), c}, {1, 1, 1}, {"", "", ""}, '.', "A P C",
         true},
        {"Constant under a decimal comma", {field({"V"}, "Constant", 2.5, "K")}, {1}, {}, ',', "K2,5", true},
        {"Constant under a decimal point", {field({"V"}, "Constant", 2.5, "K")}, {1}, {}, '.', "K2.5", true},
        {"Constant below 1 keeps its zero", {field({"V"}, "Constant", 0.5)}, {1}, {}, ',', "0,5", true},
        {"inner diameter of the pipe", {field({"V"}, "dpelementInnendurchmesserA", 0, "D")}, {1}, {}, ',', "D206.5",
         true},
        {"wall thickness of the pipe", {field({"V"}, "dpelementWandstaerkeRohrleitung", 0, "S", "mm")}, {1}, {}, ',',
         "S.25mm", true},
        {"unknown type adds nothing, not even a blank", {a, field({"V"}, "Other", 0, "X"), c}, {1, 1, 1}, {}, '.',
         "A C", true},
        {"value option not chosen: its code", {field({"A", "V"}, "CombiMulti", 10, "L")}, {1}, {"3"}, '.', "A",
         true},
        {"EditField false: the code even for the value option", {[] {
             ConfigField f = field({"V"}, "CombiMulti", 10, "L");
             f.EditField = False;
             return f;
         }()},
         {1}, {"3"}, '.', "V", true},
        {"no fields: empty and never complete", {}, {}, {}, '.', "", false},
        {"a row without a selection", {a, b}, {1, -1}, {}, '.', "", false},
        {"fewer selections than rows", {a, b}, {1}, {}, '.', "", false},
    };
    for (const CodeCase& k : cases) {
        SCOPED_TRACE(k.name);
        const TypeCode r = assembleTypeCode(k.fields, k.selected, k.typed, pipe, k.separator);
        EXPECT_EQ(r.code, k.code);
        EXPECT_EQ(r.complete, k.complete);
    }
}

// A typed value that the entry check refuses (it stays in its box, light red)
// still shows in the code, but the code is not complete: an order code must not
// look finished with a value outside its limits or a fraction in a field that
// takes whole numbers.
TEST(TypeCode, ARefusedValueLeavesTheCodeIncomplete)
{
    ConfigField length = field({"A", "V"}, "CombiMulti", 10, "L");
    length.ValueMin = 10;
    length.ValueMax = 100;
    length.ValueDecs = 0;  // whole numbers
    ConfigField nominal = field({"V"}, "Value", 0, "P");
    nominal.ValueMin = -40;
    nominal.ValueMax = 2.5;
    nominal.ValueDecs = 1;
    const ConfigField pipe = field({"V"}, "dpelementInnendurchmesserA", 0, "D");
    const EntryRules program{true, true};  // as the program starts: limits and each field's own rules
    struct Case {
        const char* name;
        std::vector<std::string> typed;
        EntryRules rules;
        std::string code;
        bool complete;
    } const cases[] = {
        {"both within", {"50", "2.5"}, program, "L500 P2.5 D206.5", true},
        {"the lower bounds pass", {"10", "-40"}, program, "L100 P-40 D206.5", true},
        {"above the maximum", {"150", "2"}, program, "L1500 P2 D206.5", false},
        {"below the minimum", {"50", "-41"}, program, "L500 P-41 D206.5", false},
        {"an empty box is below a minimum of 10", {"", "0"}, program, "L0 P0 D206.5", false},
        {"limits not checked", {"150", "-41"}, {false, true}, "L1500 P-41 D206.5", true},
        // The separator stays in the box of a whole-number field (25.5 x 10 in
        // the code); the code is never complete with it.
        {"a point in a whole-number field", {"25.5", "2"}, program, "L255 P2 D206.5", false},
        {"a comma in a whole-number field", {"25,5", "2"}, program, "L250 P2 D206.5", false},
        {"whole numbers need the fields' own rules", {"25.5", "2"}, {true, false}, "L255 P2 D206.5", true},
        {"whole numbers without the limit check", {"25.5", "2"}, {false, true}, "L255 P2 D206.5", false},
    };
    const std::vector<ConfigField> fields = {length, nominal, pipe};
    const std::vector<int> chosen = {2, 1, 1};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const TypeCode r = assembleTypeCode(fields, chosen, k.typed, PipeValues{206.5, 0}, '.', k.rules);
        EXPECT_EQ(r.code, k.code);
        EXPECT_EQ(r.complete, k.complete);
    }
    // A value option that is not chosen is not checked.
    EXPECT_TRUE(assembleTypeCode(fields, std::vector<int>{1, 1, 1}, std::vector<std::string>{"150.5", "0"},
                                 PipeValues{206.5, 0}, '.', program)
                    .complete);
}

// A pipe value the window cannot use (its box empty, 0 or refused) shows no
// number and leaves a code that holds its segment incomplete; a code without
// that segment does not look at it.
TEST(TypeCode, AnUnusablePipeValueLeavesTheCodeIncomplete)
{
    const std::vector<ConfigField> fields = {field({"A"}), field({"N", "V"}, "dpelementInnendurchmesserA", 0, "D"),
                                             field({"N", "V"}, "dpelementWandstaerkeRohrleitung", 0, "S")};
    struct Case {
        const char* name;
        std::vector<int> chosen;
        PipeValues pipe;
        std::string code;
        bool complete;
    } const cases[] = {
        {"both usable", {1, 2, 2}, {300, 5, true, true}, "A D300 S5", true},
        {"no usable D", {1, 2, 2}, {0, 5, false, true}, "A D S5", false},
        {"no usable wall", {1, 2, 2}, {300, 0, true, false}, "A D300 S", false},
        {"neither", {1, 2, 2}, {0, 0, false, false}, "A D S", false},
        {"D not in the code", {1, 1, 2}, {0, 5, false, true}, "A N S5", true},
        {"neither in the code", {1, 1, 1}, {0, 0, false, false}, "A N N", true},
        // What the caller says is usable is shown as it is (the test driver's 0).
        {"a usable 0", {1, 2, 2}, {0, 0, true, true}, "A D0 S0", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const TypeCode r = assembleTypeCode(fields, k.chosen, {}, k.pipe, '.');
        EXPECT_EQ(r.code, k.code);
        EXPECT_EQ(r.complete, k.complete);
    }
}

// A code that ends in GE1 switches the opposite support on when it is read.
TEST(TypeCode, OppositeSupportAsTheLastSegment)
{
    const std::vector<ConfigField> fields = {field({"RQ"}), field({"GE0", "GE1"}, {}, 0, {}, {}, True)};
    const std::vector<int> chosen = {1, 2};
    EXPECT_EQ(assembleTypeCode(fields, chosen, {}, {}, '.').code, "RQ GE1");
}

TEST(TypeCode, NumberTexts)
{
    const struct {
        double v;
        const char* plain;
        const char* comma;
    } cases[] = {
        {0.5, ".5", "0,5"},       {-0.25, "-.25", "-0,25"}, {20, "20", "20"},
        {12.5, "12.5", "12,5"},   {0, "0", "0"},            {1.0 / 3, ".333333333333333", "0,333333333333333"},
        {2500, "2500", "2500"},   {-7, "-7", "-7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(plainNumber(c.v), c.plain) << c.v;
        EXPECT_EQ(regionalNumber(c.v, ','), c.comma) << c.v;
    }
    const struct {
        const char* text;
        double v;
    } typed[] = {{"2.5", 2.5}, {"  12.5mm", 12.5}, {"-.5", -0.5}, {"", 0},    {"-", 0},
                 {".", 0},     {"abc", 0},         {"1.2.3", 1.2}, {"2,5", 2}, {"+3", 3}};
    for (const auto& c : typed)
        EXPECT_EQ(typedValue(c.text), c.v) << c.text;
    // Beyond the range of a double: nothing, never 0 or an infinity. Below
    // it: 0.
    const std::string nines(309, '9');
    EXPECT_EQ(typedValue(nines), std::nullopt);
    EXPECT_EQ(typedValue("-" + nines + ".5"), std::nullopt);
    const std::string twoE308 = digitAndZeros('2', 308);
    EXPECT_EQ(typedValue("  " + twoE308), std::nullopt);
    EXPECT_EQ(typedValue(std::string(308, '9')), 1e308);
    EXPECT_EQ(typedValue(tooSmall), 0.0);
}

// A typed number beyond the range of a double was read as 0: the segment
// showed 0 and the limit check compared 0. No value can be computed from it:
// it stands in the code as typed, lies outside every limit (beyond ValueMax,
// below ValueMin with a minus) and leaves the code incomplete; so does a
// typed number whose sum or product lies beyond that range.
TEST(TypeCode, ANumberTooLargeForADouble)
{
    const std::string nines(309, '9');
    const std::string twoE307 = digitAndZeros('2', 307);
    const std::string oneE307 = digitAndZeros('1', 307);
    const std::string oneE308 = digitAndZeros('1', 308);
    ConfigField multi = field({"A", "V"}, "CombiMulti", 10, "L");
    ConfigField add = field({"A", "V"}, "CombiAdd", 0.5, "T");
    ConfigField value = field({"A", "V"}, "Value", 0, "P");
    for (ConfigField* f : {&multi, &add, &value}) {
        f->ValueMin = -40;
        f->ValueMax = 100;
        f->ValueDecs = 1;
        f->ValueNeg = 1;
    }
    const EntryRules program{true, true};
    const EntryRules noLimits{false, true};
    struct Case {
        const char* name;
        const ConfigField* field;
        std::string typed;
        EntryRules rules;
        std::string code;
        bool complete;
    } const cases[] = {
        {"CombiMulti", &multi, nines, program, "L" + nines, false},
        {"CombiMulti, no limit check", &multi, nines, noLimits, "L" + nines, false},
        {"CombiMulti, negative", &multi, "-" + nines, program, "L-" + nines, false},
        {"CombiMulti, the product beyond a double", &multi, twoE307, noLimits, "L" + twoE307, false},
        {"CombiMulti, the product within", &multi, oneE307, noLimits, "L" + oneE308, true},
        {"CombiAdd", &add, nines + ".5", program, "T" + nines + ".5", false},
        {"Value", &value, nines, program, "P" + nines, false},
        {"Value, no limit check: its text is its segment", &value, nines, noLimits, "P" + nines, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const std::vector<ConfigField> fields = {*k.field};
        const TypeCode r =
            assembleTypeCode(fields, std::vector<int>{2}, std::vector<std::string>{k.typed}, {}, '.', k.rules);
        EXPECT_EQ(r.code, k.code);
        EXPECT_EQ(r.complete, k.complete);
        EXPECT_EQ(r.code.find(" 0"), std::string::npos);
    }

    const EntryFault high = entryFault(multi, nines, program);
    EXPECT_TRUE(high.outside);
    EXPECT_EQ(high.violatedLimit, 100);
    const EntryFault low = entryFault(multi, "-" + nines, program);
    EXPECT_TRUE(low.outside);
    EXPECT_EQ(low.violatedLimit, -40);
    EXPECT_FALSE(entryFault(multi, nines, noLimits).any());
    EXPECT_TRUE(entryFault(multi, std::string(308, '9'), program).outside);
    EXPECT_FALSE(entryFault(multi, tooSmall, program).any());
}

// Save refuses a value box in use holding a number beyond the range of a
// double (no calculation file can store it); a box its row does not use is
// not refused.
TEST(TypeCode, RowsWithTooLargeValues)
{
    const std::string nines(309, '9');
    const std::vector<ConfigField> fields = {
        field({"A", "V"}, "CombiMulti", 10, "L"), field({"A", "V"}, "CombiMulti", 10, "L"),
        field({"A", "V"}, "Value"),               field({"A", "V"}, "Value"),
        field({"V"}, "Constant", 2.5),            field({"A"}),
        field({"A", "V"}, "CombiAdd", 1),
    };
    const std::vector<int> chosen = {2, 1, 2, 2, 1, 1, 2};
    const std::vector<std::string> typed = {nines, nines, "-" + nines, "12", nines, nines, std::string(308, '9')};
    EXPECT_EQ(rowsWithTooLargeValues(fields, chosen, typed), (std::vector<int>{0, 2}));
    EXPECT_TRUE(rowsWithTooLargeValues(fields, chosen, {}).empty());
}

TEST(TypeCode, ValueEntryRowShowsForTypedTypesOnly)
{
    const struct {
        const char* type;
        int k;
        std::int16_t label;
        bool entry;
        bool labelShown;
    } cases[] = {
        {"Value", 2, 1810, true, true},       {"CombiAdd", 2, 0, true, false},  {"CombiMulti", 2, 1811, true, true},
        {"Constant", 2, 1810, false, false},  {"dpelementInnendurchmesserA", 2, 0, false, false},
        {"Value", 1, 1810, false, false},     {"Value", 0, 1810, false, false}, {"Value", -1, 1810, false, false},
    };
    for (const auto& c : cases) {
        ConfigField f = field({"A", "V"}, c.type);
        f.LabelStringID = c.label;
        const ValueEntryRow r = valueEntryRow(f, c.k);
        EXPECT_EQ(r.entryVisible, c.entry) << c.type << " " << c.k;
        EXPECT_EQ(r.labelVisible, c.labelShown) << c.type << " " << c.k;
        EXPECT_EQ(r.labelStringID, c.labelShown ? c.label : 0);
    }
}

}  // namespace
}  // namespace morvane
