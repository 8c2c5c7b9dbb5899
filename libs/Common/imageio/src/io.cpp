#include "imageio/Io.h"

#include "image/BandNaming.h"
#include "image/DisplayBandOrder.h"
#include "imageio/TiffIo.h"
#include "imageio/TiffReader.h"
#include "TiffReadFailure.h"
#include "ioimage/JpegStream.h"
#include "ioimage/gdal/ImageDrivers.h"
#include "utils/FileUtils.h"
#include "utils/Log.h"
#include "utils/Strings.h"

#include <gdal.h>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace corv::imageio {

namespace {

template <class T>
int cvDepth();
template <>
int cvDepth<std::uint8_t>() { return CV_8U; }
template <>
int cvDepth<std::uint16_t>() { return CV_16U; }
template <>
int cvDepth<float>() { return CV_32F; }
template <>
int cvDepth<std::int32_t>() { return CV_32S; }

template <class T>
void fromMat(const cv::Mat& m, image::Image<T>& image)
{
    const int c = m.channels();
    image.resize(static_cast<std::size_t>(c), m.rows, m.cols, true);
    if (c == 3 || c == 4) {
        image.band(0).type = image::BandType::Blue;
        image.band(1).type = image::BandType::Green;
        image.band(2).type = image::BandType::Red;
        if (c == 4)
            image.band(3).type = image::BandType::Alpha;
    }
    std::vector<cv::Mat> planes;
    for (int i = 0; i < c; ++i)
        planes.emplace_back(m.rows, m.cols, cvDepth<T>(), image.band(static_cast<std::size_t>(i)).pixels.data());
    cv::split(m, planes);
}

template <class T>
cv::Mat wrapBand(const image::Image<T>& image, std::size_t band)
{
    return cv::Mat(static_cast<int>(image.rows()), static_cast<int>(image.cols()), cvDepth<T>(),
                   const_cast<T*>(image.band(band).pixels.data()));
}

} // namespace

bool isTiffPath(const std::string& path)
{
    const std::string ext = utils::extensionWithoutDot(path);
    return utils::iequals(ext, "tif") || utils::iequals(ext, "tiff");
}

namespace {

// "65500 x 65500 pixels, " from the first frame header of a JPEG; empty when there is none.
std::string jpegFrameSizeText(const std::vector<uchar>& bytes)
{
    std::size_t at = 2;
    while (at + 9 <= bytes.size() && bytes[at] == 0xFF) {
        const int marker = bytes[at + 1];
        const std::size_t length = (std::size_t(bytes[at + 2]) << 8) | bytes[at + 3];
        if (marker >= 0xC0 && marker <= 0xC2) {
            const int height = (bytes[at + 5] << 8) | bytes[at + 6];
            const int width = (bytes[at + 7] << 8) | bytes[at + 8];
            return std::to_string(width) + " x " + std::to_string(height) + " pixels, ";
        }
        if (length < 2)
            break;
        at += 2 + length;
    }
    return {};
}

// The decoded picture, or empty with the reason why not.
cv::Mat decodeImageFile(const std::string& path, int flags, std::string& why)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "the file could not be opened";
        return {};
    }
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::streamoff>(in.tellg());
    if (size <= 0) {
        // OpenCV refuses an empty buffer with an exception, which would end the whole run over
        // one empty photo: the file is answered as unreadable instead.
        why = "the file is empty";
        return {};
    }
    in.seekg(0, std::ios::beg);
    std::vector<uchar> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (!in) {
        why = "the file could not be read to its end";
        return {};
    }
    if (!kwarel::ioimage::jpegStreamComplete(bytes.data(), bytes.size())) {
        // OpenCV decodes such a file with only a warning and grey rows where the data ends; taken
        // as a photo, the grey rows were stitched into the orthomosaic as ground. It is left out,
        // and the reason is what the run tells the user about that photo.
        why = "the JPEG is cut short (Premature end of JPEG file)";
        return {};
    }
    cv::Mat decoded;
    try {
        decoded = cv::imdecode(bytes, flags);
    } catch (const cv::Exception& e) {
        // A damaged file makes the decoder throw, which would end the whole run over one photo: it
        // reads as undecodable instead. The reason keeps the decoder's own words, without its
        // source location; a header whose size is past the decoder's limit is a damaged header,
        // not a big photo.
        why = e.err.find("CV_IO_MAX_IMAGE_PIXELS") != std::string::npos
                  ? "the file is damaged: its header gives " + jpegFrameSizeText(bytes) +
                        "more pixels than a photo can have"
                  : "its pixels could not be decoded: " + (e.err.empty() ? std::string(e.what()) : e.err);
        return {};
    }
    if (decoded.empty())
        why = "its pixels could not be decoded";
    return decoded;
}

} // namespace

cv::Mat readImageFileAsMat(const std::string& path, int flags)
{
    std::string why;
    return decodeImageFile(path, flags, why);
}

std::string imageReadFailure(const std::string& path)
{
    if (isTiffPath(path))
        return tiffReadFailure(path);
    std::string why;
    if (decodeImageFile(path, cv::IMREAD_UNCHANGED, why).empty())
        return why;
    return {};
}

bool writeMatToFile(const std::string& path, const cv::Mat& matrix)
{
    const std::string ext = "." + utils::extensionWithoutDot(path);
    std::vector<uchar> bytes;
    try {
        if (!cv::imencode(ext, matrix, bytes))
            return false;
    } catch (const cv::Exception&) {
        // An unsupported extension or depth makes OpenCV throw: a failed write, answered with
        // false as every other one, instead of an exception that ends the run.
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    return static_cast<bool>(out);
}

void imageFromMat(const cv::Mat& m, image::Image<std::uint8_t>& image) { fromMat(m, image); }
void imageFromMat(const cv::Mat& m, image::Image<std::uint16_t>& image) { fromMat(m, image); }
void imageFromMat(const cv::Mat& m, image::Image<float>& image) { fromMat(m, image); }
void imageFromMat(const cv::Mat& m, image::Image<std::int32_t>& image) { fromMat(m, image); }

bool applyBandInfosFromMetadata(image::ImageBase& image, const image::Metadata& metadata)
{
    return applyBandInfos(image, image::bandInfosFromMetadata(metadata));
}

std::unique_ptr<image::ImageBase> readImage(const std::string& path)
{
    if (isTiffPath(path))
        return readTiff(path, true);
    const cv::Mat m = readImageFileAsMat(path, cv::IMREAD_UNCHANGED);
    if (m.empty())
        return nullptr;
    std::unique_ptr<image::ImageBase> image;
    switch (m.depth()) {
    case CV_8U: image = std::make_unique<image::Image<std::uint8_t>>(); break;
    case CV_16U: image = std::make_unique<image::Image<std::uint16_t>>(); break;
    case CV_32F: image = std::make_unique<image::Image<float>>(); break;
    case CV_32S: image = std::make_unique<image::Image<std::int32_t>>(); break;
    default:
        CORV_LOG(corv::log::Warning) << "Unknown image with Type: " << (m.type() & 0xFFF) << " Depth: " << m.depth();
        return nullptr;
    }
    image::visitImage(*image, [&](auto& typed) { imageFromMat(m, typed); });
    image::Metadata record;
    if (readImageMetadata(path, record, true)) {
        // The metadata names the file's channels in the file's order (red first in a JPEG);
        // OpenCV hands colour pictures over blue first. Applied as they stand, the blue plane
        // would be named Red and the red one Blue: every index of the photo would be wrong.
        auto infos = image::bandInfosFromMetadata(record);
        if ((m.channels() == 3 || m.channels() == 4) && infos.size() == std::size_t(m.channels()))
            std::swap(infos[0], infos[2]);
        applyBandInfos(*image, infos);
    }
    else
        CORV_LOG(corv::log::Warning) << "Could not load (exif) metadata from " << path
                                     << ". This may produce wrong outputs!";
    return image;
}

bool writeImage(const image::ImageBase& image, const std::string& path)
{
    if (isTiffPath(path))
        return writeTiff(image, path, false);
    const std::size_t n = image.bandCount();
    bool written = false;
    image::visitImage(image, [&](const auto& typed) {
        if (n == 1) {
            written = writeMatToFile(path, wrapBand(typed, 0));
        } else if (n >= 2 && n <= 4) {
            auto order = image::displayBandOrder(typed.bandInfos(), true);
            if (n > 2)
                std::swap(order[0], order[2]); // red-first display order to OpenCV's blue first
            std::vector<cv::Mat> planes;
            for (std::size_t i = 0; i < n; ++i)
                planes.push_back(wrapBand(typed, order[i]));
            cv::Mat merged;
            cv::merge(planes, merged);
            written = writeMatToFile(path, merged);
        }
    });
    if (!written)
        return false;
    image::Metadata record;
    image::writeBandInfosToMetadata(image.bandInfos(), image::displayBandOrder(image.bandInfos(), true), record, true);
    return writeImageMetadata(path, record);
}

void readRasterIntoBuffer(const std::string& path, int pixelType, std::int64_t a, std::int64_t l,
                          std::int64_t capacity, void* buffer)
{
    // Only the picture formats are opened, and no virtual file system path: a virtual raster, or a
    // /vsicurl/ or /vsizip/ name, would make GDAL read other files or URLs on the file's behalf.
    if (path.rfind("/vsi", 0) == 0)
        throw std::runtime_error("Could not open image at: " + path);
    const std::unique_ptr<void, void (*)(GDALDatasetH)> ds(
        GDALOpenEx(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY, kwarel::ioimage::gdal::allowedImageDrivers().data(),
                   nullptr, nullptr),
        [](GDALDatasetH dataset) { GDALClose(dataset); });
    if (!ds)
        throw std::runtime_error("Could not open image at: " + path);
    std::int64_t e = 1;
    GDALDataType type = GDT_Byte;
    switch (pixelType) {
    case 1: e = 2; type = GDT_UInt16; break;
    case 2: e = 4; type = GDT_Float32; break;
    case 3: e = 4; type = GDT_Int32; break;
    default: break;
    }
    const std::int64_t width = GDALGetRasterXSize(ds.get());
    const std::int64_t height = GDALGetRasterYSize(ds.get());
    const int bands = GDALGetRasterCount(ds.get());
    // The bands of a pixel are interleaved within its pixel spacing: more bands than that would
    // write into the next pixel and, for the last one, past the buffer. A file without bands has
    // nothing to read.
    if (bands > a || bands == 0)
        throw std::runtime_error("Image at " + path + " has " + std::to_string(bands) +
                                 " bands but the buffer holds " + std::to_string(a) + " per pixel");
    // A picture wider than the caller's rows would run each line into the next and the last one
    // past the buffer.
    if (l != 0 && width * a > l)
        throw std::runtime_error("Image at " + path + " is " + std::to_string(width) +
                                 " pixels wide but the buffer rows hold " + std::to_string(l / std::max<std::int64_t>(a, 1)));
    // Without a line spacing GDAL packs the lines at pixel spacing x width samples: counting only
    // the width would let a multi-band read write past the buffer.
    const std::int64_t needed = height * e * (l != 0 ? l : a * width);
    if (capacity < needed) {
        std::ostringstream text;
        text << "Not enough space in buffer to load image. " << static_cast<double>(needed) / 1024.0
             << " kB needed but only " << static_cast<double>(capacity) / 1024.0 << " kB available";
        throw std::runtime_error(text.str());
    }
    const CPLErr err = GDALDatasetRasterIO(ds.get(), GF_Read, 0, 0, static_cast<int>(width), static_cast<int>(height),
                                           buffer, static_cast<int>(width), static_cast<int>(height), type, bands,
                                           nullptr, static_cast<int>(a * e), static_cast<int>(l * e), static_cast<int>(e));
    if (err != CE_None)
        throw std::runtime_error("Error while trying to read image");
}

} // namespace corv::imageio
