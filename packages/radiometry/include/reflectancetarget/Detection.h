#pragma once

#include "radiometry/Enums.h"
#include "reflectancetarget/Payloads.h"
#include "reflectancetarget/Reflectance.h"
#include "reflectancetarget/TargetPose.h"

#include <variant>

namespace kwarel::reflectancetarget {

using radiometry::optical::ReflectanceTargetFailureReason;
using radiometry::optical::ReflectanceTargetType;

struct ReflectArea {
    PixelPolygon pixelPolygon;  // empty when a corner is not visible
    ReflectanceDescription reflectance;
};

struct TargetObservation {
    ReflectanceTargetType type = ReflectanceTargetType::Custom;
    std::string identifier;
    Eigen::Vector3d orientation = Eigen::Vector3d::Zero();  // omega, phi, kappa
    Eigen::Vector3f position = Eigen::Vector3f::Zero();
    float metersPerPixel = 0.0f;
    std::vector<ReflectArea> reflectAreas;
};

// Alternative 0 the reason the image cannot serve, 1 the observed card.
using TargetDetectionResult = std::variant<ReflectanceTargetFailureReason, TargetObservation>;

// Finds a known card in an 8-bit image of a camera, its pose, reflect area and reflectance.
// Errors outside the documented failure reasons propagate.
TargetDetectionResult detectTarget(const SensorDescription& sensor, const ShutterModel& shutter, const GreyImage& image);

} // namespace kwarel::reflectancetarget
