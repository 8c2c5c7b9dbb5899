#include "ProjectServices.h"

#include "DidarAdarTopsAdaptor.h"

#include "basemap_layer/BasemapLayerService.h"
#include "core/ApplicationPaths.h"
#include "desktop_common/controllers/ProjectToolbarController.h"
#include "didar_adar/DidarAdarService.h"
#include "import/ProcessingService.h"
#include "kwimage/ShaderTextureImageProvider.h"
#include "kwmap/GeoCodingService.h"
#include "kwsatellite/helpers/UsageTermsHelper.h"
#include "kwproject/entities/Project.h"
#include "localization/LocalizationService.h"
#include "kwproject/helpers/FootprintAreaService.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/MeasurementBackend.h"
#include "kwproject/services/indexes/IndexService.h"
#include "kwsatellite/helpers/UsageTermsHelper.h"
#include "kwproject/services/project/ProjectService.h"
#include "plant_counting/PlantCountingService.h"
#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/TOperationService.h"
#include "vadud_oravurov/services/VadudOravurovService.h"

#include "kwsam/SAMService.h"
#include "utils/Log.h"

#include <QPointer>
#include <QQmlPropertyMap>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <utility>

namespace application {

namespace {

// The annotation selected after an import, or null.
AnnotationItem* selectedAnnotation(Project* project)
{
    AnnotationBackend* annotations = project ? project->annotationBackend() : nullptr;
    AnnotationModel* model = annotations ? annotations->annotationModel() : nullptr;
    return model ? model->selectedItem() : nullptr;
}

} // namespace

didar_adar::DidarAdarService::ProjectAccess magicToolAccess(QPointer<Project> project, std::weak_ptr<Project> shared)
{
    didar_adar::DidarAdarService::ProjectAccess access;
    // A result exported as an operation: the adaptor's conversion, on a pool thread.
    access.operationStep = [shared](const didar_adar::DidarAdarBackend& backend) -> std::function<bool(WorkflowTask&)> {
        return [input = DidarAdarTopsInput::of(backend, shared)](WorkflowTask& task) {
            DidarAdarTopsAdaptor adaptor;
            return adaptor.convert(input, task);
        };
    };
    access.addLayer = [project](AbstractLayer* layer) {
        if (!project)
            return false;
        project->addLayer(layer);
        const QUuid id = layer->id();
        // Selected once the event loop turns, if the layer is still there.
        QTimer::singleShot(0, project, [project, id] {
            if (project && project->layer(id))
                project->selectAndCenterLayer(id);
        });
        return true;
    };
    // The magic tool's model writes its result; this build has no such model, so nothing is
    // written and the export says it failed.
    access.importAnnotations = [project](const QString& path) {
        if (!project || !project->annotationBackend())
            return false;
        project->annotationBackend()->importAnnotationsSync(QUrl::fromLocalFile(path), geometry::VisualGeometryType::ANNOTATION);
        return selectedAnnotation(project) != nullptr;
    };
    access.importBoundaries = [project](const QString& path, int visualType, std::function<void(int)> done) {
        if (!project) {
            CORV_LOG(corv::log::Error) << "Cannot create boundaries.";
            done(0);
            return;
        }
        if (!project->boundaryBackend())
            project->createBoundaryBackend();
        QPointer<BoundaryBackend> boundaries = project->boundaryBackend();
        if (!boundaries) {
            CORV_LOG(corv::log::Error) << "Cannot create boundaries.";
            done(0);
            return;
        }
        // The first of the two answers below ends the step; the other is then ignored.
        auto finish = std::make_shared<std::function<void(int)>>(std::move(done));
        auto endStep = [project, finish](int count) {
            if (!*finish)
                return;
            if (project)
                project->setBoundaryBackend(nullptr);
            std::exchange(*finish, nullptr)(count);
        };
        if (!project->boundaryLayer()) {
            endStep(0);
            return;
        }
        QObject::connect(boundaries, &BoundaryBackend::boundaryCreated, boundaries,
                         [endStep](int count) { endStep(count); }, Qt::SingleShotConnection);
        // An import that adds nothing ends the step as failed once the import is over: the end of
        // an import saves the boundary items, and any boundaryCreated follows within that call.
        if (LayerItemsController* items = project->boundaryLayer()->layerItemsController())
            QObject::connect(items, &LayerItemsController::itemsSaved, boundaries,
                             [boundaries, endStep] { QTimer::singleShot(0, boundaries, [endStep] { endStep(0); }); },
                             Qt::SingleShotConnection);
        boundaries->importBoundaries(QUrl::fromLocalFile(path), static_cast<geometry::VisualGeometryType>(visualType), true);
    };
    return access;
}

QStringList projectServiceNames()
{
    return {QStringLiteral("didarAdarService"), QStringLiteral("plantCountingService"),
            QStringLiteral("basemapLayerService"), QStringLiteral("processing"), QStringLiteral("indexes"),
            QStringLiteral("tOperationService"), QStringLiteral("toolbarController"),
            QStringLiteral("vadudOravurovService"), QStringLiteral("geoCodingService"),
            QStringLiteral("samService"),
            QStringLiteral("usageTermsHelper")};
}

void attachProjectServices(const std::shared_ptr<Project>& project, const ProjectServicesContext& context)
{
    if (!project)
        return;
    Project* raw = project.get();
    QPointer<Project> weak(raw);

    auto* magicTool = new didar_adar::DidarAdarService(context.toolImageProvider, magicToolAccess(weak, project),
                                                       context.busyStateController);
    magicTool->setVadiDuraManager(context.vadiDuraManager);
    QObject::connect(raw, &Project::projectStateChanged, magicTool, &didar_adar::DidarAdarService::onProjectStateChanged);
    raw->setCustomProperty(QStringLiteral("didarAdarService"), QVariant::fromValue<QObject*>(magicTool));

    // The service follows the project current now, this one.
    auto* plantCounting = new plant_counting::PlantCountingService(
        context.duzuzUvoManager, dynamic_cast<corv::image::ShaderTextureImageProvider*>(context.toolImageProvider));
    raw->setCustomProperty(QStringLiteral("plantCountingService"), QVariant::fromValue<QObject*>(plantCounting));

    auto* basemap = new basemap_layer::BasemapLayerService();
    raw->setCustomProperty(QStringLiteral("basemapLayerService"), QVariant::fromValue<QObject*>(basemap));

    auto* processing = new ProcessingService(raw);
    raw->setCustomProperty(QStringLiteral("processing"), QVariant::fromValue<QObject*>(processing));

    // The index screens; the service follows the project's workspace states itself.
    raw->setCustomProperty(QStringLiteral("indexes"), QVariant::fromValue<QObject*>(new IndexService()));

    // Without a window (a headless run) the zone images go to a provider that no engine shows.
    static tops::services::ShaderTextureImageProvider detachedZoneImages(
        QString::fromLatin1(tops::services::ShaderTextureImageProvider::mainProviderName));
    // The service follows the project current in the project service: this one.
    auto* operations = new tops::services::TOperationService(
        context.zoneImageProvider ? *context.zoneImageProvider : detachedZoneImages);
    raw->setCustomProperty(QStringLiteral("tOperationService"), QVariant::fromValue<QObject*>(operations));

    // The toolbar acts on the project open at the moment of a click.
    auto* toolbar = new controllers::ProjectToolbarController();
    raw->setCustomProperty(QStringLiteral("toolbarController"), QVariant::fromValue<QObject*>(toolbar));

    // The orthomosaics' footprints follow the layers of this project from now on.
    if (context.footprintAreaService)
        context.footprintAreaService->setProject(raw);

    // Field reports of the project's layers.
    auto* fieldReports = new vadud_oravurov::services::VadudOravurovService(project);
    raw->setCustomProperty(QStringLiteral("vadudOravurovService"), QVariant::fromValue<QObject*>(fieldReports));

    raw->setCustomProperty(QStringLiteral("geoCodingService"), QVariant::fromValue<QObject*>(new kwmap::services::GeoCodingService(context.localization)));

    // The segmentation tool of the project (it replaces the process-wide segmentation pipeline).
    auto* segmentation = new kwsam::SAMService(context.authenticationProvider, context.loginManager);
    raw->setCustomProperty(QStringLiteral("samService"), QVariant::fromValue<QObject*>(segmentation));
    // The satellite imagery provider's usage terms in the interface language.
    raw->setCustomProperty(QStringLiteral("usageTermsHelper"),
                           QVariant::fromValue<QObject*>(new kwsatellite::helpers::UsageTermsHelper(context.localization)));
}

} // namespace application
