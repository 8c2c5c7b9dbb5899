/*
 * Tests how a geometry item is made from a record, sized, searched for its extreme points, checked
 * against the vertex limit and written back. Records hold closed rings and items open ones, so the
 * helpers here build open squares and close them on the way into a record. Small shapes have their
 * size as soon as the item exists; large ones get it later through a signal, and a test must run
 * the event loop to see it.
 */
#include "kwproject/helpers/GeometryAttributes.h"
#include "kwproject/models/GeometryItem.h"

#include "geometryio/ShapeFileWrapper.h"
#include "testing/SharedData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using application::GeometryType;
using geometry::VisualGeometryType;
using Record = corv::geometry::Geometry<>;
using corv::coordinates::LatLng;

namespace {
// A square of about `side` metres with its south-west corner at (lat, lng), open.
QList<QGeoCoordinate> square(double lat, double lng, double side)
{
    const double dLat = side / 111320.0;
    const double dLng = side / (111320.0 * std::cos(qDegreesToRadians(lat)));
    // Starts at the north-west corner and runs clockwise; the first corner is not repeated.
    return {QGeoCoordinate(lat + dLat, lng), QGeoCoordinate(lat + dLat, lng + dLng), QGeoCoordinate(lat, lng + dLng),
            QGeoCoordinate(lat, lng)};
}

// Repeats the first point to close the ring. The list must not be empty, since front() needs an
// element.
std::vector<LatLng> ring(const QList<QGeoCoordinate>& coordinates)
{
    std::vector<LatLng> points;
    for (const QGeoCoordinate& c : coordinates)
        points.push_back(LatLng{c.latitude(), c.longitude()});
    points.push_back(points.front());
    return points;
}

// A hole, when given, is put into each part, so it makes sense only with a single outer ring.
Record polygonRecord(const std::vector<QList<QGeoCoordinate>>& outers, const QList<QGeoCoordinate>& hole = {})
{
    Record record;
    record.kind = outers.size() == 1 ? corv::geometry::POLYGON : corv::geometry::MULTIPOLYGON;
    for (const auto& outer : outers) {
        record.parts.push_back({ring(outer), {}});
        if (!hole.isEmpty())
            record.parts.back().holes.push_back(ring(hole));
    }
    return record;
}

// Takes ownership of the raw pointer. It is null when no item can be made from the record, hence
// the check after most calls.
std::unique_ptr<GeometryItem> itemOf(const Record& record)
{
    return std::unique_ptr<GeometryItem>(GeometryItem::fromGeometry(record));
}
} // namespace

TEST(GeometryItemTest, PolygonSizeIsMetricAndHolesAreSubtracted)
{
    const auto outer = square(55.5, 9.5, 100.0);
    const auto hole = square(55.5002, 9.5003, 20.0);
    auto plain = itemOf(polygonRecord({outer}));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->type(), GeometryType::POLYGON);
    // 100 m by 100 m; the one percent allows for the rounded length of a degree and the scale of
    // the projection.
    EXPECT_NEAR(plain->sizeInMetric(), 10000.0, 100.0);
    EXPECT_EQ(plain->polygonsCount(), 1);
    EXPECT_EQ(plain->geoPoints().size(), 4); // stored open

    auto holed = itemOf(polygonRecord({outer}, hole));
    ASSERT_TRUE(holed);
    EXPECT_TRUE(holed->hasHoles());
    // The hole of 20 m by 20 m takes away 400, measured against the same square without it so that
    // shared errors cancel.
    EXPECT_NEAR(holed->sizeInMetric(), plain->sizeInMetric() - 400.0, 10.0);
    EXPECT_TRUE(holed->hasValidSize());
}

TEST(GeometryItemTest, DegenerateHoleZeroesThePolygonButNotTheMultiPolygonSum)
{
    const auto outer = square(55.5, 9.5, 100.0);
    // Two vertices enclose nothing, even after ring() repeats the first one.
    const QList<QGeoCoordinate> twoVertexHole{QGeoCoordinate(55.5002, 9.5003), QGeoCoordinate(55.5003, 9.5004)};
    Record single = polygonRecord({outer});
    single.parts[0].holes.push_back(ring(twoVertexHole));
    auto item = itemOf(single);
    ASSERT_TRUE(item);
    // In a single polygon the bad hole makes the whole size 0, not the 10000 of the outer ring.
    EXPECT_EQ(item->sizeInMetric(), 0.0);
    EXPECT_FALSE(item->hasValidSize());

    Record multi = polygonRecord({outer, square(55.6, 9.5, 50.0)});
    multi.parts[0].holes.push_back(ring(twoVertexHole));
    auto multiItem = itemOf(multi);
    ASSERT_TRUE(multiItem);
    EXPECT_EQ(multiItem->type(), GeometryType::MULTIPOLYGON);
    // The two parts still add up to 10000 + 2500, yet the size counts as invalid. A size above
    // zero therefore doesn't prove that the shape is sound; ask hasValidSize().
    EXPECT_NEAR(multiItem->sizeInMetric(), 12500.0, 150.0);
    EXPECT_FALSE(multiItem->hasValidSize());
}

TEST(GeometryItemTest, PolygonBeyondUtmLatitudesHasNoArea)
{
    // UTM ends at 84 degrees north, so no zone can measure this square.
    auto item = itemOf(polygonRecord({square(85.0, 9.5, 1000.0)}));
    ASSERT_TRUE(item);
    EXPECT_EQ(item->sizeInMetric(), 0.0);
    EXPECT_FALSE(item->hasValidSize());
}

TEST(GeometryItemTest, PointsLinesAndInvalidTypes)
{
    Record point;
    point.kind = corv::geometry::POINT;
    point.point = LatLng{46.84, -91.99};
    auto pointItem = itemOf(point);
    ASSERT_TRUE(pointItem);
    EXPECT_EQ(pointItem->type(), GeometryType::POINT);
    EXPECT_EQ(pointItem->sizeInMetric(), 0.0);
    // A size of 0 is right for a point, so validity depends on the type and not just on the
    // number.
    EXPECT_TRUE(pointItem->hasValidSize());
    const Record back = pointItem->toGeometry(true, true);
    EXPECT_EQ(back.kind, corv::geometry::POINT);
    EXPECT_DOUBLE_EQ(back.point.latitude, 46.84);

    Record line;
    line.kind = corv::geometry::LINE;
    // 0.99 of 1000 m along a meridian: a line's size is its length.
    line.parts.push_back({{LatLng{55.5, 9.5}, LatLng{55.5 + 1000.0 / 111320.0 * 0.99, 9.5}}, {}});
    auto lineItem = itemOf(line);
    ASSERT_TRUE(lineItem);
    EXPECT_EQ(lineItem->type(), GeometryType::LINE);
    EXPECT_NEAR(lineItem->sizeInMetric(), 990.0, 15.0);

    GeometryItem invalid(GeometryType::INVALID);
    invalid.updateSizeInMetric();
    // -1 marks a type that has no size, apart from the 0 of a point or a failed area.
    EXPECT_EQ(invalid.sizeInMetric(), -1.0);
    EXPECT_FALSE(invalid.hasValidSize());
    EXPECT_FALSE(invalid.geoBoundingBox().isValid());
    invalid.computeHighestLowestPoints();
    EXPECT_FALSE(invalid.highestPoint().isValid());

    EXPECT_EQ(GeometryItem::fromGeometry(Record{}), nullptr);
    Record emptyPolygon;
    emptyPolygon.kind = corv::geometry::POLYGON;
    EXPECT_EQ(GeometryItem::fromGeometry(emptyPolygon), nullptr);
}

TEST(GeometryItemTest, SinglePartMultiPolygonBecomesPolygonAndTwoPolygonsWriteAsMultiPolygon)
{
    Record record = polygonRecord({square(55.5, 9.5, 100.0)});
    record.kind = corv::geometry::MULTIPOLYGON;
    auto item = itemOf(record);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->type(), GeometryType::POLYGON);

    QList<QGeoPolygon> two{QGeoPolygon(square(55.5, 9.5, 100.0)), QGeoPolygon(square(55.6, 9.5, 100.0))};
    item->setGeoPolygonsSilently(two);
    // The spy starts after the polygons were replaced, so it shows that writing the record
    // announces no type change, although the type is MULTIPOLYGON afterwards.
    QSignalSpy typeSpy(item.get(), &GeometryItem::geometryTypeChanged);
    const Record written = item->toGeometry(true, true);
    EXPECT_EQ(typeSpy.count(), 0);
    EXPECT_EQ(item->type(), GeometryType::MULTIPOLYGON);
    EXPECT_EQ(written.kind, corv::geometry::MULTIPOLYGON);
    ASSERT_EQ(written.parts.size(), 2u);
    EXPECT_EQ(written.parts[0].outer.size(), 5u); // closed again
    EXPECT_EQ(written.parts[0].outer.front(), written.parts[0].outer.back());
}

TEST(GeometryItemTest, RecordRoundTripKeepsVisualTypeAndExtremePoints)
{
    Record record = polygonRecord({square(55.5, 9.5, 100.0)}, square(55.5002, 9.5003, 20.0));
    helpers::geometry::setGeometryVisualType(record, VisualGeometryType::OBSTACLE);
    auto item = itemOf(record);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->visualType(), VisualGeometryType::OBSTACLE);
    // Highest means furthest north, here the upper edge of the square, and not a height above
    // ground.
    EXPECT_NEAR(item->highestPoint().latitude(), 55.5 + 100.0 / 111320.0, 1e-9);
    EXPECT_NEAR(item->lowestPoint().latitude(), 55.5, 1e-9);

    const Record withHoles = item->toGeometry(true, true);
    EXPECT_EQ(withHoles.parts[0].holes.size(), 1u);
    EXPECT_EQ(helpers::geometry::geometryVisualType(withHoles), VisualGeometryType::OBSTACLE);
    QGeoCoordinate stored;
    ASSERT_TRUE(helpers::geometry::geometryHighestPoint(withHoles, stored));
    // The stored point went through a text with six decimals, hence the wider tolerance than
    // above.
    EXPECT_NEAR(stored.latitude(), item->highestPoint().latitude(), 1e-6);

    // With both flags off the holes and the attributes are left out, and with them the role.
    const Record bare = item->toGeometry(false, false);
    EXPECT_TRUE(bare.parts[0].holes.empty());
    EXPECT_TRUE(bare.attributes.empty());

    // Stored extreme points win over the vertices.
    helpers::geometry::setGeometryHighestLowestPoints(QGeoCoordinate(1, 2), QGeoCoordinate(3, 4), record);
    auto stored2 = itemOf(record);
    // The stored point is taken as it is, though it lies far from the square and south of the
    // stored lowest point.
    EXPECT_EQ(stored2->highestPoint(), QGeoCoordinate(1, 2));
}

TEST(GeometryItemTest, HighestPointTieKeepsTheEarliestVertex)
{
    GeometryItem item(GeometryType::POLYGON);
    item.setGeoPolygonsSilently({QGeoPolygon({QGeoCoordinate(55.6, 9.4), QGeoCoordinate(55.6, 9.6),
                                              QGeoCoordinate(55.4, 9.6), QGeoCoordinate(55.4, 9.4)})});
    item.computeHighestLowestPoints();
    // Two vertices share 55.6 and the first one wins. At 55.4 that is the one at 9.6, as it comes
    // before 9.4 in the ring.
    EXPECT_EQ(item.highestPoint(), QGeoCoordinate(55.6, 9.4));
    EXPECT_EQ(item.lowestPoint(), QGeoCoordinate(55.4, 9.6));
}

TEST(GeometryItemTest, VertexLimitCountsHolesExceptForSegmentationAnnotations)
{
    auto ringOf = [](int n, double lat) {
        QList<QGeoCoordinate> path;
        for (int i = 0; i < n; ++i)
            path.append(QGeoCoordinate(lat + 0.001 * std::sin(i * 2 * M_PI / n), 9.5 + 0.001 * std::cos(i * 2 * M_PI / n)));
        return path;
    };
    GeometryItem item(GeometryType::MULTIPOLYGON);
    item.setGeoPolygonsSilently({QGeoPolygon(ringOf(600, 55.5)), QGeoPolygon(ringOf(400, 55.6))});
    // 600 + 400 = 1000 vertices are still allowed.
    EXPECT_TRUE(item.isWithinVertexLimit());
    QGeoPolygon withHole(ringOf(400, 55.6));
    // A hole of one vertex brings the count to 1001, just over the limit.
    withHole.addHole(QVariant::fromValue(ringOf(1, 55.6)));
    item.setGeoPolygonsSilently({QGeoPolygon(ringOf(600, 55.5)), withHole});
    item.setVisualType(VisualGeometryType::ANNOTATION);
    EXPECT_FALSE(item.isWithinVertexLimit());
    item.setVisualType(VisualGeometryType::ANNOTATION_SAM);
    // The same shape passes under this role because the hole's vertex is not counted: 1000 again.
    EXPECT_TRUE(item.isWithinVertexLimit());
}

TEST(GeometryItemTest, LargeShapesAreSizedInTheBackgroundAndOnlyTheLastResultCounts)
{
    std::vector<QList<QGeoCoordinate>> outers;
    for (int i = 0; i < 99; ++i)
        outers.push_back(square(55.0 + 0.01 * i, 9.5, 100.0));
    auto synchronous = itemOf(polygonRecord(outers));
    ASSERT_TRUE(synchronous);
    // With 99 squares the size is there as soon as the item is made; one square more moves the
    // work to the background.
    EXPECT_NEAR(synchronous->sizeInMetric(), 99 * 10000.0, 99 * 100.0);

    outers.push_back(square(56.0, 9.5, 100.0));
    auto background = itemOf(polygonRecord(outers));
    ASSERT_TRUE(background);
    // The size reads 0 until the result arrives, which needs the event loop that spy.wait() runs.
    // Code using a large item must wait for the signal before it trusts the number.
    EXPECT_EQ(background->sizeInMetric(), 0.0);
    QSignalSpy spy(background.get(), &GeometryItem::sizeInMetricChanged);
    ASSERT_TRUE(spy.wait(10000));
    EXPECT_NEAR(background->sizeInMetric(), 100 * 10000.0, 100 * 100.0);

    // Sizing the same shape again in the background gives the size held: nothing is announced.
    // A changed shape is.
    spy.clear();
    background->updateSizeInMetric();
    // Has to run into its timeout to pass, so it adds three seconds to each run.
    EXPECT_FALSE(spy.wait(3000));
    auto grown = itemOf(polygonRecord(outers));
    ASSERT_TRUE(grown);
    QSignalSpy grownSpy(grown.get(), &GeometryItem::sizeInMetricChanged);
    ASSERT_TRUE(grownSpy.wait(10000));
    EXPECT_EQ(grownSpy.count(), 1);
}

// Sizes of real fields beside the planar areas in their UTM zone (python-gdal, EPSG:25832).
TEST(GeometryItemTest, RealFieldSizes)
{
    TILLORA_REQUIRE_SHARED_DATA(nrw, "fiboa_fields/de_nrw_example.geojson");
    const auto fields = corv::geometryio::readVectorFile(nrw.string());
    ASSERT_GE(fields.size(), 2u);
    const double expected[] = {16310.9, 18974.6};
    for (std::size_t i = 0; i < 2; ++i) {
        auto item = itemOf(fields[i]);
        ASSERT_TRUE(item);
        EXPECT_NEAR(item->sizeInMetric(), expected[i], 1.0) << i;
    }

    TILLORA_REQUIRE_SHARED_DATA(danish, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    const auto marker = corv::geometryio::readVectorFile(danish.string());
    ASSERT_EQ(marker.size(), 100u);
    double total = 0.0;
    for (const Record& record : marker) {
        auto item = itemOf(record);
        ASSERT_TRUE(item);
        total += item->sizeInMetric();
        // Comparing addresses picks out the first field; this works because the loop variable is a
        // reference into the vector.
        if (&record == &marker.front()) {
            EXPECT_NEAR(item->sizeInMetric(), 40399.4, 1.0);
        }
    }
    // Square metres to hectares. The tolerance of 0.01 ha is 100 square metres over 100 fields, or
    // about one for each.
    EXPECT_NEAR(total / 10000.0, 264.0097, 0.01);
}
