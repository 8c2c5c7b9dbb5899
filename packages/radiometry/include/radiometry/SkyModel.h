#pragma once

#include "radiometry/Enums.h"
#include "radiometry/SensorInfo.h"
#include "radiometry/SkySensorGeometry.h"
#include "radiometry/Types.h"

#include <Eigen/Geometry>

#include <array>
#include <memory>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace kwarel::radiometry::optical {

// One surface normal per pixel, row by row.
struct SurfaceNormals {
    int64_t rows = 0;
    int64_t cols = 0;
    std::vector<std::array<float, 3>> normals;
};

// How much light of a band fell on a surface at a capture time and place.
class ISkyModel {
public:
    virtual ~ISkyModel() = default;
    // Irradiance on a horizontal surface.
    virtual double irradiance(int64_t time, const Location& location, const BandKey& band) const = 0;
    // Irradiance on each surface element, in the normals' order.
    virtual Matrix<double> irradianceForNormals(int64_t time, const Location& location, const BandKey& band,
                                                const SurfaceNormals& normals) const = 0;
};

// Irradiance derived from each image's own sun-sensor reading.
class SkyModelDirectMeasurement : public ISkyModel {
public:
    explicit SkyModelDirectMeasurement(double directFraction);
    ~SkyModelDirectMeasurement() override;

    std::optional<SkyModelWarningEntry::Type> addMeasurement(CorrectionType type, const SensorInfo& sensor,
                                                             const ImageInfo& image, const PhotogrammetryInfo& photo,
                                                             const CoordinateSystemInfo& system);
    double irradiance(int64_t time, const Location& location, const BandKey& band) const override;
    Matrix<double> irradianceForNormals(int64_t time, const Location& location, const BandKey& band,
                                        const SurfaceNormals& normals) const override;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

// One median value per band over the flight, scaled by the sun's elevation.
class SkyModelLinearClearSky : public ISkyModel {
public:
    SkyModelLinearClearSky();
    ~SkyModelLinearClearSky() override;

    std::vector<SkyModelWarningEntry> fit(
        const std::vector<std::tuple<SensorInfo, ImageInfo, PhotogrammetryInfo>>& images,
        const CoordinateSystemProvider& provider, double directFraction, CorrectionType type);
    double irradiance(int64_t time, const Location& location, const BandKey& band) const override;
    Matrix<double> irradianceForNormals(int64_t time, const Location& location, const BandKey& band,
                                        const SurfaceNormals& normals) const override;

private:
    struct Data;
    std::unique_ptr<Data> data_;
};

struct SkyModelResult {
    std::unique_ptr<ISkyModel> model;  // null when the correction type needs none
    std::vector<SkyModelWarningEntry> warnings;
};

enum class SkyModelKind : int32_t { DirectMeasurement = 0, LinearClearSky = 1 };

SkyModelResult createSkyModel(const std::vector<std::tuple<SensorInfo, ImageInfo, PhotogrammetryInfo>>& images,
                              const CoordinateSystemProvider& provider, double directFraction, CorrectionType type,
                              SkyModelKind kind);

// Direct share of clear-sky light at a time and place; throws InvalidData at night.
double clearSkyDirectFraction(int64_t time, const Location& location);
// The stitching's name for it.
inline double clearSkyDirectFractionAt(int64_t time, const Location& location)
{
    return clearSkyDirectFraction(time, location);
}

// Irradiance of one image's bands for the target measurement.
std::vector<double> imageIrradiance(const SensorInfo& sensor, const Location& location, const ImageInfo& time,
                                    const std::optional<Eigen::Quaterniond>& cameraOrientation,
                                    const CoordinateSystemInfo& system, double directFraction, CorrectionType type);

} // namespace kwarel::radiometry::optical
