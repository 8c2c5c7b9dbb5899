#pragma once

// The camera maker's sample captures (micasense_rededge) as the tests of several packages read
// them: the camera's pinhole and the maker's published radiance procedure.

#include "kwarel_calibration_types/SensorParameters.h"
#include "radiometry/SensorInfo.h"

#include <cmath>
#include <vector>

namespace radiometry_test {

// The RedEdge's pinhole (focal length and principal point of its XMP), without distortion.
inline kwarel::SensorDescription rededgeSensor()
{
    kwarel::SensorDescription sensor;
    sensor.name = "RedEdge";
    sensor.width = 1280;
    sensor.height = 960;
    sensor.pixelSize = 3.75;
    kwarel::camera::PerspectiveParameters p;
    p.focal = 1451.8234926600776;
    p.cx = 2.43293 * 1280 / 4.8;
    p.cy = 1.82685 * 1280 / 4.8;
    sensor.sensorParameters = p;
    return sensor;
}

// What the published procedure reads of a band file: ISO and exposure (Exif), the radiometric
// calibration a1, a2, a3 (Xmp.MicaSense.RadiometricCalibration) and the vignetting polynomial and
// centre (Xmp.Camera.VignettingPolynomial, VignettingCenter).
struct PublishedCalibration {
    double iso = 100.0;
    double exposureTime = 0.0;
    std::vector<double> calibration;
    std::vector<double> vignetting;
    double centerX = 0.0, centerY = 0.0;
};

// The maker's procedure: radiance = V (DN - 4800) a1 / (gain (t + a2 y - a3 t y) 2^16), with
// V = 1 / (1 + sum k_i r^(i+1)), gain = ISO / 100 and the black level 4800 of the files.
inline kwarel::radiometry::optical::Matrix<float> publishedRadiance(const PublishedCalibration& c,
                                                                     const kwarel::radiometry::optical::Matrix<float>& dn)
{
    kwarel::radiometry::optical::Matrix<float> radiance(dn.rows(), dn.cols());
    const double gain = c.iso / 100.0;
    const double t = c.exposureTime;
    for (Eigen::Index y = 0; y < dn.rows(); ++y) {
        const double exposure = t + c.calibration[1] * y - c.calibration[2] * t * y;
        for (Eigen::Index x = 0; x < dn.cols(); ++x) {
            const double r = std::hypot(x - c.centerX, y - c.centerY);
            double polynomial = 0.0;
            for (std::size_t k = c.vignetting.size(); k-- > 0;) polynomial = (polynomial + c.vignetting[k]) * r;
            const double v = 1.0 / (1.0 + polynomial);
            radiance(y, x) = static_cast<float>(v * (dn(y, x) - 4800.0) * c.calibration[0] / (gain * exposure * 65536.0));
        }
    }
    return radiance;
}

} // namespace radiometry_test
