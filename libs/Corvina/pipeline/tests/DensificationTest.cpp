#include "pipeline/Densification.h"
#include "pipeline/OccupiedCells.h"

#include "densification/DensifyAdaptors.h"

#include "LogCapture.h"
#include "SyntheticBlock.h"
#include "TestCameras.h"
#include "ioimage/Library.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"
#include "pipeline/AccurateCalibration.h"
#include "pipeline/SparsePointCloud.h"
#include "kwarel_densify/CameraSets.h"

#include <omp.h>
#include <opencv2/imgcodecs.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>

using namespace corv::pipeline;
using namespace corv::pipeline::densification;
using kwarel::densify::testing::SyntheticBlock;
using kwarel::densify::testing::TexturedPlane;

namespace {

class Densification : public utils_test::LogCapture {};

GrayImage blank(int rows = 2, int cols = 3) { return GrayImage::Constant(rows, cols, 1); }

// The synthetic nadir block as the pipeline hands it over: cameras keyed by identifiers that are
// not their positions, seeds on the ground with the positions of the cameras that see them.
struct BlockScene {
    SyntheticBlock block;
    CameraMap cameras;
    DensifyScene scene;
    std::atomic<int> loads{0};

    explicit BlockScene(std::vector<TexturedPlane> surfaces = {{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}})
        : block(std::move(surfaces), 2, 4)
    {
        // The package runs on the runtime's default thread count; on a loaded machine OpenMP's
        // waiting threads make the short regions of this small block crawl.
        omp_set_num_threads(2);
        for (size_t i = 0; i < block.calib.size(); ++i)
        {
            const uint64_t id = 100 + 2 * i;
            cameras.emplace(id, pipeline_test::makeCamera("block.png", SyntheticBlock::kHeight, SyntheticBlock::kWidth));
            scene.cameraIds.push_back(id);
            scene.cameras.push_back(block.calib[i].toCameraParameter());
        }
        std::mt19937 rng(5);
        std::uniform_real_distribution<double> ux(-5.0, SyntheticBlock::kSpacing * 3 + 5.0),
            uy(-5.0, SyntheticBlock::kSpacing + 5.0);
        while (scene.seeds.size() < 100)
        {
            const double x = ux(rng), y = uy(rng);
            const Eigen::Vector3f X(static_cast<float>(x), static_cast<float>(y),
                                    static_cast<float>(block.surfaceAt(x, y).heightAt(x, y)));
            std::vector<uint64_t> seen;
            for (size_t c = 0; c < block.cameras.size(); ++c)
            {
                kwarel::densify::Vec2f px;
                if (block.cameras.project(c, X, px)) seen.push_back(c);
            }
            if (seen.size() < 3) continue;
            scene.seeds.push_back(X);
            scene.visibility.push_back(seen);
        }
    }

    GrayImageLoader loader()
    {
        return [this](const corv::geocamera::GeolocatedCamera& camera) {
            ++loads;
            for (const auto& [id, c] : cameras)
                if (c.get() == &camera)
                {
                    const cv::Mat& m = block.images[(id - 100) / 2];
                    GrayImage image(m.rows, m.cols);
                    std::copy(m.data, m.data + m.total(), image.data());
                    return image;
                }
            throw std::runtime_error("unknown camera");
        };
    }
};

DensifySettings blockSettings()
{
    DensifySettings s;
    s.imageScale = 1;
    return s;
}

} // namespace

TEST_F(Densification, SyntheticBlockGivesPointsOnTheGroundAndStatisticsPerCameraIdentifier)
{
    corv::utils::setLogLevel(corv::log::Info);
    BlockScene b;
    std::mutex mutex;
    std::vector<float> reported;
    const std::function<bool(float)> progress = [&](float f) {
        const std::lock_guard lock(mutex);
        reported.push_back(f);
        return true;
    };
    const auto [points, projections] = densifyScene(b.cameras, b.scene, blockSettings(), progress, {}, b.loader());
    ASSERT_GT(points.size(), 10 * b.scene.seeds.size());
    std::vector<float> heights;
    for (const auto& p : points) heights.push_back(std::abs(p.z()));
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    EXPECT_LT(heights[heights.size() / 2], SyntheticBlock::kHeightAbove / SyntheticBlock::kFocal * 2.0);
    ASSERT_FALSE(projections.empty());
    uint64_t seen = 0;
    for (const auto& [id, s] : projections)
    {
        EXPECT_TRUE(b.cameras.count(id)) << id;
        ASSERT_GT(s.count, 0u);
        seen += s.count;
        for (int a = 0; a < 3; ++a)
        {
            EXPECT_LE(s.min[a], s.mean[a] + 1e-4);
            EXPECT_GE(s.max[a], s.mean[a] - 1e-4);
        }
    }
    EXPECT_GE(seen, 3 * points.size());  // every accepted point is seen by at least three cameras
    ASSERT_FALSE(reported.empty());
    for (const float f : reported)
    {
        EXPECT_GE(f, 0.0f);
        EXPECT_LE(f, 1.0f);
    }
    EXPECT_FLOAT_EQ(reported.back(), 1.0f);
    EXPECT_NE(logText().find("Image loading time: "), std::string::npos);
}

// Half of the block stands 8 m over the ground (a crown or a roof 8 m nearer the cameras than the
// land beside it), seeded on both levels: the run with the package settings of the workflow keeps
// each level at its own height. Neither the depth limit nor the patch filters bound the points
// to the ground: off the step's edge nothing sits between the two levels.
TEST_F(Densification, ARaisedHalfOfTheBlockKeepsItsHeight)
{
    constexpr double edge = 1.5 * SyntheticBlock::kSpacing, top = 8.0;
    TexturedPlane raised{Eigen::Vector3d(0, 0, top), Eigen::Vector3d(0, 0, 1)};
    raised.xMin = edge;
    BlockScene b({{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}, raised});
    const auto [points, projections] = densifyScene(b.cameras, b.scene, blockSettings(), {}, {}, b.loader());
    std::vector<float> low, high;
    std::size_t between = 0;
    for (const auto& p : points) {
        if (p.x() < edge - 2.0) low.push_back(p.z());
        else if (p.x() > edge + 2.0) high.push_back(p.z());
        else continue;
        between += p.z() > 1.0f && p.z() < top - 1.0;
    }
    ASSERT_GT(low.size(), 500u);
    ASSERT_GT(high.size(), 500u);
    const auto median = [](std::vector<float> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    EXPECT_NEAR(median(low), 0.0, 0.2);
    EXPECT_NEAR(median(high), top, 0.2);
    EXPECT_LT(between, (low.size() + high.size()) / 100);
}

TEST_F(Densification, ProgressAnsweringFalseCancelsWithAnEmptyResult)
{
    corv::utils::setLogLevel(corv::log::Info);
    BlockScene b;
    const std::function<bool(float)> progress = [](float) { return false; };
    const auto [points, projections] = densifyScene(b.cameras, b.scene, blockSettings(), progress, {}, b.loader());
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(projections.empty());
    EXPECT_NE(logText().find("Densification canceled by user"), std::string::npos);
}

// The step's timing starts before the camera list is built: a graph whose cameras are all
// disabled returns nothing and still logs it.
TEST_F(Densification, TheTimingCoversTheStepFromItsStartEvenWithoutACamera)
{
    corv::utils::setLogLevel(corv::log::Info);
    CameraMap cameras;
    cameras.emplace(0, pipeline_test::makeCamera());
    cameras.at(0)->disable();
    corv::graph::ImageGraph graph;
    graph.addNode();
    const auto [points, projections] = densify(cameras, graph, corv::surface::Mesh{}, {}, {}, {});
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(projections.empty());
    EXPECT_NE(logText().find("PCL Generation"), std::string::npos) << logText();
    EXPECT_EQ(logText().find("Sparse point cloud is empty."), std::string::npos);
}

TEST_F(Densification, AnImageThatCannotBeReadEndsInAnEmptyResultWithItsMessage)
{
    BlockScene b;
    const GrayImageLoader failing = [](const corv::geocamera::GeolocatedCamera&) -> GrayImage {
        throw std::runtime_error("cannot decode block.png");
    };
    const auto [points, projections] = densifyScene(b.cameras, b.scene, blockSettings(), {}, {}, failing);
    EXPECT_TRUE(points.empty());
    EXPECT_TRUE(projections.empty());
    EXPECT_NE(logText().find("Densification failed with: cannot decode block.png"), std::string::npos) << logText();
}

TEST_F(Densification, NoCameraOrNoSeedReadsNoImage)
{
    corv::utils::setLogLevel(corv::log::Info);
    BlockScene b;
    DensifyScene noCamera;
    auto result = densifyScene(b.cameras, noCamera, blockSettings(), {}, {}, b.loader());
    EXPECT_TRUE(std::get<0>(result).empty());
    EXPECT_EQ(logText().find("Sparse point cloud is empty."), std::string::npos);
    DensifyScene noSeed = b.scene;
    noSeed.seeds.clear();
    noSeed.visibility.clear();
    result = densifyScene(b.cameras, noSeed, blockSettings(), {}, {}, b.loader());
    EXPECT_TRUE(std::get<0>(result).empty());
    EXPECT_NE(logText().find("Sparse point cloud is empty."), std::string::npos);
    EXPECT_EQ(b.loads.load(), 0);
}

TEST(DensificationSeeds, TracksKeepTheirOrderAndOnlyKnownCameras)
{
    DensifyScene scene;
    scene.cameraIds = {3, 5, 9};
    const std::vector<SeedTrack> tracks = {
        {Eigen::Vector3d(1, 2, 3), {9, 4, 3}},
        {Eigen::Vector3d(4, 5, 6), {4, 7}},  // seen only by cameras outside the index
        {Eigen::Vector3d(7.25, 8, 9), {5}},
    };
    addTrackSeeds(tracks, scene);
    ASSERT_EQ(scene.seeds.size(), 3u);
    EXPECT_EQ(scene.seeds[2], Eigen::Vector3f(7.25f, 8, 9));
    EXPECT_EQ(scene.visibility[0], (std::vector<uint64_t>{2, 0}));
    EXPECT_TRUE(scene.visibility[1].empty());
    EXPECT_EQ(scene.visibility[2], (std::vector<uint64_t>{1}));
}

TEST_F(Densification, SinkKeepsPointsScoringAboveTheMinimumAndCountsTheOthersAcrossBatches)
{
    corv::utils::setLogLevel(corv::log::Info);
    PointsSink sink;
    const auto f = sink.sinkFunction(0.1f);
    const std::vector<kwarel::densify::Point3> p = {{0, 0, 0}, {1, 2, 3}, {3, 0, -1}};
    const std::vector<kwarel::densify::Point3> unused(3);
    const std::vector<kwarel::densify::Rgb> colours(3);
    const std::vector<uint64_t> c01{0, 1}, c1{1};
    const std::vector<std::span<const uint64_t>> cameras = {c01, c01, c1};
    const std::vector<float> atMinimum(3, 0.1f);
    f(p, unused, colours, atMinimum, cameras);
    EXPECT_TRUE(sink.points.empty());
    EXPECT_NE(logText().find("Discarded 3 points out of 3"), std::string::npos);
    const std::vector<float> scores = {0.5f, 0.2f, std::nanf("")};
    f(p, unused, colours, scores, cameras);
    EXPECT_NE(logText().find("Discarded 4 points out of 3"), std::string::npos);
    ASSERT_EQ(sink.points.size(), 2u);
    EXPECT_EQ(sink.pointsPerCamera, (std::map<uint64_t, uint64_t>{{0, 2}, {1, 2}}));
    const ImageProjection& s = sink.projections.at(1);
    EXPECT_EQ(s.count, 2u);
    EXPECT_EQ(s.min, Eigen::Vector3f(0, 0, 0));
    EXPECT_EQ(s.max, Eigen::Vector3f(1, 2, 3));
    EXPECT_EQ(s.mean, Eigen::Vector3d(0.5, 1, 1.5));
}

TEST_F(Densification, PrefetchLoadsAheadServesFromTheCacheAndTurnsItOffOnAMiss)
{
    corv::utils::setLogLevel(corv::log::Info);
    CameraMap cameras;
    std::vector<uint64_t> ids;
    for (uint64_t i = 0; i < 10; ++i)
    {
        cameras.emplace(i * 10, pipeline_test::makeCamera());
        ids.push_back(i * 10);
    }
    std::mutex mutex;
    std::vector<uint64_t> loaded;
    const GrayImageLoader loader = [&](const corv::geocamera::GeolocatedCamera& camera) {
        for (const auto& [id, c] : cameras)
            if (c.get() == &camera)
            {
                const std::lock_guard lock(mutex);
                loaded.push_back(id / 10);
            }
        return blank();
    };
    ImageProviders providers(ids, cameras, loader, 3);  // eight hardware threads
    GrayImage image;
    const auto loadedSorted = [&] {
        auto copy = loaded;
        std::sort(copy.begin(), copy.end());
        loaded.clear();
        return copy;
    };
    ASSERT_TRUE(providers.gray(0, image));
    EXPECT_EQ(loadedSorted(), (std::vector<uint64_t>{0, 1, 2, 3}));
    for (uint64_t q : {1, 2, 3}) EXPECT_TRUE(providers.gray(q, image));
    EXPECT_TRUE(loadedSorted().empty());
    ASSERT_TRUE(providers.gray(5, image));  // the cache is empty: no message, a new batch
    EXPECT_EQ(loadedSorted(), (std::vector<uint64_t>{5, 6, 7, 8}));
    EXPECT_EQ(logText().find("Disabling cache"), std::string::npos);
    ASSERT_TRUE(providers.gray(6, image));
    ASSERT_TRUE(providers.gray(2, image));  // cache holds 7 and 8
    EXPECT_NE(logText().find("Densification: Disabling cache"), std::string::npos);
    EXPECT_EQ(loadedSorted(), (std::vector<uint64_t>{2}));
    EXPECT_EQ(providers.cacheSize, 0u);
    ASSERT_TRUE(providers.gray(7, image));
    EXPECT_EQ(loadedSorted(), (std::vector<uint64_t>{7}));
}

TEST_F(Densification, PrefetchPastTheLastCameraLeavesEmptySlotsAndAnEmptyImageAnswersFalse)
{
    CameraMap cameras;
    cameras.emplace(1, pipeline_test::makeCamera());
    cameras.emplace(2, pipeline_test::makeCamera());
    const std::vector<uint64_t> ids{1, 2};
    ImageProviders providers(ids, cameras, [](const corv::geocamera::GeolocatedCamera&) { return GrayImage(); }, 3);
    GrayImage image;
    EXPECT_FALSE(providers.gray(0, image));
    ASSERT_EQ(providers.cache.size(), 3u);
    EXPECT_EQ(providers.cache[0].position, 1u);
    EXPECT_EQ(providers.cache[1].position, SIZE_MAX);
    EXPECT_EQ(providers.cache[2].position, SIZE_MAX);
    // A camera identifier missing from the map fails the load with the map's message.
    const std::vector<uint64_t> unknown{4};
    ImageProviders missing(unknown, cameras, [](const corv::geocamera::GeolocatedCamera&) { return blank(); }, 0);
    try
    {
        missing.gray(0, image);
        FAIL();
    }
    catch (const std::out_of_range& e)
    {
        EXPECT_STREQ(e.what(), "invalid map<K, T> key");
    }
}

TEST(DensificationRules, ImageScalePrefetchCountAndInlierThreshold)
{
    const std::pair<int64_t, int> scales[] = {{4000, 2}, {5472, 3}, {8192, 4}, {512, 0}, {1023, 0}, {200, -1}};
    for (const auto& [width, scale] : scales) EXPECT_EQ(derivedImageScale(width), scale) << width;
    const std::pair<unsigned, uint64_t> prefetch[] = {{0, 1}, {1, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 3}, {16, 7}};
    for (const auto& [threads, count] : prefetch) EXPECT_EQ(prefetchCount(threads), count) << threads;
    const InlierStatistics a = inlierStatistics({10, 12, 100});
    EXPECT_EQ(std::tie(a.median, a.mad, a.threshold), std::make_tuple(12, 2, 8));
    const InlierStatistics b = inlierStatistics({1, 50, 52});
    EXPECT_EQ(std::tie(b.median, b.mad, b.threshold), std::make_tuple(50, 2, 46));
}

TEST_F(Densification, WeakCamerasAreDisabledWithTheirGraphNodes)
{
    CameraMap cameras;
    for (uint64_t id : {4, 6, 8, 9}) cameras.emplace(id, pipeline_test::makeCamera());
    PointsSink sink;
    sink.pointsPerCamera = {{0, 1}, {1, 50}, {2, 52}};  // camera 9 (position 3) saw nothing
    std::vector<uint64_t> nodes;
    disableWeakCameras(sink, {4, 6, 8, 9}, cameras, [&](uint64_t id) { nodes.push_back(id); });
    EXPECT_EQ(nodes, std::vector<uint64_t>{4});
    EXPECT_FALSE(cameras.at(4)->isEnabled());
    EXPECT_TRUE(cameras.at(6)->isEnabled());
    EXPECT_TRUE(cameras.at(9)->isEnabled());
    EXPECT_NE(logText().find("Disabling camera 4"), std::string::npos);
}

// Our luminance of a real photo against OpenCV's decoder with the same weights.
TEST(DensificationRealData, GrayImageOfAPhotoMatchesOpenCvLuminance)
{
    TILLORA_REQUIRE_SHARED_DATA(photos, "brighton_beach");
    const std::string path = (photos / "DJI_0019.JPG").string();
    kwarel::ioimage::initialize();
    const GrayImage ours = loadGrayImage(*pipeline_test::makeCamera(path, 2250, 4000));
    const cv::Mat bgr = cv::imread(path, cv::IMREAD_COLOR);
    ASSERT_FALSE(bgr.empty());
    ASSERT_EQ(ours.rows(), bgr.rows);
    ASSERT_EQ(ours.cols(), bgr.cols);
    int far = 0;
    double sum = 0;
    for (int r = 0; r < bgr.rows; ++r)
        for (int c = 0; c < bgr.cols; ++c)
        {
            const cv::Vec3b p = bgr.at<cv::Vec3b>(r, c);
            const double y = 0.2126 * p[2] + 0.7152 * p[1] + 0.0722 * p[0];
            const double d = std::abs(y - ours(r, c));
            sum += d;
            far += d > 2.0 ? 1 : 0;
        }
    const double mean = sum / static_cast<double>(bgr.total());
    EXPECT_LT(mean, 1.0);
    EXPECT_LT(far, static_cast<int>(bgr.total() / 100));
}

TEST(DensificationGraph, AGraphThatDoesNotMatchTheCamerasIsRefused)
{
    CameraMap cameras;
    cameras.emplace(0, pipeline_test::makeCamera());
    corv::graph::ImageGraph graph;
    graph.addNode();
    graph.addNode();
    try
    {
        densify(cameras, graph, corv::surface::Mesh{}, {}, {}, {});
        FAIL();
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "Invalid graph for densification");
    }
}

// Nadir cameras 8 m over ground at 2 m (f 500, 640 x 480: 10.24 x 7.68 m on the ground): a tie
// point matched in two photos takes the other photos that image it, and only those (not one far
// off, not one under the ground that it would project into with the sign of depth untested, not
// an identifier without a capture); one matched in three photos and one no other photo images
// keep their lists.
TEST(DensificationSeeds, FewViewSeedsTakeThePhotosThatImageThem)
{
    CameraMap cameras;
    const Eigen::Quaterniond nadir(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));
    const std::vector<std::pair<uint64_t, Eigen::Vector3d>> centres = {
        {1, {0, 0, 10}}, {2, {4, 0, 10}}, {3, {100, 0, 10}}, {4, {0, 2, 10}}, {5, {1, 0, -6}}, {6, {2, 1, 10}}};
    for (const auto& [id, centre] : centres) {
        cameras[id] = pipeline_test::makeCamera("c.jpg");
        cameras[id]->setPose(true, centre, nadir);
    }
    ASSERT_TRUE(cameraSees(*cameras.at(5), Eigen::Vector3d(1, 0, 2)));  // behind it, yet inside its image
    std::vector<SeedTrack> seeds = {
        {Eigen::Vector3d(1, 0, 2), {2, 1}},
        {Eigen::Vector3d(1, 0, 2), {1, 2, 4}},
        {Eigen::Vector3d(60, 60, 2), {1}},
    };
    const std::vector<uint64_t> ids = {1, 2, 3, 4, 5, 6, 8};
    EXPECT_EQ(addViewsToFewViewSeeds(seeds, cameras, ids, 3), 2u);
    EXPECT_EQ(seeds[0].cameraIds, (std::vector<uint64_t>{2, 1, 4, 6}));
    EXPECT_EQ(seeds[1].cameraIds, (std::vector<uint64_t>{1, 2, 4}));
    EXPECT_EQ(seeds[2].cameraIds, (std::vector<uint64_t>{1}));
    EXPECT_EQ(seeds[0].position, Eigen::Vector3d(1, 0, 2));
}

namespace {

// The synthetic block as a calibrated run: posed captures whose images are files and the graph;
// camera 7 is not calibrated.
struct CalibratedBlock {
    SyntheticBlock block{{TexturedPlane{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}}, 2, 4};
    tillora::testing::TempDir dir;
    CameraMap cameras;
    corv::graph::ImageGraph graph;

    CalibratedBlock()
    {
        omp_set_num_threads(2);
        kwarel::ioimage::initialize();
        for (size_t i = 0; i < block.calib.size(); ++i)
        {
            const std::string path = (dir.path() / ("block" + std::to_string(i) + ".png")).string();
            if (!cv::imwrite(path, block.images[i])) throw std::runtime_error("cannot write " + path);
            auto camera = pipeline_test::makeCamera(path, SyntheticBlock::kHeight, SyntheticBlock::kWidth,
                                                    SyntheticBlock::kFocal);
            const Eigen::Vector3d centre(SyntheticBlock::kSpacing * static_cast<double>(i % 4),
                                         SyntheticBlock::kSpacing * static_cast<double>(i / 4),
                                         SyntheticBlock::kHeightAbove);
            camera->setPose(true, centre, corv::pipeline::calibration::orientationFromOmegaPhiKappa(0, 0, 0));
            cameras.emplace(i, std::move(camera));
            graph.addNode().enabled = true;
        }
        cameras.at(7)->clearPose();
    }

    // 100 ground tracks seen by at least three cameras, each keeping at most `kept` of its
    // observations (in camera order).
    std::vector<kwarel::calibration::ReconstructedScene::Track> tracks(std::size_t kept) const
    {
        std::vector<kwarel::calibration::ReconstructedScene::Track> out;
        std::mt19937 rng(5);
        std::uniform_real_distribution<double> ux(-5.0, SyntheticBlock::kSpacing * 3 + 5.0),
            uy(-5.0, SyntheticBlock::kSpacing + 5.0);
        while (out.size() < 100)
        {
            const Eigen::Vector3f X(static_cast<float>(ux(rng)), static_cast<float>(uy(rng)), 0.0f);
            kwarel::calibration::ReconstructedScene::Track track;
            track.position = X.cast<double>();
            for (size_t c = 0; c < block.cameras.size(); ++c)
            {
                kwarel::densify::Vec2f px;
                if (block.cameras.project(c, X, px)) {
                    kwarel::calibration::ReconstructedScene::Observation& o = track.observations.emplace_back();
                    o.cameraIndex = c;
                    o.pixel = Eigen::Vector2d(px.x(), px.y());
                }
            }
            if (track.observations.size() < 3) continue;
            if (track.observations.size() > kept) track.observations.resize(kept);
            out.push_back(track);
        }
        return out;
    }
};

} // namespace

// Seeds as calibrated tracks naming node indices; a camera without a pose takes no part.
TEST(DensificationGraph, CalibratedTracksOfPosedCapturesGiveTheDenseGround)
{
    omp_set_num_threads(2);
    const SyntheticBlock block({TexturedPlane{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}}, 2, 4);
    const tillora::testing::TempDir dir;
    kwarel::ioimage::initialize();
    CameraMap cameras;
    corv::graph::ImageGraph graph;
    for (size_t i = 0; i < block.calib.size(); ++i)
    {
        const std::string path = (dir.path() / ("block" + std::to_string(i) + ".png")).string();
        ASSERT_TRUE(cv::imwrite(path, block.images[i]));
        auto camera = pipeline_test::makeCamera(path, SyntheticBlock::kHeight, SyntheticBlock::kWidth,
                                                SyntheticBlock::kFocal);
        const Eigen::Vector3d centre(SyntheticBlock::kSpacing * static_cast<double>(i % 4),
                                     SyntheticBlock::kSpacing * static_cast<double>(i / 4), SyntheticBlock::kHeightAbove);
        camera->setPose(true, centre, corv::pipeline::calibration::orientationFromOmegaPhiKappa(0, 0, 0));  // nadir
        cameras.emplace(i, std::move(camera));
        graph.addNode().enabled = true;
    }
    cameras.at(7)->clearPose();  // not calibrated: no part of the run
    std::vector<kwarel::calibration::ReconstructedScene::Track> tracks;
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> ux(-5.0, SyntheticBlock::kSpacing * 3 + 5.0), uy(-5.0, SyntheticBlock::kSpacing + 5.0);
    while (tracks.size() < 100)
    {
        const Eigen::Vector3f X(static_cast<float>(ux(rng)), static_cast<float>(uy(rng)), 0.0f);
        kwarel::calibration::ReconstructedScene::Track track;
        track.position = X.cast<double>();
        for (size_t c = 0; c < block.cameras.size(); ++c)
        {
            kwarel::densify::Vec2f px;
            if (block.cameras.project(c, X, px)) {
                kwarel::calibration::ReconstructedScene::Observation& o = track.observations.emplace_back();
                o.cameraIndex = c;
                o.pixel = Eigen::Vector2d(px.x(), px.y());
            }
        }
        if (track.observations.size() >= 3) tracks.push_back(track);
    }
    DensifySettings settings;
    settings.imageScale = 1;
    const auto [points, projections] = densify(cameras, graph, corv::surface::Mesh{}, tracks, settings, {});
    ASSERT_GT(points.size(), 10 * tracks.size());
    std::vector<float> heights;
    for (const auto& p : points) heights.push_back(std::abs(p.z()));
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    EXPECT_LT(heights[heights.size() / 2], SyntheticBlock::kHeightAbove / SyntheticBlock::kFocal * 2.0);
    EXPECT_FALSE(projections.count(7));
    EXPECT_TRUE(projections.count(0));
}

// A sparse flight's tie points are matched in two photos each: the dense matcher, which starts
// from points seen in three, still finds the ground from them (without the photos that image
// them added it dropped every seed and found nothing).
TEST(DensificationGraph, TracksMatchedInTwoPhotosStillGiveTheDenseGround)
{
    CalibratedBlock b;
    const auto tracks = b.tracks(2);
    DensifySettings settings;
    settings.imageScale = 1;
    const auto [points, projections] = densify(b.cameras, b.graph, corv::surface::Mesh{}, tracks, settings, {});
    ASSERT_GT(points.size(), 10 * tracks.size());
    std::vector<float> heights;
    for (const auto& p : points) heights.push_back(std::abs(p.z()));
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    EXPECT_LT(heights[heights.size() / 2], SyntheticBlock::kHeightAbove / SyntheticBlock::kFocal * 2.0);
    EXPECT_FALSE(projections.count(7));
}

// The cameras handed to the package project a ground point where the capture's own pinhole pose
// puts it, for tilted and turned captures too.
TEST(DensificationGraph, PackageCamerasProjectLikeTheCapturePoses)
{
    CameraMap cameras;
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> tilt(-0.3, 0.3), turn(-M_PI, M_PI);
    std::vector<uint64_t> ids;
    for (uint64_t i = 0; i < 12; ++i)
    {
        auto camera = pipeline_test::makeCamera("c.jpg", 480, 640, 500);
        const Eigen::Quaterniond q = Eigen::AngleAxisd(turn(rng), Eigen::Vector3d::UnitZ()) *
                                     Eigen::AngleAxisd(tilt(rng), Eigen::Vector3d::UnitY()) *
                                     Eigen::AngleAxisd(tilt(rng), Eigen::Vector3d::UnitX()) *
                                     Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX());
        camera->setPose(true, Eigen::Vector3d(3.0 * i, -2.0 * i, 40.0), q);
        cameras.emplace(i, std::move(camera));
        ids.push_back(i);
    }
    std::vector<kwarel::camera::CameraParameter> records;
    for (const auto& position : makeDensifyCameras(cameras, ids))
    {
        EXPECT_EQ(position.centre.first, position.camera.imageId);
        EXPECT_EQ(position.centre.second, cameras.at(position.centre.first)->position());
        records.push_back(position.camera);
    }
    const auto set = kwarel::densify::makePerspectiveCameraSet(kwarel::densify::makeCalibCameras(records));
    ASSERT_TRUE(set);
    int compared = 0;
    for (uint64_t i = 0; i < ids.size(); ++i)
    {
        const auto& camera = *cameras.at(i);
        // The ground point under the image centre, then a few around it.
        const Eigen::Vector3d ray = camera.orientation() * Eigen::Vector3d::UnitZ();
        const Eigen::Vector3d centre = camera.position() + ray * (-camera.position().z() / ray.z());
        for (const Eigen::Vector3d& offset : {Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(4, 1, 0), Eigen::Vector3d(-3, 5, 0)})
        {
            const Eigen::Vector3d X = centre + offset;
            const Eigen::Vector2d expected = projectPinhole(X, camera);
            kwarel::densify::Vec2f px;
            ASSERT_TRUE(set->project(i, X.cast<float>(), px)) << i;
            EXPECT_NEAR(px.x(), expected.x(), 0.05) << i;
            EXPECT_NEAR(px.y(), expected.y(), 0.05) << i;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 36);
}

// A dense ground of 10 x 10 m at 0.25 m spacing with a 4 x 4 m hole (a canopy dense matching
// missed) and a strip beyond it that only the first flight line saw: the tie points in the hole
// and the strip join the cloud at their own height, those over dense ground do not, and the
// cameras observing them widen their footprints (camera 7, without any dense point, gets one).
TEST(DensificationHoles, TiePointsFillOnlyWhereTheDenseCloudIsEmpty)
{
    std::vector<Eigen::Vector3f> points;
    std::map<uint64_t, ImageProjection> footprints;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 40; ++j) {
            const Eigen::Vector3f p(0.125f + 0.25f * i, 0.125f + 0.25f * j, 0.0f);
            if (p.x() > 3 && p.x() < 7 && p.y() > 3 && p.y() < 7) continue;
            points.push_back(p);
            for (uint64_t id : {1u, 2u}) {
                auto& f = footprints[id];
                f.min = f.min.cwiseMin(p);
                f.max = f.max.cwiseMax(p);
                f.mean = (f.mean * static_cast<double>(f.count) + p.cast<double>()) / static_cast<double>(f.count + 1);
                ++f.count;
            }
        }
    const std::size_t dense = points.size();
    const std::vector<SeedTrack> tracks{
        {Eigen::Vector3d(5.0, 5.0, 12.0), {1, 2}},     // canopy in the hole's middle
        {Eigen::Vector3d(4.0, 5.5, 11.0), {1, 2}},     // canopy at 1 m from the nearest dense point
        {Eigen::Vector3d(2.0, 2.0, 0.3), {1, 2}},      // over dense ground
        {Eigen::Vector3d(3.2, 5.0, 9.0), {1, 2}},      // 0.3 m from dense ground: its neighbour cell is full
        {Eigen::Vector3d(15.0, 5.0, 1.5), {2, 7}},     // beyond the dense cloud
        {Eigen::Vector3d(5.5, 4.5, 30.0), {7}},        // a single observation triangulates nothing
        {Eigen::Vector3d(5.0, 4.0, std::nan("")), {1, 2}},
        {Eigen::Vector3d(5.5, 5.5, -6.0), {1, 2}},     // below the ground: nearly parallel rays
        {Eigen::Vector3d(380.0, 5.0, -400.0), {1, 2}}, // ... that would stretch the frame
        {Eigen::Vector3d(6.0, 4.5, 41.0), {1, 2}},     // higher than any canopy over the ground
    };
    EXPECT_EQ(bridgeDenseHoles(tracks, 0.5, 2, points, footprints), 3u);
    ASSERT_EQ(points.size(), dense + 3);
    EXPECT_EQ(points[dense], Eigen::Vector3f(5.0f, 5.0f, 12.0f));
    EXPECT_EQ(points[dense + 1], Eigen::Vector3f(4.0f, 5.5f, 11.0f));
    EXPECT_EQ(points[dense + 2], Eigen::Vector3f(15.0f, 5.0f, 1.5f));
    EXPECT_FLOAT_EQ(footprints[1].max.z(), 12.0f);
    EXPECT_FLOAT_EQ(footprints[1].max.x(), 9.875f);
    EXPECT_FLOAT_EQ(footprints[2].max.x(), 15.0f);
    ASSERT_EQ(footprints.count(7), 1u);
    EXPECT_EQ(footprints[7].count, 1u);
    EXPECT_EQ(footprints[7].min, Eigen::Vector3f(15.0f, 5.0f, 1.5f));
    EXPECT_TRUE(footprints[7].mean.isApprox(Eigen::Vector3d(15.0, 5.0, 1.5)));
    EXPECT_EQ(footprints[2].count, dense + 3);
    EXPECT_THROW(bridgeDenseHoles(tracks, 0.0, 2, points, footprints), std::invalid_argument);
}

// Where the photos measured the surface at half a metre: the cell of a point and the eight around
// it, whatever the sign of the coordinates; not two cells away, nor where no point is finite.
TEST(HoleBridging, OccupiedCellsCoverTheNeighboursOfTheirPoints)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const OccupiedCells cells(0.5, {Eigen::Vector3f(0.2f, 0.2f, 1.0f), Eigen::Vector3f(-3.1f, -3.1f, 1.0f),
                                    Eigen::Vector3f(nan, 9.0f, 1.0f)});
    struct Case {
        double x, y;
        bool covered;
    };
    for (const Case& c : {Case{0.2, 0.2, true}, Case{0.9, 0.9, true}, Case{-0.4, -0.4, true}, Case{1.1, 0.2, false},
                          Case{-3.4, -2.6, true}, Case{-2.4, -3.1, false}, Case{9.0, 9.0, false},
                          Case{std::nan(""), 0.2, false}})
        EXPECT_EQ(cells.covers(c.x, c.y), c.covered) << c.x << ", " << c.y;
    EXPECT_TRUE(OccupiedCells().empty());
    EXPECT_THROW(OccupiedCells(0.0, {}), std::invalid_argument);
}

// A nadir camera 8 m over ground at 2 m (f 500, 640 x 480: 10.24 x 7.68 m on the ground) whose
// dense cloud also holds canopy points at 12 m: the refitted plane is the ground, sampled every
// metre over the footprint (11 x 7 nodes), each sample seen by that camera; a disabled camera
// adds nothing, and too few points give no ground model.
TEST(DensificationHoles, GroundModelSamplesTheFittedGroundUnderTheCameras)
{
    CameraMap cameras;
    const Eigen::Quaterniond nadir(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));
    cameras[4] = pipeline_test::makeCamera("a.jpg");
    cameras[4]->setPose(true, Eigen::Vector3d(0, 0, 10), nadir);
    cameras[9] = pipeline_test::makeCamera("b.jpg");
    cameras[9]->setPose(true, Eigen::Vector3d(30, 0, 10), nadir);
    cameras[9]->disable();
    std::vector<Eigen::Vector3f> points;
    for (int i = -20; i <= 20; ++i)
        for (int j = -20; j <= 20; ++j)
            points.emplace_back(0.5f * i, 0.5f * j, (i > 10 && j > 10) ? 12.0f : 2.0f);
    const auto samples = groundModelSamples(cameras, points, 1.0);
    ASSERT_EQ(samples.size(), 77u);
    for (const auto& s : samples) {
        EXPECT_NEAR(s.position.z(), 2.0, 1e-6);
        EXPECT_LE(std::abs(s.position.x()), 5.0);
        EXPECT_LE(std::abs(s.position.y()), 3.0);
        EXPECT_EQ(s.cameraIds, std::vector<uint64_t>{4});
    }
    EXPECT_TRUE(groundModelSamples(cameras, {points[0], points[1]}, 1.0).empty());
    EXPECT_THROW(groundModelSamples(cameras, points, -1.0), std::invalid_argument);
}

// A camera 10 m over flat ground tilted 70 degrees from nadir (f 500, 640 x 480): its far corners
// look above the horizon, its near edge meets the ground 9.8 m ahead. The dense ground has a
// 10 x 10 m hole 15-25 m ahead that only this camera sees. The ground model holds every metre node
// the camera sees within 40 m (four heights) of the point below it, and fills the hole.
TEST(DensificationHoles, GroundModelReachesUnderTheHorizonOfATiltedCamera)
{
    CameraMap cameras;
    const Eigen::Quaterniond nadir(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));
    cameras[3] = pipeline_test::makeCamera("tilted.jpg");
    cameras[3]->setPose(true, Eigen::Vector3d(0, 0, 10),
                        Eigen::Quaterniond(Eigen::AngleAxisd(70.0 * M_PI / 180.0, Eigen::Vector3d::UnitX()) * nadir));
    const auto& camera = *cameras[3];
    ASSERT_NEAR((camera.orientation() * Eigen::Vector3d::UnitZ()).y(), std::sin(70.0 * M_PI / 180.0), 1e-9);
    std::vector<Eigen::Vector3f> points;
    for (int i = -80; i <= 80; ++i)
        for (int j = -20; j <= 100; ++j) {
            const float x = 0.5f * static_cast<float>(i), y = 0.5f * static_cast<float>(j);
            if (std::abs(x) < 5.0f && y > 15.0f && y < 25.0f) continue;
            points.emplace_back(x, y, 0.0f);
        }
    const auto sees = [&camera](const Eigen::Vector3d& X) {
        return corv::geocamera::toCameraFrame(X, camera).z() > 0.0 && cameraSees(camera, X) &&
               X.head<2>().norm() <= 40.0;
    };
    std::size_t seen = 0;
    for (int x = -45; x <= 45; ++x)
        for (int y = -45; y <= 45; ++y) seen += sees(Eigen::Vector3d(x, y, 0.0));
    ASSERT_GT(seen, 500u);
    const auto samples = groundModelSamples(cameras, points, 1.0);
    EXPECT_EQ(samples.size(), seen);
    for (const auto& s : samples) {
        EXPECT_TRUE(sees(s.position)) << s.position.transpose();
        EXPECT_NEAR(s.position.z(), 0.0, 1e-6);
        EXPECT_EQ(s.cameraIds, std::vector<uint64_t>{3});
    }
    std::map<uint64_t, ImageProjection> footprints;
    const std::size_t dense = points.size();
    EXPECT_EQ(bridgeDenseHoles(samples, 0.5, 1, points, footprints), 81u);
    for (std::size_t k = dense; k < points.size(); ++k) {
        EXPECT_LT(std::abs(points[k].x()), 5.0f);
        EXPECT_GT(points[k].y(), 15.0f);
        EXPECT_LT(points[k].y(), 25.0f);
    }
    EXPECT_EQ(footprints[3].count, 81u);
}
