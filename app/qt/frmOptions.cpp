/*
 * Builds a fixed-size options dialog whose geometry is given in twips: two tabs of labelled line
 * edits, a check box on the company tab, and OK, Cancel and Apply buttons. Each line edit is
 * stored in text_ under its box number, and Form_Load and takeControls both read through that
 * array. On first show, Form_Load fills the controls from settings_, while Apply and OK copy them
 * back through takeControls. OK then saves with SaveIni and closes only when that save succeeds.
 * keptCode_ is shared by Form_Load, the check-box handler and takeControls, and any Guard step
 * that returns false ends its handler.
 */
#include "app/qt/frmOptions.h"

#include "app/IniSettings.h"
#include "common/qt/CodeEvents.h"
#include "common/qt/LoadResstrings.h"
#include "common/qt/PlainLabel.h"
#include "common/qt/WindowFonts.h"
#include "platform/qt/Twips.h"
#include "tracing/Guard.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <utility>

namespace morvane {

namespace {

// The rows are laid out in the window's twips; a tab page's origin lies at
// (120, 480) of the window.
QRect pageRect(int left, int top, int width, int height)
{
    // Shifts window twips to page twips, so a row at window (240, 600) lands at (120, 120) on the
    // page.
    return twipsRect(left - 120, top - 480, width, height);
}

constexpr int kFirstRowTop = 600;
// The fourth user row's box therefore sits at top 600 + 3 * 360 = 1680.
constexpr int kRowPitch = 360;

struct Row {
    const char* label;
    const char* tag;
    // Index into text_, from 1 to 12; a number used twice would overwrite the earlier box in
    // text_.
    int box;  // TextN
};

// The user tab, boxes at left 1200.
constexpr Row kUserRows[] = {
    {"Label1", "1037", 1},
    {"Label2", "1038", 2},
    {"Label3", "1039", 3},
    {"Label12", "1190", 12},
};

// The company tab, boxes at left 1440.
constexpr Row kCompanyRows[] = {
    {"Label4", "1040", 4},  {"Label5", "1041", 5},  {"Label6", "1042", 6},   {"Label7", "1043", 7},
    {"Label8", "1044", 8},  {"Label9", "1045", 9},  {"Label10", "1046", 10}, {"Label11", "1047", 11},
};

// All three buttons share top 4200 and size 1095 x 375 and differ only in left.
QPushButton* button(QWidget* parent, const char* name, const char* tag, int left)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setProperty("Tag", QString::fromLatin1(tag));
    b->setGeometry(twipsRect(left, 4200, 1095, 375));
    // Keeps a focused button from becoming the dialog's default button.
    b->setAutoDefault(false);
    return b;
}

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string s(const QLineEdit* box)
{
    return box->text().toStdString();
}

}  // namespace

frmOptions::frmOptions(UserSettings& settings, SettingsStore& store, MessageBoxSink& messages,
                       std::int32_t sprachOffset, QWidget* parent)
    : QDialog(parent), settings_(settings), store_(store), messages_(messages), sprachOffset_(sprachOffset)
{
    setObjectName(QStringLiteral("frmOptions"));
    setProperty("Tag", QStringLiteral("1022"));
    setFont(windowFont());
    setFixedSize(twipsToPixels(5160), twipsToPixels(4800));

    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tbsOptions"));
    tabs->setGeometry(twipsRect(120, 120, 4920, 3960));

    // Rows stack downward in table order; the label runs from 240 to 60 twips short of its box, so
    // with boxLeft 1200 it is 900 twips wide.
    auto addPage = [&](const char* name, const char* caption, const auto& rows, int boxLeft) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        int top = kFirstRowTop;
        for (const Row& r : rows) {
            QLabel* l = plainLabel(page, r.label);
            l->setProperty("Tag", QString::fromLatin1(r.tag));
            // The label sits 45 twips below its box's top.
            l->setGeometry(pageRect(240, top + 45, boxLeft - 240 - 60, 255));
            auto* box = new QLineEdit(page);
            box->setObjectName(QStringLiteral("Text%1").arg(r.box));
            box->setGeometry(pageRect(boxLeft, top, 3255, 285));
            // Fills text_ here, so both pages must be built before Form_Load or takeControls runs.
            text_[r.box] = box;
            top += kRowPitch;
        }
        // The tab captions are fixed, the same in both languages.
        tabs->addTab(page, QString::fromLatin1(caption));
        return page;
    };
    addPage("fraUser", "User", kUserRows, 1200);
    // The company page is kept because the check box is placed on it.
    QWidget* company = addPage("fraCompany", "Company", kCompanyRows, 1440);

    Check1_ = new QCheckBox(company);
    Check1_->setObjectName(QStringLiteral("Check1"));
    Check1_->setProperty("Tag", QStringLiteral("1836"));
    // Sits under the eighth company row, at top 600 + 8 * 360 + 60 = 3540.
    Check1_->setGeometry(pageRect(240, kFirstRowTop + 8 * kRowPitch + 60, 4455, 285));

    // Cleared, the box lets a kept code go: ticked again, it stands for 1.
    connect(Check1_, &QCheckBox::stateChanged, this, [this](int state) {
        if (state == Qt::Unchecked)
            keptCode_ = 0;
    });

    QPushButton* cmdOK = button(this, "cmdOK", "1029", 1560);
    QPushButton* cmdCancel = button(this, "cmdCancel", "1028", 2760);
    QPushButton* cmdApply = button(this, "cmdApply", "1027", 3960);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
}

void frmOptions::Form_Load()
{
    Guard g("frmOptions", "Form_Load", "Private Sub Form_Load()");
    // A failed resource load leaves every control unfilled.
    if (!g.step([&] { LoadResstrings(this, sprachOffset_); }))
        return;
    const UserSettings& u = settings_;
    // The boxes in the window's order, each one statement.
    const std::pair<int, const std::string*> boxes[] = {
        {1, &u.gUserName},      {2, &u.gUserAbteilung},  {3, &u.gUserDurchwahl}, {12, &u.gUserFax},
        {4, &u.gCompanyFirma1}, {5, &u.gCompanyFirma2},  {6, &u.gCompanyStrasse}, {7, &u.gCompanyLand},
        {8, &u.gCompanyPLZOrt}, {9, &u.gCompanyStaat},   {10, &u.gCompanyTel},    {11, &u.gCompanyFax},
    };
    for (const auto& [n, field] : boxes)
        if (!g.step([&] { text_[n]->setText(q(*field)); }))
            return;
    // A non-zero code that the box cannot hold (5, -1, as another tool or a
    // hand edit writes it) selects the alternative database as 1 does: the box
    // shows it ticked, and it is kept while the box stays ticked.
    if (!g.step([&] {
            // Codes 0 to 2 go to the box as they are; for a stored 5, keptCode_ becomes 5 and the
            // box is set to 1.
            const bool held = u.gUserMSCode >= 0 && u.gUserMSCode <= 2;
            keptCode_ = held ? std::int16_t{0} : u.gUserMSCode;
            setCheckValue(Check1_, held ? u.gUserMSCode : 1);
        }))
        return;
}

void frmOptions::takeControls()
{
    UserSettings& u = settings_;
    u.gUserName = s(text_[1]);
    u.gUserAbteilung = s(text_[2]);
    u.gUserDurchwahl = s(text_[3]);
    u.gUserFax = s(text_[12]);
    const int ticked = checkValue(Check1_);
    // With the box at 1 and keptCode_ 5, the stored code is 5; any other box value is stored as it
    // is.
    u.gUserMSCode = ticked == 1 && keptCode_ != 0 ? keptCode_ : static_cast<std::int16_t>(ticked);
    u.gCompanyFirma1 = s(text_[4]);
    u.gCompanyFirma2 = s(text_[5]);
    u.gCompanyStrasse = s(text_[6]);
    u.gCompanyLand = s(text_[7]);
    u.gCompanyPLZOrt = s(text_[8]);
    u.gCompanyStaat = s(text_[9]);
    u.gCompanyTel = s(text_[10]);
    u.gCompanyFax = s(text_[11]);
}

void frmOptions::cmdApply_Click()
{
    Guard g("frmOptions", "cmdApply_Click", "Private Sub cmdApply_Click()");
    if (!g.step([&] { takeControls(); }))
        return;
}

void frmOptions::cmdOK_Click()
{
    Guard g("frmOptions", "cmdOK_Click", "Private Sub cmdOK_Click()");
    if (!g.step([&] { takeControls(); }))
        return;
    // A store that cannot be written keeps the window open with what was
    // entered, so that nothing typed is lost without a word.
    bool stored = false;
    // The save's result is captured separately, so a failed write and a failed step are handled
    // apart.
    if (!g.step([&] { stored = SaveIni(settings_, store_); }))
        return;
    // Returning here leaves the dialog open with the entered values already in settings_.
    if (!stored) {
        g.step([&] { messages_.show({settingsNotStoredMessage(store_, sprachOffset_), {}, MessageIcon::Exclamation}); });
        return;
    }
    // The dialog is accepted only after a successful save.
    if (!g.step([&] { accept(); }))
        return;
}

void frmOptions::cmdCancel_Click()
{
    Guard g("frmOptions", "cmdCancel_Click", "Private Sub cmdCancel_Click()");
    // Values already taken by Apply stay in settings_; Cancel only closes the dialog.
    if (!g.step([&] { reject(); }))
        return;
}

void frmOptions::showEvent(QShowEvent* event)
{
    // loaded_ makes Form_Load run on the first show only, so reopening keeps whatever the controls
    // hold.
    if (!loaded_) {
        loaded_ = true;
        Form_Load();
    }
    QDialog::showEvent(event);
}

}  // namespace morvane
