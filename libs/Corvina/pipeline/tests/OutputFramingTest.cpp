/*
 * Checks the steps around stitching that need no pixels: grouping captures by their rigs,
 * switching off graph nodes, copying poses back into the captures, moving the local frame into
 * projected units, and sizing the output raster. The inputs are small graphs, camera maps and
 * footprints built in place, with expected values worked out by hand. Graph nodes and captures are
 * tied together by id alone, so the tests give both the same numbers and then add a node without a
 * capture to see how each step takes it. The framing tests share one geometry, cameras looking
 * straight down with a focal length of 500 pixels.
 */
#include "pipeline/OutputFraming.h"
#include "pipeline/Pipeline.h"
#include "pipeline/RigGrouping.h"

#include "LogCapture.h"
#include "TestCameras.h"

#include <gtest/gtest.h>

using namespace corv::pipeline;
using corv::image::BandInfo;
using corv::image::BandType;
using CT = kwarel::radiometry::optical::CorrectionType;

namespace {

class OutputFraming : public utils_test::LogCapture {};

corv::rig::Rig rigOf(std::vector<std::vector<BandInfo>> cameraBands)
{
    // Cameras get the hashes 1, 2 and so on by position, so they differ within a rig while two
    // calls with equal bands build equal rigs. A refused camera is reported as a test failure, but
    // the rig is still returned.
    corv::rig::Rig rig;
    uint64_t hash = 1;
    for (auto& bands : cameraBands)
    {
        corv::rig::RigCamera camera;
        camera.hash = hash++;
        camera.bands = std::move(bands);
        EXPECT_TRUE(rig.addCamera(camera));
    }
    return rig;
}

} // namespace

TEST(RigGrouping, SameBandsAndCorrectionsShareAGroupInOrderOfAppearance)
{
    EXPECT_TRUE(groupRigs({}, {}).empty());
    std::map<uint64_t, corv::rig::Rig> rigs;
    rigs.emplace(5, rigOf({{BandInfo(BandType::Red)}, {BandInfo(BandType::Nir)}}));
    rigs.emplace(7, rigOf({{BandInfo(BandType::Red)}, {BandInfo(BandType::Nir)}}));
    rigs.emplace(9, rigOf({{BandInfo(BandType::Nir)}, {BandInfo(BandType::Red)}}));  // same bands, other order
    CorrectionTypes types;
    // Each camera of each rig needs an entry, keyed by rig id and camera index. Rig 7 then gets
    // another correction for its second camera, which alone sets it apart from rig 5 with the same
    // bands.
    for (uint64_t rig : {5, 7, 9})
        for (uint64_t j : {0, 1}) types[{rig, j}] = CT::Camera;
    types[{7, 1}] = CT::SkySensorWithoutAngle;
    const auto groups = groupRigs(rigs, types);
    EXPECT_EQ(groups.at(5), 0u);
    EXPECT_EQ(groups.at(7), 1u);
    // Rig 9 joins group 0 although its bands come in the other order, because each band carries
    // the same correction as in rig 5.
    EXPECT_EQ(groups.at(9), 0u);
    // A camera without a correction is an error, not a group of its own. The text of the exception
    // is checked as well as its type, so rewording it breaks this test.
    types.erase({9, 1});
    try
    {
        groupRigs(rigs, types);
        FAIL();
    }
    catch (const std::out_of_range& e)
    {
        EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
    }
}

TEST(RigGrouping, CapturesGroupedByTheirRigWithRunningNumbers)
{
    std::map<uint64_t, corv::rig::Rig> rigs;
    rigs.emplace(1, rigOf({{BandInfo(BandType::Red)}}));
    rigs.emplace(2, rigOf({{BandInfo(BandType::Nir)}}));
    const CorrectionTypes types = {{{1, 0}, CT::None}, {{2, 0}, CT::None}};
    CameraMap cameras;
    // The last argument ties a capture to its rig: captures 3, 4 and 6 belong to rig 1 and capture
    // 5 to rig 2.
    for (uint64_t id : {3, 4, 6}) cameras.emplace(id, pipeline_test::makeCamera("a.jpg", 480, 640, 500, 1));
    cameras.emplace(5, pipeline_test::makeCamera("b.jpg", 480, 640, 500, 2));
    const StitchingGroups groups = groupCapturesByRig(cameras, rigs, types);
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups.at(0).size(), 3u);
    EXPECT_EQ(groups.at(0).at(0), cameras.at(3).get());
    // Numbers within a group run without gaps and start again at 0 in the next group, so capture 6
    // is number 2 here although its id is 6. The groups hold plain pointers to the cameras of the
    // map, which must outlive them.
    EXPECT_EQ(groups.at(0).at(2), cameras.at(6).get());
    ASSERT_EQ(groups.at(1).size(), 1u);
    EXPECT_EQ(groups.at(1).at(0), cameras.at(5).get());
}

TEST_F(OutputFraming, NodesWithListedImagesAreDisabledAndLoggedAtTheirLevel)
{
    CameraMap cameras;
    ImageGraph graph;
    for (uint64_t i = 0; i < 3; ++i)
    {
        cameras.emplace(i, pipeline_test::makeCamera("/photos/" + std::to_string(i) + ".tif"));
        graph.addNode().enabled = true;
        graph.node(i).id = i;
    }
    // The node is disabled whether or not the message gets through: at the log level in force here
    // a message of level 6 leaves no text.
    disableNodesWithImages(graph, cameras, {"/photos/1.tif"}, 6, "reflectance target");
    EXPECT_FALSE(graph.node(1).enabled);
    EXPECT_TRUE(graph.node(0).enabled);
    EXPECT_TRUE(logText().empty());
    corv::utils::setLogLevel(corv::log::Verbose);
    // A listed path that belongs to no capture, such as /other.tif, is passed over in silence.
    disableNodesWithImages(graph, cameras, {"/photos/2.tif", "/other.tif"}, corv::log::Notice, "reflectance target");
    EXPECT_FALSE(graph.node(2).enabled);
    EXPECT_NE(logText().find("disabled node 2: reflectance target"), std::string::npos);
    graph.addNode().enabled = true;  // no capture for node 3
    graph.node(3).id = 3;
    // The list is empty and the call still throws, so a capture is looked up for every node before
    // the list has any say. Updating the captures from the graph is more lenient and skips such a
    // node.
    EXPECT_THROW(disableNodesWithImages(graph, cameras, {}, corv::log::Notice, ""), std::out_of_range);
}

TEST(OutputFramingPoses, NodeStateCopiedIntoTheCaptures)
{
    CameraMap cameras;
    ImageGraph graph;
    for (uint64_t i = 0; i < 2; ++i)
    {
        cameras.emplace(i, pipeline_test::makeCamera());
        auto& node = graph.addNode();
        node.id = i;
        // Node 1 is disabled, yet its orientation is expected in the capture too: poses are copied
        // regardless of the enabled state.
        node.enabled = i == 0;
        node.position = Eigen::Vector3d(i, 2, 3);
        node.rotation = Eigen::Quaterniond(Eigen::AngleAxisd(0.5 + i, Eigen::Vector3d::UnitX()));
    }
    updateCapturesFromGraph(graph, cameras);
    EXPECT_TRUE(cameras.at(0)->isEnabled());
    EXPECT_TRUE(cameras.at(0)->hasPose());
    EXPECT_EQ(cameras.at(0)->position(), Eigen::Vector3d(0, 2, 3));
    EXPECT_TRUE(cameras.at(1)->orientation().isApprox(graph.node(1).rotation));
    EXPECT_FALSE(cameras.at(1)->isEnabled());
    // The node of a capture that could not be loaded has no camera: passed over, not a failed lookup.
    auto& unloaded = graph.addNode();
    unloaded.id = 2;
    EXPECT_NO_THROW(updateCapturesFromGraph(graph, cameras));
    // The size shows that the lookup did not insert an empty entry for id 2, which later code
    // would meet as a null camera.
    EXPECT_EQ(cameras.size(), 2u);
}

TEST(OutputFramingPoses, LocalFrameMovedIntoProjectedUnits)
{
    const struct {
        double unit;
        Eigen::Vector3d expected;
    } cases[] = {{1.0, {101, 202, 3}}, {0.3048, {101 / 0.3048, 202 / 0.3048, 3 / 0.3048}}};
    for (const auto& c : cases)
    {
        ImageGraph graph;
        graph.addNode().position = Eigen::Vector3d(1, 2, 3);
        corv::surface::Mesh mesh;
        mesh.addVertex(Eigen::Vector3d(1, 2, 3));
        corv::surface::Plane plane{Eigen::Vector3d(0, 0, 2), 6.0};
        // The offset is added before the division by the unit. For x and a unit of 0.3048 that is
        // (1 + 100) / 0.3048 = 331.36, where dividing first would give 1 / 0.3048 + 100 = 103.28.
        // Node positions and mesh vertices must go through the same step to stay aligned.
        toProjectedFrame(Eigen::Vector3d(100, 200, 0), c.unit, graph, mesh, plane);
        EXPECT_TRUE(graph.node(0).position.isApprox(c.expected, 1e-12)) << c.unit;
        EXPECT_TRUE(mesh.vertices()[0].position.isApprox(c.expected, 1e-12));
        EXPECT_DOUBLE_EQ(plane.distance, 6.0 / c.unit);
        EXPECT_EQ(plane.normal, Eigen::Vector3d(0, 0, 1));
    }
    EXPECT_NEAR(101 / 0.3048, 331.36, 0.01);
}

// Two nadir captures 40 m above the ground with a 500-pixel focal length: GSD 8 cm; the extent is
// the union of their dense footprints.
TEST_F(OutputFraming, FrameFromDenseFootprints)
{
    // The median GSD is looked for in the log further down, so the level has to be set before the
    // frame is made.
    corv::utils::setLogLevel(corv::log::Info);
    GraphModel model;
    model.center = Eigen::Vector3d(576000, 5188000, 150);
    for (uint64_t i = 0; i < 2; ++i)
    {
        auto camera = pipeline_test::makeCamera("c.jpg", 480, 640, 500);
        // Half a turn about x points the camera's z axis at the ground. At 40 m with 500 pixels of
        // focal length one pixel covers 40 / 500 = 0.08 m.
        camera->setPose(true, Eigen::Vector3d(5.0 + 10.0 * i, 2.0, 40.0),
                        Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
        model.geolocatedCameras.emplace(i, std::move(camera));
    }
    std::map<uint64_t, ImageProjection> footprints;
    // The two boxes overlap, and each supplies part of the union: the first gives the smallest x
    // of 0 and the largest y of 10, the second the smallest y of -5 and the largest x of 20.
    footprints[0] = {Eigen::Vector3f(0, 0, -1), Eigen::Vector3f(10, 10, 1), Eigen::Vector3d(5, 2, 0), 10};
    footprints[1] = {Eigen::Vector3f(5, -5, -1), Eigen::Vector3f(20, 5, 1), Eigen::Vector3d(15, 2, 0), 10};
    corv::stitching::Settings settings;
    settings.tileSize = 2048;
    const GeotiffGenerationSettings frame = Pipeline::makeGeotiffGenerationSettings(model, footprints, settings);
    EXPECT_EQ(frame.minCorner, Eigen::Vector2d(0, -5));
    EXPECT_EQ(frame.maxCorner, Eigen::Vector2d(20, 10));
    EXPECT_NEAR(frame.gsd, 0.08, 1e-4);
    EXPECT_EQ(frame.cols, std::llround(20 / frame.gsd));
    // 15 / 0.08 is 187.5, right on a rounding boundary, so the expected rows come from the GSD the
    // frame reports and not from a fixed number.
    EXPECT_EQ(frame.rows, std::llround(15 / frame.gsd));
    EXPECT_EQ(frame.tileSize, 2048u);
    // The corners are relative to this origin. The large projected coordinates stay out of them.
    EXPECT_EQ(frame.origin, model.center);
    EXPECT_NE(logText().find("Median gsd 0.08"), std::string::npos) << logText();
    EXPECT_NE(logText().find("Composite Image Bounding Box: "), std::string::npos);
    // Without footprints and without a ground mesh nothing is framed.
    const GeotiffGenerationSettings none = Pipeline::makeGeotiffGenerationSettings(model, {}, settings);
    EXPECT_EQ(none.rows, 0);
    EXPECT_EQ(none.gsd, 0.0);
    // Without footprints: the image corners on the ground plane, the GSD on the ground mesh.
    model.groundPlane = {Eigen::Vector3d::UnitZ(), 0.0};
    // Two triangles make a level square of 200 m around the origin. It is larger than the
    // footprints and must not widen the extent, which comes from the image corners alone.
    const auto v0 = model.mesh.addVertex({-100, -100, 0}), v1 = model.mesh.addVertex({100, -100, 0}),
               v2 = model.mesh.addVertex({100, 100, 0}), v3 = model.mesh.addVertex({-100, 100, 0});
    model.mesh.addFace(v0, v1, v2);
    model.mesh.addFace(v0, v2, v3);
    const GeotiffGenerationSettings ground = Pipeline::makeGeotiffGenerationSettings(model, {}, settings);
    EXPECT_NEAR(ground.gsd, 0.08, 1e-3);
    // Half an image is 320 x 240 pixels of 8 cm: 25.6 m by 19.2 m around each centre.
    EXPECT_TRUE(ground.minCorner.isApprox(Eigen::Vector2d(5 - 25.6, 2 - 19.2), 1e-6)) << ground.minCorner;
    EXPECT_TRUE(ground.maxCorner.isApprox(Eigen::Vector2d(15 + 25.6, 2 + 19.2), 1e-6)) << ground.maxCorner;
}

// A stray point far from the ground (two nearly parallel rays) must not stretch the raster over
// land no photo shows: the extent stays within the cameras' image corners on the ground under each
// of them, a level plane at the height of the points it sees.
TEST_F(OutputFraming, ExtentBoundedByTheCamerasFootprints)
{
    GraphModel model;
    model.center = Eigen::Vector3d(576000, 5188000, 150);
    for (uint64_t i = 0; i < 2; ++i)
    {
        auto camera = pipeline_test::makeCamera("c.jpg", 480, 640, 500);
        camera->setPose(true, Eigen::Vector3d(5.0 + 10.0 * i, 2.0, 40.0),
                        Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
        model.geolocatedCameras.emplace(i, std::move(camera));
    }
    corv::stitching::Settings settings;
    // The expected corners mix two sources. A side the far point does not pass keeps the dense
    // box, and a side it does pass is cut at the outermost camera footprint. In the north-east
    // case the point belongs to camera 0, but the limit of 15 + 25.6 = 40.6 is that of camera 1,
    // since the footprints of both count together.
    const struct Case {
        const char* name;
        Eigen::Vector3f farPoint;  // grows camera 0's dense box
        double groundHeight;       // the mean height of both cameras' points
        Eigen::Vector2d min, max;
    } cases[] = {
        // 40 m above the ground: 25.6 m by 19.2 m either side of each centre.
        {"inside the footprints", {2, 3, 0}, 0.0, {0, -5}, {20, 10}},
        {"far north-east", {300, 250, -5}, 0.0, {0, -5}, {15 + 25.6, 2 + 19.2}},
        {"far south-west", {-400, -300, 9}, 0.0, {5 - 25.6, 2 - 19.2}, {20, 10}},
        // 20 m above the ground the footprints are half as wide.
        {"higher ground", {300, 250, 20}, 20.0, {0, -5}, {15 + 12.8, 2 + 9.6}},
    };
    for (const Case& c : cases)
    {
        std::map<uint64_t, ImageProjection> footprints;
        // The ground height under a camera is taken from the mean point, not from the box. At z =
        // 20 the camera is 20 m up and half the image width covers 320 x 20 / 500 = 12.8 m.
        const double z = c.groundHeight;
        footprints[0] = {Eigen::Vector3f(0, 0, -1), Eigen::Vector3f(10, 10, 1), Eigen::Vector3d(5, 2, z), 10};
        footprints[1] = {Eigen::Vector3f(5, -5, -1), Eigen::Vector3f(20, 5, 1), Eigen::Vector3d(15, 2, z), 10};
        // Taking both the minimum and the maximum lets one point stretch just the sides it lies
        // beyond, and a point already inside, such as (2, 3, 0), changes nothing.
        footprints[0].min = footprints[0].min.cwiseMin(c.farPoint);
        footprints[0].max = footprints[0].max.cwiseMax(c.farPoint);
        const GeotiffGenerationSettings frame = Pipeline::makeGeotiffGenerationSettings(model, footprints, settings);
        EXPECT_TRUE(frame.minCorner.isApprox(c.min, 1e-6)) << c.name << ": " << frame.minCorner.transpose();
        EXPECT_TRUE(frame.maxCorner.isApprox(c.max, 1e-6)) << c.name << ": " << frame.maxCorner.transpose();
        EXPECT_EQ(frame.cols, std::llround((c.max.x() - c.min.x()) / frame.gsd)) << c.name;
        EXPECT_EQ(frame.rows, std::llround((c.max.y() - c.min.y()) / frame.gsd)) << c.name;
    }
    // A camera without dense points is placed on the ground plane; without one it bounds nothing.
    std::map<uint64_t, ImageProjection> onlySecond;
    onlySecond[1] = {Eigen::Vector3f(-500, -5, -1), Eigen::Vector3f(20, 5, 1), Eigen::Vector3d(15, 2, 0), 10};
    // Camera 0 has no points and the model no ground plane yet, so the limit is camera 1's own 15
    // - 25.6 = -10.6. Had camera 0 counted at ground height 0, it would be 5 - 25.6 = -20.6.
    EXPECT_NEAR(Pipeline::makeGeotiffGenerationSettings(model, onlySecond, settings).minCorner.x(), 15 - 25.6, 1e-6);
    model.groundPlane = {Eigen::Vector3d(0, 0, 2), -80.0};  // z = -40, the normal not of unit length
    // The plane puts camera 0 at 40 + 40 = 80 m above the ground, where half the width is 320 x 80
    // / 500 = 51.2 m. Its edge at -46.2 now lies beyond camera 1's and sets the limit.
    EXPECT_NEAR(Pipeline::makeGeotiffGenerationSettings(model, onlySecond, settings).minCorner.x(), 5 - 51.2, 1e-6);
}

TEST(OutputFramingReferences, CountersBecomeTheirReferences)
{
    ImageGraph graph;
    for (std::uint64_t i = 0; i < 2; ++i) {
        corv::graph::NodePayload node;
        node.counter = 10 + i;
        // The 99 differs from both counters, so a reference that was never written would show.
        node.counterReference = 99;
        graph.addNode(node);
    }
    // An edge carries two counters, and each has to land in the reference of the same position: 5
    // in the first and 7 in the second.
    graph.edge(graph.findOrAddEdge(0, 1)).counters = {5, 7};
    commitReferenceCounters(graph);
    EXPECT_EQ(graph.node(0).counterReference, 10u);
    EXPECT_EQ(graph.node(1).counterReference, 11u);
    EXPECT_EQ(graph.edges()[0].counterReferences, (std::array<std::uint64_t, 2>{5, 7}));
    // The counters themselves are left as they are.
    EXPECT_EQ(graph.node(1).counter, 11u);
    EXPECT_EQ(graph.edges()[0].counters, (std::array<std::uint64_t, 2>{5, 7}));
}
