#pragma once

#include "image/Image.h"
#include "stitching/Blender.h"
#include "stitching/Tiler.h"

#include <cstddef>
#include <string>
#include <vector>

namespace corv::stitching {

using ObservationMatrix = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic>;

// Value of rank floor(n / 2) of the first n values of each row (the upper middle for even n).
Eigen::VectorXf rowMedians(ObservationMatrix& values, std::size_t n);

// Flags observation k (column k of the first n) when every band lies strictly within
// median ± threshold × median absolute deviation. scratch: a matrix of the observations' shape.
void markInliers(const ObservationMatrix& observations, ObservationMatrix& scratch, std::size_t n,
                 std::vector<std::uint8_t>& mask, float threshold);
// The same inlier test under the name the blenders use (samples, work matrix, n, mask, factor k).
inline void robustInlierMask(const ObservationMatrix& samples, ObservationMatrix& work, std::size_t n,
                             std::vector<std::uint8_t>& mask, float k)
{
    markInliers(samples, work, n, mask, k);
}
// And under the name of the robust inlier blending (samples, work matrix, n, flags, factor).
inline void robustInlierFlags(const ObservationMatrix& samples, ObservationMatrix& work, std::size_t n,
                              std::vector<std::uint8_t>& flags, float factor)
{
    markInliers(samples, work, n, flags, factor);
}

// One pixel of the robust blend from its n gathered samples (columns of samples, weights):
// below minSamples every band takes the first sample; otherwise the outliers of
// robustInlierMask (factor 3) lose their weight while an inlier is left, and every band becomes
// the weighted mean. Integer pixel types store the nearest integer, halves away from zero.
template <class T>
void robustWeightedMean(image::Image<T>& output, std::int64_t row, std::int64_t col, std::size_t n,
                        std::size_t minSamples, std::size_t bands, const ObservationMatrix& samples,
                        ObservationMatrix& work, std::vector<std::uint8_t>& mask, std::vector<float>& weights);
// The robust inlier blending's name for it: the per-pixel finish.
template <class T>
void finishInlierPixel(image::Image<T>& output, std::int64_t row, std::int64_t col, std::size_t n,
                       std::size_t minSamples, std::size_t bands, const ObservationMatrix& samples,
                       ObservationMatrix& work, std::vector<std::uint8_t>& mask, std::vector<float>& weights)
{
    robustWeightedMean(output, row, col, n, minSamples, bands, samples, work, mask, weights);
}

// Robust weighted mean of the layers into output, rows spread over numThreads threads (the
// caller's alone for 1); false when cancelled. The first worker exception is rethrown.
template <class T>
bool robustBlend(const std::vector<image::Image<T>>& layers, const std::vector<WeightPlane>& weightPlanes,
                 image::Image<T>& output, std::size_t numThreads);

// The moving-objects debug tile directory/moving_objects_debug_<column>_<row>.tif (band 0: usable
// samples, band 1: inliers, 1 below three samples); its path is appended to outputs.
template <class T>
void writeMovingObjectsDebug(const Tiler& tiler, std::uint64_t tileIndex, const Blender<T>& tileBlender,
                             const std::vector<image::Image<T>>& layers, const std::string& directory,
                             std::vector<std::string>& outputs, std::size_t numThreads);

} // namespace corv::stitching
