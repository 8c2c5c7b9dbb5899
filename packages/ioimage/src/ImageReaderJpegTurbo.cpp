#include "ioimage/readers/ImageReaderJpegTurbo.h"

#include "ioimage/Errors.h"
#include "ioimage/Formats.h"
#include "ioimage/gdal/DatasetInspection.h"
#include "ReadLimits.h"

#include "sys/file/FileSystem.h"
#include "sys/file/Path.h"

#include <turbojpeg.h>

#include <algorithm>
#include <fstream>
#include <utility>
#include <vector>

namespace kwarel::ioimage::readers {
namespace {

constexpr int kDecodeFlags = TJFLAG_ACCURATEDCT | TJFLAG_NOREALLOC | TJFLAG_FORCESSE3;  // 0x1480

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// libjpeg's text with the kind of damage in front.
std::string damageCause(const std::string& message)
{
    const bool truncated = message.find("Premature end") != std::string::npos;
    return (truncated ? "truncated JPEG (" : "corrupt JPEG (") + message + ")";
}

struct Decompressor {
    tjhandle handle = tjInitDecompress();
    ~Decompressor()
    {
        if (handle) tjDestroy(handle);
    }
};

std::pair<std::unique_ptr<unsigned char[]>, uint64_t> readWholeFile(const std::string& path)
{
    const auto filePath = kwarel::sys::file::toPath(path);
    std::ifstream in;
    try {
        in = kwarel::sys::file::openInputStream(filePath, std::ios::binary);
    } catch (const std::exception& error) {
        throw FileAccessError("Cannot access file " + quoted(path) + ": " + error.what());
    }
    uint64_t size = 0;
    try {
        size = kwarel::sys::file::fileSize(filePath);
    } catch (...) {
        throw FileAccessError("Cannot get file size of " + quoted(path));
    }
    std::unique_ptr<unsigned char[]> file(new unsigned char[size > 0 ? size : 1]);
    in.read(reinterpret_cast<char*>(file.get()), static_cast<std::streamsize>(size));
    if (static_cast<uint64_t>(in.gcount()) != size)
        return {nullptr, 0};  // fewer bytes than the size: no data to decode
    return {std::move(file), size};
}

} // namespace

void verifyJpegStream(const std::string& path)
{
    const auto [file, size] = readWholeFile(path);
    if (!file)
        return;
    Decompressor decompressor;
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (!decompressor.handle ||
        tjDecompressHeader3(decompressor.handle, file.get(), static_cast<unsigned long>(size), &width, &height,
                            &subsampling, &colorspace) != 0)
        return;  // GDAL read the header: nothing more to learn here
    // An eighth of the size: the whole stream is still entropy-decoded, so damage is found, at a
    // fraction of the work and memory of a full decode.
    const tjscalingfactor eighth{1, 8};
    const int scaledWidth = TJSCALED(width, eighth), scaledHeight = TJSCALED(height, eighth);
    const bool cmyk = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
    const int pixelFormat = cmyk ? TJPF_CMYK : TJPF_GRAY;
    std::vector<unsigned char> scratch(static_cast<size_t>(scaledWidth) * static_cast<size_t>(scaledHeight) *
                                       static_cast<size_t>(tjPixelSize[pixelFormat]));
    if (tjDecompress2(decompressor.handle, file.get(), static_cast<unsigned long>(size), scratch.data(), scaledWidth,
                      0, scaledHeight, pixelFormat, kDecodeFlags) != 0)
        throw FormatError(refusal(path, damageCause(tjGetErrorStr2(decompressor.handle))));
}

int32_t ImageReaderJpegTurbo::priority(const ImagePath& path, ReadOptions::Flags options,
                                       const std::optional<ImageFormat>& hint) const
{
    const std::optional<ImageFormat> format = hint ? hint : identifyImageFormat(path.path);
    if ((format && *format != ImageFormat::Jpeg) || path.page != 0 || options != ReadOptions::None) return 0;
    return isJpegPath(path.path) ? 99 : 1;
}

std::optional<ImagePtr> ImageReaderJpegTurbo::readRegion(const ImagePath&, const ImageRegion&,
                                                         ReadOptions::Flags) const
{
    return std::nullopt;
}

std::optional<ImagePtr> ImageReaderJpegTurbo::read(const ImagePath& path, ReadOptions::Flags options) const
{
    if (options != ReadOptions::None || path.page != 0) return std::nullopt;

    const auto [file, size] = readWholeFile(path.path);
    if (!file) return std::nullopt;

    Decompressor decompressor;
    if (!decompressor.handle) return std::nullopt;
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    if (tjDecompressHeader3(decompressor.handle, file.get(), static_cast<unsigned long>(size), &width, &height,
                            &subsampling, &colorspace) != 0)
        return std::nullopt;

    BasicImageProperties basic{PixelType::UInt8, width, height, 0};
    MemoryLayout layout;
    int pixelFormat = TJPF_GRAY;
    if (colorspace == TJCS_RGB || colorspace == TJCS_YCbCr) {
        basic.channels = 3;
        layout = MemoryLayout(basic, MemoryOrder::PixelInterleaved, 4, {2, 1, 0});
        pixelFormat = TJPF_BGRA;
    } else if (colorspace == TJCS_GRAY) {
        basic.channels = 1;
        layout = MemoryLayout(basic, MemoryOrder::BandSequential, 1, {0});
    } else {
        return std::nullopt;  // CMYK, YCCK: left to GDAL
    }

    // Checked before anything is allocated: a damaged header that claims more pixels than the
    // file's bytes (or memory) can hold is refused, where allocating and decoding it would end
    // the program for want of memory.
    checkClaimedPixels(path.path, width, height, size);
    const int64_t length = layout.bufferLength();
    checkDecodedBytes(path.path, width, height, length);
    std::unique_ptr<uint8_t[]> pixels = allocatePixels(path.path, std::max<int64_t>(length, 1));
    if (tjDecompress2(decompressor.handle, file.get(), static_cast<unsigned long>(size), pixels.get(), width, 0,
                      height, pixelFormat, kDecodeFlags) != 0) {
        // libjpeg's warnings (corrupt data, a premature end) come back as failures too: a photo with
        // a grey lower half is no photo, and no other reader would do better with it.
        const std::string message = tjGetErrorStr2(decompressor.handle);
        throw FormatError(refusal(path.path, damageCause(message)));
    }

    ImageProperties properties;
    static_cast<BasicImageProperties&>(properties) = basic;
    return std::make_unique<Image>(properties, ImageBuffer(layout, std::move(pixels), length));
}

} // namespace kwarel::ioimage::readers
