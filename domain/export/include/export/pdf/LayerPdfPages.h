#pragma once

#include "common/enums/ApplicationEnums.h"
#include "export/pdf/AbstractAnnotationsPdfPages.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPageSize>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>

class AbstractLayer;
class MapRenderer;
class PdfReportDocument;

// The outcome of one export: the result, the files written and, for reports, the page count.
struct ExportResult {
    application::Result result = application::Result::SUCCESS;
    bool flag1 = false;
    bool flag2 = false;
    bool flag3 = false;
    QList<QString> messages;
    QList<QString> files;
    int pageCount = 0;
};

namespace exportHelpers {
ExportResult exportResultWithStatus(application::Result status);
// Several layers' outcomes as one: FAILED when any failed, else INCOMPLETE when any had no page
// producer, else SUCCESS.
application::Result combinedResult(application::Result current, application::Result next);
} // namespace exportHelpers

namespace exportLayersPdf {

// What the report generator hands to every page producer.
struct LayerPdfPagesOptions {
    bool includeBasemap = true;
    QList<QColor> annotationColors;
    bool includeAnnotations = false;
    bool includeVadudOravurov = false;
};

// The field-insights pages of one layer; the base adds nothing.
class AbstractVadudOravurovPdfPages {
public:
    explicit AbstractVadudOravurovPdfPages(QObject* layer) : layer(layer) {}
    virtual ~AbstractVadudOravurovPdfPages() = default;
    virtual bool addPages(PdfReportDocument& document, float share);

protected:
    QObject* layer;
};

// The pages of one layer: its own page(s), then its annotation pages, then its field-insights
// pages. Subclasses know one layer class.
class LayerPdfPages {
public:
    struct PageInfo {
        QString title;
        QString subtitle;
        bool basemap = true;
        bool annotations = false;
        bool vadudOravurov = false;
    };

    // Results of `generatePages`, equal to SUCCESS, FAILED and INCOMPLETE.
    enum PagesResult : int { Done = 0, Failed = 1, WrongLayer = 3 };

    LayerPdfPages(QObject* layer, AbstractAnnotationsPdfPages* annotationPages,
                  AbstractVadudOravurovPdfPages* vadudOravurovPages);
    virtual ~LayerPdfPages();
    LayerPdfPages(const LayerPdfPages&) = delete;
    LayerPdfPages& operator=(const LayerPdfPages&) = delete;

    virtual int generatePages(PdfReportDocument& document, MapRenderer& renderer, const LayerPdfPagesOptions& options,
                              float share);
    virtual QString acquisitionTimeText() const;
    virtual QString areaText() const;
    virtual bool addLayerPages(PdfReportDocument& document, const PageInfo& info, MapRenderer& renderer,
                               float share) = 0;
    virtual PageInfo pageInfo(const LayerPdfPagesOptions& options) const = 0;
    virtual AbstractLayer* layer() const = 0;
    virtual void logExportFailed() const = 0;
    virtual void logCannotExtractLayer() const = 0;

    QString centerText() const;
    // Whether the layer's raster knows when its photos were taken.
    bool hasCaptureTime() const;
    // The capture time and duration alone ("Information not available" without one).
    QString captureTimeText() const;
    // The line that says which photos the acquisition times cover: the summary's time column has no
    // room to say it beside each time, and without it the report's times differ from the scan
    // summary's (every photo chosen) with nothing saying why.
    static QString photosUsedNote();
    // Name, acquisition time, centre, area and the page cell.
    QList<QVariant> summaryRow(const QString& pageText) const;

protected:
    // The operation layer's pages hand their extent to the boundaries-and-obstacles pages.
    AbstractAnnotationsPdfPages* annotationPages() const { return annotations.get(); }
    static void addProgress(float value);
    static bool cancelled();

    QPointer<QObject> layerPointer;
    std::unique_ptr<AbstractAnnotationsPdfPages> annotations;
    std::unique_ptr<AbstractVadudOravurovPdfPages> vadudOravurov;
};

class LayerPdfPagesFactoryInterface {
public:
    virtual ~LayerPdfPagesFactoryInterface() = default;
    virtual std::shared_ptr<LayerPdfPages> create(AbstractLayer* layer) const = 0;
};

} // namespace exportLayersPdf
