#include "stitching/OcclusionChecker.h"

#include <Eigen/LU>

#include <algorithm>
#include <cmath>
#include <limits>

namespace corv::stitching {
namespace {

using Level = SingleTileOcclusionChecker::Level;

Eigen::Vector2d pixelAt(const Level& level, const Eigen::Vector3d& p)
{
    const auto& w = level.worldToPixel;
    return {p.x() * w(0, 0) + w(0, 2), p.y() * w(1, 1) + w(1, 2)};
}

// Horizontal distance along the ray for one pixel in x and in y (signed, infinite when parallel).
Eigen::Vector2d crossingDistances(const Level& level, const Eigen::Vector3d& d3)
{
    return {1.0 / (d3.x() * level.worldToPixel(0, 0)), 1.0 / (d3.y() * level.worldToPixel(1, 1))};
}

// Where the ray leaves the level's cell that holds p.
Eigen::Vector3d cellExit(const Eigen::Vector3d& p, const Eigen::Vector3d& d3, const Eigen::Vector2d& tDelta,
                         const Level& level)
{
    const Eigen::Vector2d px = pixelAt(level, p);
    const double bx = tDelta.x() >= 0.0 ? std::ceil(px.x()) : std::floor(px.x());
    const double by = tDelta.y() >= 0.0 ? std::ceil(px.y()) : std::floor(px.y());
    const double tx = tDelta.x() * (bx - px.x());
    const double ty = tDelta.y() * (by - px.y());
    const double t = (std::isfinite(tDelta.y()) && ty < tx) ? ty : tx;
    return p + t * d3;
}

} // namespace

SingleTileOcclusionChecker::Heights maxPool(const SingleTileOcclusionChecker::Heights& input, int factor)
{
    const auto rows = static_cast<Eigen::Index>(std::ceil(static_cast<float>(input.rows()) / static_cast<float>(factor)));
    const auto cols = static_cast<Eigen::Index>(std::ceil(static_cast<float>(input.cols()) / static_cast<float>(factor)));
    constexpr float lowest = std::numeric_limits<float>::lowest();
    SingleTileOcclusionChecker::Heights out = SingleTileOcclusionChecker::Heights::Constant(rows, cols, lowest);
    for (Eigen::Index r = 0; r < input.rows(); ++r)
        for (Eigen::Index c = 0; c < input.cols(); ++c) {
            const float v = input(r, c);
            float& cell = out(r / factor, c / factor);
            if (std::isfinite(v) && v > cell)
                cell = v;
        }
    return out;
}

SingleTileOcclusionChecker::SingleTileOcclusionChecker(Heights heights, const Eigen::Matrix3d& rasterTransform,
                                                       std::int64_t colOffset, std::int64_t rowOffset)
{
    Level& base = levels_[0];
    base.pixelToWorld = rasterTransform / rasterTransform(2, 2);
    const Eigen::Vector3d p =
        rasterTransform * Eigen::Vector3d(static_cast<double>(colOffset), static_cast<double>(rowOffset), 1.0);
    base.pixelToWorld(0, 2) = p.x() / p.z();
    base.pixelToWorld(1, 2) = p.y() / p.z();
    base.worldToPixel = base.pixelToWorld.inverse();
    base.heights = std::move(heights);
    meanPixelSize_ = (std::abs(base.pixelToWorld(0, 0)) + std::abs(base.pixelToWorld(1, 1))) / 2.0;
    maxSteps_ = 10 * std::max<std::int64_t>(base.heights.rows(), base.heights.cols());
    for (int l = 1; l < levelCount; ++l) {
        Level& level = levels_[l];
        level.heights = maxPool(levels_[l - 1].heights, 4);
        level.pixelToWorld = levels_[l - 1].pixelToWorld;
        level.pixelToWorld(0, 0) *= 4.0;
        level.pixelToWorld(1, 1) *= 4.0;
        level.worldToPixel = level.pixelToWorld.inverse();
    }
}

OcclusionResult SingleTileOcclusionChecker::checkRay(Eigen::Vector3d a, Eigen::Vector3d b) const
{
    if (b.z() > a.z())
        std::swap(a, b);
    const Eigen::Vector3d d = b - a;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-12)
        return OcclusionResult::Visible;
    const Eigen::Vector2d u(d.x() / len, d.y() / len);
    const Eigen::Vector3d d3(u.x(), u.y(), d.z() / len);
    const Eigen::Vector3d stepVector = 0.001 * meanPixelSize_ * d3;

    int level = levelCount - 1;
    auto spansCells = [&](int l) {
        const auto& w = levels_[l].worldToPixel;
        const double x = d.x() * w(0, 0), y = d.y() * w(1, 1);
        return x * x + y * y >= 2.0;
    };
    while (level > 0 && !spansCells(level))
        --level;
    const int climbLimit = std::min(level, levelCount - 1);

    const Eigen::Vector3d stop = cellExit(b - stepVector, -d3, -crossingDistances(levels_[0], d3), levels_[0]);
    if (maxSteps_ <= 1)
        return OcclusionResult::Visible;
    std::array<Eigen::Vector2d, levelCount - 1> mark{};
    Eigen::Vector2d tDelta = crossingDistances(levels_[level], d3);
    Eigen::Vector3d cur = a;
    for (std::int64_t step = 0; step < maxSteps_ - 1; ++step) {
        if (!((cur.head<2>() - stop.head<2>()).dot(u) < 0.0))
            return OcclusionResult::Visible;
        const Level& current = levels_[level];
        const Eigen::Vector3d exit = cellExit(cur, d3, tDelta, current);
        const Eigen::Vector2d px = pixelAt(current, cur);
        const auto col = static_cast<std::int64_t>(px.x());
        const auto row = static_cast<std::int64_t>(px.y());
        bool clear = col >= current.heights.cols() || row >= current.heights.rows() || std::min(col, row) < 0;
        if (!clear) {
            const float h = current.heights(row, col);
            clear = !std::isfinite(h) || exit.z() > h;
        }
        if (clear) {
            cur = exit + stepVector;
            if (level < climbLimit) {
                const double along = (cur.head<2>() - mark[static_cast<std::size_t>(level)]).dot(u);
                if (!(along < 0.0)) {
                    ++level;
                    tDelta = crossingDistances(levels_[level], d3);
                }
            }
        } else if (level == 0) {
            return OcclusionResult::Occluded;
        } else {
            --level;
            tDelta = crossingDistances(levels_[level], d3);
            if (level < climbLimit)
                mark[static_cast<std::size_t>(level)] = exit.head<2>() + stepVector.head<2>();
        }
    }
    return OcclusionResult::Visible;
}

} // namespace corv::stitching
