/*
 * Applies sensor corrections in place to the bands of an image window: gamma, bad pixels, exposure
 * limits, dark current, vignetting and color mixing. Metadata has to be collected before apply,
 * which throws MissingData when something it requires is absent. NaN marks an invalid pixel and is
 * carried through the arithmetic, so a masked pixel stays masked in later corrections. Maps and
 * pixel lists refer to the full image, and the window origin relates them to the window being
 * processed.
 */
#include "radiometry/Correctors.h"

#include "WindowMaps.h"
#include "radiometry/Errors.h"

#include "ioimage/PixelType.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace kwarel::radiometry::optical::corrector {
namespace {

// Threshold under which an offset or a scale counts as zero.
constexpr double kEpsilon = 2.220446049250313e-16;
const float kInvalid = std::numeric_limits<float>::quiet_NaN();

float pixelMax(int32_t pixelType) { return ioimage::pixelRange(static_cast<ioimage::PixelType>(pixelType)).max; }

} // namespace

void GammaRelinearization::visit(const datasource::ImageNormalization& n)
{
    // Addresses into the visited object are kept, so it must stay alive until apply has run.
    image_ = &n.imageTransformation;
    loading_ = &n.loadingImageTransformation;
}

void GammaRelinearization::visit(const datasource::ImageInfo& i)
{
    pixelType_ = i.info.pixelType;
    bandCount_ = i.info.bandCount;
}

bool GammaRelinearization::isApplicable() const
{
    // A gamma list whose length differs from the band count makes the correction inapplicable,
    // whereas apply treats missing gammas as an error.
    return type_ != CorrectionType::None && gammas_ && gammas_->size() == bandCount_;
}

void GammaRelinearization::apply(Bands& bands, WindowOrigin)
{
    const std::string context = "Correcting for gamma transformation";
    if (!gammas_) throw MissingData("No gamma transformation");
    if (!image_) throw MissingData("No image transformation");
    if (!loading_) throw MissingData("No loading image transformation");
    checkChannelCount(bands.size(), gammas_->size(), context);
    // A float image has no digital numbers to look up.
    if (pixelType_ == static_cast<int32_t>(ioimage::PixelType::Float32))
        throw InvalidData(context + ": not defined for floating-point images");
    const float max = pixelMax(pixelType_);
    // The largest pixel value doubles as the last table index: a maximum of 255 gives a table of
    // 256 entries.
    const auto n = static_cast<uint16_t>(static_cast<int32_t>(max));
    // The inverse scale is first needed at the first pixel; an empty window never needs it.
    const bool anyPixel = std::any_of(bands.begin(), bands.end(), [](const auto& band) { return band.size() > 0; });
    if (anyPixel && std::abs(loading_->scale) < 1.1920928955078125e-07)
        throw std::runtime_error("Inverse of LinearTransformation not defined for null scale value.");
    const double inverseLoading = 1.0 / loading_->scale;
    for (size_t b = 0; b < bands.size(); ++b) {
        const auto& g = (*gammas_)[b];
        // The response is computed once per digital number and band, which saves a pow call for
        // each pixel.
        std::vector<float> table(static_cast<size_t>(n) + 1);
        for (size_t k = 0; k <= n; ++k)
            table[k] = static_cast<float>(g.alpha * std::pow(static_cast<double>(k) * (1.0 / max), g.gamma) + g.beta);
        float* data = bands[b].data();
        for (Eigen::Index i = 0; i < bands[b].size(); ++i) {
            // An invalid (NaN) pixel has no digital number: converting it to a table index is undefined.
            if (std::isnan(data[i])) continue;
            // Undoes the loading transformation to recover the digital number: with scale 0.5 and
            // offset 10, a pixel of 60 becomes 100.
            const double u = (static_cast<double>(data[i]) - loading_->offset) * inverseLoading;
            // Digital numbers outside the table (a loading transformation that does not match
            // the pixel type) take the nearest end of the response.
            const double clamped = std::clamp(std::trunc(u), 0.0, static_cast<double>(n));
            // The table holds the response before normalization, so the image transformation is
            // applied to the value looked up.
            data[i] = static_cast<float>(table[static_cast<size_t>(clamped)] * image_->scale + image_->offset);
        }
    }
}

void BadPixelMasking::apply(Bands& bands, WindowOrigin origin)
{
    checkChannelCount(bands.size(), badPixels_.size(), "Masking bad pixels");
    for (size_t b = 0; b < bands.size(); ++b) {
        for (const auto& p : badPixels_[b]) {
            // Signed 64-bit arithmetic lets a bad pixel left of or above the window come out
            // negative and be skipped. With origin x = 100, a bad pixel at x = 130 falls in column
            // 30, and one at x = 90 gives -10.
            const int64_t column = static_cast<int64_t>(p.x) - origin.x;
            const int64_t row = static_cast<int64_t>(p.y) - origin.y;
            if (column >= 0 && column < bands[b].cols() && row >= 0 && row < bands[b].rows())
                bands[b](row, column) = kInvalid;
        }
    }
}

void BadExposureMasking::apply(Bands& bands, WindowOrigin origin)
{
    const std::string context = "Masking pixels with bad exposure";
    if (!sensor_) throw MissingData("No sensor information");
    if (!image_) throw MissingData("No image normalization");
    // An empty dark list counts as no dark map, so the plain limits apply.
    const bool useDark = dark_ && !dark_->empty();
    if (useDark) checkChannelCount(bands.size(), dark_->size(), context);
    const bool gamma = sensor_->gammaTransforms.size() == bandCount_;
    const auto scaleF = static_cast<float>(image_->scale);
    const auto offsetF = static_cast<float>(image_->offset);
    for (size_t b = 0; b < bands.size(); ++b) {
        // Both limits are themselves rejected: a pixel survives when it lies strictly between lo
        // and hi.
        float lo = 0.0f;
        float hi = 1.0f;
        // The response at zero and at full scale, once normalized, can narrow the range 0 to 1 but
        // not widen it. With alpha 0.9, beta 0.05, gamma 1, scale 1 and offset 0, the limits
        // become 0.05 and 0.95.
        if (gamma && b < sensor_->gammaTransforms.size()) {
            const auto& g = sensor_->gammaTransforms[b];
            const auto r0 = static_cast<float>(g.alpha * std::pow(0.0, g.gamma) + g.beta);
            const auto r1 = static_cast<float>(g.alpha * std::pow(1.0, g.gamma) + g.beta);
            const auto l = static_cast<float>(image_->scale * r0 + image_->offset);
            const auto h = static_cast<float>(image_->scale * r1 + image_->offset);
            lo = l > 0 ? l : 0.0f;
            hi = h < 1 ? h : 1.0f;
        }
        if (!useDark) {
            // Comparisons with NaN are false, so pixels that are already invalid stay NaN.
            for (float& v : bands[b].reshaped()) if (v <= lo || v >= hi) v = kInvalid;
            continue;
        }
        detail::forWindowOfMap(bands[b], (*dark_)[b], origin, 0.0f, [&](float v, float d) {
            // The normalized dark level raises the lower limit pixel by pixel: lo = 0, scale 1,
            // offset 0.01 and d = 0.04 reject values up to 0.05.
            const float floor = lo + (scaleF * d + offsetF);
            return (v <= floor || v >= hi) ? kInvalid : v;
        });
    }
}

bool DarkCurrent::isApplicable() const
{
    // Without a dark map there is still work to do when the normalization offset is not
    // negligible.
    return type_ != CorrectionType::None && (dark_ || (image_ && std::abs(image_->offset) > kEpsilon));
}

void DarkCurrent::apply(Bands& bands, WindowOrigin origin)
{
    if (!image_) throw MissingData("no image normalization");
    const auto scaleF = static_cast<float>(image_->scale);
    const auto offsetF = static_cast<float>(image_->offset);
    if (!dark_) {
        // Same result as a dark map full of zeros, where scaleF * d vanishes and the offset
        // remains.
        for (auto& band : bands) band.array() -= offsetF;
        return;
    }
    checkChannelCount(bands.size(), dark_->size(), "Correcting for dark current");
    for (size_t b = 0; b < bands.size(); ++b)
        detail::forWindowOfMap(bands[b], (*dark_)[b], origin, 0.0f,
                               [&](float v, float d) { return v - (scaleF * d + offsetF); });
}

void Vignetting::apply(Bands& bands, WindowOrigin origin)
{
    if (!inverse_) throw MissingData("Missing inverse vignetting map");
    // The map already holds the inverse, so it multiplies, and the same map serves every band.
    for (auto& band : bands) detail::forWindowOfMap(band, *inverse_, origin, 1.0f, [](float v, float f) { return v * f; });
}

void ColorMatrix::visit(const datasource::ImageInfo& i)
{
    bandCount_ = i.info.bandCount;
    // Negative results are clipped for integer pixel types; floating-point images keep them.
    clamp_ = i.info.pixelType != static_cast<int32_t>(ioimage::PixelType::Float32);
}

bool ColorMatrix::isApplicable() const
{
    // The matrix must be square with one row and one column per band; the size test rules out an
    // empty matrix for an image without bands.
    return type_ != CorrectionType::None && matrix_.size() > 0 && static_cast<uint64_t>(matrix_.rows()) == bandCount_ &&
           static_cast<uint64_t>(matrix_.cols()) == bandCount_;
}

void ColorMatrix::apply(Bands& bands, WindowOrigin)
{
    if (!image_) throw MissingData("no image normalization");
    const Eigen::Index n = matrix_.rows();
    checkChannelCount(bands.size(), static_cast<uint64_t>(n), "Correcting for color matrix");
    // The first band sets the window size, so the other bands must have the same dimensions.
    const Eigen::Index rows = bands.front().rows();
    const Eigen::Index cols = bands.front().cols();
    // The inverse scale is first needed at the first pixel; an empty window never needs it.
    if (clamp_ && rows > 0 && cols > 0 && std::abs(image_->scale) < kEpsilon)
        throw std::runtime_error("Inverse of LinearTransformation not defined for null scale value.");
    // One image row is gathered at a time, a column per pixel and a row per band. This copy is
    // needed because the loop below overwrites the bands that the product reads from.
    Eigen::MatrixXd x(n, cols);
    std::vector<char> invalid(static_cast<size_t>(cols));
    std::vector<char> keep(static_cast<size_t>(cols));
    const double inverseScale = 1.0 / image_->scale;
    for (Eigen::Index r = 0; r < rows; ++r) {
        for (Eigen::Index k = 0; k < cols; ++k) {
            invalid[k] = 0;
            for (Eigen::Index i = 0; i < n; ++i) {
                const float v = bands[i](r, k);
                // Each output band mixes the inputs, so a NaN in one band invalidates the pixel in
                // all of them.
                invalid[k] |= std::isnan(v);
                x(i, k) = v;
            }
            // A pixel whose smallest input is already below the normalization offset keeps its
            // negative results. With scale 1 and offset 0.1, an input of 0.05 gives -0.05 and sets
            // keep, while a smallest input of 0.2 leaves clipping on.
            if (clamp_) keep[k] = (x.col(k).minCoeff() - image_->offset) * inverseScale < 0;
        }
        const Eigen::MatrixXd y = matrix_ * x;
        for (Eigen::Index i = 0; i < n; ++i) {
            for (Eigen::Index k = 0; k < cols; ++k) {
                double value = y(i, k);
                if (clamp_ && value < 0 && !keep[k]) value = 0;
                bands[i](r, k) = invalid[k] ? kInvalid : static_cast<float>(value);
            }
        }
    }
}

} // namespace kwarel::radiometry::optical::corrector
