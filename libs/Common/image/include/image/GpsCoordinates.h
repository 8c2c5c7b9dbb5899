#pragma once

#include <Eigen/Core>

namespace corv::image {

// Where a capture was taken: latitude and longitude in degrees (WGS 84), then altitude in metres.
using GpsCoordinates = Eigen::Vector3d;

} // namespace corv::image

namespace corv {
using image::GpsCoordinates;
} // namespace corv
