#include "export/pdf/LayerPdfPages.h"

#include "export/pdf/PdfFormatting.h"
#include "export/pdf/ReportTablePrinter.h"

#include "core/DateTimeHelpers.h"
#include "core/ProgressService.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/models/AbstractLayer.h"

#include <QCoreApplication>
#include <QDateTime>

namespace exportHelpers {

ExportResult exportResultWithStatus(application::Result status)
{
    ExportResult result;
    result.result = status;
    return result;
}

application::Result combinedResult(application::Result current, application::Result next)
{
    using application::Result;
    if (current == Result::CANCELLED || next == Result::CANCELLED) {
        return Result::CANCELLED;
    }
    if (current == Result::FAILED || next == Result::FAILED) {
        return Result::FAILED;
    }
    if (current == Result::INCOMPLETE || next == Result::INCOMPLETE) {
        return Result::INCOMPLETE;
    }
    return Result::SUCCESS;
}

} // namespace exportHelpers

namespace exportLayersPdf {

bool AbstractVadudOravurovPdfPages::addPages(PdfReportDocument& /*document*/, float /*share*/)
{
    return true;
}

LayerPdfPages::LayerPdfPages(QObject* layer, AbstractAnnotationsPdfPages* annotationPages,
                             AbstractVadudOravurovPdfPages* vadudOravurovPages)
    : layerPointer(layer), annotations(annotationPages), vadudOravurov(vadudOravurovPages)
{
}

LayerPdfPages::~LayerPdfPages()
{
    vadudOravurov.reset();
    annotations.reset();
}

void LayerPdfPages::addProgress(float value)
{
    emit ProgressService::instance()->requestIncrementProgress(value);
}

bool LayerPdfPages::cancelled()
{
    return ProgressService::instance()->isCancelled();
}

int LayerPdfPages::generatePages(PdfReportDocument& document, MapRenderer& renderer,
                                 const LayerPdfPagesOptions& options, float share)
{
    if (!layer()) {
        logCannotExtractLayer();
        addProgress(share);
        return WrongLayer;
    }
    const PageInfo info = pageInfo(options);
    bool ok = addLayerPages(document, info, renderer, 0.4f * share);
    if (!cancelled() && info.annotations) {
        if (annotations) {
            const AnnotationFilter filter{options.annotationColors, options.includeBasemap};
            ok = annotations->addPages(document, renderer, filter, 0.3f * share) && ok;
        } else {
            ok = false;
        }
    } else {
        addProgress(0.3f * share);
    }
    if (!cancelled() && info.vadudOravurov) {
        if (vadudOravurov) {
            ok = vadudOravurov->addPages(document, 0.3f * share) && ok;
        } else {
            ok = false;
        }
    } else {
        addProgress(0.3f * share);
    }
    if (!ok) {
        logExportFailed();
        return Failed;
    }
    return Done;
}

namespace {
// When the photos of the raster were taken: the start in seconds since the epoch (0 when
// unknown) and how long the flight took, in seconds.
struct CaptureInfo {
    std::int64_t time = 0;
    float duration = 0.0f;
};

// The capture time travels with the layer's raster from the photos it was made of.
CaptureInfo captureOf(QObject* object)
{
    const auto* layer = qobject_cast<AbstractLayerWithImage*>(object);
    const std::shared_ptr<GeoTiffImage> image = layer ? layer->geoTiffImage() : nullptr;
    if (!image)
        return {};
    const corv::imageio::TiffMetadata data = image->metadata();
    CaptureInfo info{data.acquisitionTimeUtc, data.acquisitionDuration};
    if (info.time <= 0 && !data.acquisitionDateTimeUnknownZone.empty()) {
        // Cameras that keep no time zone store only their clock reading, and no UTC time. Read as
        // this computer's time (so that the clock shows as it was), it keeps the report from
        // saying "Information not available" for photos that carry their date.
        const QDateTime clock = QDateTime::fromString(QString::fromStdString(data.acquisitionDateTimeUnknownZone),
                                                      QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        if (clock.isValid())
            info.time = clock.toSecsSinceEpoch();
    }
    return info;
}
} // namespace

bool LayerPdfPages::hasCaptureTime() const { return captureOf(layerPointer.data()).time != 0; }

QString LayerPdfPages::captureTimeText() const
{
    const CaptureInfo capture = captureOf(layerPointer.data());
    // Without a time, "Information not available".
    return helpers::datetime::acquisitionTimeText(capture.time, capture.duration);
}

QString LayerPdfPages::acquisitionTimeText() const
{
    if (!hasCaptureTime())
        return captureTimeText();
    // The map's time and duration are those of the photos it was made of, while the scan summary's
    // cover every photo chosen: said beside the time, so that the two differing times (17 photos
    // against 18) do not read as a wrong one.
    return QCoreApplication::translate("LayerPdfPages", "%1, photos used in the map").arg(captureTimeText());
}

QString LayerPdfPages::photosUsedNote()
{
    return QCoreApplication::translate("LayerPdfPages", "Acquisition times are those of the photos used in each map.");
}

QString LayerPdfPages::areaText() const
{
    return QCoreApplication::translate("LayerPdfPages", "Information not available");
}

QString LayerPdfPages::centerText() const
{
    return pdf::formatCenter(qobject_cast<AbstractLayer*>(layerPointer.data()));
}

QList<QVariant> LayerPdfPages::summaryRow(const QString& pageText) const
{
    auto* named = qobject_cast<AbstractLayer*>(layerPointer.data());
    const QString name = named ? named->displayName() : QString();
    corv::reporting::TextTableItem page{pageText, Qt::AlignLeft | Qt::AlignTop, Qt::TextSingleLine};
    // The summary's narrow time column holds the time and its duration; which photos the time
    // covers is said once under the page's description (`photosUsedNote`).
    return {name, captureTimeText(), centerText(), areaText(), QVariant::fromValue(page)};
}

} // namespace exportLayersPdf
