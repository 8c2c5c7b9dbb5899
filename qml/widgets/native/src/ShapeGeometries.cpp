/*
 * Keeps the drawable geometries of map polygons and map points in step with their geographic data
 * and the view. Setters only record what changed as bits in m_dirty; updateGeometries later does
 * the work and clears the view and geometry bits. On the way, coordinates become Web Mercator
 * positions relative to one reference coordinate, which has to be fixed before anything is
 * converted. Each shape then fills its render geometries and marks them with dirty bits, where 2
 * stands for new vertices and 1 for new indices.
 */
#include "mapwidgets/ShapeGeometries.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "spatial/RTree.h"

#include <QGeoPath>
#include <QLoggingCategory>

#include <cmath>
#include <limits>

namespace mapwidgets {

namespace {
Q_LOGGING_CATEGORY(lcMapShapes, "tillora.mapwidgets")

constexpr double notFinite = std::numeric_limits<double>::quiet_NaN();

// An empty ring passes too, so callers that need points have to check the size themselves.
bool finiteRing(const std::vector<QPointF>& ring)
{
    for (const QPointF& p : ring)
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return false;
    return true;
}

// A ring that can be filled and drawn: 3 points at least, all finite.
bool usableRing(const std::vector<QPointF>& ring)
{
    return ring.size() >= 3 && finiteRing(ring);
}

// The map's clockwise test (helpers::coordinates::isClockwise) on a border's entry list, whose
// local points lie like its pixel positions (y southwards): the shoelace sum below 0. The list
// holds 8 entries per point, so it never falls under the test's 3 points, dropping a closing
// entry equal to the first leaves the same edges, and the copies of a point add nothing: the
// sum over the stored points, one per 8 entries, is the list's sum.
bool isClockwise(const std::vector<QPointF>& entries)
{
    const std::size_t m = entries.size() / 8;
    double sum = 0.0;
    for (std::size_t k = 0; k < m; ++k) {
        const QPointF& a = entries[8 * k];
        const QPointF& b = entries[k + 1 == m ? 0 : 8 * (k + 1)];
        // The square (0, 0), (1, 0), (1, 1), (0, 1) runs clockwise when y points south. Its edges
        // add 0, 0, -2 and 0, so the sum is -2 and the result is true.
        sum += (b.x() - a.x()) * (b.y() + a.y());
    }
    return sum < 0.0;
}
} // namespace

void AbstractShapeGeometry::clearRenderGeometries()
{
    for (auto& [type, geometry] : m_renderGeometries)
        geometry->clear();
}

// Sets both bits, so vertices and indices are taken over again. It is called after
// clearRenderGeometries, which empties the geometries without marking them.
void AbstractShapeGeometry::markRenderGeometriesDirty()
{
    for (auto& [type, geometry] : m_renderGeometries)
        geometry->setDirtyBits(3);
}

// ---------------------------------------------------------------------------------------------

void DashedBoundingBoxGeometry::update(const std::function<QPointF(const QGeoCoordinate&)>& toLocal)
{
    if (!m_rectangle.isValid() || m_rectangle.isEmpty() || !m_inView) {
        clear();
        setDirtyBits(3);
        return;
    }
    // The indices depend only on the fixed number of 16 vertices and not on their positions, so
    // they are made once and again only after a clear.
    const bool noIndices = indices.empty();
    clearVertices();
    const QGeoCoordinate corners[4] = {m_rectangle.topLeft(), m_rectangle.topRight(), m_rectangle.bottomRight(),
                                       m_rectangle.bottomLeft()};
    // Each corner takes 4 entries in a row: 0 to 3 are top left, 4 to 7 top right, 8 to 11 bottom
    // right and 12 to 15 bottom left. Both the index table and writeVertices count on this order.
    for (const auto& corner : corners)
        points.insert(points.end(), 4, toLocal(corner));
    if (noIndices)
        indices = {0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5, 4, 5, 6, 6, 5, 7, 7, 5, 10, 10, 5, 8,
                   11, 10, 9, 9, 10, 8, 9, 8, 15, 15, 8, 14, 15, 14, 13, 13, 14, 12, 12, 14, 1, 1, 14, 3};
    setDirtyBits(noIndices ? 3 : 2);
}

int DashedBoundingBoxGeometry::writeVertices(void* vertexData, int vertexTotal, int vertexOffset)
{
    auto* out = static_cast<shader::BoundingBoxVertex2D*>(vertexData);
    const int n = int(points.size());
    // A cleared box has no points, and the size below reads entries 4 and 12, so a short list must
    // leave before that.
    if (n < 16)
        return vertexOffset + n;
    // Every vertex carries the whole box size. Entry 4 is the top right corner and entry 12 the
    // bottom left one, so their distances from entry 0 give width and height.
    const float width = float(std::abs(points[4].x() - points[0].x()));
    const float height = float(std::abs(points[12].y() - points[0].y()));
    for (int i = 0; i < n && vertexOffset + i < vertexTotal; ++i) {
        auto& v = out[vertexOffset + i];
        v.vertex[0] = float(points[std::size_t(i)].x());
        v.vertex[1] = float(points[std::size_t(i)].y());
        v.size[0] = width;
        v.size[1] = height;
    }
    return vertexOffset + n;
}

const QSGGeometry::AttributeSet& DashedBoundingBoxGeometry::attributes()
{
    static const QSGGeometry::Attribute list[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::UnknownAttribute),
    };
    static const QSGGeometry::AttributeSet set = {2, sizeof(shader::BoundingBoxVertex2D), list};
    return set;
}

// ---------------------------------------------------------------------------------------------

AbstractShapeGeometryContainer::~AbstractShapeGeometryContainer()
{
    // The container owns its shapes through plain pointers, here and in clearShapes.
    qDeleteAll(m_shapes);
}

void AbstractShapeGeometryContainer::setViewportSize(const QSize& size)
{
    if (size == m_viewportSize)
        return;
    m_viewportSize = size;
    m_dirty |= ViewChanged;
}

void AbstractShapeGeometryContainer::setZoomLevel(double zoomLevel)
{
    if (zoomLevel == m_zoomLevel)
        return;
    m_zoomLevel = zoomLevel;
    m_dirty |= ViewChanged;
}

void AbstractShapeGeometryContainer::setVisibleRegion(const QGeoShape& region)
{
    // Only the bounding rectangle is kept. A region of another kind, such as a circle, never
    // equals it and so counts as a change at each call.
    if (region == static_cast<const QGeoShape&>(m_visibleRegion))
        return;
    m_visibleRegion = region.boundingGeoRectangle();
    m_dirty |= ViewChanged;
}

void AbstractShapeGeometryContainer::setCurrentIndex(int index)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    m_dirty |= CurrentIndexChanged;
}

// Tests the bounds against the visible region and raises VisibleInViewChanged only when the answer
// flips. The bounds, region, size and zoom level must be up to date by then.
void AbstractShapeGeometryContainer::updateVisibleInView()
{
    const bool v = helpers::coordinates::cuttingVisibleRegion(m_bounds, QMargins(), m_visibleRegion, m_viewportSize,
                                                              m_zoomLevel);
    if (v == m_visibleInView)
        return;
    m_visibleInView = v;
    m_dirty |= VisibleInViewChanged;
}

namespace {
// Returns false and leaves x and y untouched when there is no position. The projection runs to
// infinity at the poles, so latitudes of 90 and -90 are turned away; invalid coordinates are
// refused without a warning, because unused points carry them.
bool mercator(const QGeoCoordinate& c, double& x, double& y)
{
    if (!c.isValid() || std::abs(c.latitude()) >= 90.0) {
        if (c.isValid())
            qCWarning(lcMapShapes) << "no Web Mercator position for latitude" << c.latitude();
        return false;
    }
    const auto m = helpers::coordinates::toMercator(helpers::coordinates::toPoint(c));
    x = m.x;
    y = m.y;
    return true;
}
} // namespace

QPointF AbstractShapeGeometryContainer::originOffset() const
{
    return geoToLocal(m_origin);
}

// Subtracting the reference keeps the numbers small, so that little precision is lost when
// writeVertices narrows them to float. Without a reference or a Mercator position both parts are
// NaN, which finiteRing later detects.
QPointF AbstractShapeGeometryContainer::geoToLocal(const QGeoCoordinate& coordinate) const
{
    double x = 0, y = 0;
    if (!m_referenceCoordinate.isValid() || !mercator(coordinate, x, y))
        return {notFinite, notFinite};
    return {x - m_referenceMercator.x(), y - m_referenceMercator.y()};
}

// The reference is set once and then kept, because local points already made are measured from it.
// If the grown corner has no Mercator position, nothing is set and a later call tries again.
void AbstractShapeGeometryContainer::setReferenceCoordinateIfUnset(const QGeoRectangle& rectangle)
{
    if (m_referenceCoordinate.isValid() || !rectangle.isValid())
        return;
    const QSizeF size = helpers::coordinates::geoRectangleSizeInMeters(rectangle);
    QGeoRectangle grown = rectangle;
    // The margin is the longer side: a rectangle of 2000 by 5000 meters is expanded by 5000.
    helpers::coordinates::expandGeoRectangle(grown, std::max(size.width(), size.height()));
    double x = 0, y = 0;
    if (!mercator(grown.topLeft(), x, y))
        return;
    m_referenceCoordinate = grown.topLeft();
    m_referenceMercator = QPointF(x, y);
}

// Only hands over the rectangle. The corner points are made when updateGeometries calls update on
// the box.
void AbstractShapeGeometryContainer::setBoundingBoxGeometry(const QGeoRectangle& rectangle)
{
    if (!m_boundingBoxGeometry)
        m_boundingBoxGeometry = std::make_unique<DashedBoundingBoxGeometry>();
    m_boundingBoxGeometry->setRectangle(rectangle);
}

// Pointers got earlier from currentGeometry dangle after this. The bounding box goes as well, and
// setBoundingBoxGeometry makes a new one when it is next needed.
void AbstractShapeGeometryContainer::clearShapes()
{
    qDeleteAll(m_shapes);
    m_shapes.clear();
    m_boundingBoxGeometry.reset();
}

void AbstractShapeGeometryContainer::markAllDirty()
{
    for (AbstractShapeGeometry* shape : std::as_const(m_shapes))
        shape->markRenderGeometriesDirty();
    if (m_boundingBoxGeometry)
        m_boundingBoxGeometry->setDirtyBits(3);
}

// ---------------------------------------------------------------------------------------------

MapPolygonGeometry::MapPolygonGeometry()
    : m_filling(registerRenderGeometry<MapPolygonFillingGeometry>())
    , m_borders(registerRenderGeometry<MapPolygonBordersGeometry>())
    , m_holesFilling(registerRenderGeometry<MapPolygonHolesFillingGeometry>())
{
}

// Kind 1 takes polygons with holes and kind 2 those without. The hole list gets its size in
// update, so a polygon that was not updated yet, or was cleared there, counts as one without
// holes.
bool MapPolygonGeometry::includedIn(int kind) const
{
    switch (kind) {
    case 0:
        return true;
    case 1:
        return !m_holesFilling->elements.empty();
    case 2:
        return m_holesFilling->elements.empty();
    default:
        return false;
    }
}

// Translates the record into the bits of m_pending: 1 remakes the body's indices, 2 the hole
// fills, and 4 or 8 the borders. Bits are only added here and stay until update has used them, so
// several records can pile up without losing one.
void MapPolygonGeometry::applyChangeRecord(const helpers::geometry::PolygonChangeRecord& record)
{
    if (record.flags & 4)
        m_pending |= 2 | 8;
    if (record.flags & 8)
        m_pending |= 2;
    if (record.flags & 1)
        m_pending |= 4;
    // Even an unchanged polygon fills its body again: the edited one's verdict may have changed
    // with its neighbours. Unchanged rings cost no triangulation (see CachedTriangulation).
    m_pending |= 1;
}

// Rebuilds the body, hole fills and borders from the polygon's local rings. Ring -1 is the
// exterior and rings from 0 on are holes, so hole i has fill element i and border element i + 1.
// Vertices are always written anew, indices only where m_pending or the checks below ask for it.
void MapPolygonGeometry::update(const data::geometry::Polygon& polygon, const data::geometry::PolygonValidStates& states)
{
    // An exterior with a point that has no Mercator position cannot be drawn either.
    if (!polygon.hasExterior() || !finiteRing(polygon.ring(-1)) || !visible) {
        m_filling->clear();
        m_borders->clear();
        m_holesFilling->clear();
        // Everything was just cleared, so a polygon that has an exterior keeps all four bits and
        // is built in full once it can be drawn. Without an exterior, the size checks below find
        // the emptied lists later.
        m_pending = polygon.hasExterior() ? 15 : 0;
        m_filling->setDirtyBits(3);
        m_borders->setDirtyBits(3);
        m_holesFilling->setDirtyBits(3);
        return;
    }
    const int holes = polygon.holeCount();
    // Lists emptied while the polygon had no exterior are made again, whatever the record says:
    // the rings may have come back with a change that asks for points only.
    if (m_holesFilling->elements.size() != std::size_t(holes))
        m_pending |= 2;
    if (m_borders->elements.size() != std::size_t(holes + 1))
        m_pending |= 4;

    // clear also drops the indices, while clearVertices keeps them for points that moved without
    // changing the triangles.
    if (m_pending & 1)
        m_filling->clear();
    else
        m_filling->clearVertices();
    if (m_pending & 2) {
        m_holesFilling->clear();
        m_holesFilling->elements.resize(std::size_t(holes));
        m_holeTriangulations.resize(std::size_t(holes));
    } else {
        m_holesFilling->clearVertices();
    }
    if (m_pending & (4 | 8)) {
        m_borders->clear();
        m_borders->elements.resize(std::size_t(holes + 1));
    } else {
        m_borders->clearVertices();
    }

    const std::vector<QPointF>& outer = polygon.ring(-1);
    // The exterior comes first in the body's points and the cut-out holes follow in ring order.
    // The body's indices count on exactly this layout.
    m_filling->points = outer;
    m_borders->elements[0].isHole = false;
    m_borders->elements[0].storeRing(outer);
    const QPointF outerCorner = polygon.rectangle(-1).topLeft();
    m_filling->textureCoordinate = [outerCorner](const QPointF& p) { return p - outerCorner; };
    // A hole that cannot be used leaves its two elements empty instead of being removed, so the
    // later holes keep their places.
    for (int i = 0; i < holes; ++i)
        if (usableRing(polygon.ring(i))) {
            m_holesFilling->elements[std::size_t(i)].points = polygon.ring(i);
            m_borders->elements[std::size_t(i + 1)].storeRing(polygon.ring(i));
        }

    // Bit 1 of the states leaves the body unfilled: it is cleared here and gets no indices below.
    // Bit 4 takes all holes out of the body. Either way its old indices no longer fit.
    if (states.flags & (1 | 4))
        m_pending |= 1;
    if (states.flags & 1)
        m_filling->clear();

    std::vector<const std::vector<QPointF>*> cutOut;
    for (int i = 0; i < holes; ++i) {
        const auto& ring = polygon.ring(i);
        if (!usableRing(ring))
            continue;
        auto& fill = m_holesFilling->elements[std::size_t(i)];
        const QPointF corner = polygon.rectangle(i).topLeft();
        fill.textureCoordinate = [corner](const QPointF& p) { return p - corner; };
        if (m_pending & 2)
            fill.indices = m_holeTriangulations[std::size_t(i)].triangulate(ring, {});
        // Bit 2 concerns only the hole at states.index, bit 4 every hole. Moving all points onto
        // one keeps the vertex count, so the fill's indices stay within range while nothing shows.
        if ((states.index == i && (states.flags & 2)) || (states.flags & 4)) {
            // Neither cut out nor filled: every triangle of its own fill collapses.
            std::fill(fill.points.begin(), fill.points.end(), fill.points.front());
        } else {
            // The same holes must go into the points and into cutOut, in the same order. With an
            // exterior of 5 points, a collapsed first hole and a second one of 4 points, the body
            // has 9 points and the second hole starts at index 5.
            m_filling->points.insert(m_filling->points.end(), fill.points.begin(), fill.points.end());
            if (!(states.flags & 1) && (m_pending & 1))
                cutOut.push_back(&ring);
        }
    }
    if (!(states.flags & 1) && (m_pending & 1))
        m_filling->indices = m_bodyTriangulation.triangulate(outer, cutOut);
    // A ring given closed whose first point moved off its closing copy (or onto it) stores one
    // point more (or fewer) at the same point count: its indices are made again too.
    bool bordersRebuilt = (m_pending & (4 | 8)) != 0;
    // A ring of 3 points has 24 entries and needs 24 / 8 * 12 = 36 indices, so any other count
    // shows that the number of stored points changed. Empty borders compare 0 with 0 and pass.
    for (auto& border : m_borders->elements)
        if (bordersRebuilt || border.indices.size() != border.points.size() / 8 * 12) {
            border.buildIndices();
            bordersRebuilt = true;
        }
    // Moving a single point can turn a ring's direction around, so this is worked out on every
    // update. It has to follow storeRing and come before the vertices are written.
    for (auto& border : m_borders->elements)
        border.isClockwise = border.points.size() > 1 && isClockwise(border.points);
    m_filling->setDirtyBits(2 | ((m_pending & 1) ? 1 : 0));
    m_holesFilling->setDirtyBits(2 | ((m_pending & 2) ? 1 : 0));
    m_borders->setDirtyBits(2 | (bordersRebuilt ? 1 : 0));
    m_pending &= ~15;
}

// ---------------------------------------------------------------------------------------------

PolygonShapeGeometryContainer::PolygonShapeGeometryContainer()
    : m_converter(std::make_shared<helpers::geometry::GeoPolygonToPolygonConverter>(
          [this](const QGeoCoordinate& c) { return geoToLocal(c); }))
{
}

AbstractShapeGeometry* PolygonShapeGeometryContainer::currentGeometry() const
{
    return hasCurrentGeometry() ? m_shapes[m_currentIndex] : nullptr;
}

// Here m_currentIndex is a position in the list, unlike in the point container, where it is an id.
// An index outside the list means no current shape.
bool PolygonShapeGeometryContainer::hasCurrentGeometry() const
{
    return m_currentIndex >= 0 && m_currentIndex < m_shapes.size();
}

// Takes over new polygons without converting them yet; only their bounds are worked out here. An
// equal count keeps the shape objects and updates their rectangles, any other count replaces them
// all and sets m_listChanged.
void PolygonShapeGeometryContainer::setGeoPolygons(const QList<QGeoPolygon>& polygons)
{
    m_converter->setGeoPolygons(polygons);
    QGeoRectangle united;
    // The rectangle starts out invalid, so the first valid one is taken as it is and the later
    // ones extend it by two opposite corners.
    const auto unite = [&united](const QGeoRectangle& r) {
        if (united.isValid()) {
            helpers::coordinates::extendBoundingRectangle(united, r.topLeft());
            helpers::coordinates::extendBoundingRectangle(united, r.bottomRight());
        } else {
            united = r;
        }
    };
    if (polygons.size() == m_shapes.size()) {
        for (qsizetype i = 0; i < polygons.size(); ++i) {
            const QGeoRectangle r = polygons[i].boundingGeoRectangle();
            unite(r);
            m_shapes[i]->boundingRectangle = r;
        }
    } else {
        clearShapes();
        m_shapes.reserve(polygons.size());
        for (const QGeoPolygon& polygon : polygons) {
            AbstractShapeGeometry* shape = createShapeGeometry();
            connect(shape, &AbstractShapeGeometry::geometryUpdated, this, &AbstractShapeGeometryContainer::geometryUpdated);
            const QGeoRectangle r = polygon.boundingGeoRectangle();
            unite(r);
            shape->boundingRectangle = r;
            m_shapes.append(shape);
        }
        m_listChanged = true;
    }
    // A custom bounding box, once it has an area, takes the place of the united bounds for the
    // view test, the reference coordinate and the dashed box alike.
    m_bounds = m_customBoundingBox.isEmpty() ? united : m_customBoundingBox;
    setReferenceCoordinateIfUnset(m_bounds);
    setBoundingBoxGeometry(m_bounds);
    m_dirty |= GeometryChanged;
}

void PolygonShapeGeometryContainer::updateGeometries()
{
    if (!needsUpdate())
        return;
    if (m_dirty & ViewChanged) {
        updateVisibleInView();
        // Out of view, the method leaves before any bit is cleared. The work stays pending and the
        // view is tested again at the next call, until the bounds come into view.
        if (!m_visibleInView)
            return;
    }
    // Has to run before updateShape, which reads the converter's change records and local polygons
    // by index.
    m_converter->convert();
    AbstractShapeGeometry* current = currentGeometry();
    for (int i = 0; i < m_shapes.size(); ++i)
        if (m_shapes[i] != current)
            updateShape(i, false);
    if (current)
        updateShape(m_currentIndex, true);
    if (m_boundingBoxGeometry) {
        m_boundingBoxGeometry->setInView(m_visibleInView);
        m_boundingBoxGeometry->update([this](const QGeoCoordinate& c) { return geoToLocal(c); });
    }
    // The bits for the current index and for visibility are left standing here.
    m_dirty &= ~(ViewChanged | GeometryChanged);
}

// Brings one shape up to date. The record is applied even when only the view changed, so its bits
// are kept for the next geometry change. Only the current shape is validated; the others are drawn
// with empty states, and m_valid keeps its last value while there is no current shape.
void PolygonShapeGeometryContainer::updateShape(int index, bool current)
{
    auto* shape = static_cast<MapPolygonGeometry*>(m_shapes[index]);
    const auto& record = m_converter->changes()[std::size_t(index)];
    shape->applyChangeRecord(record);
    if (!(m_dirty & GeometryChanged) || !shape->hasPendingChanges())
        return;
    const auto& polygons = m_converter->polygons();
    const auto& polygon = polygons[std::size_t(index)];
    if (!current) {
        shape->update(polygon, {});
        return;
    }
    // The validator is one shared instance, so polygons and record are set anew before each run
    // and the result is read right after it.
    auto& validator = helpers::geometry::MultiPolygonValidator::instance();
    validator.setPolygons(polygons);
    validator.setChangeRecord(record);
    validator.validate();
    shape->update(polygon, validator.result());
    m_valid = validator.result().isValid();
}

// ---------------------------------------------------------------------------------------------

MapPointShapeGeometry::MapPointShapeGeometry()
    : m_point(registerRenderGeometry<MapPointGeometry>())
{
}

bool MapPointShapeGeometry::includedIn(int kind) const
{
    switch (kind) {
    case 0:
        return true;
    case 1:
        return !m_cluster;
    case 2:
        return m_cluster;
    default:
        return false;
    }
}

void MapPointShapeGeometry::setCoordinate(const QGeoCoordinate& coordinate)
{
    // Two invalid coordinates are equal; a NaN position is never drawn anyway.
    if (coordinate == m_coordinate)
        return;
    m_coordinate = coordinate;
    m_coordinateChanged = true;
}

void MapPointShapeGeometry::setCoordinate(double latitude, double longitude)
{
    // NaN fails every one of these comparisons, so it ends up as an invalid coordinate just like a
    // value out of range.
    const bool valid = latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
    if (!valid) {
        setCoordinate(QGeoCoordinate());
        return;
    }
    // Equal as QGeoCoordinate compares: fuzzy, no altitude on either side, any longitude at a pole.
    if (m_coordinate.isValid() && qIsNaN(m_coordinate.altitude()) && qFuzzyCompare(m_coordinate.latitude(), latitude) &&
        (qFuzzyCompare(m_coordinate.longitude(), longitude) || std::abs(m_coordinate.latitude()) == 90.0))
        return;
    m_coordinate = QGeoCoordinate(latitude, longitude);
    m_coordinateChanged = true;
}

void MapPointShapeGeometry::setCoordinateToPoint(std::function<QPointF(const QGeoCoordinate&)> conversion)
{
    m_toLocal = std::move(conversion);
    // A new conversion moves the point even when its coordinate stays the same, so it needs a flag
    // of its own.
    m_functionChanged = true;
}

void MapPointShapeGeometry::update()
{
    if (!visible) {
        clearRenderGeometries();
        // The quad was just emptied. Counting the coordinate as changed makes the next visible
        // update build it again.
        m_coordinateChanged = true;
        markRenderGeometriesDirty();
        return;
    }
    // Without a conversion the flags stay set, and the point is placed once one arrives.
    if ((!m_coordinateChanged && !m_functionChanged) || !m_toLocal)
        return;
    const QPointF p = m_toLocal(m_coordinate);
    // The first quad also makes its indices and so needs both bits; later moves need the vertex
    // bit only.
    m_point->setDirtyBits(m_point->setQuad(p) ? 3 : 2);
    m_coordinateChanged = false;
    m_functionChanged = false;
}

MapPointShapeGeometryContainer::MapPointShapeGeometryContainer()
{
    // The container listens to its own signal, so setMultiPointTree only has to swap the tree and
    // emit.
    connect(this, &MapPointShapeGeometryContainer::multiPointTreeChanged, this,
            &MapPointShapeGeometryContainer::onTreeChanged);
}

void MapPointShapeGeometryContainer::setMultiPointTree(std::shared_ptr<const helpers::trees::RTree> tree)
{
    if (tree == m_multiPointTree)
        return;
    // The old tree may live on with other owners, so its signals are cut off while the pointer to
    // it is still at hand.
    if (m_multiPointTree)
        disconnect(m_multiPointTree.get(), nullptr, this, nullptr);
    m_multiPointTree = std::move(tree);
    emit multiPointTreeChanged();
}

void MapPointShapeGeometryContainer::onTreeChanged()
{
    if (!m_multiPointTree) {
        // Nothing left to draw: the pool empties, so cleared marks disappear instead of staying
        // on the map.
        clearShapes();
        m_shapeIds.clear();
        m_listChanged = true;
        m_dirty |= GeometryChanged;
        emit geometryUpdated();
        return;
    }
    // Dropping earlier connections first keeps onContentChanged from running twice per change if
    // this is called again for the same tree.
    disconnect(m_multiPointTree.get(), nullptr, this, nullptr);
    connect(m_multiPointTree.get(), &helpers::trees::RTree::numberOfObjectsChanged, this,
            &MapPointShapeGeometryContainer::onContentChanged);
    connect(m_multiPointTree.get(), &helpers::trees::RTree::objectsChanged, this, &MapPointShapeGeometryContainer::onContentChanged);
    onContentChanged();
}

void MapPointShapeGeometryContainer::onContentChanged()
{
    // An empty tree's bounds are made of the double range's ends: taken as bounds they would fix a
    // nonsense reference coordinate for every later point.
    m_bounds = m_multiPointTree->numberOfObjects() > 0 ? m_multiPointTree->boundingGeoRectangle() : QGeoRectangle();
    setReferenceCoordinateIfUnset(m_bounds);
    setBoundingBoxGeometry(m_bounds);
    // New content can move the bounds, so the view test has to run again as well.
    m_dirty |= GeometryChanged | ViewChanged;
    emit geometryUpdated();
}

// False only when an index is set but no shape carries that id.
bool MapPointShapeGeometryContainer::isValid() const
{
    return !(hasCurrentIndex() && !hasCurrentGeometry());
}

// Spare shapes carry the id -1, so that value must never be looked up.
int MapPointShapeGeometryContainer::shapeIndexOf(int id) const
{
    if (id == -1)
        return -1;
    // The last shape of that id: cluster markers all carry the same one.
    for (int i = int(m_shapeIds.size()) - 1; i >= 0; --i)
        if (m_shapeIds[std::size_t(i)] == id)
            return i < m_shapes.size() ? i : -1;
    return -1;
}

AbstractShapeGeometry* MapPointShapeGeometryContainer::currentGeometry() const
{
    const int index = shapeIndexOf(m_currentIndex);
    return index >= 0 ? m_shapes[index] : nullptr;
}

bool MapPointShapeGeometryContainer::hasCurrentGeometry() const
{
    return shapeIndexOf(m_currentIndex) >= 0;
}

// The world is 2^(zoom + 8) pixels wide, 256 at zoom 0. At the equator that gives about 156543
// meters per pixel, and at latitude 60 half of it, because the cosine is 0.5.
double metersPerPixel(float latitude, float zoomLevel)
{
    constexpr double earthCircumference = 40075016.686;
    return earthCircumference * std::cos(double(latitude) * M_PI / 180.0) / std::pow(2.0, double(zoomLevel) + 8.0);
}

// Reuses a pool of shapes for the points and clusters now in view: the tree fills m_entries, entry
// i goes to shape i, and the shapes left over are given no position. Out of view it returns with
// the bits still set, as the polygon container does.
void MapPointShapeGeometryContainer::updateGeometries()
{
    if (!m_multiPointTree || !needsUpdate())
        return;
    if (m_dirty & ViewChanged) {
        updateVisibleInView();
        if (!m_visibleInView)
            return;
    }
    // Turns the cluster diameter from pixels into meters at the middle of the view. At the equator
    // and zoom 10 a pixel is about 152.9 meters, so 40 pixels make about 6115.
    const double distance =
        m_clusterDiameter * metersPerPixel(float(m_visibleRegion.center().latitude()), float(m_zoomLevel));
    m_multiPointTree->clusteredObjects(m_visibleRegion, distance, m_entries);
    const int count = int(m_entries.size());
    // At least a tenth of all objects get a shape, so panning seldom has to grow the pool: 1000
    // objects with 30 entries give 100 shapes, with 250 entries 250. The pool does not shrink
    // here.
    const int n = std::max(count, m_multiPointTree->numberOfObjects() / 10);
    if (m_shapes.size() < n) {
        m_shapes.reserve(n);
        while (m_shapes.size() < n) {
            auto* shape = static_cast<MapPointShapeGeometry*>(createShapeGeometry());
            shape->setCoordinateToPoint([this](const QGeoCoordinate& c) { return geoToLocal(c); });
            m_shapes.append(shape);
        }
        m_listChanged = true;
    }
    // Shape index by id, kept flat: a hash map of every visible point cost a node per point and pan.
    m_shapeIds.assign(std::size_t(m_shapes.size()), -1);
    for (int i = 0; i < m_shapes.size(); ++i) {
        auto* point = qobject_cast<MapPointShapeGeometry*>(m_shapes[i]);
        int id = -1;
        if (i < count)
            id = m_entries[std::size_t(i)].id;
        if (point) {
            if (i < count)
                point->setCoordinate(m_entries[std::size_t(i)].latitude, m_entries[std::size_t(i)].longitude);
            else
                point->setCoordinate(QGeoCoordinate());
            point->setCluster(id == helpers::trees::RTree::ClusterMarker);
            point->update();
        }
        // Has to match m_shapes position by position, since shapeIndexOf uses the place of an id
        // as the shape's index.
        m_shapeIds[std::size_t(i)] = id;
    }
    if (m_boundingBoxGeometry) {
        m_boundingBoxGeometry->setInView(m_visibleInView);
        m_boundingBoxGeometry->update([this](const QGeoCoordinate& c) { return geoToLocal(c); });
    }
    m_dirty &= ~(ViewChanged | GeometryChanged);
}

} // namespace mapwidgets
