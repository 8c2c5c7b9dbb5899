/*
 * Exercises surface model generation from its helpers up to finished rasters. Tile grid, boxes,
 * cloud queries, outline and progress are first checked alone on small inputs with known answers.
 * The fixture tests then run generateDsm on a sloped synthetic cloud: MemoryOutput hands it a
 * factory, the factory receives the tile list and frame, and the callbacks it returns collect
 * tiles and count how the run ended. The last test writes real files and reads them back through
 * gdalinfo.
 */
#include "pipeline/SurfaceModel.h"

#include "dsm/PointCloudWrapper.h"

#include "LogCapture.h"
#include "TileSink.h"
#include "testing/Command.h"
#include "testing/TempDir.h"

#include <gdal.h>
#include <omp.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <random>

using namespace corv::pipeline;
using namespace corv::pipeline::dsm;

namespace {

class SurfaceModel : public utils_test::LogCapture {
protected:
    void SetUp() override
    {
        // The override replaces the base SetUp, so it has to be called explicitly; the tests read
        // the captured messages through logText().
        LogCapture::SetUp();
        // The package runs on the runtime's default thread count; on a loaded machine waiting
        // OpenMP threads make these small rasters crawl.
        omp_set_num_threads(2);
    }
};

// A sloped ground z = 5 + 0.1 x over [0, w] x [0, h] sampled every `step` metres with a little
// jitter, in the local frame.
std::vector<Eigen::Vector3f> slopedCloud(double w, double h, double step)
{
    // The fixed seed makes every run produce the same cloud, which keeps the tolerances below
    // repeatable.
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> jitter(-0.2 * step, 0.2 * step);
    std::vector<Eigen::Vector3f> points;
    // Starting half a step in, with jitter of at most 0.2 step, keeps the points inside the area
    // and neighbours along an axis at least 0.6 step apart.
    for (double y = step / 2; y < h; y += step)
        for (double x = step / 2; x < w; x += step)
        {
            const double px = x + jitter(rng), py = y + jitter(rng);
            // The height is taken from the jittered x, not the grid x, so the points stay on the
            // plane and interpolation errors are not mixed with sampling noise.
            points.emplace_back(static_cast<float>(px), static_cast<float>(py), static_cast<float>(5.0 + 0.1 * px));
        }
    return points;
}

GeotiffGenerationSettings frameOf(double w, double h, double gsd, uint64_t tileSize)
{
    GeotiffGenerationSettings f;
    f.gsd = gsd;
    f.minCorner = {0.0, 0.0};
    f.maxCorner = {w, h};
    // Rounds because the quotient of two decimals can fall just below a whole number, where
    // truncation would lose a column; 30 / 0.2 has to give 150.
    f.cols = std::llround(w / gsd);
    f.rows = std::llround(h / gsd);
    f.tileSize = tileSize;
    f.origin = {576000.0, 5188000.0, 150.0};
    f.unitFactor = 1.0;
    f.coordinateSystem = "EPSG:32615";
    return f;
}

// Tiles collected in memory (and, given a path, in a GeoTIFF placed at the frame's origin).
struct MemoryOutput {
    // Stays null until generateDsm calls the factory, which lets a test prove that a run stopped
    // before creating any output.
    std::unique_ptr<dsmtest::TileSink> sink;
    std::vector<TileRectangle> tiles;
    // Counters and not flags, so a second finish or discard would show.
    int finished = 0, discarded = 0;
    std::string path;

    DsmTileOutputFactory factory()
    {
        // The factory and the callbacks it returns capture this object by address. It has to stay
        // in place and outlive the generateDsm call.
        return [this](const std::vector<TileRectangle>& t, const GeotiffGenerationSettings& f) {
            tiles = t;
            std::vector<dsmtest::TileRect> rects(t.begin(), t.end());
            // The sink is placed by its upper left corner, hence minimum x with maximum y, both
            // local; the origin is passed separately.
            sink = std::make_unique<dsmtest::TileSink>(rects, static_cast<int32_t>(f.rows), static_cast<int32_t>(f.cols),
                                                       f.minCorner.x(), f.maxCorner.y(), f.gsd, path,
                                                       f.coordinateSystem,
                                                       std::array<double, 2>{f.origin.x(), f.origin.y()});
            DsmTileOutput out;
            out.write = sink->function();
            out.finish = [this] {
                ++finished;
                return sink->close();
            };
            out.discard = [this] { ++discarded; };
            // The sink records tile indices; they are turned back into the column and row offset
            // of each tile. In a grid of 64-pixel tiles, index 1 becomes (64, 0).
            out.takeWrittenTiles = [this] {
                DsmTileOffsets offsets;
                for (const uint64_t i : sink->received) offsets.emplace_back(tiles[i][0], tiles[i][1]);
                return offsets;
            };
            return out;
        };
    }
};

PipelineDsmSettings noSmoothing()
{
    PipelineDsmSettings s;
    // Radius 0 leaves out the median step, so the heights can be compared directly with the plane.
    s.smoothing_median_radius = 0;
    return s;
}

} // namespace

TEST(SurfaceModelTiles, GridRowByRowClippedAtTheRasterEdge)
{
    // Rectangles are left, top, right, bottom, while the function takes rows before columns. Of
    // 10000 columns the third tile keeps 10000 - 8192 = 1808, of 5000 rows the second keeps 904.
    const std::vector<TileRectangle> expected = {{0, 0, 4096, 4096},    {4096, 0, 8192, 4096},
                                                 {8192, 0, 10000, 4096}, {0, 4096, 4096, 5000},
                                                 {4096, 4096, 8192, 5000}, {8192, 4096, 10000, 5000}};
    EXPECT_EQ(dsmTileGrid(5000, 10000, 4096), expected);
    EXPECT_TRUE(dsmTileGrid(0, 10000, 4096).empty());
    EXPECT_TRUE(dsmTileBoxes(dsmTileGrid(0, 10000, 4096), 0, 0, 1).empty());
}

TEST(SurfaceModelTiles, BoxesInExactStepsFromTheUpperLeftCorner)
{
    const auto boxes = dsmTileBoxes({{0, 0, 400, 400}, {400, 0, 800, 400}, {0, 400, 400, 401}}, 100.000004,
                                         50.0, 0.025);
    // The corner is given as 100.000004 but the box starts at exactly 100. Shared edges are
    // compared for exact equality, so neighbouring tiles have neither gap nor overlap. In numbers:
    // 400 * 0.025 = 10 m per full tile, and 50 - 401 * 0.025 = 39.975.
    EXPECT_EQ(boxes[0].left, 100.0);
    EXPECT_EQ(boxes[0].right, boxes[1].left);
    EXPECT_DOUBLE_EQ(boxes[1].right, 120.0);
    EXPECT_DOUBLE_EQ(boxes[0].bottom, 40.0);
    EXPECT_EQ(boxes[2].top, boxes[0].bottom);
    EXPECT_DOUBLE_EQ(boxes[2].bottom, 39.975);
}

TEST(SurfaceModelCloud, BoxQueriesIncludeEdgesButNotTheCornerAndConvertHeights)
{
    const std::vector<Eigen::Vector3f> points = {{0, 0, 1}, {1, 1, 2}, {2, 1, 3}, {1, 0.5f, 4}, {3, 3, 5}, {1, 2, 6}};
    // Heights get the offset added and are then divided by the unit factor: (2 + 100) / 0.5 = 204.
    const PointCloudWrapper cloud(points, 100.0, 0.5);
    const kwarel::dsm::Points in = cloud.pointsInBBox()(kwarel::dsm::BBox(0, 2, 0, 2));
    // (0, 0) lies exactly at the query radius; (2, 1) and (1, 2) lie on edges.
    ASSERT_EQ(in.size(), 4u);
    EXPECT_EQ(in[0].x, 1.0f);  // the centre point first
    EXPECT_EQ(in[0].z, (2 + 100) / 0.5f);
    for (const auto& p : in) EXPECT_FALSE(p.x == 0 && p.y == 0);
    kwarel::dsm::Points batch;
    // Start index and count: points 2, 3 and 4. This route returns heights as stored, unlike the
    // box query, so the two must not be mixed.
    cloud.pointsProvider()(batch, 2, 3);
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_EQ(batch[0].z, 3.0f);  // unconverted
    EXPECT_EQ(cloud.nearest(2.9, 2.8), 4u);
}

TEST(SurfaceModelCloud, OutlineWalksTheBoxClockwiseAndCloses)
{
    const auto points = slopedCloud(10, 10, 0.5);
    const PointCloudWrapper cloud(points, 0, 1);
    const auto outline = dsmOutline(cloud, {0, 0, 10, 10}, 0.025);  // a sample every 2.5 m
    ASSERT_EQ(outline.size(), 1u);
    const auto& ring = outline[0].outer;
    // Five samples on each 10 m side plus the repeated first point give 21.
    ASSERT_EQ(ring.size(), 4u * 5u + 1u);
    EXPECT_EQ(ring.front(), ring.back());
    double area = 0;  // shoelace: negative for a clockwise ring
    // Writing the bound as i + 1 < size keeps the unsigned arithmetic from wrapping on an empty
    // ring; the closing point supplies the last edge.
    for (size_t i = 0; i + 1 < ring.size(); ++i) area += ring[i][0] * ring[i + 1][1] - ring[i + 1][0] * ring[i][1];
    EXPECT_LT(area, 0);
    EXPECT_TRUE(outline[0].holes.empty());
}

TEST(SurfaceModelProgress, TilesAddUpAndALaterReportReplacesAnEarlierOne)
{
    std::vector<float> reported;
    const std::function<bool(float)> progress = [&](float f) {
        reported.push_back(f);
        return f < 0.5f;
    };
    // Holds one percentage per tile, four here, and a pointer to the callback, which has to
    // outlive it.
    DsmProgress p{&progress, std::vector<double>(4, 0.0), 0.0, false};
    const auto tile = p.tileProgress();
    tile(100, 0);
    tile(50, 1);
    // (100 + 50) / 4 tiles = 37.5 %. The second report for tile 1 replaces its 50, giving 200 / 4
    // = 50 %; adding it would give 62.5 %. At 0.5 the callback returns false, and that turns the
    // cancel callback true.
    EXPECT_FLOAT_EQ(reported.back(), 0.375f);
    EXPECT_FALSE(p.cancelCallback()());
    tile(100, 1);
    EXPECT_FLOAT_EQ(reported.back(), 0.5f);
    EXPECT_TRUE(p.cancelCallback()());
}

TEST_F(SurfaceModel, SlopedGroundIsInterpolatedIntoEveryTileInOutputHeights)
{
    const auto points = slopedCloud(30, 20, 0.1);
    MemoryOutput output;
    std::mutex mutex;
    float last = -1;
    const std::function<bool(float)> progress = [&](float f) {
        const std::lock_guard lock(mutex);
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
        // Keeps the maximum, so the final check does not depend on the order in which threads
        // deliver their reports.
        last = std::max(last, f);
        return true;
    };
    const GeotiffGenerationSettings frame = frameOf(30, 20, 0.2, 64);
    const DsmTileOffsets written = generateDsm(points, output.factory(), frame, noSmoothing(), progress);
    ASSERT_EQ(written.size(), output.tiles.size());
    EXPECT_EQ(output.finished, 1);
    EXPECT_EQ(output.discarded, 0);
    EXPECT_FLOAT_EQ(last, 1.0f);
    int checked = 0;
    // Stays 5 pixels away from the border, where the cloud supports a cell from one side only, and
    // samples every seventh row and column.
    for (int64_t r = 5; r < frame.rows - 5; r += 7)
        for (int64_t c = 5; c < frame.cols - 5; c += 7)
        {
            // Heights belong to pixel centres: column 5 lies at 5.5 * 0.2 = 1.1 m and should read
            // 155.11.
            const double x = (c + 0.5) * frame.gsd;
            const float z = output.sink->mosaic(r, c);
            ASSERT_NE(z, -10000.0f) << r << " " << c;
            EXPECT_NEAR(z, 150.0 + 5.0 + 0.1 * x, 0.05) << r << " " << c;
            ++checked;
        }
    // Guards against a loop that checks nothing; this frame yields 13 x 20 = 260 samples.
    EXPECT_GT(checked, 100);
    EXPECT_NE(logText().find("generateDsm from " + std::to_string(points.size()) + " points"), std::string::npos);
}

TEST_F(SurfaceModel, CancelAndFailuresDiscardTheOutputAndGiveNoTile)
{
    const auto points = slopedCloud(30, 20, 0.1);
    {
        MemoryOutput output;
        // Returning false from the first report asks for cancellation. The run then has to discard
        // once, never finish, and return no tile.
        const std::function<bool(float)> stop = [](float) { return false; };
        EXPECT_TRUE(generateDsm(points, output.factory(), frameOf(30, 20, 0.2, 64), noSmoothing(), stop).empty());
        EXPECT_EQ(output.discarded, 1);
        EXPECT_EQ(output.finished, 0);
        EXPECT_NE(logText().find("Dsm generation canceled by user"), std::string::npos);
    }
    {
        // A GSD below 1e-5 m gives degenerate tile boxes.
        MemoryOutput output;
        GeotiffGenerationSettings frame = frameOf(30, 20, 0.2, 64);
        // Changed after frameOf has derived 150 x 100 pixels, so the tile grid stays normal and
        // only the boxes degenerate. The error ends up in the log and as an empty result, not as
        // an exception.
        frame.gsd = 0.000004;
        EXPECT_TRUE(generateDsm(points, output.factory(), frame, noSmoothing(), {}).empty());
        EXPECT_EQ(output.discarded, 1);
        EXPECT_NE(logText().find("DSM generation failed with: Invalid bounding box"), std::string::npos);
    }
    {
        // A frame without tiles is invalid input for the package: the seam triangulation refuses it.
        MemoryOutput output;
        GeotiffGenerationSettings frame = frameOf(30, 20, 0.2, 64);
        frame.rows = 0;
        EXPECT_TRUE(generateDsm(points, output.factory(), frame, noSmoothing(), {}).empty());
        // The discard shows that the output had already been created when the triangulation
        // refused the frame.
        EXPECT_EQ(output.discarded, 1);
        EXPECT_NE(logText().find("DSM generation failed with: makeIDWInitialTriangulation: no bounding box provided"),
                  std::string::npos)
            << logText();
    }
}

TEST_F(SurfaceModel, EmptyCloudAndScaleFactorOfZero)
{
    MemoryOutput output;
    EXPECT_TRUE(generateDsm({}, output.factory(), frameOf(30, 20, 0.2, 64), {}, {}).empty());
    // An empty cloud is turned away before the factory is called, so there is no output to
    // discard.
    EXPECT_FALSE(output.sink);
    EXPECT_NE(logText().find("Cannot create DSM from empty point cloud"), std::string::npos);
    PipelineDsmSettings zero;
    // An invalid scale is thrown to the caller, unlike the failures during generation, which are
    // logged and give an empty result.
    zero.pcl_resolution_scale_factor = 0;
    try
    {
        generateDsm(slopedCloud(5, 5, 0.1), output.factory(), frameOf(5, 5, 0.2, 64), zero, {});
        FAIL();
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "scale must be positive");
    }
}

// The written rasters as GDAL reads them: Float32, NoData -10000, UTM 15N, the frame's extent, the
// heights of the sloped ground above the origin; one GeoTIFF or tiles under a virtual raster.
TEST_F(SurfaceModel, OutputsOfTheStepReadBackThroughGdalinfo)
{
    if (!tillora::testing::hasCommand("gdalinfo")) GTEST_SKIP() << "gdalinfo is not installed";
    GDALAllRegister();
    const tillora::testing::TempDir dir;
    const GeotiffGenerationSettings frame = frameOf(30, 20, 0.2, 64);
    const std::string single = (dir.path() / "dsm.tif").string(), vrt = (dir.path() / "dsm.vrt").string();
    const DsmOutputSettings outputs[] = {SimpleDsmOutputSettings{single},
                                         TiledDsmOutputSettings{vrt, (dir.path() / "dsm_{row}_{col}.tif").string()}};
    for (const DsmOutputSettings& output : outputs)
    {
        // Relies on the simple form being the first alternative of the variant.
        const std::string path = output.index() == 0 ? single : vrt;
        const DsmTileOffsets written = generateDsm(slopedCloud(30, 20, 0.1), output, frame, {}, {});
        ASSERT_EQ(written.size(), dsmTileGrid(frame.rows, frame.cols, frame.tileSize).size()) << path;
        // The quotes keep a temporary path with spaces in one piece for the shell.
        const auto text = tillora::testing::runCommandChecked("gdalinfo -json -stats '" + path + "'");
        ASSERT_TRUE(text) << path;
        const auto info = nlohmann::json::parse(*text);
        EXPECT_EQ(info["size"][0].get<int>(), frame.cols);
        EXPECT_EQ(info["size"][1].get<int>(), frame.rows);
        const auto& band = info["bands"][0];
        EXPECT_EQ(band["type"].get<std::string>(), "Float32");
        EXPECT_EQ(band["noDataValue"].get<double>(), -10000.0);
        EXPECT_NE(info["coordinateSystem"]["wkt"].get<std::string>().find("UTM zone 15N"), std::string::npos);
        const auto& gt = info["geoTransform"];
        EXPECT_DOUBLE_EQ(gt[0].get<double>(), 576000.0);
        EXPECT_DOUBLE_EQ(gt[3].get<double>(), 5188020.0);
        EXPECT_DOUBLE_EQ(gt[1].get<double>(), 0.2);
        // Mean of the slope 155 + 0.1 x over x in [0, 30]; the smoothing keeps it.
        EXPECT_NEAR(band["mean"].get<double>(), 156.5, 0.05) << path;
        EXPECT_GE(band["minimum"].get<double>(), 154.9);
    }
    // Output settings without a path give an empty result and a log message, not an exception.
    EXPECT_TRUE(generateDsm(slopedCloud(5, 5, 0.1), SimpleDsmOutputSettings{}, frame, {}, {}).empty());
    EXPECT_NE(logText().find("No path to save DSM"), std::string::npos);
}
