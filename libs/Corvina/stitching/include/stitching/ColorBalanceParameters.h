#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corv::colorbalance {

// Colour-balance settings of one composition (section "color_balance" of the stitching
// configuration), with their defaults.
struct ColorBalanceParameters {
    bool enable = true;
    bool auxiliarySwitch = false; // also compute the camera mapping while balancing
    std::string debugTilesPath;
    bool vertical_center = false;
    std::string sampleImagePath;
    std::size_t maxSampleStride = 100;
    std::size_t minSampleStride = 1;
    std::size_t minSamplePoints = 50000;
    std::size_t sampleGridStride = 0;
    float samplingValueA = 5.0f;  // least sampling kernel radius, image pixels
    float samplingValueB = 40.0f; // largest sampling kernel radius, image pixels
    float samplingKernelRadius = 0.0f;
    std::uint32_t max_observations = 20;
    bool maxObservationsGiven = false; // "max_observations" was in the configuration
    bool sampleVerticalPoint = true;
    std::uint64_t num_nearest_observations = 2;
    bool robust = true;

    // Grid stride in output pixels for a run of pixelCount pixels at gsd metres per pixel: about
    // 2.5 m, within [minSampleStride, maxSampleStride] and coarse enough for minSamplePoints
    // points, unless sampleGridStride fixes it. A GSD that is not a positive number gives
    // maxSampleStride.
    std::size_t samplingStride(std::uint64_t pixelCount, double gsd) const;
    // Kernel radius in image pixels: 0.75 of half the grid spacing, within [samplingValueA,
    // samplingValueB], unless samplingKernelRadius fixes it.
    float kernelRadius(double sampleSpacing, double imageGsd) const;
};

} // namespace corv::colorbalance
