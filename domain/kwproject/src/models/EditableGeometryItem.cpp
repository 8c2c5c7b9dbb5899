/*
 * Lets point, line and area geometry be edited by polygon, hole and point index, while type, size
 * and validity follow along. The edit methods resolve their indices through target(), change the
 * geometry silently and emit polygonChanged with the old and new shape. That signal triggers
 * pointsChanged, which for types other than points updates the type and then the size, and a
 * changed size leads to updateValidity(). The helpers at the top give rings a uniform direction,
 * with outer rings and holes running opposite ways. An item made from an existing geometry also
 * tracks whether its highest and lowest points need computing again.
 */
#include "kwproject/models/EditableGeometryItem.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwproject/helpers/GeometryAttributes.h"

using application::GeometryType;

namespace helpers::geometry {

// Sums (bx - ax) * (by + ay) over the edges and tests the sign. With y growing downward, the ring
// (0,1), (0,0), (1,0), (1,1) gives 0 + 0 + 0 - 2 = -2, so it is clockwise.
bool isClockwise(const QList<QGeoCoordinate>& path)
{
    qsizetype count = path.size();
    // A ring may repeat its first point at the end; the copy is left out of the count. The size
    // test comes first because front() and back() need a non-empty list.
    if (count > 1 && path.front() == path.back())
        --count;
    // Fewer than three distinct corners have no direction. Returning true leaves such an outer
    // ring as it is in orientedPolygon().
    if (count < 3)
        return true;
    constexpr double kScale = 2048.0;
    // Measuring from the first point keeps the numbers small, so a small ring far from the origin
    // does not lose its area to rounding. The scale is positive and cannot change the sign.
    const auto origin = helpers::coordinates::toMercator(helpers::coordinates::toPoint(path.front()));
    QList<QPointF> points;
    points.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const auto m = helpers::coordinates::toMercator(helpers::coordinates::toPoint(path.at(i)));
        points.append(QPointF((m.x - origin.x) * kScale, (m.y - origin.y) * kScale));
    }
    double sum = 0.0;
    for (qsizetype i = 0; i < count; ++i) {
        const QPointF& a = points.at(i);
        // The modulo joins the last point back to the first, closing the ring.
        const QPointF& b = points.at((i + 1) % count);
        sum += (b.x() - a.x()) * (b.y() + a.y());
    }
    return sum < 0.0;
}

// Builds a new polygon whose outer ring is clockwise and whose holes are not. The point order may
// change, so point indices taken before the call may not fit the result.
QGeoPolygon orientedPolygon(const QGeoPolygon& polygon)
{
    QList<QGeoCoordinate> outer = polygon.perimeter();
    if (!isClockwise(outer))
        std::reverse(outer.begin(), outer.end());
    QGeoPolygon result(outer);
    for (int i = 0; i < polygon.holesCount(); ++i) {
        QList<QGeoCoordinate> hole = polygon.holePath(i);
        if (isClockwise(hole))
            std::reverse(hole.begin(), hole.end());
        result.addHole(hole);
    }
    return result;
}

QList<QGeoPolygon> orientedPolygons(const QList<QGeoPolygon>& polygons)
{
    QList<QGeoPolygon> result;
    result.reserve(polygons.size());
    for (const QGeoPolygon& polygon : polygons)
        result.append(orientedPolygon(polygon));
    return result;
}

} // namespace helpers::geometry

// Result of checking the three indices of an edit. hole only says that a hole was addressed, while
// validHole says that it exists; the edit methods need both to tell a wrong index from a request
// for the whole polygon.
struct EditableGeometryItem::EditTarget {
    int polygonIndex = -1;
    int holeIndex = -1;
    int pointIndex = -1;
    bool wholeItem = false;
    bool hole = false;
    bool validHole = false;
    bool validPolygon = false;
    bool validPoint = false;
};

EditableGeometryItem::EditTarget EditableGeometryItem::target(int polygonIndex, int holeIndex, int pointIndex,
                                                              IndexComparison comparison) const
{
    const QList<QGeoPolygon>& list = geoPolygons();
    const auto fits = [&](qsizetype count) {
        // Inserting may also go just past the last point. For a ring of 4 points, Existing accepts
        // up to 3 and Insertion up to 4; negative indices are ruled out further down.
        return comparison == IndexComparison::Existing ? pointIndex < count : pointIndex <= count;
    };
    EditTarget t;
    t.polygonIndex = polygonIndex;
    t.holeIndex = holeIndex;
    t.pointIndex = pointIndex;
    t.wholeItem = polygonIndex == -1 && holeIndex == -1 && pointIndex == -1;
    t.hole = polygonIndex >= 0 && holeIndex >= 0;
    t.validPolygon = polygonIndex >= 0 && polygonIndex < list.size();
    // validPolygon is tested first, so list.at() is not reached with a bad index.
    t.validHole = t.validPolygon && holeIndex >= 0 && holeIndex < list.at(polygonIndex).holesCount();
    if (polygonIndex >= 0 && pointIndex >= 0) {
        // Exactly -1 selects the outer ring. Other negative hole indices leave validPoint false.
        if (holeIndex == -1)
            t.validPoint = t.validPolygon && fits(list.at(polygonIndex).perimeter().size());
        else if (t.validHole)
            t.validPoint = fits(list.at(polygonIndex).holePath(holeIndex).size());
    }
    return t;
}

EditableGeometryItem::EditableGeometryItem(GeometryType type, QObject* parent) : GeometryItem(type, parent)
{
    updateSizeInMetric();
    makeConnections();
}

// Makes an editable copy that starts out completed, valid and unmodified. Signals are connected
// last, so filling in the data does not trigger the type and validity updates.
EditableGeometryItem::EditableGeometryItem(const GeometryItem& source, QObject* parent)
    : GeometryItem(source.type(), parent), m_modified(false), m_completed(true), m_valid(true)
{
    const bool area = source.type() == GeometryType::POLYGON || source.type() == GeometryType::MULTIPOLYGON;
    setGeoPolygonsSilently(area ? helpers::geometry::orientedPolygons(source.geoPolygons()) : source.geoPolygons());
    // A size the source already has is kept; it is computed only if missing or zero.
    if (source.sizeInMetric() > 0)
        setSizeSilently(source.sizeInMetric());
    else
        updateSizeInMetric();
    if (source.carriesExtremePoints()) {
        setExtremePoints(source.highestPoint(), source.lowestPoint());
        // The conversion may retype the source, so it works on a copy's record.
        GeometryItem probe(source.type());
        probe.setGeoPolygonsSilently(source.geoPolygons());
        probe.setExtremePoints(source.highestPoint(), source.lowestPoint());
        probe.setVisualType(source.visualType());
        const auto record = probe.toGeometry(true, true);
        // If the record comes out without either point, the carried values are marked stale and
        // refreshExtremePoints() will compute them again.
        m_extremePointsStale = !record.attributes.count("highestPoint") || !record.attributes.count("lowestPoint");
    }
    setVisualTypeSilently(source.visualType());
    // Only the first change needs to set the flag. Connected before makeConnections(), so it is
    // set before the type and size are updated, as Qt calls slots in connection order.
    connect(this, &GeometryItem::pointsChanged, this, [this]() { m_modified = true; }, Qt::SingleShotConnection);
    makeConnections();
}

// Starts a drawing from one coordinate. Point types are valid at once; others become so when their
// size turns positive.
EditableGeometryItem::EditableGeometryItem(GeometryType type, const QGeoCoordinate& first, QObject* parent)
    : GeometryItem(type, parent)
    , m_valid(type == GeometryType::POINT || type == GeometryType::MULTIPOINT)
{
    setGeoPolygonsSilently({QGeoPolygon(QList<QGeoCoordinate>{first})});
    updateSizeInMetric();
    makeConnections();
}

void EditableGeometryItem::makeConnections()
{
    connect(this, &EditableGeometryItem::polygonChanged, this, &GeometryItem::pointsChanged);
    // Points have no size to follow, so their validity stays as the constructor set it.
    if (type() == GeometryType::POINT || type() == GeometryType::MULTIPOINT)
        return;
    connect(this, &GeometryItem::pointsChanged, this, [this]() {
        // The type comes first, so the size is computed with the current type in place.
        updateGeometryType();
        updateSizeInMetric();
    });
    connect(this, &GeometryItem::sizeInMetricChanged, this, &EditableGeometryItem::updateValidity);
}

void EditableGeometryItem::updateValidity()
{
    if (m_areaSizeValidator) {
        // The validator is optional. Its signal is sent only when the verdict flips, unlike
        // validChanged below, which goes out on each run.
        const bool result = m_areaSizeValidator(sizeInMetric());
        if (result != m_areaSizeValid) {
            m_areaSizeValid = result;
            emit areaSizeValidChanged(m_areaSizeValid);
        }
    }
    // Both conditions must hold: a size of 0 is invalid even if the validator accepts it.
    m_valid = sizeInMetric() > 0 && m_areaSizeValid;
    emit validChanged();
}

// Replaces one hole by rebuilding the polygon, because QGeoPolygon offers no way to edit a hole's
// points in place. Callers must have checked both indices.
void EditableGeometryItem::editHole(int polygonIndex, int holeIndex,
                                    const std::function<void(QList<QGeoCoordinate>&)>& change)
{
    const QGeoPolygon& old = geoPolygons().at(polygonIndex);
    const QGeoPolygon prev(old.holePath(holeIndex));
    QGeoPolygon rebuilt(old.perimeter());
    for (int i = 0; i < old.holesCount(); ++i) {
        QList<QGeoCoordinate> path = old.holePath(i);
        if (i == holeIndex)
            change(path);
        // A hole whose last point was removed is not added back, and the holes after it move down
        // by one.
        if (!path.isEmpty())
            rebuilt.addHole(path);
    }
    polygon(polygonIndex) = rebuilt;
    const QGeoPolygon next = holeIndex < rebuilt.holesCount() ? QGeoPolygon(rebuilt.holePath(holeIndex)) : QGeoPolygon();
    emit polygonChanged(prev, next, polygonIndex, holeIndex);
}

void EditableGeometryItem::editPolygon(int polygonIndex, const std::function<void(QGeoPolygon&)>& change)
{
    // A copy, not a reference, since the change below alters the polygon itself and the signal
    // needs the earlier shape.
    const QGeoPolygon prev = geoPolygons().at(polygonIndex);
    change(polygon(polygonIndex));
    // A hole index of -1 tells listeners that the polygon itself changed, not one of its holes.
    emit polygonChanged(prev, geoPolygons().at(polygonIndex), polygonIndex, -1);
}

void EditableGeometryItem::addPoint(int pointIndex, const QGeoCoordinate& coordinate, int polygonIndex, int holeIndex)
{
    // Insertion allows the index just past the end, which appends the point. Indices that do not
    // fit are ignored without a signal.
    const EditTarget t = target(polygonIndex, holeIndex, pointIndex, IndexComparison::Insertion);
    if (!t.validPoint)
        return;
    if (t.hole)
        editHole(polygonIndex, holeIndex, [&](QList<QGeoCoordinate>& path) { path.insert(pointIndex, coordinate); });
    else
        editPolygon(polygonIndex, [&](QGeoPolygon& p) { p.insertCoordinate(pointIndex, coordinate); });
}

void EditableGeometryItem::movePoint(int pointIndex, const QGeoCoordinate& coordinate, int polygonIndex, int holeIndex)
{
    const EditTarget t = target(polygonIndex, holeIndex, pointIndex, IndexComparison::Existing);
    if (!t.validPoint)
        return;
    if (t.hole)
        editHole(polygonIndex, holeIndex, [&](QList<QGeoCoordinate>& path) { path[pointIndex] = coordinate; });
    else
        editPolygon(polygonIndex, [&](QGeoPolygon& p) { p.replaceCoordinate(pointIndex, coordinate); });
}

// The index must name an existing point. Removing the last point of a hole removes the hole, as
// editHole() drops empty paths.
void EditableGeometryItem::removePoint(int pointIndex, int polygonIndex, int holeIndex)
{
    const EditTarget t = target(polygonIndex, holeIndex, pointIndex, IndexComparison::Existing);
    if (!t.validPoint)
        return;
    if (t.hole)
        editHole(polygonIndex, holeIndex, [&](QList<QGeoCoordinate>& path) { path.removeAt(pointIndex); });
    else
        editPolygon(polygonIndex, [&](QGeoPolygon& p) { p.removeCoordinate(pointIndex); });
}

// Shifts the whole item, one hole or one polygon with its holes, depending on which indices are
// -1.
void EditableGeometryItem::movePoints(double deltaLatitude, double deltaLongitude, int polygonIndex, int holeIndex)
{
    const EditTarget t = target(polygonIndex, holeIndex, -1, IndexComparison::Existing);
    if (t.wholeItem) {
        QList<QGeoPolygon> moved = geoPolygons();
        for (QGeoPolygon& p : moved)
            p.translate(deltaLatitude, deltaLongitude);
        setGeoPolygonsSilently(std::move(moved));
        // A whole move is described by its offset: the new shape holds one coordinate made of the
        // two deltas, and both indices are -1. Listeners must not read it as a position.
        emit polygonChanged(QGeoPolygon(), QGeoPolygon(QList<QGeoCoordinate>{QGeoCoordinate(deltaLatitude, deltaLongitude)}),
                            -1, -1);
    } else if (t.hole) {
        // Stops at a wrong hole index, so that it does not fall through and move the whole
        // polygon.
        if (!t.validHole)
            return;
        // The shift is applied to a copy and only this hole's path is taken from it, so the outer
        // ring and the other holes stay put.
        QGeoPolygon shifted = geoPolygons().at(polygonIndex);
        shifted.translate(deltaLatitude, deltaLongitude);
        const QList<QGeoCoordinate> path = shifted.holePath(holeIndex);
        editHole(polygonIndex, holeIndex, [&](QList<QGeoCoordinate>& hole) { hole = path; });
    } else if (t.validPolygon) {
        editPolygon(polygonIndex, [&](QGeoPolygon& p) { p.translate(deltaLatitude, deltaLongitude); });
    }
}

// With both indices at -1 the item is emptied. An empty new shape in the signal stands for
// removal.
void EditableGeometryItem::removeSubGeometry(int polygonIndex, int holeIndex)
{
    const EditTarget t = target(polygonIndex, holeIndex, -1, IndexComparison::Existing);
    if (t.wholeItem) {
        setGeoPolygonsSilently({});
        emit polygonChanged(QGeoPolygon(), QGeoPolygon(), -1, -1);
    } else if (t.hole) {
        if (!t.validHole)
            return;
        const QGeoPolygon prev(geoPolygons().at(polygonIndex).holePath(holeIndex));
        polygon(polygonIndex).removeHole(holeIndex);
        emit polygonChanged(prev, QGeoPolygon(), polygonIndex, holeIndex);
    } else if (t.validPolygon) {
        const QGeoPolygon prev = geoPolygons().at(polygonIndex);
        QList<QGeoPolygon> list = geoPolygons();
        // Later polygons move down by one: after removing polygon 1 of three, the former polygon 2
        // has index 1.
        list.removeAt(polygonIndex);
        setGeoPolygonsSilently(std::move(list));
        emit polygonChanged(prev, QGeoPolygon(), polygonIndex, holeIndex);
    }
}

void EditableGeometryItem::addHole(int polygonIndex, const QGeoPolygon& hole)
{
    if (polygonIndex < 0 || polygonIndex >= geoPolygons().size())
        return;
    // Takes only the outer ring of the given shape, in the direction it has;
    // normalizeOrientation() can align it later.
    polygon(polygonIndex).addHole(hole.perimeter());
    emit pointsChanged();
}

void EditableGeometryItem::addPolygon(const QGeoPolygon& added)
{
    QList<QGeoPolygon> list = geoPolygons();
    list.append(added);
    setGeoPolygonsSilently(std::move(list));
    // Sends pointsChanged directly, so the type and size are updated, but listeners of
    // polygonChanged are not called.
    emit pointsChanged();
}

void EditableGeometryItem::normalizeOrientation()
{
    // Ring direction has a meaning only for areas; reversing a line would swap its start and end.
    if (type() != GeometryType::POLYGON && type() != GeometryType::MULTIPOLYGON)
        return;
    setGeoPolygonsSilently(helpers::geometry::orientedPolygons(geoPolygons()));
    emit pointsChanged();
}

void EditableGeometryItem::setGeoPolygons(const QList<QGeoPolygon>& geoPolygons)
{
    setGeoPolygonsSilently(geoPolygons);
    // Set before the signal, so slots reacting to pointsChanged already see the item as modified.
    m_modified = true;
    emit pointsChanged();
}

void EditableGeometryItem::setModified(bool value)
{
    if (m_modified == value)
        return;
    m_modified = value;
    emit modifiedChanged();
}

void EditableGeometryItem::setCompleted(bool value)
{
    if (m_completed == value)
        return;
    m_completed = value;
    emit completedChanged();
}

void EditableGeometryItem::refreshExtremePoints()
{
    // Values carried over from the source are kept while the shape is unchanged and they were not
    // found stale.
    if (m_modified || m_extremePointsStale)
        computeHighestLowestPoints();
}
