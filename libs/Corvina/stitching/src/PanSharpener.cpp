/*
 * Sharpens colour bands by multiplying each pixel with the ratio of the panchromatic value to a
 * weighted sum of the bands. The weights come from a least-squares fit of the sampled bands to the
 * sampled panchromatic band, which has to run before tiles can use fitted weights. Sampling,
 * fitting and sharpening rely on the same band order, with the panchromatic samples last, and
 * weightsFor checks that order before it hands out fitted weights. Without a fit it gives every
 * band an equal share.
 */
#include "stitching/PanSharpener.h"

#include <Eigen/QR>

#include <optional>

#include "PixelStore.h"

#include "image/BandType.h"
#include "utils/Log.h"
#include "utils/Stopwatch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace corv::stitching {
namespace {

bool isSharpenedType(image::BandType type)
{
    // The numeric value of the enum decides, so renumbering BandType would change which bands are
    // sharpened.
    const auto code = static_cast<std::int32_t>(type);
    return (code >= 1 && code <= 8) || type == image::BandType::Custom;
}

// Arithmetic type, epsilon and stored range of each pixel type.
template <class T>
struct SharpenTraits {
    using Acc = float;
    static constexpr Acc epsilon = std::numeric_limits<float>::epsilon();
};
// A float holds whole numbers exactly only up to 2^24, so 16777217 would become 16777216; double
// holds every 32-bit integer.
template <>
struct SharpenTraits<std::int32_t> {
    using Acc = double;
    static constexpr Acc epsilon = std::numeric_limits<double>::epsilon();
};

} // namespace

// The returned pointers refer to bands inside the image, so they hold only while its band list
// stays unchanged. If several bands are panchromatic, the last one is taken.
template <class T>
PanSharpener::Layers<T> PanSharpener::sharpeningBands(image::Image<T>& image)
{
    Layers<T> layers;
    for (auto& band : image.bands()) {
        if (band.type == image::BandType::Panchromatic)
            layers.pan = &band;
        else if (isSharpenedType(band.type))
            layers.sharpen.push_back(&band);
    }
    if (layers.pan == nullptr)
        layers.sharpen.clear(); // nothing to sharpen against
    return layers;
}

// Makes the same choice as sharpeningBands, but from band descriptions and as indices. Both keep
// the order of the input, which the comparison in weightsFor depends on.
std::optional<std::pair<std::size_t, std::vector<std::size_t>>>
PanSharpener::findBands(const std::vector<image::BandInfo>& bands)
{
    std::vector<std::size_t> sharpened;
    std::optional<std::size_t> pan;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        if (bands[i].type == image::BandType::Panchromatic)
            pan = i;
        else if (isSharpenedType(bands[i].type))
            sharpened.push_back(i);
    }
    if (!pan)
        return std::nullopt;
    return std::make_pair(*pan, std::move(sharpened));
}

std::vector<std::size_t> PanSharpener::bandsToSample(const std::vector<image::BandInfo>& bands) const
{
    if (!enabled || !calculateWeights)
        return {};
    auto found = findBands(bands);
    if (!found)
        return {};
    auto indices = std::move(found->second);
    // The panchromatic index goes last because computeWeights takes the last sample set as the
    // target of the fit.
    indices.push_back(found->first);
    return indices;
}

std::string PanSharpener::bandNamesText(const std::vector<const BandSamples*>& bands)
{
    std::string text;
    for (const auto* band : bands)
        text += "|" + image::bandTypeName(band->band.type);
    return text;
}

// Finds the weights x that bring the weighted sum of the bands closest to the panchromatic
// samples, with one matrix row per sample and one column per band.
Eigen::VectorXd PanSharpener::leastSquaresWeights(const std::vector<double>& pan,
                                                  const std::vector<const BandSamples*>& bands)
{
    const auto points = static_cast<Eigen::Index>(pan.size());
    Eigen::MatrixXd a(points, static_cast<Eigen::Index>(bands.size()));
    for (std::size_t j = 0; j < bands.size(); ++j) {
        // A band with fewer samples would be read past its end by the map below.
        if (bands[j]->values.size() != pan.size())
            throw std::invalid_argument("PanSharpener: every band needs one sample per panchromatic sample");
        a.col(static_cast<Eigen::Index>(j)) = Eigen::Map<const Eigen::VectorXd>(bands[j]->values.data(), points);
    }
    const Eigen::Map<const Eigen::VectorXd> b(pan.data(), points);
    const Eigen::VectorXd x = a.householderQr().solve(b);
    // The size of the residual relative to the panchromatic samples: 0 is an exact fit. It is only
    // logged.
    const double error = (a * x - b).norm() / b.norm();
    CORV_LOG(log::Info) << "pan weights N=" << points << ", rel err=" << error << bandNamesText(bands) << " "
                        << x.transpose();
    return x;
}

// Without negative weights allowed, the band with the most negative weight is dropped and the
// others are fitted again, until no weight is below 0. If three bands fit as 0.6, -0.2 and 0.5,
// the second is dropped; a refit of 0.5 and 0.4 then gives 0.5, 0 and 0.4.
std::vector<double> PanSharpener::solveWeights(const std::vector<double>& pan,
                                               const std::vector<const BandSamples*>& bands, bool allowNegative)
{
    const Eigen::VectorXd fitted = leastSquaresWeights(pan, bands);
    std::vector<double> weights(fitted.data(), fitted.data() + fitted.size());
    if (allowNegative || weights.empty())
        return weights;
    const auto smallest = std::min_element(weights.begin(), weights.end()); // the first of equals
    if (!(*smallest < 0.0))
        return weights;
    const auto dropped = smallest - weights.begin();
    auto remaining = bands;
    remaining.erase(remaining.begin() + dropped);
    auto refitted = solveWeights(pan, remaining, false);
    // The dropped band gets its 0 back at its old position, so weights and bands keep matching by
    // index at each level of the recursion.
    refitted.insert(refitted.begin() + dropped, 0.0);
    return refitted;
}

void PanSharpener::computeWeights(const std::vector<BandSamples>& samples)
{
    bandInfos.clear();
    if (samples.empty())
        return;
    std::vector<const BandSamples*> bands;
    // Stops before the last entry, the panchromatic samples. The band descriptions are stored in
    // the same order as the weights, for the later check in weightsFor.
    for (std::size_t j = 0; j + 1 < samples.size(); ++j) {
        bandInfos.push_back(samples[j].band);
        bands.push_back(&samples[j]);
    }
    weights = solveWeights(samples.back().values, bands, allowNegativeWeights);
}

std::vector<double> PanSharpener::weightsFor(const std::vector<image::BandInfo>& layers)
{
    const std::vector<double> fitted = weights;
    if (fitted.empty()) {
        // The atomic exchange lets just one caller see false, so the warning appears once even
        // when several threads sharpen tiles.
        if (!warnedNoWeights.exchange(true))
            CORV_LOG(log::Warning)
                << "Using pan sharpening without weight calculation, absolute pixel values will be meaningless.";
        // Equal shares make the sum the plain mean of the bands: four bands get 0.25 each.
        return std::vector<double>(layers.size(), 1.0 / static_cast<double>(layers.size()));
    }
    if (fitted.size() != layers.size())
        throw std::logic_error("mismatch in number of layers between weight calculation and pan sharpening");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const auto& a = layers[i];
        // a weight without its fitted band would be compared past the end of the band list
        if (i >= bandInfos.size())
            throw std::logic_error("mismatch in band type or order between weight calculation and pan sharpening");
        const auto& b = bandInfos[i];
        // Wavelengths are compared exactly, so the tile must carry the same band metadata as the
        // samples. A weight applied to another band would shift the colours without any error.
        if (a.type != b.type || a.centralWavelength != b.centralWavelength || a.wavelengthFwhm != b.wavelengthFwhm)
            throw std::logic_error("mismatch in band type or order between weight calculation and pan sharpening");
    }
    return fitted;
}

template <class T>
void PanSharpener::sharpenTile(std::uint64_t index, image::Image<T>& image)
{
    if (!enabled)
        return;
    auto layers = selectLayers(image);
    if (layers.pan == nullptr) {
        CORV_LOG(log::Info) << "pan sharpening enabled but no panchromatic layer";
        return;
    }
    if (layers.sharpen.empty()) {
        CORV_LOG(log::Warning) << "want to pan sharpen, but no layers to sharpen";
        return;
    }
    utils::ScopedStopwatch stopwatch("pan sharpening tile " + std::to_string(index), false);

    std::vector<image::BandInfo> infos;
    infos.reserve(layers.sharpen.size());
    for (const auto* band : layers.sharpen)
        infos.push_back(band->info());
    const auto weights = layerWeights(infos);

    if constexpr (std::is_same_v<T, std::int32_t>)
        CORV_LOG(log::Error) << "pan sharpening is used on higher resolution data than anticipated";

    using Acc = typename SharpenTraits<T>::Acc;
    constexpr Acc epsilon = SharpenTraits<T>::epsilon;
    // This count drives the loops over every band, so each band needs at least as many pixels as
    // the panchromatic one, in the same layout.
    const auto n = static_cast<std::size_t>(layers.pan->pixels.size());

    std::vector<Acc> bandWeights(weights.size());
    for (std::size_t i = 0; i < layers.sharpen.size(); ++i) {
        bandWeights[i] = static_cast<Acc>(weights[i]);
        if (weights[i] != 0.0)
            CORV_LOG(log::Debug) << "pan sharpening accumulate " << image::bandTypeName(layers.sharpen[i]->type)
                                 << " with weight " << weights[i];
    }

    // The accumulator: the weighted sum of the bands, a matrix of the panchromatic band's size.
    image::Matrix<Acc> accumulator = image::Matrix<Acc>::Zero(layers.pan->pixels.rows(), layers.pan->pixels.cols());
    Acc* a = accumulator.data();
    for (std::size_t i = 0; i < layers.sharpen.size(); ++i) {
        // A band with weight 0 adds nothing to the sum, but the final loop still sharpens it.
        if (weights[i] == 0.0)
            continue;
        const Acc w = bandWeights[i];
        const T* p = layers.sharpen[i]->pixels.data();
        for (std::size_t k = 0; k < n; ++k)
            a[k] += static_cast<Acc>(p[k]) * w;
    }
    // A weighted sum of at most ε takes the ratio 1: the pixel keeps its values. With negative
    // weights the sum of a pixel whose bands are not 0 can be negative, and dividing by ε would
    // multiply its bands by pan / ε (about 10^7 x pan for 8-bit and float tiles): every band of
    // that pixel saturates to the type's maximum, a white speck in the mosaic, and a float
    // tile's reflectances become millions of times too large. An all-zero pixel stays 0 either way.
    const T* pan = layers.pan->pixels.data();
    // The sum is replaced in place by the ratio. A panchromatic value of 120 over a sum of 100
    // gives 1.2, and a band value of 80 then becomes 96. The ratio is the same for all bands of a
    // pixel, so their proportions stay until a value is clamped.
    for (std::size_t k = 0; k < n; ++k)
        a[k] = a[k] > epsilon ? static_cast<Acc>(pan[k]) / a[k] : Acc(1);
    for (auto* band : layers.sharpen) {
        T* p = band->pixels.data();
        for (std::size_t k = 0; k < n; ++k)
            p[k] = detail::storeClamped<T>(static_cast<Acc>(p[k]) * a[k]);
    }
    used.exchange(true);
}

// The template bodies are in this source file, so each pixel type used elsewhere needs an instance
// here, or linking fails.
#define CORV_PAN_SHARPENER_INSTANCE(T)                                                                                 \
    template PanSharpener::Layers<T> PanSharpener::sharpeningBands(image::Image<T>&);                                     \
    template void PanSharpener::sharpenTile(std::uint64_t, image::Image<T>&);
CORV_PAN_SHARPENER_INSTANCE(std::uint8_t)
CORV_PAN_SHARPENER_INSTANCE(std::uint16_t)
CORV_PAN_SHARPENER_INSTANCE(std::int32_t)
CORV_PAN_SHARPENER_INSTANCE(float)

} // namespace corv::stitching
