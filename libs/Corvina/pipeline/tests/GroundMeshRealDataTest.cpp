// The brighton_beach image graph fitted with a ground mesh: the ground plane from the graph, a
// two-face mesh over it filled with the graph's measurements, a rotation-and-height bundle and the
// whole mesh refinement. The photos are nadir (gimbal pitch -89.9), so every camera must stay
// enabled, look straight down and stay near its GPS position.

#include "bundle/graphHomographyOptimization.h"
#include "bundle/meshMeasurements.h"
#include "bundle/meshOptimization.h"
#include "bundle/meshRefinement.h"
#include "pipeline/GraphBuilderImpl.h"
#include "pipeline/GroundPlaneEstimation.h"

#include "testing/SharedData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <set>

using namespace corv;

namespace {

std::vector<std::string> photosOf(const std::string& folder)
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".JPG")
            paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Two faces over the enabled cameras' box widened by 100 m, corners on the plane.
surface::Mesh twoFaceMesh(const graph::ImageGraph& graph, const surface::Plane& plane)
{
    Eigen::AlignedBox2d box;
    for (const auto& node : graph.nodes())
        if (node.enabled) box.extend(node.position.head<2>());
    const Eigen::Vector2d low = box.min() - Eigen::Vector2d(100, 100), high = box.max() + Eigen::Vector2d(100, 100);
    const auto onPlane = [&](double x, double y) {
        return Eigen::Vector3d(x, y, (plane.distance - plane.normal.x() * x - plane.normal.y() * y) / plane.normal.z());
    };
    surface::Mesh mesh;
    const auto a = mesh.addVertex(onPlane(low.x(), low.y()));
    const auto b = mesh.addVertex(onPlane(high.x(), low.y()));
    const auto c = mesh.addVertex(onPlane(high.x(), high.y()));
    const auto d = mesh.addVertex(onPlane(low.x(), high.y()));
    for (const auto face : {mesh.addFace(a, b, c), mesh.addFace(a, c, d)}) mesh.faces().at(face).enabled = true;
    return mesh;
}

std::size_t measurementCount(const surface::Mesh& mesh)
{
    std::size_t count = 0;
    for (const auto& [id, face] : mesh.faces()) count += face.measurements.size();
    return count;
}

double degreesOffNadir(const graph::NodePayload& node)
{
    const double cosine = std::clamp(node.viewingDirection().dot(-Eigen::Vector3d::UnitZ()), -1.0, 1.0);
    return std::acos(cosine) * 180.0 / std::numbers::pi;
}

// COLMAP 3.8's reconstruction of the same photos (feature_extractor, exhaustive_matcher, mapper,
// model_aligner to the GPS), its world -> camera rotations (w, x, y, z) of DJI_0018 ... DJI_0035.
// Note the photos' gimbal yaw turns by 180 degrees on the middle line, while the images do not.
const std::array<Eigen::Quaterniond, 18> kColmapRotations = {
    Eigen::Quaterniond(0.012658749894, 0.928538478271, -0.371016163051, -0.001748478177), // DJI_0018.JPG
    Eigen::Quaterniond(0.019002874281, 0.941585612049, -0.336236698818, -0.000555265054), // DJI_0019.JPG
    Eigen::Quaterniond(0.017202617873, 0.934814351146, -0.354719611275, 0.000442952975), // DJI_0020.JPG
    Eigen::Quaterniond(0.014228229556, 0.931135920195, -0.364393186358, 0.001030214847), // DJI_0021.JPG
    Eigen::Quaterniond(0.012411983490, 0.931134379937, -0.364464468388, 0.000600372519), // DJI_0022.JPG
    Eigen::Quaterniond(0.007003774366, 0.936045690108, -0.351803858424, 0.001859669997), // DJI_0023.JPG
    Eigen::Quaterniond(0.006807849998, 0.945245832281, -0.325953674464, 0.014770641079), // DJI_0024.JPG
    Eigen::Quaterniond(-0.009983689781, 0.905404729948, -0.424405155897, 0.004781691585), // DJI_0025.JPG
    Eigen::Quaterniond(-0.015132243107, 0.901347602477, -0.432824098488, 0.002610458928), // DJI_0026.JPG
    Eigen::Quaterniond(-0.015783540781, 0.901880193791, -0.431686073822, 0.003182696399), // DJI_0027.JPG
    Eigen::Quaterniond(-0.014174916922, 0.912121161855, -0.409654058231, 0.004196474830), // DJI_0028.JPG
    Eigen::Quaterniond(-0.011952534488, 0.906272433841, -0.422477239899, 0.006355654651), // DJI_0029.JPG
    Eigen::Quaterniond(-0.006318174330, 0.918653656312, -0.394837869237, -0.011772741128), // DJI_0030.JPG
    Eigen::Quaterniond(0.012829260177, 0.942028775490, -0.335207773474, -0.007276320080), // DJI_0031.JPG
    Eigen::Quaterniond(0.018596247544, 0.943786919588, -0.329987699017, -0.005343078628), // DJI_0032.JPG
    Eigen::Quaterniond(0.018886653061, 0.940521860660, -0.339147701382, -0.006384403145), // DJI_0033.JPG
    Eigen::Quaterniond(0.015479636071, 0.934270933181, -0.356127590098, -0.008446528926), // DJI_0034.JPG
    Eigen::Quaterniond(0.013188202520, 0.931786699478, -0.362650547514, -0.009175967459), // DJI_0035.JPG
};

// Largest angle (degrees) between our relative rotation of two cameras and COLMAP's.
double worstRelativeRotationDegrees(const graph::ImageGraph& graph)
{
    double worst = 0.0;
    for (std::uint64_t i = 0; i < 18; ++i)
        for (std::uint64_t j = i + 1; j < 18; ++j) {
            const Eigen::Quaterniond ours = graph.node(i).rotation.conjugate() * graph.node(j).rotation;
            const Eigen::Quaterniond theirs = kColmapRotations[i] * kColmapRotations[j].conjugate();
            worst = std::max(worst, ours.angularDistance(theirs) * 180.0 / std::numbers::pi);
        }
    return worst;
}

} // namespace

TEST(GroundMeshRealData, BrightonBeachMeshRefinementKeepsTheCamerasNadir)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    const auto photos = photosOf(folder);
    ASSERT_EQ(photos.size(), 18u);
    const std::string share = TILLORA_SOURCE_SHARE_DIR;
    pipeline::GraphBuilderImpl builder(8ull << 20, 4, {}, 8,
                                       {share + "/kwarelCameraModelsDB.json", share + "/kwarelLegacyInternalsDB.json", ""});
    builder.addImagePaths(photos);
    builder.build([](pipeline::ProcessChunkStatus) { return true; }, true);
    auto& graph = builder.model().graph;
    ASSERT_EQ(graph.nodeCount(), 18u);
    ASSERT_GT(graph.edgeCount(), 17u);

    // The builder places every camera straight down with no heading; the rotations come from the
    // edge homographies, as after each batch of the graph build.
    std::set<std::uint64_t> all;
    for (const auto& node : graph.nodes()) all.insert(node.id);
    ASSERT_TRUE(bundle::graphHomographyOptimization(all, graph, graph.edgeCount(), {}));
    for (const auto& node : graph.nodes()) EXPECT_LT(degreesOffNadir(node), 5.0) << node.id;
    EXPECT_LT(worstRelativeRotationDegrees(graph), 4.0);

    // The ground lies about 40 m under the cameras (flown at 40 m over a near-flat beach).
    surface::Plane plane;
    ASSERT_TRUE(pipeline::estimateGroundPlane(graph, graph.edgeCount(), plane));
    EXPECT_NEAR(plane.normal.norm(), 1.0, 1e-9);
    EXPECT_LT(std::acos(std::min(1.0, std::abs(plane.normal.z()))) * 180.0 / std::numbers::pi, 10.0);
    for (const auto& node : graph.nodes()) {
        const double height = plane.normal.dot(node.position) - plane.distance;
        EXPECT_GT(height, 20.0) << node.id;
        EXPECT_LT(height, 80.0) << node.id;
    }

    surface::Mesh mesh = twoFaceMesh(graph, plane);
    ASSERT_EQ(mesh.faces().size(), 2u);
    for (const auto& [id, face] : mesh.faces()) {
        const auto corners = mesh.faceCorners(id);
        const surface::Plane through = bundle::planeThroughPoints(corners[0], corners[1], corners[2]);
        EXPECT_NEAR(std::abs(through.normal.dot(plane.normal)), 1.0, 1e-9);
    }
    bundle::addGraphMeasurementsToMesh(graph, mesh, plane, bundle::MatchesFilterParameters{}, "");
    const std::size_t filled = measurementCount(mesh);
    EXPECT_GT(filled, 200u);

    // One rotation-and-height bundle with the positions held: it converges and lowers the cost.
    bundle::MeshBundleSettings settings;
    settings.optimizationType = int32_t(bundle::MeshOptimizationType::FixedLocationPixel);
    const bundle::MeshBundleResult result =
        bundle::optimizeMesh(graph, graph.nodeCount(), mesh, plane, {}, {}, [](float) { return true; }, settings);
    ASSERT_TRUE(result.usable);
    EXPECT_TRUE(std::isfinite(result.finalCost));
    EXPECT_LE(result.finalCost, result.initialCost);
    EXPECT_GT(result.successfulSteps, 0);
    for (const auto& node : graph.nodes()) {
        EXPECT_TRUE(node.enabled) << node.id;
        EXPECT_LT(degreesOffNadir(node), 5.0) << node.id;
    }

    // The whole refinement (on this flat beach the two faces already fit), and the cameras
    // stay nadir and near their GPS positions.
    const double costBefore = bundle::averageCostMeters(graph, mesh, 20.0);
    int progressCalls = 0;
    ASSERT_TRUE(bundle::refineMesh(graph, mesh, plane, [&](float) { return ++progressCalls > 0; }, {}, settings,
                                   bundle::MatchesFilterParameters{}, bundle::MeshRefinementSettings{}, ""));
    EXPECT_GT(progressCalls, 0);
    EXPECT_GE(mesh.faces().size(), 2u);
    EXPECT_GT(measurementCount(mesh), 0u);
    const double costAfter = bundle::averageCostMeters(graph, mesh, 20.0);
    EXPECT_TRUE(std::isfinite(costAfter));
    EXPECT_LE(costAfter, costBefore * 1.05);
    // 2.2 degrees here, 3.0 after the homography solve alone.
    EXPECT_LT(worstRelativeRotationDegrees(graph), 3.0);
    for (const auto& node : graph.nodes()) {
        EXPECT_TRUE(node.enabled) << node.id;
        EXPECT_LT(degreesOffNadir(node), 5.0) << node.id;
        EXPECT_LT((node.position - node.priorPosition).head<2>().norm(), 10.0) << node.id;
        EXPECT_LT(std::abs(node.position.z() - node.priorPosition.z()), 10.0) << node.id;
    }
}
