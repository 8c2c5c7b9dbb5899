/*
 * Reads where a photo was taken and how the camera was turned, using the GPS and IMU entries of a
 * camera record. Each reader tries its entries in order and returns the first complete result,
 * either geographic or projected for positions, and yaw-pitch-roll or omega-phi-kappa for
 * orientations. Geographic positions are checked for possible values before their reference system
 * is built, and that system then decides the order of x and y. Angles are held in radians once
 * read. Problems that cost a geographic entry its position are added to the shared warnings list.
 */
#include "cameracreation/Geolocation.h"

#include "cameracreation/CameraLookup.h"
#include "cameracreation/CameraMatching.h"
#include "cameracreation/SensorModel.h"
#include "PositionPlausibility.h"
#include "srs/SpatialReference.h"

#include <Eigen/Dense>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace kwarel::cameracreation {
namespace {

constexpr double kEpsilon = 2.220446049250313e-16;
constexpr const char* kLegacyVerticalCrs = "EPSG:5773";

using ioimage::metadata::ExifView;

// Read from right to left, the product turns by roll about x first, then by pitch about y, then by
// yaw about z. applyYawPitchRollOffset takes the angles back out on the basis of this order, so
// the two must change together.
Eigen::Matrix3d yawPitchRollMatrix(double yaw, double pitch, double roll)
{
    return (Eigen::AngleAxisd(yaw, Eigen::Vector3d::UnitZ()) * Eigen::AngleAxisd(pitch, Eigen::Vector3d::UnitY()) *
            Eigen::AngleAxisd(roll, Eigen::Vector3d::UnitX()))
        .toRotationMatrix();
}

bool allFinite(const Double3& v) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }
bool allPositive(const Double3& v)
{
    return allFinite(v) && v[0] > kEpsilon && v[1] > kEpsilon && v[2] > kEpsilon;
}

// An identifier and whether it came from the camera record.
int originOf(const std::optional<std::pair<std::string, bool>>& id, bool isGeneric)
{
    if (!id) return CrsMissing;
    if (!id->second) return CrsFromMetadata;
    return isGeneric ? CrsFromGenericRecord : CrsFromCameraRecord;
}

void appendInvalidCrs(std::vector<WarningInfo>& warnings, const std::exception& error)
{
    warnings.push_back({3, std::string("Invalid GPS CRS: ") + error.what()});
}

} // namespace

// Composes the offset with the current rotation and writes the resulting angles back; the
// accuracies stay as they were. The offset stands on the right of the product, so it acts about
// the camera's already turned axes, not the fixed ones.
void Orientation::applyYawPitchRollOffset(double yawOffset, double pitchOffset, double rollOffset)
{
    // Index 0 is yaw-pitch-roll; for another kind the three angles mean something else and this
    // matrix would be meaningless.
    if (kind.index() != 0)
        throw std::logic_error("Trying to do pitch offset correction for orientation that is not yaw-pitch-roll");
    const Eigen::Matrix3d r =
        yawPitchRollMatrix(angles[0], angles[1], angles[2]) * yawPitchRollMatrix(yawOffset, pitchOffset, rollOffset);
    angles[0] = std::atan2(r(1, 0), r(0, 0));
    // r(2, 0) is minus the sine of the pitch, and the root is its cosine taken as non-negative, so
    // the pitch comes back within -90 to 90 degrees. Pitch 80 with offset 20, yaw and roll being
    // 0, therefore returns as yaw 180, pitch 80, roll 180, which is the same rotation.
    angles[1] = std::atan2(-r(2, 0), std::sqrt(1.0 - r(2, 0) * r(2, 0)));
    angles[2] = std::atan2(r(2, 1), r(2, 2));
}

// Returns the reason why a position cannot exist, or an empty text when it can. The first failing
// value decides the text, and the limits themselves are allowed, so latitude 90 passes. The finite
// checks are needed because comparisons with NaN are false and would let it through.
std::string impossiblePositionText(double latitude, double longitude, double altitude)
{
    const auto number = [](double value) {
        std::ostringstream out;
        out << std::setprecision(10) << value;
        return out.str();
    };
    if (!std::isfinite(latitude) || std::abs(latitude) > 90.0)
        return "Impossible GPS latitude " + number(latitude) + " (must be in range [-90, 90]); the image has no position";
    if (!std::isfinite(longitude) || std::abs(longitude) > 180.0)
        return "Impossible GPS longitude " + number(longitude) + " (must be in range [-180, 180]); the image has no position";
    if (!std::isfinite(altitude) || std::abs(altitude) > kMaxGpsAltitudeMeters)
        return "Impossible GPS altitude " + number(altitude) + " m; the image has no position";
    return {};
}

double gpsCoordinateToDegrees(const std::vector<double>& values, const std::string& reference)
{
    double sign = 0.0;
    if (reference == "N" || reference == "E") sign = 1.0;
    else if (reference == "S" || reference == "W") sign = -1.0;
    else throw ioimage::ExifError("Unknown GPS reference position " + reference);
    const auto at = [&](size_t i) { return i < values.size() ? values[i] : 0.0; };
    return sign * (at(0) + at(1) / 60.0 + at(2) / 3600.0);
}

// Joins the identifiers into a compound definition, such as "EPSG:4326+EPSG:5773". An empty or
// "ellipsoidal" vertical part adds nothing, and the horizontal one then stands alone.
std::string crsDefinition(const std::string& horizontal, const std::string& vertical)
{
    if (horizontal.empty())
        throw std::runtime_error("CRS definition is undefined without a horizonthal CRS identifier.");
    if (vertical.empty() || vertical == "ellipsoidal") return horizontal;
    return horizontal + "+" + vertical;
}

std::optional<Location> readOptionalGeographicLocation(const GeographicGeolocationConfig& config, const ExifView& view,
                                                       bool isGeneric, bool fromLegacyDatabase,
                                                       std::vector<WarningInfo>& warnings)
{
    const auto lat = toOptionalValue<std::vector<double>>(config.gpsLatitude, view);
    const auto latRef = toOptionalValue<std::string>(config.gpsLatitudeRef, view);
    // Latitude, longitude, their references and the altitude are all required; a missing one makes
    // the entry yield nothing, without a warning. The altitude reference alone may be absent.
    if (!lat || !latRef) return std::nullopt;
    const auto lon = toOptionalValue<std::vector<double>>(config.gpsLongitude, view);
    const auto lonRef = toOptionalValue<std::string>(config.gpsLongitudeRef, view);
    if (!lon || !lonRef) return std::nullopt;
    const auto alt = toOptionalValue<double>(config.gpsAltitude, view);
    const auto altRef = toOptionalValue<std::vector<uint8_t>>(config.gpsAltitudeRef, view);
    if (!alt) return std::nullopt;

    const double latitude = gpsCoordinateToDegrees(*lat, *latRef);
    const double longitude = gpsCoordinateToDegrees(*lon, *lonRef);
    // In EXIF an altitude reference of 1 means below sea level, so 12 m becomes -12 m. With no
    // reference, or one that is not a single byte, the altitude keeps its sign.
    const double altitude = altRef && altRef->size() == 1 && (*altRef)[0] == 1 ? -*alt : *alt;
    if (const std::string impossible = impossiblePositionText(latitude, longitude, altitude); !impossible.empty()) {
        // A position no place on Earth has (a broken or crafted tag) would stop the whole job later
        // in georeferencing: the photo goes on without a position instead.
        warnings.push_back({3, impossible});
        return std::nullopt;
    }

    const Validator<float> positive = [](const float& v) { return isStrictlyPositive(v); };
    const double latAccuracy = toValue<float>(config.gpsLatitudeAccuracy, view, positive);
    const double lonAccuracy = toValue<float>(config.gpsLongitudeAccuracy, view, positive);
    const double altAccuracy = toValue<float>(config.gpsAltitudeAccuracy, view, positive);

    // resolveOptionalValue is used instead of toOptionalValue because the source of the identifier
    // is needed too, by originOf and by the legacy rule below.
    const auto horizontal = resolveOptionalValue<std::string>(
        config.horizontalCrsId, view, [&warnings](const std::string& crs) { return isValidGpsCrs(warnings, crs); });
    const auto vertical = resolveOptionalValue<std::string>(
        config.verticalCrsId, view, [&warnings](const std::string& crs) { return isValidVerticalGpsCrs(warnings, crs); });

    std::string verticalText = vertical ? vertical->first : std::string();
    // For a legacy database the vertical system named by the record is replaced, while one read
    // from the image itself is kept. The origin stored below still says that it came from the
    // record.
    if (fromLegacyDatabase && vertical && vertical->second)
        verticalText = kLegacyVerticalCrs;
    // This stands outside the try block, so a missing horizontal identifier leaves the function as
    // an exception, not as a warning.
    const std::string definition = crsDefinition(horizontal ? horizontal->first : std::string(), verticalText);

    Location location;
    try {
        const auto reference = srs::makeSpatialReference(definition);
        if (!reference.isGeographic()) {
            warnings.push_back({3, "The GPS CRS must be geographic."});
            return std::nullopt;
        }
        const auto axes = reference.axes();
        location.x = latitude;
        location.y = longitude;
        location.accuracies = {latAccuracy, lonAccuracy, altAccuracy};
        // x and y follow the axis order of the reference system. Latitude 47.4 and longitude 8.5
        // stay as x = 47.4, y = 8.5 when north comes first and are swapped when east does. The
        // accuracies must be swapped with them, or each would describe the other axis.
        if (!axes.empty() && axes.front().direction == srs::AxisDirection::East) {
            std::swap(location.x, location.y);
            std::swap(location.accuracies[0], location.accuracies[1]);
        }
    } catch (const srs::Error& error) {
        appendInvalidCrs(warnings, error);
        return std::nullopt;
    }
    location.z = altitude;
    location.crs = definition;
    location.horizontalCrsOrigin = originOf(horizontal, isGeneric);
    location.verticalCrsOrigin = originOf(vertical, isGeneric);
    return location;
}

// Needs coordinates, accuracies and a reference system together. Nothing is swapped or converted
// here: the three coordinates are stored in the order in which they are read.
std::optional<Location> readOptionalProjectedLocation(const ProjectedGeolocationConfig& config, const ExifView& view)
{
    const auto coordinates =
        toOptionalValue<Double3>(config.coordinates, view, [](const Double3& v) { return allFinite(v); });
    const auto accuracies =
        resolveOptionalValue<Double3>(config.accuracies, view, [](const Double3& v) { return allPositive(v); });
    const auto crs =
        toOptionalValue<std::string>(config.crs, view, [](const std::string& text) { return !text.empty(); });
    if (!coordinates || !accuracies || !crs) return std::nullopt;
    Location location;
    location.x = (*coordinates)[0];
    location.y = (*coordinates)[1];
    location.z = (*coordinates)[2];
    location.accuracies = accuracies->first;
    location.crs = *crs;
    location.horizontalCrsOrigin = CrsFromMetadata;
    location.verticalCrsOrigin = CrsFromMetadata;
    return location;
}

// The order of camera.gps is the order of preference. Warnings from an entry that failed stay in
// the list even when a later entry gives a position.
std::optional<Location> readOptionalLocation(const CameraConfig& camera, const ExifView& view,
                                             bool fromLegacyDatabase, std::vector<WarningInfo>& warnings)
{
    const bool generic = isGenericCamera(camera);
    for (const auto& entry : camera.gps) {
        std::optional<Location> location;
        if (const auto* geographic = std::get_if<GeographicGeolocationConfig>(&entry))
            location = readOptionalGeographicLocation(*geographic, view, generic, fromLegacyDatabase, warnings);
        else
            location = readOptionalProjectedLocation(std::get<ProjectedGeolocationConfig>(entry), view);
        if (location) return location;
    }
    return std::nullopt;
}

std::optional<Orientation> readYawPitchRoll(const YawPitchRollConfig& config,
                                            const std::optional<std::string>& imageSource, const ExifView& view)
{
    const auto yaw = toOptionalValue<float>(config.yaw, view);
    const auto pitch = toOptionalValue<float>(config.pitch, view);
    const auto roll = toOptionalValue<float>(config.roll, view);
    if (!yaw || !pitch || !roll) return std::nullopt;
    const Validator<float> positive = [](const float& v) { return isStrictlyPositive(v); };
    const double yawAccuracy = toValue<float>(config.yawAccuracy, view, positive);
    const double pitchAccuracy = toValue<float>(config.pitchAccuracy, view, positive);
    const double rollAccuracy = toValue<float>(config.rollAccuracy, view, positive);
    Orientation orientation;
    // The configuration and the tags hold degrees, so each value is converted before an offset is
    // applied, since the rotation matrices expect radians.
    orientation.angles = {degreesToRadians(*yaw), degreesToRadians(*pitch), degreesToRadians(*roll)};
    orientation.accuracies = {degreesToRadians(yawAccuracy), degreesToRadians(pitchAccuracy), degreesToRadians(rollAccuracy)};
    // The pitch offset goes in before the roll offset. Rotations do not commute, so exchanging the
    // two steps would change the result when both are set.
    if (config.pitchOffset) orientation.applyYawPitchRollOffset(0.0, degreesToRadians(*config.pitchOffset), 0.0);
    if (imageSource) {
        const auto it = config.imageSourceToRollOffset.find(*imageSource);
        // An image source that is not in the map gets no roll offset.
        if (it != config.imageSourceToRollOffset.end()) orientation.applyYawPitchRollOffset(0.0, 0.0, degreesToRadians(it->second));
    }
    return orientation;
}

std::optional<Orientation> readOptionalOmegaPhiKappa(const OmegaPhiKappaConfig& config, const ExifView& view)
{
    const auto angles = toOptionalValue<Double3>(config.angles, view, [](const Double3& v) { return allFinite(v); });
    const auto accuracies =
        resolveOptionalValue<Double3>(config.accuracies, view, [](const Double3& v) { return allPositive(v); });
    const auto crs =
        toOptionalValue<std::string>(config.crs, view, [](const std::string& text) { return !text.empty(); });
    if (!angles || !accuracies || !crs) return std::nullopt;
    Orientation orientation;
    for (int i = 0; i < 3; ++i) {
        orientation.angles[i] = degreesToRadians((*angles)[i]);
        orientation.accuracies[i] = degreesToRadians(accuracies->first[i]);
    }
    // Storing the kind with its reference system keeps these angles from being taken for yaw,
    // pitch and roll; applyYawPitchRollOffset checks it.
    orientation.kind = OmegaPhiKappaKind{*crs};
    return orientation;
}

// As with positions, the first entry of camera.imu that gives a complete orientation wins,
// whichever of the two kinds it is.
std::optional<Orientation> readOptionalOrientation(const CameraConfig& camera,
                                                   const std::optional<std::string>& imageSource,
                                                   const ExifView& view)
{
    for (const auto& entry : camera.imu) {
        std::optional<Orientation> orientation;
        if (const auto* ypr = std::get_if<YawPitchRollConfig>(&entry))
            orientation = readYawPitchRoll(*ypr, imageSource, view);
        else
            orientation = readOptionalOmegaPhiKappa(std::get<OmegaPhiKappaConfig>(entry), view);
        if (orientation) return orientation;
    }
    return std::nullopt;
}

} // namespace kwarel::cameracreation
