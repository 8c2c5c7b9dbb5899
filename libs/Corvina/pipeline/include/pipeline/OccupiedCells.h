#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

namespace corv::pipeline {

// The square cells of `cellSize` metres in (x, y) that hold at least one finite point: where a
// point cloud is present at that scale.
class OccupiedCells {
public:
    OccupiedCells() = default;
    // std::invalid_argument for a cell size that is not positive.
    OccupiedCells(double cellSize, const std::vector<Eigen::Vector3f>& points);

    bool empty() const { return cells_.empty(); }
    // The cell of (x, y) or one of the eight around it holds a point.
    bool covers(double x, double y) const;

private:
    struct Hash {
        std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& c) const noexcept
        {
            return std::hash<std::int64_t>{}(c.first * 73856093LL ^ c.second * 19349663LL);
        }
    };

    double cellSize_ = 1.0;
    std::unordered_set<std::pair<std::int64_t, std::int64_t>, Hash> cells_;
};

} // namespace corv::pipeline
