/*
 * Builds cameras with plain, known geometry, so that a test can work out by hand where a ground
 * point lands in an image. Both camera builders take their lens from pinholeLens, construct the
 * camera with an identity rotation and then give it its downward pose through setPose. One holds
 * no pixels and may have several bands, the other holds a single band whose values follow from row
 * and column.
 */
#pragma once

#include "geocamera/GeolocatedCamera.h"
#include "image/BandType.h"
#include "image/Image.h"

#include <Eigen/Geometry>

#include <cmath>
#include <cstdint>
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
    // This is the middle of the 200 x 200 image, so the ground point straight below a nadir camera
    // lands at (100, 100).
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
    // The half turn about x sends the viewing axis (0, 0, 1) to (0, 0, -1), and y to -y, while x
    // keeps its direction.
    camera->setPose(true, Eigen::Vector3d(x, y, height),
                    Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
    return camera;
}

// Photo value of pixel (row, col): a ramp of 97 per column and 61 per row.
inline double ramp(double row, double col) { return 97.0 * col + 61.0 * row; }

// A nadir camera 100 above (x, y) holding its 16-bit ramp photo: one photo pixel per ground unit.
inline std::unique_ptr<corv::geocamera::GeolocatedCamera> rampCamera(double x, double y, std::uint16_t offset = 0,
                                                       double yawDegrees = 0.0)
{
    auto photo = std::make_unique<corv::image::Image<std::uint16_t>>();
    photo->resize(1, 200, 200, true);
    // Pixel (2, 3) gets 97 * 3 + 61 * 2 = 413. The largest value is 158 * 199 = 31442 at (199,
    // 199), so an offset up to 34093 still fits 16 bits without wrapping.
    for (int r = 0; r < 200; ++r)
        for (int c = 0; c < 200; ++c)
            photo->band(0).pixels(r, c) = static_cast<std::uint16_t>(ramp(r, c) + offset);
    photo->band(0).type = corv::image::BandType::Gray;
    std::vector<std::unique_ptr<corv::image::ImageBase>> images;
    // Ownership leaves photo here, so its pixels and band type have to be set before this line.
    images.push_back(std::move(photo));
    auto camera = std::make_unique<corv::geocamera::GeolocatedCamera>(
        std::move(images), std::vector<corv::geocamera::PlacedRigCamera>{pinholeLens()}, 100.0, 200, 200,
        Eigen::Vector3d(x, y, 100), Eigen::Quaterniond::Identity(), std::vector<std::string>{"photo.tif"},
        std::vector<corv::image::BandInfo>{corv::image::BandInfo(corv::image::BandType::Gray)}, corv::image::UInt16, 0, 0, 0, 0, "", "camera");
    // The right-hand rotation acts first: the camera is turned to look down, then yawed about the
    // vertical, so a yaw turns the image on the ground without tilting it. At 90 degrees the
    // image's x axis points along +y.
    camera->setPose(true, Eigen::Vector3d(x, y, 100),
                    Eigen::Quaterniond(Eigen::AngleAxisd(yawDegrees * M_PI / 180.0, Eigen::Vector3d::UnitZ()) *
                                       Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX())));
    return camera;
}
