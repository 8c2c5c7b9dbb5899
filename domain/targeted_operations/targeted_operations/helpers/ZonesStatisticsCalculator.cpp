/*
 * Keeps the mean values in a layer's zone list in step with its zone image. Image changes restart
 * a settling timer; when it fires, a background run computes the sums, and its finished signal
 * leads to the means being written to the zone data model. Only one run is active at a time: a
 * request during a run cancels it and starts the next when the cancelled one reports back. The
 * worker leaves its result and outcome in separate members under a mutex, and adoptFinishedRun
 * moves them to the ones that are read. A blocking path does the same without the event loop.
 */
#include "targeted_operations/helpers/ZonesStatisticsCalculator.h"

#include "targeted_operations/entities/OperationLayer.h"
#include "targeted_operations/entities/ZoneDataModel.h"
#include "targeted_operations/helpers/utils.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include "kwimage/ColorMapData.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/GridDefinition.h"
#include "qtgenerics/services/BackgroundService.h"

#include "utils/Log.h"

namespace {
constexpr auto serviceLog = "StatisticsService:";
} // namespace

StatisticsService::StatisticsService()
{
    // Adopts before emitting, so that receivers of statisticsReady already see the new outcome and
    // result.
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, [this] {
        adoptFinishedRun();
        emit statisticsReady();
    });
}

// Moves the worker's outcome to the published members, once per run. The blocking path may have
// done so before the finished signal arrives, and the second call then changes nothing. A
// cancelled or failed run leaves the previous m_result in place.
void StatisticsService::adoptFinishedRun()
{
    std::lock_guard lock(m_mutex);
    if (m_runOutcome == Outcome::None)
        return; // adopted already
    m_outcome = m_runOutcome;
    if (m_outcome == Outcome::Completed)
        m_result = std::move(m_runResult);
    m_runResult.reset();
    m_runOutcome = Outcome::None;
    m_canceled = false;
    m_progress = {};
}

// The worker's lambda uses `this`, so the object must not go away before the run has ended.
// Cancelling first shortens the wait.
StatisticsService::~StatisticsService()
{
    if (isRunning()) {
        m_canceled = true;
        m_watcher.waitForFinished();
    }
}

void StatisticsService::runStatistics(const std::string& path, std::shared_ptr<const corv::image::GridDefinition> grid,
                                      std::shared_ptr<const QImage> zoneImage, float minValue, float maxValue,
                                      std::function<void(float)> progress)
{
    m_canceled = false;
    // Must be set before the lambda below is built, because cancelProgressCallback copies
    // m_progress while the captures are made.
    m_progress = std::move(progress);
    m_watcher.setFuture(qtgenerics::services::BackgroundService::instance()->runInThread(
        this, [this, path, grid, zoneImage, minValue, maxValue, callback = cancelProgressCallback()] {
        try {
            // Thrown inside the try block, so a missing grid or image ends as a Failed outcome
            // like any other error and does not leave the thread.
            if (!grid || !zoneImage || zoneImage->isNull())
                throw std::runtime_error("no zone grid to compute statistics for");
            const cv::Mat zones = tops::helpers::zoneMatrix(*zoneImage);
            const std::int64_t n = grid->numberOfCells();
            auto result = tops::helpers::computeStatistics(path, {n, n}, *grid, 0, {minValue, maxValue}, zones, callback,
                                                           {4000, 4000});
            // Taken only after the computation, so readers are not blocked while it runs.
            std::lock_guard lock(m_mutex);
            m_runResult = std::move(result);
            // A cancel that arrives after the last progress call still marks the run as cancelled,
            // and its result is then not adopted.
            m_runOutcome = m_canceled ? Outcome::Cancelled : Outcome::Completed;
        } catch (const std::exception& error) {
            std::lock_guard lock(m_mutex);
            // Cancelling makes the progress callback return false, which ends the computation with
            // an exception; the flag tells that case from a real failure.
            m_runOutcome = m_canceled ? Outcome::Cancelled : Outcome::Failed;
            // A warning, not a debug line: the zones then show no value, and the reason must be
            // in the log the user sends.
            if (!m_canceled)
                CORV_LOG(corv::log::Warning) << serviceLog << " Calculation failed. Message was '" << error.what() << "'";
        }
    }));
}

std::function<bool(float)> StatisticsService::cancelProgressCallback()
{
    // Holds its own copy of the progress function, so resetting m_progress does not affect a
    // running worker.
    return [this, progress = m_progress](float fraction) {
        if (progress)
            progress(fraction);
        return !m_canceled.load();
    };
}

// Only sets the flag and does not wait; the worker notices it at its next progress call, and the
// outcome arrives through the finished signal.
bool StatisticsService::cancel()
{
    if (!isRunning())
        return false;
    return m_canceled.exchange(true);
}

void StatisticsService::meanIndicesByZone(std::unordered_map<int, double>& out) const
{
    // Keeps adoptFinishedRun from replacing m_result while it is being read.
    std::lock_guard lock(m_mutex);
    tops::helpers::meanIndicesByZone(*m_result, out);
}

namespace tops::helpers {

ZonesStatisticsCalculator::ZonesStatisticsCalculator(services::ZonesGridImageManager* manager, OperationLayer* layer,
                                                     QObject* parent)
    : QObject(parent), m_service(new StatisticsService), m_manager(manager), m_layer(layer)
{
    m_timer.setInterval(defaultSettlingMs);
    // Single shot, and started again on each image change, so a series of brush strokes leads to
    // one run after the last of them.
    m_timer.setSingleShot(true);
    connect(m_service, &StatisticsService::statisticsReady, this, &ZonesStatisticsCalculator::onReady);
    // Switching off cancels the run, and onReady then sets m_needsUpdate, so switching on again
    // starts the calculation anew.
    connect(this, &ZonesStatisticsCalculator::activeChanged, this, [this] {
        if (!m_active)
            m_service->cancel();
        else if (m_needsUpdate)
            asyncUpdate();
    });
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_active)
            asyncUpdate();
    });
    if (m_layer)
        connect(m_layer, &AbstractLayer::layerIsGoingToBeRemoved, this, [this] { m_service->cancel(); });
    if (m_manager) {
        connect(m_manager, &services::ZonesGridImageManager::zoneImageChanged, this,
                &ZonesStatisticsCalculator::onZoneImageChanged);
        connect(m_manager, &services::ZonesGridImageManager::gridDefinitionChanged, this,
                [this] { m_grid = m_manager->gridDefinition(); });
        // Takes the current state at once, as the signals above only report later changes.
        m_zoneImage = m_manager->zoneGridImage();
        m_grid = m_manager->gridDefinition();
    }
}

// Connects nothing, so a finished run is not applied by itself; calculateSynchronously waits for
// the run and applies it.
ZonesStatisticsCalculator::ZonesStatisticsCalculator(std::shared_ptr<QImage> zoneImage,
                                                     std::shared_ptr<const corv::image::GridDefinition> grid,
                                                     OperationLayer* layer, QObject* parent)
    : QObject(parent), m_service(new StatisticsService), m_layer(layer), m_zoneImage(std::move(zoneImage)),
      m_grid(std::move(grid))
{
    m_timer.setSingleShot(true);
}

ZonesStatisticsCalculator::~ZonesStatisticsCalculator()
{
    // The service was created without a parent and is deleted here; its destructor waits for a run
    // in progress.
    delete m_service;
}

void ZonesStatisticsCalculator::setActive(bool value)
{
    if (m_active == value)
        return;
    m_active = value;
    // Emitted after m_active is set, because the connected handler reads the new value.
    emit activeChanged();
}

bool ZonesStatisticsCalculator::hasStatistics() const
{
    if (!m_layer)
        return false;
    const auto type = m_layer->imageLayerType();
    return type == application::ImageLayerType::INDEX || type == application::ImageLayerType::DSM;
}

// More than a query: for a layer type without statistics it also clears the means in the zone
// list.
bool ZonesStatisticsCalculator::canRun()
{
    if (!m_layer || !m_zoneImage || !m_grid || !m_service)
        return false;
    if (hasStatistics())
        return true;
    // Layers without one value per pixel (orthomosaics, no base) have no means.
    if (m_layer->zoneDataModel())
        m_layer->zoneDataModel()->clearMeanIndices();
    return false;
}

void ZonesStatisticsCalculator::onZoneImageChanged()
{
    // Queued from the manager's thread: the image taken here is the newest published one.
    if (auto image = m_manager ? m_manager->zoneGridImage() : nullptr)
        m_zoneImage = std::move(image);
    if (!m_active) {
        m_needsUpdate = true;
        return;
    }
    // The means are cleared right away rather than when the timer fires, so the old layout's
    // values are not shown during the settling time.
    if (m_layer && m_layer->zoneDataModel() && hasStatistics()) {
        m_layer->zoneDataModel()->setStatisticsReady(false);
        m_layer->zoneDataModel()->clearMeanIndices();
    }
    m_timer.start();
}

std::pair<float, float> ZonesStatisticsCalculator::valueRange() const
{
    // Without colour map data the range falls back to -1 to 1; otherwise values outside the user's
    // limits are left out of the means.
    if (!m_layer || !m_layer->colorMapData())
        return {-1.0F, 1.0F};
    return {static_cast<float>(m_layer->colorMapData()->userSetMinValue()),
            static_cast<float>(m_layer->colorMapData()->userSetMaxValue())};
}

void ZonesStatisticsCalculator::asyncUpdate()
{
    if (!canRun())
        return;
    // The new run is not started here: onReady does it once the cancelled run has finished, with
    // the image and grid held at that moment.
    if (m_service->isRunning()) {
        m_restartPending = true;
        m_service->cancel();
        return;
    }
    startRun();
}

void ZonesStatisticsCalculator::startRun()
{
    const auto image = m_layer ? m_layer->geoTiffImage() : nullptr;
    if (!m_layer || !m_layer->zoneDataModel() || !image || !m_zoneImage || !m_grid)
        return;
    m_layer->zoneDataModel()->setStatisticsReady(false);
    m_layer->zoneDataModel()->clearMeanIndices();
    const auto [minValue, maxValue] = valueRange();
    m_service->runStatistics(image->sourcePath().toStdString(), m_grid, m_zoneImage, minValue, maxValue, {});
}

void ZonesStatisticsCalculator::onReady()
{
    // Checked before the outcome, which belongs to the replaced run even if it completed. The
    // exchange clears the flag, so one request leads to one restart.
    if (m_restartPending.exchange(false)) {
        startRun();
        return;
    }
    switch (m_service->lastOutcome()) {
    case StatisticsService::Outcome::Cancelled:
        // A stale or stopped run says nothing about the zones: keep the list and run again later.
        m_needsUpdate = true;
        return;
    case StatisticsService::Outcome::Failed:
        // The previous run's means belong to another zone layout: shown after a failure they would pass as current.
        if (m_layer && m_layer->zoneDataModel()) {
            m_layer->zoneDataModel()->clearMeanIndices();
            m_layer->zoneDataModel()->setStatisticsReady(true);
        }
        m_needsUpdate = false;
        return;
    default:
        applyMeans();
        m_needsUpdate = false;
    }
}

void ZonesStatisticsCalculator::applyMeans()
{
    if (!m_layer || !m_layer->zoneDataModel())
        return;
    std::unordered_map<int, double> means;
    m_service->meanIndicesByZone(means);
    m_layer->zoneDataModel()->setMeanIndices(meanIndicesByRow(means));
    m_layer->zoneDataModel()->setStatisticsReady(true);
}

// Runs the statistics on the calling thread's time and returns with the zone list updated. A run
// already in progress is waited for, not cancelled, before the new one starts.
void ZonesStatisticsCalculator::calculateSynchronously(const std::function<void(float)>& progress)
{
    if (!canRun())
        return;
    const auto image = m_layer->geoTiffImage();
    if (image && m_layer->colorMapData()) {
        if (m_service->isRunning())
            m_service->waitForFinished();
        const auto [minValue, maxValue] = valueRange();
        m_service->runStatistics(image->sourcePath().toStdString(), m_grid, m_zoneImage, minValue, maxValue, progress);
        m_service->waitForFinished();
        // The finished signal needs the event loop, which does not run while this method blocks,
        // so the result is adopted by a direct call before lastOutcome is read.
        m_service->adoptFinishedRun();
    }
    if (!m_layer->zoneDataModel())
        return;
    if (m_service->lastOutcome() == StatisticsService::Outcome::Completed) {
        std::unordered_map<int, double> means;
        m_service->meanIndicesByZone(means);
        m_layer->zoneDataModel()->setMeanIndices(meanIndicesByRow(means));
    } else
        m_layer->zoneDataModel()->clearMeanIndices();
    // Comes after both branches, so the total is updated from the means just set or cleared.
    m_layer->zoneDataModel()->updateTotalMeanIndex();
}

} // namespace tops::helpers
