/*
 * Turns one band of a float image into an RGBA byte image by way of a colour ramp. The ramp's
 * stops are expanded once into a 256-entry palette, and the histogram's conversion table, when it
 * has enough buckets, is expanded into one colour per bucket. The pixel loop then does a single
 * lookup per value, through the bucket colours or straight through the palette by the value's
 * place in the range.
 */
#include "agIndex/ColorMapping.h"

#include "image/Histogram.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corv::agIndex {
namespace {

RgbStop hex(std::uint32_t v)
{
    // Each cast keeps the low byte only, so 0xed1c24 >> 8 = 0xed1c gives 0x1c.
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

} // namespace

// The stops run from level 0 to level 1 at even spacing, so lists may differ in length; an
// unlisted mode gets the default ramp.
std::vector<RgbStop> colorRampStops(std::int32_t colorMode)
{
    switch (colorMode) {
    case -1: return {hex(0x1C1C1C), hex(0xE5E5E5)};
    case 0: return {hex(0xed1c24), hex(0xfcee21), hex(0x39b54a)};
    case 1: return {hex(0x2c133e), hex(0x662d91), hex(0xed1c24), hex(0xf47c23), hex(0xfcee21)};
    case 2:
        return {hex(0x5E4FA2), hex(0x3288BD), hex(0x66C2A5), hex(0xABDDA4), hex(0xE6F598), hex(0xFFFFC2),
                hex(0xFEE08B), hex(0xFDAE61), hex(0xF46D43), hex(0xD53E4F), hex(0x9E0142)};
    default:
        return {hex(0x002ef8), hex(0x0066b2), hex(0x358672), hex(0x3e9f29), hex(0x73b310), hex(0xb2c01a),
                hex(0xe6cd23), hex(0xffbe1e), hex(0xff980c), hex(0xff6d00), hex(0xff3c00)};
    }
}

RgbStop rampColor(const std::vector<RgbStop>& stops, float level)
{
    if (stops.empty())
        return {0, 0, 0};
    if (stops.size() == 1 || std::isnan(level))
        return stops.front();
    const float t = std::clamp(level, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
    // The cap keeps stop i + 1 in the list at level 1. With 3 stops, level 0.75 gives t = 1.5, i =
    // 1, f = 0.5, and a channel going from 252 to 57 becomes 154.5, rounded to 155.
    const auto i = std::min(static_cast<std::size_t>(t), stops.size() - 2);
    const float f = t - static_cast<float>(i);
    RgbStop out{};
    for (int c = 0; c < 3; ++c)
        out[c] = static_cast<std::uint8_t>(std::lround(stops[i][c] + (stops[i + 1][c] - stops[i][c]) * f));
    return out;
}

image::Image<std::uint8_t> mapToUcharImage(const image::Image<float>& source, std::int32_t colorMode,
                                           const RenderRange& range, bool equalize, std::size_t bins)
{
    if (bins < 2)
        throw std::invalid_argument("Number of bins must be greater than 1.");
    using image::BandType;
    image::Image<std::uint8_t> out;
    const auto rows = source.rows();
    const auto cols = source.cols();
    out.resize(4, rows, cols, true);
    out.setBandInfos({BandType::Red, BandType::Green, BandType::Blue, BandType::Alpha});
    if (source.bandCount() == 0 || rows == 0 || cols == 0)
        return out;

    // A leading Alpha band is skipped unless it is the only band, in which case its own values are
    // coloured.
    const std::size_t valueBand = source.bandInfos().front().type == BandType::Alpha && source.bandCount() > 1 ? 1 : 0;
    const float* values = source.band(valueBand).pixels.data();
    const float* alpha = nullptr;
    for (std::size_t b = 0; b < source.bandCount(); ++b)
        if (b != valueBand && source.band(b).type == BandType::Alpha)
            alpha = source.band(b).pixels.data();

    const auto histogram = image::computeHistogram(source, valueBand, bins);
    std::pair<double, double> clamped{range.min, range.max};
    const auto table = image::histogramConversion(histogram, clamped, equalize, 256).first;
    // With two buckets or more, the divisor m - 1 below is never zero.
    const bool useTable = table.buckets.size() >= 2;
    const double span = histogram.max - histogram.min;
    const double rangeSpan = range.max - range.min;

    // One colour per conversion level, and one level per table bucket: the level of a value depends
    // only on the bucket it falls in (see image::equalizedLevel), so pixels need one lookup.
    const auto stops = colorRampStops(colorMode);
    std::array<RgbStop, 256> palette{};
    for (int i = 0; i < 256; ++i)
        palette[i] = rampColor(stops, static_cast<float>(i) / 255.0f);
    const auto paletteIndex = [](float level) {
        return static_cast<std::size_t>(std::lround(std::clamp(level, 0.0f, 1.0f) * 255.0f));
    };
    const std::size_t m = table.buckets.size();
    std::vector<RgbStop> bucketColour(useTable ? m : 0);
    for (std::size_t k = 0; k < bucketColour.size(); ++k) {
        const float fa = static_cast<float>(m - 1);
        // Levels snap down to multiples of 1 / (m - 1): with m = 5, 0.6 becomes floor(2.4) / 4 =
        // 0.5, which is palette entry 128.
        bucketColour[k] = palette[paletteIndex(std::floor(fa * table.buckets[k]) / fa)];
    }
    const float mf = static_cast<float>(m);

    std::uint8_t* __restrict r = out.band(0).pixels.data();
    std::uint8_t* __restrict g = out.band(1).pixels.data();
    std::uint8_t* __restrict b = out.band(2).pixels.data();
    std::uint8_t* __restrict a = out.band(3).pixels.data();
    const std::int64_t n = rows * cols;
    for (std::int64_t i = 0; i < n; ++i) {
        const float v = values[i];
        // Without solid, values outside the range turn transparent; with it they stay opaque and
        // take the colour their clamped level gives.
        if (std::isnan(v) || (alpha && alpha[i] == 0.0f) || (!range.solid && (v < range.min || v > range.max))) {
            r[i] = g[i] = b[i] = a[i] = 0;
            continue;
        }
        const RgbStop* c;
        if (useTable) {
            const float x = std::clamp(static_cast<float>((v - histogram.min) / span), 0.0f, 1.0f);
            // x = 1 would index bucket m, one past the end, hence the cap.
            c = &bucketColour[std::min(m - 1, static_cast<std::size_t>(mf * x))];
        } else {
            // A range without positive width has no slope to follow, so its pixels get the middle
            // colour.
            c = &palette[paletteIndex(rangeSpan > 0.0 ? static_cast<float>((v - range.min) / rangeSpan) : 0.5f)];
        }
        r[i] = (*c)[0];
        g[i] = (*c)[1];
        b[i] = (*c)[2];
        a[i] = 255;
    }
    return out;
}

} // namespace corv::agIndex
