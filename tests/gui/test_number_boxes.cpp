// A typo in a number box is not read as another number: Calc!, the solver,
// Save and Save As stop before they act when a box that the current inputs use
// holds anything but one number ("2O" would read as 2), with a message that
// names the box by its label. Nothing is computed, written or changed.
#include "gui/CalcRig.h"

#include "mainwindow/PipeDimensionTable.h"
#include "mainwindow/qt/MainInputPages.h"
#include "engine/qt/frmFehlerfile.h"
#include "reports/results_window/qt/frmResult.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTest>

#include <charconv>
#include <filesystem>
#include <functional>
#include <limits>

using namespace morvane;
using namespace morvane::testing;

namespace {

struct Rig : CalcRig {
    explicit Rig(std::int32_t offset) : CalcRig(offset)
    {
        std::filesystem::create_directories(fakes.services.programFolder / "calculations");
        window->setFileDialogs(dialogs);
    }
    std::string saved() const { return (fakes.services.programFolder / "calculations" / "typo.mv5").string(); }
    InputControls controls() const
    {
        InputControls c;
        pages().toControls(c);
        return c;
    }
    ScriptedFileDialogs dialogs;
};

using Setup = std::function<void(MainInputPages&)>;

void redlichKwong(MainInputPages& p)
{
    p.Option3->click();
    p.Text3->setText("-140,5");
    p.Text4->setText("3770");
    p.Text5->setText("1.293");  // "1,293" would stand as a thousand in the English window
    p.Text6->setText("0,0181");
    p.Text30->setText("1,4");
}
void otherProbe(MainInputPages& p)
{
    setListIndex(p.Combo2, 8);
    p.Text10->setText("0,7");
    p.Text11->setText("30");
}
void duct(MainInputPages& p)
{
    setListIndex(p.Combo2, 3);  // a probe: a duct is allowed
    setCheckValue(p.Check2, 1);
    p.Text22->setText("80");
}
void range(MainInputPages& p)
{
    setCheckValue(p.Check1, 1);
    p.Text19->setText("4000");
    p.Text20->setText("3400");
    p.Text21->setText("1000");
}
void knownDp(MainInputPages& p)
{
    setCheckValue(p.Check4, 1);
    p.Text37->setText("250");
}
void none(MainInputPages&) {}

struct BoxCase {
    const char* box;
    QLineEdit* MainInputPages::*widget;
    Setup setup;
    const char* german;
    const char* english;
};

// Every number box of the inputs, each where the inputs use it, and the label
// that names it.
const BoxCase kBoxes[] = {
    {"Text1", &MainInputPages::Text1, none, "Normdichte 0°C, 1013mbar", "Standard Density 0°C, 1013mbar"},
    {"Text2", &MainInputPages::Text2, none, "Kompressibilität", "Compressibility"},
    {"Text7", &MainInputPages::Text7, none, "Viskosität", "Viscosity"},
    {"Text29", &MainInputPages::Text29, none, "Isentropenkoeffizient", "Isentropic coefficient"},
    {"Text3", &MainInputPages::Text3, redlichKwong, "kritische Temperatur", "Critical Temperature"},
    {"Text4", &MainInputPages::Text4, redlichKwong, "kritischer Druck", "Critical Pressure"},
    {"Text5", &MainInputPages::Text5, redlichKwong, "Normdichte 0°C, 1013mbar", "Standard Density 0°C, 1013mbar"},
    {"Text6", &MainInputPages::Text6, redlichKwong, "Viskosität", "Viscosity"},
    {"Text30", &MainInputPages::Text30, redlichKwong, "Isentropenkoeffizient", "Isentropic coefficient"},
    {"Text10 bore", &MainInputPages::Text10, none, "Öffnungsdurchmesser", "Core Diameter"},
    {"Text10 K", &MainInputPages::Text10, otherProbe, "Durchflusszahl K", "Discharge coefficient"},
    {"Text11", &MainInputPages::Text11, otherProbe, "Sondenbreite", "Probe width"},
    {"Text15", &MainInputPages::Text15, none, "Korrektur-Faktor", "Correction-Factor"},
    {"Text8", &MainInputPages::Text8, none, "Innendurchmesser", "Inside diameter"},
    {"Text22", &MainInputPages::Text22, duct, "Kanal", "Channel"},
    {"Text9", &MainInputPages::Text9, none, "Wandstärke", "Wall thickness"},
    {"Text16", &MainInputPages::Text16, none, "Druck (absolut)", "Pressure (abs)"},
    {"Text17", &MainInputPages::Text17, none, "Temperatur", "Temperature"},
    {"Text18", &MainInputPages::Text18, none, "q ausl", "q design"},
    {"Text19", &MainInputPages::Text19, range, "q max", "q max"},
    {"Text20", &MainInputPages::Text20, range, "q norm", "q norm"},
    {"Text21", &MainInputPages::Text21, range, "q min", "q min"},
    {"Text37", &MainInputPages::Text37, knownDp, "dp bekannt", "known dp"},
};

QString messageFor(std::int32_t offset, const char* label, const char* typed)
{
    return offset == 0 ? QString::fromUtf8("Im Feld \"%1\" steht keine Zahl: \"%2\". Bitte geben Sie eine Zahl ein: "
                                           "Ziffern mit höchstens einem Komma oder Punkt, ein Minus davor ist erlaubt.")
                             .arg(QString::fromUtf8(label), QString::fromUtf8(typed))
                       : QString::fromUtf8("The box \"%1\" does not hold a number: \"%2\". Please enter a number: "
                                           "digits with at most one decimal point or comma, a minus in front if needed.")
                             .arg(QString::fromUtf8(label), QString::fromUtf8(typed));
}

}  // namespace

class TestNumberBoxes : public QObject {
    Q_OBJECT

private slots:
    void typoStopsCalcSaveAndSaveAs();
    void typoStopsTheSolver();
    void formsThatAreOneNumber();
    void formsThatAreNot();
    void boxesTheInputsDoNotUseAreNotChecked();
    void thousandsCommaInTheEnglishWindow();
    void numberTooLargeForADoubleIsRefused();
    void numberJustWithinADoubleIsRead();
    void largestDoubleInQDesignStopsCalcOnAMessage();
    void greyedPipeBoxesTheRunReadsAreChecked();
    void greyedWallTypoIsRefusedUntilMended();
};

void TestNumberBoxes::typoStopsCalcSaveAndSaveAs()
{
    for (const std::int32_t offset : {0, 10000}) {
        Rig rig(offset);
        QVERIFY(rig.exposed);
        for (const BoxCase& c : kBoxes) {
            const QString name = QString::fromLatin1(c.box) + (offset == 0 ? " de" : " en");
            rig.window->mnuFileNew_Click();
            enterAirOrifice(rig);
            c.setup(rig.pages());
            (rig.pages().*c.widget)->setText(QStringLiteral("2O"));
            rig.fakes.messages.shown.clear();
            const ProgramState stateBefore = rig.state;
            const InputControls before = rig.controls();

            rig.clickCalc();
            QVERIFY2(rig.fakes.messages.shown.size() == 1, qPrintable(name));
            QCOMPARE(QString::fromStdString(rig.fakes.messages.shown[0].text),
                     messageFor(offset, offset == 0 ? c.german : c.english, "2O"));
            QVERIFY2(rig.window->resultsWindow()->window() == nullptr, qPrintable(name));
            QVERIFY2(rig.window->messagesWindow()->window() == nullptr, qPrintable(name));
            QVERIFY2(rig.controls() == before, qPrintable(name));
            QVERIFY2(rig.state.calc.gDurchflussAuslegung == stateBefore.calc.gDurchflussAuslegung, qPrintable(name));

            // Save and Save As: no dialog, no file, no name.
            rig.dialogs.saveAnswer = rig.saved();
            rig.window->mnuFileSave_Click();
            rig.window->mnuFileSaveAs_Click();
            QVERIFY2(rig.fakes.messages.shown.size() == 3, qPrintable(name));
            QVERIFY2(rig.dialogs.asked.empty(), qPrintable(name));
            QVERIFY2(!std::filesystem::exists(rig.saved()), qPrintable(name));
            QVERIFY2(rig.state.doc.gDateiname.empty(), qPrintable(name));
            QVERIFY2(rig.controls() == before, qPrintable(name));
        }
        QVERIFY(rig.tracer.responder.reports.empty());
    }
}

void TestNumberBoxes::typoStopsTheSolver()
{
    Rig rig(0);
    enterAirOrifice(rig);
    knownDp(rig.pages());
    rig.pages().Text37->setText(QStringLiteral("25O"));
    QVERIFY(rig.pages().Command3->isEnabled());
    const InputControls before = rig.controls();
    QTest::mouseClick(rig.pages().Command3, Qt::LeftButton);
    QCOMPARE(rig.fakes.messages.shown.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(rig.fakes.messages.shown[0].text), messageFor(0, "dp bekannt", "25O"));
    QVERIFY(rig.window->messagesWindow()->window() == nullptr);
    QVERIFY(rig.window->resultsWindow()->window() == nullptr);
    QVERIFY(rig.controls() == before);
}

// What users type and what the program itself writes into boxes: no message
// of its own, and Calc! reads the box as today.
void TestNumberBoxes::formsThatAreOneNumber()
{
    const struct {
        QLineEdit* MainInputPages::*widget;
        const char* text;
        double CalculationState::*field;
        double read;
    } cases[] = {
        {&MainInputPages::Text18, "3400", &CalculationState::gDurchflussAuslegung, 3400},
        {&MainInputPages::Text18, " 3400", &CalculationState::gDurchflussAuslegung, 3400},  // the Str form
        {&MainInputPages::Text18, "3 400,5", &CalculationState::gDurchflussAuslegung, 3400.5},
        {&MainInputPages::Text18, "12 345,6", &CalculationState::gDurchflussAuslegung, 12345.6},
        {&MainInputPages::Text18, "3400.", &CalculationState::gDurchflussAuslegung, 3400},
        {&MainInputPages::Text18, "-5", &CalculationState::gDurchflussAuslegung, -5},  // the sign check's own message
        {&MainInputPages::Text7, ",0181", &CalculationState::gViskositaetEingabe, 0.0181},
        {&MainInputPages::Text15, "1,0000", &CalculationState::gKorrekturFaktor, 1},
        {&MainInputPages::Text29, "1,4", &CalculationState::gIsentropenkoeffizientEingabe, 1.4},
        {&MainInputPages::Text17, "-0.3", &CalculationState::gTemperatur, -0.3},
        {&MainInputPages::Text17, "-,5", &CalculationState::gTemperatur, -0.5},
        {&MainInputPages::Text9, "", &CalculationState::gWandstaerke, 0},     // empty: as today
        {&MainInputPages::Text9, "   ", &CalculationState::gWandstaerke, 0},
    };
    Rig rig(0);
    for (const auto& c : cases) {
        rig.window->mnuFileNew_Click();
        enterAirOrifice(rig);
        (rig.pages().*c.widget)->setText(QString::fromUtf8(c.text));
        rig.state.calc.*c.field = 999;
        rig.fakes.messages.shown.clear();
        rig.clickCalc();
        for (const MessageRequest& m : rig.fakes.messages.shown)
            QVERIFY2(m.text.rfind("Im Feld", 0) != 0, c.text);
        QVERIFY2(rig.state.calc.*c.field == c.read, c.text);
    }
    QVERIFY(rig.tracer.responder.reports.empty());
}

void TestNumberBoxes::formsThatAreNot()
{
    const char* texts[] = {"2OO", "1.234,5", "2E5", "abc", "5-3", "--5", "+5", "-", ".", "1..2", "1,2,3", "2\t5", "20 kPa"};
    Rig rig(0);
    for (const char* text : texts) {
        rig.window->mnuFileNew_Click();
        enterAirOrifice(rig);
        rig.pages().Text16->setText(QString::fromUtf8(text));
        rig.fakes.messages.shown.clear();
        rig.clickCalc();
        QVERIFY2(rig.fakes.messages.shown.size() == 1, text);
        QCOMPARE(QString::fromStdString(rig.fakes.messages.shown[0].text), messageFor(0, "Druck (absolut)", text));
        QVERIFY2(rig.window->resultsWindow()->window() == nullptr, text);
    }
}

// A box that is greyed or hidden for the current inputs is not read for them:
// its text does not stop the run. A number too large for a double reads as 0
// there, never as an infinity.
void TestNumberBoxes::boxesTheInputsDoNotUseAreNotChecked()
{
    const struct {
        const char* what;
        QLineEdit* MainInputPages::*widget;
        double CalculationState::*field;
    } cases[] = {
        {"Redlich-Kwong box with the ideal gas", &MainInputPages::Text3, &CalculationState::gKritischeTemperatur},
        {"range flow with the range off", &MainInputPages::Text19, &CalculationState::gDurchflussMax},
        {"duct side with a round pipe", &MainInputPages::Text22, &CalculationState::gInnenmassB},
        {"known dp with the check box off", &MainInputPages::Text37, &CalculationState::gDifferenzdruckSoll},
        {"probe width of an orifice", &MainInputPages::Text11, &CalculationState::gSondenbreite},
    };
    Rig rig(0);
    for (const QString& text : {QStringLiteral("2O"), QString(309, QLatin1Char('9'))}) {
        for (const auto& c : cases) {
            rig.window->mnuFileNew_Click();
            enterAirOrifice(rig);
            (rig.pages().*c.widget)->setText(text);
            rig.fakes.messages.shown.clear();
            rig.state.calc.gDurchflussAuslegung = 0;
            rig.state.calc.*c.field = 999;
            rig.clickCalc();
            for (const MessageRequest& m : rig.fakes.messages.shown)
                QVERIFY2(m.text.rfind("Im Feld", 0) != 0, c.what);
            QVERIFY2(rig.state.calc.gDurchflussAuslegung == 3400, c.what);  // the run read the window
            if (text.size() > 2)
                QVERIFY2(rig.state.calc.*c.field == 0, c.what);
        }
    }
    QVERIFY(rig.tracer.responder.reports.empty());
}

// In the English window a comma where a thousands separator would stand is
// refused before Calc!, Save, Save As and the solver act, with a message that
// names the box and says how the comma is read: the reading would take
// "1,000" kg/h for 1 kg/h. The German window reads it as its decimal comma,
// and the program's own texts (the correction factor's default) pass.
void TestNumberBoxes::thousandsCommaInTheEnglishWindow()
{
    enum Outcome { Taken, NotANumber, ThousandsComma };
    const struct {
        std::int32_t offset;
        const char* typed;
        Outcome outcome;
        double read;  // taken: the design flow read; refused: what the reading would give
        const char* readText;
    } cases[] = {
        {OffsetEnglish, "1,000", ThousandsComma, 1, "1"},
        {OffsetEnglish, "25,000", ThousandsComma, 25, "25"},
        {OffsetEnglish, "0,125", ThousandsComma, 0.125, "0.125"},
        {OffsetEnglish, "3,400 ", ThousandsComma, 3.4, "3.4"},
        {OffsetEnglish, "1,000.5", NotANumber, 0, ""},
        {OffsetEnglish, "1000", Taken, 1000, ""},
        {OffsetEnglish, "1.5", Taken, 1.5, ""},
        {OffsetEnglish, "0.125", Taken, 0.125, ""},
        {OffsetEnglish, "1,5", Taken, 1.5, ""},
        {OffsetEnglish, "3400,0000", Taken, 3400, ""},
        {OffsetGerman, "1,000", Taken, 1, ""},
        {OffsetGerman, "0,125", Taken, 0.125, ""},
    };
    for (const std::int32_t offset : {OffsetEnglish, OffsetGerman}) {
        Rig rig(offset);
        QVERIFY(rig.exposed);
        for (const auto& c : cases) {
            if (c.offset != offset)
                continue;
            const QString name = QString::fromLatin1(c.typed) + (offset == OffsetGerman ? " de" : " en");
            rig.window->mnuFileNew_Click();
            enterAirOrifice(rig);
            QCOMPARE(rig.pages().Text15->text(), QStringLiteral("1,0000"));  // the default passes
            rig.pages().Text18->setText(QString::fromLatin1(c.typed));
            rig.fakes.messages.shown.clear();
            rig.state.calc.gDurchflussAuslegung = 999;
            rig.clickCalc();
            if (c.outcome == Taken) {
                for (const MessageRequest& m : rig.fakes.messages.shown)
                    QVERIFY2(m.text.rfind("The box", 0) != 0 && m.text.rfind("Im Feld", 0) != 0, qPrintable(name));
                QVERIFY2(rig.state.calc.gDurchflussAuslegung == c.read, qPrintable(name));
                continue;
            }
            const QString expected =
                c.outcome == NotANumber
                    ? messageFor(offset, "q design", c.typed)
                    : QStringLiteral("The box \"q design\" holds \"%1\". A comma is read as the decimal separator, "
                                     "so this would be read as %2. Please type the number without a comma (1000, "
                                     "not 1,000), or with a decimal point (0.125).")
                          .arg(QString::fromLatin1(c.typed), QString::fromLatin1(c.readText));
            QVERIFY2(rig.fakes.messages.shown.size() == 1, qPrintable(name));
            QCOMPARE(QString::fromStdString(rig.fakes.messages.shown[0].text), expected);
            QVERIFY2(rig.state.calc.gDurchflussAuslegung == 999, qPrintable(name));  // nothing read
            QVERIFY2(rig.window->resultsWindow()->window() == nullptr, qPrintable(name));

            // Save and Save As: no dialog, no file; the solver: no run.
            rig.dialogs.saveAnswer = rig.saved();
            rig.window->mnuFileSave_Click();
            rig.window->mnuFileSaveAs_Click();
            knownDp(rig.pages());
            QTest::mouseClick(rig.pages().Command3, Qt::LeftButton);
            QVERIFY2(rig.fakes.messages.shown.size() == 4, qPrintable(name));
            for (const MessageRequest& m : rig.fakes.messages.shown)
                QCOMPARE(QString::fromStdString(m.text), expected);
            QVERIFY2(rig.dialogs.asked.empty(), qPrintable(name));
            QVERIFY2(!std::filesystem::exists(rig.saved()), qPrintable(name));
            QVERIFY2(rig.state.calc.gDurchflussAuslegung == 999, qPrintable(name));
        }
        QVERIFY(rig.tracer.responder.reports.empty());
    }
}

QString tooLargeMessage(std::int32_t offset, const char* label, const QString& quoted)
{
    return offset == OffsetGerman
               ? QString::fromUtf8("Im Feld \"%1\" steht eine Zahl, die zu groß ist: \"%2\". Das Programm nimmt "
                                   "Zahlen nur bis etwa 1,8E+308 an (309 Stellen vor dem Komma); bitte geben Sie "
                                   "eine kleinere Zahl ein.")
                     .arg(QString::fromUtf8(label), quoted)
               : QString::fromUtf8("The box \"%1\" holds a number that is too large: \"%2\". The program takes "
                                   "numbers only up to about 1.8E+308 (309 digits before the decimal point); "
                                   "please enter a smaller number.")
                     .arg(QString::fromUtf8(label), quoted);
}

// A number beyond the range of a double would be read as 0, a value the user
// did not type: Calc!, Save, Save As and the solver refuse it before they act,
// with a message that names the box and quotes the start of the text. Nothing
// is computed, written or changed. (The water orifice: 309 nines in its
// temperature box were calculated as 0 °C, in its wall-thickness box stored
// as a wall of 0.)
void TestNumberBoxes::numberTooLargeForADoubleIsRefused()
{
    const struct {
        const char* what;
        QLineEdit* MainInputPages::*widget;
        double CalculationState::*field;
        const char* german;
        const char* english;
    } boxes[] = {
        {"temperature", &MainInputPages::Text17, &CalculationState::gTemperatur, "Temperatur", "Temperature"},
        {"wall thickness", &MainInputPages::Text9, &CalculationState::gWandstaerke, "Wandstärke", "Wall thickness"},
    };
    const struct {
        QString typed;
        QString quoted;
    } texts[] = {
        {QString(309, QLatin1Char('9')), QString(20, QLatin1Char('9')) + QChar(0x2026)},
        {QLatin1Char('-') + QString(320, QLatin1Char('8')), QLatin1Char('-') + QString(19, QLatin1Char('8')) + QChar(0x2026)},
        {QStringLiteral("1 000 ") + QString(400, QLatin1Char('0')) + QStringLiteral(",5"),
         QStringLiteral("1 000 ") + QString(14, QLatin1Char('0')) + QChar(0x2026)},
    };
    for (const std::int32_t offset : {OffsetGerman, OffsetEnglish}) {
        Rig rig(offset);
        QVERIFY(rig.exposed);
        for (const auto& b : boxes) {
            for (const auto& t : texts) {
                const QString name = QString::fromLatin1(b.what) + QLatin1Char(' ') + t.quoted +
                                     (offset == OffsetGerman ? QStringLiteral(" de") : QStringLiteral(" en"));
                rig.window->mnuFileNew_Click();
                enterOrifice(rig);
                (rig.pages().*b.widget)->setText(t.typed);
                rig.fakes.messages.shown.clear();
                rig.state.calc.*b.field = 999;
                const QString expected = tooLargeMessage(offset, offset == OffsetGerman ? b.german : b.english, t.quoted);

                rig.clickCalc();
                rig.dialogs.saveAnswer = rig.saved();
                rig.window->mnuFileSave_Click();
                rig.window->mnuFileSaveAs_Click();
                QVERIFY2(rig.state.calc.*b.field == 999, qPrintable(name));  // nothing read
                knownDp(rig.pages());
                const InputControls before = rig.controls();
                QVERIFY(rig.pages().Command3->isEnabled());
                QTest::mouseClick(rig.pages().Command3, Qt::LeftButton);

                QVERIFY2(rig.fakes.messages.shown.size() == 4, qPrintable(name));
                for (const MessageRequest& m : rig.fakes.messages.shown)
                    QCOMPARE(QString::fromStdString(m.text), expected);
                QVERIFY2(rig.state.calc.*b.field == 999, qPrintable(name));
                QVERIFY2(rig.window->resultsWindow()->window() == nullptr, qPrintable(name));
                QVERIFY2(rig.window->messagesWindow()->window() == nullptr, qPrintable(name));
                QVERIFY2(rig.dialogs.asked.empty(), qPrintable(name));
                QVERIFY2(!std::filesystem::exists(rig.saved()), qPrintable(name));
                QVERIFY2(rig.state.doc.gDateiname.empty(), qPrintable(name));
                QVERIFY2(rig.controls() == before, qPrintable(name));
            }
        }
        QVERIFY(rig.tracer.responder.reports.empty());
    }
}

// Up to the largest double a number is read as it stands, as before: 308
// nines are 1E308, which the temperature's own check then judges.
void TestNumberBoxes::numberJustWithinADoubleIsRead()
{
    const struct {
        QLineEdit* MainInputPages::*widget;
        double CalculationState::*field;
    } boxes[] = {
        {&MainInputPages::Text17, &CalculationState::gTemperatur},
        {&MainInputPages::Text9, &CalculationState::gWandstaerke},
    };
    Rig rig(0);
    for (const auto& b : boxes) {
        rig.window->mnuFileNew_Click();
        enterOrifice(rig);
        (rig.pages().*b.widget)->setText(QString(308, QLatin1Char('9')));
        rig.fakes.messages.shown.clear();
        rig.clickCalc();
        for (const MessageRequest& m : rig.fakes.messages.shown)
            QVERIFY(m.text.rfind("Im Feld", 0) != 0);
        QCOMPARE(rig.state.calc.*b.field, 1e308);
    }
}

// The largest double written out (309 digits) in q design is one number that
// a double holds, so the check takes it; no computation can take it, as its
// velocity and dp lie beyond the range of a double: Calc! ends on the plain
// message in the messages window, with no error dialog and no results.
void TestNumberBoxes::largestDoubleInQDesignStopsCalcOnAMessage()
{
    char digits[400];
    const auto r = std::to_chars(digits, digits + sizeof digits, std::numeric_limits<double>::max(),
                                 std::chars_format::fixed);
    const QString largest = QString::fromLatin1(digits, static_cast<int>(r.ptr - digits));
    QCOMPARE(largest.size(), 309);
    const struct {
        std::int32_t offset;
        const char* message;
    } languages[] = {
        {0, "Auslegungspunkt: Geschwindigkeit, Reynolds-Zahl oder Differenzdruck dieses Durchflusses liegen "
            "außerhalb des Zahlenbereichs, mit dem das Programm rechnet, bitte prüfen Sie Durchfluss, "
            "Durchflusseinheit, Dichte, Viskosität und die Abmessungen des Primärelements"},
        {10000, "Design point: the velocity, Reynolds number or differential pressure of this flow lies outside the "
                "range of numbers the program calculates with, please check flow, flow unit, density, viscosity "
                "and the dimensions of the primary element"},
    };
    for (const auto& l : languages) {
        Rig rig(l.offset);
        QVERIFY(rig.exposed);
        enterOrifice(rig);
        rig.pages().Text18->setText(largest);
        rig.fakes.messages.shown.clear();
        rig.clickCalc();
        QCOMPARE(rig.state.calc.gDurchflussAuslegung, std::numeric_limits<double>::max());
        QVERIFY(rig.fakes.messages.shown.empty());
        QVERIFY(rig.tracer.responder.reports.empty());
        frmFehlerfile* messages = rig.window->messagesWindow()->window();
        QVERIFY(messages != nullptr && messages->isVisible());
        QCOMPARE(messages->RichTextBox1()->toPlainText(), QString::fromUtf8(l.message));
        QVERIFY(rig.window->resultsWindow()->window() == nullptr);
    }
}

namespace {

enum class PipeEntry { Free, Table, MeterRun };

// The water orifice's pipe for a probe of the maker (RQ25, which takes a duct),
// with the wall and, with the duct ticked, the second side; then `box` holds
// `typed` and the pipe entry is chosen: the table option without a size (no
// lookup runs: D and wall keep their texts, greyed), or on top of that the
// small-flow meter run, which hides the pipe.
void enterProbePipe(CalcRig& rig, PipeEntry entry, bool duct, QLineEdit* MainInputPages::*box, const QString& typed)
{
    enterOrifice(rig);
    MainInputPages& p = rig.pages();
    setListIndex(p.Combo2, 3);
    p.Text9->setText("20");
    setCheckValue(p.Check2, duct ? 1 : 0);
    if (duct)
        p.Text22->setText("80");
    (p.*box)->setText(typed);
    if (entry != PipeEntry::Free)
        p.Option6->click();
    if (entry == PipeEntry::MeterRun)
        setListIndex(p.Combo2, 1);
}

}  // namespace

// The check covers the boxes that the run reads for the current inputs: D and
// wall whatever the pipe entry (the table option greys them, yet the run takes
// them from their boxes), the duct's second side while the duct is ticked
// (greyed too under the table option), none of them for the small-flow meter
// run, whose pipe is its own.
void TestNumberBoxes::greyedPipeBoxesTheRunReadsAreChecked()
{
    const struct {
        const char* what;
        PipeEntry entry;
        bool duct;
    } inputs[] = {
        {"free entry, round", PipeEntry::Free, false},
        {"free entry, duct", PipeEntry::Free, true},
        {"table, round", PipeEntry::Table, false},
        {"table, duct", PipeEntry::Table, true},
        {"meter run, round", PipeEntry::MeterRun, false},
        {"meter run, duct", PipeEntry::MeterRun, true},
    };
    const struct {
        const char* box;
        QLineEdit* MainInputPages::*widget;
        const char* label;
        bool onlyWithTheDuct;
    } boxes[] = {
        {"Text8", &MainInputPages::Text8, "Innendurchmesser", false},
        {"Text22", &MainInputPages::Text22, "Kanal", true},
        {"Text9", &MainInputPages::Text9, "Wandstärke", false},
    };
    Rig rig(OffsetGerman);
    QVERIFY(rig.exposed);
    QVERIFY(rig.takeShippedDatabase());  // the probe's tables, for the runs that go on
    for (const auto& in : inputs) {
        for (const auto& b : boxes) {
            const QString name = QString::fromLatin1(b.box) + QStringLiteral(", ") + QString::fromLatin1(in.what);
            const bool used = in.entry != PipeEntry::MeterRun && (in.duct || !b.onlyWithTheDuct);
            rig.window->mnuFileNew_Click();
            enterProbePipe(rig, in.entry, in.duct, b.widget, QStringLiteral("2O"));
            QVERIFY2((rig.pages().*b.widget)->text() == QStringLiteral("2O"), qPrintable(name));
            rig.fakes.messages.shown.clear();
            rig.state.calc.gDurchflussAuslegung = 0;
            rig.clickCalc();
            if (used) {
                QVERIFY2(rig.fakes.messages.shown.size() == 1, qPrintable(name));
                QCOMPARE(QString::fromStdString(rig.fakes.messages.shown[0].text), messageFor(0, b.label, "2O"));
                QVERIFY2(rig.state.calc.gDurchflussAuslegung == 0, qPrintable(name));  // nothing read
            } else {
                for (const MessageRequest& m : rig.fakes.messages.shown)
                    QVERIFY2(m.text.rfind("Im Feld", 0) != 0, qPrintable(name));
                QVERIFY2(rig.state.calc.gDurchflussAuslegung == 10, qPrintable(name));  // the run read the window
            }
        }
    }
    QVERIFY(rig.tracer.responder.reports.empty());
}

// A typo in the wall box, then the table option without a size: the box is
// greyed and keeps "2O" (or 309 nines), which the run would read as a wall of
// 2 (or 0). Calc!, the solver, Save and Save As refuse it, naming the box; the
// user mends it with free entry, or by choosing a size, whose lookup writes
// the table's wall.
void TestNumberBoxes::greyedWallTypoIsRefusedUntilMended()
{
    const struct {
        QString typed;
        QString message;
    } typos[] = {
        {QStringLiteral("2O"), messageFor(OffsetGerman, "Wandstärke", "2O")},
        {QString(309, QLatin1Char('9')),
         tooLargeMessage(OffsetGerman, "Wandstärke", QString(20, QLatin1Char('9')) + QChar(0x2026))},
    };
    for (const auto& t : typos) {
        for (const bool byASize : {false, true}) {
            const QString name =
                t.typed.left(3) + (byASize ? QStringLiteral(" mended by a size") : QStringLiteral(" mended by free entry"));
            Rig rig(OffsetGerman);
            QVERIFY(rig.exposed);
            QVERIFY(rig.takeShippedDatabase());
            enterProbePipe(rig, PipeEntry::Table, false, &MainInputPages::Text9, t.typed);
            QVERIFY2(!rig.pages().Text9->isEnabled(), qPrintable(name));
            rig.fakes.messages.shown.clear();
            rig.state.calc.gWandstaerke = 999;

            rig.clickCalc();
            rig.dialogs.saveAnswer = rig.saved();
            rig.window->mnuFileSave_Click();
            rig.window->mnuFileSaveAs_Click();
            knownDp(rig.pages());
            QTest::mouseClick(rig.pages().Command3, Qt::LeftButton);
            QVERIFY2(rig.fakes.messages.shown.size() == 4, qPrintable(name));
            for (const MessageRequest& m : rig.fakes.messages.shown)
                QCOMPARE(QString::fromStdString(m.text), t.message);
            QVERIFY2(rig.state.calc.gWandstaerke == 999, qPrintable(name));  // nothing read
            QVERIFY2(rig.window->resultsWindow()->window() == nullptr, qPrintable(name));
            QVERIFY2(rig.dialogs.asked.empty(), qPrintable(name));
            QVERIFY2(!std::filesystem::exists(rig.saved()), qPrintable(name));

            setCheckValue(rig.pages().Check4, 0);
            double wall = 20;
            if (byASize) {
                setListIndex(rig.pages().Combo3, 9);
                const auto entry = NormmassTabelle(9, rig.pages().Combo4->currentIndex());
                QVERIFY2(entry.has_value(), qPrintable(name));
                wall = entry->s;
            } else {
                rig.pages().Option5->click();
                QVERIFY2(rig.pages().Text9->isEnabled(), qPrintable(name));
                rig.pages().Text9->setText(QStringLiteral("20"));
            }
            rig.fakes.messages.shown.clear();
            rig.clickCalc();
            for (const MessageRequest& m : rig.fakes.messages.shown)
                QVERIFY2(m.text.rfind("Im Feld", 0) != 0, qPrintable(name));
            QVERIFY2(rig.state.calc.gWandstaerke == wall, qPrintable(name));
            rig.window->mnuFileSaveAs_Click();
            QVERIFY2(std::filesystem::exists(rig.saved()), qPrintable(name));
            QVERIFY2(rig.tracer.responder.reports.empty(), qPrintable(name));
        }
    }
}

QTEST_MAIN(TestNumberBoxes)
#include "test_number_boxes.moc"
