/*
 * Checks the editing of shapes point by point: ring orientation, index limits, moving, removal,
 * validity and copying. Most tests make an edit and then read both the shape and the
 * polygonChanged signal, whose arguments are the state before, the state after, the polygon index
 * and the hole index. An index of -1 names a larger target, the polygon in place of a hole or the
 * whole item in place of a polygon. Edits with an index out of range are ignored and send nothing.
 */
#include "kwproject/models/EditableGeometryItem.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using application::GeometryType;

namespace {
// Clockwise on a north-up map: north-west, north-east, south-east, south-west.
QList<QGeoCoordinate> squareRing(double lat, double lng, double d)
{
    // With 55.5, 9.5 and 0.01 the ring starts at 55.51, 9.5 and ends at 55.5, 9.5. It is left
    // open: the first corner is not repeated.
    return {QGeoCoordinate(lat + d, lng), QGeoCoordinate(lat + d, lng + d), QGeoCoordinate(lat, lng + d),
            QGeoCoordinate(lat, lng)};
}

// Takes the ring by value, so the list of the caller keeps its order.
QList<QGeoCoordinate> reversed(QList<QGeoCoordinate> ring)
{
    std::reverse(ring.begin(), ring.end());
    return ring;
}

QGeoPolygon squareWithHole()
{
    QGeoPolygon p(squareRing(55.5, 9.5, 0.01));
    // The hole covers 55.502 to 55.504 and 9.502 to 9.504, well inside the outer square, and runs
    // the other way round as holes must.
    p.addHole(reversed(squareRing(55.502, 9.502, 0.002)));
    return p;
}
} // namespace

TEST(EditableGeometryItemTest, OrientationRulesOuterClockwiseHolesCounterClockwise)
{
    EXPECT_TRUE(helpers::geometry::isClockwise(squareRing(55.5, 9.5, 0.01)));
    EXPECT_FALSE(helpers::geometry::isClockwise(reversed(squareRing(55.5, 9.5, 0.01))));
    // Two points enclose no area and so have no direction; they count as clockwise, which means
    // that such a ring is not turned round.
    EXPECT_TRUE(helpers::geometry::isClockwise({QGeoCoordinate(1, 1), QGeoCoordinate(2, 2)}));
    QList<QGeoCoordinate> closed = reversed(squareRing(55.5, 9.5, 0.01));
    // A ring that repeats its first corner must give the same answer as an open one.
    closed.append(closed.front());
    EXPECT_FALSE(helpers::geometry::isClockwise(closed));

    // Both rings run the wrong way here, so both have to be turned.
    QGeoPolygon wrong(reversed(squareRing(55.5, 9.5, 0.01)));
    wrong.addHole(squareRing(55.502, 9.502, 0.002));
    const QGeoPolygon fixed = helpers::geometry::orientedPolygon(wrong);
    EXPECT_TRUE(helpers::geometry::isClockwise(fixed.perimeter()));
    EXPECT_FALSE(helpers::geometry::isClockwise(fixed.holePath(0)));
}

TEST(EditableGeometryItemTest, PointIndexesInsertionAllowsAppendOnly)
{
    EditableGeometryItem item(GeometryType::POLYGON);
    item.setGeoPolygons({QGeoPolygon(squareRing(55.5, 9.5, 0.01))});
    QSignalSpy changed(&item, &EditableGeometryItem::polygonChanged);
    // The ring has the indexes 0 to 3. A new point may go in at 4, just behind the last one, but 5
    // would leave a gap and is ignored.
    item.addPoint(5, QGeoCoordinate(55.505, 9.49));
    EXPECT_EQ(changed.count(), 0);
    item.addPoint(4, QGeoCoordinate(55.505, 9.49));
    EXPECT_EQ(item.polygon(0).perimeter().size(), 5);
    EXPECT_EQ(changed.count(), 1);
    // The ring now has five points, so 5 would be allowed for adding but names no existing point
    // to move or remove.
    item.movePoint(5, QGeoCoordinate(1, 1));
    item.removePoint(5);
    EXPECT_EQ(changed.count(), 1);
    item.removePoint(4);
    EXPECT_EQ(item.polygon(0).perimeter().size(), 4);
    const auto args = changed.last();
    // The signal carries the ring before and after the removal, then polygon 0 and -1 for its
    // outer ring.
    EXPECT_EQ(args.at(0).value<QGeoPolygon>().perimeter().size(), 5);
    EXPECT_EQ(args.at(1).value<QGeoPolygon>().perimeter().size(), 4);
    EXPECT_EQ(args.at(2).toInt(), 0);
    EXPECT_EQ(args.at(3).toInt(), -1);
    item.movePoint(0, QGeoCoordinate(55.52, 9.5), 1); // no polygon 1
    item.addPoint(0, QGeoCoordinate(55.52, 9.5), 0, 3); // no hole 3
    EXPECT_EQ(changed.count(), 2);
}

TEST(EditableGeometryItemTest, RemovingTheLastVertexOfAHoleDropsIt)
{
    EditableGeometryItem item(GeometryType::POLYGON);
    QGeoPolygon p(squareRing(55.5, 9.5, 0.01));
    // A hole with a single point, so that one removal empties it.
    p.addHole(QList<QGeoCoordinate>{QGeoCoordinate(55.505, 9.505)});
    item.setGeoPolygons({p});
    QSignalSpy changed(&item, &EditableGeometryItem::polygonChanged);
    item.removePoint(0, 0, 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(item.polygon(0).holesCount(), 0);
    // For a change to a hole the two polygons in the signal carry the hole as their perimeter, not
    // the outer ring. The hole had one point before and has none after.
    EXPECT_EQ(changed.at(0).at(0).value<QGeoPolygon>().perimeter().size(), 1);
    EXPECT_TRUE(changed.at(0).at(1).value<QGeoPolygon>().perimeter().isEmpty());
    EXPECT_EQ(changed.at(0).at(3).toInt(), 0);
}

TEST(EditableGeometryItemTest, MovePointsByTarget)
{
    EditableGeometryItem item(GeometryType::POLYGON);
    item.setGeoPolygons({squareWithHole()});
    QSignalSpy changed(&item, &EditableGeometryItem::polygonChanged);

    item.movePoints(0.001, 0.002);
    ASSERT_EQ(changed.count(), 1);
    // Moving the whole item sends no shapes: the first polygon is empty and the second holds a
    // single point whose latitude and longitude are the offsets.
    EXPECT_TRUE(changed.at(0).at(0).value<QGeoPolygon>().perimeter().isEmpty());
    EXPECT_EQ(changed.at(0).at(1).value<QGeoPolygon>().perimeter(), QList<QGeoCoordinate>{QGeoCoordinate(0.001, 0.002)});
    EXPECT_EQ(changed.at(0).at(2).toInt(), -1);
    // The corner started at 55.51 and has moved by 0.001.
    EXPECT_NEAR(item.polygon(0).perimeter().at(0).latitude(), 55.511, 1e-9);

    // A hole index without a polygon names no target, so nothing moves and no signal is sent.
    item.movePoints(0.001, 0.0, -1, 0);
    EXPECT_EQ(changed.count(), 1);

    const double holeBefore = item.polygon(0).holePath(0).at(0).latitude();
    // With -1 for the hole the polygon moves as a whole and takes its holes along; otherwise a
    // hole could end up outside its outer ring.
    item.movePoints(0.001, 0.0, 0, -1);
    EXPECT_NEAR(item.polygon(0).perimeter().at(0).latitude(), 55.512, 1e-9);
    EXPECT_NEAR(item.polygon(0).holePath(0).at(0).latitude(), holeBefore + 0.001, 1e-9);

    // Naming hole 0 moves this hole alone: the outer ring stays at 55.512 while the hole goes on
    // to twice the step.
    item.movePoints(0.001, 0.0, 0, 0);
    EXPECT_NEAR(item.polygon(0).perimeter().at(0).latitude(), 55.512, 1e-9);
    EXPECT_NEAR(item.polygon(0).holePath(0).at(0).latitude(), holeBefore + 0.002, 1e-9);

    // Any other negative hole index names the polygon itself, holes included.
    item.movePoints(0.001, 0.0, 0, -2);
    EXPECT_NEAR(item.polygon(0).perimeter().at(0).latitude(), 55.513, 1e-9);
    EXPECT_NEAR(item.polygon(0).holePath(0).at(0).latitude(), holeBefore + 0.003, 1e-9);
    // Removal reads the hole index in the same way, so -2 deletes the polygon and not one of its
    // holes.
    item.removeSubGeometry(0, -2);
    EXPECT_EQ(item.polygonsCount(), 0);
}

TEST(EditableGeometryItemTest, PolygonCountDecidesBetweenPolygonAndMultiPolygon)
{
    EditableGeometryItem item(GeometryType::MULTIPOLYGON);
    item.setGeoPolygons({QGeoPolygon(squareRing(55.5, 9.5, 0.01)), QGeoPolygon(squareRing(55.6, 9.5, 0.01))});
    QSignalSpy typeChanged(&item, &GeometryItem::geometryTypeChanged);
    // Removing one of two polygons leaves a single one, and the type follows with one signal.
    item.removeSubGeometry(1, -1);
    EXPECT_EQ(item.type(), GeometryType::POLYGON);
    EXPECT_EQ(typeChanged.count(), 1);
    item.addPolygon(QGeoPolygon(squareRing(55.7, 9.5, 0.01)));
    EXPECT_EQ(item.type(), GeometryType::MULTIPOLYGON);
    EXPECT_EQ(typeChanged.count(), 2);
    // The hole is handed over as a polygon whose perimeter is the ring of the hole.
    item.addHole(0, QGeoPolygon(reversed(squareRing(55.502, 9.502, 0.002))));
    EXPECT_TRUE(item.hasHoles());
    item.removeSubGeometry(0, 0);
    EXPECT_FALSE(item.hasHoles());
    // With -1 for both indexes everything goes, here the two polygons that are left.
    item.removeSubGeometry(-1, -1);
    EXPECT_EQ(item.polygonsCount(), 0);
}

TEST(EditableGeometryItemTest, AreaValidatorReportsOnlyChangesButValidityEveryStep)
{
    // The constructor already sets point 0, so the points added below begin at index 1.
    EditableGeometryItem item(GeometryType::POLYGON, QGeoCoordinate(55.5, 9.5));
    item.setAreaSizeValidator([](double area) { return area <= 100.0; });
    QSignalSpy areaValid(&item, &EditableGeometryItem::areaSizeValidChanged);
    QSignalSpy valid(&item, &EditableGeometryItem::validChanged);
    item.addPoint(1, QGeoCoordinate(55.5, 9.5001));
    item.addPoint(2, QGeoCoordinate(55.49995, 9.5001)); // about 35 m²
    EXPECT_TRUE(item.valid());
    item.movePoint(2, QGeoCoordinate(55.4999, 9.5001)); // about 70 m²
    // This step crosses the limit of 100 and is the one that sends areaSizeValidChanged. The move
    // after it stays above the limit and sends none.
    item.movePoint(2, QGeoCoordinate(55.4995, 9.5001)); // about 350 m²
    item.movePoint(2, QGeoCoordinate(55.499, 9.5001));
    EXPECT_FALSE(item.valid());
    ASSERT_EQ(areaValid.count(), 1);
    EXPECT_FALSE(areaValid.at(0).at(0).toBool());
    // Two added points and three moves: validChanged comes with each edit, even when the answer
    // stays the same.
    EXPECT_EQ(valid.count(), 5);
}

TEST(EditableGeometryItemTest, DegenerateLineMeasurementIsNotValid)
{
    MeasurementItem line(GeometryType::LINE, QGeoCoordinate(55.5, 9.5));
    EXPECT_FALSE(line.valid());
    // The second point lies on the first, so the line has two points but no length, and that is
    // not enough to be valid.
    line.addPoint(1, QGeoCoordinate(55.5, 9.5));
    EXPECT_EQ(line.sizeInMetric(), 0.0);
    EXPECT_FALSE(line.valid());
    line.movePoint(1, QGeoCoordinate(55.51, 9.5));
    EXPECT_TRUE(line.valid());

    MeasurementItem point(GeometryType::POINT, QGeoCoordinate(55.5, 9.5));
    // A point has no length or area to measure and is valid from the start.
    EXPECT_TRUE(point.valid());
}

TEST(EditableGeometryItemTest, CopiesAreUnmodifiedUntilTheFirstEditAndOriented)
{
    GeometryItem source(GeometryType::POLYGON);
    QGeoPolygon wrong(reversed(squareRing(55.5, 9.5, 0.01)));
    source.setGeoPolygonsSilently({wrong});
    // The silent setter leaves size and extreme points alone, so the source works them out here,
    // before the copy is made from it.
    source.updateSizeInMetric();
    source.computeHighestLowestPoints();
    source.setVisualType(geometry::VisualGeometryType::BOUNDARY_SAM);

    EditableGeometryItem copy(source);
    EXPECT_FALSE(copy.modified());
    EXPECT_TRUE(copy.completed());
    EXPECT_TRUE(copy.valid());
    EXPECT_EQ(copy.visualType(), geometry::VisualGeometryType::BOUNDARY_SAM);
    EXPECT_DOUBLE_EQ(copy.sizeInMetric(), source.sizeInMetric());
    // Making the copy turned the ring the right way round, yet this does not count as a
    // modification, as checked above.
    EXPECT_TRUE(helpers::geometry::isClockwise(copy.polygon(0).perimeter()));
    copy.movePoint(0, QGeoCoordinate(55.52, 9.5));
    EXPECT_TRUE(copy.modified());
    copy.refreshExtremePoints();
    // The other corners lie at 55.51 or below, so the moved point is the highest whichever corner
    // index 0 names after the ring was turned.
    EXPECT_EQ(copy.highestPoint(), QGeoCoordinate(55.52, 9.5));

    GeometryItem points(GeometryType::MULTIPOINT);
    // The extreme points of this source are not computed, so the copy starts without them.
    points.setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(55.5, 9.5)}), QGeoPolygon({QGeoCoordinate(55.6, 9.5)})});
    EditableGeometryItem pointsCopy(points);
    EXPECT_FALSE(pointsCopy.highestPoint().isValid());
    pointsCopy.refreshExtremePoints(); // stale although unmodified
    // The refresh has to look at every point of the item, as the higher of the two is in the
    // second polygon.
    EXPECT_EQ(pointsCopy.highestPoint(), QGeoCoordinate(55.6, 9.5));
}
