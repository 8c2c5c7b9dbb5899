/*
 * Loads an ortho and an NDVI GeoTIFF on a background thread and publishes them as map image,
 * colour map and snapshot for display. A call to update starts a run or, while one is active,
 * parks its paths; processUpdate loads both files, swaps the results in under m_mutex, announces
 * the change and repeats until nothing is parked. The getters look up the data of the current
 * preview mode under the same mutex. Replaced data is not deleted on the worker but queued to the
 * application's thread, behind the announcement.
 */
#include "kwsatellite/entities/SatellitePreviewImage.h"

#include "kwsatellite/services/SatelliteService.h"

#include "agIndex/ColorMap.h"
#include "common/enums/ApplicationEnums.h"
#include "coordinates/GeoImageTransform.h"
#include "image/Histogram.h"
#include "imageio/RegionReader.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/ColorModes.h"
#include "kwimage/ImageConverter.h"
#include "kwimage/ImageManager.h"
#include "kwimage/ImageUrls.h"
#include "kwmap/MapImageData.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QThread>

#include <cmath>
#include <limits>

namespace kwsatellite::entities {

namespace {

constexpr double kMaxMegapixels = 10.0;
constexpr double kPreviewZoomLevel = 19.0;

// Deletes released preview data in the application's thread, behind every event already queued
// there (among them the change announcement that stops QML from using its map objects).
void deleteInMainThread(SatellitePreviewImage::PreviewImageData* data)
{
    QCoreApplication* app = QCoreApplication::instance();
    // With no application object there is no event loop to queue the deletion on, so it happens at
    // once in the calling thread.
    if (app == nullptr) {
        delete data;
        return;
    }
    QMetaObject::invokeMethod(app, [data] { delete data; }, Qt::QueuedConnection);
}

std::shared_ptr<SatellitePreviewImage::PreviewImageData> makeData()
{
    // The deleter travels with the pointer, so whichever thread drops the last reference, worker
    // or caller, the deletion still goes through deleteInMainThread.
    return {new SatellitePreviewImage::PreviewImageData, &deleteInMainThread};
}

} // namespace

// Unregisters both ids from the image manager before deleting the map objects. The snapshot id is
// removed in any case, though an image is registered under it only when a single-band preview was
// completed.
SatellitePreviewImage::PreviewImageData::~PreviewImageData()
{
    if (imageManager) {
        imageManager->removeQImage(imageId);
        imageManager->removeQImage(snapshotImageId);
    }
    delete colorMapData;
    delete mapImageData;
}

// The map objects are created on the worker and so belong to its thread. Qt lets an object be
// pushed only from the thread it lives in, so this must run on the worker, before the data is
// published.
void SatellitePreviewImage::PreviewImageData::moveToMainThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return;
    if (mapImageData != nullptr)
        mapImageData->moveToThread(app->thread());
    if (colorMapData != nullptr)
        colorMapData->moveToThread(app->thread());
}

SatellitePreviewImage::SatellitePreviewImage(std::shared_ptr<ImageManager> imageManager, QObject* parent)
    : QObject(parent), m_imageManager(std::move(imageManager))
{
    // A mode change swaps which data the getters return without loading anything, so users of the
    // image data have to be told as well.
    connect(this, &SatellitePreviewImage::previewModeChanged, this, &SatellitePreviewImage::imageDataChanged);
}

SatellitePreviewImage::~SatellitePreviewImage()
{
    // The worker uses this object's members, so it must have ended before they go. The wait comes
    // before the lock because the worker takes the same mutex; waiting with it held would block
    // both for good.
    waitForUpdate();
    QMutexLocker lock(&m_mutex);
    m_orthoData.reset();
    m_ndviData.reset();
}

void SatellitePreviewImage::waitForUpdate()
{
    // A run picks up pending requests itself, so the last started future covers them all.
    m_updateFuture.waitForFinished();
}

// Returns a shared copy, so the caller can go on reading the data after the lock is released even
// if the worker swaps the member meanwhile.
std::shared_ptr<SatellitePreviewImage::PreviewImageData> SatellitePreviewImage::currentData() const
{
    QMutexLocker lock(&m_mutex);
    return m_previewMode == PreviewMode::NDVI ? m_ndviData : m_orthoData;
}

// The shared copy ends with this call; the raw pointer then lives on through the member and, after
// a swap, until the queued deletion runs. Callers must fetch it again on imageDataChanged and not
// keep the old one.
MapImageData* SatellitePreviewImage::imageData() const
{
    const auto data = currentData();
    return data ? data->mapImageData : nullptr;
}

ColorMapData* SatellitePreviewImage::colorMapData() const
{
    const auto data = currentData();
    return data ? data->colorMapData : nullptr;
}

QString SatellitePreviewImage::orthoSnapshot() const
{
    QMutexLocker lock(&m_mutex);
    return m_orthoData ? m_orthoData->snapshot : QString();
}

QString SatellitePreviewImage::ndviSnapshot() const
{
    QMutexLocker lock(&m_mutex);
    return m_ndviData ? m_ndviData->snapshot : QString();
}

double SatellitePreviewImage::gsd() const
{
    QMutexLocker lock(&m_mutex);
    // Gives 0.0 when no value is stored for the mode, the same number readGsd returns for a file
    // it cannot read.
    return m_gsd.value(m_previewMode, 0.0);
}

void SatellitePreviewImage::setPreviewMode(PreviewMode mode)
{
    if (mode == m_previewMode)
        return;
    m_previewMode = mode;
    emit previewModeChanged();
}

// Keeps one run active at a time and remembers one waiting request. If A is loading and B and then
// C arrive, C overwrites B and is loaded next; B is never loaded.
void SatellitePreviewImage::update(const QString& orthoPath, const QString& ndviPath)
{
    {
        QMutexLocker lock(&m_mutex);
        // The flag is tested and set under the mutex that processUpdate holds while it checks for
        // a parked request and clears the flag. A request therefore either is seen by the active
        // run or starts a new one, and cannot fall between the two.
        if (m_busy.load()) {
            m_pendingRequest = std::make_pair(orthoPath, ndviPath);
            return;
        }
        m_busy.store(true);
    }
    m_updateFuture = qtgenerics::services::BackgroundService::instance()->runInThread(
        this, [this, orthoPath, ndviPath] { processUpdate(orthoPath, ndviPath); });
    if (m_updateFuture.isCanceled()) {
        // No pool (the service is being destroyed): nothing runs, so nothing may stay busy.
        QMutexLocker lock(&m_mutex);
        m_pendingRequest.reset();
        m_busy.store(false);
    }
}

// Runs on the worker. The paths are taken by value because each further round overwrites them with
// the parked request.
void SatellitePreviewImage::processUpdate(QString orthoPath, QString ndviPath)
{
    for (;;) {
        // Data replaced in this step stays alive here until the change has been announced.
        std::vector<std::shared_ptr<PreviewImageData>> released;
        const std::pair<const QString*, PreviewMode> steps[] = {{&orthoPath, PreviewMode::ORTHO},
                                                                 {&ndviPath, PreviewMode::NDVI}};
        for (const auto& [path, mode] : steps) {
            auto& member = mode == PreviewMode::NDVI ? m_ndviData : m_orthoData;
            // Stays null for an empty path or a failed load, so the swap below then clears the
            // image this mode showed before.
            std::shared_ptr<PreviewImageData> prepared;
            if (!path->isEmpty()) {
                // The file is opened and decoded outside the lock; the mutex is held just for the
                // stores, so getters on other threads do not wait for the disk.
                const double gsd = readGsd(*path);
                {
                    QMutexLocker lock(&m_mutex);
                    m_gsd[mode] = gsd;
                }
                prepared = createPreviewImageData(*path);
                if (prepared)
                    prepared->moveToMainThread();
            }
            QMutexLocker lock(&m_mutex);
            released.push_back(std::move(member));
            member = std::move(prepared);
        }
        // Emitted with the mutex free, because a directly connected slot may call the getters,
        // which lock it.
        emit imageDataChanged();
        // Dropping the old data after the signal places its deletion behind the queued deliveries
        // of that signal. Clearing earlier could delete map objects that QML still uses.
        released.clear();

        QMutexLocker lock(&m_mutex);
        if (!m_pendingRequest) {
            m_busy.store(false);
            return;
        }
        std::tie(orthoPath, ndviPath) = *m_pendingRequest;
        m_pendingRequest.reset();
    }
}

// Reads the georeference without loading pixels. Failures are logged and give 0.0, so an
// unreadable file does not stop the run.
double SatellitePreviewImage::readGsd(const QString& path)
{
    if (path.isEmpty())
        return 0.0;
    try {
        corv::imageio::GeoTiffRegionReader reader(path.toStdString());
        return reader.transform().pixelSizeInMeters();
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Cannot read GeoTIFF GSD for " << path.toStdString() << ": " << e.what();
    } catch (...) {
        CORV_LOG(corv::log::Error) << "Cannot read GeoTIFF GSD for " << path.toStdString() << ": unknown exception";
    }
    return 0.0;
}

std::shared_ptr<SatellitePreviewImage::PreviewImageData>
SatellitePreviewImage::createPreviewImageData(const QString& path) const
{
    // There are three outcomes: null after an exception, data with a bare map image when the file
    // cannot be read, and filled data otherwise. A single band also gets a colour map and a
    // coloured snapshot.
    try {
        // A file that cannot be opened (the reader throws for a missing file) reads as no image:
        // the data shows nothing and the read failure below is the one line logged.
        std::unique_ptr<corv::imageio::GeoTiffRegionReader> reader;
        std::unique_ptr<corv::geoimage::GeolocatedImage> read;
        try {
            reader = std::make_unique<corv::imageio::GeoTiffRegionReader>(path.toStdString());
        } catch (const std::exception&) {
        }
        if (reader)
            read = reader->read(reader->requestForMaxMegapixels(kMaxMegapixels));

        auto data = makeData();
        // Manager and ids are set before the first image is registered, so the destructor can
        // remove whatever was added even if an exception cuts the work short.
        data->imageManager = m_imageManager;
        data->imageId = QUuid::createUuid();
        data->snapshotImageId = QUuid::createUuid();
        data->mapImageData = new MapImageData();

        if (!read || !read->image()) {
            CORV_LOG(corv::log::Error) << "Cannot read geoTiff with tiff location " << path.toStdString();
            return data;
        }
        data->mapImageData->setImageSource(QString());
        data->mapImageData->setVisible(true);

        const std::size_t bandCount = read->image()->bandCount();
        // Null for other pixel types. Multi-band files never use it; for a single band the check
        // below throws, which drops the data along with the image already registered and returns
        // null.
        const auto* floatImage = dynamic_cast<const corv::image::Image<float>*>(read->image());
        const corv::geoimage::GeoImageTransform transform(read->units());
        const QImage converted = ImageConverter::toQImage(*read->image(), {}, 0.0f, 0.0f, false);
        if (m_imageManager)
            m_imageManager->addQImage(data->imageId, converted);
        data->mapImageData->setZoomLevel(kPreviewZoomLevel);
        data->mapImageData->populate(transform);
        data->mapImageData->setImageId(data->imageId);

        // Images with several bands are shown as they are: the snapshot is the map image itself,
        // and colorMapData stays null.
        if (bandCount != 1) {
            data->snapshot = data->mapImageData->imageSource();
            return data;
        }

        const double nan = std::numeric_limits<double>::quiet_NaN();
        data->colorMapData = new ColorMapData(application::ColorMode::RED_GREEN,
                                              application::ColorMapEqualizationMode::DISABLED,
                                              application::ColorMapOutOfBoundsMode::TRANSPARENT, {nan, nan});
        // The band is mapped as float samples below; another pixel type would be read through a
        // null pointer.
        if (floatImage == nullptr)
            throw std::runtime_error("the single-band preview is not a float raster");
        const auto histogram = corv::image::computeHistogram(*floatImage, 0, 256);
        // The smallest and largest value of the band serve both as data range and as user limits,
        // so colours spread over the whole preview. Values from 0.1 to 0.9 give the pair {0.1,
        // 0.9}.
        const std::pair<double, double> range{histogram.min, histogram.max};
        data->colorMapData->updateImageBasedProperties(range, range, transform.pixelSizeInMeters(),
                                                       static_cast<double>(transform.rows),
                                                       static_cast<double>(transform.cols));
        data->colorMapData->setUserSetMinValue(range.first);
        data->colorMapData->setUserSetMaxValue(range.second);

        const auto conversion = ::helpers::colormode::computeColorConversion(histogram, *data->colorMapData);
        const QImage shader = ::helpers::colormode::colorConversionShaderImage(conversion.table.buckets);
        // The data is still returned, with its map image and colour map but an empty snapshot, so
        // one missing shader does not hide the preview.
        if (shader.isNull()) {
            CORV_LOG(corv::log::Error) << "Index calculator: Cannot generate color conversion shader image for preview";
            return data;
        }
        if (m_imageManager)
            data->colorMapData->setColorConversionShaderImage(shader, data->imageId, *m_imageManager);

        // Here the colours are written into the snapshot's own pixels, using the range the colour
        // map reports, so the picture can be shown without the colour map.
        const ColorMapData::RenderRange render = data->colorMapData->renderRange(false);
        const auto thumbnail = corv::agIndex::mapToUcharImage(
            *floatImage, static_cast<corv::agIndex::ColorMap>(application::ColorMode::RED_GREEN),
            {render.min, render.max, render.solid ? 1 : 0}, false, 256);
        const QImage snapshot = ImageConverter::toQImage(thumbnail, {}, 0.0f, 255.0f, false);
        const QString folder = services::SatelliteService::instance()->temporaryFolderPath();
        // Without the service's temporary folder the name alone would land in the working folder.
        if (!folder.isEmpty())
            snapshot.save(folder + data->snapshotImageId.toString(QUuid::WithoutBraces) + QStringLiteral(".png"));
        if (m_imageManager)
            m_imageManager->addQImage(data->snapshotImageId, snapshot);
        data->snapshot = imageurls::imageUrl(data->snapshotImageId);
        return data;
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << "Cannot generate GeoTIFF preview for " << path.toStdString() << ": " << e.what();
    } catch (...) {
        CORV_LOG(corv::log::Error) << "Cannot generate GeoTIFF preview for " << path.toStdString()
                                   << ": unknown exception";
    }
    return {};
}

} // namespace kwsatellite::entities
