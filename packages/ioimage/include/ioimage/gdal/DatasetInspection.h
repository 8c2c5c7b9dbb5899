#pragma once

#include "ioimage/ImageFormat.h"
#include "ioimage/ImageProperties.h"
#include "ioimage/PixelType.h"
#include "ioimage/gdal/GdalSetup.h"

#include <gdal.h>

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kwarel::ioimage {

// Spectral description of one band.
struct BandInfo {
    std::optional<std::string> bandName;
    std::optional<uint32_t> centralWavelength;  // nanometres
    std::optional<uint32_t> wavelengthFwhm;     // nanometres
    friend bool operator==(const BandInfo&, const BandInfo&) = default;
};

// Owns one dataset opened read-only.
class ImageFile {
public:
    std::optional<ImageFormat> format() const;
    std::vector<BasicImageProperties> pages() const;
    std::unordered_map<std::string, std::string> metadata(const std::string& domain) const;
    std::string xmp() const;
    std::vector<BandInfo> bandInfos() const;

private:
    friend ImageFile openImageFile(const std::string& path);
    explicit ImageFile(gdal::DatasetHandle dataset) : dataset_(std::move(dataset)) {}
    GDALDatasetH dataset() const { return dataset_.get(); }

    gdal::DatasetHandle dataset_;
};

// Throws FileAccessError "Unable to open image '<path>' for reading: <GDAL's last error message>".
ImageFile openImageFile(const std::string& path);

namespace readers {
// The metadata reader of capture creation: an opened image file, handed open to metadata callbacks.
using MetadataReader = ImageFile;
} // namespace readers
std::vector<BasicImageProperties> pages(const std::string& path);
std::vector<BandInfo> bandInfos(const std::string& path);
// The format of an image file from its first bytes (TIFF, PNG, JPEG and the radiometric JPEGs),
// as gdal::detectFormat tells it, without opening a GDAL dataset except for JPEGs that carry a
// thermal record (FLIR's, or DJI's APP3 segments); nothing when the file cannot be read or is none
// of these.
std::optional<ImageFormat> identifyImageFormat(const std::string& path);

namespace gdal {

std::optional<ImageFormat> detectFormat(GDALDatasetH dataset);
std::string driverShortName(ImageFormat format);
GDALDriverH driverByName(const std::string& shortName);
bool canCreate(GDALDriverH driver);

int rasterCount(GDALDatasetH dataset);
std::array<int32_t, 2> rasterSize(GDALDatasetH dataset);  // width, height
int subdatasetCount(GDALDatasetH dataset);
PixelType pixelTypeOfBand(GDALRasterBandH band);
GDALDataType gdalDataType(PixelType type);
BasicImageProperties pageProperties(GDALDatasetH dataset);
std::vector<BasicImageProperties> pages(GDALDatasetH dataset);

std::string projection(GDALDatasetH dataset);
void setProjection(GDALDatasetH dataset, const std::string& text);
AffineTransformation geoTransform(GDALDatasetH dataset);
CPLErr setGeoTransform(GDALDatasetH dataset, const AffineTransformation& transform);
std::optional<Georeference> georeference(GDALDatasetH dataset);
CPLErr setGeoreference(GDALDatasetH dataset, const Georeference& georeference);

std::string xmp(GDALMajorObjectH object);
void setXmp(GDALMajorObjectH object, const std::string& text);
std::string tiffSoftware(GDALMajorObjectH object);
std::string tiffDateTime(GDALMajorObjectH object);
void setTiffSoftware(GDALMajorObjectH object, const std::string& text);
void setTiffDateTime(GDALMajorObjectH object, const std::string& text);

std::vector<BandInfo> imageryBandInfos(GDALDatasetH dataset);
void writeImageryBandInfos(GDALDatasetH dataset, const std::vector<BandInfo>& infos);

} // namespace gdal
} // namespace kwarel::ioimage
