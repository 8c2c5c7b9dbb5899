/*
 * Tests the helpers that convert between geographic coordinates, normalised Web Mercator, pixels,
 * bounding boxes and geometry records. Pixel results are offsets from a reference coordinate at a
 * zoom level, with y growing downwards. The geometry helpers are templates, so a small local
 * record type is enough to drive them. One test compares against the external cs2cs program, and
 * another redirects the process-wide log for its duration.
 */
#include "common/helpers/CoordinatesHelpers.h"
#include "common/helpers/CoordinatesHelpers.h"

#include "utils/Log.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <vector>

using namespace helpers::coordinates;
using corv::coordinates::LatLng;

namespace {

// The member layout of the geometry library's records, enough for the helpers.
struct TestPart {
    std::vector<LatLng> outer;
    std::vector<std::vector<LatLng>> holes;
};
// The tests pair kind 1 with point, and kinds 4 and 5 with parts. The helpers reach the members by
// name, so renaming one here breaks the build.
struct TestGeometry {
    int kind = 0;
    LatLng point;
    std::vector<TestPart> parts;
};

QList<QGeoCoordinate> coords(std::initializer_list<std::pair<double, double>> points)
{
    QList<QGeoCoordinate> result;
    for (const auto& [lat, lng] : points)
        result.append(QGeoCoordinate(lat, lng));
    return result;
}

} // namespace

TEST(CoordinatesHelpers, WebMercatorMatchesCs2cs)
{
    // Latitude comes first, which is also the axis order cs2cs expects for EPSG:4326. The 85
    // degree point lies just inside Web Mercator's usual limit of about 85.05.
    const std::vector<LatLng> points{{51.5, -0.12}, {-33.9, 151.2}, {0.0, 0.0}, {85.0, 179.9}};
    QString input;
    for (const LatLng& p : points)
        input += QStringLiteral("%1 %2\n").arg(p.latitude, 0, 'f', 10).arg(p.longitude, 0, 'f', 10);
    QProcess cs2cs;
    cs2cs.start("cs2cs", {"-f", "%.6f", "EPSG:4326", "EPSG:3857"});
    if (!cs2cs.waitForStarted())
        GTEST_SKIP() << "cs2cs not available";
    cs2cs.write(input.toLatin1());
    // Closing the input tells cs2cs that no more points follow, so it exits; otherwise
    // waitForFinished() would run into its timeout.
    cs2cs.closeWriteChannel();
    ASSERT_TRUE(cs2cs.waitForFinished());
    const QList<QByteArray> lines = cs2cs.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(points.size()));
    // The equator's length in metres, about 40,075,017. Dividing by it and shifting by 0.5 maps
    // eastings to 0..1, so longitude 0 gives 0.5 and 151.2 gives 0.92. Northing is subtracted
    // because y grows southwards.
    const double world = 2 * std::numbers::pi * 6378137.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // simplified() turns tabs and repeated blanks into single spaces, so the split gives one
        // field per column.
        const QList<QByteArray> fields = lines[static_cast<qsizetype>(i)].simplified().split(' ');
        const double easting = fields[0].toDouble();
        const double northing = fields[1].toDouble();
        const MercatorPoint m = toMercator(points[i]);
        // The tolerance is a share of the world's width, about 4 cm on the ground at the equator.
        EXPECT_NEAR(m.x, easting / world + 0.5, 1e-9) << i;
        EXPECT_NEAR(m.y, 0.5 - northing / world, 1e-9) << i;
    }
}

// A latitude out of range is reported in the log, not thrown. The limit is exclusive: 90 itself is
// already rejected.
TEST(CoordinatesHelpers, PolarLatitudeIsRejected)
{
    std::ostringstream log;
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&log);
    EXPECT_NO_THROW(toMercator(LatLng{90.0, 0.0}));
    EXPECT_NO_THROW(toMercator(LatLng{-95.0, 0.0}));
    // Flushed before the text is read, so that pending lines have arrived. The stream is then
    // detached while the local log object still exists.
    corv::utils::flushLog();
    corv::utils::setLogConsoleStream(nullptr);
    EXPECT_NE(log.str().find("Failed to convert coordinate from latlng 90, 0: Latitude must be smaller than 90 degrees"),
              std::string::npos)
        << log.str();
    EXPECT_NE(log.str().find("Failed to convert coordinate from latlng -95, 0: "), std::string::npos) << log.str();
}

TEST(CoordinatesHelpers, HighestAndLowest)
{
    const auto list = coords({{10, 0}, {20, 0}, {20, 10}});
    // Indices 1 and 2 share latitude 20, and the earlier one is expected.
    EXPECT_EQ(indexOfGeoCoordinateWithHighestPixelPosition(list), 1);
    EXPECT_EQ(indexOfGeoCoordinateWithLowestPixelPosition(list), 0);
    EXPECT_EQ(indexOfGeoCoordinateWithHighestPixelPosition({}), -1);
    const auto [lowest, highest] = lowestAndHighestCoordinates({});
    EXPECT_FALSE(lowest.isValid());
    EXPECT_FALSE(highest.isValid());
    // One invalid coordinate makes the whole search answer -1, even though the other entry is
    // valid.
    EXPECT_EQ(indexOfGeoCoordinateWithHighestPixelPosition({QGeoCoordinate(), QGeoCoordinate(1, 1)}), -1);
}

TEST(CoordinatesHelpers, Clockwise)
{
    // North-west, north-east, south-east, south-west: clockwise with north up. Repeating the first
    // point at the end must not change the answer.
    const auto clockwise = coords({{1, 0}, {1, 1}, {0, 1}, {0, 0}});
    auto counter = clockwise;
    std::reverse(counter.begin(), counter.end());
    EXPECT_TRUE(isClockwise(clockwise));
    EXPECT_FALSE(isClockwise(counter));
    auto closed = clockwise;
    closed.append(clockwise.front());
    EXPECT_TRUE(isClockwise(closed));
    // Two points enclose no area but still count as clockwise; a single point does not.
    EXPECT_TRUE(isClockwise(coords({{0, 0}, {1, 1}})));
    EXPECT_FALSE(isClockwise(coords({{0, 0}})));
    std::vector<LatLng> ring;
    for (const QGeoCoordinate& c : counter)
        ring.push_back(toPoint(c));
    EXPECT_FALSE(isClockwise(ring));
}

TEST(CoordinatesHelpers, SquaredDistanceToPath)
{
    const double zoom = 10;
    const QGeoCoordinate a(0, 0);
    const QGeoCoordinate b(0, 0.01);
    const QGeoCoordinate middle(0, 0.005);
    // 3 pixels north of the middle of the path.
    const double degreesPerPixel = 360.0 / scaleForZoom(zoom);
    // At the equator Mercator stretches latitude and longitude alike, so degrees per pixel taken
    // from the width also holds northwards. Three pixels give a squared distance of 9.
    const QGeoCoordinate north(3 * degreesPerPixel, 0.005);
    EXPECT_NEAR(squaredPixelDistanceToPath(north, {a, b}, zoom, false), 9.0, 1e-3);
    // This point lies on the extension of the path, where the distance to an endless line would be
    // 0. The expected value is the distance to the end point b.
    const QGeoCoordinate beyond(0, 0.02);
    const QPointF toEnd = pixelPosition(zoom, beyond, b);
    EXPECT_NEAR(squaredPixelDistanceToPath(beyond, {a, b}, zoom, false), QPointF::dotProduct(toEnd, toEnd), 1e-6);
    // A path with fewer than two points, or an invalid coordinate, gives the largest double, so it
    // loses any search for the nearest path.
    EXPECT_EQ(squaredPixelDistanceToPath(middle, {a}, zoom, false), std::numeric_limits<double>::max());
    EXPECT_EQ(squaredPixelDistanceToPath(QGeoCoordinate(), {a, b}, zoom, false), std::numeric_limits<double>::max());
    const QGeoCoordinate c(0.01, 0.01);
    // The open path is nearest at its a-b edge, 0.005 degrees away. Closing it adds the diagonal
    // from c to a, which passes about 0.0007 degrees from the point.
    const double open = squaredPixelDistanceToPath(QGeoCoordinate(0.005, 0.004), {a, b, c}, zoom, false);
    const double closedDistance = squaredPixelDistanceToPath(QGeoCoordinate(0.005, 0.004), {a, b, c}, zoom, true);
    EXPECT_LT(closedDistance, open);
}

TEST(CoordinatesHelpers, BoxesAndRectangles)
{
    // The factor applies to each side: height 2 adds 1 above and below, width 4 adds 2 left and
    // right.
    const GeoBox grown = growBoundingBox({10, 20}, {8, 24}, 0.5);
    EXPECT_DOUBLE_EQ(grown.top, 11);
    EXPECT_DOUBLE_EQ(grown.left, 18);
    EXPECT_DOUBLE_EQ(grown.bottom, 7);
    EXPECT_DOUBLE_EQ(grown.right, 26);

    QGeoRectangle rectangle;
    // A default rectangle is invalid, so the first coordinate has to become both corners instead
    // of being merged with them.
    extendBoundingRectangle(rectangle, QGeoCoordinate(5, 6));
    EXPECT_TRUE(rectangle.isValid());
    EXPECT_EQ(rectangle.topLeft(), QGeoCoordinate(5, 6));
    EXPECT_EQ(rectangle.bottomRight(), QGeoCoordinate(5, 6));

    QGeoRectangle field(QGeoCoordinate(50.001, 10.0), QGeoCoordinate(50.0, 10.001));
    const QSizeF before = geoRectangleSizeInMeters(field);
    expandGeoRectangle(field, 100);
    const QSizeF after = geoRectangleSizeInMeters(field);
    // The 100 metres are added on each side, so both width and height grow by 200.
    EXPECT_NEAR(after.width() - before.width(), 200, 1.0);
    EXPECT_NEAR(after.height() - before.height(), 200, 1.0);

    const GeoBox box = boundingBox(QGeoRectangle(QGeoCoordinate(3, 1), QGeoCoordinate(2, 4)));
    EXPECT_DOUBLE_EQ(box.top, 3);
    EXPECT_DOUBLE_EQ(box.right, 4);
}

TEST(CoordinatesHelpers, VisibleRegionWithShapeInside)
{
    const QGeoRectangle visible(QGeoCoordinate(50.01, 10.0), QGeoCoordinate(50.0, 10.01));
    const QGeoRectangle shape(QGeoCoordinate(50.006, 10.004), QGeoCoordinate(50.004, 10.006));
    const double zoom = 16;
    // The viewport is derived from the region's own pixel extent, so that region, zoom and
    // viewport agree.
    const QPointF corner = pixelPosition(zoom, visible.topLeft(), visible.bottomRight());
    const QSize viewport(static_cast<int>(corner.x()), static_cast<int>(corner.y()));
    EXPECT_FALSE(isOutsideOfVisibleRegion(shape, {}, visible, viewport, zoom));
    // A shape wholly inside the region also counts as cutting it.
    EXPECT_TRUE(cuttingVisibleRegion(shape, {}, visible, viewport, zoom));
    // The bottom margin is as tall as the viewport, which leaves no uncovered height for the shape
    // to be seen in.
    EXPECT_TRUE(isOutsideOfVisibleRegion(shape, QMargins(0, 0, 0, viewport.height()), visible, viewport, zoom));
}

TEST(CoordinatesHelpers, PixelHelpers)
{
    const QGeoCoordinate reference(45, 7);
    EXPECT_TRUE(pixelPositions(3, QGeoCoordinate(), {reference}).isEmpty());
    EXPECT_EQ(pixelPosition(5, reference, reference), QPointF(0, 0));
    const QPointF p = pixelPosition(12, reference, QGeoCoordinate(45.01, 7.02));
    const QPoint rounded = roundedPixelPosition(12, reference, QGeoCoordinate(45.01, 7.02));
    EXPECT_EQ(rounded, QPoint(static_cast<int>(std::round(p.x())), static_cast<int>(std::round(p.y()))));
    // The point lies north-east of the reference: east is positive x, north is negative y.
    EXPECT_GT(p.x(), 0);
    EXPECT_LT(p.y(), 0);
    const auto offset = pixelOffset(toMercator(toPoint(reference)), scaleForZoom(12), {45.01, 7.02});
    EXPECT_EQ(offset.first, rounded.x());
    EXPECT_EQ(offset.second, rounded.y());

    QPolygonF out;
    toPixelPolygon(12, reference, QGeoPolygon(coords({{45, 7}, {45.01, 7.02}})), out);
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out[1], p);

    // The nine values are read column by column, so 1, 2, 3 form the first column. The x row is
    // scaled by 256 at zoom 0. The third row and column move to index 3, the perspective part, and
    // stay unscaled in the row, while the depth entry is 0.
    const QMatrix4x4 m = pixelTransformMatrix({1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
    EXPECT_FLOAT_EQ(m(0, 0), 256.0f);
    EXPECT_FLOAT_EQ(m(0, 1), 4 * 256.0f);
    EXPECT_FLOAT_EQ(m(0, 3), 7 * 256.0f);
    EXPECT_FLOAT_EQ(m(3, 0), 3.0f);
    EXPECT_FLOAT_EQ(m(3, 3), 9.0f);
    EXPECT_FLOAT_EQ(m(2, 2), 0.0f);
}

TEST(CoordinatesHelpers, ConversionsBetweenTypes)
{
    // One latitude out of range empties the whole result. The variant list below behaves
    // differently: an entry of the wrong type stays as an invalid coordinate, so positions still
    // match the input.
    EXPECT_TRUE(toGeoCoordinates(std::vector<LatLng>{{1, 2}, {95, 0}}).isEmpty());
    EXPECT_EQ(toGeoCoordinates(std::vector<LatLng>{{1, 2}, {3, 4}}).size(), 2);
    const QList<QGeoCoordinate> fromVariants =
        toGeoCoordinates(QVariantList{QVariant::fromValue(QGeoCoordinate(1, 2)), QVariant("text")});
    ASSERT_EQ(fromVariants.size(), 2);
    EXPECT_FALSE(fromVariants[1].isValid());
    EXPECT_EQ(toGeoCoordinate(LatLngAlt{1, 2, 3}).altitude(), 3);
    QGeoPolygon p1(coords({{0, 0}, {1, 1}}));
    QGeoPolygon p2(coords({{2, 2}}));
    EXPECT_EQ(allPerimeterCoordinates({p1, p2}).size(), 3);
}

TEST(GeometryHelpers, ToGeoPolygons)
{
    TestGeometry polygon;
    polygon.kind = 5;
    // Both rings repeat their first point at the end. QGeoPolygon paths are expected without it,
    // so four points become three in the perimeter and in the hole.
    polygon.parts.push_back({{{0, 0}, {0, 1}, {1, 1}, {0, 0}}, {{{0.2, 0.2}, {0.2, 0.3}, {0.3, 0.3}, {0.2, 0.2}}}});
    const QList<QGeoPolygon> polygons = toGeoPolygons(polygon);
    ASSERT_EQ(polygons.size(), 1);
    EXPECT_EQ(polygons[0].perimeter().size(), 3);
    ASSERT_EQ(polygons[0].holesCount(), 1);
    EXPECT_EQ(polygons[0].holePath(0).size(), 3);

    TestGeometry multiLine;
    multiLine.kind = 4;
    for (int i = 0; i < 3; ++i)
        multiLine.parts.push_back({{{0, double(i)}, {1, double(i)}}, {}});
    EXPECT_EQ(toGeoPolygons(multiLine).size(), 1);

    TestGeometry point;
    point.kind = 1;
    point.point = {95, 0};
    EXPECT_TRUE(toGeoPolygons(point).isEmpty());
}

TEST(GeometryHelpers, BuildingBoundingAndClosing)
{
    const auto p = pointGeometry<TestGeometry>(QGeoCoordinate(1, 2));
    EXPECT_EQ(p.kind, 1);
    EXPECT_EQ(p.point, (LatLng{1, 2}));
    const auto rect = polygonGeometry<TestGeometry>(QGeoRectangle(QGeoCoordinate(2, 0), QGeoCoordinate(0, 3)));
    ASSERT_EQ(rect.parts.size(), 1u);
    // Corners run top left, bottom left, bottom right, top right, and the ring is left open.
    EXPECT_EQ(rect.parts[0].outer, (std::vector<LatLng>{{2, 0}, {0, 0}, {0, 3}, {2, 3}}));

    std::vector<TestGeometry> group{rect};
    const QGeoRectangle box = boundingGeoRectangle(group);
    EXPECT_EQ(box.topLeft(), QGeoCoordinate(2, 0));
    EXPECT_EQ(box.bottomRight(), QGeoCoordinate(0, 3));
    EXPECT_FALSE(boundingGeoRectangle(std::vector<TestGeometry>{}).isValid());

    TestGeometry open = rect;
    open.parts[0].holes.push_back({{1, 1}});
    helpers::geometry::closeRings(open);
    EXPECT_EQ(open.parts[0].outer.size(), 5u);
    EXPECT_EQ(open.parts[0].outer.back(), open.parts[0].outer.front());
    // A ring of one point already ends where it starts, so nothing is appended.
    EXPECT_EQ(open.parts[0].holes[0].size(), 1u);
    // A second call must change nothing: the outer ring goes from 4 to 5 points once and then
    // stays at 5.
    helpers::geometry::closeRings(open);
    EXPECT_EQ(open.parts[0].outer.size(), 5u);
}
