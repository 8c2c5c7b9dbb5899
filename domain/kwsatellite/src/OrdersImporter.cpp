/*
 * Turns downloaded order items into layers of the project that was open when the importer was
 * made. importOrders starts one workflow: adaptOrderItem tasks collect rasters from the items,
 * then importItem walks the collected list by index, one raster after the other. Each step hands
 * its raster to the GeoTIFF backend, and importFinished adds the resulting layer and chains the
 * next index. Once the last expected raster of an item is in, a task marking that item as
 * downloaded is put before the next import. The raster list, the counts per item and the imagery
 * layer ids are shared between these steps under m_mutex.
 */
#include "kwsatellite/OrdersImporter.h"

#include "kwsatellite/SatelliteLayer.h"
#include "kwsatellite/helpers/AuxXml.h"
#include "import/ImportGeoTiffBackend.h"
#include "kwsatellite/helpers/SafeCallback.h"
#include "kwsatellite/helpers/TaskHelpers.h"

#include "common/CommandLineOperation.h"
#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "core/DisplayTexts.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/project/ProjectService.h"
#include "localization/TrHelpers.h"
#include "utils/Log.h"

#include <QFile>
#include <QMutexLocker>

namespace kwsatellite {

namespace {

const char* const kLog = "OrdersImporter: ";

// The open project when it is the one the importer was made for.
std::shared_ptr<Project> projectWithId(const QString& id)
{
    auto project = ProjectService::instance()->currentProject();
    // Comparing ids rather than testing for an open project matters when the user switches
    // projects during an import: the new project must not receive the old one's layers. An empty
    // id never matches.
    if (!project || id.isEmpty() || project->id() != id)
        return nullptr;
    return project;
}

// The import may let GDAL flush its own (empty) side file over the one it wrote: the capture
// date and band names must stay beside the copy.
void keepSideFile(const QString& copy, const QString& text)
{
    if (text.isEmpty())
        return;
    QFile aux(copy + QStringLiteral(".aux.xml"));
    if (aux.open(QIODevice::ReadOnly) && QString::fromUtf8(aux.readAll()) == text)
        return;
    // Closed before the rewrite, so that writeAuxXml does not meet a handle still open on the same
    // file. If the open failed, this does nothing.
    aux.close();
    ImportGeoTiffBackend::writeAuxXml(copy, text);
}

} // namespace

OrdersImporter::OrdersImporter(std::shared_ptr<api::KwSatelliteAPI> api)
    : m_api(std::move(api)), m_workflows(std::make_unique<WorkflowsManager>())
{
    // The importer is tied to this project for its whole life. Without an open project no id is
    // taken, and importOrders then answers 0 at once.
    if (auto project = ProjectService::instance()->currentProject()) {
        m_projectId = project->id();
        m_backend = new ImportGeoTiffBackend(project->imageManager(),
                                             qobject_cast<BusyStateController*>(project->busyStateController()),
                                             project->id(), true);
    }
}

OrdersImporter::~OrdersImporter()
{
    // The workflows go first, because their tasks use m_backend.
    m_workflows.reset();
    delete m_backend;
}

QString OrdersImporter::layerName(const AdaptedProviderItem& raster)
{
    // The day is the local one: a capture at 23:30 UTC on 3 May gives 4 May in a UTC+2 zone.
    QString name = raster.captureDate.toLocalTime().date().toString(Qt::ISODate);
    if (!raster.orderName.isNull())
        name += trHelpers::commaWithSpaceTr() + raster.orderName;
    if (raster.layerType == application::ImageLayerType::INDEX)
        name += trHelpers::commaWithSpaceTr() + ::helpers::indexName(0);
    return sanitizeFileName(name, QLatin1Char('_'));
}

void OrdersImporter::importOrders(const QList<api::OrderItemPtr>& items, QObject* context,
                                  std::function<void(int)> finished, std::function<bool(float)> progress)
{
    // Runs share the raster list and the counters, so a second request is refused while one is
    // going. Its callback gets 0 before this method returns.
    if (m_workflows->hasRunningWorkflow()) {
        CORV_LOG(corv::log::Error) << kLog << "there is ongoing import process. Skipping new import request";
        finished(0);
        return;
    }
    // Without the backend or the project it belongs to, the import tasks would import through a
    // deleted backend into a closed project: nothing is started.
    if (!m_backend || !projectWithId(m_projectId)) {
        finished(0);
        return;
    }
    m_progress = std::move(progress);
    // The answer counts order items marked as downloaded, not layers: an item with an imagery and
    // an index raster adds 1.
    auto workflow = m_workflows->createWorkflow(context, [this, finished](const WorkflowReport&) {
        finished(m_marked.load());
    });
    for (const auto& item : items)
        workflow->addTask(WorkflowTaskOptions{0.0f, true, true},
                          [this, item](WorkflowTask& task) { adaptOrderItem(task, item); });
    auto first = std::make_shared<WorkflowTask>(WorkflowTaskOptions{0.0f, true, true},
                                                WorkflowTask::makeBody([this](WorkflowTask& task) { importItem(task, 0); }),
                                                1, 1.0f);
    workflow->addTask(first, true);
    workflow->start();
}

void OrdersImporter::adaptOrderItem(WorkflowTask& task, const api::OrderItemPtr& item)
{
    auto adapter = item ? createProviderItemAdapter(static_cast<int>(item->provider)) : nullptr;
    if (!adapter || task.isCanceled()) {
        task.finish(false);
        return;
    }
    helpers::finishWhenCanceled(task);
    // The adapter may answer after the task is gone, so the callback holds a QPointer, which turns
    // null when the task is deleted.
    QPointer<WorkflowTask> guard(&task);
    auto callback = helpers::createSafeCallback<bool, std::vector<AdaptedProviderItem>>(
        task.contextObject(), [this, guard, adapter, item](bool ok, std::vector<AdaptedProviderItem> rasters) {
            {
                QMutexLocker lock(&m_mutex);
                for (const auto& raster : rasters)
                    m_rasters.push_back(raster);
                // The number of rasters is what importFinished counts up to. An item adapted to 2
                // rasters starts at expected 2, imported 0, and is marked when the second layer is
                // added. An item without rasters is never counted up, so it is not marked.
                m_progressTable.insert(item->id, ItemImportProgress{static_cast<int>(rasters.size()), 0});
            }
            helpers::finishOnce(guard, ok);
        });
    adapter->adaptOrder(item, task.contextObject(), callback);
}

std::shared_ptr<WorkflowTask> OrdersImporter::chainImport(WorkflowTask& after, int index)
{
    return after.then(WorkflowTaskOptions{0.0f, true, true}, [this, index](WorkflowTask& task) { importItem(task, index); });
}

void OrdersImporter::importItem(WorkflowTask& task, int index)
{
    AdaptedProviderItem raster;
    int count = 0;
    {
        QMutexLocker lock(&m_mutex);
        count = static_cast<int>(m_rasters.size());
        // Running past the end is the normal way out: with 2 rasters, indexes 0 and 1 import and
        // index 2 reports full progress. An empty list ends here at index 0.
        if (index >= count) {
            if (m_progress)
                m_progress(1.0f);
            task.finish(true);
            return;
        }
        // Copied under the lock, so the import can go on without holding it.
        raster = m_rasters[static_cast<size_t>(index)];
    }
    // Progress is the share already handled: index 1 of 4 reports 0.25. A false answer ends the
    // task as failed with no next import chained.
    if (m_progress && !m_progress(static_cast<float>(index) / static_cast<float>(count))) {
        task.finish(false);
        return;
    }
    helpers::finishWhenCanceled(task);
    QPointer<WorkflowTask> guard(&task);
    // The project and backend are used on the importer's own thread, whichever thread runs the
    // task. Qt drops the queued call if the importer is destroyed first.
    QMetaObject::invokeMethod(this, [this, guard, raster, index] {
        auto project = projectWithId(m_projectId);
        // The project closed (or its backend went) while the import ran: the raster has nowhere to go,
        // and the task fails, which ends the import.
        if (!project || !m_backend) {
            helpers::finishOnce(guard, false);
            return;
        }
        // Connected before the import starts, so even a result emitted during the call is
        // received. The single shot matters because the backend is shared: a connection left over
        // would handle the next raster's result with this raster's index.
        connect(m_backend, &ImportGeoTiffBackend::finished, this,
                [this, guard, raster, index](const ImportGeoTiffBackend::ImportGeoTiffResult& result) {
                    importFinished(guard, raster, index, result);
                }, Qt::SingleShotConnection);
        m_backend->importGeoTiff(raster.filePath, project->usedLayerNames(), static_cast<int>(raster.layerType),
                                 raster.auxXml, static_cast<int>(application::LayerCreationType::SATELLITE));
    }, Qt::QueuedConnection);
}

void OrdersImporter::importFinished(const QPointer<WorkflowTask>& task, const AdaptedProviderItem& raster, int index,
                                    const ImportGeoTiffBackend::ImportGeoTiffResult& result)
{
    const bool success = result.code == ImportGeoTiffBackend::ResultCode::SUCCESS;
    ImageLayer* layer = result.layer;
    auto project = projectWithId(m_projectId);
    if (!task || task->isFinished() || (success && layer && !project)) {
        // The run ended meanwhile or the project went: nothing is added.
        delete layer;
        helpers::finishOnce(task, false);
        return;
    }
    // A success without a layer enters neither branch: nothing is added or counted, and the chain
    // moves on.
    if (success && layer) {
        keepSideFile(ApplicationPaths::projectsDataPath() + layer->fileName(), raster.auxXml);
        layer->setDisplayName(layerName(raster));
        if (auto* satellite = qobject_cast<SatelliteLayer*>(layer))
            satellite->setSatelliteOptions(raster.satelliteOptions);
        {
            QMutexLocker lock(&m_mutex);
            // An index layer is linked to the imagery layer of the same order item, so the imagery
            // raster has to come earlier in the list. take removes the stored id once it is used.
            if (layer->imageLayerType() == application::ImageLayerType::INDEX) {
                if (m_imageryLayers.contains(raster.orderItemId))
                    layer->setSourceLayerUuid(m_imageryLayers.take(raster.orderItemId));
                else
                    CORV_LOG(corv::log::Debug) << kLog << "Missing source layer ID";
            } else if (layer->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC) {
                m_imageryLayers.insert(raster.orderItemId, layer->id());
            }
        }
        // Name, options and source link are set beforehand, so the project receives a finished
        // layer.
        project->addLayer(layer);
        bool complete = false;
        {
            QMutexLocker lock(&m_mutex);
            ItemImportProgress& entry = m_progressTable[raster.orderItemId];
            ++entry.imported;
            // A failed raster does not raise the count: with 2 expected and 1 imported, the item
            // stays unmarked.
            if (entry.imported == entry.expected) {
                m_progressTable.remove(raster.orderItemId);
                complete = true;
            }
        }
        if (complete) {
            const QUuid itemId = raster.orderItemId;
            auto mark = task->then(WorkflowTaskOptions{0.0f, true, false},
                                   [this, itemId](WorkflowTask& next) { markOrderItemAsDownloaded(next, itemId); });
            // The next import hangs on the mark task, not on this one, which keeps the order
            // import, mark, import. Both are chained before this task finishes.
            chainImport(*mark, index + 1);
            task->finish(true);
            return;
        }
    } else if (!success) {
        CORV_LOG(corv::log::Error) << kLog << "Error importing GeoTiff with acquisition date "
                                   << raster.captureDate.toString(Qt::ISODate).toStdString();
    }
    chainImport(*task, index + 1);
    task->finish(success);
}

void OrdersImporter::markOrderItemAsDownloaded(WorkflowTask& task, const QUuid& itemId)
{
    if (!m_api) {
        task.finish(false);
        return;
    }
    helpers::finishWhenCanceled(task);
    QPointer<WorkflowTask> guard(&task);
    m_api->markOrderItemAsDownloaded(itemId, task.contextObject(),
                                     helpers::createSafeCallback<bool, QUuid>(task.contextObject(), [this, guard](bool ok, QUuid) {
                                         // Counts confirmed marks alone. If the service refuses,
                                         // the layers already added stay in the project.
                                         if (ok)
                                             ++m_marked;
                                         helpers::finishOnce(guard, ok);
                                     }));
}

} // namespace kwsatellite
