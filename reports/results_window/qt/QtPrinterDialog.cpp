/*
 * Shows a modal Qt print dialog over a printer of its own and turns what was confirmed there into
 * a PrintTarget. The printer starts on the paper of the print system's default queue. After
 * acceptance, a PDF output with a file name becomes a file target; otherwise a named printer, if
 * one is set. Copies, collation, page range, paper and, for printers only, the sides and the
 * engine's option list are then copied across.
 */
#include "reports/results_window/qt/QtPrinterDialog.h"

#include "platform/qt/CupsPrintSystem.h"
#include "platform/qt/PaperLayout.h"

#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>

#include <algorithm>

namespace morvane {

namespace {

// The print engine's list of the print system's options (name, value, name,
// value, ...) that the dialog fills: pages per sheet, page set, the printer's
// properties. Qt keeps it under this key of its CUPS engine.
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Sides come first from the duplex mode; DuplexAuto picks the long edge for portrait and the short
// edge otherwise. The engine's option pairs follow.
std::vector<std::pair<std::string, std::string>> systemOptions(QPrinter& printer)
{
    std::vector<std::pair<std::string, std::string>> options;
    switch (printer.duplex()) {
    case QPrinter::DuplexLongSide: options.emplace_back("sides", "two-sided-long-edge"); break;
    case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
    case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
    case QPrinter::DuplexAuto:
        options.emplace_back("sides", printer.pageLayout().orientation() == QPageLayout::Portrait
                                          ? "two-sided-long-edge"
                                          : "two-sided-short-edge");
        break;
    }
    const QStringList list = printer.printEngine()->property(kCupsOptions).toStringList();
    // Pairs are read two at a time, so an odd trailing name with no value is dropped.
    for (qsizetype i = 0; i + 1 < list.size(); i += 2)
        options.emplace_back(list[i].toStdString(), list[i + 1].toStdString());
    return options;
}

}  // namespace

QtPrinterDialog::QtPrinterDialog(QWidget* parent, PrintSystem* system)
    : parent_(parent), system_(system != nullptr ? *system : cupsPrintSystem())
{
}

std::optional<PrintTarget> QtPrinterDialog::ShowPrinter(const std::string& title, int pages)
{
    QPrinter printer;
    // A fresh PDF printer's paper: a print to a file on that paper keeps the
    // file's own layout, as it always had.
    const QPageLayout fileDefault = [] {
        QPrinter pdf;
        pdf.setOutputFormat(QPrinter::PdfFormat);
        return pdf.pageLayout();
    }();
    // A queue without a paper name leaves Qt's own default page size.
    if (const std::optional<PrintQueue> queue = system_.queue({}); queue && !queue->paper.name.empty())
        printer.setPageSize(toPageLayout(queue->paper).pageSize());
    QPrintDialog dialog(&printer, parent_.data());
    dialog.setWindowTitle(QString::fromStdString(title));
    // Zero or negative page counts still give the range 1 to 1.
    dialog.setMinMax(1, std::max(pages, 1));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;

    PrintTarget target;
    // PDF output without a file name does not count as a file.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    if (toFile) {
        target.kind = PrintTarget::Kind::PdfFile;
        target.name = printer.outputFileName().toStdString();
    } else if (!printer.printerName().isEmpty()) {
        target.kind = PrintTarget::Kind::NamedPrinter;
        target.name = printer.printerName().toStdString();
    }
    // A copy count below 1 becomes 1.
    target.copies = std::max(printer.copyCount(), 1);
    target.collate = printer.collateCopies();
    // Only an explicit page range sets from and to; otherwise the target's defaults stay.
    if (printer.printRange() == QPrinter::PageRange) {
        target.fromPage = printer.fromPage();
        target.toPage = printer.toPage();
    }
    const QPageLayout layout = printer.pageLayout();
    // Printers always get the paper; a file gets it only when size or orientation differs from a
    // fresh PDF printer's.
    if (!toFile || !layout.pageSize().isEquivalentTo(fileDefault.pageSize()) ||
        layout.orientation() != fileDefault.orientation())
        target.paper = toPrintPaper(layout);
    if (!toFile)
        target.options = systemOptions(printer);
    return target;
}

}  // namespace morvane
