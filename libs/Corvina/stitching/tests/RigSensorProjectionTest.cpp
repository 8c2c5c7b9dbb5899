#include "stitching/RigSensorProjection.h"

#include <Eigen/Geometry>
#include <gtest/gtest.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include <cmath>

using namespace corv;
using namespace corv::stitching;
using geocamera::CameraKind;

namespace {

geocamera::CameraInternals pinhole(double f, double cx, double cy)
{
    geocamera::CameraInternals in;
    in.radial = {1, 0, 0, 0, 0, 0, 0};
    in.tangential = {0, 0};
    in.principalPoint = {cx, cy};
    in.affine = {0.0, 0.0};
    in.focalLength = f;
    in.aspectRatio = 1.0;
    return in;
}

Eigen::Vector4d coeffs(const Eigen::Quaterniond& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// A nadir camera: camera z points down, x east, y south.
const Eigen::Quaterniond kNadir(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));

} // namespace

TEST(RigSensorProjection, MatchesOpenCvForUndistortedSensors)
{
    const auto internals = pinhole(1000, 640, 480);
    const Eigen::Vector3d centre(100, 200, 120);
    const Eigen::Quaterniond relative(Eigen::AngleAxisd(0.05, Eigen::Vector3d(0.3, 1, 0.2).normalized()));
    const Eigen::Vector3d lever(0.1, -0.05, 0.02);
    const Eigen::Vector3d ground(110, 190, 3);

    // sensor pose as a rigid transform: rotation R_ref R_rel^-1, centre O - R_ref t
    const Eigen::Matrix3d rotation = (kNadir * relative.inverse()).toRotationMatrix();
    const Eigen::Vector3d sensorCentre = centre - kNadir * lever;
    const Eigen::Matrix3d worldToCamera = rotation.transpose();
    cv::Mat R, rvec, K = (cv::Mat_<double>(3, 3) << 1000, 0, 640, 0, 1000, 480, 0, 0, 1);
    cv::eigen2cv(worldToCamera, R);
    cv::Rodrigues(R, rvec);
    const Eigen::Vector3d t = -worldToCamera * sensorCentre;
    const cv::Mat tvec = (cv::Mat_<double>(3, 1) << t.x(), t.y(), t.z());
    std::vector<cv::Point3d> points = {{ground.x(), ground.y(), ground.z()}};
    std::vector<cv::Point2d> projected;
    cv::projectPoints(points, rvec, tvec, K, cv::noArray(), projected);

    const auto pixel = projectThroughRigSensor(ground, centre, coeffs(kNadir), CameraKind::Perspective, internals,
                                               lever, coeffs(relative));
    EXPECT_NEAR(pixel.x(), projected[0].x, 1e-6);
    EXPECT_NEAR(pixel.y(), projected[0].y, 1e-6);
}

TEST(RigSensorProjection, SensorPoseCases)
{
    // The sensor pose shows in the pixel: the rig projection equals the plain projection from the
    // pose the sensor should have.
    const Eigen::Vector4d reference = coeffs(kNadir);
    const Eigen::Vector4d identity(0, 0, 0, 1);
    const auto internals = pinhole(500, 320, 240);
    const Eigen::Vector3d ground(3, 4, -20);
    const Eigen::Vector3d centre(1, 2, 3);
    const auto kind = CameraKind::Perspective;
    // no lever arm, no relative rotation: the reference pose
    EXPECT_TRUE(projectThroughRigSensor(ground, centre, reference, kind, internals, Eigen::Vector3d::Zero(), identity)
                    .isApprox(projectWorldPoint(ground, centre, reference, kind, internals)));
    // a relative rotation of norm 2 has the inverse (0, 0, 0, 0.5): the reference rotation halved
    EXPECT_TRUE(projectThroughRigSensor(ground, centre, reference, kind, internals, Eigen::Vector3d::Zero(),
                                        {0, 0, 0, 2})
                    .isApprox(projectWorldPoint(ground, centre, 0.5 * reference, kind, internals)));
    // identity reference rotation and lever arm (0.1, 0, 0): the sensor centre is O - (0.1, 0, 0)
    EXPECT_TRUE(projectThroughRigSensor(ground, centre, identity, kind, internals, {0.1, 0, 0}, identity)
                    .isApprox(projectWorldPoint(ground, Eigen::Vector3d(0.9, 2, 3), identity, kind, internals)));
    EXPECT_FALSE(projectThroughRigSensor(ground, centre, identity, kind, internals, {0.1, 0, 0}, identity)
                     .isApprox(projectWorldPoint(ground, centre, identity, kind, internals)));
    // behind the camera: still a finite pixel
    const auto behind = projectWorldPoint({3, 4, 100}, {0, 0, 50}, reference, CameraKind::Perspective, internals);
    EXPECT_TRUE(behind.allFinite());
}

TEST(RigSensorProjection, RollingShutter)
{
    const auto internals = pinhole(1000, 640, 480);
    const Eigen::Vector3d centre(0, 0, 100), ground(5, -3, 0);
    const auto still = projectWorldPoint(ground, centre, coeffs(kNadir), CameraKind::Perspective, internals);
    // no motion: the pixel of the still camera
    const auto rs = projectThroughRigSensorRollingShutter(ground, centre, coeffs(kNadir), CameraKind::Perspective,
                                                          internals, Eigen::Vector3d::Zero(), {0, 0, 0, 1},
                                                          Eigen::Vector3d::Zero(), 960);
    EXPECT_TRUE(rs.isApprox(still));
    // a small motion settles near the still pixel; the settled pixel is consistent with its own row
    const Eigen::Vector3d motion(0, 0.5, 0); // along the image rows
    const auto moved = projectRollingShutter(ground, centre, coeffs(kNadir), CameraKind::Perspective, internals,
                                             motion, 960);
    EXPECT_TRUE(moved.settled);
    const double d = moved.pixel.y() * 2.0 / 959.0 - 1.0;
    const auto check = projectWorldPoint(ground, centre + d * motion, coeffs(kNadir), CameraKind::Perspective,
                                         internals);
    EXPECT_NEAR(check.y(), moved.pixel.y(), 1e-3);
    EXPECT_GT(std::abs(moved.pixel.y() - still.y()), 0.1);
    // a motion along the row direction larger than the rows can follow never settles
    const auto wild = projectRollingShutter(ground, centre, coeffs(kNadir), CameraKind::Perspective, internals,
                                            {0, 400, 0}, 960);
    EXPECT_FALSE(wild.settled);
    EXPECT_TRUE(std::isnan(wild.pixel.x()));
}

// Worked by hand: a nadir camera 100 m above the ground (f 1000 px, principal point 640, 480, 961
// rows, so a row v is read at t = (v - 480) / 480) flies south, its centre 2 m further south per
// unit of t. The ground point 3 m east and 9 m south of it is seen at column 640 + 1000 * 3 / 100
// = 670 and row v = 480 + 1000 * (9 - 2 t) / 100 = 570 - 20 t; with t = (v - 480) / 480 that is
// v = 590 * 24 / 25 = 566.4, read at t = 0.18. The still camera sees it at row 570.
TEST(RigSensorProjection, RollingShutterPixelOfAHandWorkedCase)
{
    const auto internals = pinhole(1000, 640, 480);
    const Eigen::Vector3d centre(0, 0, 100), ground(3, -9, 0), motion(0, -2, 0);
    const auto still = projectWorldPoint(ground, centre, coeffs(kNadir), CameraKind::Perspective, internals);
    EXPECT_NEAR(still.x(), 670.0, 1e-9);
    EXPECT_NEAR(still.y(), 570.0, 1e-9);
    const auto rolled = projectRollingShutter(ground, centre, coeffs(kNadir), CameraKind::Perspective, internals,
                                              motion, 961);
    ASSERT_TRUE(rolled.settled);
    EXPECT_NEAR(rolled.pixel.x(), 670.0, 1e-6);
    EXPECT_NEAR(rolled.pixel.y(), 566.4, 1e-6);
    // The same through a rig sensor that is the reference camera itself.
    const auto sensor = projectThroughRigSensorRollingShutter(ground, centre, coeffs(kNadir), CameraKind::Perspective,
                                                              internals, Eigen::Vector3d::Zero(), {0, 0, 0, 1},
                                                              motion, 961);
    EXPECT_NEAR(sensor.x(), 670.0, 1e-6);
    EXPECT_NEAR(sensor.y(), 566.4, 1e-6);
}

TEST(RigSensorProjection, RollingShutterPixelIsOpenCvsAtItsRowsTime)
{
    const auto internals = pinhole(1000, 640, 480);
    const Eigen::Quaterniond yawed = Eigen::Quaterniond(Eigen::AngleAxisd(0.4, Eigen::Vector3d::UnitZ())) * kNadir;
    const Eigen::Matrix3d worldToCamera = yawed.toRotationMatrix().transpose();
    cv::Mat R, rvec, K = (cv::Mat_<double>(3, 3) << 1000, 0, 640, 0, 1000, 480, 0, 0, 1);
    cv::eigen2cv(worldToCamera, R);
    cv::Rodrigues(R, rvec);
    const Eigen::Vector3d centre(10, 20, 80);
    for (const Eigen::Vector3d& motion : {Eigen::Vector3d(0, 0.8, 0), Eigen::Vector3d(0.6, -0.3, 0.1)}) {
        for (const Eigen::Vector3d& ground : {Eigen::Vector3d(12, 18, 0), Eigen::Vector3d(-15, 40, 2)}) {
            const auto result = projectRollingShutter(ground, centre, coeffs(yawed), CameraKind::Perspective,
                                                      internals, motion, 960);
            ASSERT_TRUE(result.settled);
            // the centre moved to the capture time of the returned row
            const double t = 2.0 * result.pixel.y() / 959.0 - 1.0;
            const Eigen::Vector3d tv = -worldToCamera * (centre + t * motion);
            const cv::Mat tvec = (cv::Mat_<double>(3, 1) << tv.x(), tv.y(), tv.z());
            std::vector<cv::Point3d> points = {{ground.x(), ground.y(), ground.z()}};
            std::vector<cv::Point2d> projected;
            cv::projectPoints(points, rvec, tvec, K, cv::noArray(), projected);
            EXPECT_NEAR(result.pixel.x(), projected[0].x, 1e-4);
            EXPECT_NEAR(result.pixel.y(), projected[0].y, 1e-4);
        }
    }
}
