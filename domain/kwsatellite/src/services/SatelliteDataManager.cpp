/*
 * Runs searches, estimates, orders and imports of satellite data as workflows, and remembers which
 * days were already searched for each boundary. A public call builds a workflow and starts it; its
 * tasks call m_api, whose callbacks store a result in the task and finish it. The workflow's
 * report callback then reads the stored results, emits the signals and answers the caller. Tasks
 * may run on pool threads, so the cache is guarded by m_searchCacheMutex, and callbacks hold a
 * QPointer to their task because the task can be gone before the answer arrives.
 */
#include "kwsatellite/services/SatelliteDataManager.h"

#include <QMutexLocker>

#include "kwsatellite/OrdersImporter.h"
#include "kwsatellite/ProviderItemAdapters.h"
#include "kwsatellite/helpers/SafeCallback.h"
#include "kwsatellite/helpers/TaskHelpers.h"

#include "cloud/entities/Organization.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QThread>

namespace kwsatellite::services {

using namespace kwsatellite::api;

namespace {

const char* const kLog = "SatelliteDataManager: ";

WorkflowSettings settingsFor(const QString& message, int progressMode, float weight)
{
    WorkflowSettings settings;
    settings.progressMessage = message;
    settings.cancelNotificationCode = 0;
    settings.busyState = 2;
    settings.progressMode = progressMode;
    settings.weight = weight;
    return settings;
}

QString progressText(const char* text) { return QCoreApplication::translate("commonStrings::ProgressBarTexts", text); }

// Deleted in its own thread: the last reference may go on a pool thread.
std::shared_ptr<OrdersImporter> makeImporter(const std::shared_ptr<KwSatelliteAPI>& api)
{
    return std::shared_ptr<OrdersImporter>(new OrdersImporter(api), [](OrdersImporter* importer) {
        importer->deleteLater();
    });
}

// A callback that stores the record as the task's result and ends the task with its status;
// dropped once the task's context object is gone.
template <typename Result>
std::function<void(Result)> storingCallback(WorkflowTask& task)
{
    QPointer<WorkflowTask> guard(&task);
    return helpers::createSafeCallback<Result>(task.contextObject(), [guard](Result result) {
        if (!guard)
            return;
        // The result is stored before the task is finished, so whatever follows on the task's end
        // can already read it. It is stored for a failed status as well; only the finish flag
        // tells the two apart.
        guard->setResult(result);
        helpers::finishOnce(guard, result.status == SatelliteStatus::SUCCESS);
    });
}

} // namespace

SatelliteDataManager::SatelliteDataManager(cloud::interfaces::AuthenticationProviderInterface* provider)
    : m_provider(provider), m_workflows(std::make_unique<WorkflowsManager>()),
      m_api(std::make_shared<KwSatelliteAPI>(provider))
{
    registerSatelliteMetaTypes();
}

SatelliteDataManager::~SatelliteDataManager()
{
    // Running workflows end first (their tasks are cancelled and finish), then what they used.
    m_workflows.reset();
    m_importer.reset();
    m_api.reset();
}

// Removes the found images and the marks of days searched in vain, for all providers, so the next
// search of this boundary asks for its whole range again.
void SatelliteDataManager::clearCacheForBoundary(const QUuid& boundaryId)
{
    if (boundaryId.isNull())
        return;
    QMutexLocker lock(&m_searchCacheMutex);
    m_searchCache.remove(boundaryId);
}

// Walks from date towards limit over days already in the cache, collects their items and leaves
// date on the first day that is not cached. limit itself is not visited. With 1 to 3 May cached
// and limit 10 May, a start of 1 May ends at 4 May. The direction follows from the two dates, so
// the same walk trims a range from either end.
QList<SearchResultItemPtr> SatelliteDataManager::collectCachedItems(const QUuid& boundaryId, api::Provider provider,
                                                                    QDate& date, const QDate& limit)
{
    QMutexLocker lock(&m_searchCacheMutex);
    QList<SearchResultItemPtr> items;
    const auto& days = m_searchCache[boundaryId];
    if (days.isEmpty())
        return items;
    // An invalid date never moves (adding days keeps it invalid): the walk would not end.
    if (!date.isValid() || !limit.isValid())
        return items;
    const int step = date < limit ? 1 : -1;
    while (step > 0 ? date < limit : date > limit) {
        const auto found = days.constFind(searchCacheKey(provider, date));
        // A missing key means the day was never searched and ends the walk. A key with a null item
        // means it was searched without a find: the walk goes on but collects nothing.
        if (found == days.constEnd())
            break;
        if (found.value())
            items.append(found.value());
        date = date.addDays(step);
    }
    return items;
}

void SatelliteDataManager::cacheSearchItem(const QUuid& boundaryId, api::Provider provider,
                                           const api::SearchResultItemPtr& item)
{
    // A null item has no acquisition day to be stored under.
    if (!item)
        return;
    QMutexLocker lock(&m_searchCacheMutex);
    // There is one slot per provider and day, so a second item of the same day replaces the first.
    m_searchCache[boundaryId].insert(searchCacheKey(provider, item->acquisitionDatetime.date()), item);
}

// Records that every day from from to to, both included, has been searched. Days without an image
// get a null item, which collectCachedItems passes over instead of stopping.
void SatelliteDataManager::markSearchedDays(const QUuid& boundaryId, api::Provider provider, const QDate& from,
                                            const QDate& to)
{
    QMutexLocker lock(&m_searchCacheMutex);
    auto& days = m_searchCache[boundaryId];
    // An invalid day never moves (adding days keeps it invalid): the loop would not end.
    if (!from.isValid() || !to.isValid())
        return;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        const QString key = searchCacheKey(provider, day);
        // Days that already hold an item are left alone; inserting null there would lose the
        // image.
        if (!days.contains(key))
            days.insert(key, nullptr);
    }
}

// Builds the key that both writing and reading the cache rely on, such as "1_Sat May 20 1995" for
// a provider with the number 1. The provider is part of it, so a day searched with one provider
// still counts as unsearched for another.
QString SatelliteDataManager::searchCacheKey(api::Provider provider, const QDate& day)
{
    return QString::number(static_cast<int>(provider)) + QLatin1Char('_') + day.toString(Qt::TextDate);
}

// Common entry of the tasks that call m_api. On false the task has already been finished and the
// caller must just return; on true the caller has to start a request whose callback finishes the
// task. With checkCanceled false, a task that is already cancelled is not turned away here.
bool SatelliteDataManager::beginClientTask(WorkflowTask& task, bool checkCanceled)
{
    if (!m_api || (checkCanceled && task.isCanceled())) {
        task.finish(false);
        return false;
    }
    helpers::finishWhenCanceled(task);
    return true;
}

// --- preview ---

void SatelliteDataManager::preview(SearchRequest& request, QObject* context, WorkflowTask& parentTask,
                                   std::function<void(SearchResult)> callback, float weight)
{
    // Callers run it from their task on a pool thread. The workflow is made in the data manager's
    // thread: its end is announced through that thread's event loop, which outlives the caller's
    // task even when the task ends early on a cancellation.
    if (QThread::currentThread() != thread()) {
        // Capturing by reference works only because the blocking call holds the caller until
        // startPreview has returned. The thread check above is needed as well: a blocking queued
        // call to one's own thread would deadlock.
        QMetaObject::invokeMethod(this, [&] { startPreview(request, context, parentTask, std::move(callback), weight); },
                                  Qt::BlockingQueuedConnection);
        return;
    }
    startPreview(request, context, parentTask, std::move(callback), weight);
}

// Trims the cached days off both ends of the requested range, then sets up the workflow for what
// is left. For 1 to 10 May with 1 to 3 and 9 to 10 May cached, the first walk moves start to 4
// May, the second moves end back to 8 May, and 4 to 8 May is searched. Cached days in the middle
// of that range are fetched again.
void SatelliteDataManager::startPreview(SearchRequest& request, QObject* context, WorkflowTask& parentTask,
                                        std::function<void(SearchResult)> callback, float weight)
{
    QDate start = request.from.date();
    QDate end = request.to.date();
    QList<SearchResultItemPtr> cached = collectCachedItems(request.boundaryId, request.provider, start, end);
    cached += collectCachedItems(request.boundaryId, request.provider, end, start);
    // Puts a request given backwards in order. The walks handle either direction, but
    // markSearchedDays later counts upwards only.
    if (start != end && end < start)
        std::swap(start, end);
    // request is the caller's own object, so the caller sees the trimmed range too. The search and
    // the searchStarted signal use the same dates.
    request.from.setDate(start);
    request.to.setDate(end);
    if (!cached.isEmpty())
        CORV_LOG(corv::log::Debug) << kLog << "search request contains some cached items";

    auto workflow = m_workflows->createSubWorkflow(
        settingsFor({}, 2, weight), context, parentTask,
        [this, callback](const WorkflowReport& report) {
            if (report.result() != application::Result::SUCCESS) {
                CORV_LOG(corv::log::Debug) << kLog << "Preview status" << static_cast<int>(report.result());
                SearchResult empty;
                empty.status = statusFromWorkflowResult(report.result());
                callback(empty);
                return;
            }
            const auto results = report.results<SearchResult>();
            if (results.empty()) {
                CORV_LOG(corv::log::Debug) << kLog << "Preview list is empty";
                SearchResult empty;
                empty.status = SatelliteStatus::OTHER_ERROR;
                callback(empty);
                return;
            }
            // Only the first stored search result is used. Its items are shared pointers to the
            // ones the preview steps worked on.
            SearchResult result = results.front();
            result.status = SatelliteStatus::SUCCESS;
            int lowCoverage = 0;
            for (const auto& item : result.items) {
                if (!item)
                    continue;
                // Strictly below 10; a coverage of exactly 10 is not counted.
                if (item->cloudCoverage < 10)
                    ++lowCoverage;
                cacheSearchItem(result.boundaryId, result.provider, item);
            }
            // Fills the days of the range that brought no image, so that a repeated search skips
            // them instead of asking again.
            markSearchedDays(result.boundaryId, result.provider, result.from.date(), result.to.date());
            emit searchFinished(resolutionOf(result.provider), static_cast<int>(result.items.size()), lowCoverage,
                                SatelliteStatus::SUCCESS);
            callback(result);
        });

    // The workflow is made on the caller's pool thread, which may have no event loop by the time
    // the caller is cancelled: the cancellation reaches it directly.
    Workflow* cancelTarget = workflow.get();
    connect(&parentTask, &WorkflowTask::canceled, cancelTarget, [cancelTarget] { cancelTarget->cancel(); },
            Qt::DirectConnection);
    if (context)
        connect(context, &QObject::destroyed, cancelTarget, [cancelTarget] { cancelTarget->cancel(); },
                Qt::DirectConnection);

    if (start == end) {
        CORV_LOG(corv::log::Debug) << kLog << "search request contains all cached items";
        SearchResult result = searchResultFor(request);
        result.items = cached;
        result.status = SatelliteStatus::SUCCESS;
        // Stores the cached result like a fetched one, so the report callback above handles both
        // and searchFinished is emitted here too.
        workflow->addTask(WorkflowTaskOptions{1.0f, true, true}, [result](WorkflowTask& task) {
            task.setResult(result);
            return true;
        });
    } else {
        // A plain pointer, so that the steps do not own the workflow they belong to.
        Workflow* raw = workflow.get();
        // The search runs after this method may have returned, when the caller's request can be
        // gone, so the task gets its own copy.
        const SearchRequest copy = request;
        auto search = std::make_shared<WorkflowTask>(
            WorkflowTaskOptions{0.2f, true, false},
            WorkflowTask::makeBody([this, copy](WorkflowTask& task) { searchTask(task, copy); }), 2,
            raw->progressWeight());
        // Runs after the search, because only then is the number of previews known. It adds a pair
        // of steps for each preview layer of each item: one fetches the preview, the next adapts
        // it. A search without a result or without layers adds nothing and still ends well.
        search->then(WorkflowTaskOptions{0.0f, true, false}, [this, raw](WorkflowTask& task) {
            const SearchResult* result = task.previousTask() ? task.previousTask()->resultPointer<SearchResult>() : nullptr;
            if (!result)
                return true;
            int count = 0;
            for (const auto& item : result->items)
                if (item)
                    count += static_cast<int>(item->availablePreviewLayers.size());
            if (count == 0)
                return true;
            // The search takes 0.2 of the progress and the previews share the other 0.8, with two
            // steps per layer. Items with 3 and 1 layers give count 4 and weight 0.8 / 8 = 0.1,
            // and the 8 steps add up to 0.8 again. The check for zero above prevents a division by
            // zero.
            const float weight = 0.8f / (2.0f * static_cast<float>(count));
            for (const auto& item : result->items) {
                if (!item)
                    continue;
                for (auto it = item->availablePreviewLayers.cbegin(); it != item->availablePreviewLayers.cend(); ++it) {
                    const PreviewRequest previewRequest{item, it.key()};
                    auto previewStep = std::make_shared<WorkflowTask>(
                        WorkflowTaskOptions{weight, true, true},
                        WorkflowTask::makeBody(
                            [this, previewRequest](WorkflowTask& step) { previewTask(step, previewRequest); }),
                        2, raw->progressWeight());
                    previewStep->then(WorkflowTaskOptions{weight, true, true},
                                      [this, previewRequest](WorkflowTask& step) { adaptPreviewTask(step, previewRequest); });
                    raw->addTask(previewStep, false);
                }
            }
            return true;
        });
        workflow->addTask(search, false);
    }
    // Emitted before the start, so that listeners such as MixpanelEventGenerator have noted the
    // start time when searchFinished arrives.
    emit searchStarted(resolutionOf(request.provider), request.boundaryId, request.from, request.to);
    workflow->start();
    // The parent may have been cancelled before the connection above was made, and that signal
    // would not come again. This check catches the case.
    if (parentTask.isCanceled())
        workflow->cancel();
}

void SatelliteDataManager::searchTask(WorkflowTask& task, const SearchRequest& request)
{
    if (beginClientTask(task, true))
        m_api->search(request, task.contextObject(), storingCallback<SearchResult>(task));
}

void SatelliteDataManager::previewTask(WorkflowTask& task, const PreviewRequest& request)
{
    if (beginClientTask(task, true))
        m_api->generatePreview(request, task.contextObject(), storingCallback<PreviewResult>(task),
                               task.progressCallback());
}

void SatelliteDataManager::adaptPreviewTask(WorkflowTask& task, const PreviewRequest& request)
{
    auto adapter = request.item ? createProviderItemAdapter(static_cast<int>(request.item->provider)) : nullptr;
    // A null item yields no adapter either, so both cases end the task as failed.
    if (!adapter || task.isCanceled()) {
        task.finish(false);
        return;
    }
    helpers::finishWhenCanceled(task);
    QPointer<WorkflowTask> guard(&task);
    // The callback captures adapter without using it: the capture holds on to the adapter until
    // the answer has come.
    adapter->adaptPreview(request.item, request.dataType, task.contextObject(),
                          helpers::createSafeCallback<bool, SearchResultItemPtr, DataType>(
                              task.contextObject(),
                              [guard, adapter](bool ok, SearchResultItemPtr, DataType) { helpers::finishOnce(guard, ok); }));
}

// --- estimate, orders list, order ---

void SatelliteDataManager::estimate(const EstimateOrderRequest& request, QObject* context,
                                    std::function<void(EstimateOrderResult)> callback)
{
    // callback is called exactly once for a report, with a default EstimateOrderResult when the
    // workflow failed or stored nothing.
    auto workflow = m_workflows->createWorkflow(settingsFor({}, 1, 1.0f), context, [callback](const WorkflowReport& report) {
        if (report.result() != application::Result::SUCCESS) {
            CORV_LOG(corv::log::Debug) << kLog << "Order estimation failed";
            callback(EstimateOrderResult{});
            return;
        }
        const auto results = report.results<EstimateOrderResult>();
        if (results.empty()) {
            CORV_LOG(corv::log::Debug) << kLog << "Estimate result is empty";
            callback(EstimateOrderResult{});
            return;
        }
        callback(results.front());
    });
    workflow->addTask(WorkflowTaskOptions{1.0f, true, true},
                      [this, request](WorkflowTask& task) { estimateTask(task, request); });
    workflow->start();
}

void SatelliteDataManager::estimateTask(WorkflowTask& task, const EstimateOrderRequest& request)
{
    if (beginClientTask(task, false))
        m_api->estimate(request, task.contextObject(), storingCallback<EstimateOrderResult>(task));
}

void SatelliteDataManager::getOrders(bool includeDownloaded, QObject* context,
                                     std::function<void(OrderListResult)> callback)
{
    auto workflow = m_workflows->createWorkflow(settingsFor({}, 1, 1.0f), context, [callback](const WorkflowReport& report) {
        if (report.result() != application::Result::SUCCESS) {
            CORV_LOG(corv::log::Debug) << kLog << "Orders list status" << static_cast<int>(report.result());
            // The caller gets an empty list together with the reason, so it has to look at the
            // status before taking the list as news. OrdersMonitor does so and keeps its old list
            // on a failure.
            callback(OrderListResult{{}, statusFromWorkflowResult(report.result())});
            return;
        }
        const auto results = report.results<OrderListResult>();
        if (results.empty()) {
            callback(OrderListResult{{}, SatelliteStatus::OTHER_ERROR});
            return;
        }
        OrderListResult result = results.front();
        result.status = SatelliteStatus::SUCCESS;
        callback(result);
    });
    workflow->addTask(WorkflowTaskOptions{1.0f, true, true},
                      [this, includeDownloaded](WorkflowTask& task) { getOrdersTask(task, includeDownloaded); });
    workflow->start();
}

void SatelliteDataManager::getOrdersTask(WorkflowTask& task, bool includeDownloaded)
{
    // The project and the organization are read when the task runs, not when getOrders is called,
    // so the filter follows a switch made in between. Without a project the task fails rather than
    // asking for orders of no project.
    auto project = ProjectService::instance()->currentProject();
    if (!m_api || !project) {
        task.finish(false);
        return;
    }
    OrderListFilter filter;
    filter.projectId = QUuid(project->id());
    filter.organizationId = cloud::entities::Organization::fromSettings().uuid();
    filter.includeDownloaded = includeDownloaded;
    if (beginClientTask(task, false))
        m_api->getOrderList(filter, task.contextObject(), storingCallback<OrderListResult>(task));
}

void SatelliteDataManager::order(const OrderRequest& request, std::function<void(OrderResult)> callback)
{
    // Answered at once and without any signal, so listeners see neither purchaseStarted nor
    // purchaseFinished for an empty request.
    if (request.items.isEmpty()) {
        callback(OrderResult{nullptr, SatelliteStatus::FAILED});
        return;
    }
    auto workflow = m_workflows->createWorkflow(
        settingsFor(progressText("Creating order…"), 0, 1.0f), this, [this, callback](const WorkflowReport& report) {
            if (report.result() != application::Result::SUCCESS) {
                CORV_LOG(corv::log::Debug) << kLog << "Order creation failed";
                // The reason of the failure goes out with this signal only; callback gets a null
                // order and the status NONE.
                emit purchaseFinished(statusFromWorkflowResult(report.result()));
                callback(OrderResult{nullptr, SatelliteStatus::NONE});
                return;
            }
            const auto results = report.results<OrderResult>();
            if (results.empty()) {
                CORV_LOG(corv::log::Debug) << kLog << "Order list is empty";
                emit purchaseFinished(SatelliteStatus::OTHER_ERROR);
                callback(OrderResult{nullptr, SatelliteStatus::NONE});
                return;
            }
            const OrderResult& result = results.front();
            QList<QDateTime> dates;
            QList<QUuid> ids;
            if (result.order)
                for (const auto& item : result.order->items) {
                    dates.append(item->acquisitionDatetime);
                    ids.append(item->id);
                }
            // Sent before purchaseFinished, so a listener already knows the dates and ids of the
            // order when it learns of the success. A result without an order still signals, with
            // empty lists and the resolution of DUMMY.
            emit orderCreated(resolutionOf(result.order ? result.order->provider : Provider::DUMMY), dates, ids);
            emit purchaseFinished(SatelliteStatus::SUCCESS);
            callback(result);
        });
    QList<QDateTime> dates;
    // A null item adds an invalid date instead of being skipped, so the list stays as long as the
    // request.
    for (const auto& item : request.items)
        dates.append(item ? item->acquisitionDatetime : QDateTime());
    const Provider provider = request.items.front() ? request.items.front()->provider : Provider::DUMMY;
    emit purchaseStarted(resolutionOf(provider), dates);
    workflow->addTask(WorkflowTaskOptions{0.1f, true, true}, [this, request](WorkflowTask& task) { orderTask(task, request); });
    workflow->start();
}

void SatelliteDataManager::orderTask(WorkflowTask& task, const OrderRequest& request)
{
    if (beginClientTask(task, false))
        m_api->order(request, task.contextObject(), storingCallback<OrderResult>(task));
}

// --- download and import ---

void SatelliteDataManager::downloadItems(const QList<OrderItemPtr>& items, std::function<void(SatelliteStatus)> callback)
{
    if (items.isEmpty()) {
        callback(SatelliteStatus::FAILED);
        return;
    }
    m_importer = makeImporter(m_api);
    // m_importer is replaced by the next call. The import task therefore captures this copy, which
    // keeps its importer alive until the task is done with it.
    const std::shared_ptr<OrdersImporter> importer = m_importer;
    auto workflow = m_workflows->createWorkflow(
        settingsFor(progressText("Importing…"), 0, 1.0f), this, [this, callback](const WorkflowReport& report) {
            SatelliteStatus status = statusFromWorkflowResult(report.result());
            // A cancellation is passed on as it is. Otherwise the number of imported items
            // decides: a stored count of 3 keeps the workflow's status, while a count of 0 or no
            // count at all turns even a success into FAILED.
            if (status != SatelliteStatus::CANCELED) {
                const auto counts = report.results<int>();
                if (counts.empty() || counts.front() == 0)
                    status = SatelliteStatus::FAILED;
            }
            // Emitted after a failure or cancellation as well, since some files may have been
            // fetched by then. OrdersMonitor answers it by listing the orders again.
            emit itemsDownloaded();
            emit importFinished(status);
            callback(status);
        });
    const float fileWeight = fileTaskWeight(items);
    QList<QDateTime> dates;
    QList<QUuid> ids;
    for (const auto& item : items) {
        // Null items are left out of both lists, so dates and ids stay in step with each other.
        if (!item)
            continue;
        dates.append(item->acquisitionDatetime);
        ids.append(item->id);
        for (auto it = item->files.cbegin(); it != item->files.cend(); ++it) {
            const OrderFilePtr file = it.value();
            const QUuid itemId = item->id;
            // Each file gets its own chain of two steps, the link first and then the download that
            // depends on it. The link step has weight 0, so the progress moves with the downloads
            // alone.
            auto link = std::make_shared<WorkflowTask>(
                WorkflowTaskOptions{0.0f, true, true},
                WorkflowTask::makeBody([this, file](WorkflowTask& task) { getOrderLinkTask(task, file); }), 0,
                workflow->progressWeight());
            link->then(WorkflowTaskOptions{fileWeight, true, true},
                       [this, file, itemId](WorkflowTask& task) { getOrderFileTask(task, file, itemId); });
            workflow->addTask(link, false);
        }
    }
    emit importStarted(resolutionOf(items.front() ? items.front()->provider : Provider::DUMMY), dates, ids);
    // Takes the 0.1 that the files leave over: with three files of 0.3 each, 3 × 0.3 + 0.1 makes
    // 1.0.
    auto import = std::make_shared<WorkflowTask>(
        WorkflowTaskOptions{0.1f, true, true},
        WorkflowTask::makeBody([this, importer, items](WorkflowTask& task) { importOrders(task, importer, items); }), 0,
        workflow->progressWeight());
    workflow->addTask(import, true);
    workflow->start();
}

// The file downloads share 0.9 of the run by the number of files: shared by the number of items,
// two items with three files between them would weigh 1.35 in all, and the progress bar would
// reach its end while a third of the files were still downloading.
float SatelliteDataManager::fileTaskWeight(const QList<OrderItemPtr>& items)
{
    int fileCount = 0;
    for (const auto& item : items)
        if (item)
            fileCount += static_cast<int>(item->files.size());
    // With no files there is nothing to share, and 0 avoids the division by zero.
    return fileCount > 0 ? 0.9f / static_cast<float>(fileCount) : 0.0f;
}

void SatelliteDataManager::getOrderLinkTask(WorkflowTask& task, const OrderFilePtr& file)
{
    if (!file) {
        task.finish(false);
        return;
    }
    if (!beginClientTask(task, true))
        return;
    QPointer<WorkflowTask> guard(&task);
    // The callback carries no result: the link is written into file itself, which the following
    // download step shares. An empty link is therefore the sign of failure, and the callback holds
    // file so that it can still be read.
    m_api->getOrderLink(file, task.contextObject(), helpers::createSafeCallback<>(task.contextObject(), [guard, file] {
                            helpers::finishOnce(guard, !file->link.isEmpty());
                        }));
}

void SatelliteDataManager::getOrderFileTask(WorkflowTask& task, const OrderFilePtr& file, const QUuid& itemId)
{
    if (!file) {
        task.finish(false);
        return;
    }
    if (!beginClientTask(task, true))
        return;
    // The callback may come after the task is gone, so it holds a guarded pointer rather than the
    // reference.
    QPointer<WorkflowTask> guard(&task);
    m_api->getOrderFile(file, itemId, task.contextObject(),
                        helpers::createSafeCallback<bool>(task.contextObject(),
                                                          [guard](bool saved) { helpers::finishOnce(guard, saved); }),
                        task.progressCallback());
}

// Hands the downloaded items to the importer and returns before the import has run. The task stays
// open meanwhile and is finished by the importer's callback or by a cancellation, whichever comes
// first.
void SatelliteDataManager::importOrders(WorkflowTask& task, const std::shared_ptr<OrdersImporter>& importer,
                                        const QList<OrderItemPtr>& items)
{
    if (!importer || task.isCanceled()) {
        task.finish(false);
        return;
    }
    helpers::finishWhenCanceled(task);
    QPointer<WorkflowTask> guard(&task);
    QPointer<QObject> context(task.contextObject());
    // Fetched now, while the task certainly exists; the queued call below runs later and must not
    // reach for the task to get it.
    auto progress = task.progressCallback();
    // The importer lives in the data manager's thread; it is driven from there.
    QMetaObject::invokeMethod(importer.get(), [importer, items, context, guard, progress] {
        // Between queuing and running, the task or its context may have been destroyed, and then
        // nobody waits for the import any more.
        if (!context || !guard)
            return;
        importer->importOrders(items, context, helpers::createSafeCallback<int>(context, [guard](int count) {
                                   if (!guard)
                                       return;
                                   // The count has to be stored before the task finishes, because
                                   // the report callback in downloadItems reads it to tell a real
                                   // import from an empty one.
                                   guard->setResult(count);
                                   helpers::finishOnce(guard, count > 0);
                               }),
                               progress);
    }, Qt::QueuedConnection);
}

} // namespace kwsatellite::services
