#include "kwproject/models/AsyncStatistics.h"

#include "agIndex/files/IndexStatistics.h"
#include "core/ApplicationPaths.h"
#include "kwimage/ColorMapData.h"
#include "kwproject/helpers/geometry/AreaHelpers.h"
#include "core/FileService.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "imageio/TiffIo.h"
#include "imageio/TiffReader.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QFileInfo>
#include <QMutex>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <limits>

AbstractAsyncStatistics::AbstractAsyncStatistics(QObject* source, QObject* parent, int kind)
    : QObject(parent), statisticsKind(kind), sourceObject(source)
{
}

AbstractAsyncStatistics::~AbstractAsyncStatistics()
{
    cancelRequested->store(true);
    // The wait rethrows what the computation threw; a destructor must not let it out.
    try {
        future.waitForFinished();
    } catch (...) {
    }
    progress.reset();
}

application::LegendType AbstractAsyncStatistics::legendType() const
{
    auto* layer = qobject_cast<ImageLayer*>(sourceObject.data());
    return layer && layer->imageLayerType() == application::ImageLayerType::DSM ? application::LegendType::LENGTH
                                                                                 : application::LegendType::NONE;
}

double AbstractAsyncStatistics::mean() const
{
    return measurement.mean.value_or(std::numeric_limits<double>::quiet_NaN());
}

double AbstractAsyncStatistics::stddev() const
{
    return measurement.stddev.value_or(std::numeric_limits<double>::quiet_NaN());
}

double AbstractAsyncStatistics::area() const
{
    return measurement.area.value_or(std::numeric_limits<double>::quiet_NaN());
}

std::function<bool(float)> AbstractAsyncStatistics::makeProgressAndKeepRunningCallback()
{
    return [cancel = cancelRequested, callback = progress](float fraction) {
        if (callback && *callback)
            (*callback)(fraction);
        return !cancel->load();
    };
}

void AbstractAsyncStatistics::requestStatistics(ProgressCallback progressCallback)
{
    if (isReady || isPending)
        return;
    cancelRequested->store(false);
    isPending = true;
    isReady = false;
    progress = std::make_shared<ProgressCallback>(std::move(progressCallback));
    Functor functor = makeCalculationFunctor();
    // A computation that throws (a damaged or vanished raster) answers every value absent, with
    // its reason in the log: the object becomes ready instead of staying pending forever, which
    // would leave the side panel's figures spinning, never ask again, and make waitForResult
    // throw into the report writers.
    auto task = [functor = std::move(functor)]() -> application::Measurement {
        try {
            return functor();
        } catch (const std::exception& error) {
            qtgenerics::services::detail::logRunInThreadFailure(error.what());
        } catch (...) {
            qtgenerics::services::detail::logRunInThreadFailure(nullptr);
        }
        return {};
    };
    QPointer<AbstractAsyncStatistics> self(this);
    QFuture<application::Measurement> started = qtgenerics::services::BackgroundService::instance()->runInThread(
        this, std::move(task), [self](application::Measurement value) {
            if (self)
                self->storeMeasurement(value);
        });
    future = started;
}

void AbstractAsyncStatistics::complete(const QFuture<application::Measurement>& finished)
{
    application::Measurement value;
    if (finished.isValid() && finished.isFinished() && !finished.isCanceled() && finished.resultCount() > 0)
        value = finished.result();
    storeMeasurement(value);
}

void AbstractAsyncStatistics::storeMeasurement(const application::Measurement& value)
{
    if (isReady)
        return;
    measurement = value;
    if (!cancelRequested->load())
        isReady = true;
    isPending = false;
    progress.reset();
    emit readyChanged();
}

void AbstractAsyncStatistics::cancel()
{
    if (!isPending)
        return;
    cancelRequested->store(true);
    isPending = false;
}

void AbstractAsyncStatistics::waitForResult()
{
    if (!isPending)
        return;
    // The computation catches what it throws, so the wait should not rethrow; should it, let
    // through it would end the program in the middle of a report page.
    try {
        future.waitForFinished();
    } catch (...) {
    }
    complete(future);
}

application::Measurement LayerAsyncStatistics::computeLayerStatistics(
    const QString& path, application::ImageLayerType type, std::optional<std::pair<float, float>> range,
    const std::function<bool(float)>& keepRunning)
{
    application::Measurement result;
    if (type == application::ImageLayerType::ORTHOMOSAIC) {
        result.mean = 0.0;
        result.stddev = 0.0;
        const auto area = helpers::area::calculateArea(path.toStdString(), 15.0);
        result.area = area && std::isfinite(*area) ? *area : 0.0;
        return result;
    }
    corv::agIndex::ValueConstraints constraints;
    if (range) {
        constraints.lowerBound = range->first;
        constraints.upperBound = range->second;
    }
    const auto statistics = corv::agIndex::computeStatistics(path.toStdString(), {}, constraints,
                                                             corv::image::DimensionsT(0, 0), keepRunning,
                                                             corv::imageio::ThreadCounts{1, 0});
    if (std::isnan(statistics.mean))
        return result;
    corv::imageio::GeoTiffReader reader(path.toStdString());
    const double pixelSize = reader.geoImageTransform().pixelSizeInMeters();
    result.mean = statistics.mean;
    result.stddev = statistics.stdDev;
    result.area = static_cast<double>(statistics.count) * pixelSize * pixelSize;
    result.min = statistics.min;
    result.max = statistics.max;
    return result;
}

AbstractAsyncStatistics::Functor LayerAsyncStatistics::makeCalculationFunctor()
{
    auto* layer = qobject_cast<ImageLayer*>(source());
    if (!layer)
        return [] { return application::Measurement(); };
    // The file name comes from the project file: a name with ".." or an absolute path would make
    // the statistics read a raster outside the data folder, so such a name gives no measurement.
    if (!fileService::isSafeRelativePath(ApplicationPaths::projectsDataPath(), layer->fileName())) {
        CORV_LOG(corv::log::Warning) << "LayerAsyncStatistics: refusing layer file outside the data folder: "
                                     << layer->fileName().toStdString();
        return [] { return application::Measurement(); };
    }
    const QString path = ApplicationPaths::projectsDataPath() + layer->fileName();
    const auto type = layer->imageLayerType();
    std::optional<std::pair<float, float>> range;
    if (kind() == 1) {
        const ColorMapData* colorMap = layer->colorMapData();
        range = std::pair{static_cast<float>(colorMap->userSetMinValue()),
                          static_cast<float>(colorMap->userSetMaxValue())};
    }
    // The layer's file, kind and range are read here, on the owner's thread, and the progress
    // callback is made here too (it holds the shared cancel flag and progress target): the pool
    // thread never reaches into the layer or this object, either of which may be gone by then.
    auto keepRunning = makeProgressAndKeepRunningCallback();
    return [path, type, range, keepRunning] { return computeLayerStatistics(path, type, range, keepRunning); };
}

namespace {

QMutex& upscaleMutex()
{
    static QMutex mutex;
    return mutex;
}

// Mean, deviation and area of counted pixels of the given ground size; all absent when nothing counted.
application::Measurement finish(const corv::agIndex::Statistics& statistics, double pixelSize)
{
    application::Measurement result;
    if (std::isnan(statistics.mean))
        return result;
    result.mean = statistics.mean;
    result.stddev = statistics.stdDev;
    result.area = static_cast<double>(statistics.count) * pixelSize * pixelSize;
    return result;
}

} // namespace

AnnotationAsyncStatistics::AnnotationAsyncStatistics(AnnotationItem* annotation, ImageLayer* layer, QObject* parent,
                                                     application::LegendType legendType)
    : AbstractAsyncStatistics(layer, parent, static_cast<int>(legendType)), item(annotation)
{
}

application::Measurement annotationAreaStatistics(const QString& layerFile, double pixelSize,
                                                  const corv::geometry::Geometry<>& feature,
                                                  std::optional<std::pair<float, float>> range,
                                                  const std::function<bool(float)>& keepRunning)
{
    if (!(feature.kind == corv::geometry::POLYGON || feature.kind == corv::geometry::MULTIPOLYGON))
        return {};
    corv::agIndex::ValueConstraints constraints;
    if (range)
        constraints = {range->first, range->second};
    return finish(corv::agIndex::computeStatistics(layerFile.toStdString(), corv::geometry::GeometryGroup<>{feature},
                                                   constraints, {0, 0}, keepRunning, {1, 0}),
                  pixelSize);
}

application::Measurement annotationStatistics(const QString& layerFile, double pixelSize,
                                              const corv::geometry::Geometry<>& feature,
                                              const std::function<bool(float)>& keepRunning)
{
    application::Measurement result;
    const corv::geometry::GeometryGroup<> group{feature};
    if ((feature.kind == corv::geometry::POLYGON || feature.kind == corv::geometry::MULTIPOLYGON)) {
        QString raster = layerFile;
        double groundSize = pixelSize;
        if (pixelSize > 1.0) {
            const auto factor = static_cast<std::int64_t>(pixelSize);
            const QFileInfo source(layerFile);
            const QString upscaled =
                source.absolutePath() + QLatin1Char('/') + source.fileName().section(QLatin1Char('.'), 0, 0) +
                QStringLiteral("_upscale.tif");
            QMutexLocker lock(&upscaleMutex());
            if (QFileInfo::exists(upscaled) ||
                corv::imageio::upscaleGeoTiff(upscaled.toStdString(), layerFile.toStdString(), static_cast<double>(factor))) {
                raster = upscaled;
                groundSize = pixelSize / static_cast<double>(factor);
            }
        }
        return finish(corv::agIndex::computeStatistics(raster.toStdString(), group, {}, {0, 0}, keepRunning, {4, 4}),
                      groundSize);
    }
    if (feature.kind == corv::geometry::POINT) {
        if (const auto value = corv::agIndex::valueAtPoint(layerFile.toStdString(), feature.point, 0.0))
            result.mean = *value;
        return result;
    }
    if (feature.kind == corv::geometry::MULTIPOINT) {
        std::vector<corv::coordinates::LatLng> points;
        for (const auto& part : feature.parts)
            points.insert(points.end(), part.outer.begin(), part.outer.end());
        corv::imageio::GeoTiffReader reader(layerFile.toStdString());
        std::vector<double> values;
        for (std::size_t i = 0; i < points.size(); ++i) {
            std::size_t first = i;
            for (std::size_t j = 0; j < i; ++j)
                if (points[j].latitude == points[i].latitude && points[j].longitude == points[i].longitude) {
                    first = j;
                    break;
                }
            if (keepRunning && !keepRunning(static_cast<float>(first) / static_cast<float>(points.size())))
                return result;
            if (const auto value = corv::agIndex::valueAtPoint(reader, points[i], 0.0))
                values.push_back(*value);
        }
        if (values.empty())
            return result;
        double sum = 0.0;
        for (double v : values)
            sum += v;
        const double mean = sum / static_cast<double>(values.size());
        double squares = 0.0;
        for (double v : values)
            squares += (v - mean) * (v - mean);
        result.mean = mean;
        result.stddev = std::sqrt(squares / static_cast<double>(values.size()));
    }
    return result;
}

AbstractAsyncStatistics::Functor AnnotationAsyncStatistics::makeCalculationFunctor()
{
    auto* layer = qobject_cast<ImageLayer*>(source());
    if (!layer || !item || !item->geometry())
        return [] { return application::Measurement(); };
    // The layer, its file, the geometry and the colour range are read here, on the owner's thread,
    // and the function works on copies: the pool thread must not read these objects while the
    // window edits or deletes them (a data race, and a crash when the item goes away mid-run).
    const QString fileName = layer->fileName();
    // The file name comes from the project file: a name with ".." or an absolute path would make
    // the statistics read a raster outside the data folder, so such a name gives no measurement.
    if (!fileService::isSafeRelativePath(ApplicationPaths::projectsDataPath(), fileName)) {
        CORV_LOG(corv::log::Warning) << "AnnotationAsyncStatistics: refusing layer file outside the data folder: "
                                     << fileName.toStdString();
        return [] { return application::Measurement(); };
    }
    const QString path = ApplicationPaths::projectsDataPath() + fileName;
    const auto image = layer->geoTiffImage();
    const double pixelSize = image ? image->pixelSizeInMeters() : 0.0;
    const corv::geometry::Geometry<> feature = item->geometry()->toGeometry(true, true);
    const bool general = kind() == static_cast<int>(application::LegendType::NONE);
    std::optional<std::pair<float, float>> range;
    if (!general) {
        const ColorMapData* colorMap = layer->colorMapData();
        range = std::pair{static_cast<float>(colorMap->userSetMinValue()),
                          static_cast<float>(colorMap->userSetMaxValue())};
    }
    // The progress-and-cancel callback is made here too: it holds the shared cancel flag and
    // progress target, so the pool thread never reaches into this object, which may be gone by then.
    auto keepRunning = makeProgressAndKeepRunningCallback();
    return [path, pixelSize, feature, general, range, keepRunning] {
        return general ? annotationStatistics(path, pixelSize, feature, keepRunning)
                       : annotationAreaStatistics(path, pixelSize, feature, range, keepRunning);
    };
}
