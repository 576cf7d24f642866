/*
 * Finds print queues through Qt and hands finished PDF files to CUPS through libcups. queue turns
 * a queue name, or the default queue when the name is empty, into the queue's name and its default
 * paper with the margins its device leaves. submit merges the saved options of a "name/instance"
 * queue with the job's own, sends the file and returns the job number, or 0 with a reason in
 * `error`. cupsPrintSystem gives the single shared instance.
 */
#include "platform/qt/CupsPrintSystem.h"

#include "platform/qt/PaperLayout.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace morvane {

std::optional<PrintQueue> CupsPrintSystem::queue(const std::string& name) const
{
    const QPrinterInfo info =
        name.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(QString::fromStdString(name));
    if (info.isNull())
        return std::nullopt;
    // The queue's default paper with the margins the queue's device leaves.
    QPrinter printer(info, QPrinter::HighResolution);
    const QPageSize size = info.defaultPageSize();
    if (size.isValid())
        printer.setPageSize(size);
    return PrintQueue{info.printerName().toStdString(), toPrintPaper(printer.pageLayout())};
}

int CupsPrintSystem::submit(const std::string& queue, const std::string& pdfFile, const std::string& title,
                            const std::vector<std::pair<std::string, std::string>>& options, std::string& error)
{
    // "name/instance": the instance's saved options come first, the job's own
    // after them.
    const std::size_t slash = queue.find('/');
    const std::string name = queue.substr(0, slash);
    // "office/duplex" gives the name "office" and the instance "duplex"; "office" gives an empty
    // instance, so cupsGetNamedDest is passed nullptr.
    const std::string instance = slash == std::string::npos ? std::string() : queue.substr(slash + 1);
    int count = 0;
    cups_option_t* list = nullptr;
    if (cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(),
                                             instance.empty() ? nullptr : instance.c_str())) {
        for (int i = 0; i < dest->num_options; ++i)
            count = cupsAddOption(dest->options[i].name, dest->options[i].value, count, &list);
        cupsFreeDests(1, dest);
    }
    // cupsAddOption replaces an option already in the list, so a job option overrides the
    // instance's option of the same name.
    for (const auto& [option, value] : options)
        count = cupsAddOption(option.c_str(), value.c_str(), count, &list);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.c_str(), pdfFile.c_str(), title.c_str(), count, list);
    cupsFreeOptions(count, list);
    if (job == 0) {
        const char* why = cupsLastErrorString();
        // Falls back to a fixed message when libcups gives no reason.
        error = why != nullptr && *why != '\0' ? why : "The print system did not take the job.";
    }
    return job;
}

PrintSystem& cupsPrintSystem()
{
    // A function-local static, built on the first call and shared by every caller.
    static CupsPrintSystem system;
    return system;
}

}  // namespace morvane
