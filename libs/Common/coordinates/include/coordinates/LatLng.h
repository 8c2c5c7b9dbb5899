#pragma once

namespace corv::coordinates {

// A WGS 84 position in degrees, latitude first.
struct LatLng {
    double latitude = 0.0;
    double longitude = 0.0;

    friend bool operator==(const LatLng&, const LatLng&) = default;
};

} // namespace corv::coordinates
