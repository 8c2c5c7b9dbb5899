/*
 * Provides the numeric steps of a scale-space keypoint detector: smoothing, gradients, halving and
 * differencing of float images, then the extremum test, its refinement, the orientation histogram
 * and the interpolation of its peaks. The functions share no state and hand results back through
 * output references or return values. The two extremum functions index neighbouring samples
 * without a bounds check, so their caller must stay off the border. refineScaleSpaceExtremum sets
 * up a 3 x 3 system and leaves it to solveLinearSystem, which overwrites both of its arguments.
 * orientationHistogram expects magnitude and orientation images of equal size, as gradientImages
 * delivers them.
 */
#include "kwarel_calibration_features/ScaleSpace.h"

#include "kwarel_calibration_imageprocessing/gauss.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace kwarel::calibration {

// The detector smooths with the calibration's own Gaussian filter, so that its scale space equals
// the one the rest of the calibration computes.
void gaussianBlurInPlace(FloatImage& image, double sigma)
{
    if (image.rows() <= 0 || image.cols() <= 0)
        throw std::runtime_error("invalid convolution size: " + std::to_string(image.rows()) + "x" +
                                 std::to_string(image.cols()));
    gaussianBlur(image, sigma);
}

void gradientImages(const FloatImage& I, FloatImage& magnitude, FloatImage& orientation)
{
    // The image-processing library needs two samples in each direction for its border
    // differences; a thinner image has no gradient.
    if (I.rows() < 2 || I.cols() < 2) {
        magnitude.setZero(I.rows(), I.cols());
        orientation.setZero(I.rows(), I.cols());
        return;
    }
    computeGradient(I, magnitude, orientation);
}

void blurCopy(const FloatImage& in, float sigma, FloatImage& out)
{
    // The blur works in place, so the copy is what keeps the input unchanged.
    out = in;
    gaussianBlurInPlace(out, sigma);
}

void halfSample(const FloatImage& in, FloatImage& out)
{
    // An odd size loses its last row or column: 7 rows give 3, taken from source rows 0, 2 and 4.
    // Samples are picked without averaging, so any smoothing has to happen beforehand.
    const Eigen::Index rows = in.rows() / 2;
    const Eigen::Index cols = in.cols() / 2;
    out.resize(rows, cols);
    for (Eigen::Index r = 0; r < rows; ++r)
        for (Eigen::Index c = 0; c < cols; ++c)
            out(r, c) = in(2 * r, 2 * c);
}

void differenceImage(const FloatImage& a, const FloatImage& b, FloatImage& out)
{
    out.resize(b.rows(), b.cols());
    for (Eigen::Index r = 0; r < b.rows(); ++r)
        for (Eigen::Index c = 0; c < b.cols(); ++c)
            out(r, c) = a(r, c) - b(r, c);
}

bool isScaleSpaceExtremum(float v, const FloatImage& L, int r, int c)
{
    // Only a strictly larger (or, for v <= 0, strictly smaller) neighbour rejects v. Ties pass, so
    // L may be the level v itself came from, whose centre sample equals v.
    if (v > 0.0f) {
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                if (L(r + i, c + j) > v)
                    return false;
    } else {
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                if (L(r + i, c + j) < v)
                    return false;
    }
    return true;
}

// Fits a quadratic through central differences and returns its value at the extremum. The offset
// is in samples, ordered scale, row, column, and is not limited here. With 1, 3, 2 along scale and
// no other slope or mixed term, gs is 0.5 and hss is -3, so offset[0] is 0.167 and the result
// 3.042. Level k needs a neighbour on both sides.
float refineScaleSpaceExtremum(float offset[3], int k, int r, int c, const std::vector<FloatImage>& D)
{
    const FloatImage& below = D[static_cast<std::size_t>(k - 1)];
    const FloatImage& at = D[static_cast<std::size_t>(k)];
    const FloatImage& above = D[static_cast<std::size_t>(k + 1)];
    const float v = at(r, c);
    const float gs = (above(r, c) - below(r, c)) * 0.5f;
    const float gr = (at(r + 1, c) - at(r - 1, c)) * 0.5f;
    const float gc = (at(r, c + 1) - at(r, c - 1)) * 0.5f;
    const float hss = below(r, c) - 2.0f * v + above(r, c);
    const float hrr = at(r - 1, c) - 2.0f * v + at(r + 1, c);
    const float hcc = at(r, c - 1) - 2.0f * v + at(r, c + 1);
    const float hsr = (above(r + 1, c) - above(r - 1, c) - below(r + 1, c) + below(r - 1, c)) * 0.25f;
    const float hsc = (above(r, c + 1) - above(r, c - 1) - below(r, c + 1) + below(r, c - 1)) * 0.25f;
    const float hrc = (at(r + 1, c + 1) - at(r + 1, c - 1) - at(r - 1, c + 1) + at(r - 1, c - 1)) * 0.25f;
    float H[9] = {hss, hsr, hsc, hsr, hrr, hrc, hsc, hrc, hcc};
    offset[0] = -gs;
    offset[1] = -gr;
    offset[2] = -gc;
    solveLinearSystem(offset, H, 3);
    return v + 0.5f * (gr * offset[1] + gs * offset[0] + gc * offset[2]);
}

// Gaussian elimination with partial pivoting on a row-major n x n matrix. The solution replaces b
// and A is destroyed. A singular matrix is not reported; the divisions by a zero pivot then show
// up as infinities or NaN in b.
void solveLinearSystem(float* b, float* A, int n)
{
    for (int j = 0; j < n - 1; ++j) {
        int pivot = j;
        float best = std::fabs(A[j * n + j]);
        for (int k = j + 1; k < n; ++k) {
            if (std::fabs(A[k * n + j]) > best) {
                best = std::fabs(A[k * n + j]);
                pivot = k;
            }
        }
        if (pivot != j) {
            for (int c = 0; c < n; ++c)
                std::swap(A[j * n + c], A[pivot * n + c]);
            std::swap(b[j], b[pivot]);
        }
        for (int i = j + 1; i < n; ++i) {
            const float factor = A[i * n + j] / A[j * n + j];
            for (int c = j; c < n; ++c)
                A[i * n + c] -= factor * A[j * n + c];
            b[i] -= factor * b[j];
        }
    }
    // Back substitution runs from the last row up, because each row needs the unknowns to its
    // right, which b already holds.
    for (int j = n - 1; j >= 0; --j) {
        float s = b[j];
        for (int c = j + 1; c < n; ++c)
            s -= A[j * n + c] * b[c];
        b[j] = s / A[j * n + j];
    }
}

void orientationHistogram(float row, float column, float sigma, const FloatImage& M, const FloatImage& Theta,
                          float h[36], float& peakThreshold)
{
    for (int k = 0; k < 36; ++k)
        h[k] = 0.0f;
    const int r0 = static_cast<int>(row + 0.5f);
    const int c0 = static_cast<int>(column + 0.5f);
    // The weight is a Gaussian with a standard deviation of 1.5 sigma, cut off at three
    // deviations: sigma 2 gives a radius of 9 samples.
    const int R = static_cast<int>(sigma * 1.5f * 3.0f);
    const float factor = -1.0f / (sigma * 4.5f * sigma);
    const auto rows = static_cast<int>(M.rows());
    const auto cols = static_cast<int>(M.cols());
    for (int i = r0 - R; i <= r0 + R; ++i) {
        if (i < 0 || i >= rows - 2)
            continue;
        for (int j = c0 - R; j <= c0 + R; ++j) {
            // The negated comparison drops a NaN magnitude together with zero and negative ones.
            if (j < 0 || j >= cols - 2 || !(M(i, j) > 0.0f))
                continue;
            const float di = static_cast<float>(i) - row;
            const float dj = static_cast<float>(j) - column;
            const float d2 = di * di + dj * dj;
            if (!(static_cast<float>(R * R) + 0.5f > d2))
                continue;
            const float w = std::exp(d2 * factor);
            // Scales radians to 36 bins over a full turn: -pi lands in bin 0, 0 in bin 18, and pi
            // gives 36, which is folded into bin 35.
            int bin = static_cast<int>(Theta(i, j) * 5.729578f + 18.00573f);
            if (bin == 36) {
                bin = 35;
            } else if (bin > 36 || bin < 0) {
                // A negative bin (an orientation below -pi, or NaN) is reported and counted in bin 0
                // like one above 36: it would otherwise write before the histogram.
                std::fprintf(stderr, "bin %d\n", bin);
                bin = 0;
            }
            h[bin] += w * M(i, j);
        }
    }
    // Six circular three-bin averages. Each pass reads from a copy, since h[k - 1] has already
    // been overwritten when h[k] is computed.
    for (int pass = 0; pass < 6; ++pass) {
        float prev[36];
        std::copy(h, h + 36, prev);
        for (int k = 0; k < 35; ++k)
            h[k] = (prev[(k + 35) % 36] + prev[k] + prev[k + 1]) * 0.33333334f;
        h[35] = (prev[34] + prev[35] + prev[0]) * 0.3333333f;
    }
    float largest = 0.0f;
    for (int k = 0; k < 36; ++k)
        largest = std::max(largest, h[k]);
    peakThreshold = 0.8f * largest;
}

// Returns the offset of the vertex of the parabola through a, b, c at -1, 0 and 1, measured from
// the middle: 1, 3, 2 gives 0.5 * (-1) / (-3) = 0.167. The three values must not lie on a line,
// which makes the denominator zero.
float interpolateHistogramPeak(float a, float b, float c)
{
    if (b < 0.0f) {
        a = -a;
        b = -b;
        c = -c;
    }
    return 0.5f * (a - c) / (a - 2.0f * b + c);
}

} // namespace kwarel::calibration
