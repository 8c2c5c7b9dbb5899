/*
 * Checks how a Ceres problem is assembled from an image graph and a mesh: which measurements
 * become face costs, which priors are added, and which blocks are held constant or bounded. Built
 * runs the setup in its constructor, and the tests then question the finished problem without
 * solving it. SmallScene is small enough for the residual blocks to be counted by hand. Parameter
 * blocks are addresses inside the graph, the mesh or the record, so a scene has to outlive the
 * problem built on it. The last test evaluates a larger scene and compares the cost with a
 * separate sum.
 */
#include "../src/ceresProblemSetup.h"
#include "../src/problemOptions.h"
#include "meshBundleScene.h"

#include "utils/Log.h"

#include "logCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

using namespace corv::bundle;
using corv::surface::FaceMeasurement;
using corv::surface::Mesh;
using Type = MeshOptimizationType;

namespace {

// Two nadir cameras 10 m apart, 40 m over a flat two-face mesh at z = 0 (faces 1 and 2 split along
// the diagonal), and a third camera far away.
struct SmallScene {
    corv::graph::ImageGraph graph;
    Mesh mesh;

    SmallScene()
    {
        for (const double x : {0.0, 10.0, 500.0}) {
            corv::graph::NodePayload node;
            node.position = {x, 0, 40};
            // The prior equals the position, so the location prior is zero unless a test moves one
            // of them.
            node.priorPosition = node.position;
            node.rotation.coeffs() = MeshBundleScene::nadir();
            node.focalLength = 1000;
            node.principalPoint = {500, 500};
            node.gpsAccuracy.head<2>() = Eigen::Vector2d(1, 1);
            // The height accuracy differs from the horizontal one, so a mix-up of the two would be
            // visible.
            node.gpsAccuracy.z() = 2;
            node.enabled = true;
            graph.addNode(node);
        }
        // Edge 0 joins cameras 0 and 1, edge 1 joins cameras 1 and 2. The tests refer to edges by
        // these numbers.
        graph.findOrAddEdge(0, 1);
        graph.findOrAddEdge(1, 2);
        mesh.addVertex({-50, -50, 0});
        mesh.addVertex({50, -50, 0});
        mesh.addVertex({50, 50, 0});
        mesh.addVertex({-50, 50, 0});
        // Both faces run counter-clockwise seen from above, so their normals point up to the
        // cameras. Vertices are numbered from 0, faces from 1.
        mesh.addFace(0, 1, 2);
        mesh.addFace(0, 2, 3);
    }

    // Perspective division, then focal length and principal point: the point (4, 0, 0) seen from
    // camera 0 at height 40 lands 4 / 40 * 1000 = 100 px from the centre.
    Eigen::Vector2f pixel(std::uint64_t node, const Eigen::Vector3d& point) const
    {
        const auto& c = graph.nodes()[node];
        const Eigen::Vector3d p = corv::geocamera::toCameraFrame(point, c.position, c.rotation.coeffs());
        return (Eigen::Vector2d(p.x() / p.z(), p.y() / p.z()) * c.focalLength + c.principalPoint.cast<double>()).cast<float>();
    }

    // A match of a ground point on an edge, with keypoints placed where the cameras see it.
    void match(std::uint64_t edge, const Eigen::Vector3d& point)
    {
        const auto [a, b] = edgeNodes(graph, edge);
        graph.nodes()[a].features.push_back({float(pixel(a, point).x()), float(pixel(a, point).y())});
        graph.nodes()[b].features.push_back({float(pixel(b, point).x()), float(pixel(b, point).y())});
        FaceMeasurement m;
        m.edge = edge;
        // The keypoints were just pushed, so the last index in each camera is theirs. Reading the
        // indices before the push would point one entry too low.
        m.firstKeypoint = graph.nodes()[a].features.size() - 1;
        m.secondKeypoint = graph.nodes()[b].features.size() - 1;
        m.point = point;
        // A result of 0 counts as not attached to a face, which is why face numbers start at 1.
        // The assertion ends this helper only; the calling test goes on.
        ASSERT_NE(mesh.addMeasurement(m, 0), 0u);
    }
};

// Settings, problem record and result of one setup run. T selects the record at compile time while
// the int type goes into the settings, and several numbers can share one T: 1 and 3 both use
// FixedLocationPixel here, 2 and 5 both use FixedLocationPlane.
template <Type T>
struct Built {
    // The order of these members matters: record is constructed from the address of fixed and from
    // settings, so both have to be initialised before it.
    std::set<std::uint64_t> fixed;
    MeshBundleSettings settings;
    MeshBundleProblem<T> record;
    bool accepted = false;
    // limit is the number of cameras taken into account: cameras with an index at or above it are
    // left out. The default of 3 takes in the whole SmallScene.
    Built(SmallScene& scene, int type, std::set<std::uint64_t> fixedCameras = {},
          const std::function<void(MeshBundleSettings&)>& adjust = {}, std::uint64_t limit = 3)
        : fixed(std::move(fixedCameras)), settings(make(type, adjust)), record(notOwningProblemOptions(), &fixed, settings)
    {
        // The setup runs here, so anything it logs or throws happens during construction. A
        // LogCapture has to exist before the Built object does.
        accepted = setupCeresProblem(scene.graph, limit, scene.mesh, record, settings);
    }
    // Static because it runs in the initialiser list, before the object is complete; adjust may be
    // empty.
    static MeshBundleSettings make(int type, const std::function<void(MeshBundleSettings&)>& adjust)
    {
        MeshBundleSettings s;
        s.optimizationType = type;
        if (adjust) adjust(s);
        return s;
    }
    int residualBlocks() const { return record.problem.NumResidualBlocks(); }
};

int count(const std::string& text, const std::string& what)
{
    int n = 0;
    // Resuming at the next character also counts overlapping occurrences.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

} // namespace

TEST(MeshBundleSetup, FaceBelowTheMinimumRejectsItsMeasurementsButGetsItsPrior)
{
    SmallScene scene;
    // The diagonal runs along y = x, so y < x means face 1 and y > x means face 2. Face 1 gets a
    // single measurement, one below the minimum of two for this type.
    scene.match(0, {5, -20, 0}); // face 1 (below the diagonal)
    scene.match(0, {5, 20, 0});  // face 2
    scene.match(0, {-10, 30, 0});
    LogCapture log(5);
    Built<Type::FixedLocationPixel> built(scene, 3);
    EXPECT_TRUE(built.accepted);
    EXPECT_EQ(built.record.faceCosts.functors.size(), 2u);
    // Two face costs, one prior per enabled face (also the one with nothing accepted).
    EXPECT_EQ(built.record.facePriors.weights.size(), 2u);
    // Two face costs and two face priors; with the default settings this type adds no camera
    // prior.
    EXPECT_EQ(built.residualBlocks(), 4);
    EXPECT_NE(log.text.str().find("Mesh bundle adjustment rejected 1 of 3 features."), std::string::npos) << log.text.str();
}

TEST(MeshBundleSetup, EverythingRejectedReturnsFalseWithTheSameNumberTwice)
{
    SmallScene scene;
    scene.match(0, {5, -20, 0});
    scene.match(0, {5, -25, 0});
    LogCapture log(5);
    // With a limit of 1 just camera 0 is allowed. Both measurements are on edge 0, which also
    // needs camera 1, so both are rejected.
    Built<Type::FixedLocationPixel> built(scene, 3, {}, {}, 1); // camera 1 is at the limit
    EXPECT_FALSE(built.accepted);
    EXPECT_NE(log.text.str().find("rejected 2 of 2 features."), std::string::npos);
    // A camera seen only in rejected measurements gets no camera call: its rotation is not in the problem.
    EXPECT_FALSE(built.record.problem.HasParameterBlock(scene.graph.nodes()[0].rotation.coeffs().data()));

    // A limit of 2 admits cameras 0 and 1, and the same measurements are now accepted.
    Built<Type::FixedLocationPixel> justBelow(scene, 3, {}, {}, 2);
    EXPECT_TRUE(justBelow.accepted);
}

TEST(MeshBundleSetup, NoEnabledFaceReturnsFalseAndLogsNothing)
{
    SmallScene scene;
    scene.match(0, {5, -20, 0});
    scene.match(0, {5, -25, 0});
    // Disabled after the matches were added, so the measurements are still there and the flag
    // alone keeps the faces out.
    for (auto& [id, face] : scene.mesh.faces()) face.enabled = false;
    LogCapture log(5);
    Built<Type::PixelDisconnected> built(scene, 7);
    EXPECT_FALSE(built.accepted);
    EXPECT_EQ(log.text.str(), "");
    for (const auto& [id, face] : scene.mesh.faces()) EXPECT_FALSE(face.disconnected) << "disabled faces keep their flag";
    EXPECT_EQ(built.residualBlocks(), 0);
}

TEST(MeshBundleSetup, RaysThatMissTheFacePlaneAreRejected)
{
    struct Case {
        const char* name;
        Eigen::Vector4d rotation;
        Eigen::Vector3d centre;
        bool accepted;
    };
    // About 1.5676 rad, or 89.82 degrees from straight down. Adding 1e-4 lowers the cosine to
    // 0.00306, whose square 9.4e-6 is below the limit; taking 1e-3 off raises it to 0.00416, whose
    // square 1.7e-5 is above.
    const double tilt = std::acos(std::sqrt(1e-5)); // (n.r)^2 = 1e-5 exactly at this tilt
    const auto tilted = [](double angle) {
        const Eigen::Quaterniond q = Eigen::Quaterniond(0, 1, 0, 0) * Eigen::Quaterniond(Eigen::AngleAxisd(angle, Eigen::Vector3d::UnitX()));
        // Copied into a vector, because q is local and a reference to its coefficients would
        // dangle after the return.
        return Eigen::Vector4d(q.coeffs());
    };
    const Case cases[] = {
        {"nadir", MeshBundleScene::nadir(), {0, 0, 40}, true},
        {"looking along the ground", tilted(M_PI / 2), {0, 0, 40}, false},
        {"within 0.18 degrees of the plane", tilted(tilt + 1e-4), {0, 0, 40}, false},
        {"just steeper than the limit", tilted(tilt - 1e-3), {0, 0, 40}, true},
        {"plane behind the camera", Eigen::Vector4d(0, 0, 0, 1), {0, 0, 40}, false},
        {"camera in the plane (t = 0)", MeshBundleScene::nadir(), {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SmallScene scene;
        // The keypoints sit on the principal point, so the ray is the optical axis and the case's
        // rotation alone sets its angle to the plane. Camera 1 keeps its nadir pose, so camera 0
        // decides the outcome.
        scene.graph.nodes()[0].features = {{500, 500}, {500, 500}};
        scene.graph.nodes()[1].features = {{500, 500}, {500, 500}};
        scene.graph.nodes()[0].rotation.coeffs() = c.rotation;
        scene.graph.nodes()[0].position = c.centre;
        auto& face = scene.mesh.faces().at(1);
        // The measurements are written straight into the face, without addMeasurement, so the face
        // has to be enabled by hand.
        face.enabled = true;
        // Two measurements, since a single one would be rejected for the minimum count whatever
        // the ray does.
        face.measurements = {FaceMeasurement{0, 0, 0, {}}, FaceMeasurement{0, 1, 1, {}}};
        Built<Type::FixedLocationPixel> built(scene, 3);
        EXPECT_EQ(built.accepted, c.accepted) << c.name;
    }
}

TEST(MeshBundleSetup, DisconnectedTypeNeedsSixMeasurementsAndMarksEveryEnabledFace)
{
    SmallScene scene;
    // Five measurements on face 1 and one on face 2: both faces are enabled, and both stay below
    // the minimum of six.
    for (int k = 0; k < 5; ++k) scene.match(0, {5.0 + k, -20, 0});
    scene.match(0, {5, 20, 0});
    scene.mesh.initCornerHeights();
    Built<Type::PixelDisconnected> five(scene, 7);
    EXPECT_FALSE(five.accepted);
    for (const auto& [id, face] : scene.mesh.faces()) EXPECT_TRUE(face.disconnected);
    // This differs from the connected types, where an enabled face gets its prior even if all its
    // measurements were rejected.
    EXPECT_EQ(five.record.facePriors.weights.size(), 0u) << "no accepted measurement, no face prior";

    SmallScene six;
    for (int k = 0; k < 6; ++k) six.match(0, {5.0 + k, -20, 0});
    Built<Type::PixelDisconnected> built(six, 7);
    EXPECT_TRUE(built.accepted);
    EXPECT_EQ(built.record.faceCosts.functors.size(), 6u);
    EXPECT_EQ(built.record.facePriors.weights.size(), 1u);
    std::vector<double*> blocks;
    std::vector<ceres::ResidualBlockId> ids;
    built.record.problem.GetResidualBlocks(&ids);
    built.record.problem.GetParameterBlocksForResidualBlock(ids.front(), &blocks);
    // The last block of a face cost is the face's own array of corner heights, not the z of shared
    // vertices. Neighbouring faces can therefore move apart.
    EXPECT_EQ(blocks.back(), six.mesh.faces().at(1).cornerHeights.data());
}

TEST(MeshBundleSetup, FocalBlocksPerSensor)
{
    SmallScene scene;
    // This becomes edge 2, joining cameras of different sensors; the camera is moved close so that
    // it can see the same ground.
    scene.graph.findOrAddEdge(0, 2);
    scene.graph.nodes()[2].position = {20, 0, 40};
    scene.graph.nodes()[0].sensorId = 7;
    scene.graph.nodes()[1].sensorId = 7;
    scene.graph.nodes()[2].sensorId = 9;
    // Deliberately different from camera 0, which has 1000, to show which of the two values is
    // taken.
    scene.graph.nodes()[1].focalLength = 1234; // the block starts from the first camera of the sensor
    scene.match(0, {5, -20, 0});
    scene.match(0, {6, -20, 0});
    scene.match(2, {10, 20, 0});
    scene.match(2, {11, 20, 0});
    LogCapture log(5);
    // Just sensor 9 is listed for optimisation. Sensor 7 still gets a block, which is held
    // constant.
    Built<Type::FixedLocationWithFocalLengthPixel> built(scene, 4, {}, [](MeshBundleSettings& s) { s.focalLengthSensors = {9}; });
    ASSERT_TRUE(built.accepted);
    auto& record = built.record;
    // Edge 0 lies within sensor 7 and uses one focal block, edge 2 joins sensors 7 and 9 and uses
    // two. The split is needed because Ceres does not accept the same parameter block twice in one
    // residual block.
    EXPECT_EQ(record.faceCosts.costFunctionsSharedFocal.size(), 2u);
    EXPECT_EQ(record.faceCosts.costFunctionsTwoFocals.size(), 2u);
    EXPECT_EQ(record.focalLengths.at(7), 1000.0);
    // The block is the value stored in the record's map, so its address serves to look it up in
    // the problem.
    EXPECT_TRUE(record.problem.IsParameterBlockConstant(&record.focalLengths.at(7)));
    EXPECT_FALSE(record.problem.IsParameterBlockConstant(&record.focalLengths.at(9)));
    EXPECT_EQ(count(log.text.str(), "optimising focal length for sensor 9"), 1);
    EXPECT_EQ(count(log.text.str(), "optimising focal length for sensor 7"), 0);
    std::vector<ceres::ResidualBlockId> ids;
    record.problem.GetResidualBlocks(&ids);
    std::multiset<std::size_t> sizes;
    for (const auto id : ids) {
        std::vector<double*> blocks;
        record.problem.GetParameterBlocksForResidualBlock(id, &blocks);
        sizes.insert(blocks.size());
    }
    // Two rotations, one focal length and three heights make 6 blocks; a second focal length makes
    // 7. The face priors have three blocks and fall under neither count.
    EXPECT_EQ(sizes.count(6), 2u);
    EXPECT_EQ(sizes.count(7), 2u);

    // A second fill of the same record would move its costs.
    EXPECT_THROW(setupCeresProblem(scene.graph, 3, scene.mesh, record, built.settings), std::logic_error);
}

TEST(MeshBundleSetup, SensorWithoutAnyEnabledCameraThrows)
{
    SmallScene scene;
    scene.graph.nodes()[1].sensorId = 3;
    // Sensor 3 belongs to this camera alone. Focal lengths are collected from enabled cameras, so
    // with it disabled the sensor has no entry when the measurements look it up.
    scene.graph.nodes()[1].enabled = false;
    scene.match(0, {5, -20, 0});
    scene.match(0, {6, -20, 0});
    try {
        // The exception leaves the constructor, so the object has to be created inside the try
        // block.
        Built<Type::FixedLocationWithFocalLengthPixel> built(scene, 4);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "key was not found in unordered_node_map");
    }
}

TEST(MeshBundleRecord, FixedCamerasAreHeldWithTheirManifold)
{
    SmallScene scene;
    scene.match(0, {5, -20, 0});
    scene.match(0, {6, -20, 0});
    auto& fixedCamera = scene.graph.nodes()[0];
    auto& freeCamera = scene.graph.nodes()[1];
    {
        // Type 6 has the whole camera centre as one block of 3, next to the rotation.
        Built<Type::Pixel> built(scene, 6, {0});
        auto& p = built.record.problem;
        EXPECT_TRUE(p.IsParameterBlockConstant(fixedCamera.rotation.coeffs().data()));
        EXPECT_TRUE(p.IsParameterBlockConstant(fixedCamera.position.data()));
        // A constant rotation keeps its manifold, so fixed and free cameras are registered in the
        // same way.
        EXPECT_NE(p.GetManifold(fixedCamera.rotation.coeffs().data()), nullptr);
        EXPECT_EQ(built.record.cameraPriors.priors.size(), 1u) << "only the free camera has a location prior";
        EXPECT_FALSE(p.IsParameterBlockConstant(freeCamera.position.data()));
    }
    {
        Built<Type::FixedXYLocationPixel> built(scene, 8, {0});
        auto& p = built.record.problem;
        EXPECT_TRUE(p.IsParameterBlockConstant(fixedCamera.rotation.coeffs().data()));
        // In type 8 the height is a block of its own, so the address is that of z and not of the
        // centre.
        EXPECT_TRUE(p.IsParameterBlockConstant(fixedCamera.position.data() + 2));
        EXPECT_EQ(built.record.cameraPriors.priors.size(), 1u);
    }
    for (const int type : {1, 3}) {
        // The centre-ray prior is switched on to show that a fixed camera gets none: its rotation
        // is constant, so the prior could not change anything.
        Built<Type::FixedLocationPixel> built(scene, type, {0}, [](MeshBundleSettings& s) { s.centerRayPriorFactor = 1.0; });
        auto& p = built.record.problem;
        EXPECT_TRUE(p.IsParameterBlockConstant(fixedCamera.rotation.coeffs().data()));
        EXPECT_FALSE(p.IsParameterBlockConstant(freeCamera.rotation.coeffs().data()));
        EXPECT_NE(p.GetManifold(freeCamera.rotation.coeffs().data()), nullptr);
        // Two face costs and the free camera's centre-ray prior, plus the face prior of type 3.
        EXPECT_EQ(built.residualBlocks(), 2 + 1 + (type == 3 ? 1 : 0)) << type;
    }
}

TEST(MeshBundleRecord, PositionBoundsFollowTheAccuracies)
{
    struct Case {
        Eigen::Vector2d horizontal;
        double vertical;
        bool bounded;
    };
    // Bounds need finite accuracies above 1e-6 on all axes. In the second case just y is not a
    // number, yet x and z lose their bounds too; 1e-6 itself is refused while 2e-6 is taken.
    for (const Case& c : {Case{{0.5, 0.5}, 0.8, true}, Case{{0.5, std::nan("")}, 0.8, false}, Case{{0.5, 0.5}, 1e-6, false},
                         Case{{0.5, 0.5}, 2e-6, true}}) {
        SmallScene scene;
        scene.match(0, {5, -20, 0});
        scene.match(0, {6, -20, 0});
        auto& camera = scene.graph.nodes()[1];
        camera.priorPosition = {10, 20, 30};
        camera.gpsAccuracy.head<2>() = Eigen::Vector2d(c.horizontal);
        camera.gpsAccuracy.z() = c.vertical;
        Built<Type::Pixel> pixel(scene, 6);
        Built<Type::FixedXYLocationPixel> height(scene, 8);
        // Ceres reports a missing bound as the largest finite double, not as infinity.
        const double inf = std::numeric_limits<double>::max();
        for (int k = 0; k < 3; ++k) {
            const double lower = pixel.record.problem.GetParameterLowerBound(camera.position.data(), k);
            const double upper = pixel.record.problem.GetParameterUpperBound(camera.position.data(), k);
            if (c.bounded) {
                const double s = k < 2 ? c.horizontal[k] : c.vertical;
                // The interval is the prior position plus and minus three accuracies. For z that
                // is 30 - 2.4 = 27.6 to 32.4, taken around the prior and not around the current
                // position of 40.
                EXPECT_DOUBLE_EQ(lower, camera.priorPosition[k] - 3 * s);
                EXPECT_DOUBLE_EQ(upper, camera.priorPosition[k] + 3 * s);
            } else {
                EXPECT_EQ(lower, -inf);
                EXPECT_EQ(upper, inf);
            }
        }
        // In type 8 the height is a block of size 1, so its bound has index 0. It is dropped under
        // the same condition, including an unusable horizontal accuracy.
        const double lower = height.record.problem.GetParameterLowerBound(camera.position.data() + 2, 0);
        EXPECT_EQ(lower, c.bounded ? 30 - 3 * c.vertical : -inf);
    }
}

// The location prior of a camera 1 m off its GPS position on every axis: the height residual is the
// horizontal one times the height scale, 3.
TEST(MeshBundleRecord, LocationPriorWeighsTheHeightByItsScale)
{
    SmallScene scene;
    scene.match(0, {5, -20, 0});
    scene.match(0, {6, -20, 0});
    auto& camera = scene.graph.nodes()[1];
    camera.priorPosition = camera.position + Eigen::Vector3d::Ones();
    const auto adjust = [&](MeshBundleSettings& s) { s.locationPriorFactor = 0.5; };
    Built<Type::Pixel> built(scene, 6, {}, adjust);
    ASSERT_TRUE(built.accepted);
    const auto& priors = built.record.cameraPriors.priors;
    // Camera 0 has a location prior as well, so the right one is found by its prior position.
    const auto found = std::find_if(priors.begin(), priors.end(),
                                    [&](const LocationPrior& p) { return p.P == camera.priorPosition; });
    ASSERT_NE(found, priors.end());
    double residuals[3];
    (*found)(camera.position.data(), residuals);
    // 0.5 * 1 = 0.5 on x and y, and 0.5 * 1 * 3 = 1.5 on z.
    EXPECT_EQ(Eigen::Vector3d(residuals[0], residuals[1], residuals[2]), Eigen::Vector3d(0.5, 0.5, 1.5));
}

TEST(MeshBundleRecord, CenterRayPriorWeightThresholdAndSharedCost)
{
    struct Case {
        int type;
        double weight;
        int priors;
    };
    // The prior is added for weights above 1e-30: that value itself adds none, while 2e-30 adds
    // one for each of the two cameras. Type 0 holds the poses fixed, so even a weight of 1 adds
    // none.
    for (const Case c : {Case{3, 0.0, 0}, Case{3, 1e-30, 0}, Case{3, 2e-30, 2}, Case{5, 1.0, 2}, Case{0, 1.0, 0}}) {
        SmallScene scene;
        scene.match(0, {5, -20, 0});
        scene.match(0, {6, -20, 0});
        const auto adjust = [&](MeshBundleSettings& s) { s.centerRayPriorFactor = c.weight; };
        const int faceBlocks = 2 + 1; // two face costs, one face prior
        int blocks = 0;
        // T is a template argument and cannot follow the number at run time, so each type needs
        // its own branch.
        if (c.type == 3) {
            Built<Type::FixedLocationPixel> built(scene, c.type, {}, adjust);
            blocks = built.residualBlocks();
        } else if (c.type == 5) {
            Built<Type::FixedLocationPlane> built(scene, c.type, {}, adjust);
            blocks = built.residualBlocks();
        } else {
            Built<Type::FixedPosePlane> built(scene, c.type, {}, adjust);
            blocks = built.residualBlocks();
            // With fixed poses the rotation is not a parameter at all, so there is no block a
            // prior could be attached to.
            EXPECT_FALSE(built.record.problem.HasParameterBlock(scene.graph.nodes()[0].rotation.coeffs().data()));
        }
        EXPECT_EQ(blocks, faceBlocks + c.priors) << c.type << " " << c.weight;
    }
}

TEST(MeshBundleRecord, FixedMeshTypesHoldTheHeightsOfMeasuredFacesOnly)
{
    SmallScene scene;
    scene.match(0, {5, -20, 0}); // face 1 only
    scene.match(0, {6, -20, 0});
    // Enabled by hand, because no measurement falls on it.
    scene.mesh.faces().at(2).enabled = true;
    // Type 2 has no face prior, so heights enter the problem through face costs alone. Ceres
    // aborts when asked to hold a block it does not know, so the setup must leave the heights of
    // unmeasured faces out.
    Built<Type::FixedLocationPlane> built(scene, 2);
    auto& p = built.record.problem;
    for (const auto v : scene.mesh.faces().at(1).vertices)
        EXPECT_TRUE(p.IsParameterBlockConstant(scene.mesh.vertices()[v].position.data() + 2));
    EXPECT_TRUE(built.record.facePriors.weights.empty());
    // Vertex 3 belongs to face 2 alone, which had nothing: it never entered the problem.
    EXPECT_FALSE(p.HasParameterBlock(scene.mesh.vertices()[3].position.data() + 2));
}

TEST(MeshBundleRecord, FaceOperationsOfTheWrongTypeThrowOrDoNothing)
{
    MeshBundleSettings settings;
    std::set<std::uint64_t> fixed;
    Eigen::Vector3d v[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    double corners[3] = {};
    // Calls the connected operation on a record of the disconnected type; the lambda below does
    // the reverse. The number in the settings decides between throwing and doing nothing, and the
    // count of residual blocks shows whether anything was added.
    const auto faceFunc = [&](int type) {
        settings.optimizationType = type;
        MeshBundleProblem<Type::PixelDisconnected> record(notOwningProblemOptions(), &fixed, settings);
        record.facePriors.reserve(1);
        record.facePriors.AddFaceFunc(record.problem, &v[0], &v[1], &v[2], corners, 3);
        return record.problem.NumResidualBlocks();
    };
    const auto disconnectedFunc = [&](int type) {
        settings.optimizationType = type;
        MeshBundleProblem<Type::FixedLocationPixel> record(notOwningProblemOptions(), &fixed, settings);
        record.facePriors.reserve(1);
        record.facePriors.AddFaceDisconnectedFunc(record.problem, &v[0], &v[1], &v[2], corners, 3);
        return record.problem.NumResidualBlocks();
    };
    try {
        // 7 is the disconnected type, for which the connected operation must throw; 3 is the
        // connected counterpart below.
        faceFunc(7);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "invalid optimization type for AddFaceFunc");
    }
    try {
        disconnectedFunc(3);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "invalid optimization type for AddFaceDisconnectedFunc");
    }
    // Numbers that belong to no type add nothing and do not throw.
    for (const int type : {9, -1}) {
        EXPECT_EQ(faceFunc(type), 0);
        EXPECT_EQ(disconnectedFunc(type), 0);
    }
    // A reserved vector never grows: one more prior than reserved is refused.
    settings.optimizationType = 3;
    MeshBundleProblem<Type::FixedLocationPixel> record(notOwningProblemOptions(), &fixed, settings);
    record.facePriors.reserve(1);
    record.facePriors.AddFaceFunc(record.problem, &v[0], &v[1], &v[2], corners, 0);
    // Growing the vector would move elements whose addresses the problem already holds, so the
    // call throws instead.
    EXPECT_THROW(record.facePriors.AddFaceFunc(record.problem, &v[0], &v[1], &v[2], corners, 0), std::logic_error);
}

TEST(MeshBundleRecord, CenterRayPriorStopsShortOfTheClamp)
{
    MeshBundleSettings settings;
    settings.centerRayPriorFactor = 2.0;
    std::set<std::uint64_t> fixed;
    // The centre-ray cost exists as soon as the record is constructed, so it can be evaluated
    // without graph, mesh or setup.
    MeshBundleProblem<Type::FixedLocationPixel> record(notOwningProblemOptions(), &fixed, settings);
    struct Case {
        Eigen::Vector4d q;
        double expected;
    };
    // The first quaternion looks straight down and the second straight up, so both ends of the
    // cosine range are covered. The limits stay 1e-10 short of 1 and -1, where the slope of acos
    // is unbounded.
    for (const Case& c : {Case{{1, 0, 0, 0}, 2 * std::acos(0.9999999999)}, Case{{0, 0, 0, 1}, 2 * std::acos(-0.9999999999)}}) {
        const double* blocks[] = {c.q.data()};
        double residual = 0;
        ASSERT_TRUE(record.cameraPriors.costFunction.Evaluate(blocks, &residual, nullptr));
        EXPECT_DOUBLE_EQ(residual, c.expected);
    }
    // For a small gap e, acos(1 - e) is about sqrt(2e). With e = 1e-10 this gives 1.41421e-5,
    // which the weight of 2 doubles.
    EXPECT_NEAR(2 * std::acos(0.9999999999), 2 * 1.41421e-5, 1e-10);
}

// The assembled cost equals the face residuals summed by hand: every face cost sits on the blocks of
// its own cameras and vertices.
TEST(MeshBundleRecord, AssembledCostEqualsTheResidualsSummedByHand)
{
    MeshBundleScene scene;
    // Graph and mesh are copied, because the poses and heights are changed below and are also the
    // parameter blocks of the problem.
    corv::graph::ImageGraph graph = scene.truthGraph;
    Mesh mesh = scene.truthMesh;
    std::mt19937 random(1);
    // Rotations and heights are disturbed so that the residuals are clearly nonzero; at the true
    // values a cost attached to the wrong blocks could be harder to notice.
    for (auto& node : graph.nodes()) node.rotation.coeffs() = MeshBundleScene::disturb(node.rotation.coeffs(), 0.003, random);
    for (auto& v : mesh.vertices()) v.position.z() += 0.3 * std::sin(v.position.x());
    MeshBundleSettings settings;
    // The face priors then add nothing, and the total can be compared with the face residuals
    // alone.
    settings.horizontalPriorFactor = 0;
    std::set<std::uint64_t> fixed;
    MeshBundleProblem<Type::FixedLocationPixel> record(notOwningProblemOptions(), &fixed, settings);
    ASSERT_TRUE(setupCeresProblem(graph, graph.nodes().size(), mesh, record, settings));
    double cost = 0;
    ASSERT_TRUE(record.problem.Evaluate(ceres::Problem::EvaluateOptions(), &cost, nullptr, nullptr, nullptr));

    double expected = 0;
    for (const auto& [id, face] : mesh.faces()) {
        // The same minimum of two measurements that the setup applies to this type.
        if (face.measurements.size() < 2) continue;
        const auto corners = mesh.faceCorners(id);
        // Computed from the disturbed corners, so that the plane is the one the problem sees
        // through its height blocks.
        const Eigen::Vector3d n = triangleNormal<double>(corners[0], corners[1], corners[2]);
        for (const auto& m : face.measurements) {
            const auto [i, j] = edgeNodes(graph, m.edge);
            const auto& a = graph.nodes()[i];
            const auto& b = graph.nodes()[j];
            double r[4];
            // A measurement whose ray misses the plane returns false and is skipped, as the setup
            // rejects it.
            if (!planeTransferResidual<double>(a.rotation.coeffs(), a.position, a.focalLength, b.rotation.coeffs(), b.position, b.focalLength, n,
                                               n.dot(corners[0]), keypointBearing(graph, i, m.firstKeypoint),
                                               keypointBearing(graph, j, m.secondKeypoint), r))
                continue;
            // Ceres defines the cost as half the sum of squared residuals.
            expected += 0.5 * (r[0] * r[0] + r[1] * r[1] + r[2] * r[2] + r[3] * r[3]);
        }
    }
    // Makes sure the disturbance had an effect; otherwise two values near zero would agree without
    // proving anything.
    EXPECT_GT(expected, 1.0);
    // The tolerance is relative, since the two sums add the same terms in a different order and
    // differ by rounding.
    EXPECT_NEAR(cost, expected, 1e-9 * expected);
}
