/*
 * Lays out annotation pictures with their captions in two columns, each pair taking a picture row
 * and a caption row of one table. fillGrid adds pairs until the page is full and returns the
 * entries that did not fit, in their order, so that the caller can place them in a further
 * section. computeImageSize gives the pixel size at which the pictures should be rendered for a
 * cell.
 */
#include "export/pdf/ReportAnnotationsSection.h"

#include "export/pdf/PdfReportDocument.h"

#include "qtgenerics/qthelpers/Units.h"

namespace corv::reporting {

ReportAnnotationsSection::ReportAnnotationsSection(const ReportPageSettings* settings, const QString& titleText,
                                                   const QString& subtitleText)
    : ReportSection(settings)
{
    setTitle(titleText);
    setSubtitle(subtitleText);
    model = QSharedPointer<ReportTableModel>::create(QString());
    table = makeTableView(model);
    table->setPlacement(qthelpers::PaintedItem::TopLeft, contentRect.left(), contentRect.top(), contentRect.size());
    table->setCellMargins(QMargins(0, 0, 0, 0));
    table->setDrawGrid(false);
    table->setWrapBodyColumns(true);
    addItem(table);
}

int ReportAnnotationsSection::cellWidth() const
{
    return (contentRect.width() + 12) / 2;
}

// In points, like cellWidth: a cell 270 wide gives a picture 247 high on A4 and 225 on other
// formats.
int ReportAnnotationsSection::pictureHeight() const
{
    return pageSettings->isA4() ? cellWidth() - 23 : cellWidth() - 45;
}

void ReportAnnotationsSection::computeImageSize(PdfReportDocument& /*document*/)
{
    m_imageSize = qthelpers::pointsToPixels(QSize(cellWidth(), pictureHeight()), PdfReportDocument::kResolution);
}

QList<ImageWithCaption> ReportAnnotationsSection::fillGrid(const QList<ImageWithCaption>& entries, int dpi,
                                                           QPainter* painter)
{
    const int b = cellWidth();
    const int p = pictureHeight();
    const int captionHeight = static_cast<int>(p / 2.3);
    QList<int> heights;
    // Two heights per pair; the extra pair covers the single entry left over by an odd count. Five
    // entries give 5 / 2 + 1 = 3 pairs, thus six heights.
    for (qsizetype pair = 0; pair < entries.size() / 2 + 1; ++pair) {
        heights << p << captionHeight;
    }
    table->setFixedColumnWidths({b, 12, b});
    table->setFixedRowHeights(heights);
    table->setMaxLines(8);
    table->setTextFlags(Qt::AlignLeft | Qt::AlignTop);
    relayout(QRect(), dpi, painter);
    const int limit = contentRect.top() + contentRect.height();
    int used = 0;
    QList<ImageWithCaption> leftovers;
    qsizetype j = 0;
    while (j < entries.size()) {
        const bool hasPartner = j + 1 < entries.size();
        if (used >= limit) {
            leftovers.append(entries[j]);
            if (hasPartner) {
                leftovers.append(entries[j + 1]);
            }
            j += 2;
            continue;
        }
        // An entry with neither picture nor text on the left is dropped, and stepping by one makes
        // the next entry the left one of the following pair.
        if (entries[j].image.isNull() && entries[j].caption.text.isEmpty()) {
            ++j;
            continue;
        }
        const QVariant emptyText = QString();
        model->addRow({entries[j].image, emptyText, hasPartner ? QVariant(entries[j + 1].image) : emptyText});
        model->addRow({QVariant::fromValue(entries[j].caption), emptyText,
                       hasPartner ? QVariant::fromValue(entries[j + 1].caption) : emptyText});
        relayout(QRect(), dpi, painter);
        // The table starts at the content top, so its bottom edge (offset plus height), not its
        // height alone, is what must stay above the bottom limit; the height alone would let the
        // last pair run off the page by the top margin.
        used = table->offsetY() + (table->size().isValid() ? qthelpers::pixelsToPoints(table->size().height(), dpi) : 0);
        // Picture and caption rows go together, so a caption never parts from its picture. With a
        // limit of 750, a table top of 100 and 354 per pair, the first pair ends at 454 and the
        // second at 808, so the second is taken out. The variable used keeps the 808, which sends
        // all later pairs to the leftovers and preserves their order.
        if (used > limit) {
            model->removeLastRow();
            model->removeLastRow();
            leftovers.append(entries[j]);
            if (hasPartner) {
                leftovers.append(entries[j + 1]);
            }
        }
        j += 2;
    }
    // Measures the table again, as rows may have been removed since the last layout.
    relayout(QRect(), dpi, painter);
    return leftovers;
}

} // namespace corv::reporting
