/*
 * Builds and drives the main window's configurator page: the type information, description and
 * type code boxes with a copy button, and a framed, scrollable stack of rows (a list, a value box
 * and a label each) beside a drawing preview with its buttons. loadModel gets a model's rows from
 * fncgChangeConfigSensor and refills the rows while gConfEventsAus blocks the handler, then runs
 * cmbConfField_Click(0). That handler reads every row in use, updates the clicked row's value box
 * and label, assembles the type code, colours it green or red, and looks up the drawing files.
 * restoreListIndex followed by rebuildAfterRestore carries a file's selections back into the rows,
 * and all of these share state_.config.
 */
#include "mainwindow/qt/ConfigSelectPage.h"

#include "common/DocumentOpen.h"
#include "common/ProgramIdentity.h"
#include "common/ResourceTexts.h"
#include "common/qt/CodeEvents.h"
#include "common/qt/PlainLabel.h"
#include "configurator/ConfigData.h"
#include "configurator/DrawingName.h"
#include "configurator/TypeCode.h"
#include "mainwindow/qt/ValueEntryBinding.h"
#include "platform/qt/Twips.h"
#include "tracing/Guard.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

#include <algorithm>
#include <span>
#include <system_error>

namespace morvane {

namespace {

// Module name passed to every Guard, so the handlers' traces carry the window's name.
constexpr const char* kModule = "frmMain";

// Rows are 400 twips apart; eight of them stand in view at the end of the
// scroll range.
constexpr int RowPitch = 400;
// With eight rows in view, setScrollRange lets the scroll bar run only over the rows beyond the
// eighth.
constexpr int RowsInView = 8;

// How long the status bar says that an incomplete code was copied.
constexpr int IncompleteCopyNoticeMs = 30000;

// The type information box's design text.
constexpr const char* kTypeInfoDesign = "NONE\r\n";

// Code box colours: complete green (&HFF00), incomplete red (&HFF).
const QColor kCodeComplete(0, 255, 0);
const QColor kCodeIncomplete(255, 0, 0);

// Sets the Base role for all colour groups, so the colour shows whether or not the widget is
// active or has focus.
void setBaseColour(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::All, QPalette::Base, colour);
    w->setPalette(p);
}

// Positions are given in twips and turned into pixels by twipsRect, as for every widget on this
// page.
QLineEdit* box(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(twipsRect(x, y, w, h));
    return b;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, int x, int y, int w, int h)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    b->setGeometry(twipsRect(x, y, w, h));
    return b;
}

// The error_code overload keeps a missing folder or an access failure from throwing; such a path,
// like an empty one, counts as no file.
bool fileExists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Builds a row widget's object name from the control and the row, e.g. "cmbConfField_3" for row 3.
QString rowName(const char* control, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(control)).arg(i); }

}  // namespace

ConfigSelectPage::ConfigSelectPage(QWidget* p, ProgramState& state, MessageBoxSink& messages)
    : QObject(p), state_(state), messages_(messages)
{
    setObjectName(QStringLiteral("ConfigSelectPage"));
    QFont bold = p->font();
    bold.setBold(true);

    txtTypeInfo = box(p, "txtTypeInfo", 120, 120, 8295, 315);
    txtTypeInfo->setReadOnly(true);
    txtTypeInfo->setText(QString::fromLatin1(kTypeInfoDesign));
    // Two lines: the models' descriptions are longer than the page is wide.
    txtTypeDesc = new QPlainTextEdit(p);
    txtTypeDesc->setObjectName(QStringLiteral("txtTypeDesc"));
    txtTypeDesc->setGeometry(twipsRect(120, 480, 8295, 555));
    txtTypeDesc->setReadOnly(true);
    txtTypeDesc->setFont(bold);
    txtTypeDesc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtTypeDesc->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtTypeDesc->document()->setDocumentMargin(2);
    // Gives the read-only description the button colour so it reads as a label rather than an
    // input box.
    setBaseColour(txtTypeDesc, QApplication::palette(txtTypeDesc).color(QPalette::Active, QPalette::Button));
    txtCodeDisplay = box(p, "txtCodeDisplay", 120, 1095, 5640, 315);
    txtCodeDisplay->setReadOnly(true);
    txtCodeDisplay->setFont(bold);
    cmdCopyKey = button(p, "cmdCopyKey", {}, 5880, 1095, 2535, 315);

    fraConfigSelect = new QGroupBox(p);
    fraConfigSelect->setObjectName(QStringLiteral("fraConfigSelect"));
    fraConfigSelect->setGeometry(twipsRect(120, 1500, 8295, 5055));

    scrVertScroll = new QScrollBar(Qt::Vertical, fraConfigSelect);
    scrVertScroll->setObjectName(QStringLiteral("scrVertScroll"));
    scrVertScroll->setGeometry(twipsRect(0, 0, 255, 5055));
    scrVertScroll->setSingleStep(RowPitch);
    scrVertScroll->setPageStep(RowsInView * RowPitch);
    // No rows are in use yet, so the range is 0..0 and the bar starts disabled.
    setScrollRange(0);

    imgDrawing = new QLabel(fraConfigSelect);
    imgDrawing->setObjectName(QStringLiteral("imgDrawing"));
    imgDrawing->setGeometry(twipsRect(6480, 0, 1815, 1815));
    imgDrawing->setScaledContents(true);
    lblDrawings = plainLabel(fraConfigSelect, "lblDrawings");
    lblDrawings->setGeometry(twipsRect(6480, 1920, 1815, 255));
    cmdJPGShow = button(fraConfigSelect, "cmdJPGShow", QStringLiteral("JPG"), 6480, 2160, 1815, 255);
    cmdPDFShow = button(fraConfigSelect, "cmdPDFShow", QStringLiteral("PDF"), 6480, 2400, 1815, 255);
    cmdPDFShow->setToolTip(QStringLiteral("Display Drawing"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblDrawings, cmdJPGShow, cmdPDFShow})
        w->hide();

    // The binding is given a callback into cmbConfField_Click, so a value box change can rebuild
    // the code of its row.
    valueEntry_ = new ValueEntryBinding(state_.config, state_.ui.gSprachOffset, messages_,
                                        [this](int i) { cmbConfField_Click(i); }, this);

    // Row 0 is part of the design, hidden.
    addRowElement();
    // The frame stays hidden until loadModel shows it.
    fraConfigSelect->hide();

    // A new window has no rows in use.
    state_.config.gConfFeldAnzahl = 0;

    connect(cmdCopyKey, &QPushButton::clicked, this, [this] { cmdCopyKey_Click(); });
    connect(cmdJPGShow, &QPushButton::clicked, this, [this] { cmdJPGShow_Click(); });
    connect(cmdPDFShow, &QPushButton::clicked, this, [this] { cmdPDFShow_Click(); });
    connect(scrVertScroll, &QScrollBar::valueChanged, this, [this] { scrVertScroll_Change(); });
}

void ConfigSelectPage::setServices(const ConfiguratorServices& services) { services_.emplace(services); }

// Resource text in the language the state selects through gSprachOffset.
QString ConfigSelectPage::text(std::int32_t id) const
{
    return QString::fromStdString(resText(id, state_.ui.gSprachOffset));
}

QComboBox* ConfigSelectPage::cmbConfField(int i) const
{
    // Returns null for a row not yet created, so callers that may ask beyond the loaded rows must
    // check the pointer.
    return i >= 0 && i < loadedRows() ? rows_[static_cast<std::size_t>(i)].list : nullptr;
}

QLineEdit* ConfigSelectPage::txtValueEntry(int i) const
{
    return i >= 0 && i < loadedRows() ? rows_[static_cast<std::size_t>(i)].entry : nullptr;
}

QLabel* ConfigSelectPage::lblEntryInfo(int i) const
{
    return i >= 0 && i < loadedRows() ? rows_[static_cast<std::size_t>(i)].label : nullptr;
}

// ---------------------------------------------------------------------------
// Rows

void ConfigSelectPage::addRowElement()
{
    // The new row takes the next index, so rows are always numbered 0..count-1 in the order they
    // were created.
    const int i = loadedRows();
    Row r{};
    r.list = newList(fraConfigSelect, rowName("cmbConfField", i).toLatin1().constData());
    r.entry = new QLineEdit(fraConfigSelect);
    r.entry->setObjectName(rowName("txtValueEntry", i));
    r.label = plainLabel(fraConfigSelect, rowName("lblEntryInfo", i).toLatin1().constData());
    r.label->setWordWrap(true);
    r.label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QWidget* w : std::initializer_list<QWidget*>{r.list, r.entry, r.label})
        w->hide();
    // Below the drawing controls, which stand over the rows' right end.
    for (QWidget* w : std::initializer_list<QWidget*>{r.list, r.entry, r.label})
        w->stackUnder(imgDrawing);
    // The row index is captured by value, so each list reports its own row to the shared handler.
    onClick(r.list, [this, i] { cmbConfField_Click(i); });
    valueEntry_->bind(i, r.entry);
    rows_.push_back(r);
    placeRows();
}

void ConfigSelectPage::placeRows()
{
    const int v = scrVertScroll->value();
    for (int i = 0; i < loadedRows(); ++i) {
        const Row& r = rows_[static_cast<std::size_t>(i)];
        // Rows scroll by moving their tops: with the bar at 800, row 2 stands at 0 and rows 0 and
        // 1 lie above the frame's top edge.
        const int top = i * RowPitch - v;
        r.list->setGeometry(twipsRect(360, top, 4335, 315));
        r.entry->setGeometry(twipsRect(4800, top, 855, 285));
        r.label->setGeometry(twipsRect(5760, top, 6480 - 5760 - 60, 615));
    }
}

void ConfigSelectPage::showRow(int n)
{
    // Creates any missing rows up to n, so rows are only ever added, never destroyed; the value
    // box and label stay hidden until the click handler shows them.
    while (loadedRows() <= n)
        addRowElement();
    const Row& r = rows_[static_cast<std::size_t>(n)];
    r.list->clear();
    r.list->show();
    r.entry->clear();
    r.label->clear();
}

void ConfigSelectPage::unloadRows()
{
    for (const Row& r : rows_) {
        r.list->hide();
        r.list->clear();
        // Each row goes back to its scroll position 0, with the value box uncoloured, so a newly
        // loaded model starts from a clean stack.
        scrVertScroll->setValue(0);
        r.entry->hide();
        r.label->hide();
        r.label->clear();
        r.entry->clear();
        setBaseColour(r.entry, QColor(255, 255, 255));
    }
}

void ConfigSelectPage::setScrollRange(int rowsInUse)
{
    // Never below 0: with all rows in view there is nothing to scroll.
    const int max = std::max(0, (rowsInUse - RowsInView) * RowPitch);
    // E.g. 10 rows in use give a maximum of (10 - 8) * 400 = 800, two row steps; 5 rows give 0 and
    // a disabled bar.
    scrVertScroll->setRange(0, max);
    scrVertScroll->setEnabled(max > 0);
}

void ConfigSelectPage::restoreListIndex(int i, int k)
{
    QComboBox* list = cmbConfField(i);
    if (!list)
        return;
    // An out-of-range index is replaced by 0, the caption entry, rather than refused, and the flag
    // makes rebuildAfterRestore colour the code red.
    if (k < 0 || k >= list->count()) {
        // An index from older data or an edited file: the row stays on its
        // caption, and the code cannot be complete.
        restoreRejected_ = true;
        k = 0;
    }
    setListIndex(list, k);
}

void ConfigSelectPage::rebuildAfterRestore()
{
    // Rebuilds the code and drawing from every restored row at once; the colouring comes after it
    // because the click sets the colour from the assembled code.
    cmbConfField_Click(0);
    if (restoreRejected_)
        colourCode(false);
    // Cleared so that the next restore starts without a rejection carried over.
    restoreRejected_ = false;
}

// ---------------------------------------------------------------------------
// The model load of the element-type list

void ConfigSelectPage::loadModel(const std::string& model)
{
    ConfigZustand& z = state_.config;
    fraConfigSelect->show();
    // Blocks cmbConfField_Click while the lists are refilled and set to index 0, so no code is
    // assembled from a half-built stack.
    z.gConfEventsAus = True;
    z.gSondentyp = model;
    restoreRejected_ = false;
    if (services_) {
        ConfigEnvironment env{services_->databases, messages_, state_.settings.gUserMSCode};
        const ConfigModel m = fncgChangeConfigSensor(z, env, model, state_.ui.gSprachKuerzel);
        // The old model's rows are hidden and cleared before the new rows are shown, so rows
        // beyond the new count stay hidden.
        unloadRows();
        const int n = static_cast<int>(m.rows.size());
        for (int f = 0; f < n; ++f)
            showRow(f);
        setScrollRange(n);
        scrVertScroll->setValue(0);
        for (int f = 0; f < n; ++f) {
            const ConfigRow& row = m.rows[static_cast<std::size_t>(f)];
            QComboBox* list = cmbConfField(f);
            // Entry 0 of each list is the row's caption, so list index 0 means nothing chosen, and
            // option k has list index k + 1.
            QStringList items{QString::fromStdString(row.caption)};
            for (const ConfigOption& o : row.options)
                items << QString::fromStdString(o.text);
            fillList(list, items);
            list->setToolTip(QString::fromStdString(row.caption));
            setListIndex(list, 0);
        }
        if (m.typeInfo)
            txtTypeInfo->setText(QString::fromStdString(*m.typeInfo));
        if (m.typeDescription)
            txtTypeDesc->setPlainText(QString::fromStdString(*m.typeDescription));
        // This runs after typeDescription, so text 1832 takes the description's place when both
        // are set.
        if (m.descriptionToInitial)
            txtTypeDesc->setPlainText(text(1832));
        placeRows();
    }
    // Events go back on before the click, so the first code is built once the whole model is
    // loaded; without services the rows stay as they were and only the click runs.
    z.gConfEventsAus = False;
    cmbConfField_Click(0);
}

// ---------------------------------------------------------------------------
// Handlers

void ConfigSelectPage::cmbConfField_Click(int Index)
{
    Guard g(kModule, "cmbConfField_Click", "Private Sub cmbConfField_Click(Index As Integer)",
            {{"Index", TraceValue(static_cast<std::int16_t>(Index))}});
    ConfigZustand& z = state_.config;
    // Returns while the model load is filling the rows, which may run this handler through
    // setListIndex.
    if (isTrue(z.gConfEventsAus))
        return;
    // Each g.step that returns false ends the handler here, so the steps after it do not run.
    if (!g.step([&] { txtCodeDisplay->clear(); }))
        return;
    // The rows in use; a count beyond the rows on the page (none loaded yet)
    // counts only those there are.
    const int n = std::clamp<int>(z.gConfFeldAnzahl, 0, loadedRows());
    std::vector<int> listIndex(static_cast<std::size_t>(n));
    std::vector<std::string> typed(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        listIndex[static_cast<std::size_t>(i)] = cmbConfField(i)->currentIndex();
        typed[static_cast<std::size_t>(i)] = txtValueEntry(i)->text().toStdString();
    }
    // The value box and label of the row clicked.
    if (!g.step([&] {
            // An index outside the rows in use leaves the row's controls unchanged; the code is
            // still assembled.
            if (Index < 0 || Index >= n)
                return;
            const ValueEntryRow shows =
                valueEntryRow(z.gConfFelder[static_cast<std::size_t>(Index)], listIndex[static_cast<std::size_t>(Index)]);
            txtValueEntry(Index)->setVisible(shows.entryVisible);
            QLabel* label = lblEntryInfo(Index);
            // The label shows its text only beside a visible value box; a visible box without a
            // label text gets its label cleared, so no old hint stays.
            if (shows.entryVisible && shows.labelVisible) {
                label->setText(text(shows.labelStringID));
                label->show();
            } else {
                label->hide();
                if (shows.entryVisible)
                    label->clear();
            }
        }))
        return;
    if (!g.step([&] {
            // The code is assembled from the first n field records, each row's list index and
            // typed text, the pipe boxes (zeros when no source is set) and the locale's decimal
            // point.
            const TypeCode code = assembleTypeCode(
                std::span<const ConfigField>(z.gConfFelder).first(static_cast<std::size_t>(n)), listIndex, typed,
                pipeBoxes_ ? pipeBoxes_() : PipeValues{0, 0, false, false},
                QLocale().decimalPoint().at(0).toLatin1(), entryRules(z));
            txtCodeDisplay->setText(QString::fromStdString(code.code));
            colourCode(code.complete);
        }))
        return;
    // The drawing follows the same list indexes as the code.
    if (!g.step([&] { compileDrawing(listIndex); }))
        return;
}

void ConfigSelectPage::colourCode(bool complete)
{
    // Remembered for cmdCopyKey_Click, which warns in the status bar when the copied code is
    // incomplete.
    codeComplete_ = complete;
    setBaseColour(txtCodeDisplay, complete ? kCodeComplete : kCodeIncomplete);
}

void ConfigSelectPage::compileDrawing(const std::vector<int>& listIndex)
{
    Guard g(kModule, "sublCompileDrawingFileName", "Private Sub sublCompileDrawingFileName()");
    // Without services the drawing controls keep their last state.
    if (!services_)
        return;
    ConfigZustand& z = state_.config;
    // Sets z.gPdfDatei and z.gJpgDatei from the selections; the lines below only test whether
    // those files exist.
    if (!g.step([&] { sublCompileDrawingFileName(z, services_->programFolder, listIndex); }))
        return;
    if (!g.step([&] { cmdPDFShow->setVisible(fileExists(z.gPdfDatei)); }))
        return;
    g.step([&] {
        const bool jpg = fileExists(z.gJpgDatei);
        // A file that does not decode shows an empty picture; the buttons
        // follow the files' existence.
        QPixmap picture;
        if (jpg && picture.load(QString::fromStdString(z.gJpgDatei)))
            imgDrawing->setPixmap(picture);
        else
            imgDrawing->clear();
        cmdJPGShow->setVisible(jpg);
        lblDrawings->setVisible(jpg);
    });
}

void ConfigSelectPage::txtValueEntry_Change(int Index)
{
    valueEntry_->entry().txtValueEntry_Change(static_cast<std::int16_t>(Index));
}

void ConfigSelectPage::txtValueEntry_LostFocus(int Index)
{
    valueEntry_->entry().txtValueEntry_LostFocus(static_cast<std::int16_t>(Index));
}

void ConfigSelectPage::leaveValueBox() { valueEntry_->leaveFocusedBox(); }

void ConfigSelectPage::cmdCopyKey_Click()
{
    Guard g(kModule, "cmdCopyKey_Click", "Private Sub cmdCopyKey_Click()");
    // Leaves the focused value box first, so its handling is done before the code box is read.
    if (!g.step([&] { leaveValueBox(); }))
        return;
    if (!g.step([&] {
            if (services_)
                services_->clipboard.setText((txtTypeInfo->text() + txtCodeDisplay->text()).toStdString());
        }))
        return;
    // The code is copied as it stands; an incomplete one with a word in the
    // status bar.
    g.step([&] {
        auto* frame = qobject_cast<QMainWindow*>(fraConfigSelect->window());
        if (!frame)
            return;
        // A complete copy clears any earlier notice; an incomplete one shows text 1981 for 30
        // seconds.
        if (codeComplete_)
            frame->statusBar()->clearMessage();
        else
            frame->statusBar()->showMessage(text(1981), IncompleteCopyNoticeMs);
    });
}

void ConfigSelectPage::scrVertScroll_Change()
{
    Guard g(kModule, "scrVertScroll_Change", "Private Sub scrVertScroll_Change()");
    // Only the row positions change; the drawing controls stay where they are.
    g.step([&] { placeRows(); });
}

void ConfigSelectPage::showDrawing(const std::string& path)
{
    // The file may have gone since the lookup.
    if (!fileExists(path)) {
        messages_.show({"Did not find file: " + path + "!", kProgramTitle});
        return;
    }
    // Where no program takes the file, a message names it.
    openDocument(services_->shell, messages_, path, state_.ui.gSprachOffset);
}

void ConfigSelectPage::cmdJPGShow_Click()
{
    Guard g(kModule, "cmdJPGShow_Click", "Private Sub cmdJPGShow_Click()");
    g.step([&] {
        // The path is the one sublCompileDrawingFileName stored, so the button opens the file it
        // was shown for.
        if (services_)
            showDrawing(state_.config.gJpgDatei);
    });
}

void ConfigSelectPage::cmdPDFShow_Click()
{
    Guard g(kModule, "cmdPDFShow_Click", "Private Sub cmdPDFShow_Click()");
    g.step([&] {
        if (services_)
            showDrawing(state_.config.gPdfDatei);
    });
}

}  // namespace morvane
