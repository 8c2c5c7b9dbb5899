#pragma once

#include <Eigen/Core>

namespace corv::surface {

// A point X lies on the plane when normal . X = distance.
struct Plane {
    Eigen::Vector3d normal = Eigen::Vector3d::Zero();
    double distance = 0.0;
};

} // namespace corv::surface
