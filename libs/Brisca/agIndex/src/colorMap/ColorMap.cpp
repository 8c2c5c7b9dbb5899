/*
 * Paints band 0 of a float image as 8-bit blue, green, red and alpha pixels, and gives the colours
 * of a transfer table as byte triples. mapToUcharImage builds the transfer table and hands it to
 * colorizeIndexImage, which marks transparent pixels first and then paints those left opaque. On
 * that path a value is scaled to 0..1, looked up in the table to get a level, and the level
 * becomes a colour in colorFromValue. Colours stay floats in blue, green, red order until rgbBytes
 * turns them into red, green, blue bytes.
 */
#include "agIndex/ColorMap.h"

#include "utils/Color.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>

namespace corv::agIndex {
namespace {


// Clamped first: a NaN or out-of-range float must not reach the integer conversion.
std::uint8_t toByte(float component)
{
    // Written as a negated test so that NaN, which fails every ordered comparison, also ends as 0.
    if (!(component > 0.0f))
        return 0;
    if (component >= 1.0f)
        return 255;
    // Truncates rather than rounds: 0.5 gives 127.
    return static_cast<std::uint8_t>(255.0f * component);
}

RgbBytes rgbBytes(const ColorBgr& c) { return {toByte(c[2]), toByte(c[1]), toByte(c[0])}; }

// NaN is passed on explicitly, because std::max(0.0f, NaN) would return 0 and make it look like a
// real level.
float clampUnit(float v) { return std::isnan(v) ? v : std::min(1.0f, std::max(0.0f, v)); }

// Horner's rule from the highest power, in single precision.
float horner(std::initializer_list<float> coefficients, float t)
{
    float v = 0.0f;
    // With {2, 3, 4} and t = 2, v runs 2, 7, 18, which is 2*4 + 3*2 + 4.
    for (const float c : coefficients)
        v = v * t + c;
    return v;
}

ColorBgr turbo(float t)
{
    // Eleven 0xRRGGBB stops, 0.1 apart in t.
    static constexpr std::uint32_t stops[11] = {0x5E4FA2, 0x3288BD, 0x66C2A5, 0xABDDA4, 0xE6F598, 0xFFFFC2,
                                                0xFEE08B, 0xFDAE61, 0xF46D43, 0xD53E4F, 0x9E0142};
    const float q = t / 0.1f;
    float whole = 0.0f;
    const float f = std::modf(q, &whole);
    // Both indices stay within 0..10, so t = 1 blends the last stop with itself. A level of 0.25
    // gives q of about 2.5: halfway between stops 2 and 3. NaN takes index 0 without reaching the
    // integer cast, but f stays NaN and toByte turns the colour black.
    const int i = whole >= 10.0f ? 10 : (whole > 0.0f ? static_cast<int>(whole) : 0);
    const int j = std::min(i + 1, 10);
    ColorBgr out{};
    for (int channel = 0; channel < 3; ++channel) {
        // Blue is the low byte.
        const auto component = [&](int k) { return static_cast<float>((stops[k] >> (8 * channel)) & 0xFF) / 255.0f; };
        out[channel] = clampUnit(f * component(j) + (1.0f - f) * component(i));
    }
    return out;
}

ColorBgr rainbow(float t)
{
    // Hue, saturation and value are separate piecewise polynomials with their own breakpoints: t =
    // 0.3 uses the second hue piece, the third saturation piece and the second value piece.
    // Coefficients run from the highest power down to the constant.
    const float h = t < 0.2705882f
                        ? horner({-164767.5f, 156623.1f, -57401.22f, 10204.03f, -918.5478f, 38.32285f, -1.188346f,
                                  0.6330331f},
                                 t)
                        : horner({22.67988f, -94.07311f, 157.4014f, -136.475f, 65.26559f, -16.87985f, 2.110193f}, t);
    float s;
    if (t < 0.1372549f)
        s = 0.999909f;
    else if (t < 0.2705882f)
        s = horner({2157.246f, -2132.819f, 801.9947f, -135.6114f, 9.254852f}, t);
    else if (t < 0.3568627f)
        s = horner({-459.1077f, 387.48959f, -102.9129f, 9.160707f}, t);
    else if (t < 0.8588235f)
        s = horner({229.7215f, -828.8369f, 1208.625f, -909.4885f, 373.4184f, -80.03944f, 7.984507f}, t);
    else
        s = 0.9999987f;
    float v;
    if (t < 0.172549f)
        v = horner({1.91078f, -3.110447f, 0.9790677f}, t);
    else if (t < 0.5333333f)
        v = horner({23.05401f, -30.66912f, 13.40756f, -1.348385f, 0.470411f}, t);
    else if (t < 0.6980392f)
        v = horner({654.5193f, -1647.391f, 1540.875f, -633.4391f, 97.28148f}, t);
    else
        v = 0.9999771f;
    // The polynomials can leave 0..1, hence the clamps. Hue is a fraction of a full turn: t = 0
    // gives 0.6330331, about 228 degrees, and t = 1 about 10 degrees.
    return utils::hsvToRgb(clampUnit(h) * 360.0f, clampUnit(s), clampUnit(v));
}

} // namespace

// Expects t in 0..1 and does not clamp it. Outside that, a square root may give NaN, which toByte
// later makes 0.
ColorBgr colorFromValue(float t, ColorMap map)
{
    switch (map) {
    case GRAYSCALE: return {t, t, t};
    case RED_GREEN:
        // Red at 0, yellow at 0.5, green at 1. The halves meet at 0.5, where both square roots
        // reach 1; at t = 0.125 green is 0.5.
        if (t < 0.5f)
            return {0.0f, std::sqrt(2.0f * t), 1.0f};
        return {0.0f, 1.0f, std::sqrt(2.0f * (1.0f - t))};
    case GLOW: {
        // The sine peaks at t = 0.25 and is negative above 0.5, where the max below cuts blue to
        // 0.
        const float blue = static_cast<float>(std::sin(static_cast<double>(t) * 6.283185307179586));
        return {std::max(blue, 0.0f), t * t * t, std::sqrt(t)};
    }
    case TURBO: return turbo(t);
    case RAINBOW: return rainbow(t);
    }
    // Black for a map value that matches no case.
    return {0.0f, 0.0f, 0.0f};
}

std::vector<RgbBytes> mapToColors(const image::Histogram<float>& transfer, ColorMap map)
{
    std::vector<RgbBytes> colors;
    colors.reserve(transfer.buckets.size());
    for (const float v : transfer.buckets)
        colors.push_back(rgbBytes(colorFromValue(v, map)));
    return colors;
}

std::vector<RgbBytes> mapToGrayScale(const image::Histogram<float>& transfer)
{
    std::vector<RgbBytes> colors;
    colors.reserve(transfer.buckets.size());
    for (const float v : transfer.buckets)
        colors.push_back({toByte(v), toByte(v), toByte(v)});
    return colors;
}

std::array<RgbBytes, 2> rampEndColors(ColorMap map)
{
    image::Histogram<float> ends;
    // Two buckets give exactly two colours, so both indices below exist.
    ends.buckets = {0.0f, 1.0f};
    const auto colors = mapToColors(ends, map);
    return {colors[0], colors[1]};
}

image::Image<std::uint8_t> colorizeIndexImage(const image::Image<float>& image, const image::Histogram<float>& transfer,
                                              ColorMap map, const std::optional<OutOfRangeProperties>& range)
{
    using image::BandType;
    image::Image<std::uint8_t> out;
    const auto rows = image.rows();
    const auto cols = image.cols();
    out.resizeFilled(4, rows, cols, true, 0);
    out.setBandInfos({BandType::Blue, BandType::Green, BandType::Red, BandType::Alpha});
    // Alpha doubles as the mask: it starts opaque, is cleared for hidden pixels, and the later
    // painting loops skip pixels where it is 0.
    image::fillPixels(out.band(3).pixels, std::uint8_t(255));
    // An image without bands has no band 0 to read: it gives the empty four-band image.
    if (image.bandCount() == 0 || rows * cols == 0)
        return out;
    std::uint8_t* __restrict b = out.band(0).pixels.data();
    std::uint8_t* __restrict g = out.band(1).pixels.data();
    std::uint8_t* __restrict r = out.band(2).pixels.data();
    std::uint8_t* __restrict a = out.band(3).pixels.data();
    const float* values = image.band(0).pixels.data();
    const std::int64_t n = rows * cols;
    const auto paint = [&](std::int64_t i, const RgbBytes& c) {
        r[i] = c[0];
        g[i] = c[1];
        b[i] = c[2];
    };
    const auto& table = transfer.buckets;

    // Flat data: one colour, fully opaque.
    if (!table.empty() &&
        static_cast<float>(transfer.max) - static_cast<float>(transfer.min) < 3.5762787e-7f) {
        // Returning here also keeps a zero span away from the division further down.
        const RgbBytes middle = rgbBytes(colorFromValue(0.5f, map));
        for (std::int64_t i = 0; i < n; ++i)
            paint(i, middle);
        return out;
    }

    // Only mode 0 hides values outside the range, and both bounds count as inside. NaN is hidden
    // with or without a range.
    const bool clip = range && range->outOfBoundsMode == 0;
    const float low = range ? static_cast<float>(range->minimum) : 0.0f;
    const float high = range ? static_cast<float>(range->maximum) : 0.0f;
    for (std::int64_t i = 0; i < n; ++i) {
        const float v = values[i];
        if (std::isnan(v) || (clip && !(low <= v && v <= high)))
            a[i] = 0;
    }

    // Without a table the image gets two colours, split at the midpoint: a range of -1 to 1 puts
    // the threshold at 0, and a value of exactly 0 takes the upper colour.
    if (table.empty()) {
        const float threshold = range ? static_cast<float>((range->minimum + range->maximum) / 2.0)
                                      : static_cast<float>((transfer.min + transfer.max) / 2.0);
        const RgbBytes below = rgbBytes(colorFromValue(0.0f, map));
        const RgbBytes above = rgbBytes(colorFromValue(1.0f, map));
        for (std::int64_t i = 0; i < n; ++i)
            if (a[i] != 0)
                paint(i, values[i] < threshold ? below : above);
        return out;
    }

    const std::size_t m = table.size();
    const float minimum = static_cast<float>(transfer.min);
    const float span = static_cast<float>(transfer.max) - minimum;
    for (std::int64_t i = 0; i < n; ++i) {
        if (a[i] == 0)
            continue;
        // With a minimum of 2 and a maximum of 6, a value of 3 gives 0.25; values beyond the ends
        // are clamped to 0 or 1.
        const float x = std::min(1.0f, std::max(0.0f, (values[i] - minimum) / span));
        // A one-value table has no (n - 1) to divide by: its single value is the level, where the
        // general formula would give NaN (0 / 0) and paint the pixel black.
        const float u = m > 1 ? image::Histogram<float>::lookup(transfer, x) : table[0];
        paint(i, rgbBytes(colorFromValue(u, map)));
    }
    return out;
}

image::Image<std::uint8_t> mapToUcharImage(const image::Image<float>& image, ColorMap map,
                                           const OutOfRangeProperties& range, bool equalize, std::size_t bins)
{
    // Checked before the band count, so a bad bin count throws even for an image without bands.
    if (bins < 2)
        throw std::invalid_argument("Number of bins must be greater than 1.");
    // No band 0 to take a histogram of (reading it would run past the band list).
    if (image.bandCount() == 0)
        return colorizeIndexImage(image, {}, map, range);
    const auto histogram = image::bandHistogram(image, 0, bins);
    // The bounds go into the table whatever the range's mode is; the mode matters later, when
    // colorizeIndexImage decides which pixels to hide.
    std::pair<double, double> clipped{range.minimum, range.maximum};
    const auto transfer = image::transferTable(histogram, clipped, equalize, 256);
    return colorizeIndexImage(image, transfer, map, range);
}

} // namespace corv::agIndex
