#include "targeted_operations/entities/export/SprayArea.h"

#include "ExportFixture.h"
#include "targeted_operations/entities/export/GenericShapefileGenerator.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tops::entities;
using tops_test::kO;

namespace {

using Geometry = sprayarea::Geometry;

struct AreaCase {
    const char* name;
    // The boundary and the obstacles as grid rectangles {c0, r0, c1, r1}.
    std::vector<std::array<double, 4>> boundaries;
    std::vector<std::array<double, 4>> obstacles;
    // Square metres of zone 1, zone 2 and the empty cells (1 m cells).
    double zone1, zone2, empty;
};

// The fixture's zones: zone 1 at columns/rows kO..kO+40, zone 2 beside it, the lower half empty
// with the obstacle cells (value 250, never counted) at kO+50..kO+60.
const AreaCase kCases[] = {
    {"boundary on the cell edges", {{kO, kO, kO + 80, kO + 80}}, {}, 1600, 1600, 3200 - 100},
    {"boundary cutting the outer cells in half", {{kO + 0.5, kO + 0.5, kO + 79.5, kO + 79.5}}, {},
     39.5 * 39.5, 39.5 * 39.5, 39.5 * 79 - 100},
    {"an obstacle over part of zone 1 and part of zone 2",
     {{kO, kO, kO + 80, kO + 80}}, {{kO + 30.5, kO + 10, kO + 50.5, kO + 20}}, 1600 - 95, 1600 - 105, 3200 - 100},
    {"the boundary beyond the grid's cells", {{kO - 10, kO - 10, kO + 90, kO + 90}}, {}, 1600, 1600, 3200 - 100},
    {"no boundary", {}, {}, 0, 0, 0},
};

QList<Geometry> rectangles(const tops_test::ExportField& field, const std::vector<std::array<double, 4>>& boxes)
{
    QList<Geometry> out;
    for (const auto& b : boxes)
        out.append(field.rectangle(b[0], b[1], b[2], b[3]));
    return out;
}

// The area in square metres that SpatiaLite gives every feature of a file (geodesic).
std::vector<double> ogrAreas(const QString& path)
{
    std::vector<double> areas;
    const std::string out = tops_test::runCommand("ogrinfo -ro -q -dialect SQLite -sql \"SELECT ST_Area(geometry, 1) AS a FROM '"
                                                  + QFileInfo(path).completeBaseName().toStdString() + "'\" '"
                                                  + path.toStdString() + "'");
    static const QRegularExpression line(QStringLiteral(R"(a \(Real\) = ([0-9.eE+-]+))"));
    for (auto it = line.globalMatch(QString::fromStdString(out)); it.hasNext();)
        areas.push_back(it.next().captured(1).toDouble());
    return areas;
}

} // namespace

TEST(SprayArea, ZoneAreasAreTheCellsCutToTheBoundaryLessTheObstacles)
{
    tops_test::ExportField field;
    for (const AreaCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto areas = sprayarea::clippedZoneAreas(field.zones, field.grid, rectangles(field, c.boundaries),
                                                       rectangles(field, c.obstacles), 7);
        ASSERT_EQ(areas.size(), 8u);
        // UTM 32N in the grid, the areas in the zone of the first vertex: the same zone here.
        EXPECT_NEAR(areas[0], c.zone1, 0.05);
        EXPECT_NEAR(areas[1], c.zone2, 0.05);
        for (int zone = 2; zone < 7; ++zone)
            EXPECT_EQ(areas[zone], 0.0) << zone;
        EXPECT_NEAR(areas[7], c.empty, 0.05);
    }
}

TEST(SprayArea, NoGridOrNoImageGivesZeros)
{
    tops_test::ExportField field;
    const auto boundary = rectangles(field, {{kO, kO, kO + 80, kO + 80}});
    EXPECT_EQ(sprayarea::clippedZoneAreas(nullptr, field.grid, boundary, {}, 7), std::vector<double>(8, 0.0));
    EXPECT_EQ(sprayarea::clippedZoneAreas(field.zones, nullptr, boundary, {}, 7), std::vector<double>(8, 0.0));
}

// The areas the zone tables show are those of the rate shapefile's features, read by OGR.
TEST(SprayArea, AreasEqualThoseOfTheRateShapefileReadByOgr)
{
    if (!tops_test::haveTool("ogrinfo"))
        GTEST_SKIP() << "no ogrinfo";
    tops_test::ExportField field;
    auto snapshot = field.layer();
    snapshot.boundaries = {field.rectangle(kO + 0.3, kO + 0.6, kO + 79.2, kO + 79.7)};
    snapshot.obstacles = {field.rectangle(kO + 30.5, kO + 10.25, kO + 50.5, kO + 20.75)};
    QTemporaryDir dir;
    auto data = field.data(tops::common::GENERIC_SHAPEFILE, dir.path(), snapshot);
    GenericShapefileGenerator writer(data.get());
    writer.setOutputFolder(dir.path());
    ASSERT_TRUE(prepareFolders(tops_test::exportPathsOf(writer)));
    ASSERT_TRUE(tops_test::runWriter(writer));
    const auto written = ogrAreas(dir.path() + "/Project A/Rx/Field 7_Rx.shp");
    ASSERT_EQ(written.size(), 2u);

    const auto areas = sprayarea::clippedZoneAreas(field.zones, field.grid, snapshot.boundaries, snapshot.obstacles, 7);
    // Ellipsoid against UTM metres: the central meridian's scale factor 0.9996 makes the UTM
    // area 0.08 % smaller here.
    EXPECT_NEAR(areas[0], written[0], written[0] * 1e-3);
    EXPECT_NEAR(areas[1], written[1], written[1] * 1e-3);
    // The cut cells themselves: zone 1 is 39.7 m x 39.4 m less 9.5 m x 10.5 m of obstacle.
    EXPECT_NEAR(areas[0], 39.7 * 39.4 - 9.5 * 10.5, 0.05);
    EXPECT_LT(written[0], 1600.0 - 50.0) << "cells beyond the boundary and under the obstacle are not applied";
}
