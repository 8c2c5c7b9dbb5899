/*
 * Computes where the sun stands for a time and place and turns that into a direction vector.
 * sunPosition runs a chain of closed formulas: Julian date, orbital position, nutation, equatorial
 * coordinates, hour angle, then altitude and azimuth as the observer sees them. Degrees and
 * radians alternate along the way, so the unit of each intermediate value matters. sunDirection
 * takes the resulting angles and builds a vector from the axes of a coordinate system.
 */
#include "radiometry/SunPosition.h"

#include "radiometry/Errors.h"

#include <cmath>
#include <numbers>

namespace kwarel::radiometry::optical {
namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kArcSecond = kDegree / 3600.0;
constexpr double kPressure = 1010.0;    // mbar
constexpr double kTemperature = 15.0;   // degrees C

// std::fmod keeps the sign of its argument, so a negative remainder is shifted up: -30 becomes
// 330, and 750 becomes 30.
double normalizedDegrees(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// Terrestrial minus universal time in seconds (polynomial fits of the observed values).
double deltaT(double year)
{
    // The two fits count from 2000 and hold only within their own range of years. For 2010, u is
    // 10 and the result is about 66.7 s. Years outside both ranges fall to the parabola at the
    // end.
    if (year >= 2005 && year < 2050) {
        const double u = year - 2000;
        return 62.92 + 0.32217 * u + 0.005589 * u * u;
    }
    if (year >= 1986 && year < 2005) {
        const double u = year - 2000;
        return 63.86 + 0.3345 * u - 0.060374 * u * u + 0.0017275 * u * u * u + 0.000651814 * u * u * u * u +
               0.00002373599 * u * u * u * u * u;
    }
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u;
}

// Refraction added to a true altitude (radians) by the standard atmospheric model for the
// observer's pressure and temperature; solved by fixed-point iteration on the apparent altitude.
double refracted(double trueAltitude)
{
    const auto refraction = [](double apparent) {
        const double degrees = apparent / kDegree;
        // This branch already yields radians, while the low-altitude fit below yields degrees and
        // is converted before it returns.
        if (degrees >= 15.0) return 7.888888e-5 * kPressure / ((273.0 + kTemperature) * std::tan(apparent));
        if (degrees < -2.0) return 0.0;
        const double r = kPressure * (0.1594 + 0.0196 * degrees + 0.00002 * degrees * degrees) /
                         ((273.0 + kTemperature) * (1.0 + 0.505 * degrees + 0.0845 * degrees * degrees));
        return r * kDegree;
    };
    if (trueAltitude < -2.5 * kDegree) return trueAltitude;
    // The refraction depends on the apparent altitude, which is the unknown, so the true altitude
    // serves as the first guess and is replaced eight times.
    double apparent = trueAltitude;
    for (int i = 0; i < 8; ++i) apparent = trueAltitude + refraction(apparent);
    return apparent;
}

} // namespace

SunPosition sunPosition(int64_t time, const Location& location)
{
    // An observer the ephemeris cannot place (no finite position, a latitude past a pole) is its
    // failure result; without this the series below would return NaN angles as a position.
    if (!std::isfinite(location.latitude) || !std::isfinite(location.longitude) ||
        std::abs(location.latitude) > std::numbers::pi / 2)
        throw Error("Unable to compute sun position");
    // Unix seconds to Julian date: 946728000 gives 2451545.0, the epoch from which the series
    // count.
    const double jd = static_cast<double>(time) / 86400.0 + 2440587.5;
    const double year = 2000.0 + (jd - 2451545.0) / 365.25;
    // The orbital series run on terrestrial time, whereas the sidereal time further down needs
    // universal time, so jd and jde must not be swapped.
    const double jde = jd + deltaT(year) / 86400.0;
    const double t = (jde - 2451545.0) / 36525.0;

    // Geometric mean longitude and anomaly, equation of centre, distance.
    const double l0 = normalizedDegrees(280.46646 + 36000.76983 * t + 0.0003032 * t * t);
    const double m = normalizedDegrees(357.52911 + 35999.05029 * t - 0.0001537 * t * t) * kDegree;
    const double e = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t;
    // The result is in degrees although m is in radians, hence the conversion where c is added to
    // m.
    const double c = (1.914602 - 0.004817 * t - 0.000014 * t * t) * std::sin(m) +
                     (0.019993 - 0.000101 * t) * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
    const double trueLongitude = l0 + c;
    const double nu = m + c * kDegree;
    const double r = 1.000001018 * (1 - e * e) / (1 + e * std::cos(nu));

    // Nutation (main terms) and aberration.
    const double omega = (125.04452 - 1934.136261 * t) * kDegree;
    const double meanSun = (280.4665 + 36000.7698 * t) * kDegree;
    const double meanMoon = (218.3165 + 481267.8813 * t) * kDegree;
    const double dPsi = (-17.20 * std::sin(omega) - 1.32 * std::sin(2 * meanSun) - 0.23 * std::sin(2 * meanMoon) +
                         0.21 * std::sin(2 * omega)) * kArcSecond;
    const double dEps = (9.20 * std::cos(omega) + 0.57 * std::cos(2 * meanSun) + 0.10 * std::cos(2 * meanMoon) -
                         0.09 * std::cos(2 * omega)) * kArcSecond;
    const double lambda = trueLongitude * kDegree + dPsi - 20.4898 * kArcSecond / r;
    const double eps0 = (23.0 + 26.0 / 60.0 + 21.448 / 3600.0) * kDegree +
                        (-46.8150 * t - 0.00059 * t * t + 0.001813 * t * t * t) * kArcSecond;
    const double eps = eps0 + dEps;

    const double alpha = std::atan2(std::cos(eps) * std::sin(lambda), std::cos(lambda));
    const double delta = std::asin(std::sin(eps) * std::sin(lambda));

    // Apparent sidereal time at Greenwich (universal time), local hour angle.
    const double d = jd - 2451545.0;
    const double tu = d / 36525.0;
    const double gmst = normalizedDegrees(280.46061837 + 360.98564736629 * d + 0.000387933 * tu * tu -
                                          tu * tu * tu / 38710000.0);
    const double gast = gmst * kDegree + dPsi * std::cos(eps);
    // East longitude counts positive. The angle is not wrapped, since only its sine and cosine are
    // used.
    double hourAngle = gast + location.longitude - alpha;

    // Topocentric correction (observer at sea level).
    const double phi = location.latitude;
    const double u = std::atan(0.99664719 * std::tan(phi));
    const double rhoSin = 0.99664719 * std::sin(u);
    const double rhoCos = std::cos(u);
    const double sinParallax = std::sin(8.794 * kArcSecond) / r;
    const double dAlpha = std::atan2(-rhoCos * sinParallax * std::sin(hourAngle),
                                     std::cos(delta) - rhoCos * sinParallax * std::cos(hourAngle));
    const double deltaTopo = std::atan2((std::sin(delta) - rhoSin * sinParallax) * std::cos(dAlpha),
                                        std::cos(delta) - rhoCos * sinParallax * std::cos(hourAngle));
    hourAngle -= dAlpha;

    const double altitude =
        std::asin(std::sin(phi) * std::sin(deltaTopo) + std::cos(phi) * std::cos(deltaTopo) * std::cos(hourAngle));
    // The arctangent measures from south; adding pi makes the angle run from north through east.
    // The sum can reach 2 pi, which fmod then folds to 0.
    double azimuth = std::atan2(std::sin(hourAngle),
                                std::cos(hourAngle) * std::sin(phi) - std::tan(deltaTopo) * std::cos(phi)) +
                     std::numbers::pi;
    azimuth = std::fmod(azimuth, 2 * std::numbers::pi);
    if (!std::isfinite(altitude) || !std::isfinite(azimuth)) throw Error("Unable to compute sun position");
    // The ephemeris keeps the circumstances in single precision.
    return {static_cast<float>(azimuth), static_cast<float>(refracted(altitude))};
}

// With perpendicular unit axes the horizontal part has length 1, so the tangent of the altitude is
// the matching height: at 45 degrees both are 1, and normalising yields about 0.707 each. A zero
// vector, as from all-zero axes, is returned as it is.
Eigen::Vector3d sunDirection(const SunPosition& sun, const CoordinateSystemInfo& system)
{
    const Eigen::Vector3d e(system.east[0], system.east[1], system.east[2]);
    const Eigen::Vector3d n(system.north[0], system.north[1], system.north[2]);
    const Eigen::Vector3d u(system.up[0], system.up[1], system.up[2]);
    Eigen::Vector3d v = std::sin(sun.azimuth) * e + std::cos(sun.azimuth) * n + std::tan(sun.altitude) * u;
    if (v.squaredNorm() > 0) v.normalize();
    return v;
}

} // namespace kwarel::radiometry::optical
