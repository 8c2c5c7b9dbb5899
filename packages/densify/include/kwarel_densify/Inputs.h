#pragma once

// What a caller hands to a densification: providers, predicate, callbacks.
#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "kwarel_densify/Settings.h"
#include "kwarel_model/Callbacks.h"

namespace kwarel::densify {

using MaskPixelValue = uint8_t;
// A mask pixel of this value excludes the pixel.
inline constexpr MaskPixelValue kMaskedPixel = 255;

template <typename T>
using ImageMatrix = Eigen::Matrix<T, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using GrayImage = ImageMatrix<uint8_t>;
// Packed pixels: red in bits 16-23, green 8-15, blue 0-7.
using ColorImage = ImageMatrix<uint32_t>;
using MaskImage = ImageMatrix<MaskPixelValue>;

using GrayImageProvider = std::function<bool(uint64_t, GrayImage&)>;
using ColorImageProvider = std::function<bool(uint64_t, ColorImage&)>;
using MaskProvider = std::function<bool(uint64_t, MaskImage&)>;
using RegionOfInterest = std::function<bool(const Eigen::Vector3f&)>;

using LogCallback = model::LogFunction;
using ProgressCallback = std::function<void(double)>;
using CancelCallback = std::function<bool()>;

using Rgb = std::array<uint8_t, 3>;
using Point3 = std::array<float, 3>;
// One batch of at most 1024 points: positions, normals, colours, quality values and, per point,
// the caller's ids of the cameras that see it. The views live for the call only.
using PointsCallback =
    std::function<void(std::span<const Point3>, std::span<const Point3>, std::span<const Rgb>, std::span<const float>,
                       std::span<const std::span<const uint64_t>>)>;

// The seeds: positions and, per seed, the ids of the cameras declared to see it.
struct SeedPoints {
  std::vector<Eigen::Vector3f> positions;
  std::vector<std::vector<uint64_t>> visibleCamerasIds;
};

}  // namespace kwarel::densify
