#pragma once

// Per-pixel arithmetic of the rank filters and the halving, shared by the CUDA kernels and their
// host versions.
#include <cmath>
#include <cstdint>

#ifdef __CUDACC__
#define KWAREL_HD __host__ __device__
#else
#define KWAREL_HD
#endif

namespace kwarel::imageprocessing {

// Mirror rule of the rank filters: -i below the image (the edge not repeated), 2n - 1 - i above
// it (the edge repeated), then clamped into the image so that a level smaller than the window
// radius still reads inside it.
KWAREL_HD inline int mirrorIndex(int i, int n) {
  if (i < 0) i = -i;
  if (i >= n) i = 2 * n - 1 - i;
  return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

KWAREL_HD inline int clampIndex(int i, int n) { return i < 0 ? 0 : (i >= n ? n - 1 : i); }

// 255 / (w^2 - 1); 0 for a window without neighbours (w = 1 or less), which then gives 0.
KWAREL_HD inline double rankScale(int w) {
  const int neighbours = w * w - 1;
  return neighbours > 0 ? 255.0 / static_cast<double>(neighbours) : 0.0;
}

// Soft rank of one pixel. singleRamp: the ramp term as the device forms it (single-precision
// reciprocal and product, widened to double); otherwise all in double.
template <bool singleRamp>
KWAREL_HD inline uint8_t softRankAt(const uint8_t* in, int rows, int cols, int y, int x, int r, double scale,
                                    uint8_t delta) {
  const int c = in[y * cols + x];
  const int d = delta;
  const double invTwoDelta = 1.0 / (2.0 * d);
  const float invTwoDeltaF = 1.0f / static_cast<float>(2 * d);
  double R = 0.0;
  for (int dy = -r; dy <= r; ++dy) {
    const int yy = mirrorIndex(y + dy, rows);
    for (int dx = -r; dx <= r; ++dx) {
      if (dx == 0 && dy == 0) continue;
      const int v = in[yy * cols + mirrorIndex(x + dx, cols)];
      if (v < c - d) {
        R += 1.0;
      } else if (v < c + d) {
        if (singleRamp) {
          R += 1.0 - static_cast<double>(static_cast<float>(v - c + d) * invTwoDeltaF);
        } else {
          R += 1.0 - (v - c + d) * invTwoDelta;
        }
      }
    }
  }
  return static_cast<uint8_t>(static_cast<int>(R * scale));
}

// Hard rank: 0 within r of a border, else the count of strictly darker window pixels times scale.
KWAREL_HD inline uint8_t hardRankAt(const uint8_t* in, int rows, int cols, int y, int x, int r, double scale) {
  if (y < r || y >= rows - r || x < r || x >= cols - r) return 0;
  const int c = in[y * cols + x];
  double count = 0.0;
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx) count += in[(y + dy) * cols + x + dx] < c ? 1.0 : 0.0;
  return static_cast<uint8_t>(static_cast<int>(count * scale));
}

// Nearest integer with halves away from zero (the fraction of a float is exact).
KWAREL_HD inline int32_t roundHalfAway(float value) {
  int32_t r = static_cast<int32_t>(value);
  const float f = value - static_cast<float>(r);
  r += (f >= 0.5f) ? 1 : 0;
  r -= (f <= -0.5f) ? 1 : 0;
  return r;
}

// First source index of output index k for a kernel of n taps: 2k - n/2 + a, a = 1 for TopLeft.
KWAREL_HD inline int firstTap(int k, int n, int anchorOffset) { return 2 * k - n / 2 + anchorOffset; }

// One row-pass sum: source row y, output column j.
KWAREL_HD inline int32_t halveColumnsAt(const uint8_t* in, int cols, int y, int j, const int32_t* kernel, int n,
                                        int anchorOffset) {
  const int c0 = firstTap(j, n, anchorOffset);
  int32_t acc = 0;
  for (int t = 0; t < n; ++t) acc += kernel[t] * in[y * cols + clampIndex(c0 + t, cols)];
  return acc;
}

// One column-pass result before the conversion to 8 bits: output row i, output column j, with the
// row-pass sums stored per output column (j * rows + y).
KWAREL_HD inline int32_t halveRowsAt(const int32_t* sums, int rows, int i, int j, const int32_t* kernel, int n, int S,
                                     int anchorOffset) {
  const int r0 = firstTap(i, n, anchorOffset);
  int32_t acc = 0;
  for (int t = 0; t < n; ++t) acc += kernel[t] * sums[j * rows + clampIndex(r0 + t, rows)];
  return roundHalfAway(static_cast<float>(acc) / static_cast<float>(S * S));
}

}  // namespace kwarel::imageprocessing
