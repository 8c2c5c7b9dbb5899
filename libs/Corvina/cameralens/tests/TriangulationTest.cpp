/*
 * Checks the bearing and triangulation functions against the camera projection code and OpenCV.
 * One test sends directions through normalizedCoordinates and back. The other projects seeded
 * random points into two cameras, shifts the pixels of the first a little and feeds the same
 * pixels to triangulatePoints and cv::triangulatePoints, then compares the result with OpenCV's
 * and with the true points.
 */
#include "cameralens/triangulation.h"

#include "bundle/CameraProjection.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include <random>

using namespace corv::cameralens;
using corv::geocamera::CameraKind;

TEST(Bearings, InvertTheNormalisation)
{
    for (const auto kind : {CameraKind::Fisheye, CameraKind::Perspective, CameraKind::Spherical}) {
        EXPECT_TRUE(bearingFromNormalized({0, 0}, kind).isApprox(Eigen::Vector3d(0, 0, 1), 1e-15));
        // The last direction lies 1e-9 rad off the axis, under the 1e-8 limit where the fisheye
        // case replaces sin(theta) / theta by 1.
        for (const Eigen::Vector3d& d : {Eigen::Vector3d(0.3, -0.2, 1), Eigen::Vector3d(-1, 0.5, 0.4), Eigen::Vector3d(1e-9, 0, 1)}) {
            const Eigen::Vector3d back = bearingFromNormalized(corv::geocamera::normalizedCoordinates(d, kind), kind);
            EXPECT_LT((back - d.normalized()).norm(), 1e-12) << int(kind);
        }
    }
}

TEST(Triangulation, MatchesOpenCv)
{
    std::mt19937 random(8);
    std::uniform_real_distribution<double> jitter(-1, 1);
    // Two nadir cameras 13.6 m apart at 40 m, a little tilted, f = 2344 px.
    // The test's own record of one camera's pose and pinhole internals.
    struct PinholeCamera {
        Eigen::Vector4d rotation;
        Eigen::Vector3d position;
        Eigen::Vector2d principalPoint;
        double focalLength;
    };
    // A turn of about 180 degrees around x points the camera's z axis down, so from z = 40 it sees
    // the ground near z = 0.
    PinholeCamera first{Eigen::Quaterniond(Eigen::AngleAxisd(M_PI - 0.02, Eigen::Vector3d::UnitX())).coeffs(),
                        {0, 0, 40}, {2000, 1125}, 2344};
    PinholeCamera second{Eigen::Quaterniond(Eigen::AngleAxisd(M_PI + 0.03, Eigen::Vector3d(1, 0.1, 0).normalized())).coeffs(),
                         {13.6, 0.5, 40.3}, {1990, 1130}, 2300};
    const auto p1 = projectionMatrix(first.rotation, first.position, first.principalPoint, first.focalLength);
    const auto p2 = projectionMatrix(second.rotation, second.position, second.principalPoint, second.focalLength);
    std::vector<Eigen::Vector3d> truth;
    std::vector<Eigen::Vector2d> pixels1, pixels2;
    cv::Mat cvPixels1(2, 20, CV_64F), cvPixels2(2, 20, CV_64F);
    for (int i = 0; i < 20; ++i) {
        // x runs from -3 to 17, centred close to the midpoint of the cameras at 0 and 13.6, and z
        // stays within 2 m of the ground, so the points lie in front of both.
        truth.emplace_back(7 + 10 * jitter(random), 8 * jitter(random), 2 * jitter(random));
        const Eigen::Vector3d h1 = p1 * truth.back().homogeneous(), h2 = p2 * truth.back().homogeneous();
        // The matrix agrees with the camera-frame transform of the projection.
        const Eigen::Vector3d c = corv::geocamera::toCameraFrame(truth.back(), first.position, first.rotation);
        EXPECT_LT((h1.hnormalized() - (2344 * c.hnormalized() + first.principalPoint)).norm(), 1e-9);
        // Noise on one view alone keeps the rays from meeting, so the two methods have to agree on
        // the least-squares answer and not just on an exact intersection.
        pixels1.push_back(h1.hnormalized() + Eigen::Vector2d(0.3 * jitter(random), 0.3 * jitter(random)));
        pixels2.push_back(h2.hnormalized());
        cvPixels1.at<double>(0, i) = pixels1.back().x();
        cvPixels1.at<double>(1, i) = pixels1.back().y();
        cvPixels2.at<double>(0, i) = pixels2.back().x();
        cvPixels2.at<double>(1, i) = pixels2.back().y();
    }
    cv::Mat cvP1, cvP2, homogeneous;
    cv::eigen2cv(Eigen::Matrix<double, 3, 4>(p1), cvP1);
    cv::eigen2cv(Eigen::Matrix<double, 3, 4>(p2), cvP2);
    cv::triangulatePoints(cvP1, cvP2, cvPixels1, cvPixels2, homogeneous);
    const auto triangulate = [&](const std::vector<Eigen::Vector2d>& a, const std::vector<Eigen::Vector2d>& b) {
        return triangulatePoints(first.rotation, first.position, first.principalPoint, first.focalLength, a,
                                 second.rotation, second.position, second.principalPoint, second.focalLength, b);
    };
    const auto points = triangulate(pixels1, pixels2);
    ASSERT_EQ(points.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        const Eigen::Vector3d theirs(homogeneous.at<double>(0, i) / homogeneous.at<double>(3, i),
                                     homogeneous.at<double>(1, i) / homogeneous.at<double>(3, i),
                                     homogeneous.at<double>(2, i) / homogeneous.at<double>(3, i));
        EXPECT_LT((points[i] - theirs).norm(), 1e-6) << i;
        // Across the view 0.3 px is 0.3 * 40 / 2344, about 5 mm; the 13.6 m baseline stretches
        // that roughly 40 / 13.6 = 3 times in depth, well inside half a metre.
        EXPECT_LT((points[i] - truth[i]).norm(), 0.5) << i;  // 0.3 px of noise at 40 m
    }
    // Twenty pixels against one: the length check must throw before a pair is read.
    EXPECT_THROW(triangulate(pixels1, {pixels2[0]}), std::invalid_argument);
}
