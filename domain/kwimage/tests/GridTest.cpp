/*
 * Tests the grid's geometry and the handler that edits it. A GridDefinition derives its cell count
 * from the raster's diagonal and converts between grid cells, raster pixels and geographic
 * coordinates. GridSetupHandler keeps the adjustable values within limits and publishes a new
 * GridDefinition when they change, so its tests check the number of signals as well as the values.
 */
#include "kwimage/GridDefinition.h"
#include "kwimage/GridSetupHandler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

using corv::image::GridDefinition;
using corv::image::GridSetupHandler;

namespace {

corv::geoimage::GeoImageTransform utmRaster(std::int64_t rows, std::int64_t cols, double pixel)
{
    Eigen::Matrix3d m;
    m << pixel, 0, 576667.0, 0, -pixel, 5188223.0, 0, 0, 1;
    return corv::geoimage::GeoImageTransform(corv::geoimage::GeoImageTransformUnits("EPSG:32615", m, rows, cols));
}

} // namespace

TEST(GridDefinition, CellCounts)
{
    struct Case {
        std::int64_t rows, cols;
        double pixel, cell;
        // INT_MIN marks a cell size that gives no usable count. The other results fit one rule:
        // round diagonal / cell up, then add 4, or 5 if that number is odd. So 15 gives 20, 1
        // gives 6 and 0 gives 4, and the count comes out even.
        std::int32_t expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1000, 1000, 0.1, 10, 20}, // diagonal 141.42 m -> 15 (odd) -> 20
        {1000, 1000, 0.1, 141.43, 6},
        {0, 0, 0.1, 10, 4},
        {1000, 1000, 0.1, 0, INT_MIN},
        {1000, 1000, 0.1, -5, INT_MIN},
        {1000, 1000, 0.1, std::nan(""), INT_MIN},
        {1000, 1000, 0.1, inf, INT_MIN},
        {1000, 1000, 0.1, 1e-300, INT_MIN}, // the count would overflow
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridDefinition(utmRaster(c.rows, c.cols, c.pixel), c.cell).numberOfCells(), c.expected) << c.cell;
    const GridDefinition zero(utmRaster(100, 100, 0.1), 0.0);
    EXPECT_FALSE(zero.isValid());
}

TEST(GridDefinition, OffsetsAndRotation)
{
    GridDefinition grid(utmRaster(1000, 1000, 0.1), 10.0);
    QSignalSpy x(&grid, &GridDefinition::xOffsetInMetersChanged);
    QSignalSpy r(&grid, &GridDefinition::rotationInRadChanged);
    grid.setXOffsetInMeters(20.0);
    EXPECT_EQ(grid.xOffsetInMeters(), 20.0);
    grid.setXOffsetInMeters(20.0 + 1e-9); // refused, logged
    grid.setXOffsetInMeters(std::nan(""));
    EXPECT_EQ(grid.xOffsetInMeters(), 20.0);
    grid.setYOffsetInMeters(-20.0);
    EXPECT_EQ(grid.yOffsetInMeters(), -20.0);
    EXPECT_EQ(x.count(), 1);
    grid.setRotationInRad(0.0);
    EXPECT_EQ(r.count(), 0);
    // A NaN rotation does emit the signal, unlike the NaN offset above, which leaves the count at
    // 1.
    grid.setRotationInRad(std::nan(""));
    EXPECT_EQ(r.count(), 1);
}

TEST(GridDefinition, CentreAndRoundTrip)
{
    // Rows and columns differ, so swapping them would show: pixelToLatLng takes row 500 first,
    // while the grid's conversions take x first.
    const auto transform = utmRaster(1000, 800, 0.1);
    GridDefinition grid(transform, 10.0);
    const double half = grid.numberOfCells() / 2.0;
    const auto centre = grid.pixelToGeoCoordinate(half, half);
    const auto expected = transform.pixelToLatLng(500, 400);
    EXPECT_NEAR(centre.latitude, expected.latitude, 1e-9);
    EXPECT_NEAR(centre.longitude, expected.longitude, 1e-9);
    grid.setRotationInRad(0.3);
    grid.setXOffsetInMeters(4.0);
    grid.setYOffsetInMeters(-7.0);
    for (const auto& [gx, gy] : {std::pair{0.0, 0.0}, std::pair{half, half}, std::pair{3.5, 17.25}}) {
        const auto [bx, by] = grid.geoCoordinateToPixel(grid.pixelToGeoCoordinate(gx, gy));
        EXPECT_NEAR(bx, gx, 1e-6);
        EXPECT_NEAR(by, gy, 1e-6);
    }
    // The offsets move the centre along raster columns and rows.
    const Eigen::Vector3d moved = grid.gridToPixelMatrix() * Eigen::Vector3d(half, half, 1);
    // At 0.1 m per pixel, 4 m is 40 columns and -7 m is 70 rows up. The 0.3 rad rotation has no
    // effect here: the grid turns about its centre, and the offsets follow the raster's axes, not
    // the turned ones.
    EXPECT_NEAR(moved.x(), 400 + 40, 1e-9);
    EXPECT_NEAR(moved.y(), 500 - 70, 1e-9);
}

TEST(GridSetupHandler, LimitsAndDefaults)
{
    GridSetupHandler handler(utmRaster(1000, 1000, 0.05));
    // With 0.05 m pixels the limits come to 32 and 3200 pixels, and the default cell to 100
    // pixels.
    EXPECT_NEAR(handler.cellSizeMin(), 1.6, 1e-9);
    EXPECT_NEAR(handler.cellSizeMax(), 160, 1e-9);
    EXPECT_NEAR(handler.defaultCellSize(), 5, 1e-9);
    EXPECT_NEAR(handler.cellSize(), 5, 1e-9);
    EXPECT_TRUE(handler.isDefaultGridSetup());
    EXPECT_EQ(handler.pixelsPerCell(), 100 * 100);
    ASSERT_TRUE(handler.gridDefinition());

    QSignalSpy grids(&handler, &GridSetupHandler::gridDefinitionChanged);
    handler.setRotation(45);
    ASSERT_EQ(grids.count(), 1);
    // The handler takes degrees while the grid stores radians, so 45 becomes pi / 4.
    EXPECT_DOUBLE_EQ(handler.gridDefinition()->rotationInRad(), 0.7853981633974483);
    EXPECT_FALSE(handler.isDefaultGridSetup());
}

TEST(GridSetupHandler, CellSizeClampsOffsets)
{
    GridSetupHandler handler(utmRaster(1000, 1000, 0.05));
    handler.setCellSize(10);
    handler.setOffsetH(15);
    handler.setOffsetV(-3);
    QSignalSpy grids(&handler, &GridSetupHandler::gridDefinitionChanged);
    QSignalSpy offsetH(&handler, &GridSetupHandler::offsetHChanged);
    QSignalSpy offsetV(&handler, &GridSetupHandler::offsetVChanged);
    handler.setCellSize(10.000005);
    EXPECT_EQ(grids.count(), 0);
    handler.setCellSize(4);
    // An offset of 15 m was accepted with 10 m cells, but 4 m cells cut it to two cells, 8 m. The
    // vertical -3 m still fits, so it keeps its value and sends no signal.
    EXPECT_EQ(handler.offsetH(), 8.0);
    EXPECT_EQ(handler.offsetV(), -3.0);
    EXPECT_EQ(offsetH.count(), 1);
    EXPECT_EQ(offsetV.count(), 0);
    EXPECT_EQ(grids.count(), 2);
    const auto grid = handler.gridDefinition();
    EXPECT_EQ(grid->cellSize(), 4.0);
    EXPECT_EQ(grid->xOffsetInMeters(), 8.0);

    handler.resetGridSetupValues();
    EXPECT_TRUE(handler.isDefaultGridSetup());
    EXPECT_EQ(grid->cellSize(), 4.0); // published grids never change
}

namespace {

class WideGrids : public GridSetupHandler {
public:
    using GridSetupHandler::GridSetupHandler;
    // While the base constructor runs, a virtual call does not reach this override, so 42 takes
    // effect only when the values are reset on the finished object.
    double defaultCellSize() const override { return 42.0; }
};

} // namespace

TEST(GridSetupHandler, SubclassDefaultsApplyOnReset)
{
    WideGrids handler(utmRaster(100, 100, 0.05));
    EXPECT_NEAR(handler.cellSize(), 5.0, 1e-9); // the constructor starts from 100 pixels
    handler.resetGridSetupValues();
    EXPECT_EQ(handler.cellSize(), 42.0);
    EXPECT_TRUE(handler.isDefaultGridSetup());
}
