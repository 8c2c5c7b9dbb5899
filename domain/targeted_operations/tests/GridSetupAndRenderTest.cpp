/*
 * Checks the numbers behind grid setup and grid drawing: the smallest and default cell sizes, the
 * window of cells to draw, and the image address built from that window. Two access structs
 * forward to static functions of the handler and the renderer, so most cases run on plain values
 * without a project or map. The remaining ones construct a handler and a renderer to see what they
 * publish and signal.
 */
#include "OperationLayerFixture.h"

#include "targeted_operations/GridSetupHandler.h"
#include "targeted_operations/services/TOpsGridRenderBackend.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using tops::controllers::GridSetupHandler;
using tops::services::TOpsGridRenderBackend;

// The pure computations behind the handler's bounds and the renderer's clip window.
namespace tops::controllers {
struct GridSetupHandlerTestAccess {
    static double minimalCellSize(double side) { return GridSetupHandler::minimalCellSize(side); }
    static double defaultCellSizeFor(double minimum, double stored)
    {
        return GridSetupHandler::defaultCellSizeFor(minimum, stored);
    }
};
} // namespace tops::controllers
namespace tops::services {
struct TOpsGridRenderBackendTestAccess {
    static auto computeClip(QSize cells, QSizeF cellSizeInPixels, bool fullInView, QPoint topLeft, QPoint bottomRight)
    {
        return TOpsGridRenderBackend::computeClip(cells, cellSizeInPixels, fullInView, topLeft, bottomRight);
    }
};
} // namespace tops::services
using tops::controllers::GridSetupHandlerTestAccess;
using tops::services::TOpsGridRenderBackendTestAccess;

namespace {

TEST(GridSetupHandlerTest, MinimalCellSizeKeepsTheCellLimit)
{
    // 100 m over 10,240 cells would be about 0.01 m, so the lower bound of 0.1 applies.
    EXPECT_DOUBLE_EQ(GridSetupHandlerTestAccess::minimalCellSize(100.0), 0.1); // 5,000 px at 2 cm
    const double big = GridSetupHandlerTestAccess::minimalCellSize(20000.0);
    EXPECT_NEAR(big, 20000.0 / 10240.0, 1e-3);
    // The limit is 10,240 x 10,240 = 104,857,600 cells. Staying within 10 cells of it needs a cell
    // size exact to about 1e-7 m, far stricter than the check above.
    EXPECT_LE(std::abs(20000.0 * 20000.0 / (big * big) - 104857600.0), 10.0);
}

TEST(GridSetupHandlerTest, UnusablePixelSizesGiveTheSmallestCellAndNeverHang)
{
    // NaN makes every ordered comparison false and infinity exceeds any limit, so neither can be
    // fitted to the cell limit; zero and negative sides span no ground.
    for (double side : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 0.0, -5.0})
        EXPECT_DOUBLE_EQ(GridSetupHandlerTestAccess::minimalCellSize(side), 0.1) << side;
}

TEST(GridSetupHandlerTest, DefaultCellSizeFollowsTheStoredSetting)
{
    const struct {
        double minimum;
        double stored;
        double expected;
    } cases[] = {
        {0.1, 150.0, 100.0}, {0.1, 0.05, 0.1}, {0.34, 0.0, 1.0}, {1.23, 0.0, 1.3}, {0.5, 3.0, 3.0}, {2.01, 1.0, 2.1},
    };
    // A stored 150 is cut to the maximum of 100, and a stored 3 within the range is kept. A stored
    // 0 gives 1 m unless the minimum is larger. A minimum that decides is rounded up to a tenth,
    // 1.23 to 1.3 and 2.01 to 2.1, so the result never falls below it.
    for (const auto& c : cases)
        EXPECT_NEAR(GridSetupHandlerTestAccess::defaultCellSizeFor(c.minimum, c.stored), c.expected, 1e-12)
            << c.minimum << " " << c.stored;
}

TEST(GridSetupHandlerTest, ConstructionPublishesTheDefaultGrid)
{
    const corv::geoimage::GeoImageTransform transform(tops_test::rasterTransform(200));
    GridSetupHandler handler(transform);
    EXPECT_DOUBLE_EQ(handler.cellSizeMax(), 100.0);
    EXPECT_DOUBLE_EQ(handler.cellSizeMin(), 0.1);
    ASSERT_TRUE(handler.gridDefinition());
    EXPECT_DOUBLE_EQ(handler.gridDefinition()->cellSize(), handler.defaultCellSize());
}

TEST(TOpsGridRenderBackendTest, ClipWindowsSnapToHundredsOfCells)
{
    // Fully in view.
    auto clip = TOpsGridRenderBackendTestAccess::computeClip({250, 80}, {4.0, 4.0}, true, {}, {});
    EXPECT_EQ(clip.start, QPoint(0, 0));
    // Both ends are inclusive, so 250 columns end at 249 and the visible count is end - start + 1.
    EXPECT_EQ(clip.end, QPoint(249, 79));
    EXPECT_EQ(clip.visibleCells, QSize(250, 80));
    EXPECT_EQ(clip.imageSize, QSize(250, 80));
    // Partly in view: 150.7 and 420.2 cells give the columns 100 to 500.
    clip = TOpsGridRenderBackendTestAccess::computeClip({1000, 1000}, {1.0, 1.0}, false, {150, 10}, {420, 90});
    EXPECT_EQ(clip.start, QPoint(100, 0));
    // Rows 10 to 90 widen to 0 and 100, which makes 101 rows.
    EXPECT_EQ(clip.end, QPoint(500, 100));
    EXPECT_EQ(clip.visibleCells, QSize(401, 101));
    // Half a screen pixel per cell halves the requested image.
    clip = TOpsGridRenderBackendTestAccess::computeClip({1000, 1000}, {0.5, 0.5}, false, {75, 0}, {210, 50});
    EXPECT_EQ(clip.visibleCells.width(), 401);
    EXPECT_EQ(clip.imageSize.width(), 200);
    // The map far out: the whole grid of 76 cells spans a screen pixel across and none down, yet
    // its picture keeps a pixel each way.
    clip = TOpsGridRenderBackendTestAccess::computeClip({76, 76}, {1.0 / 76.0, 0.0}, true, {}, {});
    EXPECT_EQ(clip.visibleCells, QSize(76, 76));
    // 76 cells at 1/76 pixel make one pixel across, and the zero height is raised to one.
    EXPECT_EQ(clip.imageSize, QSize(1, 1));
    // No cells, no picture.
    EXPECT_EQ(TOpsGridRenderBackendTestAccess::computeClip({0, 0}, {1.0, 1.0}, true, {}, {}).imageSize, QSize(0, 0));
}

TEST(TOpsGridRenderBackendTest, VisibleImageUrlCarriesTheClip)
{
    // The first argument can be null here because the setters and the address use the renderer's
    // own values.
    TOpsGridRenderBackend renderer(nullptr, application::MapPosition::LEFT, tops_test::smallGrid());
    QSignalSpy changed(&renderer, &TOpsGridRenderBackend::clipValuesChanged);
    renderer.setClipStart({100, 0});
    renderer.setClipEnd({500, 300});
    renderer.setGridImageSize({401, 301});
    EXPECT_EQ(changed.count(), 3);
    renderer.setClipStart({100, 0});
    // Setting an equal value emits nothing, so the count stays at three.
    EXPECT_EQ(changed.count(), 3);
    // The order is start x and y, end x and y, then image width and height.
    EXPECT_EQ(renderer.getVisibleImageUrl("image://tops_image_provider/abc"),
              "image://tops_image_provider/abc/100/0/500/300/401/301");
}

} // namespace
