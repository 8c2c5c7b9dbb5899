/*
 * Builds a synthetic two-camera survey with a known secondary camera and checks that the rig
 * alignment finds it again. The scene keeps two graphs whose nodes correspond by index, one per
 * camera, and a mesh that holds the matches between secondary captures together with the cross
 * matches to the reference camera. The tests pass these to the solve and to the residual
 * computation, starting from a default or deliberately turned adjustment, and compare the result
 * with the stored truth. Others cover too few matches, missing or broken cross edges, and the
 * derivatives of the two error functors.
 */
#include "bundle/keypointBearing.h"
#include "bundle/rigOptimization.h"

#include "logCapture.h"
#include "meshBundleScene.h"

#include <ceres/autodiff_cost_function.h>
#include <ceres/gradient_checker.h>
#include <ceres/manifold.h>
#include <gtest/gtest.h>

#include <random>

using namespace corv::bundle;
using corv::graph::ImageGraph;
using corv::surface::FaceMeasurement;
using corv::surface::Mesh;

namespace {

// A two-camera rig over the survey block: the reference camera takes the node poses, the secondary
// camera sits `offset` from it, turned by `relative`, and sees through a focal scale and a principal
// shift that the rig alignment has to find.
struct RigScene {
    MeshBundleScene block;
    ImageGraph reference;
    ImageGraph rig;
    RigCrossEdges cross;
    Mesh mesh;
    RigCameraAdjustment truth;
    Eigen::Vector3d offset{0.05, -0.02, 0.0};

    explicit RigScene(int rigMatchesPerEdge = 30, int crossPerNode = 10, double noise = 0.0)
    {
        // One degree about a skew axis, so all three rotation components have to be found.
        // coeffs() stores x, y, z, w, which is the order the identity (0, 0, 0, 1) has further
        // down.
        truth.relativeRotation = Eigen::Quaterniond(Eigen::AngleAxisd(M_PI / 180, Eigen::Vector3d(1, 2, 3).normalized())).coeffs();
        truth.focalScale = 1.01;
        truth.principalShift = {0.002, -0.001};
        reference = block.truthGraph;
        mesh = block.truthMesh;
        // The block's measurements index keypoints that the next line deletes, so they have to go
        // as well; the scene fills in its own below.
        mesh.clearFaceMeasurements();
        for (auto& node : reference.nodes()) node.features.clear();
        rig = ImageGraph();
        // Nodes are added in the reference graph's order after its features were cleared, so index
        // a names the same capture in both graphs and both start without keypoints.
        for (const auto& node : reference.nodes()) rig.addNode(node);
        std::mt19937 random(5);
        // A normal distribution needs a positive deviation, hence the 1.0 for the noise-free case,
        // where nothing is drawn from it.
        std::normal_distribution<double> pixelNoise(0.0, noise > 0 ? noise : 1.0);
        std::uniform_int_distribution<std::size_t> pick(0, block.groundPoints.size() - 1);

        // Projects a ground point into the reference or the secondary camera of one capture. On
        // false the feature is left untouched, so callers store it just after a true.
        const auto observe = [&](const corv::graph::NodePayload& node, bool secondary, const Eigen::Vector3d& x,
                                 corv::features::Feature& feature) {
            Eigen::Vector4d q = node.rotation.coeffs();
            Eigen::Vector3d c = node.position;
            if (secondary) {
                Eigen::Vector4d q4;
                Eigen::Vector3d c3;
                // Derives the secondary pose from the node pose, the offset and the true rotation
                // with the library's own helper, so scene and solver share one convention for how
                // the two cameras are joined.
                detail::rigCamera<double>(node.rotation.coeffs(), node.position, offset, truth.relativeRotation, q4, c3);
                q = q4;
                c = c3;
            }
            // A point at or behind the camera plane would still divide to a plausible pixel, so it
            // is rejected first.
            const Eigen::Vector3d p = corv::geocamera::toCameraFrame(x, c, q);
            if (p.z() <= 0) return false;
            Eigen::Vector2d normalised(p.x() / p.z(), p.y() / p.z());
            // The inverse of the correction m -> s m - t that the alignment has to find. A
            // normalised x of 0.1 is seen at (0.1 + 0.002) / 1.01 = 0.10099, which at focal length
            // 2344 is 236.7 px from the principal point instead of 234.4.
            if (secondary) normalised = (normalised + truth.principalShift) / truth.focalScale;
            Eigen::Vector2d pixel = normalised * node.focalLength + node.principalPoint.cast<double>();
            if (noise > 0) pixel += Eigen::Vector2d(pixelNoise(random), pixelNoise(random)) * noise;
            if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() > 4000 || pixel.y() > 2250) return false;
            feature.x = float(pixel.x());
            feature.y = float(pixel.y());
            return true;
        };

        // Matches between captures of the secondary camera.
        for (std::uint64_t a = 0; a < rig.nodeCount(); ++a)
            for (std::uint64_t b = a + 1; b < rig.nodeCount(); ++b) {
                // With 13.6 m between cameras and 25 m between lines, this pairs cameras up to two
                // steps apart on a line (27.2 m), and across neighbouring lines the opposite one
                // and its direct neighbours (28.5 m).
                if ((rig.node(a).position - rig.node(b).position).norm() > 30) continue;
                const std::uint64_t edge = rig.findOrAddEdge(a, b);
                // The cap on tries ends the search on pairs with little overlap, which then get
                // fewer matches than asked for.
                for (int added = 0, tries = 0; added < rigMatchesPerEdge && tries < 5000; ++tries) {
                    const Eigen::Vector3d& x = block.groundPoints[pick(random)];
                    corv::features::Feature fa, fb;
                    // Both cameras must see the point before either keypoint is stored; otherwise
                    // one graph would gain a keypoint without a partner.
                    if (!observe(rig.node(a), true, x, fa) || !observe(rig.node(b), true, x, fb)) continue;
                    rig.node(a).features.push_back(fa);
                    rig.node(b).features.push_back(fb);
                    // The keypoints were just appended, so size() - 1 is their index. Doing this
                    // before the two push_back calls would refer to the previous keypoints.
                    mesh.addMeasurement({edge, rig.node(a).features.size() - 1, rig.node(b).features.size() - 1, x}, 0);
                    ++added;
                }
            }
        // Cross matches: a reference capture and the secondary camera of the same capture.
        std::uint64_t crossId = reference.edgeCount() + rig.edgeCount();
        // Cross ids start at the sum of both graphs' edge counts, which is final once the loop
        // above has added the rig edges. That keeps them apart from the rig edge ids, since the
        // mesh stores both kinds of measurement side by side.
        for (std::uint64_t a = 0; a < reference.nodeCount(); ++a)
            for (int added = 0, tries = 0; added < crossPerNode && tries < 5000; ++tries) {
                const Eigen::Vector3d& x = block.groundPoints[pick(random)];
                corv::features::Feature fa, fb;
                if (!observe(reference.node(a), false, x, fa) || !observe(rig.node(a), true, x, fb)) continue;
                reference.node(a).features.push_back(fa);
                rig.node(a).features.push_back(fb);
                corv::graph::EdgePayload edge;
                // Each cross match gets an edge of its own, so removing one edge from the map
                // takes away exactly one measurement; the missing-edge test counts on that.
                edge.id = crossId;
                // Both ends carry the same number but index different graphs: first the reference
                // graph, second the rig graph.
                edge.first = a;
                edge.second = a;
                cross[crossId] = edge;
                mesh.addMeasurement({crossId, reference.node(a).features.size() - 1, rig.node(a).features.size() - 1, x}, 0);
                ++crossId;
                ++added;
            }
    }

    // Takes a copy because nth_element reorders it. The input must not be empty, and an even count
    // yields the upper middle value: 3 for {1, 2, 3, 4}.
    double median(std::vector<double> v) const
    {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    }
};

} // namespace

// The secondary camera's rotation, focal scale and shift come back, and the residuals fall to the noise.
TEST(RigAlignment, RecoversTheSecondaryCamera)
{
    for (const double noise : {0.0, 0.5}) {
        RigScene scene(30, 10, noise);
        RigCameraAdjustment adjustment;
        const auto before = rigResidualNorms(scene.reference, scene.rig, scene.cross, scene.mesh, adjustment, scene.offset);
        ASSERT_TRUE(bundleAdjustRig(scene.reference, scene.rig, scene.cross, scene.mesh, adjustment, scene.offset, true));
        const auto after = rigResidualNorms(scene.reference, scene.rig, scene.cross, scene.mesh, adjustment, scene.offset);
        // Equal sizes mean that the same number of measurements was evaluated before and after, so
        // the medians can be compared.
        ASSERT_EQ(before.size(), after.size());
        // Guards the test itself: if the default adjustment already fitted, a solve that does
        // nothing would pass.
        EXPECT_GT(scene.median(before), 10.0) << noise;
        EXPECT_LT(scene.median(after), noise > 0 ? 2.0 : 1e-3) << noise;
        // For the focal scale and the shift. In normalised coordinates 1e-4 is about 0.23 px at
        // focal length 2344.
        const double tolerance = noise > 0 ? 1e-4 : 1e-7;
        // The angular distance ignores the sign of a quaternion, so a solution that ends at -q
        // counts as the same rotation.
        EXPECT_LT(Eigen::Quaterniond(adjustment.relativeRotation.data())
                      .angularDistance(Eigen::Quaterniond(scene.truth.relativeRotation.data())),
                  noise > 0 ? 2e-4 : 1e-6)
            << noise;
        EXPECT_NEAR(adjustment.focalScale, scene.truth.focalScale, tolerance) << noise;
        EXPECT_LT((adjustment.principalShift - scene.truth.principalShift).norm(), tolerance) << noise;
    }
}

// With the last argument false the scale and shift must come back bit for bit, hence the exact
// comparisons, while the rotation still has to leave its start.
TEST(RigAlignment, InternalsStayWhenNotOptimised)
{
    RigScene scene;
    RigCameraAdjustment adjustment;
    ASSERT_TRUE(bundleAdjustRig(scene.reference, scene.rig, scene.cross, scene.mesh, adjustment, scene.offset, false));
    EXPECT_EQ(adjustment.focalScale, 1.0);
    EXPECT_EQ(adjustment.principalShift, Eigen::Vector2d::Zero());
    EXPECT_NE(adjustment.relativeRotation, Eigen::Vector4d(0, 0, 0, 1));
}

TEST(RigAlignment, TooFewMatchesOrNoUsableOneReturnFalse)
{
    // Nine rig measurements: nothing is solved.
    int kept = 0;
    RigScene scene(1, 0);
    // The counter runs on across the faces, so the first nine measurements of the whole mesh stay
    // and later ones go. One match per edge and no cross matches gives enough to cut from.
    for (auto& [id, face] : scene.mesh.faces())
        std::erase_if(face.measurements, [&](const FaceMeasurement&) { return ++kept > 9; });
    RigCameraAdjustment adjustment;
    {
        // The inner scope ends this capture before the next one begins, because a capture's
        // destructor detaches the log stream.
        LogCapture log(3);
        EXPECT_FALSE(bundleAdjustRig(scene.reference, scene.rig, scene.cross, scene.mesh, adjustment, scene.offset, true));
        EXPECT_NE(log.text.str().find("Not enough matches for rig alignment."), std::string::npos);
    }
    // A refused solve leaves the adjustment at its starting identity.
    EXPECT_EQ(adjustment.relativeRotation, Eigen::Vector4d(0, 0, 0, 1));

    // Enough measurements, but every start residual above 100 px: no block, and no abort on the
    // rotation's manifold.
    RigScene far(20, 0);
    RigCameraAdjustment turned;
    // Cameras 13.6 m apart at about 40 m height have some 797 px of parallax. Turning that by 0.3
    // rad misplaces it by about 2 * 797 * sin(0.15) = 238 px, well above the 100 px limit even for
    // the closest pair.
    turned.relativeRotation = Eigen::Quaterniond(Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitZ())).coeffs();
    LogCapture log(3);
    EXPECT_FALSE(bundleAdjustRig(far.reference, far.rig, far.cross, far.mesh, turned, far.offset, true));
    EXPECT_NE(log.text.str().find("Not enough matches for rig alignment."), std::string::npos);
}

// The two functions react differently to the same missing edge: the residual norms log it and go
// on, the solve throws.
TEST(RigAlignment, ResidualNormsSkipMissingCrossEdgesAndStopOnBadIndices)
{
    RigScene scene(5, 3);
    const RigCameraAdjustment adjustment;
    const auto all = rigResidualNorms(scene.reference, scene.rig, scene.cross, scene.mesh, adjustment, scene.offset);
    auto fewer = scene.cross;
    fewer.erase(fewer.begin());
    {
        LogCapture log;
        EXPECT_EQ(rigResidualNorms(scene.reference, scene.rig, fewer, scene.mesh, adjustment, scene.offset).size(), all.size() - 1);
        EXPECT_NE(log.text.str().find(" not found."), std::string::npos);
    }
    EXPECT_THROW(bundleAdjustRig(scene.reference, scene.rig, fewer, scene.mesh, const_cast<RigCameraAdjustment&>(adjustment),
                                 scene.offset, true),
                 std::runtime_error);
    auto broken = scene.cross;
    // The scene has 18 nodes, so 999 is out of range. One bad index empties the whole result,
    // unlike a missing edge, which costs a single entry.
    broken.begin()->second.first = 999;
    EXPECT_TRUE(rigResidualNorms(scene.reference, scene.rig, broken, scene.mesh, adjustment, scene.offset).empty());
    Mesh empty = scene.mesh;
    empty.clearFaceMeasurements();
    EXPECT_TRUE(rigResidualNorms(scene.reference, scene.rig, scene.cross, empty, adjustment, scene.offset).empty());
}

// Automatic derivatives of both functors against Ceres' numeric ones.
TEST(RigAlignment, DerivativesMatchNumericOnes)
{
    RigScene scene(3, 2);
    ceres::EigenQuaternionManifold quaternion;
    // One entry per parameter block in the order rotation, focal scale, shift. A null manifold
    // makes Ceres treat the block as plain Euclidean.
    std::vector<const ceres::Manifold*> manifolds = {&quaternion, nullptr, nullptr};
    ceres::NumericDiffOptions options;
    options.ridders_relative_initial_step_size = 1e-4;
    // The horizontal plane z = 0: normal in the first three components, offset in the last.
    const Eigen::Vector4d plane(0, 0, 1, 0);
    // The probe point lies away from identity, unit scale and zero shift, where a wrong derivative
    // term could vanish unnoticed.
    const Eigen::Vector4d rotation = Eigen::Quaterniond(Eigen::AngleAxisd(0.01, Eigen::Vector3d(1, -1, 2).normalized())).coeffs();
    const double focal = 1.003;
    const Eigen::Vector2d shift(0.001, 0.0005);
    const double* blocks[] = {rotation.data(), &focal, shift.data()};
    const auto& a = scene.rig.node(0);
    const auto& b = scene.rig.node(1);
    // The two bearings need not belong to one ground point, since a derivative check works at
    // large residuals too. The reference graph gets its keypoints from cross matches, so the scene
    // must be built with some.
    const Eigen::Vector3d o1 = keypointBearing(scene.rig, 0, 0), o2 = keypointBearing(scene.reference, 1, 0);
    // The template numbers are four residuals and blocks of 4, 1 and 2 values, matching `blocks`
    // above. The cost function owns the functor passed to it and deletes it.
    ceres::AutoDiffCostFunction<RigError, 4, 4, 1, 2> rigCost(new RigError(a, b, scene.offset, o1, o2, plane));
    ceres::AutoDiffCostFunction<RigCrossError, 4, 4, 1, 2> crossCost(new RigCrossError(a, b, scene.offset, o1, o2, plane, 2.0));
    // The casts give the two unrelated template instances a common pointer type for the list.
    for (const ceres::CostFunction* cost : {static_cast<const ceres::CostFunction*>(&rigCost), static_cast<const ceres::CostFunction*>(&crossCost)}) {
        ceres::GradientChecker checker(cost, &manifolds, options);
        ceres::GradientChecker::ProbeResults results;
        EXPECT_TRUE(checker.Probe(blocks, 1e-6, &results)) << results.error_log;
    }
    // At rest the rig residual is the plain plane transfer of the two node poses.
    const RigError atRest(a, b, Eigen::Vector3d::Zero(), o1, o2, plane);
    // q and -q describe the same rotation, so both must give the same residual.
    const Eigen::Vector4d identity(0, 0, 0, 1), minusIdentity(0, 0, 0, -1);
    const double one = 1.0;
    const Eigen::Vector2d none = Eigen::Vector2d::Zero();
    Eigen::Vector4d r, rMinus, expected;
    ASSERT_TRUE(atRest(identity.data(), &one, none.data(), r.data()));
    ASSERT_TRUE(atRest(minusIdentity.data(), &one, none.data(), rMinus.data()));
    ASSERT_TRUE(planeTransferResidual<double>(a.rotation.coeffs(), a.position, a.focalLength, b.rotation.coeffs(), b.position,
                                              b.focalLength, plane.head<3>(), 0.0, o1, o2, expected.data()));
    EXPECT_LT((r - expected).norm(), 1e-9);
    EXPECT_LT((rMinus - expected).norm(), 1e-9);
}
