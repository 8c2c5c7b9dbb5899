/*
 * Compares the conversion of latitude and longitude to unit-map Mercator with values from the
 * external cs2cs tool, and checks that a latitude of 90 or beyond -90 throws. Each reference point
 * costs one shell process, and the comparison is skipped, not failed, when the tool yields no pair
 * of numbers.
 */
#include "flatearth/computeHomography.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

using namespace corv;

namespace {

// EPSG:3857 metres from cs2cs, scaled to the unit map (origin top-left).
std::pair<double, double> fromCs2cs(double latitude, double longitude)
{
    std::ostringstream command;
    // The stream's default of six significant digits would send 50.9813956 as 50.9814, far outside
    // the 1e-9 tolerance.
    command.precision(12);
    command << "echo " << latitude << " " << longitude << " | cs2cs -f %.6f EPSG:4326 EPSG:3857 2>/dev/null";
    FILE* pipe = ::popen(command.str().c_str(), "r");
    double x = 0, y = 0;
    const int read = pipe ? std::fscanf(pipe, "%lf %lf", &x, &y) : 0;
    if (pipe) ::pclose(pipe);
    if (read != 2) return {-1, -1};
    constexpr double halfWorld = 20037508.342789244;
    // Northing grows upwards but map y grows downwards, hence the flipped sign: metres (0, 0)
    // become (0.5, 0.5).
    return {(x + halfWorld) / (2 * halfWorld), (halfWorld - y) / (2 * halfWorld)};
}

} // namespace

TEST(Mercator, MatchesCs2cs)
{
    const coordinates::LatLng points[] = {{0, 0}, {50.9813956, 21.4300088}, {-33.9, 151.2}, {85.0, -179.9}};
    for (const auto& point : points) {
        const auto expected = fromCs2cs(point.latitude, point.longitude);
        if (expected.first < 0) GTEST_SKIP() << "cs2cs is not available";
        const auto mercator = flatearth::latLngToMercator(point);
        EXPECT_NEAR(mercator.x, expected.first, 1e-9) << point.latitude;
        EXPECT_NEAR(mercator.y, expected.second, 1e-9) << point.latitude;
    }
}

TEST(Mercator, PolesAreRejected)
{
    EXPECT_THROW(flatearth::latLngToMercator({90.0, 0.0}), std::out_of_range);
    EXPECT_THROW(flatearth::latLngToMercator({-91.0, 0.0}), std::out_of_range);
}
