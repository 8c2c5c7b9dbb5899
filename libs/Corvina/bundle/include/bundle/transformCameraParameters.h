#pragma once

#include "bundle/CameraInternals.h"

#include <Eigen/Core>

#include <cstdint>
#include <functional>

namespace corv::bundle {

// Refits a camera's internals after a map of its normalised image coordinates: a grid of pixels is
// turned into rays under the source internals, mapped, and new internals of the same kind are fitted
// to show each mapped ray at its pixel. The starting internals seed the fit and come back when no fit
// is made (spherical cameras, other kinds) or it fails. imageSize holds rows then columns.
geocamera::CameraInternals transformCameraParameters(geocamera::CameraKind kind,
                                                     const geocamera::CameraInternals& source,
                                                     const std::int64_t* imageSize,
                                                     const std::function<Eigen::Vector2d(const Eigen::Vector2d&)>& map,
                                                     const geocamera::CameraInternals& start);

} // namespace corv::bundle
