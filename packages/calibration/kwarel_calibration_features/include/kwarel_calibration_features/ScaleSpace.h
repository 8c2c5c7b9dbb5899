#pragma once

#include "kwarel_calibration_features/Keypoint.h"

#include <vector>

namespace kwarel::calibration {

// Separable Gaussian filter in place: radius trunc(sqrt(2 sigma^2 ln 10)) + 1, taps normalised to
// sum 1, rows then columns, borders replicated. Throws std::runtime_error on an empty image.
void gaussianBlurInPlace(FloatImage& image, double sigma);
// Central differences (doubled one-sided at the borders): dx = I(r, c+1) - I(r, c-1),
// dy = I(r-1, c) - I(r+1, c); magnitude and atan2(dy, dx). Outputs take the source's size.
void gradientImages(const FloatImage& image, FloatImage& magnitude, FloatImage& orientation);

// out = in blurred with sigma.
void blurCopy(const FloatImage& in, float sigma, FloatImage& out);
// out(r, c) = in(2r, 2c), size halved by integer division.
void halfSample(const FloatImage& in, FloatImage& out);
// out = a - b, at b's size.
void differenceImage(const FloatImage& a, const FloatImage& b, FloatImage& out);
// For v > 0 none of the 3 x 3 values (centre included) is greater; otherwise none is smaller.
bool isScaleSpaceExtremum(float v, const FloatImage& level, int row, int column);
// Quadratic fit over the 3 x 3 x 3 neighbourhood of difference images k-1, k, k+1: writes the
// offsets (level, row, column) of the vertex and returns the interpolated value.
float refineScaleSpaceExtremum(float offset[3], int level, int row, int column, const std::vector<FloatImage>& dog);
// Gaussian elimination with partial pivoting, solution written into b. No singularity test.
void solveLinearSystem(float* b, float* A, int n);
// 36-bin gradient orientation histogram around (row, column) for scale sigma, smoothed six times;
// peakThreshold = 0.8 of the largest bin.
void orientationHistogram(float row, float column, float sigma, const FloatImage& magnitude,
                          const FloatImage& orientation, float histogram[36], float& peakThreshold);
// Offset in bins of the parabola through three histogram values from the centre bin.
float interpolateHistogramPeak(float left, float centre, float right);

} // namespace kwarel::calibration
