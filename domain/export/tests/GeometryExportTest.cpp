// Boundaries and obstacles written as GeoJSON, KML and zipped shapefiles, read back with GDAL's
// own tools: the Danish field register's 100 fields and hand-made John Deere cases.
#include "core/VectorFiles.h"
#include "export/geometry/GeometryExport.h"
#include "export/utils/ExportHelpers.h"

#include "ExportFileChecks.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

#include <sstream>

using application::exports::GeometryFormat;
using Geometry = corv::geometry::Geometry<>;
using GeometryGroup = corv::geometry::GeometryGroup<>;
using corv::geometry::GeometryKind;
using GeometryPart = corv::geometry::GeometryPart<corv::coordinates::LatLng>;
using Ext = FileExtensionHelper::Extension;
using tillora::testing::hasCommand;
using tillora::testing::runCommand;
using tillora::testing::TempDir;
using exportChecks::privateCopy;
using exportChecks::shellQuoted;

namespace {

// The chosen path completed as the geometry export screens complete it before writing.
QString completeGeometryFilePath(const QString& chosenPath, GeometryFormat format)
{
    return exportHelpers::withDefaultSuffix(chosenPath, exportUI::utils::geometryFormatToExtension(format, true));
}

// A geometry export whose shapefile layer is named after the file, as the boundaries export names it.
class BoundaryGeometryController : public exportUI::utils::GeometryController {
protected:
    FileOperationResult exportShapefile(const QString& filePath, corv::geometry::GeometryGroup<> geometries) override
    {
        constexpr fileService::ShapefileLayerNaming namedAfterFile = 3;
        return fileService::writeShapefile(filePath, std::move(geometries), namedAfterFile);
    }
};

std::vector<corv::coordinates::LatLng> square(double lon, double lat, double size)
{
    // Clockwise on a north-up map, closed.
    return {{lat, lon}, {lat + size, lon}, {lat + size, lon + size}, {lat, lon + size}, {lat, lon}};
}

bool hasPythonGdal()
{
    return runCommand("/usr/bin/python3 -c 'import osgeo.ogr; print(1)' 2>/dev/null") == "1\n";
}

} // namespace

TEST(GeometryExport, FormatsGiveTheirFileKindsAndCompleteTheChosenName)
{
    struct Case {
        int format;
        bool zipped;
        Ext kind;
    };
    for (const Case& c : {Case{0, true, Ext::ZIP}, Case{0, false, Ext::INVALID}, Case{1, true, Ext::GEOJSON},
                          Case{1, false, Ext::GEOJSON}, Case{2, true, Ext::KML}, Case{2, false, Ext::KML},
                          Case{7, true, Ext::ZIP}, Case{7, false, Ext::ZIP}})
        EXPECT_EQ(exportUI::utils::geometryFormatToExtension(GeometryFormat(c.format), c.zipped), c.kind) << c.format;

    struct Name {
        const char* chosen;
        GeometryFormat format;
        const char* completed;
    };
    for (const Name& n : {Name{"/data/out/Field 1", GeometryFormat::SHAPEFILE, "/data/out/Field 1.zip"},
                          Name{"/data/out/border.ZIP", GeometryFormat::SHAPEFILE, "/data/out/border.ZIP"},
                          Name{"/data/areas.json", GeometryFormat::GEOJSON, "/data/areas.json"},
                          Name{"/data/areas.geojson", GeometryFormat::KML, "/data/areas.geojson.kml"},
                          Name{"/data/x", GeometryFormat::KML, "/data/x.kml"}})
        EXPECT_EQ(completeGeometryFilePath(n.chosen, n.format), QString(n.completed));
    EXPECT_EQ(exportUI::utils::directoryOfFile("/data/out/Field 1.zip"), QString("/data/out"));
}

TEST(GeometryExport, UnknownFormatWritesNothing)
{
    TempDir dir;
    BoundaryGeometryController controller;
    GeometryGroup group(1);
    group[0].kind = GeometryKind::POLYGON;
    group[0].parts.push_back({square(9, 55, 0.01), {}});
    const QString path = QString::fromStdString((dir / "x.kml").string());
    const ResultWrapper result = controller.exportGeometries(group, path, GeometryFormat(3));
    EXPECT_EQ(result.result, application::Result::FAILED);
    EXPECT_TRUE(result.errorMessage.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(group[0].parts[0].outer.size(), 5u); // the caller's list is left alone
}

// The 100 fields of the register, in WGS 84, exported in every format: GDAL reads back 100
// features in WGS 84 whose planar areas in ETRS89 / UTM 32N, truncated to hundredths of a
// hectare, are the register's stated areas.
TEST(GeometryExport, RegisterFieldsReadBackByGdalWithTheirStatedAreas)
{
    TILLORA_REQUIRE_SHARED_DATA(fields, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    if (!hasCommand("ogr2ogr") || !hasCommand("ogrinfo") || !hasPythonGdal())
        GTEST_SKIP() << "GDAL tools or python3-gdal missing";
    TempDir dir;
    const std::string wgs = (dir / "fields_wgs84.shp").string();
    ASSERT_EQ(runCommand("ogr2ogr -t_srs EPSG:4326 " + shellQuoted(wgs) + " " + shellQuoted(fields.string()) +
                         " >/dev/null 2>&1; echo $?"),
              "0\n");
    GeometryGroup group;
    ASSERT_EQ(fileService::readShapefile(QString::fromStdString(wgs), group, true).result,
              application::Result::SUCCESS);
    ASSERT_EQ(group.size(), 100u);
    for (Geometry& g : group) {
        // The register's key names each exported field.
        const std::string key = g.attributes.at("Journalnr").text + "/" + g.attributes.at("Marknr").text;
        g.attributes["name"] = corv::geometry::AttributeValue(key);
    }

    // Stated areas by key, from the register itself.
    const std::string areasScript = dir.writeFile("areas.py", R"(
import math, sys
from osgeo import ogr, osr
ogr.UseExceptions()
src = ogr.Open(sys.argv[1])
stated = {}
for f in src.GetLayer(0):
    stated[f.GetField('Journalnr') + '/' + f.GetField('Marknr')] = f.GetField('IMK_areal')
out = ogr.Open(sys.argv[2])
layer = out.GetLayer(0)
srs = layer.GetSpatialRef()
srs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
print('crs', srs.GetAuthorityCode(None) or srs.GetAttrValue('DATUM'))
utm = osr.SpatialReference(); utm.ImportFromEPSG(25832)
utm.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)
tr = osr.CoordinateTransformation(srs, utm)
n = 0; bad = 0
for f in layer:
    n += 1
    name = f.GetField('name') if f.GetFieldIndex('name') >= 0 else f.GetField('Name')
    g = f.GetGeometryRef().Clone(); g.Transform(tr)
    ha = math.floor(g.GetArea() / 1e4 * 100 + 1e-9) / 100
    if name not in stated or abs(ha - stated[name]) > 1e-6:
        bad += 1; print('mismatch', name, ha, stated.get(name))
print('features', n, 'mismatches', bad)
)").string();

    BoundaryGeometryController controller;
    struct Out {
        GeometryFormat format;
        const char* name;
        const char* readPrefix;
    };
    for (const Out& o : {Out{GeometryFormat::GEOJSON, "fields", ""}, Out{GeometryFormat::KML, "fields", ""},
                         Out{GeometryFormat::SHAPEFILE, "fields", "/vsizip/"}}) {
        const QString path =
            completeGeometryFilePath(QString::fromStdString((dir / o.name).string()), o.format);
        const ResultWrapper result = controller.exportGeometries(group, path, o.format);
        ASSERT_EQ(result.result, application::Result::SUCCESS) << result.errorMessage.toStdString();
        const std::string readPath = o.readPrefix + path.toStdString();
        const std::string info = runCommand("ogrinfo -so -al " + shellQuoted(readPath) + " 2>&1");
        EXPECT_NE(info.find("Feature Count: 100"), std::string::npos) << info;
        EXPECT_NE(info.find("WGS 84"), std::string::npos) << info;
        const std::string check =
            runCommand("/usr/bin/python3 " + shellQuoted(areasScript) + " " + shellQuoted(fields.string()) + " " + shellQuoted(readPath));
        EXPECT_NE(check.find("features 100 mismatches 0"), std::string::npos) << path.toStdString() << "\n" << check;
        EXPECT_NE(check.find("crs 4326"), std::string::npos) << check;
    }
    // The shapefile's layer is named after the file.
    EXPECT_NE(runCommand("ogrinfo -so /vsizip/" + shellQuoted((dir / "fields.zip").string()) + " 2>&1").find("fields"),
              std::string::npos);
}

// Two fields; one obstacle inside the first, one touching the second, one outside both, one
// around a corner of the first that also meets the second.
TEST(GeometryExport, JohnDeereObstaclesBecomeHolesAndMissesAreAddedOnce)
{
    Geometry boundary;
    boundary.kind = GeometryKind::MULTIPOLYGON;
    boundary.parts.push_back({square(9.0, 55.0, 0.01), {}});
    boundary.parts.push_back({square(9.02, 55.0, 0.01), {}});
    const std::vector<GeometryPart> obstacles{
        {square(9.004, 55.004, 0.002), {square(9.0045, 55.0045, 0.0005)}}, // inside field 1 (own hole dropped)
        {square(9.03, 55.004, 0.002), {}},                                 // touching field 2's east edge
        {square(9.05, 55.05, 0.002), {}},                                  // misses both fields
    };
    ASSERT_TRUE(exportGeometry::addObstaclesAsJDInteriorShape(boundary, obstacles));
    ASSERT_EQ(boundary.parts.size(), 3u);
    EXPECT_EQ(boundary.kind, GeometryKind::MULTIPOLYGON);
    EXPECT_EQ(boundary.parts[0].holes.size(), 1u);
    EXPECT_EQ(boundary.parts[1].holes.size(), 1u);
    EXPECT_TRUE(boundary.parts[2].holes.empty());
    EXPECT_EQ(boundary.parts[0].outer, square(9.0, 55.0, 0.01)); // the boundary's own polygons stay first
    EXPECT_EQ(boundary.parts[2].outer, obstacles[2].outer);

    // One field, one obstacle beside it: one extra polygon, not one per missed part.
    Geometry single;
    single.kind = GeometryKind::POLYGON;
    single.parts.push_back({square(9.0, 55.0, 0.01), {}});
    ASSERT_TRUE(exportGeometry::addObstaclesAsJDInteriorShape(single, {obstacles[0], obstacles[2]}));
    EXPECT_EQ(single.parts.size(), 2u);
    EXPECT_EQ(single.kind, GeometryKind::MULTIPOLYGON);

    // A ring that cannot form a polygon leaves the boundary as it was.
    Geometry untouched;
    untouched.kind = GeometryKind::POLYGON;
    untouched.parts.push_back({square(9.0, 55.0, 0.01), {}});
    EXPECT_FALSE(exportGeometry::addObstaclesAsJDInteriorShape(untouched, {GeometryPart{{{55.0, 9.0}, {55.1, 9.1}}, {}}}));
    EXPECT_EQ(untouched.parts.size(), 1u);
    EXPECT_TRUE(untouched.parts[0].holes.empty());
}

// The John Deere form read back by GDAL from the zipped shapefile: interior rings where the
// obstacles lie, the four attributes and nothing else.
TEST(GeometryExport, JohnDeereShapefileHasObstaclesAsInteriorRings)
{
    if (!hasCommand("ogrinfo") || !hasPythonGdal())
        GTEST_SKIP() << "GDAL tools or python3-gdal missing";
    TempDir dir;
    Geometry field;
    field.kind = GeometryKind::POLYGON;
    field.parts.push_back({square(9.0, 55.0, 0.01), {}});
    field.attributes["name"] = corv::geometry::AttributeValue("North");
    ASSERT_TRUE(exportGeometry::addObstaclesAsJDInteriorShape(
        field, {GeometryPart{square(9.002, 55.002, 0.001), {}}, GeometryPart{square(9.006, 55.006, 0.001), {}}}));
    exportGeometry::setJohnDeereAttributes(field, "Client A", QString::fromUtf8("Gård"), "Field 7");

    BoundaryGeometryController controller;
    const QString path =
        completeGeometryFilePath(QString::fromStdString((dir / "border").string()), GeometryFormat::SHAPEFILE);
    ASSERT_TRUE(path.endsWith(".zip"));
    ASSERT_EQ(controller.exportGeometries({field}, path, GeometryFormat::SHAPEFILE).result,
              application::Result::SUCCESS);
    const std::string script = dir.writeFile("jd.py", R"(
import sys
from osgeo import ogr
ogr.UseExceptions()
ds = ogr.Open(sys.argv[1])
layer = ds.GetLayer(0)
d = layer.GetLayerDefn()
print('fields', ','.join(d.GetFieldDefn(i).GetName() for i in range(d.GetFieldCount())))
for f in layer:
    g = f.GetGeometryRef()
    print('geom', g.GetGeometryName(), g.GetGeometryCount(), round(g.GetArea() * 1e8))
    print('attrs', f.GetField('CLIENT_NAM'), f.GetField('FARM_NAME'), f.GetField('FIELD_NAME'), f.GetField('POLYGONTYP'))
)").string();
    const std::string out = runCommand("/usr/bin/python3 " + shellQuoted(script) + " /vsizip/" + shellQuoted(path.toStdString()));
    EXPECT_NE(out.find("fields CLIENT_NAM,FARM_NAME,FIELD_NAME,POLYGONTYP\n"), std::string::npos) << out;
    // Outer ring plus two holes; area 1e-4 - 2e-6 square degrees.
    EXPECT_NE(out.find("geom POLYGON 3 9800\n"), std::string::npos) << out;
    EXPECT_NE(out.find("attrs Client A G\xc3\xa5rd Field 7 0\n"), std::string::npos) << out;
}

// The John Deere form of the register's fields: an obstacle around a corner of the first field
// becomes one more interior ring of that field only, one far away a polygon of its own in every
// feature; GDAL reads 100 features with the four attributes.
TEST(GeometryExport, JohnDeereFormOfTheRegisterFields)
{
    TILLORA_REQUIRE_SHARED_DATA(fields, "fiboa_fields/dk_marker_2026/Marker_2026.shp");
    if (!hasCommand("ogr2ogr") || !hasPythonGdal())
        GTEST_SKIP() << "GDAL tools or python3-gdal missing";
    TempDir dir;
    const std::string wgs = (dir / "fields_wgs84.shp").string();
    runCommand("ogr2ogr -t_srs EPSG:4326 " + shellQuoted(wgs) + " " + shellQuoted(fields.string()) + " 2>&1");
    GeometryGroup boundaries;
    ASSERT_EQ(fileService::readShapefile(QString::fromStdString(wgs), boundaries, true).result,
              application::Result::SUCCESS);
    ASSERT_EQ(boundaries.size(), 100u);
    size_t holesBefore = 0;
    for (const auto& b : boundaries)
        for (const auto& p : b.parts)
            holesBefore += p.holes.size();
    const auto corner = boundaries[0].parts[0].outer[0];
    GeometryGroup obstacles(2);
    obstacles[0].kind = GeometryKind::POLYGON;
    obstacles[0].parts.push_back({square(corner.longitude - 0.00001, corner.latitude - 0.00001, 0.00002), {}});
    obstacles[1].kind = GeometryKind::POLYGON;
    obstacles[1].parts.push_back({square(-170.0, -80.0, 0.001), {}});
    const GeometryGroup features = exportGeometry::johnDeereFeatures(boundaries, obstacles, "", "Farm", "Field");
    ASSERT_EQ(features.size(), 100u);
    EXPECT_EQ(features[0].parts[0].holes.size(), boundaries[0].parts[0].holes.size() + 1);
    // A field the corner obstacle meets (the first, perhaps a neighbour) gets it as a hole; every
    // other field gets it once as a polygon of its own. The far obstacle is added to every field.
    size_t holesAdded = 0;
    for (size_t i = 0; i < features.size(); ++i) {
        size_t added = 0;
        for (size_t p = 0; p < boundaries[i].parts.size(); ++p)
            added += features[i].parts[p].holes.size() - boundaries[i].parts[p].holes.size();
        EXPECT_LE(added, 1u) << i;
        holesAdded += added;
        ASSERT_EQ(features[i].parts.size(), boundaries[i].parts.size() + 2 - added) << i;
        EXPECT_EQ(features[i].parts.back().outer, obstacles[1].parts[0].outer);
        EXPECT_EQ(features[i].attributes.size(), 4u);
    }
    EXPECT_GE(holesAdded, 1u);
    EXPECT_LT(holesAdded, 10u);

    BoundaryGeometryController controller;
    const QString path = QString::fromStdString((dir / "jd.zip").string());
    ASSERT_EQ(controller.exportGeometries(features, path, GeometryFormat::SHAPEFILE).result,
              application::Result::SUCCESS);
    const std::string script = dir.writeFile("rings.py", R"(
import sys
from osgeo import ogr
ogr.UseExceptions()
ds = ogr.Open(sys.argv[1])
layer = ds.GetLayer(0)
n = 0; rings = 0
for f in layer:
    n += 1
    g = f.GetGeometryRef()
    for i in range(g.GetGeometryCount()):
        p = g.GetGeometryRef(i)
        rings += p.GetGeometryCount() - 1
    assert f.GetField('FARM_NAME') == 'Farm' and f.GetField('POLYGONTYP') == '0'
print('features', n, 'interior', rings)
)").string();
    const std::string out = runCommand("/usr/bin/python3 " + shellQuoted(script) + " /vsizip/" +
                                       shellQuoted(path.toStdString()) + " 2>&1");
    // A hole that crosses its field's edge (the obstacle straddles the corner) is not a valid ring
    // of that polygon, and a reader may take it apart; the one inside is read back as a hole.
    std::istringstream counts(out);
    std::string word;
    size_t featureCount = 0, interior = 0;
    counts >> word >> featureCount >> word >> interior;
    EXPECT_EQ(featureCount, 100u) << out;
    EXPECT_GE(interior, holesBefore + 1) << out;
    EXPECT_LE(interior, holesBefore + holesAdded) << out;
}
