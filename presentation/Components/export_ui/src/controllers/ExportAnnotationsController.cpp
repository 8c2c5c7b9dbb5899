/*
 * Fills two check lists, one of layers and one of the checked layer's annotations, and writes the
 * checked annotations to a file. A layer entry refers to its layer by QPointer and an annotation
 * entry refers to its item by QUuid; checkedLayer() and checkedAnnotationIds() turn the checks
 * back into these, and both the map framing and the export start from them. In the Tillora edition
 * signals of the two lists drive the refilling and the reframing, while the other edition fills
 * its lists once, in the constructor. The current project is looked up again on each use and may
 * be null.
 */
#include "ExportAnnotationsController.h"

#include "common/Product.h"
#include "core/BusyStateController.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/VectorFiles.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "kwmap/MapService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/AnnotationHelper.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QPointer>

using application::exports::GeometryFormat;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

namespace exportUI::controllers {

namespace {

// Gives null both for a null layer and for a layer whose items model is of another class, so
// callers test the result before they iterate.
LayerItemsModel* itemsOf(const AbstractLayer* layer)
{
    return layer ? qobject_cast<LayerItemsModel*>(layer->layerItemsModel()) : nullptr;
}

} // namespace

ExportAnnotationsController::ExportAnnotationsController(QObject* parent)
    : GeometryController(parent), annotations(new CheckableItemModel), layerList(new CheckableItemModel)
{
    const auto project = ProjectService::instance()->currentProject();
    LayersListModel* model = project ? project->layersModel() : nullptr;
    // This edition leaves the constructor here, so the signal connections below are made for
    // Tillora only.
    if (!Product::isTillora()) {
        listFirstOrthomosaic(model);
        return;
    }
    AbstractLayer* selected = project ? project->selectedLayer() : nullptr;
    QList<CheckableItem> entries;
    // A null model, as when no project is open, ends the loop before its first pass and leaves the
    // list empty.
    for (int row = 0; model && row < model->layerCount(); ++row) {
        AbstractLayer* layer = model->itemAt(row);
        // The null test must stay first, since the other conditions dereference the layer. A layer
        // is listed only if its type is accepted, its data is available and it has items.
        if (!layer || layer->layerType() == application::LayerType::INVALID ||
            layer->layerType() == application::LayerType::TARGETED_OPERATION || !layer->dataItemAvailable() ||
            !layer->hasLayerItems())
            continue;
        entries << CheckableItem(layer->displayName(), selected && selected->id() == layer->id(),
                                 QVariant::fromValue(QPointer<AbstractLayer>(layer)), true);
    }
    const bool selectedListed = selected && selected->hasLayerItems() &&
                                selected->layerType() != application::LayerType::TARGETED_OPERATION;
    // With no selected layer in the project no entry was checked in the loop, so the first one is:
    // of three listed layers, row 0 becomes the choice.
    if (!entries.isEmpty() && !selectedListed)
        entries.first().checked = true;
    layerList->setItems(entries);
    emit layersChanged();
    // Connected after setItems(), so filling the list above does not reach onLayerChanged()
    // through this connection.
    connect(layerList, &QAbstractItemModel::dataChanged, this, [this] { onLayerChanged(checkedLayer()); });
    // The null QUuid clears the back end's selected annotation, since a change to the whole list
    // singles out no row; the map is then framed around what is still checked.
    connect(annotations, &CheckableItemModel::allItemsChanged, this, [this] {
        if (const auto p = ProjectService::instance()->currentProject(); p && p->annotationBackend())
            p->annotationBackend()->selectAnnotation(QUuid());
        recentre();
    });
}

// The other edition exports the annotations of its one orthomosaic: the list holds that layer,
// checked, and follows no choice.
void ExportAnnotationsController::listFirstOrthomosaic(LayersListModel* model)
{
    QList<CheckableItem> entries;
    for (int row = 0; model && row < model->layerCount(); ++row) {
        AbstractLayer* layer = model->itemAt(row);
        // The search stops at the first match, so the list holds at most one entry. Without a
        // match it is empty, checkedLayer() gives null and onLayerChanged() returns at once.
        if (layer && layer->dataItemAvailable() && isOrthomosaicLayer(layer)) {
            entries << CheckableItem(layer->displayName(), true, QVariant::fromValue(QPointer<AbstractLayer>(layer)),
                                     true);
            break;
        }
    }
    layerList->setItems(entries);
    emit layersChanged();
    // Called directly because the constructor returns after this method without connecting the
    // list's dataChanged; without this call the annotation list would stay empty.
    onLayerChanged(checkedLayer());
}

ExportAnnotationsController::~ExportAnnotationsController()
{
    // Both models are created without a parent, so this object owns them and has to delete them.
    delete annotations;
    delete layerList;
}

// The entries hold the layer as a QPointer: a layer removed from the project while the screen is
// open reads back as none instead of a dangling pointer.
AbstractLayerWithImage* ExportAnnotationsController::checkedLayer() const
{
    // With nothing checked the variant yields a null QPointer, and the cast passes the null on. A
    // checked layer that is not an AbstractLayerWithImage also comes back as null, so callers must
    // test for it.
    return qobject_cast<AbstractLayerWithImage*>(
        layerList->firstCheckedItemReference().value<QPointer<AbstractLayer>>().data());
}

// Reads back the ids that onLayerChanged() stored as the entries' references, so the result
// belongs to the layer whose annotations were listed last.
QList<QUuid> ExportAnnotationsController::checkedAnnotationIds() const
{
    QList<QUuid> ids;
    for (const QVariant& reference : annotations->checkedItemReferences())
        ids << reference.toUuid();
    return ids;
}

void ExportAnnotationsController::setSelectedLayer(int index)
{
    // The row is checked first because checkedLayer() reads the list; only then can the project's
    // own selection be set to the same layer.
    layerList->setItemExclusivelyChecked(index);
    if (AbstractLayer* layer = checkedLayer())
        if (const auto project = ProjectService::instance()->currentProject())
            project->setSelectedLayer(layer->id());
}

// Rebuilds the annotation list for the given layer and frames the map around it. A null layer or
// project leaves the previous list and the map as they are.
void ExportAnnotationsController::onLayerChanged(AbstractLayer* layer)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project || !layer)
        return;
    CORV_LOG(corv::log::Info) << "Checked layer changed: " << layer->displayName().toStdString();
    QGeoRectangle rect = layer->bounds();
    QList<CheckableItem> entries;
    if (LayerItemsModel* items = itemsOf(layer))
        for (LayerItem* item : items->layerItems()) {
            // Each entry starts checked, so going to another layer and back drops the choices made
            // before.
            entries << CheckableItem(item->displayName(), true, QVariant::fromValue(item->id()), true);
            // The frame starts as the layer's bounds and grows by each item, so an annotation that
            // reaches past the layer's edge still fits in the view.
            rect = rect.united(item->boundingRectangle());
        }
    annotations->setItems(entries);
    emit annotationsModelChanged();
    if (MapService* map = project->mapService())
        map->moveMapToBounds(application::MapPosition::LEFT, rect, true);
}

// Takes the id of the annotation the user touched. The selection is cleared first and set again
// only if that id is still checked, so unchecking a row leaves no annotation selected.
void ExportAnnotationsController::checkForExport(const QVariant& val)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project)
        return;
    const QList<QUuid> ids = checkedAnnotationIds();
    if (AnnotationBackend* backend = project->annotationBackend()) {
        backend->selectAnnotation(QUuid());
        if (ids.contains(val.toUuid()))
            backend->selectAnnotation(val.toUuid());
    }
    recentre();
}

// Frames the layer's bounds together with the checked annotations only: with A, B and C listed and
// just B checked, the view covers the layer and B. With none checked it covers the layer alone.
// The annotation list is not touched, unlike in onLayerChanged().
void ExportAnnotationsController::recentre()
{
    const auto project = ProjectService::instance()->currentProject();
    AbstractLayer* layer = checkedLayer();
    if (!project || !layer)
        return;
    QGeoRectangle rect = layer->bounds();
    const QList<QUuid> ids = checkedAnnotationIds();
    if (LayerItemsModel* items = itemsOf(layer))
        for (LayerItem* item : items->layerItems())
            if (ids.contains(item->id()))
                rect = rect.united(item->boundingRectangle());
    if (MapService* map = project->mapService())
        map->moveMapToBounds(application::MapPosition::LEFT, rect, true);
}

void ExportAnnotationsController::doExport(const QUrl& destinationPath, GeometryFormat format)
{
    const auto project = ProjectService::instance()->currentProject();
    AbstractLayer* layer = checkedLayer();
    // The screen offers the export only with a project and a checked layer; a call without them
    // (the layer removed meanwhile) has nothing to write and must not dereference them.
    if (!project || !layer)
        return;
    // Declared at function level so that the handle lives until doExport() returns, on the failure
    // path as well as on success.
    std::shared_ptr<BusyStateHandle> busy;
    if (auto* controller = qobject_cast<BusyStateController*>(project->busyStateController())) {
        busy = controller->createHandle();
        busy->setBusyState(BusyStateController::BUSY);
    }
    const QList<QUuid> ids = checkedAnnotationIds();
    corv::geometry::GeometryGroup<> features;
    // If the layer has no LayerItemsModel, the group stays empty and the export still runs with
    // it.
    if (LayerItemsModel* items = itemsOf(layer))
        features = items->featuresOfItems(ids);
    // The suffix is settled before writing, so the file written and the folder shown afterwards
    // come from the same path. Passing true asks for the extension of the format's zipped form.
    const QString path =
        exportHelpers::withDefaultSuffix(destinationPath.toLocalFile(), exportUI::utils::geometryFormatToExtension(format, true));
    const ResultWrapper result = exportGeometries(features, path, format);
    // Reported before the result is examined, so failed exports are recorded too, with their
    // result. The count is the number of checked ids, not of features written.
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::ITEMS_EXPORTED,
        {{MixpanelProperty::EXPORT_TYPE, application::exports::keyOf(application::ExportType::ANNOTATIONS)},
         {MixpanelProperty::EXPORTED_FORMATS, application::exports::keyOf(format)},
         {MixpanelProperty::EXPORT_ANNOTATION_COUNT, static_cast<int>(ids.size())},
         {MixpanelProperty::EXPORT_RESULT, application::exports::keyOf(result.result)}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::ITEMS_EXPORTED);
    if (result.result != application::Result::SUCCESS) {
        NotificationData failed = NotificationService::composeNotification(
            notification::Type::ERROR, notification::Code::EXPORT_FAILED_WITH_MESSAGE, 0);
        // QString::arg() puts the error text into the placeholder of the composed message, so this
        // has to happen before publishing.
        failed.message = failed.message.arg(result.errorMessage);
        NotificationService::publish(failed);
        // Leaving here keeps the project in its present state after a failure, so the user can try
        // again from the same screen.
        return;
    }
    exportWorkflow::showExportedFiles(exportUI::utils::directoryOfFile(path));
    project->goToNextProjectState();
}

// Overrides the base class's shapefile step. The group arrives by value, so it can be moved into
// the writer without another copy.
FileOperationResult ExportAnnotationsController::exportShapefile(const QString& filePath,
                                                           corv::geometry::GeometryGroup<> geometries)
{
    constexpr fileService::ShapefileLayerNaming namedAreas = 2;
    return fileService::writeShapefile(filePath, std::move(geometries), namedAreas);
}

} // namespace exportUI::controllers
