#include "kwarel_calibration_imageprocessing/gauss.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace kwarel::calibration {

namespace {

[[noreturn]] void fail(int line, const std::string& text) {
  throw std::runtime_error("[gauss.cpp:" + std::to_string(line) + "] " + text);
}

// One output: taps 4m..4m+3 into four partial sums, (p0 + p2) + (p1 + p3), then the tail taps
// in order. This order fixes the result bit for bit.
inline float dot(const float* kernel, const float* window, int length) {
  const int blocks = length / 4;
  __m128 sum = _mm_setzero_ps();
  for (int m = 0; m < blocks; ++m) {
    sum = _mm_add_ps(sum, _mm_mul_ps(_mm_loadu_ps(kernel + 4 * m), _mm_loadu_ps(window + 4 * m)));
  }
  alignas(16) float p[4];
  _mm_store_ps(p, sum);
  float out = (p[0] + p[2]) + (p[1] + p[3]);
  for (int k = 4 * blocks; k < length; ++k) out += kernel[k] * window[k];
  return out;
}

// Four neighbouring outputs at once, one per lane, window[i] feeding output i: every lane
// performs exactly the operations of dot() in the same order, so the results are identical.
inline __m128 dot4(const float* kernel, const float* window, int length) {
  const int blocks = length / 4;
  __m128 p[4] = {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
  for (int m = 0; m < blocks; ++m) {
    for (int j = 0; j < 4; ++j) {
      const int t = 4 * m + j;
      p[j] = _mm_add_ps(p[j], _mm_mul_ps(_mm_set1_ps(kernel[t]), _mm_loadu_ps(window + t)));
    }
  }
  __m128 out = _mm_add_ps(_mm_add_ps(p[0], p[2]), _mm_add_ps(p[1], p[3]));
  for (int t = 4 * blocks; t < length; ++t)
    out = _mm_add_ps(out, _mm_mul_ps(_mm_set1_ps(kernel[t]), _mm_loadu_ps(window + t)));
  return out;
}

// dot4() over a window whose taps lie `stride` floats apart (a block of columns copied row by row):
// lane by lane the same operations in the same order, so the results are those of dot().
inline __m128 dot4Strided(const float* kernel, const float* window, int length, std::ptrdiff_t stride) {
  const int blocks = length / 4;
  __m128 p[4] = {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
  for (int m = 0; m < blocks; ++m) {
    for (int j = 0; j < 4; ++j) {
      const int t = 4 * m + j;
      p[j] = _mm_add_ps(p[j], _mm_mul_ps(_mm_set1_ps(kernel[t]), _mm_loadu_ps(window + t * stride)));
    }
  }
  __m128 out = _mm_add_ps(_mm_add_ps(p[0], p[2]), _mm_add_ps(p[1], p[3]));
  for (int t = 4 * blocks; t < length; ++t)
    out = _mm_add_ps(out, _mm_mul_ps(_mm_set1_ps(kernel[t]), _mm_loadu_ps(window + t * stride)));
  return out;
}

// Columns filtered together: a block of this many columns is copied row by row.
constexpr int kColumnBlock = 32;

// Eight neighbouring outputs as two independent runs of dot4(), which keeps more of the
// processor's vector units busy; each lane still performs exactly the operations of dot().
inline void dot4x2(const float* kernel, const float* window, int length, __m128& low, __m128& high) {
  const int blocks = length / 4;
  __m128 a[4] = {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
  __m128 b[4] = {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
  for (int m = 0; m < blocks; ++m) {
    for (int j = 0; j < 4; ++j) {
      const int t = 4 * m + j;
      const __m128 tap = _mm_set1_ps(kernel[t]);
      a[j] = _mm_add_ps(a[j], _mm_mul_ps(tap, _mm_loadu_ps(window + t)));
      b[j] = _mm_add_ps(b[j], _mm_mul_ps(tap, _mm_loadu_ps(window + 4 + t)));
    }
  }
  low = _mm_add_ps(_mm_add_ps(a[0], a[2]), _mm_add_ps(a[1], a[3]));
  high = _mm_add_ps(_mm_add_ps(b[0], b[2]), _mm_add_ps(b[1], b[3]));
  for (int t = 4 * blocks; t < length; ++t) {
    const __m128 tap = _mm_set1_ps(kernel[t]);
    low = _mm_add_ps(low, _mm_mul_ps(tap, _mm_loadu_ps(window + t)));
    high = _mm_add_ps(high, _mm_mul_ps(tap, _mm_loadu_ps(window + 4 + t)));
  }
}

void checkRowWindow(int cols, int kernelLength) {
  if (cols + kernelLength > kMaxConvolutionWindow)
    fail(__LINE__, "conv_horizontal_sse out of bounds: " + std::to_string(kernelLength) + "+" + std::to_string(cols) +
                       ">= 65536");
}

void checkColumnWindow(int rows, int kernelLength) {
  if (rows + kernelLength > kMaxConvolutionWindow)
    fail(__LINE__, "conv_vertical_sse out of bounds: " + std::to_string(kernelLength) + "+" + std::to_string(rows) +
                       ">= 65536");
}

}  // namespace

std::vector<float> gaussianKernel(double sigma) {
  // An infinite or NaN sigma has no radius: its conversion to int is undefined and the kernel
  // allocation would crash. A zero sigma gives NaN taps, which callers avoid.
  if (!std::isfinite(sigma)) fail(__LINE__, "invalid sigma: " + std::to_string(sigma));
  const double ln10 = 2.302585092994046;
  const int radius = static_cast<int>(std::sqrt(2.0 * ln10 * sigma * sigma)) + 1;
  std::vector<float> kernel(static_cast<std::size_t>(2 * radius + 1));
  double sum = 0.0;
  for (int d = 0; d <= radius; ++d) {
    const double w = std::exp(-static_cast<double>(d) * d / (2.0 * sigma * sigma));
    kernel[static_cast<std::size_t>(radius - d)] = static_cast<float>(w);
    kernel[static_cast<std::size_t>(radius + d)] = static_cast<float>(w);
    sum += w;
  }
  const double total = 2.0 * sum - static_cast<double>(kernel[static_cast<std::size_t>(radius)]);
  if (total != 0.0) {
    for (float& k : kernel) k = static_cast<float>(static_cast<double>(k) / total);
  }
  return kernel;
}

void convolveRows(float* samples, int columnBegin, int columnEnd, int rowBegin, int rowEnd, int rows, int cols,
                  const float* kernel, int kernelLength) {
  (void)rows;
  checkRowWindow(cols, kernelLength);
  const int h = kernelLength / 2;
#pragma omp parallel for schedule(static)
  for (int r = rowBegin; r < rowEnd; ++r) {
    float window[kMaxConvolutionWindow];
    float* row = samples + static_cast<std::ptrdiff_t>(r) * cols;
    std::fill(window, window + h, row[0]);
    std::copy(row, row + cols, window + h);
    std::fill(window + h + cols, window + cols + kernelLength, row[cols - 1]);
    int c = columnBegin;
    for (; c + 8 <= columnEnd; c += 8) {
      __m128 low, high;
      dot4x2(kernel, window + c, kernelLength, low, high);
      _mm_storeu_ps(row + c, low);
      _mm_storeu_ps(row + c + 4, high);
    }
    for (; c + 4 <= columnEnd; c += 4) _mm_storeu_ps(row + c, dot4(kernel, window + c, kernelLength));
    for (; c < columnEnd; ++c) row[c] = dot(kernel, window + c, kernelLength);
  }
}

void convolveColumns(float* samples, int columnBegin, int columnEnd, int rowBegin, int rowEnd, int rows, int cols,
                     const float* kernel, int kernelLength) {
  checkColumnWindow(rows, kernelLength);
  const int h = kernelLength / 2;
  const int padded = rows + kernelLength;
  const int blockCount = (columnEnd - columnBegin + kColumnBlock - 1) / kColumnBlock;
  // Each worker copies the padded columns of one block side by side into its own buffer, padded
  // row i holding image row i - h (rows beyond the image repeat the first or last), and filters
  // them with contiguous loads. Gathering one strided column at a time read a whole cache line
  // for every sample and made the column pass several times slower than the row pass.
#pragma omp parallel for schedule(static)
  for (int b = 0; b < blockCount; ++b) {
    thread_local std::vector<float> block;
    if (block.size() < static_cast<std::size_t>(padded) * kColumnBlock)
      block.resize(static_cast<std::size_t>(padded) * kColumnBlock);
    const int c0 = columnBegin + b * kColumnBlock;
    const int width = std::min(kColumnBlock, columnEnd - c0);
    for (int i = 0; i < padded; ++i) {
      const int r = std::clamp(i - h, 0, rows - 1);
      std::copy_n(samples + static_cast<std::ptrdiff_t>(r) * cols + c0, width,
                  block.data() + static_cast<std::size_t>(i) * kColumnBlock);
    }
    for (int r = rowBegin; r < rowEnd; ++r) {
      float* out = samples + static_cast<std::ptrdiff_t>(r) * cols + c0;
      const float* window = block.data() + static_cast<std::size_t>(r) * kColumnBlock;
      int j = 0;
      for (; j + 4 <= width; j += 4) _mm_storeu_ps(out + j, dot4Strided(kernel, window + j, kernelLength, kColumnBlock));
      if (j < width) {
        // The lanes past the block's last column read the buffer's spare columns and are dropped.
        alignas(16) float rest[4];
        _mm_store_ps(rest, dot4Strided(kernel, window + j, kernelLength, kColumnBlock));
        std::copy_n(rest, width - j, out + j);
      }
    }
  }
}

void gaussianBlur(float* samples, int rows, int cols, double sigma) {
  const std::vector<float> kernel = gaussianKernel(sigma);
  const int length = static_cast<int>(kernel.size());
  if (rows <= 0 || cols <= 0 || length <= 0)
    fail(__LINE__, "invalid convolution size: " + std::to_string(rows) + "x" + std::to_string(cols) + " (*) " +
                       std::to_string(length));
  // Both limits are checked before the row pass: otherwise a refused tall image would come back
  // with its rows smoothed and its columns not.
  checkRowWindow(cols, length);
  checkColumnWindow(rows, length);
  convolveRows(samples, 0, cols, 0, rows, rows, cols, kernel.data(), length);
  convolveColumns(samples, 0, cols, 0, rows, rows, cols, kernel.data(), length);
}

void gaussianBlur(FloatImage& image, double sigma) {
  gaussianBlur(image.data(), static_cast<int>(image.rows()), static_cast<int>(image.cols()), sigma);
}

void computeGradient(const FloatImage& image, FloatImage& magnitude, FloatImage& orientation) {
  const auto H = static_cast<int>(image.rows());
  const auto W = static_cast<int>(image.cols());
  // The differences below read a neighbour on each side: an image of one row or column would be
  // read outside its buffer (a crash).
  if (H < 2 || W < 2)
    fail(__LINE__, "gradient needs at least 2x2 samples: " + std::to_string(H) + "x" + std::to_string(W));
  magnitude.resize(H, W);
  orientation.resize(H, W);
#pragma omp parallel for schedule(dynamic, 16)
  for (int r = 0; r < H; ++r) {
    for (int c = 0; c < W; ++c) {
      float dx, dy;
      if (c == 0) {
        dx = 2.0f * (image(r, 1) - image(r, 0));
      } else if (c == W - 1) {
        dx = 2.0f * (image(r, W - 1) - image(r, W - 2));
      } else {
        dx = image(r, c + 1) - image(r, c - 1);
      }
      if (r == 0) {
        dy = 2.0f * (image(0, c) - image(1, c));
      } else if (r == H - 1) {
        dy = 2.0f * (image(H - 2, c) - image(H - 1, c));
      } else {
        dy = image(r - 1, c) - image(r + 1, c);
      }
      magnitude(r, c) = std::sqrt(dx * dx + dy * dy);
      orientation(r, c) = std::atan2(dy, dx);
    }
  }
}

}  // namespace kwarel::calibration
