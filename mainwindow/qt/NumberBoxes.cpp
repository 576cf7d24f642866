// The check before Calc!, the solver, Save and Save As that every number box in
// use holds one number, not a typo that its reading would take for another
// number ("2O" for 2), nor a number beyond the range of a double (309 nines,
// which the reading would take for 0), nor in the English window a comma
// between thousands ("1,000" for 1); before Save and Save As also that no
// value box of the configuration in use holds a number beyond that range.
#include "mainwindow/qt/MainInputPages.h"

#include "common/ProgramIdentity.h"
#include "common/ResourceTexts.h"
#include "configurator/TypeCode.h"
#include "engine/TypeKey.h"
#include "mainwindow/StrCheck.h"
#include "mainwindow/qt/ConfigSelectPage.h"
#include "platform/NumberText.h"
#include "tracing/Guard.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace morvane {

namespace {

// "The box "%1" holds no number: "%2". ..."
constexpr std::int32_t NotANumberText = 1985;
// "The box "%1" holds "%2". A comma is read as the decimal separator, so this
// would be read as %3. ..." (the English window's thousands comma)
constexpr std::int32_t ThousandsCommaText = 1986;
// "The box "%1" holds a number that is too large: "%2". ..."
constexpr std::int32_t TooLargeText = 1987;

QString captionOf(const QWidget* caption)
{
    if (const auto* label = qobject_cast<const QLabel*>(caption))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(caption))
        return button->text();
    return {};
}

}  // namespace

bool MainInputPages::shownOnItsPage(const QWidget* w) const
{
    for (; w != nullptr && SSTab1_->indexOf(const_cast<QWidget*>(w)) < 0; w = w->parentWidget())
        if (w->isHidden())
            return false;
    return w != nullptr;
}

bool MainInputPages::numberBoxInUse(const QLineEdit* box) const
{
    // A box hidden on its page (the pipe's with the small-flow meter run) does
    // not apply to the current inputs.
    if (!shownOnItsPage(box))
        return false;
    // The pipe-table option greys D and wall, and the duct's second side with
    // the duct's check box, but the run still takes D and wall from their
    // boxes, and the second side while the duct is ticked: a choice of the
    // table without a size keeps whatever they held.
    if (Option6->isChecked() && (box == Text8 || box == Text9 || (box == Text22 && Check2->isChecked())))
        return true;
    // Any other greyed box does not apply to the current inputs.
    return box->isEnabled();
}

bool MainInputPages::numberBoxesHoldNumbers()
{
    return checkNumberBoxes(false);
}

bool MainInputPages::inputsStorable()
{
    return checkNumberBoxes(true);
}

bool MainInputPages::checkNumberBoxes(bool configuration)
{
    Guard g("frmMain", "numberBoxesHoldNumbers", "Private Function numberBoxesHoldNumbers() As Boolean");
    // Each number box with the label that names it: its own, or the check box
    // it belongs to (the duct's second side, the known dp).
    const std::pair<const QLineEdit*, const QWidget*> boxes[] = {
        {Text1, Label1},   {Text2, Label2},   {Text7, Label3},   {Text29, Label50}, {Text3, Label4},
        {Text4, Label5},   {Text5, Label6},   {Text6, Label7},   {Text30, Label53}, {Text10, Label23},
        {Text11, Label24}, {Text15, Label25}, {Text8, Label19},  {Text22, Check2},  {Text9, Label20},
        {Text16, Label33}, {Text17, Label34}, {Text18, Label35}, {Text19, Label36}, {Text20, Label37},
        {Text21, Label38}, {Text37, Check4},
    };
    std::string message;
    if (!g.step([&] {
            for (const auto& [box, caption] : boxes) {
                if (!numberBoxInUse(box))
                    continue;
                const std::string typed = box->text().toStdString();
                const std::string name = captionOf(caption).trimmed().toStdString();
                std::string refusal;
                if (!isOneNumber(typed))
                    refusal = withValues(resText(NotANumberText, state_.ui.gSprachOffset), {name, typed});
                // Beyond a double's range the reading gives 0, a value the user
                // did not type (and no thousands comma could mend that).
                else if (isNumberTooLarge(typed))
                    refusal = withValues(resText(TooLargeText, state_.ui.gSprachOffset), {name, quotedBoxText(typed)});
                // The German window reads its own decimal comma; an English
                // reader's "1,000" is a thousand, which the reading takes for 1.
                else if (state_.ui.gSprachOffset != OffsetGerman && hasThousandsComma(typed))
                    refusal = withValues(resText(ThousandsCommaText, state_.ui.gSprachOffset),
                                         {name, typed, displayText(readNumber(typed))});
                else
                    continue;
                message += (message.empty() ? "" : "\r\n") + refusal;
            }
        }))
        return false;
    // A calculation file stores each configuration row's value as a number;
    // the rows are stored only for the maker's models.
    if (configuration && isConfiguredModel(static_cast<std::int16_t>(Combo2->currentIndex())) &&
        !g.step([&] {
            const ConfigZustand& z = state_.config;
            const int count = std::clamp<int>(z.gConfFeldAnzahl, 0, std::min(MaxConfigRows, configPage_->loadedRows()));
            std::vector<int> listIndex;
            std::vector<std::string> typed;
            for (int i = 0; i < count; ++i) {
                listIndex.push_back(configPage_->cmbConfField(i)->currentIndex());
                typed.push_back(configPage_->txtValueEntry(i)->text().toStdString());
            }
            const std::span<const ConfigField> fields(z.gConfFelder.data(), static_cast<std::size_t>(count));
            for (const int row : rowsWithTooLargeValues(fields, listIndex, typed)) {
                const ConfigField& f = fields[static_cast<std::size_t>(row)];
                const std::string refusal =
                    withValues(resText(TooLargeText, state_.ui.gSprachOffset),
                               {f.Caption.empty() ? f.FieldName : f.Caption,
                                quotedBoxText(typed[static_cast<std::size_t>(row)])});
                message += (message.empty() ? "" : "\r\n") + refusal;
            }
        }))
        return false;
    if (message.empty())
        return true;
    g.step([&] { messages_.show({message, kProgramTitle}); });
    return false;
}

}  // namespace morvane
