#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace kwarel::infer {

enum class TensorType : int32_t {
  float16 = 0, float32 = 1, float64 = 2, uint8 = 3, uint16 = 4, uint32 = 5, uint64 = 6,
  int8 = 7, int16 = 8, int32 = 9, int64 = 10
};

// A backend-neutral n-dimensional array owning its row-major buffer.
struct Tensor {
  TensorType type = TensorType::float32;
  std::vector<uint64_t> shape;
  uint64_t ndims = 0;
  uint64_t size = 1;
  std::vector<uint64_t> strides;
  std::vector<uint8_t> data;

  Tensor() = default;
  // Zero-filled tensor of the given type and shape.
  Tensor(TensorType type, std::vector<uint64_t> shape);
};

std::size_t size_in_bytes(const Tensor& tensor);

using TensorsMap = std::unordered_map<std::string, Tensor>;

// Typed access to one tensor's elements.
template <typename T, std::size_t Rank>
struct TensorView {
  T* data = nullptr;
  std::vector<uint64_t> strides;

  template <typename... I>
  T& operator()(I... idx) const {
    static_assert(sizeof...(I) == Rank, "index count must equal the rank");
    const uint64_t ix[] = {static_cast<uint64_t>(idx)...};
    uint64_t pos = 0;
    for (std::size_t d = 0; d < Rank; ++d) pos += ix[d] * strides[d];
    return data[pos];
  }
};

namespace detail {
template <typename T> struct TensorTypeOf;
template <> struct TensorTypeOf<float> { static constexpr TensorType value = TensorType::float32; };
template <> struct TensorTypeOf<uint8_t> { static constexpr TensorType value = TensorType::uint8; };

// The checks of check_type, out of line.
void checkViewable(const Tensor& tensor, TensorType type, std::size_t rank);
}  // namespace detail

// View of a float32 (rank 1-4) or uint8 (rank 3) tensor. Raises std::logic_error
// "rank does not match", "Unhandled TensorType in check_type" or "type does not match".
template <typename T, std::size_t Rank>
TensorView<T, Rank> check_type(Tensor& tensor) {
  static_assert((std::is_same_v<T, float> && Rank >= 1 && Rank <= 4) ||
                    (std::is_same_v<T, uint8_t> && Rank == 3),
                "no view for this type and rank");
  detail::checkViewable(tensor, detail::TensorTypeOf<T>::value, Rank);
  return {reinterpret_cast<T*>(tensor.data.data()), tensor.strides};
}

template <typename T, std::size_t Rank>
TensorView<const T, Rank> check_type(const Tensor& tensor) {
  static_assert((std::is_same_v<T, float> && Rank >= 1 && Rank <= 4) ||
                    (std::is_same_v<T, uint8_t> && Rank == 3),
                "no view for this type and rank");
  detail::checkViewable(tensor, detail::TensorTypeOf<T>::value, Rank);
  return {reinterpret_cast<const T*>(tensor.data.data()), tensor.strides};
}

// What a model expects of one named tensor; absent parts accept anything.
struct TensorRequirement {
  std::optional<std::vector<std::optional<int64_t>>> shape;
  std::optional<std::vector<TensorType>> types;

  TensorRequirement() = default;
  // Raises InvalidRequirement when types holds an empty list.
  TensorRequirement(std::optional<std::vector<std::optional<int64_t>>> shape,
                    std::optional<std::vector<TensorType>> types);
};

using TensorsRequirements = std::unordered_map<std::string, TensorRequirement>;

// Every failure found, or nothing when the tensors meet the requirements.
std::optional<std::vector<std::string>> checkRequirements(const TensorsMap& tensors,
                                                          const TensorsRequirements& requirements);

// Bilinear resize of a (channels, rows, cols) float32 or uint8 tensor, corners onto corners.
Tensor resizeTensor(const Tensor& input, uint64_t rows, uint64_t cols);

}  // namespace kwarel::infer
