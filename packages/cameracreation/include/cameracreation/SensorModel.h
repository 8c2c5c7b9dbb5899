/*
 * Declares the intrinsic camera model of one image in pixels, the sources it can come from and the
 * functions that derive it from records and metadata. The main function returns a model outright,
 * while the builders that work from internals or dewarp data return an optional and can yield
 * nothing. Pixel size, focal length and zoom have their own optional readers, and functions that
 * can meet doubtful metadata add to a warnings list owned by the caller.
 */
#pragma once

#include "cameracreation/CameraDatabaseRecords.h"
#include "ioimage/ImageProperties.h"
#include "kwarel_calibration_types/SensorParameters.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kwarel::cameracreation {

// Each value is numbered explicitly, so adding or reordering names leaves the existing numbers as
// they are; keep that when extending the list.
enum class CameraModelSource : int32_t {
    database = 0,
    database_fuzzy = 1,
    generic_from_exif = 2,
    generic = 3,
    generic_guess = 4,
    user_database = 5,
    legacy_database = 6,
    mixpanel_database = 7,
};
std::string cameraModelSourceName(CameraModelSource source);

using CameraParameters = std::variant<camera::PerspectiveParameters, camera::FisheyeParameters>;

// An image's intrinsic model in pixels and where it came from.
struct SensorModel {
    // A default-built model already says database, so code that fills one from another source must
    // set this field as well.
    CameraModelSource source = CameraModelSource::database;
    CameraParameters parameters;
    PixelRanges pixelRanges;
    double pixelSizeInMicrometers = 0.0;
    // Empty means no ratio is known, which is not the same as a ratio of 1.
    std::optional<double> digitalZoomRatio;
    std::optional<std::string> imageSource;
};

// Warning codes met while a sensor model is made.
constexpr int kWarningDewarpData = 3;
constexpr int kWarningSoftwareVersion = 4;
constexpr int kWarningDewarpingOn = 5;

SensorModel sensorModel(const CameraConfig& camera, const std::optional<CameraInternalsConfig>& legacy,
                        const std::optional<CameraInternalsConfig>& mixpanel, const ioimage::metadata::ExifView& view,
                        const ioimage::ImageProperties& properties, const CameraModelInfo& info,
                        std::vector<WarningInfo>& warnings);

// The source is passed in by the caller and there is no warnings list, so an empty result is the
// way this function tells that no model was made.
std::optional<SensorModel> sensorModelFromInternals(const CameraInternalsConfig& internals, CameraModelSource source,
                                                    const ioimage::metadata::ExifView& view,
                                                    const ioimage::ImageProperties& properties,
                                                    const std::optional<double>& zoomRatio);

// Zoom ratio from the record's keys: finite, above epsilon and below a tenth of the image width.
std::optional<double> digitalZoomRatio(const CameraConfig& camera, const ioimage::metadata::ExifView& view,
                                       int64_t imageWidth);

std::optional<double> pixelSizeFromExif(const ioimage::metadata::ExifView& view, double imageWidth);
std::optional<double> focalPlanePixelSize(const ioimage::metadata::ExifView& view, const std::string& key);
std::optional<double> exifFocalLength(const ioimage::metadata::ExifView& view);
std::optional<int> exifFocalLengthIn35mmFilm(const ioimage::metadata::ExifView& view);
std::optional<int> firmwareMajorVersion(const std::optional<std::string>& software, std::vector<WarningInfo>& warnings);
std::optional<SensorModel> sensorModelFromDewarpData(const std::optional<std::string>& text,
                                                     const std::optional<std::string>& imageSource,
                                                     const ioimage::ImageProperties& properties,
                                                     const PixelRanges& pixelRanges, double pixelSize,
                                                     const std::optional<double>& zoomRatio,
                                                     std::vector<WarningInfo>& warnings);
DistortionType distortionTypeFromParameterCount(unsigned count);
// Finite and above the type's machine epsilon.
bool isStrictlyPositive(float value);
// The threshold depends on the overload: 1e-10 passes as double, whose epsilon is about 2.2e-16,
// but fails as float, whose epsilon is about 1.2e-7. Converting a value before the call can
// therefore change the answer.
bool isStrictlyPositive(double value);

} // namespace kwarel::cameracreation
