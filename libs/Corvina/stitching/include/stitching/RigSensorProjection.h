#pragma once

#include "bundle/CameraInternals.h"

#include <Eigen/Core>

#include <cstdint>

namespace corv::stitching {

// Quaternions are (x, y, z, w) and turn camera-frame vectors into ground-frame vectors.

// Pixel of a ground point: camera frame, division by the depth (no depth test), projection.
Eigen::Vector2d projectWorldPoint(const Eigen::Vector3d& point, const Eigen::Vector3d& centre,
                                  const Eigen::Vector4d& rotation, geocamera::CameraKind kind,
                                  const geocamera::CameraInternals& internals);

struct RollingShutterPixel {
    Eigen::Vector2d pixel;
    bool settled = false;
};
// The pixel of a camera moving by d × motion while its rows are read, d from -1 (first row) to 1.
RollingShutterPixel projectRollingShutter(const Eigen::Vector3d& point, const Eigen::Vector3d& centre,
                                          const Eigen::Vector4d& rotation, geocamera::CameraKind kind,
                                          const geocamera::CameraInternals& internals, const Eigen::Vector3d& motion,
                                          std::int64_t imageHeight);

Eigen::Vector2d projectThroughRigSensor(const Eigen::Vector3d& point, const Eigen::Vector3d& referenceCentre,
                                        const Eigen::Vector4d& referenceRotation, geocamera::CameraKind kind,
                                        const geocamera::CameraInternals& internals, const Eigen::Vector3d& leverArm,
                                        const Eigen::Vector4d& relativeRotation);
// (NaN, NaN) when the rolling-shutter solution does not settle.
Eigen::Vector2d projectThroughRigSensorRollingShutter(const Eigen::Vector3d& point,
                                                      const Eigen::Vector3d& referenceCentre,
                                                      const Eigen::Vector4d& referenceRotation,
                                                      geocamera::CameraKind kind,
                                                      const geocamera::CameraInternals& internals,
                                                      const Eigen::Vector3d& leverArm,
                                                      const Eigen::Vector4d& relativeRotation,
                                                      const Eigen::Vector3d& motion, std::int64_t imageHeight);

} // namespace corv::stitching
