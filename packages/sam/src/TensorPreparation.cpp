/*
 * Converts between pictures, clicks and the tensors of the segmentation model. On the way in, an
 * image is normalised, scaled and padded to a fixed square, and clicks are scaled by the same
 * factor so that they land on the same content. On the way out, one of four candidate masks is
 * picked and turned into zeros and ones. Choosing a mask maps the clicks back to image pixels, so
 * the scale and the height-first size tensor must agree between makeDecoderInputs and
 * countNegativePointsOutside.
 */
#include "kwarel_sam/TensorPreparation.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "kwarel_infer/Tensor.h"

namespace kwarel::sam {

using infer::check_type;
using infer::Tensor;
using infer::TensorType;

namespace {

constexpr float kSide = 1024.f;
// Ordered red, green, blue on the 0 to 255 scale. A red value of 255 becomes (255 - 123.675) /
// 58.395, about 2.25.
constexpr float kMean[3] = {123.675f, 116.28f, 103.53f};
constexpr float kStd[3] = {58.395f, 57.12f, 57.375f};

// The byte count comes from the shape, not from the vector, so values must hold at least as many
// floats as the shape asks for.
Tensor floatTensor(std::vector<uint64_t> shape, const std::vector<float>& values) {
  Tensor t(TensorType::float32, std::move(shape));
  std::memcpy(t.data.data(), values.data(), t.data.size());
  return t;
}

}  // namespace

Tensor preprocessImage(const ImageMatrix& image) {
  const auto h = static_cast<uint64_t>(image.rows()), w = static_cast<uint64_t>(image.cols());
  // An empty image would make the scale below infinite and the scaled size undefined.
  if (h == 0 || w == 0) throw std::invalid_argument("The image to encode is empty");
  Tensor normalised(TensorType::float32, {3, h, w});
  {
    auto values = check_type<float, 3>(normalised);
    for (uint64_t r = 0; r < h; ++r)
      for (uint64_t c = 0; c < w; ++c) {
        const uint32_t word = image(static_cast<Eigen::Index>(r), static_cast<Eigen::Index>(c));
        // Colours are stored as three separate planes, red first. The top byte of the word, alpha,
        // is not used.
        values(0, r, c) = (static_cast<float>((word >> 16) & 0xFF) - kMean[0]) / kStd[0];
        values(1, r, c) = (static_cast<float>((word >> 8) & 0xFF) - kMean[1]) / kStd[1];
        values(2, r, c) = (static_cast<float>(word & 0xFF) - kMean[2]) / kStd[2];
      }
  }
  // The longer side decides the scale: 2048 x 1536 gives 0.5 and so 1024 x 768, while 512 x 256 is
  // enlarged to 1024 x 512. Fractions are cut off, so a height of 1001 at scale 0.5 becomes 500.
  const float scale = kSide / static_cast<float>(std::max(h, w));
  const auto newH = static_cast<uint64_t>(static_cast<float>(h) * scale);
  const auto newW = static_cast<uint64_t>(static_cast<float>(w) * scale);
  // Padding follows normalisation, so its zeros stand for the mean colour and not for black.
  const Tensor padded = padTensor(infer::resizeTensor(normalised, newH, newW), 1024, 1024);
  Tensor result(TensorType::float32, {1, 3, 1024, 1024});
  // The leading dimension of 1 adds no elements, so the padded data can be copied as one block.
  std::memcpy(result.data.data(), padded.data.data(), result.data.size());
  return result;
}

Tensor padTensor(const Tensor& input, uint64_t rows, uint64_t cols) {
  const auto in = check_type<float, 3>(input);
  const uint64_t channels = input.shape[0], h = input.shape[1], w = input.shape[2];
  // Equal sizes pass. Without this check the copy below would write outside the output.
  if (rows < h || cols < w) throw std::runtime_error("Output rows and columns should be larger than input tensor");
  Tensor output(TensorType::float32, {channels, rows, cols});
  auto out = check_type<float, 3>(output);
  // Rows are copied one at a time because the two tensors differ in row length: padding 1 x 2 x 3
  // to 1 x 4 x 5 copies two rows of 12 bytes, each to the start of an output row.
  for (uint64_t c = 0; c < channels; ++c)
    for (uint64_t r = 0; r < h; ++r) std::memcpy(&out(c, r, 0), &in(c, r, 0), w * sizeof(float));
  return output;
}

infer::TensorsMap makeDecoderInputs(const Tensor& embeddings, const std::vector<std::pair<float, float>>& points,
                                    const std::vector<int>& labels, std::pair<uint32_t, uint32_t> imageSize) {
  const auto [width, height] = imageSize;
  // Matches the scale in preprocessImage. In a 2048 x 1536 image a click at (1000, 600) becomes
  // (500, 300). The longer side must not be zero, as it is the divisor.
  const float s = kSide / static_cast<float>(std::max(width, height));
  const uint64_t n = points.size();
  std::vector<float> coords, labelValues;
  for (const auto& [x, y] : points) {
    coords.push_back(s * x);
    coords.push_back(s * y);
  }
  for (int label : labels) labelValues.push_back(static_cast<float>(label));
  infer::TensorsMap inputs;
  inputs.emplace("point_coords", floatTensor({1, n, 2}, coords));
  inputs.emplace("point_labels", floatTensor({1, labelValues.size()}, labelValues));
  // No earlier mask is handed to the decoder; this tensor and its flag are left as constructed.
  inputs.emplace("mask_input", Tensor(TensorType::float32, {1, 1, 256, 256}));
  inputs.emplace("has_mask_input", Tensor(TensorType::float32, {1}));
  // Height goes first here, the reverse of the (width, height) pair passed in.
  inputs.emplace("orig_im_size", floatTensor({2}, {static_cast<float>(height), static_cast<float>(width)}));
  inputs.emplace("image_embeddings", embeddings);
  return inputs;
}

int countNegativePointsOutside(const infer::TensorsMap& inputs, const infer::TensorsMap& outputs, int mask,
                               int selectionMode, float threshold) {
  // With the same count for each candidate, selectMask decides on predicted quality alone.
  if (selectionMode == 1) return 0;
  const Tensor& masksTensor = outputs.at("masks");
  const auto masks = check_type<float, 4>(masksTensor);
  const Tensor& coordsTensor = inputs.at("point_coords");
  const auto coords = check_type<float, 3>(coordsTensor);
  const auto labels = check_type<float, 2>(inputs.at("point_labels"));
  const auto size = check_type<float, 1>(inputs.at("orig_im_size"));
  const float longest = std::max(size(0), size(1));
  const uint64_t height = masksTensor.shape[2], width = masksTensor.shape[3];
  const uint64_t n = coordsTensor.shape[1];
  int count = 0;
  // Stops before the padding point. Writing i + 1 < n rather than i < n - 1 also keeps an empty
  // list from wrapping around to a huge unsigned bound.
  for (uint64_t i = 0; i + 1 < n; ++i) {
    if (labels(0, i) != 0.f) continue;
    // A click left of or above the image reads column or row 0: a negative float converted to
    // an unsigned index is undefined.
    const float scale = 1.f / 1024.f;
    // Undoes the click scaling: 500 in a 2048-wide image gives 2048 * 500 / 1024 = 1000. Clicks
    // beyond the right or lower edge read the last column or row.
    const auto column = std::min<uint64_t>(width - 1, static_cast<uint64_t>(std::max(0.f, longest * coords(0, i, 0) * scale)));
    const auto row = std::min<uint64_t>(height - 1, static_cast<uint64_t>(std::max(0.f, longest * coords(0, i, 1) * scale)));
    // Strictly below the threshold is outside, the exact counterpart of the >= in binarizeMask.
    if (masks(0, mask, row, column) < threshold) ++count;
  }
  return count;
}

int selectMask(const infer::TensorsMap& inputs, const infer::TensorsMap& outputs, int selectionMode, float threshold) {
  const auto iou = check_type<float, 2>(outputs.at("iou_predictions"));
  // The returned views are dropped; the calls check the tensors up front, since selection mode 1
  // returns from the counting before it looks at them.
  check_type<float, 4>(outputs.at("masks"));
  check_type<float, 3>(inputs.at("point_coords"));
  check_type<float, 2>(inputs.at("point_labels"));
  check_type<float, 1>(inputs.at("orig_im_size"));
  // Starting at -1 makes candidate 0 win the first round whatever its quality.
  int best = 0, bestCount = -1;
  float bestQuality = 0.f;
  for (int m = 0; m < 4; ++m) {
    const int count = countNegativePointsOutside(inputs, outputs, m, selectionMode, threshold);
    const float quality = iou(0, m);
    // Counts 1, 2, 2, 0 with qualities 0.9, 0.5, 0.7, 0.95 select mask 2: it ties with mask 1 on
    // count and beats it on quality, while mask 3 loses on count. On a full tie the lower index
    // stays.
    if (count > bestCount || (count == bestCount && quality > bestQuality)) {
      best = m;
      bestCount = count;
      bestQuality = quality;
    }
  }
  return best;
}

// The result has the height and width of the "masks" tensor, which the decoder run has checked
// against the encoded image's size.
MaskMatrix binarizeMask(const infer::TensorsMap& outputs, int mask, float threshold) {
  const Tensor& masksTensor = outputs.at("masks");
  const auto masks = check_type<float, 4>(masksTensor);
  const auto rows = static_cast<Eigen::Index>(masksTensor.shape[2]), cols = static_cast<Eigen::Index>(masksTensor.shape[3]);
  MaskMatrix result(rows, cols);
  for (Eigen::Index r = 0; r < rows; ++r)
    for (Eigen::Index c = 0; c < cols; ++c) result(r, c) = masks(0, mask, r, c) >= threshold ? 1 : 0;
  return result;
}

}  // namespace kwarel::sam
