#pragma once

#include "kwarel_calibration_features/DescMat.h"
#include "kwarel_calibration_features/Keypoint.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kwarel::calibration {

struct GradientLevel {
    FloatImage gradientMagnitude;
    FloatImage gradientOrientation; // radians in [-pi, pi]
};
// Per octave a list of levels; level 0 of every octave carries no gradients.
using GradientPyramid = std::vector<std::vector<GradientLevel>>;

// Fills row i of out for every keypoint whose octave and level (1 or above) have gradients; other
// rows stay as they were. Positions and sizes are scaled by imageScale / 2^octave. floatOutput
// stores the 128 values, otherwise their 128-bit LDAH code.
void computeSiftLdahDescriptors(DescMat& out, const KeypointList& keypoints, const GradientPyramid& octaves,
                                float imageScale, bool floatOutput, bool rootSift);
// Gradient histogram of 4 x 4 cells of 8 orientations, clipped at 0.2 of the norm and normalised
// (L2, or RootSIFT).
std::array<float, 128> computeSiftDescriptor(float angle, float sigma, float row, float column,
                                             const FloatImage& magnitude, const FloatImage& orientation, bool rootSift);
void accumulateDescriptorHistogram(float h[128], float angle, float sigma, float row, float column,
                                   const FloatImage& magnitude, const FloatImage& orientation);
void addTrilinear(float h[128], float weight, float orientation, float rowBin, float columnBin);
// Projection and thresholds: bit k is set when (P h)_k + t_k <= 0.
void ldahBinarise(const float h[128], std::uint64_t code[2]);

} // namespace kwarel::calibration
