#pragma once

// Separable Gaussian smoothing of single-channel float images (row-major, no gap between rows)
// with replicated borders, and central-difference gradients. A pass spreads its rows or column
// blocks over the calling thread's budget (ThreadBudget.h); each thread pads into its own window,
// kept for the next pass.

#include <Eigen/Core>

#include <vector>

namespace kwarel::calibration {

using FloatImage = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// Longest padded row or column a pass accepts (cols + kernel length, rows + kernel length).
inline constexpr int kMaxConvolutionWindow = 65535;

// 2R + 1 taps, R = trunc(sqrt(2 ln 10 sigma^2)) + 1, normalised to sum 1. A sigma that is not
// positive, infinite or not a number is rejected with std::runtime_error.
std::vector<float> gaussianKernel(double sigma);

// Row pass then column pass, in place.
void gaussianBlur(float* samples, int rows, int cols, double sigma);
void gaussianBlur(FloatImage& image, double sigma);

// Replace the samples of the given rows and columns by the kernel applied along the rows
// (respectively the columns). Outputs sum the taps four at a time into four partial sums,
// combined as (p0 + p2) + (p1 + p3), then add the remaining taps in order.
void convolveRows(float* samples, int columnBegin, int columnEnd, int rowBegin, int rowEnd, int rows, int cols,
                  const float* kernel, int kernelLength);
void convolveColumns(float* samples, int columnBegin, int columnEnd, int rowBegin, int rowEnd, int rows, int cols,
                     const float* kernel, int kernelLength);

// Magnitude and orientation (radians, atan2(dy, dx)) with y growing upwards; interior
// differences are not halved, border differences are doubled. Needs at least 2 x 2 samples.
void computeGradient(const FloatImage& image, FloatImage& magnitude, FloatImage& orientation);

}  // namespace kwarel::calibration
