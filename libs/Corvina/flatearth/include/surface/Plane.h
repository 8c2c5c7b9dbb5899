#pragma once

#include <Eigen/Core>

namespace corv::surface {

// A point X lies on the plane when normal . X = distance.
struct Plane {
    Eigen::Vector3d normal = Eigen::Vector3d::Zero();
    double distance = 0.0;

    // The plane through three points: the unit normal of (p1 - p0) x (p2 - p0) (left zero for
    // points on one line) and the distance normal . p0.
    static Plane throughPoints(const Eigen::Vector3d& p0, const Eigen::Vector3d& p1, const Eigen::Vector3d& p2)
    {
        const Eigen::Vector3d u = p1 - p0, v = p2 - p0;
        Plane plane;
        plane.normal = Eigen::Vector3d(u.y() * v.z() - u.z() * v.y(), u.z() * v.x() - u.x() * v.z(),
                                       u.x() * v.y() - u.y() * v.x());
        const double length = plane.normal.norm();
        if (length > 0.0) plane.normal /= length;
        plane.distance = plane.normal.dot(p0);
        return plane;
    }
};

} // namespace corv::surface
