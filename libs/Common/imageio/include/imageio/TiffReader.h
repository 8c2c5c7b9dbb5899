#pragma once

#include "coordinates/GeoImageTransform.h"
#include "coordinates/GeolocatedImage.h"
#include "image/BandType.h"
#include "image/Image.h"
#include "imageio/AuxJsonParser.h"
#include "imageio/Metadata.h"
#include "imageio/Overviews.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace corv::imageio {

// Reads a TIFF through GDAL. Window reads are serialised by the reader's own mutex; code that
// reads in parallel opens one reader per thread.
class TiffReader {
public:
    // Throws std::runtime_error when the file cannot be opened or holds no usable raster.
    explicit TiffReader(const std::string& path, bool verbose = false);
    TiffReader(const TiffReader&) = delete;
    TiffReader& operator=(const TiffReader&) = delete;
    virtual ~TiffReader();

    // Whole raster / window at 1/scale resolution; nothing when the read fails.
    std::unique_ptr<image::ImageBase> read();
    std::unique_ptr<image::ImageBase> read(std::int64_t top, std::int64_t left, std::int64_t height,
                                          std::int64_t width, double scale);

    const std::string& path() const;
    // metadataBandInfos, then Alpha when the file's no-data becomes an Alpha band.
    std::vector<image::BandInfo> bandInfos() const;
    std::vector<image::BandInfo> metadataBandInfos() const;
    std::size_t bandCount() const;
    std::int64_t width() const;
    std::int64_t height() const;
    std::pair<std::int64_t, std::int64_t> blockSize() const;
    bool isTiled() const;
    int pixelType() const;
    TiffMetadata metadata() const;
    std::int64_t memoryKiB() const;

    bool hasOverviews();
    bool buildOverviews(const ProgressCallback& progress, bool force);

    // Band statistics from sampled blocks (histograms cached in path + ".aux.json").
    CountHistogram histogram(std::uint64_t band, bool clampOutOfRange, const ProgressCallback& progress);
    CountHistogram histogram(std::uint64_t band, bool clampOutOfRange, const ProgressCallback& progress,
                             std::optional<std::uint32_t> overviewLevel);
    // The histogram of every pixel over the band's exact range, cached like the sampled one: for
    // rasters small enough to read whole, whose few blocks a sample would leave to chance.
    CountHistogram completeHistogram(std::uint64_t band, bool clampOutOfRange, const ProgressCallback& progress);
    std::pair<double, double> minMax(std::uint64_t band, const ProgressCallback& progress);
    std::pair<double, double> sampledMinMax(std::uint64_t band, const ProgressCallback& progress);
    std::pair<double, double> bandMinMax(std::uint64_t band, const ProgressCallback& progress)
    {
        return minMax(band, progress);
    }
    std::pair<double, double> approximateMinMax(std::uint64_t band, const ProgressCallback& progress = {})
    {
        return sampledMinMax(band, progress);
    }

protected:
    // Internal form: step 0 uses the square-root sampling rule.
    std::pair<double, double> minMax(std::uint64_t band, const ProgressCallback& progress, std::int64_t step,
                                     std::optional<std::uint32_t> overviewLevel, bool* complete = nullptr);
    friend bool modifyBandInfos(const std::string& path, const std::vector<image::BandInfo>& bandInfos);
    // The whole metadata record, band lists and Exif/XMP values included.
    const image::Metadata& fullMetadata() const;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    CountHistogram cachedHistogram(std::uint64_t band, bool clampOutOfRange, const ProgressCallback& progress,
                                   std::optional<std::uint32_t> overviewLevel, bool sampledRange,
                                   bool everyBlock = false);
    std::unique_ptr<image::ImageBase> readImpl(std::int64_t top, std::int64_t left, std::int64_t height,
                                               std::int64_t width, double scale, bool packedRgba);
};

class GeoTiffReader : public TiffReader {
public:
    // With convertUnsupportedProjection, a raster whose system is not projected is re-expressed
    // in the UTM zone of its top-left corner. Throws std::runtime_error without a geotransform.
    explicit GeoTiffReader(const std::string& path, bool verbose = false, bool convertUnsupportedProjection = true);

    std::unique_ptr<geoimage::GeolocatedImage> readGeolocated();
    std::unique_ptr<geoimage::GeolocatedImage> readGeolocated(std::int64_t top, std::int64_t left,
                                                              std::int64_t height, std::int64_t width, double scale);
    // One Int32 band holding bytes R, G, B, A of each pixel (8-bit 4-band files only).
    std::unique_ptr<geoimage::GeolocatedImage> readGeolocatedRgba(std::int64_t top, std::int64_t left,
                                                                  std::int64_t height, std::int64_t width,
                                                                  double scale);
    std::unique_ptr<geoimage::GeolocatedImage> readGeolocatedInterleaved(std::int64_t top, std::int64_t left,
                                                                         std::int64_t height, std::int64_t width,
                                                                         double scale)
    {
        return readGeolocatedRgba(top, left, height, width, scale);
    }
    const geoimage::GeoImageTransformUnits& geoImageTransformUnits() const;
    // A new transform on each call; fails with the coordinate-system errors while the file's
    // system cannot be used.
    geoimage::GeoImageTransform geoImageTransform() const;

private:
    std::unique_ptr<geoimage::GeolocatedImage> wrap(std::unique_ptr<image::ImageBase> image, std::int64_t top,
                                                    std::int64_t left, double scale) const;
};

// Replaces the XMP packet of an existing file.
bool writeXmpPacket(const std::string& path, const std::string& xmp);
// Rewrites the band part of a file's XMP packet; false when the counts differ.
bool modifyBandInfos(const std::string& path, const std::vector<image::BandInfo>& bandInfos);
inline bool writeBandInfos(const std::string& path, const std::vector<image::BandInfo>& infos)
{
    return modifyBandInfos(path, infos);
}
inline bool updateBandInfos(const std::string& path, const std::vector<image::BandInfo>& infos)
{
    return modifyBandInfos(path, infos);
}
inline bool updateBandMetadata(const std::string& path, const std::vector<image::BandInfo>& infos)
{
    return modifyBandInfos(path, infos);
}
// (x, y) size of the image a read of that window returns.
std::pair<std::int64_t, std::int64_t> scaledWindowSize(std::int64_t height, std::int64_t width, double scale);
std::unique_ptr<image::ImageBase> makeImage(int pixelType);
// Copies the list onto the bands when the counts match, then removes Garbage bands.
bool applyBandInfos(image::ImageBase& image, const std::vector<image::BandInfo>& infos);
// Moves the bands into the order of the list when their types are already known and are the
// list's types in another order (OpenCV decodes colour photos blue first), so that a band keeps
// its own pixels under its name. Otherwise the order stays.
void orderBandsLike(image::ImageBase& image, const std::vector<image::BandInfo>& infos);
// The list's order and labels for a loaded photo: orderBandsLike, then applyBandInfos.
inline bool setBandInfos(image::ImageBase& image, const std::vector<image::BandInfo>& infos)
{
    orderBandsLike(image, infos);
    return applyBandInfos(image, infos);
}
image::BandType bandTypeOfColourInterpretation(int colourInterpretation);

} // namespace corv::imageio
