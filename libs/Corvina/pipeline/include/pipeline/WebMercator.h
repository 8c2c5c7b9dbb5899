#pragma once

#include "coordinates/LatLng.h"

namespace corv::pipeline {

// Web-Mercator position in units of the whole map: x and y in [0, 1], y growing southwards.
struct WebMercatorPoint {
    double x = 0.0;
    double y = 0.0;
};

// Throws std::out_of_range("Latitude must be smaller than 90 degrees") for |latitude| >= 90.
WebMercatorPoint latLngToWebMercator(const coordinates::LatLng& point);

} // namespace corv::pipeline
