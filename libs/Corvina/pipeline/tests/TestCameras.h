/*
 * Builds an in-memory capture with no pixels, posed at the origin with identity rotation, so tests
 * override just the arguments they need.
 */
#pragma once

// Small geolocated captures for the step tests: one perspective camera, a file name, a pose.
#include "geocamera/GeolocatedCamera.h"

#include <map>
#include <memory>
#include <string>

namespace pipeline_test {

// Rows come before cols, so the defaults are 640 wide by 480 high; the caller owns the result.
inline std::unique_ptr<corv::geocamera::GeolocatedCamera> makeCamera(const std::string& path = "image.jpg",
                                                                     int64_t rows = 480, int64_t cols = 640,
                                                                     double focal = 500.0, uint64_t rigId = 1)
{
    corv::geocamera::PlacedRigCamera camera;
    camera.kind = corv::geocamera::CameraKind::Perspective;
    camera.rows = rows;
    camera.cols = cols;
    // Fixed whatever the size or focal length, so captures with different geometry still carry
    // equal hashes.
    camera.hash = 7;
    // Rows and cols repeat the values set on the camera above; keep both in step.
    return std::make_unique<corv::geocamera::GeolocatedCamera>(
        std::vector<std::unique_ptr<corv::image::ImageBase>>{}, std::vector<corv::geocamera::PlacedRigCamera>{camera},
        focal, rows, cols, Eigen::Vector3d::Zero(), Eigen::Quaterniond::Identity(), std::vector<std::string>{path},
        std::vector<corv::image::BandInfo>{}, 0, rigId, 0, 0, 0, std::string{}, std::string{"test camera"});
}

} // namespace pipeline_test
