#pragma once

#include "export/pdf/ReportTablePrinter.h"
#include "export/pdf/ReportTableView.h"

#include <QImage>
#include <QList>
#include <QSize>

class PdfReportDocument;

namespace corv::reporting {

// One cell of the close-up grid: a picture and its caption; both empty make a blank cell.
struct ImageWithCaption {
    QImage image;
    TextTableItem caption;
};

// A two-column grid of pictures with captions filling one page; what does not fit is handed back.
class ReportAnnotationsSection : public ReportSection {
public:
    ReportAnnotationsSection(const ReportPageSettings* settings, const QString& title, const QString& subtitle);

    void computeImageSize(PdfReportDocument& document);
    QSize imageSize() const { return m_imageSize; }
    // Pairs of entries, as many as fit on the page; returns the rest in the given order.
    QList<ImageWithCaption> fillGrid(const QList<ImageWithCaption>& entries, int dpi, QPainter* painter);

protected:
    // Column width (b, 12, b) and picture height of the grid, in points.
    int cellWidth() const;
    int pictureHeight() const;

    QSharedPointer<ReportTableModel> model;
    QSharedPointer<ReportTableView> table;
    QSize m_imageSize;
};

} // namespace corv::reporting
