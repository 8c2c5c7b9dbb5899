/*
 * Tests how matched keypoints of two bands become residual records once their rays are cast onto a
 * mesh. BandScene builds captures with known poses and projected keypoints, so records made from
 * it should have residuals near zero. The first test compares the ray walk with an exhaustive
 * search; the others check record contents, the pixel threshold, and the inputs that give no
 * record or throw. Both record tests later turn a band in place, so the records they expect to be
 * good have to be made before that step.
 */
#include "bundle/layerCorrespondences.h"

#include "meshBundleScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace corv::bundle;
using corv::graph::ImageGraph;
using corv::surface::Mesh;
using corv::surface::Plane;
using corv::surface::Ray;

namespace {

// The plane z = 0, handed to the ray cast as the surface to start from.
const Plane kGround{{0, 0, 1}, 0};

// Two bands of every capture of the survey block: band 0 is the reference, band 1 a camera beside it.
struct BandScene {
    MeshBundleScene block;
    // Declared before layers, so it is destroyed after the graph that was built from it.
    ImageGraph reference;
    std::unique_ptr<MultiLayerGraph> layers;

    BandScene()
    {
        reference = block.truthGraph;
        // Emptied so that the keypoint indices used in the matches count just the features pushed
        // below.
        for (auto& node : reference.nodes()) node.features.clear();
        layers = std::make_unique<MultiLayerGraph>(0, reference, std::vector<std::uint64_t>{1});
        std::mt19937 random(4);
        std::uniform_int_distribution<std::size_t> pick(0, block.groundPoints.size() - 1);
        for (auto& entry : layers->captures) {
            auto& band0 = entry.layerNode(0);
            auto& band1 = entry.layerNode(1);
            band1.position = band0.position + Eigen::Vector3d(0.05, 0, 0);
            band1.rotation = band0.rotation;
            band1.focalLength = 1467;
            band1.principalPoint = {640, 480};
            std::vector<KeypointMatch> matches;
            // Points are drawn with repetition. The cap of 4000 tries ends the loop for a capture
            // that sees too little ground to reach 40 matches.
            for (int tries = 0; matches.size() < 40 && tries < 4000; ++tries) {
                const Eigen::Vector3d& x = block.groundPoints[pick(random)];
                Eigen::Vector2f p0, p1;
                // Visibility is decided by band 0 alone; the projection into band 1 is not tested
                // against its image border.
                if (!block.project(band0, x, p0)) continue;
                const Eigen::Vector3d c = corv::geocamera::toCameraFrame(x, band1.position, band1.rotation.coeffs());
                // Rounding to float leaves the keypoints slightly off, so the tests below ask for
                // small residuals, not for exact zeros.
                p1 = (Eigen::Vector2d(c.x() / c.z(), c.y() / c.z()) * 1467 + Eigen::Vector2d(640, 480)).cast<float>();
                band0.features.push_back({p0.x(), p0.y()});
                band1.features.push_back({p1.x(), p1.y()});
                // The band 1 index comes first and the band 0 index second, in the same order as
                // the layers given to setMatches(1, 0, ...).
                matches.push_back({band1.features.size() - 1, band0.features.size() - 1});
            }
            entry.setMatches(1, 0, matches);
        }
    }
};

} // namespace

// The plane-hopping walk finds the same face and distance as the exhaustive search.
TEST(CastRayOnMesh, AgreesWithTheClosestIntersection)
{
    MeshBundleScene scene;
    const Mesh& mesh = scene.truthMesh;
    std::mt19937 random(6);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    int compared = 0;
    for (int k = 0; k < 300; ++k) {
        const auto& node = scene.truthGraph.node(k % scene.truthGraph.nodeCount());
        const Ray ray{node.position, worldRayDirection<double>(Eigen::Vector3d(0.8 * unit(random), 0.45 * unit(random), 1.0),
                                                               node.rotation.coeffs())};
        const auto exhaustive = mesh.closestIntersection(ray);
        const auto walked = castRayOnMesh(ray, kGround, mesh, 0);
        ASSERT_EQ(walked.found, exhaustive.found);
        if (!walked.found) continue;
        EXPECT_NEAR(walked.distance, exhaustive.distance, 1e-9);
        ++compared;
    }
    // Without this bound the test would also pass if nearly all rays missed and hardly any
    // distance was compared.
    EXPECT_GT(compared, 250);
    // A start plane parallel to the ray leaves the answer to the exhaustive search.
    const Ray down{{30, 20, 40}, {0, 0, -1}};
    EXPECT_TRUE(castRayOnMesh(down, Plane{{1, 0, 0}, 0}, mesh, 0).found);
    // From 40 above the ground a ray pointing up has the mesh behind it, so nothing may be found.
    EXPECT_FALSE(castRayOnMesh({{30, 20, 40}, {0, 0, 1}}, kGround, mesh, 0).found);
}

TEST(LayerCorrespondences, PointRecordsSitOnTheGroundAndFollowTheThreshold)
{
    BandScene scene;
    const CaptureEntry& entry = scene.layers->captures[7];
    // Layer 0 supplies the ground points, layer 1 is the band whose observations are compared, and
    // 100 is the residual limit in pixels.
    const auto records = makePointResiduals(kGround, scene.block.truthMesh, entry, {0}, 1, 100.0);
    ASSERT_GT(records.size(), 30u);
    for (const auto& r : records) {
        EXPECT_NEAR(r.point.z(), scene.block.trueHeight(r.point.x(), r.point.y()), 1e-3);
        EXPECT_EQ(r.weight, 2344.0) << "the aligned band's focal length";
        Eigen::Vector2d residual;
        r(entry.layerNode(1).position.data(), entry.layerNode(1).rotation.coeffs().data(), residual.data());
        EXPECT_LT(residual.norm(), 0.1);
    }
    // With no layer to supply ground points there is nothing to build a record from.
    EXPECT_TRUE(makePointResiduals(kGround, scene.block.truthMesh, entry, {}, 1, 100.0).empty());

    // Band 1 half a degree off: its residuals of about 20 px pass 100 and fail 10.
    auto& band1 = entry.layerNode(1);
    // The turn is multiplied on the right, so it is about the camera's own x axis. 0.5 degrees is
    // 0.00873 rad, and times the weight of 2344 that gives about 20.5 px. The node is changed
    // through a const entry, so records made earlier no longer match this pose.
    band1.rotation = band1.rotation * Eigen::AngleAxisd(0.5 * M_PI / 180, Eigen::Vector3d::UnitX());
    EXPECT_EQ(makePointResiduals(kGround, scene.block.truthMesh, entry, {0}, 1, 100.0).size(), records.size());
    EXPECT_TRUE(makePointResiduals(kGround, scene.block.truthMesh, entry, {0}, 1, 10.0).empty());
    // Layer 2 does not exist in this scene; the call throws instead of returning an empty list.
    EXPECT_THROW(makePointResiduals(kGround, scene.block.truthMesh, entry, {0}, 2, 100.0), std::out_of_range);
}

TEST(LayerCorrespondences, CrossPairRecordsNeedTheSecondRayOnTheSameFace)
{
    BandScene scene;
    const CaptureEntry& entry = scene.layers->captures[4];
    // The order 1, 0 carries through to the record: scale1 and the first pose belong to layer 1,
    // scale2 and the second pose to layer 0.
    const auto records = makeCrossPairResiduals(kGround, scene.block.truthMesh, entry, 1, 0, 100.0);
    ASSERT_GT(records.size(), 20u);
    for (const auto& r : records) {
        EXPECT_NEAR(r.planeNormal.norm(), 1.0, 1e-12);
        EXPECT_EQ(r.scale1, 1467.0);
        EXPECT_EQ(r.scale2, 2344.0);
        Eigen::Vector4d residual;
        ASSERT_TRUE(r(entry.layerNode(1).position.data(), entry.layerNode(1).rotation.coeffs().data(),
                      entry.layerNode(0).position.data(), entry.layerNode(0).rotation.coeffs().data(), residual.data()));
        EXPECT_LT(residual.norm(), 0.1);
    }
    // Band 0 looking up sees every face from behind: no record.
    entry.layerNode(0).rotation = Eigen::Quaterniond::Identity();
    EXPECT_TRUE(makeCrossPairResiduals(kGround, scene.block.truthMesh, entry, 1, 0, 100.0).empty());
    EXPECT_THROW(makeCrossPairResiduals(kGround, scene.block.truthMesh, entry, 1, 3, 100.0), std::out_of_range);
}
