/*
 * Estimates how many bytes a raster layer, or a chosen area of it, will take, using a JPEG ratio
 * measured on a small sample of the layer. setLayers keeps the layers whose images have overviews
 * and lets the others join once their overviews change. Each layer without a ratio gets a
 * measurement on a pool thread, which stores its result by layer id and refreshes the readiness
 * flag. The ratios are shared between threads and are read and written under the mutex. The two
 * size methods combine the stored ratio with figures from the image itself.
 */
#include "kwproject/helpers/FileSizeEstimator.h"

#include "core/ApplicationPaths.h"
#include "imageio/RegionReader.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageConverter.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/models/ImageLayer.h"
#include "utils/Log.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <exception>

FileSizeEstimator::FileSizeEstimator(std::weak_ptr<Project> weakProject, QObject* parent)
    : QObject(parent), project(std::move(weakProject))
{
    // Waiting must let queued measurements finish; cancelling on wait would let
    // waitForMeasurements return with ratios never taken.
    measurements.setCancelOnWait(false);
}

FileSizeEstimator::~FileSizeEstimator()
{
    // Set before the wait, so a measurement still reading its sample returns without encoding it.
    // The wait itself is needed because the tasks use this object's members.
    stopping = true;
    measurements.waitForFinished();
}

void FileSizeEstimator::waitForMeasurements()
{
    measurements.waitForFinished();
}

double FileSizeEstimator::ratio(const QUuid& layerId) const
{
    // -1 stands for "not measured"; callers test for a negative value, since real ratios are never
    // below zero.
    QMutexLocker lock(&mutex);
    return ratios.value(layerId, -1.0);
}

void FileSizeEstimator::setLayers(const QList<AbstractLayer*>& given)
{
    // Only the list starts afresh. Ratios from earlier calls stay, so a layer given again is not
    // measured twice.
    layers.clear();
    const auto locked = project.lock();
    const auto images = locked ? locked->imageManager() : nullptr;
    for (AbstractLayer* layer : given) {
        const auto image = images && qobject_cast<AbstractLayerWithImage*>(layer) ? images->geoTiffImage(layer->id()) : nullptr;
        if (!image)
            continue;
        if (image->hasOverviews()) {
            layers.append(layer);
            continue;
        }
        // The guarded pointer turns null if the layer is deleted before its overviews change, and
        // the handler then does nothing.
        QPointer<AbstractLayer> guarded(layer);
        connect(image.get(), &GeoTiffImage::hasOverviewsChanged, this, [this, guarded] {
            if (!guarded)
                return;
            layers.append(guarded);
            calculateRGBSize(guarded);
        }, Qt::SingleShotConnection);
    }
    for (AbstractLayer* layer : std::as_const(layers))
        if (ratio(layer->id()) < 0 && images && images->geoTiffImage(layer->id()))
            calculateRGBSize(layer);
    // Needed even when no measurement was started: if all ratios are already known, no pool task
    // would announce readiness.
    updateReadiness();
}

void FileSizeEstimator::calculateRGBSize(AbstractLayer* layer)
{
    auto* image = qobject_cast<ImageLayer*>(layer);
    const bool orthomosaic = image != nullptr && image->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC;
    const QString path = ApplicationPaths::projectsDataPath() + layer->fileName();
    const QUuid id = layer->id();
    // The layer's id, file and kind are taken here, on the GUI thread: the measurement on the pool
    // thread never reads the layer, which the project may delete while it runs.
    measurements.addFuture(QtConcurrent::run([this, id, path, orthomosaic] { measureCompressionRatio(id, path, orthomosaic); }));
}

void FileSizeEstimator::measureCompressionRatio(const QUuid& layerId, const QString& path, bool orthomosaic)
{
    try {
        corv::imageio::GeoTiffRegionReader reader(path.toStdString());
        // The reader is asked for a small version of the raster, so the measurement costs little
        // even for a huge file.
        auto read = reader.read(reader.requestForMaxMegapixels(orthomosaic ? 0.1 : 0.2));
        if (read && read->image()) {
            const QImage picture = ImageConverter::toQImage(*read->image(), {}, 0.0f, 0.0f, false);
            if (stopping)
                return;
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setQuality(80);
            // An empty picture (a raster that reads as nothing) has no ratio: dividing by its zero
            // bytes would store a ratio that is not a number.
            if (!picture.isNull() && writer.write(picture) && picture.sizeInBytes() > 0) {
                QMutexLocker lock(&mutex);
                // A picture of 400,000 bytes that encodes to 40,000 stores 0.1.
                ratios.insert(layerId, static_cast<double>(bytes.size()) / static_cast<double>(picture.sizeInBytes()));
            }
        }
    } catch (const std::exception& error) {
        CORV_LOG(corv::log::Error) << "FileSizeEstimator failure: " << error.what();
    }
    // Also reached after an error or an empty picture; the layer then has no ratio and readiness
    // stays false while it is listed.
    updateReadiness();
}

void FileSizeEstimator::updateReadiness()
{
    // An empty layer list leaves this true, so having nothing to measure counts as ready.
    bool all = true;
    {
        QMutexLocker lock(&mutex);
        for (AbstractLayer* layer : std::as_const(layers))
            all = all && ratios.contains(layer->id());
        ready = all;
    }
    // Emitted after the lock is released, so a directly connected slot can call ratio(), which
    // takes the same mutex.
    emit isReadyChanged();
}

float FileSizeEstimator::estimatedLayerSize(const QUuid& layerId, double scale, bool compressed, bool withOverhead) const
{
    const auto locked = project.lock();
    AbstractLayer* layer = locked ? locked->layer(layerId) : nullptr;
    if (layer == nullptr)
        return 0.0f;
    const auto image = locked->imageManager() ? locked->imageManager()->geoTiffImage(layerId) : nullptr;
    double size = 0.0;
    if (compressed) {
        const double measured = ratio(layerId);
        // The ratio applies to the size in memory, not to the file: 2048 KiB at 0.1 gives about
        // 209,715 bytes. An unmeasured layer gives 0.
        size = image && measured >= 0 ? static_cast<double>(image->estimatedMemoryKiB()) * 1024.0 * measured : 0.0;
    } else {
        size = image ? static_cast<double>(image->fileSizeBytes()) : 0.0;
    }
    if (withOverhead)
        size += size * 0.333;
    // The scale applies to both width and height, so a scale of 2 leaves a quarter of the size.
    return static_cast<float>(size / (scale * scale));
}

float FileSizeEstimator::estimatedAreaSize(const QGeoRectangle& area, const QUuid& layerId, double megapixels,
                                           bool wholeLayer, bool compressed) const
{
    const auto locked = project.lock();
    AbstractLayer* layer = locked ? locked->layer(layerId) : nullptr;
    const auto image = layer && locked->imageManager() ? locked->imageManager()->geoTiffImage(layerId) : nullptr;
    if (!image)
        return 0.0f;
    const double width = area.topLeft().distanceTo(area.topRight());
    const double height = area.topLeft().distanceTo(area.bottomLeft());
    const double pixel = image->pixelSizeInMeters();
    // Written as a negation so that a NaN pixel size is turned away too.
    if (!(pixel > 0))
        return 0.0f;
    const double native = (width / pixel) * (height / pixel) / 1048576.0;
    // Up to the native resolution the request counts in full. Above it the result grows with the
    // square root only: 16 asked of a native 4 gives 4 * sqrt(4) = 8.
    const double mp = megapixels <= native ? megapixels : native * std::sqrt(megapixels / native);
    double size = mp * 1024.0 * 1024.0 * 4.0;
    if (compressed) {
        if (!wholeLayer) {
            // The share of the layer's bounds inside the area.
            const QGeoRectangle bounds = layer->bounds();
            const double west = std::max(bounds.topLeft().longitude(), area.topLeft().longitude());
            const double east = std::min(bounds.bottomRight().longitude(), area.bottomRight().longitude());
            const double north = std::min(bounds.topLeft().latitude(), area.topLeft().latitude());
            const double south = std::max(bounds.bottomRight().latitude(), area.bottomRight().latitude());
            const double whole = bounds.width() * bounds.height();
            // Overlap in degrees; an area that misses the bounds gives 0. With bounds of 10 by 10
            // and an overlap of 5 by 4, the share is 20 / 100 = 0.2.
            const double inside = east > west && north > south ? (east - west) * (north - south) : 0.0;
            size *= whole > 0 ? inside / whole : 0.0;
        }
        const double measured = ratio(layerId);
        // Without a measurement a ratio of 0.1 is assumed, whereas estimatedLayerSize returns 0 in
        // that case.
        size *= measured >= 0 ? measured : 0.1;
    }
    return static_cast<float>(size);
}
