/*
 * Checks mean raster values per zone. The zone image is turned into a matrix by zoneMatrix,
 * computeStatistics gathers a sum and a count for each zone value, meanIndicesByZone divides them
 * and meanIndicesByRow orders the means into eight rows. The main test compares this path with a
 * plain loop over pixels read through GDAL. The others cover stopped and failing runs, the values
 * the matrix drops, and zones without data.
 */
#include "targeted_operations/helpers/ZoneStatistics.h"

#include "targeted_operations/helpers/utils.h"

#include "imageio/TiffReader.h"
#include "kwimage/GridDefinition.h"
#include "testing/SharedData.h"

#include <Eigen/LU>
#include <gdal.h>

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

using corv::tops::ZoneAccumulator;

namespace {

// A run as the statistics service makes it: the zone matrix of the image, (N, N) cells, the
// nearest-neighbour kernel and tiles of 4000 x 4000 pixels.
std::shared_ptr<corv::tops::StatisticsResult> zoneSums(const std::string& path, const corv::image::GridDefinition& grid,
                                                       const QImage& zones, float minValue, float maxValue,
                                                       const std::function<bool(float)>& progress = {})
{
    // The grid is square, so one cell count serves for both sides; the zone image must have that
    // size for its cells to line up with the grid.
    const std::int64_t n = grid.numberOfCells();
    return tops::helpers::computeStatistics(path, {n, n}, grid, 0, {minValue, maxValue},
                                            tops::helpers::zoneMatrix(zones), progress, {4000, 4000});
}

std::unordered_map<int, double> means(const corv::tops::StatisticsResult& result)
{
    // Key 99 is planted so that tests can tell whether meanIndicesByZone empties the map before
    // filling it.
    std::unordered_map<int, double> out{{99, 1.0}}; // cleared first
    tops::helpers::meanIndicesByZone(result, out);
    return out;
}

// Zones by quadrant of the grid, with an empty (251) band, obstacles (250) and outside cells (0).
QImage quadrantZones(int n)
{
    QImage image(n, n, QImage::Format_Grayscale8);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            // The right half adds 1 and the lower half adds 2, giving zones 1 to 4. With n = 20,
            // row 12 and column 3 make 1 + 0 + 2 = 3.
            int v = 1 + (c >= n / 2 ? 1 : 0) + (r >= n / 2 ? 2 : 0);
            // The order of the branches decides where the stripes cross: row 3, column 4 fits the
            // first two conditions and becomes 251. The stripes run through all quadrants, so
            // every zone borders on cells that must be left out.
            if (r % 7 == 3)
                v = 251;
            else if (c % 9 == 4)
                v = 250;
            else if (c % 11 == 5)
                v = 0;
            image.scanLine(r)[c] = static_cast<uchar>(v);
        }
    return image;
}

// Per-zone sums read independently through GDAL: every source pixel goes to the cell that holds
// its centre (the inverse of the grid's cell-to-pixel matrix).
std::map<int, ZoneAccumulator> gdalReference(const std::string& path, const corv::image::GridDefinition& grid,
                                     const QImage& zones, float minValue, float maxValue)
{
    GDALAllRegister();
    GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
    // The function returns a value, and gtest's ASSERT macros work only in functions returning
    // void, hence EXPECT here.
    EXPECT_NE(ds, nullptr);
    const int w = GDALGetRasterXSize(ds), h = GDALGetRasterYSize(ds);
    // The whole first band is held in memory as floats, so the reference involves no tiles or
    // resampling that could hide a mistake on the other side.
    std::vector<float> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    EXPECT_EQ(GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Read, 0, 0, w, h, pixels.data(), w, h, GDT_Float32, 0, 0),
              CE_None);
    GDALClose(ds);
    const Eigen::Matrix3d pixelToGrid = grid.gridToPixelMatrix().inverse();
    const int n = grid.numberOfCells();
    std::map<int, ZoneAccumulator> sums;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Half a pixel is added to reach the pixel's centre, and the trailing 1 lets the 3 x 3
            // matrix apply its shift.
            const Eigen::Vector3d g = pixelToGrid * Eigen::Vector3d(x + 0.5, y + 0.5, 1.0);
            // floor is needed before the cast: a centre at -0.3 must give cell -1 and be rejected,
            // whereas a bare cast would cut it to 0 and count it in the first cell.
            const int c = static_cast<int>(std::floor(g.x())), r = static_cast<int>(std::floor(g.y()));
            if (c < 0 || r < 0 || c >= n || r >= n)
                continue;
            const int zone = zones.constScanLine(r)[c];
            const float v = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
            // NaN needs its own test, since comparisons with it are false and it would slip
            // through both range checks. The limits themselves count as inside. Empty cells, 251,
            // are kept and summed like a zone.
            if (zone == 0 || zone == 250 || std::isnan(v) || v < minValue || v > maxValue)
                continue;
            // The map creates a zeroed entry at a zone's first accepted pixel, so a zone without
            // such pixels is absent from the reference.
            sums[zone].sum += v;
            ++sums[zone].count;
        }
    return sums;
}

TEST(ZoneStatisticsTest, ZoneMeansOfARealDsmMatchAnIndependentGdalRead)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister(); // the program registers the drivers at start-up
    corv::imageio::GeoTiffReader reader(dsm.string());
    const corv::image::GridDefinition grid(reader.geoImageTransform(), 1.0);
    const int n = grid.numberOfCells();
    // A grid without cells would leave the zone image empty and the comparisons with nothing to
    // check.
    ASSERT_GT(n, 0);
    const QImage zones = quadrantZones(n);

    struct Range {
        float min, max;
    };
    // The second range is a tenth as wide and lies inside the first, so it shows whether values
    // outside the limits are really kept out of the sums.
    for (const Range range : {Range{330.0f, 332.0f}, Range{331.0f, 331.2f}}) {
        const auto result = zoneSums(dsm.string(), grid, zones, range.min, range.max);
        ASSERT_TRUE(result);
        const auto& ours = result->zones;
        const auto reference = gdalReference(dsm.string(), grid, zones, range.min, range.max);
        const auto zoneMeans = means(*result);
        ASSERT_FALSE(reference.empty());
        // Outside and obstacle cells must have no entry whatever, not an entry with a count of 0.
        EXPECT_EQ(ours.count(0), 0u);
        EXPECT_EQ(ours.count(250), 0u);
        EXPECT_EQ(zoneMeans.count(99), 0u);
        for (const auto& [zone, sum] : reference) {
            // Asserted first because at() throws for a missing key, which would end the test
            // without naming the zone.
            ASSERT_TRUE(zoneMeans.count(zone)) << zone;
            const double expected = sum.sum / static_cast<double>(sum.count);
            // Both sides count the same cells; resampling into the grid's frame moves single
            // pixels across cell edges, so the means agree to a millimetre, the counts to 2 %.
            EXPECT_NEAR(zoneMeans.at(zone), expected, 1e-3) << "zone " << zone;
            EXPECT_NEAR(static_cast<double>(ours.at(zone).count), static_cast<double>(sum.count), 0.02 * sum.count);
            // A mean of values that all lie within the limits lies there too, so a mean beyond
            // them points to an unfiltered pixel.
            EXPECT_GE(zoneMeans.at(zone), range.min);
            EXPECT_LE(zoneMeans.at(zone), range.max);
        }
        const auto rows = tops::helpers::meanIndicesByRow(zoneMeans);
        EXPECT_EQ(rows[7], zoneMeans.at(251)); // the empty cells' row
        // Row 4 stands for zone 5, which quadrantZones does not use, so it must carry the marker
        // for no value.
        EXPECT_EQ(rows[4], utils::noValue);
    }

    // One zone over the whole grid: the raster's mean (331.0801 m by numpy, shared data README).
    QImage whole(n, n, QImage::Format_Grayscale8);
    whole.fill(1);
    // The same image and grid are used with a single zone, so neither stripes nor quadrants take
    // part and the result can be held against a known figure.
    const auto all = means(*zoneSums(dsm.string(), grid, whole, 330.0f, 332.0f));
    EXPECT_NEAR(all.at(1), 331.0801, 1e-3);
}

TEST(ZoneStatisticsTest, CancelledAndFailedRunsThrow)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    GDALAllRegister(); // the program registers the drivers at start-up
    corv::imageio::GeoTiffReader reader(dsm.string());
    const corv::image::GridDefinition grid(reader.geoImageTransform(), 1.0);
    const QImage zones = quadrantZones(grid.numberOfCells());
    // A progress callback that returns false stops the run, and this must reach the caller as an
    // exception, not as a result with partial sums.
    EXPECT_THROW(zoneSums(dsm.string(), grid, zones, 330, 332, [](float) { return false; }), std::runtime_error);
    // Some exception is required for a file that cannot be opened, but its type is left open.
    EXPECT_ANY_THROW(zoneSums("/nonexistent.tif", grid, zones, 330, 332));
    // Without a zone matrix no cell takes part.
    EXPECT_TRUE(zoneSums(dsm.string(), grid, QImage(), 330, 332)->zones.empty());
}

TEST(ZoneStatisticsTest, ZoneMatrixLeavesOutOutsideAndObstacleCells)
{
    QImage image(4, 1, QImage::Format_Grayscale8);
    const uchar values[] = {0, 3, 250, 251};
    // The image is one row of four cells, so a single scan line takes the whole array.
    std::copy(std::begin(values), std::end(values), image.scanLine(0));
    const cv::Mat zones = tops::helpers::zoneMatrix(image);
    // The type is checked before at is used, because at reads the memory as the type it is told
    // without converting.
    ASSERT_EQ(zones.type(), CV_8UC1);
    ASSERT_EQ(zones.rows, 1);
    ASSERT_EQ(zones.cols, 4);
    EXPECT_EQ(zones.at<std::uint8_t>(0, 0), 0);
    EXPECT_EQ(zones.at<std::uint8_t>(0, 1), 3);
    // Outside and obstacle cells both become 0, the value that takes no part, while empty cells
    // keep 251 so that they get a mean of their own.
    EXPECT_EQ(zones.at<std::uint8_t>(0, 2), 0);
    EXPECT_EQ(zones.at<std::uint8_t>(0, 3), 251);
}

TEST(ZoneStatisticsTest, MeansWithoutValuesAndRows)
{
    corv::tops::StatisticsResult result;
    // The pairs are sum and count: 10 / 4 = 2.5 for zone 1 and 6 / 2 = 3 for the empty cells. Zone
    // 3 has a count of 0 and must give noValue instead of dividing by it.
    result.zones = {{1, {10.0, 4}}, {3, {0.0, 0}}, {251, {6.0, 2}}, {9, {1, 1}}};
    const auto zoneMeans = means(result);
    EXPECT_EQ(zoneMeans.at(1), 2.5);
    EXPECT_EQ(zoneMeans.at(3), utils::noValue);
    const auto rows = tops::helpers::meanIndicesByRow(zoneMeans);
    // Zones 1 to 7 fill the first seven rows and 251 the eighth. Zone 9 has a mean of 1 but no
    // row, so that value must not appear.
    EXPECT_EQ(rows, (std::vector<double>{2.5, utils::noValue, utils::noValue, utils::noValue, utils::noValue,
                                         utils::noValue, utils::noValue, 3.0}));
}

} // namespace
