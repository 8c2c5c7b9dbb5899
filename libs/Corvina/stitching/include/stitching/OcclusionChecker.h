#pragma once

#include <Eigen/Core>

#include <array>
#include <cstdint>

namespace corv::stitching {

enum class OcclusionResult { Visible = 0, Occluded = 1 };

// Visibility of straight segments over one DSM tile: a six-level maximum-height pyramid and a
// ray march that crosses low regions in coarse cells. Immutable after construction; checkRay may
// be called from many threads at once.
class SingleTileOcclusionChecker {
public:
    using Heights = Eigen::Array<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
    struct Level {
        Heights heights;
        Eigen::Matrix3d pixelToWorld;
        Eigen::Matrix3d worldToPixel;
    };
    static constexpr int levelCount = 6;

    // heights: the tile whose top-left pixel is (colOffset, rowOffset) of the raster that
    // rasterTransform maps from pixels (col, row, 1) to the world.
    SingleTileOcclusionChecker(Heights heights, const Eigen::Matrix3d& rasterTransform, std::int64_t colOffset,
                               std::int64_t rowOffset);

    // Occluded when a height cell lies at or above the segment between a and b; the cell under
    // the lower end is not tested (that end lies on the surface). Non-finite heights never block.
    OcclusionResult checkRay(Eigen::Vector3d a, Eigen::Vector3d b) const;

    const std::array<Level, levelCount>& levels() const { return levels_; }
    std::int64_t maxSteps() const { return maxSteps_; }

private:
    std::array<Level, levelCount> levels_;
    double meanPixelSize_ = 0.0;
    std::int64_t maxSteps_ = 0;
};

// Maximum of each factor × factor block (partial blocks at the edges); non-finite values count as
// the lowest finite float.
SingleTileOcclusionChecker::Heights maxPool(const SingleTileOcclusionChecker::Heights& input, int factor);

} // namespace corv::stitching
