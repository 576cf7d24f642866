#include "platform/qt/QtPrinter.h"

#include "platform/qt/CupsPrintSystem.h"
#include "platform/qt/PaperLayout.h"
#include "platform/qt/QtPrintJob.h"

#include <QDir>
#include <QTemporaryFile>

namespace morvane {

namespace {

// A job that draws the target's pages into a PDF file on `paper` (a fresh PDF
// printer's where it names none); `destination` is where it says they go.
std::unique_ptr<QtPrintJob> pdfPages(const std::string& documentName, const std::string& file,
                                     const PrintPaper& paper, const PrintTarget& target, bool standIn,
                                     std::string destination)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(file));
    printer->setDocName(QString::fromStdString(documentName));
    if (!paper.name.empty())
        printer->setPageLayout(toPageLayout(paper));
    auto job = std::make_unique<QtPrintJob>(std::move(printer), standIn, std::move(destination));
    job->setPageRange(target.fromPage, target.toPage);
    return job;
}

std::unique_ptr<PrintJob> pdfJob(const std::string& documentName, const std::string& file, bool standIn,
                                 const PrintTarget& target, std::string& error)
{
    auto job = pdfPages(documentName, file, target.paper, target, standIn, file);
    if (!job->begin(error))
        return nullptr;
    return job;
}

// What the print system is told with the job: the paper, the copies and their
// order, then the options chosen in the dialog.
std::vector<std::pair<std::string, std::string>> jobOptions(const PrintTarget& target, const PrintPaper& paper)
{
    std::vector<std::pair<std::string, std::string>> options;
    if (!paper.name.empty())
        options.emplace_back("media", paper.name);
    if (target.copies > 1) {
        options.emplace_back("copies", std::to_string(target.copies));
        options.emplace_back("multiple-document-handling", target.collate ? "separate-documents-collated-copies"
                                                                           : "separate-documents-uncollated-copies");
    }
    options.insert(options.end(), target.options.begin(), target.options.end());
    return options;
}

}  // namespace

QtPrinter::QtPrinter(std::filesystem::path pdfFolder, Destination destination, PrintSystem* system)
    : pdfFolder_(std::move(pdfFolder)), destination_(destination),
      system_(system != nullptr ? *system : cupsPrintSystem())
{
}

std::unique_ptr<PrintJob> QtPrinter::startJob(const std::string& documentName, std::string& error)
{
    const PrintTarget& t = target();
    if (t.kind == PrintTarget::Kind::PdfFile && !t.name.empty())
        return pdfJob(documentName, t.name, false, t, error);

    std::optional<PrintQueue> queue;
    if (destination_ == Destination::DefaultPrinterElsePdf) {
        if (t.kind == PrintTarget::Kind::NamedPrinter)
            queue = system_.queue(t.name);
        if (!queue)
            queue = system_.queue({});
    }
    if (queue) {
        // The pages go into a file of their own that the print system takes at
        // the end; the file goes with the job.
        auto spool = std::make_shared<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/morvane-XXXXXX.pdf"));
        if (!spool->open()) {
            error = "The printer '" + queue->name + "' cannot be opened.";
            return nullptr;
        }
        spool->close();
        const PrintPaper paper = t.paper.name.empty() ? queue->paper : t.paper;
        auto job = pdfPages(documentName, spool->fileName().toStdString(), paper, t, false, queue->name);
        job->setSubmission([this, spool, name = queue->name, documentName,
                            options = jobOptions(t, paper)](std::string& why) {
            return system_.submit(name, spool->fileName().toStdString(), documentName, options, why) != 0;
        });
        if (!job->begin(error)) {
            error = "The printer '" + queue->name + "' cannot be opened.";
            return nullptr;
        }
        return job;
    }

    // No printer: the stand-in PDF file in the folder, or where the user says
    // when the folder cannot take it.
    const std::string file = (pdfFolder_ / (documentName + ".pdf")).string();
    if (auto job = pdfJob(documentName, file, true, t, error))
        return job;
    if (!ask_)
        return nullptr;
    const std::optional<std::string> chosen = ask_(file);
    if (!chosen || chosen->empty()) {
        error.clear();
        return nullptr;
    }
    return pdfJob(documentName, *chosen, true, t, error);
}

}  // namespace morvane
