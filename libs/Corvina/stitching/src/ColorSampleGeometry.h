#pragma once
// The grid and the weighting of the colour-sample collection, shared by it and its tests.

#include "stitching/Tiler.h"

#include <Eigen/Core>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace corv::colorbalance {

// Trust in one view of a ground point: dz² × max(0.001, min(1, 2 m / ⌊√(W² + H²)⌋)), dz the
// vertical part of the unit direction to the camera and m the distance in pixels of the rounded
// pixel to the nearest border of the W × H image.
double observationWeight(const Eigen::Vector3d& direction, const Eigen::Vector2d& pixel, std::int64_t width,
                         std::int64_t height);

// The grid points of the tile, local to it: the global rows and columns that are D - 1 modulo the
// stride D, in row-major order.
std::vector<std::pair<std::int64_t, std::int64_t>> sampleGridPoints(const stitching::Tiler::TileInfo& tile,
                                                                    std::size_t stride);

} // namespace corv::colorbalance
