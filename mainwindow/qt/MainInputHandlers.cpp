/*
 * Click and change handlers of the Medium, dp-Element, Flowdata and installation pages. Each one
 * registers with the tracer through a Guard and runs its body in g.step; where the result is
 * tested, a failing step ends the handler. The medium options enable labels and boxes from one
 * state table per model. The pipe-entry options and the check boxes switch their dependent
 * controls on and off. Combo2 relabels the element boxes and loads the configurator's model.
 * Combo3, Combo4, Text8 and Text9 change the pipe values and rebuild the type code through
 * confFieldClick_, and pipeBoxes hands those values to the configurator.
 */
#include "mainwindow/qt/MainInputPages.h"
#include "mainwindow/qt/MainInputShared.h"

#include "common/ProgramIdentity.h"
#include "common/ResourceTexts.h"
#include "common/qt/CodeEvents.h"
#include "common/qt/Greying.h"
#include "common/qt/LoadResstrings.h"
#include "engine/TypeKey.h"
#include "mainwindow/PipeDimensionTable.h"
#include "mainwindow/StrCheck.h"
#include "mainwindow/qt/ConfigSelectPage.h"
#include "platform/NumberText.h"
#include "tracing/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>
#include <optional>

namespace morvane {

// ---------------------------------------------------------------------------
// Model handlers

namespace {

// One row of a model's table: the label's enabled state and whether the box is
// open (enabled, window background) or greyed.
enum ModelRow { Off = 0, On = 1, OnGreyed = 2 };

}  // namespace

// Label i is enabled unless its state is Off; box i is open only for On. OnGreyed therefore gives
// an enabled label beside a greyed box.
void MainInputPages::setModelControls(const int (&states)[12], bool combo1Open)
{
    // Rows in the order of the model table of the Medium page; states[11] unused.
    QLabel* const labels[] = {Label1, Label2, Label3, Label50, Label30, Label4,
                              Label5, Label6, Label7, Label53, Label31};
    QLineEdit* const boxes[] = {Text1, Text2, Text7, Text29, Text13, Text3, Text4, Text5, Text6, Text30, Text14};
    setInputEnabled(Combo1, combo1Open);
    for (int i = 0; i < 11; ++i) {
        labels[i]->setEnabled(states[i] != Off);
        setInputEnabled(boxes[i], states[i] == On);
    }
}

void MainInputPages::Option1_Click()
{
    Guard g(kModule, "Option1_Click", "Private Sub Option1_Click()");
    g.step([&] {
        // Does nothing unless Option1 is now checked.
        if (!Option1->isChecked())
            return;
        // Every medium box closed and Combo1 open: the medium is chosen from the list.
        const int s[12] = {Off, Off, Off, Off, Off, Off, Off, Off, Off, Off, Off, 0};
        setModelControls(s, true);
    });
}

void MainInputPages::Option2_Click()
{
    Guard g(kModule, "Option2_Click", "Private Sub Option2_Click()");
    g.step([&] {
        if (!Option2->isChecked())
            return;
        // Label1's caption comes from the resource texts, and the density unit is per normal cubic
        // metre.
        Label1->setText(text(1051));
        Label8->setText(QStringLiteral("kg/Nm³"));
        // The first five rows are on and the rest off, with Combo1 closed.
        const int s[12] = {On, On, On, On, On, Off, Off, Off, Off, Off, Off, 0};
        setModelControls(s, false);
    });
}

void MainInputPages::Option3_Click()
{
    Guard g(kModule, "Option3_Click", "Private Sub Option3_Click()");
    g.step([&] {
        if (!Option3->isChecked())
            return;
        // The reverse of Option2: rows 6 to 11 on, rows 1 to 5 off.
        const int s[12] = {Off, Off, Off, Off, Off, On, On, On, On, On, On, 0};
        setModelControls(s, false);
    });
}

void MainInputPages::Option4_Click()
{
    Guard g(kModule, "Option4_Click", "Private Sub Option4_Click()");
    // The window's texts again, before the value is tested.
    if (!g.step([&] { LoadResstrings(form_->window(), state_.ui.gSprachOffset); }))
        return;
    g.step([&] {
        if (!Option4->isChecked())
            return;
        Label1->setText(text(1326));
        Label8->setText(QStringLiteral("kg/m³"));
        // The liquid model takes no compressibility and no isentropic exponent,
        // while their labels stay on.
        const int s[12] = {On, OnGreyed, On, OnGreyed, On, Off, Off, Off, Off, Off, Off, 0};
        setModelControls(s, false);
    });
}

// ---------------------------------------------------------------------------
// Pipe entry and orientation

void MainInputPages::Option5_Click()
{
    Guard g(kModule, "Option5_Click", "Private Sub Option5_Click()");
    g.step([&] {
        // Direct entry: D and the wall are typed in, and the nominal-size lists and their labels
        // are disabled. Option6 does exactly the opposite.
        setInputEnabled(Text8, true);
        setInputEnabled(Text9, true);
        for (QWidget* w : std::initializer_list<QWidget*>{Label19, Label17, Label20, Label18, Text22, Check2, Label58})
            w->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{Combo3, Combo4, Label21, Label22})
            w->setEnabled(false);
    });
}

void MainInputPages::Option6_Click()
{
    Guard g(kModule, "Option6_Click", "Private Sub Option6_Click()");
    g.step([&] {
        setInputEnabled(Text8, false);
        setInputEnabled(Text9, false);
        for (QWidget* w : std::initializer_list<QWidget*>{Label19, Label17, Label20, Label18, Text22, Check2, Label58})
            w->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{Combo3, Combo4, Label21, Label22})
            w->setEnabled(true);
    });
}

void MainInputPages::Option11_Click()
{
    Guard g(kModule, "Option11_Click", "Private Sub Option11_Click()");
    g.step([&] {
        // Option11 enables Option7 to Option10 and disables Option13; Option12 swaps the two, and
        // Option14 disables all five.
        for (QRadioButton* o : {Option7, Option8, Option9, Option10})
            o->setEnabled(true);
        Option13->setEnabled(false);
    });
}

void MainInputPages::Option12_Click()
{
    Guard g(kModule, "Option12_Click", "Private Sub Option12_Click()");
    g.step([&] {
        for (QRadioButton* o : {Option7, Option8, Option9, Option10})
            o->setEnabled(false);
        Option13->setEnabled(true);
    });
}

void MainInputPages::Option14_Click()
{
    Guard g(kModule, "Option14_Click", "Private Sub Option14_Click()");
    g.step([&] {
        for (QRadioButton* o : {Option7, Option8, Option9, Option10, Option13})
            o->setEnabled(false);
    });
}

// ---------------------------------------------------------------------------
// Check boxes and lists

void MainInputPages::Check1_Click()
{
    Guard g(kModule, "Check1_Click", "Private Sub Check1_Click()");
    g.step([&] {
        // Any value other than 0 or 1 (a greyed check box) leaves the dependent controls as they
        // are.
        const int v = checkValue(Check1);
        if (v != 0 && v != 1)
            return;
        const bool on = v == 1;
        for (QLineEdit* b : {Text19, Text20, Text21})
            setInputEnabled(b, on);
        for (QLabel* l : {Label36, Label37, Label38, Label41, Label42, Label43})
            l->setEnabled(on);
    });
}

void MainInputPages::Check2_Click()
{
    Guard g(kModule, "Check2_Click", "Private Sub Check2_Click()");
    g.step([&] {
        const int v = checkValue(Check2);
        if (v != 0 && v != 1)
            return;
        setInputEnabled(Text22, v == 1);
        Label58->setEnabled(v == 1);
    });
}

void MainInputPages::Check4_Click()
{
    Guard g(kModule, "Check4_Click", "Private Sub Check4_Click()");
    g.step([&] {
        const int v = checkValue(Check4);
        if (v != 0 && v != 1)
            return;
        setInputEnabled(Text37, v == 1);
        // The same on/off state as Text37 goes to Label63, both options and Command3.
        for (QWidget* w : std::initializer_list<QWidget*>{Label63, Option17, Option18, Command3})
            w->setEnabled(v == 1);
    });
}

void MainInputPages::Combo1_Click()
{
    // Choosing a medium changes no control; the reading takes the choice.
    Guard g(kModule, "Combo1_Click", "Private Sub Combo1_Click()");
}

void MainInputPages::Combo8_Click()
{
    Guard g(kModule, "Combo8_Click", "Private Sub Combo8_Click()");
    // Each label gets the list's current text; the first failing step stops the rest.
    for (QLabel* l : {Label41, Label42, Label43})
        if (!g.step([&] { l->setText(Combo8->currentText()); }))
            return;
}

void MainInputPages::Combo2_Click()
{
    Guard g(kModule, "Combo2_Click", "Private Sub Combo2_Click()");
    g.step([&] {
        // While the configurator is muted, the whole relabelling is skipped.
        if (state_.config.gConfEventsAus == True)
            return;
        const int t = Combo2->currentIndex();
        if (t < 0)
            return;
        auto caption = [&](QLabel* l, std::int32_t id) {
            l->setText(text(id));
            l->show();
        };
        // The bore (types 1 and 9..15) or the other make's K number and probe
        // width (type 8); the averaging probes 2..7 take neither.
        const bool first = t == 1 || t >= 8;
        const bool second = t == 8;
        if (first) {
            caption(Label23, t == 8 ? 1480 : 1481);
            Text10->show();
            caption(Label26, t == 8 ? 1510 : 1511);
        } else {
            Label23->hide();
            Text10->hide();
            Label26->hide();
        }
        if (second) {
            caption(Label24, 1490);
            Text11->clear();
            Text11->show();
            caption(Label27, 1520);
        } else {
            Label24->hide();
            Text11->hide();
            Label27->hide();
        }
        // The small-flow meter run comes with its own pipe.
        Frame2->setVisible(t != 1);
    });
    // The maker's models load their configuration; the other types hide it
    // (rows, type information and code stay as the last model left them).
    if (!g.step([&] {
            // A false result ends the handler here, so Label29 is set only when this step actually
            // ran.
            const int t = Combo2->currentIndex();
            if (isTrue(state_.config.gConfEventsAus) || t < 0)
                return false;
            if (isConfiguredModel(static_cast<std::int16_t>(t)))
                configPage_->loadModel(Combo2->itemText(t).trimmed().toStdString());
            else
                fraConfigSelect->hide();
            return true;
        }))
        return;
    // The description text is the resource at 1530 plus the type index; index 4 gives 1534.
    g.step([&] { Label29->setText(text(1530 + Combo2->currentIndex())); });
}

void MainInputPages::Combo3_Click()
{
    Guard g(kModule, "Combo3_Click", "Private Sub Combo3_Click()");
    g.step([&] { normmassLookup(); });
}

void MainInputPages::Combo4_Click()
{
    Guard g(kModule, "Combo4_Click", "Private Sub Combo4_Click()");
    g.step([&] { normmassLookup(); });
}

void MainInputPages::normmassLookup()
{
    // A restored calculation keeps the D and wall it holds: the lists only
    // show the size and class it was saved with.
    if (restoring_ || !Option6->isChecked())
        return;
    const int i = Combo3->currentIndex();
    const int j = Combo4->currentIndex();
    if (i < 0 || j < 0)
        return;
    RohrDaten& pipe = state_.calc;
    // An entry that exists sets the inner diameter and wall of the calculation state directly.
    if (const auto entry = NormmassTabelle(i, j)) {
        pipe.gInnendurchmesser = entry->D;
        pipe.gWandstaerke = entry->s;
    } else {
        messages_.show({missingNormmassMessage(i), kProgramTitle});
        // Lowering the class runs the lookup again, which finds the entry.
        setListIndex(Combo4, highestDruckstufe(i));
    }
    // The boxes always show the state's values after the lookup, whether they are new or
    // unchanged.
    setText(Text8, strForm(pipe.gInnendurchmesser));
    setText(Text9, strForm(pipe.gWandstaerke));
    // The code's pipe segments read Text8 and Text9, so the code is rebuilt after they change.
    if (confFieldClick_)
        confFieldClick_(0);
}

void MainInputPages::Text8_Change()
{
    Guard g(kModule, "Text8_Change", "Private Sub Text8_Change()");
    g.step([&] {
        if (confFieldClick_)
            confFieldClick_(0);
    });
}

void MainInputPages::Text9_Change()
{
    Guard g(kModule, "Text9_Change", "Private Sub Text9_Change()");
    g.step([&] {
        if (confFieldClick_)
            confFieldClick_(0);
    });
}

PipeValues MainInputPages::pipeBoxes() const
{
    // The English window refuses a thousands comma, as the commands do.
    const bool english = state_.ui.gSprachOffset != OffsetGerman;
    const std::optional<double> d = positiveBoxNumber(Text8->text().toStdString(), english);
    const std::optional<double> wall = positiveBoxNumber(Text9->text().toStdString(), english);
    // A box without a usable number gives 0 with its flag false, so the configurator can tell an
    // unusable box from a real value.
    return {d.value_or(0), wall.value_or(0), d.has_value(), wall.has_value()};
}

}  // namespace morvane
