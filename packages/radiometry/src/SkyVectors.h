#pragma once
// The up axis of the coordinate system and the cosine of two vectors, which the sky-sensor
// geometry and the sky models share.

#include "radiometry/Types.h"

#include <Eigen/Core>

namespace kwarel::radiometry::optical {

Eigen::Vector3d upOf(const CoordinateSystemInfo& system);
double cosineBetween(const Eigen::Vector3d& a, const Eigen::Vector3d& b);

} // namespace kwarel::radiometry::optical
