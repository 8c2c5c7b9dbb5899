/*
 * Checks the statistics, point values and line walks of corv::agIndex against two references:
 * GDAL's command-line tools and rasters filled from a formula. The first tests read a shared
 * raster and compare with fixed numbers and, when the tool prints anything, with GDAL's answer.
 * The later ones mostly write small GeoTIFFs through floatRaster and lay shapes over them with
 * pixelCorner, rectangle and line; these share floatRaster's origin and 1 m pixels, so the pixels
 * hit can be counted by hand. Whether a bad input gives an empty result or an exception is part of
 * what is tested.
 */
#include "agIndex/files/IndexStatistics.h"

#include "IndexTestData.h"
#include "agIndex/files/IndexComputation.h"
#include "testing/TempDir.h"

#include "testing/SharedData.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Returns what the command writes to standard output. A pipe that cannot be opened and a command
// that prints nothing both give an empty string, and the exit status is dropped; callers take
// empty as "tool not installed" and leave out the comparison.
std::string run(const std::string& command)
{
    std::array<char, 4096> buffer{};
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        return {};
    // fgets takes at most 4095 characters at a time, so a longer line arrives in pieces that are
    // joined here.
    while (std::fgets(buffer.data(), buffer.size(), pipe.get()))
        output += buffer.data();
    return output;
}

// Reads the number behind the first "key=" in the text; stod stops at the first character that is
// not part of it, so the rest of the output does no harm. A missing key gives NaN, which fails any
// EXPECT_NEAR instead of passing unnoticed.
double statisticOf(const std::string& gdalinfo, const std::string& key)
{
    const auto at = gdalinfo.find(key + "=");
    return at == std::string::npos ? std::nan("") : std::stod(gdalinfo.substr(at + key.size() + 1));
}

// A group without geometries selects the whole raster: the first test expects all 559 x 2017
// pixels from it.
const corv::geometry::GeometryGroup<corv::coordinates::LatLng> kWholeRaster;

} // namespace

TEST(IndexStatisticsTest, WholeDsmAgreesWithGdal)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    float last = 0.0f;
    const auto statistics = corv::agIndex::computeStatistics(
        dsm.string(), kWholeRaster, {}, corv::image::DimensionsT(0, 0),
        [&](float fraction) {
            // Progress may stand still but not go back, and the last report has to be exactly 1,
            // which is checked after the call. Returning true lets the computation go on; false
            // cancels it, as the next test does.
            EXPECT_GE(fraction, last);
            last = fraction;
            return true;
        },
        {1, 0});
    EXPECT_EQ(statistics.count, 559u * 2017u);
    EXPECT_NEAR(statistics.mean, 331.0638, 0.001);
    EXPECT_NEAR(statistics.min, 330.902, 0.001);
    EXPECT_NEAR(statistics.max, 331.187, 0.001);
    EXPECT_FLOAT_EQ(last, 1.0f);

    // gdalinfo -stats without writing beside the shared file.
    const std::string gdal = run("GDAL_PAM_ENABLED=NO gdalinfo -stats '" + dsm.string() + "' 2>/dev/null");
    // Empty output means there is no gdalinfo to compare with; the fixed numbers above still hold
    // the test up.
    if (!gdal.empty()) {
        EXPECT_NEAR(statistics.mean, statisticOf(gdal, "STATISTICS_MEAN"), 1e-3);
        EXPECT_NEAR(statistics.stdDev, statisticOf(gdal, "STATISTICS_STDDEV"), 1e-3);
    }
}

TEST(IndexStatisticsTest, RangeCancellationAndUnsupportedGroups)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    const auto inRange = corv::agIndex::computeStatistics(dsm.string(), kWholeRaster, {331.0f, 331.1f},
                                                          corv::image::DimensionsT(256, 256), {}, {2, 2});
    ASSERT_TRUE(inRange.count > 0);
    EXPECT_GE(inRange.min, 331.0);
    // The upper bound is passed as a float, and 331.1f is not exactly 331.1: floats near 331 are
    // about 3e-5 apart, hence the allowance of 1e-4. 331.0 is exact in a float and needs none.
    EXPECT_LE(inRange.max, 331.1 + 1e-4);
    EXPECT_LT(inRange.count, 559u * 2017u);

    // A callback that refuses at its first report leaves an empty result with a NaN mean, not the
    // statistics of the tiles read so far.
    const auto cancelled = corv::agIndex::computeStatistics(dsm.string(), kWholeRaster, {},
                                                            corv::image::DimensionsT(64, 64),
                                                            [](float) { return false; }, {1, 1});
    EXPECT_FALSE(cancelled.count > 0);
    EXPECT_TRUE(std::isnan(cancelled.mean));

    // A point group is answered with an empty result, whereas a file that cannot be opened throws.
    corv::geometry::GeometryGroup<corv::coordinates::LatLng> points(1);
    points[0].kind = corv::geometry::POINT;
    EXPECT_FALSE(corv::agIndex::computeStatistics(dsm.string(), points, {}, {}, {}, {}).count > 0);
    EXPECT_ANY_THROW(corv::agIndex::computeStatistics("/nonexistent.tif", kWholeRaster, {}, {}, {}, {}));
}

TEST(IndexStatisticsTest, PolygonStatisticsCountOnlyInsidePixels)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    // A small square around the raster centre (89d32'30.63"W, 44d07'07.91"N).
    const double lat = 44.0 + 7.0 / 60 + 7.91 / 3600;
    const double lon = -(89.0 + 32.0 / 60 + 30.63 / 3600);
    // Half the side in degrees. The full side of 0.0001 degrees is 11.13 m north to south and,
    // times cos(44.12 degrees) = 0.718, 7.99 m east to west.
    const double d = 0.00005;
    corv::geometry::GeometryGroup<corv::coordinates::LatLng> square(1);
    square[0].kind = corv::geometry::POLYGON;
    square[0].parts.resize(1);
    // The ring is closed by repeating its first vertex.
    square[0].parts[0].outer = {{lat + d, lon - d}, {lat + d, lon + d}, {lat - d, lon + d}, {lat - d, lon - d},
                                {lat + d, lon - d}};
    const auto inside = corv::agIndex::computeStatistics(dsm.string(), square, {}, {}, {}, {});
    ASSERT_TRUE(inside.count > 0);
    // About 11.1 m x 8 m of 3.4 cm pixels.
    const double expected = (2 * d * 111320.0) * (2 * d * 111320.0 * std::cos(lat * M_PI / 180)) / (0.034 * 0.034);
    // 88.96 m2 over 0.001156 m2 per pixel is about 77,000 pixels; the 5 % leaves room for the
    // rounded pixel size and metres per degree.
    EXPECT_NEAR(static_cast<double>(inside.count), expected, expected * 0.05);
    // The minimum and maximum of the whole raster, 330.902 and 331.187, lie just inside these
    // bounds, so values from a part of it must too.
    EXPECT_GT(inside.min, 330.9);
    EXPECT_LT(inside.max, 331.19);
}

TEST(IndexStatisticsTest, PointValuesAgreeWithGdallocationinfo)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    const double lat = 44.0 + 7.0 / 60 + 7.91 / 3600;
    const double lon = -(89.0 + 32.0 / 60 + 30.63 / 3600);
    const auto value = corv::agIndex::valueAtPoint(dsm.string(), {lat, lon}, 0.0);
    ASSERT_TRUE(value.has_value());
    std::ostringstream command;
    // The default of 6 significant digits would print the longitude as -89.5418, over 3 m away or
    // about 100 pixels. gdallocationinfo takes longitude before latitude, the reverse of LatLng.
    command.precision(12);
    command << "gdallocationinfo -valonly -wgs84 '" << dsm.string() << "' " << lon << " " << lat << " 2>/dev/null";
    const std::string gdal = run(command.str());
    if (!gdal.empty()) { // weighted 3 x 3 mean around the same pixel: within the local relief
        EXPECT_NEAR(*value, std::stod(gdal), 0.02);
    }
    // A position outside the raster gives no value and does not throw.
    EXPECT_FALSE(corv::agIndex::valueAtPoint(dsm.string(), {0.0, 0.0}, 0.0).has_value());
}

namespace {

// A float raster in UTM 32N with 1 m pixels, top-left corner at (500000, 5000000); f(row, col).
template <class F>
std::filesystem::path floatRaster(const std::filesystem::path& path, std::int64_t rows, std::int64_t cols, F&& f)
{
    corv::image::Image<float> img;
    img.resizeFilled(1, rows, cols, true, 0.0f);
    img.setBandInfos({corv::image::BandInfo(corv::image::BandType::Index)});
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < cols; ++c)
            img.band(0).pixels(r, c) = static_cast<float>(f(r, c));
    Eigen::Matrix3d matrix;
    // Maps (column, row, 1) to easting and northing: column 20, row 10 lands on (500020, 4999990).
    // The -1 makes northing fall as rows grow; pixelCorner repeats this mapping and has to change
    // with it.
    matrix << 1, 0, 500000, 0, -1, 5000000, 0, 0, 1;
    corv::imageio::TiffWriterOptions options;
    corv::imageio::GeoTiffWriter writer(path.string(), "EPSG:32632", matrix, rows, cols, img.bandInfos(),
                                        corv::image::Float32, options);
    writer.write(img, 0, 0);
    writer.flush(false, true);
    return path;
}

// Whole numbers give the top-left corner of that pixel, fractions a place inside it, and negative
// or too large ones a place off the raster.
corv::coordinates::LatLng pixelCorner(double row, double col)
{
    static const corv::coordinates::ProjectedCoordinates utm("EPSG:32632");
    return utm.metersToLatLng(corv::coordinates::CrsPoint(500000 + col, 5000000 - row));
}

// Takes in rows r0 to r1 - 1 and columns c0 to c1 - 1, because r1 and c1 name the corner where the
// next pixel begins.
corv::geometry::GeometryGroup<corv::coordinates::LatLng> rectangle(double r0, double c0, double r1, double c1)
{
    corv::geometry::GeometryGroup<corv::coordinates::LatLng> group(1);
    group[0].kind = corv::geometry::POLYGON;
    group[0].parts.resize(1);
    group[0].parts[0].outer = {pixelCorner(r0, c0), pixelCorner(r0, c1), pixelCorner(r1, c1), pixelCorner(r1, c0),
                               pixelCorner(r0, c0)};
    return group;
}

// Pixel centres as line vertices.
corv::geometry::GeometryGroup<corv::coordinates::LatLng> line(std::vector<std::pair<double, double>> rowCols)
{
    corv::geometry::GeometryGroup<corv::coordinates::LatLng> group(1);
    group[0].kind = corv::geometry::LINE;
    group[0].parts.resize(1);
    // The offset of 0.3 keeps a vertex clear of the pixel's edges, so that the small error of
    // going through latitude and longitude cannot move it to a neighbour: (2, 12) becomes (2.3,
    // 12.3).
    for (const auto& [r, c] : rowCols)
        group[0].parts[0].outer.push_back(pixelCorner(r + 0.3, c + 0.3));
    return group;
}

} // namespace

class IndexStatisticsFiles : public tillora::testing::TempDirTest {};

// Rectangles on pixel corners select exactly the pixels of the matching array slice.
TEST_F(IndexStatisticsFiles, PixelCornerRectanglesAreSlices)
{
    const auto raster = floatRaster(tempDir / "ramp.tif", 300, 200, [](auto r, auto c) { return std::sin(0.1 * r) + 0.01 * c; });
    // The last rectangle runs past the 200 columns and is cut to 2 rows x 10 columns = 20 pixels;
    // the loops below cut it with std::min. A line that leaves the raster throws instead.
    for (const auto& [r0, c0, r1, c1] : std::vector<std::array<int, 4>>{{0, 0, 10, 10}, {17, 33, 290, 151}, {5, 190, 7, 250}}) {
        const auto stats = corv::agIndex::computeStatistics(raster.string(), rectangle(r0, c0, r1, c1), {},
                                                            corv::image::DimensionsT(64, 64), {}, {1, 3});
        double sum = 0, squares = 0, n = 0;
        for (int r = r0; r < std::min(r1, 300); ++r)
            for (int c = c0; c < std::min(c1, 200); ++c) {
                // The raster stores floats, so the reference has to round the same way before it
                // sums in double; the means are compared to 1e-9.
                const double v = static_cast<float>(std::sin(0.1 * r) + 0.01 * c);
                sum += v;
                squares += v * v;
                ++n;
            }
        const double mean = sum / n;
        ASSERT_EQ(stats.count, static_cast<std::uint64_t>(n)) << r0 << " " << c0;
        EXPECT_NEAR(stats.mean, mean, 1e-9);
        // The deviation divides by n, not n - 1.
        EXPECT_NEAR(stats.stdDev, std::sqrt(squares / n - mean * mean), 1e-6);
    }
    // A polygon outside the raster reads nothing.
    EXPECT_EQ(corv::agIndex::computeStatistics(raster.string(), rectangle(500, 500, 600, 600), {}, {}, {}, {}).count, 0u);
}

TEST_F(IndexStatisticsFiles, BoundsConstantsAndNaN)
{
    const auto constant = floatRaster(tempDir / "c.tif", 20, 20, [](auto, auto) { return 2.5; });
    // Both ends of the value range are inclusive: with 2.5 as lower and upper bound all 20 x 20
    // pixels still count. 2.5 is exact in a float, which allows the exact comparisons below.
    const auto s = corv::agIndex::computeStatistics(constant.string(), kWholeRaster, {2.5f, 2.5f}, {}, {}, {});
    EXPECT_EQ(s.count, 400u);
    EXPECT_EQ(s.stdDev, 0.0);
    EXPECT_EQ(s.coefficientOfVariation, 0.0);
    const auto zero = floatRaster(tempDir / "z.tif", 20, 20, [](auto, auto) { return 0.0; });
    // The coefficient of variation divides by the mean, so a mean of zero gives NaN.
    EXPECT_TRUE(std::isnan(corv::agIndex::computeStatistics(zero.string(), kWholeRaster, {}, {}, {}, {}).coefficientOfVariation));
    // A raster that cannot be opened is the caller's error too.
    const auto missing = (tempDir / "missing.tif").string();
    EXPECT_ANY_THROW(corv::agIndex::computeStatistics(missing, kWholeRaster, {}, {}, {}, {}));
    EXPECT_ANY_THROW(corv::agIndex::valueAtPoint(missing, {0.0, 0.0}, 0.0));
    const auto nan = floatRaster(tempDir / "n.tif", 20, 20, [](auto, auto) { return std::nan(""); });
    const auto none = corv::agIndex::computeStatistics(nan.string(), kWholeRaster, {}, {}, {}, {});
    EXPECT_EQ(none.count, 0u);
    EXPECT_TRUE(std::isnan(none.mean));
    // Infinities are left out just as NaN is, and one of the three pixels remains.
    const auto inf = floatRaster(tempDir / "i.tif", 1, 3, [](auto, auto c) { return c == 0 ? INFINITY : (c == 1 ? -INFINITY : 1.0); });
    EXPECT_EQ(corv::agIndex::computeStatistics(inf.string(), kWholeRaster, {}, {}, {}, {}).count, 1u);
    // Different tile sizes agree.
    const auto ramp = floatRaster(tempDir / "r.tif", 130, 70, [](auto r, auto c) { return r * 0.5 - c; });
    // 130 = 8 x 16 + 2 and 70 = 4 x 16 + 6, so tiles of 16 leave partial ones at both edges. Count
    // and extremes must match exactly; mean and deviation may differ in the last digits because
    // the order of summing changes.
    const auto a = corv::agIndex::computeStatistics(ramp.string(), kWholeRaster, {}, {16, 16}, {}, {2, 4});
    const auto b = corv::agIndex::computeStatistics(ramp.string(), kWholeRaster, {}, {0, 0}, {}, {1, 1});
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.min, b.min);
    EXPECT_EQ(a.max, b.max);
    EXPECT_NEAR(a.mean, b.mean, 1e-9);
    EXPECT_NEAR(a.stdDev, b.stdDev, 1e-9);
}

TEST_F(IndexStatisticsFiles, LinesCountSharedVerticesOnce)
{
    // The value tells the position: 302 is row 3, column 2. There are fewer than 100 columns, so
    // no two pixels share a value.
    const auto raster = floatRaster(tempDir / "l.tif", 50, 60, [](auto r, auto c) { return 100 * r + c; });
    // (0,0) -> (1,2): pixels (0,0), (0,1), (1,2).
    std::vector<float> seen;
    corv::imageio::GeoTiffReader reader(raster.string());
    corv::agIndex::walkSegment(reader, {0, 0}, {1, 2}, [&](float v) { seen.push_back(v); }, false, {8, 8});
    // At column 1 the segment is at row 0.5, and the tie goes to row 0.
    EXPECT_EQ(seen, (std::vector<float>{0, 1, 102}));
    seen.clear();
    corv::agIndex::walkSegment(reader, {40, 50}, {3, 2}, [&](float v) { seen.push_back(v); }, true, {5, 7});
    // The longer axis takes 50 - 2 = 48 steps, which is 49 pixels with both ends. The true flag
    // leaves out the start, and the end, 302, is still visited; this is how joined segments avoid
    // counting their common vertex twice.
    EXPECT_EQ(seen.size(), 48u);
    EXPECT_EQ(seen.back(), 302.0f);
    EXPECT_THROW(corv::agIndex::walkSegment(reader, {0, 0}, {50, 0}, [](float) {}, false, {8, 8}), std::invalid_argument);

    const auto twoSegments = corv::agIndex::computeStatistics(raster.string(), line({{2, 2}, {2, 12}, {12, 12}}), {}, {8, 8}, {}, {});
    // Two segments of 11 pixels share the corner (2, 12): 11 + 11 - 1 = 21.
    EXPECT_EQ(twoSegments.count, 21u);
    auto crossing = line({{5, 0}, {5, 10}});
    crossing.push_back(line({{0, 5}, {10, 5}})[0]);
    // The sharing holds within one line only. Two separate lines that cross at (5, 5) both count
    // that pixel: 11 + 11 = 22.
    EXPECT_EQ(corv::agIndex::computeStatistics(raster.string(), crossing, {}, {8, 8}, {}, {}).count, 22u);
    // A line leaving the raster is the caller's error, not an empty result.
    try {
        // Caught by hand because the message is checked as well as the type; column 80 lies beyond
        // the 60 columns.
        corv::agIndex::computeStatistics(raster.string(), line({{2, 2}, {2, 80}}), {}, {8, 8}, {}, {});
        ADD_FAILURE() << "a line leaving the raster must throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "line does not fully lie within the image");
    }
    EXPECT_FALSE(corv::agIndex::computeStatistics(raster.string(), line({{2, 2}, {2, 12}}), {}, {8, 8}, [](float) { return false; }, {}).count > 0);
    // Lines and polygons in one group give an empty result, not an exception.
    auto mixed = line({{2, 2}, {2, 12}});
    mixed.push_back(rectangle(0, 0, 4, 4)[0]);
    EXPECT_FALSE(corv::agIndex::computeStatistics(raster.string(), mixed, {}, {}, {}, {}).count > 0);
    // Lines read windows of at most the tile size: one pixel reads pixel by pixel, less is an error.
    EXPECT_EQ(corv::agIndex::computeStatistics(raster.string(), line({{2, 2}, {2, 12}, {12, 12}}), {}, {1, 1}, {}, {}).count,
              21u);
    for (const corv::image::DimensionsT window :
         {corv::image::DimensionsT(0, 0), corv::image::DimensionsT(0, 8), corv::image::DimensionsT(8, 0)})
        EXPECT_THROW(corv::agIndex::computeStatistics(raster.string(), line({{2, 2}, {2, 12}}), {}, window, {}, {}),
                     std::invalid_argument)
            << window.transpose();
}

TEST_F(IndexStatisticsFiles, PointWeightsAndBorders)
{
    const auto raster = floatRaster(tempDir / "p.tif", 10, 10, [](auto r, auto c) { return r == 5 && c == 5 ? 10.0 : (r == 4 && c == 5 ? 2.0 : (r == 4 && c == 4 ? 4.0 : 0.0)); });
    // The nearest pixel of (5, 5) is pixel (5, 5): weights 2, 0.25 at the sides, (1.5 - sqrt 2)^2 at the corners.
    const double corner = std::pow(1.5 - std::sqrt(2.0), 2.0);
    const double total = 2 + 4 * 0.25 + 4 * corner;
    const auto v = corv::agIndex::valueAtPoint(raster.string(), pixelCorner(5, 5), 0.0);
    ASSERT_TRUE(v);
    // (20 + 0.5 + 0.0294) / 3.0294 is about 6.777. The sum is divided by the weights of all nine
    // pixels, those holding 0 included.
    EXPECT_NEAR(*v, (2 * 10 + 0.25 * 2 + corner * 4) / total, 1e-5);
    // At the corner pixel only the pixels inside count, centred on it.
    const auto edge = corv::agIndex::valueAtPoint(raster.string(), pixelCorner(0, 0), 0.0);
    ASSERT_TRUE(edge);
    EXPECT_NEAR(*edge, 0.0, 1e-9);
    EXPECT_FALSE(corv::agIndex::valueAtPoint(raster.string(), pixelCorner(-5, 3), 0.0));
    const auto nan = floatRaster(tempDir / "n.tif", 10, 10, [](auto, auto) { return std::nan(""); });
    EXPECT_FALSE(corv::agIndex::valueAtPoint(nan.string(), pixelCorner(5, 5), 0.0));
    // A 3 m radius on 1 m pixels reads 7 x 7 pixels.
    const auto wide = floatRaster(tempDir / "w.tif", 20, 20, [](auto r, auto) { return r >= 12 ? 1.0 : 0.0; });
    // Around pixel (10, 10) the radius reaches rows 7 to 13, and rows 12 and 13 hold 1. With
    // radius 0 the 3 x 3 block ends at row 11, so the value below is exactly 0.
    const auto three = corv::agIndex::valueAtPoint(wide.string(), pixelCorner(10, 10), 3.0);
    ASSERT_TRUE(three);
    EXPECT_GT(*three, 0.0f);
    EXPECT_EQ(*corv::agIndex::valueAtPoint(wide.string(), pixelCorner(10, 10), 0.0), 0.0f);
}

// The NDVI of the typed Landsat copy against gdalinfo -stats (population deviation).
TEST_F(IndexStatisticsFiles, LandsatNdviAgreesWithGdalinfo)
{
    TILLORA_REQUIRE_SHARED_DATA(l7, "satellite/L7_ETMs.tif");
    const auto src = tempDir / "l7.tif";
    // The index is computed from this copy because its band records say which band is red and
    // which near infrared.
    agindex_test::writeTypedCopy(l7, src, agindex_test::l7Bands());
    const auto ndvi = tempDir / "ndvi.tif";
    ASSERT_TRUE(corv::agIndex::computeIndex(ndvi.string(), src.string(), corv::agIndex::NDVI, {}));
    const auto stats = corv::agIndex::computeStatistics(ndvi.string(), kWholeRaster, {}, {}, {}, {});
    // The expected numbers have five decimals, so the tolerance is half of the last digit.
    // gdalinfo reads the very same file below and is held to 1e-6.
    EXPECT_NEAR(stats.mean, -0.06432, 5e-6);
    EXPECT_NEAR(stats.stdDev, 0.32066, 5e-6);
    const std::string gdal = run("GDAL_PAM_ENABLED=NO gdalinfo -stats '" + ndvi.string() + "' 2>/dev/null");
    if (!gdal.empty()) {
        EXPECT_NEAR(stats.mean, statisticOf(gdal, "STATISTICS_MEAN"), 1e-6);
        EXPECT_NEAR(stats.stdDev, statisticOf(gdal, "STATISTICS_STDDEV"), 1e-6);
        EXPECT_NEAR(stats.min, statisticOf(gdal, "STATISTICS_MINIMUM"), 1e-6);
        EXPECT_NEAR(stats.max, statisticOf(gdal, "STATISTICS_MAXIMUM"), 1e-6);
    }
}
