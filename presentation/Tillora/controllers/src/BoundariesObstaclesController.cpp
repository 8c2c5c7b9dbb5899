/*
 * Keeps two tickable lists, boundaries and obstacles, drawn from a source layer, and turns their
 * ticks into map zooms, validity flags and geometries. A single tick reaches onItemCheckedChanged,
 * which copies it to the source model, recomputes the flags and asks the zoom handler to move the
 * map. The lists refer to items through guarded pointers, so a destroyed item reads as null and is
 * passed over. The selection is valid when a ticked boundary meets the raster of the project's
 * selected layer; ticked obstacles have no say in that, but are cut out of the area geometry.
 */
#include "tellan/controllers/BoundariesObstaclesController.h"

#include "agIndex/GeometryRaster.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/NaturalSort.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <boost/geometry.hpp>

#include <algorithm>

namespace tellan::controllers {

namespace {

const QString kLogPrefix = QStringLiteral("BoundariesObstaclesController");

enum Kind { NONE, BOUNDARY, OBSTACLE };

// Gives null when the item has been destroyed since the entry was made, or when the variant holds
// another type, so callers have to test the result.
LayerItem* itemOf(const QVariant& reference) { return reference.value<QPointer<LayerItem>>().data(); }

// The item's geometry, in the raster's coordinate system, meets the raster's projected extent.
bool rasterOverlaps(const GeoTiffImage& raster, const LayerItem& item)
{
    const auto [corner1, corner2] = raster.projectedExtent();
    return corv::agIndex::rectangleIntersectsGeometries(corner1, corner2, raster.geoImageTransform().coordinates(),
                                                        item.toFeatureGroup(false));
}

CheckableItem entryFor(LayerItem* item, bool checked)
{
    return CheckableItem(item->displayName(), checked, QVariant::fromValue(QPointer<LayerItem>(item)), true);
}

// The bounding box of the items that have a geometry, starting from `start`; the first item's box
// (empty without geometry) when `start` is empty.
QGeoRectangle unitedBoxes(const QList<LayerItem*>& items, QGeoRectangle start)
{
    if (items.isEmpty())
        return start;
    // A usable start box is kept and only grown: starting from a layer's bounds gives a box around
    // the layer and the items, while starting from {} gives a box around the items alone.
    if (!start.isValid() || start.isEmpty())
        start = items.first()->geometry() ? items.first()->geometry()->geoBoundingBox() : QGeoRectangle();
    for (LayerItem* item : items)
        if (item && item->geometry()) {
            const QGeoRectangle box = item->geometry()->geoBoundingBox();
            // If the first item had no geometry the box is still invalid here, and the first real
            // box replaces it instead of being united with it.
            start = start.isValid() ? start.united(box) : box;
        }
    return start;
}

void moveMap(MapService* map, const QGeoRectangle& rectangle)
{
    if (map)
        map->moveMapToBounds(application::MapPosition::LEFT, rectangle, true);
}

} // namespace

// Keeps the whole layer in view: with valid, non-empty layer bounds the ticked items can only
// widen the shown area, not narrow it. The count of boundaries plays no part in this handler.
void DefaultBoundariesZoomHandler::zoomToBoundaries(const QList<LayerItem*>& items, const QGeoRectangle& layerBounds,
                                                    int)
{
    if (items.isEmpty()) {
        moveMap(map, layerBounds);
        return;
    }
    moveMap(map, unitedBoxes(items, layerBounds));
}

// Stores the request before acting on it, so that setMode can replay it later under another mode
// without a new tick. Items are held by guarded pointers because they may be destroyed between the
// two calls.
void MultiModeBoundariesZoomHandler::zoomToBoundaries(const QList<LayerItem*>& items, const QGeoRectangle& layerBounds,
                                                      int boundaryCount)
{
    lastItems.clear();
    for (LayerItem* item : items)
        lastItems << item;
    lastBounds = layerBounds;
    lastCount = boundaryCount;
    apply();
}

void MultiModeBoundariesZoomHandler::setMode(int value)
{
    currentMode = value;
    apply();
}

// Mode 0 shows the layer bounds or a lone item, mode 2 leaves the map where it is, and any other
// mode zooms once to the ticked items and then falls back to mode 2.
void MultiModeBoundariesZoomHandler::apply()
{
    QList<LayerItem*> items;
    for (const auto& item : lastItems)
        if (item)
            items << item.data();
    if (currentMode == 2)
        return;
    if (currentMode == 0) {
        if (!lastBounds.isValid())
            return;
        // The item gets the view only if it is the single ticked one and the list holds one
        // boundary in total. With three boundaries listed and one ticked, lastCount is 3 and the
        // map shows the bounds instead.
        if (items.size() == 1 && lastCount == 1 && items.first()->geometry())
            moveMap(map, items.first()->geometry()->geoBoundingBox());
        else
            moveMap(map, lastBounds);
        return;
    }
    // Returning before the mode changes keeps the one zoom in reserve, so it is spent on the first
    // later call that does bring an item.
    if (items.isEmpty())
        return;
    moveMap(map, unitedBoxes(items, {}));
    // From here on further ticks do not move the map, until setMode is called again.
    currentMode = 2;
}

BoundariesObstaclesController::BoundariesObstaclesController(LayerItemsModel* sourceModel, MapService* map,
                                                             MapItemPicker* mapItemPicker, BoundaryFilter boundaryFilter,
                                                             QObject* parent)
    : QObject(parent), source(sourceModel), mapService(map), picker(mapItemPicker), boundaryFilter(std::move(boundaryFilter)),
      zoomHandler(std::make_shared<DefaultBoundariesZoomHandler>(map))
{
    buildModels();
}

// The two list models are created without a parent, so no QObject tree frees them and they have to
// be deleted here.
BoundariesObstaclesController::~BoundariesObstaclesController()
{
    delete m_boundariesModel;
    delete m_obstaclesModel;
}

// Fills both lists from the items present now, then connects the signals that keep them up to
// date. Sorting by name happens only here; rows that arrive later are appended at the end of their
// list.
void BoundariesObstaclesController::buildModels()
{
    LayerItemsModel* sourceModel = source.data();
    const QList<LayerItem*> items = sortByDisplayName(sourceModel ? sourceModel->layerItems() : QList<LayerItem*>{});
    QList<CheckableItem> boundaryEntries, obstacleEntries;
    for (LayerItem* item : items) {
        int kind = NONE;
        if (!accepts(item, kind))
            continue;
        (kind == BOUNDARY ? boundaryEntries : obstacleEntries) << entryFor(item, false);
    }
    m_obstaclesModel = new CheckableItemModel();
    m_obstaclesModel->setItems(obstacleEntries);
    m_boundariesModel = new CheckableItemModel();
    m_boundariesModel->setItems(boundaryEntries);
    // Connected after the lists are filled, so the initial setItems calls do not reach the
    // handlers while the controller is still being set up.
    for (CheckableItemModel* model : {m_boundariesModel, m_obstaclesModel}) {
        connect(model, &CheckableItemModel::itemCheckedChanged, this,
                &BoundariesObstaclesController::onItemCheckedChanged);
        connect(model, &CheckableItemModel::allItemsChanged, this,
                &BoundariesObstaclesController::onAllItemCheckedChanged);
    }
    // A lone boundary leaves nothing to choose, so it is ticked straight away. This stands after
    // the connections so that the handlers are already in place for the tick.
    if (boundaryEntries.size() == 1)
        m_boundariesModel->setItemChecked(0, true);

    if (MapItemPicker* itemPicker = picker.data())
        connect(itemPicker, &MapItemPicker::clickBoundary, this,
                [this](const QUuid& id, int) { checkItemByClick(id); });
    if (const auto project = ProjectService::instance()->currentProject())
        connect(project.get(), &Project::selectedLayerChanged, this,
                &BoundariesObstaclesController::onSelectedLayerChanged);
    if (sourceModel)
        connect(sourceModel, &QAbstractItemModel::rowsInserted, this,
                &BoundariesObstaclesController::onSourceLayerRowsInserted);
}

// Sorts an item into one of the two lists. False goes together with kind NONE: for a null item, an
// item without geometry, another geometry type, or a boundary the filter turns down.
bool BoundariesObstaclesController::accepts(LayerItem* item, int& kind) const
{
    kind = NONE;
    if (!item || !item->geometry())
        return false;
    const auto type = item->geometry()->visualType();
    // An empty filter lets every boundary through. The filter is not asked about obstacles, and a
    // refused boundary cannot slip into the second branch, as that one requires the obstacle type.
    if (type == geometry::VisualGeometryType::BOUNDARY && (!boundaryFilter || boundaryFilter(item)))
        kind = BOUNDARY;
    else if (type == geometry::VisualGeometryType::OBSTACLE)
        kind = OBSTACLE;
    return kind != NONE;
}

void BoundariesObstaclesController::setAreBoundariesOnLayer(bool value)
{
    if (m_areBoundariesOnLayer == value)
        return;
    m_areBoundariesOnLayer = value;
    emit areBoundariesOnLayerChanged();
}

void BoundariesObstaclesController::setIsSelectionValid(bool value)
{
    if (m_isSelectionValid == value)
        return;
    m_isSelectionValid = value;
    emit isSelectionValidChanged();
}

// Lists the ticked boundaries first, then the ticked obstacles. Entries whose item is gone or has
// no geometry are logged and dropped, so callers may use geometry() on each result without testing
// it.
QList<LayerItem*> BoundariesObstaclesController::checkedItems(const QString& logPrefix) const
{
    QList<LayerItem*> result;
    for (const CheckableItemModel* model : {m_boundariesModel, m_obstaclesModel})
        for (const QVariant& reference : model->checkedItemReferences()) {
            LayerItem* item = itemOf(reference);
            if (!item) {
                CORV_LOG(corv::log::Error) << (logPrefix + ": Boundary or obstacle has no data.").toStdString();
                continue;
            }
            if (!item->geometry()) {
                CORV_LOG(corv::log::Error) << (logPrefix + ": Boundary or obstacle has no geometry.").toStdString();
                continue;
            }
            result << item;
        }
    return result;
}

// Returns one geometry per ticked obstacle, not merged, so overlapping obstacles stay separate
// entries.
corv::geometry::GeometryGroup<> BoundariesObstaclesController::checkedObstacleGeometries() const
{
    corv::geometry::GeometryGroup<> result;
    for (LayerItem* item : checkedItems(kLogPrefix))
        if (item->geometry()->visualType() == geometry::VisualGeometryType::OBSTACLE)
            result.push_back(item->geometry()->toGeometry(true, true));
    return result;
}

// Returns a group with exactly one element: the ticked boundaries as one area with the ticked
// obstacles cut out. The element is an empty geometry when no boundary is ticked or nothing of the
// area remains, so the size of the group says nothing about that. An item that cannot be converted
// is logged and left out, and the rest still counts.
corv::geometry::GeometryGroup<> BoundariesObstaclesController::checkedAreaGeometries() const
{
    // One pass in boost geometry: the union of the fields, then the obstacles taken out. Going back
    // to a vector geometry between the two steps can make parts that touch at one point invalid
    // for the difference, which then returned nothing.
    namespace bg = boost::geometry;
    core::helpers::BoostMultiPolygon running;
    const auto convert = [](LayerItem* item, core::helpers::BoostMultiPolygon& polygons) {
        if (core::helpers::convertToBoostGeometry(item->geometry()->toGeometry(true, true), polygons))
            return true;
        CORV_LOG(corv::log::Error) << (kLogPrefix + ": Invalid geometry left out of the area: ").toStdString()
                                   << item->displayName().toStdString();
        return false;
    };
    const QList<LayerItem*> items = checkedItems(kLogPrefix);
    // Each field united only with the parts whose bounding boxes meet its own: fields rarely
    // touch, so most are added as they are and every union stays small.
    for (LayerItem* item : items) {
        core::helpers::BoostMultiPolygon polygons;
        if (item->geometry()->visualType() != geometry::VisualGeometryType::BOUNDARY || !convert(item, polygons))
            continue;
        const auto box = bg::return_envelope<bg::model::box<core::helpers::BoostPoint>>(polygons);
        core::helpers::BoostMultiPolygon near, rest;
        // Parts are moved out of running, which is refilled from rest at the end of the step.
        // Suppose running holds A, spanning 0 to 10 on one axis, and B, spanning 50 to 60, and the
        // new field spans 8 to 20 on that axis and lies level with both: A goes to near and is
        // united with the field, while B passes through untouched.
        for (auto& part : running)
            (bg::intersects(bg::return_envelope<bg::model::box<core::helpers::BoostPoint>>(part), box) ? near : rest)
                .push_back(std::move(part));
        // Parts whose boxes do not meet cannot overlap, so appending without a union adds no
        // doubled area.
        if (near.empty()) {
            rest.insert(rest.end(), polygons.begin(), polygons.end());
        } else {
            core::helpers::BoostMultiPolygon united;
            bg::union_(near, polygons, united);
            rest.insert(rest.end(), united.begin(), united.end());
        }
        running = std::move(rest);
    }
    // The obstacles are merged first, so that one difference removes them all, however they
    // overlap. When there is no area to cut from, the test on running comes first and no obstacle
    // is converted.
    core::helpers::BoostMultiPolygon holes;
    for (LayerItem* item : items) {
        core::helpers::BoostMultiPolygon polygons, united;
        if (running.empty() || item->geometry()->visualType() != geometry::VisualGeometryType::OBSTACLE ||
            !convert(item, polygons))
            continue;
        bg::union_(holes, polygons, united);
        holes = std::move(united);
    }
    if (!holes.empty()) {
        core::helpers::BoostMultiPolygon difference;
        bg::difference(running, holes, difference);
        running = std::move(difference);
    }
    corv::geometry::GeometryGroup<> result;
    result.push_back(running.empty() ? corv::geometry::Geometry<>() : core::helpers::fromBoostGeometry(running));
    return result;
}

// Unticks the whole source layer, including items that are in neither list, and selects the null
// id, which stands for no item. clearSelection is the narrower form that unticks only what the
// lists have ticked.
void BoundariesObstaclesController::clearSourceLayerChecks()
{
    if (!source)
        return;
    source->uncheckAllItems();
    source->selectItemById(QUuid());
}

void BoundariesObstaclesController::clearSelection()
{
    if (!source)
        return;
    // The map draws the layer's checked items highlighted: untick those this controller's lists
    // ticked there, then select nothing.
    for (CheckableItemModel* model : {m_boundariesModel, m_obstaclesModel})
        for (const QVariant& reference : model ? model->checkedItemReferences() : QVariantList{})
            if (LayerItem* item = itemOf(reference))
                source->setItemChecked(item->id(), false);
    source->selectItemById(QUuid());
}

// Takes effect at the next zoom and does not move the map by itself. A null handler is allowed and
// turns zooming off.
void BoundariesObstaclesController::setZoomHandler(std::shared_ptr<IBoundariesZoomHandler> handler)
{
    zoomHandler = std::move(handler);
}

// Turns a click on the map into a tick in whichever list holds the item. The tick is set on the
// list model, not on the source, so that it takes the same path as a tick made in the list. An id
// found in neither list does nothing.
void BoundariesObstaclesController::checkItemByClick(const QUuid& id)
{
    for (CheckableItemModel* model : {m_boundariesModel, m_obstaclesModel}) {
        const QList<CheckableItem> entries = model->items();
        for (int row = 0; row < entries.size(); ++row) {
            LayerItem* item = itemOf(entries.at(row).itemReference);
            // The new state is the opposite of the tick in the source model, not of the one in the
            // list: an item ticked there gets unticked. Without a source the click always ticks.
            if (item && item->id() == id)
                model->setItemChecked(row, !(source && source->isItemChecked(id)));
        }
    }
}

void BoundariesObstaclesController::onItemCheckedChanged(QVariant sourceObject, bool checked)
{
    LayerItem* item = itemOf(sourceObject);
    if (!item)
        return;
    // The source has to take this tick before lastCheckedItemId is read below, or the selection
    // would follow the state before the change.
    if (source)
        source->setItemChecked(item->id(), checked);
    const QList<LayerItem*> items = checkedItems(kLogPrefix);
    if (source)
        source->selectItemById(source->lastCheckedItemId());
    updateSelectionValidity();
    zoomToCheckedItems(items);
}

// Handles a change of the whole list with one refresh instead of one per item.
void BoundariesObstaclesController::onAllItemCheckedChanged()
{
    zoomToCheckedItems(checkedItems(kLogPrefix));
    updateSelectionValidity();
}

void BoundariesObstaclesController::onSourceLayerRowsInserted(const QModelIndex& parent, int first, int last)
{
    // Only top-level rows are followed; rows inserted under a parent are ignored.
    if (!source || parent.isValid() || last < first)
        return;
    bool appended = false;
    for (int row = first; row <= last; ++row) {
        LayerItem* item = source->itemAt(row);
        int kind = NONE;
        // An item without geometry at the moment of insertion is skipped, and this handler does
        // not come back to it later.
        if (!accepts(item, kind))
            continue;
        CheckableItemModel* model = kind == BOUNDARY ? m_boundariesModel : m_obstaclesModel;
        model->appendItem(entryFor(item, source->isItemChecked(item->id())));
        // New items arrive ticked, whatever their state in the source. The row just appended is
        // the last one, hence rowCount() - 1.
        model->setItemChecked(model->rowCount() - 1, true);
        appended = true;
    }
    // The refresh runs once after the loop. If rows 4 to 6 arrive and row 5 is not accepted, two
    // entries are added and this block still runs a single time; if no row is accepted it does not
    // run.
    if (appended) {
        updateSelectionValidity();
        zoomToCheckedItems(checkedItems(kLogPrefix));
    }
}

void BoundariesObstaclesController::onSelectedLayerChanged(AbstractLayer* layer)
{
    // When no layer is selected the bounds of the previous one are kept, so zooming still has an
    // area to show.
    if (layer)
        m_layerBounds = layer->bounds();
    updateSelectionValidity();
    zoomToCheckedItems(checkedItems(kLogPrefix));
}

// Sets both flags together. Without a project, image manager, selected layer or boundary list,
// both are false. Otherwise they tell two cases apart: nothing ticked, and ticked boundaries that
// all lie off the raster.
void BoundariesObstaclesController::updateSelectionValidity()
{
    const auto project = ProjectService::instance()->currentProject();
    AbstractLayer* layer = project ? project->selectedLayer() : nullptr;
    if (!m_boundariesModel || !project || !project->imageManager() || !layer) {
        setAreBoundariesOnLayer(false);
        setIsSelectionValid(false);
        return;
    }
    const QVariantList ticked = m_boundariesModel->checkedItemReferences();
    if (ticked.isEmpty()) {
        // With nothing ticked there is no boundary off the layer to report, so this flag is true
        // although the selection is not valid.
        setAreBoundariesOnLayer(true);
        setIsSelectionValid(false);
        return;
    }
    const auto raster = project->imageManager()->geoTiffImage(layer->id());
    bool overlap = false;
    // Without a raster for the selected layer overlap stays false, and so do both flags. One
    // boundary that meets the raster is enough, which is why the loop stops at the first hit.
    if (raster)
        for (const QVariant& reference : ticked) {
            LayerItem* item = itemOf(reference);
            if (item && item->geometry() && rasterOverlaps(*raster, *item)) {
                overlap = true;
                break;
            }
        }
    setAreBoundariesOnLayer(overlap);
    setIsSelectionValid(overlap);
}

void BoundariesObstaclesController::zoomToCheckedItems(const QList<LayerItem*>& items)
{
    // A zoom region set by the owner takes the selected layer's place as the area the ticked
    // boundaries are shown within.
    const QGeoRectangle bounds = region.isValid() ? region : m_layerBounds;
    // The count covers all listed boundaries, ticked or not; a handler can use it to tell a lone
    // boundary from one chosen among several.
    if (zoomHandler)
        zoomHandler->zoomToBoundaries(items, bounds, m_boundariesModel ? m_boundariesModel->rowCount() : 0);
}

} // namespace tellan::controllers
