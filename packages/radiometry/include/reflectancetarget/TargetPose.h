#pragma once

#include "reflectancetarget/Markers.h"

#include "kwarel_calibration_types/CameraParameter.h"

#include <memory>
#include <optional>

namespace kwarel {
class CalibCamera;
}

namespace kwarel::reflectancetarget {

using ShutterModel = camera::ShutterParameters;
using PixelPolygon = std::vector<Eigen::Vector2i>;

// The camera in the card's frame: centre (metres) and photogrammetric omega, phi, kappa.
struct TargetPose {
    Eigen::Vector3d position = Eigen::Vector3d::Zero();
    Eigen::Vector3d angles = Eigen::Vector3d::Zero();
};

// Unit viewing rays in the camera frame, or an empty list when some point has none.
Points3 computeBearings(const Points2& imagePoints, const SensorDescription& sensor, const ShutterModel& shutter);
// Minimal P3P solution on correspondences 0-2, chosen by correspondence 3; throws
// std::invalid_argument for mismatched or too few points, std::runtime_error without a solution.
TargetPose estimatePose(const Points3& bearings, const Points3& targetPoints);
// Index of the candidate [R|t] (R camera to target, t the centre) that best explains the fourth ray.
size_t pickP3PSolution(const std::vector<Eigen::Matrix<double, 3, 4>>& candidates, const Eigen::Vector3d& bearing,
                       const Eigen::Vector3d& targetPoint);
// Robust refinement over all correspondences (Gaussian-plus-uniform residuals, rescaled passes).
TargetPose refinePose(const Points2& imagePoints, const Points3& targetPoints, const SensorDescription& sensor,
                      const ShutterModel& shutter, const TargetPose& initial);
PixelPolygon projectReflectArea(const SensorDescription& sensor, const ShutterModel& shutter, const Points3& area,
                                const TargetPose& pose);
Points2 bearingsToPixels(const Points3& bearings, const SensorDescription& sensor, const ShutterModel& shutter);
// Length of the closed 3-D path over the length of the closed 2-D path.
std::optional<float> metersPerPixel(const Points2& points, const Points3& targetPoints);

// The camera record of a sensor, a shutter and a pose, with image id 0.
camera::CameraParameters cameraRecord(const SensorDescription& sensor, const ShutterModel& shutter,
                                      const TargetPose& pose);

// One refinement: the state of the passes over a camera built for it.
struct PoseRefinement {
    PoseRefinement(const Points2& imagePoints, const Points3& targetPoints, std::shared_ptr<CalibCamera> camera);
    void updateScale();
    TargetPose solve();

    const Points2* imagePoints;
    const Points3* targetPoints;
    std::shared_ptr<CalibCamera> camera;
    double scale = 0.0;  // the current squared residual scale
};

} // namespace kwarel::reflectancetarget
