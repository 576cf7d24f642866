// The printer dialog as a QPrintDialog over a printer of its own that starts on
// the default queue's paper; confirmed, it answers the printer or the PDF file
// chosen in it with the copies, collation, page range, paper and the print
// system's options set in it, cancelled nothing.
#pragma once

#include "platform/PrintSystem.h"
#include "reports/protocol/ProtocolPrinting.h"

#include <QPointer>
#include <QWidget>

namespace morvane {

class QtPrinterDialog : public PrinterDialog {
public:
    // system: where the default queue is looked up; nullptr, the system's own.
    explicit QtPrinterDialog(QWidget* parent = nullptr, PrintSystem* system = nullptr);
    std::optional<PrintTarget> ShowPrinter(const std::string& title, int pages) override;

private:
    QPointer<QWidget> parent_;
    PrintSystem& system_;
};

}  // namespace morvane
