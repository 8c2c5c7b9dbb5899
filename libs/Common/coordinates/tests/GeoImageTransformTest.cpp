/*
 * Checks the 3x3 matrix that takes a pixel to coordinates of a projected system, and its
 * combination with that system to reach latitude/longitude and back. Argument order differs
 * between calls: pixelToCrs and pixelToLatLng take row, column, whereas latLngToPixel answers
 * column, row. Most tests use a small north-up raster with easy numbers, and the last one compares
 * a real orthophoto with what gdalinfo reports.
 */
#include "coordinates/GeoImageTransform.h"

#include "CommandOutput.h"
#include "testing/SharedData.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>

using namespace corv::geoimage;
using corv::coordinates::LatLng;
using corv::coordinates::ProjectedCoordinates;

namespace {

// 100 rows by 200 columns of 0.5 m pixels with the upper left corner at (100, 200). The array
// follows GDAL's order: x origin, x per column, x per row, y origin, y per column, y per row. The
// last value is negative because y falls as rows go down.
GeoImageTransformUnits sampleUnits()
{
    const double gt[6] = {100.0, 0.5, 0.0, 200.0, 0.0, -0.5};
    return GeoImageTransformUnits("EPSG:32632", matrixFromGeoTransform(gt), 100, 200);
}

} // namespace

TEST(GeoImageTransformTest, PixelToCrsAndSize)
{
    const GeoImageTransform t(sampleUnits());
    EXPECT_EQ(t.pixelToCrs(0, 0), Eigen::Vector2d(100, 200));
    // Row 100, column 200: x = 100 + 0.5 * 200 = 200 and y = 200 - 0.5 * 100 = 150.
    EXPECT_EQ(t.pixelToCrs(100, 200), Eigen::Vector2d(200, 150));
    EXPECT_DOUBLE_EQ(pixelSize(t.matrix()), 0.5);
    EXPECT_DOUBLE_EQ(t.pixelSizeInMeters(), 0.5);
    EXPECT_EQ(t.unitFactor(), 1.0);
    const LatLng centre = t.centerLatLng();
    // The centre is pixel row 50, column 100, which lies at x = 150, y = 175.
    const LatLng expected = t.coordinates().crsToLatLng(Eigen::Vector2d(150, 175));
    EXPECT_DOUBLE_EQ(centre.latitude, expected.latitude);
    EXPECT_DOUBLE_EQ(centre.longitude, expected.longitude);
    const auto [topLeft, bottomRight] = t.boundsInMeters();
    EXPECT_EQ(topLeft, Eigen::Vector2d(100, 200));
    EXPECT_EQ(bottomRight, Eigen::Vector2d(200, 150));
}

TEST(GeoImageTransformTest, LatLngToPixelRoundTrip)
{
    const GeoImageTransform t(sampleUnits());
    const LatLng p = t.pixelToLatLng(10.3, 20.7);
    const Eigen::Vector2d colRow = t.latLngToPixel(p);
    EXPECT_NEAR(colRow.x(), 20.7, 1e-6);
    EXPECT_NEAR(colRow.y(), 10.3, 1e-6);
    // Indices are rounded to the nearest whole number, not cut off: column 20.7 becomes 21 and row
    // 10.3 becomes 10. The two index functions answer the same pair in opposite order.
    EXPECT_EQ(t.latLngToPixelIndex(p), std::make_pair(std::int64_t(21), std::int64_t(10)));
    EXPECT_EQ(t.latLngToRowCol(p), std::make_pair(std::int64_t(10), std::int64_t(21)));
    EXPECT_THROW(t.latLngToPixel({90.5, 9.0}), std::out_of_range);
}

TEST(GeoImageTransformTest, MirroredPixelSize)
{
    // Here y grows with the row, which flips the sign of the determinant. The pixel size must stay
    // positive all the same.
    const double gt[6] = {100.0, 0.5, 0.0, 200.0, 0.0, 0.5};
    EXPECT_DOUBLE_EQ(pixelSize(matrixFromGeoTransform(gt)), 0.5);
    Eigen::Matrix3d homogeneous = matrixFromGeoTransform(gt);
    // The lower right element divides the whole matrix, so the size becomes 0.5 / 2 = 0.25.
    homogeneous(2, 2) = 2.0;
    EXPECT_DOUBLE_EQ(pixelSizeOfMatrix(homogeneous), 0.25);
}

TEST(GeoImageTransformTest, OffsetAndScale)
{
    const Eigen::Matrix3d m = sampleUnits().matrix();
    // The new pixel (column, row) stands for old pixel offset + scale * (column, row): (1, 1) maps
    // to (10 + 2, 4 + 2) = (12, 6).
    const Eigen::Matrix3d w = offsetAndScaleTransform(m, Eigen::Vector2d(10, 4), 2.0);
    // Applies a matrix to a pixel and divides by the third component, as homogeneous coordinates
    // require.
    auto at = [](const Eigen::Matrix3d& x, double col, double row) {
        const Eigen::Vector3d p = x * Eigen::Vector3d(col, row, 1);
        return Eigen::Vector2d(p.x() / p.z(), p.y() / p.z());
    };
    EXPECT_EQ(at(w, 0, 0), at(m, 10, 4));
    EXPECT_EQ(at(w, 1, 1), at(m, 12, 6));
    // The integer overload takes the row before the column, the reverse of the vector above.
    EXPECT_EQ(offsetAndScaleTransform(m, std::int64_t(4), std::int64_t(10), 2.0), w);
}

TEST(GeoImageTransformTest, SingularMatrixThrowsInsteadOfGivingGarbage)
{
    // A default transform has an all-zero matrix along with the default system UTM 32N. It can be
    // queried, but the way from position to pixel needs an inverse that such a matrix does not
    // have.
    const GeoImageTransform defaults;
    EXPECT_EQ(defaults.matrix(), Eigen::Matrix3d::Zero());
    EXPECT_TRUE(defaults.crs().empty());
    EXPECT_EQ(defaults.coordinates().epsgCode(), 32632);
    EXPECT_THROW(defaults.latLngToPixel({45.0, 9.0}), std::domain_error);
    EXPECT_THROW(defaults.latLngToPixelIndex({45.0, 9.0}), std::domain_error);
    Eigen::Matrix3d m = Eigen::Matrix3d::Identity();
    // A single NaN element must be refused in the same way, since it would spread through the
    // inverse into every pixel.
    m(0, 0) = std::nan("");
    EXPECT_THROW(GeoImageTransform(GeoImageTransformUnits("EPSG:32632", m, 10, 10)).latLngToPixel({45.0, 9.0}),
                 std::domain_error);
    // A homography matrix is inverted as a whole: a pixel goes to the CRS and back.
    Eigen::Matrix3d h;
    // The bottom row is not 0 0 1, so the divisor changes with the pixel: at column 40, row 30 it
    // is 1 + 0.0004 + 0.0006 = 1.001. An inverse of the upper two rows alone would miss the pixel.
    h << 2, 1, 500000, -1, 3, 5000000, 0.00001, 0.00002, 1;
    const GeoImageTransform homography(GeoImageTransformUnits("EPSG:32632", h, 100, 100));
    const Eigen::Vector2d back = homography.latLngToPixel(homography.pixelToLatLng(30.0, 40.0));
    EXPECT_NEAR(back.x(), 40.0, 1e-6);
    EXPECT_NEAR(back.y(), 30.0, 1e-6);
}

// The units struct accepts a geographic system and just holds the text. The refusal comes when a
// GeoImageTransform is built from it, because that needs a projected system. Left out, the size is
// 0.
TEST(GeoImageTransformTest, GeographicOrEmptyCrsCannotBecomeATransform)
{
    const Eigen::Matrix3d m = sampleUnits().matrix();
    EXPECT_THROW(GeoImageTransform(GeoImageTransformUnits("EPSG:4326", m)), std::runtime_error);
    EXPECT_THROW(GeoImageTransform(GeoImageTransformUnits("", m)), std::runtime_error);
    const GeoImageTransformUnits units("EPSG:4326", m);
    EXPECT_EQ(units.rows, 0);
    EXPECT_EQ(units.crs(), "EPSG:4326");
}

TEST(GeoImageTransformTest, AngleToNorth)
{
    const ProjectedCoordinates utm("EPSG:32632");
    // North-up raster on the central meridian (9 E), 1 m pixels.
    const Eigen::Vector2d origin = utm.latLngToMeters({45.0, 9.0});
    Eigen::Matrix3d northUp;
    northUp << 1, 0, origin.x(), 0, -1, origin.y(), 0, 0, 1;
    EXPECT_NEAR(angleToNorth(northUp, utm), 0.0, 1e-6);
    // Rows run east instead of south: up points west.
    Eigen::Matrix3d rowsEast;
    rowsEast << 0, 1, origin.x(), 1, 0, origin.y(), 0, 0, 1;
    // Only the size of the angle is checked here; its sign is pinned by the convergence case
    // below.
    EXPECT_NEAR(std::abs(northAngle(rowsEast, utm)), 90.0, 1e-6);
    // East of the central meridian true north lies counter-clockwise of grid north by the
    // meridian convergence, about sin(latitude) x (longitude difference).
    const Eigen::Vector2d east = utm.latLngToMeters({45.0, 11.0});
    // Moving just the translation keeps the raster aligned to the grid, so the whole angle that
    // appears is the convergence: sin(45 deg) * 2 = 1.41 degrees.
    northUp(0, 2) = east.x();
    northUp(1, 2) = east.y();
    EXPECT_NEAR(angleToNorth(northUp, utm), std::sin(45.0 * M_PI / 180.0) * 2.0, 0.01);
}

TEST(GeoImageTransformTest, CornersMatchGdalinfo)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    const auto out = coordinates_test::commandOutput("gdalinfo -json '" + ortho.string() + "' 2>/dev/null");
    if (!out)
        GTEST_SKIP() << "gdalinfo not available";
    const auto info = nlohmann::json::parse(*out);
    double gt[6];
    for (int i = 0; i < 6; ++i)
        gt[i] = info["geoTransform"][i].get<double>();
    // gdalinfo lists the width first, whereas GeoImageTransformUnits takes rows before columns.
    const std::int64_t cols = info["size"][0].get<std::int64_t>();
    const std::int64_t rows = info["size"][1].get<std::int64_t>();
    const GeoImageTransform t(
        GeoImageTransformUnits(info["coordinateSystem"]["wkt"].get<std::string>(), matrixFromGeoTransform(gt), rows, cols));
    EXPECT_EQ(t.coordinates().epsgCode(), 32615);
    const auto& corners = info["cornerCoordinates"];
    auto expectCorner = [&](const char* name, double row, double col) {
        const Eigen::Vector2d p = t.pixelToCrs(row, col);
        EXPECT_NEAR(p.x(), corners[name][0].get<double>(), 1e-3) << name;
        EXPECT_NEAR(p.y(), corners[name][1].get<double>(), 1e-3) << name;
    };
    expectCorner("upperLeft", 0, 0);
    expectCorner("lowerLeft", double(rows), 0);
    expectCorner("lowerRight", double(rows), double(cols));
    expectCorner("upperRight", 0, double(cols));
    expectCorner("center", rows * 0.5, cols * 0.5);
    // wgs84Extent ring: upper left, lower left, lower right, upper right as (lon, lat).
    const auto& ring = info["wgs84Extent"]["coordinates"][0];
    // Pairs of row and column, in the order of the ring.
    const double corner[4][2] = {{0, 0}, {double(rows), 0}, {double(rows), double(cols)}, {0, double(cols)}};
    for (int i = 0; i < 4; ++i) {
        const LatLng ll = t.pixelToLatLng(corner[i][0], corner[i][1]);
        EXPECT_NEAR(ll.longitude, ring[i][0].get<double>(), 1e-7) << i;
        EXPECT_NEAR(ll.latitude, ring[i][1].get<double>(), 1e-7) << i;
    }
    // Pixel width and height differ slightly, and the size is their geometric mean, about 0.50023
    // m.
    EXPECT_NEAR(t.pixelSizeInMeters(), std::sqrt(0.500329 * 0.5001358962266372), 1e-6);
    // The README places the centre at 91d59'37.71"W, 46d50'33.54"N.
    const LatLng centre = t.centerLatLng();
    // West longitudes are negative, so the sign applies to the whole sum of degrees, minutes and
    // seconds.
    EXPECT_NEAR(centre.longitude, -(91 + 59 / 60.0 + 37.71 / 3600.0), 1e-6);
    EXPECT_NEAR(centre.latitude, 46 + 50 / 60.0 + 33.54 / 3600.0, 1e-6);
}
