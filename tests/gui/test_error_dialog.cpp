// The error dialog, driven offscreen: what it shows, its button sets, its
// closing, the pointer, and the protocol buttons over recording fakes.
#include "common/qt/WindowFonts.h"
#include "gui/ErrorDialogRig.h"
#include "gui/TextFits.h"
#include "tracing/qt/ErrorDialogWindow.h"
#include "tracing/qt/ErrorTestPanel.h"
#include "tracing/qt/QtErrorReporting.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace morvane;
using namespace morvane::testing;

// Each slot queues steps on a ModalDriver with then() before it calls OnError; the step is handed
// the dialog widget and must click a continue button or close it, since OnError returns only once
// the dialog is done.
class TestErrorDialog : public QObject {
    Q_OBJECT

private slots:
    void showsTheErrorOnDisplay();
    void continueButtonsFollowContBits_data();
    void continueButtonsFollowContBits();
    void closingBeforeAChoiceReturnsTheCodeChosenLast();
    void pointerIsResetBeforeShowing();
    void eMailButtonCopiesAndOpensTheMailProgram_data();
    void eMailButtonCopiesAndOpensTheMailProgram();
    void failingPrintoutIsToldAndTheDialogStays();
    void errorWhileOpenOpensNoSecondDialog();
    void installedReportingAnswersTheTracer();
    void everyTextFitsItsControl();
};

// The dialog with every button, and the error-test panel in a window of the
// program's font: no caption is cut off.
void TestErrorDialog::everyTextFitsItsControl()
{
    installFontSubstitutes();
    ErrorDialogWindow dialog;
    ErrorReport report;
    report.number = 11;
    report.description = "Division by zero";
    report.module = "frmMain";
    report.procedure = "Command1_Click";
    report.line = 120;
    dialog.showError(report);
    // Laid out at 15 twips a pixel, the scale the size check in showsTheErrorOnDisplay assumes,
    // before any caption is measured.
    dialog.ArrangeFrames(15);
    // clippedTexts is called a second time only to build the failure message from the same list.
    QVERIFY2(clippedTexts(&dialog).isEmpty(), qPrintable(clippedTexts(&dialog).join("; ")));

    QWidget window;
    window.setFont(windowFont());
    // The panel is parented to window, so it goes with the window at the end of the scope.
    auto* panel = new ErrorTestPanel(&window);
    panel->show();
    QVERIFY2(clippedTexts(&window).isEmpty(), qPrintable(clippedTexts(&window).join("; ")));
}

void TestErrorDialog::showsTheErrorOnDisplay()
{
    ErrorDialogRig rig;
    ModalDriver driver;
    rescueWithExit(driver);
    DialogView seen;
    QSize size;
    QPoint centreOffset;
    // Starts true so that the check below passes only if the step really ran and found the dialog
    // still visible after Escape.
    bool escapeClosed = true;
    driver.then([&](QWidget* w) {
        seen = DialogView::of(w);
        size = w->size();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Frame geometry includes the title bar; the check allows one pixel either way for the
        // integer rounding of both centres.
        centreOffset = w->frameGeometry().center() - screen.center();
        // No cancel button: Escape neither chooses nor closes.
        QTest::keyClick(w, Qt::Key_Escape);
        escapeClosed = !w->isVisible();
        button(w, "cmdContinue1")->click();
    });
    // The description set here is what the dialog shows in brackets after the number, giving "11
    // (D)".
    rig.tracer->setCurrentError(11, "D");
    const std::int16_t code = rig.tracer->OnError("Module1", "BerechneDichte");

    QCOMPARE(code, ContNext);
    QVERIFY(driver.allStepsRan());
    QCOMPARE(seen.caption, QStringLiteral("morvane  V7.0.12 - Error Message"));
    // The last value is the line, "0" here because OnError is given no line.
    QCOMPARE(seen.values, (QStringList{"11 (D)", "Module1", "BerechneDichte", "0"}));
    QCOMPARE(seen.comment, QStringLiteral("Please report this error to - halvern "));
    QCOMPARE(seen.protocolButtons, (QStringList{"&Print", "&EMail"}));
    // Four frames of 975, 1575, 735 and 855 twips, 7695 wide, at 15 twips a pixel.
    QCOMPARE(size, QSize(513, 276));
    QVERIFY2(std::abs(centreOffset.x()) <= 1 && std::abs(centreOffset.y()) <= 1, "centred on the screen");
    QVERIFY(!escapeClosed);
    // Hidden after the choice, not destroyed.
    QVERIFY(rig.dialog.window() != nullptr);
    // Compare closingBeforeAChoiceReturnsTheCodeChosenLast, where closing the window destroys it
    // instead.
    QVERIFY(!rig.dialog.window()->isVisible());
}

void TestErrorDialog::continueButtonsFollowContBits_data()
{
    QTest::addColumn<int>("contBits");
    QTest::addColumn<QStringList>("shown");
    const QStringList all{"Repeat Command", "Goto Next Command", "Exit Procedure", "Quit Application"};
    // Bits 0 to 3 stand for Repeat, Next, Exit and Quit, in that order.
    QTest::newRow("255: all four") << 255 << all;
    // 5 is binary 0101, bits 0 and 2: Repeat and Exit.
    QTest::newRow("5: Repeat and Exit") << 5 << QStringList{"Repeat Command", "Exit Procedure"};
    QTest::newRow("8: Quit only") << 8 << QStringList{"Quit Application"};
    // 0x1FA ends in binary 1010, bits 1 and 3: Next and Quit; bits 4 and up show nothing.
    QTest::newRow("0x1FA: higher bits ignored") << 0x1FA << QStringList{"Goto Next Command", "Quit Application"};
}

void TestErrorDialog::continueButtonsFollowContBits()
{
    QFETCH(int, contBits);
    QFETCH(QStringList, shown);
    ErrorDialogRig rig;
    ModalDriver driver;
    rescueWithExit(driver);
    DialogView seen;
    driver.then([&](QWidget* w) {
        seen = DialogView::of(w);
        // Every button answers with its own index, shown or not.
        button(w, "cmdContinue2")->click();
    });
    rig.tracer->setCurrentError(13, "Type mismatch");
    // contBits goes in as a 16-bit value; 0x1FA (506) fits without loss.
    QCOMPARE(rig.tracer->OnError("frmMain", "cmdCalc_Click", static_cast<std::int16_t>(contBits)), ContExit);
    QCOMPARE(seen.continueButtons, shown);
}

void TestErrorDialog::closingBeforeAChoiceReturnsTheCodeChosenLast()
{
    ErrorDialogRig rig;
    ModalDriver driver;
    rescueWithExit(driver);
    driver.then([](QWidget* w) { w->close(); });
    rig.tracer->setCurrentError(11, "Division by zero");
    // Each then() serves the next dialog in turn; all three calls below share this one driver, and
    // allStepsRan checks that every step was used up.
    QCOMPARE(rig.tracer->OnError("Module1", "P"), ContRepeat);  // nothing chosen since the start
    QVERIFY2(rig.dialog.window() == nullptr, "closing destroys the window");

    driver.then([](QWidget* w) { button(w, "cmdContinue1")->click(); });
    QCOMPARE(rig.tracer->OnError("Module1", "P"), ContNext);
    driver.then([](QWidget* w) { w->close(); });
    QCOMPARE(rig.tracer->OnError("Module1", "P"), ContNext);  // the last choice stands
    QVERIFY(driver.allStepsRan());
    QVERIFY(!driver.hadToRescue());
}

void TestErrorDialog::pointerIsResetBeforeShowing()
{
    ErrorDialogRig rig;
    // Two pointers stacked on top of each other; the dialog has to take back both, not only the
    // top one.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    ModalDriver driver;
    rescueWithExit(driver);
    bool arrow = false;
    driver.then([&](QWidget* w) {
        // A null override cursor means the plain arrow is showing.
        arrow = QGuiApplication::overrideCursor() == nullptr;
        button(w, "cmdContinue2")->click();
    });
    rig.tracer->setCurrentError(11, "Division by zero");
    rig.tracer->OnError("Module1", "P");
    QVERIFY2(arrow, "every pointer set by the program is taken back");
    // Clears anything left on the stack so that later tests start with no override cursor.
    while (QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

void TestErrorDialog::eMailButtonCopiesAndOpensTheMailProgram_data()
{
    QTest::addColumn<bool>("opened");  // the opener found a mail program (or still runs after its wait)
    QTest::addColumn<QString>("told");
    QTest::newRow("mail program started") << true << "Your standard e-mail application is now started.";
    QTest::newRow("no mail program") << false << "Your standard e-mail application could not be started.";
}

// The dialog stays while the e-mail action waits for the opener and tells what
// it found.
void TestErrorDialog::eMailButtonCopiesAndOpensTheMailProgram()
{
    QFETCH(bool, opened);
    QFETCH(QString, told);
    ErrorDialogRig rig;
    // The fake opener reports success or failure according to this row.
    rig.shell.succeed = opened;
    ModalDriver driver;
    rescueWithExit(driver);
    bool stillOpen = false;
    driver.then([&](QWidget* w) {
        QTest::mouseClick(button(w, "cmdProtocol2"), Qt::LeftButton);
        // Read before the continue click, so it tells whether the e-mail action alone left the
        // dialog open.
        stillOpen = w->isVisible();
        button(w, "cmdContinue2")->click();
    });
    rig.tracer->setCurrentError(11, "D");
    QCOMPARE(rig.tracer->OnError("Module1", "BerechneDichte"), ContExit);

    QVERIFY(stillOpen);
    QCOMPARE(rig.shell.opened, std::vector<std::string>{"mailto:support@halvern.example"});
    // The opener is waited for once, for three seconds.
    QCOMPARE(rig.shell.waits, std::vector<std::chrono::milliseconds>{std::chrono::seconds(3)});
    // The protocol of the error on display.
    QVERIFY(rig.clipboard.content.find("morvane  V7.0.12 - Error Message\r\n") != std::string::npos);
    QVERIFY(rig.clipboard.content.find("          Error No:\t11 (D)\r\n") != std::string::npos);
    QVERIFY(rig.clipboard.content.find("          Procedure:\tBerechneDichte\r\n") != std::string::npos);
    QCOMPARE(rig.messages.shown.size(), 1u);
    // rfind at position 0 checks that the message starts with the expected sentence; more text may
    // follow it.
    QVERIFY(rig.messages.shown[0].text.rfind(told.toStdString(), 0) == 0);
}

void TestErrorDialog::failingPrintoutIsToldAndTheDialogStays()
{
    ErrorDialogRig rig;
    // The fake printer then fails, and its reason is shown after the fixed first line of the
    // message.
    rig.printer.available = false;
    ModalDriver driver;
    rescueWithExit(driver);
    bool stillOpen = false;
    driver.then([&](QWidget* w) {
        QTest::mouseClick(button(w, "cmdProtocol0"), Qt::LeftButton);
        stillOpen = w->isVisible();
        button(w, "cmdContinue1")->click();
    });
    rig.tracer->setCurrentError(11, "D");
    QCOMPARE(rig.tracer->OnError("Module1", "BerechneDichte"), ContNext);
    QVERIFY(stillOpen);
    QCOMPARE(rig.messages.shown.size(), 1u);
    QCOMPARE(QString::fromStdString(rig.messages.shown[0].text),
             QStringLiteral("The error protocol could not be printed:\r\nNo printer is installed."));
}

void TestErrorDialog::errorWhileOpenOpensNoSecondDialog()
{
    ErrorDialogRig rig;
    ModalDriver driver;
    rescueWithExit(driver);
    // -1 matches no continue code, so a nested call that never returned cannot be mistaken for an
    // answer.
    std::int16_t nested = -1;
    bool sameModal = false;
    driver.then([&](QWidget* w) {
        // A handler running in the dialog's modal loop fails.
        rig.tracer->setCurrentError(13, "Type mismatch");
        nested = rig.tracer->OnError("Module1", "Inner");
        // The nested error must leave the first dialog as the active modal widget.
        sameModal = QApplication::activeModalWidget() == w;
        button(w, "cmdContinue1")->click();
    });
    rig.tracer->setCurrentError(11, "Division by zero");
    QCOMPARE(rig.tracer->OnError("Module1", "Outer"), ContNext);
    QCOMPARE(nested, ContExit);  // the inner procedure is left at once
    QVERIFY(sameModal);
    // Only the outer dialog used up a step; a second dialog would have needed one more.
    QCOMPARE(driver.stepsRun(), 1);
    QVERIFY2(!driver.hadToRescue(), "no second dialog came up");
}

void TestErrorDialog::installedReportingAnswersTheTracer()
{
    TestTracer tracer;
    // The version parts 7, 0 and 3 become "V7.0.3" in the caption checked below.
    tracer->setProgramIdentity("morvane", 7, 0, 3);
    QTemporaryDir folder;
    // No ErrorDialogRig here: the dialog comes only through this reporting object, which is built
    // on a temporary folder and lives until the end of the test.
    QtErrorReporting reporting(folder.path().toStdString(), "morvane");
    ModalDriver driver;
    rescueWithExit(driver);
    QString caption;
    driver.then([&](QWidget* w) {
        caption = w->windowTitle();
        button(w, "cmdContinue2")->click();
    });
    tracer->setCurrentError(11, "Division by zero");
    QCOMPARE(tracer->OnError("Module1", "BerechneDichte"), ContExit);
    QCOMPARE(caption, QStringLiteral("morvane  V7.0.3 - Error Message"));
    QVERIFY(driver.allStepsRan());
}

// Builds the application and runs every private slot; the class is declared in this .cpp, so its
// moc output is included at the end.
QTEST_MAIN(TestErrorDialog)
#include "test_error_dialog.moc"
