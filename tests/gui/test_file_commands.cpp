// The file commands through the real main window: their menu items and toolbar
// buttons are live, Save writes the window's inputs to the file the dialog
// names, and Open brings a changed input back and shows the file's name; a
// pipe of the standard table opens to the D and wall its file holds, whatever
// the window showed before.
#include "app/CalculationFile.h"
#include "app/qt/frmMain.h"
#include "common/ResourceTexts.h"
#include "common/qt/CodeEvents.h"
#include "gui/CalcRig.h"
#include "gui/TextFits.h"
#include "mainwindow/qt/ConfigSelectPage.h"
#include "mainwindow/qt/MainInputPages.h"
#include "reports/results_window/qt/frmResult.h"
#include "support/ShellFakes.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include <sys/stat.h>

using namespace morvane;
using namespace morvane::testing;

namespace {

class NoSwitch : public LanguageSwitch {
public:
    void subgChangeLanguage() override {}
};

struct Rig {
    Rig()
    {
        std::filesystem::create_directories(fakes.services.programFolder / "calculations");
        window = new frmMain(state, fakes.services, languageSwitch);
        window->setFileDialogs(dialogs);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    }
    ~Rig() { delete window.data(); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    QString panel() const { return window->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"))->text(); }
    MainInputPages& pages() const { return *window->inputPages(); }
    std::string calc(const char* name) const
    {
        return (fakes.services.programFolder / "calculations" / name).string();
    }

    TestTracer tracer;
    QTemporaryDir folder;
    FakeShellServices fakes{folder.path().toStdString()};
    ScriptedFileDialogs dialogs;
    ProgramState state;
    NoSwitch languageSwitch;
    QPointer<frmMain> window;
};

double number(const QLineEdit* box) { return box->text().trimmed().toDouble(); }

}  // namespace

class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    void commandsAreLive();
    void saveThenOpenRestoresAChangedInput();
    void toolbarSaveWritesWithoutDialogOnceNamed();
    void openThatLoadsNothingKeepsTheKnownDp();
    void openOfANamedPipeEndsAtOnce();
    void damagedFileAnsweredAnyWayLeavesTheOpenFileCurrent();
    void fileTheWindowCannotShowLeavesEveryBox();
    void saveOfInputsThatDoNotReadKeepsTheOldFile();
    void germanTextsSurviveSaveAndOpen();
    void pressureAndTemperatureInOtherUnitsComeBackAsTyped();
    void longPathKeepsTheWindowsWidthAndShowsTheFileName();
    void boxesShowTheirTextFromTheStartAfterOpenAndNew();
    void tablePipeWithItsOwnDimensionsOpensAsSaved();
    void tablePipeWithoutStandardValuesOpensAsSaved();
    void tablePipeOfTheTableOpensWithItsTypeCode();
    void newAndCloseLeaveNoPipe();
};

void TestFileCommands::commandsAreLive()
{
    Rig rig;
    for (const char* name : {"mnuFileNew", "mnuFileOpen", "mnuFileSave", "mnuFileSaveAs", "tbButton_Neu",
                             "tbButton_Öffnen", "tbButton_Speichern"})
        QVERIFY2(rig.window->findChild<QAction*>(QString::fromUtf8(name))->isEnabled(), name);
}

void TestFileCommands::saveThenOpenRestoresAChangedInput()
{
    Rig rig;
    rig.pages().Text23->setText(QStringLiteral("Kunde Süd GmbH"));
    rig.pages().Text16->setText(QStringLiteral("350"));
    rig.pages().Text12->setPlainText(QStringLiteral("erste Zeile"));
    rig.dialogs.saveAnswer = rig.calc("FT-101");
    rig.action("mnuFileSave")->trigger();
    const std::string file = rig.calc("FT-101.mv5");
    QVERIFY(std::filesystem::exists(file));
    QCOMPARE(rig.state.doc.gDateiname, file);
    QCOMPARE(rig.panel(), QString::fromStdString(file));
    QCOMPARE(rig.dialogs.asked.size(), std::size_t(1));
    QCOMPARE(rig.dialogs.asked[0].first, std::string("Speichern"));
    QCOMPARE(rig.dialogs.asked[0].second, rig.calc(""));

    // New empties the inputs and forgets the name; the inputs are changed again.
    rig.action("mnuFileNew")->trigger();
    QCOMPARE(rig.panel(), QString());
    rig.pages().Text23->setText(QStringLiteral("anders"));
    rig.pages().Text16->setText(QStringLiteral("100"));
    rig.pages().Text12->setPlainText(QString());

    rig.dialogs.openAnswer = file;
    rig.window->findChild<QAction*>(QString::fromUtf8("tbButton_Öffnen"))->trigger();
    QCOMPARE(rig.dialogs.asked.back().first, std::string("Öffnen"));
    QCOMPARE(rig.pages().Text23->text(), QStringLiteral("Kunde Süd GmbH"));
    QCOMPARE(number(rig.pages().Text16), 350.0);
    QCOMPARE(rig.pages().Text12->toPlainText(), QStringLiteral("erste Zeile"));
    QCOMPARE(rig.state.doc.gDateiname, file);
    QCOMPARE(rig.panel(), QString::fromStdString(file));
    QVERIFY(rig.tracer.responder.reports.empty());
    QVERIFY(rig.fakes.messages.shown.empty());
}

void TestFileCommands::toolbarSaveWritesWithoutDialogOnceNamed()
{
    Rig rig;
    rig.dialogs.saveAnswer = rig.calc("a.mv5");
    QAction* save = rig.window->findChild<QAction*>(QString::fromUtf8("tbButton_Speichern"));
    save->trigger();
    QCOMPARE(rig.dialogs.asked.size(), std::size_t(1));
    // A change saved by the toolbar's Save goes to the same file, no dialog.
    rig.pages().Text23->setText(QStringLiteral("zweiter Stand"));
    rig.dialogs.saveAnswer.reset();
    save->trigger();
    QCOMPARE(rig.dialogs.asked.size(), std::size_t(1));
    rig.pages().Text23->setText(QString());
    rig.dialogs.openAnswer = rig.calc("a.mv5");
    rig.action("mnuFileOpen")->trigger();
    QCOMPARE(rig.pages().Text23->text(), QStringLiteral("zweiter Stand"));

    // Save As cancelled keeps the name and writes nothing.
    rig.pages().Text23->setText(QStringLiteral("nicht gespeichert"));
    rig.action("mnuFileSaveAs")->trigger();
    QCOMPARE(rig.dialogs.asked.size(), std::size_t(3));
    QCOMPARE(rig.state.doc.gDateiname, rig.calc("a.mv5"));
    rig.action("mnuFileOpen")->trigger();
    QCOMPARE(rig.pages().Text23->text(), QStringLiteral("zweiter Stand"));
    QVERIFY(rig.tracer.responder.reports.empty());
}

// A file saved deep in the folders: the status bar shows the path's end, the
// file's name, in the room it has; the window keeps its width.
void TestFileCommands::longPathKeepsTheWindowsWidthAndShowsTheFileName()
{
    Rig rig;
    const QSize before = rig.window->size();
    std::filesystem::path deep = rig.fakes.services.programFolder / "calculations";
    for (const char* folder : {"Projekte 2026", "Stadtwerke Musterstadt Versorgungsgesellschaft", "Fernwaermeleitung Nord",
                               "Berechnungen Messstellen Dampf und Kondensat"})
        deep /= folder;
    std::filesystem::create_directories(deep);
    const std::string file = (deep / "Messstelle FT-101 Dampf.mv5").string();
    rig.dialogs.saveAnswer = file;
    rig.action("mnuFileSaveAs")->trigger();
    QCOMPARE(rig.panel(), QString::fromStdString(file));
    QCoreApplication::processEvents();
    QCOMPARE(rig.window->size(), before);
    QVERIFY(rig.window->minimumSizeHint().width() <= before.width());
    // What the panel shows, drawn alone: its right part holds the name's
    // letters (the window's own grab draws the status bar as on screen).
    auto* panel = rig.window->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"));
    QVERIFY(panel->geometry().right() < rig.window->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel2"))->x());
    QCOMPARE(panel->toolTip(), QString::fromStdString(file));
    const QImage picture = panel->grab().toImage();
    const QRgb background = picture.pixel(picture.width() - 1, 0);
    int inked = 0;
    for (int x = picture.width() * 3 / 4; x < picture.width(); ++x)
        for (int y = 0; y < picture.height(); ++y)
            inked += picture.pixel(x, y) != background;
    QVERIFY2(inked > 20, "the end of the path is drawn");
    QVERIFY(rig.tracer.responder.reports.empty());
}

// A bore and a design flow of the solver's length, saved and opened again:
// the boxes show them from their first digit ("170.85...", not the tail
// "70.854109316157" with the leading 1 out of sight), and so does every box
// after Open and after New.
void TestFileCommands::boxesShowTheirTextFromTheStartAfterOpenAndNew()
{
    Rig rig;
    MainInputPages& p = rig.pages();
    setListIndex(p.Combo2, 9);  // orifice
    p.Text8->setText(QStringLiteral("250"));
    p.Text10->setText(QStringLiteral(" 170.854109316157"));
    p.Text18->setText(QStringLiteral(" 18.2752342592842"));
    rig.dialogs.saveAnswer = rig.calc("bore");
    rig.action("mnuFileSave")->trigger();
    rig.action("mnuFileNew")->trigger();
    QCOMPARE(boxesNotShowingTheirStart(rig.window), QStringList());

    rig.dialogs.openAnswer = rig.calc("bore.mv5");
    rig.action("mnuFileOpen")->trigger();
    QVERIFY(rig.tracer.responder.reports.empty());
    QCOMPARE(p.Text10->text(), QStringLiteral(" 170.854109316157"));
    for (QLineEdit* box : {p.Text10, p.Text18})
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) > box->contentsRect().width(),
                 "the text is wider than its box");
    QCOMPARE(boxesNotShowingTheirStart(rig.window), QStringList());

    // With MORVANE_SCREENSHOT_DIR set, the two pages as the user sees them.
    const QString folder = qEnvironmentVariable("MORVANE_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        auto* tabs = rig.window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        for (const int page : {1, 2}) {
            tabs->setCurrentIndex(page);
            QVERIFY(rig.window->grab().save(QDir(folder).filePath(QStringLiteral("opened_page%1.png").arg(page))));
        }
    }
}

// The known dp is typed in mbar and held in kPa: an Open that loads nothing must
// not write the state back into the box (it would show a tenth of the value).
void TestFileCommands::openThatLoadsNothingKeepsTheKnownDp()
{
    Rig rig;
    rig.pages().Text37->setText(QStringLiteral("50"));
    rig.dialogs.saveAnswer = rig.calc("dp.mv5");
    rig.action("mnuFileSave")->trigger();
    QCOMPARE(rig.state.calc.gDifferenzdruckSoll, 5.0);

    rig.dialogs.openAnswer = rig.calc("missing.mv5");
    rig.action("mnuFileOpen")->trigger();
    QCOMPARE(rig.tracer.responder.reports.size(), std::size_t(1));
    QCOMPARE(number(rig.pages().Text37), 50.0);
    // The saved file stays the current one.
    QCOMPARE(rig.panel(), QString::fromStdString(rig.calc("dp.mv5")));
    rig.pages().ReadOberflaeche(ReadingFor::Calculation);
    QCOMPARE(rig.state.calc.gDifferenzdruckSoll, 5.0);
}

// A named pipe chosen in the open dialog: the program must not wait for a
// writer. The error names the file, and the window keeps what it showed.
void TestFileCommands::openOfANamedPipeEndsAtOnce()
{
    Rig rig;
    rig.pages().Text37->setText(QStringLiteral("50"));
    const std::string pipe = rig.calc("pipe.mv5");
    QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);
    rig.dialogs.openAnswer = pipe;
    rig.action("mnuFileOpen")->trigger();
    QCOMPARE(rig.tracer.responder.reports.size(), std::size_t(1));
    QCOMPARE(rig.tracer.responder.reports[0].number, 75);
    QVERIFY(rig.tracer.responder.reports[0].description.find(pipe) != std::string::npos);
    QCOMPARE(number(rig.pages().Text37), 50.0);
    QCOMPARE(rig.panel(), QString());
    QCOMPARE(rig.state.doc.gDateiname, std::string());
}

namespace {

std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file with one of its lines (from 1) replaced.
std::string withLine(std::string bytes, int line, const std::string& value)
{
    std::size_t start = 0;
    for (int k = 1; k < line; ++k)
        start = bytes.find("\r\n", start) + 2;
    return bytes.replace(start, bytes.find("\r\n", start) - start, value);
}

}  // namespace

// Open A, then a B that does not load: B must not become the file that the
// next Save writes A's inputs over. A B with damaged content is named in the
// "not consistent" message; one that the file system refuses (a folder of
// that name) reaches the error dialog, whatever the answer there. A, which the
// window still shows, stays the current file: Save writes it without a
// dialog, and B stays as it was on disk.
void TestFileCommands::damagedFileAnsweredAnyWayLeavesTheOpenFileCurrent()
{
    struct Row {
        bool folder;
        std::optional<std::int16_t> answer;
        const char* shows;
    } rows[] = {
        {false, std::nullopt, "a Double out of range"},
        {true, ContNext, "a folder, Next"},
        {true, ContExit, "a folder, Exit"},
        {true, std::nullopt, "a folder, dialog closed"},
    };
    for (const Row& r : rows) {
        Rig rig;
        rig.pages().Text23->setText(QStringLiteral("Kunde A"));
        rig.dialogs.saveAnswer = rig.calc("A.mv5");
        rig.action("mnuFileSave")->trigger();
        const std::string a = rig.calc("A.mv5");
        const std::string b = rig.calc("B.mv5");
        if (r.folder) {
            std::filesystem::create_directory(b);
        } else {
            const std::string damaged = withLine(withLine(fileBytes(a), 54, "\"Kunde B\""), 151, "1E+400");
            std::ofstream(b, std::ios::binary) << damaged;
        }
        const std::string bBefore = r.folder ? std::string() : fileBytes(b);
        rig.tracer.responder.answers = {r.answer};
        rig.dialogs.openAnswer = b;
        rig.action("mnuFileOpen")->trigger();
        // A dialog closed without a choice repeats the statement (the last
        // answer stands); the script then leaves.
        const std::size_t reports = rig.tracer.responder.reports.size();
        if (r.folder) {
            QVERIFY2(reports >= 1, r.shows);
            QVERIFY2(rig.tracer.responder.reports[0].number == 75, r.shows);
            QVERIFY2(rig.fakes.messages.shown.empty(), r.shows);
        } else {
            QVERIFY2(reports == 0, r.shows);
            QVERIFY2(rig.fakes.messages.shown.size() == 1, r.shows);
            QCOMPARE(rig.fakes.messages.shown[0].text, inconsistentFileMessage(b));
        }
        QVERIFY2(rig.state.doc.gDateiname == a, r.shows);
        QVERIFY2(rig.panel() == QString::fromStdString(a), r.shows);
        QVERIFY2(rig.pages().Text23->text() == QStringLiteral("Kunde A"), r.shows);

        // Save writes A again, without a dialog.
        rig.pages().Text23->setText(QStringLiteral("Kunde A, geändert"));
        rig.dialogs.saveAnswer.reset();
        const std::size_t asked = rig.dialogs.asked.size();
        rig.action("mnuFileSave")->trigger();
        QVERIFY2(rig.dialogs.asked.size() == asked, r.shows);
        QVERIFY2(r.folder ? std::filesystem::is_directory(b) : fileBytes(b) == bBefore, r.shows);
        QVERIFY2(fileBytes(a).find("Kunde A, ge") != std::string::npos, r.shows);
        QVERIFY2(rig.tracer.responder.reports.size() == reports, r.shows);
    }
}

// Open A, then B, whose values the window cannot show (a flow unit or medium
// its list lacks, a check box at 3): the "not consistent" message naming B,
// every box still shows A, and A stays the current file, the one Save writes.
void TestFileCommands::fileTheWindowCannotShowLeavesEveryBox()
{
    struct Row {
        std::vector<std::pair<int, const char*>> lines;  // file lines (from 1) replaced
        const char* shows;
    } rows[] = {
        {{{108, "99"}, {167, "99"}}, "flow unit 99"},
        {{{101, "99"}}, "medium 99"},
        {{{110, "3"}}, "the operating-points box at 3"},
    };
    for (const Row& r : rows) {
        Rig rig;
        rig.pages().Text23->setText(QStringLiteral("Kunde A"));
        rig.pages().Text16->setText(QStringLiteral("350"));
        rig.pages().Text18->setText(QStringLiteral("1200"));
        rig.pages().Text12->setPlainText(QStringLiteral("Messstelle A"));
        setListIndex(rig.pages().Combo8, 3);
        setListIndex(rig.pages().Combo1, 4);
        rig.dialogs.saveAnswer = rig.calc("A.mv5");
        rig.action("mnuFileSave")->trigger();
        const std::string a = rig.calc("A.mv5");
        const std::string b = rig.calc("B.mv5");
        {
            // B differs from A in every page's boxes, then in the value at fault.
            std::string bytes = fileBytes(a);
            for (const auto& [line, value] : std::vector<std::pair<int, const char*>>{
                     {53, "\"Messstelle B\""}, {54, "\"Kunde B\""}, {164, "999"}, {166, "7"}})
                bytes = withLine(bytes, line, value);
            for (const auto& [line, value] : r.lines)
                bytes = withLine(bytes, line, value);
            std::ofstream(b, std::ios::binary) << bytes;
        }
        InputControls before;
        rig.pages().toControls(before);
        const CalculationState stateBefore = rig.state.calc;

        rig.dialogs.openAnswer = b;
        rig.action("mnuFileOpen")->trigger();
        QVERIFY2(rig.tracer.responder.reports.empty(), r.shows);
        QVERIFY2(rig.fakes.messages.shown.size() == 1, r.shows);
        QCOMPARE(rig.fakes.messages.shown[0].text, inconsistentFileMessage(b));
        InputControls after;
        rig.pages().toControls(after);
        QVERIFY2(after == before, r.shows);
        QVERIFY2(rig.pages().Text12->toPlainText() == QStringLiteral("Messstelle A"), r.shows);
        QVERIFY2(rig.state.doc.gDateiname == a, r.shows);
        QVERIFY2(rig.panel() == QString::fromStdString(a), r.shows);
        QVERIFY2(rig.state.calc.gDruck == stateBefore.gDruck && rig.state.calc.gMediumNr == stateBefore.gMediumNr,
                 r.shows);

        // Save writes A, without a dialog.
        const std::size_t asked = rig.dialogs.asked.size();
        rig.action("mnuFileSave")->trigger();
        QVERIFY2(rig.dialogs.asked.size() == asked, r.shows);
        QVERIFY2(fileBytes(a).find("Kunde A") != std::string::npos, r.shows);
        QVERIFY2(fileBytes(b).find("Kunde B") != std::string::npos, r.shows);
    }
}

// A Save whose reading of the window meets an error (a list without a
// selection) would write the inputs read before the error beside values of an
// earlier reading. Whatever the answer, nothing is written and the file stays.
void TestFileCommands::saveOfInputsThatDoNotReadKeepsTheOldFile()
{
    for (const std::int16_t answer : {ContNext, ContExit}) {
        for (const char* command : {"mnuFileSave", "mnuFileSaveAs"}) {
            Rig rig;
            rig.pages().Text23->setText(QStringLiteral("Kunde A"));
            rig.dialogs.saveAnswer = rig.calc("A.mv5");
            rig.action("mnuFileSave")->trigger();
            const std::string a = rig.calc("A.mv5");
            const std::string before = fileBytes(a);
            QVERIFY(rig.tracer.responder.reports.empty());

            rig.pages().Text23->setText(QStringLiteral("Kunde neu"));
            rig.pages().Combo1->setCurrentIndex(-1);
            rig.tracer.responder.answers = {answer};
            rig.action(command)->trigger();
            QVERIFY2(!rig.tracer.responder.reports.empty(), command);
            QVERIFY2(fileBytes(a) == before, command);
            QCOMPARE(rig.state.doc.gDateiname, a);
            QCOMPARE(rig.panel(), QString::fromStdString(a));
        }
    }
}

// Texts as a German user types them, through the window's boxes: each comes
// back exactly, in a file of the earlier releases' code page while that code
// page holds every character, else in marked UTF-8.
void TestFileCommands::germanTextsSurviveSaveAndOpen()
{
    struct Row {
        const char* customer;
        const char* remark;
        bool marked;
    } rows[] = {
        {"Maß² GmbH, \"Werk 2\"", "Rohr Ø±2 mm\n5 µm, 12 €\n", false},
        {"Ω-Technik", "≈ 3 mm\n\"zitiert\"", true},
        {"", "\n\n", false},
    };
    for (const Row& r : rows) {
        Rig rig;
        rig.pages().Text23->setText(QString::fromUtf8(r.customer));
        rig.pages().Text12->setPlainText(QString::fromUtf8(r.remark));
        rig.dialogs.saveAnswer = rig.calc("texte.mv5");
        rig.action("mnuFileSave")->trigger();
        const std::string bytes = fileBytes(rig.calc("texte.mv5"));
        QCOMPARE(bytes.rfind("\xEF\xBB\xBF", 0) == 0, r.marked);

        rig.action("mnuFileNew")->trigger();
        rig.dialogs.openAnswer = rig.calc("texte.mv5");
        rig.action("mnuFileOpen")->trigger();
        QCOMPARE(rig.pages().Text23->text(), QString::fromUtf8(r.customer));
        QCOMPARE(rig.pages().Text12->toPlainText(), QString::fromUtf8(r.remark));
        QVERIFY(rig.tracer.responder.reports.empty());
        QVERIFY(rig.fakes.messages.shown.empty());

        // Saved again unchanged, the file is the same byte for byte.
        rig.action("mnuFileSave")->trigger();
        QVERIFY(fileBytes(rig.calc("texte.mv5")) == bytes);
    }
}

// A pressure or temperature typed in a unit other than the state's (kPa, °C)
// is converted on Save and back on Open: the box shows it again as typed, not
// with the conversion's last binary digits (0.1 °F as " 0.1", not
// " 0.100000000000001").
void TestFileCommands::pressureAndTemperatureInOtherUnitsComeBackAsTyped()
{
    struct Row {
        bool temperature;
        int unit;  // index of Combo11 (1 K, 2 °F) or Combo9 (1 bar, 2 Pa, 3 mbar, 4 psi)
        const char* typed;
        const char* shown;
    } rows[] = {
        {true, 2, "0.1", " 0.1"},      {true, 2, "-0,3", "-0.3"},   {true, 2, "451.2345", " 451.2345"},
        {true, 1, "5.5", " 5.5"},      {true, 1, "0.01", " 0.01"},  {true, 1, "9,9999", " 9.9999"},
        {false, 1, "1.013", " 1.013"}, {false, 4, "14.5", " 14.5"}, {false, 3, "0.3", " 0.3"},
        {false, 2, "101325", " 101325"},
    };
    Rig rig;
    for (const Row& r : rows) {
        rig.action("mnuFileNew")->trigger();
        QLineEdit* box = r.temperature ? rig.pages().Text17 : rig.pages().Text16;
        (r.temperature ? rig.pages().Combo11 : rig.pages().Combo9)->setCurrentIndex(r.unit);
        box->setText(QString::fromUtf8(r.typed));
        rig.dialogs.saveAnswer = rig.calc("units.mv5");
        rig.action("mnuFileSaveAs")->trigger();
        rig.action("mnuFileNew")->trigger();
        QCOMPARE(box->text(), QString());
        rig.dialogs.openAnswer = rig.calc("units.mv5");
        rig.action("mnuFileOpen")->trigger();
        QCOMPARE((r.temperature ? rig.pages().Combo11 : rig.pages().Combo9)->currentIndex(), r.unit);
        QCOMPARE(box->text(), QString::fromUtf8(r.shown));
    }
    QVERIFY(rig.tracer.responder.reports.empty());
    QVERIFY(rig.fakes.messages.shown.empty());
}

namespace {

// The real window as a user meets it for Calc! (a user name set, the results
// window's printer faked), with file dialogs answered by the test.
struct CalcFileRig : CalcRig {
    CalcFileRig()
    {
        std::filesystem::create_directories(fakes.services.programFolder / "calculations");
        window->setFileDialogs(dialogs);
    }
    // The window goes before the dialogs it holds.
    ~CalcFileRig() { delete window.data(); }
    CalcFileRig(const CalcFileRig&) = delete;
    CalcFileRig& operator=(const CalcFileRig&) = delete;

    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    std::string calc(const char* name) const
    {
        return (fakes.services.programFolder / "calculations" / name).string();
    }
    void open(const std::string& file)
    {
        dialogs.openAnswer = file;
        action("mnuFileOpen")->trigger();
    }
    void save(const std::string& file)
    {
        dialogs.saveAnswer = file;
        action("mnuFileSaveAs")->trigger();
    }
    // Calc!, and the dp the results window then shows (empty without one).
    QString calcDp()
    {
        clickCalc();
        const frmResult* w = window->resultsWindow()->window();
        return w != nullptr && w->isVisible() ? w->label("Label85")->text() : QString();
    }
    // The pipe from the table: the size and class chosen as the user chooses
    // them, then, where given, D and wall typed under free entry and the table
    // selected again (its boxes greyed with the typed values).
    void choosePipe(int size, int pressureClass, const char* D = nullptr, const char* wall = nullptr)
    {
        MainInputPages& p = pages();
        p.Option6->click();
        setListIndex(p.Combo3, size);
        setListIndex(p.Combo4, pressureClass);
        if (D == nullptr)
            return;
        p.Option5->click();
        p.Text8->setText(QString::fromLatin1(D));
        p.Text9->setText(QString::fromLatin1(wall));
        p.Option6->click();
    }

    ScriptedFileDialogs dialogs;
};

constexpr int kDN100 = 9, kDN125 = 10, kDN500 = 17;
constexpr int kPN10 = 1, kPN16 = 2, kPN40 = 4, kPN100 = 6, kPN160 = 7;

}  // namespace

// The water orifice in a pipe of the table (DN100 / PN 16, 107.1 / 3.6 mm)
// whose boxes kept the free entry's D 110 mm and wall 3 mm: the file opens to
// 110 / 3 whatever the size and class lists showed before Open, in the state
// and the boxes, with no message, and Calc! repeats the saved calculation. A
// size chosen after Open still looks the table up.
void TestFileCommands::tablePipeWithItsOwnDimensionsOpensAsSaved()
{
    CalcFileRig saver;
    enterOrifice(saver);
    saver.choosePipe(kDN100, kPN16);
    QCOMPARE(saver.pages().Text8->text(), QStringLiteral(" 107.1"));
    saver.choosePipe(kDN100, kPN16, "110", "3");
    QCOMPARE(saver.pages().Text8->text(), QStringLiteral("110"));
    QCOMPARE(saver.calcDp(), QStringLiteral("34.1027"));
    const std::string file = saver.calc("FT-110.mv5");
    saver.save(file);

    struct Row {
        const char* before;
        int size;  // the lists of a fresh window before Open (-1: the saver's window after New)
        int pressureClass;
    } rows[] = {
        {"after New", -1, -1},
        {"a fresh window on DN100 / PN 16", kDN100, kPN16},
        {"a fresh window on DN100 / PN 10", kDN100, kPN10},
        {"a fresh window as built", 0, 0},
    };
    for (const Row& r : rows) {
        std::unique_ptr<CalcFileRig> fresh;
        if (r.size < 0) {
            saver.action("mnuFileNew")->trigger();
        } else {
            fresh = std::make_unique<CalcFileRig>();
            if (r.size > 0)
                fresh->choosePipe(r.size, r.pressureClass);
        }
        CalcFileRig& rig = fresh ? *fresh : saver;
        MainInputPages& p = rig.pages();
        rig.open(file);
        QVERIFY2(rig.state.calc.gInnendurchmesser == 110.0, r.before);
        QVERIFY2(rig.state.calc.gWandstaerke == 3.0, r.before);
        const QString shows = QString::fromLatin1(r.before) + ": " + p.Text8->text() + " / " + p.Text9->text();
        QVERIFY2(p.Text8->text() == QStringLiteral(" 110") && p.Text9->text() == QStringLiteral(" 3"), qPrintable(shows));
        QVERIFY2(p.Option6->isChecked() && !p.Text8->isEnabled() && !p.Text9->isEnabled(), r.before);
        QVERIFY2(p.Combo3->currentIndex() == kDN100 && p.Combo4->currentIndex() == kPN16, r.before);
        QVERIFY2(rig.fakes.messages.shown.empty(), r.before);
        QVERIFY2(rig.calcDp() == QStringLiteral("34.1027"), r.before);
        QVERIFY2(rig.tracer.responder.reports.empty(), r.before);
    }

    // A size and a class chosen after Open look the table up as before.
    MainInputPages& p = saver.pages();
    setListIndex(p.Combo3, kDN125);
    QCOMPARE(p.Text8->text(), QStringLiteral(" 131.7"));
    QCOMPARE(p.Text9->text(), QStringLiteral(" 4"));
    QCOMPARE(saver.state.calc.gInnendurchmesser, 131.7);
    setListIndex(p.Combo4, kPN160);
    QCOMPARE(p.Text8->text(), QStringLiteral(" 119.7"));
    QCOMPARE(saver.state.calc.gWandstaerke, 10.0);
}

// A pipe of the table whose size has no entry for the class (DN500 / PN 100,
// only from an edited or another program's file) opens with no message and
// keeps its class, D and wall, wherever the lists stood; saved again
// unchanged, the file is the same byte for byte.
void TestFileCommands::tablePipeWithoutStandardValuesOpensAsSaved()
{
    CalcFileRig saver;
    enterOrifice(saver);
    saver.choosePipe(kDN500, kPN40, "470", "20");
    const std::string saved = saver.calc("DN500.mv5");
    saver.save(saved);
    // The pressure class is the file's 116th line.
    const std::string file = saver.calc("DN500-PN100.mv5");
    std::ofstream(file, std::ios::binary) << withLine(fileBytes(saved), 116, "6");
    const std::string bytes = fileBytes(file);
    QVERIFY(bytes != fileBytes(saved));

    for (const bool fresh : {false, true}) {
        std::unique_ptr<CalcFileRig> other;
        if (fresh)
            other = std::make_unique<CalcFileRig>();
        else
            saver.action("mnuFileNew")->trigger();
        CalcFileRig& rig = fresh ? *other : saver;
        MainInputPages& p = rig.pages();
        rig.open(file);
        QVERIFY(rig.fakes.messages.shown.empty());
        QCOMPARE(p.Combo3->currentIndex(), kDN500);
        QCOMPARE(p.Combo4->currentIndex(), kPN100);
        QCOMPARE(p.Text8->text(), QStringLiteral(" 470"));
        QCOMPARE(p.Text9->text(), QStringLiteral(" 20"));
        QCOMPARE(rig.state.calc.gInnendurchmesser, 470.0);
        QCOMPARE(rig.state.calc.gWandstaerke, 20.0);
        QCOMPARE(rig.state.calc.gDruckstufe, Integer{kPN100});
        rig.action("mnuFileSave")->trigger();
        QVERIFY(fileBytes(file) == bytes);
        QVERIFY(rig.tracer.responder.reports.empty());
    }
}

// A pipe with the table's values for its size and class, in an averaging
// probe whose type code holds the pipe's D and wall: the file opens to every
// input as it was saved, the type code included, after New and in a fresh
// window.
void TestFileCommands::tablePipeOfTheTableOpensWithItsTypeCode()
{
    CalcFileRig saver;
    QVERIFY(saver.takeShippedDatabase());
    enterOrifice(saver);
    MainInputPages& s = saver.pages();
    auto pick = [](QComboBox* list, int k) {
        list->setCurrentIndex(k);
        emit list->activated(k);
    };
    pick(s.Combo2, 3);  // RQ25
    saver.choosePipe(kDN100, kPN160);
    // The code takes D and wall from the pipe data (the second and third rows).
    const int choices[] = {1, 23, 3, 2, 4, 2, 1, 2, 2, 2, 2};
    for (int row = 0; row < 11; ++row)
        pick(s.configPage()->cmbConfField(row), choices[row]);
    for (const auto& [row, value] : {std::pair{7, "1.5"}, {8, "-20"}, {9, "50"}})
        s.configPage()->txtValueEntry(row)->setText(QString::fromLatin1(value));
    pick(s.configPage()->cmbConfField(0), choices[0]);
    QVERIFY2(s.txtCodeDisplay->text().contains(QStringLiteral("D98.3")), qPrintable(s.txtCodeDisplay->text()));
    QVERIFY2(s.txtCodeDisplay->text().contains(QStringLiteral("S8")), qPrintable(s.txtCodeDisplay->text()));
    InputControls before;
    s.toControls(before);
    const std::string file = saver.calc("RQ25.mv5");
    saver.save(file);

    std::optional<InputControls> afterNew;
    for (const bool fresh : {false, true}) {
        std::unique_ptr<CalcFileRig> other;
        if (fresh) {
            other = std::make_unique<CalcFileRig>();
            QVERIFY(other->takeShippedDatabase());
        } else {
            saver.action("mnuFileNew")->trigger();
        }
        CalcFileRig& rig = fresh ? *other : saver;
        rig.open(file);
        InputControls after;
        rig.pages().toControls(after);
        QCOMPARE(after.txtCodeDisplay, before.txtCodeDisplay);
        QCOMPARE(after.Combo3, before.Combo3);
        QCOMPARE(after.Combo4, before.Combo4);
        QCOMPARE(after.Text8, std::string(" 98.3"));
        QCOMPARE(after.Text9, std::string(" 8"));
        // Every input alike, whatever the window showed before Open.
        if (afterNew)
            QVERIFY(after == *afterNew);
        afterNew = after;
        QCOMPARE(rig.state.calc.gInnendurchmesser, 98.3);
        QVERIFY(rig.fakes.messages.shown.empty());
        QVERIFY(rig.tracer.responder.reports.empty());
    }
}

// New and Close give the pipe boxes of a start, whatever the entry option and
// sizes before: empty, the state's D and wall not written, and a Calc! then
// says that the pipe is not defined, as after any other New.
void TestFileCommands::newAndCloseLeaveNoPipe()
{
    const struct {
        const char* name;
        int size;  // -1: free entry, D 100 and wall 5 typed
        int pressureClass;
    } pipes[] = {
        {"table DN100 / PN 16", kDN100, kPN16},
        {"table DN10 / PN 6", 0, 0},
        {"free entry", -1, 0},
    };
    for (const char* command : {"mnuFileNew", "mnuFileClose"}) {
        for (const auto& pipe : pipes) {
            const QString name = QString::fromLatin1(command) + ", " + QString::fromLatin1(pipe.name);
            CalcFileRig rig;
            MainInputPages& p = rig.pages();
            enterOrifice(rig);
            if (pipe.size >= 0)
                rig.choosePipe(pipe.size, pipe.pressureClass);
            else
                p.Text9->setText(QStringLiteral("5"));
            const double D = rig.state.calc.gInnendurchmesser;
            const double wall = rig.state.calc.gWandstaerke;
            rig.action(command)->trigger();
            QVERIFY2(p.Text8->text().isEmpty() && p.Text9->text().isEmpty(), qPrintable(name));
            QVERIFY2(p.Option5->isChecked() && p.Text8->isEnabled(), qPrintable(name));
            QVERIFY2(p.Combo3->currentIndex() == 0 && p.Combo4->currentIndex() == 0, qPrintable(name));
            QVERIFY2(rig.state.calc.gInnendurchmesser == D && rig.state.calc.gWandstaerke == wall, qPrintable(name));
            QVERIFY2(rig.fakes.messages.shown.empty(), qPrintable(name));
            rig.clickCalc();
            QVERIFY2(rig.state.ui.gFehlertext.find(resText(1304, 0)) != std::string::npos,
                     rig.state.ui.gFehlertext.c_str());
            QVERIFY2(rig.state.calc.gInnendurchmesser == 0.0, qPrintable(name));
            QVERIFY2(rig.tracer.responder.reports.empty(), qPrintable(name));
        }
    }
}

QTEST_MAIN(TestFileCommands)
#include "test_file_commands.moc"
