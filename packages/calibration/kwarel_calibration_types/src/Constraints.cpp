/*
 * Turns the axis number of an orientation constraint into a unit vector: 1, 2 and 3 give X, Y and
 * Z, and any other value gives the zero vector instead of an error.
 */
#include "kwarel_calibration_types/Constraints.h"

namespace kwarel::calibration {

Eigen::Vector3d types::OrientationConstraint::axisVector() const {
  switch (axis) {
    case 1: return Eigen::Vector3d::UnitX();
    case 2: return Eigen::Vector3d::UnitY();
    case 3: return Eigen::Vector3d::UnitZ();
    default: return Eigen::Vector3d::Zero();
  }
}

}  // namespace kwarel::calibration
