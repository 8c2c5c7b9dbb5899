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

// Inner loops of the first pass (int32 sums), built for AVX2 besides the baseline and chosen at
// load time.
__attribute__((target_clones("avx2", "default"))) void weightedRowSum(int32_t* full, const uint8_t* taps,
                                                                        int32_t weight, int count) {
  for (int x = 0; x < count; ++x) full[x] += weight * taps[x];
}

// The whole filter along a row at once for the usual short kernels (taps known at compile time).
template <int N>
__attribute__((target_clones("avx2", "default"))) void fixedRowFilter(int32_t* full, const uint8_t* row,
                                                                        const int32_t* k, int count) {
  int32_t w[N];
  for (int t = 0; t < N; ++t) w[t] = k[t];
  for (int x = 0; x < count; ++x) {
    int32_t acc = 0;
    for (int t = 0; t < N; ++t) acc += w[t] * row[x + t];
    full[x] = acc;
  }
}

void rowFilter(int32_t* full, const uint8_t* row, const std::vector<int32_t>& k, int count) {
  switch (k.size()) {
    case 2: fixedRowFilter<2>(full, row, k.data(), count); return;
    case 3: fixedRowFilter<3>(full, row, k.data(), count); return;
    case 4: fixedRowFilter<4>(full, row, k.data(), count); return;
    case 5: fixedRowFilter<5>(full, row, k.data(), count); return;
    default:
      std::fill(full, full + count, 0);
      for (std::size_t t = 0; t < k.size(); ++t) weightedRowSum(full, row + t, k[t], count);
  }
}

// Both passes. The first-pass sums are stored per output column (entry j * rows + y), so that the
// second pass reads each output column's sums as one contiguous run.
void halve(int threads, const uint8_t* in, uint8_t* out, int rows, int cols, const std::vector<int32_t>& k, int S,
           int a) {
  const int n = static_cast<int>(k.size());
  const auto [newRows, newCols] = halvedImageSize(rows, cols);
  std::vector<int32_t> sums(static_cast<std::size_t>(newCols) * rows, 0);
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
    std::vector<int32_t> full(sourceCount);
#pragma omp for schedule(static)
    for (int y = 0; y < rows; ++y) {
      const uint8_t* row = in + static_cast<std::size_t>(y) * cols;
      int32_t* column = sums.data() + y;
      for (int j = 0; j < j0; ++j) column[static_cast<std::size_t>(j) * rows] = halveColumnsAt(in, cols, y, j, k.data(), n, a);
      rowFilter(full.data(), row + firstSource, k, sourceCount);
      for (int j = j0; j < j1; ++j) column[static_cast<std::size_t>(j) * rows] = full[2 * (j - j0)];
      for (int j = std::max(j1, j0); j < newCols; ++j)
        column[static_cast<std::size_t>(j) * rows] = halveColumnsAt(in, cols, y, j, k.data(), n, a);
    }
  }
#pragma omp parallel for schedule(static) num_threads(threads)
  for (int i = 0; i < newRows; ++i) {
    uint8_t* target = out + static_cast<std::size_t>(i) * newCols;
    // A value outside 0..255 (negative weights) keeps its low 8 bits.
    for (int j = 0; j < newCols; ++j) target[j] = static_cast<uint8_t>(halveRowsAt(sums.data(), rows, i, j, k.data(), n, S, a));
  }
}

}  // namespace

template <InterpAnchor A>
void downscaleImageByTwo(int threads, const uint8_t* in, uint8_t* out, int rows, int cols,
                         const std::vector<int>& kernel) {
  int S = 0;
  const std::vector<int32_t> k = checkedHalvingKernel(A, kernel, S);
  halve(threads, in, out, rows, cols, k, S, anchorOffsetOf(A));
}

template void downscaleImageByTwo<InterpAnchor::TopLeft>(int, const uint8_t*, uint8_t*, int, int,
                                                         const std::vector<int>&);
template void downscaleImageByTwo<InterpAnchor::Center>(int, const uint8_t*, uint8_t*, int, int,
                                                        const std::vector<int>&);

}  // namespace cpu
}  // namespace kwarel::imageprocessing
