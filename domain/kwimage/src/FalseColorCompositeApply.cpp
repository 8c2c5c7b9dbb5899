/*
 * Fills the red, green and blue bands of an 8-bit preview from a source image. A display channel
 * comes either from one source band stretched over its value range or, for 8-bit RGB sources, from
 * a function of the first three bands followed by a contrast curve. The availability test and the
 * drawing resolve source bands through the same helper, so they agree on which composites can be
 * drawn. Display channels the composite does not name keep what the preview held.
 */
#include "kwimage/FalseColorCompositeApply.h"

#include "image/DisplayBandOrder.h"
#include "kwimage/BandTo8Bit.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace corv::image {
namespace {

using falseColorComposite::ChannelSource;
using falseColorComposite::FalseColorCompositeData;

// Composite entries under other band types still have their source checked, but are not drawn.
constexpr std::array<BandType, 3> displayChannels = {BandType::Red, BandType::Green, BandType::Blue};

// Index of the channel's source band, or bandCount when it cannot be supplied.
std::size_t resolveChannel(const std::vector<BandInfo>& infos, const ChannelSource& channel)
{
    // An empty type list means the channel names its band by index; otherwise the types decide and
    // the index is ignored.
    if (channel.bandTypes.empty())
        return channel.bandIndex < infos.size() ? static_cast<std::size_t>(channel.bandIndex) : infos.size();
    return firstBandOfTypes(infos, channel.bandTypes);
}

} // namespace

const std::array<std::uint8_t, 256>& compositeContrast()
{
    // Built on the first call and shared afterwards; C++ makes the initialization of a local
    // static thread-safe.
    static const auto table = [] {
        std::array<std::uint8_t, 256> t{};
        for (int i = 0; i < 256; ++i) {
            // Spreads values around 128 by 1.6: 100 becomes 83, 48 and below become 0, 208 and
            // above become 255. Clamping happens on the int, since 256 would wrap to 0 in eight
            // bits.
            const float v = (static_cast<float>(i) - 128.0f) * 1.6f + 128.0f;
            t[i] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(v), 0, 255));
        }
        return t;
    }();
    return table;
}

bool isCompositeAvailable(const ImageBase& source, const FalseColorCompositeData& composite)
{
    const auto infos = source.bandInfos();
    // A composite without channels counts as available.
    for (const auto& [channel, data] : composite.channels)
        if (resolveChannel(infos, data) >= infos.size())
            return false;
    return true;
}

template <class T>
void applyFalseColorComposite(const Image<T>& source, Image<std::uint8_t>& preview, FalseColorCompositeData composite)
{
    const auto infos = source.bandInfos();
    // Every source is checked before anything is written.
    for (const auto& [channel, data] : composite.channels)
        if (resolveChannel(infos, data) >= infos.size())
            throw NonExistentBandError();
    for (const auto channel : displayChannels) {
        const auto it = composite.channels.find(channel);
        if (it == composite.channels.end())
            continue;
        auto& out = preview.band(preview.bandIndex(channel)).pixels;
        const ChannelSource& data = it->second;
        const std::size_t b = resolveChannel(infos, data);
        if (b >= infos.size())
            throw NonExistentBandError();
        if constexpr (std::is_same_v<T, std::uint8_t>) {
            // For other pixel types, or a source that is not RGB, a pixel function is passed over
            // and the value range below is used.
            if (data.pixelFunction && isRgb(source.pixelType(), infos)) {
                const auto& b1 = source.band(0).pixels;
                const auto& b2 = source.band(1).pixels;
                const auto& b3 = source.band(2).pixels;
                // Sized first because the loop writes through the raw pointer, which does not grow
                // the matrix.
                out.resize(source.rows(), source.cols());
                const auto& contrast = compositeContrast();
                for (Eigen::Index i = 0; i < out.size(); ++i)
                    out.data()[i] = contrast[data.pixelFunction(b1.data()[i], b2.data()[i], b3.data()[i])];
                continue;
            }
        }
        // Looked up by the source band's index, not by the display channel; at() throws if the
        // band has no range.
        const auto range = composite.valueRanges.at(b);
        // Casting to float sends each pixel type through the same linear stretch, where a range of
        // 0 to 0 makes it measure the band. Integers beyond 2^24 may lose their lowest digits.
        out = bandTo8Bit(Matrix<float>(source.band(b).pixels.template cast<float>()), range.low, range.high);
    }
}

// The template's body is visible here alone, so a further pixel type needs its own line.
template void applyFalseColorComposite(const Image<std::uint8_t>&, Image<std::uint8_t>&, FalseColorCompositeData);
template void applyFalseColorComposite(const Image<std::uint16_t>&, Image<std::uint8_t>&, FalseColorCompositeData);
template void applyFalseColorComposite(const Image<std::int32_t>&, Image<std::uint8_t>&, FalseColorCompositeData);
template void applyFalseColorComposite(const Image<float>&, Image<std::uint8_t>&, FalseColorCompositeData);

} // namespace corv::image
