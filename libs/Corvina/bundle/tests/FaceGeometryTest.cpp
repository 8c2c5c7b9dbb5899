/*
 * Checks the geometry of two cameras seeing the same point on a planar face: bearings are turned
 * into world rays, cast onto the plane n.X = d, and the hits are compared in space or reprojected
 * as pixel errors. Bearings are made from known ground points with bearingTo, so the expected hits
 * and residuals are known beforehand. The same templates are then run on dual numbers and held
 * against Ridders' numeric derivatives, with the plane given either by corner heights or directly
 * by its coefficients.
 */
#include "bundle/faceResidualGeometry.h"

#include <Eigen/Geometry>
#include <ceres/autodiff_cost_function.h>
#include <ceres/jet.h>
#include <ceres/numeric_diff_cost_function.h>
#include <gtest/gtest.h>

#include <random>

using namespace corv::bundle;

namespace {

// Half turn about x: the camera's +z looks down world -z.
const Eigen::Vector4d kNadir(1, 0, 0, 0);

Eigen::Vector3d bearingTo(const Eigen::Vector3d& point, const Eigen::Vector3d& centre, const Eigen::Vector4d& q)
{
    return corv::geocamera::toCameraFrame(point, centre, q).normalized();
}

} // namespace

TEST(PlaneRayCasting, DirectionsAndHits)
{
    EXPECT_EQ(worldRayDirection<double>({0, 0, 2}, {0, 0, 0, 1}), Eigen::Vector3d(0, 0, 1));
    EXPECT_EQ(worldRayDirection<double>({0, 0, 2}, kNadir), Eigen::Vector3d(0, 0, -1));
    // coeffs() yields x, y, z, w, the order worldRayDirection takes, while the Quaterniond
    // constructor below needs w first.
    const Eigen::Vector4d q = Eigen::Quaterniond(Eigen::AngleAxisd(0.4, Eigen::Vector3d(1, -2, 0.5).normalized())).coeffs();
    EXPECT_TRUE(worldRayDirection<double>({1, 2, 3}, q).isApprox(
        Eigen::Quaterniond(q.w(), q.x(), q.y(), q.z()) * Eigen::Vector3d(1, 2, 3).normalized(), 1e-14));
    // A zero bearing stays zero instead of becoming NaN through a division by its length; the zero
    // ray case below then counts as a miss.
    EXPECT_EQ(worldRayDirection<double>({0, 0, 0}, q), Eigen::Vector3d::Zero());

    struct Case {
        Eigen::Vector3d normal;
        double offset;
        Eigen::Vector3d origin, direction;
        bool hits;
        // Left empty for misses, where it is not read.
        Eigen::Vector3d hit;
    };
    const Eigen::Vector3d up(0, 0, 1);
    // The ray meets the plane at t = (d - n.o) / (n.r). For the ray (1, 0, -0.004) from height 1,
    // t = 1 / 0.004 = 250. The two shallow rays bracket the parallel limit, as their c^2 is 9e-6
    // and 1.6e-5. In the scaled case t = (4 - 20) / -2 = 8, so y = 0.1 * 8 = 0.8.
    const Case cases[] = {
        {up, 0, {0, 0, 10}, {0, 0, -1}, true, {0, 0, 0}},
        {up, 0, {0, 0, 10}, {0, 0, 1}, false, {}},  // behind the origin
        {up, 0, {0, 0, 1}, {1, 0, -0.003}, false, {}},  // c^2 = 9e-6: parallel
        {up, 0, {0, 0, 1}, {1, 0, -0.004}, true, {250, 0, 0}},
        {up, 2, {3, 4, 2}, {0.3, 0, -1}, true, {3, 4, 2}},  // origin on the plane: t = 0
        {2 * up, 4, {0, 0, 10}, {0, 0.1, -1}, true, {0, 0.8, 2}},  // scaled plane, same hit
        {up, 0, {0, 0, 10}, {0, 0, 0}, false, {}},  // zero ray
    };
    for (const auto& c : cases) {
        // A marker value, to show that a miss leaves the output as it was.
        Eigen::Vector3d hit(7, 7, 7);
        EXPECT_EQ(intersectRayWithPlane<double>(c.normal, c.offset, c.origin, c.direction, hit), c.hits);
        // isApprox is relative to the vectors' lengths and is useless against an expected hit at
        // the origin, hence the absolute alternative.
        if (c.hits) EXPECT_TRUE(hit.isApprox(c.hit, 1e-12) || (hit - c.hit).norm() < 1e-12) << hit.transpose();
        else EXPECT_EQ(hit, Eigen::Vector3d(7, 7, 7));
    }

    // On dual numbers: d hit / d offset = r / (n.r), and the branch is that of the double evaluation.
    using J = ceres::Jet<double, 1>;
    const Vector3<J> n(J(0), J(0.2), J(1));
    const Vector3<J> o(J(1), J(2), J(30)), r(J(0.1), J(-0.2), J(-1));
    Vector3<J> hit;
    // J(0.5, 0) is the value 0.5 with derivative 1 in slot 0, which makes the plane offset the
    // only variable. Here n.r = -1.04, so the x derivative is 0.1 / -1.04, about -0.096.
    ASSERT_TRUE(intersectRayWithPlane<J>(n, J(0.5, 0), o, r, hit));
    const double nr = 0.2 * -0.2 - 1;
    EXPECT_NEAR(hit.x().v[0], 0.1 / nr, 1e-12);
    EXPECT_NEAR(hit.y().v[0], -0.2 / nr, 1e-12);
    EXPECT_NEAR(hit.z().v[0], -1 / nr, 1e-12);
    EXPECT_FALSE(intersectRayWithPlane<J>(n, J(0.5, 0), o, Vector3<J>(J(1), J(0), J(-0.003)), hit));
}

TEST(FaceGeometry, TriangleNormals)
{
    // Counter-clockwise corners seen from above give an upward normal, and swapping two corners
    // flips it. Collinear corners give exactly zero, which callers can meet with a degenerate
    // face.
    EXPECT_EQ(triangleNormal<double>({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), Eigen::Vector3d(0, 0, 1));
    EXPECT_EQ(triangleNormal<double>({0, 0, 0}, {0, 1, 0}, {1, 0, 0}), Eigen::Vector3d(0, 0, -1));
    EXPECT_EQ(triangleNormal<double>({0, 0, 0}, {1, 1, 1}, {2, 2, 2}), Eigen::Vector3d::Zero());
}

TEST(FaceGeometry, TransferResiduals)
{
    const Eigen::Vector3d ci(0, 0, 100), cj(20, 0, 100), ground(5, 8, 0), up(0, 0, 1);
    // Seen from camera i the ground point is (5, -8, 100) in its own frame, and from camera j it
    // is (-15, -8, 100).
    const Eigen::Vector3d bi = bearingTo(ground, ci, kNadir), bj = bearingTo(ground, cj, kNadir);
    double out[4];
    // With offset 0, scaling the normal describes the same plane, so the residuals must stay zero
    // without a unit normal.
    for (const double scale : {1.0, 3.0}) {
        ASSERT_TRUE(planeTransferResidual<double>(kNadir, ci, 2000, kNadir, cj, 3000, scale * up, 0.0, bi, bj, out));
        for (const double v : out) EXPECT_NEAR(v, 0.0, 1e-9);
    }
    // Camera i's keypoint one pixel off in x.
    const double fi = 2000;
    // One pixel is 1 / 2000 in normalised coordinates. From 100 up it shifts the ground hit by
    // 0.05, which is 3000 * 0.05 / 100 = 1.5 pixels in camera j. So out[0] and out[1] are errors
    // in camera i, and out[2] and out[3] in camera j.
    const Eigen::Vector3d moved = Eigen::Vector3d(bi.x() / bi.z() + 1 / fi, bi.y() / bi.z(), 1).normalized();
    ASSERT_TRUE(planeTransferResidual<double>(kNadir, ci, fi, kNadir, cj, 3000, up, 0.0, moved, bj, out));
    EXPECT_NEAR(std::abs(out[0]), 1.0, 1e-9);
    EXPECT_NEAR(out[1], 0.0, 1e-9);
    EXPECT_GT(std::abs(out[2]) + std::abs(out[3]), 0.1);
    // A bearing parallel to the plane misses.
    EXPECT_FALSE(planeTransferResidual<double>(kNadir, ci, fi, kNadir, cj, 3000, up, 0.0, {1, 0, 0}, bj, out));

    Eigen::Vector3d difference;
    ASSERT_TRUE(planeHitDifference<double>(kNadir, ci, kNadir, cj, up, 0.0, bi, bj, difference));
    EXPECT_LT(difference.norm(), 1e-12);
    // Camera j now looks 2 further along x. The result of -2 fixes the sign as hit of i minus hit
    // of j.
    const Eigen::Vector3d bj2 = bearingTo(ground + Eigen::Vector3d(2, 0, 0), cj, kNadir);
    ASSERT_TRUE(planeHitDifference<double>(kNadir, ci, kNadir, cj, up, 0.0, bi, bj2, difference));
    EXPECT_TRUE((difference - Eigen::Vector3d(-2, 0, 0)).norm() < 1e-9) << difference.transpose();

    // Focal-length form: pixel offsets at the true focal lengths give zeros; 1 % off does not.
    const Eigen::Vector2d oi = fi * Eigen::Vector2d(bi.x() / bi.z(), bi.y() / bi.z());
    const Eigen::Vector2d oj = 3000 * Eigen::Vector2d(bj.x() / bj.z(), bj.y() / bj.z());
    ASSERT_TRUE(planeTransferResidualWithFocal<double>(kNadir, ci, fi, kNadir, cj, 3000, up, 0.0, oi, oj, out));
    for (const double v : out) EXPECT_NEAR(v, 0.0, 1e-9);
    // At 2020 instead of 2000, the ground point at slope 0.05 reprojects to 101 pixels against the
    // observed 100.
    ASSERT_TRUE(planeTransferResidualWithFocal<double>(kNadir, ci, fi * 1.01, kNadir, cj, 3000, up, 0.0, oi, oj, out));
    EXPECT_GT(std::abs(out[0]) + std::abs(out[1]), 1e-3);
    // A keypoint at the principal point looks along the axis whatever the focal length.
    Eigen::Vector3d hit;
    ASSERT_TRUE(castRayOnPlane<double>({0, 0, 1234}, ci, kNadir, up, 0.0, hit));
    EXPECT_TRUE((hit - Eigen::Vector3d(0, 0, 0)).norm() < 1e-12);
}

// The face costs' names give the residuals and hits of the routines they stand for.
TEST(FaceGeometry, SymmetricPixelErrorsAreThePlaneTransfers)
{
    const Eigen::Vector3d ci(0, 0, 100), cj(20, 0, 100), up(0, 0.1, 1);
    // The two bearings aim at different points, so the residuals are not zero and the exact
    // comparisons below say more than 0 == 0.
    const Eigen::Vector3d bi = bearingTo({5, 8, 0}, ci, kNadir), bj = bearingTo({6, 7, 1}, cj, kNadir);
    double ours[4], theirs[4];
    ASSERT_TRUE(symmetricPixelError<double>(kNadir, ci, 2000, kNadir, cj, 3000, up, 0.5, bi, bj, ours));
    ASSERT_TRUE(planeTransferResidual<double>(kNadir, ci, 2000, kNadir, cj, 3000, up, 0.5, bi, bj, theirs));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ours[k], theirs[k]) << k;
    EXPECT_FALSE(symmetricPixelError<double>(kNadir, ci, 2000, kNadir, cj, 3000, up, 0.5, {1, 0, 0}, bj, ours));

    const Eigen::Vector2d oi(12, -30), oj(-4, 25);
    ASSERT_TRUE(symmetricFocalPixelError<double>(kNadir, ci, 2100, kNadir, cj, 2900, up, 0.5, oi, oj, ours));
    ASSERT_TRUE(planeTransferResidualWithFocal<double>(kNadir, ci, 2100, kNadir, cj, 2900, up, 0.5, oi, oj, theirs));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(ours[k], theirs[k]) << k;

    Eigen::Vector3d a, b;
    ASSERT_TRUE(bearingPlaneIntersection<double>(bi, ci, kNadir, Eigen::Vector3d(0, 0, 1), 0.0, a));
    ASSERT_TRUE(castRayOnPlane<double>(bi, ci, kNadir, Eigen::Vector3d(0, 0, 1), 0.0, b));
    EXPECT_EQ(a, b);
    EXPECT_LT((a - Eigen::Vector3d(5, 8, 0)).norm(), 1e-9);
}

namespace {

// Pixel transfer over a face whose corner heights are unknowns: blocks qi, ci, qj, cj, heights.
struct FaceTransfer {
    Eigen::Vector3d bi, bj;
    Eigen::Vector2d xy[3];
    template <typename T>
    bool operator()(const T* qi, const T* ci, const T* qj, const T* cj, const T* heights, T* out) const
    {
        Vector3<T> p[3];
        // The x and y of the corners are constants and just the heights carry derivatives.
        for (int k = 0; k < 3; ++k) p[k] = Vector3<T>(T(xy[k].x()), T(xy[k].y()), heights[k]);
        const Vector3<T> n = triangleNormal(p[0], p[1], p[2]);
        // The offset is taken from a corner, so normal and offset both follow the heights and the
        // derivatives must pass through each.
        return planeTransferResidual<T>(Vector4<T>(qi), Vector3<T>(ci), 2344.0, Vector4<T>(qj), Vector3<T>(cj), 2300.0,
                                        n, T(n.dot(p[0])), bi, bj, out);
    }
};

// Focal-length form with both focal lengths unknown: blocks qi, ci, qj, cj, plane (n, d), fi, fj.
struct FocalTransfer {
    Eigen::Vector2d oi, oj;
    template <typename T>
    bool operator()(const T* qi, const T* ci, const T* qj, const T* cj, const T* plane, const T* fi, const T* fj,
                    T* out) const
    {
        return planeTransferResidualWithFocal<T>(Vector4<T>(qi), Vector3<T>(ci), fi[0], Vector4<T>(qj), Vector3<T>(cj),
                                                 fj[0], Vector3<T>(plane), plane[3], oi, oj, out);
    }
};

// Evaluates both cost functions at the same blocks and compares the residuals and every Jacobian
// entry. The sizes must follow the block order and the template arguments of the cost functions,
// as each buffer holds 4 residuals times the block size. An ASSERT failing here leaves this helper
// only, and the calling test goes on.
template <typename Auto, typename Numeric>
void compareJacobians(Auto& automatic, Numeric& numeric, const std::vector<double*>& blocks, const std::vector<int>& sizes)
{
    std::vector<std::vector<double>> ja, jn;
    std::vector<double*> pa, pn;
    for (const int size : sizes) {
        ja.emplace_back(4 * size);
        jn.emplace_back(4 * size);
    }
    for (size_t b = 0; b < sizes.size(); ++b) {
        pa.push_back(ja[b].data());
        pn.push_back(jn[b].data());
    }
    double ra[4], rn[4];
    ASSERT_TRUE(automatic.Evaluate(blocks.data(), ra, pa.data()));
    ASSERT_TRUE(numeric.Evaluate(blocks.data(), rn, pn.data()));
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(ra[i], rn[i], 1e-9 * std::max(1.0, std::abs(rn[i])));
    for (size_t b = 0; b < sizes.size(); ++b)
        for (size_t i = 0; i < ja[b].size(); ++i)
            EXPECT_NEAR(ja[b][i], jn[b][i], 1e-5 * std::max(1.0, std::abs(jn[b][i]))) << b << ' ' << i;
}

} // namespace

TEST(FaceGeometry, DualNumbersAgreeWithNumericDerivatives)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> jitter(-1, 1);
    ceres::NumericDiffOptions options;
    options.ridders_relative_initial_step_size = 1e-3;
    for (int trial = 0; trial < 10; ++trial) {
        SCOPED_TRACE(trial);
        // A camera about 40 above the ground, looking down with a turn of at most 0.05 rad. The
        // quaternion's four components are differentiated as free numbers on both sides, so no
        // manifold is needed.
        const auto pose = [&](double x) {
            const Eigen::Quaterniond q = Eigen::Quaterniond(kNadir.w(), kNadir.x(), kNadir.y(), kNadir.z()) *
                                         Eigen::Quaterniond(Eigen::AngleAxisd(0.05 * jitter(random),
                                                                              Eigen::Vector3d(jitter(random), jitter(random), 1).normalized()));
            return std::pair{Eigen::Vector4d(q.coeffs()), Eigen::Vector3d(x + jitter(random), jitter(random), 40 + jitter(random))};
        };
        // The bindings are modifiable copies, since the block list needs pointers to non-const
        // doubles.
        auto [qi, ci] = pose(0);
        auto [qj, cj] = pose(13.6);
        double heights[3] = {0.3 * jitter(random), 0.3 * jitter(random), 0.3 * jitter(random)};
        const Eigen::Vector3d ground(6 + jitter(random), 2 * jitter(random), 0);
        // The second bearing aims 0.01 beside the first, about 2344 * 0.01 / 40 = 0.6 pixels, so
        // the derivatives are taken away from a perfect fit.
        FaceTransfer face{bearingTo(ground, ci, qi), bearingTo(ground + Eigen::Vector3d(0.01, 0, 0), cj, qj),
                          {{-20, -20}, {40, -20}, {0, 30}}};
        ceres::AutoDiffCostFunction<FaceTransfer, 4, 4, 3, 4, 3, 3> automatic(new FaceTransfer(face));
        ceres::NumericDiffCostFunction<FaceTransfer, ceres::RIDDERS, 4, 4, 3, 4, 3, 3> numeric(
            new FaceTransfer(face), ceres::TAKE_OWNERSHIP, 4, options);
        compareJacobians(automatic, numeric, {qi.data(), ci.data(), qj.data(), cj.data(), heights}, {4, 3, 4, 3, 3});

        const Eigen::Vector3d bi = bearingTo(ground, ci, qi), bj = bearingTo(ground, cj, qj);
        FocalTransfer focal{2344 * Eigen::Vector2d(bi.x() / bi.z(), bi.y() / bi.z()) + Eigen::Vector2d(0.5, 0),
                            2344 * Eigen::Vector2d(bj.x() / bj.z(), bj.y() / bj.z())};
        double plane[4] = {0.02 * jitter(random), 0.02 * jitter(random), 1, 0.1 * jitter(random)};
        // A focal length 1 % too long, together with the half pixel added to oi, keeps these
        // residuals away from zero as well.
        double fi = 2344 * 1.01, fj = 2344;
        ceres::AutoDiffCostFunction<FocalTransfer, 4, 4, 3, 4, 3, 4, 1, 1> automaticFocal(new FocalTransfer(focal));
        ceres::NumericDiffCostFunction<FocalTransfer, ceres::RIDDERS, 4, 4, 3, 4, 3, 4, 1, 1> numericFocal(
            new FocalTransfer(focal), ceres::TAKE_OWNERSHIP, 4, options);
        compareJacobians(automaticFocal, numericFocal,
                         {qi.data(), ci.data(), qj.data(), cj.data(), plane, &fi, &fj}, {4, 3, 4, 3, 4, 1, 1});
    }
}
