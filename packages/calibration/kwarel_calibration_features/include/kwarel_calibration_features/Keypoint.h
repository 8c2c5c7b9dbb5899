#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <vector>

namespace kwarel::calibration {

// Single-channel row-major images handed to detectors, extractors and transforms;
// element (r, c) lies at r * cols + c.
using FloatImage = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using ByteImage = Eigen::Matrix<std::uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// Stored keypoint of a feature set, also the 12-byte layout of the feature files.
struct Keypoint {
    float x = 0.0f;     // column in pixels of the whole image
    float y = 0.0f;     // row in pixels of the whole image
    float scale = 0.0f; // detector scale
};
static_assert(sizeof(Keypoint) == 12);
using FeaturePoint = Keypoint;

// Keypoint as found by a detector. Same 24-byte layout as the GPU library's KwcKeypoint (two
// bytes of padding at the end), so a vector of these can serve as its output storage.
struct DetectedKeypoint {
    float x = 0.0f;           // column in full-resolution pixels
    float y = 0.0f;           // row in full-resolution pixels
    float size = 7.0f;        // Gaussian sigma in full-resolution pixels
    float angle = 0.0f;       // orientation in radians
    float response = -1.0f;   // detector strength
    std::uint8_t octave = 0;  // pyramid octave
    std::uint8_t level = 0;   // difference-of-Gaussians level inside the octave
};
static_assert(sizeof(DetectedKeypoint) == 24);

using KeypointList = std::vector<DetectedKeypoint>;

} // namespace kwarel::calibration
