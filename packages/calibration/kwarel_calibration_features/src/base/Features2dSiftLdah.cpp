#include "kwarel_calibration_features/Detectors.h"
#include "kwarel_calibration_features/ScaleSpace.h"

#include <omp.h>

#include <cmath>

namespace kwarel::calibration {

namespace {

constexpr int kOctaves = 3;
constexpr int kLevels = 6;
constexpr float kBaseSigma = 1.6f;

float levelStep()
{
    return std::pow(2.0f, 0.33333334f);
}

GradientPyramid gradientPyramidOf(const std::vector<std::vector<FloatImage>>& pyramid)
{
    GradientPyramid g(pyramid.size());
    for (std::size_t o = 0; o < pyramid.size(); ++o) {
        g[o].resize(4);
        for (int l = 1; l <= 3; ++l)
            gradientImages(pyramid[o][static_cast<std::size_t>(l)], g[o][static_cast<std::size_t>(l)].magnitude,
                           g[o][static_cast<std::size_t>(l)].orientation);
    }
    return g;
}

} // namespace

std::unique_ptr<IKeypointDetector> Features2dSiftLdah::cloneDetector() const
{
    return std::make_unique<Features2dSiftLdah>();
}

std::unique_ptr<IDescriptorExtractor> Features2dSiftLdah::cloneExtractor() const
{
    throw std::runtime_error("don't call this - re-use the same instance for descriptor extraction that was used "
                             "for feature extraction");
}

void Features2dSiftLdah::buildPyramid(const FloatImage& image)
{
    pyramid.assign(kOctaves, std::vector<FloatImage>(kLevels));
    const float k = levelStep();
    blurCopy(image, std::sqrt(2.31f), pyramid[0][0]);
    for (int o = 0; o < kOctaves; ++o) {
        auto& levels = pyramid[static_cast<std::size_t>(o)];
        for (int i = 1; i < kLevels; ++i) {
            const float sigma = kBaseSigma * std::pow(k, static_cast<float>(i - 1)) * std::sqrt(k * k - 1.0f);
            blurCopy(levels[static_cast<std::size_t>(i - 1)], sigma, levels[static_cast<std::size_t>(i)]);
        }
        if (o + 1 < kOctaves)
            halfSample(levels[3], pyramid[static_cast<std::size_t>(o + 1)][0]);
    }
    currentOctave = 0;
    pyramidBuilt = true;
}

void Features2dSiftLdah::detect(const FloatImage& image, KeypointList& keypoints)
{
    keypoints.clear();
    differences.assign(5, FloatImage());
    buildPyramid(image);
    occupancy.assign(static_cast<std::size_t>(image.size()), 0);
    float scale = 1.0f;
    for (int o = 0; o < kOctaves; ++o) {
        currentOctave = static_cast<std::uint8_t>(o);
        octaveStep(o, scale, keypoints);
        scale *= 2.0f;
    }
    occupancy.clear();
    occupancy.shrink_to_fit();
    differences.clear();
    differences.shrink_to_fit();
}

void Features2dSiftLdah::detect(const ByteImage&, KeypointList&)
{
    throw std::runtime_error("ui8 image detect has not been implemented yet");
}

void Features2dSiftLdah::octaveStep(int o, float s, KeypointList& keypoints)
{
    auto& levels = pyramid[static_cast<std::size_t>(o)];
    for (int i = 1; i <= 5; ++i) {
        differenceImage(levels[static_cast<std::size_t>(i - 1)], levels[static_cast<std::size_t>(i)],
                        differences[static_cast<std::size_t>(i - 1)]);
        if (i == 1)
            levels[0] = FloatImage(); // no longer needed
    }
    const auto rows = static_cast<int>(differences[0].rows());
    const auto cols = static_cast<int>(differences[0].cols());
    std::fill(occupancy.begin(), occupancy.begin() + static_cast<std::ptrdiff_t>(rows) * cols, 0);

    const int threads = omp_get_max_threads();
    for (int l = 1; l <= 3; ++l) {
        gradientImages(levels[static_cast<std::size_t>(l)], gradientMagnitude, gradientOrientation);
        const FloatImage& D = differences[static_cast<std::size_t>(l)];
        const FloatImage& below = differences[static_cast<std::size_t>(l - 1)];
        const FloatImage& above = differences[static_cast<std::size_t>(l + 1)];
        std::vector<KeypointList> perThread(static_cast<std::size_t>(threads));

        auto refine = [&](int r, int c, KeypointList& out) {
            int moves = 5;
            float off[3];
            float f = 0.0f;
            for (;;) {
                f = refineScaleSpaceExtremum(off, l, r, c, differences);
                int r2 = r;
                int c2 = c;
                if (off[1] > 0.6f && r < rows - 3)
                    r2 = r + 1;
                else if (off[1] < -0.6f && r > 3)
                    r2 = r - 1;
                if (off[2] > 0.6f && c < cols - 3)
                    c2 = c + 1;
                else if (off[2] < -0.6f && c > 3)
                    c2 = c - 1;
                if (moves > 0 && (r2 != r || c2 != c)) {
                    r = r2;
                    c = c2;
                    --moves;
                    continue;
                }
                break;
            }
            if (!(std::fabs(f) > 0.0001f) || !(std::fabs(off[0]) <= 1.5f) || !(std::fabs(off[1]) <= 1.5f) ||
                !(std::fabs(off[2]) <= 1.5f))
                return;
            std::uint8_t expected = 0;
            std::uint8_t* cell = occupancy.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                                 static_cast<std::size_t>(c);
            if (!__atomic_compare_exchange_n(cell, &expected, std::uint8_t(1), false, __ATOMIC_ACQ_REL,
                                             __ATOMIC_ACQUIRE))
                return;
            const float sigma = kBaseSigma * std::pow(2.0f, (static_cast<float>(l) + off[0]) / 3.0f);
            const float row = static_cast<float>(r) + off[1];
            const float column = static_cast<float>(c) + off[2];
            float h[36];
            float threshold = 0.0f;
            orientationHistogram(row, column, sigma, gradientMagnitude, gradientOrientation, h, threshold);
            for (int b = 0; b < 36; ++b) {
                const float left = h[(b + 35) % 36];
                const float right = h[(b + 1) % 36];
                if (!(h[b] > left && h[b] > right && !(h[b] < threshold)))
                    continue;
                const float offset = interpolateHistogramPeak(left, h[b], right);
                const float angle = (static_cast<float>(b) + offset) * 0.17453294f - 3.0543263f;
                out.emplace_back(column * s / imageScale, row * s / imageScale, sigma * s / imageScale, angle,
                                 std::fabs(f), static_cast<std::uint8_t>(o), static_cast<std::uint8_t>(l));
            }
        };

#pragma omp parallel for schedule(dynamic, 8) if (rows * cols > (1 << 18))
        for (int r = 5; r <= rows - 6; ++r) {
            KeypointList& out = perThread[static_cast<std::size_t>(omp_get_thread_num())];
            for (int c = 5; c <= cols - 6; ++c) {
                const float v = D(r, c);
                if (!isScaleSpaceExtremum(v, D, r, c) || !isScaleSpaceExtremum(v, below, r, c) ||
                    !isScaleSpaceExtremum(v, above, r, c))
                    continue;
                refine(r, c, out);
            }
        }
        for (auto& list : perThread)
            keypoints.insert(keypoints.end(), list.begin(), list.end());
    }
}

void Features2dSiftLdah::compute(const FloatImage& image, const KeypointList& keypoints, DescMat& descriptors)
{
    descriptors.clear();
    descriptors.resize(static_cast<std::int64_t>(keypoints.size()), descriptorType);
    if (imageScale == 0.0f)
        throw std::runtime_error("Invalid image scale, should be > 0.0");
    if (image.rows() <= 12 || image.cols() <= 12)
        return;
    if (!pyramidBuilt)
        buildPyramid(image);
    const GradientPyramid gradients = gradientPyramidOf(pyramid);
    computeSiftLdahDescriptors(descriptors, keypoints, gradients, imageScale, descriptorType == 1,
                               imageScaleType != 0);
}

void Features2dSiftLdah::compute(const ByteImage&, const KeypointList&, DescMat&)
{
    throw std::runtime_error("ui8 image compute has not been implemented yet");
}

} // namespace kwarel::calibration
