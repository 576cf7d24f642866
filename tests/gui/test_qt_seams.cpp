// The Qt implementations of the platform seams, offscreen: message box,
// clipboard, settings store, shell-open targets, the document and URL
// opener's exit status (a fake xdg-open on PATH) and what the error protocol's
// e-mail and web-page actions tell of it, file-dialog filters, the printer
// writing a PDF file, and the printer dialog.
#include "app/WindowPlacement.h"
#include "common/ProgramIdentity.h"
#include "gui/ModalDriver.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtFileDialogs.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/QtShellOpen.h"
#include "reports/results_window/qt/QtPrinterDialog.h"
#include "support/Fakes.h"
#include "tracing/ErrorProtocol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <filesystem>
#include <iterator>

using namespace morvane;
using namespace morvane::testing;

Q_DECLARE_METATYPE(morvane::MessageButtons)
Q_DECLARE_METATYPE(morvane::MessageAnswer)

class TestQtSeams : public QObject {
    Q_OBJECT

private slots:
    void messageBoxAnswers_data();
    void messageBoxAnswers();
    void messageBoxWithoutCaptionCarriesTheProgramTitle();
    void clipboardHoldsPlainText();
    void settingsByApplicationSectionAndKey();
    void settingsReadRightAfterTheirWriteAreTheNewOnes();
    void windowPlacementOnAFullDiskKeepsTheOldFile();
    void shellTargets_data();
    void shellTargets();
    void documentOpenerExitStatus_data();
    void documentOpenerExitStatus();
    void urlOpenerIsWaitedFor_data();
    void urlOpenerIsWaitedFor();
    void eMailAndWebPageTellWhatTheOpenerDid_data();
    void eMailAndWebPageTellWhatTheOpenerDid();
    void fileDialogFilters_data();
    void fileDialogFilters();
    void printerWritesAPdfFileWithoutAPrinter();
    void printerDialogCancelledOrToAFile();
    void printerDialogStartsOnTheDefaultPaperAndAnswersItsChoices();
};

void TestQtSeams::messageBoxAnswers_data()
{
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<int>("press");  // a QMessageBox::StandardButton; 0: closed without a button
    QTest::addColumn<MessageAnswer>("answer");
    QTest::newRow("OK") << MessageButtons::Ok << int(QMessageBox::Ok) << MessageAnswer::Ok;
    QTest::newRow("Yes") << MessageButtons::YesNo << int(QMessageBox::Yes) << MessageAnswer::Yes;
    QTest::newRow("No") << MessageButtons::YesNo << int(QMessageBox::No) << MessageAnswer::No;
    QTest::newRow("Cancel of three") << MessageButtons::YesNoCancel << int(QMessageBox::Cancel)
                                     << MessageAnswer::Cancel;
    QTest::newRow("Retry") << MessageButtons::RetryCancel << int(QMessageBox::Retry) << MessageAnswer::Retry;
    QTest::newRow("Yes/No closed: No") << MessageButtons::YesNo << 0 << MessageAnswer::No;
    QTest::newRow("OK closed: OK") << MessageButtons::Ok << 0 << MessageAnswer::Ok;
}

void TestQtSeams::messageBoxAnswers()
{
    QFETCH(MessageButtons, buttons);
    QFETCH(int, press);
    QFETCH(MessageAnswer, answer);
    ModalDriver driver;
    driver.then([press](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box != nullptr);
        if (press == 0)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(static_cast<QMessageBox::StandardButton>(press))->click();
    });
    QtMessageBox messages("morvane");
    QCOMPARE(messages.show({"Question?", "Caption", MessageIcon::Question, buttons}), answer);
    QVERIFY(driver.allStepsRan());
    QVERIFY(!driver.hadToRescue());
}

void TestQtSeams::messageBoxWithoutCaptionCarriesTheProgramTitle()
{
    ModalDriver driver;
    QString title, text;
    int icon = -1;
    driver.then([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBox messages("morvane");
    messages.show({"first line\r\nsecond line", "", MessageIcon::None, MessageButtons::Ok});
    QCOMPARE(title, QStringLiteral("morvane"));
    QCOMPARE(text, QStringLiteral("first line\nsecond line"));  // CR LF breaks the line
    QCOMPARE(icon, int(QMessageBox::NoIcon));
}

void TestQtSeams::clipboardHoldsPlainText()
{
    QtClipboard clipboard;
    clipboard.setText("old");
    clipboard.setText("E R R O R\r\n\tline 2");
    QCOMPARE(QString::fromStdString(clipboard.text()), QStringLiteral("E R R O R\r\n\tline 2"));
}

void TestQtSeams::settingsByApplicationSectionAndKey()
{
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QtSettingsStore store("morvane-test");
    QCOMPARE(store.value("morvane7.0", "Startup", "UserName"), std::nullopt);
    store.setValue("morvane7.0", "Startup", "UserName", "Ada Lovelace");
    store.setValue("morvane", "Settings", "UserName", "other application");
    store.setValue("morvane7.0", "Other", "UserName", "other section");
    QCOMPARE(QtSettingsStore("morvane-test").value("morvane7.0", "Startup", "UserName"),
             std::optional<std::string>("Ada Lovelace"));
    QCOMPARE(store.value("morvane", "Settings", "UserName"), std::optional<std::string>("other application"));
    QCOMPARE(store.value("morvane7.0", "Other", "UserName"), std::optional<std::string>("other section"));
    // The application names the file, the section its group.
    QSettings raw(QSettings::NativeFormat, QSettings::UserScope, "morvane-test", "morvane7.0");
    QCOMPARE(raw.value("Startup/UserName").toString(), QStringLiteral("Ada Lovelace"));
}

// QSettings reads a file again only when its size or its time of change (to
// the millisecond) differs from its last reading; a value of the same length
// written within the same step of the system's clock is read all the same.
// Where the old file's time lies ahead of the clock (the store's step then
// runs on any file system, whatever its clock's steps), the new file is given
// a later time, and its value is read.
void TestQtSeams::settingsReadRightAfterTheirWriteAreTheNewOnes()
{
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QtSettingsStore store("morvane-test");
    for (int k = 0; k < 100; ++k) {
        const std::string value = std::to_string(k % 2);
        QVERIFY(store.setValue("morvane7.0", "Startup", "UserMSCode", value));
        QCOMPARE(store.value("morvane7.0", "Startup", "UserMSCode"), std::optional<std::string>(value));
    }

    const QString file = QString::fromStdString(store.fileName("morvane7.0"));
    const QDateTime ahead = QDateTime::currentDateTime().addSecs(5);
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.setFileTime(ahead, QFileDevice::FileModificationTime));
    }
    QCOMPARE(store.value("morvane7.0", "Startup", "UserMSCode"), std::optional<std::string>("1"));
    QVERIFY(store.setValue("morvane7.0", "Startup", "UserMSCode", "0"));
    QVERIFY(QFileInfo(file).lastModified() > ahead);
    QCOMPARE(store.value("morvane7.0", "Startup", "UserMSCode"), std::optional<std::string>("0"));
}

// The window-placement file goes through the store as the settings file
// does: a replace that the disk refuses stores none of the four values and
// keeps the old file byte for byte.
void TestQtSeams::windowPlacementOnAFullDiskKeepsTheOldFile()
{
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    const std::filesystem::path folder = std::filesystem::path(home.path().toStdString()) / "morvane-test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (std::string(kProgramTitle) + ".conf");
    const QByteArray old("[Settings]\nMainHeight=9600\nMainLeft=1500\nMainTop=750\nMainWidth=9000\n");
    {
        QFile f(QString::fromStdString(file.string()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    QtSettingsStore store("morvane-test",
                          [](SaveStage s, std::uint64_t) { return s == SaveStage::Temporary ? ENOSPC : 0; });
    QCOMPARE(store.fileName(kProgramTitle), file.string());
    QVERIFY(!saveMainPlacement({15, 30, 8820, 8700}, store));
    QFile f(QString::fromStdString(file.string()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    QCOMPARE(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    QCOMPARE(loadMainPlacement(store).left, 1500);

    QtSettingsStore disk("morvane-test");
    QVERIFY(saveMainPlacement({15, 30, 8820, 8700}, disk));
    QCOMPARE(loadMainPlacement(store).left, 15);
}

void TestQtSeams::shellTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QUrl>("url");
    QTest::newRow("e-mail") << "mailto:support@halvern.example" << QUrl("mailto:support@halvern.example");
    QTest::newRow("web page") << "https://www.halvern.example/support"
                              << QUrl("https://www.halvern.example/support");
    QTest::newRow("absolute path") << "/opt/morvane/Hilfe/help.html"
                                   << QUrl::fromLocalFile("/opt/morvane/Hilfe/help.html");
    QTest::newRow("path with blanks") << "/opt/morvane/Drawings/PDF/RQ25 A.pdf"
                                      << QUrl::fromLocalFile("/opt/morvane/Drawings/PDF/RQ25 A.pdf");
    QTest::newRow("one letter before the colon is no scheme") << "C:/x.pdf" << QUrl::fromLocalFile("C:/x.pdf");
}

void TestQtSeams::shellTargets()
{
    QFETCH(QString, target);
    QFETCH(QUrl, url);
    QCOMPARE(QtShellOpen::urlOf(target.toStdString()), url);
}

void TestQtSeams::documentOpenerExitStatus_data()
{
    QTest::addColumn<QString>("opener");  // the script standing for xdg-open; empty: none on PATH
    QTest::addColumn<bool>("failed");
    QTest::newRow("a program took the file") << "exit 0" << false;
    QTest::newRow("no program for the file") << "exit 3" << true;
    QTest::newRow("the action failed") << "exit 4" << true;
    QTest::newRow("the opener crashes") << "kill -9 $$" << true;
    QTest::newRow("no opener on PATH") << "" << true;
}

// The document opener is started with the file and its end is looked at; a
// fake xdg-open on PATH stands for the desktop (no viewer is started).
void TestQtSeams::documentOpenerExitStatus()
{
    QFETCH(QString, opener);
    QFETCH(bool, failed);
    QTemporaryDir bin;
    const QString argsFile = bin.filePath(QStringLiteral("args"));
    if (!opener.isEmpty()) {
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n").arg(argsFile, opener).toUtf8());
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    const QByteArray savedPath = qgetenv("PATH");
    // Only the fake's folder and the system's shell tools.
    qputenv("PATH", bin.path().toLocal8Bit() + ":/bin:/usr/bin");
    if (opener.isEmpty())
        qputenv("PATH", bin.path().toLocal8Bit());
    int failures = 0;
    {
        QtShellOpen shell;
        const std::string path = "/opt/morvane/Drawings/PDF/RQ25 D3_HO.pdf";
        shell.openDocument(path, [&] { ++failures; });
        qputenv("PATH", savedPath);
        if (failed)
            QTRY_COMPARE(failures, 1);
        if (!opener.isEmpty()) {
            const auto written = [&] {
                QFile args(argsFile);
                return args.open(QIODevice::ReadOnly) ? QString::fromUtf8(args.readAll()) : QString();
            };
            QTRY_COMPARE(written(), QString::fromStdString(path));
        }
        // Time for the opener's end to be seen.
        QTest::qWait(200);
    }
    QCOMPARE(failures, failed ? 1 : 0);
}

namespace {

// A script standing for xdg-open, alone on PATH with the system's shell tools
// while the object lives; it writes its argument into `argsFile`.
struct StandInOpener {
    explicit StandInOpener(const QString& script) : savedPath(qgetenv("PATH"))
    {
        QFile f(bin.filePath(QStringLiteral("xdg-open")));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n").arg(argsFile(), script).toUtf8());
            f.close();
            f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        qputenv("PATH", bin.path().toLocal8Bit() + ":/bin:/usr/bin");
    }
    ~StandInOpener() { qputenv("PATH", savedPath); }
    StandInOpener(const StandInOpener&) = delete;
    StandInOpener& operator=(const StandInOpener&) = delete;
    QString argsFile() const { return bin.filePath(QStringLiteral("args")); }
    QString written() const
    {
        QFile args(argsFile());
        return args.open(QIODevice::ReadOnly) ? QString::fromUtf8(args.readAll()) : QString();
    }

    QTemporaryDir bin;
    QByteArray savedPath;
};

}  // namespace

void TestQtSeams::urlOpenerIsWaitedFor_data()
{
    QTest::addColumn<QString>("opener");  // the script standing for xdg-open
    QTest::addColumn<bool>("opened");
    QTest::newRow("a program took the URL") << "exit 0" << true;
    QTest::newRow("no program for the URL") << "exit 3" << false;
    QTest::newRow("the opener crashes") << "kill -9 $$" << false;
    QTest::newRow("still running after the wait") << "exec sleep 5" << true;
}

// The URL opener is waited for (a short wait here); it ends either way in the
// wait or runs on.
void TestQtSeams::urlOpenerIsWaitedFor()
{
    QFETCH(QString, opener);
    QFETCH(bool, opened);
    StandInOpener fake(opener);
    QtShellOpen shell;
    QCOMPARE(shell.openUrl("mailto:support@halvern.example", std::chrono::milliseconds(500)), opened);
    QTRY_COMPARE(fake.written(), QStringLiteral("mailto:support@halvern.example"));

    // No opener on PATH at all.
    qputenv("PATH", fake.bin.path().toLocal8Bit() + "/none");
    QVERIFY(!shell.openUrl("mailto:support@halvern.example", std::chrono::milliseconds(500)));
}

void TestQtSeams::eMailAndWebPageTellWhatTheOpenerDid_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<bool>("done");
    QTest::addColumn<QString>("told");  // the message's start; empty: none
    const QString notStarted = QStringLiteral("Your standard e-mail application could not be started.");
    const QString started = QStringLiteral("Your standard e-mail application is now started.");
    QTest::newRow("e-mail, no mail program") << int(ErrorProtocol::EMail) << "exit 3" << 3000 << false << notStarted;
    QTest::newRow("e-mail, mail program started") << int(ErrorProtocol::EMail) << "exit 0" << 3000 << true << started;
    QTest::newRow("e-mail, opener still running") << int(ErrorProtocol::EMail) << "exec sleep 5" << 300 << true
                                                  << started;
    QTest::newRow("e-mail, failing after the wait: nothing more")
        << int(ErrorProtocol::EMail) << "sleep 1; touch \"$0.ended\"; exit 3" << 300 << true << started;
    QTest::newRow("web page, no browser") << int(ErrorProtocol::WWW) << "exit 3" << 3000 << false
                                          << "The web page https://www.halvern.example/support could not be opened.";
    QTest::newRow("web page, opener still running") << int(ErrorProtocol::WWW) << "exec sleep 5" << 300 << true
                                                    << "";
}

// The e-mail and web-page actions through the real opener's seam: the
// message and the result follow how the opener ended within the wait; the
// clipboard (and for the e-mail the ".ERR" file) hold the protocol either way.
void TestQtSeams::eMailAndWebPageTellWhatTheOpenerDid()
{
    QFETCH(int, action);
    QFETCH(QString, opener);
    QFETCH(int, waitMs);
    QFETCH(bool, done);
    QFETCH(QString, told);
    QTemporaryDir folder;
    QtPrinter printer(folder.path().toStdString(), QtPrinter::Destination::PdfFile);
    RecordingMessageBox messages;
    RecordingClipboard clipboard;
    FixedOsInfo os;
    FixedClock clock(10, 15, 2);
    ProtocolSettings settings;
    settings.folder = folder.path().toStdString();
    settings.openerWait = std::chrono::milliseconds(waitMs);
    StandInOpener fake(opener);
    QtShellOpen shell;
    ErrorProtocol protocol(ProtocolServices{messages, clipboard, shell, printer, os, clock}, settings);
    const ErrorReport report{11, "Division by zero", "Module1", "BerechneDichte", 0, 255,
                             "morvane  V7.0.12 - Error Message"};

    QCOMPARE(protocol.cmdProtocol_Click(static_cast<std::int16_t>(action), report, {}), done);
    const std::string text = protocol.BuildProtocol(report, {});
    QCOMPARE(clipboard.content, text);
    QFile kept(folder.filePath(QStringLiteral("morvane.ERR")));
    if (action == ErrorProtocol::EMail) {
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll().toStdString(), text + "\r\n");
    } else {
        QVERIFY(!kept.exists());
    }
    // The opener's end after the wait, if it has one, adds nothing.
    QTRY_VERIFY(!fake.written().isEmpty());
    if (opener.contains(QStringLiteral(".ended"))) {
        QTRY_VERIFY(QFile::exists(fake.bin.filePath(QStringLiteral("xdg-open.ended"))));
        QTest::qWait(200);  // time for the opener's end to be seen
    }
    QCOMPARE(messages.shown.size(), told.isEmpty() ? 0u : 1u);
    if (!told.isEmpty())
        QVERIFY2(messages.shown[0].text.rfind(told.toStdString(), 0) == 0, messages.shown[0].text.c_str());
}

void TestQtSeams::fileDialogFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qt");
    QTest::newRow("pairs") << "Calculation (*.mv5)|*.mv5|All files|*.*"
                           << "Calculation (*.mv5);;All files (*.*)";
    QTest::newRow("several patterns") << "Pictures|*.jpg;*.pdf" << "Pictures (*.jpg *.pdf)";
    QTest::newRow("already Qt's form") << "Calculation (*.mv5);;All files (*)" << "Calculation (*.mv5);;All files (*)";
    QTest::newRow("none") << "" << "";
}

void TestQtSeams::fileDialogFilters()
{
    QFETCH(QString, filter);
    QFETCH(QString, qt);
    QCOMPARE(QtFileDialogs::qtFilter(filter.toStdString()), qt);
}

void TestQtSeams::printerWritesAPdfFileWithoutAPrinter()
{
    QTemporaryDir folder;
    QtPrinter printer(folder.path().toStdString(), QtPrinter::Destination::PdfFile);
    RecordingMessageBox messages;
    RecordingClipboard clipboard;
    RecordingShell shell;
    FixedOsInfo os;
    FixedClock clock(10, 15, 2);
    ProtocolSettings settings;
    settings.folder = folder.path().toStdString();
    ErrorProtocol protocol(ProtocolServices{messages, clipboard, shell, printer, os, clock}, settings);

    ErrorReport report{11, "Division by zero", "Module1", "BerechneDichte", 0, 255, "morvane  V7.0.12 - Error Message"};
    QVERIFY(protocol.cmdProtocol_Click(ErrorProtocol::Print, report, {}));

    const QString pdf = folder.filePath(QStringLiteral("morvane error protocol.pdf"));
    QFile file(pdf);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(pdf));
    QCOMPARE(file.read(5), QByteArray("%PDF-"));
    QCOMPARE(messages.shown.size(), 1u);
    QCOMPARE(QString::fromStdString(messages.shown[0].text),
             "No printer is installed. The error protocol was written to the PDF file: '" + pdf + "' !");

    // The page in twips: A4 or Letter less the margins; a line of the default
    // font is between 6 and 20 points (120 to 400 twips) high.
    std::string error;
    auto job = printer.startJob("measure", error);
    QVERIFY(job != nullptr);
    QVERIFY(job->pageWidth() > 9000 && job->pageWidth() < 12300);
    QVERIFY(job->pageHeight() > 13000 && job->pageHeight() < 16900);
    QVERIFY(job->lineHeight() > 120 && job->lineHeight() < 400);
    QVERIFY(job->endDoc());
}

// The printer dialog itself: cancelled, it answers nothing to print on; confirmed
// with the print to a PDF file of a given name, that file.
void TestQtSeams::printerDialogCancelledOrToAFile()
{
    RecordingPrintSystem noQueues;
    QtPrinterDialog dialog(nullptr, &noQueues);
    {
        ModalDriver driver;
        driver.then([](QWidget* d) {
            QVERIFY(qobject_cast<QPrintDialog*>(d) != nullptr);
            QCOMPARE(d->windowTitle(), QStringLiteral("Protokoll drucken"));
            static_cast<QDialog*>(d)->reject();
        });
        QCOMPARE(dialog.ShowPrinter("Protokoll drucken", 1), std::optional<PrintTarget>());
        QVERIFY(driver.allStepsRan());
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Blende 1.pdf"));
    ModalDriver driver;
    driver.then([&](QWidget* d) {
        auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
        QVERIFY(printers != nullptr);
        const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
        QVERIFY(toFile >= 0);
        printers->setCurrentIndex(toFile);
        d->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    const auto target = dialog.ShowPrinter("Protokoll drucken", 1);
    QVERIFY(driver.allStepsRan());
    QVERIFY(!driver.hadToRescue());
    QCOMPARE(target, std::optional<PrintTarget>(PrintTarget{PrintTarget::Kind::PdfFile, file.toStdString()}));
}

// The dialog starts on the default queue's paper, offers the pages printed
// and answers the copies, their order, the page range and the paper set in it.
void TestQtSeams::printerDialogStartsOnTheDefaultPaperAndAnswersItsChoices()
{
    RecordingPrintSystem system;
    system.queues = {{"Briefpapier", letterPaper()}};
    QtPrinterDialog dialog(nullptr, &system);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Messstelle.pdf"));
    for (const int pages : {1, 2}) {
        int last = 0;
        ModalDriver driver;
        driver.then([&](QWidget* d) {
            auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
            printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
            d->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
            auto* to = d->findChild<QSpinBox*>(QStringLiteral("to"));
            QVERIFY(to != nullptr);
            last = to->maximum();
            d->findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(2);
            d->findChild<QCheckBox*>(QStringLiteral("collate"))->setChecked(false);
            d->findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
            d->findChild<QSpinBox*>(QStringLiteral("from"))->setValue(pages);
            to->setValue(pages);
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        const std::optional<PrintTarget> target = dialog.ShowPrinter("Drucken", pages);
        QVERIFY(driver.allStepsRan());
        QVERIFY(!driver.hadToRescue());
        QCOMPARE(last, pages);
        QVERIFY(target.has_value());
        QCOMPARE(target->kind, PrintTarget::Kind::PdfFile);
        QCOMPARE(target->copies, 2);
        QVERIFY(!target->collate);
        QCOMPARE(target->fromPage, pages);
        QCOMPARE(target->toPage, pages);
        QCOMPARE(target->paper.name, std::string("Letter"));
        QCOMPARE(target->paper.width, 612.0);
        QCOMPARE(target->paper.height, 792.0);
    }
}

QTEST_MAIN(TestQtSeams)
#include "test_qt_seams.moc"
