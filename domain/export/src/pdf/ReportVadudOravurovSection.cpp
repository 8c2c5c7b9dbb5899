/*
 * Builds a section whose texts and tables stand one below the other. Each add method registers its
 * item with the section and also appends it to flow together with a gap, so the order of the calls
 * is the order on the page. The heading is kept outside flow. Layout walks flow and places every
 * item under the one before it.
 */
#include "export/pdf/ReportVadudOravurovSection.h"

namespace corv::reporting {

using qthelpers::PaintedItem;

ReportVadudOravurovSection::ReportVadudOravurovSection(const ReportPageSettings* settings) : ReportSection(settings) {}

// Gives every text the same starting corner; the vertical position comes later, from layoutItems.
QSharedPointer<qthelpers::PaintedText> ReportVadudOravurovSection::flowText(const qthelpers::TextStyle& style,
                                                                           int pointSize, int lines,
                                                                           const QString& text)
{
    auto item = reportText(style, pointSize);
    item->setPlacement(PaintedItem::TopLeft, contentRect.left(), contentRect.top(), contentRect.size());
    item->setAlignment(Qt::AlignLeft | Qt::TextWordWrap);
    item->setElide(true);
    item->setMaxLines(lines);
    item->setText(text);
    addItem(item);
    return item;
}

void ReportVadudOravurovSection::setHeading(const QString& text)
{
    qthelpers::TextStyle style = pageSettings->normalText;
    style.italic = true;
    heading = flowText(style, 11, 1, text);
}

void ReportVadudOravurovSection::addText(const QString& text, int gap)
{
    lastText = flowText(pageSettings->normalText, 9, 1, text);
    // The gap is the space above this item. Zero or less selects the default, so 0 gives 5 and 8
    // stays 8.
    flow.append({lastText, gap <= 0 ? 5 : gap});
}

void ReportVadudOravurovSection::addParagraph(const QString& text)
{
    lastText = flowText(pageSettings->normalText, 9, 100, text);
    flow.append({lastText, 5});
}

void ReportVadudOravurovSection::addTitle(const QString& text, int gap)
{
    qthelpers::TextStyle style = pageSettings->headerText;
    style.color = QColor(Qt::black);
    lastText = flowText(style, 11, 1, text);
    flow.append({lastText, gap <= 0 ? 20 : gap});
}

void ReportVadudOravurovSection::addTable(const QSharedPointer<ReportTableModel>& model)
{
    const int count = model ? model->columnCount() : 0;
    // A null model or one without columns adds nothing, which also keeps the division below from
    // dividing by zero.
    if (count < 1) {
        return;
    }
    table = makeTableView(model);
    table->setPlacement(PaintedItem::TopLeft, contentRect.left(), contentRect.top(), contentRect.size());
    table->setCellMargins(QMargins(4, 9, 4, 9));
    // Whole-number division: 500 points over 3 columns gives 166 each and leaves 2 points unused.
    table->setFixedColumnWidths(QList<int>(count, contentRect.width() / count));
    addItem(table);
    flow.append({table, 20});
}

int ReportVadudOravurovSection::layoutItems(const QRect& window, int dpi, QPainter* painter)
{
    if (flow.isEmpty()) {
        return 0;
    }
    const int result = ReportSection::layoutItems(window, dpi, painter);
    const PaintedItem* previous = nullptr;
    if (heading && !heading->isEmpty()) {
        heading->setOffsetY(below(*subtitle, dpi, 5));
        previous = heading.data();
    }
    // Offsets build on one another, so the items must be visited in order. Without a heading the
    // first item keeps its own placement and its gap is not used.
    for (const auto& [item, gap] : flow) {
        if (previous) {
            item->setOffsetY(below(*previous, dpi, gap));
        }
        previous = item.data();
    }
    return result;
}

} // namespace corv::reporting
