/*
 * Exercises the grid drawing backend and the per-cell raster statistics. The render tests lay a
 * grid over a small synthetic raster, give the backend a map view and compare its matrix with
 * screen offsets worked out separately from Mercator coordinates. The statistics tests build up
 * from plain cell iteration through validity masks and batches to a full computation. In that last
 * step each tile fills its own result, the results are merged into one, and a cell mean is
 * compared with a value read through GDAL.
 */
#include "DisplayTestSupport.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwimage/GridRenderBackend.h"
#include "kwimage/TileStatistics.h"

#include "imageio/TiffReader.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <map>
#include <set>

using namespace corv;
using image::statistics::TileRect;

namespace {

// Builds a north-up raster transform in UTM zone 15N. The matrix takes (column, row, 1) to easting
// and northing, and the negative y scale makes rows run south: with 0.1 m pixels, column 10 and
// row 20 give 576668.0 and 5188221.0.
geoimage::GeoImageTransform utm(std::int64_t rows, std::int64_t cols, double pixel)
{
    Eigen::Matrix3d m;
    m << pixel, 0, 576667.0, 0, -pixel, 5188223.0, 0, 0, 1;
    return geoimage::GeoImageTransform(geoimage::GeoImageTransformUnits("EPSG:32615", m, rows, cols));
}

// Maps a point at z = 0 and divides by w. The arithmetic is single precision, which is one reason
// to compare the results with a tolerance.
QPointF apply(const QMatrix4x4& m, double x, double y)
{
    const QVector4D v = m * QVector4D(static_cast<float>(x), static_cast<float>(y), 0, 1);
    return {v.x() / v.w(), v.y() / v.w()};
}

QPointF offsetOf(const coordinates::LatLng& p, const QGeoCoordinate& centre, double zoom)
{
    const auto a = helpers::coordinates::toMercator(p);
    const auto c = helpers::coordinates::toMercator(helpers::coordinates::toPoint(centre));
    // The Mercator coordinates are fractions of the world's width, which is 256 * 2^zoom pixels,
    // hence the added 8: zoom 18 gives 2^26 = 67108864. A fractional zoom would be cut to its
    // integer part.
    const double s = std::ldexp(1.0, static_cast<int>(zoom) + 8);
    return {std::round((a.x - c.x) * s), std::round((a.y - c.y) * s)};
}

} // namespace

TEST(GridRenderBackend, WholeGridInView)
{
    // The raster is 100 m by 100 m. Its diagonal of 141.42 m needs 15 cells of 10 m, which the
    // grid widens to 20, so cell coordinate (10, 10) is the grid's centre.
    auto grid = std::make_shared<image::GridDefinition>(utm(1000, 1000, 0.1), 10.0);
    const auto centreLatLng = grid->pixelToGeoCoordinate(10, 10);
    const QGeoCoordinate centre(centreLatLng.latitude, centreLatLng.longitude);
    QGeoRectangle view(centre, centre);
    view.setWidth(0.01);
    view.setHeight(0.01);
    image::GridRenderBackend backend(grid, view, centre, 18);
    EXPECT_TRUE(backend.gridFullInView());
    EXPECT_EQ(backend.numberOfGridCells(), QSize(20, 20));
    const QSizeF cell = backend.cellSizeInPixels();
    EXPECT_NEAR(cell.width(), cell.height(), 0.2);
    EXPECT_EQ(backend.mostTopLeftVisibleGridPixel(), QPoint(0, 0));
    // The cell size is multiplied by 20 before rounding. Rounding it first could shift the far
    // edge by up to 20 * 0.5 = 10 pixels.
    EXPECT_EQ(backend.mostBottomRightVisibleGridPixel(),
              QPoint(static_cast<int>(std::lround(20 * cell.width())), static_cast<int>(std::lround(20 * cell.height()))));
    // The grid's corners land where the coordinate conversion puts them.
    for (const auto& [gx, gy] : {std::pair{0.0, 0.0}, std::pair{20.0, 0.0}, std::pair{0.0, 20.0}, std::pair{20.0, 20.0}}) {
        // The matrix expects grid pixels, so cell coordinates are scaled by the cell size first.
        const QPointF screen = apply(backend.transformationMatrix(), gx * cell.width(), gy * cell.height());
        const QPointF expected = offsetOf(grid->pixelToGeoCoordinate(gx, gy), centre, 18);
        EXPECT_NEAR(screen.x(), expected.x(), 0.05);
        EXPECT_NEAR(screen.y(), expected.y(), 0.05);
    }
}

TEST(GridRenderBackend, ZoomedIntoARotatedGrid)
{
    auto grid = std::make_shared<image::GridDefinition>(utm(1000, 1000, 0.1), 10.0);
    const_cast<image::GridDefinition&>(*grid).setRotationInRad(0.4);
    const auto c = grid->pixelToGeoCoordinate(10, 10);
    const QGeoCoordinate centre(c.latitude, c.longitude);
    QGeoRectangle view(centre, centre);
    // This is about 11 m of latitude, and less in longitude, against a grid 200 m a side. The view
    // lies wholly inside the grid, so the visible range must start after 0 and end before cell 20.
    view.setWidth(0.0001);
    view.setHeight(0.0001);
    image::GridRenderBackend backend(grid, view, centre, 22);
    EXPECT_FALSE(backend.gridFullInView());
    const QPoint tl = backend.mostTopLeftVisibleGridPixel(), br = backend.mostBottomRightVisibleGridPixel();
    EXPECT_GT(tl.x(), 0);
    EXPECT_GT(tl.y(), 0);
    EXPECT_LT(br.x(), 20 * backend.cellSizeInPixels().width());
    EXPECT_LT(tl.x(), br.x());
    // The view's corners map onto the screen offsets of the view's corners.
    const auto [gx, gy] = grid->geoCoordinateToPixel({view.topLeft().latitude(), view.topLeft().longitude()});
    const QPointF screen = apply(backend.transformationMatrix(), gx * backend.cellSizeInPixels().width(),
                                 gy * backend.cellSizeInPixels().height());
    const QPointF expected = offsetOf({view.topLeft().latitude(), view.topLeft().longitude()}, centre, 22);
    // The reference is rounded to whole pixels while a view corner can fall between them, so a
    // difference of up to half a pixel is normal here.
    EXPECT_NEAR(screen.x(), expected.x(), 0.5);
    EXPECT_NEAR(screen.y(), expected.y(), 0.5);
}

TEST(GridRenderBackend, TwoArgumentConstructorWaitsForTheMap)
{
    auto grid = std::make_shared<image::GridDefinition>(utm(100, 100, 0.1), 1.0);
    image::GridRenderBackend backend(grid);
    // No view has arrived yet, so there is no scale to derive a cell size from, and (-1, -1)
    // stands for unknown.
    EXPECT_EQ(backend.cellSizeInPixels(), QSizeF(-1, -1));
    EXPECT_TRUE(backend.transformationMatrix().isIdentity());
    // Attached after construction, so it counts just the signal from setGridDefinition, which is
    // sent even though the same grid is set again.
    QSignalSpy cells(&backend, &image::GridRenderBackend::numberOfGridCellsChanged);
    backend.setGridDefinition(grid);
    EXPECT_EQ(cells.count(), 1);
    backend.onMapVisibleRegionChanged(application::MapPosition::LEFT, QGeoRectangle(), QGeoCoordinate(), 10);
    EXPECT_TRUE(backend.transformationMatrix().isIdentity()); // invalid centre ignored
}

TEST(TileStatistics, CellsOfTilesAreVisitedOnce)
{
    image::Image<std::uint8_t> tileImage;
    std::map<std::pair<std::int64_t, std::int64_t>, int> visits;
    // Four 200 x 200 tiles cover a 400 x 400 raster of 4 x 4 cells, so each tile holds four whole
    // cells of 100 x 100 pixels, 16 in total.
    for (std::int64_t tr = 0; tr < 2; ++tr)
        for (std::int64_t tc = 0; tc < 2; ++tc) {
            tileImage.resize(1, 200, 200, true);
            image::statistics::forEachCell(tileImage, TileRect{tr * 200, tc * 200, 200, 200}, {400, 400}, {4, 4},
                                           {0, 0}, [&](auto cell, const auto&, auto r, auto c, auto rows, auto cols) {
                                               // The key is (column, row), whereas the window
                                               // arrives as row, then column. A new entry starts at
                                               // zero, so a cell reported by two tiles would end at
                                               // 2.
                                               ++visits[cell];
                                               EXPECT_EQ(rows, 100);
                                               EXPECT_EQ(cols, 100);
                                               // The window is relative to the tile: cell row 3
                                               // starts at raster row 300, which is row 100 of a
                                               // tile that begins at row 200.
                                               EXPECT_EQ(r, cell.second * 100 - tr * 200);
                                               EXPECT_EQ(c, cell.first * 100 - tc * 200);
                                           });
        }
    EXPECT_EQ(visits.size(), 16u);
    for (const auto& [cell, count] : visits)
        EXPECT_EQ(count, 1);
}

TEST(TileStatistics, CellStartsAndErrors)
{
    image::Image<std::uint8_t> img;
    img.resize(1, 100, 100, true);
    std::set<std::int64_t> tops;
    image::statistics::forEachCell(img, {0, 0, 100, 100}, {100, 100}, {3, 3}, {0, 0},
                                   [&](auto, const auto&, auto r, auto, auto rows, auto) {
                                       tops.insert(r);
                                       // 100 / 3 is 33.33, so the starts are cut to 0, 33 and 66
                                       // and the height to 33. The last cell ends at row 98, and
                                       // row 99 belongs to no cell.
                                       EXPECT_EQ(rows, 33);
                                   });
    EXPECT_EQ(tops, (std::set<std::int64_t>{0, 33, 66}));
    // Guards the cell start against floating-point loss: in double precision 0.29 * 100 is
    // 28.999999999999996, which would be cut to 28. The flag also stays false if the cell is not
    // visited at all.
    bool found29 = false;
    image::statistics::forEachCell(img, {0, 0, 100, 100}, {100, 100}, {100, 100}, {0, 0},
                                   [&](auto cell, const auto&, auto r, auto, auto, auto) {
                                       if (cell.second == 29 && cell.first == 0)
                                           found29 = r == 29;
                                   });
    EXPECT_TRUE(found29);
    const auto noop = [](auto, const auto&, auto, auto, auto, auto) {};
    try {
        image::statistics::forEachCell(img, {0, 0, 100, 100}, {100, 100}, {0, 3}, {0, 0}, noop);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "cell count must be positive");
    }
    // Cells are 400 / 4 = 100 pixels a side here, so a 50 x 50 tile cannot hold a whole one. That
    // has to be an error, not an empty iteration.
    image::Image<std::uint8_t> small;
    small.resize(1, 50, 50, true);
    EXPECT_THROW(image::statistics::forEachCell(small, {0, 0, 50, 50}, {400, 400}, {4, 4}, {0, 0}, noop),
                 std::runtime_error);
}

TEST(TileStatistics, ValidMasksAndBatches)
{
    image::Image<float> f;
    f.resize(1, 1, 4, true);
    // One value below the range, one above, a NaN and one inside. NaN is the delicate case,
    // because both v < min and v > max are false for it.
    f.band(0).pixels << -0.5f, 2.0f, NAN, 0.5f;
    const auto m = image::statistics::tileValidMask(f, {0.0f, 1.0f});
    EXPECT_EQ(std::vector<int>(m.data(), m.data() + 4), (std::vector<int>{0, 0, 0, 1}));
    image::Image<std::uint8_t> rgba;
    rgba.resize(4, 1, 2, true);
    rgba.setBandInfos({image::BandType::Red, image::BandType::Green, image::BandType::Blue, image::BandType::Alpha});
    // Alpha decides validity at half of its range: 127 is out, 128 is in.
    rgba.band(3).pixels << 127, 128;
    const auto a = image::statistics::tileValidMask(rgba, {0, 0});
    EXPECT_EQ(a(0, 0), 0);
    EXPECT_EQ(a(0, 1), 1);

    // 26 cells of 10 x 10 pixels, one of them wholly invalid: batches of 10, 10 and 5.
    image::Image<float> tile;
    tile.resize(1, 10, 260, true);
    tile.band(0).pixels.setConstant(0.5f);
    // Pixel columns 30 to 39 are exactly cell column 3. The cell must be dropped before batches
    // are filled; dropped afterwards, it would leave the first batch with 9 cells.
    tile.band(0).pixels.block(0, 30, 10, 10).setConstant(NAN);
    std::vector<std::size_t> sizes;
    image::statistics::forEachCellBatched(tile, {0, 0, 10, 260}, {10, 260}, {1, 26}, {0, 1},
                                          [](std::int64_t) { return std::size_t{10}; },
                                          [&](const std::vector<image::statistics::CellData>& batch) {
                                              sizes.push_back(batch.size());
                                              for (const auto& c : batch)
                                                  EXPECT_NE(c.column, 3);
                                          });
    EXPECT_EQ(sizes, (std::vector<std::size_t>{10, 10, 5}));
}

namespace {

// Holds the sum and count of valid pixels by (column, row). The division is left to the reader,
// because sums and counts from separate tiles can be added while means cannot.
struct MeanResult : image::statistics::Result {
    std::map<std::pair<std::int64_t, std::int64_t>, std::pair<double, std::int64_t>> cells;
};

class MeanComputation : public image::statistics::Computation {
public:
    using Computation::Computation;
    // Must run before the computation starts, since mergeTileResult dereferences m_result.
    void install() { m_result = std::make_shared<MeanResult>(); }

protected:
    void processCell(const imageio::InfoAndImage& tile, image::statistics::Result& tileResult,
                     std::pair<std::int64_t, std::int64_t> cell, const image::MaskMatrix& mask, std::int64_t r,
                     std::int64_t c, std::int64_t rows, std::int64_t cols) override
    {
        const auto& band = dynamic_cast<const image::Image<float>&>(*tile.image->image()).band(0).pixels;
        // The entry is created before any pixel is tested, so a cell without valid pixels is
        // stored with count 0, and readers must check the count before dividing. The cast relies
        // on newTileResult making a MeanResult.
        auto& entry = static_cast<MeanResult&>(tileResult).cells[cell];
        for (std::int64_t y = r; y < r + rows; ++y)
            for (std::int64_t x = c; x < c + cols; ++x)
                if (mask(y, x)) {
                    entry.first += band(y, x);
                    ++entry.second;
                }
    }
    std::shared_ptr<image::statistics::Result> newTileResult() override { return std::make_shared<MeanResult>(); }
    void mergeTileResult(std::shared_ptr<image::statistics::Result>&& tileResult) override
    {
        for (const auto& [cell, value] : static_cast<MeanResult&>(*tileResult).cells) {
            // Adds instead of assigning, so a cell that several tiles contribute to keeps all its
            // pixels: (6.0, 3) and (4.0, 1) merge to (10.0, 4), a mean of 2.5.
            auto& entry = static_cast<MeanResult&>(*m_result).cells[cell];
            entry.first += value.first;
            entry.second += value.second;
        }
    }
};

} // namespace

TEST(TileStatistics, CellMeansOfARealDsmMatchGdal)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    tillora::testing::TempDir dir; // the reader caches its histogram beside the file: a private copy
    imageio::GeoTiffReader reader(display_testing::copyFixture(dsm, dir.path()).string());
    const auto transform = reader.geoImageTransform();
    const image::GridDefinition grid(transform, 2.0); // 2 m cells of 0.034 m pixels
    // Roughly 58.8 pixels. It stays fractional so that the extent n * cellPx does not gather a
    // rounding error for each cell.
    const double cellPx = 2.0 / transform.pixelSizeInMeters();
    const std::int64_t n = grid.numberOfCells();
    const auto [minValue, maxValue] = reader.minMax(0, {});
    MeanComputation computation(transform, grid.gridToPixelMatrix(), {n, n}, {n * cellPx, n * cellPx},
                                imageio::GeoTiffRotator::Nearest,
                                {static_cast<float>(minValue), static_cast<float>(maxValue)});
    computation.install();
    const auto result = image::statistics::runComputation(
        reader, computation, image::DimensionsT(512, 512), [](float) { return true; });
    const auto& cells = dynamic_cast<MeanResult&>(*result).cells;
    ASSERT_FALSE(cells.empty());
    // A cell in the middle of the raster: its source window from the grid matrix, mean by python-gdal.
    const std::pair<std::int64_t, std::int64_t> cell{n / 2, n / 2};
    const auto it = cells.find(cell);
    ASSERT_NE(it, cells.end());
    ASSERT_GT(it->second.second, 0);
    const double ours = it->second.first / static_cast<double>(it->second.second);
    // The grid matrix takes cell coordinates to raster column and row. This grid is not rotated,
    // so the cell is an upright window that can be read directly from the raster.
    const Eigen::Vector3d origin = grid.gridToPixelMatrix() * Eigen::Vector3d(n / 2, n / 2, 1);
    const long x0 = std::lround(origin.x()), y0 = std::lround(origin.y()), size = std::lround(cellPx);
    const auto reference = display_testing::gdalWindow(dsm, 1, x0, y0, size, size, 1, 1);
    // Tested this late so that the assertions on the computation itself still run where
    // python-gdal is missing.
    if (!reference)
        GTEST_SKIP() << "python-gdal not available";
    EXPECT_NEAR(ours, reference->front(), 0.01);
}

// A view whose corners the grid's coordinate system cannot take (a map without height yet reports
// a region without corners) keeps the last transform and throws nothing.
TEST(GridRenderBackend, AViewOutsideTheGridsCoordinateSystemKeepsTheLastTransform)
{
    auto grid = std::make_shared<image::GridDefinition>(utm(100, 100, 0.1), 1.0);
    image::GridRenderBackend backend(grid);
    backend.setGridDefinition(grid);
    const auto c = grid->pixelToGeoCoordinate(50, 50);
    const QGeoCoordinate centre(c.latitude, c.longitude);
    // The centre is valid this time, so the region without corners is the only obstacle. No
    // transform has been computed before, so the last one is still the identity.
    EXPECT_NO_THROW(backend.onMapVisibleRegionChanged(application::MapPosition::LEFT, QGeoRectangle(), centre, 18));
    EXPECT_TRUE(backend.transformationMatrix().isIdentity());

    // With a region again, the transform follows the view.
    QGeoRectangle view(centre, centre);
    view.setWidth(0.01);
    view.setHeight(0.01);
    backend.onMapVisibleRegionChanged(application::MapPosition::LEFT, view, centre, 18);
    EXPECT_FALSE(backend.transformationMatrix().isIdentity());
}
