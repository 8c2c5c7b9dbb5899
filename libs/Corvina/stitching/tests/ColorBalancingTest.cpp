/*
 * Checks the sampling half of colour balancing: which tile pixels become grid points, which
 * cameras' observations are stored for them, and how those observations turn into per-band
 * statistics or are excluded as outliers. A small synthetic scene supplies ground, cameras and
 * parameters whose projections can be worked out by hand. Collection fills a `TileSamples` whose
 * stride the caller sets beforehand, and records image positions without band values. Statistics
 * and outlier exclusion need those values, so their tests fill them in directly.
 */
#include "stitching/colorBalancing.h"

#include "ColorSampleGeometry.h"

#include "LogCapture.h"
#include "TestCameras.h"
#include "TestMeshes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

using namespace corv;
using namespace corv::colorbalance;
using stitching::CameraTileFootprints;
using stitching::DsmGroundModel;
using stitching::DsmTileSource;
using stitching::ElevationGrid;
using stitching::MeshGroundModel;
using stitching::OrthoPlane;
using stitching::Tiler;

namespace {

// Three nadir captures 100 above a flat ground seen through a 20 × 20 tile of 1-unit pixels whose
// top-left corner lies at (0, 20); the surface has no height at tile pixel (3, 3).
struct SampleScene {
    // Owns the cameras that the map below points to; the raw pointers there are valid only as long
    // as this vector holds them.
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> owned;
    CameraMap cameras;
    DsmTileSource source;
    Eigen::Matrix3d m;
    std::unique_ptr<DsmGroundModel> ground;
    ColorBalanceParameters parameters;

    SampleScene()
    {
        owned.push_back(nadirCamera(5, 15, 100));
        owned.push_back(nadirCamera(15, 5, 100));
        owned.push_back(nadirCamera(10, 9, 100));
        cameras = {{1, owned[0].get()}, {2, owned[1].get()}, {3, owned[2].get()}};
        source.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
            grid.setZero(tile.rows, tile.cols);
            grid(3, 3) = NAN;
            return true;
        };
        m << 1, 0, 0, 0, -1, 20, 0, 0, 1;
        ground = std::make_unique<DsmGroundModel>(source, &cameras, OrthoPlane::fromGeoTransform(m), tile());
    }
    static Tiler::TileInfo tile() { return {0, 0, 20, 20}; }
};

// Reduces samples to their sorted keys, so that runs with different worker counts compare equal
// whatever order the points were added in.
std::set<GridPosition> positions(const TileSamples& samples)
{
    std::set<GridPosition> keys;
    for (const auto& [key, point] : samples.points)
        keys.insert(key);
    return keys;
}

} // namespace

TEST(ColorSampleGrid, TheLastPixelOfEveryStrideBlock)
{
    using P = std::vector<std::pair<std::int64_t, std::int64_t>>;
    EXPECT_EQ(sampleGridPoints({0, 0, 10, 10}, 4), (P{{3, 3}, {3, 7}, {7, 3}, {7, 7}}));
    // The blocks are anchored at the global origin, not at the tile's corner, so adjoining tiles
    // continue one grid: 5 + 2 = 7 and 8 + 3 = 11 each end a block of four.
    const auto shifted = sampleGridPoints({5, 8, 10, 10}, 4); // global row 7, global column 11
    ASSERT_FALSE(shifted.empty());
    EXPECT_EQ(shifted.front(), std::make_pair(std::int64_t{2}, std::int64_t{3}));
    EXPECT_TRUE(sampleGridPoints({0, 0, 2, 10}, 4).empty());
    EXPECT_EQ(sampleGridPoints({0, 0, 2, 2}, 1).size(), 4u);
}

// The weight is the squared vertical share of the viewing direction times a border term: twice the
// smallest border distance over the image diagonal, capped at 1.
TEST(ColorSampleGrid, ObservationWeightsFavourNadirViewsAwayFromTheBorder)
{
    const Eigen::Vector3d up(0, 0, 1);
    // borders 2000, 1500, 2000, 1500; diagonal 5000: min(1, 3000 / 5000)
    EXPECT_DOUBLE_EQ(observationWeight(up, {2000.4, 1499.6}, 4000, 3000), 0.6);
    // On the image edge the border term would be 0; a floor of 0.001 keeps the observation's
    // weight above zero.
    EXPECT_DOUBLE_EQ(observationWeight(up, {0.0, 1500.0}, 4000, 3000), 0.001);
    EXPECT_DOUBLE_EQ(observationWeight(Eigen::Vector3d(0.6, 0, 0.8), {2000, 1500}, 4000, 3000), 0.64 * 0.6);
    EXPECT_DOUBLE_EQ(observationWeight(Eigen::Vector3d::Zero(), {2000, 1500}, 4000, 3000), 0.0);
}

TEST(ColorSamples, GridPointsGetTheirNearestCamerasObservations)
{
    SampleScene scene;
    const stitching::TwoDTreeCameraFinder finder(stitching::cameraFinderPositions(scene.cameras, true));
    TileSamples samples;
    samples.samplingStride = 4;
    std::vector<std::size_t> tileCameras = {99};
    CameraTileFootprints footprints;
    LogCapture log(corv::log::Info);
    collectTileSamples(scene.parameters, scene.cameras, *scene.ground, finder, SampleScene::tile(), 1, samples,
                       tileCameras, footprints);
    // Stride 4 puts rows and columns at 3, 7, 11, 15 and 19, hence 5 × 5 points, counted before
    // missing heights are dropped.
    EXPECT_NE(log.text().find("25 points to process"), std::string::npos);
    // 25 grid points, the one without height skipped
    EXPECT_EQ(samples.points.size(), 24u);
    EXPECT_FALSE(samples.points.contains({3, 3}));
    for (const auto& [id, observations] : samples.perCamera)
        EXPECT_EQ(observations.size(), 24u) << id; // every camera sees every point
    // (7, 7) lies at (7.5, 12.5): camera 1 nearest, then camera 3; two observations kept
    const auto& point = samples.points.at({7, 7});
    // Squared ground distances are 12.5 for camera 1, 18.5 for camera 3 and 112.5 for camera 2.
    // The limit applies to the point's own list; camera 2's observation still stands in
    // `perCamera`.
    ASSERT_EQ(point.observations.size(), 2u);
    const auto& first = point.observations[0];
    EXPECT_EQ(first.cameraId, 1);
    EXPECT_EQ(point.observations[1].cameraId, 3);
    EXPECT_EQ(first.row, 7);
    EXPECT_EQ(first.col, 7);
    // Camera 1 is 2.5 west and 2.5 north of the point and 100 above it, so both normalised offsets
    // are 2.5 / 100; v grows southwards.
    EXPECT_NEAR(first.u, 0.025, 1e-12);
    EXPECT_NEAR(first.v, 0.025, 1e-12);
    ASSERT_EQ(first.bandPixels.size(), 1u);
    EXPECT_TRUE(first.bandPixels[0].isApprox(Eigen::Vector2d(102.5, 102.5)));
    // The position rounds from 102.5 to 103, leaving 200 − 103 = 97 pixels, doubled to 194. The
    // diagonal √(200² + 200²) = 282.8 enters as the whole number 282.
    EXPECT_NEAR(first.weight, 10000.0 / 10012.5 * 194.0 / 282.0, 1e-12); // dz², pixel 103 is 97 from the border
    EXPECT_TRUE(first.bandValues.empty());
    EXPECT_EQ(tileCameras, (std::vector<std::size_t>{1, 2, 3}));
    const auto& seen = footprints.footprints;
    ASSERT_TRUE(seen.contains(1));
    EXPECT_EQ(seen.at(1).minRow, 3);
    EXPECT_EQ(seen.at(1).maxCol, 19);

    // several workers: the same points and observations, shares appended after the earlier tiles'
    TileSamples parallel;
    parallel.samplingStride = 4;
    parallel.perCamera[1].resize(5);
    collectTileSamples(scene.parameters, scene.cameras, *scene.ground, finder, SampleScene::tile(), 4, parallel,
                       tileCameras, footprints);
    EXPECT_EQ(positions(parallel), positions(samples));
    EXPECT_EQ(parallel.perCamera.at(1).size(), 29u);
    EXPECT_EQ(parallel.points.at({7, 7}).observations[0].cameraId, 1);
    EXPECT_EQ(tileCameras, (std::vector<std::size_t>{1, 2, 3}));

    // no workers asked for: the calling thread collects
    TileSamples none;
    none.samplingStride = 4;
    tileCameras.clear();
    collectTileSamples(scene.parameters, scene.cameras, *scene.ground, finder, SampleScene::tile(), 0, none,
                       tileCameras, footprints);
    EXPECT_EQ(positions(none), positions(samples));
    EXPECT_EQ(tileCameras, (std::vector<std::size_t>{1, 2, 3}));
}

// The stitching's names for the collector, its store and the observation's members reach the
// same records as the colour balancing's.
TEST(ColorSamples, ObservationCollectorAddKeepsTheNearestObservationsOfAPoint)
{
    SampleScene scene;
    // Room for one observation per point. The two added below differ in camera id alone, so the
    // order of the `add` calls decides which one stays, and callers have to add the nearest first.
    scene.parameters.num_nearest_observations = 1;
    ObservationStore store;
    ObservationCollector collector(store, scene.cameras, scene.parameters);
    Observation first;
    first.u = 0.25;
    first.v = -0.5;
    first.row = 4;
    first.col = 8;
    first.cameraId = 2;
    first.values() = {1.5f, 2.5f};
    first.pixelPositions().push_back({10, 20});
    Observation second = first;
    second.cameraId = 3;
    collector.add(first);
    collector.add(second);
    ASSERT_EQ(store.perCamera.size(), 2u); // every observation goes to its camera's list
    ASSERT_EQ(store.points.at({4, 8}).observations.size(), 1u);
    const auto& kept = store.points.at({4, 8}).observations[0];
    EXPECT_EQ(kept.cameraId, 2);
    EXPECT_EQ(kept.normalizedPosition(), Eigen::Vector2d(0.25, -0.5));
    EXPECT_EQ(kept.bandValues, (std::vector<float>{1.5f, 2.5f}));
    ASSERT_EQ(kept.bandPixels.size(), 1u);
    EXPECT_EQ(kept.pixelPositions()[0], Eigen::Vector2d(10, 20));
    // Camera 3 is missing although its list in `perCamera` has an entry: a camera is named here
    // once an observation of it is kept at a point.
    EXPECT_EQ(collector.cameraIds(), (std::vector<std::size_t>{2}));
}

TEST(ColorSamples, AxialCandidatesObservationLimitsAndUnknownCameras)
{
    SampleScene scene;
    const stitching::AxialCameraFinder finder(stitching::buildCameraFinderRecords(scene.cameras), false);
    // Two limits act at different places: at most two observations per point enter the camera
    // lists, and one of these stays at the point itself.
    scene.parameters.max_observations = 2;
    scene.parameters.maxObservationsGiven = true;
    scene.parameters.num_nearest_observations = 1;
    TileSamples samples;
    samples.samplingStride = 10;
    std::vector<std::size_t> tileCameras;
    CameraTileFootprints footprints;
    collectTileSamples(scene.parameters, scene.cameras, *scene.ground, finder, SampleScene::tile(), 2, samples,
                       tileCameras, footprints);
    ASSERT_EQ(samples.points.size(), 4u);
    std::size_t stored = 0;
    for (const auto& [id, observations] : samples.perCamera)
        stored += observations.size();
    EXPECT_EQ(stored, 8u); // two per point, one of them kept at the point
    for (const auto& [key, point] : samples.points)
        EXPECT_EQ(point.observations.size(), 1u);

    // a camera the finder knows but the camera map lacks: the error reaches the caller, nothing changes
    CameraMap partial = {{1, scene.cameras.at(1)}};
    const auto before = samples.points.size();
    // A marker value: a successful run would replace it, so finding 7 afterwards shows that the
    // camera list is not touched when a worker fails.
    tileCameras = {7};
    EXPECT_THROW(collectTileSamples(scene.parameters, partial, *scene.ground, finder, SampleScene::tile(), 2, samples,
                                    tileCameras, footprints),
                 std::out_of_range);
    EXPECT_EQ(samples.points.size(), before);
    EXPECT_EQ(tileCameras, std::vector<std::size_t>{7});
}

TEST(ColorSamples, MeshTilesTakeTheFaceHeights)
{
    SampleScene scene;
    const auto mesh = planeMesh(0, 0, 10, 20, 1, 1); // z = 1 over x from 0 to 10
    const MeshGroundModel ground(&mesh, &scene.cameras, OrthoPlane::fromGeoTransform(scene.m), SampleScene::tile());
    const stitching::TwoDTreeCameraFinder finder(stitching::cameraFinderPositions(scene.cameras, true));
    TileSamples samples;
    samples.samplingStride = 4;
    std::vector<std::size_t> tileCameras;
    CameraTileFootprints footprints;
    collectTileSamples(scene.parameters, scene.cameras, ground, finder, SampleScene::tile(), 1, samples, tileCameras,
                       footprints);
    // only the columns 3 and 7 lie on the mesh
    EXPECT_EQ(samples.points.size(), 10u);
    const auto& first = samples.points.at({7, 7}).observations.at(0);
    // 99 below camera 1: (2.5, 2.5) / 99 in normalised coordinates
    EXPECT_NEAR(first.u, 2.5 / 99, 1e-12);
    EXPECT_TRUE(first.bandPixels.at(0).isApprox(Eigen::Vector2d(100 + 250 / 99.0, 100 + 250 / 99.0)));
}

namespace {

// Builds an observation that counts as loaded, meaning its `bandValues` are not empty. Column, u
// and v keep their defaults, so the tests place points by row alone, with column 0.
Observation loaded(std::int32_t camera, std::int64_t row, std::vector<float> values, double weight = 1.0)
{
    Observation o;
    o.cameraId = camera;
    o.row = row;
    o.bandValues = std::move(values);
    o.weight = weight;
    return o;
}

} // namespace

TEST(ColorSampleStatistics, WeightedStatisticsPerPointAndBand)
{
    TileSamples samples;
    samples.perCamera[4] = {loaded(4, 0, {10}, 1.0)};
    samples.perCamera[7] = {loaded(7, 0, {20}, 3.0), loaded(7, 1, {5}, 1e-12)};
    samples.perCamera[9] = {loaded(9, 1, {6}, 1.000001e-12)};
    // The first entry decides for the whole list: it has no values, so the loaded 100 behind it is
    // left out too, as the maximum of 20 shows.
    samples.perCamera[11] = {Observation{}, loaded(11, 0, {100}, 1.0)}; // not loaded
    Observation kept;
    kept.cameraId = 4;
    kept.row = 0;
    samples.points[{0, 0}].observations = {kept};
    std::vector<float> reported;
    ASSERT_TRUE(samples.accumulateBandStatistics(1, [&](float f) {
        reported.push_back(f);
        return true;
    }));
    // One report before the first of the four camera lists and one after each, the unloaded list
    // included.
    EXPECT_EQ(reported, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    const auto& point = samples.points.at({0, 0});
    EXPECT_EQ(point.observationCount, 2u);
    const auto& s = point.bandStatistics.at(0);
    EXPECT_DOUBLE_EQ(s.totalWeight, 4.0);
    EXPECT_DOUBLE_EQ(s.mean, 17.5);
    EXPECT_DOUBLE_EQ(s.sumSquaredDeviations, 75.0); // 1 × 7.5² + 3 × 2.5²
    EXPECT_DOUBLE_EQ(s.min, 10.0);
    EXPECT_DOUBLE_EQ(s.max, 20.0);
    EXPECT_EQ(point.observations[0].bandValues, std::vector<float>{10}); // the kept copy got its values
    EXPECT_EQ(samples.points.at({1, 0}).observationCount, 1u); // weight 1e-12 skipped, just above counts
    // Lists are erased once folded in, so a second pass cannot count them twice; the unloaded list
    // stays.
    EXPECT_EQ(samples.perCamera.size(), 1u);
    EXPECT_TRUE(samples.perCamera.contains(11));

    TileSamples mixed;
    mixed.perCamera[1] = {loaded(1, 0, {1, 2, 3})};
    mixed.perCamera[2] = {loaded(2, 0, {1, 2, 3, 4})};
    EXPECT_THROW(mixed.accumulateBandStatistics(3, [](float) { return true; }), std::runtime_error);
    TileSamples cancelled;
    cancelled.perCamera[1] = {loaded(1, 0, {1})};
    EXPECT_FALSE(cancelled.accumulateBandStatistics(1, [](float) { return false; }));
    EXPECT_EQ(cancelled.perCamera.size(), 1u);
}

// Excluding an observation sets its camera id to −1 and leaves it in the vector, so indices stay
// stable and later steps have to skip negative ids.
TEST(ColorSampleStatistics, DeghostExclusionOfBlackAndOutlyingObservations)
{
    TileSamples samples;
    auto& point = samples.points[{0, 0}];
    point.observations = {loaded(1, 0, {100, 100, 100}), loaded(2, 0, {0, 0, 0}), loaded(3, 0, {102, 98, 101}),
                          loaded(4, 0, {101, 99, 100}), loaded(5, 0, {240, 230, 250})};
    auto& unloaded = samples.points[{0, 4}];
    // Camera 2 has no values: the walk ends there, so camera 3 is not judged, while camera 1,
    // black and ahead of it, is already excluded.
    unloaded.observations = {loaded(1, 0, {0, 0, 0}), loaded(2, 0, {}), loaded(3, 0, {9, 9, 9})};
    auto& few = samples.points[{4, 0}];
    few.observations = {loaded(1, 0, {0, 0, 0}), loaded(2, 0, {5, 5, 5})};
    excludeOutlierObservations(samples, 2, 3);
    std::vector<std::int32_t> ids;
    for (const auto& o : point.observations)
        ids.push_back(o.cameraId);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, -1, 3, 4, -1}));
    EXPECT_EQ(unloaded.observations[0].cameraId, -1); // excluded before the walk stopped
    EXPECT_EQ(unloaded.observations[2].cameraId, 3);
    EXPECT_EQ(few.observations[0].cameraId, 1); // fewer than three observations: untouched
}
