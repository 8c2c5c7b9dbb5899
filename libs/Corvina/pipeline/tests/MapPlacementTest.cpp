/*
 * Checks the homographies that place a georeferenced image on the unit Web-Mercator map, for the
 * whole image and for a region of it. A placement consists of an anchor and a homography from
 * pixels to offsets from that anchor, so the tests add the anchor's map position before comparing.
 * The expected corners come from the external cs2cs program, which keeps them independent of the
 * code under test.
 */
#include "pipeline/MapPlacement.h"
#include "flatearth/computeHomography.h"

#include "testing/Command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

using namespace corv;

namespace {

// The real orthophoto fixture's georeference (gdalinfo of webodm_fixtures/orthophoto.tif).
geoimage::GeoImageTransform orthophotoTransform()
{
    Eigen::Matrix3d m;
    // Maps (column, row, 1) to easting and northing at about half a metre per pixel. The row
    // factor is negative because rows run south while northing grows north.
    m << 0.500329000000042, 0, 576667.262870999984443, 0, -0.500135896226637, 5188223.147699999623001, 0, 0, 1;
    return geoimage::GeoImageTransform(geoimage::GeoImageTransformUnits("EPSG:32615", m, 212, 212));
}

// EPSG:32615 easting/northing to the unit Web-Mercator map through cs2cs.
std::optional<Eigen::Vector2d> cs2csMercator(double easting, double northing)
{
    std::ostringstream command;
    // The default of 6 significant digits would print the northing as 5.18822e+06, kilometres off;
    // 12 digits keep it well below a millimetre.
    command.precision(12);
    command << "echo " << easting << " " << northing << " | cs2cs -f %.6f EPSG:32615 EPSG:3857";
    const auto out = tillora::testing::runCommandChecked(command.str());
    if (!out) return std::nullopt;
    double x = 0, y = 0;
    if (std::sscanf(out->c_str(), "%lf %lf", &x, &y) != 2) return std::nullopt;
    constexpr double halfWorld = 20037508.342789244;
    // Scales metres to 0..1 across the map and flips y, so that 0 is the northern edge.
    return Eigen::Vector2d{(x + halfWorld) / (2 * halfWorld), (halfWorld - y) / (2 * halfWorld)};
}

Eigen::Vector2d apply(const Eigen::Matrix3d& h, double x, double y)
{
    const Eigen::Vector3d v = h * Eigen::Vector3d(x, y, 1.0);
    return {v.x() / v.z(), v.y() / v.z()};
}

} // namespace

TEST(MapPlacement, WholeImageCornersMatchCs2cs)
{
    if (!tillora::testing::hasCommand("cs2cs")) GTEST_SKIP() << "cs2cs missing";
    const auto t = orthophotoTransform();
    pipeline::MapPlacement p;
    ASSERT_TRUE(pipeline::mapPlacementHomography(t, p));
    const auto centre = t.pixelToLatLng(106, 106);
    EXPECT_NEAR(p.anchor.latitude, centre.latitude, 1e-12);
    EXPECT_NEAR(p.anchor.longitude, centre.longitude, 1e-12);
    const auto anchor = flatearth::latLngToMercator(p.anchor);
    // One pixel at zoom 22 is 1 / 2^30 of the map: the fit must be far better than that.
    const double pixelAtZoom22 = 1.0 / std::ldexp(1.0, 30);
    struct Corner {
        double col, row;
    };
    for (const Corner c : {Corner{0, 0}, Corner{212, 0}, Corner{0, 212}, Corner{212, 212}, Corner{106, 50}}) {
        // The same georeference as in orthophotoTransform, slightly rounded; the two have to
        // change together.
        const auto expected = cs2csMercator(576667.262871 + c.col * 0.500329, 5188223.1477 - c.row * 0.500135896226637);
        ASSERT_TRUE(expected);
        const Eigen::Vector2d got = apply(p.homography, c.col, c.row) + Eigen::Vector2d(anchor.x, anchor.y);
        EXPECT_NEAR(got.x(), expected->x(), pixelAtZoom22) << c.col << "," << c.row;
        EXPECT_NEAR(got.y(), expected->y(), pixelAtZoom22) << c.col << "," << c.row;
    }
    const auto origin = apply(p.homography, 106, 106);
    EXPECT_NEAR(origin.norm(), 0.0, 1e-10); // a hundredth of a pixel at zoom 22
    const auto topLeft = apply(p.homography, 0, 0);
    // Map x grows east and y south, so the top left corner lies on the negative side of the
    // central anchor in both.
    EXPECT_LT(topLeft.x(), 0.0);
    EXPECT_LT(topLeft.y(), 0.0);
}

TEST(MapPlacement, RegionPlacementCoversTheOverlapOnly)
{
    const auto t = orthophotoTransform();
    const auto centre = t.pixelToLatLng(106, 106);
    const auto corner = t.pixelToLatLng(0, 0);
    // A region from far north-west down to the image centre: the overlap is the top-left quarter.
    pipeline::MapPlacement p;
    ASSERT_TRUE(pipeline::regionPlacementHomography(t, {corner.latitude + 1, corner.longitude - 1}, centre, p));
    const auto anchor = flatearth::latLngToMercator(p.anchor);
    const auto mercatorCentre = flatearth::latLngToMercator(centre);
    // The homography still takes pixels of the whole image, not of the overlap, so the image
    // centre stays (106, 106).
    const Eigen::Vector2d got = apply(p.homography, 106, 106) + Eigen::Vector2d(anchor.x, anchor.y);
    EXPECT_NEAR(got.x(), mercatorCentre.x, 1e-9);
    EXPECT_NEAR(got.y(), mercatorCentre.y, 1e-9);
    EXPECT_LT(p.anchor.latitude, corner.latitude + 1e-9);
    EXPECT_GT(p.anchor.latitude, centre.latitude);

    // A region far away does not overlap.
    EXPECT_FALSE(pipeline::regionPlacementHomography(t, {10, 10}, {9, 11}, p));
}

TEST(MapPlacement, PolesThrowTheRangeError)
{
    // Arctic polar stereographic, the image centred on the pole.
    Eigen::Matrix3d m;
    // Pixel (5, 5), the centre of the 10 x 10 image, lands on (0, 0), which is the pole itself at
    // latitude 90.
    m << 1, 0, -5, 0, -1, 5, 0, 0, 1;
    const geoimage::GeoImageTransform t(geoimage::GeoImageTransformUnits("EPSG:3995", m, 10, 10));
    pipeline::MapPlacement p;
    try {
        pipeline::mapPlacementHomography(t, p);
        FAIL() << "expected std::out_of_range";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Latitude must be smaller than 90 degrees");
    }
}
