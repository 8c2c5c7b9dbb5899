/*
 * Turns detected keypoints and a pyramid of gradient images into descriptors of 128 floats or
 * codes of 128 bits. computeSiftLdahDescriptors scales each keypoint to its octave,
 * computeSiftDescriptor collects the surrounding gradients into a 4 x 4 grid of eight-direction
 * histograms and normalises it, and ldahBinarise reduces that to two 64-bit words when floats are
 * not requested. The projection model is the only shared state; it is built once and only read
 * afterwards, so the parallel tasks need no lock, each writing just the row of its own keypoint.
 */
#include "kwarel_calibration_features/SiftDescriptor.h"

#include "base/LdahModel.h"

#include "kwarel_calibration_imageprocessing/ThreadBudget.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <random>
#include <stdexcept>

namespace kwarel::calibration {

namespace {

struct LdahModel {
    std::array<float, 128 * 128> projection{};
    std::array<float, 128> offsets{};
};

// The LDAH model: Gaussian random hyperplanes (fixed seed, Box-Muller drawn by hand so the values
// do not depend on the standard library) centred on the mean of normalised 128-value SIFT
// vectors, so that each bit splits typical descriptors about evenly and the Hamming distance of
// two codes follows the angle between their descriptors.
LdahModel makeModel()
{
    LdahModel m;
    std::mt19937 engine(20240611u);
    // The added 0.5 keeps the value above zero, so the logarithm below stays finite.
    auto uniform = [&engine] { return (static_cast<double>(engine()) + 0.5) * 0x1p-32; };
    // One Box-Muller draw yields two values, hence the step of 2. The seed, the order of the two
    // draws and this fill order together fix the model: changing any of them changes the codes,
    // and they no longer compare with codes made before.
    for (std::size_t i = 0; i < m.projection.size(); i += 2) {
        const double u1 = uniform();
        const double u2 = uniform();
        const double radius = std::sqrt(-2.0 * std::log(u1));
        m.projection[i] = static_cast<float>(8.0 * radius * std::cos(2.0 * M_PI * u2));
        m.projection[i + 1] = static_cast<float>(8.0 * radius * std::sin(2.0 * M_PI * u2));
    }
    // Mean component of an L2-normalised, clipped SIFT vector is about 0.06.
    constexpr float kMean = 0.06f;
    for (int k = 0; k < 128; ++k) {
        float s = 0.0f;
        for (int j = 0; j < 128; ++j)
            s += m.projection[static_cast<std::size_t>(k * 128 + j)] * kMean;
        // The offset cancels the projection of a vector whose components all equal kMean, which
        // puts that vector on the boundary between the two bit values.
        m.offsets[static_cast<std::size_t>(k)] = -s;
    }
    return m;
}

const LdahModel& model()
{
    static std::once_flag once;
    static LdahModel m;
    // Parallel first callers wait here until one of them has built the model. The static lives
    // until the program ends, so the references handed out stay valid.
    std::call_once(once, [] { m = makeModel(); });
    return m;
}

// Rounds down for non-integers: -0.3 gives -1. An exact negative integer goes one lower, -2 to -3,
// but the fraction the caller derives is then 1, which puts the full weight back on -2.
int integerPart(float v)
{
    return v < 0.0f ? static_cast<int>(v - 1.0f) : static_cast<int>(v);
}

} // namespace

const std::array<float, 128 * 128>& ldahProjection()
{
    return model().projection;
}

const std::array<float, 128>& ldahOffsets()
{
    return model().offsets;
}

// Splits v between two rows, two columns and two directions in proportion to closeness. The layout
// is (row * 4 + column) * 8 + direction: rowBin 1.25 with columnBin 2 puts three quarters of v in
// the cell starting at 48 and one quarter in the one at 80.
void addTrilinear(float h[128], float v, float delta, float rowBin, float columnBin)
{
    const float ob = delta * 1.2732395f;
    const int o0 = integerPart(ob);
    const float fo = ob - static_cast<float>(o0);
    const int r0 = integerPart(rowBin);
    const float fr = rowBin - static_cast<float>(r0);
    const int c0 = integerPart(columnBin);
    const float fc = columnBin - static_cast<float>(c0);
    for (int a = 0; a < 2; ++a) {
        // A share that falls outside the grid is dropped, not moved to the nearest cell.
        if (r0 + a < 0 || r0 + a >= 4)
            continue;
        const float wr = v * (a == 1 ? fr : 1.0f - fr);
        for (int b = 0; b < 2; ++b) {
            if (c0 + b < 0 || c0 + b >= 4)
                continue;
            const float wrc = wr * (b == 1 ? fc : 1.0f - fc);
            const int base = ((r0 + a) * 4 + c0 + b) * 8;
            // The mask makes directions circular, so a delta of a full turn, bin 8, counts in bin
            // 0.
            h[base + (o0 & 7)] += wrc * (1.0f - fo);
            h[base + ((o0 + 1) & 7)] += wrc * fo;
        }
    }
}

void accumulateDescriptorHistogram(float h[128], float theta, float sigma, float row, float column,
                                   const FloatImage& M, const FloatImage& Theta)
{
    // Grid cells are 3 sigma wide; the radius is half the diagonal of a square of five cells, so
    // that the rotated grid and its interpolation border fit in. Sigma 2 gives 21.
    const int R = static_cast<int>(sigma * 3.0f * 1.4142137f * 5.0f * 0.5f + 0.5f);
    const int rc = static_cast<int>(row + 0.5f);
    const int cc = static_cast<int>(column + 0.5f);
    const float inv = 1.0f / (3.0f * sigma);
    const float cosT = std::cos(theta) * inv;
    const float sinT = std::sin(theta) * inv;
    const float dr = -(row - static_cast<float>(rc)) * inv;
    const float dc = -(column - static_cast<float>(cc)) * inv;
    const auto rows = static_cast<int>(M.rows());
    const auto cols = static_cast<int>(M.cols());
    constexpr float kTwoPi = 6.2831855f;
    for (int i = -R; i <= R; ++i) {
        for (int k = -R; k <= R; ++k) {
            const float rRot = static_cast<float>(k) * sinT + static_cast<float>(i) * cosT + dr;
            const float cRot = static_cast<float>(k) * cosT - static_cast<float>(i) * sinT + dc;
            // Cell centres lie at 0 to 3, so adding 1.5 puts the keypoint in the middle of the
            // grid.
            const float rBin = rRot + 1.5f;
            const float cBin = cRot + 1.5f;
            if (!(rBin > -0.9999f && rBin < 3.9999f && cBin > -0.9999f && cBin < 3.9999f))
                continue;
            const int y = rc + i;
            const int x = cc + k;
            if (y < 0 || y >= rows || x < 0 || x >= cols)
                continue;
            float delta = Theta(y, x) - theta;
            // A NaN would pass both loops below and reach a conversion to int in addTrilinear,
            // which is undefined.
            if (std::isnan(delta))
                continue;
            // Gaussian weight with a standard deviation of two cells, half the width of the grid.
            const float w = std::exp((cRot * cRot + rRot * rRot) * -0.125f);
            while (delta > kTwoPi)
                delta -= kTwoPi;
            while (delta < 0.0f)
                delta += kTwoPi;
            addTrilinear(h, w * M(y, x), delta, rBin, cBin);
        }
    }
}

std::array<float, 128> computeSiftDescriptor(float theta, float sigma, float row, float column, const FloatImage& M,
                                             const FloatImage& Theta, bool rootSift)
{
    std::array<float, 128> h{};
    accumulateDescriptorHistogram(h.data(), theta, sigma, row, column, M, Theta);
    float n2 = 0.0f;
    for (float v : h)
        n2 += v * v;
    const float T = 0.2f * std::sqrt(n2);
    float l1 = 0.0f;
    for (float& v : h) {
        if (v > T) {
            // Keeps n2 equal to the squared norm of the clipped vector without a second pass: with
            // n2 = 1, T is 0.2 and a component of 0.5 leaves 1 + 0.04 - 0.25 = 0.79. T itself
            // stays at the norm before clipping.
            n2 = n2 + T * T - v * v;
            v = T;
        }
        l1 += std::fabs(v);
    }
    if (rootSift && l1 > 0.0f) {
        // Taking the root after dividing by the L1 norm gives a vector of unit L2 norm, so n2 is
        // not needed in this branch.
        const float s = 1.0f / std::sqrt(l1);
        for (float& v : h)
            v = std::sqrt(std::fabs(v)) * s;
    } else {
        const float s = 1.0f / std::sqrt(n2);
        for (float& v : h)
            v = v * s;
    }
    return h;
}

void ldahBinarise(const float h[128], std::uint64_t code[2])
{
    const LdahModel& m = model();
    code[0] = 0;
    code[1] = 0;
    for (int k = 0; k < 128; ++k) {
        const float* p = m.projection.data() + k * 128;
        float y0 = 0.0f;
        float y1 = 0.0f;
        float y2 = 0.0f;
        float y3 = 0.0f;
        for (int j = 0; j < 128; j += 4) {
            y0 += p[j] * h[j];
            y1 += p[j + 1] * h[j + 1];
            y2 += p[j + 2] * h[j + 2];
            y3 += p[j + 3] * h[j + 3];
        }
        // Float sums depend on their order. Adding the four partial sums differently could flip a
        // bit whose value lies near zero.
        const float y = (y0 + y1) + (y2 + y3);
        // A set bit means the vector lies on or below the hyperplane. Bit k goes to word k / 64,
        // so bit 70 is bit 6 of code[1].
        if (y + m.offsets[static_cast<std::size_t>(k)] <= 0.0f)
            code[k / 64] |= 1ull << (k % 64);
    }
}

void computeSiftLdahDescriptors(DescMat& out, const KeypointList& keypoints, const GradientPyramid& octaves,
                                float imageScale, bool floatOutput, bool rootSift)
{
    std::vector<float> factor(octaves.size());
    float f = 1.0f;
    for (auto& x : factor) {
        x = f;
        f *= 2.0f;
    }
    // A matrix with fewer rows or another row width than the keypoints need would be written
    // past its end; refuse it before any row is written.
    if (out.wordsPerRow != (floatOutput ? 64u : 2u) || out.rows < static_cast<std::int64_t>(keypoints.size()))
        throw std::runtime_error("computeSiftLdahDescriptors: descriptor matrix does not fit the keypoints");
    // Built on the calling thread, so that no task has to wait for it.
    model();
    // One keypoint per task, claimed dynamically; the threads are those of the calibration's
    // thread budget, so the run keeps to its "max_threads".
    parallelTasks(keypoints.size(), [&](std::size_t i) {
        const DetectedKeypoint& k = keypoints[i];
        // A keypoint whose octave or level is not in the pyramid, or whose level has no
        // gradient image, would read outside the pyramid; its row is left as it was.
        if (k.octave >= octaves.size() || k.level == 0 || k.level >= octaves[k.octave].size())
            return;
        const GradientLevel& g = octaves[k.octave][k.level];
        if (g.gradientMagnitude.size() == 0)
            return;
        const float fac = factor[k.octave];
        // Each octave halves the resolution: at imageScale 0.5, x = 200 in octave 2 becomes 0.5 *
        // 200 / 4 = 25. Size and position must be scaled alike.
        const float sigma = imageScale * k.size / fac;
        const float row = imageScale * k.y / fac;
        const float column = imageScale * k.x / fac;
        const auto d = computeSiftDescriptor(k.angle, sigma, row, column, g.gradientMagnitude, g.gradientOrientation,
                                             rootSift);
        const auto r = static_cast<std::int64_t>(i);
        if (floatOutput)
            std::copy(d.begin(), d.end(), floatRow(out, r));
        else
            ldahBinarise(d.data(), out.row(r));
    });
}

} // namespace kwarel::calibration
