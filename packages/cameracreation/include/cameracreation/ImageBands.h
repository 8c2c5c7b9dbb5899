/*
 * Declares how an image's page, pixel type, value range and spectral bands are described, and a
 * small signature for comparing sensors. The band settings can come from the camera record and
 * from optional legacy and user internals, which is why the description and the merge take all
 * three.
 */
#pragma once

#include "cameracreation/CameraDatabaseRecords.h"
#include "ioimage/ImageProperties.h"

#include <optional>
#include <string>
#include <vector>

namespace kwarel::cameracreation {

struct BandDescription {
    // Name, wavelength and width are each optional, so an unknown wavelength is not confused with
    // 0 nm; the weight has no such state and starts at 0.
    std::optional<std::string> name;
    std::optional<int> centralWaveLength;  // nanometres
    std::optional<int> width;              // nanometres
    double weight = 0.0;
};

struct ImageDescription {
    std::string path;
    int page = 0;  // the page within the file
    int pixelType = 0;  // ioimage::PixelType
    RangeConfig pixelRange;
    std::vector<BandDescription> bands;
};

// Compared by pixel count, then by band signature.
struct SensorSignature {
    int bandSignature = 0;
    int pixelCount = 0;
    // Equality needs both numbers to match: signatures of 100 pixels with bands 1 and 2 are
    // unequal although their pixel counts tie.
    friend bool operator==(const SensorSignature&, const SensorSignature&) = default;
};
bool operator>(const SensorSignature& a, const SensorSignature& b);

ImageDescription imageDescription(const std::string& path, int page, const CameraConfig& camera,
                                  const std::optional<CameraInternalsConfig>& legacy,
                                  const std::optional<CameraInternalsConfig>& user, const PixelRanges& pixelRanges,
                                  const ioimage::ImageProperties& properties, const std::optional<int>& fileKind,
                                  const ioimage::metadata::ExifView& view);
BandsConfig mergedBandsConfig(const CameraConfig& camera, const std::optional<CameraInternalsConfig>& legacy,
                              const std::optional<CameraInternalsConfig>& user);
std::vector<double> bandWeights(const BandsConfig& bands, const ioimage::ImageProperties& properties,
                                const ioimage::metadata::ExifView& view);
int bandSignature(const BandsConfig& cameraBands, const ioimage::metadata::ExifView& view, uint64_t bandCount);
int pixelCount(const ioimage::ImageProperties& properties);

} // namespace kwarel::cameracreation
