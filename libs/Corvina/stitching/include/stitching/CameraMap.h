#pragma once

#include "geocamera/GeolocatedCamera.h"

#include <cstddef>
#include <map>

namespace corv::stitching {

// The composition's capture map, iterated in key order.
using CameraMap = std::map<std::size_t, const geocamera::GeolocatedCamera*>;

} // namespace corv::stitching
