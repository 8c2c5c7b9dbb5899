#pragma once

#include "radiometry/Correction.h"
#include "radiometry/SequoiaPlusParameters.h"
#include "radiometry/SkyModel.h"
#include "radiometry/TargetMeasurement.h"
#include "stitching/RadiometryInfo.h"
#include "stitching/RadiometryReport.h"
#include "stitching/Settings.h"
#include "stitching/imageLoading.h"
#include "stitching/radiometryHelper.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corv::coordinates {
class ProjectedCoordinates;
}

namespace corv::stitching {

// The run's switch for radiometric correction and the weather during the flight.
struct RadiometricCorrectionSettings {
    bool enabled = false;
    WeatherCondition weatherCondition = WeatherCondition::Unknown;
};

enum class SkyModelKind : std::int32_t { Measurements = 0, ClearSky = 1 };

// The radiometric correction of a stitching run's multispectral images. The constructor prepares
// everything: it checks every image's inputs for its correction type (disabling the cameras whose
// images lack them), reads the Sequoia+ parameter files, builds one sky model per correction type
// and derives sensitivities from the reflectance target photos; it throws when any of that fails.
// Afterwards the tables are only read, so the image loaders may correct images concurrently.
class RadiometryWrapper {
public:
    RadiometryWrapper(const MutableCameraMap& cameras, const ImageInfos& imageInfos,
                      const RadiometricCorrectionSettings& settings, const RadiometryInfo& info,
                      const coordinates::ProjectedCoordinates& coordinates);
    virtual ~RadiometryWrapper();
    RadiometryWrapper(const RadiometryWrapper&) = delete;
    RadiometryWrapper& operator=(const RadiometryWrapper&) = delete;

    // Corrects the bands of one image in place (loaded values in, corrected float values out).
    // std::out_of_range for an image of a rig camera the run does not know; std::runtime_error
    // "Radiometric correction failed" for an image without its inputs; the package's errors.
    void correctImage(const geocamera::RigCameraId& id, const std::string& fileName, BandArrays& bands) const;
    // correctImage of every image of a capture, (rigId, 0), (rigId, 1), ...; the first error stops.
    void correctCapture(std::uint64_t rigId, const std::vector<std::string>& fileNames,
                        std::vector<BandArrays>& images) const;

    RadiometryReport makeReport() const;

protected:
    using ImagesByType = std::unordered_map<kwarel::radiometry::optical::CorrectionType,
                                            std::vector<RadiometryImageTriple>>;
    using KeysByType = std::unordered_map<kwarel::radiometry::optical::CorrectionType, std::vector<std::uint64_t>>;
    // Builds the sky model of each type; returns (camera key, warning) for every image the model
    // could not use.
    std::vector<std::pair<std::uint64_t, kwarel::radiometry::optical::SkyModelWarningEntry::Type>>
    createSkyModelForCorrectionTypes(WeatherCondition weather, const ImagesByType& images, const KeysByType& keys,
                                     const coordinates::ProjectedCoordinates& coordinates);

    // The tables, in the order they are built; protected so that checks can read them.
    std::unordered_map<std::string, RadiometryImageTriple> imageInputs;
    std::unordered_map<kwarel::radiometry::optical::CorrectionType,
                       std::pair<SkyModelKind, std::unique_ptr<kwarel::radiometry::optical::ISkyModel>>>
        skyModels;
    kwarel::radiometry::optical::SequoiaPlusParameterTable sequoiaPlusModels;
    CorrectionTypeTable correctionTypes;
    std::unordered_map<geocamera::RigCameraId, std::vector<double>, geocamera::RigCameraIdHash> targetSensitivities;
    ImageInfos imageInfos;
    mutable std::atomic<std::uint64_t> correctedImageCount{0};
    std::uint64_t discardedImageCount = 0;

private:
    friend CaptureCorrector captureCorrector(const RadiometryWrapper* wrapper);
    // The loader's form of correctCapture: the capture's images as float images after correction.
    CaptureImages correctCaptureImages(const geocamera::GeolocatedCamera& capture, CaptureImages images) const;
    using TargetImages = std::unordered_map<geocamera::RigCameraId, kwarel::radiometry::optical::SensorInfo,
                                            geocamera::RigCameraIdHash>;
    void collectCorrectionTypes(const MutableCameraMap& cameras, const RadiometryInfo& info);
    void loadSequoiaPlusFiles(const RadiometryInfo& info);
    void evaluateReflectanceTargets(WeatherCondition weather, const RadiometryInfo& info,
                                    const TargetImages& targetImages,
                                    const coordinates::ProjectedCoordinates& coordinates);
    const kwarel::radiometry::optical::SequoiaPlusParameters*
    findSequoiaPlusModel(const std::optional<std::string>& serialNumber,
                         const std::vector<kwarel::radiometry::BandInfo>& bands,
                         const kwarel::radiometry::optical::CameraCalibration& model) const;
};

// (rig id, image index) of every image of every camera, enabled or not, in key order.
std::vector<geocamera::RigCameraId> rigCameraIdsOf(const MutableCameraMap& cameras);

// The description of one image's correction: a DEBUG line with its exposure, sun sensor,
// normalisation and models (the model description is built whatever the log level).
void logCorrectionDescription(const kwarel::radiometry::optical::RadiometricCorrectionInput& inputs,
                              double normalization, double offset, const std::string& fileName,
                              kwarel::radiometry::optical::CorrectionType type);

// The bands of each image as unscaled single-precision arrays; an image of another pixel type
// gives no arrays.
template <class T>
BandArrays bandArraysOf(const image::Image<T>& image);
std::vector<BandArrays> imagesToBandArrays(const std::vector<std::unique_ptr<image::ImageBase>>& images);
// One float image per entry; every entry needs at least one array.
std::vector<std::unique_ptr<image::ImageBase>> bandArraysToImages(const std::vector<BandArrays>& arrays);

// The nominal reflectance factor of every reflect area (rows) at every band key (columns).
// std::runtime_error "missing reflectance factor in selected reflectance target" when an area
// does not give a band its factor.
kwarel::radiometry::optical::ReflectanceFactors
reflectanceFactorTable(const std::vector<kwarel::reflectancetarget::ReflectArea>& areas,
                       const std::vector<kwarel::radiometry::BandKey>& bands);

} // namespace corv::stitching
