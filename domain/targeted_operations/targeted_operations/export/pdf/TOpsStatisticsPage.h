#pragma once

#include "export/pdf/ReportTableView.h"

#include <QList>
#include <QSharedPointer>
#include <QSize>

class PdfReportDocument;

namespace exportLayersPdf {

// The page of a prescription: the map, the prescription table under it and a row of small tables
// under that table, 20 points apart.
class TOpsStatisticsPage : public corv::reporting::ReportImageTableSection {
public:
    TOpsStatisticsPage(const corv::reporting::ReportPageSettings* settings, const QString& title,
                       const QString& subtitle, const QSharedPointer<corv::reporting::ReportTableModel>& mainTable,
                       const QList<QSharedPointer<corv::reporting::ReportTableModel>>& extraTables);

    void updateItemSizes(int dpi, QPainter* painter) override;
    int layoutItems(const QRect& window, int dpi, QPainter* painter) override;

    // The area the map may take: the content width, the content height less the main table and a
    // 20-point gap (pixels at 300 dpi).
    void computeImageSize(PdfReportDocument& document);
    QSize imageSize() const { return imagePixels; }

private:
    QList<QSharedPointer<corv::reporting::ReportTableView>> extraTableViews;
    QSharedPointer<corv::reporting::ReportTableModel> mainTable;
    QSize imagePixels;
};

} // namespace exportLayersPdf
