/*
 * Shows the calculation messages in a fixed-size window, laid out in twips, with a read-only text
 * box and an OK button. Form_Load applies the resource texts and then puts in gFehlertext.
 * QtMessagesWindow holds the window through a QPointer: it builds and loads the window on the
 * first show, and on later shows it refreshes the text. It drops its pointer before closing, so a
 * later show builds a fresh window.
 */
#include "engine/qt/frmFehlerfile.h"

#include "common/qt/LoadResstrings.h"
#include "platform/qt/Twips.h"
#include "tracing/Guard.h"

#include <QPushButton>
#include <QTextEdit>

namespace morvane {

namespace {

// Design in twips.
constexpr int ClientWidth = 6030;
constexpr int ClientHeight = 3585;

// Caption "Fehlermeldung!" / "ERROR!".
constexpr const char* CaptionTag = "1315";

}  // namespace

frmFehlerfile::frmFehlerfile(const UiZustand& ui) : QWidget(nullptr, Qt::Window), ui_(ui)
{
    setObjectName(QStringLiteral("frmFehlerfile"));
    // With this attribute, closing the window deletes it, and the QPointer in QtMessagesWindow
    // then reads nullptr.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setProperty("Tag", QString::fromLatin1(CaptionTag));
    setFixedSize(twipsToPixels(ClientWidth), twipsToPixels(ClientHeight));

    RichTextBox1_ = new QTextEdit(this);
    RichTextBox1_->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1_->setGeometry(twipsRect(120, 120, 5775, 2895));
    RichTextBox1_->setReadOnly(true);

    Command1_ = new QPushButton(QStringLiteral("OK"), this);
    Command1_->setObjectName(QStringLiteral("Command1"));
    Command1_->setGeometry(twipsRect(4800, 3120, 1095, 375));
    Command1_->setFocus();
    connect(Command1_, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmFehlerfile::Form_Load()
{
    Guard g("frmFehlerfile", "Form_Load", "Private Sub Form_Load()");
    // If the resource texts fail to load, the text box stays empty.
    if (!g.step([&] { LoadResstrings(this, ui_.gSprachOffset); }))
        return;
    g.step([&] { takeUpText(); });
}

void frmFehlerfile::takeUpText()
{
    RichTextBox1_->setPlainText(QString::fromStdString(ui_.gFehlertext));
}

void frmFehlerfile::Command1_Click()
{
    Guard g("frmFehlerfile", "Command1_Click", "Private Sub Command1_Click()");
    g.step([&] { close(); });
}

QtMessagesWindow::~QtMessagesWindow()
{
    // This is nullptr once the window has deleted itself, and deleting nullptr does nothing.
    delete window_.data();
}

void QtMessagesWindow::show()
{
    // This is null before the first show and after a close, whether by close() or by OK.
    if (window_ == nullptr) {
        window_ = new frmFehlerfile(ui_);
        window_->Form_Load();
        window_->show();  // a new window comes up in front
        return;
    }
    // The text is read again from gFehlertext, so the newest message replaces the shown one.
    window_->takeUpText();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void QtMessagesWindow::raise()
{
    if (window_ == nullptr)
        return;
    window_->raise();
    window_->activateWindow();
}

void QtMessagesWindow::close()
{
    // The window deletes itself once closed, later; a show meanwhile must load
    // a new one, not show the closing one again.
    frmFehlerfile* w = window_.data();
    window_ = nullptr;
    if (w != nullptr)
        w->close();
}

}  // namespace morvane
