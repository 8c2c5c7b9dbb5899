/*
 * Tells whether a position lies on an enabled mesh face with enough measurements, starting each
 * search from the face found last.
 */
#include "pipeline/MeasuredMeshFaces.h"

#include <algorithm>
#include <cmath>

namespace corv::pipeline {

bool MeasuredMeshFaces::known() const
{
    return std::any_of(mesh_.faces().begin(), mesh_.faces().end(),
                       [](const auto& entry) { return !entry.second.measurements.empty(); });
}

bool MeasuredMeshFaces::covers(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y) || mesh_.faces().empty())
        return false;
    const std::uint64_t face = mesh_.locateFace(Eigen::Vector3d(x, y, 0.0), hint_);
    // Face 0 means no face was found; hint_ then keeps the last hit.
    if (face == 0)
        return false;
    hint_ = face;
    const auto& payload = mesh_.faces().at(face);
    // Even a minimum_ of 0 requires one measurement.
    return payload.enabled && payload.measurements.size() >= std::max<std::uint64_t>(minimum_, 1);
}

} // namespace corv::pipeline
