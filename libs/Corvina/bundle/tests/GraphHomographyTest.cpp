/*
 * Tests the refinement of camera rotations from the homographies between overlapping images. A
 * synthetic survey block supplies true rotations and edges with the exact homographies of a ground
 * plane; tests then disturb some rotations and check how far the optimisation brings them back.
 * The residual of a single edge is checked first, with its derivatives, followed by the full
 * two-pass run. The remaining tests cover held neighbours, the edge limit, cameras without usable
 * edges, candidate selection and loss names.
 */
#include "bundle/graphHomographyOptimization.h"
#include "../src/graphHomographyOptimization.h"

#include "utils/Log.h"

#include <ceres/autodiff_cost_function.h>
#include <ceres/gradient_checker.h>
#include <ceres/manifold.h>
#include <ceres/numeric_diff_cost_function.h>
#include "logCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

using namespace corv::bundle;

namespace {

constexpr double kDegree = M_PI / 180.0;

Eigen::Vector4d nadirTurnedBy(double roll, double pitch, double yaw)
{
    // The constructor takes w first, so (0, 1, 0, 0) is a half turn about x, which points the
    // camera's +z down. Roll, pitch and yaw multiply from the right and act in the camera's own
    // axes before that half turn.
    const Eigen::Quaterniond q = Eigen::Quaterniond(0, 1, 0, 0) * Eigen::AngleAxisd(yaw, Eigen::Vector3d::UnitZ()) *
                                 Eigen::AngleAxisd(pitch, Eigen::Vector3d::UnitY()) *
                                 Eigen::AngleAxisd(roll, Eigen::Vector3d::UnitX());
    return q.coeffs();
}

Eigen::Matrix3d rotationOf(const Eigen::Vector4d& q) { return Eigen::Quaterniond(q.w(), q.x(), q.y(), q.z()).toRotationMatrix(); }

double angleBetween(const Eigen::Vector4d& a, const Eigen::Vector4d& b)
{
    // angularDistance treats q and -q as the same rotation, unlike the residual tested below,
    // which gives 2 pi for that pair.
    return Eigen::Quaterniond(a.w(), a.x(), a.y(), a.z()).angularDistance(Eigen::Quaterniond(b.w(), b.x(), b.y(), b.z()));
}

// The homography a ground plane n.X = d induces between the normalised coordinates of two cameras.
Eigen::Matrix3d planeHomography(const corv::graph::NodePayload& a, const corv::graph::NodePayload& b, const Eigen::Vector3d& n, double d)
{
    // A point moves between the camera frames as Xb = r * Xa + t, and the plane in frame a is
    // na.Xa = da. On the plane na.Xa / da is 1, so t can be folded into the matrix. For two
    // untilted cameras 40 up and 13.6 apart in x, the entry (0, 2) is -13.6 * -1 / -40 = -0.34.
    const Eigen::Matrix3d ra = rotationOf(a.rotation.coeffs()), rb = rotationOf(b.rotation.coeffs());
    const Eigen::Matrix3d r = rb.transpose() * ra;
    const Eigen::Vector3d t = rb.transpose() * (a.position - b.position);
    const Eigen::Vector3d na = ra.transpose() * n;
    const double da = d - n.dot(a.position);
    Eigen::Matrix3d h = r + t * na.transpose() / da;
    // A homography is defined up to scale; this fixes the last entry at 1.
    return h / h(2, 2);
}

// A block of slightly tilted cameras, 3 lines of 6 like a survey at 40 m, with edges between
// neighbours carrying the homographies of the ground plane.
struct HomographyScene {
    corv::graph::ImageGraph graph;
    // The rotations before any disturbance, indexed like the graph's nodes.
    std::vector<Eigen::Vector4d> truth;

    // The edges are computed while the nodes still hold the true rotations. disturb() changes the
    // nodes alone, so the homographies keep describing the truth that the optimisation has to
    // find.
    explicit HomographyScene(const Eigen::Vector3d& normal = {0, 0, 1}, double offset = 0.0, unsigned seed = 3)
    {
        std::mt19937 random(seed);
        std::normal_distribution<double> tilt(0.0, 2.0 * kDegree);
        for (int l = 0; l < 3; ++l)
            for (int k = 0; k < 6; ++k) {
                corv::graph::NodePayload node;
                node.position = {13.6 * k, 25.0 * l, 40.0};
                node.rotation.coeffs() = nadirTurnedBy(tilt(random), tilt(random), tilt(random));
                node.enabled = true;
                truth.push_back(node.rotation.coeffs());
                graph.addNode(node);
            }
        for (std::uint64_t a = 0; a < graph.nodes().size(); ++a)
            for (std::uint64_t b = a + 1; b < graph.nodes().size(); ++b) {
                // Cameras within 30 are joined: one or two steps along a line (13.6 and 27.2),
                // straight across to the next line (25) and one step diagonally (28.5). Two steps
                // diagonally would be 36.9.
                if ((graph.nodes()[a].position - graph.nodes()[b].position).norm() > 30) continue;
                auto& edge = graph.edge(graph.findOrAddEdge(a, b));
                edge.homography = planeHomography(graph.node(a), graph.node(b), normal.normalized(), offset);
                // One dummy measurement, because an edge without any has no inliers and gives no
                // constraint, as the prior-only test shows.
                edge.measurements = {{0, 0}};
            }
    }

    void disturb(const std::set<std::uint64_t>& cameras, double angle, unsigned seed = 8)
    {
        std::mt19937 random(seed);
        // Dividing by the root of 3 makes the root mean square length of the three-component
        // rotation vector equal to angle.
        std::normal_distribution<double> noise(0.0, angle / std::sqrt(3.0));
        for (const auto i : cameras) {
            const Eigen::Vector3d axis(noise(random), noise(random), noise(random));
            auto& q = graph.nodes()[i].rotation.coeffs();
            // The disturbance is multiplied from the right, so it turns the camera about its own
            // axes.
            q = (Eigen::Quaterniond(q.w(), q.x(), q.y(), q.z()) * Eigen::Quaterniond(Eigen::AngleAxisd(axis.norm(), axis.normalized()))).coeffs();
        }
    }

    std::set<std::uint64_t> all() const
    {
        std::set<std::uint64_t> s;
        for (std::uint64_t i = 0; i < graph.nodes().size(); ++i) s.insert(i);
        return s;
    }
};

} // namespace

// The true rotations fit their edges exactly: the rotation residual is zero and the translation
// residuals sit at the clamp.
TEST(RotationTranslationError, ZeroAtTheTruthAndSpecialCases)
{
    HomographyScene scene;
    const auto& a = scene.graph.nodes()[0];
    const auto& b = scene.graph.nodes()[1];
    // The relative rotation and translation have the same convention as in planeHomography: from
    // camera a's frame into camera b's.
    const Eigen::Matrix3d r = rotationOf(b.rotation.coeffs()).transpose() * rotationOf(a.rotation.coeffs());
    const Eigen::Vector3d t = rotationOf(b.rotation.coeffs()).transpose() * (a.position - b.position);
    const RotationTranslationError error(a.position, b.position, t, Eigen::Quaterniond(r));
    Eigen::Vector3d residual;
    error(a.rotation.coeffs().data(), b.rotation.coeffs().data(), residual.data());
    EXPECT_NEAR(residual[0], 0.0, 1e-7);
    // The cosine is clamped below 1, so a perfect direction gives acos(0.9999999999), about
    // 1.4e-5, and not zero. The tolerance of 1e-7 is tight enough to tell the two apart.
    EXPECT_NEAR(residual[1], std::acos(0.9999999999), 1e-7);
    EXPECT_NEAR(residual[2], std::acos(0.9999999999), 1e-7);

    const Eigen::Vector4d identity(0, 0, 0, 1);
    // With coinciding centres and no translation there is no direction to compare; the cosine is 0
    // and both angles come out as a right angle.
    const RotationTranslationError sameCentre(a.position, a.position, {0, 0, 0}, Eigen::Quaterniond::Identity());
    sameCentre(identity.data(), identity.data(), residual.data());
    EXPECT_EQ(residual[0], 0.0);
    EXPECT_DOUBLE_EQ(residual[1], M_PI / 2);
    EXPECT_DOUBLE_EQ(residual[2], M_PI / 2);
    // Q = -1: the rotations agree but the residual is 2 pi.
    const Eigen::Vector4d minusIdentity(0, 0, 0, -1);
    sameCentre(identity.data(), minusIdentity.data(), residual.data());
    EXPECT_DOUBLE_EQ(residual[0], 2 * M_PI);
}

// Automatic derivatives against Ceres' numeric ones at random poses, and finite at an exact fit.
TEST(RotationTranslationError, DerivativesMatchNumericOnesAndStayFiniteAtAnExactFit)
{
    std::mt19937 random(4);
    std::normal_distribution<double> noise(0.0, 1.0);
    ceres::EigenQuaternionManifold quaternion;
    std::vector<const ceres::Manifold*> manifolds = {&quaternion, &quaternion};
    // Ridders' first steps of 1e-2 of a quaternion component reach past the residuals' smooth range.
    ceres::NumericDiffOptions options;
    options.ridders_relative_initial_step_size = 1e-4;
    for (int trial = 0; trial < 20; ++trial) {
        const Eigen::Vector4d qa = Eigen::Quaterniond::UnitRandom().coeffs(), qb = Eigen::Quaterniond::UnitRandom().coeffs();
        const RotationTranslationError error(Eigen::Vector3d::Random() * 10, Eigen::Vector3d::Random() * 10,
                                             Eigen::Vector3d::Random(), Eigen::Quaterniond::UnitRandom());
        ceres::AutoDiffCostFunction<RotationTranslationError, 3, 4, 4> cost(new RotationTranslationError(error));
        // The checker compares derivatives in the quaternions' tangent space. The direct
        // comparison further down covers all four components, including the one that leaves the
        // unit sphere.
        ceres::GradientChecker checker(&cost, &manifolds, options);
        ceres::GradientChecker::ProbeResults results;
        const double* blocks[] = {qa.data(), qb.data()};
        EXPECT_TRUE(checker.Probe(blocks, 1e-6, &results)) << results.error_log;
        ceres::NumericDiffCostFunction<RotationTranslationError, ceres::RIDDERS, 3, 4, 4> numeric(
            new RotationTranslationError(error), ceres::TAKE_OWNERSHIP, 3, options);
        // Ceres fills Jacobians row by row, so Eigen's column-major default would scramble the
        // entries.
        Eigen::Matrix<double, 3, 4, Eigen::RowMajor> ja, jb, na, nb;
        double* jacobians[] = {ja.data(), jb.data()};
        double* numericJacobians[] = {na.data(), nb.data()};
        Eigen::Vector3d r, rn;
        ASSERT_TRUE(cost.Evaluate(blocks, r.data(), jacobians));
        ASSERT_TRUE(numeric.Evaluate(blocks, rn.data(), numericJacobians));
        EXPECT_LT((ja - na).norm() + (jb - nb).norm(), 1e-6 * (1 + na.norm() + nb.norm()));
    }
    // qb = qa (x) qr^-1 exactly: the rotation residual's derivative is zero, not infinite.
    const Eigen::Quaterniond qr(Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitZ()));
    const Eigen::Vector4d qa = Eigen::Quaterniond(Eigen::AngleAxisd(0.2, Eigen::Vector3d::UnitX())).coeffs();
    // This makes qb^-1 * qa equal to qr. The angle is then at the end of acos's range, where its
    // slope is infinite, and a plain chain rule would give infinite or NaN derivatives.
    const Eigen::Vector4d qb = (Eigen::Quaterniond(qa.w(), qa.x(), qa.y(), qa.z()) * qr.conjugate()).coeffs();
    ceres::AutoDiffCostFunction<RotationTranslationError, 3, 4, 4> cost(
        new RotationTranslationError({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, qr));
    Eigen::Matrix<double, 3, 4, Eigen::RowMajor> ja, jb;
    double* jacobians[] = {ja.data(), jb.data()};
    const double* blocks[] = {qa.data(), qb.data()};
    Eigen::Vector3d r;
    ASSERT_TRUE(cost.Evaluate(blocks, r.data(), jacobians));
    EXPECT_NEAR(r[0], 0.0, 1e-12);
    EXPECT_TRUE(ja.allFinite() && jb.allFinite());
}

// Rotations come back from the plane-induced homographies, starting 3 degrees off, over flat and
// tilted ground.
TEST(GraphHomographyOptimization, RecoversTheTrueRotations)
{
    struct Case {
        const char* name;
        Eigen::Vector3d normal;
        double offset;
    };
    for (const Case& c : {Case{"flat", {0, 0, 1}, 0.0}, Case{"tilted", {0.15, -0.1, 1}, 2.0}}) {
        HomographyScene start(c.normal, c.offset);
        const auto free = start.all();
        start.disturb(free, 3 * kDegree);
        // Besides returning the largest angle to the truth, it checks that each rotation is still
        // a unit quaternion.
        const auto worstError = [&](const HomographyScene& scene) {
            double worst = 0;
            for (std::size_t i = 0; i < scene.truth.size(); ++i) {
                worst = std::max(worst, angleBetween(scene.graph.nodes()[i].rotation.coeffs(), scene.truth[i]));
                EXPECT_NEAR(scene.graph.nodes()[i].rotation.coeffs().norm(), 1.0, 1e-12);
            }
            return worst;
        };
        // The defaults: the first pass takes both candidates of every edge and lands far off; the
        // second, with the better candidate alone, comes back to within a few tenths of a degree,
        // the rest being its nadir prior and its tolerance.
        HomographyScene defaults = start;
        ASSERT_TRUE(graphHomographyOptimization(free, defaults.graph, defaults.graph.edges().size(), {})) << c.name;
        EXPECT_LT(worstError(defaults), 0.3 * kDegree) << c.name;

        // The better candidate alone under a weak prior: the truth.
        HomographyScene tight = start;
        GraphHomographyParameters parameters;
        // With the low threshold already in the first pass, the worse candidate never pulls. The
        // small priors matter too, since the cameras are tilted by about 2 degrees and a strong
        // pull towards nadir would move them off the truth.
        parameters.first.hThreshold = 1.0;
        parameters.first.prior = 1e-4;
        parameters.second.prior = 1e-4;
        ASSERT_TRUE(graphHomographyOptimization(free, tight.graph, tight.graph.edges().size(), parameters)) << c.name;
        EXPECT_LT(worstError(tight), 0.001 * kDegree) << c.name;
    }
}

TEST(GraphHomographyOptimization, NeighboursAreHeldAndBatchesRefineTheirOwnCameras)
{
    HomographyScene scene;
    // Four cameras at one end of the first two lines. Their neighbours outside the batch still
    // hold the true rotations and act as fixed references.
    const std::set<std::uint64_t> batch = {4, 5, 10, 11};
    scene.disturb(batch, 3 * kDegree);
    const corv::graph::ImageGraph start = scene.graph;
    GraphHomographyParameters parameters;
    parameters.first.prior = 1e-3;
    parameters.second.prior = 1e-4;
    ASSERT_TRUE(graphHomographyOptimization(batch, scene.graph, scene.graph.edges().size(), parameters));
    for (std::size_t i = 0; i < scene.truth.size(); ++i)
        if (batch.count(i))
            EXPECT_LT(angleBetween(scene.graph.nodes()[i].rotation.coeffs(), scene.truth[i]), 0.01 * kDegree) << i;
        else
            EXPECT_EQ(scene.graph.nodes()[i].rotation.coeffs(), start.nodes()[i].rotation.coeffs()) << i;
}

TEST(GraphHomographyOptimization, EdgesAtOrAboveTheLimitAreIgnored)
{
    HomographyScene scene;
    const std::set<std::uint64_t> free = {0};
    // The number of edges as the limit lets every edge of the camera through. Camera 0 has four,
    // to cameras 1, 2, 6 and 7.
    const auto all = collectEdgesOfNodes(scene.graph, free, scene.graph.edges().size());
    ASSERT_FALSE(all.empty());
    // With the last edge's own index as the limit, that edge drops out and the others stay, which
    // shows that the limit is exclusive.
    const auto below = collectEdgesOfNodes(scene.graph, free, *all.rbegin());
    EXPECT_EQ(below.size(), all.size() - 1);
    EXPECT_TRUE(collectEdgesOfNodes(scene.graph, free, 0).empty());
}

TEST(GraphHomographyOptimization, NothingConnectedSolvesNothingButMayResetToNadir)
{
    HomographyScene scene;
    const std::set<std::uint64_t> free = {3, 7};
    // Must exist before the optimisation runs, as the text checked below is what was logged in
    // between.
    LogCapture log;
    GraphHomographyParameters parameters;
    parameters.first.resetRotations = true;
    const corv::graph::ImageGraph start = scene.graph;
    // A limit of 0 leaves no edges, yet the call still reports success: having nothing to solve is
    // not an error.
    EXPECT_TRUE(graphHomographyOptimization(free, scene.graph, 0, parameters));
    const std::string text = log.text.str();
    const std::string nothing = "Nothing to optimize during bundle adjustment. Cameras not connected.";
    std::size_t count = 0;
    for (auto at = text.find(nothing); at != std::string::npos; at = text.find(nothing, at + 1)) ++count;
    // One message from each of the two passes.
    EXPECT_EQ(count, 2u);
    // Apart from resetRotations these are the default values, so changing a default or the wording
    // breaks this test. The search is case-sensitive, and the two lines differ in the first letter
    // of the threshold's name.
    EXPECT_NE(text.find("first parameters: type huber, loss 1.6, HThreshold 1e+06, prior 1, tolerance 0.0001, maxIter 100, resetRotations 1"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("second parameters: type cauchy, loss 0.1, hThreshold 1, prior 0.1, tolerance 1e-08, maxIter 1000"),
              std::string::npos);
    for (std::size_t i = 0; i < scene.graph.nodes().size(); ++i) {
        const Eigen::Vector4d& q = scene.graph.nodes()[i].rotation.coeffs();
        if (free.count(i))
            EXPECT_NEAR((rotationOf(q) * Eigen::Vector3d::UnitZ() - Eigen::Vector3d(0, 0, -1)).norm(), 0.0, 1e-12);
        else
            EXPECT_EQ(q, start.nodes()[i].rotation.coeffs());
    }
}

// A camera whose only edge has no inliers is moved by the prior alone and stays a unit quaternion.
TEST(GraphHomographyOptimization, PriorOnlyCameraKeepsAUnitRotation)
{
    HomographyScene scene;
    for (const auto e : scene.graph.nodes()[0].edges) scene.graph.edges()[e].measurements.clear();
    // Rolled by 0.5 rad, nearly 29 degrees, so that the prior has something to correct.
    scene.graph.nodes()[0].rotation.coeffs() = nadirTurnedBy(0.5, 0.0, 0.0);
    GraphHomographyParameters parameters;
    ASSERT_TRUE(graphHomographyOptimization({0}, scene.graph, scene.graph.edges().size(), parameters));
    const Eigen::Vector4d& q = scene.graph.nodes()[0].rotation.coeffs();
    EXPECT_NEAR(q.norm(), 1.0, 1e-12);
    // The z component of the viewing axis is -1 at nadir. Rounding can push the value slightly
    // past 1, where acos would return NaN, hence the clamp.
    EXPECT_LT(std::acos(std::clamp(-(rotationOf(q) * Eigen::Vector3d::UnitZ()).z(), -1.0, 1.0)), 0.01);
}

// An edge's two candidates: both pull under the first pass's threshold, so a camera among held
// neighbours settles between them; the better one alone brings it to the truth. An unknown loss name
// keeps the loss in force for the second pass.
TEST(GraphHomographyOptimization, CandidateSelectionAndLossNames)
{
    HomographyScene scene;
    scene.disturb({0}, 3 * kDegree);
    const auto edges = collectEdgesOfNodes(scene.graph, {0}, scene.graph.edges().size());
    // Both direct calls share these loss objects, and the copies of the graph start alike, so the
    // threshold of 1e6 against 1.0 is the one difference between them.
    SwitchableLossFunction edgeLoss, priorLoss;
    corv::graph::ImageGraph both = scene.graph;
    EXPECT_TRUE(bundleUsingHomographyDecomposition({0}, edges, both, 1e6, 1e-4, edgeLoss, priorLoss, 1e-10, 100));
    EXPECT_GT(angleBetween(both.nodes()[0].rotation.coeffs(), scene.truth[0]), 1.0 * kDegree);
    corv::graph::ImageGraph better = scene.graph;
    EXPECT_TRUE(bundleUsingHomographyDecomposition({0}, edges, better, 1.0, 1e-4, edgeLoss, priorLoss, 1e-10, 100));
    EXPECT_LT(angleBetween(better.nodes()[0].rotation.coeffs(), scene.truth[0]), 0.001 * kDegree);

    GraphHomographyParameters misspelt;
    // The capital letter makes this an unknown name; the known one is "huber".
    misspelt.second.type = "Huber";
    GraphHomographyParameters firstLoss;
    firstLoss.second.type = "huber";
    // The loss kept in force includes its scale, so the reference run must take over the first
    // pass's value; the defaults differ, at 1.6 and 0.1.
    firstLoss.second.loss = misspelt.first.loss;
    corv::graph::ImageGraph a = scene.graph, b = scene.graph;
    EXPECT_TRUE(runHomographyBundlePasses({0}, edges, a, misspelt));
    EXPECT_TRUE(runHomographyBundlePasses({0}, edges, b, firstLoss));
    // Equal to the last bit, since both runs must go through the same computation.
    EXPECT_EQ(a.nodes()[0].rotation.coeffs(), b.nodes()[0].rotation.coeffs());
}
