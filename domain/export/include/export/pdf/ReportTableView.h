#pragma once

#include "export/pdf/ReportSection.h"
#include "export/pdf/ReportTableModel.h"

#include "qtgenerics/qthelpers/PaintedItem.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMargins>
#include <QSharedPointer>

class QPainter;

namespace corv::reporting {

class ReportTablePrinter;

// A painted item showing a report table through a fresh table printer at every measure or paint.
// Lengths are points except the grid pen width (device pixels).
class ReportTableView : public qthelpers::PaintedItem {
public:
    ReportTableView(const qthelpers::TextStyle& normalStyle, const qthelpers::TextStyle& headerStyle);

    // Not painted at all (not even title or header) when the model has no rows.
    void paint(QPainter* painter, const QRect& reference, int dpi) override;
    // The printer's total size; invalid without model or when the printer fails.
    void layout(QPainter* painter, int dpi) override;
    using PaintedItem::layout;
    bool isEmpty() const override { return model.isNull(); }

    void setModel(const QSharedPointer<ReportTableModel>& value) { model = value; }
    void setFixedColumnWidths(const QList<int>& points) { fixedColumnWidths = points; }
    void setFixedRowHeights(const QList<int>& points) { fixedRowHeights = points; }
    void setCellMargins(const QMargins& points) { cellMargins = points; }
    void setDrawGrid(bool value) { drawGrid = value; }
    void setWrapBodyColumns(bool value) { wrapBodyColumns = value; }
    void setMaxLines(int value) { maxLines = value; }
    void setTextFlags(int value) { textFlags = value; }
    void setGridPenWidth(int pixels) { gridPenWidth = pixels; }

private:
    // The printer set up for `dpi` as this view paints with it.
    void configure(ReportTablePrinter& printer, int dpi) const;

    QColor textColor;
    QFont bodyFont;
    QFont headerFont;
    QColor headerTextColor;
    QColor headerBackground;
    QFont titleFont;
    QSharedPointer<ReportTableModel> model;
    QList<int> fixedColumnWidths;
    QList<int> fixedRowHeights;
    QMargins cellMargins{9, 9, 9, 9};
    bool drawGrid = true;
    bool wrapBodyColumns = false;
    int maxLines = 6;
    int textFlags = Qt::AlignLeft | Qt::AlignVCenter;
    int gridPenWidth = 1;
};

// A page with one image, one caption and one table.
class ReportImageTableSection : public ReportSection {
public:
    explicit ReportImageTableSection(const ReportPageSettings* settings);

    void setImage(const QImage& value);
    void setCaption(const QString& value);
    void setTableModel(const QSharedPointer<ReportTableModel>& value);

protected:
    QSharedPointer<qthelpers::PaintedImage> image;
    QSharedPointer<qthelpers::PaintedText> caption;
    QSharedPointer<ReportTableView> table;
};

// Image on top, caption 5 and table 20 points below it.
class ReportImageSingleTableSection : public ReportImageTableSection {
public:
    explicit ReportImageSingleTableSection(const ReportPageSettings* settings);

    int layoutItems(const QRect& window, int dpi, QPainter* painter) override;
    // The content width, and the content height less the table and a 20-point gap, in pixels.
    QSize availableImageSize(int dpi, QPainter* painter);
};

// Several tables one below the other.
class PageMutipleTable : public ReportCustomSection {
public:
    PageMutipleTable(const ReportPageSettings* settings, const QString& title, const QString& subtitle,
                     const QList<QSharedPointer<ReportTableModel>>& tables);
};

} // namespace corv::reporting
