#include "GeolocatedCameraTestAccess.h"
#include "stitching/TileMapping.h"

#include "geocamera/GeolocatedCamera.h"
#include "stitching/OcclusionChecker.h"
#include "OcclusionCheckerProbe.h"
#include "stitching/Status.h"

#include <Eigen/Geometry>
#include "LogCapture.h"
#include "TestMeshes.h"

#include <gtest/gtest.h>

#include <type_traits>

#include <cmath>
#include <functional>
#include <memory>

using namespace corv;
using namespace corv::stitching;

namespace {

// The tile mapping always reports progress; this listener never asks to stop.
const std::function<bool(float)> keepGoing = [](float) { return true; };

// A nadir camera 100 above (x, y): 200 x 200 pixels, focal 100, so it sees ±100 ground units.
std::unique_ptr<geocamera::GeolocatedCamera> nadirCamera(double x, double y)
{
    auto camera = std::make_unique<geocamera::GeolocatedCamera>(
        std::vector<std::unique_ptr<image::ImageBase>>{}, std::vector<geocamera::PlacedRigCamera>(1), 100.0, 200, 200,
        Eigen::Vector3d(x, y, 100), Eigen::Quaterniond::Identity(), std::vector<std::string>{"f.tif"},
        std::vector<image::BandInfo>{image::BandInfo(image::BandType::Red)}, 0, 0, 0, 0, 0, "", "camera");
    camera->setPose(true, Eigen::Vector3d(x, y, 100),
                    Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
    return camera;
}

struct Scene {
    std::vector<std::unique_ptr<geocamera::GeolocatedCamera>> owned;
    CameraMap cameras;
    DsmTileSource source;
    std::unique_ptr<DsmGroundModel> ground;

    Scene()
    {
        owned.push_back(nadirCamera(5, 15));
        owned.push_back(nadirCamera(15, 5));
        cameras = {{1, owned[0].get()}, {2, owned[1].get()}};
        source.loadTile = [](const Tiler::TileInfo& tile, ElevationGrid& grid) {
            grid.setZero(tile.rows, tile.cols);
            grid(0, 0) = NAN; // no height at the top-left pixel
            return true;
        };
        Eigen::Matrix3d m;
        m << 1, 0, 0, 0, -1, 20, 0, 0, 1; // 1 unit per pixel, rows going south from y = 20
        ground = std::make_unique<DsmGroundModel>(source, &cameras, OrthoPlane::fromGeoTransform(m),
                                                  Tiler::TileInfo{0, 0, 20, 20});
    }
};

} // namespace

TEST(TileMapping, EveryPixelGetsTheCamerasThatSeeIt)
{
    Scene scene;
    const AxialCameraFinder axial(buildCameraFinderRecords(scene.cameras), false);
    const TwoDTreeCameraFinder twoD(cameraFinderPositions(scene.cameras, true));
    for (const bool useAxial : {true, false}) {
        BlenderNadirs<std::uint8_t> blender(20, 20, 2);
        std::vector<CameraIndexPlane> planes;
        CameraTileFootprints footprints;
        const Tiler::TileInfo tile{0, 0, 20, 20};
        if (useAxial)
            ASSERT_TRUE(mapTile(tile, scene.cameras, *scene.ground, axial, footprints, keepGoing, 3, false, {}, blender,
                                planes, false));
        else
            ASSERT_TRUE(mapTile(tile, scene.cameras, *scene.ground, twoD, footprints, keepGoing, 3, false, {}, blender,
                                planes, false));
        ASSERT_EQ(planes.size(), 2u);
        // pixel (row 2, col 3) lies at (3.5, 17.5): camera 1 at (5, 15) is nearer
        EXPECT_EQ(planes[0](2, 3), 1);
        EXPECT_EQ(planes[1](2, 3), 2);
        EXPECT_EQ(planes[0](17, 16), 2);
        // no height: the 2-D finder still finds cameras, but none can project the pixel
        EXPECT_EQ(planes[0](0, 0), -1);
        const auto& map = footprints.footprints;
        ASSERT_EQ(map.size(), 2u);
        EXPECT_EQ(map.at(1).minRow, 0);
        EXPECT_EQ(map.at(1).maxCol, 19);
        // camera 1 stands above the corner shared by pixels (4..5, 4..5): one of them is nearest,
        // half a pixel diagonal from the image centre
        EXPECT_NEAR(map.at(1).nearestDistance, std::sqrt(0.5), 1e-9);
        EXPECT_TRUE(map.at(1).nearestRow == 4 || map.at(1).nearestRow == 5);
        EXPECT_TRUE(map.at(1).nearestCol == 4 || map.at(1).nearestCol == 5);
        EXPECT_GT(blender.weightPlanes()[1](2, 3), 0);
    }
}

TEST(TileMapping, OcclusionHolesAreFilledOnlyWhenAsked)
{
    Scene scene;
    // a wall 80 high along x in [3, 4): both cameras stand east of it, so it hides the ground west of it
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 20, 0, 0, 1;
    const MultiTileOcclusionChecker::DsmLoader loader = [](std::int64_t, std::int64_t,
                                                           MultiTileOcclusionChecker::Heights& h) {
        h = MultiTileOcclusionChecker::Heights::Zero(32, 32);
        h.col(3).setConstant(80);
        return true;
    };
    MultiTileOcclusionChecker checker(m, 32, 20, loader);
    scene.source.occlusionChecker = &checker;
    const DsmGroundModel ground(scene.source, &scene.cameras, OrthoPlane::fromGeoTransform(m),
                                Tiler::TileInfo{0, 0, 20, 20});
    const AxialCameraFinder axial(buildCameraFinderRecords(scene.cameras), false);
    for (const bool fill : {false, true}) {
        BlenderNadirs<std::uint8_t> blender(20, 20, 2);
        std::vector<CameraIndexPlane> planes;
        CameraTileFootprints footprints;
        ASSERT_TRUE(mapTile(ground.tile, scene.cameras, ground, axial, footprints, keepGoing, 1, fill, {}, blender,
                            planes, false));
        EXPECT_EQ(planes[0](10, 15), 2); // visible side
        EXPECT_EQ(planes[0](10, 2), fill ? 1 : -1);
        EXPECT_EQ(planes[1](10, 2), fill ? 2 : -1); // Nadirs keeps every occluded camera
    }
}

// Each finder's candidate layout (axial: id first; 2-D tree: distance first) is read alike.
TEST(TileMapping, SelectionStopsWhenTheObservationsAreFull)
{
    const auto check = [](const auto& three, const auto& unknown, const auto& two) {
        using Candidates = std::decay_t<decltype(three)>;
        Scene scene;
        BlenderLinear<std::uint8_t> blender(20, 20); // two layers
        std::vector<CameraIndexPlane> planes(2, CameraIndexPlane::Constant(20, 20, -1));
        PixelObservations<std::uint8_t> observations(planes, blender, 2, false, 1);
        TileMappingInputs inputs;
        inputs.cameras = &scene.cameras;
        FootprintMap footprints;
        TileMappingContext<std::uint8_t, DsmGroundModel> context(*scene.ground, inputs, observations, footprints);
        const auto selection = context.selectObservations(&three, 5, 5, scene.ground->pixelCenterToWorld(5, 5));
        EXPECT_TRUE(selection.candidatesGiven);
        EXPECT_EQ(selection.accepted, 2);
        const auto none = context.selectObservations(static_cast<const Candidates*>(nullptr), 5, 5,
                                                     scene.ground->pixelCenterToWorld(5, 5));
        EXPECT_FALSE(none.candidatesGiven);
        EXPECT_THROW(context.selectObservations(&unknown, 5, 5, scene.ground->pixelCenterToWorld(5, 5)),
                     std::out_of_range);
        // The projection uses the ground sample's (x, y) it is given: a point far off the images is
        // seen by neither camera.
        EXPECT_EQ(context.selectObservations(&two, 5, 5, Eigen::Vector2d(1e6, 1e6)).accepted, 0);
    };
    // 7 is unknown but never reached in the first list
    check(CameraCandidates{{1, 0.5}, {2, 1.0}, {7, 2.0}}, CameraCandidates{{7, 1.0}},
          CameraCandidates{{1, 0.5}, {2, 1.0}});
    check(TwoDTreeCameraCandidates{{0.5, 1}, {1.0, 2}, {2.0, 7}}, TwoDTreeCameraCandidates{{1.0, 7}},
          TwoDTreeCameraCandidates{{0.5, 1}, {1.0, 2}});
}

TEST(TileMapping, CancelledByProgressAndWorkerErrorsReachTheCaller)
{
    Scene scene;
    const AxialCameraFinder axial(buildCameraFinderRecords(scene.cameras), false);
    BlenderNadirs<std::uint8_t> blender(20, 20, 2);
    std::vector<CameraIndexPlane> planes;
    CameraTileFootprints footprints;
    const Tiler::TileInfo tile{0, 0, 20, 20};
    EXPECT_FALSE(mapTile(tile, scene.cameras, *scene.ground, axial, footprints, [](float) { return false; }, 1, false,
                         {}, blender, planes, false));
    // a surface tile that fails to load in a worker's occlusion test
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 20, 0, 0, 1;
    const MultiTileOcclusionChecker::DsmLoader loader = [](std::int64_t, std::int64_t,
                                                           MultiTileOcclusionChecker::Heights&) -> bool {
        throw std::runtime_error("occlusion failed");
    };
    MultiTileOcclusionChecker checker(m, 32, 20, loader);
    scene.source.occlusionChecker = &checker;
    const DsmGroundModel occluded(scene.source, &scene.cameras, OrthoPlane::fromGeoTransform(m), tile);
    EXPECT_THROW(mapTile(tile, scene.cameras, occluded, axial, footprints, keepGoing, 2, false, {}, blender, planes,
                         false),
                 std::runtime_error);
    EXPECT_THROW(cameraFinderPositions(scene.cameras, false), InvalidInputError);
}

TEST(TileMapping, MeshTilesMapThroughFacePlanes)
{
    Scene scene;
    // a sloped mesh over the tile: z = x / 10, the top-left pixel's centre outside it
    const auto mesh = planeMesh(0.6, 0, 20, 20, 0.06, 2);
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 20, 0, 0, 1;
    const MeshGroundModel ground(&mesh, &scene.cameras, OrthoPlane::fromGeoTransform(m), Tiler::TileInfo{0, 0, 20, 20});
    const AxialCameraFinder axial(buildCameraFinderRecords(scene.cameras), false);
    BlenderNadirs<std::uint8_t> blender(20, 20, 2);
    std::vector<CameraIndexPlane> planes;
    CameraTileFootprints footprints;
    ASSERT_TRUE(mapTile(ground.tile, scene.cameras, ground, axial, footprints, keepGoing, 2, false, {}, blender, planes,
                        false));
    EXPECT_EQ(planes[0](2, 3), 1);
    EXPECT_EQ(planes[1](2, 3), 2);
    EXPECT_EQ(planes[0](2, 0), -1); // x = 0.5 lies off the mesh
    EXPECT_EQ(ground.faceCache(2, 0), 0);
    // the face mapping agrees with the pinhole projection of the face point
    const auto& map = footprints.footprints;
    EXPECT_LT(map.at(1).nearestDistance, 1.0);
}

TEST(TileMapping, ImageCentresOnTheMesh)
{
    const auto mesh = planeMesh(0, 0, 100, 100, 0, 10);
    auto nadir = nadirCamera(50, 40); // axis straight down
    EXPECT_TRUE((imageCenterOnMesh{mesh, 0}(*nadir).isApprox(Eigen::Vector3d(50, 40, 5))));
    // tilted 45 degrees towards +y: the vertical centre ignores the tilt
    auto tilted = nadirCamera(50, 10);
    tilted->setPose(true, Eigen::Vector3d(50, 10, 60),
                    Eigen::Quaterniond(Eigen::AngleAxisd(M_PI * 1.25, Eigen::Vector3d::UnitX())));
    EXPECT_TRUE((imageCenterOnMesh{mesh, 1}(*tilted).isApprox(Eigen::Vector3d(50, 10, 5))));
    const auto along = imageCenterOnMesh{mesh, 0}(*tilted);
    EXPECT_NEAR(along.z(), 5.0, 1e-9);
    EXPECT_NEAR(along.y(), 10 + (60 - along.z()), 1e-9); // a 45-degree ray
    auto outside = nadirCamera(500, 500);
    EXPECT_TRUE((imageCenterOnMesh{mesh, 0}(*outside).isZero()));
    const CameraMap cameras = {{3, nadir.get()}, {4, outside.get()}};
    const auto positions = cameraFinderPositions(cameras, true, mesh);
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_TRUE(positions[0].point.isApprox(Eigen::Vector2d(50, 40)));
    EXPECT_TRUE(positions[1].point.isZero());

    // the list of image-centre points: enabled cameras in ascending id, a miss kept as (0, 0, 0)
    auto disabled = nadirCamera(20, 20);
    disabled->disable();
    const CameraMap withDisabled = {{4, outside.get()}, {3, nadir.get()}, {5, disabled.get()}};
    const auto projections = imageCenterProjections(withDisabled, mesh, false);
    ASSERT_EQ(projections.size(), 2u);
    EXPECT_EQ(projections[0].cameraId, 3u);
    EXPECT_TRUE(Eigen::Vector3d(projections[0].x, projections[0].y, projections[0].z).isApprox(Eigen::Vector3d(50, 40, 5)));
    EXPECT_EQ(projections[1].cameraId, 4u);
    EXPECT_TRUE(Eigen::Vector3d(projections[1].x, projections[1].y, projections[1].z).isZero());
    // over a DSM only the vertical case: the camera positions themselves
    const auto onDsm = imageCenterProjections(withDisabled, true);
    ASSERT_EQ(onDsm.size(), 2u);
    EXPECT_EQ(Eigen::Vector3d(onDsm[0].x, onDsm[0].y, onDsm[0].z), nadir->position());
    EXPECT_THROW(imageCenterProjections(withDisabled, false), InvalidInputError);
}

TEST(TileMapping, FallbackSearchRecordsOnlyCamerasThatSeeThePoint)
{
    Scene scene;
    auto disabled = nadirCamera(10, 10);
    disabled->disable();
    auto far = nadirCamera(500, 500); // the point lies outside its image
    auto third = nadirCamera(12, 8);
    BlenderNadirs<std::uint8_t> blender(20, 20, 2);
    std::vector<CameraIndexPlane> planes(2, CameraIndexPlane::Constant(20, 20, -1));
    PixelObservations<std::uint8_t> recorder(planes, blender, 2, false, 0);
    FootprintMap coverage;
    const std::vector<SampleCandidate> candidates = {
        {5, disabled.get(), 1}, {6, far.get(), 2}, {1, scene.owned[0].get(), 3}, {7, third.get(), 4},
        {2, scene.owned[1].get(), 5}};
    searchFallbackObservations(4, 6, *scene.ground, candidates, recorder, coverage);
    EXPECT_EQ(planes[0](4, 6), 1); // the first visible candidate
    EXPECT_EQ(planes[1](4, 6), 7); // full after the second: camera 2 is not reached
    EXPECT_EQ(coverage.count(5) + coverage.count(6) + coverage.count(2), 0u);
    EXPECT_EQ(coverage.size(), 2u);
    // no height at the top-left pixel: nothing visible
    PixelObservations<std::uint8_t> empty(planes, blender, 2, false, 0);
    searchFallbackObservations(0, 0, *scene.ground, candidates, empty, coverage);
    EXPECT_EQ(empty.count, 0u);
}

TEST(TileMapping, SelectionStatisticsCountEveryPixelOnce)
{
    Scene scene;
    const AxialCameraFinder axial(buildCameraFinderRecords(scene.cameras), false);
    BlenderNadirs<std::uint8_t> blender(20, 20, 2);
    std::vector<CameraIndexPlane> planes;
    CameraTileFootprints footprints;
    LogCapture log(log::Debug);
    ASSERT_TRUE(mapTile(scene.ground->tile, scene.cameras, *scene.ground, axial, footprints, keepGoing, 3, false, {},
                        blender, planes, true));
    const std::string text = log.text();
    EXPECT_NE(text.find("In mapping of tile at (0, 0)"), std::string::npos);
    // 400 pixels: the one without height is a hole, the other 399 were processed
    auto row = [](std::string label, const std::string& value) {
        label.resize(32, ' ');
        return label + std::string(12 - value.size(), ' ') + value + "\n";
    };
    EXPECT_NE(text.find(row("Total processed px count: ", "399")), std::string::npos) << text;
    EXPECT_NE(text.find(row("Px with holes in ground model: ", "1")), std::string::npos);
}

TEST(TileMapping, FallbackSearchOnTheMeshTakesTheFaceHeight)
{
    Scene scene;
    const auto mesh = planeMesh(0.6, 0, 20, 20, 0.06, 2); // z = x / 10
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 20, 0, 0, 1;
    const MeshGroundModel ground(&mesh, &scene.cameras, OrthoPlane::fromGeoTransform(m), Tiler::TileInfo{0, 0, 20, 20});
    auto below = nadirCamera(5, 15);
    below->position().z() = -50; // looks down, away from the mesh above it
    BlenderNadirs<std::uint8_t> blender(20, 20, 2);
    std::vector<CameraIndexPlane> planes(2, CameraIndexPlane::Constant(20, 20, -1));
    PixelObservations<std::uint8_t> recorder(planes, blender, 2, false, 0);
    FootprintMap coverage;
    const std::vector<SampleCandidate> candidates = {{9, below.get(), 1}, {1, scene.owned[0].get(), 2}};
    searchFallbackObservations(2, 3, ground, candidates, recorder, coverage);
    EXPECT_EQ(recorder.count, 1u);
    EXPECT_EQ(planes[0](2, 3), 1);
    EXPECT_EQ(coverage.count(9), 0u);
    // the point lies 100 - 0.35 below camera 1 and 1.5 west, 2.5 north of it
    Eigen::Vector2d expected;
    ASSERT_TRUE(projectPinhole(*scene.owned[0], {3.5, 17.5, 0.35}, expected));
    EXPECT_NEAR(coverage.at(1).nearestDistance, (expected - Eigen::Vector2d(100, 100)).norm(), 1e-6);
    // off the mesh: nothing
    PixelObservations<std::uint8_t> empty(planes, blender, 2, false, 0);
    searchFallbackObservations(2, 0, ground, candidates, empty, coverage);
    EXPECT_EQ(empty.count, 0u);
}

TEST(TileMapping, SampleSelectionDropsOccludedCamerasAndStopsWhenFull)
{
    Scene scene;
    // a wall 80 high along x in [12, 13): camera 1 at (5, 15) looks over it at points east of it
    Eigen::Matrix3d w;
    w << 1, 0, 0, 0, -1, 20, 0, 0, 1;
    const MultiTileOcclusionChecker::DsmLoader loader = [](std::int64_t, std::int64_t,
                                                           MultiTileOcclusionChecker::Heights& h) {
        h = MultiTileOcclusionChecker::Heights::Zero(32, 32);
        h.col(12).setConstant(80);
        return true;
    };
    MultiTileOcclusionChecker checker(w, 32, 20, loader);
    DsmTileSource walled = scene.source;
    walled.occlusionChecker = &checker;
    const DsmGroundModel behindWall(walled, &scene.cameras, OrthoPlane::fromGeoTransform(w),
                                    Tiler::TileInfo{0, 0, 20, 20});
    TileMappingInputs inputs;
    inputs.cameras = &scene.cameras;
    const CameraCandidates both = {{1, 0.5}, {2, 1.0}};
    std::vector<std::uint64_t> seen;
    auto record = [&](const Eigen::Vector3d& point, const Eigen::Vector2d&, std::uint64_t id,
                      const geocamera::GeolocatedCamera&, double, std::uint8_t mask) {
        EXPECT_EQ(point.z(), 0.0);
        EXPECT_EQ(mask, 255);
        seen.push_back(id);
        return true; // full after one
    };
    // point (10, 16) at (16.5, 9.5): camera 1 is occluded by the wall: dropped, not kept
    auto selection = selectSampleObservations(&both, 10, 16, behindWall, inputs, record);
    EXPECT_EQ(selection.accepted, 1);
    EXPECT_TRUE(selection.occluded.empty());
    EXPECT_EQ(seen, std::vector<std::uint64_t>{2});
    seen.clear();
    selection = selectSampleObservations(&both, 10, 16, *scene.ground, inputs, record);
    EXPECT_EQ(selection.accepted, 1); // full at once: camera 2 is not examined
    EXPECT_EQ(seen, std::vector<std::uint64_t>{1});
    EXPECT_FALSE(selectSampleObservations(static_cast<const CameraCandidates*>(nullptr), 5, 5, *scene.ground, inputs, record)
                     .candidatesGiven);
    // the 2-D tree's layout, distance first, names the same cameras
    const TwoDTreeCameraCandidates nearest = {{0.5, 1}, {1.0, 2}};
    seen.clear();
    EXPECT_EQ(selectSampleObservations(&nearest, 10, 16, behindWall, inputs, record).accepted, 1);
    EXPECT_EQ(seen, std::vector<std::uint64_t>{2});

    // over the mesh nothing is tested for occlusion, whatever the mode
    const auto mesh = planeMesh(0.6, 0, 20, 20, 0.06, 2);
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 20, 0, 0, 1;
    const MeshGroundModel ground(&mesh, &scene.cameras, OrthoPlane::fromGeoTransform(m), Tiler::TileInfo{0, 0, 20, 20});
    BlenderNadirs<std::uint8_t> blender(20, 20, 2);
    std::vector<CameraIndexPlane> planes(2, CameraIndexPlane::Constant(20, 20, -1));
    PixelObservations<std::uint8_t> observations(planes, blender, 2, false, 2);
    FootprintMap footprints;
    TileMappingContext<std::uint8_t, MeshGroundModel> context(ground, inputs, observations, footprints);
    const auto onMesh = context.selectObservations(&both, 2, 3, ground.pixelCenterToWorld(2, 3));
    EXPECT_EQ(onMesh.accepted, 2);
    EXPECT_TRUE(onMesh.occluded.empty());
    EXPECT_EQ(planes[0](2, 3), 1);
}

TEST(TileMapping, TheSurfaceOcclusionCheckerHidesCamerasBehindAWall)
{
    Scene scene;
    // a wall 80 high along x in [12, 13) over the whole tile, in one 32-pixel surface tile
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 20, 0, 0, 1;
    const MultiTileOcclusionChecker::DsmLoader loader = [](std::int64_t, std::int64_t,
                                                           MultiTileOcclusionChecker::Heights& h) {
        h = MultiTileOcclusionChecker::Heights::Zero(32, 32);
        h.col(12).setConstant(80);
        return true;
    };
    MultiTileOcclusionChecker checker(m, 32, 20, loader);
    scene.source.occlusionChecker = &checker;
    const DsmGroundModel ground(scene.source, &scene.cameras, OrthoPlane::fromGeoTransform(m),
                                Tiler::TileInfo{0, 0, 20, 20});
    const AxialCameraFinder axial(buildCameraFinderRecords(scene.cameras), false);
    BlenderNadirs<std::uint8_t> blender(20, 20, 2);
    std::vector<CameraIndexPlane> planes;
    CameraTileFootprints footprints;
    ASSERT_TRUE(mapTile(ground.tile, scene.cameras, ground, axial, footprints, keepGoing, 2, false, {}, blender, planes,
                        false));
    // pixel (10, 16) at (16.5, 9.5): camera 2 at (15, 5) sees it, camera 1 at (5, 15) looks over the wall
    EXPECT_EQ(planes[0](10, 16), 2);
    EXPECT_EQ(planes[1](10, 16), -1);
    // pixel (10, 2) at (2.5, 9.5): the other way round
    EXPECT_EQ(planes[0](10, 2), 1);
    EXPECT_EQ(planes[1](10, 2), -1);
    EXPECT_EQ(OcclusionCheckerProbe::cachedTileCount(checker), 1u);
}

namespace {

// A mask of the 200 × 200 test camera with one piecewise-linear row function for every row.
PLRows uniformMask(std::vector<std::uint16_t> cols, std::vector<std::uint8_t> vals, std::int64_t rows = 200)
{
    PLRows mask;
    std::vector<std::uint32_t> offsets;
    for (std::int64_t r = 0; r <= rows; ++r)
        offsets.push_back(static_cast<std::uint32_t>(r * cols.size()));
    for (std::int64_t r = 1; r < rows; ++r) {
        mask.cols.insert(mask.cols.end(), cols.begin(), cols.end());
        mask.vals.insert(mask.vals.end(), vals.begin(), vals.end());
    }
    mask.cols.insert(mask.cols.end(), cols.begin(), cols.end());
    mask.vals.insert(mask.vals.end(), vals.begin(), vals.end());
    mask.rowOffsets = offsets;
    mask.rowCount = rows;
    return mask;
}

} // namespace

TEST(TileMapping, CamerasFuzzyMasksDropOrSoftenTheirObservations)
{
    Scene scene;
    TileMappingInputs inputs;
    inputs.cameras = &scene.cameras;
    const CameraCandidates both = {{1, 0.5}, {2, 1.0}};
    std::vector<std::pair<std::uint64_t, int>> seen;
    auto record = [&](const Eigen::Vector3d&, const Eigen::Vector2d&, std::uint64_t id,
                      const geocamera::GeolocatedCamera&, double, std::uint8_t mask) {
        seen.emplace_back(id, mask);
        return false;
    };
    // camera 1 masked out everywhere, camera 2 at 100 on the left half of its image rising to 200
    corv::geocamera::GeolocatedCameraTestAccess::setFuzzyMask(*scene.owned[0], uniformMask({0, 199}, {0, 0}));
    corv::geocamera::GeolocatedCameraTestAccess::setFuzzyMask(*scene.owned[1], uniformMask({0, 100, 150}, {100, 100, 200}));
    // pixel (5, 5): ground (5.5, 14.5), in camera 2 (at 15, 5) column 100 - 9.5 × 1 = 90.5 → 90
    auto selection = selectSampleObservations(&both, 5, 5, *scene.ground, inputs, record);
    EXPECT_EQ(selection.accepted, 1);
    EXPECT_EQ(seen, (std::vector<std::pair<std::uint64_t, int>>{{2, 100}}));
    // pixel (5, 15): ground (15.5, 14.5), column 100.5 → 100 in camera 2 (truncated) and 110.5 in camera 1
    seen.clear();
    corv::geocamera::GeolocatedCameraTestAccess::setFuzzyMask(*scene.owned[0], std::nullopt);
    selection = selectSampleObservations(&both, 5, 15, *scene.ground, inputs, record);
    EXPECT_EQ(seen, (std::vector<std::pair<std::uint64_t, int>>{{1, 255}, {2, 100}}));
    // a mask with fewer rows than the image fails the lookup past its last row
    corv::geocamera::GeolocatedCameraTestAccess::setFuzzyMask(*scene.owned[1], uniformMask({0, 199}, {255, 255}, 50));
    EXPECT_THROW(selectSampleObservations(&both, 5, 15, *scene.ground, inputs, record), std::logic_error);
}
