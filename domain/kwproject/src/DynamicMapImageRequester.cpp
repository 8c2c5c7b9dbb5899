/*
 * Turns the visible part of the map into a windowed read of a raster and reports the outcome
 * through updateMapImageDone. A request first has the image's overviews generated; on success it
 * computes the window, remembers it and hands the read to the image, whose readImageDone signal
 * brings the result back. The remembered window lets the check decide whether a moved or zoomed
 * map needs another read. Results are forwarded for one image at a time, the one last read.
 */
#include "kwproject/DynamicMapImageRequester.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "common/storage/StorageObject.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "utils/Log.h"

#include <QMetaEnum>

#include <cfloat>
#include <cmath>

using application::Result;

namespace {

// DBL_MIN is about 2.2e-308, so this is practically a test for exact zero: 1e-300 does not pass.
bool nearlyZero(double value)
{
    return std::fabs(value) <= DBL_MIN;
}

// The highest power of two of the truncated scale (0 for 0).
std::uint64_t overviewLevel(double scale)
{
    const auto truncated = static_cast<std::uint64_t>(scale);
    if (truncated == 0)
        return 0;
    std::uint64_t level = 1;
    // Comparing with half the scale keeps the shift from overflowing. For 5.7, truncated to 5,
    // level goes 1, 2, 4 and stops because 4 > 2.
    while (level <= truncated / 2)
        level <<= 1;
    return level;
}

// Widens the region on each side by the given fraction of its size: with 0.2, longitudes 20 to 30
// become 18 to 32.
ReadInfo windowOf(GeoTiffImage& image, const QGeoShape& region, double zoomLevel, double fraction)
{
    const auto box = helpers::coordinates::boundingBox(region);
    const double dLat = box.top - box.bottom;
    const double dLon = box.right - box.left;
    return image.readInfo({box.top + fraction * dLat, box.left - fraction * dLon},
                          {box.bottom - fraction * dLat, box.right + fraction * dLon}, zoomLevel);
}

} // namespace

DynamicMapImageRequester::DynamicMapImageRequester(QObject* parent) : QObject(parent) {}


QString DynamicMapImageRequester::requestStatus() const
{
    return QString::fromLatin1(QMetaEnum::fromType<readImage::RequestStatus>().valueToKey(static_cast<int>(status)));
}

void DynamicMapImageRequester::setStatus(readImage::RequestStatus value)
{
    if (status == value)
        return;
    status = value;
    emit requestStatusChanged();
}

void DynamicMapImageRequester::emitFailure(readImage::Error error, const application::Uuid& id,
                                           const QGeoShape& region)
{
    readImage::Result result;
    result.error = error;
    result.imageId = id;
    emit updateMapImageDone(result, region);
}

// True means that a new read is needed. The tests run from "nothing comparable was read" to "the
// view left the window", so the later ones can rely on both windows.
bool DynamicMapImageRequester::checkUpdateMapImage(const std::shared_ptr<GeoTiffImage>& image,
                                                   const application::Uuid& id, const QGeoShape& mapVisibleRegion,
                                                   double zoomLevel)
{
    if (!mapVisibleRegion.isValid() || mapVisibleRegion.isEmpty()) {
        CORV_LOG(corv::log::Error) << "Dynamic MapImage Request: Invalid update MapImage check.";
        return false;
    }
    // lastWindow belongs to currentImageId and says nothing about another image. This also keeps a
    // null image from being dereferenced below.
    if (id != currentImageId || !image)
        return true;
    const ReadInfo next = windowOf(*image, mapVisibleRegion, zoomLevel, 0.0);
    const ReadInfo& last = lastWindow;
    if (last.status != 1 || nearlyZero(last.scale))
        return true;
    // Zooming within one power of two keeps the loaded image: 5.0 and 7.9 both give 4, while 8.0
    // gives 8 and asks for a read.
    if (overviewLevel(next.scale) != overviewLevel(last.scale))
        return true;
    // Scales from 1 up to 2 share level 1, so going from 1.6 to full resolution would pass the
    // test above unnoticed.
    if (std::fabs(next.scale - 1.0) <= DBL_MIN && last.scale > 1.0)
        return true;
    return next.status == 1 && !last.contains(next);
}

// Returns true on every path; failures are told through updateMapImageDone.
bool DynamicMapImageRequester::requestUpdateMapImage(
    const std::shared_ptr<GeoTiffImage>& image, const application::Uuid& id, const QGeoShape& mapVisibleRegion,
    double zoomLevel, bool keepQueued, const helpers::progress::Config& progress,
    corv::falseColorComposite::FalseColorCompositeData falseColorComposite, bool interactive,
    ColorMapSettings colorMapSettings)
{
    if (!image) {
        emitFailure(readImage::Error::FAILED, id, mapVisibleRegion);
        return true;
    }
    // Overviews that failed or were cancelled earlier are not tried again; the request is answered
    // at once.
    const Result last = image->overviewsResult();
    if (last == Result::FAILED || last == Result::CANCELLED) {
        emitFailure(last == Result::FAILED ? readImage::Error::FAILED : readImage::Error::CANCELLED, id,
                    mapVisibleRegion);
        // generateOverviews, which receives the progress settings, is skipped here, so the weight
        // of this step is added directly.
        if (ProgressService* service = ProgressService::instance())
            service->requestIncrementProgress(progress.weight);
        return true;
    }
    // The callback may run after this object is gone, hence the guarded pointer. The captured
    // shared pointer keeps the image alive until then.
    QPointer<DynamicMapImageRequester> self(this);
    image->generateOverviews(
        progress,
        [self, image, interactive, id, mapVisibleRegion, colorMapSettings, zoomLevel, keepQueued,
         falseColorComposite](Result result) {
            if (!self)
                return;
            switch (result) {
            case Result::SUCCESS:
                self->updateMapImage(image, id, mapVisibleRegion, zoomLevel, keepQueued, falseColorComposite,
                                     colorMapSettings);
                break;
            case Result::FAILED:
            case Result::CANCELLED: {
                const bool failed = result == Result::FAILED;
                // The user is told once per image, however often the map moves afterwards; the
                // failure signal below still goes out each time.
                if (interactive && !self->notifiedImageIds.contains(id)) {
                    self->notifiedImageIds.insert(id);
                    NotificationService::instance()->notify(
                        failed ? notification::Type::ERROR : notification::Type::WARNING,
                        failed ? notification::Code::OVERVIEWS_GENERATION_FAILED
                               : notification::Code::OVERVIEWS_GENERATION_CANCELLED);
                }
                self->emitFailure(failed ? readImage::Error::FAILED : readImage::Error::CANCELLED, id,
                                  mapVisibleRegion);
                break;
            }
            default:
                break;
            }
        },
        !interactive);
    return true;
}

void DynamicMapImageRequester::updateMapImage(const std::shared_ptr<GeoTiffImage>& image,
                                              const application::Uuid& id, const QGeoShape& mapVisibleRegion,
                                              double zoomLevel, bool keepQueued,
                                              const corv::falseColorComposite::FalseColorCompositeData& composite,
                                              const ColorMapSettings& colorMapSettings)
{
    setStatus(readImage::RequestStatus::START);
    const ReadInfo window = windowOf(*image, mapVisibleRegion, zoomLevel, 0.2);
    if (window.status == 0 || window.status == 2) {
        CORV_LOG(corv::log::Error) << "Dynamic MapImage Request: Cannot create read info for image "
                                   << data::storage::uuidToString(id).toStdString();
        emitFailure(readImage::Error::FAILED, id, mapVisibleRegion);
        return;
    }
    // Any status besides 0, 1 and 2 ends as discarded, without a log entry. Both early exits leave
    // the previous window and connection in place.
    if (window.status != 1) {
        emitFailure(readImage::Error::DISCARDED, id, mapVisibleRegion);
        return;
    }
    // Remembers a 10 % margin although 20 % is read, so a pan asks for new data before the view
    // reaches the edge of the loaded image.
    lastWindow = windowOf(*image, mapVisibleRegion, zoomLevel, 0.1);

    MapImageReadRequest request;
    request.region = window.toReadRequest();
    request.imageId = id;
    request.colorMapSettings.mode = colorMapSettings.mode;
    request.colorMapSettings.equalizationMode = colorMapSettings.equalizationMode;
    request.colorMapSettings.outOfBoundsMode = colorMapSettings.outOfBoundsMode;
    request.colorMapSettings.min = colorMapSettings.minimum;
    request.colorMapSettings.max = colorMapSettings.maximum;
    request.falseColorComposite = composite;
    request.displayMin = image->displayMinValue();
    request.displayMax = image->displayMaxValue();
    request.keep = keepQueued;
    // The connection below reads this member when a result arrives, so the result is reported with
    // the region of the latest request.
    visibleRegion = mapVisibleRegion;
    // A raster registered again under the same id is a new object: its connection went with the old
    // one, and without a new connection its results would never be forwarded.
    if (id != currentImageId || !readConnection) {
        disconnect(readConnection);
        readConnection = connect(image.get(), &GeoTiffImage::readImageDone, this,
                                 [this](readImage::Result result) { processReadImage(result, visibleRegion); });
        currentImageId = id;
    }
    // Set before the read is requested, so that a result delivered during the call cannot have its
    // DONE overwritten.
    setStatus(readImage::RequestStatus::IN_PROGRESS);
    image->requestRead(request);
}

// The region is taken by value: a listener that starts another request replaces visibleRegion
// without changing what is being reported.
void DynamicMapImageRequester::processReadImage(readImage::Result readImageResult, QGeoShape mapVisibleRegion)
{
    // The window was stored before the outcome was known; a failed read delivered nothing, so it
    // must not count as covered.
    if (readImageResult.error == readImage::Error::FAILED)
        lastWindow = ReadInfo{};
    setStatus(readImage::RequestStatus::DONE);
    emit updateMapImageDone(readImageResult, mapVisibleRegion);
}
