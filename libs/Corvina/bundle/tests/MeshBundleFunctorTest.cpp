/*
 * Checks the cost functors that transfer a bearing from one camera to the other through the plane
 * of a mesh face, and the priors on heights, camera centres and viewing directions. Scene provides
 * two cameras and the two bearings of one point on the face, so a correct functor gives zero
 * there. The functor variants differ in which quantities are parameter blocks and which are given
 * to the constructor, and the tests run them on the same scene. Further tests cover faces that
 * cannot be hit, prior values worked out by hand, and automatic against numeric derivatives.
 */
#include "bundle/meshBundleFunctors.h"
#include "../src/meshBundleProblem.h"

#include <Eigen/Geometry>
#include <ceres/autodiff_cost_function.h>
#include <ceres/gradient_checker.h>
#include <ceres/manifold.h>
#include <gtest/gtest.h>

#include <memory>
#include <random>

using namespace corv::bundle;

namespace {

// Two nadir-looking cameras 13.6 m apart, 40 m over a gently tilted face, both seeing one ground point.
struct Scene {
    corv::graph::NodePayload camera1, camera2;
    Eigen::Vector3d vertex[3] = {{-30, -30, 0.2}, {40, -30, -0.3}, {0, 40, 0.5}};
    // Repeats the z of the three vertices. The functors receive the heights as parameters, so
    // these values, not vertex z, decide where the face lies; the two must agree for the bearings
    // to be consistent.
    double heights[3] = {0.2, -0.3, 0.5};
    // Unit bearings of the ground point, each in its own camera's frame.
    Eigen::Vector3d u1, u2;
    // Given to the functors directly. The two differ, so mixing up the cameras' focal lengths
    // would show in the residuals.
    double f1 = 2344, f2 = 2300;

    explicit Scene(std::mt19937& random, double tilt = 0.03)
    {
        std::uniform_real_distribution<double> jitter(-1, 1);
        // Looks straight down, then turns by at most tilt radians about a random axis. The centre
        // is moved by up to 1 on each axis, which keeps the height between 39 and 41, well above
        // the face.
        const auto pose = [&](corv::graph::NodePayload& camera, double x) {
            const Eigen::Quaterniond q = Eigen::Quaterniond(0, 1, 0, 0) *
                                         Eigen::Quaterniond(Eigen::AngleAxisd(
                                             tilt * jitter(random), Eigen::Vector3d(jitter(random), jitter(random), 1).normalized()));
            camera.rotation.coeffs() = q.coeffs();
            camera.position = {x + jitter(random), jitter(random), 40 + jitter(random)};
            camera.focalLength = 2344;
        };
        pose(camera1, 0);
        pose(camera2, 13.6);
        const Eigen::Vector3d n = (vertex[1] - vertex[0]).cross(vertex[2] - vertex[0]).normalized();
        Eigen::Vector3d ground(6 + jitter(random), 2 * jitter(random), 0);
        // Solves n.x = n.vertex[0] for z, which puts the point exactly on the face's plane. This
        // needs n.z() to be nonzero, as it is for a gently tilted face.
        ground.z() = (n.dot(vertex[0]) - n.x() * ground.x() - n.y() * ground.y()) / n.z();
        u1 = corv::geocamera::toCameraFrame(ground, camera1.position, camera1.rotation.coeffs()).normalized();
        u2 = corv::geocamera::toCameraFrame(ground, camera2.position, camera2.rotation.coeffs()).normalized();
    }
    // Pixel offset from the principal point for a bearing; the length of u cancels in the division
    // by z.
    Eigen::Vector2d offset(const Eigen::Vector3d& u, double f) const { return f * Eigen::Vector2d(u.x() / u.z(), u.y() / u.z()); }
};

// Automatic derivatives against Ceres' numeric ones, with the quaternion manifold on rotation blocks.
void checkGradients(const ceres::CostFunction& cost, const std::vector<double*>& blocks, const std::vector<bool>& rotations)
{
    ceres::EigenQuaternionManifold quaternion;
    std::vector<const ceres::Manifold*> manifolds;
    // The rotations list runs parallel to blocks. The one manifold object serves all quaternion
    // blocks, and it has to outlive the checker, which only gets pointers.
    for (const bool rotation : rotations) manifolds.push_back(rotation ? &quaternion : nullptr);
    ceres::NumericDiffOptions options;
    // Steps of 1e-2 move the rays by metres; smaller first steps keep every probe on the face.
    options.ridders_relative_initial_step_size = 1e-4;
    ceres::GradientChecker checker(&cost, &manifolds, options);
    ceres::GradientChecker::ProbeResults results;
    std::vector<double> r(cost.num_residuals());
    // A functor that refuses the scene has no derivative to compare, so this is checked first. The
    // fatal assertion leaves this helper, not the calling test.
    ASSERT_TRUE(cost.Evaluate(blocks.data(), r.data(), nullptr));
    // Probe compares the Jacobians with a relative tolerance of 1e-6; the error log names the
    // entries that differ.
    EXPECT_TRUE(checker.Probe(blocks.data(), 1e-6, &results)) << results.error_log;
}

} // namespace

TEST(MeshBundleFunctors, ConsistentScenesGiveZeroResiduals)
{
    std::mt19937 random(3);
    for (int trial = 0; trial < 5; ++trial) {
        Scene s(random);
        // The references point into the cameras, so the parameter blocks are the same memory as
        // the nodes given to the fixed-location functors.
        auto& r1 = s.camera1.rotation.coeffs();
        auto& r2 = s.camera2.rotation.coeffs();
        auto& c1 = s.camera1.position;
        auto& c2 = s.camera2.position;
        double* z = s.heights;
        double out[4];
        // Checks the first n results: the pixel forms have four, two for each image, and the plane
        // forms have three.
        const auto zero = [&](int n) {
            for (int i = 0; i < n; ++i) EXPECT_NEAR(out[i], 0.0, 1e-7) << i;
        };
        const PixelError pixel(s.f1, s.f2, s.u1, s.u2, &s.vertex[0], &s.vertex[1], &s.vertex[2]);
        ASSERT_TRUE(pixel(r1.data(), r2.data(), c1.data(), c2.data(), z, z + 1, z + 2, out));
        zero(4);
        // The disconnected form takes the three heights as one block of size 3, where the
        // connected form takes three blocks of size 1.
        ASSERT_TRUE(PixelErrorDisconnected(s.f1, s.f2, s.u1, s.u2, &s.vertex[0], &s.vertex[1], &s.vertex[2])(
            r1.data(), r2.data(), c1.data(), c2.data(), z, out));
        zero(4);
        const FixedLocationPixelError fixed(&s.camera1, &s.camera2, s.f1, s.f2, s.u1, s.u2, &s.vertex[0], &s.vertex[1],
                                            &s.vertex[2]);
        ASSERT_TRUE(fixed(r1.data(), r2.data(), z, z + 1, z + 2, out));
        zero(4);
        // Just the z of each centre is a parameter here; x and y come from the camera nodes given
        // to the constructor.
        ASSERT_TRUE(FixedXYLocationPixelError(&s.camera1, &s.camera2, s.f1, s.f2, s.u1, s.u2, &s.vertex[0], &s.vertex[1],
                                              &s.vertex[2])(r1.data(), r2.data(), &c1.z(), &c2.z(), z, z + 1, z + 2, out));
        zero(4);
        // Both offsets are made with f1, because the call below passes one focal length for both
        // cameras. Offsets made with f2 for the second camera would not give zero.
        const FixedLocationWithFocalLengthPixelError focal(&s.camera1, &s.camera2, s.offset(s.u1, s.f1),
                                                           s.offset(s.u2, s.f1), &s.vertex[0], &s.vertex[1], &s.vertex[2]);
        ASSERT_TRUE(focal(r1.data(), r2.data(), &s.f1, z, z + 1, z + 2, out));
        zero(4);
        ASSERT_TRUE(FixedLocationPlaneError(&s.camera1, &s.camera2, s.u1, s.u2, &s.vertex[0], &s.vertex[1],
                                            &s.vertex[2])(r1.data(), r2.data(), z, z + 1, z + 2, out));
        zero(3);
        // Poses go to the constructor, which leaves the heights as the only parameters.
        ASSERT_TRUE(FixedPosePlaneError(c1, c2, r1, r2, s.u1, s.u2, &s.vertex[0], &s.vertex[1], &s.vertex[2])(
            z, z + 1, z + 2, out));
        zero(3);

        // Swapping two vertices flips the normal, not the plane; a longer bearing changes nothing.
        double swapped[4];
        // Vertices and heights have to be swapped together, since the heights are matched to the
        // vertices by position. Swapping just one of them would describe another plane.
        ASSERT_TRUE(PixelError(s.f1, s.f2, 3.0 * s.u1, s.u2, &s.vertex[0], &s.vertex[2], &s.vertex[1])(
            r1.data(), r2.data(), c1.data(), c2.data(), z, z + 2, z + 1, swapped));
        // out was overwritten by the functors above, so the reference values are computed again.
        ASSERT_TRUE(pixel(r1.data(), r2.data(), c1.data(), c2.data(), z, z + 1, z + 2, out));
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(swapped[i], out[i], 1e-9);

        // The shared-focal form is the two-focal form with both the same.
        const double wrongFocal = s.f1 * 1.01;
        double seven[4];
        // A focal length 1% off makes the residuals nonzero, so the comparison is between real
        // values and not between two zeros.
        ASSERT_TRUE(focal(r1.data(), r2.data(), &wrongFocal, z, z + 1, z + 2, out));
        // The number of parameter pointers picks the form: one focal length is shared by both
        // cameras, two are given per camera.
        ASSERT_TRUE(focal(r1.data(), r2.data(), &wrongFocal, &wrongFocal, z, z + 1, z + 2, seven));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], seven[i]);
    }
}

TEST(MeshBundleFunctors, MissedFacesFail)
{
    std::mt19937 random(4);
    Scene s(random);
    double out[4];
    // The face lifted above the cameras lies behind both rays.
    double high[3] = {100, 100, 100};
    // Vertex z is still near 0 here; the miss comes from the heights passed as parameters, which
    // put the plane at 100 while the cameras look down from about 40.
    EXPECT_FALSE(PixelError(s.f1, s.f2, s.u1, s.u2, &s.vertex[0], &s.vertex[1], &s.vertex[2])(
        s.camera1.rotation.coeffs().data(), s.camera2.rotation.coeffs().data(), s.camera1.position.data(), s.camera2.position.data(), high,
        high + 1, high + 2, out));
    // A degenerate face has no normal.
    const Eigen::Vector3d line[3] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}};
    double flat[3] = {0, 0, 0};
    // The three points lie on one line, so the cross product of the edges is zero and the functor
    // returns false.
    EXPECT_FALSE(FixedPosePlaneError(s.camera1.position, s.camera2.position, s.camera1.rotation.coeffs(), s.camera2.rotation.coeffs(), s.u1,
                                     s.u2, &line[0], &line[1], &line[2])(flat, flat + 1, flat + 2, out));
    // Grazing threshold: (n.D)^2 = 1e-5 proceeds, just below fails.
    const Eigen::Vector3d level[3] = {{-100, -100, 0}, {100, -100, 0}, {0, 100, 0}};
    const Eigen::Vector4d identity(0, 0, 0, 1);
    // The squared cosine is compared with 1e-5, so the limit for c is sqrt(1e-5), about 0.00316 or
    // 0.18 degrees above the plane. Lowering c by one part in 1e9 is enough to fall below it.
    for (const auto& [c, hits] : {std::pair{std::sqrt(1e-5), true}, std::pair{std::sqrt(1e-5) * (1 - 1e-9), false}}) {
        // A unit ray with n.D = -c for the level face. From height 1 it meets the plane about 316
        // away, far outside the triangle, and is still accepted: the functor intersects the plane
        // and not the outline of the face.
        const Eigen::Vector3d ray(std::sqrt(1 - c * c), 0, -c);
        EXPECT_EQ(FixedPosePlaneError({0, 0, 1}, {0, 0, 1}, identity, identity, ray, ray, &level[0], &level[1],
                                      &level[2])(flat, flat + 1, flat + 2, out),
                  hits);
    }
}

TEST(MeshBundleFunctors, Priors)
{
    double z[3] = {1, 2, 4}, out[3];
    // The residuals are weighted differences around the triangle: 2 * (1 - 2) = -2, 2 * (2 - 4) =
    // -4 and 2 * (4 - 1) = 6. They vanish for a level face.
    HorizontalPrior{2.0}(z, z + 1, z + 2, out);
    EXPECT_EQ(Eigen::Vector3d(out[0], out[1], out[2]), Eigen::Vector3d(-2, -4, 6));
    HorizontalPriorDisconnected{2.0}(z, out);
    EXPECT_EQ(Eigen::Vector3d(out[0], out[1], out[2]), Eigen::Vector3d(-2, -4, 6));
    double centre[3] = {1, 2, 3};
    LocationPrior{{1, 2, 3}, 5.0}(centre, out);
    EXPECT_EQ(Eigen::Vector3d(out[0], out[1], out[2]), Eigen::Vector3d::Zero());
    // Weight times (prior - centre): 0.5 * (1, 2, 2) = (0.5, 1, 1). The optional third member
    // scales the axes one by one, so a factor of 10 on z turns the last value into 10.
    LocationPrior{{2, 4, 5}, 0.5}(centre, out);
    EXPECT_EQ(Eigen::Vector3d(out[0], out[1], out[2]), Eigen::Vector3d(0.5, 1, 1));
    LocationPrior{{2, 4, 5}, 0.5, {1, 1, 10}}(centre, out);
    EXPECT_EQ(Eigen::Vector3d(out[0], out[1], out[2]), Eigen::Vector3d(0.5, 1, 10));
    // The same rule for the height alone: 0.5 * (10 - 3) = 3.5.
    ZLocationPrior{10.0, 0.5}(centre + 2, out);
    EXPECT_EQ(out[0], 3.5);
    // Straight down is zero; a level axis is a quarter turn.
    const Eigen::Vector4d down(1, 0, 0, 0), level(std::sqrt(0.5), 0, 0, std::sqrt(0.5));
    CenterRayPrior{{0, 0, -1}, 1.0}(down.data(), out);
    // The cosine is limited to 0.9999999999 before acos, whose slope is unbounded at 1. A camera
    // looking exactly along the wanted direction therefore gives about 1.4e-5 and not 0.
    EXPECT_NEAR(out[0], std::acos(0.9999999999), 1e-12);
    CenterRayPrior{{0, 0, -1}, 1.0}(level.data(), out);
    EXPECT_NEAR(out[0], M_PI / 2, 1e-12);
}

TEST(MeshBundleFunctors, DerivativesAgreeWithNumericOnes)
{
    std::mt19937 random(9);
    for (int trial = 0; trial < 4; ++trial) {
        SCOPED_TRACE(trial);
        // More tilt than in the zero test, up to 0.1 rad, so the derivatives are checked at less
        // regular poses.
        Scene s(random, 0.1);
        auto& r1 = s.camera1.rotation.coeffs();
        auto& r2 = s.camera2.rotation.coeffs();
        auto& c1 = s.camera1.position;
        auto& c2 = s.camera2.position;
        double* z = s.heights;
        const Eigen::Vector3d* v[3] = {&s.vertex[0], &s.vertex[1], &s.vertex[2]};
        // A measurement 2.5 px off, so that no residual sits at zero.
        const Eigen::Vector3d u1 = (s.u1 + Eigen::Vector3d(2 / s.f1, 1.5 / s.f1, 0)).normalized();

        PixelError pixel(s.f1, s.f2, u1, s.u2, v[0], v[1], v[2]);
        // The template sizes are the residual count followed by the block sizes, and they must
        // follow the order of the pointers and of the rotation flags. The functors are locals,
        // hence the cost function must not delete them.
        checkGradients(ceres::AutoDiffCostFunction<PixelError, 4, 4, 4, 3, 3, 1, 1, 1>(&pixel, ceres::DO_NOT_TAKE_OWNERSHIP),
                       {r1.data(), r2.data(), c1.data(), c2.data(), z, z + 1, z + 2},
                       {true, true, false, false, false, false, false});
        PixelErrorDisconnected disconnected(s.f1, s.f2, u1, s.u2, v[0], v[1], v[2]);
        checkGradients(ceres::AutoDiffCostFunction<PixelErrorDisconnected, 4, 4, 4, 3, 3, 3>(&disconnected,
                                                                                           ceres::DO_NOT_TAKE_OWNERSHIP),
                       {r1.data(), r2.data(), c1.data(), c2.data(), z}, {true, true, false, false, false});
        FixedLocationPixelError fixed(&s.camera1, &s.camera2, s.f1, s.f2, u1, s.u2, v[0], v[1], v[2]);
        checkGradients(ceres::AutoDiffCostFunction<FixedLocationPixelError, 4, 4, 4, 1, 1, 1>(&fixed,
                                                                                            ceres::DO_NOT_TAKE_OWNERSHIP),
                       {r1.data(), r2.data(), z, z + 1, z + 2}, {true, true, false, false, false});
        FixedXYLocationPixelError xy(&s.camera1, &s.camera2, s.f1, s.f2, u1, s.u2, v[0], v[1], v[2]);
        checkGradients(ceres::AutoDiffCostFunction<FixedXYLocationPixelError, 4, 4, 4, 1, 1, 1, 1, 1>(
                           &xy, ceres::DO_NOT_TAKE_OWNERSHIP),
                       {r1.data(), r2.data(), &c1.z(), &c2.z(), z, z + 1, z + 2},
                       {true, true, false, false, false, false, false});
        FixedLocationWithFocalLengthPixelError focal(&s.camera1, &s.camera2, s.offset(u1, s.f1), s.offset(s.u2, s.f2),
                                                     v[0], v[1], v[2]);
        // The focal lengths are copied to locals, which become parameter blocks of their own; the
        // first starts 1% off.
        double f = s.f1 * 1.01, f2 = s.f2;
        checkGradients(ceres::AutoDiffCostFunction<FixedLocationWithFocalLengthPixelError, 4, 4, 4, 1, 1, 1, 1, 1>(
                           &focal, ceres::DO_NOT_TAKE_OWNERSHIP),
                       {r1.data(), r2.data(), &f, &f2, z, z + 1, z + 2}, {true, true, false, false, false, false, false});
        // One block fewer than above, which checks the shared-focal form with its single
        // derivative for both cameras.
        checkGradients(ceres::AutoDiffCostFunction<FixedLocationWithFocalLengthPixelError, 4, 4, 4, 1, 1, 1, 1>(
                           &focal, ceres::DO_NOT_TAKE_OWNERSHIP),
                       {r1.data(), r2.data(), &f, z, z + 1, z + 2}, {true, true, false, false, false, false});
        FixedLocationPlaneError plane(&s.camera1, &s.camera2, u1, s.u2, v[0], v[1], v[2]);
        checkGradients(ceres::AutoDiffCostFunction<FixedLocationPlaneError, 3, 4, 4, 1, 1, 1>(&plane,
                                                                                            ceres::DO_NOT_TAKE_OWNERSHIP),
                       {r1.data(), r2.data(), z, z + 1, z + 2}, {true, true, false, false, false});
        // No rotation is a parameter here, so no block needs the quaternion manifold.
        FixedPosePlaneError pose(c1, c2, r1, r2, u1, s.u2, v[0], v[1], v[2]);
        checkGradients(ceres::AutoDiffCostFunction<FixedPosePlaneError, 3, 1, 1, 1>(&pose, ceres::DO_NOT_TAKE_OWNERSHIP),
                       {z, z + 1, z + 2}, {false, false, false});
        // Tilted well clear of the clamp: the numeric differences move off the unit sphere, where the
        // cosine scales with |q|^2.
        Eigen::Vector4d tilted = (Eigen::Quaterniond(0, 1, 0, 0) * Eigen::Quaterniond(Eigen::AngleAxisd(0.3 + 0.1 * trial, Eigen::Vector3d(1, 2, 0.5).normalized()))).coeffs();
        CenterRayPrior centerRay{{0, 0, -1}, 0.7};
        checkGradients(ceres::AutoDiffCostFunction<CenterRayPrior, 1, 4>(&centerRay, ceres::DO_NOT_TAKE_OWNERSHIP),
                       {tilted.data()}, {true});
    }
}
