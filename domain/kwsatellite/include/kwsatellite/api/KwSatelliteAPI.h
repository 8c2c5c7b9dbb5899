#pragma once

#include "kwsatellite/api/Records.h"
#include "kwsatellite/helpers/TemporaryFolder.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/entities/CloudRequest.h"
#include "cloud/interfaces/AuthenticationProviderInterface.h"

#include <QObject>

#include <functional>
#include <memory>

namespace kwsatellite::api {

// The client of the satellite-data service: searches, previews, estimates, orders, order lists,
// download links and files, "downloaded" marks and the service settings. Every call returns at
// once and its callback runs once, in the thread of the context object. Requests are sent from
// the client's own (GUI) thread, also when a workflow task on a pool thread calls.
class KwSatelliteAPI : public QObject {
public:
    using Progress = std::function<bool(float)>;

    explicit KwSatelliteAPI(cloud::interfaces::AuthenticationProviderInterface* provider);
    ~KwSatelliteAPI() override;

    void search(const SearchRequest& request, QObject* context, std::function<void(SearchResult)> callback);
    void generatePreview(const PreviewRequest& request, QObject* context, std::function<void(PreviewResult)> callback,
                         Progress progress = {});
    void estimate(const EstimateOrderRequest& request, QObject* context,
                  std::function<void(EstimateOrderResult)> callback);
    void order(const OrderRequest& request, QObject* context, std::function<void(OrderResult)> callback);
    void getOrderList(const OrderListFilter& filter, QObject* context, std::function<void(OrderListResult)> callback);
    void getOrderLink(const OrderFilePtr& file, QObject* context, std::function<void()> callback);
    void getOrderFile(const OrderFilePtr& file, const QUuid& itemId, QObject* context,
                      std::function<void(bool)> callback, Progress progress = {});
    void markOrderItemAsDownloaded(const QUuid& itemId, QObject* context,
                                   std::function<void(bool, QUuid)> callback);
    void getSettings(QObject* context, std::function<void(Settings)> callback);

private:
    friend struct KwSatelliteAPITestAccess; // tests put the files in a folder of their own

    // Where previews and order files go; the satellite service's temporary folder unless set (set
    // empty: none, and nothing is written).
    void setTemporaryFolder(const QString& folder) { m_folder.set(folder); }
    QString temporaryFolder() const { return m_folder.path(); }

    // File names inside the temporary folder.
    static QString previewFileName(const QUuid& itemId, DataType type);
    static QString orderFileName(const QUuid& itemId, DataType type);
    // Writes every byte or nothing: false (and no file left) on a short write or failed commit.
    static bool writeWholeFile(const QString& path, const QByteArray& bytes);

    using Reply = std::function<void(const cloud::entities::CloudRequest&, cloud::GenericStatus, QByteArray)>;
    std::shared_ptr<cloud::entities::CloudRequest> makeRequest(cloud::entities::CloudRequest::Method method,
                                                               const QString& url, QObject* context, Reply reply);
    void send(const std::shared_ptr<cloud::entities::CloudRequest>& request, bool authenticated,
              const Progress& progress = {});
    // Runs `fail` later in the context's thread: a request that could not be made.
    void failLater(QObject* context, std::function<void()> fail);

    std::shared_ptr<cloud::entities::CloudChannel> m_authenticated;
    std::shared_ptr<cloud::entities::CloudChannel> m_unauthenticated;
    helpers::TemporaryFolder m_folder;
};

} // namespace kwsatellite::api
