#include "reports/results_window/qt/QtPrinterDialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace morvane {

std::optional<PrintTarget> QtPrinterDialog::ShowPrinter(const std::string& title)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, parent_.data());
    dialog.setWindowTitle(QString::fromStdString(title));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return PrintTarget{PrintTarget::Kind::PdfFile, printer.outputFileName().toStdString()};
    if (!printer.printerName().isEmpty())
        return PrintTarget{PrintTarget::Kind::NamedPrinter, printer.printerName().toStdString()};
    return PrintTarget{};
}

}  // namespace morvane
