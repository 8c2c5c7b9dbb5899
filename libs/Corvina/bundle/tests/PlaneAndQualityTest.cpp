/*
 * Checks the ground plane fit and the quality rules that decide which cameras stay enabled. The
 * smaller tests build camera graphs by hand; the larger ones take a synthetic scene with known
 * cameras and ground, disturb part of it and compare the result with the truth. Quality works in
 * two steps: measurements are computed per camera first, then the rules switch off cameras in the
 * graph and in the quality list together. Log text is part of the expected behaviour and is read
 * through a LogCapture created before the call under test.
 */
#include "bundle/planeOptimization.h"
#include "bundle/qualityAssessment.h"

#include "meshBundleScene.h"
#include "utils/Log.h"

#include "logCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace corv::bundle;
using corv::graph::ImageGraph;
using corv::graph::NodePayload;
using corv::surface::Mesh;
using corv::surface::Plane;

namespace {

// Node ids follow the order of the positions, and every camera starts enabled with its default
// rotation.
ImageGraph camerasAt(const std::vector<Eigen::Vector3d>& positions)
{
    ImageGraph graph;
    for (const auto& p : positions) {
        NodePayload node;
        node.position = p;
        node.enabled = true;
        graph.addNode(node);
    }
    return graph;
}

} // namespace

TEST(PlaneOptimization, LowCamerasAreThoseUnderHalfTheMedianHeight)
{
    struct Case {
        std::vector<double> heights;
        std::set<std::uint64_t> low;
    };
    // The median is 10 in all three lists, so the limit is 5. Height 4 is low, while exactly 5 is
    // not, and the high camera at 40 is never reported. In the last list two of five cameras are
    // at height 1 and still none is reported, so being under the limit is not enough by itself.
    for (const Case& c : {Case{{10, 10, 10, 10, 4, 40}, {4}}, Case{{10, 10, 10, 10, 5, 40}, {}}, Case{{10, 10, 10, 1, 1}, {}}}) {
        std::vector<Eigen::Vector3d> positions;
        // The plane lies at z = 2, so adding 2 makes h the height above the plane rather than
        // above zero.
        for (const double h : c.heights) positions.push_back({0, 0, h + 2.0});
        ImageGraph graph = camerasAt(positions);
        EXPECT_EQ(findLowCameras(Plane{{0, 0, 1}, 2.0}, graph, graph.nodeCount()), c.low) << c.heights.size();
    }
}

TEST(PlaneOptimization, OneFaceMeshCoversTheCamerasTwice)
{
    ImageGraph graph = camerasAt({{0, 0, 40}, {50, 20, 40}, {20, 5, 40}, {900, 900, 40}});
    // The far camera must not stretch the triangle once it is disabled.
    graph.node(3).enabled = false;
    const Mesh mesh(graph, graph.nodeCount(), Plane{{0, 0, 1}, 0});
    ASSERT_EQ(mesh.faces().size(), 1u);
    EXPECT_EQ(mesh.faces().begin()->first, 1u);
    const auto corners = mesh.faceCorners(1);
    // The enabled cameras span 0 to 50 in x and 0 to 20 in y. With 100 added on each side the box
    // is 250 by 220, and legs of twice that, 500 and 440, put its far corner (150, 120) exactly on
    // the long side, so the one triangle covers the whole box.
    EXPECT_EQ(corners[0], Eigen::Vector3d(-100, -100, 0));
    EXPECT_EQ(corners[1], Eigen::Vector3d(400, -100, 0));
    EXPECT_EQ(corners[2], Eigen::Vector3d(-100, 340, 0));
    // On a tilted plane the corners sit on it.
    const Plane tilted{Eigen::Vector3d(0.1, 0.2, 1).normalized(), 3.0};
    for (const auto& c : Mesh(graph, 3, tilted).faceCorners(1)) EXPECT_NEAR(tilted.normal.dot(c), tilted.distance, 1e-9);
}

TEST(PlaneOptimization, DisconnectedCamerasAreDisabledOrMarked)
{
    const auto chain = [] {
        ImageGraph graph = camerasAt({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
        graph.findOrAddEdge(0, 1);
        graph.findOrAddEdge(1, 2);
        graph.node(1).enabled = false;
        graph.node(3).enabled = false; // no edge at all
        return graph;
    };
    ImageGraph disabled = chain();
    disableDisconnectedNodes(disabled, disabled.nodeCount());
    // Cameras 0 and 2 do have an edge, but it leads only to the disabled camera 1, which does not
    // count as a connection.
    for (std::uint64_t i = 0; i < 4; ++i) EXPECT_FALSE(disabled.node(i).enabled) << i;

    ImageGraph marked = chain();
    // Camera 1 is itself disabled yet not flagged, because its neighbours 0 and 2 are enabled.
    // Unlike disableDisconnectedNodes, this call leaves the graph unchanged.
    EXPECT_EQ(getDisconnectedFlags(marked, marked.nodeCount()), (std::vector<bool>{true, false, true, true}));
    EXPECT_TRUE(marked.node(0).enabled);
    EXPECT_TRUE(marked.node(2).enabled);
    // Edge 0 touches both cameras but appears once in the set; edge 1 comes in through camera 1.
    EXPECT_EQ(incidentEdges(marked, {0, 1}), (std::set<std::uint64_t>{0, 1}));
    EXPECT_TRUE(getDisconnectedFlags(marked, 0).empty());
}

// Over tilted ground the plane bundle finds the tilt, and a camera flying at 0.4 of the median
// height is dropped.
TEST(PlaneOptimization, FindsATiltedPlaneAndDropsALowCamera)
{
    MeshBundleScene::Options options;
    options.ground = [](double x, double y) { return 0.05 * x + 0.02 * y + 1.0; };
    MeshBundleScene scene(options);
    ImageGraph graph = scene.truthGraph;
    // A height of 16 against the scene's 40 is below half the median, so this camera has to be
    // dropped.
    graph.node(7).position.z() = 0.4 * 40.0;
    // The fit starts from a level plane through the origin and writes its result back into this
    // object.
    Plane plane{{0, 0, 1}, 0};
    std::vector<std::uint64_t> reported;
    LogCapture log;
    const GroundPlaneResult result = optimizeGroundPlane(graph, graph.nodeCount(), graph.edgeCount(), plane, true,
                                                         [&](std::uint64_t i, const Plane& p) {
                                                             // A zero normal marks a call that reports a dropped
                                                             // camera, with i as its index; calls with a real
                                                             // plane are ignored here.
                                                             if (p.normal == Eigen::Vector3d::Zero()) reported.push_back(i);
                                                         },
                                                         {});
    EXPECT_TRUE(result.success);
    EXPECT_TRUE(result.disconnected.empty());
    // The ground z = 0.05x + 0.02y + 1 rewritten as -0.05x - 0.02y + z = 1. Scaling the normal to
    // length 1 scales the right side too, so the expected distance is truth.z() times 1, about
    // 0.9985.
    const Eigen::Vector3d truth = Eigen::Vector3d(-0.05, -0.02, 1).normalized();
    EXPECT_LT((plane.normal - truth).norm(), 1e-3) << plane.normal.transpose();
    EXPECT_NEAR(plane.distance, truth.z() * 1.0, 0.05);
    EXPECT_EQ(reported, (std::vector<std::uint64_t>{7}));
    for (std::uint64_t i = 0; i < graph.nodeCount(); ++i) EXPECT_EQ(graph.node(i).enabled, i != 7) << i;
    EXPECT_NE(log.text.str().find("Image with index 7 was considered an outlier"), std::string::npos);
    EXPECT_NE(log.text.str().find("Ground plane after bundle adjustment has normal "), std::string::npos);
}

TEST(PlaneOptimization, NewCamerasMoveAndTheirNeighboursStay)
{
    MeshBundleScene scene;
    ImageGraph graph = scene.truthGraph;
    const std::set<std::uint64_t> added = {4, 5};
    // Turns the two added cameras by 0.01 radians about an axis in their own frame, which the
    // optimization has to undo.
    for (const auto i : added) graph.node(i).rotation = graph.node(i).rotation * Eigen::AngleAxisd(0.01, Eigen::Vector3d(1, 1, 0).normalized());
    const ImageGraph start = graph;
    ASSERT_TRUE(optimizeCamerasOnPlane(added, graph, graph.nodeCount(), graph.edgeCount(), Plane{{0, 0, 1}, 0}, {}, {}));
    // Added cameras must come back to within 0.003 radians of the truth. The others are compared
    // exactly, since they are held fixed and even a tiny change would be wrong.
    for (std::uint64_t i = 0; i < graph.nodeCount(); ++i)
        if (added.count(i))
            EXPECT_LT(graph.node(i).rotation.angularDistance(scene.truthGraph.node(i).rotation), 0.003) << i;
        else
            EXPECT_EQ(graph.node(i).rotation.coeffs(), start.node(i).rotation.coeffs()) << i;
    // Having no camera to optimize counts as success.
    EXPECT_TRUE(optimizeCamerasOnPlane({}, graph, graph.nodeCount(), graph.edgeCount(), Plane{{0, 0, 1}, 0}, {}, {}));
}

TEST(CameraQuality, TrueCamerasAreWellSupported)
{
    MeshBundleScene scene;
    ImageGraph graph = scene.truthGraph;
    graph.node(3).enabled = false;
    QualityAssessmentSettings settings;
    auto qualities = computeCameraQuality(graph, scene.truthMesh, settings);
    ASSERT_EQ(qualities.size(), graph.nodeCount());
    for (std::uint64_t i = 0; i < graph.nodeCount(); ++i) {
        const CameraQuality& q = qualities[i];
        // A disabled camera is still measured: number 3 must meet the same limits as the rest, and
        // just its flag differs.
        EXPECT_EQ(q.enabled, i != 3);
        EXPECT_GE(q.inliers, settings.minMeasurementsPerCamera) << i;
        EXPECT_GE(q.viableEdges, 2u) << i;
        EXPECT_EQ(q.sameCameraEdges, q.viableEdges) << "no camera models: one key";
        EXPECT_LT(q.meanTransferError, 1e-2) << i;
        EXPECT_LT(q.meanReprojectionError, 1e-2) << i;
        EXPECT_NEAR(q.nadirAngle, 0.00081, 1e-5);
    }
    // Created after the measuring step, so it holds just what the rules log.
    LogCapture log;
    disableLowQualityCameras(graph, qualities, settings);
    EXPECT_EQ(log.text.str(), "") << "an already disabled camera that passes stays so silently";
    for (std::uint64_t i = 0; i < graph.nodeCount(); ++i) EXPECT_EQ(graph.node(i).enabled, i != 3);
}

TEST(CameraQuality, RulesAndTheirMessages)
{
    struct Case {
        CameraQuality quality;
        bool enabledBefore;
        bool stays;
        const char* message;
    };
    // Sets the three values that the rules below are tested on; the other fields keep their
    // defaults.
    const auto q = [](std::uint64_t inliers, std::uint64_t edges, double angle) {
        CameraQuality r;
        r.inliers = inliers;
        r.viableEdges = edges;
        r.nadirAngle = angle;
        return r;
    };
    // Exactly 20 inliers and 1 edge pass, one less of either fails, and so does an angle of 50
    // degrees. With 5 inliers and 60 degrees the inlier message is the expected one. A camera
    // disabled beforehand is never switched back on, but it is still logged if it breaks a rule,
    // as with 55 degrees.
    const Case cases[] = {
        {q(20, 1, 10), true, true, ""},
        {q(19, 1, 10), true, false, "Disabled camera id 0 because there were 19 inliers, which is less than the minimum of 20 inliers."},
        {q(30, 0, 10), true, false, "Disabled camera id 0 because there was only 0 viable edges, which is less than the minimum of 1 edges."},
        {q(30, 1, 50), true, false, "Disabled camera id 0 with angle from nadir 50degrees "},
        {q(5, 1, 60), true, false, "because there were 5 inliers"},
        {q(30, 1, 10), false, false, ""},
        {q(30, 1, 55), false, false, "with angle from nadir 55degrees "},
    };
    for (const Case& c : cases) {
        ImageGraph graph = camerasAt({{0, 0, 40}});
        graph.node(0).enabled = c.enabledBefore;
        std::vector<CameraQuality> qualities = {c.quality};
        LogCapture log;
        disableLowQualityCameras(graph, qualities, QualityAssessmentSettings{});
        EXPECT_EQ(graph.node(0).enabled, c.stays) << c.message;
        EXPECT_EQ(qualities[0].enabled, c.stays) << c.message;
        // Searching for an empty text succeeds in any log, so cases without a message compare the
        // whole log instead.
        if (std::string(c.message).empty())
            EXPECT_EQ(log.text.str(), "");
        else
            EXPECT_NE(log.text.str().find(c.message), std::string::npos) << log.text.str();
        EXPECT_EQ(log.text.str().find("viable edges", log.text.str().find("inliers,")), std::string::npos) << "one message";
    }
}

// An edge with fewer accepted measurements than the minimum counts for neither camera.
TEST(CameraQuality, EdgesBelowTheMinimumAreNotViable)
{
    MeshBundleScene scene;
    QualityAssessmentSettings settings;
    // Set higher than the accepted measurements of any edge in the scene, so all edges drop out.
    settings.minMeasurementsPerEdge = 1000;
    const auto qualities = computeCameraQuality(scene.truthGraph, scene.truthMesh, settings);
    for (const auto& q : qualities) {
        EXPECT_EQ(q.inliers, 0u);
        EXPECT_EQ(q.viableEdges, 0u);
        // With nothing to average, the mean is 0 rather than the result of a division by zero.
        EXPECT_EQ(q.meanTransferError, 0.0);
    }
}
