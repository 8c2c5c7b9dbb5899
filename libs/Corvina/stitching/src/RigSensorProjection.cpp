/*
 * Projects ground points to image pixels for a frame camera, for a rolling shutter camera and for
 * a sensor mounted on a rig. The pose of a rig sensor is first composed from the reference pose,
 * then goes through the same two projection functions as a camera with a pose of its own. The
 * rolling shutter path calls the plain projection in a loop, because the camera centre depends on
 * the image row that the projection yields. No state is kept between calls.
 */
#include "stitching/RigSensorProjection.h"

#include "bundle/CameraProjection.h"

#include <Eigen/Geometry>

#include <cmath>
#include <limits>

namespace corv::stitching {
namespace {

// Hamilton product a ⊗ b of (x, y, z, w) quaternions.
Eigen::Vector4d multiply(const Eigen::Vector4d& a, const Eigen::Vector4d& b)
{
    // The order of the factors matters: as a rotation, the product applies b first and then a.
    return {a.w() * b.x() + a.x() * b.w() + a.y() * b.z() - a.z() * b.y(),
            a.w() * b.y() - a.x() * b.z() + a.y() * b.w() + a.z() * b.x(),
            a.w() * b.z() + a.x() * b.y() - a.y() * b.x() + a.z() * b.w(),
            a.w() * b.w() - a.x() * b.x() - a.y() * b.y() - a.z() * b.z()};
}

// Quaternions are (x, y, z, w) and turn camera-frame vectors into ground-frame vectors.
struct SensorPose {
    Eigen::Vector3d centre;
    Eigen::Vector4d rotation;
};

// A rig sensor's pose from the reference pose, the sensor's lever arm and its relative rotation.
SensorPose rigSensorPose(const Eigen::Vector3d& referenceCentre, const Eigen::Vector4d& referenceRotation,
                         const Eigen::Vector3d& leverArm, const Eigen::Vector4d& relativeRotation)
{
    // The inverse is the conjugate over the squared norm, so the input need not be of unit length:
    // (0, 0, 0, 2) has n = 4 and inverts to (0, 0, 0, 0.5). A zero quaternion gives a zero inverse
    // instead of a division by zero.
    const double n = relativeRotation.squaredNorm();
    const Eigen::Vector4d inverse = n > 0.0 ? Eigen::Vector4d(-relativeRotation.x() / n, -relativeRotation.y() / n,
                                                              -relativeRotation.z() / n, relativeRotation.w() / n)
                                            : Eigen::Vector4d::Zero();
    // The lever arm is given in the reference frame, so it is turned into the ground frame before
    // it is subtracted. The product takes sensor vectors to the reference frame by the inverse,
    // then to the ground.
    return {referenceCentre - geocamera::rotateByQuaternion(referenceRotation, leverArm),
            multiply(referenceRotation, inverse)};
}

} // namespace

Eigen::Vector2d projectWorldPoint(const Eigen::Vector3d& point, const Eigen::Vector3d& centre,
                                  const Eigen::Vector4d& rotation, geocamera::CameraKind kind,
                                  const geocamera::CameraInternals& internals)
{
    const Eigen::Vector3d p = geocamera::toCameraFrame(point, centre, rotation);
    // The camera model gets the point scaled to depth 1, so (2, 4, 8) goes in as (0.25, 0.5, 1).
    return geocamera::projectCameraPoint(kind, internals, Eigen::Vector3d(p.x() / p.z(), p.y() / p.z(), 1.0));
}

RollingShutterPixel projectRollingShutter(const Eigen::Vector3d& point, const Eigen::Vector3d& centre,
                                          const Eigen::Vector4d& rotation, geocamera::CameraKind kind,
                                          const geocamera::CameraInternals& internals, const Eigen::Vector3d& motion,
                                          std::int64_t imageHeight)
{
    // Rows map linearly to [-1, 1]: with a height of 1001 the scale is 0.002, so row 0 gives -1,
    // row 500 gives 0 and row 1000 gives 1. The height must be above 1.
    const double rowScale = 2.0 / static_cast<double>(imageHeight - 1);
    // Two searches start from the first and the last row. The centre lies at centre - motion for
    // the first row and at centre + motion for the last.
    double d = -1.0, e = 1.0;
    Eigen::Vector2d a, b;
    for (int round = 0; round < 10; ++round) {
        a = projectWorldPoint(point, centre + d * motion, rotation, kind, internals);
        b = projectWorldPoint(point, centre + e * motion, rotation, kind, internals);
        d = a.y() * rowScale - 1.0;
        e = b.y() * rowScale - 1.0;
        if (std::abs(a.y() - b.y()) < 1e-5)
            break;
    }
    // The searches may end a little apart, and their mean is taken if the offsets differ by at
    // most 0.1, which is 50 rows at a height of 1001. A NaN offset fails this test too and ends in
    // the NaN pixel below.
    if (std::abs(e - d) <= 0.1)
        return {(a + b) / 2.0, true};
    return {Eigen::Vector2d::Constant(std::numeric_limits<double>::quiet_NaN()), false};
}

Eigen::Vector2d projectThroughRigSensor(const Eigen::Vector3d& point, const Eigen::Vector3d& referenceCentre,
                                        const Eigen::Vector4d& referenceRotation, geocamera::CameraKind kind,
                                        const geocamera::CameraInternals& internals, const Eigen::Vector3d& leverArm,
                                        const Eigen::Vector4d& relativeRotation)
{
    const auto pose = rigSensorPose(referenceCentre, referenceRotation, leverArm, relativeRotation);
    return projectWorldPoint(point, pose.centre, pose.rotation, kind, internals);
}

Eigen::Vector2d projectThroughRigSensorRollingShutter(const Eigen::Vector3d& point,
                                                      const Eigen::Vector3d& referenceCentre,
                                                      const Eigen::Vector4d& referenceRotation,
                                                      geocamera::CameraKind kind,
                                                      const geocamera::CameraInternals& internals,
                                                      const Eigen::Vector3d& leverArm,
                                                      const Eigen::Vector4d& relativeRotation,
                                                      const Eigen::Vector3d& motion, std::int64_t imageHeight)
{
    const auto pose = rigSensorPose(referenceCentre, referenceRotation, leverArm, relativeRotation);
    // The converged flag is dropped here, so a caller recognises a failed search by the NaN pixel.
    return projectRollingShutter(point, pose.centre, pose.rotation, kind, internals, motion, imageHeight).pixel;
}

} // namespace corv::stitching
