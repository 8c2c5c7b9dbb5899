/*
 * Implements blurring, gradients, differencing and halving of dense float images, and builds a
 * gradient pyramid from them. The vector and pointer helpers at the top do the pixel loops and are
 * also what detectLdah uses. The functions returning a status wrap them for raw caller buffers,
 * working on private copies where an image has to be modified. gradientPyramid chains the helpers:
 * blur, take gradients, repeat, then halve for the next octave.
 */
#include "reference/HostReference.h"

#include "Estimates.h"
#include "GaussianKernel.h"
#include "kernels/FilterElements.h"

#include <cmath>

namespace processing::reference {

using element::ClampSampler;

// Blurs in place with a horizontal and then a vertical pass. Returns false, with the image
// unchanged, for an empty size or when gaussianKernel yields no taps. The vector must hold at
// least rows * cols values.
bool gaussianBlur(std::vector<float>& image, int rows, int cols, double sigma)
{
    if (rows <= 0 || cols <= 0) return false; // the device refuses an empty launch
    const std::vector<float> taps = gaussianKernel(sigma);
    if (taps.empty()) return false;
    const int k = static_cast<int>(taps.size());
    // The first pass must not write into the image it is still sampling, and the second needs the
    // complete horizontal result, hence a separate buffer.
    std::vector<float> temp(image.size());
    const ClampSampler<float> src{image.data(), rows, cols, static_cast<std::size_t>(cols)};
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            temp[static_cast<std::size_t>(y) * cols + x] = element::convolveHorizontalAt(src, x, y, taps.data(), k);
    const ClampSampler<float> mid{temp.data(), rows, cols, static_cast<std::size_t>(cols)};
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            image[static_cast<std::size_t>(y) * cols + x] = element::convolveVerticalAt(mid, x, y, taps.data(), k);
    return true;
}

// Both outputs need room for rows * cols values and should not overlap the image, which is still
// being sampled while they are written.
void gradient(const float* image, int rows, int cols, float* magnitude, float* orientation)
{
    const ClampSampler<float> src{image, rows, cols, static_cast<std::size_t>(cols)};
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * cols + x;
            element::gradientAt(src, x, y, rows, cols, magnitude[i], orientation[i]);
        }
}

// Subtracts b from a element by element; b must be at least as long as a.
std::vector<float> difference(const std::vector<float>& a, const std::vector<float>& b)
{
    std::vector<float> out(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) out[i] = a[i] - b[i];
    return out;
}

// The caller chooses the output size. Callers here pass the old size shifted right by one, so 43
// rows become 21 and a single row becomes an empty image.
std::vector<float> halfImage(const std::vector<float>& image, int rows, int cols, int outRows, int outCols)
{
    std::vector<float> out(static_cast<std::size_t>(outRows) * outCols);
    const ClampSampler<float> src{image.data(), rows, cols, static_cast<std::size_t>(cols)};
    for (int y = 0; y < outRows; ++y)
        for (int x = 0; x < outCols; ++x) out[static_cast<std::size_t>(y) * outCols + x] = element::halfImageAt(src, x, y);
    return out;
}

KWC_STATUS gaussianFilter(float* image, std::size_t height, std::size_t width, double sigma)
{
    const int rows = static_cast<int>(height), cols = static_cast<int>(width);
    // Filtering a copy keeps the caller's image intact if the blur is refused.
    std::vector<float> work(image, image + height * width);
    if (!gaussianBlur(work, rows, cols, sigma)) return KWC_CUDA_ERROR;
    std::copy(work.begin(), work.end(), image);
    return KWC_SUCCESS;
}

KWC_STATUS gradientImage(const float* image, std::size_t height, std::size_t width, float* magnitude,
                         float* orientation)
{
    // Checked here because gradient itself would just loop zero times and report nothing.
    if (height == 0 || width == 0) return KWC_CUDA_ERROR;
    gradient(image, static_cast<int>(height), static_cast<int>(width), magnitude, orientation);
    return KWC_SUCCESS;
}

KWC_STATUS gradientPyramid(const float* image, std::size_t height, std::size_t width, float* const* magnitudeLevels,
                           float* const* orientationLevels, std::size_t lastOctave, std::size_t scalesPerOctave,
                           float sigma)
{
    if (scalesPerOctave == 0) return KWC_CUDA_ERROR; // no scale space to build
    const std::size_t S = scalesPerOctave;
    // An octave has S - 1 blur steps, each multiplying the scale by k, so they double it together.
    // With S = 4, k is the cube root of 2.
    const float k = std::pow(2.0f, 1.0f / static_cast<float>(S - 1));
    const float g = std::sqrt(k * k - 1.0f);
    int h = static_cast<int>(height), w = static_cast<int>(width);
    std::vector<float> a(image, image + height * width);
    // Treats the input as already having variance 0.25 and adds the rest to reach sigma. For sigma
    // = 1.6 this is sqrt(2.56 - 0.25) = sqrt(2.31).
    if (!gaussianBlur(a, h, w, std::sqrt(static_cast<double>(sigma) * sigma - 0.25))) return KWC_CUDA_ERROR;
    std::vector<float> mag(height * width), ori(height * width);
    for (std::size_t o = 0; o <= lastOctave; ++o) {
        // Repeated halving can use up the image: a height of 4 gives 4, 2, 1, 0, so octave 3
        // fails. Levels of earlier octaves have been written by then.
        if (h <= 0 || w <= 0) return KWC_CUDA_ERROR;
        std::vector<float> d(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(h) * w);
        // Restarts at sigma because halving an image of scale 2 * sigma brings it back to sigma in
        // the new pixel units.
        float s = sigma;
        for (std::size_t j = 1; j < S; ++j) {
            if (!gaussianBlur(d, h, w, static_cast<double>(s * g))) return KWC_CUDA_ERROR;
            gradient(d.data(), h, w, mag.data(), ori.data());
            const std::size_t n = static_cast<std::size_t>(h) * w;
            // Slot o * S is never written, since j starts at 1. With S = 4, octave 1 fills slots
            // 5, 6 and 7. Just the first n values are copied because mag and ori keep their
            // full-resolution size.
            std::copy(mag.begin(), mag.begin() + static_cast<std::ptrdiff_t>(n), magnitudeLevels[o * S + j]);
            std::copy(ori.begin(), ori.begin() + static_cast<std::ptrdiff_t>(n), orientationLevels[o * S + j]);
            s *= k;
        }
        const int oldH = h, oldW = w;
        h >>= 1;
        w >>= 1;
        if (o < lastOctave) a = halfImage(d, oldH, oldW, h, w);
    }
    return KWC_SUCCESS;
}

} // namespace processing::reference
