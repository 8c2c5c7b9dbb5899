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

namespace kwarel::ioimage::readers {
namespace {

constexpr int kDecodeFlags = TJFLAG_ACCURATEDCT | TJFLAG_NOREALLOC | TJFLAG_FORCESSE3;  // 0x1480

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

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

int32_t ImageReaderJpegTurbo::priority(const ImagePath& path, ReadOptions options,
                                       const std::optional<ImageFormat>& hint) const
{
    // The format from the file's first bytes (GDAL is opened only for a JPEG carrying FLIR's
    // record): opening a GDAL dataset per photo only to identify it cost about 35 ms a photo.
    const std::optional<ImageFormat> format = hint ? hint : identifyImageFormat(path.path);
    if ((format && *format != ImageFormat::Jpeg) || path.page != 0 || options != ReadOptions::None) return 0;
    return isJpegPath(path.path) ? 99 : 1;
}

std::optional<ImagePtr> ImageReaderJpegTurbo::readRegion(const ImagePath&, const ImageRegion&,
                                                         ReadOptions) const
{
    return std::nullopt;
}

std::optional<ImagePtr> ImageReaderJpegTurbo::read(const ImagePath& path, ReadOptions options) const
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

    const int64_t length = layout.bufferLength();
    // Guard against the program being killed for want of memory: a damaged header claiming more
    // pixels than the file or the machine can hold would be allocated and filled in full.
    if (!withinReadLimits(width, height, size, length)) return std::nullopt;
    std::unique_ptr<uint8_t[]> pixels(new uint8_t[static_cast<size_t>(std::max<int64_t>(length, 1))]);
    if (tjDecompress2(decompressor.handle, file.get(), static_cast<unsigned long>(size), pixels.get(), width, 0,
                      height, pixelFormat, kDecodeFlags) != 0)
        return std::nullopt;

    ImageProperties properties;
    static_cast<BasicImageProperties&>(properties) = basic;
    return std::make_unique<Image>(properties, ImageBuffer(layout, std::move(pixels), length));
}

} // namespace kwarel::ioimage::readers
