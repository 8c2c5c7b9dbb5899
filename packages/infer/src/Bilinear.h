#pragma once

#include <algorithm>
#include <cstdint>

namespace kwarel::infer {

// Visits every output position of a bilinear resize from h x w to rows x cols with corners
// mapped onto corners: visit(row, col, y0, x0, dy, dx), the top-left source sample and the
// fractions towards the next row and column. Needs h, w, rows and cols of at least 2.
template <typename Visit>
void forEachBilinearSample(uint64_t h, uint64_t w, uint64_t rows, uint64_t cols, Visit&& visit) {
  for (uint64_t j = 0; j < rows; ++j) {
    const float y = static_cast<float>(j) * static_cast<float>(h - 1) / static_cast<float>(rows - 1);
    const uint64_t y0 = std::min<uint64_t>(h - 2, static_cast<uint64_t>(y));
    const float dy = y - static_cast<float>(y0);
    for (uint64_t k = 0; k < cols; ++k) {
      const float x = static_cast<float>(k) * static_cast<float>(w - 1) / static_cast<float>(cols - 1);
      const uint64_t x0 = std::min<uint64_t>(w - 2, static_cast<uint64_t>(x));
      visit(j, k, y0, x0, dy, x - static_cast<float>(x0));
    }
  }
}

// The blend of the four neighbours, (y0, x0), (y0, x0 + 1), (y0 + 1, x0), (y0 + 1, x0 + 1).
inline float bilinearValue(float v00, float v01, float v10, float v11, float dy, float dx) {
  return v00 * (1 - dy) * (1 - dx) + v01 * (1 - dy) * dx + v10 * dy * (1 - dx) + v11 * dy * dx;
}

}  // namespace kwarel::infer
