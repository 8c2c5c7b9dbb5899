/*
 * Checks alignLayers on a synthetic rig whose true band poses are known. The RigBands constructor
 * sets true and starting poses first, then projects the ground points through the true poses into
 * keypoints, and finally links keypoints of the same ground point as matches. The tests run the
 * alignment on these layers and compare the poses with the truth or with their values before the
 * call.
 */
#include "bundle/alignLayers.h"

#include "meshBundleScene.h"
#include "utils/CanceledException.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

using namespace corv::bundle;
using corv::graph::ImageGraph;
using corv::graph::NodePayload;
using corv::surface::Plane;

namespace {

constexpr double kDegree = M_PI / 180;

// A 5-band rig like a multispectral camera (1280 x 960, f = 1467 px) over the survey block. Band 0
// is the reference at the true poses; bands 1-4 are turned by half a degree and moved by 5 cm, and
// start at the reference poses.
struct RigBands {
    MeshBundleScene block;
    ImageGraph reference;
    std::unique_ptr<MultiLayerGraph> layers;
    std::map<std::size_t, std::vector<NodePayload>> truth; // band -> true node poses

    // Static because it is called in the constructor's initialiser list to build block, before the
    // other members exist.
    static MeshBundleScene::Options options()
    {
        MeshBundleScene::Options o;
        o.focal = 1467;
        o.width = 1280;
        o.height = 960;
        o.points = 3000;
        return o;
    }

    RigBands() : block(options())
    {
        for (const auto& node : block.truthGraph.nodes()) {
            NodePayload copy = node;
            // The reference graph carries poses and internals only; keypoints are generated per
            // band further down.
            copy.features.clear();
            reference.addNode(copy);
        }
        layers = std::make_unique<MultiLayerGraph>(0, reference, std::vector<std::uint64_t>{1, 2, 3, 4});
        // The fixed seed gives the same turn axes on each run, so a failure can be repeated.
        std::mt19937 random(9);
        std::normal_distribution<double> noise(0.0, 1.0);
        const std::size_t captures = reference.nodeCount();
        for (std::size_t band = 0; band < 5; ++band) {
            const Eigen::Vector3d axis(noise(random), noise(random), noise(random));
            const Eigen::Quaterniond turn(Eigen::AngleAxisd(band == 0 ? 0.0 : 0.5 * kDegree, axis.normalized()));
            const Eigen::Vector3d shift = band == 0 ? Eigen::Vector3d::Zero() : Eigen::Vector3d(0.05, -0.03, 0.0);
            ImageGraph& graph = *layers->layerGraphs[band];
            for (std::size_t k = 0; k < captures; ++k) {
                NodePayload& node = graph.node(k);
                const NodePayload& ref = reference.node(k);
                node.focalLength = ref.focalLength;
                node.principalPoint = ref.principalPoint;
                node.enabled = true;
                // Copied after the internals are set, so that projecting through the true pose
                // uses the band's focal length and principal point.
                NodePayload pose = node;
                // The turn is applied in the camera's own frame and the shift is rotated into the
                // world by the reference pose. The offset between a band and the reference is thus
                // the same rigid motion at each capture.
                pose.rotation = ref.rotation * turn;
                pose.position = ref.position + ref.rotation * shift;
                truth[band].push_back(pose);
                // The graph itself starts at the reference pose, so the alignment has to find both
                // the turn and the shift.
                node.position = ref.position;
                node.rotation = ref.rotation;
            }
        }
        // Keypoints: every ground point a band's camera sees, by point index.
        std::vector<std::vector<std::map<std::size_t, std::uint64_t>>> seen(5, std::vector<std::map<std::size_t, std::uint64_t>>(captures));
        for (std::size_t band = 0; band < 5; ++band)
            for (std::size_t k = 0; k < captures; ++k)
                for (std::size_t p = 0; p < block.groundPoints.size(); ++p) {
                    Eigen::Vector2f pixel;
                    if (!block.project(truth[band][k], block.groundPoints[p], pixel)) continue;
                    auto& features = layers->layerGraphs[band]->node(k).features;
                    // The size before the push is the index the new keypoint will get, which is
                    // what the matches refer to.
                    seen[band][k][p] = features.size();
                    features.push_back({pixel.x(), pixel.y()});
                }
        // Matches between the bands of each capture, and between neighbouring captures of each band.
        for (auto& entry : layers->captures)
            for (std::size_t a = 0; a < 5; ++a)
                for (std::size_t b = a + 1; b < 5; ++b) {
                    // Two keypoints match when they come from the same ground point, so there are
                    // no wrong matches. The map is ordered by point index, so the cap of 60 keeps
                    // the lowest indices.
                    std::vector<KeypointMatch> matches;
                    for (const auto& [p, ka] : seen[a][entry.node])
                        if (const auto kb = seen[b][entry.node].find(p); kb != seen[b][entry.node].end() && matches.size() < 60)
                            matches.push_back({ka, kb->second});
                    entry.setMatches(a, b, matches);
                }
        for (std::size_t band = 1; band < 5; ++band) {
            ImageGraph& graph = *layers->layerGraphs[band];
            for (std::size_t a = 0; a < captures; ++a)
                for (std::size_t c = a + 1; c < captures; ++c) {
                    // Only captures at most 30 units apart are linked, each pair with up to 40
                    // matches. Band 0 gets no such edges because the loop starts at band 1.
                    if ((reference.node(a).position - reference.node(c).position).norm() > 30) continue;
                    auto& edge = graph.edge(graph.findOrAddEdge(a, c));
                    for (const auto& [p, ka] : seen[band][a])
                        if (const auto kc = seen[band][c].find(p); kc != seen[band][c].end() && edge.matches.size() < 40)
                            edge.matches.push_back({ka, kc->second});
                }
        }
    }

    // Largest angle in radians between current and true rotation over bands 1 to 4; band 0 is left
    // out as the reference.
    double worstRotationError() const
    {
        double worst = 0;
        for (std::size_t band = 1; band < 5; ++band)
            for (std::size_t k = 0; k < reference.nodeCount(); ++k)
                worst = std::max(worst, layers->layerGraphs[band]->node(k).rotation.angularDistance(truth.at(band)[k].rotation));
        return worst;
    }
};

} // namespace

TEST(AlignLayers, RecoversTheBandPoses)
{
    RigBands rig;
    // Makes sure the start is really off, by about half a degree, so that the later bound cannot
    // be met by an alignment that does nothing.
    ASSERT_GT(rig.worstRotationError(), 0.4 * kDegree);
    int calls = 0;
    // The callback counts its calls and returns true each time, so it never asks for cancellation.
    const bool converged = corv::alignLayers(LayerAlignmentSettings{}, Plane{{0, 0, 1}, 0}, rig.block.truthMesh, *rig.layers,
                                             {0}, {1, 2, 3, 4}, [&](float) { return ++calls > 0; }, 4);
    EXPECT_TRUE(converged);
    EXPECT_GT(calls, 0);
    EXPECT_LT(rig.worstRotationError(), 0.02 * kDegree);
    // The starting shift is only about 0.058 units, so this bound guards against positions
    // drifting away rather than measuring how well the shift is recovered.
    for (std::size_t band = 1; band < 5; ++band)
        for (std::size_t k = 0; k < rig.reference.nodeCount(); ++k)
            EXPECT_LT((rig.layers->layerGraphs[band]->node(k).position - rig.truth.at(band)[k].position).norm(), 0.5) << band << " " << k;
}

// The calls share one rig, so their order matters: the unchanged pose has to be checked before the
// cancelled run, which is expected to move band 1.
TEST(AlignLayers, NothingToDoAndBadLayers)
{
    RigBands rig;
    // A copy of the coefficients, since auto drops the reference; otherwise the comparisons below
    // would compare the pose with itself.
    const auto before = rig.layers->layerGraphs[1]->node(0).rotation.coeffs();
    EXPECT_TRUE(corv::alignLayers({}, Plane{{0, 0, 1}, 0}, rig.block.truthMesh, *rig.layers, {0}, {}, {}, 1));
    EXPECT_EQ(rig.layers->layerGraphs[1]->node(0).rotation.coeffs(), before);
    EXPECT_THROW(corv::alignLayers({}, Plane{{0, 0, 1}, 0}, rig.block.truthMesh, *rig.layers, {1}, {0}, {}, 1),
                 std::bad_optional_access);
    // Layer 9 is not among the five bands.
    EXPECT_THROW(corv::alignLayers({}, Plane{{0, 0, 1}, 0}, rig.block.truthMesh, *rig.layers, {0}, {9}, {}, 1), std::out_of_range);
    // Cancelling at the start of the refinement, after two solves.
    EXPECT_THROW(corv::alignLayers({}, Plane{{0, 0, 1}, 0}, rig.block.truthMesh, *rig.layers, {0}, {1},
                                   [](float f) { return f < 0.39f || f > 0.41f; }, 2),
                 corv::utils::CanceledException);
    EXPECT_NE(rig.layers->layerGraphs[1]->node(0).rotation.coeffs(), before) << "the finished solves keep their poses";
}
