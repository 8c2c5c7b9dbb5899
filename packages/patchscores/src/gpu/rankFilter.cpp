#include <omp.h>

#include <algorithm>

#include "kwarel_patchscores/gpu/FilterArithmetic.h"
#include "kwarel_patchscores/gpu/ImageFilters.h"

namespace kwarel::imageprocessing {
namespace cpu {

namespace {

// Interior rows of the soft rank with a ramp whose step 1 / (2 delta) is exact: each neighbour adds
// clamp(c + delta - v, 0, 2 delta) steps of it, summed in integers, so the result equals the sum
// of the terms in double. Columns within r of a border take the mirrored path.
void softRankRow(const uint8_t* in, uint8_t* out, int rows, int cols, int y, int r, double scale, int delta) {
  const int twoDelta = 2 * delta;
  const double step = 1.0 / twoDelta;
  std::vector<int32_t> acc(cols, 0);
  const int x0 = r, x1 = cols - r;
  for (int dy = -r; dy <= r; ++dy) {
    const uint8_t* row = in + static_cast<std::size_t>(y + dy) * cols;
    const uint8_t* centre = in + static_cast<std::size_t>(y) * cols;
    for (int dx = -r; dx <= r; ++dx) {
      if (dx == 0 && dy == 0) continue;
      for (int x = x0; x < x1; ++x) {
        const int v = centre[x] + delta - row[x + dx];
        acc[x] += v < 0 ? 0 : (v > twoDelta ? twoDelta : v);
      }
    }
  }
  for (int x = x0; x < x1; ++x) out[x] = static_cast<uint8_t>(static_cast<int>(acc[x] * step * scale));
  for (int x = 0; x < std::min(x0, cols); ++x) out[x] = softRankAt<false>(in, rows, cols, y, x, r, scale, delta);
  for (int x = std::max(x1, x0); x < cols; ++x) out[x] = softRankAt<false>(in, rows, cols, y, x, r, scale, delta);
}

}  // namespace

void softRankFilter(int threads, const uint8_t* input, uint8_t* output, int rows, int cols, int w, uint8_t delta) {
  const int r = (w - 1) / 2;
  const double scale = rankScale(w);
  std::fill(output, output + static_cast<std::size_t>(rows) * cols, 0);
  const int twoDelta = 2 * delta;
  const bool exactSteps = delta > 0 && (twoDelta & (twoDelta - 1)) == 0;
#pragma omp parallel for schedule(static) num_threads(threads)
  for (int y = 0; y < rows; ++y) {
    uint8_t* out = output + static_cast<std::size_t>(y) * cols;
    if (exactSteps && y >= r && y < rows - r && 2 * r < cols) {
      softRankRow(input, out, rows, cols, y, r, scale, delta);
    } else {
      for (int x = 0; x < cols; ++x) out[x] = softRankAt<false>(input, rows, cols, y, x, r, scale, delta);
    }
  }
}

}  // namespace cpu
}  // namespace kwarel::imageprocessing
