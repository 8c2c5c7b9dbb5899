#include "kwproject/helpers/PolygonSearchHelper.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwproject/models/EditableGeometryItem.h"

#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <functional>

namespace core::helpers {

namespace {
constexpr double kSmallestNodeArea = 225.0; // square metres
constexpr double kQueryMargin = 10.0;       // metres
constexpr double kHitDistanceSquared = 36.0; // 6 pixels

double areaInSquareMetres(const QGeoRectangle& rectangle)
{
    const QSizeF size = ::helpers::coordinates::geoRectangleSizeInMeters(rectangle);
    return size.width() * size.height();
}

bool meets(const QGeoRectangle& node, const QGeoRectangle& box)
{
    return node.contains(box) || node.intersects(box);
}

using Visitor = std::function<void(PolygonSearchHelper::SearchNode&)>;

void visitAll(PolygonSearchHelper::SearchNode& node, const Visitor& visit)
{
    visit(node);
    for (const auto& child : node.children)
        if (child)
            visitAll(*child, visit);
}

// Stores the entry by the insertion rule, starting at node.
template <typename Store>
void insertInto(PolygonSearchHelper::SearchNode& node, const QGeoRectangle& bounds, const Store& store)
{
    const QGeoRectangle rectangle = node.rectangle();
    if (bounds.contains(rectangle)) {
        store(node);
        return;
    }
    if (areaInSquareMetres(rectangle) >= kSmallestNodeArea || !rectangle.intersects(bounds)) {
        for (int k = 0; k < 4; ++k) {
            const QGeoRectangle quadrant = node.quadrant(k);
            if (!meets(quadrant, bounds))
                continue;
            if (!node.children[k])
                node.children[k] = std::make_shared<PolygonSearchHelper::SearchNode>(quadrant);
            insertInto(*node.children[k], bounds, store);
        }
        return;
    }
    store(node);
}

} // namespace

PolygonSearchHelper::Bounds::Bounds(const QGeoRectangle& rectangle)
    : north(rectangle.topLeft().latitude()), south(rectangle.bottomRight().latitude()),
      west(rectangle.topLeft().longitude()), east(rectangle.bottomRight().longitude())
{
}

PolygonSearchHelper::SearchNode::SearchNode(const QGeoRectangle& area) : bounds(area)
{
    const QGeoCoordinate centre = area.center();
    centreLatitude = centre.latitude();
    centreLongitude = centre.longitude();
}

namespace {
QGeoRectangle rectangleOf(const PolygonSearchHelper::Bounds& b)
{
    return QGeoRectangle(QGeoCoordinate(b.north, b.west), QGeoCoordinate(b.south, b.east));
}
} // namespace

QGeoRectangle PolygonSearchHelper::SearchNode::rectangle() const
{
    return rectangleOf(bounds);
}

QGeoRectangle PolygonSearchHelper::SearchNode::quadrant(int k) const
{
    return rectangleOf(quadrantBounds(k));
}

PolygonSearchHelper::PolygonSearchHelper(EditableGeometryItem* watched) : item(watched)
{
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
    stopped = true;
    building.waitForFinished();
    updates.reset();
    root.reset();
}

void PolygonSearchHelper::init()
{
    if (item)
        connect(item.data(), &EditableGeometryItem::polygonChanged, this, &PolygonSearchHelper::onPolygonChanged);
    // The shapes are copied here, in the item's thread; the pool task works on the copies.
    const QList<QGeoPolygon> shapes = item ? item->geoPolygons() : QList<QGeoPolygon>();
    building = QtConcurrent::run(QThreadPool::globalInstance(), [this, shapes] { build(shapes); });
}

void PolygonSearchHelper::waitForUpdates() const
{
    building.waitForFinished();
    updates->waitForIdle();
}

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

void PolygonSearchHelper::build(const QList<QGeoPolygon>& shapes)
{
    for (int i = 0; i < shapes.size() && !stopped; ++i) {
        const QGeoPolygon moved = toOffsetFrame(shapes.at(i));
        insertPolygon(i, moved);
        for (int j = 0; j < moved.holesCount() && !stopped; ++j)
            insertHole(i, j, QGeoPolygon(moved.holePath(j)));
    }
}

void PolygonSearchHelper::insertPolygon(int polygonIndex, const QGeoPolygon& polygon)
{
    const QGeoRectangle bounds = polygon.boundingGeoRectangle();
    const PolygonEntry entry{polygonIndex, QGeoPolygon(polygon.perimeter()), Bounds(bounds),
                             polygon.perimeter().size()};
    std::unique_lock lock(treeMutex);
    insertInto(*root, bounds, [&](SearchNode& node) {
        const bool held = std::any_of(node.polygons.begin(), node.polygons.end(),
                                      [&](const PolygonEntry& e) { return e.polygonIndex == polygonIndex; });
        if (!held)
            node.polygons.push_back(entry);
    });
}

void PolygonSearchHelper::insertHole(int polygonIndex, int holeIndex, const QGeoPolygon& hole)
{
    const QGeoRectangle bounds = hole.boundingGeoRectangle();
    const HoleEntry entry{polygonIndex, holeIndex, hole, Bounds(bounds), hole.perimeter().size()};
    std::unique_lock lock(treeMutex);
    insertInto(*root, bounds, [&](SearchNode& node) {
        const bool held = std::any_of(node.holes.begin(), node.holes.end(), [&](const HoleEntry& e) {
            return e.polygonIndex == polygonIndex && e.holeIndex == holeIndex;
        });
        if (!held)
            node.holes.push_back(entry);
    });
}

void PolygonSearchHelper::removePolygon(int polygonIndex)
{
    std::unique_lock lock(treeMutex);
    visitAll(*root, [polygonIndex](SearchNode& node) {
        std::erase_if(node.polygons, [&](const PolygonEntry& e) { return e.polygonIndex == polygonIndex; });
    });
}

void PolygonSearchHelper::removeHole(int polygonIndex, int holeIndex)
{
    std::unique_lock lock(treeMutex);
    visitAll(*root, [&](SearchNode& node) {
        std::erase_if(node.holes,
                      [&](const HoleEntry& e) { return e.polygonIndex == polygonIndex && e.holeIndex == holeIndex; });
    });
}

void PolygonSearchHelper::onPolygonChanged(const QGeoPolygon& prevShape, const QGeoPolygon& newShape,
                                           int polygonIndex, int holeIndex)
{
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

void PolygonSearchHelper::collectCandidates(const QGeoRectangle& box, const Bounds& reach,
                                            std::vector<const PolygonEntry*>& polygons,
                                            std::vector<const HoleEntry*>& holes) const
{
    // Depth first, children in quadrant order; a shape stored in several nodes is a candidate
    // once. The caller holds the tree lock shared, so the entries stay where they are.
    const Bounds query(box);
    // Scratch kept per thread: a search allocates nothing once it has run a few times.
    thread_local std::vector<int> seenPolygons;
    thread_local std::vector<std::pair<int, int>> seenHoles;
    thread_local std::vector<const SearchNode*> stack;
    seenPolygons.clear();
    seenHoles.clear();
    stack.assign(1, root.get());
    while (!stack.empty()) {
        const SearchNode* node = stack.back();
        stack.pop_back();
        if (!node->bounds.meets(query))
            continue;
        for (const PolygonEntry& entry : node->polygons) {
            if (entry.vertices < 3 || !entry.extent.meets(reach) ||
                std::find(seenPolygons.begin(), seenPolygons.end(), entry.polygonIndex) != seenPolygons.end())
                continue;
            seenPolygons.push_back(entry.polygonIndex);
            polygons.push_back(&entry);
        }
        for (const HoleEntry& entry : node->holes) {
            const std::pair<int, int> key{entry.polygonIndex, entry.holeIndex};
            if (entry.vertices < 3 || !entry.extent.meets(reach) ||
                std::find(seenHoles.begin(), seenHoles.end(), key) != seenHoles.end())
                continue;
            seenHoles.push_back(key);
            holes.push_back(&entry);
        }
        // The children met are fetched together: the walk then waits on one memory access per
        // level instead of one per node.
        for (int k = 3; k >= 0; --k) {
            const SearchNode* child = node->children[k].get();
            if (child && node->quadrantBounds(k).meets(query)) {
                const char* lines = reinterpret_cast<const char*>(child);
                for (std::size_t offset = 0; offset < sizeof(SearchNode); offset += 64)
                    __builtin_prefetch(lines + offset);
                stack.push_back(child);
            }
        }
    }
}

std::pair<int, int> PolygonSearchHelper::search(const QGeoCoordinate& coordinate, int zoomLevel) const
{
    const QGeoCoordinate q(coordinate.latitude() - offsetLatitude.load(),
                           coordinate.longitude() - offsetLongitude.load());
    QGeoRectangle box(q, q);
    ::helpers::coordinates::expandGeoRectangle(box, kQueryMargin);

    // An outline whose extent lies farther from q than 6 pixels cannot be hit: it is not tested.
    // The reach is taken generously (Web-Mercator pixels shrink towards the poles).
    const double cosine = std::max(1e-6, std::cos(q.latitude() * M_PI / 180.0));
    const double reachMetres = 6.0 * 156543.03392804097 * cosine / std::pow(2.0, zoomLevel) * 1.5 + 1e-6;
    const double reachLatitude = reachMetres / 110000.0;
    const double reachLongitude = reachMetres / (110000.0 * cosine);
    Bounds reach;
    reach.north = q.latitude() + reachLatitude;
    reach.south = q.latitude() - reachLatitude;
    reach.west = q.longitude() - reachLongitude;
    reach.east = q.longitude() + reachLongitude;

    thread_local std::vector<const PolygonEntry*> polygons;
    thread_local std::vector<const HoleEntry*> holes;
    polygons.clear();
    holes.clear();
    std::shared_lock lock(treeMutex);
    collectCandidates(box, reach, polygons, holes);
    const auto hit = [&](const QGeoPolygon& ring) {
        return ::helpers::coordinates::squaredPixelDistanceToPath(q, ring.perimeter(), zoomLevel, true) <
               kHitDistanceSquared;
    };
    for (const PolygonEntry* entry : polygons)
        if (hit(entry->polygon))
            return {entry->polygonIndex, -1};
    for (const HoleEntry* entry : holes)
        if (hit(entry->polygon))
            return {entry->polygonIndex, entry->holeIndex};
    return {-1, -1};
}

} // namespace core::helpers
