/*
 * Finds out which boundary or annotation outline lies under the pointer and turns map clicks,
 * double clicks and hovering into signals or calls to listeners. A pick first narrows the items by
 * bounding box and then compares pixel distances to their outlines. Boundaries and annotations
 * each have an OutlineIndex that keeps the boxes between calls and is rebuilt when the list or a
 * shape changes. The callbacks in project supply the items and say whether they can be clicked and
 * whether a geometry is being edited, which shuts off item picking. Positions and clicks that hit
 * no item go to the listeners.
 */
#include "kwproject/services/MapItemPicker.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwmap/MapService.h"
#include "kwproject/models/LayerItem.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <cmath>
#include <limits>
#include <numbers>

namespace helpers::geometry {
// At latitude 0 and zoom 0 this gives 40075016.686 / 256, about 156543 metres per pixel. Each
// further zoom level halves it, and so does going to latitude 60: there, at zoom 10, it is about
// 76.4.
double metersPerPixel(float latitude, float zoomLevel)
{
    return std::cos(double(latitude) * std::numbers::pi / 180.0) * 40075016.686 / std::exp2(double(zoomLevel) + 8.0);
}
} // namespace helpers::geometry

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

namespace {
// Widens the bounding boxes in the coarse test. It is a plain pixel length, unlike the next value.
constexpr double kPickMarginPixels = 25.0;
// Compared with squared distances, so the reach is 5 pixels: an outline 4 pixels away gives 16 and
// is hit, one exactly 5 away gives 25 and is not.
constexpr double kPickSquaredPixels = 25.0;

// An unset callback counts as false: no geometry is being edited, and the items cannot be clicked.
template <typename Call>
bool get(const std::function<Call>& f)
{
    return f && f();
}
} // namespace

MapItemPicker::MapItemPicker(MapService* mapService, QObject* parent) : QObject(parent), mapService(mapService)
{
    connect(this, &MapItemPicker::cursorShapeChanged, this, [this] {
        // The explicit this-> is needed: the constructor parameter of the same name hides the
        // member and is not captured by the lambda.
        if (this->mapService) {
            this->mapService->setMapCursor(currentCursor);
        }
    });
}

namespace {
// Margins in degrees around the pointer. They differ because a degree of longitude gets shorter
// towards the poles: at latitude 60 the longitude margin is about twice the latitude margin.
struct PickWindow {
    double marginLatitude = 0.0;
    double marginLongitude = 0.0;
};

// The 25-pixel margin at the pointer in degrees, worked out once for all items.
PickWindow pickWindow(double zoomLevel, const QGeoCoordinate& point)
{
    const double margin = kPickMarginPixels * helpers::geometry::metersPerPixel(float(point.latitude()), float(zoomLevel));
    // Azimuth 0 is north and changes the latitude; azimuth 90 is east and changes the longitude.
    return {std::abs(point.atDistanceAndAzimuth(margin, 0).latitude() - point.latitude()),
            std::abs(point.atDistanceAndAzimuth(margin, 90).longitude() - point.longitude())};
}

// Points and multi-points are never hit by their outline.
const GeometryItem* pickableGeometry(const LayerItem* item)
{
    if (item == nullptr || item->type() == application::GeometryType::MULTIPOINT) {
        return nullptr;
    }
    const GeometryItem* g = item->geometry();
    if (g == nullptr || g->type() == application::GeometryType::POINT ||
        g->type() == application::GeometryType::MULTIPOINT) {
        return nullptr;
    }
    return g;
}

// Coarse test that spares most items the walk along their vertices. topLeft holds the north and
// west edges, bottomRight the south and east ones. With a north edge at 11.0 and a margin of 0.1,
// a point at 11.05 still passes.
bool withinBox(const QGeoRectangle& box, const QGeoCoordinate& point, const PickWindow& window)
{
    return box.isValid() && point.latitude() <= box.topLeft().latitude() + window.marginLatitude &&
           point.latitude() >= box.bottomRight().latitude() - window.marginLatitude &&
           point.longitude() >= box.topLeft().longitude() - window.marginLongitude &&
           point.longitude() <= box.bottomRight().longitude() + window.marginLongitude;
}

// Squared pixel distance from the point to the item's outline (a line's open path, otherwise the
// closest outer ring).
double outlineDistance(const GeometryItem& g, double zoomLevel, const QGeoCoordinate& point)
{
    // Stays infinite for a geometry without polygons, which therefore can never be hit.
    double d = std::numeric_limits<double>::infinity();
    const auto& polygons = g.geoPolygons();
    if (g.type() == application::GeometryType::LINE) {
        if (!polygons.isEmpty()) {
            // The last argument leaves the path open. Closing it would add an edge from the last
            // point to the first, and the line could be picked where nothing is drawn.
            d = helpers::coordinates::squaredPixelDistanceToPath(point, polygons.first().perimeter(), zoomLevel, false);
        }
        return d;
    }
    for (const QGeoPolygon& polygon : polygons) {
        d = std::min(d, helpers::coordinates::squaredPixelDistanceToPath(point, polygon.perimeter(), zoomLevel, true));
    }
    return d;
}
} // namespace

// Checks the whole list and keeps no state between calls, so it suits a single pick; the private
// picks below go through OutlineIndex.
LayerItem* MapItemPicker::pickLayerItem(const QList<LayerItem*>& items, double zoomLevel, const QGeoCoordinate& point)
{
    if (items.isEmpty()) {
        return nullptr;
    }
    const PickWindow window = pickWindow(zoomLevel, point);
    LayerItem* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (LayerItem* item : items) {
        const GeometryItem* g = pickableGeometry(item);
        if (g == nullptr || !withinBox(g->geoBoundingBox(), point, window)) {
            continue;
        }
        const double d = outlineDistance(*g, zoomLevel, point);
        // Strictly less, so the first of two equally distant items in the list wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = item;
        }
    }
    return bestDistance < kPickSquaredPixels ? best : nullptr;
}

// Hover runs on every mouse move: instead of walking every item's vertices for its box, the boxes
// live in an rtree that is rebuilt only when the list of items or one of their shapes changes.
class MapItemPicker::OutlineIndex {
public:
    using Point = bg::model::point<double, 2, bg::cs::cartesian>;
    using Box = bg::model::box<Point>;
    using Value = std::pair<Box, int>;

    // The lambdas connected in rebuild write to this object and have no context object that would
    // end them, so they must be disconnected before it goes.
    ~OutlineIndex() { disconnectAll(); }

    LayerItem* pick(const QList<LayerItem*>& current, double zoomLevel, const QGeoCoordinate& point)
    {
        // The lists are compared by pointer, which does not show that an item has changed its
        // shape; dirty covers that case.
        if (current != items || dirty) {
            rebuild(current);
        }
        if (tree.empty()) {
            return nullptr;
        }
        const PickWindow window = pickWindow(zoomLevel, point);
        // The tree knows x as longitude and y as latitude. The margin is added to the query and
        // not to the stored boxes, since it depends on the zoom level.
        const Box query(Point(point.longitude() - window.marginLongitude, point.latitude() - window.marginLatitude),
                        Point(point.longitude() + window.marginLongitude, point.latitude() + window.marginLatitude));
        int bestIndex = -1;
        double bestDistance = std::numeric_limits<double>::infinity();
        for (auto it = tree.qbegin(bgi::intersects(query)); it != tree.qend(); ++it) {
            const GeometryItem* g = pickableGeometry(items.at(it->second));
            if (g == nullptr) {
                continue;
            }
            const double d = outlineDistance(*g, zoomLevel, point);
            // The first in model order wins a tie, whatever order the tree returns.
            if (d < bestDistance || (d == bestDistance && it->second < bestIndex)) {
                bestDistance = d;
                bestIndex = it->second;
            }
        }
        // bestIndex stays -1 when no box was met. The 5-pixel reach is checked here, after the
        // closest outline is known.
        return bestIndex >= 0 && bestDistance < kPickSquaredPixels ? items.at(bestIndex) : nullptr;
    }

private:
    void disconnectAll()
    {
        for (const auto& connection : std::as_const(connections)) {
            QObject::disconnect(connection);
        }
        connections.clear();
    }

    // Old connections go first, so that items which have left the list can no longer mark the
    // index dirty and none is connected twice.
    void rebuild(const QList<LayerItem*>& current)
    {
        disconnectAll();
        items = current;
        dirty = false;
        std::vector<Value> values;
        values.reserve(static_cast<std::size_t>(items.size()));
        const auto markDirty = [this] { dirty = true; };
        for (int i = 0; i < items.size(); ++i) {
            LayerItem* item = items.at(i);
            // A null entry is left out of the tree but keeps its place in the list, so i remains
            // valid for items.at().
            if (item == nullptr) {
                continue;
            }
            connections.append(QObject::connect(item, &LayerItem::geometryChanged, markDirty));
            // A new item could be allocated at the address of a destroyed one, and the lists would
            // then compare equal; dirty forces the rebuild.
            connections.append(QObject::connect(item, &QObject::destroyed, markDirty));
            const GeometryItem* g = item->geometry();
            if (g == nullptr) {
                continue;
            }
            // Connected before the test for pickable shapes, so that a point which later becomes a
            // polygon also marks the index dirty and enters the tree.
            connections.append(QObject::connect(g, &GeometryItem::pointsChanged, markDirty));
            connections.append(QObject::connect(g, &GeometryItem::geometryTypeChanged, markDirty));
            if (pickableGeometry(item) == nullptr) {
                continue;
            }
            const QGeoRectangle box = g->geoBoundingBox();
            if (!box.isValid()) {
                continue;
            }
            double left = box.topLeft().longitude();
            double right = box.bottomRight().longitude();
            // A box from 170 to -170 has its left edge greater than its right, which the tree
            // cannot hold. It is stored as -180 to 180, so it is found at any longitude, and the
            // outline distance decides.
            if (left > right) { // across the date line
                left = -180.0;
                right = 180.0;
            }
            values.push_back({Box(Point(left, box.bottomRight().latitude()), Point(right, box.topLeft().latitude())), i});
        }
        // Handing over all values at once lets boost pack the tree in one step instead of
        // inserting box by box.
        tree = bgi::rtree<Value, bgi::rstar<16>>(values);
    }

    // The list the tree was built from; the int in each Value is a position in it, so the two must
    // be replaced together.
    QList<LayerItem*> items;
    bool dirty = true;
    QList<QMetaObject::Connection> connections;
    bgi::rtree<Value, bgi::rstar<16>> tree;
};

// Defined here, after OutlineIndex, because destroying the unique_ptr members needs the complete
// class.
MapItemPicker::~MapItemPicker() = default;

bool MapItemPicker::isGeometryBeingEdited() const
{
    return get(project.geometryBeingEdited);
}

// Returns null without asking for the items when they are not clickable. The index is made on
// first use and belongs to one kind of item: sharing it would mean a rebuild at each switch
// between boundaries and annotations.
LayerItem* MapItemPicker::pickFrom(const std::function<bool()>& clickable,
                                   const std::function<QList<LayerItem*>()>& items,
                                   std::unique_ptr<OutlineIndex>& index, double zoomLevel,
                                   const QGeoCoordinate& point)
{
    if (!get(clickable) || !items) {
        return nullptr;
    }
    if (!index) {
        index = std::make_unique<OutlineIndex>();
    }
    return index->pick(items(), zoomLevel, point);
}

LayerItem* MapItemPicker::pickBoundary(double zoomLevel, const QGeoCoordinate& point)
{
    return pickFrom(project.boundariesClickable, project.boundaryItems, boundaryIndex, zoomLevel, point);
}

LayerItem* MapItemPicker::pickAnnotation(double zoomLevel, const QGeoCoordinate& point)
{
    return pickFrom(project.annotationsClickable, project.annotationItems, annotationIndex, zoomLevel, point);
}

// Offers the click in a fixed order: boundary, annotation, listeners, and last the map itself. The
// first taker ends it. While a geometry is being edited the items are skipped, so the click
// reaches the listeners even on top of an outline.
void MapItemPicker::processClick(application::MapPosition mapPosition, double zoomLevel, const QGeoCoordinate& point,
                                 int mouseButton)
{
    if (!isGeometryBeingEdited()) {
        if (LayerItem* boundary = pickBoundary(zoomLevel, point)) {
            emit clickBoundary(boundary->id(), mouseButton);
            return;
        }
        if (LayerItem* annotation = pickAnnotation(zoomLevel, point)) {
            emit clickAnnotation(annotation->id(), mouseButton);
            return;
        }
    }
    // Newest listener first; a copy, since a listener may unregister itself while handling.
    const auto current = listeners;
    for (auto it = current.crbegin(); it != current.crend(); ++it) {
        if ((*it)->onClick(mapPosition, zoomLevel, point, mouseButton)) {
            return;
        }
    }
    emit clickMap(mapPosition, mouseButton, point);
}

// Items are not picked here, and a click that no listener takes is dropped without a signal.
void MapItemPicker::processClickCtrlPressed(application::MapPosition mapPosition, double zoomLevel,
                                            const QGeoCoordinate& point, int mouseButton)
{
    const auto current = listeners;
    for (auto it = current.crbegin(); it != current.crend(); ++it) {
        if ((*it)->onClickCtrlPressed(mapPosition, zoomLevel, point, mouseButton)) {
            return;
        }
    }
}

void MapItemPicker::processDoubleClick(double zoomLevel, const QGeoCoordinate& point)
{
    // During editing a double click is ignored altogether and does not reach the listeners either,
    // unlike a single click.
    if (isGeometryBeingEdited()) {
        return;
    }
    if (LayerItem* boundary = pickBoundary(zoomLevel, point)) {
        emit doubleClickBoundary(boundary->id());
        return;
    }
    if (LayerItem* annotation = pickAnnotation(zoomLevel, point)) {
        emit doubleClickAnnotation(annotation->id());
        return;
    }
    const auto current = listeners;
    // Runs from front to back, the reverse of the order in processClick, and stops at the first
    // listener that handles it.
    for (MapItemPickerListener* listener : current) {
        if (listener->onDoubleClick(zoomLevel, point)) {
            return;
        }
    }
}

// Tells listeners about hovering and chooses the cursor. In the MEASURE state it does neither, so
// the cursor stays as it was last set.
void MapItemPicker::processPositionChanged(double zoomLevel, const QGeoCoordinate& point)
{
    if (project.projectState && project.projectState() == application::ProjectState::MEASURE) {
        return;
    }
    const auto current = listeners;
    if (isGeometryBeingEdited()) {
        // While editing, each listener gets the position whatever the others return, and the
        // cursor is left to setCursorShape.
        for (MapItemPickerListener* listener : current) {
            listener->onPositionChanged(zoomLevel, point);
        }
        return;
    }
    bool hit = pickAnnotation(zoomLevel, point) != nullptr || pickBoundary(zoomLevel, point) != nullptr;
    // Listeners are asked just when no item was hit, and only until one answers true; over an
    // outline they are not told the position.
    for (auto it = current.cbegin(); !hit && it != current.cend(); ++it) {
        hit = (*it)->onPositionChanged(zoomLevel, point);
    }
    const Qt::CursorShape cursor = hit ? Qt::PointingHandCursor : defaultCursor;
    // The comparison keeps the signal, and with it the call to the map service, from firing on
    // every mouse move.
    if (cursor != currentCursor) {
        currentCursor = cursor;
        emit cursorShapeChanged();
    }
}

// Takes a Qt::CursorShape as a number. defaultCursor is not changed, so outside editing and
// measuring the next hover replaces this shape with the pointing hand or the default.
void MapItemPicker::setCursorShape(int shape)
{
    const auto cursor = static_cast<Qt::CursorShape>(shape);
    if (cursor == currentCursor) {
        return;
    }
    // Stored before the signal, because the handler from the constructor reads currentCursor.
    currentCursor = cursor;
    emit cursorShapeChanged();
}

// Pan events are passed on as signals with their arguments unchanged; neither items nor listeners
// are consulted.
void MapItemPicker::processPanStarted(const QPoint& mousePositionOnScreen, const QGeoCoordinate& coordinate)
{
    emit panStarted(mousePositionOnScreen, coordinate);
}

void MapItemPicker::processPanFinished(const QPoint& mousePositionOnScreen, const QGeoCoordinate& coordinate)
{
    emit panFinished(mousePositionOnScreen, coordinate);
}
