#pragma once

#include "coordinates/GeoImageTransform.h"
#include "image/BandType.h"
#include "image/Image.h"
#include "imageio/Metadata.h"

#include <Eigen/Core>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace corv::imageio {

// The no-data value that float rasters carry on disk (not-a-number and masked pixels become it).
constexpr double kFloatNoData = -10000.0;

// Stored as a 32-bit code by callers: keep the values.
enum class TiffCompression : std::int32_t {
    Default = 0, // LZW
    Lzw = 1,
    PackBits = 2,
    Deflate = 3,
    Jpeg = 4, // LZW for strip rasters wider than 65536 pixels
    None = 5,
};

struct TiffWriterOptions {
    bool forceBigTiff = false;
    TiffCompression compression = TiffCompression::Default;
    std::int32_t jpegQuality = 75;
    std::vector<std::string> radiometricCorrections;
    std::int64_t acquisitionTimeUtc = 0;
    float acquisitionDuration = 0.0f;
    bool tiled = true;
    bool sparseOk = false;
    bool bandInterleaved = false;
    std::string acquisitionDateTimeUnknownZone;
    std::vector<std::string> manufacturerAndModel;
};

// GDAL creation options (name -> value) of a GTiff file, or of a cloud-optimised copy (forCog).
std::map<std::string, std::string> creationOptions(int pixelType, const std::vector<image::BandInfo>& bandInfos,
                                                   const TiffWriterOptions& options, std::int64_t width, bool forCog);

// Colour interpretation (GDAL's numeric code) written for a band type.
int colourInterpretationOfBandType(image::BandType type);

// Writes a TIFF through GDAL tile by tile. One thread at a time.
class TiffWriter {
public:
    // Deletes the side files of an earlier raster at path, then creates the file.
    // Throws std::runtime_error when there is nothing to write or GDAL cannot create it.
    TiffWriter(const std::string& path, std::int64_t rows, std::int64_t cols,
               const std::vector<image::BandInfo>& bandInfos, int pixelType, const TiffWriterOptions& options);
    TiffWriter(const TiffWriter&) = delete;
    TiffWriter& operator=(const TiffWriter&) = delete;
    virtual ~TiffWriter();

    // Writes every band of `image` with its top-left pixel at (top, left); false (logged) when it
    // does not fit or GDAL fails. A float writer needs a float image (BadImageCast otherwise).
    bool write(const image::ImageBase& image, std::int64_t top, std::int64_t left);
    // The name the map-snapshot export knows write by.
    bool writeRegion(const image::ImageBase& image, std::int64_t top, std::int64_t left) { return write(image, top, left); }
    // True when GDAL reported no error; on error optionally logs and marks discard-on-close.
    bool flush(bool discardOnError, bool logError);
    // Closing writes nothing more.
    void discardOnClose();
    // (x, y) block size of band 1.
    std::pair<std::int64_t, std::int64_t> blockSize() const;
    std::int64_t rows() const;
    std::int64_t cols() const;
    // The name the map-snapshot export knows cols by.
    std::int64_t width() const { return cols(); }
    // The file being written, for the index output that removes an abandoned file.
    const std::string& path() const;

protected:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class GeoTiffWriter : public TiffWriter {
public:
    // matrix: the 3 x 3 pixel-to-CRS matrix.
    GeoTiffWriter(const std::string& path, const std::string& crs, const Eigen::Matrix3d& matrix, std::int64_t rows,
                  std::int64_t cols, const std::vector<image::BandInfo>& bandInfos, int pixelType,
                  const TiffWriterOptions& options);
    GeoTiffWriter(const std::string& path, const geoimage::GeoImageTransformUnits& units,
                  const std::vector<image::BandInfo>& bandInfos, int pixelType, const TiffWriterOptions& options);
};

// ".ovr", ".ovr.lock", ".ovr1", ".aux.xml", ".aux.json".
std::vector<std::string> sideFileSuffixes();
// path + each suffix, then the upscaled twin (file name cut at its first dot + "_upscale.tif").
std::vector<std::string> sideFilePaths(const std::string& path);
// The name layer removal and import know sideFilePaths by.
std::vector<std::string> auxiliaryFilePaths(const std::string& path);

// A GDAL virtual mosaic over the sources, with the band descriptions of the first source.
bool buildVrt(const std::string& vrtPath, const std::vector<std::string>& sourcePaths,
              const std::vector<std::string>& arguments);
// The names the tile exports know buildVrt by.
inline bool writeVirtualRaster(const std::string& vrtPath, const std::vector<std::string>& sourcePaths)
{
    return buildVrt(vrtPath, sourcePaths, {});
}
inline bool buildVirtualMosaic(const std::string& vrtPath, const std::vector<std::string>& sourcePaths,
                               const std::vector<std::string>& arguments)
{
    return buildVrt(vrtPath, sourcePaths, arguments);
}

} // namespace corv::imageio
