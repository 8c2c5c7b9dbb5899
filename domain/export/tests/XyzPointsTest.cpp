// XYZ points of the field surface model against gdal_translate -of XYZ of the same reduction,
// the side file against GDAL's reading of the raster's reference system.
#include "export/xyz/XyzPoints.h"

#include "ExportFileChecks.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal.h>
#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>

using tillora::testing::hasCommand;
using tillora::testing::runCommand;
using tillora::testing::TempDir;
using exportChecks::privateCopy;
using exportChecks::shellQuoted;

namespace {

// (x, y) in millimetres -> z.
std::map<std::pair<long long, long long>, double> parsePoints(const std::string& text, double noData)
{
    std::map<std::pair<long long, long long>, double> points;
    std::istringstream in(text);
    double x, y, z;
    while (in >> x >> y >> z)
        if (z != noData && z > -1e30)
            points[{std::llround(x * 1000), std::llround(y * 1000)}] = z;
    return points;
}

// The points of the layer within its scanned value range, as the export writes them after its scan.
bool writePoints(const QString& layer, const QString& points, bool projected, double gsd,
                 const std::function<bool(float)>& progress = {})
{
    const auto range = exportXyz::valueRange(layer, {});
    return range && exportXyz::writeXyzPoints(layer, points, projected, gsd, *range, progress);
}

} // namespace

// A quarter-resolution grid of EX_DSM1 (the pixel size times four): the same points as GDAL's
// nearest-neighbour reduction written with -of XYZ, heights within half a millimetre.
TEST(XyzPoints, ProjectedPointsMatchGdalXyzOfTheSameReduction)
{
    if (!hasCommand("gdal_translate") || !hasCommand("gdalsrsinfo"))
        GTEST_SKIP() << "GDAL tools missing";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister();
    TempDir dir;
    const std::string source = privateCopy(dsm, dir.path(), "dsm.tif");
    const QString points = QString::fromStdString((dir / "Field.xyz.txt").string());
    const QString crs = QString::fromStdString((dir / "Field.wkt").string());
    const double pixel = 0.03128;
    float last = 0;
    ASSERT_TRUE(writePoints(QString::fromStdString(source), points, true, 4 * pixel, [&](float p) {
        last = p;
        return true;
    }));
    EXPECT_FLOAT_EQ(last, 1.0f);
    ASSERT_TRUE(exportXyz::writeCrsFile(QString::fromStdString(source), crs, true));

    const std::string reference = (dir / "ref.xyz").string();
    runCommand("gdal_translate -q -r nearest -srcwin 0 0 608 2192 -outsize 152 548 -of XYZ " + shellQuoted(source) +
               " " + shellQuoted(reference));
    const std::string ours = tillora::testing::readFile(points.toStdString());
    EXPECT_EQ(ours.find('\r'), std::string::npos);
    ASSERT_FALSE(ours.empty());
    EXPECT_EQ(ours.back(), '\n');
    const auto a = parsePoints(ours, -3.4e38);
    const auto b = parsePoints(tillora::testing::readFile(reference), -3.4e38);
    ASSERT_GT(b.size(), 1000u);
    EXPECT_EQ(a.size(), b.size());
    size_t differing = 0;
    for (const auto& [xy, z] : b) {
        const auto it = a.find(xy);
        if (it == a.end() || std::abs(it->second - z) > 0.0005)
            ++differing;
    }
    EXPECT_EQ(differing, 0u);

    // The side file is the raster's own system, as GDAL reads it.
    const std::string same = runCommand(
        "/usr/bin/python3 -c \"import sys; from osgeo import osr, gdal; a = osr.SpatialReference(); "
        "a.ImportFromWkt(open(sys.argv[1]).read()); b = osr.SpatialReference(gdal.Open(sys.argv[2]).GetProjection()); "
        "print(a.IsSame(b), a.GetAuthorityCode(None))\" " +
        shellQuoted(crs.toStdString()) + " " + shellQuoted(source) + " 2>&1");
    EXPECT_EQ(same, "1 32616\n");
    EXPECT_NE(runCommand("gdalsrsinfo -o wkt " + shellQuoted(crs.toStdString()) + " 2>&1").find("32616"),
              std::string::npos);
}

// A surface model in a system measured in US survey feet: the points are in metres, and the side
// file describes that system in metres, so that GDAL puts every projected point where the
// geographic export puts it.
TEST(XyzPoints, SideFileOfASystemInFeetDescribesTheMetresWritten)
{
    if (!hasCommand("gdalwarp") || !std::filesystem::exists("/usr/bin/python3"))
        GTEST_SKIP() << "GDAL tools missing";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister();
    TempDir dir;
    const std::string source = privateCopy(dsm, dir.path(), "dsm.tif");
    const std::string feet = (dir / "feet.tif").string();
    runCommand("gdalwarp -q -t_srs EPSG:2965 -r near " + shellQuoted(source) + " " + shellQuoted(feet));
    ASSERT_TRUE(std::filesystem::exists(feet));
    const QString layer = QString::fromStdString(feet);
    const QString projected = QString::fromStdString((dir / "p.xyz.txt").string());
    const QString geographic = QString::fromStdString((dir / "g.xyz.txt").string());
    const QString crs = QString::fromStdString((dir / "p.wkt").string());
    ASSERT_TRUE(writePoints(layer, projected, true, 1.0));
    ASSERT_TRUE(writePoints(layer, geographic, false, 1.0));
    ASSERT_TRUE(exportXyz::writeCrsFile(layer, crs, true));
    // Every projected point through the side file to WGS 84, against the geographic line of the
    // same cell: the count, the largest difference in degrees and the side file's unit.
    const std::string script =
        "import sys\n"
        "from osgeo import osr\n"
        "s = osr.SpatialReference(); s.ImportFromWkt(open(sys.argv[1]).read())\n"
        "t = osr.SpatialReference(); t.ImportFromEPSG(4326)\n"
        "t.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)\n"
        "c = osr.CoordinateTransformation(s, t)\n"
        "n, worst = 0, 0.0\n"
        "for p, g in zip(open(sys.argv[2]), open(sys.argv[3])):\n"
        "    x, y, _ = map(float, p.split()); la, lo, _ = map(float, g.split())\n"
        "    lon, lat, _ = c.TransformPoint(x, y)\n"
        "    n += 1; worst = max(worst, abs(lat - la), abs(lon - lo))\n"
        "print(n > 100, worst < 2e-7, s.GetLinearUnitsName())\n";
    const std::string scriptPath = (dir / "check.py").string();
    {
        QFile file(QString::fromStdString(scriptPath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(script.data(), static_cast<qint64>(script.size()));
    }
    EXPECT_EQ(runCommand("/usr/bin/python3 " + shellQuoted(scriptPath) + " " + shellQuoted(crs.toStdString()) + " " +
                         shellQuoted(projected.toStdString()) + " " + shellQuoted(geographic.toStdString()) + " 2>&1"),
              "True True metre\n");
}

// Geographic points: latitude, longitude with seven decimals where cs2cs puts the projected ones;
// the side file is the fixed WGS 84 text.
TEST(XyzPoints, GeographicPointsAgreeWithCs2cs)
{
    if (!hasCommand("cs2cs"))
        GTEST_SKIP() << "cs2cs missing";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister();
    TempDir dir;
    const std::string source = privateCopy(dsm, dir.path(), "dsm.tif");
    const QString projected = QString::fromStdString((dir / "p.xyz.txt").string());
    const QString geographic = QString::fromStdString((dir / "g.xyz.txt").string());
    ASSERT_TRUE(writePoints(QString::fromStdString(source), projected, true, 1.0));
    ASSERT_TRUE(writePoints(QString::fromStdString(source), geographic, false, 1.0));
    const std::string p = tillora::testing::readFile(projected.toStdString());
    const std::string g = tillora::testing::readFile(geographic.toStdString());
    const std::string converted = runCommand("cs2cs -f %.8f EPSG:32616 EPSG:4326 < " +
                                             shellQuoted(projected.toStdString()));
    std::istringstream expected(converted), ours(g);
    int lines = 0;
    double la, lo, h, gla, glo, gz;
    while (expected >> la >> lo >> h && ours >> gla >> glo >> gz) {
        ++lines;
        EXPECT_NEAR(gla, la, 2e-7);
        EXPECT_NEAR(glo, lo, 2e-7);
        EXPECT_NEAR(gz, h, 1e-9);
    }
    EXPECT_GT(lines, 100);
    EXPECT_EQ(std::count(g.begin(), g.end(), '\n'), std::count(p.begin(), p.end(), '\n'));
    const QString wkt = QString::fromStdString((dir / "g.wkt").string());
    ASSERT_TRUE(exportXyz::writeCrsFile(QString::fromStdString(source), wkt, false));
    EXPECT_EQ(tillora::testing::readFile(wkt.toStdString()), std::string(exportXyz::wgs84Wkt));
    EXPECT_EQ(std::string(exportXyz::wgs84Wkt).size(), 302u);
}

// A cancelled or failed export leaves no points file; an unreadable layer gives no estimate and
// does not end the program.
TEST(XyzPoints, CancelledFailedAndUnreadableLeaveNothing)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister();
    TempDir dir;
    const std::string source = privateCopy(dsm, dir.path(), "dsm.tif");
    const QString points = QString::fromStdString((dir / "c.xyz.txt").string());
    int calls = 0;
    EXPECT_FALSE(writePoints(QString::fromStdString(source), points, true, 0.1, [&](float) {
        return ++calls < 3;
    }));
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(QFile::exists(points));
    const std::string broken = dir.writeFile("broken.tif", "no raster").string();
    EXPECT_FALSE(exportXyz::writeXyzPoints(QString::fromStdString(broken), points, true, 0.1, {0.0, 1.0}, {}));
    EXPECT_FALSE(QFile::exists(points));
    const auto none = exportXyz::estimateFromCells(exportXyz::gridCells(QString::fromStdString(broken), 0.5), 1.0);
    EXPECT_EQ(none.points, 0);
    EXPECT_EQ(none.bytes, 0.0);

    EXPECT_EQ(exportXyz::gridCells(QString::fromStdString(source), 0.0).rows, 0);
    // 608 x 2193 pixels of 0.03128 m at 0.5 m: 38 x 137 cells.
    const auto estimate = exportXyz::estimateFromCells(exportXyz::gridCells(QString::fromStdString(source), 0.5), 0.8);
    EXPECT_EQ(estimate.points, static_cast<qint64>(38 * 137 * 0.8));
    EXPECT_DOUBLE_EQ(estimate.bytes, 38.0 * 137 * 30 * 0.8);
}
