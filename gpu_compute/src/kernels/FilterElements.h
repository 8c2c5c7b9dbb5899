#pragma once

#include "kernels/Hd.h"

#include <math.h>

namespace processing::element {

// Horizontal tap sum at (x, y): products in single precision, summed in double.
template <typename Sampler>
KWC_HD float convolveHorizontalAt(const Sampler& src, int x, int y, const float* kernel, int kernelSize)
{
    if (kernelSize < 1) return 0.0f;
    const int half = kernelSize / 2;
    double acc = 0.0;
    for (int k = 0; k < kernelSize; ++k) {
        const float product = src(x - half + k, y) * kernel[k];
        acc += static_cast<double>(product);
    }
    return static_cast<float>(acc);
}

template <typename Sampler>
KWC_HD float convolveVerticalAt(const Sampler& src, int x, int y, const float* kernel, int kernelSize)
{
    if (kernelSize < 1) return 0.0f;
    const int half = kernelSize / 2;
    double acc = 0.0;
    for (int k = 0; k < kernelSize; ++k) {
        const float product = src(x, y - half + k) * kernel[k];
        acc += static_cast<double>(product);
    }
    return static_cast<float>(acc);
}

// Central differences; at the first/last column (row) the clamped read makes the difference span
// one pixel, so it is doubled. dy is the upper neighbour minus the lower one.
template <typename Sampler>
KWC_HD void gradientAt(const Sampler& src, int x, int y, int rows, int cols, float& magnitude, float& orientation)
{
    float dx = src(x + 1, y) - src(x - 1, y);
    float dy = src(x, y - 1) - src(x, y + 1);
    if (x == 0 || x == cols - 1) dx *= 2.0f;
    if (y == 0 || y == rows - 1) dy *= 2.0f;
    magnitude = sqrtf(fmaf(dx, dx, dy * dy));
    orientation = atan2f(dy, dx);
}

template <typename Sampler>
KWC_HD float differenceAt(const Sampler& a, const Sampler& b, int x, int y)
{
    return a(x, y) - b(x, y);
}

template <typename Sampler>
KWC_HD float halfImageAt(const Sampler& src, int x, int y)
{
    return src(2 * x, 2 * y);
}

} // namespace processing::element
