/*
 * Turns sky sensor readings into the irradiance that falls on level or tilted ground in one band.
 * createSkyModel builds either a store of direct measurements, looked up by capture time, position
 * and band, or a clear-sky model that keeps one median per band. Both hold light as a direct and a
 * diffuse share and recombine them as direct times the cosine of the sun's incidence angle plus
 * diffuse. A model has to be filled through addMeasurement or fit before it can answer queries.
 * imageIrradiance does the corresponding calculation for a single image without a model.
 */
#include "radiometry/SkyModel.h"
#include "TargetImageSkyModel.h"

#include "SkyVectors.h"

#include "radiometry/Errors.h"
#include "radiometry/SunPosition.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace kwarel::radiometry::optical {
namespace {

const char* const kTimeZoneMessage =
    "Cannot compute sun angle correction since capture time zone could not be determined";

// Identifies one band of one capture. Latitude and longitude are in radians.
struct MeasurementKey {
    int64_t time = 0;
    double latitude = 0.0;
    double longitude = 0.0;
    uint32_t centralWavelength = 0;
    uint32_t fwhm = 0;

    // The tolerance is one double epsilon, so a lookup has to pass practically the same
    // coordinates that were stored; a position that was rounded on the way will not match.
    friend bool operator==(const MeasurementKey& a, const MeasurementKey& b)
    {
        constexpr double eps = 2.220446049250313e-16;
        return a.time == b.time && std::abs(a.latitude - b.latitude) < eps &&
               std::abs(a.longitude - b.longitude) < eps && a.centralWavelength == b.centralWavelength &&
               a.fwhm == b.fwhm;
    }
};

struct MeasurementKeyHash {
    size_t operator()(const MeasurementKey& k) const
    {
        size_t seed = 0;
        const auto combine = [&seed](uint64_t v) { seed ^= std::hash<uint64_t>{}(v) + 0x9e3779b9 + (seed << 6) + (seed >> 2); };
        combine(static_cast<uint64_t>(k.time));
        // Coordinates enter the hash as whole steps of 1e-10 radian, so 0.5 becomes 5000000000. A
        // plain integer cast would map almost the whole globe to a handful of values.
        combine(static_cast<uint64_t>(static_cast<int64_t>(k.latitude * 1e10)));
        combine(static_cast<uint64_t>(static_cast<int64_t>(k.longitude * 1e10)));
        combine(k.centralWavelength);
        combine(k.fwhm);
        return seed;
    }
};

// The direct part is the light on a surface that faces the sun, so it must be multiplied by a
// cosine before the diffuse part is added. The sun fields keep these defaults when a reading was
// stored without sun geometry.
struct Measurement {
    double direct = 0.0;
    double diffuse = 0.0;
    double sunAltitude = 0.0;
    Eigen::Vector3d sunDirection = Eigen::Vector3d::UnitZ();
};

// The stored array has the scalar part last, while Eigen's constructor takes it first.
Eigen::Quaterniond orientationOf(const PhotogrammetryInfo& photo)
{
    return {photo.orientation[3], photo.orientation[0], photo.orientation[1], photo.orientation[2]};
}

// Called before band keys are built, so an image with one incomplete band is refused as a whole
// and none of its values are stored.
void requireBandWavelengths(const ImageInfo& image)
{
    for (const auto& band : image.bands)
        if (!band.centralWavelength) throw InvalidData("Incomplete band information");
}

std::string bandText(const BandKey& band)
{
    return std::to_string(band.centralWavelength) + "nm and FWHM " + std::to_string(band.fwhm) + "nm";
}

// Evaluates direct * cosine + diffuse for each normal: 800 direct, a cosine of 0.5 and 100 diffuse
// give 500. Normals need not have unit length because cosineBetween divides by both norms. The
// result and the normals are walked by the same linear index, so they must share one storage
// order.
Matrix<double> perNormal(const SurfaceNormals& normals, const Eigen::Vector3d& sun, double direct, double diffuse)
{
    Matrix<double> result(normals.rows, normals.cols);
    for (int64_t i = 0; i < normals.rows * normals.cols; ++i) {
        const auto& n = normals.normals[static_cast<size_t>(i)];
        const Eigen::Vector3d normal(n[0], n[1], n[2]);
        result.data()[i] = direct * cosineBetween(normal, sun) + diffuse;
    }
    return result;
}

// Works on its own copy, so sorting does not disturb the caller's list. An even count averages the
// two middle values: 1, 2, 4, 10 gives 3.
double median(std::vector<double> values)
{
    if (values.empty()) throw std::runtime_error("median of empty list is undefined");
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Sun geometry depends on absolute time, so a capture time without a determined time zone is
// refused as firmly as a missing one.
int64_t checkedSunTime(const ImageInfo& image, const char* missingTimeMessage)
{
    if (!image.hasCaptureTime) throw InvalidData(missingTimeMessage);
    if (image.timeZoneState != 1) throw InvalidData(kTimeZoneMessage);
    return captureSeconds(image);
}

} // namespace

struct SkyModelDirectMeasurement::Data {
    double directFraction = 0.0;
    std::unordered_map<MeasurementKey, Measurement, MeasurementKeyHash> measurements;

    // Throws MissingData when the capture was not stored, for instance because addMeasurement
    // found the sun below the horizon. The message converts the position to degrees for the
    // reader.
    const Measurement& find(int64_t time, const Location& location, const BandKey& band) const
    {
        const auto found = measurements.find({time, location.latitude, location.longitude, band.centralWavelength, band.fwhm});
        if (found == measurements.end()) {
            std::ostringstream message;
            message << "Irradiance value could not be found for capture time " << time << ", location "
                    << toDegrees(location.latitude) << "\u00B0 " << toDegrees(location.longitude)
                    << "\u00B0, band with central wavelength " << bandText(band);
            throw MissingData(message.str());
        }
        return found->second;
    }
};

SkyModelDirectMeasurement::SkyModelDirectMeasurement(double directFraction) : data_(std::make_unique<Data>())
{
    data_->directFraction = directFraction;
}

// Defined here because unique_ptr needs the complete Data type to destroy it.
SkyModelDirectMeasurement::~SkyModelDirectMeasurement() = default;

// Stores one entry per band that has a sensor value. When the sun is at or below the horizon it
// stores nothing and returns a warning instead of throwing, so one night image does not stop a
// whole series. A second image with the same time, position and band replaces the earlier entry.
std::optional<SkyModelWarningEntry::Type> SkyModelDirectMeasurement::addMeasurement(
    CorrectionType type, const SensorInfo& sensor, const ImageInfo& image, const PhotogrammetryInfo& photo,
    const CoordinateSystemInfo& system)
{
    requireBandWavelengths(image);
    if (!image.hasCaptureTime) throw InvalidData("No capture time available");
    const int64_t time = captureSeconds(image);
    const auto keyOf = [&](size_t i) {
        const BandKey band = bandKey(image.bands[i]);
        return MeasurementKey{time, photo.location.latitude, photo.location.longitude, band.centralWavelength, band.fwhm};
    };
    // With sun geometry the reading is corrected for sensor tilt and split, and the sun's altitude
    // and direction are kept beside it so that queries need not compute them again.
    if (usesSunAngle(type)) {
        if (image.timeZoneState != 1) throw InvalidData(kTimeZoneMessage);
        const SunPosition sun = sunPosition(time, photo.location);
        if (sun.altitude <= 0) return SkyModelWarningEntry::Type::SunBelowHorizon;
        const Eigen::Vector3d direction = sunDirection(sun, system);
        const auto split = splitSkySensorIrradiance(sensor, orientationOf(photo), system, sun, direction,
                                                    data_->directFraction, type);
        // A sky sensor that reports fewer bands than the image has leaves the remaining bands
        // unstored (their look-up then fails with MissingData) instead of reading past its values.
        for (size_t i = 0; i < image.bands.size() && i < split.direct.size() && i < split.diffuse.size(); ++i)
            data_->measurements[keyOf(i)] = {split.direct[i], split.diffuse[i], sun.altitude, direction};
        return std::nullopt;
    }
    // Without sun geometry the whole reading is stored as diffuse. The direct part is zero, so
    // both query methods return the reading unchanged whatever the altitude or surface normal.
    const auto e = skySensorIrradiance(sensor);
    // As above: bands beyond the sensor's values stay unstored rather than read out of bounds.
    for (size_t i = 0; i < image.bands.size() && i < e.size(); ++i)
        data_->measurements[keyOf(i)] = {0.0, e[i], 0.0, Eigen::Vector3d::UnitZ()};
    return std::nullopt;
}

// Irradiance on level ground, where the cosine of incidence equals the sine of the sun's altitude.
// At 30 degrees, 800 direct and 100 diffuse give 500.
double SkyModelDirectMeasurement::irradiance(int64_t time, const Location& location, const BandKey& band) const
{
    const auto& m = data_->find(time, location, band);
    return m.direct * std::sin(m.sunAltitude) + m.diffuse;
}

Matrix<double> SkyModelDirectMeasurement::irradianceForNormals(int64_t time, const Location& location,
                                                               const BandKey& band, const SurfaceNormals& normals) const
{
    const auto& m = data_->find(time, location, band);
    return perNormal(normals, m.sunDirection, m.direct, m.diffuse);
}

// Keeps one sun-facing irradiance per band for the whole image set, with no time or position
// attached; the queries add the sun's position themselves.
struct SkyModelLinearClearSky::Data {
    std::unordered_map<BandKey, double, BandKeyHash> clearSkyIrradiance;
    double directFraction = 0.0;
    CoordinateSystemProvider provider;

    double value(const BandKey& band) const
    {
        const auto found = clearSkyIrradiance.find(band);
        if (found == clearSkyIrradiance.end())
            throw MissingData("No model available for band with central wave length " + bandText(band));
        return found->second;
    }
};

SkyModelLinearClearSky::SkyModelLinearClearSky() : data_(std::make_unique<Data>()) {}
SkyModelLinearClearSky::~SkyModelLinearClearSky() = default;

// Gathers one sample per image and band, then reduces them to a median so that single images under
// cloud or with a bad reading have little weight. Images with the sun at or below the horizon add
// no samples and are reported by their index in the input. Calling it again replaces only the
// bands that receive new samples.
std::vector<SkyModelWarningEntry> SkyModelLinearClearSky::fit(
    const std::vector<std::tuple<SensorInfo, ImageInfo, PhotogrammetryInfo>>& images,
    const CoordinateSystemProvider& provider, double directFraction, CorrectionType type)
{
    data_->directFraction = directFraction;
    data_->provider = provider;
    std::vector<SkyModelWarningEntry> warnings;
    std::unordered_map<BandKey, std::vector<double>, BandKeyHash> samples;
    for (size_t i = 0; i < images.size(); ++i) {
        const auto& [sensor, image, photo] = images[i];
        requireBandWavelengths(image);
        std::vector<double> values;
        if (!usesSunAngle(type)) {
            values = skySensorIrradiance(sensor);
        } else {
            const int64_t time = checkedSunTime(image, "No capture time provided");
            const SunPosition sun = sunPosition(time, photo.location);
            const CoordinateSystemInfo system = provider(photo.location);
            if (sun.altitude <= 0) {
                warnings.push_back({SkyModelWarningEntry::Type::SunBelowHorizon, i});
                continue;
            }
            const auto split = splitSkySensorIrradiance(sensor, orientationOf(photo), system, sun,
                                                        sunDirection(sun, system), directFraction, type);
            // The two parts are added back together because the model applies its own direct
            // fraction at query time. What remains of the split is the tilt correction: 800 direct
            // and 200 diffuse give a sample of 1000.
            for (size_t b = 0; b < split.direct.size() && b < split.diffuse.size(); ++b)
                values.push_back(split.direct[b] + split.diffuse[b]);
        }
        // Bands beyond the sensor's values get no sample rather than one read out of bounds.
        for (size_t b = 0; b < image.bands.size() && b < values.size(); ++b)
            samples[bandKey(image.bands[b])].push_back(values[b]);
    }
    // A list exists only once a sample has been pushed into it, so median cannot meet an empty one
    // here.
    for (auto& [band, list] : samples) data_->clearSkyIrradiance[band] = median(std::move(list));
    return warnings;
}

// Computes the sun's position for the queried time and splits the band's median by the direct
// fraction. With e = 1000, k = 0.8 and the sun at 30 degrees this gives 0.5 * 800 + 200 = 600. A
// time with the sun below the horizon throws InvalidData.
double SkyModelLinearClearSky::irradiance(int64_t time, const Location& location, const BandKey& band) const
{
    const double e = data_->value(band);
    const SunPosition sun = sunPosition(time, location);
    checkSunAboveHorizon(sun.altitude, time, location);
    const double k = data_->directFraction;
    return std::sin(sun.altitude) * k * e + (1 - k) * e;
}

Matrix<double> SkyModelLinearClearSky::irradianceForNormals(int64_t time, const Location& location,
                                                            const BandKey& band, const SurfaceNormals& normals) const
{
    // The provider is set by fit, so a model that was not fitted stops here, before its empty
    // function is called.
    if (!data_->provider) throw Error("Missing function to compute coordinate system info");
    const double e = data_->value(band);
    const SunPosition sun = sunPosition(time, location);
    const Eigen::Vector3d direction = sunDirection(sun, data_->provider(location));
    const double k = data_->directFraction;
    return perNormal(normals, direction, k * e, (1 - k) * e);
}

// The value depends on the band alone; time and location are ignored. An unknown band throws
// std::out_of_range, not the MissingData of the other models.
double TargetImageSkyModel::irradiance(int64_t, const Location&, const BandKey& band) const
{
    const auto found = values_.find(band);
    if (found == values_.end()) throw std::out_of_range("invalid unordered_map<K, T> key");
    return found->second;
}

Matrix<double> TargetImageSkyModel::irradianceForNormals(int64_t, const Location&, const BandKey&,
                                                         const SurfaceNormals&) const
{
    throw Error("Not implemented");
}

// Returns an empty result, without a model, for correction types that do not use the sky sensor.
// The clear-sky kind insists on sun geometry, while direct measurement also accepts plain sensor
// readings. Warnings carry the index of the image they concern.
SkyModelResult createSkyModel(const std::vector<std::tuple<SensorInfo, ImageInfo, PhotogrammetryInfo>>& images,
                              const CoordinateSystemProvider& provider, double directFraction, CorrectionType type,
                              SkyModelKind kind)
{
    const bool sunGeometry = usesSunAngle(type);
    if (!sunGeometry && type != CorrectionType::SkySensorWithoutAngle) return {};
    if (sunGeometry && !provider) throw InvalidData("No coordinate system information provided");
    SkyModelResult result;
    if (kind == SkyModelKind::LinearClearSky) {
        if (!sunGeometry) throw Error("Clear sky model requires sun angle correction");
        auto model = std::make_unique<SkyModelLinearClearSky>();
        result.warnings = model->fit(images, provider, directFraction, type);
        result.model = std::move(model);
        return result;
    }
    if (kind != SkyModelKind::DirectMeasurement) throw InvalidData("Invalid sky model type");
    auto model = std::make_unique<SkyModelDirectMeasurement>(directFraction);
    for (size_t i = 0; i < images.size(); ++i) {
        const auto& [sensor, image, photo] = images[i];
        // The provider may be empty when no sun geometry is needed, so it is called only in the
        // other case.
        const CoordinateSystemInfo system = sunGeometry ? provider(photo.location) : CoordinateSystemInfo{};
        if (const auto warning = model->addMeasurement(type, sensor, image, photo, system))
            result.warnings.push_back({*warning, i});
    }
    result.model = std::move(model);
    return result;
}

// The atmosphere is described by the sun's zenith angle, the complement of its altitude: 30
// degrees of altitude become 60 degrees of zenith.
double clearSkyDirectFraction(int64_t time, const Location& location)
{
    const SunPosition sun = sunPosition(time, location);
    checkSunAboveHorizon(sun.altitude, time, location);
    return clearSkyDirectRatio({std::numbers::pi / 2 - sun.altitude, 1013.0, 0.0, 0.0, 0.84, 0.1});
}

// Gives level-ground irradiance per sensor value, with c as the direct share of the light. Types
// without sun angle return the normalised reading at once and therefore need neither capture time
// nor pose.
std::vector<double> imageIrradiance(const SensorInfo& sensor, const Location& location, const ImageInfo& image,
                                    const std::optional<Eigen::Quaterniond>& cameraOrientation,
                                    const CoordinateSystemInfo& system, double c, CorrectionType type)
{
    if (!usesSunAngle(type)) return skySensorIrradiance(sensor);
    const int64_t time = checkedSunTime(image, "Sun angle correction requires acquisition time");
    const SunPosition sun = sunPosition(time, location);
    checkSunAboveHorizon(sun.altitude, time, location);
    std::vector<double> result;
    // The sensor has already separated direct from diffuse light, so no pose or tilt factor is
    // involved.
    if (type == CorrectionType::SkySensorWithProvidedIlluminationModel) {
        const auto split = sensorProvidedIrradiance(sensor);
        for (size_t i = 0; i < split.direct.size() && i < split.diffuse.size(); ++i)
            result.push_back(split.direct[i] * std::sin(sun.altitude) + split.diffuse[i]);
        return result;
    }
    const Eigen::Quaterniond camera = cameraOrientation ? cameraOrientationInProject(*cameraOrientation, system)
                                                        : defaultCameraOrientation();
    const Eigen::Vector3d n = skySensorNormal(type, camera, system, sensor);
    const double a = cosineBetween(n, upOf(system));
    const double b = cosineBetween(n, sunDirection(sun, system));
    const double g = tiltFactor(b, a, c);
    // e * g is the irradiance facing the sun, and the bracket brings it down to level ground. For
    // a level sensor with the sun at 30 degrees and c = 0.8, g is 1 / 0.6 and the bracket is 0.6,
    // so the reading comes back unchanged.
    for (double e : skySensorIrradiance(sensor)) result.push_back(e * g * (c * std::sin(sun.altitude) + (1 - c)));
    return result;
}

} // namespace kwarel::radiometry::optical
