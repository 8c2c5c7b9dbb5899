/*
 * Runs the two background jobs of the field report: fetching the lists of locales and crops, and
 * generating a report for the selected layer. Each job is a workflow, and starting one replaces
 * the one before it. Tasks call the API and store the answers in members guarded by a mutex; the
 * finish handlers then read the workflow's result, save the report and emit the signals that open
 * the dialogs. What a report needs from the layer is copied before its task starts, so the task
 * only has to wait for the area.
 */
#include "vadud_oravurov/services/VadudOravurovService.h"

#include "vadud_oravurov/VadudOravurovAuthenticationProvider.h"
#include "vadud_oravurov/api/VadudOravurovAPI.h"
#include "vadud_oravurov/services/VadudOravurovStorageService.h"

#include "cloud/entities/UserInfo.h"
#include "core/NotificationService.h"
#include "export/HistogramLegendItem.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/HistogramLegendData.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AsyncStatistics.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/OverlayController.h"
#include "localization/LocalizationService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QThread>

#include <algorithm>
#include <climits>
#include <cmath>

namespace vadud_oravurov::services {

namespace {

constexpr const char* kPrefix = "VadudOravurovService: ";
// This is also about the longest delay before a task waiting for statistics notices a
// cancellation.
constexpr int kStatisticsPollMs = 100;

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

// Both workflows share these settings and differ only in the progress message.
WorkflowSettings workflowSettings(const QString& message)
{
    WorkflowSettings settings;
    settings.progressMessage = message;
    settings.cancelNotificationCode = 0;
    settings.cancelButtonText = QString();
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    return settings;
}

// A cancelled task ends at once: the answer it waits for may never come (its reply goes with the
// task's context), and whoever cancels it may be waiting for it to end.
void finishOnCancel(WorkflowTask& task)
{
    QObject::connect(&task, &WorkflowTask::canceled, &task, [&task] { task.finish(false); }, Qt::DirectConnection);
}

void notifyFailure()
{
    NotificationService::instance()->notify(notification::Type::ERROR,
                                            notification::Code::VADUD_ORAVUROV_REPORT_GENERATION_FAILED);
}

} // namespace

// The project is held weakly, so the service doesn't keep it alive. The API object is made only if
// the project exists at this moment, which is why the tasks test m_api before they use it.
VadudOravurovService::VadudOravurovService(std::weak_ptr<Project> project, QObject* parent)
    : QObject(parent), m_project(std::move(project))
{
    m_provider = new VadudOravurovAuthenticationProvider();
    const auto alive = m_project.lock();
    if (alive)
        m_api = new api::VadudOravurovAPI(m_provider);
    // The service listens to its own signals: emitting cropsAvailable or reportAvailable in a
    // finish handler is what opens the matching dialog.
    connect(this, &VadudOravurovService::cropsAvailable, this, [this] { showSettingsDialog(); });
    connect(this, &VadudOravurovService::reportAvailable, this, [this] { showReportDialog(); });
    if (alive) {
        connect(alive.get(), &Project::onLayerRemovedFromStorage, this,
                [](std::shared_ptr<data::storage::Layer> record) {
                    // Every report of the layer goes, and a layer without one (every layer a run
                    // replaces) is no error: asking for one report logged "Unable to remove" at
                    // ERROR after every processing and left the layer's later reports behind.
                    if (record)
                        VadudOravurovStorageService::instance().removeReportsOfRemovedLayer(record->uuid());
                });
    }
}

// The workflow goes first because its tasks capture this and use the API, the mutex and the lists,
// all of which must still exist while a running task comes to its end.
VadudOravurovService::~VadudOravurovService()
{
    delete m_workflow;
    m_lastReport.reset();
    // The API object goes before the provider it signs its requests with: deleting the provider
    // first would leave the closing API's channel pointing at a freed provider.
    delete m_api;
    delete m_provider;
}

std::shared_ptr<Project> VadudOravurovService::lockProject() const
{
    return m_project.lock();
}

// Returns a copy made under the lock, as a reply may replace the list at any time.
QStringList VadudOravurovService::supportedCrops() const
{
    QMutexLocker lock(&m_mutex);
    return m_crops;
}

QStringList VadudOravurovService::supportedLocales() const
{
    QMutexLocker lock(&m_mutex);
    return m_locales;
}

void VadudOravurovService::showDialog(application::OverlayControllerDialog dialog)
{
    const auto project = lockProject();
    if (!project)
        return;
    if (auto* overlay = qobject_cast<OverlayController*>(project->dependencies().overlayController))
        overlay->showDialog(dialog, {});
}

void VadudOravurovService::showSettingsDialog()
{
    showDialog(application::OverlayControllerDialog::VADUD_ORAVUROV_SETTINGS);
}

void VadudOravurovService::showOtherCropDialog()
{
    showDialog(application::OverlayControllerDialog::VADUD_ORAVUROV_OTHER_CROP);
}

void VadudOravurovService::showReportDialog()
{
    showDialog(application::OverlayControllerDialog::VADUD_ORAVUROV_REPORT);
}

// The member is switched before the old workflow is deleted, so code that runs during the deletion
// never finds m_workflow pointing at a half-destroyed object. The deletion waits for a running
// task, so the caller must not hold anything that task needs, such as m_mutex.
void VadudOravurovService::replaceWorkflow(Workflow* workflow)
{
    Workflow* previous = m_workflow;
    m_workflow = workflow;
    delete previous;
}

void VadudOravurovService::requestSupportedCrops()
{
    if (!lockProject())
        return;
    auto* workflow = new Workflow(workflowSettings(tr("Getting supported crops…")));
    replaceWorkflow(workflow);
    connect(workflow, &Workflow::uiProcessFinished, this, &VadudOravurovService::onCropsWorkflowFinished);
    // The crops task is chained to the locales task, so the locales are requested first.
    // generateReport later uses that list to choose the report's language. Each task counts for
    // half of the progress.
    auto locales = workflow->addTask(WorkflowTaskOptions{0.5f, true, true},
                                     [this](WorkflowTask& task) { getSupportedLocales(task); });
    locales->then(WorkflowTaskOptions{0.5f, true, true}, [this](WorkflowTask& task) { getSupportedCrops(task); });
    workflow->start();
}

void VadudOravurovService::getSupportedLocales(WorkflowTask& task)
{
    if (m_api) {
        task.progressCallback()(0.5f);
        if (task.isCanceled()) {
            task.finish(false);
            return;
        }
    }
    fetchList(task, &api::VadudOravurovAPI::getSupportedLocales, m_locales, "Error getting the locales list");
}

void VadudOravurovService::getSupportedCrops(WorkflowTask& task)
{
    if (m_api)
        task.progressCallback()(0.5f);
    fetchList(task, &api::VadudOravurovAPI::getSupportedCrops, m_crops, "Error getting the supported crops");
}

// Both list tasks end up here, with the API method passed as a member pointer and the list to fill
// passed by reference. That reference must name a member of the service, since it is written when
// the reply arrives, long after this function has returned.
void VadudOravurovService::fetchList(WorkflowTask& task, ListCall call, QStringList& target, const char* failure)
{
    if (!m_api) {
        task.finish(false);
        return;
    }
    // Connected before the request goes out, so a cancellation during the wait ends the task
    // without needing a reply.
    finishOnCancel(task);
    (m_api->*call)(task.contextObject(), [this, &task, &target, failure](cloud::GenericStatus status, QStringList list) {
        // Only a successful reply replaces the list. After a failure the list from an earlier run
        // stays usable.
        if (status == cloud::GenericStatus::SUCCESS) {
            QMutexLocker lock(&m_mutex);
            target = list;
        } else {
            CORV_LOG(corv::log::Error) << kPrefix << failure;
        }
        task.finish(status == cloud::GenericStatus::SUCCESS);
    });
}

// Success opens the settings dialog through the signal, and failure shows a notification. Other
// results, such as a cancelled run, pass silently.
void VadudOravurovService::onCropsWorkflowFinished()
{
    if (!m_workflow)
        return;
    switch (m_workflow->report().result()) {
    case application::Result::SUCCESS:
        emit cropsAvailable();
        break;
    case application::Result::FAILED:
        notifyFailure();
        break;
    default:
        break;
    }
}

// Reduces a histogram to at most ten buckets without losing a count. With 25 bins the step is 2.5,
// so the buckets take 3, 2, 3, 2 and so on: bins 0 to 2 go to the first, 3 and 4 to the second, 5
// to 7 to the third. Ten bins or fewer are returned unchanged.
std::vector<std::uint64_t> VadudOravurovService::mergeBins(const std::vector<std::uint64_t>& bins)
{
    const std::size_t n = bins.size();
    if (n <= 10)
        return bins;
    std::vector<std::uint64_t> buckets(10, 0);
    const float step = float(n) / 10.0f;
    std::size_t bucket = 0;
    int boundary = 1;
    for (std::size_t j = 0; j < n; ++j) {
        // Moving on by one bucket per bin is enough because the step is greater than 1 here. The
        // size test keeps the index inside the ten buckets even if the float boundary is slightly
        // off.
        if (float(j) >= float(boundary) * step && bucket + 1 < buckets.size()) {
            ++bucket;
            ++boundary;
        }
        buckets[bucket] += bins[j];
    }
    return buckets;
}

VadudOravurovService::HistogramSummary VadudOravurovService::summarizeHistogram(
    const corv::image::Histogram<std::uint64_t>& histogram, application::LegendType legendType, ColorMapData* colorMap)
{
    HistogramSummary summary;
    if (histogram.buckets.empty())
        return summary;
    const std::vector<std::uint64_t> merged = mergeBins(histogram.buckets);

    // The legend objects exist only to find the colours the layer is drawn with. The properties
    // object keeps a pointer to the legend, so the legend is declared first and outlives it.
    // Histogram and colour table are both updated before the first colour is looked up.
    HistogramLegendData legend;
    legend.setLegendType(legendType);
    corv::image::Histogram<std::uint64_t> mergedHistogram{histogram.min, histogram.max, merged};
    legend.setHistogram(mergedHistogram);
    HistogramLegendProperties properties;
    properties.setHistogramLegendData(&legend);
    properties.setColorMapData(colorMap);
    properties.updateHistogram();
    properties.updateColorTable();

    const int m = int(merged.size());
    const double width = (histogram.max - histogram.min) / m;
    double weighted = 0.0;
    qint64 total = 0;
    for (int j = 0; j < m; ++j) {
        data::storage::HistogramBucket bucket;
        bucket.bucket = j;
        // A bucket of a large layer can hold more than 2^31 - 1 pixels: its count is clamped to
        // the largest 32-bit count and the counts are summed in 64 bits, where truncating them
        // would send negative counts and a signed 32-bit sum would overflow into a wrong average.
        bucket.counts = int(std::min<std::uint64_t>(merged[std::size_t(j)], std::uint64_t(INT_MAX)));
        // The midpoint stands for all values in the bucket: with a range of 0 to 1 and ten buckets
        // the width is 0.1, and bucket 3 has its midpoint at 0.35.
        bucket.midpoint = histogram.min + j * width + 0.5 * width;
        const QColor colour = properties.colorForValue(bucket.midpoint);
        // Rebuilding the colour from its three components drops any transparency.
        bucket.color = QColor(colour.red(), colour.green(), colour.blue());
        weighted += double(bucket.counts) * bucket.midpoint;
        total += bucket.counts;
        summary.buckets.append(bucket);
    }
    summary.minimum = histogram.min;
    summary.maximum = histogram.max;
    // This is the mean of the midpoints weighted by count, so it approximates the true pixel mean.
    // Midpoints 0.25 and 0.75 with counts 1 and 3 give 2.5 / 4 = 0.625. Without any counted pixel
    // it is 0 rather than a division by zero.
    summary.average = total > 0 ? weighted / double(total) : 0.0;
    return summary;
}

// American English needs both the imperial system and a list of exactly two locales. Only the
// length of the list is looked at, so one or three locales give "en" even with imperial units.
QString VadudOravurovService::reportLocale(const QStringList& locales, application::MeasurementSystem system)
{
    if (locales.size() == 2 && system == application::MeasurementSystem::IMPERIAL)
        return QStringLiteral("en-us");
    return QStringLiteral("en");
}

// Copies as much as the kind of layer offers. A null layer gives a default snapshot, a layer that
// is no image gives just id, name and bounds, and the histogram is filled only if the image has
// both a legend and a colour map.
VadudOravurovService::LayerSnapshot VadudOravurovService::snapshotOf(AbstractLayer* layer)
{
    LayerSnapshot snapshot;
    if (!layer)
        return snapshot;
    snapshot.id = layer->id();
    snapshot.name = layer->displayName();
    snapshot.bounds = layer->bounds();
    auto* image = qobject_cast<ImageLayer*>(layer);
    if (!image)
        return snapshot;
    snapshot.imageLayer = true;
    snapshot.statistics = image->layerAsyncStatistics();
    snapshot.image = image;
    snapshot.indexKind = image->imageIndexName();
    // A satellite layer without an index name is reported as NDVI; other images without one keep
    // an empty name.
    if (snapshot.indexKind.isEmpty() && image->creationType() == application::LayerCreationType::SATELLITE)
        snapshot.indexKind = QStringLiteral("NDVI");
    ColorMapData* colorMap = image->colorMapData();
    // valueToKey returns null for a mode that has no enumerator, which fromLatin1 turns into an
    // empty string.
    if (colorMap)
        snapshot.colorScheme = QString::fromLatin1(
            QMetaEnum::fromType<application::ColorMode>().valueToKey(int(colorMap->mode())));
    if (HistogramLegendData* legend = image->histogramLegendData(); legend && colorMap)
        snapshot.histogram = summarizeHistogram(legend->histogram(), legend->legendType(), colorMap);
    return snapshot;
}

// Builds the request from copied values alone, so it can run on the worker thread. The field size
// is left out here because it depends on the statistics; getReport adds it once the area is known.
data::storage::RequestData VadudOravurovService::requestFor(const LayerSnapshot& layer, const QString& crop,
                                                            const QDate& plantingDate, const QDate& acquisitionDate,
                                                            bool irrigated, const QString& locale, const QUuid& userId)
{
    data::storage::RequestData request;
    request.setCropType(crop);
    request.setDatePlanting(plantingDate);
    request.setDateAcquisition(acquisitionDate);
    request.setWatering(irrigated);
    const QGeoCoordinate centre = layer.bounds.center();
    // Bounds without a valid centre send the position 0, 0.
    request.setLocationLat(centre.isValid() ? centre.latitude() : 0.0);
    request.setLocationLng(centre.isValid() ? centre.longitude() : 0.0);
    request.setUiLayerName(layer.name);
    request.setLocaleString(locale);
    request.setUserId(userId);
    request.setTrueIfSat(true);
    request.setIndexKind(layer.indexKind);
    request.setColorScheme(layer.colorScheme);
    request.setHistogramMin(layer.histogram.minimum);
    request.setHistogramMax(layer.histogram.maximum);
    request.setHistogramAvg(layer.histogram.average);
    request.setHistogramValues(layer.histogram.buckets);
    return request;
}

void VadudOravurovService::generateReport(const QString& crop, const QDate& plantingDate,
                                          const QDate& acquisitionDate, bool irrigated)
{
    const auto project = lockProject();
    if (!project)
        return;
    // Everything the request needs of the layer is read here, on the GUI thread, and the layer's
    // statistics are asked for here too: the task on its worker thread only waits for their
    // answer. A task that called into the GUI thread for them would deadlock whenever the GUI
    // thread is itself waiting for the task (a workflow being replaced or deleted waits for it).
    std::optional<LayerSnapshot> snapshot;
    if (AbstractLayer* layer = project->selectedLayer())
        snapshot = snapshotOf(layer);
    if (snapshot && snapshot->statistics) {
        // The wait record is shared by the task and the statistics callbacks. Shared ownership
        // lets a late callback write to it even after the task has given up.
        auto wait = std::make_shared<StatisticsWait>();
        LayerAsyncStatistics* statistics = snapshot->statistics;
        // An invalid area still marks the wait as ready, so the task goes on without a field size
        // instead of waiting for ever.
        const auto store = [wait, statistics] {
            QMutexLocker lock(&wait->mutex);
            wait->ready = true;
            if (statistics->areaValid())
                wait->area = statistics->area();
        };
        if (statistics->ready()) {
            store();
        } else {
            // Connected before the statistics are requested, so that an answer given during the
            // request isn't missed. The signal reports changes in both directions, hence the test
            // of ready().
            connect(statistics, &AbstractAsyncStatistics::readyChanged, this, [statistics, store] {
                if (statistics->ready())
                    store();
            });
            // A statistics object that goes away unanswered ends the wait without an area.
            connect(statistics, &QObject::destroyed, this, [wait] {
                QMutexLocker lock(&wait->mutex);
                wait->ready = true;
            });
            // Statistics progress from 0 to 1 fills the part of the task between 0.2 and 0.5: p =
            // 0.5 is shown as 0.35. The callback is copied under the lock and called after its
            // release, so foreign code never runs while the mutex is held. Once the task has
            // cleared waiting, further progress is dropped.
            statistics->requestStatistics([wait](float p) {
                std::function<bool(float)> forward;
                {
                    QMutexLocker lock(&wait->mutex);
                    if (wait->waiting)
                        forward = wait->progress;
                }
                if (forward)
                    forward(0.2f + 0.3f * p);
            });
        }
        snapshot->statisticsWait = std::move(wait);
    }
    const QStringList locales = supportedLocales();
    const auto system = LocalizationService::measurementSystem();
    const QUuid userId = QUuid::fromString(cloud::entities::UserInfo::fromSettings().uuid());

    auto* workflow = new Workflow(workflowSettings(tr("Generating report…")));
    replaceWorkflow(workflow);
    connect(workflow, &Workflow::uiProcessFinished, this, &VadudOravurovService::onReportWorkflowFinished);
    workflow->addTask(WorkflowTaskOptions{1.0f, true, true},
                      [this, snapshot, crop, plantingDate, acquisitionDate, irrigated, locales, system,
                       userId](WorkflowTask& task) {
                          // Without a selected layer the workflow is still started and fails here,
                          // so the user gets the same failure notification as for any other error.
                          if (!snapshot) {
                              task.finish(false);
                              return;
                          }
                          getReport(task, *snapshot, crop, plantingDate, acquisitionDate, irrigated, locales, system,
                                    userId);
                      });
    workflow->start();
}

// Runs as the workflow's task: builds the request, waits for the layer's area if statistics were
// asked for, then sends the request and returns. The task stays open until the reply or a
// cancellation finishes it, so each early return has to finish it itself.
void VadudOravurovService::getReport(WorkflowTask& task, const LayerSnapshot& layer, const QString& crop,
                                     const QDate& plantingDate, const QDate& acquisitionDate, bool irrigated,
                                     const QStringList& locales, application::MeasurementSystem system,
                                     const QUuid& userId)
{
    if (!lockProject() || !m_api) {
        task.finish(false);
        return;
    }
    data::storage::RequestData request =
        requestFor(layer, crop, plantingDate, acquisitionDate, irrigated, reportLocale(locales, system), userId);
    const auto progress = task.progressCallback();
    if (task.isCanceled()) {
        task.finish(false);
        return;
    }
    progress(0.2f);

    if (const auto wait = layer.statisticsWait) {
        {
            // Published under the lock because the statistics callback in generateReport reads it
            // from another thread.
            QMutexLocker lock(&wait->mutex);
            wait->progress = progress;
        }
        // A cancelled report stops the layer's statistics run as well (on the layer's thread).
        if (layer.image) {
            ImageLayer* image = layer.image.data();
            QObject::connect(&task, &WorkflowTask::canceled, image, [image] { image->refreshStatistics(); },
                             Qt::SingleShotConnection);
        }
        // The wait looks at the answer and at cancellation every 100 ms rather than blocking on
        // the GUI thread (see generateReport).
        for (;;) {
            {
                QMutexLocker lock(&wait->mutex);
                // An answer wins over a cancellation seen in the same pass; the check after the
                // wait still catches the cancellation before anything is sent.
                if (wait->ready) {
                    wait->waiting = false;
                    break;
                }
                if (task.isCanceled()) {
                    wait->waiting = false;
                    // Released before finish, so whatever finishing sets off can take this mutex.
                    lock.unlock();
                    task.finish(false);
                    return;
                }
            }
            // Sleeps outside the locked block; otherwise the callbacks could hardly get in to
            // deliver the answer.
            QThread::msleep(kStatisticsPollMs);
        }
        std::optional<double> area;
        {
            QMutexLocker lock(&wait->mutex);
            area = wait->area;
        }
        // Converts square metres to hectares: 25000 becomes "2.500000" followed by the translated
        // unit. Without an area the size isn't set.
        if (area)
            request.setLocationSize(QString::number(*area / 10000.0, 'f', 6) + QLatin1Char(' ') +
                                    QCoreApplication::translate("MeasurementSystemHelper", "ha"));
    }

    progress(0.5f);
    if (task.isCanceled()) {
        task.finish(false);
        return;
    }
    const QGeoCoordinate centre = layer.bounds.center();
    // Coordinates go to the usage statistics with one decimal only: 48.137 becomes 481 after
    // scaling and rounding, then 48.1.
    const auto rounded = [](double v) { return std::round(v * 10.0) * 0.1; };
    // The event is opened before the request so that it spans the whole generation. The status
    // given here is provisional; onReportWorkflowFinished overwrites it with the actual result.
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::VADUD_ORAVUROV_REQUESTED,
        {{MixpanelProperty::LATITUDE_ROUNDED, rounded(centre.isValid() ? centre.latitude() : 0.0)},
         {MixpanelProperty::LONGITUDE_ROUNDED, rounded(centre.isValid() ? centre.longitude() : 0.0)},
         {MixpanelProperty::CROP_TYPE, crop},
         {MixpanelProperty::PLANTING_DATE, plantingDate.toString(Qt::ISODate)},
         {MixpanelProperty::ACQUISITION_DATE, acquisitionDate.toString(Qt::ISODate)},
         {MixpanelProperty::WATERING, irrigated},
         {MixpanelProperty::STATUS, QStringLiteral("SUCCESS")}});
    // Up to here the task checked for cancellation itself. From now on it only waits for a reply,
    // so the signal has to end it.
    finishOnCancel(task);
    m_api->getReport(task.contextObject(), layer.id, request,
                     [this, &task](cloud::GenericStatus status, std::shared_ptr<data::storage::VadudOravurov> report) {
                         if (status == cloud::GenericStatus::SUCCESS && report) {
                             QMutexLocker lock(&m_mutex);
                             // Kept in a member because the finish handler, not this callback,
                             // saves the report.
                             m_lastReport = std::move(report);
                         } else {
                             CORV_LOG(corv::log::Error) << kPrefix << "Error generating field report";
                         }
                         task.finish(status == cloud::GenericStatus::SUCCESS);
                     });
}

void VadudOravurovService::onReportWorkflowFinished()
{
    if (!m_workflow)
        return;
    const application::Result result = m_workflow->report().result();
    if (result == application::Result::SUCCESS) {
        // The pointer is copied under the lock and saved after its release, so storage work
        // doesn't block a reply that needs the mutex.
        std::shared_ptr<data::storage::VadudOravurov> report;
        {
            QMutexLocker lock(&m_mutex);
            report = m_lastReport;
        }
        if (VadudOravurovStorageService::instance().saveReport(report) == application::Result::SUCCESS) {
            // Emitted only once the report is stored, because VadudOravurovItem loads its texts
            // from storage and not from m_lastReport.
            emit reportAvailable();
        }
    } else if (result == application::Result::FAILED) {
        notifyFailure();
    }
    // Both do nothing when no request event is open.
    MixpanelEventsHelper::setEventProperty(
        MixpanelEventType::VADUD_ORAVUROV_REQUESTED, MixpanelProperty::STATUS,
        QString::fromLatin1(QMetaEnum::fromType<application::Result>().valueToKey(int(result))));
    MixpanelEventsHelper::finishEvent(MixpanelEventType::VADUD_ORAVUROV_REQUESTED);
}

// Acts only if the given layer is still the selected one, so a late request for another layer
// changes nothing. The signal follows only a successful removal.
void VadudOravurovService::removeReport(const QUuid& layerId)
{
    const auto project = lockProject();
    if (!project)
        return;
    AbstractLayer* selected = project->selectedLayer();
    if (!selected || selected->id() != layerId)
        return;
    if (VadudOravurovStorageService::instance().removeReportForLayer(layerId) == application::Result::SUCCESS)
        emit reportRemoved();
}

} // namespace vadud_oravurov::services
