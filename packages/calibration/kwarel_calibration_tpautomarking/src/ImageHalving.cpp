/*
 * Shrinks an 8-bit image plane to half its size with a separable integer kernel, one pass along
 * the rows and one down the columns. The first pass fills a buffer of unrounded sums that the
 * second reads, so the passes cannot be merged or overlap. Source and destination are tightly
 * packed rows, and the destination must hold the size given by halfSize.
 */
#include "kwarel_calibration_tpautomarking/ImageHalving.h"
#include "kwarel_calibration_tpautomarking/ThreadCount.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace kwarel::tpautomarking {

// Rounds up, so a non-empty side never shrinks to zero: 5 gives 3, 4 gives 2 and 1 stays 1.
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
  // An empty plane has no pixel to clamp to: the reads would fall outside src.
  if (rows <= 0 || cols <= 0) return;

  const auto [outRows, outCols] = halfSize(rows, cols);
  // Integer division truncates toward zero: a centered kernel of 3 starts at -1, a top-left kernel
  // of 2 at 0.
  const int offset = centered ? -k / 2 : -k / 2 + 1;
  const int32_t* w = weights.data();
  const float norm = static_cast<float>(ksum * ksum);
  // The lower limit of 1 comes before the cast, since a negative count would turn into a huge
  // unsigned one.
  const int teamSize = boundedThreadCount(static_cast<uint64_t>(std::max(threads, 1)));

  // Horizontal pass: every source row at the output columns, into H (rows x outCols).
  std::vector<int32_t> h(static_cast<std::size_t>(rows) * static_cast<std::size_t>(outCols), 0);
#pragma omp parallel for schedule(static) num_threads(teamSize)
  for (int32_t r = 0; r < rows; ++r) {
    const uint8_t* row = src + static_cast<std::size_t>(r) * cols;
    int32_t* out = h.data() + static_cast<std::size_t>(r) * outCols;
    for (int32_t m = 0; m < outCols; ++m) {
      const int first = 2 * m + offset;
      int32_t sum = 0;
      // Reads beyond the border repeat the edge pixel. With weights 1, 2, 1 the row 10, 20, 30, 40
      // gives 10 + 20 + 20 = 50 and 20 + 60 + 40 = 120.
      for (int t = 0; t < k; ++t) sum += w[t] * row[std::clamp(first + t, 0, cols - 1)];
      out[m] = sum;
    }
  }

  // Vertical pass, once the horizontal one has finished on every row.
#pragma omp parallel for schedule(static) num_threads(teamSize)
  for (int32_t n = 0; n < outRows; ++n) {
    const int first = 2 * n + offset;
    uint8_t* out = dst + static_cast<std::size_t>(n) * outCols;
    for (int32_t m = 0; m < outCols; ++m) {
      int32_t v = 0;
      for (int t = 0; t < k; ++t)
        v += w[t] * h[static_cast<std::size_t>(std::clamp(first + t, 0, rows - 1)) * outCols + m];
      out[m] = static_cast<uint8_t>(static_cast<int>(std::roundf(static_cast<float>(v) / norm)));
    }
  }
}

}  // namespace kwarel::tpautomarking
