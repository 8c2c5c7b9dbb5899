/*
 * Fills the red, green and blue bands of a byte image from the source bands that a composite
 * assigns to them. Nothing is written unless every assigned channel resolves to a source band. A
 * channel then takes one of two paths: a per-pixel function of the first three bands followed by a
 * contrast table, for RGB byte images, or a linear stretch of one band over its value range.
 */
#include "agIndex/CompositeApply.h"
#include "compositeSteps.h"

#include "image/DisplayBandOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace corv::falseColorComposite {
namespace {

using image::BandType;

constexpr std::array<BandType, 3> kDisplayChannels = {BandType::Red, BandType::Green, BandType::Blue};

// Truncation toward zero into 0..255, clamped before the conversion.
std::uint8_t clampToByte(float v)
{
    // The negated test also catches NaN, which becomes 0; converting NaN or an out-of-range float
    // to a byte would be undefined.
    if (!(v > 0.0f))
        return 0;
    if (v >= 255.0f)
        return 255;
    return static_cast<std::uint8_t>(v);
}

} // namespace

// An explicit band index counts only when the channel lists no band types; infos.size() means that
// no band was found.
std::size_t resolveChannel(const std::vector<image::BandInfo>& infos, const ChannelSource& channel)
{
    if (channel.bandTypes.empty())
        return channel.bandIndex < infos.size() ? static_cast<std::size_t>(channel.bandIndex) : infos.size();
    return image::firstBandOfTypes(infos, channel.bandTypes);
}

// True for an empty channel map, and false as soon as one entry, whatever its key, has no band.
bool isCompositeAvailable(const image::ImageBase& source,
                          const std::unordered_map<image::BandType, ChannelSource>& channels)
{
    const auto infos = source.bandInfos();
    return std::all_of(channels.begin(), channels.end(),
                       [&](const auto& entry) { return resolveChannel(infos, entry.second) < infos.size(); });
}

const std::array<std::uint8_t, 256>& compositeContrast()
{
    static const auto table = [] {
        std::array<std::uint8_t, 256> t{};
        // Spreads levels around 128: 100 becomes 83, while levels up to 48 end at 0 and those from
        // 208 at 255.
        for (int i = 0; i < 256; ++i)
            t[i] = clampToByte((static_cast<float>(i) - 128.0f) * 1.6f + 128.0f);
        return t;
    }();
    return table;
}

image::Matrix<std::uint8_t> stretchBand(const image::Matrix<float>& band, float low, float high)
{
    // A range of 0 to 0 stands for "measure it": the limits then come from the band's own non-NaN
    // values.
    if (low == 0.0f && high == 0.0f) {
        low = std::numeric_limits<float>::max();
        high = -std::numeric_limits<float>::max();
        for (Eigen::Index i = 0; i < band.size(); ++i) {
            const float v = band.data()[i];
            if (!std::isnan(v)) {
                low = std::min(low, v);
                high = std::max(high, v);
            }
        }
    }
    float scale = 255.0f;
    // A range without width would divide by zero, so low moves instead and scale stays 255: a band
    // of 5s gets low = 4 and maps to 255, a band of 0.5s gets low = 0 and maps to 127.
    if (high == low)
        low = high > 1.0f ? high - 1.0f : 0.0f;
    else
        scale = 255.0f / (high - low);
    image::Matrix<std::uint8_t> out(band.rows(), band.cols());
    const float top = clampToByte((high - low) * scale);
    for (Eigen::Index i = 0; i < band.size(); ++i) {
        const float v = band.data()[i];
        // NaN takes the byte that high maps to; without its own branch it would come out as 0. For
        // a range of 10 to 60, 35 gives 25 * 5.1, truncated to 127.
        out.data()[i] = std::isnan(v) ? static_cast<std::uint8_t>(top) : clampToByte((std::min(v, high) - low) * scale);
    }
    return out;
}

template <class T>
void applyComposite(const image::Image<T>& source, image::Image<std::uint8_t>& output,
                    const FalseColorCompositeData& composite)
{
    if (!isCompositeAvailable(source, composite.channels))
        return;
    const auto infos = source.bandInfos();
    const bool rgb = image::isRgb(source.pixelType(), infos);
    for (const auto channel : kDisplayChannels) {
        const auto it = composite.channels.find(channel);
        // A display channel without an entry leaves its output band as it was.
        if (it == composite.channels.end())
            continue;
        const ChannelSource& data = it->second;
        auto& out = output.band(output.bandIndex(channel)).pixels;
        if constexpr (std::is_same_v<T, std::uint8_t>) {
            if (rgb && data.pixelFunction) {
                const std::uint8_t* b1 = source.band(0).pixels.data();
                const std::uint8_t* b2 = source.band(1).pixels.data();
                const std::uint8_t* b3 = source.band(2).pixels.data();
                out.resize(source.rows(), source.cols());
                const auto& contrast = compositeContrast();
                // The function's result indexes the 256-entry contrast table, so it has to stay
                // within 0..255. The bands' stored ranges play no part here.
                for (Eigen::Index i = 0; i < out.size(); ++i)
                    out.data()[i] = contrast[data.pixelFunction(b1[i], b2[i], b3[i])];
                continue;
            }
        }
        // The availability check above guarantees band < infos.size(), which the iterator
        // arithmetic and the band access below rely on.
        const std::size_t band = resolveChannel(infos, data);
        // A band's range is its entry among the non-Alpha bands, the list holding none for Alpha:
        // counted by plain band position, an Alpha band ahead of it would stretch it with the next
        // band's range.
        const auto position = static_cast<std::size_t>(std::count_if(
            infos.begin(), infos.begin() + static_cast<std::ptrdiff_t>(band),
            [](const image::BandInfo& info) { return info.type != BandType::Alpha; }));
        const auto range = composite.bandRanges.at(position);
        out = stretchBand(source.band(band).pixels.template cast<float>(), range.low, range.high);
    }
}

// The template's body is in this source file, so callers elsewhere can link only against the pixel
// types instantiated here.
template void applyComposite(const image::Image<std::uint8_t>&, image::Image<std::uint8_t>&,
                             const FalseColorCompositeData&);
template void applyComposite(const image::Image<std::uint16_t>&, image::Image<std::uint8_t>&,
                             const FalseColorCompositeData&);
template void applyComposite(const image::Image<std::int32_t>&, image::Image<std::uint8_t>&,
                             const FalseColorCompositeData&);
template void applyComposite(const image::Image<float>&, image::Image<std::uint8_t>&, const FalseColorCompositeData&);

} // namespace corv::falseColorComposite
