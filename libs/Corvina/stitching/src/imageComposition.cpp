#include "stitching/Blender.h"
#include "stitching/RobustBlending.h"

#include "PixelStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace corv::stitching {
namespace {

constexpr double kFullWeight = 65535.0;

std::uint16_t roundedWeight(double value)
{
    // NaN compares false to both bounds and would pass the clamp unchanged.
    if (std::isnan(value))
        return 0;
    return static_cast<std::uint16_t>(std::clamp(std::round(value), 0.0, kFullWeight));
}

// Square roots of the two nearest distances and their sum; false when the weights cannot be set.
bool twoCameraDistances(const std::vector<double>& distances, double& s0, double& s1, double& sum)
{
    if (distances.size() < 2)
        return false;
    s0 = std::sqrt(distances[0]);
    s1 = std::sqrt(distances[1]);
    sum = s0 + s1;
    // A camera infinitely far (or a distance that is no number) gives no ratio.
    return std::isfinite(sum) && sum > 0.0;
}

template <class Band>
void sizeLike(Band& band, std::int64_t rows, std::int64_t cols)
{
    if (band.pixels.rows() != rows || band.pixels.cols() != cols)
        band.pixels.resize(rows, cols);
}

// Linear and Window share the two-layer mix: integer types round; for float a NaN layer (no camera)
// yields the other layer's value, NaN only when both are. Linear too: the plain weighted sum would
// blank a pixel wherever one of its two cameras has no value, losing the other camera's.
template <class T>
void blendTwoLayers(const std::vector<image::Image<T>>& layers, const std::vector<WeightPlane>& planes,
                    image::Image<T>& output)
{
    const std::uint16_t* w0 = planes[0].data();
    const std::uint16_t* w1 = planes[1].data();
    for (std::size_t i = 0; i < output.bandCount(); ++i) {
        const auto& b0 = layers[0].band(i).pixels;
        const auto& b1 = layers[1].band(i).pixels;
        auto& out = output.band(i);
        sizeLike(out, b1.rows(), b1.cols());
        const T* q0 = b0.data();
        const T* q1 = b1.data();
        T* o = out.pixels.data();
        const Eigen::Index n = out.pixels.size();
        for (Eigen::Index k = 0; k < n; ++k) {
            const float a = static_cast<float>(w0[k]);
            const float b = static_cast<float>(w1[k]);
            if constexpr (std::is_floating_point_v<T>) {
                if (std::isnan(q0[k]) || std::isnan(q1[k])) {
                    o[k] = std::isnan(q0[k]) ? q1[k] : q0[k];
                    continue;
                }
                o[k] = (a * q0[k] + b * q1[k]) / 65535.0f;
            } else {
                o[k] = detail::storeRounded<T>((a * static_cast<float>(q0[k]) + b * static_cast<float>(q1[k])) /
                                               65535.0f);
            }
        }
    }
}

} // namespace

namespace {
constexpr std::array<const char*, 5> kBlenderNames = {"None", "Linear", "Window", "Nadirs", "NadirsRobust"};
constexpr std::array<const char*, 3> kWindowNames = {"Meter", "Pixel", "Ratio"};

template <std::size_t N>
std::string nameOf(const std::array<const char*, N>& names, int value)
{
    return value >= 0 && value < static_cast<int>(N) ? names[static_cast<std::size_t>(value)] : "UNKNOWN!";
}

template <class E, std::size_t N>
E parseName(const std::array<const char*, N>& names, const std::string& text, E fallback)
{
    for (std::size_t i = 0; i < N; ++i)
        if (text == names[i])
            return static_cast<E>(i);
    return fallback;
}
} // namespace

std::string toString(BlenderType type) { return nameOf(kBlenderNames, static_cast<int>(type)); }
std::string toString(WindowType type) { return nameOf(kWindowNames, static_cast<int>(type)); }
BlenderType parseBlenderType(const std::string& text, BlenderType fallback)
{
    return parseName(kBlenderNames, text, fallback);
}
WindowType parseWindowType(const std::string& text, WindowType fallback)
{
    return parseName(kWindowNames, text, fallback);
}

template <class T>
Blender<T>::Blender(std::size_t planes, std::int64_t rows, std::int64_t cols)
{
    weightPlanes_.reserve(planes);
    for (std::size_t i = 0; i < planes; ++i)
        weightPlanes_.push_back(WeightPlane::Constant(rows, cols, i == 0 ? 65535 : 0));
}

template <class T>
void BlenderNone<T>::blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output)
{
    output = layers.at(0);
}

template <class T>
void BlenderLinear<T>::computePixelWeights(std::size_t row, std::size_t col, const std::vector<double>& distances,
                                           const std::vector<double>&, const std::vector<double>&)
{
    double s0 = 0.0, s1 = 0.0, sum = 0.0;
    if (!twoCameraDistances(distances, s0, s1, sum))
        return;
    auto& planes = this->weightPlanes_;
    planes[0](row, col) = roundedWeight(s1 * kFullWeight / sum);
    planes[1](row, col) = roundedWeight(s0 * kFullWeight / sum);
}

template <class T>
void BlenderLinear<T>::blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output)
{
    blendTwoLayers(layers, this->weightPlanes_, output);
}

template <class T>
BlenderWindow<T>::BlenderWindow(std::int64_t rows, std::int64_t cols, double gsd, double windowAmount,
                                WindowType windowType)
    : Blender<T>(2, rows, cols), gsd(gsd),
      windowAmount(windowType == WindowType::Ratio ? std::clamp(windowAmount, 0.0, 1.0) : windowAmount),
      windowType(windowType)
{
}

template <class T>
void BlenderWindow<T>::computePixelWeights(std::size_t row, std::size_t col, const std::vector<double>& distances,
                                           const std::vector<double>&, const std::vector<double>& borderWeights)
{
    double s0 = 0.0, s1 = 0.0, sum = 0.0;
    if (!twoCameraDistances(distances, s0, s1, sum))
        return;
    const double edge = borderWeights.empty() ? std::numeric_limits<double>::max() : gsd * borderWeights[0];
    double h = 0.0;
    switch (windowType) {
    case WindowType::Meter: h = windowAmount / sum; break;
    case WindowType::Pixel: h = windowAmount * gsd / sum; break;
    case WindowType::Ratio: h = windowAmount; break;
    }
    const double width = std::min(1.0, h) * sum;
    const double margin = (sum - width) / 2.0;
    auto& p0 = this->weightPlanes_[0](row, col);
    auto& p1 = this->weightPlanes_[1](row, col);
    if (edge <= width) {
        // a zero window on the nearest photo's very border: that photo gives way completely
        const double t = width > 0.0 ? edge / width : 0.0;
        p0 = roundedWeight(t * kFullWeight);
        p1 = roundedWeight((1.0 - t) * kFullWeight);
    } else if (s1 < margin) {
        p0 = 0;
        p1 = 65535;
    } else if (s0 < margin) {
        p0 = 65535;
        p1 = 0;
    } else {
        p0 = roundedWeight((s1 - margin) * kFullWeight / width);
        p1 = roundedWeight((s0 - margin) * kFullWeight / width);
    }
}

template <class T>
void BlenderWindow<T>::blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output)
{
    blendTwoLayers(layers, this->weightPlanes_, output);
}

template <class T>
void BlenderNadirs<T>::computePixelWeights(std::size_t row, std::size_t col, const std::vector<double>&,
                                           const std::vector<double>& nadirCosines,
                                           const std::vector<double>& borderWeights)
{
    const std::size_t n = std::min({nadirCosines.size(), borderWeights.size(), this->weightPlanes_.size()});
    double values[64];
    std::vector<double> heap;
    double* v = values;
    if (n > 64) {
        heap.resize(n);
        v = heap.data();
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        v[i] = nadirCosines[i] * nadirCosines[i] * borderWeights[i];
        sum += v[i];
    }
    if (!(sum > 0.0))
        return;
    for (std::size_t i = 0; i < n; ++i)
        this->weightPlanes_[i](row, col) =
            static_cast<std::uint16_t>(std::clamp(std::trunc(v[i] * kFullWeight / sum), 0.0, kFullWeight));
}

template <class T>
void BlenderNadirs<T>::blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output)
{
    if (output.bandCount() == 0)
        return;
    const auto& planes = this->weightPlanes_;
    const std::size_t count = std::min(layerCount(), layers.size());
    const std::int64_t rows = output.band(0).pixels.rows() ? output.band(0).pixels.rows() : layers.at(0).rows();
    const std::int64_t cols = output.band(0).pixels.cols() ? output.band(0).pixels.cols() : layers.at(0).cols();
    const Eigen::Index n = rows * cols;
    std::vector<float> accumulator(static_cast<std::size_t>(n));
    std::vector<std::uint16_t> weightSum;
    if constexpr (std::is_floating_point_v<T>)
        weightSum.resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < output.bandCount(); ++i) {
        std::fill(accumulator.begin(), accumulator.end(), 0.0f);
        std::fill(weightSum.begin(), weightSum.end(), std::uint16_t(0));
        for (std::size_t j = 0; j < count; ++j) {
            const std::uint16_t* w = planes[j].data();
            const T* q = layers[j].band(i).pixels.data();
            for (Eigen::Index k = 0; k < n; ++k) {
                if constexpr (std::is_floating_point_v<T>) {
                    if (std::isnan(q[k]))
                        continue;
                    weightSum[k] = static_cast<std::uint16_t>(weightSum[k] + w[k]);
                }
                accumulator[k] += static_cast<float>(w[k]) * static_cast<float>(q[k]);
            }
        }
        auto& out = output.band(i);
        sizeLike(out, rows, cols);
        T* o = out.pixels.data();
        for (Eigen::Index k = 0; k < n; ++k) {
            if constexpr (std::is_floating_point_v<T>)
                o[k] = weightSum[k] == 0 ? std::numeric_limits<T>::quiet_NaN()
                                         : accumulator[k] / static_cast<float>(weightSum[k]);
            else
                o[k] = detail::storeRounded<T>(accumulator[k] / 65535.0f);
        }
    }
}

template <class T>
void BlenderNadirsRobust<T>::blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output)
{
    blendInliers(layers, this->weightPlanes_, output, numThreads);
}

template <class T>
void DebugBlenderNadirsRobust<T>::blend(const std::vector<image::Image<T>>& layers, image::Image<T>& output)
{
    generateDebugImage(layers, this->weightPlanes_, output, this->numThreads);
}

template <class T>
std::unique_ptr<Blender<T>> createBlender(const BlenderParameters& parameters, std::int64_t rows, std::int64_t cols,
                                          std::size_t threadCount, double gsd)
{
    const auto images = static_cast<std::size_t>(parameters.numImages);
    switch (parameters.blenderType) {
    case BlenderType::None:
        return std::make_unique<BlenderNone<T>>(rows, cols);
    case BlenderType::Linear:
        return std::make_unique<BlenderLinear<T>>(rows, cols);
    case BlenderType::Window:
        return std::make_unique<BlenderWindow<T>>(rows, cols, gsd, parameters.windowAmount,
                                                  parameters.windowType);
    case BlenderType::Nadirs:
        return std::make_unique<BlenderNadirs<T>>(rows, cols, images);
    case BlenderType::NadirsRobust:
        return std::make_unique<BlenderNadirsRobust<T>>(rows, cols, images, threadCount);
    default:
        return nullptr;
    }
}

#define CORV_BLENDER_INSTANCE(T)                                                                                       \
    template std::unique_ptr<Blender<T>> createBlender(const BlenderParameters&, std::int64_t, std::int64_t,          \
                                                       std::size_t, double);                                          \
    template class Blender<T>;                                                                                         \
    template class BlenderNone<T>;                                                                                     \
    template class BlenderLinear<T>;                                                                                   \
    template class BlenderWindow<T>;                                                                                   \
    template class BlenderNadirs<T>;                                                                                   \
    template class BlenderNadirsRobust<T>;                                                                             \
    template class DebugBlenderNadirsRobust<T>;
CORV_BLENDER_INSTANCE(std::uint8_t)
CORV_BLENDER_INSTANCE(std::uint16_t)
CORV_BLENDER_INSTANCE(std::int32_t)
CORV_BLENDER_INSTANCE(float)

} // namespace corv::stitching
