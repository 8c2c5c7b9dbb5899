#pragma once

#include "export/pdf/ReportAnnotationsSection.h"
#include "export/pdf/ReportTableModel.h"

#include <QColor>
#include <QGeoRectangle>
#include <QList>
#include <QSharedPointer>
#include <QSize>
#include <QString>

#include <memory>

class AbstractLayer;
class AnnotationItem;
class LayerItem;
class MapRenderer;
class PdfReportDocument;

namespace exportLayersPdf {

// Which annotations a layer's annotation pages report.
struct AnnotationFilter {
    QList<QColor> colors;
    bool includeBasemap = true;
};

// What the annotation page steps of one layer share.
struct AnnotationsBaseData {
    virtual ~AnnotationsBaseData() = default;
    QString layerName;
    QString sectionName;
    QString title;
    QString subtitle;
    QSharedPointer<corv::reporting::ReportTableModel> statisticsTable;
    // Annotations, or the plain items of boundaries and obstacles.
    QList<LayerItem*> items;
    bool includeBasemap = true;
    bool fitViewToOverlays = true;
    bool onlyItemsInView = false;
    double gsd = 0.0;
    QGeoRectangle extent;
};

struct AnnotationsData : AnnotationsBaseData {
    double totalArea = 0.0;
};

// The annotation pages of one layer: a summary map, summary tables (`pageHook`) and close-ups of
// every item with its photo attachments, two per row.
class AbstractAnnotationsPdfPages {
public:
    explicit AbstractAnnotationsPdfPages(AbstractLayer* layer) : layer(layer) {}
    virtual ~AbstractAnnotationsPdfPages() = default;

    // Statistics lines appended to a close-up caption.
    virtual QString statisticsText(LayerItem* item) const;
    virtual void pageHook(PdfReportDocument& document, std::shared_ptr<AnnotationsBaseData> data);
    virtual std::shared_ptr<AnnotationsBaseData> createData(const AnnotationFilter& filter) = 0;

    bool addPages(PdfReportDocument& document, MapRenderer& renderer, const AnnotationFilter& filter, float weight);
    bool addSummaryPage(AbstractLayer* layer, PdfReportDocument& document, MapRenderer& renderer,
                        const std::shared_ptr<AnnotationsBaseData>& data, float weight);
    bool addCloseUpPages(AbstractLayer* layer, PdfReportDocument& document, MapRenderer& renderer,
                         const std::shared_ptr<AnnotationsBaseData>& data, float weight);

protected:
    // The area a close-up of the item shows for a render of `size` pixels.
    static QGeoRectangle closeUpRectangle(const LayerItem* item, const AnnotationsBaseData& data,
                                          const QSize& size);
    QString caption(LayerItem* item) const;
    // Longer texts become their first limit - 1 characters and "…"; shorter ones are padded with
    // blanks on request.
    static QString cutToLength(const QString& text, int limit, bool fill);
    // At most `lines` lines of `width` characters, the last one ending in "…" when text remains.
    static QString cutToLines(const QString& text, int lines, int width);

    AbstractLayer* layer;
};

} // namespace exportLayersPdf
