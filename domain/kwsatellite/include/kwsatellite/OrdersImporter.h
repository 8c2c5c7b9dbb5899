#pragma once

#include "kwsatellite/ProviderItemAdapters.h"
#include "kwsatellite/api/KwSatelliteAPI.h"

#include "import/ImportGeoTiffBackend.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class WorkflowsManager;
class WorkflowTask;

namespace kwsatellite {

// Turns downloaded order items into layers of the project that was open when the importer was
// made: adapts every item per provider, imports the rasters one after another as satellite
// layers, names them, links each NDVI layer to its imagery and marks each complete item
// downloaded on the service. Reports how many items were marked.
class OrdersImporter : public QObject {
    Q_OBJECT
public:
    explicit OrdersImporter(std::shared_ptr<api::KwSatelliteAPI> api);
    ~OrdersImporter() override;

    void importOrders(const QList<api::OrderItemPtr>& items, QObject* context, std::function<void(int)> finished,
                      std::function<bool(float)> progress);

private:
    // Tests check the names of imported rasters.
    friend struct OrdersImporterProbe;

    // The display name of an imported raster: local capture date, order name, "NDVI" for an index.
    static QString layerName(const AdaptedProviderItem& raster);

    struct ItemImportProgress {
        int expected = 0;
        int imported = 0;
    };

    void adaptOrderItem(WorkflowTask& task, const api::OrderItemPtr& item);
    void importItem(WorkflowTask& task, int index);
    void importFinished(const QPointer<WorkflowTask>& task, const AdaptedProviderItem& raster, int index,
                        const ImportGeoTiffBackend::ImportGeoTiffResult& result);
    void markOrderItemAsDownloaded(WorkflowTask& task, const QUuid& itemId);
    std::shared_ptr<WorkflowTask> chainImport(WorkflowTask& after, int index);

    std::shared_ptr<api::KwSatelliteAPI> m_api;
    std::unique_ptr<WorkflowsManager> m_workflows;
    ImportGeoTiffBackend* m_backend = nullptr;
    QString m_projectId;
    std::vector<AdaptedProviderItem> m_rasters;
    QHash<QUuid, ItemImportProgress> m_progressTable;
    QHash<QUuid, QUuid> m_imageryLayers;
    QMutex m_mutex;
    std::atomic<int> m_marked{0};
    std::function<bool(float)> m_progress;
};

} // namespace kwsatellite
