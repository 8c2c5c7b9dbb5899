#pragma once

// Pictures of any common format: TIFF through the GeoTIFF reader and writer, everything else
// through OpenCV's codecs, with the band descriptions kept in the file's XMP.

#include "image/Image.h"
#include "imageio/Metadata.h"

#include <cstdint>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace cv {
class Mat;
}

namespace corv::imageio {

// Nothing when the file cannot be read or decoded or has an unsupported sample type. Colour
// pictures other than TIFF come blue first; band names of the metadata (in the file's order) are
// put on the bands they describe.
std::unique_ptr<image::ImageBase> readImage(const std::string& path);
// TIFF for ".tif"/".tiff", else the format of the extension (1 to 4 bands).
bool writeImage(const image::ImageBase& image, const std::string& path);
bool isTiffPath(const std::string& path);
// Empty when the file cannot be read or decoded, or is a JPEG cut short (a photo with a grey
// lower part is no photo); logs nothing: imageReadFailure gives the reason.
cv::Mat readImageFileAsMat(const std::string& path, int flags);
// Why readImage gives nothing for the file ("the JPEG is cut short ...", "its pixels could not be
// decoded ..."); empty when it reads. Decodes the file once more: the graph building names the
// damaged photo and this reason, where a refused photo was otherwise dropped without a word why.
std::string imageReadFailure(const std::string& path);

bool writeMatToFile(const std::string& path, const cv::Mat& matrix);
// Channel i of the matrix becomes band i; 3 and 4 channels are typed Blue, Green, Red (, Alpha).
void imageFromMat(const cv::Mat& matrix, image::Image<std::uint8_t>& image);
void imageFromMat(const cv::Mat& matrix, image::Image<std::uint16_t>& image);
void imageFromMat(const cv::Mat& matrix, image::Image<float>& image);
void imageFromMat(const cv::Mat& matrix, image::Image<std::int32_t>& image);
bool applyBandInfosFromMetadata(image::ImageBase& image, const image::Metadata& metadata);
// Every band of a raster into the caller's pixel-interleaved buffer (pixelType: 0 byte, 1
// uint16, 2 float, 3 int32; spacings in samples). Opens picture formats only (no virtual rasters,
// no /vsi paths). Throws std::runtime_error, before writing anything, when the raster cannot be
// opened or read, has no band or more bands than a pixel has room for, is wider than the line
// spacing, or does not fit the capacity.
void readRasterIntoBuffer(const std::string& path, int pixelType, std::int64_t pixelSpacing,
                          std::int64_t lineSpacing, std::int64_t capacityBytes, void* buffer);
// The name the stitching's image loading calls readRasterIntoBuffer by.
inline void readImageToBuffer(const std::string& path, int pixelType, std::int64_t pixelSpacing,
                              std::int64_t lineSpacing, std::int64_t capacityBytes, void* buffer)
{
    readRasterIntoBuffer(path, pixelType, pixelSpacing, lineSpacing, capacityBytes, buffer);
}

} // namespace corv::imageio
