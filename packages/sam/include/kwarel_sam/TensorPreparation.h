#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <Eigen/Core>

#include "kwarel_infer/Tensor.h"

namespace kwarel::sam {

// 32-bit pixel words, bytes blue, green, red, alpha in memory order (ARGB32 on little endian).
using ImageMatrix = Eigen::Matrix<uint32_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
// 1 inside the object, 0 outside.
using MaskMatrix = Eigen::Matrix<uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// The encoder's 1 x 3 x 1024 x 1024 input: normalised colours, scaled so the longer side fills
// the square, zero padding below and right. An empty image raises std::invalid_argument.
infer::Tensor preprocessImage(const ImageMatrix& image);

// channels x h x w into the top-left corner of channels x rows x cols, zeros elsewhere.
infer::Tensor padTensor(const infer::Tensor& input, uint64_t rows, uint64_t cols);

// The decoder's six inputs; the points already end with the padding point (label -1).
infer::TensorsMap makeDecoderInputs(const infer::Tensor& embeddings, const std::vector<std::pair<float, float>>& points,
                                    const std::vector<int>& labels, std::pair<uint32_t, uint32_t> imageSize);

// Background clicks (label 0) that lie outside mask m; 0 in selection mode 1.
int countNegativePointsOutside(const infer::TensorsMap& inputs, const infer::TensorsMap& outputs, int mask,
                               int selectionMode, float threshold);

// The candidate mask leaving most background clicks outside, then the best predicted quality.
int selectMask(const infer::TensorsMap& inputs, const infer::TensorsMap& outputs, int selectionMode, float threshold);

// Mask m of the output "masks", 1 where the value reaches the threshold.
MaskMatrix binarizeMask(const infer::TensorsMap& outputs, int mask, float threshold);

}  // namespace kwarel::sam
