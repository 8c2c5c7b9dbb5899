#pragma once

#include "export/pdf/AbstractAnnotationsPdfPages.h"

#include <QVariant>

namespace exportLayersPdf {

// The annotation pages of an image layer: the annotations of the colours ticked in the export
// panel, sorted by name, with their summary tables and the areas per colour.
class AnnotationsPdfPages : public AbstractAnnotationsPdfPages {
public:
    using AbstractAnnotationsPdfPages::AbstractAnnotationsPdfPages;

    void pageHook(PdfReportDocument& document, std::shared_ptr<AnnotationsBaseData> data) override;
    std::shared_ptr<AnnotationsBaseData> createData(const AnnotationFilter& filter) override;

protected:
    // The six cells of one annotation's summary row.
    static QList<QVariant> summaryRow(AnnotationItem* item);
    // Rows per summary table page: 14 on A4, 13 otherwise.
    static int rowsPerPage(bool a4) { return a4 ? 14 : 13; }
    // Index of the last summary table page for n items.
    static int lastPageIndex(int items, int rowsPerPage);
};

} // namespace exportLayersPdf
