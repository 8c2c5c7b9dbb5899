#pragma once

#include "export/pdf/ReportTableView.h"

#include <QList>
#include <QPair>

namespace corv::reporting {

// A page of free-flowing content: an optional heading, then texts, paragraphs, titles and tables
// one below the other, each after its own gap (points).
class ReportVadudOravurovSection : public ReportSection {
public:
    explicit ReportVadudOravurovSection(const ReportPageSettings* settings);

    int layoutItems(const QRect& window, int dpi, QPainter* painter) override;

    void setHeading(const QString& text);
    // One line; a gap of 0 or less means 5.
    void addText(const QString& text, int gap);
    // Up to 100 lines, 5 below the previous item.
    void addParagraph(const QString& text);
    // One line in the header style (black); a gap of 0 or less means 20.
    void addTitle(const QString& text, int gap);
    // Only a model with columns; equal fixed column widths over the content width.
    void addTable(const QSharedPointer<ReportTableModel>& model);


protected:
    QSharedPointer<qthelpers::PaintedText> flowText(const qthelpers::TextStyle& style, int pointSize, int lines,
                                                    const QString& text);

    QSharedPointer<qthelpers::PaintedText> heading;
    QSharedPointer<qthelpers::PaintedText> lastText;
    QSharedPointer<ReportTableView> table;
    QList<QPair<QSharedPointer<qthelpers::PaintedItem>, int>> flow;
};

} // namespace corv::reporting
