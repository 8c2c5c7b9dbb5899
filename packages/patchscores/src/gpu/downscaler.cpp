#include <omp.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "kwarel_patchscores/gpu/FilterArithmetic.h"
#include "kwarel_patchscores/gpu/ImageFilters.h"
#include "HalvingKernel.h"

namespace kwarel::imageprocessing {

std::pair<int, int> halvedImageSize(int rows, int cols) { return {(rows + 1) / 2, (cols + 1) / 2}; }

// The anchor's default kernel, the parity check and the weight sum, shared by both halvings.
std::vector<int32_t> checkedHalvingKernel(InterpAnchor anchor, const std::vector<int>& kernel, int& sum) {
  std::vector<int32_t> k(kernel.begin(), kernel.end());
  if (k.empty()) k = anchor == InterpAnchor::Center ? std::vector<int32_t>{1, 2, 1} : std::vector<int32_t>{1, 1};
  const bool odd = k.size() % 2 == 1;
  if (odd != (anchor == InterpAnchor::Center)) throw std::runtime_error(kKernelParityError);
  sum = std::accumulate(k.begin(), k.end(), 0);
  // Weights that sum to zero would divide every result by zero (infinite or NaN bytes): such a
  // kernel is refused with its own error.
  if (sum == 0) throw std::runtime_error("downscaling kernel weights sum to zero");
  return k;
}

namespace cpu {

namespace {

// Inner loops of the halving over accumulators of type T (int32, or uint16 when the weights are
// non-negative and 255 S^2 fits in 16 bits: the same sums in twice as many lanes), built for AVX2
// besides the baseline and chosen at load time.
template <typename T>
__attribute__((target_clones("avx2", "default"))) void weightedRowSum(T* full, const uint8_t* taps, T weight,
                                                                        int count) {
  for (int x = 0; x < count; ++x) full[x] += weight * taps[x];
}

// The whole filter along a row at once for the usual short kernels (taps known at compile time).
template <int N, typename T>
__attribute__((target_clones("avx2", "default"))) void fixedRowFilter(T* full, const uint8_t* row, const int32_t* k,
                                                                        int count) {
  T w[N];
  for (int t = 0; t < N; ++t) w[t] = static_cast<T>(k[t]);
  for (int x = 0; x < count; ++x) {
    T acc = 0;
    for (int t = 0; t < N; ++t) acc += w[t] * row[x + t];
    full[x] = acc;
  }
}

template <typename T>
void rowFilter(T* full, const uint8_t* row, const std::vector<int32_t>& k, int count) {
  switch (k.size()) {
    case 2: fixedRowFilter<2>(full, row, k.data(), count); return;
    case 3: fixedRowFilter<3>(full, row, k.data(), count); return;
    case 4: fixedRowFilter<4>(full, row, k.data(), count); return;
    case 5: fixedRowFilter<5>(full, row, k.data(), count); return;
    default:
      std::fill(full, full + count, 0);
      for (std::size_t t = 0; t < k.size(); ++t) weightedRowSum<T>(full, row + t, static_cast<T>(k[t]), count);
  }
}

template <typename T>
__attribute__((target_clones("avx2", "default"))) void weightedSum(T* acc, const T* source, T weight, int count) {
  for (int j = 0; j < count; ++j) acc[j] += weight * source[j];
}

// The division by S^2; a power of two divides exactly as a product with its reciprocal.
template <typename T>
__attribute__((target_clones("avx2", "default"))) void normaliseRow(uint8_t* target, const T* acc, float divisor,
                                                                      int count) {
  const int whole = static_cast<int>(divisor);
  if ((whole & (whole - 1)) == 0) {
    const float reciprocal = 1.0f / divisor;
    for (int j = 0; j < count; ++j) target[j] = static_cast<uint8_t>(roundHalfAway(static_cast<float>(acc[j]) * reciprocal));
    return;
  }
  for (int j = 0; j < count; ++j) target[j] = static_cast<uint8_t>(roundHalfAway(static_cast<float>(acc[j]) / divisor));
}

// Both passes with accumulators of type T; the first pass is kept row by row (entry
// y * newCols + j) so that both passes run along contiguous rows. Sums and results are those of
// the per-column layout.
template <typename T>
void halve(int threads, const uint8_t* in, uint8_t* out, int rows, int cols, const std::vector<int32_t>& k, int S,
           int a) {
  const int n = static_cast<int>(k.size());
  const auto [newRows, newCols] = halvedImageSize(rows, cols);
  std::unique_ptr<T[]> sums(new T[static_cast<std::size_t>(newCols) * rows]);  // all written below
  // Output columns whose taps all lie inside the row need no clamping.
  int j0 = 0;
  while (j0 < newCols && firstTap(j0, n, a) < 0) ++j0;
  int j1 = newCols;
  while (j1 > j0 && firstTap(j1 - 1, n, a) + n - 1 >= cols) --j1;
  // Interior columns: the filter at every source column (contiguous), then every second value.
  const int firstSource = firstTap(j0, n, a);
  const int sourceCount = j1 > j0 ? 2 * (j1 - j0 - 1) + 1 : 0;
#pragma omp parallel num_threads(threads)
  {
    std::vector<T> full(sourceCount);
#pragma omp for schedule(static)
    for (int y = 0; y < rows; ++y) {
      const uint8_t* row = in + static_cast<std::size_t>(y) * cols;
      T* target = sums.get() + static_cast<std::size_t>(y) * newCols;
      for (int j = 0; j < j0; ++j) target[j] = static_cast<T>(halveColumnsAt(in, cols, y, j, k.data(), n, a));
      rowFilter(full.data(), row + firstSource, k, sourceCount);
      for (int j = j0; j < j1; ++j) target[j] = full[2 * (j - j0)];
      for (int j = std::max(j1, j0); j < newCols; ++j) {
        target[j] = static_cast<T>(halveColumnsAt(in, cols, y, j, k.data(), n, a));
      }
    }
  }
  const float divisor = static_cast<float>(S * S);
#pragma omp parallel num_threads(threads)
  {
    std::vector<T> acc(newCols);
#pragma omp for schedule(static)
    for (int i = 0; i < newRows; ++i) {
      std::fill(acc.begin(), acc.end(), 0);
      const int r0 = firstTap(i, n, a);
      for (int t = 0; t < n; ++t) {
        weightedSum<T>(acc.data(), sums.get() + static_cast<std::size_t>(clampIndex(r0 + t, rows)) * newCols,
                       static_cast<T>(k[t]), newCols);
      }
      normaliseRow<T>(out + static_cast<std::size_t>(i) * newCols, acc.data(), divisor, newCols);
    }
  }
}

}  // namespace

template <InterpAnchor A>
void downscaleImageByTwo(int threads, const uint8_t* in, uint8_t* out, int rows, int cols,
                         const std::vector<int>& kernel) {
  int S = 0;
  const std::vector<int32_t> k = checkedHalvingKernel(A, kernel, S);
  const bool nonNegative = std::all_of(k.begin(), k.end(), [](int32_t w) { return w >= 0; });
  if (nonNegative && 255LL * S * S <= 65535) {
    halve<uint16_t>(threads, in, out, rows, cols, k, S, anchorOffsetOf(A));
  } else {
    halve<int32_t>(threads, in, out, rows, cols, k, S, anchorOffsetOf(A));
  }
}

template void downscaleImageByTwo<InterpAnchor::TopLeft>(int, const uint8_t*, uint8_t*, int, int,
                                                         const std::vector<int>&);
template void downscaleImageByTwo<InterpAnchor::Center>(int, const uint8_t*, uint8_t*, int, int,
                                                        const std::vector<int>&);

}  // namespace cpu
}  // namespace kwarel::imageprocessing
