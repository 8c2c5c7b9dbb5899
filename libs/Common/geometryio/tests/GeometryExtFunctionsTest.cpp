#include "geometryio/BoostPolygons.h"
#include "geometryio/ShapeFileWrapper.h"

#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "testing/TextScan.h"

#include <boost/geometry/algorithms/is_valid.hpp>
#include <cpl_minixml.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

using namespace corv::geometry;
using namespace corv::geometryio;
using corv::coordinates::CrsPoint;
using corv::coordinates::LatLng;
using corv::coordinates::ProjectedCoordinates;

namespace {

std::string run(const std::string& command)
{
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        output += buffer.data();
    pclose(pipe);
    return output;
}

bool haveOgrTools() { return std::system("ogrinfo --version >/dev/null 2>&1") == 0; }

// Area of the union (GEOS through SpatiaLite SQL) of every feature of the file, in the given
// EPSG system; NaN when the tool gives no number.
double ogrUnionArea(const std::string& file, const std::string& layer, int epsg)
{
    const std::string out = run("ogrinfo " + file + " -dialect SQLite -sql \"SELECT ST_Area(ST_Union(ST_Transform(geometry, " +
                                std::to_string(epsg) + "))) AS a FROM " + layer + "\"");
    return tillora::testing::numberAfter(out, "a (Real) = ").value_or(std::nan(""));
}

// A square of `side` metres with its south-west corner `(east, north)` metres from the origin of
// the UTM zone of `origin`, as a polygon in degrees (open ring).
Geometry<> metricSquare(const LatLng& origin, double east, double north, double side)
{
    const ProjectedCoordinates zone(origin, false);
    const CrsPoint base = zone.latLngToMeters(origin);
    Geometry<> g;
    g.kind = POLYGON;
    GeometryPart<LatLng> part;
    for (const auto& [dx, dy] : std::vector<std::pair<double, double>>{{0, 0}, {side, 0}, {side, side}, {0, side}})
        part.outer.push_back(zone.metersToLatLng(base + CrsPoint(east + dx, north + dy)));
    g.parts.push_back(part);
    return g;
}

GeometryGroup<> groupOf(std::initializer_list<Geometry<>> geometries) { return GeometryGroup<>(geometries); }

const LatLng berlin{52.5, 13.4};

} // namespace

TEST(GeometryExtFunctions, IdenticalSquaresCountOnce)
{
    const auto square = metricSquare(berlin, 0, 0, 100);
    EXPECT_NEAR(totalUnionArea(LatLngGroupList{groupOf({square}), groupOf({square})}), 10000.0, 0.01);
    EXPECT_NEAR(totalUnionArea(LatLngGroupList{groupOf({square})}), 10000.0, 0.01);
}

// Two squares of one group that overlap: as one polygon set they are invalid and the group would
// count nothing; taken geometry by geometry they are united, the overlap counted once.
TEST(GeometryExtFunctions, OverlappingPolygonsOfOneGroupAreUnited)
{
    const auto a = metricSquare(berlin, 0, 0, 100);
    const auto b = metricSquare(berlin, 50, 0, 100);
    EXPECT_EQ(totalUnionArea(LatLngGroupList{groupOf({a, b})}), 0.0);
    EXPECT_NEAR(totalUnionArea(groupOf({a, b})), 15000.0, 0.05);
}

TEST(GeometryExtFunctions, DistantSquaresAddUpEachInItsOwnZone)
{
    const LatLng sydney{-33.9, 151.2};
    const auto a = metricSquare(berlin, 0, 0, 100);
    const auto b = metricSquare(sydney, 0, 0, 50);
    const auto clusters = clusterByBoundingBox({groupOf({a}), groupOf({b})});
    EXPECT_EQ(clusters.size(), 2u);
    EXPECT_NEAR(totalUnionArea(LatLngGroupList{groupOf({a}), groupOf({b})}), 12500.0, 0.01);
}

TEST(GeometryExtFunctions, HolesAreSubtracted)
{
    auto square = metricSquare(berlin, 0, 0, 100);
    const auto hole = metricSquare(berlin, 20, 20, 10);
    square.parts[0].holes.push_back(hole.parts[0].outer);
    EXPECT_NEAR(totalUnionArea(LatLngGroupList{groupOf({square})}), 9900.0, 0.01);
}

TEST(GeometryExtFunctions, BowTiesAreLeftOutAndSpikesCleaned)
{
    auto bowTie = metricSquare(berlin, 1000, 0, 100);
    std::swap(bowTie.parts[0].outer[2], bowTie.parts[0].outer[3]);
    const auto square = metricSquare(berlin, 0, 0, 100);
    EXPECT_NEAR(totalUnionArea(LatLngGroupList{groupOf({square}), groupOf({bowTie})}), 10000.0, 0.01);

    // A spike: the ring runs out along a line and straight back.
    PlaneGroup plane(1);
    plane[0].kind = POLYGON;
    plane[0].parts.push_back({{{0, 0}, {0, 10}, {10, 10}, {20, 10}, {10, 10}, {10, 0}, {0, 0}}, {}});
    BoostMultiPolygon polygons;
    ASSERT_TRUE(toBoostMultiPolygon(plane, polygons));
    EXPECT_NEAR(multiPolygonArea(polygons), 100.0, 1e-9);
    EXPECT_TRUE(boost::geometry::is_valid(polygons));

    PlaneGroup crossing(1);
    crossing[0].kind = POLYGON;
    crossing[0].parts.push_back({{{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}, {}});
    EXPECT_FALSE(toBoostMultiPolygon(crossing, polygons));
}

TEST(GeometryExtFunctions, RingAreaFollowsTheModelOrientation)
{
    BoostPolygon::ring_type clockwise{{0, 0}, {0, 2}, {3, 2}, {3, 0}, {0, 0}};
    EXPECT_DOUBLE_EQ(ringArea(clockwise), 6.0);
    BoostPolygon::ring_type counter(clockwise.rbegin(), clockwise.rend());
    EXPECT_DOUBLE_EQ(ringArea(counter), -6.0);
    BoostPolygon::ring_type tooShort{{0, 0}, {1, 1}, {0, 0}};
    EXPECT_EQ(ringArea(tooShort), 0.0);
}

TEST(GeometryExtFunctions, PointFirstNoLongerZeroesTheCluster)
{
    Geometry<> marker;
    marker.kind = POINT;
    marker.point = metricSquare(berlin, 50, 50, 1).parts[0].outer[0];
    const auto square = metricSquare(berlin, 0, 0, 100);
    // A group whose first geometry is a point, and a cluster whose first group is a point.
    EXPECT_NEAR(totalUnionArea(LatLngGroupList{groupOf({marker, square})}), 10000.0, 0.01);
    EXPECT_NEAR(totalUnionArea(LatLngGroupList{groupOf({marker}), groupOf({square})}), 10000.0, 0.01);
}

TEST(GeometryExtFunctions, BridgingGroupMergesClustersSoNoOverlapCountsTwice)
{
    const auto a = metricSquare(berlin, 0, 0, 100);
    const auto b = metricSquare(berlin, 300, 0, 100);
    const auto bridge = metricSquare(berlin, 50, 20, 300);  // overlaps both
    const auto clusters = clusterByBoundingBox({groupOf({a}), groupOf({b}), groupOf({bridge})});
    ASSERT_EQ(clusters.size(), 1u);
    EXPECT_EQ(clusters[0].groups.size(), 3u);
    // a: 100 x 100 from x 0; b: from x 300; bridge: x 50..350, y 20..320.
    // Each small square adds a 50 x 100 strip and a 50 x 20 corner outside the bridge; counting
    // b's overlap with the bridge twice would give 106000.
    const double expected = 300.0 * 300.0 + 2 * (50.0 * 100.0 + 50.0 * 20.0);
    EXPECT_NEAR(totalUnionArea(LatLngGroupList{groupOf({a}), groupOf({b}), groupOf({bridge})}), expected, 0.05);

    if (!haveOgrTools())
        GTEST_SKIP() << "ogrinfo not installed";
    tillora::testing::TempDir temp;
    const std::string file = (temp.path() / "three.geojson").string();
    ASSERT_TRUE(writeGeoJson(file, groupOf({a, b, bridge})));
    const int epsg = 32633;
    EXPECT_NEAR(ogrUnionArea(file, "layer", epsg), expected, 0.05);
}

TEST(GeometryExtFunctions, TouchingBoxesStaySeparateClusters)
{
    const auto a = metricSquare(berlin, 0, 0, 100);
    GeometryGroup<> b = groupOf({a});
    // Shift by exactly the box width in longitude so that the boxes only touch.
    const double width = boundingBox(b).maxSecond - boundingBox(b).minSecond;
    for (auto& v : b[0].parts[0].outer)
        v.longitude += width + 1e-9;
    EXPECT_EQ(clusterByBoundingBox({groupOf({a}), b}).size(), 2u);
}

TEST(GeometryExtFunctions, EmptyInputsGiveZero)
{
    EXPECT_EQ(totalUnionArea(LatLngGroupList{}), 0.0);
    EXPECT_EQ(totalUnionArea(LatLngGroupList{GeometryGroup<>{}}), 0.0);
    const auto clusters = clusterByBoundingBox({GeometryGroup<>{}, GeometryGroup<>{}});
    EXPECT_EQ(clusters.size(), 2u);  // empty boxes overlap nothing
    EXPECT_TRUE(clusters[0].box.empty());
    EXPECT_EQ(totalLength(GeometryGroup<>{}), 0.0);
}

TEST(GeometryExtFunctions, UnprojectableFirstVertexGivesZero)
{
    Geometry<> polar;
    polar.kind = POLYGON;
    polar.parts.push_back({{{89, 0}, {89, 1}, {89.5, 1}, {89, 0}}, {}});
    EXPECT_EQ(totalUnionArea(LatLngGroupList{groupOf({polar})}), 0.0);
    Geometry<> line;
    line.kind = LINE;
    line.parts.push_back({{{89, 0}, {89, 1}}, {}});
    EXPECT_EQ(totalLength(groupOf({line})), 0.0);
}

TEST(GeometryExtFunctions, LengthOfLinesInMetres)
{
    const ProjectedCoordinates zone(berlin, false);
    const CrsPoint base = zone.latLngToMeters(berlin);
    const auto at = [&](double x, double y) { return zone.metersToLatLng(base + CrsPoint(x, y)); };
    Geometry<> line;
    line.kind = LINE;
    line.parts.push_back({{at(0, 0), at(3, 0), at(3, 4)}, {}});
    const auto square = metricSquare(berlin, 0, 0, 100);
    EXPECT_NEAR(totalLength(groupOf({line, square})), 7.0, 1e-6);

    Geometry<> multi;
    multi.kind = MULTILINE;
    multi.parts.push_back({{at(0, 0), at(0, 10)}, {}});
    multi.parts.push_back({{at(100, 0)}, {}});  // one vertex: no length
    multi.parts.push_back({{at(0, 0), at(6, 8)}, {}});
    EXPECT_NEAR(totalLength(groupOf({multi})), 20.0, 1e-6);

    // Something in front of the lines does not zero the length.
    Geometry<> marker;
    marker.kind = POINT;
    marker.point = berlin;
    EXPECT_NEAR(totalLength(groupOf({Geometry<>{}, marker, line})), 7.0, 1e-6);
}

TEST(GeometryExtFunctions, DanishFieldAreasMatchTheRegisterAndGeos)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "fiboa_fields/dk_marker_2026");
    const std::string shp = (dir / "Marker_2026.shp").string();
    const auto fields = readShapeFile(shp, true);
    ASSERT_EQ(fields.size(), 100u);
    LatLngGroupList groups;
    for (const auto& field : fields) {
        const double area = totalUnionArea(LatLngGroupList{groupOf({field})});
        const double stated = field.attributes.at("IMK_areal").number;
        // The register truncates the planar area in hectares to two decimals.
        EXPECT_LT(std::abs(area / 1e4 - stated), 0.01) << field.attributes.at("Journalnr").text;
        EXPECT_NEAR(std::floor(area / 1e4 * 100.0 + 1e-6) / 100.0, stated, 1e-9) << field.attributes.at("Journalnr").text;
        groups.push_back(groupOf({field}));
    }
    const double total = totalUnionArea(groups);
    EXPECT_NEAR(total, 2640097.36, 2.0);
    if (!haveOgrTools())
        GTEST_SKIP() << "ogrinfo not installed";
    EXPECT_NEAR(total, ogrUnionArea(shp, "Marker_2026", 32632), 2.0);
}

TEST(GeometryExtFunctions, FiboaExampleAreasMatchTheirStatedUtmAreas)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "fiboa_fields/de_nrw_example.geojson");
    const auto fields = readShapeFile(file.string(), true);
    ASSERT_EQ(fields.size(), 2u);
    std::vector<double> areas;
    for (const auto& field : fields)
        areas.push_back(totalUnionArea(LatLngGroupList{groupOf({field})}));
    std::sort(areas.begin(), areas.end());
    EXPECT_NEAR(areas[0], 16310.9, 0.5);
    EXPECT_NEAR(areas[1], 18974.6, 0.5);
}

namespace {

// Polygons of an ISO 11783 TaskData file: one ring per line string, by polygon type (PLN A).
std::vector<std::pair<std::string, Geometry<>>> taskDataPolygons(const std::filesystem::path& file)
{
    std::vector<std::pair<std::string, Geometry<>>> result;
    const std::unique_ptr<CPLXMLNode, void (*)(CPLXMLNode*)> document(CPLParseXMLFile(file.c_str()),
                                                                      CPLDestroyXMLNode);
    const auto named = [](const CPLXMLNode* node, const char* name) {
        return node->eType == CXT_Element && std::string(node->pszValue) == name;
    };
    // Every PLN element wherever it lies, in document order: a node's subtree before its next sibling.
    std::vector<const CPLXMLNode*> pending{document.get()};
    while (!pending.empty()) {
        const CPLXMLNode* node = pending.back();
        pending.pop_back();
        if (!node)
            continue;
        pending.push_back(node->psNext);
        if (node->eType != CXT_Element)
            continue;
        if (!named(node, "PLN")) {
            pending.push_back(node->psChild);
            continue;
        }
        Geometry<> g;
        g.kind = POLYGON;
        GeometryPart<LatLng> part;
        for (const CPLXMLNode* line = node->psChild; line; line = line->psNext) {
            if (!named(line, "LSG"))
                continue;
            std::vector<LatLng> ring;
            for (const CPLXMLNode* point = line->psChild; point; point = point->psNext)
                if (named(point, "PNT"))
                    ring.push_back({std::stod(CPLGetXMLValue(point, "C", "nan")), std::stod(CPLGetXMLValue(point, "D", "nan"))});
            if (std::string(CPLGetXMLValue(line, "A", "")) == "1")
                part.outer = ring;
            else
                part.holes.push_back(ring);
        }
        g.parts.push_back(part);
        result.emplace_back(CPLGetXMLValue(node, "A", ""), g);
    }
    return result;
}

} // namespace

TEST(GeometryExtFunctions, TaskDataFieldAndTreatmentZonesAgreeWithTheirStatedAreas)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "iso11783/farmdok_v4_treatment_zones/TASKDATA.XML");
    const auto polygons = taskDataPolygons(file);
    ASSERT_EQ(polygons.size(), 33u);
    LatLngGroupList zones;
    double zoneSum = 0;
    double boundary = 0;
    for (const auto& [type, polygon] : polygons) {
        const double area = totalUnionArea(LatLngGroupList{groupOf({polygon})});
        if (type == "1") {
            boundary = area;
        } else {
            zones.push_back(groupOf({polygon}));
            zoneSum += area;
        }
    }
    EXPECT_EQ(zones.size(), 32u);
    // Planar area in UTM 33N: 17137.8 m2 for the boundary, and the zones tile the field.
    EXPECT_NEAR(boundary, 17137.8, 0.5);
    EXPECT_NEAR(zoneSum, 17137.8, 0.5);
    EXPECT_NEAR(totalUnionArea(zones), 17137.8, 0.5);
}

TEST(GeometryExtFunctions, TaskDataPrescriptionFieldBoundary)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "iso11783/onesoil_v3_grid_type2/TASKDATA.XML");
    const auto polygons = taskDataPolygons(file);
    ASSERT_EQ(polygons.size(), 1u);
    // Planar area in UTM 36N 572376 m2, within 0.06 % of the stated 572698 m2.
    const double area = totalUnionArea(LatLngGroupList{groupOf({polygons[0].second})});
    EXPECT_NEAR(area, 572376.0, 1.0);
    EXPECT_NEAR(area, 572698.0, 572698.0 * 0.0006);
}
