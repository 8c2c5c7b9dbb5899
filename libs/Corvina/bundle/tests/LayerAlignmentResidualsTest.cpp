/*
 * Checks a point residual, a two-camera residual that goes through a plane, and a pixel-to-ray
 * helper on hand-made cameras. Observations come from projecting a known point with the same pose
 * that is later handed to the functor, so the expected residual is zero, and a chosen offset gives
 * a known value. Derivatives are then compared with numeric ones at random poses. Quaternions are
 * passed as raw arrays in Eigen's coefficient order x, y, z, w.
 */
#include "bundle/layerAlignmentResiduals.h"

#include <Eigen/Geometry>
#include <ceres/autodiff_cost_function.h>
#include <ceres/gradient_checker.h>
#include <ceres/manifold.h>
#include <gtest/gtest.h>

#include <random>

using namespace corv::bundle;

namespace {

const Eigen::Vector4d kIdentity(0, 0, 0, 1);
// Half a turn about x, so the camera's z axis, along which it looks, points to world -z.
const Eigen::Vector4d kNadir(1, 0, 0, 0);

// Gives normalised image coordinates, without focal length or principal point; the residuals bring
// the focal length in as their weight or scale. The point must not lie at depth zero.
Eigen::Vector2d project(const Eigen::Vector3d& x, const Eigen::Vector3d& c, const Eigen::Vector4d& q)
{
    const Eigen::Vector3d p = corv::geocamera::toCameraFrame(x, c, q);
    return {p.x() / p.z(), p.y() / p.z()};
}

} // namespace

TEST(PointResidual, ProjectionMinusObservationTimesTheWeight)
{
    const Eigen::Vector3d origin = Eigen::Vector3d::Zero();
    Eigen::Vector2d r;
    // The point projects to (1/4, 2/4), which is exact in binary, so the results can be compared
    // with EXPECT_EQ. Once the observation is zero, 100 * (0.25, 0.5) gives (25, 50).
    PointResidual residual{{1, 2, 4}, {0.25, 0.5}, 100};
    residual(origin.data(), kIdentity.data(), r.data());
    EXPECT_EQ(r, Eigen::Vector2d(0, 0));
    residual.observation = {0, 0};
    residual(origin.data(), kIdentity.data(), r.data());
    EXPECT_EQ(r, Eigen::Vector2d(25, 50));
    // q and -q are the same rotation, so flipping the sign must leave the residual unchanged.
    const Eigen::Vector4d negated = -kIdentity;
    Eigen::Vector2d rn;
    residual(origin.data(), negated.data(), rn.data());
    EXPECT_EQ(rn, r);
}

TEST(ReprojectionResidual, ConsistentCamerasGiveZeroAndThePlaneScaleDoesNotMatter)
{
    const Eigen::Vector3d c1(0, 0, 40), c2(13.6, 1, 41), x(5, 3, 0);
    const Eigen::Vector4d q2 = (Eigen::Quaterniond(0, 1, 0, 0) * Eigen::Quaterniond(Eigen::AngleAxisd(0.05, Eigen::Vector3d::UnitY()))).coeffs();
    ReprojectionResidual residual{{0, 0, 1}, 0, project(x, c1, kNadir), project(x, c2, q2), 2344, 1467};
    Eigen::Vector4d r;
    ASSERT_TRUE(residual(c1.data(), kNadir.data(), c2.data(), q2.data(), r.data()));
    EXPECT_LT(r.norm(), 1e-9);
    // A shift of one pixel in the first image: scale 2344 turns 1/2344 back into 1 in the first
    // component.
    residual.observation1.x() += 1.0 / 2344;
    Eigen::Vector4d moved;
    ASSERT_TRUE(residual(c1.data(), kNadir.data(), c2.data(), q2.data(), moved.data()));
    EXPECT_NEAR(moved[0], 1.0, 1e-9);
    for (const double factor : {3.0, -1.0}) {
        ReprojectionResidual scaled = residual;
        // n.x = d multiplied by 3 or -1 is still the same plane, provided normal and offset are
        // scaled together.
        scaled.planeNormal *= factor;
        scaled.planeOffset *= factor;
        Eigen::Vector4d same;
        ASSERT_TRUE(scaled(c1.data(), kNadir.data(), c2.data(), q2.data(), same.data()));
        EXPECT_LT((same - moved).norm(), 1e-9) << factor;
    }
    ReprojectionResidual zero = residual;
    // A zero normal defines no plane, which the functor reports by returning false.
    zero.planeNormal.setZero();
    EXPECT_FALSE(zero(c1.data(), kNadir.data(), c2.data(), q2.data(), r.data()));
    // The plane behind the first camera.
    const Eigen::Vector3d below(0, 0, -5);
    EXPECT_FALSE(residual(below.data(), kNadir.data(), c2.data(), q2.data(), r.data()));
}

// Automatic derivatives of both residuals against Ceres' numeric ones at random poses.
TEST(LayerAlignmentResiduals, DerivativesMatchNumericOnes)
{
    std::mt19937 random(2);
    std::normal_distribution<double> noise(0.0, 1.0);
    ceres::EigenQuaternionManifold quaternion;
    ceres::NumericDiffOptions options;
    options.ridders_relative_initial_step_size = 1e-4;
    for (int trial = 0; trial < 10; ++trial) {
        const Eigen::Vector4d q1 = (Eigen::Quaterniond(0, 1, 0, 0) * Eigen::Quaterniond(Eigen::AngleAxisd(0.05 * noise(random), Eigen::Vector3d::Random().normalized()))).coeffs();
        const Eigen::Vector4d q2 = (Eigen::Quaterniond(0, 1, 0, 0) * Eigen::Quaterniond(Eigen::AngleAxisd(0.05 * noise(random), Eigen::Vector3d::Random().normalized()))).coeffs();
        const Eigen::Vector3d c1(noise(random), noise(random), 40), c2(13.6 + noise(random), noise(random), 40);
        const Eigen::Vector3d x(6 + noise(random), noise(random), 0.5 * noise(random));
        // The added 0.001 is about 2.3 px at weight 2344, which keeps the residual off zero. The
        // sizes stand for 2 residuals, a centre of 3 and a quaternion of 4; the cost function owns
        // the functor.
        ceres::AutoDiffCostFunction<PointResidual, 2, 3, 4> point(new PointResidual{x, project(x, c1, q1) + Eigen::Vector2d(0.001, 0), 2344});
        // One entry per parameter block, in block order: nullptr leaves the position Euclidean,
        // while the quaternion is compared in its tangent space.
        std::vector<const ceres::Manifold*> pointManifolds = {nullptr, &quaternion};
        ceres::GradientChecker pointChecker(&point, &pointManifolds, options);
        ceres::GradientChecker::ProbeResults results;
        const double* pointBlocks[] = {c1.data(), q1.data()};
        EXPECT_TRUE(pointChecker.Probe(pointBlocks, 1e-6, &results)) << results.error_log;

        ceres::AutoDiffCostFunction<ReprojectionResidual, 4, 3, 4, 3, 4> transfer(new ReprojectionResidual{
            Eigen::Vector3d(0.05, -0.02, 1), 0.3, project(x, c1, q1) + Eigen::Vector2d(0.001, 0), project(x, c2, q2), 2344, 1467});
        std::vector<const ceres::Manifold*> transferManifolds = {nullptr, &quaternion, nullptr, &quaternion};
        ceres::GradientChecker transferChecker(&transfer, &transferManifolds, options);
        const double* transferBlocks[] = {c1.data(), q1.data(), c2.data(), q2.data()};
        EXPECT_TRUE(transferChecker.Probe(transferBlocks, 1e-6, &results)) << results.error_log;
    }
}

TEST(LayerAlignmentResiduals, PixelRayDirection)
{
    // A pixel on the principal point looks along the optical axis, which is straight down for the
    // nadir pose.
    EXPECT_NEAR((pixelRayDirection({100, 50}, 1000, {100, 50}, kNadir) - Eigen::Vector3d(0, 0, -1)).norm(), 0.0, 1e-15);
    // (1100 - 100) / 1000 = 1, so the direction is (1, 0, 1) before it is normalised.
    const Eigen::Vector3d d = pixelRayDirection({1100, 50}, 1000, {100, 50}, kIdentity);
    EXPECT_NEAR((d - Eigen::Vector3d(1, 0, 1).normalized()).norm(), 0.0, 1e-15);
}
