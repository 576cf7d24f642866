// The system printer by Qt: jobs go to the target the printer dialog chose (a
// printer, or a PDF file of the user's naming), else to the default printer,
// or, when no printer is installed (or the PDF choice is made), to a PDF file
// in a given folder that stands in for the printer.
//
// A job for a printer is drawn into a temporary PDF file on the target's paper
// (the queue's default paper where the target names none) and handed to the
// print system when the document ends, with the copies, the collation and the
// print system's options of the target; the print system's refusal fails the
// job with its reason. Only the target's pages are drawn, on a printer and in
// a PDF file alike.
#pragma once

#include "platform/PrintSystem.h"
#include "platform/Printer.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace morvane {

class QtPrinter : public Printer {
public:
    enum class Destination { DefaultPrinterElsePdf, PdfFile };

    // pdfFolder: where the stand-in PDF file "<document name>.pdf" is written;
    // the program's folder.
    // system: the print spooler's queues and jobs; nullptr, the system's own.
    explicit QtPrinter(std::filesystem::path pdfFolder, Destination destination = Destination::DefaultPrinterElsePdf,
                       PrintSystem* system = nullptr);

    // Asked for another path when the stand-in PDF file cannot be written
    // there (its argument is the path that failed); nothing: the user chose
    // not to print. Without a question such a job fails.
    using PdfQuestion = std::function<std::optional<std::string>(const std::string& failedPath)>;
    void setPdfQuestion(PdfQuestion ask) { ask_ = std::move(ask); }

    std::unique_ptr<PrintJob> startJob(const std::string& documentName, std::string& error) override;

private:
    std::filesystem::path pdfFolder_;
    Destination destination_;
    PrintSystem& system_;
    PdfQuestion ask_;
};

}  // namespace morvane
