// The print spooler through CUPS: its queues as Qt lists them, and jobs sent
// with libcups, which answers whether the spooler took them.
#pragma once

#include "platform/PrintSystem.h"

namespace morvane {

class CupsPrintSystem : public PrintSystem {
public:
    std::optional<PrintQueue> queue(const std::string& name) const override;
    int submit(const std::string& queue, const std::string& pdfFile, const std::string& title,
               const std::vector<std::pair<std::string, std::string>>& options, std::string& error) override;
};

// The one the program uses.
PrintSystem& cupsPrintSystem();

}  // namespace morvane
