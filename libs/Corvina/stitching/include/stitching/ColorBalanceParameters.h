#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corv::colorbalance {

// Colour-balance settings of one composition (section "color_balance" of the stitching
// configuration), with their defaults.
struct ColorBalanceParameters {
    bool enable = true;
    bool computeMapping = false; // also compute the camera mapping while balancing
    std::string debug_tiles_path;
    bool vertical_center = false;
    std::string sample_image_path;
    std::size_t maxSamplingStride = 100;
    std::size_t minSamplingStride = 1;
    std::size_t minSamplePoints = 50000;
    std::size_t sample_grid_stride = 0;
    float minKernelRadius = 5.0f;  // least sampling kernel radius, image pixels
    float maxKernelRadius = 40.0f; // largest sampling kernel radius, image pixels
    float sampling_kernel_radius = 0.0f;
    std::uint32_t max_observations = 20;
    bool maxObservationsGiven = false; // "max_observations" was in the configuration
    bool sample_vertical_point = true;
    std::uint64_t num_nearest_observations = 2;
    bool robust = true;

    // Grid stride in output pixels for a run of pixelCount pixels at gsd metres per pixel: about
    // 2.5 m, within [minSamplingStride, maxSamplingStride] and coarse enough for minSamplePoints
    // points, unless sample_grid_stride fixes it. A GSD that is not a positive number gives
    // maxSamplingStride.
    std::size_t samplingStride(std::uint64_t pixelCount, double gsd) const;
    // Kernel radius in image pixels: 0.75 of half the grid spacing, within [minKernelRadius,
    // maxKernelRadius], unless sampling_kernel_radius fixes it.
    float kernelRadius(double sampleSpacing, double imageGsd) const;
};

} // namespace corv::colorbalance
