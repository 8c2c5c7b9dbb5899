/*
 * Draws a report table and arranges it under an image with a caption. The table view keeps its
 * fonts, colours and sizes and builds a short-lived printer for every measurement and every
 * painting. Both go through the same configure step, so the measured size and the drawn table rest
 * on equal settings. The sections create their items up front, take the content later through
 * setters, and fix the vertical positions during layout, once the image height can be used.
 */
#include "export/pdf/ReportTableView.h"

#include "export/pdf/ReportTablePrinter.h"

#include "qtgenerics/qthelpers/Units.h"

#include <QPainter>

#include <cmath>

namespace corv::reporting {

using qthelpers::PaintedItem;
using qthelpers::pointsToPixels;

namespace {

QFont styleFont(const qthelpers::TextStyle& style, int pointSize)
{
    // Qt keeps one substitution table for the whole application, so this also affects other fonts
    // that ask for the same family.
    QFont::insertSubstitutions(style.family, style.familySubstitutions);
    QFont font(style.family);
    font.setPointSize(pointSize);
    font.setWeight(static_cast<QFont::Weight>(style.weight));
    return reportFont(font);
}

// Converts each value on its own and keeps order and count, so an index still means the same
// column or row.
QList<int> toPixels(const QList<int>& points, int dpi)
{
    QList<int> pixels;
    pixels.reserve(points.size());
    for (int value : points) {
        pixels.append(pointsToPixels(value, dpi));
    }
    return pixels;
}

} // namespace

ReportTableView::ReportTableView(const qthelpers::TextStyle& normalStyle, const qthelpers::TextStyle& headerStyle)
    : textColor(normalStyle.color),
      bodyFont(styleFont(normalStyle, 9)),
      headerFont(styleFont(headerStyle, 9)),
      headerTextColor(headerStyle.color),
      headerBackground(headerStyle.backgroundColor),
      titleFont(styleFont(normalStyle, 13))
{
}

// Needs a non-null model, which both callers check first. The printer gets a raw pointer to the
// model; the view's shared pointer keeps the model alive while the local printer is in use.
void ReportTableView::configure(ReportTablePrinter& printer, int dpi) const
{
    printer.setCellMargins(pointsToPixels(cellMargins, dpi));
    printer.setBodyFont(bodyFont);
    printer.setHeaderFont(headerFont);
    QPen pen(QBrush(textColor, Qt::SolidPattern), gridPenWidth, Qt::SolidLine);
    printer.setGridPen(pen);
    printer.setBodyTextColor(textColor);
    printer.setHeaderTextColor(headerTextColor);
    printer.setHeaderBackground(headerBackground);
    printer.setCellMargins(pointsToPixels(cellMargins, dpi));
    printer.setModel(model.data());
    printer.setHeaders(model->header());
    printer.setDrawGrid(drawGrid);
    printer.setWrapBodyColumns(wrapBodyColumns);
    printer.setTableWidth(pointsToPixels(boxSize_.width(), dpi));
    printer.setMaxLines(maxLines);
    printer.setDefaultTextFlags(textFlags);
    printer.setTitle(model->title());
    printer.setTitleFont(titleFont);
    printer.setTitleColor(textColor);
    printer.setTitleMargins(QMargins(0, 0, 0, pointsToPixels(8, dpi)));
    printer.setFixedColumnWidths(toPixels(fixedColumnWidths, dpi));
    printer.setFixedRowHeights(toPixels(fixedRowHeights, dpi));
    // Fixed widths win: content fitting runs only when none were given. It comes last, when the
    // printer already has its model, fonts, margins and table width.
    if (fixedColumnWidths.isEmpty()) {
        printer.setFitColumnsToContent(model->fitColumnsToContent());
        printer.fitColumnStretchToContent();
    }
}

void ReportTableView::paint(QPainter* painter, const QRect& reference, int dpi)
{
    if (!model || model->rowCount() == 0) {
        return;
    }
    ReportTablePrinter printer(painter);
    configure(printer, dpi);
    // Only the corner of the rectangle matters here, because the table width was already set from
    // boxSize_ in configure.
    printer.paint(dpi, rectIn(reference, dpi).topLeft());
}

void ReportTableView::layout(QPainter* painter, int dpi)
{
    if (!model) {
        // Clears the size so that a measurement of an earlier model does not linger.
        size_ = QSize();
        return;
    }
    ReportTablePrinter printer(painter);
    configure(printer, dpi);
    size_ = printer.totalSize();
}

// Creates the items without placing them; placement is left to the derived section. The table view
// starts with a null model, which its paint and layout accept.
ReportImageTableSection::ReportImageTableSection(const ReportPageSettings* settings) : ReportSection(settings)
{
    image = QSharedPointer<qthelpers::PaintedImage>::create();
    image->setFitToImage(true);
    addItem(image);
    caption = reportText(settings->normalText, 9);
    caption->setMaxLines(1);
    caption->setElide(true);
    addItem(caption);
    table = makeTableView({});
    table->setGridPenWidth(2);
    addItem(table);
}

void ReportImageTableSection::setImage(const QImage& value)
{
    image->setImage(value);
}

void ReportImageTableSection::setCaption(const QString& value)
{
    caption->setText(value);
}

void ReportImageTableSection::setTableModel(const QSharedPointer<ReportTableModel>& value)
{
    table->setModel(value);
}

ReportImageSingleTableSection::ReportImageSingleTableSection(const ReportPageSettings* settings)
    : ReportImageTableSection(settings)
{
    // Image and table both start at the top of the content area, and layoutItems later moves the
    // table down. The caption box is half as wide and half as high: a 500 by 300 area gives 250 by
    // 150.
    const QRect c = contentRect;
    image->setPlacement(PaintedItem::TopLeft, c.left(), c.top(), c.size());
    caption->setPlacement(PaintedItem::TopRight, c.left(), c.top(),
                          QSize(static_cast<int>(std::lround(c.width() * 0.5)),
                                static_cast<int>(std::lround(c.height() * 0.5))));
    table->setPlacement(PaintedItem::TopLeft, c.left(), c.top(), c.size());
}

int ReportImageSingleTableSection::layoutItems(const QRect& window, int dpi, QPainter* painter)
{
    ReportSection::layoutItems(window, dpi, painter);
    // An empty image counts as height 0. With the image at 40 and 200 points high, the bottom is
    // 240, the caption goes to 245 and the table to 260; without an image they go to 45 and 60.
    const int imageBottom = image->offsetY() + (image->isEmpty() ? 0 : heightInPoints(*image, dpi));
    if (!caption->isEmpty()) {
        caption->setOffsetY(imageBottom + 5);
    }
    if (!table->isEmpty()) {
        table->setOffsetY(imageBottom + 20);
    }
    return table->offsetY();
}

QSize ReportImageSingleTableSection::availableImageSize(int dpi, QPainter* painter)
{
    // The table must be measured first, since the image gets the height it leaves over. The 20
    // points are the same gap that layoutItems puts between image and table. With 700 pixels of
    // content, a table of 200 and a gap of 40, the image gets 460.
    table->updateSize(painter, dpi);
    const int tableHeight = table->size().isValid() ? table->size().height() : 0;
    return {pointsToPixels(contentRect.width(), dpi),
            pointsToPixels(contentRect.height(), dpi) - tableHeight - pointsToPixels(20, dpi)};
}

PageMutipleTable::PageMutipleTable(const ReportPageSettings* settings, const QString& titleText,
                                   const QString& subtitleText, const QList<QSharedPointer<ReportTableModel>>& tables)
    : ReportCustomSection(settings)
{
    setTitle(titleText);
    setSubtitle(subtitleText);
    for (const auto& model : tables) {
        addTable(model);
    }
}

} // namespace corv::reporting
