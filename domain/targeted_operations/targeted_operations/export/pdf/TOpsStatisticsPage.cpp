/*
 * Lays out a page with the image on top, the main table below it and the extra tables side by side
 * under that. computeImageSize runs before the image exists, so that it can be rendered to fit;
 * layoutItems later places the items from top to bottom, each from the measured end of the one
 * above.
 */
#include "targeted_operations/export/pdf/TOpsStatisticsPage.h"

#include "export/pdf/PdfReportDocument.h"

#include "qtgenerics/qthelpers/Units.h"

#include <cmath>

namespace exportLayersPdf {

using corv::qthelpers::PaintedItem;
using corv::reporting::ReportTableModel;

TOpsStatisticsPage::TOpsStatisticsPage(const corv::reporting::ReportPageSettings* settings, const QString& titleText,
                                       const QString& subtitleText, const QSharedPointer<ReportTableModel>& main,
                                       const QList<QSharedPointer<ReportTableModel>>& extraTables)
    : ReportImageTableSection(settings), mainTable(main)
{
    setTitle(titleText);
    setSubtitle(subtitleText);
    setTableModel(main);
    for (const auto& model : extraTables) {
        auto view = makeTableView(model);
        view->setMaxLines(2);
        // The view is also kept in extraTableViews, through which layoutItems positions it.
        addItem(view);
        extraTableViews.append(view);
    }
}

void TOpsStatisticsPage::computeImageSize(PdfReportDocument& document)
{
    // A throwaway section holding just the main table does the measuring, so this page's own items
    // are not touched.
    corv::reporting::ReportImageSingleTableSection probe(pageSettings);
    probe.setTableModel(mainTable);
    imagePixels = probe.availableImageSize(PdfReportDocument::kResolution, document.painter());
}

void TOpsStatisticsPage::updateItemSizes(int dpi, QPainter* painter)
{
    table->setPlacement(PaintedItem::TopLeft, contentRect.left(), contentRect.top(), contentRect.size());
    for (const auto& view : extraTableViews) {
        view->setPlacement(PaintedItem::TopLeft, contentRect.left(), contentRect.top(), contentRect.size());
    }
    ReportSection::updateItemSizes(dpi, painter);
}

int TOpsStatisticsPage::layoutItems(const QRect& window, int dpi, QPainter* painter)
{
    // The base class runs first; the placements below then override its positions, while its
    // result is returned unchanged.
    const int result = ReportSection::layoutItems(window, dpi, painter);
    image->setPlacement(PaintedItem::TopLeft, contentRect.left(), contentRect.top(), contentRect.size());
    const int firstExtra = extraTableViews.isEmpty() ? 0 : heightInPoints(*extraTableViews.first(), dpi);
    // A content height of 700 points with a table of 200 and a first extra table of 30 gives a box
    // 450 high.
    image->setBoxSize(QSize(contentRect.width(), contentRect.height() - heightInPoints(*table, dpi) - firstExtra - 20));
    image->updateSize(painter, dpi);
    const int imageBottom = image->offsetY() + heightInPoints(*image, dpi);
    if (!table->isEmpty()) {
        table->setOffsetY(imageBottom + 20);
    }
    // Read after the table has moved, since the extra tables hang from its new bottom edge.
    const int tableBottom = table->offsetY() + heightInPoints(*table, dpi);
    for (const auto& view : extraTableViews) {
        if (!view->isEmpty()) {
            view->setOffsetY(tableBottom + 20);
            view->updateSize(painter, dpi);
        }
    }
    // The extra tables stand in one row, 20 points apart.
    QSharedPointer<corv::reporting::ReportTableView> placed = extraTableViews.isEmpty() ? nullptr : extraTableViews.first();
    // Widths are in pixels and offsets in points, hence the conversion: a table at 40 that is 100
    // points wide puts the next at 160. Empty tables are skipped without leaving a gap.
    for (int i = 1; i < extraTableViews.size(); ++i) {
        const auto& view = extraTableViews[i];
        if (view->isEmpty()) {
            continue;
        }
        // A table without fitted columns measures to its cells, so the row stays within the page.
        view->setOffsetX(placed->offsetX() + corv::qthelpers::pixelsToPoints(placed->size().width(), dpi) + 20);
        view->updateSize(painter, dpi);
        placed = view;
    }
    return result;
}

} // namespace exportLayersPdf
