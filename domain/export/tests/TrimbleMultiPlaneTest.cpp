// The Trimble multi-plane file of the field surface model read back by its layout: heights
// against gdallocationinfo on GDAL's own reduction of EX_DSM1, positions through cs2cs.
#include "export/trimble/TrimbleMultiPlane.h"
#include "imageio/TiffReader.h"

#include "ExportFileChecks.h"
#include "testing/Command.h"
#include "testing/DecimalCommaLocale.h"
#include "testing/LogCapture.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal.h>
#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <sstream>
#include <vector>

using exportChecks::privateCopy;
using exportChecks::shellQuoted;
using tillora::testing::hasCommand;
using tillora::testing::runCommand;
using tillora::testing::TempDir;

namespace {

// Pixel size of the surface model in metres. Offsets in the exported file are metres, so the tests
// multiply pixel distances by these and divide by them to get back to rows and columns.
constexpr double px = exportChecks::kDsmPixelX, py = exportChecks::kDsmPixelY;

// Row comes first here, while the point lists for gdallocationinfo further down are written column
// first.
corv::coordinates::LatLng latLngOfPixel(double row, double col) { return exportChecks::dsmLatLngOfPixel(row, col); }

// Splits at tabs so that the number of fields tells the record types apart: 6 for the benchmark, 5
// for a boundary vertex, 4 for a grid point. A tab at the end of a line adds no empty field, and
// the newline that ends the text adds no extra line.
std::vector<std::vector<std::string>> splitLines(const std::string& text)
{
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> values;
        std::istringstream fields(line);
        std::string value;
        while (std::getline(fields, value, '\t'))
            values.push_back(value);
        lines.push_back(values);
    }
    return lines;
}

} // namespace

TEST(TrimbleMultiPlane, DegreesMinutesSeconds)
{
    // 0.5105 degrees is 30.63 minutes, and 0.63 minutes is 37.8 seconds. Whole seconds are written
    // without decimals, as the next cases show.
    EXPECT_EQ(exportTrimble::toDms(46.5105, true), QString("N46:30:37.8"));
    EXPECT_EQ(exportTrimble::toDms(7.25, false), QString("E7:15:0"));
    // Zero is not treated alike on both axes: a longitude of 0 gets W, a latitude of 0 gets N. E
    // therefore needs a value above zero.
    EXPECT_EQ(exportTrimble::toDms(0.0, false), QString("W0:0:0"));
    EXPECT_EQ(exportTrimble::toDms(0.0, true), QString("N0:0:0"));
    // The letter carries the sign; the degrees are those of the absolute value, so -33.5 gives
    // 33:30 and not -34:30.
    EXPECT_EQ(exportTrimble::toDms(-33.5, true), QString("S33:30:0"));
}

TEST(TrimbleMultiPlane, HeightsAreTheSurfaceModelsAtTheWrittenPositions)
{
    if (!hasCommand("cs2cs") || !hasCommand("gdallocationinfo") || !hasCommand("gdal_translate"))
        GTEST_SKIP() << "GDAL or PROJ tools missing";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister();
    TempDir dir;
    const std::string source = privateCopy(dsm, dir.path(), "dsm.tif");
    // 608 x 2193 pixels: an overview at a quarter, 152 x 548, as GDAL's nearest reduction.
    const std::string reduced = (dir / "reduced.tif").string();
    // Only 2192 of the 2193 rows go in, because 2192 / 4 is exactly 548. With the odd last row
    // included, the reduced pixels would no longer cover exact 4 x 4 blocks and nearest sampling
    // could pick other source pixels.
    runCommand("gdal_translate -q -r nearest -srcwin 0 0 608 2192 -outsize 152 548 " + shellQuoted(source) + " " +
               shellQuoted(reduced));
    // Takes lines of "column row" in pixels of the reduced raster, not of the source.
    // gdallocationinfo prints one value per input line in the same order, so callers can match
    // results to points by position.
    const auto valueAt = [&](const std::string& colRows) {
        const std::string list = dir.writeFile("points.txt", colRows).string();
        return runCommand("gdallocationinfo -valonly " + shellQuoted(reduced) + " < " + shellQuoted(list));
    };

    exportTrimble::Input input;
    // Both 1000 and 300 divide by 4, so the snapped corner is also a corner of the reduced raster.
    input.benchmark = latLngOfPixel(1000.3, 300.2); // snaps to the corner (row 1000, column 300)
    input.dsmPath = QString::fromStdString(source);
    input.outputPath = QString::fromStdString((dir / "field.txt").string());
    corv::geometry::Geometry<> square;
    square.kind = corv::geometry::GeometryKind::POLYGON;
    // The ring is closed by repeating its first vertex, and the export writes that repeat too:
    // five points here give five "B" lines.
    square.parts.push_back({{latLngOfPixel(900, 200), latLngOfPixel(900, 400), latLngOfPixel(1100, 400),
                             latLngOfPixel(1100, 200), latLngOfPixel(900, 200)},
                            {}});
    input.boundary.push_back(square);
    ASSERT_EQ(exportTrimble::writeTrimbleMultiPlane(input, {}), exportTrimble::Outcome::SUCCESS);
    const std::string text = tillora::testing::readFile(input.outputPath.toStdString());
    // splitLines breaks at the newline character alone, so a carriage return would stay hidden in
    // the last field. It is looked for in the raw text instead.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const auto lines = splitLines(text);
    // One benchmark and five vertices take the first six lines, so a seventh means there is at
    // least one grid point. The fixed indices below rely on this.
    ASSERT_GT(lines.size(), 6u);

    // The benchmark: its overview pixel (250, 75).
    ASSERT_EQ(lines[0].size(), 6u);
    // The benchmark's number is padded to four digits; the numbers after it are plain, "2" and not
    // "0002".
    EXPECT_EQ(lines[0][0], "0001");
    EXPECT_EQ(lines[0][1], "0.000");
    EXPECT_EQ(lines[0][2], "0.000");
    EXPECT_EQ(lines[0][5], "0.000");
    // rfind with start position 0 can match only at the very beginning, so this tests for a
    // prefix.
    EXPECT_EQ(lines[0][4].rfind("MB N", 0), 0u) << lines[0][4];
    EXPECT_NE(lines[0][4].find(" / W"), std::string::npos) << lines[0][4];
    // Column before row: 300 / 4 = 75 and 1000 / 4 = 250. The tolerance is the rounding error of a
    // value written with three decimals.
    EXPECT_NEAR(std::stod(lines[0][3]), std::stod(valueAt("75 250\n")), 0.0005);

    // Boundary vertices: easting then northing offsets (metres), "B".
    const double expected[5][2] = {{-100, 100}, {100, 100}, {100, -100}, {-100, -100}, {-100, 100}};
    std::string vertexPixels;
    for (int i = 0; i < 5; ++i) {
        const auto& l = lines[1 + i];
        ASSERT_EQ(l.size(), 5u);
        EXPECT_EQ(l[0], std::to_string(2 + i));
        EXPECT_EQ(l[4], "B");
        EXPECT_NEAR(std::stod(l[1]), expected[i][0] * px, 1e-3);
        EXPECT_NEAR(std::stod(l[2]), expected[i][1] * py, 1e-3);
        // Turns an offset back into a reduced pixel. The first vertex gives column (300 - 100) / 4
        // = 50 and row (1000 - 100) / 4 = 225. The operands divide evenly, so the integer division
        // loses nothing.
        vertexPixels += std::to_string((300 + static_cast<int>(expected[i][0])) / 4) + " " +
                        std::to_string((1000 - static_cast<int>(expected[i][1])) / 4) + "\n";
    }
    std::istringstream vertexValues(valueAt(vertexPixels));
    for (int i = 0; i < 5; ++i) {
        double v;
        vertexValues >> v;
        EXPECT_NEAR(std::stod(lines[1 + i][3]), v, 0.0005) << i;
    }

    // Grid points: northing then easting offsets of the overview pixels' corners, numbered on.
    std::string gridPixels;
    std::vector<double> gridHeights;
    // Numbering runs on from the boundary: index 6 holds point 7.
    for (size_t i = 6; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].size(), 4u) << i;
        EXPECT_EQ(lines[i][0], std::to_string(i + 1));
        // The inverse of the offset calculation: 100 * py metres north gives row 900. Rounding to
        // the nearest pixel absorbs the error of the written decimals. Field 1 is northing here,
        // whereas in a boundary line it is easting.
        const long row = 1000 - std::lround(std::stod(lines[i][1]) / py);
        const long col = 300 + std::lround(std::stod(lines[i][2]) / px);
        // A point off the 4-pixel raster would be truncated to a neighbouring pixel by the
        // divisions below and compared with the wrong height, so the test stops here instead.
        ASSERT_EQ(row % 4, 0);
        ASSERT_EQ(col % 4, 0);
        gridPixels += std::to_string(col / 4) + " " + std::to_string(row / 4) + "\n";
        gridHeights.push_back(std::stod(lines[i][3]));
    }
    std::istringstream gridValues(valueAt(gridPixels));
    // Mismatches are counted rather than expected one by one, so a general error gives one failure
    // and not tens of thousands.
    size_t differing = 0;
    for (double h : gridHeights) {
        double v = 0;
        gridValues >> v;
        differing += std::abs(h - v) > 0.0005;
    }
    EXPECT_EQ(differing, 0u);
    // The square covers 200 x 200 source pixels, which is 50 x 50 = 2500 reduced ones. More than
    // 10000 points can't come from the field alone.
    EXPECT_GT(gridHeights.size(), 10000u);
    // The grid is the whole surface model's overview, not the field alone: one line for every
    // reduced pixel within the model's full-resolution value range, as GDAL reads them.
    {
        GDALDatasetH full = GDALOpen(source.c_str(), GA_ReadOnly);
        GDALDatasetH small = GDALOpen(reduced.c_str(), GA_ReadOnly);
        ASSERT_TRUE(full && small);
        double range[2] = {0, 0};
        // FALSE asks for an exact scan instead of an estimate. GDAL leaves nodata pixels out of
        // the minimum and maximum, so a nodata value outside this range drops out of the count
        // below.
        ASSERT_EQ(GDALComputeRasterMinMax(GDALGetRasterBand(full, 1), FALSE, range), CE_None);
        const int cols = GDALGetRasterXSize(small), rows = GDALGetRasterYSize(small);
        std::vector<float> values(static_cast<size_t>(cols) * rows);
        ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(small, 1), GF_Read, 0, 0, cols, rows, values.data(), cols, rows,
                               GDT_Float32, 0, 0),
                  CE_None);
        // Nearest reduction copies source values, so a valid pixel can't fall outside the range.
        // NaN fails both comparisons and is not counted.
        const auto inRange = std::count_if(values.begin(), values.end(),
                                           [&](float v) { return v >= range[0] && v <= range[1]; });
        EXPECT_EQ(gridHeights.size(), static_cast<size_t>(inRange));
        GDALClose(small);
        GDALClose(full);
    }

    // Imperial: heights in feet, offsets still in metres.
    input.imperial = true;
    // A new name keeps the metric result apart; the rest of the input is reused unchanged.
    input.outputPath = QString::fromStdString((dir / "feet.txt").string());
    ASSERT_EQ(exportTrimble::writeTrimbleMultiPlane(input, {}), exportTrimble::Outcome::SUCCESS);
    const auto feet = splitLines(tillora::testing::readFile(input.outputPath.toStdString()));
    // Equal line counts make the last lines of both files the same point, which the comparisons
    // below need.
    ASSERT_EQ(feet.size(), lines.size());
    // The metric height is already rounded: 0.0005 m is about 0.0016 ft, hence a wider tolerance
    // than for metres.
    EXPECT_NEAR(std::stod(feet[0][3]), std::stod(lines[0][3]) / 0.3048, 0.002);
    // Offsets are compared as text, so even a change in the number of decimals would show.
    EXPECT_EQ(feet[1][1], lines[1][1]);
    EXPECT_NEAR(std::stod(feet.back()[3]), std::stod(lines.back()[3]) / 0.3048, 0.002);
    EXPECT_EQ(feet.back()[1], lines.back()[1]);

    // Under a decimal-comma locale (as a Qt program takes the user's) the file is the same text:
    // a controller reads "." as the decimal separator.
    if (!tillora::testing::useDecimalCommaLocale((dir / "locales").string()))
        GTEST_SKIP() << "no decimal-comma locale can be made here";
    // Back to metres, as the result is compared with the text of the first export.
    input.imperial = false;
    input.outputPath = QString::fromStdString((dir / "comma.txt").string());
    const auto outcome = exportTrimble::writeTrimbleMultiPlane(input, {});
    // Reset before the assertion: a failing ASSERT returns at once and would leave the
    // process-wide locale to later tests.
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(outcome, exportTrimble::Outcome::SUCCESS);
    EXPECT_EQ(tillora::testing::readFile(input.outputPath.toStdString()), text);
}

// A cancelled run and a boundary that leaves the surface model end unsuccessfully and leave no
// file; an earlier file of the same name stays as it was.
TEST(TrimbleMultiPlane, CancelledOrInvalidRunsLeaveNoPartialFile)
{
    if (!hasCommand("cs2cs"))
        GTEST_SKIP() << "cs2cs missing";
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister();
    TempDir dir;
    exportTrimble::Input input;
    input.benchmark = latLngOfPixel(1000, 300);
    input.dsmPath = QString::fromStdString(privateCopy(dsm, dir.path(), "dsm.tif"));
    input.outputPath = QString::fromStdString((dir / "field.txt").string());
    int calls = 0;
    // The progress callback cancels by returning false. Calls one to four return true and the
    // fifth returns false, so the export is stopped after it has begun reporting progress.
    EXPECT_EQ(exportTrimble::writeTrimbleMultiPlane(input, [&](float) { return ++calls < 5; }),
              exportTrimble::Outcome::CANCELLED);
    EXPECT_FALSE(QFile::exists(input.outputPath));

    // This is the path in input.outputPath, so the failing exports below are all aimed at an
    // existing file.
    const std::string earlier = dir.writeFile("field.txt", "earlier\n").string();
    corv::geometry::Geometry<> outside;
    outside.kind = corv::geometry::GeometryKind::POLYGON;
    // Column 5000 is far beyond the model's 608 columns, while the other two vertices lie inside.
    // One vertex without a height is enough to refuse the whole boundary.
    outside.parts.push_back({{latLngOfPixel(900, 200), latLngOfPixel(900, 5000), latLngOfPixel(1100, 200)}, {}});
    input.boundary.push_back(outside);
    // Each failure says why in the program's log, at its level (critical 0, warning 2).
    tillora::testing::LogCapture log(2);
    EXPECT_EQ(exportTrimble::writeTrimbleMultiPlane(input, {}), exportTrimble::Outcome::INVALID_BOUNDARY);
    EXPECT_EQ(tillora::testing::readFile(earlier), "earlier\n");
    EXPECT_TRUE(log.contains("TrimbleMultiPlaneConverter: failed while trying to get a value for a boundary vertice!"))
        << log.text();

    // Without the boundary, the benchmark 500 rows above the top edge is the only bad input left.
    input.boundary.clear();
    input.benchmark = latLngOfPixel(-500, 300);
    EXPECT_EQ(exportTrimble::writeTrimbleMultiPlane(input, {}), exportTrimble::Outcome::FAILED);
    EXPECT_TRUE(log.contains("TrimbleMultiPlaneConverter: master benchmark coordinate is out of range!")) << log.text();
    // One byte is no raster, so opening fails. The benchmark is still out of range, yet the
    // message expected is the one about opening.
    input.dsmPath = QString::fromStdString(dir.writeFile("broken.tif", "x").string());
    EXPECT_EQ(exportTrimble::writeTrimbleMultiPlane(input, {}), exportTrimble::Outcome::FAILED);
    EXPECT_EQ(tillora::testing::readFile(earlier), "earlier\n");
    // The newline in the searched text makes sure that nothing follows the path.
    EXPECT_TRUE(log.contains("TrimbleMultiPlaneConverter: could not open dsm layer: " + input.dsmPath.toStdString() + "\n"))
        << "the line ends with the path: " << log.text();
}

// An untiled surface model wider than 32768 pixels is never read finer than every second pixel:
// 40000 x 2 pixels would fit the overview's budget at full resolution, but the grid holds one
// point per 2 x 2 pixels, 2 m apart on this 1 m raster.
TEST(TrimbleMultiPlane, WideUntiledSurfaceModelIsReadAtTheReadersMinimumScale)
{
    if (!hasCommand("gdal_create") || !hasCommand("gdalinfo"))
        GTEST_SKIP() << "GDAL tools missing";
    GDALAllRegister();
    TempDir dir;
    const std::string wide = (dir / "wide.tif").string();
    // 40000 m over 40000 columns and 2 m over 2 rows give 1 m pixels in a UTM zone, so pixel
    // distances can be read directly as metres.
    runCommand("gdal_create -q -of GTiff -ot Float32 -outsize 40000 2 -bands 1 -burn 100 -a_srs EPSG:32617 "
               "-a_ullr 500000 4500002 540000 4500000 -co TILED=NO " + shellQuoted(wide));
    // Confirms that the raster was really made in this size before the export is judged by it.
    ASSERT_NE(runCommand("gdalinfo " + shellQuoted(wide)).find("Size is 40000, 2"), std::string::npos);
    const corv::imageio::GeoTiffReader reader(wide);
    exportTrimble::Input input;
    input.dsmPath = QString::fromStdString(wide);
    // Row 0, column 100: on the top edge, 100 m east of the left one. The reader's own transform
    // supplies the position, so cs2cs is not needed here.
    input.benchmark = reader.geoImageTransform().pixelToLatLng(0, 100);
    input.outputPath = QString::fromStdString((dir / "wide.txt").string());
    ASSERT_EQ(exportTrimble::writeTrimbleMultiPlane(input, {}), exportTrimble::Outcome::SUCCESS);
    const auto lines = splitLines(tillora::testing::readFile(input.outputPath.toStdString()));
    std::vector<double> eastings;
    // Four fields mark a grid point, which skips the benchmark line; field 2 is its easting.
    for (const auto& line : lines)
        if (line.size() == 4)
            eastings.push_back(std::stod(line[2]));
    // 40000 / 2 columns by 2 / 2 rows is 20000 points; full resolution would give 80000. The
    // assertion also guards the two indices below.
    ASSERT_EQ(eastings.size(), 20000u) << "one grid point per 2 x 2 pixels";
    // Consecutive lines run along a row. The tolerance holds the offsets to the raster's projected
    // metres: at the zone's central scale of 0.9996, 100 m on the map is 100.04 m on the ground.
    EXPECT_NEAR(eastings[1] - eastings[0], 2.0, 1e-3);
    EXPECT_NEAR(eastings[0], -100.0, 1e-3) << "the first grid corner, 100 m west of the benchmark";
}
