#pragma once

// The captures of the stitching benchmarks: straight down, one RGB lens.

#include "geocamera/GeolocatedCamera.h"

#include <Eigen/Geometry>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace tillora::bench {

// A posed capture at (x, y, height) looking straight down, its photo at path (or given images).
inline std::unique_ptr<corv::geocamera::GeolocatedCamera>
nadirRgbCapture(std::vector<std::unique_ptr<corv::image::ImageBase>> images,
                const corv::geocamera::PlacedRigCamera& lens, double focalLength, std::int64_t rows, std::int64_t cols,
                double x, double y, double height, const std::string& path)
{
    using corv::image::BandInfo;
    using corv::image::BandType;
    auto camera = std::make_unique<corv::geocamera::GeolocatedCamera>(
        std::move(images), std::vector<corv::geocamera::PlacedRigCamera>{lens}, focalLength, rows, cols,
        Eigen::Vector3d(x, y, height), Eigen::Quaterniond::Identity(), std::vector<std::string>{path},
        std::vector<BandInfo>{BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue)}, 0, 0, 0,
        0, 0, "", "camera");
    camera->setPose(true, Eigen::Vector3d(x, y, height),
                    Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
    return camera;
}

} // namespace tillora::bench
