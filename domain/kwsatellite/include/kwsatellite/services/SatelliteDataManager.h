#pragma once

#include "kwsatellite/SatelliteEnums.h"
#include "kwsatellite/api/KwSatelliteAPI.h"
#include "kwsatellite/api/Records.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>

class WorkflowsManager;
class WorkflowTask;

namespace kwsatellite {
class OrdersImporter;
}

namespace kwsatellite::services {

// The one way from the preview models, the orders monitor and the orders model to the
// satellite-data service: each operation runs as a workflow of background tasks and answers its
// callback with one result record; around the search it keeps the search result cache.
class SatelliteDataManager : public QObject {
    Q_OBJECT
public:
    explicit SatelliteDataManager(cloud::interfaces::AuthenticationProviderInterface* provider);
    ~SatelliteDataManager() override;

    // Searches one boundary in a date range (trimmed in place against the cache) and fetches a
    // preview of each layer of each result. Called from inside the caller's task.
    void preview(api::SearchRequest& request, QObject* context, WorkflowTask& parentTask,
                 std::function<void(api::SearchResult)> callback, float weight);
    void estimate(const api::EstimateOrderRequest& request, QObject* context,
                  std::function<void(api::EstimateOrderResult)> callback);
    void order(const api::OrderRequest& request, std::function<void(api::OrderResult)> callback);
    void getOrders(bool includeDownloaded, QObject* context, std::function<void(api::OrderListResult)> callback);
    // Downloads every file of the items and imports them as satellite layers of the open project.
    void downloadItems(const QList<api::OrderItemPtr>& items, std::function<void(api::SatelliteStatus)> callback);

signals:
    void searchStarted(kwsatellite::Resolution resolution, QUuid boundaryId, QDateTime start, QDateTime end);
    void searchFinished(kwsatellite::Resolution resolution, int resultsCount, int lowCoverageCount,
                        kwsatellite::api::SatelliteStatus status);
    void purchaseStarted(kwsatellite::Resolution resolution, QList<QDateTime> dates);
    void orderCreated(kwsatellite::Resolution resolution, QList<QDateTime> dates, QList<QUuid> items);
    void purchaseFinished(kwsatellite::api::SatelliteStatus status);
    void importStarted(kwsatellite::Resolution resolution, QList<QDateTime> dates, QList<QUuid> items);
    void importFinished(kwsatellite::api::SatelliteStatus status);
    void itemsDownloaded();

public slots:
    void clearCacheForBoundary(const QUuid& boundaryId);

private:
    // The progress share of each file download of a run: 0.9 split over all the items' files.
    // Split over the items alone, an item with several files (one per data type) gave each of
    // them 0.9 / items, and the downloads pushed the progress bar past its end before the
    // import's 0.1; over the files, the downloads and the import add up to the whole run.
    static float fileTaskWeight(const QList<api::OrderItemPtr>& items);
    void startPreview(api::SearchRequest& request, QObject* context, WorkflowTask& parentTask,
                      std::function<void(api::SearchResult)> callback, float weight);
    // False (and the task ended as failed) without a client or, when asked, once cancelled.
    bool beginClientTask(WorkflowTask& task, bool checkCanceled);
    void searchTask(WorkflowTask& task, const api::SearchRequest& request);
    void previewTask(WorkflowTask& task, const api::PreviewRequest& request);
    void adaptPreviewTask(WorkflowTask& task, const api::PreviewRequest& request);
    void estimateTask(WorkflowTask& task, const api::EstimateOrderRequest& request);
    void orderTask(WorkflowTask& task, const api::OrderRequest& request);
    void getOrdersTask(WorkflowTask& task, bool includeDownloaded);
    void getOrderLinkTask(WorkflowTask& task, const api::OrderFilePtr& file);
    void getOrderFileTask(WorkflowTask& task, const api::OrderFilePtr& file, const QUuid& itemId);
    void importOrders(WorkflowTask& task, const std::shared_ptr<OrdersImporter>& importer,
                      const QList<api::OrderItemPtr>& items);

    friend struct SatelliteDataManagerTestAccess; // tests fill and read the search result cache, and reach the client

    // The search result cache: which days of a boundary and provider the service was already asked
    // for, and the item it returned for each.
    QList<api::SearchResultItemPtr> collectCachedItems(const QUuid& boundaryId, api::Provider provider, QDate& date,
                                                       const QDate& limit);
    void cacheSearchItem(const QUuid& boundaryId, api::Provider provider, const api::SearchResultItemPtr& item);
    void markSearchedDays(const QUuid& boundaryId, api::Provider provider, const QDate& from, const QDate& to);
    static QString searchCacheKey(api::Provider provider, const QDate& day);

    cloud::interfaces::AuthenticationProviderInterface* m_provider = nullptr;
    std::unique_ptr<WorkflowsManager> m_workflows;
    std::shared_ptr<api::KwSatelliteAPI> m_api;
    std::shared_ptr<OrdersImporter> m_importer;
    QHash<QUuid, QHash<QString, api::SearchResultItemPtr>> m_searchCache;
    // The cache is walked on pool threads and written on the GUI thread.
    mutable QMutex m_searchCacheMutex;
};

} // namespace kwsatellite::services
