/*
 * Removes the effect of a sky sensor's tilt from its readings and divides them into direct and
 * diffuse light. splitSkySensorIrradiance leads: it normalises the readings, finds the sensor's
 * normal in project coordinates from the camera or IMU pose, compares that normal with the sun and
 * with up, and scales by tiltFactor. The direct fraction it needs is passed in, and
 * clearSkyDirectRatio can estimate one from the state of the atmosphere. The functions share no
 * state.
 */
#include "radiometry/SkySensorGeometry.h"

#include "SkyVectors.h"

#include "radiometry/Errors.h"

#include <cmath>
#include <iomanip>
#include <numbers>
#include <sstream>

namespace kwarel::radiometry::optical {
namespace {

// Builds the matrix that carries local axes to a, b and c. Eigen's comma initialiser fills row by
// row, hence the interleaved order.
Eigen::Matrix3d columns(const double* a, const double* b, const double* c, double signC = 1.0)
{
    Eigen::Matrix3d m;
    m << a[0], b[0], signC * c[0], a[1], b[1], signC * c[1], a[2], b[2], signC * c[2];
    return m;
}

bool allFinite(const CoordinateSystemInfo& s)
{
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(s.east[i]) || !std::isfinite(s.north[i]) || !std::isfinite(s.up[i])) return false;
    return true;
}

} // namespace

Eigen::Vector3d upOf(const CoordinateSystemInfo& system) { return {system.up[0], system.up[1], system.up[2]}; }

// A zero-length vector gives NaN, which tiltFactor treats as no direct light when it is the sun's
// cosine.
double cosineBetween(const Eigen::Vector3d& a, const Eigen::Vector3d& b) { return a.dot(b) / (a.norm() * b.norm()); }

// An altitude of exactly zero counts as below the horizon, while NaN passes without an exception.
void checkSunAboveHorizon(double altitude, int64_t time, const Location& location)
{
    if (altitude > 0.0 || std::isnan(altitude)) return;
    std::ostringstream latitude;
    latitude << std::fixed << std::setprecision(6) << location.latitude / std::numbers::pi * 180.0;
    std::ostringstream longitude;
    longitude << std::fixed << std::setprecision(6) << location.longitude / std::numbers::pi * 180.0;
    std::ostringstream message;
    message << "The sun is below the horizon. Sun altitude " << altitude << " time (UTC) " << time << " latitude "
            << latitude.str() << "\u00B0 longitude " << longitude.str() << "\u00B0";
    throw InvalidData(message.str());
}

// Divides by exposure time, then by sensitivity: 500 at 0.25 and 0.5 becomes 2000, then 4000. A
// non-positive exposure time or an empty sensitivity list skips its step, but a list of another
// length throws because values and sensitivities are paired by index.
std::vector<double> skySensorIrradiance(const SensorInfo& info)
{
    std::vector<double> values(info.sunSensorIrradiance.begin(), info.sunSensorIrradiance.end());
    if (info.sunSensorExposureTime > 0)
        for (double& v : values) v /= info.sunSensorExposureTime;
    if (!info.sunSensorSensitivity.empty()) {
        if (info.sunSensorSensitivity.size() != values.size())
            throw InvalidData("Number of sky sensor values (" + std::to_string(values.size()) +
                              ") does not match the number of sky sensor sensitivity values (" +
                              std::to_string(info.sunSensorSensitivity.size()) + ") ");
        for (size_t i = 0; i < values.size(); ++i) values[i] /= info.sunSensorSensitivity[i];
    }
    return values;
}

IrradianceSplit sensorProvidedIrradiance(const SensorInfo& info)
{
    return {{info.directIrradiance.begin(), info.directIrradiance.end()},
            {info.scatteredIrradiance.begin(), info.scatteredIrradiance.end()}};
}

// A half turn about X, written as w = cos(90 degrees) and x = 1: it points the camera's Z axis
// down.
Eigen::Quaterniond defaultCameraOrientation() { return {std::cos(std::numbers::pi / 2), 1.0, 0.0, 0.0}; }

Eigen::Quaterniond cameraOrientationInProject(const Eigen::Quaterniond& camera, const CoordinateSystemInfo& system)
{
    return Eigen::Quaterniond(columns(system.east, system.north, system.up)) * camera;
}

// Takes radians. The rightmost factor acts first, so the turn about X precedes those about Y and
// Z.
Eigen::Quaterniond rotationFromAngles(double a, double b, double c)
{
    return Eigen::Quaterniond(Eigen::AngleAxisd(c, Eigen::Vector3d::UnitZ()) *
                              Eigen::AngleAxisd(b, Eigen::Vector3d::UnitY()) *
                              Eigen::AngleAxisd(a, Eigen::Vector3d::UnitX()));
}

// The angles refer to north, east and down axes. Negating up keeps that frame right-handed;
// otherwise the matrix would be a reflection, which no quaternion can express. The quarter turn
// about Z leaves the sensor normal alone.
Eigen::Quaterniond imuSensorOrientation(double yaw, double pitch, double roll, const CoordinateSystemInfo& system)
{
    Eigen::Matrix3d quarterTurn;
    quarterTurn << 0, -1, 0, 1, 0, 0, 0, 0, 1;
    return Eigen::Quaterniond(columns(system.north, system.east, system.up, -1.0)) *
           rotationFromAngles(roll, pitch, yaw) * Eigen::Quaterniond(quarterTurn);
}

Eigen::Vector3d skySensorNormal(CorrectionType type, const Eigen::Quaterniond& camera,
                                const CoordinateSystemInfo& system, const SensorInfo& info)
{
    if (type == CorrectionType::SkySensorWithAnglePoseFromCamera) {
        if (!info.sunSensorRelativeRotation)
            throw MissingData("Missing relative rotation for sun irradiance correction with camera pose");
        const auto& r = *info.sunSensorRelativeRotation;
        // The relative rotation is stored in degrees, whereas the IMU angles below are used
        // directly as radians.
        const auto rad = [](float degrees) { return static_cast<double>(degrees) / 180.0 * std::numbers::pi; };
        return (camera * rotationFromAngles(rad(r[0]), rad(r[1]), rad(r[2]))) * Eigen::Vector3d::UnitZ();
    }
    if (type == CorrectionType::SkySensorWithAnglePoseFromIMU) {
        if (!info.sunSensorOrientation)
            throw MissingData("Missing sky sensor orientation for sun irradiance correction with pose from IMU");
        const auto& o = *info.sunSensorOrientation;
        // With zero angles, local -Z maps to up, so a level sensor looks at the sky.
        return imuSensorOrientation(o[0], o[1], o[2], system) * Eigen::Vector3d(0, 0, -1);
    }
    throw MissingData("Correction type does not specify how to compute the sky sensor pose");
}

// The divisor is the share of sun-facing irradiance that the tilted sensor receives. Its sky view
// is 1 when level, 0.5 when vertical and 0 when upside down, the sign keeping the direction that
// squaring loses. With cosSun = 0.5, cosUp = 1 and k = 0.8 it is 0.2 + 0.4 = 0.6, so the factor is
// about 1.67.
double tiltFactor(double cosSun, double cosUp, double k)
{
    const double sign = cosUp >= 0 ? 1.0 : -1.0;
    const double sunPart = cosSun > 0 ? cosSun : 0.0;  // NaN counts as no direct light
    return 1.0 / ((0.5 + 0.5 * sign * cosUp * cosUp) * (1 - k) + sunPart * k);
}

IrradianceSplit splitSkySensorIrradiance(const SensorInfo& info, const Eigen::Quaterniond& camera,
                                         const CoordinateSystemInfo& system, const SunPosition&,
                                         const Eigen::Vector3d& sun, double k, CorrectionType type)
{
    if (type == CorrectionType::SkySensorWithProvidedIlluminationModel) return sensorProvidedIrradiance(info);
    auto e = skySensorIrradiance(info);
    // Types without a sensor pose get no tilt correction, and their readings count as entirely
    // diffuse.
    if (type != CorrectionType::SkySensorWithAnglePoseFromCamera && type != CorrectionType::SkySensorWithAnglePoseFromIMU)
        return {std::vector<double>(e.size(), 0.0), e};
    if (!allFinite(system)) throw InvalidData("Infinite ENU axes");
    const Eigen::Vector3d n = skySensorNormal(type, camera, system, info);
    const double g = tiltFactor(cosineBetween(sun, n), cosineBetween(upOf(system), n), k);
    IrradianceSplit split;
    for (double& v : e) v *= g;
    // A corrected value of 1000 with k = 0.8 becomes 800 direct and 200 diffuse.
    for (double v : e) {
        split.direct.push_back(k * v);
        split.diffuse.push_back((1 - k) * v);
    }
    return split;
}

// Compares direct with scattered light after passage through the atmosphere. The incoming solar
// irradiance would cancel in the final ratio, so d and s are relative values.
double clearSkyDirectRatio(const ClearSkyAtmosphere& a)
{
    const double z = a.zenith;
    const double zDegrees = z / std::numbers::pi * 180.0;
    // Relative path length through the air, about 1 overhead and 1.99 at 60 degrees. The base of
    // the power stays positive for a sun above the horizon.
    const double m = 1.0 / (std::cos(z) + 0.15 * std::pow(93.885 - zDegrees, -1.25));
    const double mp = m * a.pressure / 1013.0;
    const double tr = std::exp(-0.0903 * std::pow(mp, 0.84) * (1 + mp - std::pow(mp, 1.01)));
    const double tau = 0.2758 * a.aerosolDepth380 + 0.35 * a.aerosolDepth500;
    // Zero aerosol depths make tau 0 and this transmission 1, so aerosols then remove nothing.
    const double ta = std::exp(-std::pow(tau, 0.873) * (1 + tau - std::pow(tau, 0.7088)) * std::pow(m, 0.9108));
    const double taa = 1 - a.aerosolAbsorptance * (1 - m + std::pow(m, 1.06)) * (1 - ta);
    const double d = 0.9662 * tr * ta;
    const double s = 0.79 * taa * (0.5 * (1 - tr) + a.forwardScattering * (1 - ta / taa)) / (1 - m + std::pow(m, 1.02));
    return d / (s + d);
}

} // namespace kwarel::radiometry::optical
