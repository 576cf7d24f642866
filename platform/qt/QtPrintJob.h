// A print job on a QPrinter: twips are turned into the printer's device units
// at its resolution. It can draw only some of the document's pages, and hand
// the finished document on (to the print system) when it ends.
#pragma once

#include "platform/Printer.h"

#include <QPainter>
#include <QPrinter>

#include <functional>
#include <memory>
#include <string>

namespace morvane {

class QtPrintJob : public PrintJob {
public:
    // standInPdf: the printer writes the PDF file that stands in for a missing
    // printer.
    QtPrintJob(std::unique_ptr<QPrinter> printer, bool standInPdf, std::string destination);
    ~QtPrintJob() override;

    // The pages drawn, counted from 1; 0 and 0: all. Set before begin.
    void setPageRange(int from, int to);
    // Called once the document is complete (and again when a refused
    // document is ended again); false with the reason when the document did
    // not get where it was sent.
    using Submission = std::function<bool(std::string& error)>;
    void setSubmission(Submission submit) { submit_ = std::move(submit); }

    // Opens the painter on the printer; false with the reason when it cannot.
    bool begin(std::string& error);

    double pageWidth() const override;
    double pageHeight() const override;
    void setFont(const PrintFont& font) override;
    double textWidth(const std::string& text) const override;
    double lineHeight() const override;
    void text(double x, double y, const std::string& text) override;
    void line(double x1, double y1, double x2, double y2, double widthTwips) override;
    bool picture(const std::string& name, const std::vector<unsigned char>& bytes, double x, double y, double width,
                 double height) override;
    void newPage() override;
    bool endDoc() override;
    std::string failure() const override { return failure_; }
    std::string destination() const override { return destination_; }
    bool isPdfFile() const override { return pdfFile_; }

private:
    double toDevice(double twips) const { return twips * dpi_ / 1440.0; }
    double toTwips(double device) const { return device * 1440.0 / dpi_; }
    // The page being drawn is one of those printed.
    bool drawn() const { return page_ >= from_ && (to_ == 0 || page_ <= to_); }

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool pdfFile_;
    std::string destination_;
    double dpi_ = 1200.0;
    bool ended_ = false;
    int page_ = 1;          // the document's page being drawn
    int from_ = 1, to_ = 0;  // the pages printed; 0: to the end
    Submission submit_;
    bool refused_ = false;  // the finished document was not taken; ending again offers it again
    std::string failure_;
};

}  // namespace morvane
