/*
 * Runs the polygon helpers on small shapes whose areas can be worked out by hand, then on real
 * fields and a buffered ring whose areas GEOS computes independently through OGR. The builders
 * below make records and Qt polygons in degrees, latitude first, and area() turns a result back
 * into one number to compare. Squares go in open and counter-clockwise, so closed clockwise
 * results show that the helpers normalise rings. The bow tie serves throughout as the input that
 * cannot be used, to pin down what each helper returns then.
 */
#include "kwproject/helpers/geometry/PolygonHelpers.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "geometryio/ShapeFileWrapper.h"
#include "OgrPolygons.h"
#include "testing/SharedData.h"

#include <boost/geometry.hpp>
#include <ogr_api.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <memory>

using namespace core::helpers;
using corv::coordinates::LatLng;
namespace bg = boost::geometry;

namespace {
// Axis-aligned square in degrees, counter-clockwise and open (the helpers must fix both).
std::vector<LatLng> square(double lat, double lng, double d)
{
    return {{lat, lng}, {lat, lng + d}, {lat + d, lng + d}, {lat + d, lng}};
}

GeometryRecord polygon(std::vector<LatLng> outer, std::vector<std::vector<LatLng>> holes = {})
{
    GeometryRecord record;
    record.kind = corv::geometry::POLYGON;
    record.parts.push_back({std::move(outer), std::move(holes)});
    return record;
}

// Boost gets signed areas from ring direction, so bg::correct must run first: an open or
// counter-clockwise ring would otherwise spoil the sum. Holes count negative and parts are added
// up, giving square degrees.
double area(const GeometryRecord& record)
{
    BoostMultiPolygon polygons;
    for (const auto& part : record.parts)
        polygons.push_back(toBoostPolygon(part));
    bg::correct(polygons);
    return bg::area(polygons);
}

QGeoPolygon geoSquare(double lat, double lng, double d)
{
    return QGeoPolygon({QGeoCoordinate(lat, lng), QGeoCoordinate(lat, lng + d), QGeoCoordinate(lat + d, lng + d),
                        QGeoCoordinate(lat + d, lng)});
}

// A self-intersecting "bow tie".
std::vector<LatLng> bowTie() { return {{0, 0}, {1, 1}, {1, 0}, {0, 1}}; }
} // namespace

TEST(PolygonHelpersTest, ConversionCorrectsClosesAndRemovesSpikes)
{
    BoostMultiPolygon polygons;
    // A record without parts is a valid empty geometry, not a failed conversion.
    EXPECT_TRUE(convertToBoostGeometry(GeometryRecord{}, polygons));
    EXPECT_TRUE(polygons.empty());

    // The path runs from (0, 1) out to (0, 2) and straight back. Without that spike the ring is
    // the unit square, hence area 1.
    std::vector<LatLng> spiky = {{0, 0}, {0, 1}, {0, 2}, {0, 1}, {1, 1}, {1, 0}};
    ASSERT_TRUE(convertToBoostGeometry(polygon(spiky), polygons));
    EXPECT_NEAR(bg::area(polygons), 1.0, 1e-12);
    EXPECT_FALSE(convertToBoostGeometry(polygon(bowTie()), polygons));

    // This is the same object the rejected bow tie was converted into, so the record is built from
    // what that call left there.
    const GeometryRecord back = fromBoostGeometry(polygons);
    EXPECT_EQ(back.kind, corv::geometry::POLYGON);
}

TEST(PolygonHelpersTest, ClipKeepsInsidePartsCutsCrossingOnesAndDropsOthers)
{
    const GeometryRecord boundary = polygon(square(0, 0, 10));
    GeometryRecord parts;
    parts.kind = corv::geometry::MULTIPOLYGON;
    // One part per case: fully inside (area 4), spanning 8 to 12 and so cut at 10 to a 2 by 2
    // corner (area 4), fully outside, and self-intersecting. The last two vanish without failing
    // the call.
    parts.parts = {{square(1, 1, 2), {}}, {square(8, 8, 4), {}}, {square(20, 20, 1), {}}, {bowTie(), {}}};
    const GeometryRecord clipped = clipGeometry(parts, boundary);
    ASSERT_EQ(clipped.kind, corv::geometry::MULTIPOLYGON);
    ASSERT_EQ(clipped.parts.size(), 2u);
    EXPECT_NEAR(area(clipped), 4.0 + 4.0, 1e-9);
    EXPECT_TRUE(clipped.attributes.empty());
    for (const auto& part : clipped.parts) {
        EXPECT_EQ(part.outer.front(), part.outer.back());
        EXPECT_TRUE(::helpers::coordinates::isClockwise(part.outer));
    }
    // A bad part is merely dropped, but a bad boundary leaves nothing to clip against, so the
    // whole result is NONE.
    EXPECT_EQ(clipGeometry(parts, polygon(bowTie())).kind, corv::geometry::NONE);
}

TEST(PolygonHelpersTest, SubtractAndUnite)
{
    GeometryRecord field = polygon(square(0, 0, 10));
    field.attributes["name"] = corv::geometry::AttributeValue("Field");
    // 10 x 10 less an interior 2 x 2 leaves 96, and the removed square becomes a hole, wound
    // opposite to the outer ring.
    const GeometryRecord holed = subtractGeometries(field, {polygon(square(4, 4, 2))});
    ASSERT_EQ(holed.kind, corv::geometry::POLYGON);
    ASSERT_EQ(holed.parts[0].holes.size(), 1u);
    EXPECT_FALSE(::helpers::coordinates::isClockwise(holed.parts[0].holes[0]));
    EXPECT_NEAR(area(holed), 96.0, 1e-9);
    // An unusable shape to subtract voids the result rather than being skipped.
    EXPECT_EQ(subtractGeometries(field, {polygon(bowTie())}).kind, corv::geometry::NONE);
    // Attributes are dropped even when there is nothing to subtract, although field carries a
    // name.
    EXPECT_TRUE(subtractGeometries(field, {}).attributes.empty());

    GeometryRecord united = field;
    // With no usable shape to add, the record stays as it was; the surviving name attribute is the
    // evidence.
    uniteGeometries(united, {polygon(bowTie())});
    EXPECT_EQ(united.attributes.size(), 1u); // untouched
    // The first square overlaps the field from 5 to 10 on both axes, so 25 is counted once; the
    // second lies apart, adds 1 and makes the result a multipolygon. A union that does happen
    // clears the attributes.
    uniteGeometries(united, {polygon(square(5, 5, 10)), polygon(square(30, 30, 1))});
    EXPECT_EQ(united.kind, corv::geometry::MULTIPOLYGON);
    EXPECT_NEAR(area(united), 100.0 + 100.0 - 25.0 + 1.0, 1e-9);
    EXPECT_TRUE(united.attributes.empty());
}

TEST(PolygonHelpersTest, SimplifyAndInnerRings)
{
    std::vector<LatLng> ring = square(0, 0, 10);
    // A redundant point in the middle of the edge from (0, 0) to (0, 10), for the simplification
    // below to remove.
    ring.insert(ring.begin() + 1, LatLng{0.0, 5.0});
    // The first hole is a proper ring; the second has two points and encloses nothing, so only one
    // inner polygon is expected. The empty record passed along adds none.
    GeometryRecord record = polygon(ring, {{{4, 4}, {5, 4}, {5, 5}, {4, 5}}, {{1, 1}, {2, 2}}});
    const QList<GeometryRecord> inner = innerRingsAsPolygons({record, GeometryRecord{}});
    ASSERT_EQ(inner.size(), 1);
    // The hole keeps its four points: no closing point is appended here.
    EXPECT_EQ(inner[0].parts[0].outer.size(), 4u);

    GeometryRecord simple = polygon(ring);
    // The extra point lies exactly on its edge, at distance 0 and so under the tolerance, while
    // the corners are far above it.
    simplifyGeometry(simple, 0.1);
    EXPECT_EQ(simple.parts[0].outer.size(), 5u); // four corners, closed
}

// Overlaps join, disjoint shapes stay apart, and a lone polygon comes back closed and clockwise.
TEST(PolygonHelpersTest, UnitePolygonsJoinsOverlapsAndKeepsDisjointShapes)
{
    EXPECT_TRUE(unitePolygons({}, true).isEmpty());
    const QList<QGeoPolygon> disjoint = unitePolygons({geoSquare(0, 0, 1), geoSquare(5, 5, 1)}, true);
    EXPECT_EQ(disjoint.size(), 2);
    const QList<QGeoPolygon> overlapping = unitePolygons({geoSquare(0, 0, 2), geoSquare(1, 1, 2)}, true);
    ASSERT_EQ(overlapping.size(), 1);
    EXPECT_TRUE(::helpers::coordinates::isClockwise(overlapping[0].perimeter()));

    const QList<QGeoPolygon> single = unitePolygons({geoSquare(0, 0, 1)}, true);
    ASSERT_EQ(single.size(), 1);
    EXPECT_EQ(single[0].perimeter().size(), 5);
    EXPECT_EQ(single[0].perimeter().first(), single[0].perimeter().last());
    EXPECT_TRUE(::helpers::coordinates::isClockwise(single[0].perimeter()));
}

// Boost returns an empty or too small union for a self-intersecting ring: repaired inputs are
// united, and an input that cannot be repaired leaves every input in place, not united.
TEST(PolygonHelpersTest, UnitePolygonsNeverLosesShapes)
{
    const QGeoPolygon tie({QGeoCoordinate(0, 0), QGeoCoordinate(1, 1), QGeoCoordinate(0, 1), QGeoCoordinate(1, 0)});
    // The square overlaps one lobe of the tie, so a successful union would give a single shape.
    // Two results mean both inputs were kept, in order, with the square still closed to five
    // points.
    const QList<QGeoPolygon> kept = unitePolygons({tie, geoSquare(0.5, 0.5, 1)}, true);
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[1].perimeter().size(), 5);
}

// The Danish fields against GEOS through OGR: union and clipped areas in square degrees.
TEST(PolygonHelpersTest, DanishFieldsAgreeWithGeos)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    const auto fields = corv::geometryio::readVectorFile(file.string());
    ASSERT_EQ(fields.size(), 100u);

    const auto toOgr = [](const GeometryRecord& record) { return toOgrMultiPolygon(record); };

    GeometryRecord united = fields.front();
    // The first field is left out because united already holds it and is changed in place.
    QList<GeometryRecord> rest(fields.begin() + 1, fields.end());
    uniteGeometries(united, rest);
    // Union returns a new geometry that the caller owns, so the running result sits in a
    // base-class pointer that can take each one over.
    std::unique_ptr<OGRGeometry> ogrUnion(toOgr(fields.front()).release());
    for (const GeometryRecord& field : rest)
        ogrUnion.reset(ogrUnion->Union(toOgr(field).get()));
    ASSERT_TRUE(ogrUnion);
    const double geosArea = ogrUnion->toMultiPolygon() ? ogrUnion->toMultiPolygon()->get_Area()
                                                       : ogrUnion->toPolygon()->get_Area();
    EXPECT_NEAR(area(united), geosArea, geosArea * 1e-6);

    // Clip everything to the bounding box of the first field grown by a third.
    OGREnvelope box;
    toOgr(fields.front())->getEnvelope(&box);
    // A third of the width is used on both axes: a box 0.3 degrees wide grows by 0.1 on each side.
    // X is longitude and Y latitude, so the window's points take Y first.
    const double grow = (box.MaxX - box.MinX) / 3;
    const GeometryRecord window = polygon({{box.MinY - grow, box.MinX - grow}, {box.MaxY + grow, box.MinX - grow},
                                           {box.MaxY + grow, box.MaxX + grow}, {box.MinY - grow, box.MaxX + grow}});
    GeometryRecord all;
    all.kind = corv::geometry::MULTIPOLYGON;
    for (const GeometryRecord& field : fields)
        all.parts.insert(all.parts.end(), field.parts.begin(), field.parts.end());
    const GeometryRecord clipped = clipGeometry(all, window);
    // GEOS cuts field by field and the areas are summed, matching area(), which also adds up the
    // parts one by one.
    double geosClipped = 0;
    for (const GeometryRecord& field : fields) {
        std::unique_ptr<OGRGeometry> cut(toOgr(field)->Intersection(toOgr(window).get()));
        if (cut && !cut->IsEmpty())
            geosClipped += OGR_G_Area(OGRGeometry::ToHandle(cut.get()));
    }
    // If both areas were 0, the relative tolerance below would be 0 too and the comparison would
    // pass without testing anything.
    EXPECT_GT(geosClipped, 0.0);
    EXPECT_NEAR(area(clipped), geosClipped, geosClipped * 1e-6);
}

TEST(PolygonHelpersTest, BufferInWebMercatorAgreesWithGeos)
{
    // A field-sized quadrilateral at 52 degrees north, grown and shrunk by 5 m in EPSG:3857.
    const QList<QGeoCoordinate> ring{{52.0010, 5.0000}, {52.0012, 5.0030}, {51.9995, 5.0032}, {51.9990, 5.0004}};
    OGRSpatialReference wgs84, mercator;
    wgs84.importFromEPSG(4326);
    // EPSG:4326 puts latitude first by definition. The traditional order makes it longitude first,
    // as the points are added below; otherwise the axes would be swapped.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    mercator.importFromEPSG(3857);
    mercator.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toMercator(OGRCreateCoordinateTransformation(&wgs84, &mercator));
    ASSERT_TRUE(toMercator);
    // Returns the projected polygon, from which callers take the area or a buffer. addRing copies
    // the ring, so the local one may go out of scope.
    auto mercatorArea = [&](const QList<QGeoCoordinate>& points) {
        OGRLinearRing r;
        for (const QGeoCoordinate& c : points)
            r.addPoint(c.longitude(), c.latitude());
        r.closeRings();
        OGRPolygon polygon;
        polygon.addRing(&r);
        polygon.transform(toMercator.get());
        return std::make_unique<OGRPolygon>(polygon);
    };
    for (double distance : {5.0, -5.0}) {
        SCOPED_TRACE(distance);
        const QList<QGeoPolygon> ours = core::helpers::bufferPolygon(ring, distance);
        ASSERT_EQ(ours.size(), 1);
        EXPECT_TRUE(ours.first().isValid());
        const auto source = mercatorArea(ring);
        // GEOS joins rounded: at convex corners the mitred result is larger by under d^2 (4 - pi).
        std::unique_ptr<OGRGeometry> reference(source->Buffer(distance, 8));
        ASSERT_TRUE(reference);
        const double expected = reference->toPolygon()->get_Area();
        // For a distance of 5 either way the first term is 100 square metres, well above the
        // roughly 21.5 that the corner formula gives; the second allows 0.01 % for numerical
        // differences.
        EXPECT_NEAR(mercatorArea(ours.first().perimeter())->get_Area(), expected, std::abs(distance * distance) * 4.0 + expected * 1e-4);
    }
    // A ring shrunk away entirely gives nothing.
    EXPECT_TRUE(core::helpers::bufferPolygon(ring, -500.0).isEmpty());
}
