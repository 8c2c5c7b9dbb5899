#include "kwimage/ImageConverter.h"

#include "image/DisplayBandOrder.h"
#include "image/RgbPreview.h"
#include "kwimage/BandTo8Bit.h"
#include "kwimage/FalseColorCompositeApply.h"
#include "utils/Log.h"
#include "utils/parallelFor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using namespace corv;
using image::BandType;
using falseColorComposite::FalseColorCompositeData;

namespace {

constexpr float previewPercentile = 0.1f;

QImage newImage(std::int64_t rows, std::int64_t cols, QImage::Format format)
{
    QImage out(static_cast<int>(cols), static_cast<int>(rows), format);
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
#if defined(__SSE2__)
    const __m128i opaque = _mm_set1_epi8(static_cast<char>(0xff));
    for (; x + 16 <= cols; x += 16) {
        const __m128i rv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r + x));
        const __m128i gv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(g + x));
        const __m128i bv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        const __m128i av = a ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x)) : opaque;
        const __m128i rgLo = _mm_unpacklo_epi8(rv, gv), rgHi = _mm_unpackhi_epi8(rv, gv);
        const __m128i baLo = _mm_unpacklo_epi8(bv, av), baHi = _mm_unpackhi_epi8(bv, av);
        auto* o = reinterpret_cast<__m128i*>(out + 4 * x);
        _mm_storeu_si128(o, _mm_unpacklo_epi16(rgLo, baLo));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(rgLo, baLo));
        _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(rgHi, baHi));
        _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(rgHi, baHi));
    }
#endif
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
        const std::int64_t o = y * cols;
        interleaveRow(r + o, g + o, b + o, a ? a + o : nullptr, out.scanLine(static_cast<int>(y)), cols);
    }
    return out;
}

// Runs task(firstRow, endRow) over blocks of rows, on a few threads when the image is large
// enough to repay them. The tasks must touch nothing but their own rows.
template <class RowTask>
void forRowBlocks(std::int64_t rows, std::int64_t cols, RowTask&& task)
{
    constexpr std::int64_t pixelsPerThread = std::int64_t(1) << 18;
    const std::int64_t hardware = std::max<std::int64_t>(1, std::thread::hardware_concurrency());
    const std::int64_t threads = std::min({std::int64_t(4), hardware, rows, rows * cols / pixelsPerThread});
    if (threads < 2) {
        task(std::int64_t(0), rows);
        return;
    }
    const std::int64_t blocks = std::min(rows, threads * 4);
    std::vector<std::int64_t> firstRows;
    for (std::int64_t b = 0; b < blocks; ++b)
        firstRows.push_back(rows * b / blocks);
    utils::parallelForEach({}, static_cast<std::size_t>(threads), firstRows.begin(), firstRows.end(),
                           [&](std::int64_t first) {
                               const auto next = std::upper_bound(firstRows.begin(), firstRows.end(), first);
                               task(first, next == firstRows.end() ? rows : *next);
                           });
}

using PixelFunction = std::function<std::uint8_t(std::uint8_t, std::uint8_t, std::uint8_t)>;

// The functions of the red, green and blue display channels; null where a channel is absent.
std::array<const PixelFunction*, 3> channelFunctions(const FalseColorCompositeData& composite)
{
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
    const auto& stretch = image::compositeContrast();
    for (std::int64_t x = 0; x < cols; ++x) {
        const std::uint32_t p = in[x];
        if ((p >> 24) != 255) {
            out[x] = p;
            continue;
        }
        const std::uint8_t r = p & 0xff, g = (p >> 8) & 0xff, b = (p >> 16) & 0xff;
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
    const auto* source = reinterpret_cast<const std::uint32_t*>(image.band(0).pixels.data());
    if (composite.empty()) {
        for (std::int64_t y = 0; y < rows; ++y)
            std::memcpy(out.scanLine(static_cast<int>(y)), source + y * cols, static_cast<std::size_t>(cols) * 4);
        return out;
    }
    const auto channels = channelFunctions(composite);
    uchar* bits = out.bits();
    const qsizetype bytesPerLine = out.bytesPerLine();
    forRowBlocks(rows, cols, [&](std::int64_t first, std::int64_t end) {
        for (std::int64_t y = first; y < end; ++y)
            recolourPackedRow(source + y * cols, reinterpret_cast<std::uint32_t*>(bits + y * bytesPerLine), cols,
                              channels);
    });
    return out;
}

QImage compositeRgbToQImage(const image::Image<std::uint8_t>& source, const FalseColorCompositeData& composite)
{
    const auto order = image::displayBandOrder(source.bandInfos(), false);
    const std::uint8_t* alpha = order.size() == 4 ? source.band(order[3]).pixels.data() : nullptr;
    const auto channels = channelFunctions(composite);
    const bool allFunctions =
        std::all_of(channels.begin(), channels.end(), [](const PixelFunction* f) { return !f || *f; });
    if (!allFunctions) {
        // A channel fed by a stretched band: the general composite builds the three bands first.
        image::Image<std::uint8_t> rgb;
        rgb.resize(3, source.rows(), source.cols(), true);
        rgb.setBandInfos({BandType::Red, BandType::Green, BandType::Blue});
        for (auto& b : rgb.bands())
            b.pixels.setZero();
        image::applyFalseColorComposite(source, rgb, composite);
        return rgbaFromBands(rgb.band(0).pixels.data(), rgb.band(1).pixels.data(), rgb.band(2).pixels.data(), alpha,
                             source.rows(), source.cols());
    }
    // Every channel is a function of the first three bands: one pass per row, straight into the
    // image, large images on a few threads (the functions map bytes to a byte and keep no state).
    // The composite is checked first, as the general composite does.
    if (!image::isCompositeAvailable(source, composite))
        throw image::NonExistentBandError();
    const auto rows = source.rows(), cols = source.cols();
    QImage out = newImage(rows, cols, QImage::Format_RGBA8888);
    const auto& stretch = image::compositeContrast();
    uchar* bits = out.bits();
    const qsizetype bytesPerLine = out.bytesPerLine();
    forRowBlocks(rows, cols, [&](std::int64_t first, std::int64_t end) {
        const std::vector<std::uint8_t> zeros(static_cast<std::size_t>(cols), 0);
        std::array<std::vector<std::uint8_t>, 3> channelRows;
        for (auto& row : channelRows)
            row.resize(static_cast<std::size_t>(cols));
        for (std::int64_t y = first; y < end; ++y) {
            const std::int64_t o = y * cols;
            const std::uint8_t* __restrict b1 = source.band(0).pixels.data() + o;
            const std::uint8_t* __restrict b2 = source.band(1).pixels.data() + o;
            const std::uint8_t* __restrict b3 = source.band(2).pixels.data() + o;
            std::array<const std::uint8_t*, 3> rowPointers{};
            for (int c = 0; c < 3; ++c) {
                if (!channels[c]) {
                    rowPointers[c] = zeros.data();
                    continue;
                }
                const PixelFunction& f = *channels[c];
                std::uint8_t* __restrict dst = channelRows[c].data();
                for (std::int64_t x = 0; x < cols; ++x)
                    dst[x] = stretch[f(b1[x], b2[x], b3[x])];
                rowPointers[c] = dst;
            }
            interleaveRow(rowPointers[0], rowPointers[1], rowPointers[2], alpha ? alpha + o : nullptr,
                          bits + y * bytesPerLine, cols);
        }
    });
    return out;
}

template <class T>
QImage greyToQImage(const image::Image<T>& image, float maxValue)
{
    // The stretch takes the maximum as an integer of the band's type.
    T max;
    if constexpr (std::is_same_v<T, std::uint8_t>)
        max = static_cast<T>(static_cast<std::int64_t>(maxValue) & 0xff);
    else if (!(std::abs(maxValue) < static_cast<float>(std::numeric_limits<T>::max())))
        max = maxValue > 0 ? std::numeric_limits<T>::max() : T(0);
    else
        max = static_cast<T>(maxValue);
    const auto rows = image.rows(), cols = image.cols();
    const auto& band = image.band(0).pixels;
    QImage out = newImage(rows, cols, QImage::Format_Grayscale8);
    const image::IntegerStretch<T> stretch(band, max);
    for (std::int64_t y = 0; y < rows; ++y)
        stretch.apply(band.data() + y * cols, out.scanLine(static_cast<int>(y)), cols);
    return out;
}

} // namespace

QImage convertRGBAU8ToQImage(const image::Image<std::uint8_t>& image)
{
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
        if (image.bandCount() == 0)
            throw std::runtime_error("image without bands");
        const auto type = image.pixelType();
        if (packedRgba && image.bandCount() == 1 && type == image::Int32)
            return packedToQImage(dynamic_cast<const image::Image<std::int32_t>&>(image), composite);
        if (image.bandCount() > 1 || type == image::Float32) {
            if (image.isRgb()) {
                const auto& rgb = dynamic_cast<const image::Image<std::uint8_t>&>(image);
                return composite.empty() ? convertRGBAU8ToQImage(rgb) : compositeRgbToQImage(rgb, composite);
            }
            const auto preview =
                image::makeRgbPreview(image, std::move(composite), previewPercentile, minValue, maxValue, option);
            if (!preview)
                throw std::runtime_error("no preview for this image");
            return convertRGBAU8ToQImage(*preview);
        }
        switch (type) {
        case image::UInt8: return greyToQImage(dynamic_cast<const image::Image<std::uint8_t>&>(image), maxValue);
        case image::UInt16: return greyToQImage(dynamic_cast<const image::Image<std::uint16_t>&>(image), maxValue);
        case image::Int32: return greyToQImage(dynamic_cast<const image::Image<std::int32_t>&>(image), maxValue);
        default: throw std::runtime_error("unknown pixel type");
        }
    } catch (const std::exception& e) {
        CORV_LOG(log::Error) << "Failed to convert to QImage: " << e.what();
    }
    return {};
}

QImage ImageConverter::toQImage(std::unique_ptr<image::ImageBase> image, FalseColorCompositeData composite,
                                float minValue, float maxValue, bool packedRgba, std::int32_t option)
{
    auto* packed = dynamic_cast<image::Image<std::int32_t>*>(image.get());
    if (!packedRgba || !packed || packed->bandCount() != 1 || !composite.empty() || packed->rows() == 0 ||
        packed->cols() == 0 || packed->cols() > std::numeric_limits<int>::max() / 4)
        return image ? toQImage(*image, std::move(composite), minValue, maxValue, packedRgba, option) : QImage();
    image.release();
    const auto* data = reinterpret_cast<const uchar*>(packed->band(0).pixels.data());
    // The QImage owns the image from here on and frees it with its last copy.
    return QImage(data, static_cast<int>(packed->cols()), static_cast<int>(packed->rows()),
                  static_cast<qsizetype>(packed->cols()) * 4, QImage::Format_RGBA8888,
                  [](void* owned) { delete static_cast<image::Image<std::int32_t>*>(owned); }, packed);
}

image::Image<std::uint8_t> ImageConverter::fromRgbaQImage(const QImage& picture)
{
    image::Image<std::uint8_t> out(picture.convertToFormat(QImage::Format_RGBA8888));
    out.setBandInfos({BandType::Red, BandType::Green, BandType::Blue, BandType::Alpha});
    return out;
}
