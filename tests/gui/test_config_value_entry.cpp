// Typing values into the configuration page of the real main window, offscreen,
// on the shipped configuration tables: the filter mends the keys, the code box
// shows the value's segment, and a value outside its limits is marked at once
// (light red box, red code) and reported through the program's message box when
// the box is left.
#include "common/qt/CodeEvents.h"
#include "gui/CalcRig.h"
#include "mainwindow/qt/ConfigSelectPage.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

using namespace morvane;
using namespace morvane::testing;

namespace {

struct ConfigRig : CalcRig {
    ConfigRig()
    {
        state.ui.gSprachKuerzel = "DE";
        // As the program's start sets them.
        state.config.gGrenzwertPruefung = 1;
        state.config.gGrenzwertModus = 1;
        for (const char* db : {"morvdata5.sqlite", "morvdata5_alt.sqlite"})
            QFile::copy(QStringLiteral(MORVANE_PROGRAM_DIR "/") + QLatin1String(db),
                        folder.filePath(QLatin1String(db)));
    }

    ConfigSelectPage& page() const { return *pages().configPage(); }

    // Chooses element type `type` (one of the maker's models) in the list.
    void chooseModel(int type) { setListIndex(pages().Combo2, type); }

    // Row `row` chooses the option with code `code`; false when there is none.
    bool choose(int row, const std::string& code)
    {
        const ConfigField& f = state.config.gConfFelder[static_cast<std::size_t>(row)];
        for (int k = 1; k <= f.OptionCount; ++k)
            if (f.Code[static_cast<std::size_t>(k)] == code) {
                setListIndex(page().cmbConfField(row), k);
                return true;
            }
        return false;
    }

    int row(const std::string& key) const
    {
        for (int i = 0; i < state.config.gConfFeldAnzahl; ++i)
            if (state.config.gConfFelder[static_cast<std::size_t>(i)].FieldName == key)
                return i;
        return -1;
    }

    QString code() const { return page().txtCodeDisplay->text(); }

    // RQ32 with every row on its first option that takes no typed value and
    // the length (cm, coded in mm: factor 10) on its value option; its row.
    int rq32Length()
    {
        window->SSTab1()->setCurrentIndex(4);
        chooseModel(5);
        const int length = row("LENCM");
        for (int i = 0; i < state.config.gConfFeldAnzahl; ++i) {
            const ConfigField& f = state.config.gConfFelder[static_cast<std::size_t>(i)];
            for (int k = 1; i != length && k <= f.OptionCount; ++k)
                if (f.Code[static_cast<std::size_t>(k)] != f.TextinCombo) {
                    setListIndex(page().cmbConfField(i), k);
                    break;
                }
        }
        return choose(length, "LV") ? length : -1;
    }

    // Save and Save As into the calculations folder.
    std::string saved() const { return (fakes.services.programFolder / "calculations" / "config.mv5").string(); }
    void useFileDialogs()
    {
        std::filesystem::create_directories(fakes.services.programFolder / "calculations");
        window->setFileDialogs(dialogs);
        dialogs.saveAnswer = saved();
    }
    ScriptedFileDialogs dialogs;
};

const QString kNines309(309, QLatin1Char('9'));

}  // namespace

class TestConfigValueEntry : public QObject {
    Q_OBJECT

private slots:
    void typedValuesGiveTheirSegments_data();
    void typedValuesGiveTheirSegments();
    void valueOutsideItsLimitsIsMarkedAndReportedOnLeaving();
    void boxHiddenByAnOpenedFileIsNotLeft_data();
    void boxHiddenByAnOpenedFileIsNotLeft();
    void numberTooLargeForADouble();
    void numberTooLargeForADoubleInModeTwo();
    void numberTooLargeForADoubleInAHiddenBox();
    void largestDoubleComesBackWithinRange();
    void tooLargeInTheWindowAndInARowGiveOneMessage();
    void rowsOfAModelNoLongerChosenAreNotChecked();
};

void TestConfigValueEntry::typedValuesGiveTheirSegments_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("segment");
    // RQ32: length in cm with one decimal, coded in mm (factor 10).
    QTest::newRow("one decimal, comma") << 5 << "LENCM" << "LV" << "125,5" << "125.5" << " L1255 ";
    // RQ25: length in m with three decimals, coded in mm (factor 1000).
    QTest::newRow("combined, factor 1000") << 3 << "LENM" << "LV" << "2,5" << "2.5" << " L2500 ";
    QTest::newRow("combined, decimals cut") << 3 << "LENM" << "LV" << "1.23456" << "1.234" << " L1234 ";
    // RQ25: a design temperature may be negative, whole degrees; a fraction
    // stays as typed and is refused.
    QTest::newRow("negative value, not whole") << 3 << "TMP" << "TV" << "-40,5" << "-40.5" << " T-40.5C ";
    QTest::newRow("negative value in range") << 3 << "TMP" << "TV" << "-40" << "-40" << " T-40C ";
}

void TestConfigValueEntry::typedValuesGiveTheirSegments()
{
    QFETCH(int, type);
    QFETCH(QString, key);
    QFETCH(QString, option);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, segment);
    ConfigRig rig;
    QVERIFY(rig.exposed);
    rig.chooseModel(type);
    const int row = rig.row(key.toStdString());
    QVERIFY(row >= 0);
    QVERIFY(rig.choose(row, option.toStdString()));
    QLineEdit* box = rig.page().txtValueEntry(row);
    QVERIFY(!box->isHidden());
    QTest::keyClicks(box, keys);
    QCOMPARE(box->text(), shown);
    QVERIFY2((QLatin1Char(' ') + rig.code() + QLatin1Char(' ')).contains(segment), qPrintable(rig.code()));
    QVERIFY(rig.fakes.messages.shown.empty());
}

void TestConfigValueEntry::valueOutsideItsLimitsIsMarkedAndReportedOnLeaving()
{
    ConfigRig rig;
    QVERIFY(rig.exposed);
    rig.state.ui.gSprachOffset = 10000;
    rig.state.ui.gSprachKuerzel = "EN";
    rig.window->SSTab1()->setCurrentIndex(4);
    rig.chooseModel(5);
    const int row = rig.row("LENCM");
    // Every other row on its first option that takes no typed value, so the
    // code is complete once the length is typed.
    for (int i = 0; i < rig.state.config.gConfFeldAnzahl; ++i) {
        const ConfigField& f = rig.state.config.gConfFelder[static_cast<std::size_t>(i)];
        for (int k = 1; i != row && k <= f.OptionCount; ++k)
            if (f.Code[static_cast<std::size_t>(k)] != f.TextinCombo) {
                setListIndex(rig.page().cmbConfField(i), k);
                break;
            }
    }
    QVERIFY(rig.choose(row, "LV"));
    QLineEdit* box = rig.page().txtValueEntry(row);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, QStringLiteral("1500"));
    QVERIFY(rig.code().contains(QStringLiteral("L15000")));
    QCOMPARE(rig.page().txtCodeDisplay->palette().color(QPalette::Base), QColor(0, 255, 0));
    QTest::keyClicks(box, QStringLiteral("0"));
    QVERIFY(rig.fakes.messages.shown.empty());
    QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), QColor(255, 128, 128));
    // The code shows the value as it stands in its box, but never as a
    // complete (green) code.
    QVERIFY2(rig.code().contains(QStringLiteral("L150000")), qPrintable(rig.code()));
    QCOMPARE(rig.page().txtCodeDisplay->palette().color(QPalette::Base), QColor(255, 0, 0));

    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(rig.fakes.messages.shown.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(rig.fakes.messages.shown.back().text),
             QStringLiteral("Value out of Limits!\rLimits for Parameter: LENCM = 10 - 1500"));
    QCOMPARE(box->text(), QStringLiteral("15000"));
    QCOMPARE(rig.page().txtCodeDisplay->palette().color(QPalette::Base), QColor(255, 0, 0));
}

void TestConfigValueEntry::boxHiddenByAnOpenedFileIsNotLeft_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("openedType");
    // The RQ8 has no row 9: its fresh records must not judge the old text.
    QTest::newRow("value within its limits, a smaller model") << "50" << 1;
    QTest::newRow("value outside its limits, the same model") << "500" << 3;
    QTest::newRow("value outside its limits, an orifice") << "500" << 9;
}

// The focus stays in a value box while a file is opened (the menu and the file
// dialog are the program's own windows). The write-back of the file then loads
// its element type, which hides the box: the program moved the focus, the user
// did not leave the box, so no limit message appears.
void TestConfigValueEntry::boxHiddenByAnOpenedFileIsNotLeft()
{
    QFETCH(QString, typed);
    QFETCH(int, openedType);
    ConfigRig rig;
    QVERIFY(rig.exposed);
    rig.window->SSTab1()->setCurrentIndex(4);
    rig.chooseModel(3);
    const int row = rig.row("NIP");
    QVERIFY(rig.choose(row, "NV"));
    QLineEdit* box = rig.page().txtValueEntry(row);
    box->setFocus();
    QTest::keyClicks(box, typed);
    QVERIFY(box->hasFocus());
    rig.fakes.messages.shown.clear();

    rig.state.calc.gPrimaerelementtyp = static_cast<std::int16_t>(openedType);
    rig.state.config.gConfAuswahl = ConfAuswahl{};
    rig.pages().WriteOberflaeche();

    QVERIFY(!box->isVisible());
    QCOMPARE(rig.fakes.messages.shown.size(), std::size_t(0));
    QVERIFY(rig.tracer.responder.reports.empty());
}

// A value beyond the range of a double was read as 0: the code showed the
// segment of 0, the limit check compared 0, and Save stopped in the error
// dialog. It lies outside every limit now: the box is marked, the code is
// incomplete and shows no value computed from 0, leaving the box gives the
// limit message, and Save and Save As refuse it with a message naming the row.
void TestConfigValueEntry::numberTooLargeForADouble()
{
    ConfigRig rig;
    QVERIFY(rig.exposed);
    rig.state.ui.gSprachOffset = 10000;
    rig.state.ui.gSprachKuerzel = "EN";
    rig.useFileDialogs();
    const int row = rig.rq32Length();
    QVERIFY(row >= 0);
    QLineEdit* box = rig.page().txtValueEntry(row);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, QStringLiteral("150"));
    QVERIFY(rig.code().contains(QStringLiteral("L1500")));
    QCOMPARE(rig.page().txtCodeDisplay->palette().color(QPalette::Base), QColor(0, 255, 0));

    box->selectAll();
    QTest::keyClicks(box, kNines309);
    QCOMPARE(box->text(), kNines309);
    QVERIFY(rig.fakes.messages.shown.empty());
    QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), QColor(255, 128, 128));
    const QStringList segments = rig.code().split(QLatin1Char(' '));
    QVERIFY2(!segments.contains(QStringLiteral("L0")), qPrintable(rig.code()));
    QVERIFY2(segments.contains(QLatin1Char('L') + kNines309), qPrintable(rig.code()));
    QCOMPARE(rig.page().txtCodeDisplay->palette().color(QPalette::Base), QColor(255, 0, 0));

    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(rig.fakes.messages.shown.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(rig.fakes.messages.shown.back().text),
             QStringLiteral("Value out of Limits!\rLimits for Parameter: LENCM = 10 - 1500"));
    QCOMPARE(box->text(), kNines309);

    const QString caption =
        QString::fromStdString(rig.state.config.gConfFelder[static_cast<std::size_t>(row)].Caption);
    QVERIFY(!caption.isEmpty());
    const QString refusal = QStringLiteral("The box \"%1\" holds a number that is too large: \"%2\". The program "
                                           "takes numbers only up to about 1.8E+308 (309 digits before the "
                                           "decimal point); please enter a smaller number.")
                                .arg(caption, QString(20, QLatin1Char('9')) + QChar(0x2026));
    rig.window->mnuFileSave_Click();
    rig.window->mnuFileSaveAs_Click();
    QCOMPARE(rig.fakes.messages.shown.size(), std::size_t(3));
    QCOMPARE(QString::fromStdString(rig.fakes.messages.shown[1].text), refusal);
    QCOMPARE(QString::fromStdString(rig.fakes.messages.shown[2].text), refusal);
    QVERIFY(rig.dialogs.asked.empty());
    QVERIFY(!std::filesystem::exists(rig.saved()));
    QVERIFY(rig.state.doc.gDateiname.empty());
    QCOMPARE(box->text(), kNines309);
    QVERIFY(rig.tracer.responder.reports.empty());
}

// Limit mode 2 puts the upper limit in when the box is left; Save then
// stores it.
void TestConfigValueEntry::numberTooLargeForADoubleInModeTwo()
{
    ConfigRig rig;
    QVERIFY(rig.exposed);
    rig.state.config.gGrenzwertModus = 2;
    rig.useFileDialogs();
    const int row = rig.rq32Length();
    QVERIFY(row >= 0);
    QLineEdit* box = rig.page().txtValueEntry(row);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, QLatin1Char('-') + kNines309);  // the field takes no minus
    QCOMPARE(box->text(), kNines309);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(rig.fakes.messages.shown.size(), std::size_t(1));
    QCOMPARE(box->text(), QStringLiteral("1500"));
    QVERIFY2(rig.code().split(QLatin1Char(' ')).contains(QStringLiteral("L15000")), qPrintable(rig.code()));

    rig.window->mnuFileSave_Click();
    QCOMPARE(rig.fakes.messages.shown.size(), std::size_t(1));
    QVERIFY(std::filesystem::exists(rig.saved()));
    QVERIFY(rig.tracer.responder.reports.empty());
}

// A value box that its row does not use (another option chosen) is not
// refused, as the main window's greyed boxes are not: Save stores its value as
// 0, without the error dialog.
void TestConfigValueEntry::numberTooLargeForADoubleInAHiddenBox()
{
    ConfigRig rig;
    QVERIFY(rig.exposed);
    rig.useFileDialogs();
    const int row = rig.rq32Length();
    QVERIFY(row >= 0);
    QLineEdit* box = rig.page().txtValueEntry(row);
    box->setText(kNines309);
    const ConfigField& f = rig.state.config.gConfFelder[static_cast<std::size_t>(row)];
    for (int k = 1; k <= f.OptionCount; ++k)
        if (f.Code[static_cast<std::size_t>(k)] != f.TextinCombo) {
            setListIndex(rig.page().cmbConfField(row), k);
            break;
        }
    QVERIFY(box->isHidden());
    QCOMPARE(box->text(), kNines309);
    rig.fakes.messages.shown.clear();

    rig.window->mnuFileSave_Click();
    QVERIFY(rig.fakes.messages.shown.empty());
    QVERIFY(std::filesystem::exists(rig.saved()));
    QVERIFY(rig.tracer.responder.reports.empty());
    std::ifstream in(rig.saved(), std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    QVERIFY(file.find(std::string(20, '9')) == std::string::npos);
}

namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// The largest double written out (309 digits) in q design and in a
// configuration row's value box: Save As writes it exactly; after New and
// Open the boxes show its 15 digits rounded toward zero, which lie within the
// range, so Save and Save As take the file that the program wrote. The
// next Save writes the value one step lower in its 15th digit.
void TestConfigValueEntry::largestDoubleComesBackWithinRange()
{
    char digits[400];
    const auto r = std::to_chars(digits, digits + sizeof digits, std::numeric_limits<double>::max(),
                                 std::chars_format::fixed);
    const QString largest = QString::fromLatin1(digits, static_cast<int>(r.ptr - digits));
    QCOMPARE(largest.size(), 309);
    const QString shown = QStringLiteral("179769313486231") + QString(294, QLatin1Char('0'));

    ConfigRig rig;
    QVERIFY(rig.exposed);
    rig.useFileDialogs();
    enterOrifice(rig);
    const int row = rig.rq32Length();
    QVERIFY(row >= 0);
    QLineEdit* box = rig.page().txtValueEntry(row);
    box->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(box, largest);
    QCOMPARE(box->text(), largest);
    QTest::keyClick(box, Qt::Key_Tab);  // beyond the row's limits: the warning on leaving it
    QCOMPARE(rig.fakes.messages.shown.size(), std::size_t(1));
    rig.pages().Text18->setText(largest);
    rig.fakes.messages.shown.clear();

    rig.window->mnuFileSaveAs_Click();
    QVERIFY(rig.fakes.messages.shown.empty());
    QVERIFY(fileText(rig.saved()).find("1.7976931348623157E+308") != std::string::npos);

    rig.window->mnuFileNew_Click();
    QVERIFY(rig.pages().Text18->text() != QStringLiteral(" ") + shown);
    rig.dialogs.openAnswer = rig.saved();
    rig.window->mnuFileOpen_Click();
    QCOMPARE(rig.pages().Text18->text(), QStringLiteral(" ") + shown);
    QCOMPARE(rig.page().txtValueEntry(row)->text().trimmed(), shown);
    QVERIFY(rig.fakes.messages.shown.empty());

    // No box is refused: Save writes the file again, and so does Save As.
    std::filesystem::remove(rig.saved());
    rig.window->mnuFileSave_Click();
    QVERIFY(rig.fakes.messages.shown.empty());
    const std::string again = fileText(rig.saved());
    QVERIFY(again.find("1.79769313486231E+308") != std::string::npos);
    QVERIFY(again.find("1.7976931348623157E+308") == std::string::npos);
    std::filesystem::remove(rig.saved());
    rig.window->mnuFileSaveAs_Click();
    QVERIFY(rig.fakes.messages.shown.empty());
    QVERIFY(fileText(rig.saved()) == again);
    QVERIFY(rig.tracer.responder.reports.empty());
}

// A number too large in a box of the window and in a configuration row at
// once: Save and Save As show one message that names both, the window's box
// first, and write nothing.
void TestConfigValueEntry::tooLargeInTheWindowAndInARowGiveOneMessage()
{
    ConfigRig rig;
    QVERIFY(rig.exposed);
    rig.useFileDialogs();
    enterOrifice(rig);
    const int row = rig.rq32Length();
    QVERIFY(row >= 0);
    rig.page().txtValueEntry(row)->setText(kNines309);
    rig.pages().Text17->setText(kNines309);
    rig.fakes.messages.shown.clear();

    rig.window->mnuFileSave_Click();
    rig.window->mnuFileSaveAs_Click();
    const QString quoted = QString(20, QLatin1Char('9')) + QChar(0x2026);
    const QString caption =
        QString::fromStdString(rig.state.config.gConfFelder[static_cast<std::size_t>(row)].Caption);
    const auto refusal = [&](const QString& name) {
        return QString::fromUtf8("Im Feld \"%1\" steht eine Zahl, die zu groß ist: \"%2\". Das Programm nimmt "
                                 "Zahlen nur bis etwa 1,8E+308 an (309 Stellen vor dem Komma); bitte geben Sie "
                                 "eine kleinere Zahl ein.")
            .arg(name, quoted);
    };
    const QString both = refusal(QStringLiteral("Temperatur")) + QStringLiteral("\r\n") + refusal(caption);
    QCOMPARE(rig.fakes.messages.shown.size(), std::size_t(2));
    for (const MessageRequest& m : rig.fakes.messages.shown)
        QCOMPARE(QString::fromStdString(m.text), both);
    QVERIFY(rig.dialogs.asked.empty());
    QVERIFY(!std::filesystem::exists(rig.saved()));
    QVERIFY(rig.tracer.responder.reports.empty());
}

// A maker's model held a number too large in a value box, then the element
// type became an orifice: the file stores no configuration rows, so the rows
// left from the model are not checked and Save writes the file with no
// message.
void TestConfigValueEntry::rowsOfAModelNoLongerChosenAreNotChecked()
{
    ConfigRig rig;
    QVERIFY(rig.exposed);
    rig.useFileDialogs();
    enterOrifice(rig);
    const int row = rig.rq32Length();
    QVERIFY(row >= 0);
    rig.page().txtValueEntry(row)->setText(kNines309);
    rig.fakes.messages.shown.clear();
    rig.window->mnuFileSave_Click();
    QCOMPARE(rig.fakes.messages.shown.size(), std::size_t(1));  // the model's row is refused
    QVERIFY(!std::filesystem::exists(rig.saved()));

    rig.chooseModel(9);
    QCOMPARE(rig.page().txtValueEntry(row)->text(), kNines309);  // left as the model had it
    rig.fakes.messages.shown.clear();
    rig.window->mnuFileSave_Click();
    QVERIFY(rig.fakes.messages.shown.empty());
    QVERIFY(std::filesystem::exists(rig.saved()));
    QVERIFY(rig.tracer.responder.reports.empty());
}

QTEST_MAIN(TestConfigValueEntry)
#include "test_config_value_entry.moc"
