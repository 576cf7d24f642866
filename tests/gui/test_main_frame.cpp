// The main window's frame commands on a window built here: placement, the two
// ways to exit, help, File > Close and New, the options and about windows over
// it, and the error-test panel's toggle with the double-clicks that its area
// leaves to the controls under it and to other windows.
#include "app/IniSettings.h"
#include "common/DocumentOpen.h"
#include "common/ProgramIdentity.h"
#include "app/qt/frmAbout.h"
#include "app/qt/frmMain.h"
#include "app/qt/frmOptions.h"
#include "common/qt/CodeEvents.h"
#include "gui/ModalDriver.h"
#include "mainwindow/qt/ConfigSelectPage.h"
#include "mainwindow/qt/MainInputPages.h"
#include "reports/results_window/qt/frmResult.h"
#include "support/ReferenceCases.h"
#include "support/ShellFakes.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QWindow>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <iostream>
#include <sstream>

using namespace morvane;
using namespace morvane::testing;

namespace {

// Stands in for the language switch and only counts the requests it gets, so a test can tell
// whether the window asked for a switch at all without any language being changed.
class CountingSwitch : public LanguageSwitch {
public:
    void subgChangeLanguage() override { ++calls; }
    int calls = 0;
};

// Builds a main window over a fresh program state and fake shell services rooted in a temporary
// folder. Members are built in declaration order, so the folder exists before the fakes take its
// path, and the window is built last in the constructor body from references to the others.
struct FrameRig {
    // offset: the language (0 German, 10000 English) the window is built in.
    explicit FrameRig(std::int32_t offset = 0)
    {
        // Set before the window is built, so the window starts in this language.
        state.ui.gSprachOffset = offset;
        // Any offset other than 0 gets "EN", so 10000 gives "EN".
        state.ui.gSprachKuerzel = offset == 0 ? "DE" : "EN";
        window = new frmMain(state, fakes.services, languageSwitch);
    }
    ~FrameRig()
    {
        // Runs before the members are destroyed, so the window never outlives the state, fakes and
        // switch it holds references to. If the window already deleted itself on close, the
        // pointer is null and this delete does nothing.
        delete window.data();
    }
    void show()
    {
        window->show();
        // Waits until the window system has exposed the window, so positions, sizes and clicks
        // apply to a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    }
    // Looks the action up by its object name; the result is null when no action has that name.
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    std::optional<std::string> placement(const char* key) const
    {
        // Reads a placement key from the "Settings" section under the program title; empty when
        // that key was never written.
        return fakes.settings.value(kProgramTitle, "Settings", key);
    }
    std::size_t startupKeys() const
    {
        std::size_t n = 0;
        // Counts the keys stored under "morvane7.0" in section "Startup"; each match adds the
        // bool's 1.
        for (const auto& [k, v] : fakes.settings.values)
            n += std::get<0>(k) == "morvane7.0" && std::get<1>(k) == "Startup";
        return n;
    }

    // Its responder collects reports; tests expect that list to stay empty.
    TestTracer tracer;
    // Removed with all its contents when the rig ends.
    QTemporaryDir folder;
    // Initialised from the folder above, which must therefore be declared first.
    FakeShellServices fakes{folder.path().toStdString()};
    ProgramState state;
    CountingSwitch languageSwitch;
    // Turns null by itself once the window is destroyed, which the destructor relies on.
    QPointer<frmMain> window;
};

// Counts the double-clicks that reach a widget (after every filter of the
// application has let them through).
class DoubleClicks : public QObject {
public:
    // Installs itself on the widget, so it sees each event the widget receives.
    explicit DoubleClicks(QWidget* w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Adds 1 for each double-click and 0 for any other event.
        count += e->type() == QEvent::MouseButtonDblClick;
        // Returning false passes every event on, so the widget's own handling is unchanged.
        return false;
    }
};

// The error-test area's rectangle in the main window's coordinates.
QRect areaInWindow(const FrameRig& rig)
{
    // Looked up by object name.
    auto* area = rig.window->findChild<QWidget*>(QStringLiteral("imgErrorDisplay"));
    // Maps the area's top-left corner into window coordinates and keeps its size, so the rectangle
    // can be tested against window points.
    return QRect(area->mapTo(rig.window.data(), QPoint(0, 0)), area->size());
}

QGroupBox* errorTestPanel(const FrameRig& rig)
{
    // The panel whose visibility shows whether a double-click toggled it.
    return rig.window->findChild<QGroupBox*>(QStringLiteral("fraErrorTest"));
}

}  // namespace

// QTest runs each private slot as one test; a slot ending in _data supplies the rows for the slot
// of the same name.
class TestMainFrame : public QObject {
    Q_OBJECT

private slots:
    void firstStartPlacementAndLoad();
    void storedPlacementIsUsedAndStoredOnClose();
    void closingMinimisedKeepsThePlacement();
    void tenStartsLeaveTheWindowWhereItWas();
    void positionOffEveryScreenOpensOnThePrimary();
    void printingWithoutPrinterAsksWhereTheFolderTakesNoFile();
    void exitButtonStoresTheSettingsFileExitDoesNot();
    void aStoreThatCannotBeWrittenAtTheEnd();
    void f1OpensTheHelpPage_data();
    void f1OpensTheHelpPage();
    void missingHelpPageIsAMessage();
    void helpPageWithoutAProgramNamesItsPath();
    void statusBarShowsFileDateAndTime();
    void newAndCloseStartANewCalculation();
    void optionsAndAboutAreModalOverTheMainWindow();
    void languageMenuAsksForTheOtherLanguageOnly();
    void errorTestPanelToggles();
    void controlsUnderTheErrorTestAreaKeepTheirDoubleClick_data();
    void controlsUnderTheErrorTestAreaKeepTheirDoubleClick();
    void anotherWindowOverTheErrorTestAreaKeepsItsDoubleClick();
    void pageGroundBesideTheErrorTestAreaKeepsItsDoubleClick();
    void configScrollBarUnderTheErrorTestAreaKeepsItsDoubleClick();
};

void TestMainFrame::firstStartPlacementAndLoad()
{
    FrameRig rig;
    // Stored after the window is built, yet expected in the state after showing, so the settings
    // are read no earlier than the show.
    rig.fakes.settings.setValue("morvane7.0", "Startup", "UserName", "Erika");
    rig.show();
    // 1000, 1000, 8835 x 8715 twips at 15 per pixel.
    QCOMPARE(rig.window->pos(), QPoint(67, 67));
    QCOMPARE(rig.window->size(), QSize(589, 581));
    QCOMPARE(rig.state.settings.gUserName, std::string("Erika"));
    QCOMPARE(rig.state.config.gConfEventsAus, False);
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("morvane 7 PRO"));
    // The input pages' tab captions are fixed texts.
    QStringList tabs;
    // Collects the caption of every tab in order.
    for (int i = 0; i < rig.window->SSTab1()->count(); ++i)
        tabs << rig.window->SSTab1()->tabText(i);
    QCOMPARE(tabs, QStringList({"Medium", "dp-Element", "Flowdata", "Address / Notes", "Config Selection"}));
    // No report was traced while starting.
    QVERIFY(rig.tracer.responder.reports.empty());
}

void TestMainFrame::storedPlacementIsUsedAndStoredOnClose()
{
    FrameRig rig;
    // Stored in twips: at 15 per pixel these give 100, 50, 600 and 640.
    rig.fakes.settings.setValue(kProgramTitle, "Settings", "MainLeft", "1500");
    rig.fakes.settings.setValue(kProgramTitle, "Settings", "MainTop", "750");
    rig.fakes.settings.setValue(kProgramTitle, "Settings", "MainWidth", "9000");
    rig.fakes.settings.setValue(kProgramTitle, "Settings", "MainHeight", "9600");
    rig.show();
    QCOMPARE(rig.window->pos(), QPoint(100, 50));
    QCOMPARE(rig.window->size(), QSize(600, 640));
    // Moved to 40, 20 pixels, stored on close as 40 × 15 = 600 and 20 × 15 = 300 twips; the size
    // is unchanged and goes back as 9000 and 9600.
    rig.window->move(40, 20);
    rig.window->close();
    QCOMPARE(rig.placement("MainLeft"), std::optional<std::string>("600"));
    QCOMPARE(rig.placement("MainTop"), std::optional<std::string>("300"));
    QCOMPARE(rig.placement("MainWidth"), std::optional<std::string>("9000"));
    QCOMPARE(rig.placement("MainHeight"), std::optional<std::string>("9600"));
}

void TestMainFrame::closingMinimisedKeepsThePlacement()
{
    FrameRig rig;
    rig.fakes.settings.setValue(kProgramTitle, "Settings", "MainLeft", "1500");
    rig.show();
    rig.window->move(300, 300);
    // A minimised window closes without storing its placement.
    rig.window->setWindowState(Qt::WindowMinimized);
    rig.window->close();
    // The move to 300, 300 would have been stored as 4500; the old 1500 stays, and MainTop, never
    // set, stays absent.
    QCOMPARE(rig.placement("MainLeft"), std::optional<std::string>("1500"));
    QVERIFY(!rig.placement("MainTop").has_value());
}

void TestMainFrame::tenStartsLeaveTheWindowWhereItWas()
{
    TestTracer tracer;
    QTemporaryDir folder;
    FakeShellServices fakes{folder.path().toStdString()};
    // The fakes outlive every start, so each start reads what the one before stored.
    fakes.settings.setValue(kProgramTitle, "Settings", "MainLeft", "1500");
    fakes.settings.setValue(kProgramTitle, "Settings", "MainTop", "750");
    CountingSwitch languageSwitch;
    for (int start = 0; start < 10; ++start) {
        // A new state per start; the wait at the loop's end keeps the window from outliving it.
        ProgramState state;
        QPointer<frmMain> window = new frmMain(state, fakes.services, languageSwitch);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        // The frame's outer corner must stay at 1500 / 15 = 100 and 750 / 15 = 50 on every start,
        // so each close must store back exactly what the next start reads.
        QCOMPARE(window->frameGeometry().topLeft(), QPoint(100, 50));
        window->close();
        // Closing must destroy the window; this waits until the pointer turns null.
        QTRY_VERIFY(window.isNull());
    }
    QCOMPARE(fakes.settings.value(kProgramTitle, "Settings", "MainLeft"), std::optional<std::string>("1500"));
    QCOMPARE(fakes.settings.value(kProgramTitle, "Settings", "MainTop"), std::optional<std::string>("750"));
}

void TestMainFrame::positionOffEveryScreenOpensOnThePrimary()
{
    FrameRig rig;
    // At 15 per pixel this is −6000, 4000 pixels, off every screen.
    rig.fakes.settings.setValue(kProgramTitle, "Settings", "MainLeft", "-90000");
    rig.fakes.settings.setValue(kProgramTitle, "Settings", "MainTop", "60000");
    rig.show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // 1000 twips in from the corner, less where the window would not fit.
    const QPoint in(std::max(0, std::min(67, screen.width() - rig.window->width())),
                    std::max(0, std::min(67, screen.height() - rig.window->height())));
    QCOMPARE(rig.window->pos(), screen.topLeft() + in);
    QVERIFY(screen.contains(rig.window->geometry().topLeft()));
    QVERIFY(rig.tracer.responder.reports.empty());
}

// No printer and a program folder that takes no file (below a regular file,
// so that even root cannot write there): the print asks where to save the
// protocol, writes it there and says where; no error dialog.
void TestMainFrame::printingWithoutPrinterAsksWhereTheFolderTakesNoFile()
{
    // With a default printer the print would go to it and never ask for a file, so the test cannot
    // run.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("a printer is installed here: the protocol would go to it");
    QTemporaryDir dir;
    // An empty regular file; the program folder is set below it, where no directory can be
    // created.
    QFile blocker(dir.filePath(QStringLiteral("plain file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TestTracer tracer;
    FakeShellServices fakes{(dir.path() + "/plain file/program").toStdString()};
    ProgramState state;
    CountingSwitch languageSwitch;
    QPointer<frmMain> window = new frmMain(state, fakes.services, languageSwitch);
    // Answers the save dialog with a PDF path in the temporary directory, which can be written.
    ScriptedFileDialogs dialogs;
    const QString answer = dir.filePath(QStringLiteral("Protokoll.pdf"));
    dialogs.saveAnswer = answer.toStdString();
    window->setFileDialogs(dialogs);
    // A printer dialog that always confirms, with a default target.
    struct : PrinterDialog {
        std::optional<PrintTarget> ShowPrinter(const std::string&, int) override { return PrintTarget{}; }  // confirmed
    } printerDialog;
    window->setPrinterDialog(printerDialog);
    window->show();
    // Fills the state with a reference case, so the protocol has content to write.
    fillWaterOrifice(state);
    window->resultsWindow()->show();
    // The results window's Command1 starts the print.
    QTest::mouseClick(window->resultsWindow()->window()->Command1(), Qt::LeftButton);
    QVERIFY(tracer.responder.reports.empty());
    // Exactly one save dialog was asked, with this caption.
    QCOMPARE(dialogs.asked.size(), std::size_t{1});
    QCOMPARE(dialogs.asked[0].first, std::string("Kein Drucker: Protokoll als PDF-Datei speichern"));
    // The protocol was written to the chosen path and is not empty.
    QVERIFY(QFileInfo(answer).size() > 0);
    QCOMPARE(fakes.messages.shown.size(), std::size_t{1});
    // The one message names the path the file was saved to.
    QVERIFY(QString::fromStdString(fakes.messages.shown[0].text).contains(answer));
    window->resultsWindow()->window()->close();
    // Not in a rig, so the window is deleted here.
    delete window.data();
}

void TestMainFrame::exitButtonStoresTheSettingsFileExitDoesNot()
{
    {
        FrameRig rig;
        rig.show();
        // Changed after the show, so the stored value shows the state at exit time.
        rig.state.settings.gUserName = "applied";
        QTest::mouseClick(rig.window->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
        QVERIFY(!rig.window->isVisible());
        // The exit button writes 14 keys into "Startup".
        QCOMPARE(rig.startupKeys(), std::size_t{14});
        QCOMPARE(rig.fakes.settings.value("morvane7.0", "Startup", "UserName"), std::optional<std::string>("applied"));
        QCOMPARE(rig.window->findChild<QPushButton*>(QStringLiteral("Command2"))->text(), QStringLiteral("Exit"));
    }
    {
        FrameRig rig;
        rig.show();
        rig.action("mnuExit")->trigger();
        QVERIFY(!rig.window->isVisible());
        // File > Exit writes nothing into "Startup".
        QCOMPARE(rig.startupKeys(), std::size_t{0});
        QVERIFY(rig.placement("MainLeft").has_value());  // the closing handler ran
    }
}

// A store that refuses every write: the exit button names the settings' file
// in a message before the program ends; the window placement that cannot be
// stored is told on standard error only, never in a message.
void TestMainFrame::aStoreThatCannotBeWrittenAtTheEnd()
{
    // Each row names the command and whether a message about the settings' file is expected; the
    // flag also picks a button click or an action trigger.
    struct Row {
        const char* command;
        bool settingsMessage;
    } rows[] = {{"Command2", true}, {"mnuExit", false}};
    for (const Row& r : rows) {
        FrameRig rig;
        rig.show();
        // Set after the show, so only writes at the end fail.
        rig.fakes.settings.failWrites = true;
        std::ostringstream err;
        // Captures standard error in a string; it is restored before any check, so a failing check
        // cannot leave std::cerr pointing at this local stream.
        std::streambuf* const before = std::cerr.rdbuf(err.rdbuf());
        if (r.settingsMessage)
            QTest::mouseClick(rig.window->findChild<QPushButton*>(QString::fromLatin1(r.command)), Qt::LeftButton);
        else
            rig.action(r.command)->trigger();
        std::cerr.rdbuf(before);
        QVERIFY2(!rig.window->isVisible(), r.command);
        QVERIFY2(rig.tracer.responder.reports.empty(), r.command);
        // One message for the exit button, none for the menu.
        QCOMPARE(rig.fakes.messages.shown.size(), std::size_t(r.settingsMessage ? 1 : 0));
        if (r.settingsMessage)
            QCOMPARE(rig.fakes.messages.shown[0].text, settingsNotStoredMessage(rig.fakes.settings, OffsetGerman));
        const std::string told = err.str();
        // Whichever command ran, standard error names the window placement and the program's
        // settings file.
        QVERIFY2(told.find("window placement") != std::string::npos, told.c_str());
        QVERIFY2(told.find(rig.fakes.settings.fileName(kProgramTitle)) != std::string::npos, told.c_str());
    }
}

void TestMainFrame::f1OpensTheHelpPage_data()
{
    // The same help page is expected with no modifier, Shift or Ctrl.
    QTest::addColumn<int>("modifiers");
    QTest::newRow("F1") << int(Qt::NoModifier);
    QTest::newRow("Shift+F1") << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+F1") << int(Qt::ControlModifier);
}

void TestMainFrame::f1OpensTheHelpPage()
{
    QFETCH(int, modifiers);
    FrameRig rig;
    // The help page the window looks for, created under the fake program folder so it exists.
    const std::filesystem::path page = rig.fakes.services.programFolder / "Hilfe" / "help.html";
    std::filesystem::create_directories(page.parent_path());
    std::ofstream(page) << "<html></html>";
    rig.show();
    QTest::keyClick(rig.window.data(), Qt::Key_F1, Qt::KeyboardModifiers(modifiers));
    // The shell was asked to open exactly that path, once.
    QCOMPARE(rig.fakes.shell.opened, std::vector<std::string>{page.string()});
    QVERIFY(rig.fakes.messages.shown.empty());
    // Other keys do nothing.
    QTest::keyClick(rig.window.data(), Qt::Key_F2);
    QCOMPARE(rig.fakes.shell.opened.size(), std::size_t{1});
}

void TestMainFrame::missingHelpPageIsAMessage()
{
    FrameRig rig;
    rig.show();
    // No page was created in this rig, so the lookup fails.
    rig.action("mnuHelpApp")->trigger();
    QVERIFY(rig.fakes.shell.opened.empty());
    QCOMPARE(rig.fakes.messages.shown.size(), std::size_t{1});
    // The message gives the page's path below the program folder, not the full path.
    QCOMPARE(rig.fakes.messages.shown[0].text, std::string("Did not find help file: \\Hilfe\\help.html!"));
    QCOMPARE(rig.fakes.messages.shown[0].caption, std::string(kProgramTitle));
    QCOMPARE(rig.fakes.messages.shown[0].icon, MessageIcon::None);
}

void TestMainFrame::helpPageWithoutAProgramNamesItsPath()
{
    FrameRig rig;
    const std::filesystem::path page = rig.fakes.services.programFolder / "Hilfe" / "help.html";
    std::filesystem::create_directories(page.parent_path());
    std::ofstream(page) << "<html></html>";
    // The shell is still asked once, then reports failure.
    rig.fakes.shell.succeed = false;  // no program for the page
    rig.show();
    QTest::keyClick(rig.window.data(), Qt::Key_F1);
    QCOMPARE(rig.fakes.shell.opened.size(), std::size_t{1});
    QCOMPARE(rig.fakes.messages.shown.size(), std::size_t{1});
    // The text comes from the shared message builder in the rig's language and holds the full
    // path.
    QCOMPARE(rig.fakes.messages.shown[0].text, documentNotOpenedMessage(page.string(), rig.state.ui.gSprachOffset));
    QVERIFY(rig.fakes.messages.shown[0].text.find(page.string()) != std::string::npos);
}

void TestMainFrame::statusBarShowsFileDateAndTime()
{
    FrameRig rig;
    rig.show();
    // Returns "<missing>" for a label that is not there, so the comparison fails with a readable
    // value instead of a null dereference.
    auto panel = [&](const char* name) {
        auto* label = rig.window->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<missing>");
    };
    // No file is loaded yet, so the file-name panel is empty.
    QCOMPARE(panel("sbStatusBarPanel1"), QString());
    // The panels show the program's clock (the rig's stands at 10 December
    // 2026, 11:00:00).
    const QLocale locale;
    QCOMPARE(panel("sbStatusBarPanel2"), locale.toString(QDate(2026, 12, 10), QLocale::ShortFormat));
    QCOMPARE(panel("sbStatusBarPanel3"), locale.toString(QTime(11, 0), QLocale::ShortFormat));
    // The file-name panel takes the room; date and time stand at the right.
    QVERIFY(rig.window->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"))->geometry().right() <
            rig.window->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel2"))->geometry().left());
    QVERIFY(rig.window->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel2"))->geometry().right() <
            rig.window->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel3"))->geometry().left());
}

// New, its toolbar button and Close each start a new calculation: the
// inputs back at their defaults, the file name forgotten, nothing said.
void TestMainFrame::newAndCloseStartANewCalculation()
{
    // Each command gets a fresh rig, so the defaults read below are those of a new window.
    for (const char* command : {"mnuFileNew", "tbButton_Neu", "mnuFileClose"}) {
        FrameRig rig;
        rig.show();
        MainInputPages& p = *rig.window->inputPages();
        // Defaults taken before the inputs are changed, to compare against after the command.
        const QString pressure = p.Text16->text();
        const QString customer = p.Text23->text();
        const int medium = p.Combo1->currentIndex();
        p.Text16->setText(QStringLiteral("350"));
        p.Text23->setText(QStringLiteral("Kunde Süd GmbH"));
        setListIndex(p.Combo1, 4);
        // A file name set directly in the state, as if a file had been loaded.
        rig.state.doc.gDateiname = "/home/user/calculations/FT-101.mv5";
        auto* panel = rig.window->findChild<QLabel*>(QStringLiteral("sbStatusBarPanel1"));
        panel->setText(QStringLiteral("FT-101.mv5"));
        // Each command must reset the name, the panel and the changed inputs without a message.
        rig.action(command)->trigger();
        QCOMPARE(rig.state.doc.gDateiname, std::string());
        QCOMPARE(panel->text(), QString());
        QCOMPARE(p.Text16->text(), pressure);
        QCOMPARE(p.Text23->text(), customer);
        QCOMPARE(p.Combo1->currentIndex(), medium);
        QVERIFY2(rig.fakes.messages.shown.empty(), command);
        QVERIFY(rig.window->isVisible());
        QVERIFY(rig.tracer.responder.reports.empty());
    }
}

void TestMainFrame::optionsAndAboutAreModalOverTheMainWindow()
{
    FrameRig rig;
    rig.show();
    QStringList seen;
    // Runs its steps in order, one for each modal window that opens: the first answers the options
    // window with Cancel, the second the about window with OK.
    ModalDriver driver;
    driver
        .then([&](QWidget* modal) {
            seen << modal->metaObject()->className() << modal->windowTitle();
            QVERIFY(modal->parentWidget() == rig.window.data());
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        })
        .then([&](QWidget* modal) {
            seen << modal->metaObject()->className() << modal->windowTitle();
            QVERIFY(modal->parentWidget() == rig.window.data());
            QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        });
    // Each trigger opens one modal window, which the driver's step answers and closes.
    rig.action("mnuFileProperties")->trigger();
    rig.action("mnuHelpAbout")->trigger();
    // Both steps ran, so both windows opened, and the driver reports no rescue.
    QVERIFY(driver.allStepsRan());
    QVERIFY(!driver.hadToRescue());
    // Class name and title of each window, in the order they opened.
    QCOMPARE(seen, QStringList({"morvane::frmOptions", "Einstellungen", "morvane::frmAbout", "Info Projekt1"}));
}

void TestMainFrame::languageMenuAsksForTheOtherLanguageOnly()
{
    FrameRig rig;
    // Switched to English after the window is built but before it is shown.
    rig.state.ui.gSprachOffset = 10000;
    rig.state.ui.gSprachKuerzel = "EN";
    rig.show();
    rig.action("mnuEnglish")->trigger();
    // Choosing the language already in use asks for nothing.
    QCOMPARE(rig.languageSwitch.calls, 0);
    rig.action("mnuGerman")->trigger();
    QCOMPARE(rig.languageSwitch.calls, 1);
    // The switch here only counts, so the window itself set the offset to German's 0.
    QCOMPARE(rig.state.ui.gSprachOffset, 0);
}

void TestMainFrame::errorTestPanelToggles()
{
    FrameRig rig;
    rig.show();
    auto* panel = rig.window->findChild<QGroupBox*>(QStringLiteral("fraErrorTest"));
    auto* area = rig.window->findChild<QWidget*>(QStringLiteral("imgErrorDisplay"));
    QVERIFY(!panel->isVisible());
    // A double-click given directly to the area shows the panel; a second hides it again.
    QTest::mouseDClick(area, Qt::LeftButton);
    QVERIFY(panel->isVisible());
    QTest::mouseDClick(area, Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    // Through the window, where the area lies over the tab control's page
    // (single clicks there reach the page's controls).
    const QPoint centre = area->mapTo(rig.window, area->rect().center());
    // Sent to the window at the area's centre, so the click is routed to a widget the way a user's
    // click would be.
    QTest::mouseDClick(rig.window->windowHandle(), Qt::LeftButton, {}, centre);
    QVERIFY(panel->isVisible());
}

void TestMainFrame::controlsUnderTheErrorTestAreaKeepTheirDoubleClick_data()
{
    // Both languages are tried, since the controls' placement under the area is checked in each.
    QTest::addColumn<int>("offset");
    QTest::newRow("German") << 0;
    QTest::newRow("English") << 10000;
}

// The Channel box's square and the start of the notes' second and third lines
// lie under the error-test area: a double-click there, through the window as
// the user gives it, goes to the box (which then ends as it began, greyed or
// not, from either button) and to the notes (which select the word), and the
// panel stays hidden.
void TestMainFrame::controlsUnderTheErrorTestAreaKeepTheirDoubleClick()
{
    QFETCH(int, offset);
    FrameRig rig(offset);
    rig.show();
    MainInputPages& p = *rig.window->inputPages();
    QWindow* window = rig.window->windowHandle();
    const QRect area = areaInWindow(rig);
    QGroupBox* panel = errorTestPanel(rig);

    // The dp-Element page, which holds the Channel box.
    rig.window->SSTab1()->setCurrentIndex(1);
    QStyleOptionButton option;
    option.initFrom(p.Check2);
    // The style's own rectangle for the box's square, so the point is on the square whatever style
    // is in use.
    const QRect square = p.Check2->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, p.Check2);
    const QPoint at = p.Check2->mapTo(rig.window.data(), square.center());
    // The point must lie under the area, or the checks below would show nothing about it.
    QVERIFY(area.contains(at));
    int tried = 0;
    // Tries all 16 list entries; those where the box is hidden are skipped.
    for (int type = 0; type <= 15; ++type) {
        setListIndex(p.Combo2, type);
        if (!p.Check2->isVisible())
            continue;
        // The box greyed with the table entry; the right button, which the box
        // passes on to the ground that holds it.
        for (QRadioButton* entry : {p.Option5, p.Option6}) {
            entry->click();
            for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
                for (const bool checked : {false, true}) {
                    p.Check2->setChecked(checked);
                    // A left double-click toggles the box twice, so it must end as it began; the
                    // right button must not change it.
                    QTest::mouseDClick(window, button, {}, at);
                    QVERIFY2(p.Check2->isChecked() == checked && !panel->isVisible(),
                             qPrintable(QStringLiteral("type %1, %2, button %3, %4")
                                            .arg(type)
                                            .arg(entry->objectName())
                                            .arg(button)
                                            .arg(checked)));
                    ++tried;
                }
        }
    }
    // 16 types with one skipped leaves 15, × 8 = 120 tries.
    QCOMPARE(tried, 15 * 8);  // every type but RQ8, whose pipe is its own

    rig.window->SSTab1()->setCurrentIndex(3);
    // Blocks 1 and 2 are "Meter run 3" and "Flange taps", whose first words are tried.
    p.Text12->setPlainText(QStringLiteral("Plant north\nMeter run 3\nFlange taps\nSpare"));
    for (const auto& [line, word] : {std::pair{1, "Meter"}, std::pair{2, "Flange"}}) {
        // A cursor at the start of that line.
        QTextCursor c(p.Text12->document()->findBlockByNumber(line));
        const QRect start = p.Text12->cursorRect(c);
        // From the caret at the line's start, half the word's width to the right lands in the
        // middle of the word.
        const QPoint inWord = start.center() + QPoint(p.Text12->fontMetrics().horizontalAdvance(word) / 2, 0);
        const QPoint at = p.Text12->viewport()->mapTo(rig.window.data(), inWord);
        QVERIFY(area.contains(at));
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
        // The double-click went to the notes and selected the word.
        QCOMPARE(p.Text12->textCursor().selectedText(), QString::fromLatin1(word));
        QVERIFY(!panel->isVisible());
    }
}

// Each of the area's two conditions: a double-click on the blank ground of
// another window that lies over the area, and one on the page's blank ground
// beside the area, go to the widget under the pointer and show no panel.
void TestMainFrame::anotherWindowOverTheErrorTestAreaKeepsItsDoubleClick()
{
    FrameRig rig;
    rig.show();
    const QRect area = areaInWindow(rig);
    QWidget other;
    // A plain window whose corner lies 20 pixels above and left of the area's corner on screen.
    other.setGeometry(QRect(rig.window->mapToGlobal(area.topLeft()) - QPoint(20, 20), QSize(120, 90)));
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    DoubleClicks seen(&other);
    // The area's centre in the other window's coordinates.
    const QPoint at = other.mapFromGlobal(rig.window->mapToGlobal(area.center()));
    // No child there, so the point is on the window's blank ground.
    QCOMPARE(other.childAt(at), nullptr);
    QTest::mouseDClick(other.windowHandle(), Qt::LeftButton, {}, at);
    // The double-click reached the other window exactly once.
    QCOMPARE(seen.count, 1);
    QVERIFY(!errorTestPanel(rig)->isVisible());
}

void TestMainFrame::pageGroundBesideTheErrorTestAreaKeepsItsDoubleClick()
{
    FrameRig rig;
    rig.show();
    rig.window->SSTab1()->setCurrentIndex(2);
    QWidget* page = rig.window->SSTab1()->widget(2);
    const QRect area = areaInWindow(rig);
    // 300 pixels right of the area, on its centre line.
    const QPoint at(area.right() + 300, area.center().y());
    // The page itself, not one of its controls, is under that point.
    QCOMPARE(rig.window->childAt(at), page);
    DoubleClicks seen(page);
    QTest::mouseDClick(rig.window->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(seen.count, 1);
    QVERIFY(!errorTestPanel(rig)->isVisible());
}

// The configuration page's scroll bar, which its models RQ25 and RQ44 enable,
// lies under the error-test area: a double-click on it there goes to the
// scroll bar and shows no panel.
void TestMainFrame::configScrollBarUnderTheErrorTestAreaKeepsItsDoubleClick()
{
    FrameRig rig;
    // Copies the program's database next to the program folder, so the configuration page has
    // models to show.
    QVERIFY(QFile::copy(QStringLiteral(MORVANE_PROGRAM_DIR "/morvdata5.sqlite"),
                        rig.folder.filePath(QStringLiteral("morvdata5.sqlite"))));
    rig.show();
    MainInputPages& p = *rig.window->inputPages();
    ConfigSelectPage& page = *p.configPage();
    rig.window->SSTab1()->setCurrentIndex(4);
    const QRect area = areaInWindow(rig);
    for (const int type : {3, 6}) {  // RQ25, RQ44
        setListIndex(p.Combo2, type);
        // Each of the two models must show and enable the scroll bar.
        QVERIFY2(page.scrVertScroll->isVisible() && page.scrVertScroll->isEnabled(), qPrintable(QString::number(type)));
        const QRect bar(page.scrVertScroll->mapTo(rig.window.data(), QPoint(0, 0)), page.scrVertScroll->size());
        // The part of the scroll bar lying under the area; it must not be empty.
        const QRect under = bar.intersected(area);
        QVERIFY2(!under.isEmpty(), qPrintable(QString::number(type)));
        // The scroll bar is the top widget at that point, so the click cannot land on something
        // else.
        QCOMPARE(rig.window->childAt(under.center()), page.scrVertScroll);
        DoubleClicks seen(page.scrVertScroll);
        QTest::mouseDClick(rig.window->windowHandle(), Qt::LeftButton, {}, under.center());
        QCOMPARE(seen.count, 1);
        QVERIFY(!errorTestPanel(rig)->isVisible());
    }
}

// Creates the application and runs every private slot; the moc include is needed because the test
// class is declared in this file.
QTEST_MAIN(TestMainFrame)
#include "test_main_frame.moc"
