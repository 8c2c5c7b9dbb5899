#include "tellan/controllers/export/ExportTrimbleController.h"

#include <QThread>

#include "core/DisplayTexts.h"
#include "core/FileExtensionHelper.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/VectorFiles.h"
#include "export/ExportEnums.h"
#include "export/trimble/TrimbleMultiPlaneConverter.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/FileAccessLocks.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/NaturalSort.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/GlobalAnnotationModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "tellan/controllers/BoundariesObstaclesController.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <mutex>

using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

namespace tellan::controllers {

namespace {

const QString kOverlayPath = QStringLiteral("qrc:/MapOverlays/ExportTrimbleMapOverlay.qml");
const QString kBoundariesProperty = QStringLiteral("trimbleBoundaries");
const QString kAnnotationsProperty = QStringLiteral("trimbleAnnotations");

void logError(const char* message)
{
    CORV_LOG(corv::log::Error) << "ExportTrimbleController: " << message;
}

// The names the list shows for the benchmark candidates: their own, and for those stored without a
// name "Point", numbered among the other candidates of their layer ("Point", "Point 2"). A point
// stored without a name was listed as a bare "(Orthomosaic)", which told the user nothing about
// which point it was. The stored names stay as they are.
QHash<const AnnotationItem*, QString> shownBenchmarkNames(const QList<AnnotationItem*>& candidates)
{
    QHash<const QObject*, QSet<QString>> taken;
    for (const AnnotationItem* item : candidates)
        if (item && !item->displayName().trimmed().isEmpty())
            taken[item->imageLayer()].insert(item->displayName());
    QHash<const AnnotationItem*, QString> shown;
    for (const AnnotationItem* item : candidates) {
        if (!item)
            continue;
        QString name = item->displayName();
        if (name.trimmed().isEmpty()) {
            QSet<QString>& names = taken[item->imageLayer()];
            name = helpers::uniqueName(names, QCoreApplication::translate("tellan::controllers::ExportTrimbleController",
                                                                          "Point"),
                                       false);
            names.insert(name);
        }
        // The layer's name after it, as every list of annotations shows it.
        shown.insert(item, name + displayNameWithParent(item).mid(item->displayName().size()));
    }
    return shown;
}

// The ids of the shapes that the test places on the surface model's data.
template <class Shape, class Inside>
QSet<QUuid> idsInsideFootprint(const exportTrimble::Footprint& footprint, const QHash<QUuid, Shape>& shapes,
                               Inside inside)
{
    QSet<QUuid> ids;
    for (auto it = shapes.cbegin(); it != shapes.cend(); ++it)
        if (inside(footprint, it.value()))
            ids.insert(it.key());
    return ids;
}

} // namespace

ExportTrimbleController::ExportTrimbleController(QObject* parent) : QObject(parent)
{
    boundaryFile = exportHelpers::buildExportFilePath(temporaryDir.path(), QStringLiteral("TrimbleBoundary"),
                                                      FileExtensionHelper::Extension::GEOJSON);
    benchmarkFile = exportHelpers::buildExportFilePath(temporaryDir.path(), QStringLiteral("TrimbleBenchmark"),
                                                       FileExtensionHelper::Extension::GEOJSON);
    combinedAnnotationModel = std::make_unique<AnnotationCombinedModel>();
    const auto project = ProjectService::instance()->currentProject();
    if (!project)
        return;
    // The annotations of the image layers that have any: where the benchmark point is chosen from.
    LayersListModel* layers = project->layersModel();
    for (int row = 0; layers && row < layers->layerCount(); ++row) {
        AbstractLayer* layer = layers->itemAt(row);
        if (layer && layer->layerType() == application::LayerType::IMAGE && layer->hasLayerItems())
            if (auto* model = qobject_cast<AnnotationModel*>(layer->layerItemsModel()))
                combinedAnnotationModel->addSourceModel(model);
    }
    if (AbstractLayer* selected = project->selectedLayer())
        previousSelectedLayerId = selected->id();
    if (MapOverlayController* overlay = project->mapOverlayController()) {
        savedOverlaySettings = overlay->overlaySettings();
        overlay->setOverlayPath(kOverlayPath);
        overlay->setBoundariesVisible(false);
        overlay->setHighlightSelectedBoundary(false);
        overlay->setAnnotationsVisible(false);
    } else {
        logError("No mapOverlayController available");
    }
}

ExportTrimbleController::~ExportTrimbleController()
{
    // A workflow or conversion still running ends with the members (the workflow first of them,
    // before the models it started from); its end must not call back into this half-destroyed
    // controller, which would crash the program as the screen closes.
    if (workflow)
        workflow->disconnect(this);
    if (converter)
        converter->disconnect(this);
    if (const auto project = ProjectService::instance()->currentProject()) {
        if (boundariesObstaclesController) {
            boundariesObstaclesController->disconnect();
            boundariesObstaclesController->clearSelection();
        }
        if (MapOverlayController* overlay = project->mapOverlayController())
            overlay->applyOverlaySettings(savedOverlaySettings);
        else
            logError("No mapOverlayController available");
        project->removeCustomProperty(kBoundariesProperty);
        project->removeCustomProperty(kAnnotationsProperty);
        project->selectAndCenterLayer(previousSelectedLayerId);
    } else {
        logError("Project not available");
    }
}

void ExportTrimbleController::classBegin()
{
    setLayerSelector(qobject_cast<commonUI::utils::LayerSelector*>(qmlExtendedObject(this)));
}

void ExportTrimbleController::setLayerSelector(commonUI::utils::LayerSelector* value)
{
    layerSelector = value;
    if (!layerSelector)
        return;
    layerSelector->setLayerFilter([](const AbstractLayer* layer) {
        const auto* image = qobject_cast<const ImageLayer*>(layer);
        return image && image->layerType() == application::LayerType::IMAGE &&
               image->imageLayerType() == application::ImageLayerType::DSM;
    });
    layerSelector->connectToProject();
    connect(layerSelector->layersCheckableModel(), &CheckableItemModel::itemCheckedChanged, this,
            &ExportTrimbleController::onLayerItemCheckedChanged);
}

void ExportTrimbleController::onLayerItemCheckedChanged(const QVariant& sourceObject, bool checked)
{
    QObject* layer = sourceObject.value<QObject*>();
    if (checked && layer)
        selectDsmLayer(layer);
}

bool ExportTrimbleController::hasIntersections(const QUuid& layerId) const
{
    return intersectingBoundaries.contains(layerId) && intersectingAnnotations.contains(layerId);
}

std::unique_ptr<Workflow> ExportTrimbleController::makeWorkflow(const QString& progressMessage)
{
    return std::make_unique<Workflow>(exportWorkflow::exportWorkflowSettings(progressMessage));
}

void ExportTrimbleController::selectDsmLayer(QObject* object)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project)
        return;
    auto* layer = qobject_cast<ImageLayer*>(object);
    if (!layer) {
        logError("Selected layer is not an image layer");
        return;
    }
    // New filter models for this surface model; the predicates of its results are added to them
    // once those are known.
    if (BoundaryLayer* boundaries = project->boundaryLayer())
        if (auto* items = qobject_cast<LayerItemsModel*>(boundaries->layerItemsModel())) {
            boundaryFilterModel = std::make_unique<BoundaryFilterModel>(items);
            boundaryFilterModel->addVisualGeometryType(geometry::VisualGeometryType::BOUNDARY);
        }
    pointFilterModel = std::make_unique<PointFilterModel>(combinedAnnotationModel.get());
    pointFilterModel->addGeometryType(application::GeometryType::POINT);

    const QUuid layerId = layer->id();
    if (hasIntersections(layerId)) {
        updateBoundaryModel(layer);
        updateAnnotationModel(layer);
        return;
    }
    // What the steps read and test, taken here on the GUI thread: the surface model's file and
    // value range, the outlines of the boundaries and the locations of the points. The project,
    // its image manager and the item models belong to the GUI thread and change while the user
    // works; read from the pool they would race with those edits and with the screen closing, so
    // the steps see only this copy (and the project is checked here, before the search starts).
    auto found = std::make_shared<IntersectionSearch>();
    found->project = project;
    found->layerId = layerId;
    found->image = project->imageManager() ? project->imageManager()->geoTiffImage(layerId) : nullptr;
    if (ColorMapData* colorMap = layer->colorMapData()) {
        found->minimum = static_cast<float>(colorMap->imageMinValue());
        found->maximum = static_cast<float>(colorMap->imageMaxValue());
    }
    auto outlines = std::make_shared<QHash<QUuid, corv::geometryio::BoostMultiPolygon>>();
    if (boundaryFilterModel)
        for (LayerItem* item : boundaryFilterModel->items()) {
            corv::geometryio::BoostMultiPolygon shape;
            if (item && item->geometry() && core::helpers::convertToBoostGeometry(item->geometry()->geoPolygons(), shape))
                outlines->insert(item->id(), shape);
        }
    auto points = std::make_shared<QHash<QUuid, corv::geometryio::BoostPoint>>();
    for (AnnotationItem* annotation : pointFilterModel->items()) {
        const QGeoCoordinate c = annotation->location();
        points->insert(annotation->id(), corv::geometryio::BoostPoint(c.longitude(), c.latitude()));
    }
    found->outlines = std::move(outlines);
    found->points = std::move(points);
    // Without a boundary layer there is nothing to look for, and the layer's key stays missing.
    found->knownBoundaries = intersectingBoundaries.contains(layerId) || !boundaryFilterModel;
    found->knownAnnotations = intersectingAnnotations.contains(layerId);

    workflow = makeWorkflow(QCoreApplication::translate("tellan::controllers::ExportTrimbleController",
                                                        "Getting intersecting items…"));
    Workflow* run = workflow.get();
    QPointer<QObject> guardedLayer(layer);
    connect(run, &Workflow::uiProcessFinished, this, [this, run, found, layerId, guardedLayer] {
        if (found->boundaries && !intersectingBoundaries.contains(layerId))
            intersectingBoundaries.insert(layerId, *found->boundaries);
        if (found->annotations && !intersectingAnnotations.contains(layerId))
            intersectingAnnotations.insert(layerId, *found->annotations);
        onIntersectionWorkflowFinished(run->report(), guardedLayer);
    });
    const WorkflowTaskOptions step{0.25f, false, true};
    run->addTask(step, [found](WorkflowTask& task) { readDsm(task, *found); })
        ->then(step, [found](WorkflowTask& task) { return computeDsmFootprint(task, *found); })
        ->then(step, [found](WorkflowTask& task) { return findIntersectingBoundaries(task, *found); })
        ->then(step, [found](WorkflowTask& task) { return findIntersectingAnnotations(task, *found); });
    run->start();
}

void ExportTrimbleController::readDsm(WorkflowTask& task, const IntersectionSearch& search)
{
    // A project closed since the search started has nothing left to export from.
    if (search.project.expired()) {
        logError("Project not available");
        task.finish(false);
        return;
    }
    if (!search.image) {
        CORV_LOG(corv::log::Error) << "ExportTrimbleController: Failed to get DSM image '"
                                   << search.layerId.toString().toStdString() << "'";
        task.finish(false);
        return;
    }
    // A running overview build holds the file's write lock: the read waits for it rather than for
    // a signal that never comes when no build runs.
    readDsmImage(task, search.image);
}

void ExportTrimbleController::readDsmImage(WorkflowTask& task, const std::shared_ptr<GeoTiffImage>& image)
{
    const QString path = image->sourcePath();
    // Waits for a running overview build in short steps, so that closing the screen (which
    // cancels the task) never waits for the build to end.
    auto lock = fileaccess::tryLockForReading(path);
    while (!lock.owns_lock()) {
        if (task.isCanceled()) {
            task.finish(false);
            return;
        }
        QThread::msleep(20);
        lock = fileaccess::tryLockForReading(path);
    }
    std::shared_ptr<corv::geoimage::GeolocatedImage> read = exportTrimble::readDsmImage(path);
    const bool done = read != nullptr;
    if (done)
        task.setResult(std::move(read));
    task.finish(done);
}

bool ExportTrimbleController::computeDsmFootprint(WorkflowTask& task, const IntersectionSearch& search)
{
    const auto* image = task.previousTask()
                            ? task.previousTask()->resultPointer<std::shared_ptr<corv::geoimage::GeolocatedImage>>()
                            : nullptr;
    if (!image || !*image)
        return false;
    auto footprint = exportTrimble::imageFootprint(**image, search.minimum, search.maximum);
    if (!footprint)
        return false;
    task.setResult(std::move(*footprint));
    return true;
}

bool ExportTrimbleController::findIntersectingBoundaries(WorkflowTask& task, IntersectionSearch& search)
{
    if (search.knownBoundaries)
        return true;
    const auto* footprint = task.previousTask() ? task.previousTask()->resultPointer<exportTrimble::Footprint>() : nullptr;
    if (!footprint)
        return false;
    search.boundaries = idsInsideFootprint(*footprint, *search.outlines, exportTrimble::boundaryInsideFootprint);
    return true;
}

bool ExportTrimbleController::findIntersectingAnnotations(WorkflowTask& task, IntersectionSearch& search)
{
    if (search.knownAnnotations)
        return true;
    // The footprint is the result of the step two back.
    const WorkflowTask* footprintStep = task.previousTask() ? task.previousTask()->previousTask() : nullptr;
    const auto* footprint = footprintStep ? footprintStep->resultPointer<exportTrimble::Footprint>() : nullptr;
    if (!footprint)
        return false;
    search.annotations = idsInsideFootprint(*footprint, *search.points, exportTrimble::annotationInsideFootprint);
    return true;
}

void ExportTrimbleController::onIntersectionWorkflowFinished(const WorkflowReport& report, QPointer<QObject> layer)
{
    switch (report.result()) {
    case application::Result::SUCCESS:
        updateBoundaryModel(qobject_cast<AbstractLayer*>(layer.data()));
        updateAnnotationModel(qobject_cast<AbstractLayer*>(layer.data()));
        break;
    case application::Result::FAILED:
        logError("Failed to generate overlapping boundaries");
        break;
    default:
        break;
    }
}

void ExportTrimbleController::updateBoundaryModel(const AbstractLayer* layer)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project || !boundaryFilterModel)
        return;
    if (!layer) {
        logError("Failed to access selected Layer");
        return;
    }
    const QUuid layerId = layer->id();
    const auto accepts = [this, layerId](LayerItem* item) {
        return item && intersectingBoundaries.contains(layerId) && intersectingBoundaries.value(layerId).contains(item->id());
    };
    boundaryFilterModel->addFilter(accepts);
    if (boundariesObstaclesController) {
        boundariesObstaclesController->disconnect();
        boundariesObstaclesController->clearSelection();
    }
    BoundaryLayer* boundaries = project->boundaryLayer();
    auto* items = boundaries ? qobject_cast<LayerItemsModel*>(boundaries->layerItemsModel()) : nullptr;
    if (!items)
        return;
    boundariesObstaclesController =
        std::make_shared<BoundariesObstaclesController>(items, project->mapService(), project->mapItemPicker(), accepts);
    boundariesObstaclesController->setZoomRegion(layer->bounds());
    // The map overlay draws the qualifying boundaries; the project owns the model from now on.
    project->removeCustomProperty(kBoundariesProperty);
    project->setCustomProperty(kBoundariesProperty,
                               QVariant::fromValue(static_cast<QObject*>(boundaryFilterModel.release())));
    emit boundariesModelChanged();
}

void ExportTrimbleController::updateAnnotationModel(const AbstractLayer* layer)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project)
        return;
    if (!layer) {
        logError("Failed to access selected Layer");
        return;
    }
    if (!pointFilterModel) {
        logError("No annotation model defined");
        return;
    }
    const QUuid layerId = layer->id();
    pointFilterModel->addFilter([this, layerId](LayerItem* item) {
        return item && intersectingAnnotations.contains(layerId) && intersectingAnnotations.value(layerId).contains(item->id());
    });
    updateCheckableAnnotations();
    // The map overlay draws the qualifying points; the project owns the model from now on.
    project->removeCustomProperty(kAnnotationsProperty);
    project->setCustomProperty(kAnnotationsProperty, QVariant::fromValue(static_cast<QObject*>(pointFilterModel.release())));
}

void ExportTrimbleController::updateCheckableAnnotations()
{
    const QList<AnnotationItem*> candidates = pointFilterModel ? pointFilterModel->items() : QList<AnnotationItem*>{};
    // A single candidate is the benchmark already; of several none is taken for the user, who picks
    // one: with all checked Export stayed disabled with nothing that said why.
    const bool chosen = candidates.size() == 1;
    const QHash<const AnnotationItem*, QString> shown = shownBenchmarkNames(candidates);
    // Sorted as `sortByDisplayNameWithParent` sorts, but by the names the rows show: a benchmark
    // stored without a name shows as "Point" (or "Point 3"), and sorted by its empty stored name
    // it stood first, out of order among the names the user reads.
    QList<AnnotationItem*> rows = candidates;
    std::stable_sort(rows.begin(), rows.end(), [&shown](const AnnotationItem* a, const AnnotationItem* b) {
        return helpers::naturalLessThan(shown.value(a), shown.value(b));
    });
    QList<CheckableItem> entries;
    for (AnnotationItem* item : rows)
        entries << CheckableItem(shown.value(item), chosen, QVariant::fromValue(QPointer<AnnotationItem>(item)), true);
    auto model = std::make_unique<CheckableItemModel>();
    model->setItems(entries);
    annotationModel = std::move(model);
    connect(annotationModel.get(), &CheckableItemModel::itemCheckedChanged, this,
            &ExportTrimbleController::onAnnotationItemCheckedChanged);
    emit checkableAnnotationsChanged();
}

void ExportTrimbleController::onAnnotationItemCheckedChanged(const QVariant& sourceObject, bool checked)
{
    AnnotationItem* item = sourceObject.value<QPointer<AnnotationItem>>().data();
    if (checked && item)
        combinedAnnotationModel->selectItemById(item->id());
}

void ExportTrimbleController::doExport(const QUrl& fileUrl)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project) {
        reportFailure("Couldn't access project");
        return;
    }
    workflow = makeWorkflow(QCoreApplication::translate("tellan::controllers::ExportTrimbleController",
                                                        "Prepare selected items…"));
    Workflow* run = workflow.get();
    connect(run, &Workflow::uiProcessFinished, this, [this, run, fileUrl, project] {
        onPrepareWorkflowFinished(run->report(), fileUrl, project);
    });
    // A failing step does not stop the workflow: the boundary is saved also when the benchmark
    // could not be.
    const WorkflowTaskOptions step{0.5f, false, true};
    run->addTask(step, [this](WorkflowTask&) { return saveBenchmark(); })
        ->then(step, [this](WorkflowTask&) { return saveBoundary(); });
    run->start();
}

bool ExportTrimbleController::saveBenchmark()
{
    const QVariantList checked = annotationModel ? annotationModel->checkedItemReferences() : QVariantList{};
    if (checked.size() > 1) {
        reportFailure("More then one annotation selected");
        return false;
    }
    AnnotationItem* item = checked.isEmpty() ? nullptr : checked.first().value<QPointer<AnnotationItem>>().data();
    if (item && item->geometry() && saveGeometryAsGeoJson(benchmarkFile, item->geometry()))
        return true;
    reportFailure("Couldn't save benchmark for trimble export");
    return false;
}

bool ExportTrimbleController::saveBoundary()
{
    // The list puts ": " after the prefix itself: its lines read "ExportTrimbleController: ...".
    const QList<LayerItem*> selected =
        boundariesObstaclesController
            ? boundariesObstaclesController->checkedItems(QStringLiteral("ExportTrimbleController"))
            : QList<LayerItem*>{};
    if (selected.size() > 1) {
        reportFailure("More then one boundary selected");
        return false;
    }
    if (!selected.isEmpty() && selected.first()->geometry() &&
        saveGeometryAsGeoJson(boundaryFile, selected.first()->geometry()))
        return true;
    reportFailure("Couldn't save boundary for trimble export");
    return false;
}

bool ExportTrimbleController::saveGeometryAsGeoJson(const QString& path, GeometryItem* geometry)
{
    const corv::geometry::GeometryGroup<> shape{geometry->toGeometry(false, true)};
    if (shape.empty() || shape.front().kind == corv::geometry::GeometryKind::NONE)
        return false;
    return fileService::writeGeoJson(path, shape) == application::Result::SUCCESS;
}

void ExportTrimbleController::onPrepareWorkflowFinished(const WorkflowReport& report, const QUrl& fileUrl,
                                                        const std::shared_ptr<Project>& project)
{
    switch (report.result()) {
    case application::Result::SUCCESS:
        startConversion(fileUrl, project);
        break;
    case application::Result::FAILED:
        reportFailure("Failed to prepare selected items");
        break;
    default:
        break;
    }
}

void ExportTrimbleController::startConversion(const QUrl& fileUrl, const std::shared_ptr<Project>& project)
{
    AbstractLayer* layer = layerSelector ? layerSelector->checkedLayer() : nullptr;
    if (!layer) {
        reportFailure("Failed to access selected Layer");
        return;
    }
    // The folder is named after the project open now; without one there is no destination.
    const auto current = ProjectService::instance()->currentProject();
    const QString folder = current ? exportHelpers::prepareExportFolder(fileUrl.toLocalFile(), current->name()) : QString();
    if (folder.isEmpty()) {
        reportFailure("Failed to create export destination path ");
        return;
    }
    const QString outputFile =
        exportHelpers::buildExportFilePath(folder, layer->displayName(), FileExtensionHelper::Extension::TXT);
    const auto tiff = project->imageManager() ? project->imageManager()->geoTiffImage(layer->id()) : nullptr;
    if (!tiff) {
        reportFailure("Failed to access geoTiffImage");
        return;
    }
    // The benchmark's height is taken from the surface model.
    converter = std::make_unique<application::exports::TrimbleMultiPlaneConverter>(
        benchmarkFile, boundaryFile, tiff->sourcePath(), outputFile,
        application::exports::TrimbleMultiPlaneConverter::kElevationFromDsm);
    connect(converter.get(), &application::exports::TrimbleMultiPlaneConverter::generationFinished, this,
            [this, outputFile](bool result) { onGenerationFinished(result, outputFile); });
    converter->generate();
}

void ExportTrimbleController::onGenerationFinished(bool result, const QString& outputFile)
{
    if (!result) {
        reportFailure("Trimble export failed");
        emit exportFinished(false);
        return;
    }
    // The folder opens also after a cancelled run, which leaves no file (and no notice).
    if (QFileInfo::exists(outputFile))
        exportWorkflow::showExportedFiles(QFileInfo(outputFile).absolutePath());
    else
        fileService::openInFileBrowser(QFileInfo(outputFile).absolutePath());
    if (const auto project = ProjectService::instance()->currentProject())
        project->goToNextProjectState();
    sendExportAnalytics(application::Result::SUCCESS);
    emit exportFinished(true);
}

void ExportTrimbleController::reportFailure(const char* message)
{
    logError(message);
    NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
    sendExportAnalytics(application::Result::FAILED);
}

void ExportTrimbleController::sendExportAnalytics(application::Result result)
{
    MixpanelEventsHelper::startEvent(MixpanelEventType::TRIMBLE_MULTIPLANE_EXPORTED,
                                     {{MixpanelProperty::EXPORT_RESULT, application::exports::keyOf(result)}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::TRIMBLE_MULTIPLANE_EXPORTED);
}

} // namespace tellan::controllers
