#include "ioimage/readers/ImageReaderGDAL.h"

#include "ioimage/Errors.h"
#include "ioimage/gdal/DatasetInspection.h"
#include "ioimage/gdal/GdalScopes.h"
#include "ioimage/gdal/GdalSetup.h"
#include "ReadLimits.h"

#include "sys/file/FileSystem.h"
#include "sys/file/Path.h"

#include <cpl_error.h>
#include <turbojpeg.h>

#include <fstream>
#include <iterator>
#include <numeric>
#include <vector>

namespace kwarel::ioimage::readers {
namespace {

std::string quoted(const std::string& path) { return "\"" + path + "\""; }

// For one read on this thread: a JPEG that libjpeg finds corrupt or truncated is an error, not an
// image with a grey part (which the run stitched into the map as ground), and GDAL's messages go
// into the errors thrown, which name the photo, instead of onto stderr.
class StrictQuietReading {
public:
    StrictQuietReading()
    {
        CPLPushErrorHandler(CPLQuietErrorHandler);
        CPLErrorReset();
    }
    ~StrictQuietReading() { CPLPopErrorHandler(); }
    StrictQuietReading(const StrictQuietReading&) = delete;
    StrictQuietReading& operator=(const StrictQuietReading&) = delete;

private:
    gdal::ScopedConfigOption strictJpeg_{"GDAL_ERROR_ON_LIBJPEG_WARNING", "TRUE"};
};

bool isJpegDataset(GDALDatasetH dataset)
{
    GDALDriverH driver = GDALGetDatasetDriver(dataset);
    return driver && std::string(GDALGetDriverShortName(driver)) == "JPEG";
}

// Decodes a whole JPEG file at an eighth of its size only to learn whether libjpeg finds it corrupt
// or truncated, which GDAL's reader does not check at the end of the stream: without it a cut-short
// photo would be taken as whole, its lost part grey. Throws FormatError naming the file and damage.
void verifyJpegStream(const std::string& path)
{
    std::ifstream in;
    try {
        in = kwarel::sys::file::openInputStream(kwarel::sys::file::toPath(path), std::ios::binary);
    } catch (const std::exception&) {
        return;  // GDAL has just read it: nothing more to learn here
    }
    const std::vector<unsigned char> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    tjhandle handle = tjInitDecompress();
    if (!handle) return;
    const auto size = static_cast<unsigned long>(file.size());
    int width = 0, height = 0, subsampling = 0, colorspace = 0;
    std::string damage;
    if (tjDecompressHeader3(handle, file.data(), size, &width, &height, &subsampling, &colorspace) == 0) {
        // An eighth of the size: the whole stream is still entropy-decoded, so damage is found, at a
        // fraction of the work and memory of a full decode.
        const tjscalingfactor eighth{1, 8};
        const int scaledWidth = TJSCALED(width, eighth), scaledHeight = TJSCALED(height, eighth);
        const bool cmyk = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
        const int pixelFormat = cmyk ? TJPF_CMYK : TJPF_GRAY;
        std::vector<unsigned char> scratch(static_cast<size_t>(scaledWidth) * static_cast<size_t>(scaledHeight) *
                                           static_cast<size_t>(tjPixelSize[pixelFormat]));
        if (tjDecompress2(handle, file.data(), size, scratch.data(), scaledWidth, 0, scaledHeight, pixelFormat,
                          TJFLAG_ACCURATEDCT | TJFLAG_NOREALLOC | TJFLAG_FORCESSE3) != 0)
            damage = tjGetErrorStr2(handle);
    }
    tjDestroy(handle);
    if (damage.empty()) return;
    const bool truncated = damage.find("Premature end") != std::string::npos;
    throw FormatError(refusal(path, (truncated ? "truncated JPEG (" : "corrupt JPEG (") + damage + ")"));
}

// The dataset of the requested page, or an empty handle when GDAL cannot open a readable file.
gdal::DatasetHandle openPage(const ImagePath& imagePath)
{
    auto dataset = gdal::openDataset(imagePath.path, gdal::ReadOnly);
    if (!dataset) {
        if (kwarel::sys::file::isReadableFile(kwarel::sys::file::toPath(imagePath.path))) return {};
        throw FileAccessError("Cannot access file " + quoted(imagePath.path));
    }
    const auto names = gdal::subdatasetNames(dataset.get());
    if (names.empty()) return dataset;
    if (imagePath.page >= names.size())
        throw FileAccessError("Image " + quoted(imagePath.path) + " does not have a page " +
                              std::to_string(imagePath.page));
    auto page = gdal::openDataset(names[imagePath.page], gdal::ReadOnly);
    if (!page)
        throw FileAccessError("Cannot access page " + std::to_string(imagePath.page) + " of file " +
                              quoted(imagePath.path));
    return page;
}

std::optional<ImagePtr> readWindow(gdal::DatasetHandle dataset, const ImageRegion& region,
                                   ReadOptions options)
{
    const int bands = GDALGetRasterCount(dataset.get());
    if (bands == 0) throw FormatError("Error reading image without channels");
    GDALRasterBandH first = GDALGetRasterBand(dataset.get(), 1);
    if (!first) throw FormatError("FormatError: Error reading image raster channel");
    PixelType type;
    try {
        type = gdal::pixelTypeOfBand(first);
    } catch (const std::runtime_error&) {
        return std::nullopt;  // not a sample type of ours: let another driver try
    }
    for (int b = 2; b <= bands; ++b) {
        GDALRasterBandH band = GDALGetRasterBand(dataset.get(), b);
        if (!band) throw FormatError("FormatError: Error reading image raster channel");
        if (gdal::pixelTypeOfBand(band) != type)
            throw FormatError("Error reading image with different pixel types per channel");
    }

    // Checked before anything is allocated: a damaged header that claims more pixels than memory
    // (or the file's bytes) can hold is refused, where allocating and decoding it would end the
    // program for want of memory.
    const std::string path = GDALGetDescription(dataset.get());
    const int64_t planeBytes = int64_t{pixelSize(type)} * region.width * region.height;
    checkDecodedBytes(path, region.width, region.height, planeBytes * bands);
    if (isJpegDataset(dataset.get())) {
        const auto [width, height] = gdal::rasterSize(dataset.get());
        uint64_t fileSize = 0;
        try {
            fileSize = kwarel::sys::file::fileSize(kwarel::sys::file::toPath(path));
        } catch (...) {
            fileSize = 0;  // a subdataset name, not a file: the file was checked when it was opened
        }
        if (fileSize > 0) checkClaimedPixels(path, width, height, fileSize);
    }

    const BasicImageProperties basic{type, region.width, region.height, bands};
    std::vector<int32_t> order(static_cast<size_t>(bands));
    std::iota(order.begin(), order.end(), 0);
    const MemoryLayout layout(basic, MemoryOrder::BandSequential, 1, order);
    const int64_t length = layout.bufferLength();
    std::unique_ptr<uint8_t[]> data = allocatePixels(path, length);
    const int64_t plane = pixelSize(type) * region.width * region.height;
    for (int b = 1; b <= bands; ++b) {
        GDALRasterBandH band = GDALGetRasterBand(dataset.get(), b);
        const CPLErr status = GDALRasterIO(band, GF_Read, region.x, region.y, region.width, region.height,
                                           data.get() + (b - 1) * plane, region.width, region.height,
                                           GDALGetRasterDataType(band), 0, 0);
        if (status != CE_None) {
            // GDAL's own error appears inside the text, as every error this library catches at its
            // boundary does, with the file it concerns: the import names the refused photo and why
            // (a damaged JPEG among hundreds), where the bare text would leave the run failing
            // without saying which photo.
            const std::string cause = CPLGetLastErrorMsg();
            throw FormatError("Error reading image contents of \"" + path + "\"" + (cause.empty() ? "" : " (" + cause + ")"));
        }
    }

    ImageProperties properties;
    static_cast<BasicImageProperties&>(properties) = basic;
    if (options & ReadOptions::Georeference) properties.georeference = gdal::georeference(dataset.get());
    properties.topLeftCorner = {region.x, region.y};
    return std::make_unique<Image>(properties, ImageBuffer(layout, std::move(data), length));
}

} // namespace

int32_t ImageReaderGDAL::priority(const ImagePath&, ReadOptions, const std::optional<ImageFormat>&) const
{
    return 50;
}

std::optional<ImagePtr> ImageReaderGDAL::read(const ImagePath& path, ReadOptions options) const
{
    const StrictQuietReading reading;
    auto dataset = openPage(path);
    if (!dataset) return std::nullopt;
    const auto size = gdal::rasterSize(dataset.get());
    const bool jpegFile = isJpegDataset(dataset.get()) && std::string(GDALGetDescription(dataset.get())) == path.path;
    auto image = readWindow(std::move(dataset), {0, 0, size[0], size[1]}, options);
    // GDAL's JPEG reader skips libjpeg's checks at the end of the stream (bytes that do not belong
    // there after damage): a whole JPEG that GDAL read is checked once more.
    if (image && jpegFile) verifyJpegStream(path.path);
    return image;
}

std::optional<ImagePtr> ImageReaderGDAL::readRegion(const ImagePath& path, const ImageRegion& region,
                                                    ReadOptions options) const
{
    const StrictQuietReading reading;
    auto dataset = openPage(path);
    if (!dataset) return std::nullopt;
    const auto [width, height] = gdal::rasterSize(dataset.get());
    if (!(width >= region.width && height >= region.height))
        throw InvalidArguments("ImageReaderGDAL: Reading region is larger than the image size");
    if (!(region.x < width && region.y < height && region.x + region.width - 1 < width &&
          region.y + region.height - 1 < height))
        throw InvalidArguments("ImageReaderGDAL: Reading region corners are outside the image");
    return readWindow(std::move(dataset), region, options);
}

} // namespace kwarel::ioimage::readers
