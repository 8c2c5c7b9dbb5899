#pragma once

#include "bundle/CameraInternals.h"

#include "kwarel_calibration_types/SensorParameters.h"

#include <Eigen/Core>

#include <utility>

namespace corv::cameralens {

// The camera kind and internals of a lens description. Perspective: R(r) = 1 + k1 r^2 + k2 r^4 + k3 r^6
// with tangential (t1, t2); fisheye: p1.. of the polynomial become c0.., the affine terms (c, d, e, f)
// focal length c, cross terms d and e and aspect f / c. Throws std::runtime_error for a fisheye
// polynomial of more than eight coefficients, a fisheye focal length below 1e-9 and any other model.
std::pair<geocamera::CameraKind, geocamera::CameraInternals> toInternals(const kwarel::SensorParameters& parameters);
// The lens description of a kind and internals; std::runtime_error "Unknown camera model" for a
// kind other than 0, 1 and 2.
kwarel::SensorParameters toLensParameters(int kind, const geocamera::CameraInternals& internals);

// The names by which the geolocated cameras and their rigs call the two conversions above.
inline std::pair<geocamera::CameraKind, geocamera::CameraInternals> sensorParametersToInternals(
    const kwarel::SensorParameters& parameters)
{
    return toInternals(parameters);
}
inline kwarel::SensorParameters internalsToSensorParameters(geocamera::CameraKind kind,
                                                            const geocamera::CameraInternals& internals)
{
    return toLensParameters(static_cast<int>(kind), internals);
}

// Inverts the distortion of the internals: distorted normalised point -> undistorted one, to within
// tolerance (normalised units). False when the solver runs out of iterations.
bool undistort(const geocamera::CameraInternals& internals, const Eigen::Vector2d& tangential, double tolerance,
               const Eigen::Vector2d& distorted, Eigen::Vector2d& undistorted);

// Unit camera-frame bearing of a pixel, inverting the projection; false (bearing untouched) when the
// distortion cannot be inverted or the pixel mapping is singular.
bool pixelToBearing(int kind, const geocamera::CameraInternals& internals, const Eigen::Vector2d& pixel,
                    Eigen::Vector3d& bearing);
// The name the cameras use for it; it serves every camera kind, not fisheye lenses alone.
inline bool fisheyePixelToBearing(int kind, const geocamera::CameraInternals& internals, const Eigen::Vector2d& pixel,
                                  Eigen::Vector3d& bearing)
{
    return pixelToBearing(kind, internals, pixel, bearing);
}

} // namespace corv::cameralens
