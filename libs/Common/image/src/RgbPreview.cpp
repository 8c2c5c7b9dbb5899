/*
 * Turns an image into an 8-bit Red, Green, Blue preview, with an Alpha band where validity is
 * known. makeRgbPreview dispatches on the pixel type to makeTyped, which builds the validity mask,
 * finds a value range if the caller gave none, and hands both to render. render then chooses
 * between a single grey band, a false colour composite, an NDVI ramp and plain RGB. The mask and
 * the range take their bands from previewBandGroups, so a change there shifts both.
 */
#include "image/RgbPreview.h"

#include "image/ValidityMasks.h"
#include "kwimage/BandTo8Bit.h"
#include "kwimage/FalseColorCompositeApply.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace corv::image {
namespace {

// Wide and narrow variants count as the same colour. Both the value range and the choice of bands
// in render use these lists, so the picture is scaled by the bands it shows.
const std::vector<BandType> redLike = {BandType::Red, BandType::RedNarrow};
const std::vector<BandType> greenLike = {BandType::Green, BandType::GreenNarrow};
const std::vector<BandType> blueLike = {BandType::Blue, BandType::BlueNarrow};

// Per-pixel-type constants of the preview.
template <class T>
struct PreviewTraits {
    // The range starts inverted so that the first valid pixel replaces both ends; it stays
    // inverted if there is none. The upper end starts at lowest() because min() of a float is a
    // small positive number.
    static constexpr T rangeStartMin = std::numeric_limits<T>::max();
    static constexpr T rangeStartMax = std::numeric_limits<T>::lowest();
    // These limits give the same answer as the default thresholds in ValidityMasks.cpp and must
    // change together with them. A NaN alpha fails the comparison and counts as invalid.
    static bool alphaValid(T a)
    {
        if constexpr (std::is_same_v<T, std::uint8_t>)
            return a >= 128;
        else if constexpr (std::is_same_v<T, std::uint16_t>)
            return a >= 32768;
        else if constexpr (std::is_same_v<T, std::int32_t>)
            return a > 1073741824; // opaque above 2^30, as the validity masks read it: a pixel they leave out must not show
        else
            return a > 127.5f;
    }
};

// A float converted to the pixel type: truncation toward zero; clamped and NaN as 0, because
// converting an out-of-range or NaN float to an integer is undefined and gave garbage ranges.
template <class T>
T toPixel(float v)
{
    if constexpr (std::is_same_v<T, float>) {
        return v;
    } else {
        if (std::isnan(v))
            return T(0);
        // The clamp is done in double because a float cannot hold 2147483647: it would round to
        // 2^31, and the cast to int32 would be out of range. For uint8, 2.7 becomes 2, -5 becomes
        // 0 and 300 becomes 255.
        const double d = std::trunc(static_cast<double>(v));
        return static_cast<T>(std::clamp(d, static_cast<double>(std::numeric_limits<T>::lowest()),
                                         static_cast<double>(std::numeric_limits<T>::max())));
    }
}

// The share of all pixels, cut to a whole number: 20 x 20 pixels at 25 percent give 100.
std::uint64_t pixelCount(std::int64_t rows, std::int64_t cols, float percent)
{
    const float v = static_cast<float>(rows * cols) * (percent / 100.0f);
    // Written as a negation so that NaN also ends up here and gives 0.
    if (!(v > 0.0f))
        return 0;
    // The literal rounds to 2^64 as a float, which is the first value the cast could not hold.
    if (v >= 18446744073709551615.0f)
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(v);
}

std::uint8_t ramp(float x)
{
    // The factor lies just under 256 so that the top step gets nearly as much of the 0 to 1 range
    // as the others: 0.5 gives 127 and 1 gives 255. NaN gives 0.
    const float v = 255.9f * x;
    if (!(v > 0.0f))
        return 0;
    return v >= 255.0f ? 255 : static_cast<std::uint8_t>(v);
}

bool groupInImage(const std::vector<BandInfo>& infos, const std::vector<BandType>& group)
{
    return firstBandOfTypes(infos, group) < infos.size();
}

std::size_t firstColorBand(const std::vector<BandInfo>& infos)
{
    for (std::size_t i = 0; i < infos.size(); ++i)
        if (infos[i].type != BandType::Alpha)
            return i;
    // Reached when there is no band or each one is Alpha; two Alpha bands then show the first of
    // them.
    return 0;
}

// One band to 8 bits with the preview's rule for its pixel type.
template <class T>
Matrix<std::uint8_t> previewBand(const Image<T>& image, std::size_t band, const MaskMatrix& mask, T min, T max)
{
    const Matrix<T>& pixels = image.band(band).pixels;
    if constexpr (std::is_same_v<T, std::uint8_t>) {
        return bandTo8Bit(pixels, min, max);
    } else if constexpr (std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::int32_t>) {
        // Only max enters the scaling for these types; min and the mask have no effect on the
        // picture.
        return bandTo8Bit(pixels, max);
    } else {
        Matrix<float> work(pixels.rows(), pixels.cols());
        const float* in = pixels.data();
        const std::uint8_t* m = mask.data();
        float* out = work.data();
        // A single band keeps a linear scale. Invalid pixels take the value max, so they look like
        // the brightest valid ones.
        if (image.colorBandCount() == 1) {
            for (Eigen::Index i = 0; i < work.size(); ++i)
                out[i] = m[i] ? in[i] : max;
            return bandTo8Bit(work, min, max);
        }
        // Gamma 0.5 brightens the dark end of reflectance and elevation data. Negative values
        // are taken as 0 so that they show dark rather than as NaN (white).
        const float sqrtMax = std::sqrt(std::max(max, 0.0f));
        const float sqrtMin = std::sqrt(std::max(min, 0.0f));
        // With a range of 0 to 0.64, a value of 0.16 becomes 0.4 on a scale that ends at 0.8, so
        // it sits at half instead of a quarter. The range ends go through the same root as the
        // pixels, or the two would not match.
        for (Eigen::Index i = 0; i < work.size(); ++i)
            out[i] = m[i] ? std::sqrt(std::max(in[i], 0.0f)) : sqrtMax;
        return bandTo8Bit(work, sqrtMin, sqrtMax);
    }
}

template <class T>
std::unique_ptr<Image<std::uint8_t>> render(const Image<T>& image, const MaskMatrix& mask, T min, T max,
                                            const falseColorComposite::FalseColorCompositeData& composite,
                                            std::int32_t mode)
{
    const std::int64_t rows = image.rows(), cols = image.cols();
    auto preview = std::make_unique<Image<std::uint8_t>>();
    preview->resize(3, rows, cols, true);
    preview->setBandInfos({{BandType::Red}, {BandType::Green}, {BandType::Blue}});
    const auto infos = image.bandInfos();
    const std::size_t alphaIndex = bandIndexOfType(infos, BandType::Alpha);
    const bool hasAlpha = alphaIndex < infos.size();

    // A float preview gets an Alpha band in either case: from the source's Alpha, or else from the
    // NaN pixels of band 0. Integer images have no NaN, so theirs gets one only if the source has
    // Alpha.
    if constexpr (std::is_same_v<T, float>) {
        auto& alpha = preview->ensureBand(BandType::Alpha).pixels;
        const float* a = hasAlpha ? image.band(alphaIndex).pixels.data() : image.band(0).pixels.data();
        for (Eigen::Index i = 0; i < alpha.size(); ++i)
            alpha.data()[i] = hasAlpha ? (a[i] > 127.5f ? 255 : 0) : (std::isnan(a[i]) ? 0 : 255);
    } else if (hasAlpha) {
        auto& alpha = preview->ensureBand(BandType::Alpha).pixels;
        if constexpr (std::is_same_v<T, std::uint8_t>)
            alpha = bandTo8Bit(image.band(alphaIndex).pixels, 0, 0);
        else
            alpha = bandTo8Bit(image.band(alphaIndex).pixels, T(0));
    }

    // These references are taken after ensureBand, since adding a band can invalidate references
    // to those already there.
    auto& red = preview->band(0).pixels;
    auto& green = preview->band(1).pixels;
    auto& blue = preview->band(2).pixels;
    const std::size_t colorBands = image.colorBandCount();
    // Tested first, so an image with one colour band is shown grey even if a composite or the NDVI
    // mode was asked for. A composite in turn takes precedence over the mode.
    if (colorBands == 1 || (infos.size() == 2 && hasAlpha)) {
        // The band that is not Alpha: taking band 1 - a showed a second Alpha band as the picture.
        red = previewBand(image, firstColorBand(infos), mask, min, max);
        green = red;
        blue = red;
    } else if (!composite.channels.empty()) {
        applyFalseColorComposite(image, *preview, composite);
    } else if (mode == 1) { // the NDVI ramp
        // NDVI needs both bands. The null return makes makeTyped leave the caller's result empty.
        if (!image.hasAnyBandOfTypes(redLike) || !image.hasBand(BandType::Nir))
            return nullptr;
        ndviPreview(image, *preview);
    } else {
        // Without a red band, band 0 stands in for it, and a missing green copies red.
        const std::size_t r = image.hasAnyBandOfTypes(redLike) ? image.firstBandIndexOfTypes(redLike) : 0;
        red = previewBand(image, r, mask, min, max);
        if (image.hasAnyBandOfTypes(greenLike))
            green = previewBand(image, image.firstBandIndexOfTypes(greenLike), mask, min, max);
        else
            green = red;
        if (image.hasAnyBandOfTypes(blueLike)) {
            blue = previewBand(image, image.firstBandIndexOfTypes(blueLike), mask, min, max);
        } else {
            // Missing blue is the mean of the two 8-bit bands, cut to a whole number: 100 and 51
            // give 75. If green was copied from red, the result is a plain grey.
            for (Eigen::Index i = 0; i < blue.size(); ++i)
                blue.data()[i] = static_cast<std::uint8_t>(0.5f * red.data()[i] + 0.5f * green.data()[i]);
        }
    }
    return preview;
}

template <class T>
void makeTyped(std::unique_ptr<Image<std::uint8_t>>& result, const Image<T>& image,
               const falseColorComposite::FalseColorCompositeData& composite, float percentile, float minIn,
               float maxIn, std::int32_t mode)
{
    T min = toPixel<T>(minIn);
    T max = toPixel<T>(maxIn);
    const MaskMatrix mask = previewMask(image);
    // Two zeros ask for an automatic range. The test runs on the converted values, so for integer
    // pixels limits such as 0.2 and 0.9 also become 0 and 0 and start the search.
    if (min == T(0) && max == T(0))
        std::tie(min, max) = previewValueRange(image, mask, percentile);
    auto preview = render(image, mask, min, max, composite, mode);
    if (preview)
        result = std::move(preview);
}

} // namespace

// Lists the band types that decide the mask and the range. One or two bands that are not Alpha
// each form a group. With more, an image with some visible colour gives the three colour groups,
// whether or not each is present, so callers must check with groupInImage. Other images use their
// first such band: Nir, RedEdge, Swir gives just Nir.
std::vector<std::vector<BandType>> previewBandGroups(const std::vector<BandInfo>& infos)
{
    std::vector<std::vector<BandType>> groups;
    for (const auto& info : infos)
        if (info.type != BandType::Alpha)
            groups.push_back({info.type});
    if (groups.size() > 2) {
        const bool colour = hasAnyBandType(infos, {BandType::Red, BandType::RedNarrow, BandType::Green,
                                                   BandType::GreenNarrow, BandType::Blue, BandType::BlueNarrow});
        if (colour)
            return {greenLike, redLike, blueLike};
        return {groups.front()};
    }
    return groups;
}

// A pixel stays 1 only if it is not NaN in any of the grouped bands and its Alpha, if there is
// one, passes alphaValid. The loops run over raw data by one index, so the bands must share the
// mask's size and storage order.
MaskMatrix previewMask(const ImageBase& image)
{
    MaskMatrix mask = MaskMatrix::Ones(image.rows(), image.cols());
    const auto infos = image.bandInfos();
    visitImage(image, [&](const auto& typed) {
        using T = typename std::decay_t<decltype(typed)>::value_type;
        std::uint8_t* m = mask.data();
        if constexpr (std::is_same_v<T, float>) {
            for (const auto& group : previewBandGroups(infos)) {
                if (!groupInImage(infos, group))
                    continue;
                const float* v = typed.band(firstBandOfTypes(infos, group)).pixels.data();
                for (Eigen::Index i = 0; i < mask.size(); ++i)
                    m[i] = m[i] && !std::isnan(v[i]);
            }
        }
        const std::size_t a = bandIndexOfType(infos, BandType::Alpha);
        if (a < infos.size()) {
            const T* v = typed.band(a).pixels.data();
            for (Eigen::Index i = 0; i < mask.size(); ++i)
                m[i] = m[i] && PreviewTraits<T>::alphaValid(v[i]);
        }
    });
    return mask;
}

namespace {

// The count-th largest of value(i) for i < n, in one pass with a min-heap of count elements.
template <class T, class Value>
T kthLargestOf(std::uint64_t n, std::uint64_t count, Value value)
{
    if (n == 0)
        return PreviewTraits<T>::rangeStartMax;
    // A count of 0 or 1 gives the maximum, and a count beyond n gives the minimum, so no count is
    // an error.
    if (count < 2 || count > n) {
        T best = value(0);
        for (std::uint64_t i = 1; i < n; ++i)
            best = count < 2 ? std::max(best, value(i)) : std::min(best, value(i));
        return best;
    }
    // The heap holds the largest values seen so far with the smallest of them in front, which is
    // the answer once all are read. For 5, 1, 9, 7 and count 2 it goes from {5, 1} to {5, 9} to
    // {7, 9}, and the result is 7.
    std::vector<T> heap;
    heap.reserve(static_cast<std::size_t>(count));
    const auto greater = std::greater<T>();
    for (std::uint64_t i = 0; i < n; ++i) {
        const T v = value(i);
        if (heap.size() < count) {
            heap.push_back(v);
            std::push_heap(heap.begin(), heap.end(), greater);
        } else if (v > heap.front()) {
            std::pop_heap(heap.begin(), heap.end(), greater);
            heap.back() = v;
            std::push_heap(heap.begin(), heap.end(), greater);
        }
    }
    return heap.front();
}

} // namespace

// The count starts at 1 for the largest value, and no mask is applied.
template <class T>
T kthLargestValue(const Matrix<T>& values, std::uint64_t count)
{
    const T* v = values.data();
    return kthLargestOf<T>(static_cast<std::uint64_t>(values.size()), count, [v](std::uint64_t i) { return v[i]; });
}

// The low end is the true minimum of the valid pixels; only the high end cuts off outliers by
// rank. As count refers to all pixels, having fewer valid ones than count makes the high end the
// lowest value of T.
template <class T>
std::pair<T, T> maskedBandRange(const Matrix<T>& band, const MaskMatrix& mask, std::uint64_t count)
{
    T low = PreviewTraits<T>::rangeStartMin;
    const T* v = band.data();
    const std::uint8_t* m = mask.data();
    for (Eigen::Index i = 0; i < band.size(); ++i)
        if (m[i])
            low = std::min(low, v[i]);
    // Invalid pixels count with the lowest value of the pixel type.
    const T high = kthLargestOf<T>(static_cast<std::uint64_t>(band.size()), count, [v, m](std::uint64_t i) {
        return m[i] ? v[i] : PreviewTraits<T>::rangeStartMax;
    });
    return {low, high};
}

template <class T>
std::pair<T, T> previewValueRange(const Image<T>& image, const MaskMatrix& mask, float percentile)
{
    T min = PreviewTraits<T>::rangeStartMin;
    T max = PreviewTraits<T>::rangeStartMax;
    // A percentile of 0 gives count 0, so a single band is scaled up to its true maximum.
    const float p = image.colorBandCount() == 1 ? 0.0f : percentile;
    const std::uint64_t count = pixelCount(image.rows(), image.cols(), p);
    const auto infos = image.bandInfos();
    for (const auto& group : previewBandGroups(infos)) {
        if (!groupInImage(infos, group))
            continue;
        // One range spans all groups, which keeps the balance between the colours: red 10 to 200
        // and green 5 to 180 give 5 to 200.
        const auto [low, high] = maskedBandRange(image.band(firstBandOfTypes(infos, group)).pixels, mask, count);
        max = std::max(max, high);
        min = std::min(min, low);
    }
    return {min, max};
}

// Colours the index (nir - red) / (nir + red) from red over yellow to green. The source must have
// a red-like and a Nir band, and the preview must already have its three colour bands at the same
// size. The colours are stretched to this image's own range, so equal colours in two previews need
// not mean equal values.
template <class T>
void ndviPreview(const Image<T>& image, Image<std::uint8_t>& preview)
{
    const auto& red = image.band(image.firstBandIndexOfTypes(redLike)).pixels;
    const auto& nir = image.band(image.bandIndex(BandType::Nir)).pixels;
    Matrix<float> ndvi(red.rows(), red.cols());
    float lo = std::numeric_limits<float>::max(), hi = -std::numeric_limits<float>::max();
    for (Eigen::Index i = 0; i < ndvi.size(); ++i) {
        const float r = static_cast<float>(red.data()[i]);
        const float n = static_cast<float>(nir.data()[i]);
        const float v = (n - r) / (n + r);
        ndvi.data()[i] = v;
        // Two zero pixels give 0 / 0, which is NaN and must stay out of the range.
        if (!std::isnan(v)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    auto& outRed = preview.band(preview.bandIndex(BandType::Red)).pixels;
    auto& outGreen = preview.band(preview.bandIndex(BandType::Green)).pixels;
    auto& outBlue = preview.band(preview.bandIndex(BandType::Blue)).pixels;
    outBlue.setZero();
    const float span = hi - lo;
    for (Eigen::Index i = 0; i < ndvi.size(); ++i) {
        const float v = std::isnan(ndvi.data()[i]) ? hi : ndvi.data()[i];
        // NaN pixels take the colour of the highest value. If all values are equal or NaN, the
        // span is not positive and t = 0.5 paints everything yellow.
        const float t = span > 0.0f ? (v - lo) / span : 0.5f;
        // Red is full in the lower half and green in the upper half. For lo = -0.2, hi = 0.8 and v
        // = 0.05, t is 0.25, which gives red 255 and green 180.
        outRed.data()[i] = ramp(t < 0.5f ? 1.0f : std::sqrt(2.0f * (1.0f - t)));
        outGreen.data()[i] = ramp(t < 0.5f ? std::sqrt(2.0f * t) : 1.0f);
    }
}

void makeRgbPreview(std::unique_ptr<Image<std::uint8_t>>& result, const ImageBase& image,
                    falseColorComposite::FalseColorCompositeData composite, float percentile, float min, float max,
                    std::int32_t mode)
{
    // Cleared first so that a preview that cannot be made leaves null and not an earlier picture.
    result.reset();
    visitImage(image, [&](const auto& typed) { makeTyped(result, typed, composite, percentile, min, max, mode); });
}

// The templates are defined in this source file, so other files can link only to the pixel types
// instantiated here.
#define CORV_PREVIEW_INSTANTIATE(T)                                                                         \
    template std::pair<T, T> previewValueRange(const Image<T>&, const MaskMatrix&, float);                  \
    template std::pair<T, T> maskedBandRange(const Matrix<T>&, const MaskMatrix&, std::uint64_t);           \
    template T kthLargestValue(const Matrix<T>&, std::uint64_t);                                            \
    template void ndviPreview(const Image<T>&, Image<std::uint8_t>&);

CORV_PREVIEW_INSTANTIATE(std::uint8_t)
CORV_PREVIEW_INSTANTIATE(std::uint16_t)
CORV_PREVIEW_INSTANTIATE(float)
CORV_PREVIEW_INSTANTIATE(std::int32_t)

} // namespace corv::image
