// The paper of the core's print targets as Qt's page layout, and back.
#pragma once

#include "platform/Printer.h"

#include <QPageLayout>

namespace morvane {

PrintPaper toPrintPaper(const QPageLayout& layout);
// The page size is the standard one of the paper's extent where there is one.
QPageLayout toPageLayout(const PrintPaper& paper);

}  // namespace morvane
