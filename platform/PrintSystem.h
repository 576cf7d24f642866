// Stands for the system's print spooler: finds its queues and takes print jobs
// from the program. The program uses the one of platform/qt/CupsPrintSystem.h;
// tests answer and record in a fake, so that they reach no real spooler.
#pragma once

#include "platform/Printer.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvane {

struct PrintQueue {
    std::string name;
    PrintPaper paper;  // the queue's default paper with its printable margins
};

class PrintSystem {
public:
    virtual ~PrintSystem() = default;

    // The queue of that name, or the default queue where the name is empty;
    // nothing where there is no such queue.
    virtual std::optional<PrintQueue> queue(const std::string& name) const = 0;

    // Sends a PDF file to a queue as one job with the given options (name and
    // value). The spooler's job number; 0 when the spooler did not take the
    // job, and `error` then holds the reason it gave.
    virtual int submit(const std::string& queue, const std::string& pdfFile, const std::string& title,
                       const std::vector<std::pair<std::string, std::string>>& options, std::string& error) = 0;
};

}  // namespace morvane
