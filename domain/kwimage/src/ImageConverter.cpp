/*
 * Turns raster images of several pixel types into QImages for display, and RGBA pictures back into
 * band images. Packed 32-bit pixels are copied or recoloured directly, RGB images are interleaved
 * from their bands, other multi-band and floating-point images first become an 8-bit preview, and
 * the remaining single bands are stretched to grey. The optional false colour composite replaces
 * the display channels on the packed, RGB and preview paths. Failures inside the main conversion
 * are thrown by the helpers, logged in one place and reported to the caller as a null QImage.
 */
#include "kwimage/ImageConverter.h"

#include "image/DisplayBandOrder.h"
#include "image/RgbPreview.h"
#include "kwimage/BandTo8Bit.h"
#include "kwimage/FalseColorCompositeApply.h"
#include "utils/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>


using namespace corv;
using image::BandType;
using falseColorComposite::FalseColorCompositeData;

namespace {

constexpr float previewPercentile = 0.1f;

QImage newImage(std::int64_t rows, std::int64_t cols, QImage::Format format)
{
    QImage out(static_cast<int>(cols), static_cast<int>(rows), format);
    // QImage reports a failed allocation or an unusable size, such as zero columns, by being null.
    // Throwing here keeps the callers from writing through missing scan lines.
    if (out.isNull())
        throw std::bad_alloc();
    return out;
}

// One row of whole 32-bit pixels, bytes R, G, B, A in memory order (little-endian); a null alpha
// row gives 255.
void interleaveRow(const std::uint8_t* __restrict r, const std::uint8_t* __restrict g,
                   const std::uint8_t* __restrict b, const std::uint8_t* __restrict a, std::uint8_t* __restrict out,
                   std::int64_t cols)
{
    std::int64_t x = 0;
    for (; x < cols; ++x) {
        out[4 * x] = r[x];
        out[4 * x + 1] = g[x];
        out[4 * x + 2] = b[x];
        out[4 * x + 3] = a ? a[x] : 0xff;
    }
}

QImage rgbaFromBands(const std::uint8_t* r, const std::uint8_t* g, const std::uint8_t* b, const std::uint8_t* a,
                     std::int64_t rows, std::int64_t cols)
{
    QImage out = newImage(rows, cols, QImage::Format_RGBA8888);
    for (std::int64_t y = 0; y < rows; ++y) {
        // The bands are contiguous planes, so row y starts at y * cols: with 100 columns, row 3
        // starts at 300. The output row is asked from QImage, which manages its own row layout.
        const std::int64_t o = y * cols;
        interleaveRow(r + o, g + o, b + o, a ? a + o : nullptr, out.scanLine(static_cast<int>(y)), cols);
    }
    return out;
}

using PixelFunction = std::function<std::uint8_t(std::uint8_t, std::uint8_t, std::uint8_t)>;

// The functions of the red, green and blue display channels; null where a channel is absent.
std::array<const PixelFunction*, 3> channelFunctions(const FalseColorCompositeData& composite)
{
    // The pointers refer to functions stored inside the composite, so it must outlive the returned
    // array and keep its channels unchanged.
    const auto function = [&](BandType t) -> const PixelFunction* {
        const auto it = composite.channels.find(t);
        return it == composite.channels.end() ? nullptr : &it->second.pixelFunction;
    };
    return {function(BandType::Red), function(BandType::Green), function(BandType::Blue)};
}

// Fully opaque packed pixels get each channel from its function, stretched by 1.6 around 128;
// channels without a function become 0 and pixels with less alpha are copied unchanged.
void recolourPackedRow(const std::uint32_t* __restrict in, std::uint32_t* __restrict out, std::int64_t cols,
                       const std::array<const PixelFunction*, 3>& channels)
{
    // The contrast table is indexed with the 8-bit result of a channel function.
    const auto& stretch = image::compositeContrast();
    for (std::int64_t x = 0; x < cols; ++x) {
        const std::uint32_t p = in[x];
        if ((p >> 24) != 255) {
            out[x] = p;
            continue;
        }
        // Red sits in the lowest byte: 0xFF302010 splits into r = 0x10, g = 0x20 and b = 0x30. All
        // three are read before the loop because each function receives the whole colour, not just
        // its own channel.
        const std::uint8_t r = p & 0xff, g = (p >> 8) & 0xff, b = (p >> 16) & 0xff;
        // Starts opaque with all colours 0, so a channel that is missing or whose function is
        // empty simply adds nothing. Results are placed by shifts of 0, 8 and 16 bits for red,
        // green and blue.
        std::uint32_t value = 0xffu << 24;
        for (int c = 0; c < 3; ++c)
            if (channels[c] && *channels[c])
                value |= std::uint32_t(stretch[(*channels[c])(r, g, b)]) << (8 * c);
        out[x] = value;
    }
}

QImage packedToQImage(const image::Image<std::int32_t>& image, const FalseColorCompositeData& composite)
{
    const auto rows = image.rows(), cols = image.cols();
    QImage out = newImage(rows, cols, QImage::Format_RGBA8888);
    // Read as unsigned so that shifting right by 24 yields the plain alpha byte. With signed
    // pixels an alpha of 255 would shift to -1 and no pixel would count as opaque.
    const auto* source = reinterpret_cast<const std::uint32_t*>(image.band(0).pixels.data());
    // Without composite channels the pixels already have the layout of the output and each row is
    // copied as it is, four bytes per pixel.
    if (composite.channels.empty()) {
        for (std::int64_t y = 0; y < rows; ++y)
            std::memcpy(out.scanLine(static_cast<int>(y)), source + y * cols, static_cast<std::size_t>(cols) * 4);
        return out;
    }
    const auto channels = channelFunctions(composite);
    for (std::int64_t y = 0; y < rows; ++y)
        recolourPackedRow(source + y * cols, reinterpret_cast<std::uint32_t*>(out.scanLine(static_cast<int>(y))), cols,
                          channels);
    return out;
}

QImage compositeRgbToQImage(const image::Image<std::uint8_t>& source, const FalseColorCompositeData& composite)
{
    const auto order = image::displayBandOrder(source.bandInfos(), false);
    // Alpha bypasses the composite and comes straight from the source. With no fourth display band
    // it stays null and the result is opaque.
    const std::uint8_t* alpha = order.size() == 4 ? source.band(order[3]).pixels.data() : nullptr;
    // The bands the composite does not fill stay 0.
    image::Image<std::uint8_t> rgb;
    rgb.resize(3, source.rows(), source.cols(), true);
    rgb.setBandInfos({BandType::Red, BandType::Green, BandType::Blue});
    for (auto& b : rgb.bands())
        b.pixels.setZero();
    image::applyFalseColorComposite(source, rgb, composite);
    // Red, green and blue come from the new image's own Red, Green and Blue bands (0, 1, 2). Taking
    // them at the positions of the source's display bands would read past the three bands for a
    // source whose colours do not lead (Alpha first: positions 1, 2, 3), and swap the colours of a
    // BGR source.
    return rgbaFromBands(rgb.band(0).pixels.data(), rgb.band(1).pixels.data(), rgb.band(2).pixels.data(), alpha,
                         source.rows(), source.cols());
}

template <class T>
QImage greyToQImage(const image::Image<T>& image, float maxValue)
{
    // The stretch takes the maximum as an integer of the band's type.
    T max;
    // For the wider types the negated comparison also catches NaN, which ends up as 0. For 16
    // bits, 70000 becomes 65535 and -70000 becomes 0. The comparison is strict because the 32-bit
    // maximum rounds up to 2147483648 as a float, which no longer fits the type.
    if constexpr (std::is_same_v<T, std::uint8_t>)
        max = static_cast<T>(static_cast<std::int64_t>(maxValue) & 0xff);
    else if (!(std::abs(maxValue) < static_cast<float>(std::numeric_limits<T>::max())))
        max = maxValue > 0 ? std::numeric_limits<T>::max() : T(0);
    else
        max = static_cast<T>(maxValue);
    const auto rows = image.rows(), cols = image.cols();
    const auto& band = image.band(0).pixels;
    QImage out = newImage(rows, cols, QImage::Format_Grayscale8);
    // Built once from the whole band and then applied row by row, so all rows share one mapping.
    // Rows are written through scanLine because QImage pads 8-bit rows to a multiple of four
    // bytes: 5 columns occupy 8.
    const image::IntegerStretch<T> stretch(band, max);
    for (std::int64_t y = 0; y < rows; ++y)
        stretch.apply(band.data() + y * cols, out.scanLine(static_cast<int>(y)), cols);
    return out;
}

} // namespace

QImage convertRGBAU8ToQImage(const image::Image<std::uint8_t>& image)
{
    // Bands are picked by their role, not their position: for a BGR source the order starts 2, 1,
    // 0, so band 2 is read as red. Fewer than three display bands is an error, thrown to direct
    // callers.
    const auto order = image::displayBandOrder(image.bandInfos(), false);
    if (order.size() < 3)
        throw std::runtime_error("Invalid input data on convertRGBAU8ToQImage");
    const std::uint8_t* alpha = order.size() == 4 ? image.band(order[3]).pixels.data() : nullptr;
    return rgbaFromBands(image.band(order[0]).pixels.data(), image.band(order[1]).pixels.data(),
                         image.band(order[2]).pixels.data(), alpha, image.rows(), image.cols());
}

QImage ImageConverter::toQImage(const image::ImageBase& image, FalseColorCompositeData composite, float minValue,
                                float maxValue, bool packedRgba, std::int32_t option)
{
    try {
        const auto type = image.pixelType();
        // Has to come before the other cases, since a packed image is also a single Int32 band and
        // would otherwise be rendered as grey.
        if (packedRgba && image.bandCount() == 1 && type == image::Int32)
            return packedToQImage(dynamic_cast<const image::Image<std::int32_t>&>(image), composite);
        // A single Float32 band takes this way too, because the grey stretch below handles integer
        // types.
        if (image.bandCount() > 1 || type == image::Float32) {
            if (image.isRgb()) {
                const auto& rgb = dynamic_cast<const image::Image<std::uint8_t>&>(image);
                return composite.channels.empty() ? convertRGBAU8ToQImage(rgb) : compositeRgbToQImage(rgb, composite);
            }
            std::unique_ptr<image::Image<std::uint8_t>> preview;
            // The composite was taken by value and is not needed afterwards, so it can be moved
            // into the preview builder.
            image::makeRgbPreview(preview, image, std::move(composite), previewPercentile, minValue, maxValue, option);
            // A pixel type the preview builder has no rendering for gives no preview: refused here
            // instead of being dereferenced.
            if (!preview)
                throw std::runtime_error("no preview for this image");
            return convertRGBAU8ToQImage(*preview);
        }
        // Single integer bands use just the maximum; the minimum, the composite and the option
        // have no effect here.
        switch (type) {
        case image::UInt8: return greyToQImage(dynamic_cast<const image::Image<std::uint8_t>&>(image), maxValue);
        case image::UInt16: return greyToQImage(dynamic_cast<const image::Image<std::uint16_t>&>(image), maxValue);
        case image::Int32: return greyToQImage(dynamic_cast<const image::Image<std::int32_t>&>(image), maxValue);
        default: throw std::runtime_error("unknown pixel type");
        }
    } catch (const std::exception& e) {
        // Wrong casts and failed allocations arrive here as well, since both derive from
        // std::exception.
        CORV_LOG(log::Error) << "Failed to convert to QImage: " << e.what();
    }
    return {};
}

image::Image<std::uint8_t> ImageConverter::fromRgbaQImage(const QImage& picture)
{
    // Converting first fixes the byte order to red, green, blue, alpha whatever format the picture
    // had, which is what the band roles set next rely on.
    image::Image<std::uint8_t> out(picture.convertToFormat(QImage::Format_RGBA8888));
    out.setBandInfos({BandType::Red, BandType::Green, BandType::Blue, BandType::Alpha});
    return out;
}
