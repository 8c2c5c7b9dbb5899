/*
 * Checks the projection of camera-frame points to pixels for the perspective, fisheye and
 * spherical kinds. The expected values come from OpenCV's own projection, from pixels worked out
 * by hand, and from Ridders' numeric derivatives for the dual-number form. Records start from a
 * plain, distortion-free one, so a case shows the effect of the coefficients it changes. The last
 * test covers the step that comes before projection, taking a world point into the camera frame
 * with a quaternion stored as x, y, z, w.
 */
#include "bundle/CameraProjection.h"

#include <Eigen/Geometry>
#include <ceres/autodiff_cost_function.h>
#include <ceres/jet.h>
#include <ceres/numeric_diff_cost_function.h>
#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>

#include <bit>
#include <cmath>
#include <cstring>
#include <random>

using namespace corv::geocamera;

namespace {

// Without distortion the pixel is 1000 times the normalised coordinate plus (500, 400). Every
// field is assigned because a fresh record starts as NaN, and a field left out would keep it.
CameraInternals plainRecord()
{
    CameraInternals in;
    in.radial = {1, 0, 0, 0, 0, 0, 0};
    in.principalPoint = {500, 400};
    in.tangential = {0, 0};
    in.affine = {0, 0};
    in.focalLength = 1000;
    in.aspectRatio = 1;
    return in;
}

CameraInternals perspective(double k1, double k2, double k3, double t1, double t2)
{
    CameraInternals in = plainRecord();
    // The index in radial is the power of the radius, so the even coefficients k1, k2 and k3 go to
    // slots 2, 4 and 6, after the constant 1 in slot 0.
    in.radial = {1, 0, k1, 0, k2, 0, k3};
    in.principalPoint = {640, 480};
    in.tangential = {t1, t2};
    return in;
}

} // namespace

TEST(CameraProjection, PerspectiveMatchesOpenCv)
{
    // OpenCV's projectPoints uses the same radial-tangential model (k1, k2, p1, p2, k3).
    const auto in = perspective(-0.1, 0.05, 0.01, 0.001, -0.002);
    const std::vector<cv::Point3d> points = {{0.1, -0.2, 1.0}, {-0.4, 0.3, 2.0}, {0, 0, 1}};
    const cv::Matx33d k(1000, 0, 640, 0, 1000, 480, 0, 0, 1);
    // OpenCV wants k3 after the tangential pair, while perspective() takes it third, so 0.01 moves
    // to the end here.
    const std::vector<double> distortion = {-0.1, 0.05, 0.001, -0.002, 0.01};
    std::vector<cv::Point2d> expected;
    // Zero rotation and translation vectors make OpenCV's object frame the camera frame, so both
    // sides project the same coordinates.
    cv::projectPoints(points, cv::Vec3d(0, 0, 0), cv::Vec3d(0, 0, 0), k, distortion, expected);
    for (size_t i = 0; i < points.size(); ++i) {
        const auto p = projectCameraPoint(CameraKind::Perspective, in, {points[i].x, points[i].y, points[i].z});
        EXPECT_NEAR(p.x(), expected[i].x, 1e-9);
        EXPECT_NEAR(p.y(), expected[i].y, 1e-9);
    }
}

TEST(CameraProjection, FreshRecordIsUnset)
{
    // A fresh record holds a signalling NaN (exponent all ones, mantissa 1) in every coefficient.
    const CameraInternals fresh;
    // The bits are compared because a NaN is unequal even to itself, so comparing the doubles
    // would fail.
    for (const double v : {fresh.radial[0], fresh.radial[6], fresh.principalPoint.y(), fresh.tangential.x(),
                           fresh.affine.y(), fresh.focalLength, fresh.aspectRatio})
        EXPECT_EQ(std::bit_cast<uint64_t>(v), 0x7ff0000000000001ULL);
}


TEST(CameraProjection, EdgeCases)
{
    struct Case {
        const char* name;
        // A plain int, so that the table can also hold 7, which stands for no known kind.
        int kind;
        // A function pointer, so the lambdas in the table must not capture anything.
        void (*adjust)(CameraInternals&);
        Eigen::Vector3d point;
        Eigen::Vector2d pixel;
    };
    const auto none = [](CameraInternals&) {};
    // Point (1, 2, 4) normalises to (0.25, 0.5) with r^2 = 0.3125. With c2 = 0.1 the factor is
    // 1.03125, so x = 500 + 250 * 1.03125 = 757.8125. The affine terms are added without the focal
    // length: a0 adds 10 * 0.5 = 5 to x, and a1 adds 10 * 0.25 = 2.5 to y.
    const Case cases[] = {
        {"perspective", 1, none, {1, 2, 4}, {750, 900}},
        {"perspective c2", 1, [](CameraInternals& in) { in.radial[2] = 0.1; }, {1, 2, 4}, {757.8125, 915.625}},
        {"perspective a0", 1, [](CameraInternals& in) { in.affine.x() = 10; }, {1, 2, 4}, {755, 900}},
        {"perspective a1", 1, [](CameraInternals& in) { in.affine.y() = 10; }, {1, 2, 4}, {750, 902.5}},
        {"perspective p1", 1,
         [](CameraInternals& in) {
             // Unit focal length and a zero principal point make the pixel the distorted
             // coordinate itself. At x = y = 0.5, x gains 2 * 0.01 * 0.25 = 0.005 and y gains 0.01
             // * (0.5 + 2 * 0.25) = 0.01; the unequal gains tell the two tangential coefficients
             // apart.
             in.focalLength = 1;
             in.principalPoint = {0, 0};
             in.tangential.x() = 0.01;
         },
         {0.5, 0.5, 1}, {0.505, 0.51}},
        {"odd radial power", 1, [](CameraInternals& in) { in.radial[1] = 0.2; }, {3, 4, 5}, {500 + 600 * 1.2, 400 + 800 * 1.2}},
        {"fisheye on axis", 0, none, {0, 0, 5}, {500, 400}},
        {"fisheye behind", 0, none, {0, 0, -3}, {500, 400}},
        {"fisheye 45 degrees", 0, none, {1, 0, 1}, {1000, 400}},
        {"fisheye 90 degrees", 0, none, {1, 0, 0}, {1500, 400}},
        // At r = 1e-8 the scale falls back to 1: u = 2/pi * 1e-8 instead of 2/pi * atan(1e-8)/1e-8 * 1e-8.
        {"fisheye threshold", 0, [](CameraInternals& in) { in.focalLength = 1e12; }, {1e-8, 0, 1},
         {500 + 0.6366197723675814 * 1e-8 / std::sqrt(1 + 1e-16) * 1e12, 400}},
        {"spherical", 2, none, {1, 0, 1}, {500 + 250 * M_PI, 400}},
        {"unknown kind", 7, none, {3, -2, 1}, {500, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case adjusts its own new record, so a change cannot leak into the next one.
        CameraInternals in = plainRecord();
        c.adjust(in);
        const Eigen::Vector2d pixel = projectCameraPoint(static_cast<CameraKind>(c.kind), in, c.point);
        // The tolerance is relative above one pixel and absolute below, which keeps the 1e12 focal
        // length case and the cases near zero both meaningful.
        EXPECT_NEAR(pixel.x(), c.pixel.x(), 1e-9 * std::max(1.0, std::abs(c.pixel.x())));
        EXPECT_NEAR(pixel.y(), c.pixel.y(), 1e-9 * std::max(1.0, std::abs(c.pixel.y())));
    }
    // An unset record must show up as NaN pixels for each known kind instead of giving a plausible
    // position.
    for (const int kind : {0, 1, 2}) {
        const Eigen::Vector2d pixel = projectCameraPoint(static_cast<CameraKind>(kind), CameraInternals{}, {1, 2, 4});
        EXPECT_TRUE(std::isnan(pixel.x()) && std::isnan(pixel.y()));
    }
    // Another kind leaves the output of the normalisation alone.
    Eigen::Vector2d untouched{7, 8};
    normalizedCoordinates<double>(Eigen::Vector3d(1, 2, 3), static_cast<CameraKind>(5), untouched);
    EXPECT_EQ(untouched, Eigen::Vector2d(7, 8));
}

TEST(CameraProjection, SymmetricFisheyeMatchesOpenCv)
{
    // Even coefficients only: rho = 2 theta / pi, and c0 rho + c2 rho^2... maps onto OpenCV's theta_d.
    CameraInternals in = plainRecord();
    in.radial = {1.1, 0, -0.05, 0, 0.02, 0, -0.004};
    const double c0 = in.radial[0], g = 2.0 / M_PI;
    // The fisheye radius is f * (c0 rho + c2 rho^3 + ...) with rho = g theta. Taking g * c0 out
    // leaves theta * (1 + (c2 g^2 / c0) theta^2 + ...), which is OpenCV's form. Here that gives a
    // focal length of about 700.3 and a first coefficient of about -0.0184.
    const double f = in.focalLength * g * c0;
    const cv::Matx33d k(f, 0, 500, 0, f, 400, 0, 0, 1);
    const cv::Vec4d d(in.radial[2] * g * g / c0, in.radial[4] * std::pow(g, 4) / c0, in.radial[6] * std::pow(g, 6) / c0, 0);
    const std::vector<cv::Point3d> points = {{0.1, -0.2, 1.0}, {-0.4, 0.3, 0.5}, {0.8, 0.1, 0.2}, {0.01, 0.02, 1}};
    std::vector<cv::Point2d> expected;
    cv::fisheye::projectPoints(points, expected, cv::Vec3d(0, 0, 0), cv::Vec3d(0, 0, 0), k, d);
    for (size_t i = 0; i < points.size(); ++i) {
        const auto p = projectCameraPoint(CameraKind::Fisheye, in, {points[i].x, points[i].y, points[i].z});
        EXPECT_NEAR(p.x(), expected[i].x, 1e-9);
        EXPECT_NEAR(p.y(), expected[i].y, 1e-9);
    }
}

namespace {

// Pixel of a point through a record given as 15 parameters, on any scalar.
struct ProjectionFunctor {
    // A member and not a parameter block, so it is never differentiated.
    CameraKind kind;
    template <typename T>
    bool operator()(const T* record, const T* point, T* pixel) const
    {
        corv::geocamera::BasicCameraInternals<T> in;
        // Slots 0-6 are radial, 7-8 the principal point, 9-10 tangential, 11-12 affine, 13 the
        // focal length and 14 the aspect ratio. The record array in the derivative test must keep
        // this order.
        for (size_t k = 0; k < 7; ++k) in.radial[k] = record[k];
        in.principalPoint = {record[7], record[8]};
        in.tangential = {record[9], record[10]};
        in.affine = {record[11], record[12]};
        in.focalLength = record[13];
        in.aspectRatio = record[14];
        Eigen::Matrix<T, 2, 1> out;
        corv::geocamera::projectCameraPoint(kind, in, Eigen::Matrix<T, 3, 1>(point[0], point[1], point[2]), out);
        pixel[0] = out.x();
        pixel[1] = out.y();
        return true;
    }
};

} // namespace

TEST(CameraProjection, DualNumbersAgreeWithNumericDerivatives)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> small(-0.05, 0.05), spread(-0.6, 0.6);
    for (const int kind : {0, 1, 2}) {
        for (int trial = 0; trial < 20; ++trial) {
            SCOPED_TRACE(kind * 100 + trial);
            double record[15] = {1 + small(random), small(random), small(random), small(random), small(random),
                                 small(random), small(random), 2000 + 10 * small(random), 1125 + 10 * small(random),
                                 0.1 * small(random), 0.1 * small(random), small(random), small(random), 2344, 1.0 + small(random)};
            double point[3] = {spread(random), spread(random), 1.0 + spread(random) / 2};
            if (trial == 0) point[0] = point[1] = 0;  // on the axis: finite, zero-slope radius
            if (trial == 1) point[0] = 1e-9, point[1] = 0;  // inside the fisheye threshold
            const ProjectionFunctor functor{static_cast<CameraKind>(kind)};
            // Each cost function deletes its functor, so both get a copy of their own.
            ceres::AutoDiffCostFunction<ProjectionFunctor, 2, 15, 3> automatic(new ProjectionFunctor(functor));
            ceres::NumericDiffOptions options;
            options.ridders_relative_initial_step_size = 1e-3;
            options.ridders_epsilon = 1e-14;
            ceres::NumericDiffCostFunction<ProjectionFunctor, ceres::RIDDERS, 2, 15, 3> numeric(
                new ProjectionFunctor(functor), ceres::TAKE_OWNERSHIP, 2, options);
            const double* parameters[] = {record, point};
            // Ceres writes Jacobians row by row: entries 0-14 of ja0 belong to pixel x and 15-29
            // to pixel y.
            double ra[2], rn[2], ja0[30], ja1[6], jn0[30], jn1[6];
            double* ja[] = {ja0, ja1};
            double* jn[] = {jn0, jn1};
            ASSERT_TRUE(automatic.Evaluate(parameters, ra, ja));
            ASSERT_TRUE(numeric.Evaluate(parameters, rn, jn));
            EXPECT_NEAR(ra[0], rn[0], 1e-9 * std::abs(rn[0]));
            // A square root has an infinite slope at zero, and infinity times a zero derivative is
            // NaN. The check therefore runs before the axis trials are skipped below.
            for (int i = 0; i < 30; ++i) ASSERT_TRUE(std::isfinite(ja0[i]));
            for (int i = 0; i < 6; ++i) ASSERT_TRUE(std::isfinite(ja1[i]));
            if (trial < 2) continue;  // the radius has no derivative at the axis; numeric differences see |x|
            for (int i = 0; i < 30; ++i) EXPECT_NEAR(ja0[i], jn0[i], 1e-6 * std::max(1.0, std::abs(jn0[i]))) << i;
            for (int i = 0; i < 6; ++i) EXPECT_NEAR(ja1[i], jn1[i], 1e-6 * std::max(1.0, std::abs(jn1[i]))) << i;
        }
    }
    // The instances the fitting problem uses compile and agree with the double result.
    const CameraInternals in = plainRecord();
    Eigen::Vector2d expected = projectCameraPoint(CameraKind::Fisheye, in, {0.3, 0.1, 1});
    // The number of derivatives must be a compile-time constant, so it travels in the argument's
    // type. The inputs are constants with zero derivatives; just the value part is compared.
    const auto check = [&]<int N>(std::integral_constant<int, N>) {
        using J = ceres::Jet<double, N>;
        const auto jets = in.convert<J>([](double v) { return J(v); });
        Eigen::Matrix<J, 2, 1> out;
        corv::geocamera::projectCameraPoint(CameraKind::Fisheye, jets, Eigen::Matrix<J, 3, 1>(J(0.3), J(0.1), J(1.0)), out);
        EXPECT_DOUBLE_EQ(out.x().a, expected.x());
        EXPECT_DOUBLE_EQ(out.y().a, expected.y());
    };
    check(std::integral_constant<int, 8>{});
    check(std::integral_constant<int, 9>{});
    check(std::integral_constant<int, 12>{});
}

TEST(CameraProjection, NormalisedCoordinatesByKind)
{
    const auto fisheye = normalizedCoordinates({1, 0, 0}, CameraKind::Fisheye);
    EXPECT_NEAR(fisheye.x(), 1.0, 1e-12);  // 90 degrees off axis
    const auto spherical = normalizedCoordinates({0, -1, 1}, CameraKind::Spherical);
    EXPECT_NEAR(spherical.y(), -M_PI / 4, 1e-12);
}

TEST(CameraFrame, RotatesByTheConjugate)
{
    // Eigen's constructor takes w first, whereas the vector form used here ends with w.
    const Eigen::Quaterniond q(Eigen::AngleAxisd(0.7, Eigen::Vector3d(1, 2, 3).normalized()));
    const Eigen::Vector4d rotation(q.x(), q.y(), q.z(), q.w());
    const Eigen::Vector3d centre(10, 20, 30), point(13, 17, 40);
    const Eigen::Vector3d expected = q.conjugate() * (point - centre);
    EXPECT_TRUE(corv::geocamera::toCameraFrame(point, centre, rotation).isApprox(expected, 1e-12));
    // Rotating by q itself undoes toCameraFrame up to the shift by the centre, which pins the two
    // functions as inverses.
    EXPECT_TRUE(corv::geocamera::rotateByQuaternion(rotation, expected).isApprox(point - centre, 1e-12));
}
