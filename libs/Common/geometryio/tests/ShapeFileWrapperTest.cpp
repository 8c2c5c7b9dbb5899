#include "geometryio/ShapeFileWrapper.h"

#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <cpl_error.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

using namespace corv::geometry;
using namespace corv::geometryio;
using corv::coordinates::LatLng;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Output of a command run by the shell (tools from the GDAL command-line package).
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

Geometry<> polygon(std::vector<LatLng> outer, std::vector<std::vector<LatLng>> holes = {})
{
    Geometry<> g;
    g.kind = POLYGON;
    g.parts.push_back({std::move(outer), std::move(holes)});
    return g;
}

Geometry<> point(double lat, double lng)
{
    Geometry<> g;
    g.kind = POINT;
    g.point = {lat, lng};
    return g;
}

// A point and an open square with a hole, each with its own attributes.
GeometryGroup<> mixedGroup()
{
    GeometryGroup<> group;
    auto p = point(52.5, 13.25);
    p.attributes.emplace("name", AttributeValue("well"));
    p.attributes.emplace("count", AttributeValue::fromInteger(12));
    group.push_back(p);
    auto square = polygon({{52.0, 13.0}, {52.0, 13.01}, {52.01, 13.01}, {52.01, 13.0}},
                          {{{52.004, 13.004}, {52.006, 13.004}, {52.006, 13.006}, {52.004, 13.006}}});
    square.attributes.emplace("rate", AttributeValue(120.5));
    group.push_back(square);
    return group;
}

class ShapeFileWrapperTest : public tillora::testing::TempDirTest {
protected:
    std::string path(const std::string& name) const { return (tempDir.path() / name).string(); }
};

} // namespace

TEST_F(ShapeFileWrapperTest, ShapefileFolderGetsOneFilePerLayerWithEveryField)
{
    const std::string folder = path("out");
    ASSERT_TRUE(writeShapeFile(folder, mixedGroup()));
    EXPECT_TRUE(std::filesystem::exists(folder + "/points.shp"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/boundaries.shp"));
    EXPECT_TRUE(std::filesystem::exists(folder + "/boundaries.cpg"));
    EXPECT_FALSE(std::filesystem::exists(folder + "/lines.shp"));

    const auto back = readShapeFile(folder, true);
    ASSERT_EQ(back.size(), 2u);
    std::set<int> kinds{back[0].kind, back[1].kind};
    EXPECT_EQ(kinds, (std::set<int>{POINT, POLYGON}));
    for (const auto& g : back) {
        // Every layer carries every field of the group.
        EXPECT_EQ(g.attributes.size(), 3u);
        EXPECT_TRUE(g.attributes.count("name") && g.attributes.count("count") && g.attributes.count("rate"));
        if (g.kind == POINT) {
            EXPECT_NEAR(g.point.latitude, 52.5, 1e-12);
            EXPECT_NEAR(g.point.longitude, 13.25, 1e-12);
            EXPECT_EQ(g.attributes.at("name").text, "well");
            // Integers come back as numbers.
            EXPECT_EQ(g.attributes.at("count").type, NUMBER);
            EXPECT_EQ(g.attributes.at("count").number, 12.0);
        } else {
            ASSERT_EQ(g.parts.size(), 1u);
            // Open rings are written closed and read back with their closing vertex.
            ASSERT_EQ(g.parts[0].outer.size(), 5u);
            EXPECT_EQ(g.parts[0].outer.front(), g.parts[0].outer.back());
            ASSERT_EQ(g.parts[0].holes.size(), 1u);
            EXPECT_EQ(g.parts[0].holes[0].size(), 5u);
            EXPECT_NEAR(g.attributes.at("rate").number, 120.5, 1e-12);
        }
    }

    if (!haveOgrTools())
        GTEST_SKIP() << "ogrinfo not installed";
    const std::string info = run("ogrinfo -al -so " + folder + "/boundaries.shp");
    EXPECT_THAT(info, HasSubstr("Geometry: Polygon"));
    EXPECT_THAT(info, HasSubstr("count: Integer"));
    EXPECT_THAT(info, HasSubstr("rate: Real"));
    EXPECT_THAT(info, HasSubstr("name: String"));
    EXPECT_THAT(info, HasSubstr("WGS 84"));
    const std::string points = run("ogrinfo -al " + folder + "/points.shp");
    EXPECT_THAT(points, HasSubstr("POINT (13.25 52.5)"));
    EXPECT_THAT(points, HasSubstr("name (String) = well"));
}

// A shapefile stores field names of at most ten bytes: longer names are cut as GDAL would cut
// them, told apart when two meet, and keep their values; GDAL has nothing to rename or warn about.
TEST_F(ShapeFileWrapperTest, LongFieldNamesAreCutAndKeepTheirValues)
{
    static std::vector<std::string> warnings;
    warnings.clear();
    CPLPushErrorHandler([](CPLErr level, CPLErrorNum, const char* message) {
        if (level >= CE_Warning)
            warnings.emplace_back(message);
    });
    GeometryGroup<> group;
    auto square = polygon({{52.0, 13.0}, {52.0, 13.01}, {52.01, 13.01}, {52.01, 13.0}});
    square.attributes.emplace("creationDate", AttributeValue("2024-05-03"));
    square.attributes.emplace("creationDateOfTheSource", AttributeValue("2024-04-01"));
    square.attributes.emplace("name", AttributeValue("North"));
    group.push_back(square);
    const std::string folder = path("long");
    const bool written = writeShapeFile(folder, group);
    CPLPopErrorHandler();
    ASSERT_TRUE(written);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    const auto back = readShapeFile(folder + "/boundaries.shp", true);
    ASSERT_EQ(back.size(), 1u);
    const AttributeMap& attributes = back[0].attributes;
    ASSERT_EQ(attributes.size(), 3u);
    ASSERT_TRUE(attributes.count("creationDa"));
    EXPECT_EQ(attributes.at("creationDa").text, "2024-05-03");
    ASSERT_TRUE(attributes.count("creation_1"));
    EXPECT_EQ(attributes.at("creation_1").text, "2024-04-01");
    EXPECT_EQ(attributes.at("name").text, "North");
}

TEST_F(ShapeFileWrapperTest, GeoJsonHoldsEverythingInOneLayer)
{
    const std::string file = path("out.geojson");
    ASSERT_TRUE(writeGeoJson(file, mixedGroup()));
    const auto back = readShapeFile(file, false);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].kind, POINT);
    EXPECT_EQ(back[1].kind, POLYGON);
    EXPECT_EQ(back[1].parts[0].outer.size(), 5u);
    if (!haveOgrTools())
        GTEST_SKIP() << "ogrinfo not installed";
    const std::string info = run("ogrinfo -al " + file);
    EXPECT_THAT(info, HasSubstr("Layer name: layer"));
    EXPECT_THAT(info, HasSubstr("Feature Count: 2"));
    EXPECT_THAT(info, HasSubstr("POINT (13.25 52.5)"));
    EXPECT_THAT(info, HasSubstr("POLYGON ((13 52,13.01 52.0,13.01 52.01,13.0 52.01,13 52),(13.004 52.004"));
}

TEST_F(ShapeFileWrapperTest, KmlIsWrittenInWgs84AndReadBack)
{
    const std::string file = path("out.kml");
    ASSERT_TRUE(writeKml(file, mixedGroup()));
    const auto back = readShapeFile(file, true);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].kind, POINT);
    EXPECT_NEAR(back[0].point.latitude, 52.5, 1e-9);
    EXPECT_NEAR(back[0].point.longitude, 13.25, 1e-9);
    EXPECT_EQ(back[1].kind, POLYGON);
    EXPECT_EQ(back[1].parts[0].holes.size(), 1u);
    if (!haveOgrTools())
        GTEST_SKIP() << "ogrinfo not installed";
    const std::string info = run("ogrinfo -al " + file);
    EXPECT_THAT(info, HasSubstr("Layer name: layer"));
    EXPECT_THAT(info, HasSubstr("POINT (13.25 52.5"));
}

TEST_F(ShapeFileWrapperTest, EmptyGroupCreatesNoLayer)
{
    const std::string folder = path("empty");
    EXPECT_TRUE(writeShapeFile(folder, {}));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(ShapeFileWrapperTest, StringListsAreSkippedOnShapefilesAndKeptInGeoJson)
{
    GeometryGroup<> group;
    auto square = polygon({{1, 1}, {1, 2}, {2, 2}, {1, 1}});
    square.attributes.emplace("tags", AttributeValue(std::vector<std::string>{"wheat", "north"}));
    square.attributes.emplace("id", AttributeValue("a"));
    group.push_back(square);

    const std::string folder = path("lists");
    ASSERT_TRUE(writeShapeFile(folder, group));
    const auto shp = readShapeFile(folder, true);
    ASSERT_EQ(shp.size(), 1u);
    EXPECT_EQ(shp[0].attributes.count("tags"), 0u);
    EXPECT_EQ(shp[0].attributes.at("id").text, "a");

    const std::string file = path("lists.geojson");
    ASSERT_TRUE(writeGeoJson(file, group));
    const auto json = readShapeFile(file, true);
    ASSERT_EQ(json.size(), 1u);
    ASSERT_EQ(json[0].attributes.at("tags").type, TEXT_LIST);
    EXPECT_EQ(json[0].attributes.at("tags").list, (std::vector<std::string>{"wheat", "north"}));
    if (haveOgrTools()) {
        EXPECT_THAT(run("ogrinfo -al -so " + file), HasSubstr("tags: StringList"));
    }
}

TEST_F(ShapeFileWrapperTest, LaterAttributeTypeDecidesTheField)
{
    GeometryGroup<> group;
    auto a = point(1, 1);
    a.attributes.emplace("value", AttributeValue(3.5));
    auto b = point(2, 2);
    b.attributes.emplace("value", AttributeValue("high"));
    group.push_back(a);
    group.push_back(b);
    const std::string file = path("types.geojson");
    ASSERT_TRUE(writeGeoJson(file, group));
    const auto back = readShapeFile(file, true);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].attributes.at("value").type, TEXT);
    EXPECT_EQ(back[0].attributes.at("value").text, "3.5");
    EXPECT_EQ(back[1].attributes.at("value").text, "high");
}

TEST_F(ShapeFileWrapperTest, MultiPointsGoToTheCountsLayerEvenWhenEmpty)
{
    GeometryGroup<> group;
    Geometry<> empty;
    empty.kind = MULTIPOINT;
    empty.parts.resize(2);
    group.push_back(empty);
    Geometry<> plants;
    plants.kind = MULTIPOINT;
    plants.parts.push_back({{LatLng{10, 20}}, {}});
    plants.parts.push_back({{}, {}});
    plants.parts.push_back({{LatLng{11, 21}}, {}});
    group.push_back(plants);
    const std::string folder = path("counts");
    ASSERT_TRUE(writeShapeFile(folder, group));
    ASSERT_TRUE(std::filesystem::exists(folder + "/counts.shp"));
    const auto back = readShapeFile(folder, true);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].kind, MULTIPOINT);
    ASSERT_EQ(back[1].parts.size(), 2u);
    EXPECT_EQ(back[1].parts[1].outer[0], (LatLng{11, 21}));
}

TEST_F(ShapeFileWrapperTest, LinesAndMultiLinesShareTheLineLayer)
{
    GeometryGroup<> group;
    group.appendLineGeometry({{0, 0}, {0, 1}, {1, 1}});
    Geometry<> multi;
    multi.kind = MULTILINE;
    multi.parts.push_back({{{2, 2}, {3, 3}}, {}});
    multi.parts.push_back({{{4, 4}, {5, 5}, {6, 4}}, {}});
    group.push_back(multi);
    Geometry<> noParts;
    noParts.kind = LINE;
    group.push_back(noParts);
    Geometry<> unknown;
    unknown.kind = static_cast<GeometryKind>(9);
    group.push_back(unknown);
    const std::string folder = path("lines");
    ASSERT_TRUE(writeShapeFile(folder, group));
    const auto back = readShapeFile(folder + "/lines.shp", true);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].kind, LINE);
    EXPECT_EQ(back[0].parts[0].outer.size(), 3u);
    EXPECT_EQ(back[1].kind, MULTILINE);
    EXPECT_EQ(back[1].parts.size(), 2u);
}

TEST_F(ShapeFileWrapperTest, GeometryCollectionsAreReadAsEmptyKindWithAttributes)
{
    const std::string file = path("collection.geojson");
    std::ofstream(file) << R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"zone":"A","n":3},)"
                           R"("geometry":{"type":"GeometryCollection","geometries":[{"type":"Point","coordinates":[1,2]}]}},)"
                           R"({"type":"Feature","properties":{"zone":"B","n":4},"geometry":null}]})";
    const auto back = readShapeFile(file, true);
    ASSERT_EQ(back.size(), 2u);
    for (const auto& g : back) {
        EXPECT_EQ(g.kind, NONE);
        EXPECT_TRUE(g.parts.empty());
    }
    EXPECT_EQ(back[0].attributes.at("zone").text, "A");
    EXPECT_EQ(back[0].attributes.at("n").type, NUMBER);
    EXPECT_EQ(back[1].attributes.at("n").number, 4.0);

    const auto attributes = readShapeFileAttributes(file);
    ASSERT_EQ(attributes.size(), 2u);
    EXPECT_EQ(attributes[1].attributes.at("zone").text, "B");
}

TEST_F(ShapeFileWrapperTest, TransformationNeedsASourceSystem)
{
    const std::string folder = path("nosrs");
    ASSERT_TRUE(writeShapeFile(folder, mixedGroup()));
    std::filesystem::remove(folder + "/boundaries.prj");
    try {
        readShapeFile(folder + "/boundaries.shp", true);
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot get Spatial Reference System to make transformation");
    }
    // Without transformation the coordinates come as they are.
    const auto raw = readShapeFile(folder + "/boundaries.shp", false);
    ASSERT_EQ(raw.size(), 1u);
    // The shapefile driver may store the ring in the other direction.
    EXPECT_THAT(raw[0].parts[0].outer, ::testing::Contains(LatLng{52.0, 13.01}));
    EXPECT_EQ(raw[0].parts[0].outer.size(), 5u);
}

TEST_F(ShapeFileWrapperTest, ProjectedOutputRoundTripsAndMatchesOgr2ogr)
{
    const std::string file = path("utm.geojson");
    ASSERT_TRUE(writeGeoJson(file, mixedGroup(), "EPSG:32633"));
    const auto raw = readShapeFile(file, false);
    ASSERT_EQ(raw.size(), 2u);
    // Easting and northing in metres of UTM 33N (x is read into the longitude).
    EXPECT_GT(raw[0].point.longitude, 300000);
    EXPECT_GT(raw[0].point.latitude, 5800000);

    const auto back = readShapeFile(file, true);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_NEAR(back[0].point.latitude, 52.5, 1e-8);
    EXPECT_NEAR(back[0].point.longitude, 13.25, 1e-8);
    EXPECT_NEAR(back[1].parts[0].outer[2].latitude, 52.01, 1e-8);
    EXPECT_NEAR(back[1].parts[0].outer[2].longitude, 13.01, 1e-8);

    if (!haveOgrTools())
        GTEST_SKIP() << "ogr2ogr not installed";
    const std::string converted = path("wgs84.geojson");
    run("ogr2ogr -f GeoJSON -t_srs EPSG:4326 -lco COORDINATE_PRECISION=12 " + converted + " " + file);
    const auto theirs = readShapeFile(converted, false);
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_NEAR(theirs[0].point.latitude, back[0].point.latitude, 1e-9);
    EXPECT_NEAR(theirs[0].point.longitude, back[0].point.longitude, 1e-9);
    EXPECT_NEAR(theirs[1].parts[0].outer[2].latitude, back[1].parts[0].outer[2].latitude, 1e-9);
    // The metres themselves agree with ogr2ogr's reprojection of the WGS 84 GeoJSON.
    const std::string plain = path("plain.geojson");
    ASSERT_TRUE(writeGeoJson(plain, mixedGroup()));
    const std::string utmByOgr = path("utm_ogr.geojson");
    run("ogr2ogr -f GeoJSON -t_srs EPSG:32633 -lco COORDINATE_PRECISION=6 " + utmByOgr + " " + plain);
    const auto ogrMetres = readShapeFile(utmByOgr, false);
    ASSERT_EQ(ogrMetres.size(), 2u);
    EXPECT_NEAR(ogrMetres[0].point.longitude, raw[0].point.longitude, 1e-3);
    EXPECT_NEAR(ogrMetres[0].point.latitude, raw[0].point.latitude, 1e-3);
}

TEST_F(ShapeFileWrapperTest, FailedTargetTransformationFailsTheWrite)
{
    // An orthographic view centred on (0, 0) cannot show the far side of the earth.
    GeometryGroup<> group;
    group.push_back(point(0.0, 1.0));
    group.push_back(point(0.0, 170.0));
    group.push_back(point(0.0, 2.0));
    const std::string file = path("ortho.geojson");
    EXPECT_FALSE(writeGeoJson(file, group, "+proj=ortho +lat_0=0 +lon_0=0 +datum=WGS84 +units=m +no_defs"));
    const auto back = readShapeFile(file, false);
    // Only the point before the failure was written; nothing untransformed slipped through.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_NEAR(back[0].point.longitude, 111178.0, 200.0);
}

TEST_F(ShapeFileWrapperTest, ArchivePathsInCapitalsAreZippedAndReadThroughTheArchive)
{
    const std::string archive = path("EXPORT.ZIP");
    ASSERT_TRUE(writeShapeFile(archive, mixedGroup(), "fields", "wells"));
    ASSERT_TRUE(std::filesystem::is_regular_file(archive));
    const auto back = readShapeFile(archive, true);
    EXPECT_EQ(back.size(), 2u);
    // Each entry is dated 1980-01-01 00:00, not the DOS date 0 (month and day 0).
    EXPECT_EQ(run("python3 -c 'import sys, zipfile; print(sorted({i.date_time for i in "
                  "zipfile.ZipFile(sys.argv[1]).infolist()}))' " + archive),
              "[(1980, 1, 1, 0, 0, 0)]\n");
    if (!haveOgrTools())
        GTEST_SKIP() << "ogrinfo not installed";
    const std::string info = run("ogrinfo -so /vsizip/" + archive);
    EXPECT_THAT(info, HasSubstr("fields (Polygon)"));
    EXPECT_THAT(info, HasSubstr("wells (Point)"));
}

TEST_F(ShapeFileWrapperTest, LayerNameRules)
{
    struct Case {
        std::string polygonName;
        std::string pointName;
        std::string expectPolygon;
        std::string expectPoint;
    };
    const std::vector<Case> cases = {
        {"", "", "boundaries", "points"},
        {"Fields", "", "Fields", "points"},
        {"LINES", "", "boundaries", "points"},   // would clash with the line layer
        {"Points", "", "boundaries", "points"},  // would clash with the point layer
        {"zones", "ZONES", "zones", "points"},   // point name equal to the new polygon name
        {"", "lines", "boundaries", "points"},
        {"", "Boundaries", "boundaries", "points"},
        {"zones", "samples", "zones", "samples"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string folder = path("names" + std::to_string(n++));
        ASSERT_TRUE(writeShapeFile(folder, mixedGroup(), c.polygonName, c.pointName));
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + c.expectPolygon + ".shp")) << c.polygonName;
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + c.expectPoint + ".shp")) << c.pointName;
    }
}

TEST_F(ShapeFileWrapperTest, WritingIntoAFolderKeepsTheUsersOtherShapefiles)
{
    const std::string folder = path("shared");
    GeometryGroup<> users;
    users.appendLineGeometry({{5, 5}, {6, 6}});
    ASSERT_TRUE(writeShapeFile(folder, users));  // lines.shp of the user
    std::filesystem::rename(folder + "/lines.shp", folder + "/roads.shp");
    std::filesystem::rename(folder + "/lines.shx", folder + "/roads.shx");
    std::filesystem::rename(folder + "/lines.dbf", folder + "/roads.dbf");
    std::filesystem::rename(folder + "/lines.prj", folder + "/roads.prj");
    std::filesystem::rename(folder + "/lines.cpg", folder + "/roads.cpg");

    ASSERT_TRUE(writeShapeFile(folder, mixedGroup()));
    ASSERT_TRUE(writeShapeFile(folder, mixedGroup()));  // a second export replaces its own layers
    EXPECT_TRUE(std::filesystem::exists(folder + "/roads.shp"));
    EXPECT_EQ(readShapeFile(folder + "/roads.shp", true).size(), 1u);
    EXPECT_EQ(readShapeFile(folder + "/boundaries.shp", true).size(), 1u);
    EXPECT_EQ(readShapeFile(folder + "/points.shp", true).size(), 1u);
}

TEST_F(ShapeFileWrapperTest, OpenFailuresNameThePath)
{
    const std::string missing = path("missing.shp");
    try {
        readShapeFile(missing, true);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file(s) " + missing);
    }
    EXPECT_THROW(readShapeFile(path("missing.zip"), true), std::runtime_error);
}

TEST_F(ShapeFileWrapperTest, IndirectionsAreNotFollowed)
{
    const std::string folder = path("target");
    ASSERT_TRUE(writeShapeFile(folder, mixedGroup()));
    // A VRT that points at another file is not a vector format the reader accepts.
    const std::string vrt = path("pointer.vrt");
    std::ofstream(vrt) << "<OGRVRTDataSource><OGRVRTLayer name=\"boundaries\"><SrcDataSource>" << folder
                       << "/boundaries.shp</SrcDataSource></OGRVRTLayer></OGRVRTDataSource>";
    EXPECT_THROW(readShapeFile(vrt, true), std::runtime_error);
    EXPECT_THROW(readShapeFile("/vsicurl/http://127.0.0.1:9/x.geojson", true), std::runtime_error);
    EXPECT_THROW(readShapeFile("http://127.0.0.1:9/x.geojson", true), std::runtime_error);
    EXPECT_THROW(readShapeFile("/vsizip//vsicurl/http://127.0.0.1:9/x.zip", true), std::runtime_error);
    EXPECT_THROW(readShapeFile("/vsimem//vsicurl/http://127.0.0.1:9/x.geojson", true), std::runtime_error);
    EXPECT_THROW(readShapeFile("/vsimem/../vsicurl/http://127.0.0.1:9/x.geojson", true), std::runtime_error);
}

TEST_F(ShapeFileWrapperTest, VirtualFilesOpenOnlyFromTheTrustedFolder)
{
    const std::string folder = path("target");
    ASSERT_TRUE(writeShapeFile(folder, mixedGroup()));
    std::filesystem::create_directories(path("trusted/one"));
    std::filesystem::create_directories(path("trusted2"));
    const auto writeVrt = [&](const std::string& file) {
        std::ofstream(file) << "<OGRVRTDataSource><OGRVRTLayer name=\"boundaries\"><SrcDataSource>" << folder
                            << "/boundaries.shp</SrcDataSource></OGRVRTLayer></OGRVRTDataSource>";
    };
    const std::string inside = path("trusted/one/pointer.vrt");
    const std::string sibling = path("trusted2/pointer.vrt");
    const std::string outside = path("pointer.vrt");
    writeVrt(inside);
    writeVrt(sibling);
    writeVrt(outside);
    std::filesystem::create_symlink(outside, path("trusted/link.vrt"));

    // Nothing is trusted until the program names its folder.
    setTrustedVirtualFileFolder({});
    EXPECT_THROW(readShapeFile(inside, true), std::runtime_error);

    setTrustedVirtualFileFolder(path("trusted") + "/");
    EXPECT_FALSE(readShapeFile(inside, true).empty());
    // A folder whose name only starts like the trusted one, a way out by "..", a link from inside
    // to a file outside, and files elsewhere stay refused.
    EXPECT_THROW(readShapeFile(sibling, true), std::runtime_error);
    EXPECT_THROW(readShapeFile(path("trusted/one/../../pointer.vrt"), true), std::runtime_error);
    EXPECT_THROW(readShapeFile(path("trusted/link.vrt"), true), std::runtime_error);
    EXPECT_THROW(readShapeFile(outside, true), std::runtime_error);
    // The trusted folder itself is no virtual file.
    EXPECT_THROW(readShapeFile(path("trusted"), true), std::runtime_error);
    setTrustedVirtualFileFolder({});
}

TEST_F(ShapeFileWrapperTest, WriterSetUpFailuresThrow)
{
    try {
        ShapeFileWriter writer(path("x"), static_cast<VectorFormat>(7), {});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot load driver ");
    }
    try {
        ShapeFileWriter writer(path("x.geojson"), GEOJSON, "not a system");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot make Spatial Reference System to make transformation");
    }
    const std::string blocker = path("file");
    std::ofstream(blocker) << "x";
    const std::string beneath = blocker + "/out.geojson";
    try {
        writeGeoJson(beneath, mixedGroup());
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file(s) " + beneath);
    }
}

TEST_F(ShapeFileWrapperTest, WriteGeometryGroupChoosesTheDriverByExtension)
{
    ASSERT_TRUE(writeGeometryGroup(path("graph.geo.json"), mixedGroup()));
    ASSERT_TRUE(writeGeometryGroup(path("a.KML"), mixedGroup()));
    ASSERT_TRUE(writeGeometryGroup(path("folder"), mixedGroup(), "zones"));
    EXPECT_EQ(readShapeFile(path("graph.geo.json"), true).size(), 2u);
    EXPECT_EQ(readShapeFile(path("a.KML"), true).size(), 2u);
    EXPECT_TRUE(std::filesystem::exists(path("folder") + "/zones.shp"));
}

TEST(ShapeFileRealData, DanishFieldRegisterReadsInWgs84LikeOgr2ogr)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "fiboa_fields/dk_marker_2026");
    const std::string shp = (dir / "Marker_2026.shp").string();
    const auto fields = readShapeFile(shp, true);
    ASSERT_EQ(fields.size(), 100u);
    std::size_t holes = 0;
    for (const auto& field : fields) {
        ASSERT_EQ(field.kind, POLYGON);
        holes += field.parts[0].holes.size();
        for (const auto& v : field.parts[0].outer) {
            ASSERT_GT(v.latitude, 54.5);
            ASSERT_LT(v.latitude, 58.0);
            ASSERT_GT(v.longitude, 7.5);
            ASSERT_LT(v.longitude, 13.0);
        }
        EXPECT_EQ(field.parts[0].outer.front(), field.parts[0].outer.back());
    }
    EXPECT_EQ(holes, 8u);
    EXPECT_EQ(fields[0].attributes.at("Marknr").text, "1-0");
    EXPECT_EQ(fields[0].attributes.at("Journalnr").text, "26-0023282");
    EXPECT_EQ(fields[0].attributes.at("IMK_areal").type, NUMBER);
    EXPECT_DOUBLE_EQ(fields[0].attributes.at("IMK_areal").number, 4.03);
    EXPECT_EQ(fields[0].attributes.at("Afgroede").text, "Poppel");
    EXPECT_EQ(fields[53].attributes.at("Afgroede").text, "V\xc3\xa5rhvede, br\xc3\xb8" "dhvede");

    // Raw coordinates are the file's ETRS89 / UTM 32N metres within its stated extent.
    const auto raw = readShapeFile(shp, false);
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const auto& field : raw)
        for (const auto& v : field.parts[0].outer) {
            minX = std::min(minX, v.longitude);
            maxX = std::max(maxX, v.longitude);
            minY = std::min(minY, v.latitude);
            maxY = std::max(maxY, v.latitude);
        }
    EXPECT_NEAR(minX, 470534.097, 1e-3);
    EXPECT_NEAR(maxX, 680621.556, 1e-3);
    EXPECT_NEAR(minY, 6106184.093, 1e-3);
    EXPECT_NEAR(maxY, 6379276.815, 1e-3);

    if (!haveOgrTools())
        GTEST_SKIP() << "ogr2ogr not installed";
    tillora::testing::TempDir temp;
    const std::string theirs = (temp.path() / "wgs84.geojson").string();
    run("ogr2ogr -f GeoJSON -t_srs EPSG:4326 -lco COORDINATE_PRECISION=12 " + theirs + " " + shp);
    const auto reference = readShapeFile(theirs, false);
    ASSERT_EQ(reference.size(), 100u);
    double worst = 0;
    for (std::size_t i = 0; i < 100; ++i) {
        ASSERT_EQ(reference[i].parts[0].outer.size(), fields[i].parts[0].outer.size());
        for (std::size_t k = 0; k < fields[i].parts[0].outer.size(); ++k) {
            worst = std::max(worst, std::abs(reference[i].parts[0].outer[k].latitude - fields[i].parts[0].outer[k].latitude));
            worst = std::max(worst, std::abs(reference[i].parts[0].outer[k].longitude - fields[i].parts[0].outer[k].longitude));
        }
    }
    EXPECT_LT(worst, 1e-9);
}

TEST(ShapeFileRealData, OurShapefileOfTheRegisterReadsBackInOgrinfo)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "fiboa_fields/dk_marker_2026");
    const auto fields = readShapeFile((dir / "Marker_2026.shp").string(), true);
    tillora::testing::TempDir temp;
    const std::string folder = (temp.path() / "export").string();
    ASSERT_TRUE(writeShapeFile(folder, fields, "fields"));
    const auto back = readShapeFile(folder + "/fields.shp", true);
    ASSERT_EQ(back.size(), 100u);
    EXPECT_EQ(back[53].attributes.at("Afgroede").text, "V\xc3\xa5rhvede, br\xc3\xb8" "dhvede");
    EXPECT_NEAR(back[17].parts[0].outer[3].latitude, fields[17].parts[0].outer[3].latitude, 1e-12);
    if (!haveOgrTools())
        GTEST_SKIP() << "ogrinfo not installed";
    const std::string info = run("ogrinfo -al -so " + folder + "/fields.shp");
    EXPECT_THAT(info, HasSubstr("Feature Count: 100"));
    EXPECT_THAT(info, HasSubstr("IMK_areal: Real"));
    EXPECT_THAT(run("ogrinfo -al " + folder + "/fields.shp -where \"Marknr='9-0' AND Journalnr='26-0022444'\""),
                HasSubstr("V\xc3\xa5rhvede"));
}

TEST(ShapeFileRealData, FiboaGeoJsonExample)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "fiboa_fields/de_nrw_example.geojson");
    const auto fields = readShapeFile(file.string(), true);
    ASSERT_EQ(fields.size(), 2u);
    for (const auto& field : fields) {
        EXPECT_EQ(field.kind, POLYGON);
        EXPECT_GT(field.parts[0].outer.front().latitude, 51.7);
        EXPECT_LT(field.parts[0].outer.front().latitude, 52.0);
        EXPECT_GT(field.parts[0].outer.front().longitude, 7.8);
        EXPECT_LT(field.parts[0].outer.front().longitude, 9.3);
    }
}

TEST_F(ShapeFileWrapperTest, ASingleShpPathIsReplacedOnTheNextExport)
{
    GeometryGroup<> first;
    first.push_back(polygon({{1, 1}, {1, 2}, {2, 2}, {1, 1}}));
    first.push_back(polygon({{3, 3}, {3, 4}, {4, 4}, {3, 3}}));
    const std::string file = path("field.shp");
    ASSERT_TRUE(writeShapeFile(file, first));
    EXPECT_EQ(readShapeFile(file, true).size(), 2u);
    GeometryGroup<> second;
    second.push_back(polygon({{5, 5}, {5, 6}, {6, 6}, {5, 5}}));
    ASSERT_TRUE(writeShapeFile(file, second));
    const auto back = readShapeFile(file, true);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_THAT(back[0].parts[0].outer, ::testing::Contains(LatLng{5, 5}));
}
