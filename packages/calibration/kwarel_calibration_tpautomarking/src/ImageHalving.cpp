#include "kwarel_calibration_tpautomarking/ImageHalving.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace kwarel::tpautomarking {

std::pair<int32_t, int32_t> halfSize(int32_t rows, int32_t cols) { return {(rows + 1) / 2, (cols + 1) / 2}; }

void halveImage(KernelAnchor anchor, const uint8_t* src, uint8_t* dst, int32_t rows, int32_t cols,
                const std::vector<int32_t>& kernel, int threads) {
  const bool centered = anchor == KernelAnchor::Centered;
  std::vector<int32_t> weights = kernel;
  if (weights.empty()) weights = centered ? std::vector<int32_t>{1, 2, 1} : std::vector<int32_t>{1, 1};
  const int k = static_cast<int>(weights.size());
  if ((k % 2 == 0) == centered)
    throw std::invalid_argument("kernel square size must odd for centered anchor and even for top-left anchor");
  const int32_t ksum = std::accumulate(weights.begin(), weights.end(), int32_t{0});
  if (ksum == 0) throw std::invalid_argument("kernel weights must not sum to zero");
  if (rows <= 0 || cols <= 0) return;

  const auto [outRows, outCols] = halfSize(rows, cols);
  const int offset = centered ? -k / 2 : -k / 2 + 1;
  const int32_t* w = weights.data();
  std::vector<int32_t> horizontal(static_cast<std::size_t>(rows) * static_cast<std::size_t>(outCols), 0);
  int32_t* h = horizontal.data();
  const float norm = static_cast<float>(ksum * ksum);

  const int teamSize = std::max(threads, 1);
#pragma omp parallel for schedule(static) num_threads(teamSize)
  for (int32_t r = 0; r < rows; ++r) {
    const uint8_t* row = src + static_cast<std::size_t>(r) * cols;
    int32_t* out = h + static_cast<std::size_t>(r) * outCols;
    for (int32_t m = 0; m < outCols; ++m) {
      const int first = 2 * m + offset;
      int32_t sum = 0;
      if (first >= 0 && first + k <= cols) {
        for (int t = 0; t < k; ++t) sum += w[t] * row[first + t];
      } else {
        for (int t = 0; t < k; ++t) sum += w[t] * row[std::clamp(first + t, 0, cols - 1)];
      }
      out[m] = sum;
    }
  }

  // One accumulator row per thread, allocated here: nothing may throw inside the region.
  std::vector<int32_t> accumulators(static_cast<std::size_t>(teamSize) * static_cast<std::size_t>(outCols));
#pragma omp parallel num_threads(teamSize)
  {
    int32_t* acc = accumulators.data() + static_cast<std::size_t>(omp_get_thread_num()) * outCols;
#pragma omp for schedule(static)
    for (int32_t n = 0; n < outRows; ++n) {
      const int first = 2 * n + offset;
      std::fill(acc, acc + outCols, 0);
      for (int t = 0; t < k; ++t) {
        const int32_t* in = h + static_cast<std::size_t>(std::clamp(first + t, 0, rows - 1)) * outCols;
        const int32_t weight = w[t];
        for (int32_t m = 0; m < outCols; ++m) acc[m] += weight * in[m];
      }
      uint8_t* out = dst + static_cast<std::size_t>(n) * outCols;
      for (int32_t m = 0; m < outCols; ++m)
        out[m] = static_cast<uint8_t>(static_cast<int>(std::roundf(static_cast<float>(acc[m]) / norm)));
    }
  }
}

}  // namespace kwarel::tpautomarking
