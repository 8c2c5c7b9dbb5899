#include "kwarel_calibration_imageprocessing/gauss.h"

#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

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

// Columns padded together: a block of this many columns is gathered row by row.
constexpr int kColumnBlock = 16;

}  // namespace

std::vector<float> gaussianKernel(double sigma) {
  if (!(sigma > 0.0)) fail(__LINE__, "invalid sigma: " + std::to_string(sigma));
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
    for (int c = columnBegin; c < columnEnd; ++c) row[c] = dot(kernel, window + c, kernelLength);
  }
}

void convolveColumns(float* samples, int columnBegin, int columnEnd, int rowBegin, int rowEnd, int rows, int cols,
                     const float* kernel, int kernelLength) {
  checkColumnWindow(rows, kernelLength);
  const int h = kernelLength / 2;
  const int padded = rows + kernelLength;
  const int blockCount = (columnEnd - columnBegin + kColumnBlock - 1) / kColumnBlock;
#pragma omp parallel
  {
    // One buffer per worker for the whole pass: kColumnBlock padded columns.
    std::vector<float> windows(static_cast<std::size_t>(kColumnBlock) * padded);
    float out[kColumnBlock];
#pragma omp for schedule(static)
    for (int b = 0; b < blockCount; ++b) {
      const int c0 = columnBegin + b * kColumnBlock;
      const int width = std::min(kColumnBlock, columnEnd - c0);
      // Gather: row by row, so every read is a contiguous run of the row.
      for (int r = 0; r < rows; ++r) {
        const float* source = samples + static_cast<std::ptrdiff_t>(r) * cols + c0;
        for (int j = 0; j < width; ++j) windows[static_cast<std::size_t>(j) * padded + h + r] = source[j];
      }
      for (int j = 0; j < width; ++j) {
        float* window = windows.data() + static_cast<std::size_t>(j) * padded;
        std::fill(window, window + h, window[h]);
        std::fill(window + h + rows, window + padded, window[h + rows - 1]);
      }
      for (int r = rowBegin; r < rowEnd; ++r) {
        for (int j = 0; j < width; ++j) out[j] = dot(kernel, windows.data() + static_cast<std::size_t>(j) * padded + r,
                                                     kernelLength);
        std::copy(out, out + width, samples + static_cast<std::ptrdiff_t>(r) * cols + c0);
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
  // Both limits are checked before the row pass so that a refused image stays untouched.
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
