#pragma once

#include "geocamera/GeolocatedCamera.h"

#include <optional>
#include <utility>

namespace corv::geocamera {

// Gives a test camera the usable-area mask the stitching weighs its pixels with.
struct GeolocatedCameraTestAccess {
    static void setFuzzyMask(GeolocatedCamera& camera, std::optional<PLRows> mask)
    {
        camera.setFuzzyMask(std::move(mask));
    }
};

} // namespace corv::geocamera
