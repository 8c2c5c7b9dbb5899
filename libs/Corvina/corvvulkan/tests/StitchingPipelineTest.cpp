// The GPU stitching pipeline run for real on the software device: flat ground under two nadir
// cameras showing real photos, checked against cv::remap of the nearest camera's photo.
#include "StitchingTestSupport.h"
#include "VulkanTestSupport.h"

#include "corvvulkan/StitchingPipelineExecutor.h"

#include "testing/SharedData.h"

#include <gtest/gtest.h>

#include <utility>
#include <utils/Log.h>
#include <opencv2/imgcodecs.hpp>

#include <atomic>
#include <sstream>

using namespace corv::vulkan;
using corv::vulkan::testing::FlatScene;

namespace corv::vulkan {
// The pool and ground-model read-outs the pipeline keeps private.
struct StitchingPipelineProbe {
    static size_t freeFrames(StitchingPipeline& p) { return p.freeFrames(); }
    static size_t freeDsmBuffers(StitchingPipeline& p) { return p.freeDsmBuffers(); }
    static size_t freeSamplingSlots(StitchingPipeline& p) { return p.freeSamplingSlots(); }
    static bool isMesh(const StitchingPipeline& p) { return p.isMesh; }
    static const GeometryBuffers& meshGeometry(const StitchingPipeline& p) { return p.meshGeometry; }
    template <class... Args>
    static PushConsts computeFrameTransforms(Args&&... args)
    {
        return StitchingPipeline::computeFrameTransforms(std::forward<Args>(args)...);
    }
    static std::vector<vk::Rect2D> splitRenderBlocks(const TileInfo& tile) { return StitchingPipeline::splitRenderBlocks(tile); }
    // Waits, without time to wait, for a sampling slot whose fence was never submitted.
    static bool awaitUnsignalledSampling(StitchingPipeline& p)
    {
        // The new fence starts unsignalled and no queue submission refers to it, so it cannot
        // become signalled during the wait.
        SamplingData slot;
        slot.fence = p.base->device().createFenceUnique({});
        // Starts as true so that only a write by awaitSampling can make it false.
        bool result = true;
        const bool done = p.awaitSampling(std::move(slot), result, 0);
        // False only when the wait returned false and also cleared result, so one check in the
        // test covers both outcomes.
        return done || result;
    }

};
} // namespace corv::vulkan

namespace {
// The INFO line an executor over the pipeline announces its layout with.
std::string executorLayoutLine(StitchingPipeline& pipeline)
{
    std::ostringstream console;
    // The log level and the console stream outlive this function, so the level is kept here and
    // put back below; otherwise later tests would log differently.
    const int level = corv::utils::logLevel();
    corv::utils::setLogLevel(static_cast<int>(corv::log::Info));
    corv::utils::setLogConsoleStream(&console);
    { const StitchingPipelineExecutor executor(pipeline); }
    // Flushing comes first, so that pending lines reach the stream; then the stream is detached,
    // because console is a local that dies on return.
    corv::utils::flushLog();
    corv::utils::setLogConsoleStream(nullptr);
    corv::utils::setLogLevel(level);
    const std::string text = console.str();
    for (const char* line : {"Creating sequential GPU executor", "Creating parallel GPU executor"})
        if (text.find(line) != std::string::npos)
            return line;
    // With neither line present the whole captured log is returned, so a failing comparison prints
    // what was logged instead.
    return text;
}

constexpr uint32_t tileSide = 128;
constexpr double pixelSize = 0.3125; // 128 pixels over 40 m

std::vector<corv::image::BandInfo> rgbBands()
{
    using corv::image::BandType;
    return {corv::image::BandInfo(BandType::Red), corv::image::BandInfo(BandType::Green), corv::image::BandInfo(BandType::Blue)};
}

// The tests use blending 0 for fast, 1 for full and 2 for deghosting; n is the number of
// nearest-camera ranks kept for a pixel. The largest image size comes from the scene, so the
// photos are put in place before this is called.
EngineParameters stitchingParameters(const FlatScene& scene, uint32_t blending = 0, uint64_t n = 2)
{
    EngineParameters p;
    p.maxImageSize = {scene.width(), scene.rows()};
    p.blendWindow = 4.0;
    p.tileSize = tileSide;
    p.occlusionTileWindow = 3;
    p.blendingType = blending;
    p.nearestCameraCount = n;
    p.imageFormat = uint32_t(vk::Format::eR8G8B8A8Unorm);
    p.layerCount = 1;
    p.pyramidLevels = 8;
    return p;
}

// The two photos, reduced eight times, as RGBA.
bool loadScene(FlatScene& scene, const std::filesystem::path& folder)
{
    for (const char* name : {"DJI_0019.JPG", "DJI_0020.JPG"}) {
        // imread reports an unreadable file with an empty matrix, not an exception, hence the
        // check that follows.
        const cv::Mat bgr = cv::imread((folder / name).string(), cv::IMREAD_REDUCED_COLOR_8);
        if (bgr.empty()) return false;
        cv::Mat rgba;
        cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
        scene.photos.push_back(rgba);
    }
    // One maximum image size serves both cameras, so photos of different sizes count as a failed
    // load.
    return scene.photos[0].size() == scene.photos[1].size();
}

// Runs tiles through an executor; the results in the order they came out.
std::vector<TileResults> run(StitchingPipeline& pipeline, const FlatScene& scene, const std::vector<TileInfo>& tiles,
                             bool* failed = nullptr)
{
    StitchingPipelineExecutor executor(pipeline);
    // Prepared before the first push, so no worker can take a tile while the footprints are still
    // missing.
    pipeline.prepareCameraFootprints(scene.footprints());
    // Each tile is copied before it is moved into the queue, because a caller may run the same
    // list again, as the parallel layout test does.
    for (auto t : tiles) executor.tileInfoQueue.push(std::move(t));
    // Closes the input after the last push. Without it the workers would keep waiting for tiles
    // and the loop below would not end.
    executor.tileInfoQueue.setFinished(false);
    std::vector<TileResults> results;
    TileResults r;
    while (executor.tileResultsQueue.pop(r)) results.push_back(std::move(r));
    // Joined before the flags are read, so they hold their final values.
    executor.joinThreads();
    // Callers set their flag to true beforehand, so it turns false only through this line.
    if (failed) *failed = executor.stopped() || executor.failed();
    return results;
}

cv::Mat compositeOf(const TileResults& r)
{
    // The cast gives null both for a tile without a composite and for one whose pixels are not
    // 8-bit; either way the caller gets an empty matrix.
    const auto* image = dynamic_cast<const corv::image::Image<uint8_t>*>(r.composite.get());
    if (!image) return {};
    cv::Mat m(int(image->rows()), int(image->cols()), CV_8UC4);
    // The image stores one plane per band, while the matrix interleaves them, and four bands are
    // expected.
    for (size_t b = 0; b < 4; ++b)
        for (int y = 0; y < m.rows; ++y)
            for (int x = 0; x < m.cols; ++x) m.at<cv::Vec4b>(y, x)[int(b)] = image->band(b).pixels(y, x);
    return m;
}

// A pixel's difference is the largest of its three colour differences, so meanAbs is an average of
// per-pixel maxima. It holds the plain sum until compare() divides it at the end.
struct Agreement {
    size_t compared = 0, within2 = 0;
    double meanAbs = 0;
    int worst = 0;
};

// Colour agreement away from the seam between the cameras (where the two are blended).
Agreement compare(const cv::Mat& gpu, const cv::Mat& reference, const TileInfo& t, double seamMargin)
{
    Agreement a;
    for (int r = 0; r < gpu.rows; ++r)
        for (int c = 0; c < gpu.cols; ++c) {
            // The x of the pixel's centre: with a left edge at -20, column 0 lies at -20 + 0.15625
            // = -19.84375.
            const double x = t.bounds.min().x() + (c + 0.5) * pixelSize;
            // The seam is taken to be at x = 0. A negative margin skips nothing, which suits a
            // scene with a single camera.
            if (std::abs(x) < seamMargin) continue;
            int d = 0;
            for (int ch = 0; ch < 3; ++ch)
                d = std::max(d, std::abs(int(gpu.at<cv::Vec4b>(r, c)[ch]) - int(reference.at<cv::Vec4b>(r, c)[ch])));
            ++a.compared;
            a.within2 += d <= 2;
            a.meanAbs += d;
            a.worst = std::max(a.worst, d);
        }
    // If the margin swallowed the whole tile, the mean stays 0 instead of becoming a division by
    // zero; callers that need pixels check compared themselves.
    if (a.compared) a.meanAbs /= double(a.compared);
    return a;
}

} // namespace

TEST(StitchingPipeline, FrameTransformsMapTheTileCorners)
{
    // A tile of 100 by 100 pixels at 0.5 m, so it spans 50 m: x from 100 to 150 and y from 0 to
    // 50.
    const auto t = FlatScene::tile(0, 100.0, 50.0, 100, 0.5, {});
    const auto p = StitchingPipelineProbe::computeFrameTransforms(t, -2.0f, 7.0f, 3, 200, 4.0);
    // (minX, maxY) to (-1, -1); (maxX, minY) to (2w / T - 1, 2h / T - 1) = (0, 0).
    EXPECT_NEAR(p.viewportScale[0] * 100.0 + p.viewportOffset[0], -1.0, 1e-5);
    // Solving both y checks gives a scale of -0.02 and an offset of 0: y is flipped, since the top
    // pixel row is the edge with the largest y. For x they are 0.02 and -3, as 0.02 * 100 - 3 =
    // -1.
    EXPECT_NEAR(p.viewportScale[1] * 50.0 + p.viewportOffset[1], -1.0, 1e-5);
    EXPECT_NEAR(p.viewportScale[0] * 150.0 + p.viewportOffset[0], 0.0, 1e-5);
    EXPECT_NEAR(p.viewportScale[1] * 0.0 + p.viewportOffset[1], 0.0, 1e-5);
    // The centre tile's part of the surface texture: from 1/3 to 1/3 + (100/200)/3.
    EXPECT_NEAR(p.dsmTexScale[0] * 100.0 + p.dsmTexOffset[0], 1.0 / 3, 1e-6);
    // 1/3 + (1/2)/3 = 0.5: a tile of half the full tile size reaches only halfway into the middle
    // third of the three-tile window.
    EXPECT_NEAR(p.dsmTexScale[0] * 150.0 + p.dsmTexOffset[0], 0.5, 1e-6);
    EXPECT_FLOAT_EQ(p.pixelSize, 0.5f);
    // The window is given in pixels and handed to the shaders in ground units: 4 pixels * 0.5 m =
    // 2 m.
    EXPECT_FLOAT_EQ(p.blendWindow, 2.0f);
    EXPECT_FLOAT_EQ(p.minHeight, -2.0f);
    EXPECT_FLOAT_EQ(p.maxHeight, 7.0f);

    TileInfo big;
    // The width splits into 1024 + 1024 + 452, while the height fits one block exactly and must
    // not add an empty second row.
    big.width = 2500, big.height = 1024;
    const auto blocks = StitchingPipelineProbe::splitRenderBlocks(big);
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[2].offset.x, 2048);
    EXPECT_EQ(blocks[2].extent.width, 452u);
    EXPECT_EQ(blocks[2].extent.height, 1024u);
    const TileInfo empty;
    // A default tile has its minimum above its maximum, so its bounds contain no point.
    EXPECT_GT(empty.bounds.min().x(), empty.bounds.max().x());
    const FrameData f;
    // Camera indices start at 0, so -1 is what marks a frame that has mapped no camera yet.
    EXPECT_EQ(f.lastMappedCamera, -1);
    EXPECT_THROW(f.frame.samplingFramebuffer(0), std::out_of_range); // no layers yet
    for (const auto type : {AttachmentType::NearestMap, AttachmentType::BlendWeight, AttachmentType::CompositeImage})
        EXPECT_EQ(f.frame.attachmentCount(type), 0u);
    EXPECT_FLOAT_EQ(f.pushConstants.viewportScale[0], 1.0f);
}

TEST(StitchingPipeline, RefusesBadConstructionArguments)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    FlatScene scene;
    scene.photos.assign(2, cv::Mat(48, 64, CV_8UC4, cv::Scalar(9, 9, 9, 255)));
    auto p = stitchingParameters(scene);
    // Zero and even sizes are refused: only an odd window has a tile in its centre with equally
    // many neighbours on both sides.
    for (const uint32_t window : {0u, 2u, 4u}) {
        p.occlusionTileWindow = window;
        try {
            StitchingPipeline pipeline(*context, FlatScene::flatGround(), scene.imageLoader(), scene.cameraSet(), rgbBands(), 1, p, {});
            // Reached only if the constructor returned, so an accepted window size is reported as
            // a failure.
            ADD_FAILURE() << window;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "occlusion tile window size must be strictly positive and odd");
        }
    }
    // Back to a valid window, so that the next refusal can come only from the third pool size, the
    // number of frames, being 0.
    p.occlusionTileWindow = 3;
    try {
        StitchingPipeline pipeline(*context, FlatScene::flatGround(), scene.imageLoader(), scene.cameraSet(), rgbBands(), 1, p,
                                   PoolSizes{1, 1, 0, false});
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Frame pool must be allocated with at least one frame");
    }
    // CPU blending needs the intermediate images, so the pipeline turns keepIntermediates on
    // although the pool sizes below ask for false.
    p.blendOnCpu = true;
    StitchingPipeline pipeline(*context, FlatScene::flatGround(), scene.imageLoader(), scene.cameraSet(), rgbBands(), 1, p,
                               PoolSizes{1, 2, 3, false});
    EXPECT_TRUE(pipeline.poolSizes().keepIntermediates);
    // 37 is the Vulkan value of eR8G8B8A8Unorm, the format set in stitchingParameters().
    EXPECT_EQ(pipeline.imageFormat(), 37);
    EXPECT_EQ(StitchingPipelineProbe::freeFrames(pipeline), 3u);
    EXPECT_EQ(StitchingPipelineProbe::freeDsmBuffers(pipeline), 2u); // fast blending
    EXPECT_EQ(StitchingPipelineProbe::freeSamplingSlots(pipeline), 2u);
    // With three frames the valid indices run from 0 to 2, so 2 is the last one accepted and 3 the
    // first one refused.
    EXPECT_NO_THROW(pipeline.commandBuffer(2));
    try {
        pipeline.commandBuffer(3);
        ADD_FAILURE();
    } catch (const std::logic_error& e) {
        // The text matters as well as the type, because invalid_argument and out_of_range are
        // logic_errors too and would land in the same handler.
        EXPECT_STREQ(e.what(), "Command pool index 3 does not exist");
    }
}

// Flat ground as two triangles at height 0, covering every tile of the tests.
GroundMesh flatMesh()
{
    // The two triangles share the diagonal from vertex 0 to vertex 2, and both run
    // counter-clockwise seen from above.
    return {{{-500, -500, 0}, {500, -500, 0}, {500, 500, 0}, {-500, 500, 0}}, {0, 1, 2, 2, 3, 0}};
}

MeshTileCallback meshCovers()
{
    // Reports the same height range for whatever tile is asked about, 0 to 0, which has to agree
    // with the z of flatMesh().
    return [](const TileInfo&, float* minHeight, float* maxHeight) {
        *minHeight = *maxHeight = 0.0f;
        return true;
    };
}

// The parameter chooses the ground: true for the triangle mesh, false for the surface model. Both
// describe the same plane, so one set of expectations serves both.
class FlatGround : public ::testing::TestWithParam<bool> {};

TEST_P(FlatGround, TileAgreesWithRemapOfTheNearestPhoto)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(context);
    FlatScene scene;
    ASSERT_TRUE(loadScene(scene, folder));
    auto p = stitchingParameters(scene);
    const bool mesh = GetParam();
    const PoolSizes sizes{2, 4, 1, false};
    auto made = mesh ? std::make_unique<StitchingPipeline>(*context, flatMesh(), meshCovers(), scene.imageLoader(),
                                                           scene.cameraSet(), rgbBands(), 1, p, sizes)
                     : std::make_unique<StitchingPipeline>(*context, FlatScene::flatGround(), scene.imageLoader(),
                                                           scene.cameraSet(), rgbBands(), 1, p, sizes);
    StitchingPipeline& pipeline = *made;
    EXPECT_EQ(StitchingPipelineProbe::isMesh(pipeline), mesh);
    // A mesh is drawn from its own vertex and index buffers, so no surface-model buffers are
    // allocated for it.
    EXPECT_EQ(StitchingPipelineProbe::freeDsmBuffers(pipeline), mesh ? 0u : 2u);
    if (mesh) {
        // Four vertices of three 4-byte floats make 48 bytes, and two triangles make six indices.
        EXPECT_EQ(StitchingPipelineProbe::meshGeometry(pipeline).vertexBuffer.size(), 48u);
        EXPECT_EQ(StitchingPipelineProbe::meshGeometry(pipeline).indexCount, 6u);
    }
    // An index other than 0 shows that the result's tileIndex was carried over from the tile and
    // is not a default.
    const auto tile = FlatScene::tile(7, -20.0, 20.0, tileSide, pixelSize, {0, 1});
    bool failed = true;
    const auto results = run(pipeline, scene, {tile}, &failed);
    ASSERT_FALSE(failed) << pipeline.errorText();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].tileIndex, 7u);
    const cv::Mat gpu = compositeOf(results[0]);
    ASSERT_FALSE(gpu.empty());
    ASSERT_EQ(gpu.rows, int(tileSide));
    const cv::Mat reference = scene.reference(tile);
    const auto a = compare(gpu, reference, tile, 3.0);
    ::testing::Test::RecordProperty("meanAbs", std::to_string(a.meanAbs));
    ::testing::Test::RecordProperty("worst", std::to_string(a.worst));
    // Guards against a comparison of too few pixels. A margin of 3 m drops the ten columns on each
    // side of the seam, as 9.5 * 0.3125 = 2.97, which leaves 108 of 128, or 84 percent.
    EXPECT_GT(a.compared, size_t(tileSide) * tileSide * 8 / 10);
    EXPECT_LT(a.meanAbs, 0.6);
    EXPECT_GE(double(a.within2) / double(a.compared), 0.99) << "worst " << a.worst;
    std::printf("%s flat tile against cv::remap: %zu pixels, mean abs %.3f, %.4f within 2, worst %d\n", mesh ? "mesh" : "surface model", a.compared, a.meanAbs,
                double(a.within2) / double(a.compared), a.worst);
    // Near the seam both cameras are blended: the second-nearest camera's weight falls from one
    // half on the seam to nothing one blending window (4 pixels) further, by the distances to
    // the two camera positions.
    std::vector<cv::Mat> perCamera;
    scene.reference(tile, nullptr, &perCamera);
    // 4 pixels * 0.3125 m = 1.25 m, compared below with the difference between the two distances.
    const double window = p.blendWindow * pixelSize;
    int worstSeam = 0, blended = 0;
    for (int r = 0; r < gpu.rows; ++r)
        for (int c = 0; c < gpu.cols; ++c) {
            const double x = tile.bounds.min().x() + (c + 0.5) * pixelSize, y = tile.bounds.max().y() - (r + 0.5) * pixelSize;
            // The complement of the test in compare(), so the two passes together check every
            // pixel of the tile once.
            if (std::abs(x) >= 3.0) continue;
            double d[2];
            for (int k = 0; k < 2; ++k) d[k] = std::hypot(x - scene.cameraX[size_t(k)], y);
            // A tie goes to camera 0, which hardly matters because both weights are then one half.
            const int nearer = d[0] <= d[1] ? 0 : 1;
            // Half the sum of the distances less half the window. If d0 lies below it, the
            // cameras' distances differ by more than the window and the second one gets no weight.
            const double d0 = d[nearer], d1 = d[1 - nearer], u = (d0 + d1 - window) / 2;
            // Works out to 1/2 - (d1 - d0) / (2 * window), rounded down to a step of 1/65535. With
            // d0 = 10 and d1 = 10.625, u is 9.6875 and the weight is 1 - 0.9375 / 1.25 = 0.25.
            const double w1 = d0 < u ? 0.0 : std::floor(65535.0 * (1.0 - (d1 - u) / window)) / 65535.0;
            blended += w1 > 0.01;
            for (int ch = 0; ch < 3; ++ch) {
                const double expected = (1 - w1) * perCamera[size_t(nearer)].at<cv::Vec4b>(r, c)[ch] +
                                        w1 * perCamera[size_t(1 - nearer)].at<cv::Vec4b>(r, c)[ch];
                worstSeam = std::max(worstSeam, int(std::lround(std::abs(expected - gpu.at<cv::Vec4b>(r, c)[ch]))));
            }
        }
    // An average of more than four blended pixels per row. Without this check the seam test could
    // pass although no pixel was blended.
    EXPECT_GT(blended, int(tileSide) * 4);
    EXPECT_LE(worstSeam, 3);
    // Every pixel is covered: alpha is full.
    for (int r = 0; r < gpu.rows; ++r)
        for (int c = 0; c < gpu.cols; ++c) ASSERT_EQ(gpu.at<cv::Vec4b>(r, c)[3], 255) << r << "," << c;
    // run() has destroyed its executor by now, so the frame and the surface-model buffers must all
    // be back in their pools.
    EXPECT_EQ(StitchingPipelineProbe::freeFrames(pipeline), 1u);
    EXPECT_EQ(StitchingPipelineProbe::freeDsmBuffers(pipeline), mesh ? 0u : 2u);
}

INSTANTIATE_TEST_SUITE_P(StitchingPipeline, FlatGround, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mesh" : "SurfaceModel"; });

TEST(StitchingPipeline, ParallelLayoutGivesTheSequentialTilesInOrder)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(context);
    FlatScene scene;
    ASSERT_TRUE(loadScene(scene, folder));
    auto p = stitchingParameters(scene);
    std::vector<TileInfo> tiles;
    // i % 2 picks the column and the integer division i / 2 the row: tile 13, with i = 3, has its
    // top left corner at (0, 0). The four tiles of 40 m cover the square from -40 to 40.
    for (uint64_t i = 0; i < 4; ++i)
        tiles.push_back(FlatScene::tile(10 + i, -40.0 + 40.0 * double(i % 2), 40.0 - 40.0 * double(i / 2), tileSide, pixelSize, {0, 1}));
    // A tile beyond every camera: empty, with its own index and nothing else.
    std::atomic<int> calls{0};
    // The counter is atomic because the loader may be called from the pipeline's own threads.
    DsmLoader loader = [&calls](size_t tile, const Eigen::Vector2i&, HeightView heights) {
        ++calls;
        if (tile == 99) return false;
        heights.setZero();
        return true;
    };
    // Placed between tiles 11 and 12, so the empty tile has neighbours on both sides and must keep
    // its place in the output.
    tiles.insert(tiles.begin() + 2, FlatScene::tile(99, 500.0, 500.0, tileSide, pixelSize, {}));

    std::vector<std::vector<TileResults>> runs;
    for (const uint64_t frames : {1u, 3u}) {
        StitchingPipeline pipeline(*context, loader, scene.imageLoader(), scene.cameraSet(), rgbBands(), 1, p,
                                   PoolSizes{2, 3, frames, false});
        // Builds and destroys an executor of its own before run() creates the working one, so the
        // two never share the pipeline at the same time.
        EXPECT_EQ(executorLayoutLine(pipeline),
                  frames < 3 ? "Creating sequential GPU executor" : "Creating parallel GPU executor");
        bool failed = true;
        runs.push_back(run(pipeline, scene, tiles, &failed));
        EXPECT_FALSE(failed) << pipeline.errorText();
        EXPECT_EQ(StitchingPipelineProbe::freeFrames(pipeline), frames);
    }
    // Two runs of five tiles with a 3 by 3 window make 90 calls. The refused calls for tile 99
    // count as well, so its first refusal does not cut the window short.
    EXPECT_EQ(calls.load(), 2 * 5 * 9); // nine window tiles per tile
    for (const auto& results : runs) {
        ASSERT_EQ(results.size(), tiles.size());
        // Compared by position: the expected order is 10, 11, 99, 12, 13, which sorting by index
        // would not give.
        for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(results[i].tileIndex, tiles[i].index);
        EXPECT_FALSE(results[2].composite);
        EXPECT_TRUE(results[2].nearestMaps.empty());
    }
    for (size_t i : {0u, 1u, 3u, 4u}) {
        const cv::Mat a = compositeOf(runs[0][i]), b = compositeOf(runs[1][i]);
        ASSERT_FALSE(a.empty());
        // The largest difference over all channels must be exactly zero, since the number of
        // frames may change the scheduling but not one pixel value.
        EXPECT_EQ(cv::norm(a, b, cv::NORM_INF), 0.0) << i;
    }
}

TEST(StitchingPipeline, IntermediatesAndCpuBlendingCopies)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(context);
    FlatScene scene;
    ASSERT_TRUE(loadScene(scene, folder));
    const auto tile = FlatScene::tile(3, -20.0, 20.0, tileSide, pixelSize, {0, 1});
    cv::Mat nearest;
    scene.reference(tile, &nearest);
    for (const bool cpu : {false, true}) {
        SCOPED_TRACE(cpu);
        auto p = stitchingParameters(scene);
        p.blendOnCpu = cpu;
        // The last pool size asks for the intermediates only when the GPU blends. For the CPU case
        // it is false, and blendOnCpu alone has to keep them.
        StitchingPipeline pipeline(*context, FlatScene::flatGround(), scene.imageLoader(), scene.cameraSet(), rgbBands(), 1, p,
                                   PoolSizes{2, 4, 1, !cpu});
        const auto results = run(pipeline, scene, {tile});
        ASSERT_EQ(results.size(), 1u) << pipeline.errorText();
        const auto& r = results[0];
        EXPECT_EQ(bool(r.composite), !cpu);
        ASSERT_EQ(r.nearestMaps.size(), 2u);
        ASSERT_EQ(r.blendWeights.size(), 2u);
        ASSERT_EQ(r.nearestImages.size(), 2u);
        // The CPU blender receives the three declared colour bands, while the images kept from GPU
        // blending also have the fourth channel of the RGBA format.
        EXPECT_EQ(r.nearestImages[0]->bandCount(), cpu ? 3u : 4u);
        size_t agree = 0;
        for (int y = 0; y < nearest.rows; ++y)
            for (int x = 0; x < nearest.cols; ++x) {
                const int n0 = r.nearestMaps[0](y, x), n1 = r.nearestMaps[1](y, x);
                // With two cameras the second rank must hold the other one, so 1 - n0 turns 0 into
                // 1 and 1 into 0. A missing camera, -1, would ask for 2 and so counts as
                // disagreement.
                agree += n0 == nearest.at<int>(y, x) && n1 == 1 - n0;
            }
        // Only pixels whose centres lie on the seam itself may go either way.
        EXPECT_GE(agree, size_t(tileSide) * (tileSide - 1));
        // Flat ground: every pyramid level is zero, each half the size of the one before.
        ASSERT_EQ(r.occlusionLevels.size(), 9u);
        // The sides run 128, 64 and so on down to 1 at level 7; level 8 is 128 >> 8 = 0, an empty
        // matrix.
        for (size_t j = 0; j < r.occlusionLevels.size(); ++j) {
            EXPECT_EQ(r.occlusionLevels[j].rows(), Eigen::Index(tileSide >> j));
            // The size is tested first because Eigen's maxCoeff() may not be called on an empty
            // matrix.
            if (r.occlusionLevels[j].size() > 0) { EXPECT_EQ(r.occlusionLevels[j].cwiseAbs().maxCoeff(), 0.0f) << j; }
        }
    }
}

TEST(StitchingPipeline, FullBlendingOfOneCameraIsItsPhoto)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(context);
    FlatScene scene;
    ASSERT_TRUE(loadScene(scene, folder));
    // The photo list and the camera positions are cut down together, so that each photo still has
    // one position.
    scene.photos.resize(1);
    scene.cameraX = {0.0};
    auto p = stitchingParameters(scene, 1, 1);
    StitchingPipeline pipeline(*context, FlatScene::flatGround(), scene.imageLoader(), scene.cameraSet(), rgbBands(), 1, p,
                               PoolSizes{1, 2, 1, false});
    EXPECT_EQ(StitchingPipelineProbe::freeDsmBuffers(pipeline), 2u);
    const auto tile = FlatScene::tile(1, -20.0, 20.0, tileSide, pixelSize, {0});
    bool failed = true;
    const auto results = run(pipeline, scene, {tile}, &failed);
    ASSERT_FALSE(failed) << pipeline.errorText();
    ASSERT_EQ(results.size(), 1u);
    // The margin of -1 compares the whole tile, as one camera leaves no seam to avoid. Weighted
    // colour divided by its own weight must give the photo back.
    const auto a = compare(compositeOf(results[0]), scene.reference(tile), tile, -1.0);
    EXPECT_LT(a.meanAbs, 0.6);
    EXPECT_GE(double(a.within2) / double(a.compared), 0.99) << "worst " << a.worst;
}

TEST(StitchingPipeline, RefusedImageFailsTheTileAndEveryLaterOne)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    FlatScene scene;
    scene.photos.assign(2, cv::Mat(48, 64, CV_8UC4, cv::Scalar(9, 9, 9, 255)));
    auto p = stitchingParameters(scene);
    // For camera 1 the && stops before the scene's loader is called, so the destination is left
    // untouched. The lambda refers to scene, which is declared earlier and therefore outlives the
    // pipeline.
    ImageLoader refuseCameraOne = [&](size_t camera, size_t layer, size_t bytes, void* destination) {
        return camera != 1 && scene.imageLoader()(camera, layer, bytes, destination);
    };
    StitchingPipeline pipeline(*context, FlatScene::flatGround(), refuseCameraOne, scene.cameraSet(), rgbBands(), 1, p,
                               PoolSizes{1, 4, 1, false});
    StitchingPipelineExecutor executor(pipeline);
    pipeline.prepareCameraFootprints(scene.footprints());
    executor.tileInfoQueue.push(FlatScene::tile(0, -20.0, 20.0, tileSide, pixelSize, {0}));
    executor.tileInfoQueue.push(FlatScene::tile(1, -20.0, 20.0, tileSide, pixelSize, {0, 1}));
    // This tile needs only camera 0 and could succeed by itself, so its absence from the results
    // shows that the failure of tile 1 ends the whole run.
    executor.tileInfoQueue.push(FlatScene::tile(2, -20.0, 20.0, tileSide, pixelSize, {0}));
    executor.tileInfoQueue.setFinished(false);
    std::vector<uint64_t> delivered;
    TileResults r;
    while (executor.tileResultsQueue.pop(r)) delivered.push_back(r.tileIndex);
    executor.joinThreads();
    // Tile 0 was complete before the failure and must still be delivered, with nothing after it.
    EXPECT_EQ(delivered, std::vector<uint64_t>{0});
    EXPECT_TRUE(executor.stopped());
}

TEST(StitchingPipeline, SamplingTimeOutIsTheRunsLastError)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    FlatScene scene;
    scene.photos.assign(1, cv::Mat(48, 64, CV_8UC4, cv::Scalar(9, 9, 9, 255)));
    StitchingPipeline pipeline(*context, FlatScene::flatGround(), scene.imageLoader(), scene.cameraSet(), rgbBands(), 1,
                               stitchingParameters(scene), PoolSizes{1, 4, 1, false});
    EXPECT_FALSE(StitchingPipelineProbe::awaitUnsignalledSampling(pipeline));
    // The reason stays readable after the wait has returned, which is how run()'s callers can
    // print errorText() once the executor is gone.
    EXPECT_EQ(pipeline.errorText(), "Time out");
}

// Deghosting keeps fifteen ranks; without arrays of input attachments the software device cannot
// run its blending shader, so the GPU stops after sampling and hands the ranks to the CPU.
TEST(StitchingPipeline, DeghostingRanksGoToTheCpuBlender)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(context);
    FlatScene scene;
    ASSERT_TRUE(loadScene(scene, folder));
    // Blending type 2 with one nearest map and one image for each rank, so the two cameras fill
    // only a small part of them.
    auto p = stitchingParameters(scene, 2, deghostingRankCount);
    p.blendOnCpu = true;
    StitchingPipeline pipeline(*context, FlatScene::flatGround(), scene.imageLoader(), scene.cameraSet(), rgbBands(), 1, p,
                               PoolSizes{2, 4, 1, false});
    const auto tile = FlatScene::tile(5, -20.0, 20.0, tileSide, pixelSize, {0, 1});
    bool failed = true;
    const auto results = run(pipeline, scene, {tile}, &failed);
    ASSERT_FALSE(failed) << pipeline.errorText();
    ASSERT_EQ(results.size(), 1u);
    const auto& r = results[0];
    EXPECT_FALSE(r.composite);
    ASSERT_EQ(r.nearestMaps.size(), deghostingRankCount);
    ASSERT_EQ(r.nearestImages.size(), deghostingRankCount);
    // Two cameras: the first two ranks hold them, the others no camera.
    EXPECT_EQ(r.nearestMaps[0].minCoeff(), 0);
    EXPECT_EQ(r.nearestMaps[1].maxCoeff(), 1);
    // A maximum of -1 over the whole map proves that no pixel holds a camera index, as those start
    // at 0.
    for (size_t k = 2; k < deghostingRankCount; ++k) EXPECT_EQ(r.nearestMaps[k].maxCoeff(), -1) << k;
    // Rank 0's image is the nearest photo, as remap samples it.
    const cv::Mat reference = scene.reference(tile);
    const auto* image = dynamic_cast<const corv::image::Image<uint8_t>*>(r.nearestImages[0].get());
    ASSERT_NE(image, nullptr);
    int worst = 0;
    for (int y = 0; y < reference.rows; ++y)
        for (int x = 0; x < reference.cols; ++x)
            for (int b = 0; b < 3; ++b)
                worst = std::max(worst, std::abs(int(image->band(b).pixels(y, x)) - int(reference.at<cv::Vec4b>(y, x)[b])));
    // No columns around the seam are left out, because the image of a rank holds single-camera
    // samples from before any blending.
    EXPECT_LE(worst, 2);
}

// A two-layer 16-bit camera (two bands of one sensor): the blending pass runs once per layer and
// the composite has one band per layer, each the nearest camera's layer as remap samples it.
TEST(StitchingPipeline, SixteenBitLayersBlendLayerByLayer)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(context);
    FlatScene colour;
    ASSERT_TRUE(loadScene(colour, folder));
    // layers[k][l]: band l of camera k, 16 bits.
    std::vector<std::vector<cv::Mat>> layers(2);
    for (int k = 0; k < 2; ++k) {
        std::vector<cv::Mat> channels;
        cv::split(colour.photos[size_t(k)], channels);
        for (int l = 0; l < 2; ++l) {
            cv::Mat wide;
            // 257 = 65535 / 255, so the full 8-bit range maps exactly onto 16 bits: 200 becomes
            // 51400, and dividing by 257 gives 200 back.
            channels[size_t(l)].convertTo(wide, CV_16U, 257.0);
            layers[size_t(k)].push_back(wide);
        }
    }
    auto p = stitchingParameters(colour);
    // One 16-bit channel per image: the bands arrive as two layers, not as channels of one texel.
    p.imageFormat = uint32_t(vk::Format::eR16Unorm);
    p.layerCount = 2;
    ImageLoader loader = [&](size_t camera, size_t layer, size_t bytes, void* destination) {
        const cv::Mat& m = layers.at(camera).at(layer);
        // Two bytes per pixel. A destination that is too small is refused before the copy, which
        // would otherwise write past its end.
        if (m.total() * 2 > bytes) return false;
        // A single copy is enough because convertTo() allocated each layer as one continuous block
        // without row padding.
        std::memcpy(destination, m.data, m.total() * 2);
        return true;
    };
    // The two empty braces are default band descriptions, one for each layer.
    StitchingPipeline pipeline(*context, FlatScene::flatGround(), loader, colour.cameraSet(2), {{}, {}}, 1, p,
                               PoolSizes{2, 4, 1, false});
    const auto tile = FlatScene::tile(2, -20.0, 20.0, tileSide, pixelSize, {0, 1});
    bool failed = true;
    // The colour scene supplies only the footprints here; the pixels come from the loader above.
    const auto results = run(pipeline, colour, {tile}, &failed);
    ASSERT_FALSE(failed) << pipeline.errorText();
    ASSERT_EQ(results.size(), 1u);
    const auto* image = dynamic_cast<const corv::image::Image<uint16_t>*>(results[0].composite.get());
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->bandCount(), 2u);
    // The colour reference holds both layers in 8 bits: compare at that precision away from the seam.
    const cv::Mat reference = colour.reference(tile);
    int worst = 0;
    for (int y = 0; y < reference.rows; ++y)
        for (int x = 0; x < reference.cols; ++x) {
            // Within 3 m of the seam the two cameras may be mixed, and the reference shows only
            // the nearest one.
            if (std::abs(tile.bounds.min().x() + (x + 0.5) * pixelSize) < 3.0) continue;
            for (int l = 0; l < 2; ++l)
                worst = std::max(worst, std::abs(int(std::lround(image->band(size_t(l)).pixels(y, x) / 257.0)) -
                                                 int(reference.at<cv::Vec4b>(y, x)[l])));
        }
    // Layer l is compared with channel l of the RGBA reference, so swapped layers would show up as
    // large differences.
    EXPECT_LE(worst, 2);
}

// Full blending maps each camera just before sampling it and accumulates weighted colour: with
// two cameras over the whole tile every pixel lies between the two photos' samples.
TEST(StitchingPipeline, FullBlendingOfTwoCamerasMixesTheirPhotos)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(context);
    FlatScene scene;
    ASSERT_TRUE(loadScene(scene, folder));
    auto p = stitchingParameters(scene, 1, 1);
    StitchingPipeline pipeline(*context, FlatScene::flatGround(), scene.imageLoader(), scene.cameraSet(), rgbBands(), 1, p,
                               PoolSizes{2, 1, 1, true});
    // Camera 0 is listed twice. The expectation below holds whatever share each entry gets,
    // because a weighted mean cannot leave the range of its inputs.
    const auto tile = FlatScene::tile(4, -20.0, 20.0, tileSide, pixelSize, {0, 1, 0});
    bool failed = true;
    const auto results = run(pipeline, scene, {tile}, &failed);
    ASSERT_FALSE(failed) << pipeline.errorText();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].accumulatedWeight);
    const cv::Mat gpu = compositeOf(results[0]);
    std::vector<cv::Mat> perCamera;
    scene.reference(tile, nullptr, &perCamera);
    int outside = 0;
    for (int r = 0; r < gpu.rows; ++r)
        for (int c = 0; c < gpu.cols; ++c)
            for (int ch = 0; ch < 3; ++ch) {
                const int a = perCamera[0].at<cv::Vec4b>(r, c)[ch], b = perCamera[1].at<cv::Vec4b>(r, c)[ch];
                const int g = gpu.at<cv::Vec4b>(r, c)[ch];
                // The order of the two photos does not matter: with samples of 100 and 140,
                // results from 98 to 142 are accepted, two steps being left for rounding.
                outside += g < std::min(a, b) - 2 || g > std::max(a, b) + 2;
            }
    EXPECT_EQ(outside, 0);
}

TEST(StitchingPipeline, ExecutorWithoutTilesEndsCleanly)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    FlatScene scene;
    scene.photos.assign(2, cv::Mat(48, 64, CV_8UC4, cv::Scalar(9, 9, 9, 255)));
    StitchingPipeline pipeline(*context, FlatScene::flatGround(), scene.imageLoader(), scene.cameraSet(), rgbBands(), 1,
                               stitchingParameters(scene), PoolSizes{1, 2, 3, false});
    {
        // This already runs one executor without tiles through its whole life, so the pipeline
        // below is being used for the second time.
        EXPECT_EQ(executorLayoutLine(pipeline), "Creating parallel GPU executor");
        StitchingPipelineExecutor executor(pipeline);
        // Closing the input without a single push must also close the output, so the pop below
        // returns false instead of blocking.
        executor.tileInfoQueue.setFinished(false);
        TileResults r;
        EXPECT_FALSE(executor.tileResultsQueue.pop(r));
        executor.joinThreads();
        EXPECT_FALSE(executor.stopped());
        EXPECT_FALSE(executor.failed());
    }
    {
        // Abandoned before its input was closed: cancelling ends the workers.
        StitchingPipelineExecutor executor(pipeline);
        // The input queue stays open here, so without the cancel the join would wait for workers
        // that are still waiting for tiles.
        executor.cancel();
        executor.joinThreads();
    }
    // After three executors on one pipeline, the last of them cancelled, all three frames must be
    // back in the pool.
    EXPECT_EQ(StitchingPipelineProbe::freeFrames(pipeline), 3u);
}
