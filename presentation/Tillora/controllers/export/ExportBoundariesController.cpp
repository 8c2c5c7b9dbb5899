/*
 * Writes the ticked boundaries and obstacles of the current project to a geometry file. The
 * constructor builds the selection controller over the project's boundary layer and turns on map
 * highlighting; the models it offers hold the ticks that doExport later reads. doExport turns
 * ticked items into records, passes them to exportGeometries, reports the outcome as an event and
 * moves the project on after a success. A John Deere compatible Shapefile takes its own route,
 * with boundaries and obstacles kept apart. Destroying the controller undoes highlighting and
 * ticks if its project is still the current one.
 */
#include "tellan/controllers/export/ExportBoundariesController.h"

#include "common/storage/Project.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/VectorFiles.h"
#include "export/utils/ExportHelpers.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "kwproject/entities/Project.h"
#include "kwproject/entities/ProjectData.h"
#include "kwproject/helpers/ProjectGroups.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/project/ProjectService.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "tellan/controllers/BoundariesObstaclesController.h"
#include "utils/Log.h"

#include <QPointer>

using application::exports::GeometryFormat;
using application::exports::ShapefileFormat;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

namespace tellan::controllers {

namespace {

void logError(const std::string& message)
{
    CORV_LOG(corv::log::Error) << "ExportBoundariesController: " << message;
}

// Null when the project has no boundary layer or its items model is of another type, so callers
// test the result before use.
LayerItemsModel* boundaryItems(const Project& project)
{
    return project.boundaryLayer() ? qobject_cast<LayerItemsModel*>(project.boundaryLayer()->layerItemsModel()) : nullptr;
}

// The item's own feature with its name set again.
corv::geometry::Geometry<> featureOf(const LayerItem& item)
{
    corv::geometry::Geometry<> feature = item.toFeature(false);
    // Sets the attribute on a local copy, so the layer item stays untouched and the record carries
    // the name returned by displayName.
    feature.attributes["name"] = corv::geometry::AttributeValue(item.displayName().toStdString());
    return feature;
}

// The references are QPointers, so an item deleted since it was ticked reads as null and is
// skipped, as is one without geometry. With three ticks and one deleted item this returns two
// items, while checkedCount still says three.
QList<LayerItem*> referencedItems(const CheckableItemModel* model)
{
    QList<LayerItem*> items;
    if (model)
        for (const QVariant& reference : model->checkedItemReferences())
            if (LayerItem* item = reference.value<QPointer<LayerItem>>().data(); item && item->geometry())
                items << item;
    return items;
}

int checkedCount(const CheckableItemModel* model)
{
    return model ? static_cast<int>(model->checkedItemReferences().size()) : 0;
}

} // namespace

ExportBoundariesController::ExportBoundariesController(QObject* parent) : GeometryController(parent)
{
    const auto project = ProjectService::instance()->currentProject();
    // Without a project no selection controller is made, and both model getters return null.
    if (!project)
        return;
    // The boundary filter is left empty, and no QObject parent is passed, so selectionController
    // alone owns the object.
    if (LayerItemsModel* items = boundaryItems(*project))
        selectionController = std::make_unique<BoundariesObstaclesController>(items, project->mapService(),
                                                                              project->mapItemPicker(), nullptr);
    emit modelsChanged();
    if (MapOverlayController* overlay = project->mapOverlayController())
        overlay->setHighlightSelectedBoundary(true);
    Project* owner = project.get();
    // The signal comes from the QObject destructor, when this class's own members are already
    // gone, so the lambda works through the project and never touches the controller. Passing the
    // project as context drops the connection if the project is destroyed first, which keeps the
    // raw pointer valid whenever the lambda runs.
    connect(this, &QObject::destroyed, owner, [owner] {
        // After a switch to another project, the old one's overlay and ticks are left as they are.
        if (ProjectService::instance()->currentProject().get() != owner)
            return;
        if (MapOverlayController* overlay = owner->mapOverlayController())
            overlay->setHighlightSelectedBoundary(false);
        if (LayerItemsModel* items = boundaryItems(*owner))
            for (int row = 0; row < items->rowCount(); ++row) {
                const QModelIndex index = items->index(row);
                // Writes to ticked rows only, so the others get no needless model update.
                if (items->data(index, LayerItemsModel::IsChecked).toBool())
                    items->setData(index, false, LayerItemsModel::IsChecked);
            }
    });
}

ExportBoundariesController::~ExportBoundariesController() = default;

CheckableItemModel* ExportBoundariesController::boundariesModel() const
{
    return selectionController ? selectionController->boundariesModel() : nullptr;
}

CheckableItemModel* ExportBoundariesController::obstaclesModel() const
{
    return selectionController ? selectionController->obstaclesModel() : nullptr;
}

void ExportBoundariesController::doExport(const QUrl& destinationPath, GeometryFormat geometryFormat,
                                          ShapefileFormat shapefileFormat)
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project || !project->projectData()) {
        logError("Cannot access project and projectData!");
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
        return;
    }
    // The Shapefile flavour counts only together with the SHAPEFILE format; with another geometry
    // format, JOHNDEERE_COMPATIBLE has no effect.
    const bool johnDeere = geometryFormat == GeometryFormat::SHAPEFILE && shapefileFormat == ShapefileFormat::JOHNDEERE_COMPATIBLE;
    const QList<LayerItem*> checkedBoundaries = referencedItems(boundariesModel());
    const QList<LayerItem*> checkedObstacles = referencedItems(obstaclesModel());
    corv::geometry::GeometryGroup<> records;
    if (!johnDeere) {
        // The list puts ": " after the prefix itself: its lines read "ExportBoundariesController: ...".
        const QList<LayerItem*> items =
            selectionController ? selectionController->checkedItems(QStringLiteral("ExportBoundariesController")) : QList<LayerItem*>{};
        for (LayerItem* item : items)
            records.push_back(featureOf(*item));
    } else {
        // Tests the usable items, not the ticks: if the only ticked boundary has lost its
        // geometry, the export stops here. Obstacles may be absent.
        if (checkedBoundaries.isEmpty()) {
            logError("John Deere compatible Shapefile must have at least one boundary. Failed to export John Deere "
                     "compatible Shapefile.");
            NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
            return;
        }
        corv::geometry::GeometryGroup<> boundaries, obstacles;
        for (LayerItem* item : checkedBoundaries)
            boundaries.push_back(featureOf(*item));
        for (LayerItem* item : checkedObstacles)
            obstacles.push_back(featureOf(*item));
        // The project record holds ids for client and farm, which are looked up as names because
        // the features carry text.
        const data::storage::Project& record = project->projectData()->record();
        records = exportGeometry::johnDeereFeatures(
            boundaries, obstacles, helpers::projectGroups::projectGroupItemName(application::ProjectGroupType::CLIENT, record.clientId()),
            helpers::projectGroups::projectGroupItemName(application::ProjectGroupType::FARM, record.farmId()), record.name());
    }
    // The completed path is kept because both the writing and the folder shown at the end depend
    // on it.
    const QString path = exportHelpers::withDefaultSuffix(destinationPath.toLocalFile(),
                                                          exportUI::utils::geometryFormatToExtension(geometryFormat, true));
    const ResultWrapper result = exportGeometries(records, path, geometryFormat);

    // The John Deere route joins both keys, Shapefile flavour first: keys A and B give "A_B".
    // Other exports report the geometry format's key alone.
    const QString format = johnDeere ? application::exports::keyOf(shapefileFormat) + QLatin1Char('_') +
                                           application::exports::keyOf(geometryFormat)
                                     : application::exports::keyOf(geometryFormat);
    // Sent before the result is checked, so failed writes are reported too; the early returns
    // above send nothing. The counts are ticks and can exceed the number of records written.
    MixpanelEventsHelper::startEvent(
        MixpanelEventType::ITEMS_EXPORTED,
        {{MixpanelProperty::EXPORT_TYPE, application::exports::keyOf(application::ExportType::BORDERS)},
         {MixpanelProperty::EXPORTED_FORMATS, format},
         {MixpanelProperty::EXPORT_BOUNDARIES_COUNT, checkedCount(boundariesModel())},
         {MixpanelProperty::EXPORT_OBSTACLES_COUNT, checkedCount(obstaclesModel())},
         {MixpanelProperty::EXPORT_RESULT, application::exports::keyOf(result.result)}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::ITEMS_EXPORTED);

    // FAILED and INCOMPLETE each notify the user, while another unsuccessful result is only
    // logged. In all these cases the project keeps its state.
    if (result.result != application::Result::SUCCESS) {
        logError("Could not write geometry file. Error: " + result.errorMessage.toLocal8Bit().toStdString());
        if (result.result == application::Result::FAILED)
            NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
        else if (result.result == application::Result::INCOMPLETE)
            NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_INCOMPLETE);
        return;
    }
    exportWorkflow::showExportedFiles(exportUI::utils::directoryOfFile(path));
    project->goToNextProjectState();
}

// Takes the group by value so that it can be moved on to the writer without a further copy here.
FileOperationResult ExportBoundariesController::exportShapefile(const QString& filePath,
                                                               corv::geometry::GeometryGroup<> geometries)
{
    constexpr fileService::ShapefileLayerNaming namedAfterFile = 3;
    return fileService::writeShapefile(filePath, std::move(geometries), namedAfterFile);
}

} // namespace tellan::controllers
