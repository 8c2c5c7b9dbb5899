#include "agIndex/files/IndexStatistics.h"

#include "testing/SharedData.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

namespace {

std::string run(const std::string& command)
{
    std::array<char, 4096> buffer{};
    std::string output;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe)
        return {};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get()))
        output += buffer.data();
    return output;
}

double statisticOf(const std::string& gdalinfo, const std::string& key)
{
    const auto at = gdalinfo.find(key + "=");
    return at == std::string::npos ? std::nan("") : std::stod(gdalinfo.substr(at + key.size() + 1));
}

const corv::geometry::GeometryGroup<corv::coordinates::LatLng> kWholeRaster;

} // namespace

TEST(IndexStatisticsTest, WholeDsmAgreesWithGdal)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    float last = 0.0f;
    const auto statistics = corv::agIndex::computeStatistics(
        dsm.string(), kWholeRaster, {}, corv::image::DimensionsT(0, 0),
        [&](float fraction) {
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
    ASSERT_TRUE(inRange.valid());
    EXPECT_GE(inRange.min, 331.0);
    EXPECT_LE(inRange.max, 331.1 + 1e-4);
    EXPECT_LT(inRange.count, 559u * 2017u);

    const auto cancelled = corv::agIndex::computeStatistics(dsm.string(), kWholeRaster, {},
                                                            corv::image::DimensionsT(64, 64),
                                                            [](float) { return false; }, {1, 1});
    EXPECT_FALSE(cancelled.valid());
    EXPECT_TRUE(std::isnan(cancelled.mean));

    corv::geometry::GeometryGroup<corv::coordinates::LatLng> points(1);
    points[0].kind = corv::geometry::POINT;
    EXPECT_FALSE(corv::agIndex::computeStatistics(dsm.string(), points, {}, {}, {}, {}).valid());
    EXPECT_FALSE(corv::agIndex::computeStatistics("/nonexistent.tif", kWholeRaster, {}, {}, {}, {}).valid());
}

TEST(IndexStatisticsTest, PolygonStatisticsCountOnlyInsidePixels)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    // A small square around the raster centre (89d32'30.63"W, 44d07'07.91"N).
    const double lat = 44.0 + 7.0 / 60 + 7.91 / 3600;
    const double lon = -(89.0 + 32.0 / 60 + 30.63 / 3600);
    const double d = 0.00005;
    corv::geometry::GeometryGroup<corv::coordinates::LatLng> square(1);
    square[0].kind = corv::geometry::POLYGON;
    square[0].parts.resize(1);
    square[0].parts[0].outer = {{lat + d, lon - d}, {lat + d, lon + d}, {lat - d, lon + d}, {lat - d, lon - d},
                                {lat + d, lon - d}};
    const auto inside = corv::agIndex::computeStatistics(dsm.string(), square, {}, {}, {}, {});
    ASSERT_TRUE(inside.valid());
    // About 11.1 m x 8 m of 3.4 cm pixels.
    const double expected = (2 * d * 111320.0) * (2 * d * 111320.0 * std::cos(lat * M_PI / 180)) / (0.034 * 0.034);
    EXPECT_NEAR(static_cast<double>(inside.count), expected, expected * 0.05);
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
    command.precision(12);
    command << "gdallocationinfo -valonly -wgs84 '" << dsm.string() << "' " << lon << " " << lat << " 2>/dev/null";
    const std::string gdal = run(command.str());
    if (!gdal.empty()) // weighted 3 x 3 mean around the same pixel: within the local relief
        EXPECT_NEAR(*value, std::stod(gdal), 0.02);
    EXPECT_FALSE(corv::agIndex::valueAtPoint(dsm.string(), {0.0, 0.0}, 0.0).has_value());
}
