#pragma once

#include "export/pdf/AbstractAnnotationsPdfPages.h"

#include <QGeoRectangle>

namespace exportLayersPdf {

// The boundaries-and-obstacles pages of an operation layer: the summary map of its prescription
// boundaries and obstacles, their table (name, type, area) and a close-up of each.
class TOpsBoundariesObstaclesPdfPages : public AbstractAnnotationsPdfPages {
public:
    using AbstractAnnotationsPdfPages::AbstractAnnotationsPdfPages;

    QString statisticsText(LayerItem* item) const override;
    void pageHook(PdfReportDocument& document, std::shared_ptr<AnnotationsBaseData> data) override;
    std::shared_ptr<AnnotationsBaseData> createData(const AnnotationFilter& filter) override;
    void setExtent(const QGeoRectangle& value) { extent = value; }

protected:
    // The three cells of one item's row.
    static QList<QVariant> tableRow(LayerItem* item);

private:
    QGeoRectangle extent;
};

} // namespace exportLayersPdf
