#include "kwproject/models/AsyncStatistics.h"

#include "agIndex/files/IndexStatistics.h"
#include "core/ApplicationPaths.h"
#include "kwimage/ColorMapData.h"
#include "kwproject/helpers/geometry/AreaHelpers.h"
#include "kwproject/models/ImageLayer.h"
#include "imageio/TiffReader.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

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
    future.waitForFinished();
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
    // A computation that throws answers every value absent; the message goes to the log.
    auto task = [functor = std::move(functor)]() -> application::Measurement {
        try {
            return functor();
        } catch (const std::exception& error) {
            CORV_LOG(corv::log::Error) << "AbstractAsyncStatistics: computation failed: " << error.what();
        } catch (...) {
            CORV_LOG(corv::log::Error) << "AbstractAsyncStatistics: computation failed with unknown exception";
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
    if (future.isCanceled() && future.isFinished()) {
        // No pool (the service is shutting down): nothing will run.
        isPending = false;
        isReady = true;
        progress.reset();
        emit readyChanged();
    }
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
    future.waitForFinished();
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
    return result;
}

AbstractAsyncStatistics::Functor LayerAsyncStatistics::makeCalculationFunctor()
{
    auto* layer = qobject_cast<ImageLayer*>(source());
    if (!layer)
        return [] { return application::Measurement(); };
    const QString path = ApplicationPaths::projectsDataPath() + layer->fileName();
    const auto type = layer->imageLayerType();
    std::optional<std::pair<float, float>> range;
    if (kind() == 1) {
        const ColorMapData* colorMap = layer->colorMapData();
        range = std::pair{static_cast<float>(colorMap->userSetMinValue()),
                          static_cast<float>(colorMap->userSetMaxValue())};
    }
    auto keepRunning = makeProgressAndKeepRunningCallback();
    return [path, type, range, keepRunning] { return computeLayerStatistics(path, type, range, keepRunning); };
}
