#pragma once

#include "stitching/Blender.h"
#include "stitching/ColorBalanceParameters.h"
#include "stitching/colorCorrection.h"
#include "stitching/groundModelDsm.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace corv::stitching {

// Multiplies every sampled value of every layer, in place, by its camera's exposure factor and
// colour gain at the pixel's normalised image coordinates; integer values are clamped to the
// type's non-negative range and rounded, negative floats become 0. Pixels without a camera stay.
// False when the progress callback cancelled; the first worker exception is rethrown.
// Ground: DsmGroundModel (image point from the height) or MeshGroundModel (cached face mappings).
template <class T, class Ground>
bool correctLayerColors(std::vector<image::Image<T>>& layers, const CameraMap& cameras,
                        const std::vector<colorbalance::BandColorCorrection>& corrections,
                        const std::vector<CameraIndexPlane>& cameraIndexPlanes, const Ground& ground,
                        const MeshTileCache& faceMappingCache, const std::function<bool(float)>& progress,
                        bool removeAxisOffset, std::size_t threadCount);

// The finished tile: corrected layers (when there are corrections) mixed by the blender, the alpha
// band cleared where no camera covers a pixel, and the covered pixels added to the run's count.
// 0 when blended, 1 when the correction was cancelled (nothing blended then).
template <class T, class Ground>
int balanceAndBlendTile(image::Image<T>& output, const std::vector<CameraIndexPlane>& cameraIndexPlanes,
                        std::vector<image::Image<T>>& layers, const CameraMap& cameras,
                        const std::vector<colorbalance::BandColorCorrection>& corrections,
                        const colorbalance::ColorBalanceParameters& colorBalance, Blender<T>& blender,
                        const std::function<bool(float)>& progress, std::size_t threadCount, const Ground& ground,
                        const MeshTileCache& faceMappingCache, std::atomic<std::uint64_t>& coveredPixelCount);
// The CPU stitching's name for it.
template <class T, class Ground>
int balanceAndBlend(image::Image<T>& output, const std::vector<CameraIndexPlane>& cameraIndexPlanes,
                    std::vector<image::Image<T>>& layers, const CameraMap& cameras,
                    const std::vector<colorbalance::BandColorCorrection>& corrections,
                    const colorbalance::ColorBalanceParameters& colorBalance, Blender<T>& blender,
                    const std::function<bool(float)>& progress, std::size_t threadCount, const Ground& ground,
                    const MeshTileCache& faceMappingCache, std::atomic<std::uint64_t>& coveredPixelCount)
{
    return balanceAndBlendTile(output, cameraIndexPlanes, layers, cameras, corrections, colorBalance, blender,
                               progress, threadCount, ground, faceMappingCache, coveredPixelCount);
}

} // namespace corv::stitching
