/*
 * Arranges a layer image with its details table, legend and statistics in one of two ways. In mode
 * 0 the image spans the page with tables and legend below it; in mode 1 it fills the left column
 * with the rest at its right. updateItemSizes gives each item its column and width, then
 * layoutItems stacks them using the measured heights. The two page classes at the end fill such a
 * section and work out the size at which the image should be rendered, PageImageLayer by trying
 * both modes.
 */
#include "export/pdf/ReportImageLayerSection.h"

#include "export/pdf/PdfReportDocument.h"

#include "qtgenerics/qthelpers/Units.h"

#include <QPainter>

namespace corv::reporting {

using qthelpers::PaintedItem;

ReportImageLayerSection::ReportImageLayerSection(const ReportPageSettings* settings, int initialMode)
    : ReportImageTableSection(settings), layoutMode(initialMode)
{
    // Two equal columns with a gap of 12 points: a content width of 540 gives columns of 264, the
    // right one starting 276 from the left edge.
    const int a = (contentRect.width() - 12) / 2;
    leftColumn = QRect(contentRect.left(), 142, a, contentRect.height());
    rightColumn = QRect(contentRect.left() + a + 12, 142, a, contentRect.height());
    legendTitle = reportText(settings->normalText, 13);
    addItem(legendTitle);
    legendImage = QSharedPointer<qthelpers::PaintedImage>::create();
    legendImage->setFitToImage(true);
    addItem(legendImage);
    visualizationSettingsTable = makeTableView({});
    statisticsTable = makeTableView({});
    visualizationTable = makeTableView({});
    for (const auto& view : {visualizationSettingsTable, statisticsTable, visualizationTable}) {
        view->setFixedRowHeights({view == visualizationTable ? 17 : 15});
        view->setCellMargins(QMargins(0, 0, 5, 0));
        view->setDrawGrid(false);
        addItem(view);
    }
    rebuildFlow();
}

// The flow lists what is stacked under the image and the gap above each item. It is empty in mode
// 1, where the table stands beside the image.
void ReportImageLayerSection::rebuildFlow()
{
    flow.clear();
    if (layoutMode == 0) {
        flow.append({caption, 5});
        flow.append({table, 20});
    }
}

// Only switches the mode and the flow. Items keep their old places until updateItemSizes and
// layoutItems run again.
void ReportImageLayerSection::setLayoutMode(int value)
{
    if (value != layoutMode) {
        layoutMode = value;
        rebuildFlow();
    }
}

void ReportImageLayerSection::setLegend(const QImage& image, const QString& titleText)
{
    // Without a picture the title is emptied as well, so that it takes no room and no heading is
    // printed for a missing legend.
    if (image.isNull()) {
        legendTitle->setText(QString());
        return;
    }
    legendImage->setImage(image);
    legendTitle->setText(titleText);
}

void ReportImageLayerSection::setVisualizationSettingsModel(const QSharedPointer<ReportTableModel>& model)
{
    visualizationSettingsTable->setModel(model);
}

void ReportImageLayerSection::setStatisticsModel(const QSharedPointer<ReportTableModel>& model)
{
    statisticsTable->setModel(model);
}

void ReportImageLayerSection::setVisualizationModel(const QSharedPointer<ReportTableModel>& model)
{
    visualizationTable->setModel(model);
}

// Height in points. An item that is empty or not yet measured counts as 0, so the sums in
// layoutItems need no special cases.
int ReportImageLayerSection::heightOf(const PaintedItem& item, int dpi)
{
    if (item.isEmpty() || !item.size().isValid()) {
        return 0;
    }
    return qthelpers::pixelsToPoints(item.size().height(), dpi);
}

// Sets columns and widths only; the vertical positions given here are starting values that
// layoutItems replaces for the stacked items. The base class comes last so that it measures the
// items with these widths.
void ReportImageLayerSection::updateItemSizes(int dpi, QPainter* painter)
{
    const QRect& right = rightColumn;
    if (legendImage->isEmpty()) {
        if (!visualizationTable->isEmpty()) {
            visualizationTable->setPlacement(PaintedItem::TopLeft, right.left(), right.top(), right.size());
        }
    } else {
        for (const QSharedPointer<PaintedItem>& item : {QSharedPointer<PaintedItem>(legendTitle),
                                                        QSharedPointer<PaintedItem>(legendImage),
                                                        QSharedPointer<PaintedItem>(visualizationSettingsTable),
                                                        QSharedPointer<PaintedItem>(statisticsTable)}) {
            item->setPlacement(PaintedItem::TopLeft, right.left(), right.top(), right.size());
        }
    }
    if (layoutMode == 0) {
        // With nothing to show on the right, caption and table may use the full content width
        // instead of the left column.
        const bool alone = legendImage->isEmpty() && visualizationTable->isEmpty();
        for (const auto& entry : flow) {
            if (alone) {
                entry.first->setPlacement(PaintedItem::TopLeft, contentRect.left(), contentRect.top(), contentRect.size());
            } else {
                entry.first->setPlacement(PaintedItem::TopLeft, leftColumn.left(), leftColumn.top(), leftColumn.size());
            }
        }
    } else {
        table->setPlacement(PaintedItem::TopLeft, right.left(), right.top(), right.size());
    }
    ReportSection::updateItemSizes(dpi, painter);
}

int ReportImageLayerSection::layoutItems(const QRect& window, int dpi, QPainter* painter)
{
    // The base layout comes first; the code below then moves the items according to the heights
    // measured so far.
    const int result = ReportSection::layoutItems(window, dpi, painter);
    const bool hasLegend = !legendImage->isEmpty();
    if (layoutMode == 0) {
        int legendHeight = 0;
        if (hasLegend) {
            legendImage->updateSize(painter, dpi);
            // The 34 is the sum of the gaps used further down: 2 under the title, 16 under the
            // legend and 16 between the two tables.
            legendHeight = heightOf(*legendTitle, dpi) + heightOf(*legendImage, dpi) +
                           heightOf(*visualizationSettingsTable, dpi) + heightOf(*statisticsTable, dpi) + 34;
        }
        image->setPlacement(PaintedItem::TopLeft, contentRect.left(), contentRect.top(), contentRect.size());
        // The image gets the height left over by the taller of table and legend, less the gap of
        // 20 beneath it. With a content height of 650, a table of 120 and a legend block of 200,
        // that is 650 - 200 - 20 = 430.
        image->setBoxSize(QSize(contentRect.width(),
                                contentRect.height() - std::max(heightOf(*table, dpi), legendHeight) - 20));
        image->updateSize(painter, dpi);
        PaintedItem* previous = image.data();
        for (const auto& entry : flow) {
            // An empty item is passed over together with its gap, so without a caption the table
            // hangs 20 below the image itself.
            if (entry.first->isEmpty()) {
                continue;
            }
            entry.first->setOffsetY(below(*previous, dpi, entry.second));
            previous = entry.first.data();
        }
        if (!hasLegend) {
            if (!visualizationTable->isEmpty()) {
                visualizationTable->setOffsetY(below(*image, dpi, 20));
            }
        } else {
            legendTitle->setOffsetY(below(*image, dpi, 20));
            legendImage->setOffsetY(legendTitle->offsetY() + heightOf(*legendTitle, dpi) + 2);
            visualizationSettingsTable->setOffsetY(legendImage->offsetY() + heightOf(*legendImage, dpi) + 16);
            statisticsTable->setOffsetY(visualizationSettingsTable->offsetY() +
                                        heightOf(*visualizationSettingsTable, dpi) + 16);
        }
    } else {
        image->setPlacement(PaintedItem::TopLeft, leftColumn.left(), leftColumn.top(), leftColumn.size());
        image->updateSize(painter, dpi);
        // In mode 1 the table heads the right column, so the legend or the visualization table
        // starts 15 below its lower edge, whatever the height of the image.
        const int tableBottom = table->offsetY() + heightOf(*table, dpi);
        if (hasLegend) {
            legendTitle->setOffsetY(tableBottom + 15);
            legendImage->setOffsetY(legendTitle->offsetY() + heightOf(*legendTitle, dpi) + 2);
            visualizationSettingsTable->setOffsetY(legendImage->offsetY() + heightOf(*legendImage, dpi) + 16);
            statisticsTable->setOffsetY(visualizationSettingsTable->offsetY() +
                                        heightOf(*visualizationSettingsTable, dpi) + 16);
        } else if (!visualizationTable->isEmpty()) {
            visualizationTable->setOffsetY(tableBottom + 15);
        }
    }
    return result;
}

// Lays the section out in both modes and prefers the one with the wider image; a tie keeps mode 0.
// Widths of 900 and 1100 thus choose mode 1. The previous mode is restored at the end, but the
// items still stand where the last trial put them, so a regular layout has to follow.
QPair<int, QSize> ReportImageLayerSection::chooseLayoutMode(int dpi, QPainter* painter)
{
    const int remembered = layoutMode;
    const QRect window = painter ? painter->window() : QRect();
    setLayoutMode(0);
    updateItemSizes(dpi, painter);
    layoutItems(window, dpi, painter);
    const int w0 = image->size().width();
    setLayoutMode(1);
    updateItemSizes(dpi, painter);
    layoutItems(window, dpi, painter);
    const int w1 = image->size().width();
    const int chosen = w0 < w1 ? 1 : 0;
    setLayoutMode(chosen);
    // The chosen mode is laid out once more with fit-to-image off, and the size returned comes
    // from that pass. The flag is put back afterwards because it also governs the real layout.
    const bool fit = image->fitToImage();
    image->setFitToImage(false);
    updateItemSizes(dpi, painter);
    layoutItems(window, dpi, painter);
    const QSize size = image->size();
    image->setFitToImage(fit);
    setLayoutMode(remembered);
    return {chosen, size};
}

// The section starts with a blank image of the expected pixel size, so the layout can be tried
// before the real one is rendered. One bit per pixel keeps it small: 4000 x 3000 pixels take about
// 1.5 MB instead of 48 MB at 32 bits.
PageImageLayer::PageImageLayer(const ReportPageSettings* settings, const QString& titleText,
                               const QString& subtitleText, const QSize& imagePixelSize, const QImage& legend,
                               const QString& legendTitleText,
                               const QSharedPointer<ReportTableModel>& visualizationSettings,
                               const QSharedPointer<ReportTableModel>& statistics,
                               const QSharedPointer<ReportTableModel>& details,
                               const QSharedPointer<ReportTableModel>& visualization)
    : ReportImageLayerSection(settings, 0)
{
    setTitle(titleText);
    setSubtitle(subtitleText);
    setTableModel(details);
    setLegend(legend, legendTitleText);
    setVisualizationSettingsModel(visualizationSettings);
    setStatisticsModel(statistics);
    setVisualizationModel(visualization);
    // An empty size would make a null placeholder, which the section counts as no image at all and
    // then leaves out of the layout trials; one pixel keeps it measurable.
    setImage(QImage(imagePixelSize.expandedTo(QSize(1, 1)), QImage::Format_Mono));
}

void PageImageLayer::computeImageSize(PdfReportDocument& document)
{
    // Needs the tables, legend and placeholder to be in place, since their sizes decide the mode.
    // The mode is set here because chooseLayoutMode leaves the former one active.
    const auto [chosen, size] = chooseLayoutMode(PdfReportDocument::kResolution, document.painter());
    m_imageSize = size;
    setLayoutMode(chosen);
}

// Keeps its own pointer to the table model, because computeImageSize has to hand the same table to
// a second section.
PageImageSingleTable::PageImageSingleTable(const ReportPageSettings* settings, const QString& titleText,
                                           const QString& subtitleText, const QString& captionText,
                                           const QSharedPointer<ReportTableModel>& tableModel)
    : ReportImageLayerSection(settings, 0), model(tableModel)
{
    setTitle(titleText);
    setSubtitle(subtitleText);
    setCaption(captionText);
    setTableModel(tableModel);
}

void PageImageSingleTable::computeImageSize(PdfReportDocument& document)
{
    // A temporary section with the same page settings and table measures the room left for the
    // image, so this section's own items are not moved by the measurement.
    ReportImageSingleTableSection probe(pageSettings);
    probe.setTableModel(model);
    m_imageSize = probe.availableImageSize(PdfReportDocument::kResolution, document.painter());
}

} // namespace corv::reporting
