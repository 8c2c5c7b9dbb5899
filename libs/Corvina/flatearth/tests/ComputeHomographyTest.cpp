/*
 * Checks the Mercator conversion, the whole-image and region homographies, the visible bounds, the
 * scaling and the camera footprint. The images exist only as affine georeferences built in the
 * helpers, so one test alone depends on the shared orthophoto and the gdaltransform command. The
 * position tests follow one pattern: map a pixel through the fitted matrix, add the Mercator
 * position of the returned centre or camera, and compare with a position obtained without the fit.
 */
#include "flatearth/computeHomography.h"

#include "testing/Command.h"
#include "testing/SharedData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

using namespace corv;

namespace {

// The georeference of webodm_fixtures/orthophoto.tif, as gdalinfo lists it.
geoimage::GeoImageTransform orthophotoTransform()
{
    Eigen::Matrix3d m;
    // The first row turns a column into an easting, the second a row into a northing, with a
    // negative step because rows run south. Column 212 lies 212 * 0.500329 = 106.07 m east of the
    // left edge.
    m << 0.500329000000042, 0, 576667.262870999984443, 0, -0.500135896226637, 5188223.147699999623001, 0, 0, 1;
    return geoimage::GeoImageTransform(geoimage::GeoImageTransformUnits("EPSG:32615", m, 212, 212));
}

// A north-up Web-Mercator image of size x size pixels of `step` metres, its top-left corner at
// the given latitude and longitude.
geoimage::GeoImageTransform mercatorImage(double north, double west, double step, std::int64_t size)
{
    constexpr double radius = 6378137.0;
    constexpr double degree = 0.017453292519943295;
    Eigen::Matrix3d m;
    // The projection is x = R * longitude and y = R * ln(tan(pi / 4 + latitude / 2)), with angles
    // in radians. The step is in projected metres; at latitude 50 a step of 10 covers only about
    // 6.4 m on the ground.
    m << step, 0, radius * west * degree, 0, -step, radius * std::log(std::tan(M_PI / 4 + north * degree / 2)), 0, 0, 1;
    return geoimage::GeoImageTransform(geoimage::GeoImageTransformUnits("EPSG:3857", m, size, size));
}

// Divides by the third coordinate, which is needed because the fitted matrices have no fixed
// scale.
Eigen::Vector2d apply(const Eigen::Matrix3d& h, double x, double y)
{
    const Eigen::Vector3d v = h * Eigen::Vector3d(x, y, 1.0);
    return {v.x() / v.z(), v.y() / v.z()};
}

} // namespace

TEST(Mercator, KnownPoints)
{
    struct Case {
        double latitude, longitude, x, y;
    };
    // On the equator the logarithm is exactly zero, so these points can be compared to double
    // precision.
    for (const Case c : {Case{0, 0, 0.5, 0.5}, Case{0, 180, 1.0, 0.5}, Case{0, -180, 0.0, 0.5}}) {
        const auto m = flatearth::latLngToMercator({c.latitude, c.longitude});
        EXPECT_DOUBLE_EQ(m.x, c.x);
        EXPECT_DOUBLE_EQ(m.y, c.y);
    }
    for (const double pole : {90.0, -90.0}) {
        // Caught by hand so that the message is checked too, not just the exception type.
        try {
            flatearth::latLngToMercator({pole, 0});
            FAIL() << "expected a range error";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "Latitude must be smaller than 90 degrees");
        }
    }
}

// Pixels of the real orthophoto through gdaltransform to EPSG:3857, against the fitted homography.
TEST(ComputeHomography, WholeImageMatchesGdaltransform)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    if (!tillora::testing::hasCommand("gdaltransform")) GTEST_SKIP() << "gdaltransform missing";
    const auto t = orthophotoTransform();
    Eigen::Matrix3d h;
    coordinates::LatLng centre;
    ASSERT_TRUE(flatearth::computeHomography(t, h, centre));
    // Half of 212 rows and 212 columns.
    const auto expectedCentre = t.pixelToLatLng(106, 106);
    EXPECT_DOUBLE_EQ(centre.latitude, expectedCentre.latitude);
    EXPECT_DOUBLE_EQ(centre.longitude, expectedCentre.longitude);
    const auto reference = flatearth::latLngToMercator(centre);
    // Half the width of the projected world, pi * 6378137 m.
    constexpr double halfWorld = 20037508.342789244;
    // With 256-pixel tiles the world is 256 * 2^22 = 2^30 pixels wide at zoom 22, so the tolerance
    // is about 3.7 cm in projected metres.
    const double pixelAtZoom22 = 1.0 / std::ldexp(1.0, 30);
    // The first four points are corners of the sampling grid; (50, 170) is no sample and tests the
    // fit between them.
    for (const auto& [col, row] : {std::pair{0.0, 0.0}, {212.0, 0.0}, {0.0, 212.0}, {212.0, 212.0}, {50.0, 170.0}}) {
        std::ostringstream command;
        command.precision(12);
        command << "echo " << col << " " << row << " | gdaltransform -output_xy -t_srs EPSG:3857 '" << ortho.string()
                << "'";
        const auto out = tillora::testing::runCommandChecked(command.str());
        ASSERT_TRUE(out);
        double x = 0, y = 0;
        ASSERT_EQ(std::sscanf(out->c_str(), "%lf %lf", &x, &y), 2) << *out;
        const Eigen::Vector2d got = apply(h, col, row) + Eigen::Vector2d(reference.x, reference.y);
        // Projected metres run from -halfWorld to halfWorld and are shifted and scaled to 0 to 1.
        // The y axis is flipped because northing grows upwards while Mercator y grows southwards.
        EXPECT_NEAR(got.x(), (x + halfWorld) / (2 * halfWorld), pixelAtZoom22) << col << "," << row;
        EXPECT_NEAR(got.y(), (halfWorld - y) / (2 * halfWorld), pixelAtZoom22) << col << "," << row;
    }
}

TEST(ComputeHomography, CentreMapsToZeroAndGridReachesTheFarEdge)
{
    const auto t = mercatorImage(50.0, 10.0, 10.0, 100);
    Eigen::Matrix3d h;
    coordinates::LatLng centre;
    ASSERT_TRUE(flatearth::computeHomography(t, h, centre));
    // The grid samples every 20 pixels, so pixel (50, 50) is not among the fitted pairs and its
    // zero offset follows from the fit alone.
    EXPECT_NEAR(apply(h, 50, 50).norm(), 0.0, 1e-12);
    const auto reference = flatearth::latLngToMercator(centre);
    const auto corner = flatearth::latLngToMercator(t.pixelToLatLng(100, 100));
    const Eigen::Vector2d got = apply(h, 100, 100) + Eigen::Vector2d(reference.x, reference.y);
    // This image is itself in Web-Mercator, so pixels map linearly to the target and the fit has
    // only rounding error left.
    EXPECT_NEAR(got.x(), corner.x, 1e-13);
    EXPECT_NEAR(got.y(), corner.y, 1e-13);
}

TEST(ComputeHomography, RegionBoundsTable)
{
    const auto t = mercatorImage(50.0, 10.0, 10.0, 100);
    const auto nw = t.pixelToLatLng(0, 0);
    const auto se = t.pixelToLatLng(100, 100);
    // The image spans 1000 projected metres, about 0.0090 degrees of longitude and 0.0058 of
    // latitude, so the margins of 0.001 in the table stay inside its half-width and half-height.
    const double midLat = (nw.latitude + se.latitude) / 2, midLng = (nw.longitude + se.longitude) / 2;
    // An image just east of the antimeridian, seen through a region running from 170 to -170.
    const auto far = mercatorImage(50.0, -179.99, 10.0, 100);
    // The image lies at about -179.99 to -179.98. It is moved past 180 for the intersection and
    // back again afterwards, so the table expects the unshifted longitudes.
    const auto farNw = far.pixelToLatLng(0, 0);
    const auto farSe = far.pixelToLatLng(100, 100);
    struct Case {
        const char* name;
        const geoimage::GeoImageTransform* image;
        coordinates::LatLng topLeft, bottomRight;
        coordinates::LatLng southWest, northEast;
        bool overlaps;
    };
    // In the case "apart" the south side is the image's, about 49.994, and the north side the
    // region's 10, which gives the inverted box that callers have to detect.
    const Case cases[] = {
        {"inside", &t, {midLat, nw.longitude + 0.001}, {se.latitude + 0.001, midLng},
         {se.latitude + 0.001, nw.longitude + 0.001}, {midLat, midLng}, true},
        {"clipped", &t, {51.0, 9.0}, {midLat, midLng}, {midLat, nw.longitude}, {nw.latitude, midLng}, true},
        {"apart", &t, {10.0, 10.0}, {9.0, 11.0}, {se.latitude, nw.longitude}, {10.0, se.longitude}, false},
        {"antimeridian", &far, {51.0, 170.0}, {49.0, -170.0}, {farSe.latitude, farNw.longitude},
         {farNw.latitude, farSe.longitude}, true},
    };
    for (const auto& c : cases) {
        const auto b = flatearth::visibleLatLngBounds(*c.image, c.topLeft, c.bottomRight);
        EXPECT_NEAR(b.southWest.latitude, c.southWest.latitude, 1e-9) << c.name;
        EXPECT_NEAR(b.southWest.longitude, c.southWest.longitude, 1e-9) << c.name;
        EXPECT_NEAR(b.northEast.latitude, c.northEast.latitude, 1e-9) << c.name;
        EXPECT_NEAR(b.northEast.longitude, c.northEast.longitude, 1e-9) << c.name;
        EXPECT_NEAR(b.centre.longitude, (c.southWest.longitude + c.northEast.longitude) / 2, 1e-9) << c.name;
        // The comparison a caller has to make to tell a real overlap from an inverted box.
        EXPECT_EQ(b.northEast.latitude > b.southWest.latitude && b.northEast.longitude > b.southWest.longitude,
                  c.overlaps)
            << c.name;
        // The fit succeeds over an inverted box too.
        Eigen::Matrix3d h;
        coordinates::LatLng centre;
        EXPECT_TRUE(flatearth::computeHomography(*c.image, c.topLeft, c.bottomRight, h, centre)) << c.name;
        EXPECT_NEAR(centre.longitude, b.centre.longitude, 1e-12) << c.name;
    }
}

TEST(ComputeHomography, RegionHomographyPlacesItsPixels)
{
    const auto t = mercatorImage(50.0, 10.0, 10.0, 100);
    const auto se = t.pixelToLatLng(100, 100);
    Eigen::Matrix3d h;
    coordinates::LatLng centre;
    // The region reaches beyond the image to the north and west and cuts 0.002 degrees off the
    // south and east, leaving roughly columns 0 to 77 and rows 0 to 65. The pixel checked below
    // lies within that part.
    ASSERT_TRUE(flatearth::computeHomography(t, {50.5, 9.5}, {se.latitude + 0.002, se.longitude - 0.002}, h, centre));
    const auto reference = flatearth::latLngToMercator(centre);
    // Row 20 and column 30 here, but column first in the call of apply below.
    const auto expected = flatearth::latLngToMercator(t.pixelToLatLng(20, 30));
    const Eigen::Vector2d got = apply(h, 30, 20) + Eigen::Vector2d(reference.x, reference.y);
    EXPECT_NEAR(got.x(), expected.x, 1e-12);
    EXPECT_NEAR(got.y(), expected.y, 1e-12);
}

TEST(ComputeHomography, ScaleMultipliesTheOffsets)
{
    Eigen::Matrix3d h;
    // The uneven third row makes the division matter: at (7, 9) the divisor is 0.7 + 1.8 + 1 =
    // 3.5, so x goes from 28 / 3.5 = 8 to 32 under a scale of 4.
    h << 1, 2, 3, 4, 5, 6, 0.1, 0.2, 1;
    const Eigen::Matrix3d s = flatearth::scaleHomography(h, 4.0);
    EXPECT_TRUE(s.row(2).isApprox(h.row(2)));
    EXPECT_NEAR((apply(s, 7, 9) - 4.0 * apply(h, 7, 9)).norm(), 0.0, 1e-12);
}

TEST(ComputeHomography, GraphNodeFootprint)
{
    const coordinates::ProjectedCoordinates utm("EPSG:32615");
    const Eigen::Vector3d centre(576705.106, 5188170.605, 198.553);
    // The camera stands at 198.553, hence 198.553 - 158.5 = 40.053 m above this plane, the height
    // used in the expected hits below.
    const surface::Plane ground{{0, 0, 1}, 158.5};
    // Looking straight down: camera x east, y south, viewing direction down.
    const Eigen::Quaterniond down(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));
    Eigen::Matrix3d h;
    ASSERT_TRUE(flatearth::computeHomographyGraphNode(3000, 4000, 2300.0, centre, down, ground, utm, h));
    h /= h(2, 2);
    // The image centre lies under the camera: no offset. A corner lands where the ray says.
    EXPECT_NEAR(apply(h, 2000, 1500).norm(), 0.0, 1e-10); // 4 mm
    Eigen::Vector3d hit;
    ASSERT_TRUE(flatearth::intersectPixelRayWithPlane({4000, 3000}, 2300.0, {2000, 1500}, centre, down, ground, hit));
    EXPECT_NEAR(hit.z(), 158.5, 1e-9);
    // Similar triangles: 2000 pixels off centre at focal length 2300 give 34.83 m east from a
    // height of 40.053 m. The 1500 pixels downwards give 26.12 m south, hence the negative sign in
    // the next check.
    EXPECT_NEAR(hit.x() - centre.x(), 2000.0 / 2300.0 * 40.053, 1e-6);
    EXPECT_NEAR(hit.y() - centre.y(), -1500.0 / 2300.0 * 40.053, 1e-6);
    const auto reference = flatearth::latLngToMercator(utm.metersToLatLng({centre.x(), centre.y()}));
    const auto expected = flatearth::latLngToMercator(utm.metersToLatLng({hit.x(), hit.y()}));
    const Eigen::Vector2d got = apply(h, 4000, 3000) + Eigen::Vector2d(reference.x, reference.y);
    // This corner is one of the four fitted pairs, and four pairs determine the homography
    // exactly, which allows the tight tolerance.
    EXPECT_NEAR(got.x(), expected.x, 1e-13);
    EXPECT_NEAR(got.y(), expected.y, 1e-13);

    // The identity orientation looks up, away from a ground below: every corner misses.
    EXPECT_FALSE(flatearth::computeHomographyGraphNode(3000, 4000, 2300.0, centre, Eigen::Quaterniond::Identity(),
                                                       ground, utm, h));
    // A camera tilted to the horizon: the top corners' rays run nearly parallel to the ground.
    const Eigen::Quaterniond horizon(Eigen::AngleAxisd(M_PI / 2, Eigen::Vector3d::UnitX()));
    // The ray of the principal point is the viewing direction itself. The quarter turn about x
    // lays it along -y, level with the ground, so its product with the plane normal is about zero.
    EXPECT_FALSE(flatearth::intersectPixelRayWithPlane({2000, 1500}, 2300.0, {2000, 1500}, centre, horizon, ground, hit));
}
