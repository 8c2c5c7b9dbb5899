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

#include "ColmapBrightonBeach.h"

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
    return tillora::testing::filesWithExtension(folder, ".JPG");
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

// Largest angle (degrees) between our relative rotation of two cameras and COLMAP's.
double worstRelativeRotationDegrees(const graph::ImageGraph& graph)
{
    double worst = 0.0;
    for (std::uint64_t i = 0; i < 18; ++i)
        for (std::uint64_t j = i + 1; j < 18; ++j) {
            const Eigen::Quaterniond ours = graph.node(i).rotation.conjugate() * graph.node(j).rotation;
            const Eigen::Quaterniond theirs = pipeline_test::kColmapRotations[i] * pipeline_test::kColmapRotations[j].conjugate();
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
        const surface::Plane through = surface::Plane::throughPoints(corners[0], corners[1], corners[2]);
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
