/*
 * Gives tensors their memory layout, compares a map of them with stated requirements and resizes
 * images bilinearly. The constructor derives rank, strides and element count from the shape once;
 * byte size, view checks and resizing then rely on the stored values, so code that edits a shape
 * by hand has to update them too. Requirement mismatches are collected and returned as text, while
 * misuse of a tensor throws std::logic_error.
 */
#include "kwarel_infer/Tensor.h"

#include <algorithm>
#include <stdexcept>

#include "kwarel_infer/Errors.h"

#include "Bilinear.h"

namespace kwarel::infer {

namespace {

// Bytes per element; a code above 10 raises std::logic_error.
std::size_t elementSize(TensorType type) {
  switch (type) {
    case TensorType::uint8:
    case TensorType::int8: return 1;
    case TensorType::float16:
    case TensorType::uint16:
    case TensorType::int16: return 2;
    case TensorType::float32:
    case TensorType::uint32:
    case TensorType::int32: return 4;
    case TensorType::float64:
    case TensorType::uint64:
    case TensorType::int64: return 8;
  }
  throw std::logic_error("Unhandled TensorType in size_in_bytes");
}

// Rank, element count and row-major strides of the tensor's shape.
void describeShape(Tensor& tensor) {
  tensor.ndims = tensor.shape.size();
  tensor.strides.assign(tensor.ndims, 1);
  tensor.size = 1;
  // Walks from the last dimension to the first, each stride being the product of the dimensions
  // after it. Shape {2, 3, 4} gives strides {12, 4, 1} and size 24; an empty shape keeps size 1, a
  // scalar. Testing d-- > 0 lets the unsigned index reach 0 and stop there.
  for (std::size_t d = tensor.ndims; d-- > 0;) {
    tensor.strides[d] = tensor.size;
    tensor.size *= tensor.shape[d];
  }
}
}  // namespace

Tensor::Tensor(TensorType t, std::vector<uint64_t> s) : type(t), shape(std::move(s)) {
  // Has to run before the buffer is allocated, because size_in_bytes multiplies the size it sets.
  describeShape(*this);
  data.assign(size_in_bytes(*this), 0);
}

std::size_t size_in_bytes(const Tensor& tensor) { return tensor.size * elementSize(tensor.type); }

void detail::checkViewable(const Tensor& tensor, TensorType type, std::size_t rank) {
  if (tensor.ndims != rank) throw std::logic_error("rank does not match");
  // A code outside the enumeration is reported as such here; the next check would call it a plain
  // mismatch.
  if (static_cast<uint32_t>(tensor.type) > 10) throw std::logic_error("Unhandled TensorType in check_type");
  if (tensor.type != type) throw std::logic_error("type does not match");
}

TensorRequirement::TensorRequirement(std::optional<std::vector<std::optional<int64_t>>> s,
                                     std::optional<std::vector<TensorType>> t)
    : shape(std::move(s)), types(std::move(t)) {
  // No list means that any type is accepted; an empty list could match no tensor at all, so it is
  // refused.
  if (types && types->empty()) throw InvalidRequirement("The requirement for types cannot be an empty vector.");
}

std::optional<std::vector<std::string>> checkRequirements(const TensorsMap& tensors,
                                                          const TensorsRequirements& requirements) {
  const std::string prefix = "TensorsMap does not meet requirements, ";
  std::vector<std::string> failures;
  // With equal counts a missing name must show up as an unexpected one below, so the loop only has
  // to walk the tensors.
  if (tensors.size() != requirements.size()) {
    failures.push_back(prefix + "wrong size: " + std::to_string(tensors.size()) + " (expected: " +
                       std::to_string(requirements.size()) + ")");
    return failures;
  }
  for (const auto& [name, tensor] : tensors) {
    const auto it = requirements.find(name);
    if (it == requirements.end()) {
      failures.push_back(prefix + "wrong name: " + name);
      continue;
    }
    const TensorRequirement& req = it->second;
    // A wrong type does not end the checks for this tensor: its shape is still compared, so it can
    // add several messages.
    if (req.types && std::find(req.types->begin(), req.types->end(), tensor.type) == req.types->end())
      failures.push_back(prefix + "wrong type for name: " + name);
    if (!req.shape) continue;
    if (tensor.ndims != req.shape->size()) {
      failures.push_back(prefix + "wrong rank: " + std::to_string(tensor.ndims) + " for name: " + name +
                         " (expected: " + std::to_string(req.shape->size()) + ")");
      continue;
    }
    for (std::size_t i = 0; i < req.shape->size(); ++i) {
      const auto& want = (*req.shape)[i];
      // An unset dimension matches any size. A negative one is not a wildcard: -1 converts to the
      // largest uint64_t and is reported as a mismatch.
      if (want && static_cast<uint64_t>(*want) != tensor.shape[i])
        failures.push_back(prefix + "wrong dimension size: " + std::to_string(tensor.shape[i]) +
                           " for dimension number: " + std::to_string(i) + ", name: " + name +
                           " (expected: " + std::to_string(*want) + ")");
    }
  }
  if (failures.empty()) return std::nullopt;
  return failures;
}

namespace {

template <typename T>
void resizeInto(const Tensor& input, Tensor& output) {
  const auto in = check_type<T, 3>(input);
  const auto out = check_type<T, 3>(output);
  for (uint64_t c = 0; c < input.shape[0]; ++c)
    forEachBilinearSample(input.shape[1], input.shape[2], output.shape[1], output.shape[2],
                          [&](uint64_t j, uint64_t k, uint64_t y0, uint64_t x0, float dy, float dx) {
                            // For uint8_t the cast drops the fraction, so an interpolated 127.9 is
                            // stored as 127.
                            out(c, j, k) = static_cast<T>(bilinearValue(
                                static_cast<float>(in(c, y0, x0)), static_cast<float>(in(c, y0, x0 + 1)),
                                static_cast<float>(in(c, y0 + 1, x0)), static_cast<float>(in(c, y0 + 1, x0 + 1)), dy, dx));
                          });
}

}  // namespace

Tensor resizeTensor(const Tensor& input, uint64_t rows, uint64_t cols) {
  if (input.ndims != 3)
    throw std::logic_error("Tensor resizing is only implemented for tensor of shape (channel, rows, cols)");
  if (rows < 2 || cols < 2) throw std::logic_error("Output tensor must be at least (2, 2)");
  // The dispatch below treats whatever is not float32 as uint8_t, which holds only because other
  // types stop here.
  if (input.type != TensorType::float32 && input.type != TensorType::uint8)
    throw std::logic_error("Tensor resizing is implemented for tensor of type uint8 and float");
  // Interpolation reads the next row and column: with fewer than two of each it would read
  // outside the input's buffer.
  if (input.shape[1] < 2 || input.shape[2] < 2) throw std::logic_error("Input tensor must be at least (2, 2)");
  Tensor output(input.type, {input.shape[0], rows, cols});
  if (input.type == TensorType::float32)
    resizeInto<float>(input, output);
  else
    resizeInto<uint8_t>(input, output);
  return output;
}

}  // namespace kwarel::infer
