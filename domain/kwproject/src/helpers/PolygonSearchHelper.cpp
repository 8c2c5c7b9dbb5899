/*
 * Finds which polygon or hole outline of an editable item lies near a map coordinate, using a
 * quadtree of bounding rectangles. A pool task fills the tree after init(), and later edits go
 * from the change signal through a queue to processUpdate(), which removes the old entries and
 * inserts the new ones. Shapes are stored shifted back by a running offset, so a change to the
 * whole item updates two numbers and leaves the tree alone. Each node's mutex guards its entries
 * and child pointers, because searches and updates can meet in the same node.
 */
#include "kwproject/helpers/PolygonSearchHelper.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwproject/models/EditableGeometryItem.h"

#include <QMutexLocker>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <functional>

namespace core::helpers {

namespace {
constexpr double kSmallestNodeArea = 225.0;  // square metres
constexpr double kQueryMargin = 10.0;        // metres
constexpr double kHitDistanceSquared = 36.0; // 6 pixels

using SearchNode = PolygonSearchHelper::SearchNode;

double areaInSquareMetres(const QGeoRectangle& rectangle)
{
    const QSizeF size = ::helpers::coordinates::geoRectangleSizeInMeters(rectangle);
    return size.width() * size.height();
}

// The separator keeps index pairs apart: polygon 1 with hole 23 gives 1_23, polygon 12 with hole 3
// gives 12_3.
QString holeKey(int polygonIndex, int holeIndex)
{
    return QString::number(polygonIndex) + QLatin1Char('_') + QString::number(holeIndex);
}

// Returns a copy of the pointer, so a walk can go on into the child after the parent's mutex is
// released.
std::shared_ptr<SearchNode> childOf(SearchNode& node, int k)
{
    QMutexLocker locker(&node.mutex);
    return node.children[k];
}

// The visitor is called with no mutex held, since the visitors passed in lock the node themselves.
void visitAll(SearchNode& node, const std::function<void(SearchNode&)>& visit)
{
    visit(node);
    for (int k = 0; k < 4; ++k)
        if (const std::shared_ptr<SearchNode> child = childOf(node, k))
            visitAll(*child, visit);
}

// Stores the entry by the insertion rule, starting at node; store runs under the node's mutex.
void insertInto(SearchNode& node, const QGeoRectangle& bounds, const std::function<void(SearchNode&)>& store)
{
    // A node wholly inside the bounds takes the entry itself, which spares a large shape from
    // being spread over many small nodes.
    if (bounds.contains(node.rectangle)) {
        QMutexLocker locker(&node.mutex);
        store(node);
        return;
    }
    // A partly covered node of 16 m by 16 m has 256 square metres and passes the entry down; its 8
    // m by 8 m quadrants have 64, below the limit of 225, and store it.
    if (areaInSquareMetres(node.rectangle) >= kSmallestNodeArea || !node.rectangle.intersects(bounds)) {
        for (int k = 0; k < 4; ++k) {
            if (!node.quadrants[k].intersects(bounds) && !node.quadrants[k].contains(bounds))
                continue;
            // The mutex covers only the lookup or creation of the child and is released before the
            // recursion, so this walk never holds two node mutexes at once.
            std::shared_ptr<SearchNode> child;
            {
                QMutexLocker locker(&node.mutex);
                if (!node.children[k])
                    node.children[k] = std::make_shared<SearchNode>(node.quadrants[k]);
                child = node.children[k];
            }
            insertInto(*child, bounds, store);
        }
        return;
    }
    QMutexLocker locker(&node.mutex);
    store(node);
}

} // namespace

// Declared ahead of its definition for init(), which starts it on the pool.
void build(PolygonSearchHelper& helper, const QList<QGeoPolygon>& shapes);

// Quadrants run top left, top right, bottom left, bottom right, and children[k] covers
// quadrants[k]. A child is made only when insertInto() first sends a shape into its quadrant.
PolygonSearchHelper::SearchNode::SearchNode(const QGeoRectangle& area) : rectangle(area)
{
    const QGeoCoordinate topLeft = area.topLeft();
    const QGeoCoordinate bottomRight = area.bottomRight();
    const QGeoCoordinate centre = area.center();
    quadrants[0] = QGeoRectangle(topLeft, centre);
    quadrants[1] = QGeoRectangle(QGeoCoordinate(topLeft.latitude(), centre.longitude()),
                                 QGeoCoordinate(centre.latitude(), bottomRight.longitude()));
    quadrants[2] = QGeoRectangle(QGeoCoordinate(centre.latitude(), topLeft.longitude()),
                                 QGeoCoordinate(bottomRight.latitude(), centre.longitude()));
    quadrants[3] = QGeoRectangle(centre, bottomRight);
}

PolygonSearchHelper::PolygonSearchHelper(EditableGeometryItem* watched) : item(watched)
{
    // The root rectangle is set once, here, so it gets room for shapes that later grow or move
    // outwards: for a box of 100 m by 50 m the margin is 1000.
    QGeoRectangle area = watched ? watched->geoBoundingBox() : QGeoRectangle();
    if (area.isValid()) {
        const QSizeF size = ::helpers::coordinates::geoRectangleSizeInMeters(area);
        ::helpers::coordinates::expandGeoRectangle(area, 10.0 * std::max(size.width(), size.height()));
    }
    root = std::make_unique<SearchNode>(area);
    updates = std::make_unique<qtgenerics::helpers::ObjectsQueueAsyncHandler<UpdateEvent, bool>>(
        [this](UpdateEvent event) { return processUpdate(std::move(event)); }, false, -1);
}

PolygonSearchHelper::~PolygonSearchHelper()
{
    // The flag comes first so that the fill and the updates end early. The fill uses this object
    // and must finish before members go, and the queue goes before the tree its handler works on.
    stopped = true;
    build.waitForFinished();
    updates.reset();
    root.reset();
}

void PolygonSearchHelper::init()
{
    if (item)
        connect(item, &EditableGeometryItem::polygonChanged, this, &PolygonSearchHelper::onPolygonChanged);
    // The shapes are copied here, in the item's thread: reading the item from the pool task would
    // race with the edits made meanwhile on the GUI thread.
    const QList<QGeoPolygon> shapes = item ? item->geoPolygons() : QList<QGeoPolygon>();
    // The qualified name is needed: inside the class, plain build means the member that holds the
    // future.
    build = QtConcurrent::run(QThreadPool::globalInstance(), [this, shapes] { core::helpers::build(*this, shapes); });
}

void PolygonSearchHelper::waitForUpdates() const
{
    build.waitForFinished();
    updates->waitForIdle();
}

// Subtracts the running offset that search() also takes off its query. With a latitude offset of
// 0.5, a vertex at 48.5 is stored at 48.0, and a query at 48.5 looks there.
QGeoPolygon PolygonSearchHelper::toOffsetFrame(const QList<QGeoCoordinate>& ring) const
{
    const double dLat = offsetLatitude.load();
    const double dLon = offsetLongitude.load();
    QList<QGeoCoordinate> moved;
    moved.reserve(ring.size());
    for (const QGeoCoordinate& point : ring)
        moved.append(QGeoCoordinate(point.latitude() - dLat, point.longitude() - dLon));
    return QGeoPolygon(moved);
}

QGeoPolygon PolygonSearchHelper::toOffsetFrame(const QGeoPolygon& polygon) const
{
    QGeoPolygon moved = toOffsetFrame(polygon.perimeter());
    for (int j = 0; j < polygon.holesCount(); ++j)
        moved.addHole(toOffsetFrame(polygon.holePath(j)).perimeter());
    return moved;
}

void build(PolygonSearchHelper& helper, const QList<QGeoPolygon>& shapes)
{
    for (int i = 0; i < shapes.size() && !helper.stopped; ++i) {
        const QGeoPolygon moved = helper.toOffsetFrame(shapes.at(i));
        helper.insertPolygon(i, moved);
        // Holes get entries of their own because the hit test of a polygon entry looks at its
        // perimeter only.
        for (int j = 0; j < moved.holesCount() && !helper.stopped; ++j)
            helper.insertHole(i, j, QGeoPolygon(moved.holePath(j)));
    }
}

// An entry already in a node is kept, not overwritten, so replacing a shape means removing it
// first, as processUpdate() does.
void PolygonSearchHelper::insertPolygon(int polygonIndex, const QGeoPolygon& polygon)
{
    const SearchNode::PolygonEntry entry{polygonIndex, polygon};
    insertInto(*root, polygon.boundingGeoRectangle(), [&](SearchNode& node) {
        if (!node.polygons.contains(polygonIndex))
            node.polygons.insert(polygonIndex, entry);
    });
}

void PolygonSearchHelper::insertHole(int polygonIndex, int holeIndex, const QGeoPolygon& hole)
{
    const SearchNode::HoleEntry entry{polygonIndex, holeIndex, hole};
    const QString key = holeKey(polygonIndex, holeIndex);
    insertInto(*root, hole.boundingGeoRectangle(), [&](SearchNode& node) {
        if (!node.holes.contains(key))
            node.holes.insert(key, entry);
    });
}

// One shape can sit in several nodes and its old bounds are not passed in, so the whole tree is
// visited.
void PolygonSearchHelper::removePolygon(int polygonIndex)
{
    visitAll(*root, [polygonIndex](SearchNode& node) {
        QMutexLocker locker(&node.mutex);
        node.polygons.remove(polygonIndex);
    });
}

void PolygonSearchHelper::removeHole(int polygonIndex, int holeIndex)
{
    const QString key = holeKey(polygonIndex, holeIndex);
    visitAll(*root, [&key](SearchNode& node) {
        QMutexLocker locker(&node.mutex);
        node.holes.remove(key);
    });
}

void PolygonSearchHelper::onPolygonChanged(const QGeoPolygon& prevShape, const QGeoPolygon& newShape,
                                           int polygonIndex, int holeIndex)
{
    // Two indices of -1 stand for the whole item: the centre of newShape is added to the offset as
    // a shift in degrees, and nothing is queued.
    if (polygonIndex == -1 && holeIndex == -1) {
        if (!newShape.perimeter().isEmpty()) {
            const QGeoCoordinate delta = newShape.center();
            offsetLatitude = offsetLatitude.load() + delta.latitude();
            offsetLongitude = offsetLongitude.load() + delta.longitude();
        }
        return;
    }
    UpdateEvent event{polygonIndex, holeIndex, prevShape, newShape};
    bool merged = false;
    updates->withPendingInputs([&](auto& pending) {
        // A merged event keeps its first prevShape, whose hole count tells processUpdate() what to
        // remove. If edits take a polygon from 3 holes to 2 and then to 1, the merged event still
        // removes holes 0 to 2 before inserting hole 0.
        if (!pending.empty() && pending.front().polygonIndex == polygonIndex &&
            pending.front().holeIndex == holeIndex) {
            pending.front().newShape = newShape;
            merged = true;
        }
    });
    if (!merged)
        updates->enqueue(std::move(event));
}

bool PolygonSearchHelper::processUpdate(UpdateEvent event)
{
    if (stopped)
        return false;
    // For a hole event the perimeter of newShape is the hole's ring; an empty one means the hole
    // is only removed.
    if (event.holeIndex != -1) {
        removeHole(event.polygonIndex, event.holeIndex);
        if (!event.newShape.perimeter().isEmpty())
            insertHole(event.polygonIndex, event.holeIndex, toOffsetFrame(event.newShape.perimeter()));
        return true;
    }
    removePolygon(event.polygonIndex);
    for (int j = 0; j < event.prevShape.holesCount() && !stopped; ++j)
        removeHole(event.polygonIndex, j);
    if (stopped)
        return false;
    if (event.newShape.perimeter().isEmpty())
        return true;
    const QGeoPolygon moved = toOffsetFrame(event.newShape);
    insertPolygon(event.polygonIndex, moved);
    for (int j = 0; j < moved.holesCount() && !stopped; ++j)
        insertHole(event.polygonIndex, j, QGeoPolygon(moved.holePath(j)));
    return true;
}

void PolygonSearchHelper::collectCandidates(SearchNode& node, const QGeoRectangle& box,
                                            QList<SearchNode::PolygonEntry>& polygons,
                                            QList<SearchNode::HoleEntry>& holes) const
{
    if (!node.rectangle.contains(box) && !node.rectangle.intersects(box))
        return;
    // Entries and child pointers are copied under the mutex, so the recursion and the later
    // distance tests run without it.
    std::shared_ptr<SearchNode> children[4];
    {
        QMutexLocker locker(&node.mutex);
        for (const SearchNode::PolygonEntry& entry : std::as_const(node.polygons))
            if (entry.polygon.perimeter().size() >= 3)
                polygons.append(entry);
        for (const SearchNode::HoleEntry& entry : std::as_const(node.holes))
            if (entry.polygon.perimeter().size() >= 3)
                holes.append(entry);
        std::copy(std::begin(node.children), std::end(node.children), std::begin(children));
    }
    for (const std::shared_ptr<SearchNode>& child : children)
        if (child)
            collectCandidates(*child, box, polygons, holes);
}

std::pair<int, int> PolygonSearchHelper::search(const QGeoCoordinate& coordinate, int zoomLevel) const
{
    const QGeoCoordinate q(coordinate.latitude() - offsetLatitude.load(),
                           coordinate.longitude() - offsetLongitude.load());
    QGeoRectangle box(q, q);
    ::helpers::coordinates::expandGeoRectangle(box, kQueryMargin);

    QList<SearchNode::PolygonEntry> polygons;
    QList<SearchNode::HoleEntry> holes;
    collectCandidates(*root, box, polygons, holes);
    const auto hit = [&](const QGeoPolygon& ring) {
        return ::helpers::coordinates::squaredPixelDistanceToPath(q, ring.perimeter(), zoomLevel, true) <
               kHitDistanceSquared;
    };
    // Polygon outlines win over hole outlines when both are within reach. An entry collected from
    // several nodes is just tested again, which does not change the answer.
    for (const SearchNode::PolygonEntry& entry : std::as_const(polygons))
        if (hit(entry.polygon))
            return {entry.polygonIndex, -1};
    for (const SearchNode::HoleEntry& entry : std::as_const(holes))
        if (hit(entry.polygon))
            return {entry.polygonIndex, entry.holeIndex};
    return {-1, -1};
}

} // namespace core::helpers
