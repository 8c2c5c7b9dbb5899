/*
 * Turns a geometry into a basemap layer by a workflow of two chained tasks: the first captures the
 * basemap into a GeoTIFF in a temporary folder, the second imports that file on the GUI thread,
 * adds the layer to the project and sends an analytics event. The backend holds the workflow, the
 * folder and the importer, and refuses a second creation while a workflow is held. Success leads
 * to exitMode, which moves the project to its next state. The drawing methods switch to the
 * boundary state instead, leaving the kind to draw in a project property that BasemapLayerService
 * reads.
 */
#include "basemap_layer/BasemapLayerBackend.h"

#include "basemap_layer/models/BasemapLayer.h"
#include "basemap_layer/services/BasemapTileCaptureService.h"
#include "common/helpers/CoordinatesHelpers.h"
#include "core/ApplicationPaths.h"
#include "core/BusyStateController.h"
#include "core/ProgressService.h"
#include "geometryio/GeometryExtFunctions.h"
#include "import/ImportGeoTiffBackend.h"
#include "kwmap/MapService.h"
#include "kwmap/MapSettings.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/services/project/ProjectService.h"
#include "localization/CommonStrings.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QQmlPropertyMap>
#include <QTemporaryDir>

#include <cmath>

namespace basemap_layer {

namespace {

constexpr const char* kPrefix = "BasemapLayerBackend: ";
constexpr int kBoundaryVisualType = 2;
// Must equal the constant of the same name in BasemapLayerService.cpp, which compares it with the
// project property to decide whether the drawn boundary gets an area check.
constexpr int kObstacleVisualType = 4;

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

// The analytics location: rounded to one decimal.
double roundedToTenth(double value)
{
    // 47.3769 becomes 473.769, rounds to 474 and gives 47.4; halves round away from zero.
    return std::round(value * 10.0) * 0.1;
}

void sendCreatedEvent(ImageLayer* layer, const BasemapImportTaskParams& params, double gsd)
{
    const QGeoRectangle bounds = helpers::coordinates::geometryGroupBoundingRectangle(params.geometry);
    // Without a valid bounding rectangle both coordinates are sent as null variants, not as a
    // false position.
    const QVariant latitude =
        bounds.isValid() ? QVariant(roundedToTenth(bounds.center().latitude())) : QVariant();
    const QVariant longitude =
        bounds.isValid() ? QVariant(roundedToTenth(bounds.center().longitude())) : QVariant();
    // Square metres to hectares: 25,000 becomes 2.5.
    const double hectares = corv::geometryio::totalUnionArea(params.geometry) / 10000.0;
    MixpanelEventsHelper::startEvent(MixpanelEventType::BASEMAP_LAYER_CREATED,
                                     {{MixpanelProperty::LAYER_NAME, layer->displayName()},
                                      {MixpanelProperty::LAYER_ID, layer->id().toString(QUuid::WithoutBraces)},
                                      {MixpanelProperty::BOUNDARY_AREA, hectares},
                                      {MixpanelProperty::BASE_LAYER_GSD, gsd},
                                      {MixpanelProperty::CURRENT_MAP_SOURCE, params.source},
                                      {MixpanelProperty::IS_CUSTOM_BASEMAP, params.customBasemap},
                                      {MixpanelProperty::OBSTACLES_SELECTED, params.obstaclesSelected},
                                      {MixpanelProperty::LAYER_LOCATION_LAT, latitude},
                                      {MixpanelProperty::LAYER_LOCATION_LONG, longitude}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::BASEMAP_LAYER_CREATED);
}

} // namespace

BasemapLayerBackend::BasemapLayerBackend(QObject* parent) : QObject(parent) {}

BasemapLayerBackend::~BasemapLayerBackend()
{
    // The workflow goes before the folder, because its tasks write the capture there and read it
    // back.
    delete m_workflow;
    m_temporaryFolder.reset();
    delete m_importer;
}

double BasemapLayerBackend::roundedToTenth(double value)
{
    // The qualified name reaches the free function above; an unqualified call would find this
    // member and recurse without end.
    return basemap_layer::roundedToTenth(value);
}

// Returns once the workflow is started; the outcome arrives in onWorkflowFinished. The early exits
// log and start nothing, so no finish follows them.
void BasemapLayerBackend::createLayer(const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& geometry,
                                      const QString& layerName, const QString& source, bool obstaclesSelected)
{
    if (geometry.empty()) {
        CORV_LOG(corv::log::Error) << kPrefix << "Geometry is empty";
        return;
    }
    // A second creation would delete the running workflow and the folder it writes into.
    if (m_workflow) {
        CORV_LOG(corv::log::Error) << kPrefix << "A layer creation is already running";
        return;
    }
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        CORV_LOG(corv::log::Error) << kPrefix << "Project no longer valid";
        return;
    }
    // Kept in a local until it proves valid, so the member never holds an unusable folder.
    auto folder = std::make_unique<QTemporaryDir>(ApplicationPaths::systemTempPath() + QStringLiteral("-basemap-XXXXXX"));
    if (!folder->isValid()) {
        CORV_LOG(corv::log::Error) << kPrefix << "Failed to create temporary directory";
        m_temporaryFolder.reset();
        return;
    }
    m_temporaryFolder = std::move(folder);
    const QString outputPath = m_temporaryFolder->path() + QStringLiteral("/basemap.tif");

    MapSettings* settings = MapSettings::instance();
    MapService* maps = project->mapService();
    // All three must hold: a valid custom URL, a map service and the custom map type in use.
    // Otherwise the URL stays empty and the capture takes the project's own tile source. Both
    // values are copied into the task, so later edits of the setting do not reach it.
    const bool custom = settings && settings->customBasemapUrlValid() && maps &&
                        maps->mapType() == application::MapType::CUSTOM;
    const QString url = custom ? settings->customBasemapUrl() : QString();

    WorkflowSettings workflowSettings;
    workflowSettings.progressMessage = tr("Creating layer from basemap…");
    workflowSettings.cancelNotificationCode = 0;
    workflowSettings.cancelButtonText = QString();
    workflowSettings.busyState = 2;
    workflowSettings.progressMode = 0;
    workflowSettings.weight = 1.0f;
    m_workflow = new Workflow(workflowSettings);
    connect(m_workflow, &Workflow::uiProcessFinished, this, &BasemapLayerBackend::onWorkflowFinished);

    auto capture = m_workflow->addTask(
        WorkflowTaskOptions{0.6f, false, true},
        [geometry, outputPath, custom, url](WorkflowTask& task) {
            services::BasemapTileCaptureService service;
            const bool ok = service.captureAndExport(geometry, outputPath, custom, url, task.progressCallback());
            // The path is passed on only after a successful capture; the import task takes a
            // missing or empty path as failure.
            if (ok)
                task.setResult(outputPath);
            return ok;
        });

    BasemapImportTaskParams params{geometry, layerName, source, custom, obstaclesSelected};
    // The tasks can outlive this backend, which is deleted when the workspace leaves the tool, so
    // they hold a guarded pointer.
    QPointer<BasemapLayerBackend> self(this);
    // This task does not end when its function returns: the import goes on in the GUI thread's
    // event loop, and the task ends only through finish(). Each path must therefore call it once,
    // or leave it to the cancel handler below.
    capture->then(WorkflowTaskOptions{0.4f, false, true}, [self, params](WorkflowTask& task) {
        const WorkflowTask* previous = task.previousTask();
        const std::optional<QString> path = previous ? previous->result<QString>() : std::nullopt;
        if (!path || path->isEmpty()) {
            CORV_LOG(corv::log::Debug) << kPrefix << "Capture output path missing or empty";
            task.finish(false);
            return;
        }
        const auto progress = task.progressCallback();
        // A cancelled import ends at once: the GUI thread may be waiting for this task.
        connect(&task, &WorkflowTask::canceled, &task, [&task] { task.finish(false); }, Qt::DirectConnection);
        // The task may be gone by the time the queued call runs.
        const QPointer<WorkflowTask> guard(&task);
        // The importer lives on the GUI thread; it is made and started there.
        const bool queued = QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, params, path = *path, guard, progress] {
                const auto project = ProjectService::instance()->currentProject();
                // A cancelled task was already finished by the direct connection above, so there
                // is nothing left to report.
                if (!guard || guard->isCanceled())
                    return;
                WorkflowTask& task = *guard;
                if (!self || !project) {
                    CORV_LOG(corv::log::Debug) << kPrefix << "Project no longer valid";
                    task.finish(false);
                    return;
                }
                auto* importer = new ImportGeoTiffBackend(project->imageManager(),
                                                          qobject_cast<BusyStateController*>(project->busyStateController()),
                                                          project->id(), true);
                // Drops an importer left from an earlier run; deleting null does nothing.
                delete self->m_importer;
                self->m_importer = importer;
                connect(importer, &ImportGeoTiffBackend::progressChanged, importer,
                        [progress](float fraction) { progress(fraction); });
                // Bound to the backend, so the handler does not run once the backend is deleted,
                // and single-shot, so it adds at most one layer for this import.
                connect(
                    importer, &ImportGeoTiffBackend::finished, self.data(),
                    [self, params, guard, progress](ImportGeoTiffBackend::ImportGeoTiffResult result) {
                        const bool success = result.code == ImportGeoTiffBackend::ResultCode::SUCCESS;
                        if (success && result.layer) {
                            progress(0.9f);
                            if (const auto current = ProjectService::instance()->currentProject()) {
                                ImageLayer* layer = result.layer;
                                // The name and the options are set before addLayer, so the project
                                // receives the layer complete.
                                layer->setDisplayName(params.layerName.isEmpty() ? commonStrings::LayerTypeTexts().basemapLayer()
                                                                                 : params.layerName);
                                // For a layer of another class the cast gives null and just the
                                // options are skipped.
                                if (auto* basemap = qobject_cast<BasemapLayer*>(layer))
                                    basemap->setOptions(QJsonObject{{QStringLiteral("basemapSource"), params.source},
                                                                    {QStringLiteral("showBasemapLayerBorder"), true}});
                                current->addLayer(layer);
                                if (layer->dataItemAvailable())
                                    current->selectAndCenterLayer(layer->id());
                                // The resolution is asked of the project by layer id, hence after
                                // addLayer.
                                const double gsd = current->gatherImageInformationForLayer(layer->id()).gsd;
                                sendCreatedEvent(layer, params, gsd);
                            }
                        }
                        if (self && self->m_importer) {
                            // This runs inside the importer's own signal, so the importer must
                            // survive until control is back in the event loop.
                            self->m_importer->deleteLater();
                            self->m_importer = nullptr;
                        }
                        // Cancelling has already finished the task; the check keeps it from being
                        // finished twice.
                        if (guard && !guard->isCanceled())
                            guard->finish(success);
                    },
                    Qt::SingleShotConnection);
                // Started after the signals are connected, so that even an immediate finish is
                // noticed. BASEMAP is the creation type BasemapLayerFactory is registered for.
                importer->importGeoTiff(path, project->layerNames(), int(application::ImageLayerType::ORTHOMOSAIC),
                                        QString(), int(application::LayerCreationType::BASEMAP));
            },
            Qt::QueuedConnection);
        // If the call could not be queued, nothing else would end the task.
        if (!queued)
            task.finish(false);
    });
    m_workflow->start();
}

// Runs after success, failure and cancellation alike. The result is read first, because the
// workflow is released below; a missing workflow counts as failed.
void BasemapLayerBackend::onWorkflowFinished()
{
    const application::Result result = m_workflow ? m_workflow->report().result() : application::Result::FAILED;
    m_temporaryFolder.reset();
    Workflow* finished = m_workflow;
    // Clearing the member lets createLayer accept a new run. The object itself is deleted later,
    // since this slot is called from its signal.
    m_workflow = nullptr;
    if (finished)
        finished->deleteLater();
    // Any other result keeps the tool open for another try. This must stay the last step: leaving
    // the tool makes BasemapLayerService delete this backend.
    if (result == application::Result::SUCCESS)
        exitMode();
}

void BasemapLayerBackend::setBasemapBufferPreview(GeometryItem* preview, bool addBuffer)
{
    // A change of either value emits both signals; repeating the same pair emits none.
    if (preview == m_bufferPreview && addBuffer == m_addBuffer)
        return;
    m_bufferPreview = preview;
    m_addBuffer = addBuffer;
    emit basemapBufferPreviewChanged();
    emit basemapAddBufferChanged();
}

void BasemapLayerBackend::exitMode()
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project)
        return;
    // In the boundary state the overlay and the selection are left alone. Elsewhere aboutToExit
    // comes before the state change, so that BasemapLayerService restores the overlay while this
    // backend still exists.
    if (project->projectState() != application::ProjectState::BOUNDARY) {
        emit aboutToExit();
        if (BoundaryLayer* boundaries = project->boundaryLayer())
            boundaries->unselectBoundaryItem();
    }
    // May delete this object through the service's state handler, so no member may be used
    // afterwards.
    project->goToNextProjectState();
}

void BasemapLayerBackend::startBoundaryCreation()
{
    startDrawing(kBoundaryVisualType);
}

void BasemapLayerBackend::startObstacleCreation()
{
    startDrawing(kObstacleVisualType);
}

void BasemapLayerBackend::startDrawing(int visualType)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project)
        return;
    // Set before the state changes, because the service reads it while handling that change.
    project->setCustomProperty(QStringLiteral("basemapPendingVisualType"), visualType);
    project->setProjectState(application::ProjectState::BOUNDARY);
}

} // namespace basemap_layer
