// The options window on its own, shown without being modal: its texts in both
// languages, the fields of a fresh installation, and what Apply, Cancel and OK
// do to the program-wide settings and to the store.
#include "app/IniSettings.h"
#include "app/qt/frmOptions.h"
#include "common/ResourceTexts.h"
#include "platform/ProductDatabase.h"
#include "platform/RuntimeError.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/Twips.h"
#include "support/Fakes.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace morvane;
using namespace morvane::testing;

namespace {

struct OptionsRig {
    explicit OptionsRig(std::int32_t offset = 0)
    {
        LoadIni(settings, store);
        window = std::make_unique<frmOptions>(settings, store, messages, offset);
    }
    void show()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    QString label(const char* name) const { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QLineEdit* box(int n) const { return window->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); }
    QCheckBox* check() const { return window->findChild<QCheckBox*>(QStringLiteral("Check1")); }
    QPushButton* button(const char* name) const
    {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    std::string stored(const char* key) const
    {
        return store.value("morvane7.0", "Startup", key).value_or("<missing>");
    }

    TestTracer tracer;
    MemorySettings store;
    RecordingMessageBox messages;
    UserSettings settings;
    std::unique_ptr<frmOptions> window;
};

// What typing puts into a box (key clicks of QTest take ASCII only).
void typeInto(QLineEdit* box, const QString& text)
{
    box->selectAll();
    box->insert(text);
}

std::string fileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program's own store over a settings folder of its own, and its settings
// file as a person or another program writes it.
struct SettingsHome {
    SettingsHome()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        std::filesystem::create_directories(folder);
    }
    void write(const std::string& bytes) const { std::ofstream(file, std::ios::binary) << bytes; }
    std::string bytes() const { return fileBytes(file); }
    // The names in the settings folder.
    QStringList names() const
    {
        QStringList out;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            out << QString::fromStdString(entry.path().filename().string());
        out.sort();
        return out;
    }

    QTemporaryDir home;
    std::filesystem::path folder = std::filesystem::path(home.path().toStdString()) / "morvane-test";
    std::filesystem::path file = folder / "morvane7.0.conf";
};

// The options window over a store, as File > User Options opens it: the
// settings loaded from the store first.
struct StoredOptions {
    explicit StoredOptions(SettingsStore& store) : store(store)
    {
        LoadIni(settings, store);
        window = std::make_unique<frmOptions>(settings, store, messages, OffsetEnglish);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    QLineEdit* box(int n) const { return window->findChild<QLineEdit*>(QStringLiteral("Text%1").arg(n)); }
    QCheckBox* check() const { return window->findChild<QCheckBox*>(QStringLiteral("Check1")); }
    void click(const char* button) const
    {
        QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    std::string stored(const char* key) const
    {
        return store.value("morvane7.0", "Startup", key).value_or("<missing>");
    }

    SettingsStore& store;
    TestTracer tracer;
    RecordingMessageBox messages;
    UserSettings settings;
    std::unique_ptr<frmOptions> window;
};

// While it lives, no file this program writes may grow beyond `bytes`: a write
// past it writes up to it and fails (EFBIG), as one on a disk that fills up
// writes what still fits and fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        // The signal the system sends with the failure would end the program.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

class TestOptionsWindow : public QObject {
    Q_OBJECT

private slots:
    void textsInBothLanguages_data();
    void textsInBothLanguages();
    void rowsAre360TwipsApart();
    void freshInstallationShowsTheDefaults();
    void storedCodeSetsTheCheckBox_data();
    void storedCodeSetsTheCheckBox();
    void applyThenCancelKeepsTheValueInUseButNotStored();
    void okTakesEveryFieldAndStoresAllKeys();
    void cancelTakesNothing();
    void okOnAStoreThatCannotBeWrittenSaysSo_data();
    void okOnAStoreThatCannotBeWrittenSaysSo();
    void okOnTheRealStoreThatCannotBeWritten_data();
    void okOnTheRealStoreThatCannotBeWritten();
    void handWrittenValueWithACommaShowsWholeAndIsStoredQuoted();
    void okStoresOverAFileTheStoreCannotParse_data();
    void okStoresOverAFileTheStoreCannotParse();
    void okWhoseWriteDoesNotReachTheDiskKeepsTheOldFile_data();
    void okWhoseWriteDoesNotReachTheDiskKeepsTheOldFile();
    void codeTheBoxCannotHoldIsKeptWhileTicked_data();
    void codeTheBoxCannotHoldIsKeptWhileTicked();
};

void TestOptionsWindow::textsInBothLanguages_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("texts");  // caption, the 12 labels, check box, OK, Cancel, Apply
    QTest::newRow("German") << 0
                            << QStringList{"Einstellungen", "Name",    "Abteilung", "Durchwahl", "Fax",
                                           "Firma 1",       "Firma 2", "Straße",    "Land",      "PLZ/Ort",
                                           "Staat",         "Tel.",    "Fax.",      "Alternativ-MS-Code verwenden",
                                           "OK",            "Abbrechen", "Ü&bernehmen"};
    QTest::newRow("English") << 10000
                             << QStringList{"Settings",  "Name",      "Department", "Extension", "Fax",
                                            "Company 1", "Company 2", "Street",     "Country",   "Zip/City",
                                            "State",     "Phone",     "Fax",        "use alternative MS-code",
                                            "OK",        "Cancel",    "&Apply"};
}

void TestOptionsWindow::textsInBothLanguages()
{
    QFETCH(int, offset);
    QFETCH(QStringList, texts);
    OptionsRig rig(offset);
    rig.show();
    QStringList shown{rig.window->windowTitle()};
    for (const char* l : {"Label1", "Label2", "Label3", "Label12", "Label4", "Label5", "Label6", "Label7", "Label8",
                          "Label9", "Label10", "Label11"})
        shown << rig.label(l);
    shown << rig.check()->text() << rig.button("cmdOK")->text() << rig.button("cmdCancel")->text()
          << rig.button("cmdApply")->text();
    QCOMPARE(shown, texts);
    // The tab captions are fixed.
    auto* tabs = rig.window->findChild<QTabWidget*>();
    QCOMPARE(tabs->tabText(0), QStringLiteral("User"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Company"));
    QVERIFY(rig.tracer.responder.reports.empty());
}

void TestOptionsWindow::rowsAre360TwipsApart()
{
    OptionsRig rig;
    const int pitch = twipsToPixels(360);
    QCOMPARE(rig.box(2)->y() - rig.box(1)->y(), pitch);
    QCOMPARE(rig.box(12)->y() - rig.box(3)->y(), pitch);
    QCOMPARE(rig.box(11)->y() - rig.box(4)->y(), 7 * pitch);
    // Boxes at left 1200 on the first tab and 1440 on the second.
    QCOMPARE(rig.box(4)->x() - rig.box(1)->x(), twipsToPixels(240));
    QVERIFY(rig.check()->y() > rig.box(11)->y());
}

void TestOptionsWindow::freshInstallationShowsTheDefaults()
{
    OptionsRig rig;
    rig.show();
    const QStringList expected{"", "please enter", "user-settings", "", "Bitte geben Sie", "Ihre Benutzerdaten ein",
                               "", "", "", "", ""};
    QStringList shown;
    for (const int n : {1, 2, 3, 12, 5, 6, 4, 7, 8, 9, 10})
        shown << rig.box(n)->text();
    QCOMPARE(shown, expected);
    QCOMPARE(rig.box(11)->text(), QString());
    QVERIFY(!rig.check()->isChecked());
}

// Every code shows without the error dialog: 0, 1 and 2 as the box's states,
// a non-zero code that is none of them (another tool's or a hand edit's) as
// ticked, since it selects the alternative database as 1 does.
void TestOptionsWindow::storedCodeSetsTheCheckBox_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("state");
    QTest::newRow("1 ticks the box") << "1" << int(Qt::Checked);
    QTest::newRow("0 clears it") << "0" << int(Qt::Unchecked);
    QTest::newRow("2 greys it") << "2" << int(Qt::PartiallyChecked);
    QTest::newRow("a text reads as 0") << "abc" << int(Qt::Unchecked);
    QTest::newRow("an empty value reads as 0") << "" << int(Qt::Unchecked);
    QTest::newRow("5, no state of the box, ticks it") << "5" << int(Qt::Checked);
    QTest::newRow("32767 ticks it") << "32767" << int(Qt::Checked);
    QTest::newRow("-1 ticks it") << "-1" << int(Qt::Checked);
}

void TestOptionsWindow::storedCodeSetsTheCheckBox()
{
    QFETCH(QString, stored);
    QFETCH(int, state);
    TestTracer tracer;
    tracer.responder.answers = {ContNext};
    MemorySettings store;
    store.setValue("morvane7.0", "Startup", "UserMSCode", stored.toStdString());
    UserSettings settings;
    LoadIni(settings, store);
    RecordingMessageBox messages;
    frmOptions window(settings, store, messages, 0);
    window.show();
    QCOMPARE(static_cast<int>(window.findChild<QCheckBox*>(QStringLiteral("Check1"))->checkState()), state);
    QVERIFY(tracer.responder.reports.empty());
    QVERIFY(messages.shown.empty());
}

void TestOptionsWindow::applyThenCancelKeepsTheValueInUseButNotStored()
{
    OptionsRig rig;
    rig.store.setValue("morvane7.0", "Startup", "UserName", "Stored Name");
    LoadIni(rig.settings, rig.store);
    rig.show();
    typeInto(rig.box(1), QStringLiteral("Typed Näme"));
    QTest::mouseClick(rig.button("cmdApply"), Qt::LeftButton);
    QVERIFY(rig.window->isVisible());
    QCOMPARE(rig.settings.gUserName, std::string("Typed Näme"));
    QCOMPARE(rig.stored("UserName"), std::string("Stored Name"));

    QTest::mouseClick(rig.button("cmdCancel"), Qt::LeftButton);
    QVERIFY(!rig.window->isVisible());
    QCOMPARE(rig.window->result(), int(QDialog::Rejected));
    QCOMPARE(rig.settings.gUserName, std::string("Typed Näme"));
    QCOMPARE(rig.stored("UserName"), std::string("Stored Name"));

    // A new window shows the value in use; reading the store again (a language
    // switch, a restart) brings the stored name back.
    frmOptions again(rig.settings, rig.store, rig.messages, 0);
    again.show();
    QCOMPARE(again.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("Typed Näme"));
    LoadIni(rig.settings, rig.store);
    QCOMPARE(rig.settings.gUserName, std::string("Stored Name"));
}

void TestOptionsWindow::okTakesEveryFieldAndStoresAllKeys()
{
    OptionsRig rig;
    rig.store.setValue("morvane7.0", "Startup", "LanguageDeutsch", "read at start");
    LoadIni(rig.settings, rig.store);
    rig.show();
    const std::pair<int, const char*> typed[] = {
        {1, "Anna Groß"},  {2, "Messtechnik"}, {3, "-42"},     {12, "-43"}, {4, "Beispiel GmbH"},
        {5, "Werk Süd"},   {6, "Weg 7 "},      {7, "D"},       {8, "12345 Ort"},
        {9, "Bayern"},     {10, "+49 1"},      {11, "+49 2"},
    };
    for (const auto& [n, text] : typed)
        typeInto(rig.box(n), QString::fromUtf8(text));
    QTest::mouseClick(rig.check(), Qt::LeftButton);
    QTest::mouseClick(rig.button("cmdOK"), Qt::LeftButton);

    QVERIFY(!rig.window->isVisible());
    QCOMPARE(rig.window->result(), int(QDialog::Accepted));
    QCOMPARE(rig.settings.gUserName, std::string("Anna Groß"));
    QCOMPARE(rig.settings.gCompanyStrasse, std::string("Weg 7 "));  // taken exactly as typed
    QCOMPARE(rig.settings.gUserMSCode, std::int16_t{1});
    // The ticked box makes the engine and the configurator open the
    // alternative product database.
    QCOMPARE(ProductDatabases("/opt/morvane").file(rig.settings.gUserMSCode).filename().string(),
             std::string("morvdata5_alt.sqlite"));
    QCOMPARE(rig.store.values.size(), std::size_t{14});
    const std::pair<const char*, const char*> stored[] = {
        {"UserName", "Anna Groß"},      {"UserAbteilung", "Messtechnik"}, {"UserDurchwahl", "-42"},
        {"UserFax", "-43"},             {"UserMSCode", "1"},              {"CompanyFirma1", "Beispiel GmbH"},
        {"CompanyFirma2", "Werk Süd"},  {"CompanyStrasse", "Weg 7 "},     {"CompanyLand", "D"},
        {"CompanyPLZOrt", "12345 Ort"}, {"CompanyStaat", "Bayern"},       {"CompanyTel", "+49 1"},
        {"CompanyFax", "+49 2"},        {"LanguageDeutsch", "read at start"},
    };
    for (const auto& [key, value] : stored)
        QCOMPARE(rig.stored(key), std::string(value));
}

void TestOptionsWindow::cancelTakesNothing()
{
    OptionsRig rig;
    rig.show();
    typeInto(rig.box(4), QStringLiteral("never taken"));
    QTest::mouseClick(rig.check(), Qt::LeftButton);
    QTest::mouseClick(rig.button("cmdCancel"), Qt::LeftButton);
    QCOMPARE(rig.settings.gCompanyFirma1, std::string());
    QCOMPARE(rig.settings.gUserMSCode, std::int16_t{0});
    QVERIFY(rig.store.values.empty());
}

// A store that refuses every write (a read-only settings folder): OK says so
// in a message naming the store's file, in the user's language, and the window
// stays open with what was entered, so that it can be stored once the folder
// is mended.
void TestOptionsWindow::okOnAStoreThatCannotBeWrittenSaysSo_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("says");
    QTest::newRow("German") << int(OffsetGerman) << QStringLiteral("Die Einstellungen konnten nicht gespeichert werden");
    QTest::newRow("English") << int(OffsetEnglish) << QStringLiteral("The settings could not be stored in");
}

void TestOptionsWindow::okOnAStoreThatCannotBeWrittenSaysSo()
{
    QFETCH(int, offset);
    QFETCH(QString, says);
    OptionsRig rig(offset);
    rig.store.failWrites = true;
    rig.show();
    typeInto(rig.box(1), QStringLiteral("Anna Gross"));
    typeInto(rig.box(4), QStringLiteral("Beispiel GmbH"));
    QTest::mouseClick(rig.button("cmdOK"), Qt::LeftButton);

    QVERIFY(rig.tracer.responder.reports.empty());
    QCOMPARE(rig.messages.shown.size(), std::size_t{1});
    const std::string& text = rig.messages.shown[0].text;
    QCOMPARE(text, settingsNotStoredMessage(rig.store, offset));
    QVERIFY2(text.rfind(says.toStdString(), 0) == 0, text.c_str());
    QVERIFY2(text.find("/settings/morvane7.0.conf") != std::string::npos, text.c_str());
    QCOMPARE(rig.messages.shown[0].icon, MessageIcon::Exclamation);
    QVERIFY(rig.window->isVisible());
    QCOMPARE(rig.box(1)->text(), QStringLiteral("Anna Gross"));
    QCOMPARE(rig.box(4)->text(), QStringLiteral("Beispiel GmbH"));
    QVERIFY(rig.store.values.empty());

    // Once the store takes the values, OK stores them and closes the window.
    rig.store.failWrites = false;
    QTest::mouseClick(rig.button("cmdOK"), Qt::LeftButton);
    QVERIFY(!rig.window->isVisible());
    QCOMPARE(rig.stored("UserName"), std::string("Anna Gross"));
    QCOMPARE(rig.stored("CompanyFirma1"), std::string("Beispiel GmbH"));
    QCOMPARE(rig.messages.shown.size(), std::size_t{1});
}

// The same through the program's own store, whose file cannot be written: a
// folder stands where the file belongs, or its folder is read-only.
void TestOptionsWindow::okOnTheRealStoreThatCannotBeWritten_data()
{
    QTest::addColumn<bool>("readOnlyFolder");
    QTest::newRow("a folder where the file belongs") << false;
    QTest::newRow("a read-only folder") << true;
}

void TestOptionsWindow::okOnTheRealStoreThatCannotBeWritten()
{
    QFETCH(bool, readOnlyFolder);
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    const std::filesystem::path folder = std::filesystem::path(home.path().toStdString()) / "morvane-test";
    std::filesystem::create_directories(folder);
    // Root may write any folder: its run goes on as an ordinary user (the
    // effective user only, given back at the end), for whom a read-only folder
    // of root's is read-only.
    struct EffectiveUser {
        bool dropped = false;
        ~EffectiveUser()
        {
            if (dropped && ::seteuid(0) != 0)
                std::abort();
        }
    } user;
    if (readOnlyFolder) {
        using std::filesystem::perms;
        std::filesystem::permissions(folder, perms::owner_read | perms::owner_exec | perms::group_read |
                                                 perms::group_exec | perms::others_read | perms::others_exec);
        if (::geteuid() == 0) {
            std::filesystem::permissions(home.path().toStdString(), perms::owner_all | perms::group_read |
                                                                        perms::group_exec | perms::others_read |
                                                                        perms::others_exec);
            QVERIFY(::seteuid(65534) == 0);
            user.dropped = true;
        }
        QVERIFY(::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0);
    } else {
        std::filesystem::create_directory(folder / "morvane7.0.conf");
    }
    QtSettingsStore store("morvane-test");
    QCOMPARE(store.fileName("morvane7.0"), (folder / "morvane7.0.conf").string());
    TestTracer tracer;
    RecordingMessageBox messages;
    UserSettings settings;
    LoadIni(settings, store);
    frmOptions window(settings, store, messages, OffsetEnglish);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLineEdit* name = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
    typeInto(name, QStringLiteral("Anna Gross"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    if (user.dropped) {
        QVERIFY(::seteuid(0) == 0);
        user.dropped = false;
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);

    QVERIFY(tracer.responder.reports.empty());
    QCOMPARE(messages.shown.size(), std::size_t{1});
    QVERIFY2(messages.shown[0].text.find((folder / "morvane7.0.conf").string()) != std::string::npos,
             messages.shown[0].text.c_str());
    QVERIFY(window.isVisible());
    QCOMPARE(name->text(), QStringLiteral("Anna Gross"));
}

// A settings file as a company rolls it out or a user edits it: a value with
// a comma and no quotes, which QSettings reads as a list of texts, shows whole
// in the window, and OK stores it quoted, as the program writes such a value.
void TestOptionsWindow::handWrittenValueWithACommaShowsWholeAndIsStoredQuoted()
{
    SettingsHome home;
    home.write("[Startup]\nUserName=Anna\nCompanyFirma1=Real Co, Ltd\nCompanyStrasse=Weg 1,2\n");
    QtSettingsStore store("morvane-test");
    StoredOptions options(store);
    QCOMPARE(options.box(4)->text(), QStringLiteral("Real Co, Ltd"));
    QCOMPARE(options.box(6)->text(), QStringLiteral("Weg 1, 2"));  // its items joined by ", "
    options.click("cmdOK");

    QVERIFY(!options.window->isVisible());
    QVERIFY(options.messages.shown.empty());
    QVERIFY(options.tracer.responder.reports.empty());
    const std::string written = home.bytes();
    QVERIFY2(written.find("\nCompanyFirma1=\"Real Co, Ltd\"\n") != std::string::npos, written.c_str());
    QVERIFY2(written.find("\nCompanyStrasse=\"Weg 1, 2\"\n") != std::string::npos, written.c_str());
    // It stays: the next start reads it as stored.
    UserSettings again;
    LoadIni(again, QtSettingsStore("morvane-test"));
    QCOMPARE(again.gCompanyFirma1, std::string("Real Co, Ltd"));
    QCOMPARE(again.gUserName, std::string("Anna"));
}

// A settings file in a form the store cannot parse, as an editor or another
// program writes it: OK stores, says nothing and closes. (A folder that cannot
// be written still gives the message: okOnTheRealStoreThatCannotBeWritten.)
void TestOptionsWindow::okStoresOverAFileTheStoreCannotParse_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("a byte order mark") << QByteArray("\xEF\xBB\xBF[Startup]\nUserName=Anna\nCompanyFirma1=Real Co\n");
    const QString text = QStringLiteral("[Startup]\nUserName=Anna\n");
    QByteArray utf16("\xFF\xFE");
    utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QTest::newRow("UTF-16") << utf16;
    QByteArray noText;
    for (int k = 0; k < 512; ++k)
        noText.append(static_cast<char>((k * 167 + 13) % 256));
    QTest::newRow("bytes that are no text") << noText;
}

void TestOptionsWindow::okStoresOverAFileTheStoreCannotParse()
{
    QFETCH(QByteArray, content);
    SettingsHome home;
    home.write(content.toStdString());
    QtSettingsStore store("morvane-test");
    StoredOptions options(store);
    typeInto(options.box(1), QStringLiteral("Erika Muster"));
    typeInto(options.box(4), QStringLiteral("Beispiel GmbH"));
    options.click("cmdOK");

    QVERIFY(options.messages.shown.empty());
    QVERIFY(options.tracer.responder.reports.empty());
    QVERIFY(!options.window->isVisible());
    QCOMPARE(options.window->result(), int(QDialog::Accepted));
    QCOMPARE(options.stored("UserName"), std::string("Erika Muster"));
    QCOMPARE(options.stored("CompanyFirma1"), std::string("Beispiel GmbH"));
    QCOMPARE(home.names(), QStringList{"morvane7.0.conf"});
}

// A write that does not reach the disk whole leaves the old file byte for byte
// and is told with the message, the window open with what was entered: the
// system refuses the new file's write or flush in the replace (a full disk),
// or QSettings' own write of the new content is cut short, which QSettings
// does not tell, after the last whole line or within one.
void TestOptionsWindow::okWhoseWriteDoesNotReachTheDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("stage");  // a SaveStage refused with ENOSPC, or -1
    QTest::addColumn<int>("cut");    // QSettings' content cut after this many bytes (-1: not at all) ...
    QTest::addColumn<bool>("half");  // ... or after half of them
    QTest::newRow("the new file's write refused") << int(SaveStage::Temporary) << -1 << false;
    QTest::newRow("the new file's flush refused") << int(SaveStage::FileSync) << -1 << false;
    QTest::newRow("QSettings' content cut after its last key") << -1 << 0 << false;
    QTest::newRow("QSettings' content cut within a line") << -1 << 0 << true;
}

void TestOptionsWindow::okWhoseWriteDoesNotReachTheDiskKeepsTheOldFile()
{
    QFETCH(int, stage);
    QFETCH(int, cut);
    QFETCH(bool, half);
    const std::string old = "[Startup]\nUserName=Anna\nCompanyFirma1=\"Real Co, Ltd\"\nUserMSCode=1\n";
    // What the store writes when the disk takes it: the length of QSettings'
    // content without the store's mark.
    std::size_t whole = 0;
    {
        SettingsHome free;
        free.write(old);
        QtSettingsStore store("morvane-test");
        UserSettings settings;
        LoadIni(settings, store);
        settings.gUserName = "Erika Muster";
        QVERIFY(SaveIni(settings, store));
        whole = free.bytes().size();
    }
    SettingsHome home;
    home.write(old);
    QtSettingsStore store("morvane-test", [&](SaveStage s, std::uint64_t) { return int(s) == stage ? ENOSPC : 0; });
    StoredOptions options(store);
    typeInto(options.box(1), QStringLiteral("Erika Muster"));
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (cut >= 0)
            limit = std::make_unique<FileSizeLimit>(half ? whole / 2 : whole);
        options.click("cmdOK");
    }

    QCOMPARE(home.bytes(), old);
    QCOMPARE(home.names(), QStringList{"morvane7.0.conf"});
    QVERIFY(options.tracer.responder.reports.empty());
    QCOMPARE(options.messages.shown.size(), std::size_t{1});
    QCOMPARE(options.messages.shown[0].text, settingsNotStoredMessage(store, OffsetEnglish));
    QVERIFY(options.window->isVisible());
    QCOMPARE(options.box(1)->text(), QStringLiteral("Erika Muster"));
    QCOMPARE(options.stored("UserName"), std::string("Anna"));
}

// A code that another tool or a hand edit wrote (5, -1, 32767) shows ticked
// and stays in use and stored while the box stays ticked (OK, Apply);
// clearing the box gives 0, ticking it again 1, as the box's own states.
void TestOptionsWindow::codeTheBoxCannotHoldIsKeptWhileTicked_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("clicks");     // on the box
    QTest::addColumn<bool>("apply");     // Apply first, then OK
    QTest::addColumn<QString>("taken");  // in use and stored after OK
    for (const char* code : {"5", "-1", "32767"}) {
        QTest::addRow("%s, OK", code) << code << 0 << false << code;
        QTest::addRow("%s, Apply and OK", code) << code << 0 << true << code;
        QTest::addRow("%s, cleared", code) << code << 1 << false << "0";
        QTest::addRow("%s, cleared and ticked again", code) << code << 2 << false << "1";
    }
    QTest::newRow("1, cleared") << "1" << 1 << false << "0";
    QTest::newRow("0, ticked") << "0" << 1 << false << "1";
}

void TestOptionsWindow::codeTheBoxCannotHoldIsKeptWhileTicked()
{
    QFETCH(QString, stored);
    QFETCH(int, clicks);
    QFETCH(bool, apply);
    QFETCH(QString, taken);
    SettingsHome home;
    home.write("[Startup]\nUserName=Anna\nUserMSCode=" + stored.toStdString() + "\n");
    QtSettingsStore store("morvane-test");
    StoredOptions options(store);
    QCOMPARE(options.settings.gUserMSCode, std::int16_t(stored.toInt()));
    options.window->findChild<QTabWidget*>()->setCurrentIndex(1);  // the company's tab, with the box
    // On its square: the English text ends before the box's middle.
    for (int k = 0; k < clicks; ++k)
        QTest::mouseClick(options.check(), Qt::LeftButton, {}, QPoint(6, options.check()->height() / 2));
    if (apply) {
        options.click("cmdApply");
        QCOMPARE(options.settings.gUserMSCode, std::int16_t(taken.toInt()));
        QCOMPARE(options.stored("UserMSCode"), stored.toStdString());
    }
    options.click("cmdOK");
    QVERIFY(!options.window->isVisible());
    QVERIFY(options.tracer.responder.reports.empty());
    QVERIFY(options.messages.shown.empty());
    QCOMPARE(options.settings.gUserMSCode, std::int16_t(taken.toInt()));
    QCOMPARE(options.stored("UserMSCode"), taken.toStdString());
}

QTEST_MAIN(TestOptionsWindow)
#include "test_options_window.moc"
