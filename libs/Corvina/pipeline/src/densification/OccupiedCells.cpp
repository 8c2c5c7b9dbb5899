#include "pipeline/OccupiedCells.h"

#include <cmath>
#include <stdexcept>

namespace corv::pipeline {

OccupiedCells::OccupiedCells(double cellSize, const std::vector<Eigen::Vector3f>& points) : cellSize_(cellSize)
{
    if (!(cellSize > 0.0) || !std::isfinite(cellSize))
        throw std::invalid_argument("OccupiedCells : cell size must be positive");
    cells_.reserve(points.size() / 4 + 1);
    for (const auto& p : points)
        if (p.allFinite())
            cells_.emplace(static_cast<std::int64_t>(std::floor(p.x() / cellSize_)),
                           static_cast<std::int64_t>(std::floor(p.y() / cellSize_)));
}

bool OccupiedCells::covers(double x, double y) const
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    const auto cx = static_cast<std::int64_t>(std::floor(x / cellSize_));
    const auto cy = static_cast<std::int64_t>(std::floor(y / cellSize_));
    for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dx = -1; dx <= 1; ++dx)
            if (cells_.count({cx + dx, cy + dy}))
                return true;
    return false;
}

} // namespace corv::pipeline
