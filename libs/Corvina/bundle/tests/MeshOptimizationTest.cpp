/*
 * Checks the mesh bundle solves against a synthetic scene whose camera poses, focal lengths and
 * ground heights are known. A typical test copies the scene's true graph and mesh, disturbs the
 * copies, lets optimizeMesh change them in place, and compares them with the truth for what was
 * free and with the disturbed start for what had to stay. The parameterised test runs this round
 * for optimization types 0 to 8. Later tests cover fixed cameras, the camera limit, empty results,
 * cancelling and write-back of focal lengths. The last ones call the two solver callbacks directly
 * with hand-filled iteration summaries, so their timing and return values are checked without a
 * solve.
 */
#include "bundle/meshOptimization.h"

#include "../src/meshOptimization.h"
#include "meshBundleScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>

using namespace corv::bundle;
using corv::surface::Mesh;
using corv::surface::Plane;

namespace {

// Radians in one degree: 0.2 * kDegree is about 0.0035 rad.
constexpr double kDegree = M_PI / 180.0;

// The flags say what the test disturbs before the solve and therefore expects back. Type 7 has
// heightsFree false although its ground is solved: its heights belong to the faces and not to the
// shared vertices, so the test handles it by its number.
struct TypeCase {
    int type;
    const char* name;
    bool rotationsFree, heightsFree, positionsFree, cameraHeightsFree, focalFree;
};

// Every camera's pose, bit for bit.
bool samePoses(const corv::graph::ImageGraph& a, const corv::graph::ImageGraph& b)
{
    // The index runs over a and is used on b as well, so b needs at least as many nodes. Comparing
    // coefficients is stricter than comparing rotations: q and -q turn a camera alike but count as
    // different here.
    for (std::size_t i = 0; i < a.nodes().size(); ++i)
        if (a.nodes()[i].position != b.nodes()[i].position || a.nodes()[i].rotation.coeffs() != b.nodes()[i].rotation.coeffs())
            return false;
    return true;
}

bool sameHeights(const Mesh& a, const Mesh& b)
{
    for (std::size_t i = 0; i < a.vertices().size(); ++i)
        if (a.vertices()[i].position != b.vertices()[i].position) return false;
    return true;
}

// Largest height error of the solved mesh at the ground points measured on faces with enough of
// them to fix the face's plane.
double worstHeightError(const MeshBundleScene& scene, const Mesh& mesh)
{
    // Stays 0 when no face has three measurements, so a caller must make sure by other means that
    // there was something to compare.
    double worst = 0;
    for (const auto& [id, face] : mesh.faces())
        if (face.measurements.size() >= 3)
        for (const auto& m : face.measurements) {
            // The corners come from faceCorners and not from the vertices, because type 7 leaves
            // the vertices alone and puts the solved heights into the faces.
            const auto corners = mesh.faceCorners(id);
            const Eigen::Vector3d n = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
            // Solves n · (p - corner0) = 0 for the height of p. With corners (0,0,0), (1,0,1),
            // (0,1,0) the normal is (-1,0,1), and at x = 0.5 the height is 0 - (-0.5) / 1 = 0.5. A
            // vertical face would have n.z() = 0 and no such height.
            const double z = corners[0].z() - (n.x() * (m.point.x() - corners[0].x()) + n.y() * (m.point.y() - corners[0].y())) / n.z();
            worst = std::max(worst, std::abs(z - scene.trueHeight(m.point.x(), m.point.y())));
        }
    return worst;
}

class MeshBundleTypes : public ::testing::TestWithParam<TypeCase> {};

} // namespace

// Each type starts from the truth disturbed in what it frees and must come back to it; whatever it
// keeps stays bit-identical.
TEST_P(MeshBundleTypes, RecoversTheTruthAndKeepsFixedBlocks)
{
    const TypeCase c = GetParam();
    MeshBundleScene scene;
    // Without measurements worstHeightError would return 0 and the height check would pass with
    // nothing compared.
    ASSERT_GT(scene.measurementCount(), 1000u);
    corv::graph::ImageGraph graph = scene.truthGraph;
    Mesh mesh = scene.truthMesh;
    // The fixed seed repeats the same disturbance on each run, so a failure can be reproduced.
    std::mt19937 random(11);
    std::normal_distribution<double> noise(0.0, 1.0);

    if (c.rotationsFree)
        for (auto& node : graph.nodes()) node.rotation.coeffs() = MeshBundleScene::disturb(node.rotation.coeffs(), 0.2 * kDegree, random);
    // Flattens the ground completely instead of adding noise, so the solve has to find the whole
    // relief again.
    if (c.heightsFree)
        for (auto& v : mesh.vertices()) v.position.z() = 0.0;
    if (c.positionsFree)
        for (auto& node : graph.nodes()) node.position += Eigen::Vector3d(noise(random), noise(random), noise(random)) * 0.3;
    if (c.cameraHeightsFree)
        for (auto& node : graph.nodes()) node.position.z() += noise(random) * 0.3;
    // The corner heights are zeroed after initCornerHeights has set them up, while the vertices
    // keep the true heights. A solve that left the corners alone would therefore fail the height
    // check.
    if (c.type == 7) {
        mesh.initCornerHeights();
        for (auto& [id, face] : mesh.faces()) face.cornerHeights = {0.0, 0.0, 0.0};
    }
    MeshBundleSettings settings;
    settings.optimizationType = c.type;
    // The prior is switched off because the final cost must come close to zero at the truth, and a
    // pull towards another shape would leave a remainder.
    settings.horizontalPriorFactor = 0.0;
    settings.tolerance = 1e-12;
    // Matches the three measurements worstHeightError asks for, so that type 7 solves the faces
    // which that check looks at.
    settings.minNumberOfMeasurementsDisconnectedFace = 3;
    // The heights of the plane types are in metres.
    settings.robustLossMeters = 5.0;
    if (c.focalFree) {
        for (auto& node : graph.nodes()) node.sensorId = node.position.y() > 30 ? 2 : 1;
        settings.focalLengthSensors = {1};
        // Just the sensor listed as free is put off by 2 %: 2344 px would become about 2391 px.
        // Sensor 2 is not listed, so an error put there would stay.
        for (auto& node : graph.nodes())
            if (node.sensorId == 1) node.focalLength *= 1.02f;
    }
    // Taken after the disturbance: blocks that are kept must equal this start, not the truth.
    const corv::graph::ImageGraph start = graph;
    const Mesh startMesh = mesh;

    const std::set<std::uint64_t> fixed;
    // The node count as camera limit lets all cameras take part. The two empty arguments after the
    // fixed set are the plane callback and the progress callback.
    const MeshBundleResult result = optimizeMesh(graph, graph.nodes().size(), mesh, Plane{{0, 0, 1}, 0}, fixed, {}, {}, settings);
    ASSERT_TRUE(result.usable) << c.name;
    // Single-precision keypoints leave about 1e-4 px.
    EXPECT_LT(result.finalCost, 1e-3) << c.name << " from " << result.initialCost;
    // A start that already had a low cost could pass the cost check without a solve; this shows
    // that the solver moved.
    EXPECT_GT(result.successfulSteps, 0) << c.name;

    if (c.rotationsFree) {
        for (std::size_t i = 0; i < graph.nodes().size(); ++i)
            EXPECT_LT(MeshBundleScene::angleBetween(graph.nodes()[i].rotation.coeffs(), scene.truthGraph.nodes()[i].rotation.coeffs()), 1e-3 * kDegree)
                << c.name << " camera " << i;
    }
    if (c.positionsFree || c.cameraHeightsFree) {
        for (std::size_t i = 0; i < graph.nodes().size(); ++i)
            EXPECT_LT((graph.nodes()[i].position - scene.truthGraph.nodes()[i].position).norm(), 1e-3) << c.name << " camera " << i;
    }
    // Among the listed cases this holds for type 0 alone, as the others free the rotations.
    if (!c.rotationsFree && !c.positionsFree && !c.cameraHeightsFree) { EXPECT_TRUE(samePoses(graph, start)) << c.name; }
    if (c.cameraHeightsFree)
        for (std::size_t i = 0; i < graph.nodes().size(); ++i) {
            // Compared exactly: x and y are no unknowns in this type, so not even rounding may
            // change them.
            EXPECT_EQ(graph.nodes()[i].position.x(), start.nodes()[i].position.x());
            EXPECT_EQ(graph.nodes()[i].position.y(), start.nodes()[i].position.y());
        }
    // Types 1 and 2 are the ones that reach the else branch. Type 7 is named here because its
    // heightsFree flag is false.
    if (c.heightsFree || c.type == 7)
        EXPECT_LT(worstHeightError(scene, mesh), 1e-3) << c.name;
    else
        EXPECT_TRUE(sameHeights(mesh, startMesh)) << c.name;
    if (c.type == 7) {
        EXPECT_TRUE(sameHeights(mesh, startMesh)) << "the shared vertices stay, the faces move";
        for (const auto& [id, face] : mesh.faces())
            if (face.enabled) { EXPECT_TRUE(face.disconnected); }
    }
    // Covers both sensors: sensor 1 must come back from its 2 % error, and sensor 2 must not have
    // drifted to make up for it.
    if (c.focalFree) {
        for (const auto& node : graph.nodes()) EXPECT_NEAR(node.focalLength, scene.options.focal, 0.05) << c.name;
    }
}

// Test names may hold just letters, digits and underscores, so the number forms the name, such as
// Type4, and the descriptive text is kept for failure messages.
INSTANTIATE_TEST_SUITE_P(
    AllTypes, MeshBundleTypes,
    ::testing::Values(TypeCase{0, "fixed poses, plane", false, true, false, false, false},
                      TypeCase{1, "fixed location and mesh, pixel", true, false, false, false, false},
                      TypeCase{2, "fixed location and mesh, plane", true, false, false, false, false},
                      TypeCase{3, "fixed location, pixel", true, true, false, false, false},
                      TypeCase{4, "fixed location with focal length", true, true, false, false, true},
                      TypeCase{5, "fixed location, plane", true, true, false, false, false},
                      TypeCase{6, "pixel", true, true, true, false, false},
                      TypeCase{7, "pixel, disconnected faces", true, false, true, false, false},
                      TypeCase{8, "fixed x y location, pixel", true, true, false, true, false}),
    [](const auto& info) { return "Type" + std::to_string(info.param.type); });

// Half a pixel of noise and 5 % of wrong matches: the robust loss keeps the solve near the truth.
TEST(MeshOptimization, NoisyMatchesWithOutliersStayNearTheTruth)
{
    MeshBundleScene::Options options;
    options.pixelNoise = 0.5;
    options.outlierRate = 0.05;
    MeshBundleScene scene(options);
    corv::graph::ImageGraph graph = scene.truthGraph;
    Mesh mesh = scene.truthMesh;
    std::mt19937 random(5);
    for (auto& node : graph.nodes()) node.rotation.coeffs() = MeshBundleScene::disturb(node.rotation.coeffs(), 0.3 * kDegree, random);
    for (auto& v : mesh.vertices()) v.position.z() = 0.0;
    MeshBundleSettings settings;
    // Six times the pixel noise of 0.5, so ordinary noise stays well within the loss width while
    // wrong matches lie mostly outside it.
    settings.robustLossPixels = 3.0;
    const MeshBundleResult result = optimizeMesh(graph, graph.nodes().size(), mesh, Plane{{0, 0, 1}, 0}, {}, {}, {}, settings);
    ASSERT_TRUE(result.usable);
    // Noise and outliers leave a cost even at the truth, so the cost is asked to fall and not to
    // reach zero.
    EXPECT_LT(result.finalCost, result.initialCost);
    double worst = 0;
    for (std::size_t i = 0; i < graph.nodes().size(); ++i)
        worst = std::max(worst, MeshBundleScene::angleBetween(graph.nodes()[i].rotation.coeffs(), scene.truthGraph.nodes()[i].rotation.coeffs()));
    // At a focal length of 2344 px, 0.02 degrees shift the image by about 0.8 px, which is close
    // to the noise that was put in.
    EXPECT_LT(worst, 0.02 * kDegree);
    EXPECT_LT(worstHeightError(scene, mesh), 0.15);
}

TEST(MeshOptimization, FixedCamerasKeepTheirPoses)
{
    MeshBundleScene scene;
    corv::graph::ImageGraph graph = scene.truthGraph;
    Mesh mesh = scene.truthMesh;
    std::mt19937 random(2);
    for (auto& node : graph.nodes()) node.rotation.coeffs() = MeshBundleScene::disturb(node.rotation.coeffs(), 0.2 * kDegree, random);
    // Holds the disturbed rotations. The fixed cameras have to keep these wrong values, so the
    // comparison below is with the start and not with the truth.
    const corv::graph::ImageGraph start = graph;
    for (const int type : {3, 6, 8}) {
        MeshBundleSettings settings;
        settings.optimizationType = type;
        const std::set<std::uint64_t> fixed = {0, 4};
        // Fresh copies for each type, since a solve changes its graph and mesh and would hand its
        // result to the next type.
        corv::graph::ImageGraph solved = start;
        Mesh solvedMesh = mesh;
        ASSERT_TRUE(optimizeMesh(solved, solved.nodes().size(), solvedMesh, Plane{{0, 0, 1}, 0}, fixed, {}, {}, settings).usable);
        for (const std::uint64_t i : fixed) {
            EXPECT_EQ(solved.nodes()[i].rotation.coeffs(), start.nodes()[i].rotation.coeffs()) << type;
            EXPECT_EQ(solved.nodes()[i].position, start.nodes()[i].position) << type;
        }
        // Camera 1 is not in the fixed set and must move; otherwise a solve that changed nothing
        // would pass.
        EXPECT_NE(solved.nodes()[1].rotation.coeffs(), start.nodes()[1].rotation.coeffs()) << type;
    }
}

// Cameras at or past the limit take no part: their measurements are rejected and their poses stay.
TEST(MeshOptimization, CameraLimitLeavesLaterCamerasAlone)
{
    MeshBundleScene scene;
    corv::graph::ImageGraph graph = scene.truthGraph;
    Mesh mesh = scene.truthMesh;
    std::mt19937 random(4);
    for (auto& node : graph.nodes()) node.rotation.coeffs() = MeshBundleScene::disturb(node.rotation.coeffs(), 0.2 * kDegree, random);
    const corv::graph::ImageGraph start = graph;
    // Cameras 0 to 11 take part, and 12 is the first one left out.
    const std::uint64_t limit = 12;
    ASSERT_TRUE(optimizeMesh(graph, limit, mesh, Plane{{0, 0, 1}, 0}, {}, {}, {}, MeshBundleSettings{}).usable);
    for (std::size_t i = limit; i < graph.nodes().size(); ++i) EXPECT_EQ(graph.nodes()[i].rotation.coeffs(), start.nodes()[i].rotation.coeffs());
    // Camera 3 lies below the limit and must come back from 0.2 to within 0.01 degrees, which
    // shows that the solve did run for the others.
    EXPECT_LT(MeshBundleScene::angleBetween(graph.nodes()[3].rotation.coeffs(), scene.truthGraph.nodes()[3].rotation.coeffs()), 0.01 * kDegree);
}

TEST(MeshOptimization, TypeOutsideTheRangeSolvesNothing)
{
    MeshBundleScene scene;
    // The nearest values on either side of the valid types 0 to 8.
    for (const int type : {9, -1}) {
        corv::graph::ImageGraph graph = scene.truthGraph;
        Mesh mesh = scene.truthMesh;
        MeshBundleSettings settings;
        settings.optimizationType = type;
        bool called = false;
        // The assignment records the call and also returns true, so the callback itself would
        // never cancel the solve.
        const MeshBundleResult result = optimizeMesh(graph, graph.nodes().size(), mesh, Plane{{0, 0, 1}, 0}, {}, {},
                                                     [&](float) { return called = true; }, settings);
        EXPECT_FALSE(result.usable);
        // NaN keeps a refused solve apart from a perfect one with cost 0. It needs isnan because
        // NaN compares unequal even to itself.
        EXPECT_TRUE(std::isnan(result.initialCost));
        EXPECT_TRUE(std::isnan(result.finalCost));
        EXPECT_EQ(result.successfulSteps, 0);
        EXPECT_EQ(result.unsuccessfulSteps, 0);
        EXPECT_FALSE(called);
    }
}

TEST(MeshOptimization, NothingUsableGivesTheEmptyResult)
{
    MeshBundleScene scene;
    corv::graph::ImageGraph graph = scene.truthGraph;
    Mesh mesh = scene.truthMesh;
    // The faces keep their measurements but are disabled, so the solve is left with nothing to
    // use.
    for (auto& [id, face] : mesh.faces()) face.enabled = false;
    const corv::graph::ImageGraph start = graph;
    const MeshBundleResult result = optimizeMesh(graph, graph.nodes().size(), mesh, Plane{{0, 0, 1}, 0}, {}, {}, {}, MeshBundleSettings{});
    EXPECT_FALSE(result.usable);
    EXPECT_TRUE(std::isnan(result.finalCost));
    EXPECT_TRUE(samePoses(graph, start));
}

TEST(MeshOptimization, FixedPosesSolveTheHeightsWhateverTypeIsGiven)
{
    MeshBundleScene scene;
    corv::graph::ImageGraph graph = scene.truthGraph;
    Mesh mesh = scene.truthMesh;
    for (auto& v : mesh.vertices()) v.position.z() += 0.5;
    std::mt19937 random(9);
    // These small rotation errors cannot be solved away because the poses are fixed. The heights
    // take them up, which is why the bound below is 0.1 m and not 1e-3.
    for (auto& node : graph.nodes()) node.rotation.coeffs() = MeshBundleScene::disturb(node.rotation.coeffs(), 0.01 * kDegree, random);
    const corv::graph::ImageGraph start = graph;
    MeshBundleSettings settings;
    // Type 3 frees the rotations in optimizeMesh; here the poses must stay in spite of it.
    settings.optimizationType = 3;
    settings.horizontalPriorFactor = 0;
    ASSERT_TRUE(optimizeMeshWithFixedPoses(graph, mesh, Plane{{0, 0, 1}, 0}, {}, {}, settings).usable);
    EXPECT_TRUE(samePoses(graph, start));
    EXPECT_LT(worstHeightError(scene, mesh), 0.1);
}

// The refinement's names for the two solves give the same results as the solves themselves.
TEST(MeshOptimization, RunMeshBundleAndRunMeshOptimizationAreTheSolves)
{
    MeshBundleScene scene;
    Mesh disturbed = scene.truthMesh;
    for (auto& v : disturbed.vertices()) v.position.z() += 0.5;
    MeshBundleSettings settings;
    settings.optimizationType = 3;
    settings.horizontalPriorFactor = 0;
    const Plane plane{{0, 0, 1}, 0};
    // Each solve gets its own graph and mesh, as both are changed in place.
    corv::graph::ImageGraph g1 = scene.truthGraph, g2 = scene.truthGraph;
    Mesh m1 = disturbed, m2 = disturbed;
    const auto viaFixedPoses = optimizeMeshWithFixedPoses(g1, m1, plane, {}, {}, settings);
    const auto viaBundle = runMeshBundle(g2, m2, plane, {}, {}, settings);
    ASSERT_TRUE(viaBundle.usable);
    EXPECT_EQ(viaBundle.usable, viaFixedPoses.usable);
    // The bound of 1e-9 m leaves room for rounding between two runs of the same solve.
    for (std::size_t i = 0; i < m1.vertices().size(); ++i)
        EXPECT_LT((m2.vertices()[i].position - m1.vertices()[i].position).norm(), 1e-9) << i;
    corv::graph::ImageGraph g3 = scene.truthGraph, g4 = scene.truthGraph;
    Mesh m3 = disturbed, m4 = disturbed;
    optimizeMesh(g3, g3.nodeCount(), m3, plane, {}, {}, {}, settings);
    runMeshOptimization(g4, g4.nodeCount(), m4, plane, {}, {}, {}, settings);
    for (std::size_t i = 0; i < m3.vertices().size(); ++i)
        EXPECT_LT((m4.vertices()[i].position - m3.vertices()[i].position).norm(), 1e-9) << i;
}

TEST(MeshOptimization, CancellingAtTheFirstCallAbortsTheSolve)
{
    MeshBundleScene scene;
    corv::graph::ImageGraph graph = scene.truthGraph;
    Mesh mesh = scene.truthMesh;
    std::mt19937 random(3);
    for (auto& node : graph.nodes()) node.rotation.coeffs() = MeshBundleScene::disturb(node.rotation.coeffs(), 0.2 * kDegree, random);
    std::vector<float> seen;
    const MeshBundleResult result = optimizeMesh(graph, graph.nodes().size(), mesh, Plane{{0, 0, 1}, 0}, {}, {},
                                                 [&](float f) { seen.push_back(f); return false; }, MeshBundleSettings{});
    EXPECT_FALSE(result.usable);
    // One call and no more: returning false ends the solve before a second report.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], 0.0f);
    // The starting cost is already known when the first callback runs, unlike in a refused solve,
    // where it is NaN.
    EXPECT_FALSE(std::isnan(result.initialCost));
}

TEST(MeshOptimization, ProgressRisesToTheEndAndFinalUpdateReportsPlanes)
{
    MeshBundleScene scene;
    corv::graph::ImageGraph graph = scene.truthGraph;
    Mesh mesh = scene.truthMesh;
    graph.nodes()[5].enabled = false;
    std::vector<float> seen;
    std::vector<std::pair<std::uint64_t, Plane>> planes;
    MeshBundleSettings settings;
    settings.finalProjectionUpdate = true;
    ASSERT_TRUE(optimizeMesh(graph, graph.nodes().size(), mesh, Plane{{0, 0, 1}, 0}, {},
                             [&](std::uint64_t i, const Plane& p) { planes.push_back({i, p}); },
                             [&](float f) { seen.push_back(f); return true; }, settings)
                    .usable);
    ASSERT_FALSE(seen.empty());
    // Equal neighbours are allowed; progress just must not go back.
    for (std::size_t k = 1; k < seen.size(); ++k) EXPECT_GE(seen[k], seen[k - 1]);
    // The last update names every enabled camera once, in order, with a ground plane under it.
    ASSERT_GE(planes.size(), graph.nodes().size() - 1);
    std::vector<std::uint64_t> last;
    // Updates during the solve may have put planes in front, so just the tail with one entry per
    // enabled camera is read. The size check before it keeps the unsigned subtraction from
    // wrapping, which would leave the loop empty and the test passing.
    for (std::size_t k = planes.size() - (graph.nodes().size() - 1); k < planes.size(); ++k) {
        last.push_back(planes[k].first);
        // A normal with z above 0.99 is tilted by less than about 8 degrees.
        EXPECT_GT(planes[k].second.normal.z(), 0.99);
        // The plane passes near the ground under the camera.
        const Eigen::Vector3d& c = graph.nodes()[planes[k].first].position;
        const Eigen::Vector3d under(c.x(), c.y(), scene.trueHeight(c.x(), c.y()));
        // For a point p on the plane, normal · p equals distance: the plane z = 2 has normal
        // (0,0,1) and distance 2. With a normal of unit length the difference is the metres
        // between ground and plane. One metre is allowed because the plane averages faces around
        // that point.
        EXPECT_NEAR(planes[k].second.normal.dot(under), planes[k].second.distance, 1.0);
    }
    // Camera 5 is disabled, so the expected index jumps there: k = 4 gives 4, k = 5 gives 6.
    for (std::size_t k = 0; k < last.size(); ++k) EXPECT_EQ(last[k], k < 5 ? k : k + 1);
}

TEST(MeshOptimization, FocalLengthsOfEverySensorNodeAreWrittenBack)
{
    MeshBundleScene scene;
    corv::graph::ImageGraph graph = scene.truthGraph;
    Mesh mesh = scene.truthMesh;
    // Sensor 1 is free; sensor 2 stays and fixes the scale that focal length and ground height share.
    // The block starts from the first enabled camera of the sensor; a camera past the limit with
    // another value still receives the solved one.
    for (auto& node : graph.nodes()) node.sensorId = node.position.y() > 30 ? 2 : 1;
    // Puts the first camera past the limit of 17 into the free sensor wherever it stands, with a
    // focal length far from the others.
    graph.nodes()[17].sensorId = 1;
    graph.nodes()[17].focalLength = 2000.0f;
    // A disabled camera has no measurements and keeps its focal length.
    graph.nodes()[2].enabled = false;
    graph.nodes()[2].focalLength = 100.0f;
    for (auto& [id, face] : mesh.faces())
        std::erase_if(face.measurements, [&](const corv::surface::FaceMeasurement& m) {
            // A measurement joins the two cameras of its edge, so it goes when either of them is
            // camera 2.
            return graph.edges()[m.edge].first == 2 || graph.edges()[m.edge].second == 2;
        });
    MeshBundleSettings settings;
    settings.optimizationType = 4;
    settings.focalLengthSensors = {1};
    settings.horizontalPriorFactor = 0;
    settings.tolerance = 1e-12;
    // Cameras past the limit take no part but still receive their sensor's focal length.
    ASSERT_TRUE(optimizeMesh(graph, 17, mesh, Plane{{0, 0, 1}, 0}, {}, {}, {}, settings).usable);
    // Camera 17 takes no part in the solve, so it can get from 2000 to 2344 only by the write-back
    // to its sensor. Camera 2 must keep its 100 exactly.
    for (std::size_t i = 0; i < graph.nodes().size(); ++i)
        if (i == 2)
            EXPECT_EQ(graph.nodes()[i].focalLength, 100.0f);
        else
            EXPECT_NEAR(graph.nodes()[i].focalLength, 2344.0, 0.05) << i;
}

TEST(PercentageCallback, FractionsAndCancellation)
{
    struct Case {
        int iteration;
        float expected;
    };
    std::vector<float> seen;
    bool answer = true;
    PercentageCallbackCeres callback(200, [&](float f) { seen.push_back(f); return answer; });
    ceres::IterationSummary summary;
    // The fraction is not linear in the iterations: 10 of 200 already count as 0.366 and 100 as
    // 0.845.
    for (const Case c : {Case{0, 0.0f}, Case{10, 0.366f}, Case{100, 0.845f}, Case{200, 1.0f}}) {
        summary.iteration = c.iteration;
        ASSERT_EQ(callback(summary), ceres::SOLVER_CONTINUE);
        EXPECT_NEAR(seen.back(), c.expected, 1e-3) << c.iteration;
    }
    // The end must be exactly 1, not just within the tolerance used above.
    EXPECT_EQ(seen.back(), 1.0f);
    seen.clear();
    summary.iteration = 10;
    EXPECT_EQ(callback(summary), ceres::SOLVER_CONTINUE);
    // The lambda holds answer by reference, so this changes the reply of the callback already
    // built. The same iteration now aborts, which shows that the reply decides and not the
    // progress.
    answer = false;
    EXPECT_EQ(callback(summary), ceres::SOLVER_ABORT);
    EXPECT_EQ(seen.size(), 2u);
    // Calling an empty std::function throws, and the callback lets that through, so it may be
    // registered just when there is a function to call.
    PercentageCallbackCeres empty(200, {});
    EXPECT_THROW(empty(summary), std::bad_function_call);
}

TEST(ProjectionCallback, UpdatesAtMostOncePerIntervalAfterSuccessfulSteps)
{
    MeshBundleScene scene;
    int calls = 0;
    const Plane ground{{0, 0, 1}, 0};
    // The limit of 2 cameras makes one update worth two calls, so the counts below go 0, 2, 4.
    ProjectionCallbackCeres callback(scene.truthGraph, 2, scene.truthMesh, ground, [&](std::uint64_t, const Plane&) { ++calls; });
    ceres::IterationSummary summary;
    summary.iteration = 0;
    summary.step_is_successful = true;
    callback(summary);
    EXPECT_EQ(calls, 0) << "iteration 0 never updates";
    summary.iteration = 1;
    summary.step_is_successful = false;
    callback(summary);
    EXPECT_EQ(calls, 0) << "an unsuccessful step never updates";
    // Same iteration as before, now with a successful step. The first update does not have to wait
    // for the interval.
    summary.step_is_successful = true;
    EXPECT_EQ(callback(summary), ceres::SOLVER_CONTINUE);
    EXPECT_EQ(calls, 2);
    summary.iteration = 2;
    callback(summary);
    EXPECT_EQ(calls, 2) << "within the interval";
    // Moves the stored time back so that the interval has passed without the test having to sleep.
    callback.lastUpdate -= 20'000'000;
    callback(summary);
    EXPECT_EQ(calls, 4);

    // With a limit of 0 an update reports no camera but still renews its time. Calling update
    // directly goes around the checks on iteration, step and interval.
    ProjectionCallbackCeres none(scene.truthGraph, 0, scene.truthMesh, ground, [&](std::uint64_t, const Plane&) { ++calls; });
    const auto before = none.lastUpdate;
    none.update();
    EXPECT_EQ(calls, 4);
    EXPECT_GT(none.lastUpdate, before);
}

TEST(ProjectionCallback, PlaneUnderCameraAveragesTheFacesUnderFiveRays)
{
    // A tilted flat ground z = 0.1 x + 2: every face has that plane.
    MeshBundleScene::Options options;
    options.ground = [](double x, double) { return 0.1 * x + 2.0; };
    MeshBundleScene scene(options);
    const Plane reference{{0, 0, 1}, 0};
    ProjectionCallbackCeres callback(scene.truthGraph, 0, scene.truthMesh, reference, {});
    const Plane p = callback.planeUnderCamera(scene.truthGraph.nodes()[7]);
    // z = 0.1 x + 2 is -0.1 x + z = 2. Divided by the length sqrt(1.01) this gives the unit normal
    // and a distance of about 1.990, which is n.z() * 2. Averaging equal planes changes nothing,
    // hence the tight bounds.
    const Eigen::Vector3d n = Eigen::Vector3d(-0.1, 0, 1).normalized();
    EXPECT_NEAR((p.normal - n).norm(), 0.0, 1e-12);
    EXPECT_NEAR(p.distance, n.z() * 2.0, 1e-9);

    // A camera looking along the horizon casts its centre ray parallel to the plane: no estimate.
    corv::graph::NodePayload sideways = scene.truthGraph.nodes()[7];
    // Eigen stores x, y, z, w, so this is a quarter turn about the x axis, which lays the camera's
    // z axis into the horizontal.
    sideways.rotation.coeffs() = Eigen::Vector4d(std::sqrt(0.5), 0, 0, std::sqrt(0.5));
    const Plane none = callback.planeUnderCamera(sideways);
    // A zero normal stands for "no estimate"; a real plane's normal has length 1, so the two
    // cannot be mixed up.
    EXPECT_EQ(none.normal, Eigen::Vector3d::Zero());
    EXPECT_EQ(none.distance, 0.0);
    // Far outside the mesh: no face under the rays.
    corv::graph::NodePayload away = scene.truthGraph.nodes()[7];
    away.position.x() += 1000;
    EXPECT_EQ(callback.planeUnderCamera(away).normal, Eigen::Vector3d::Zero());
}
