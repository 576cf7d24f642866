/*
 * Converts between Qt's page layout and the core's PrintPaper, with every extent and margin in
 * points. The paper's name is the Qt page size key. On the way back, the size is fuzzily matched,
 * so an extent close to a standard paper gets that standard size.
 */
#include "platform/qt/PaperLayout.h"

#include <QPageSize>
#include <QSizeF>

namespace morvane {

PrintPaper toPrintPaper(const QPageLayout& layout)
{
    PrintPaper paper;
    paper.name = layout.pageSize().key().toStdString();
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    paper.width = size.width();
    paper.height = size.height();
    paper.landscape = layout.orientation() == QPageLayout::Landscape;
    const QMarginsF margins = layout.margins(QPageLayout::Point);
    paper.left = margins.left();
    paper.top = margins.top();
    paper.right = margins.right();
    paper.bottom = margins.bottom();
    return paper;
}

QPageLayout toPageLayout(const PrintPaper& paper)
{
    const QPageSize size(QSizeF(paper.width, paper.height), QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    return QPageLayout(size, paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(paper.left, paper.top, paper.right, paper.bottom), QPageLayout::Point);
}

}  // namespace morvane
