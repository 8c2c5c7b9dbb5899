#pragma once

#include "geocamera/GeolocatedCamera.h"

#include <Eigen/Geometry>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// A distortion-free lens of 200 x 200 pixels with focal length 100 (one per band).
inline corv::geocamera::PlacedRigCamera pinholeLens()
{
    corv::geocamera::PlacedRigCamera lens;
    lens.kind = corv::geocamera::CameraKind::Perspective;
    lens.internals.radial = {1, 0, 0, 0, 0, 0, 0};
    lens.internals.tangential = {0, 0};
    lens.internals.principalPoint = {100, 100};
    lens.internals.affine = {0, 0};
    lens.internals.focalLength = 100;
    lens.internals.aspectRatio = 1;
    lens.rows = 200;
    lens.cols = 200;
    return lens;
}

// Looking straight down from (x, y, height): one image pixel covers height / 100 ground units.
inline std::unique_ptr<corv::geocamera::GeolocatedCamera> nadirCamera(double x, double y, double height,
                                                                     std::size_t bands = 1)
{
    std::vector<corv::image::BandInfo> infos(bands, corv::image::BandInfo(corv::image::BandType::Red));
    auto camera = std::make_unique<corv::geocamera::GeolocatedCamera>(
        std::vector<std::unique_ptr<corv::image::ImageBase>>{},
        std::vector<corv::geocamera::PlacedRigCamera>(bands, pinholeLens()),
        100.0, 200, 200, Eigen::Vector3d(x, y, height), Eigen::Quaterniond::Identity(),
        std::vector<std::string>(bands, "f.tif"), infos, 0, 0, 0, 0, 0, "", "camera");
    camera->setPose(true, Eigen::Vector3d(x, y, height),
                    Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
    return camera;
}

