#include "pipeline/Densification.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_set>

namespace corv::pipeline {

namespace {

// How far a tie point may lie below the dense ground and above the dense cloud's top, in metres:
// a few metres of terrain the dense cloud missed, and the tallest canopy over its clearings.
constexpr double kBelowGround = 5.0;
constexpr double kAboveCloud = 40.0;

struct CellHash {
    std::size_t operator()(const std::pair<int64_t, int64_t>& c) const noexcept
    {
        return std::hash<int64_t>{}(c.first * 73856093LL ^ c.second * 19349663LL);
    }
};

std::pair<int64_t, int64_t> cellOf(double x, double y, double size)
{
    return {static_cast<int64_t>(std::floor(x / size)), static_cast<int64_t>(std::floor(y / size))};
}

void grow(ImageProjection& footprint, const Eigen::Vector3f& point)
{
    footprint.min = footprint.min.cwiseMin(point);
    footprint.max = footprint.max.cwiseMax(point);
    ++footprint.count;
    footprint.mean += (point.cast<double>() - footprint.mean) / static_cast<double>(footprint.count);
}

} // namespace

std::size_t bridgeDenseHoles(const std::vector<SeedTrack>& tracks, double cellSize,
                             std::vector<Eigen::Vector3f>& points, std::map<uint64_t, ImageProjection>& footprints)
{
    if (!(cellSize > 0.0) || !std::isfinite(cellSize))
        throw std::invalid_argument("bridgeDenseHoles : cell size must be positive");
    std::unordered_set<std::pair<int64_t, int64_t>, CellHash> occupied;
    occupied.reserve(points.size());
    std::vector<float> heights;
    heights.reserve(points.size());
    for (const auto& p : points)
        if (p.allFinite()) {
            occupied.insert(cellOf(p.x(), p.y(), cellSize));
            heights.push_back(p.z());
        }
    if (heights.empty()) return 0;
    // Two nearly parallel rays triangulate a tie point far below the ground and far from the
    // cameras; such a point would stretch the frame over empty land. The dense cloud's low
    // percentile is the ground, its high one the top of what it saw.
    const auto percentile = [&heights](double q) {
        auto at = heights.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(heights.size() - 1));
        std::nth_element(heights.begin(), at, heights.end());
        return static_cast<double>(*at);
    };
    const double lowest = percentile(0.01) - kBelowGround;
    const double highest = percentile(0.99) + kAboveCloud;
    const auto covered = [&](const std::pair<int64_t, int64_t>& c) {
        for (int64_t dy = -1; dy <= 1; ++dy)
            for (int64_t dx = -1; dx <= 1; ++dx)
                if (occupied.count({c.first + dx, c.second + dy})) return true;
        return false;
    };
    std::size_t added = 0;
    for (const auto& track : tracks)
    {
        if (track.cameraIds.size() < 2 || !track.position.allFinite()) continue;
        if (track.position.z() < lowest || track.position.z() > highest) continue;
        if (covered(cellOf(track.position.x(), track.position.y(), cellSize))) continue;
        const Eigen::Vector3f point = track.position.cast<float>();
        points.push_back(point);
        ++added;
        for (const uint64_t id : track.cameraIds) grow(footprints[id], point);
    }
    return added;
}

} // namespace corv::pipeline
