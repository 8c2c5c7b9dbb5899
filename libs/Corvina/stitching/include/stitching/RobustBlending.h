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

// Robust weighted mean of the layers into output on numThreads threads; false when cancelled.
template <class T>
bool blendInliers(const std::vector<image::Image<T>>& layers, const std::vector<WeightPlane>& weightPlanes,
                  image::Image<T>& output, std::size_t numThreads);
// Band 0: usable samples; band 1: inliers (1 below three samples). Pixels without samples stay.
template <class T>
void generateDebugImage(const std::vector<image::Image<T>>& layers, const std::vector<WeightPlane>& weightPlanes,
                        image::Image<T>& output, std::size_t numThreads);

// The moving-objects debug tile directory/moving_objects_debug_<column>_<row>.tif; its path is
// appended to outputs.
template <class T>
void writeMovingObjectsDebug(const Tiler& tiler, std::uint64_t tileIndex, const Blender<T>& tileBlender,
                             const std::vector<image::Image<T>>& layers, const std::string& directory,
                             std::vector<std::string>& outputs, std::size_t numThreads);

} // namespace corv::stitching
