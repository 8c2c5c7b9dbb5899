#include "kwarel_calibration_tpautomarking/ImageHalving.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace kwarel::tpautomarking {

// An outsized request (a corrupt setting, or a count meant for another machine) would make OpenMP
// start that many threads and can exhaust the process; it is capped at four per processor.
int boundedThreadCount(uint64_t requested) {
  if (requested == 0) return omp_get_max_threads();
  const uint64_t most = 4 * static_cast<uint64_t>(std::max(omp_get_num_procs(), 1));
  return static_cast<int>(std::min(requested, most));
}

std::pair<int32_t, int32_t> halfSize(int32_t rows, int32_t cols) { return {(rows + 1) / 2, (cols + 1) / 2}; }

namespace {

// Both paths run one parallel region over the output rows and compute the horizontal sums each
// output row needs on the spot (or reuse them), instead of a horizontal pass over every source row
// into a full-size integer buffer followed by a vertical pass: this is for speed and memory only,
// the integer sums and the rounding are those of the two passes, so the output is the same.
//
// The three-tap centred kernel with small non-negative weights and a power-of-two normaliser
// (the default {1, 2, 1}): 16-bit lanes, and each thread reuses the horizontal sums of the
// source row its consecutive output rows share. Same arithmetic and rounding as the general path.
void halveThreeTaps(const uint8_t* src, uint8_t* dst, int32_t rows, int32_t cols, const int32_t* w, int shift,
                    int32_t normInt, int teamSize) {
  const auto [outRows, outCols] = halfSize(rows, cols);
  const auto w0 = static_cast<uint16_t>(w[0]);
  const auto w1 = static_cast<uint16_t>(w[1]);
  const auto w2 = static_cast<uint16_t>(w[2]);
  const auto norm = static_cast<uint32_t>(normInt);
  std::vector<uint16_t> buffers(3 * static_cast<std::size_t>(teamSize) * static_cast<std::size_t>(outCols));
#pragma omp parallel num_threads(teamSize)
  {
    uint16_t* ring[3];
    for (int i = 0; i < 3; ++i)
      ring[i] = buffers.data() + (3 * static_cast<std::size_t>(omp_get_thread_num()) + i) * outCols;
    int32_t cachedRow = -2;  // source row whose sums ring[2] holds
    const auto horizontal = [&](int32_t sourceRow, uint16_t* out) {
      const uint8_t* row = src + static_cast<std::size_t>(std::clamp(sourceRow, 0, rows - 1)) * cols;
      // Column 0 reads its left neighbour clamped to column 0.
      out[0] = static_cast<uint16_t>(w0 * row[0] + w1 * row[0] + w2 * row[std::min(1, cols - 1)]);
      // Interior columns: taps 2 m - 1 and 2 m + 1 inside the row.
      const int32_t interiorEnd = std::min<int32_t>(outCols, (cols - 2) / 2 + 1);
      for (int32_t m = 1; m < interiorEnd; ++m) {
        const uint8_t* t = row + 2 * m - 1;
        out[m] = static_cast<uint16_t>(w0 * t[0] + w1 * t[1] + w2 * t[2]);
      }
      for (int32_t m = std::max<int32_t>(1, interiorEnd); m < outCols; ++m) {
        out[m] = static_cast<uint16_t>(w0 * row[std::clamp(2 * m - 1, 0, cols - 1)] +
                                       w1 * row[std::clamp(2 * m, 0, cols - 1)] +
                                       w2 * row[std::clamp(2 * m + 1, 0, cols - 1)]);
      }
    };
#pragma omp for schedule(static)
    for (int32_t n = 0; n < outRows; ++n) {
      if (cachedRow == 2 * n - 1) {
        std::swap(ring[0], ring[2]);
      } else {
        horizontal(2 * n - 1, ring[0]);
      }
      horizontal(2 * n, ring[1]);
      horizontal(2 * n + 1, ring[2]);
      cachedRow = 2 * n + 1;
      const uint16_t* a = ring[0];
      const uint16_t* b = ring[1];
      const uint16_t* c = ring[2];
      uint8_t* out = dst + static_cast<std::size_t>(n) * outCols;
      // Locals the byte stores cannot alias, so the loop vectorises.
      const int32_t width = outCols;
      const int bits = shift;
      const uint32_t half = norm;
      for (int32_t m = 0; m < width; ++m) {
        const uint32_t v = static_cast<uint32_t>(w0 * a[m] + w1 * b[m] + w2 * c[m]);
        out[m] = static_cast<uint8_t>((2 * v + half) >> bits);
      }
    }
  }
}

}  // namespace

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
  const float norm = static_cast<float>(ksum * ksum);
  const int teamSize = boundedThreadCount(static_cast<uint64_t>(std::max(threads, 1)));
  // With non-negative weights and a power-of-two normaliser (the default kernels) the rounding
  // of V / norm, halves away from zero, is (2 V + norm) >> log2(2 norm) exactly: V and the
  // quotient are exact in single precision there.
  const int32_t normInt = ksum * ksum;
  int shift = -1;
  const bool nonNegative = std::all_of(weights.begin(), weights.end(), [](int32_t v) { return v >= 0; });
  if (nonNegative && normInt > 0 && normInt <= 65536 && (normInt & (normInt - 1)) == 0) {
    shift = 1;
    while ((1 << shift) < 2 * normInt) ++shift;
  }
  if (centered && k == 3 && shift >= 0 && ksum <= 11) {
    halveThreeTaps(src, dst, rows, cols, w, shift, normInt, teamSize);
    return;
  }
  // Output columns whose taps all lie inside a row: no clamping there.
  int32_t interiorBegin = 0;
  while (interiorBegin < outCols && 2 * interiorBegin + offset < 0) ++interiorBegin;
  int32_t interiorEnd = outCols;
  while (interiorEnd > interiorBegin && 2 * (interiorEnd - 1) + offset + k > cols) --interiorEnd;

  // The horizontal sums of the source rows an output row needs are formed per output row (the
  // same number of multiply-adds as a separate pass over all rows, without its buffer). One
  // accumulator pair per thread, allocated here: nothing may throw inside the regions.
  std::vector<int32_t> buffers(2 * static_cast<std::size_t>(teamSize) * static_cast<std::size_t>(outCols));
#pragma omp parallel num_threads(teamSize)
  {
    int32_t* horizontal = buffers.data() + 2 * static_cast<std::size_t>(omp_get_thread_num()) * outCols;
    int32_t* acc = horizontal + outCols;
#pragma omp for schedule(static)
    for (int32_t n = 0; n < outRows; ++n) {
      const int first = 2 * n + offset;
      std::fill(acc, acc + outCols, 0);
      for (int t = 0; t < k; ++t) {
        const uint8_t* row = src + static_cast<std::size_t>(std::clamp(first + t, 0, rows - 1)) * cols;
        for (int32_t m = 0; m < interiorBegin; ++m) {
          int32_t sum = 0;
          for (int u = 0; u < k; ++u) sum += w[u] * row[std::clamp(2 * m + offset + u, 0, cols - 1)];
          horizontal[m] = sum;
        }
        if (k == 3) {
          const int32_t w0 = w[0];
          const int32_t w1 = w[1];
          const int32_t w2 = w[2];
          const uint8_t* base = row + offset;
          for (int32_t m = interiorBegin; m < interiorEnd; ++m)
            horizontal[m] = w0 * base[2 * m] + w1 * base[2 * m + 1] + w2 * base[2 * m + 2];
        } else {
          for (int32_t m = interiorBegin; m < interiorEnd; ++m) {
            const uint8_t* taps = row + 2 * m + offset;
            int32_t sum = 0;
            for (int u = 0; u < k; ++u) sum += w[u] * taps[u];
            horizontal[m] = sum;
          }
        }
        for (int32_t m = interiorEnd; m < outCols; ++m) {
          int32_t sum = 0;
          for (int u = 0; u < k; ++u) sum += w[u] * row[std::clamp(2 * m + offset + u, 0, cols - 1)];
          horizontal[m] = sum;
        }
        const int32_t weight = w[t];
        for (int32_t m = 0; m < outCols; ++m) acc[m] += weight * horizontal[m];
      }
      uint8_t* out = dst + static_cast<std::size_t>(n) * outCols;
      if (shift >= 0) {
        for (int32_t m = 0; m < outCols; ++m) out[m] = static_cast<uint8_t>((2 * acc[m] + normInt) >> shift);
      } else {
        for (int32_t m = 0; m < outCols; ++m)
          out[m] = static_cast<uint8_t>(static_cast<int>(std::roundf(static_cast<float>(acc[m]) / norm)));
      }
    }
  }
}

}  // namespace kwarel::tpautomarking
