/*
 * Checks GeoJSON reading and writing, which pass through files in GDAL's memory file system, and
 * the helpers for areas and holes. Squares of known side give areas that can be worked out by
 * hand, and a real field shows how far the two area functions differ. Each conversion takes a
 * memory file of its own and must remove it again.
 */
#include "kwproject/helpers/geometry/GeometryHelpers.h"

#include "testing/SharedData.h"

#include <cpl_string.h>
#include <cpl_vsi.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace helpers::geometry;
using corv::coordinates::LatLng;

namespace {
// A square of about `side` metres at latitude 55.5, closed.
std::vector<LatLng> square(double lat, double lng, double side)
{
    // A degree of longitude is shortened by the cosine of 55.5 whatever latitude is passed, so a
    // square at 55.6 comes out about 0.25 percent narrower, well within the tolerances below.
    const double dLat = side / 111330.0, dLng = side / (111320.0 * std::cos(55.5 * M_PI / 180.0));
    return {{lat, lng}, {lat + dLat, lng}, {lat + dLat, lng + dLng}, {lat, lng + dLng}, {lat, lng}};
}

// Looks for the name prefix that inMemoryGeoJsonPath() uses. VSIReadDir may return null for an
// empty folder; the loop is then skipped, and CSLDestroy accepts null.
bool noMemoryFilesLeft()
{
    char** files = VSIReadDir("/vsimem/");
    bool clean = true;
    for (char** f = files; f && *f; ++f)
        clean = clean && !QString::fromUtf8(*f).startsWith(QStringLiteral("geometry_"));
    CSLDestroy(files);
    return clean;
}
} // namespace

TEST(GeometryHelpersTest, GeoJsonRoundTripKeepsHoles)
{
    EXPECT_TRUE(fromGeoJson(QJsonObject()).isEmpty());
    const QByteArray text = R"({"type":"FeatureCollection","features":[{"type":"Feature","properties":{"name":"A"},
        "geometry":{"type":"Polygon","coordinates":[[[0,0],[0,10],[10,10],[10,0],[0,0]],[[4,4],[6,4],[6,6],[4,6],[4,4]]]}}]})";
    const QList<GeometryRecord> records = fromGeoJson(QJsonDocument::fromJson(text).object());
    ASSERT_EQ(records.size(), 1);
    ASSERT_EQ(records[0].parts.size(), 1u);
    EXPECT_EQ(records[0].parts[0].holes.size(), 1u);

    const QJsonObject written = toGeoJson(records, {});
    EXPECT_EQ(written.value(QStringLiteral("type")).toString(), QStringLiteral("FeatureCollection"));
    EXPECT_EQ(written.value(QStringLiteral("features")).toArray().size(), 1);
    EXPECT_EQ(fromGeoJson(written).size(), 1);

    // The writer makes no layer for an empty list, and GDAL then writes no text at all.
    EXPECT_TRUE(toGeoJson({}, {}).isEmpty());

    const QByteArray broken = R"({"kind":"not GeoJSON at all"})";
    EXPECT_TRUE(fromGeoJson(QJsonDocument::fromJson(broken).object()).isEmpty());
    // Comes last, so that successful, empty and failed conversions have all had the chance to
    // leave a file behind.
    EXPECT_TRUE(noMemoryFilesLeft());
}

TEST(GeometryHelpersTest, EveryConversionHasItsOwnMemoryFile)
{
    const QString name = inMemoryGeoJsonPath();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^/vsimem/geometry_[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}\\.geojson$"))
                    .match(name)
                    .hasMatch())
        << name.toStdString();
    // Two calls must differ, or conversions running at the same time could overwrite each other's
    // file.
    EXPECT_NE(name, inMemoryGeoJsonPath());
}

TEST(GeometryHelpersTest, AreasAndHoles)
{
    GeometryRecord record;
    record.kind = corv::geometry::MULTIPOLYGON;
    record.parts.push_back({square(55.5, 9.5, 100.0), {square(55.5002, 9.5003, 10.0)}});
    record.parts.push_back({square(55.6, 9.5, 100.0), {}});
    EXPECT_NEAR(geodesicArea(record), 20000.0, 100.0); // holes are not subtracted
    // Two squares of 100 m less one hole of 10 m: 20000 - 100 = 19900.
    EXPECT_NEAR(geometryArea(record), 20000.0 - 100.0, 150.0);

    // Returns whether a hole was removed, which is why the second call gives false.
    EXPECT_TRUE(removeHoles(record));
    EXPECT_FALSE(removeHoles(record));
    QList<GeometryRecord> list{record};
    list[0].parts[0].holes.push_back(square(55.5002, 9.5003, 10.0));
    // The predicate picks the records that may lose their holes. Refusing leaves the hole in place
    // for the next call to remove.
    EXPECT_FALSE(removeHoles(list, [](const GeometryRecord&) { return false; }));
    EXPECT_TRUE(removeHoles(list, [](const GeometryRecord&) { return true; }));
}

// The fiboa field "12324" on the ellipsoid beside its equal-area (EPSG:3035) area.
TEST(GeometryHelpersTest, GeodesicAreaOfARealField)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "fiboa_fields/de_nrw_example.geojson");
    QFile json(QString::fromStdString(file.string()));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QList<GeometryRecord> fields = fromGeoJson(QJsonDocument::fromJson(json.readAll()).object());
    ASSERT_EQ(fields.size(), 2);
    // The two results lie about 10.6 apart, far more than the tolerance of 1.0, so the functions
    // can't stand in for each other.
    EXPECT_NEAR(geodesicArea(fields[0]), 16321.5, 1.0);
    EXPECT_NEAR(geometryArea(fields[0]), 16310.9, 1.0);
}
