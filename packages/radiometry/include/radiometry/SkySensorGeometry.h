#pragma once

#include "radiometry/Enums.h"
#include "radiometry/SensorInfo.h"
#include "radiometry/SunPosition.h"
#include "radiometry/Types.h"

#include <Eigen/Geometry>

#include <vector>

namespace kwarel::radiometry::optical {

// Light along the sun direction and light from the whole sky, per band.
struct IrradianceSplit {
    std::vector<double> direct;
    std::vector<double> diffuse;
};

struct ClearSkyAtmosphere {
    double zenith;  // radians
    double pressure;  // hPa
    double aerosolDepth500;
    double aerosolDepth380;
    double forwardScattering;
    double aerosolAbsorptance;
};

// Throws InvalidData unless the altitude is above 0 (NaN passes).
void checkSunAboveHorizon(double altitude, int64_t time, const Location& location);

std::vector<double> skySensorIrradiance(const SensorInfo& info);
IrradianceSplit sensorProvidedIrradiance(const SensorInfo& info);

Eigen::Quaterniond defaultCameraOrientation();
Eigen::Quaterniond cameraOrientationInProject(const Eigen::Quaterniond& camera, const CoordinateSystemInfo& system);
// Rz(c) * Ry(b) * Rx(a).
Eigen::Quaterniond rotationFromAngles(double a, double b, double c);
Eigen::Quaterniond imuSensorOrientation(double yaw, double pitch, double roll, const CoordinateSystemInfo& system);
Eigen::Vector3d skySensorNormal(CorrectionType type, const Eigen::Quaterniond& camera,
                                const CoordinateSystemInfo& system, const SensorInfo& info);
double tiltFactor(double cosSun, double cosUp, double directFraction);
IrradianceSplit splitSkySensorIrradiance(const SensorInfo& info, const Eigen::Quaterniond& camera,
                                         const CoordinateSystemInfo& system, const SunPosition& sun,
                                         const Eigen::Vector3d& sunDirection, double directFraction,
                                         CorrectionType type);
// Direct share of the light on a horizontal surface under a clear sky.
double clearSkyDirectRatio(const ClearSkyAtmosphere& atmosphere);


} // namespace kwarel::radiometry::optical
