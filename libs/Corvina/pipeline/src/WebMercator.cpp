/*
 * Converts degrees to Web Mercator fractions, x growing eastward and y southward; latitude 0,
 * longitude 0 gives (0.5, 0.5).
 */
#include "pipeline/WebMercator.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace corv::pipeline {

WebMercatorPoint latLngToWebMercator(const coordinates::LatLng& point)
{
    // At 90 degrees the sine reaches 1 and the quotient below would divide by zero.
    if (std::abs(point.latitude) >= 90.0) throw std::out_of_range("Latitude must be smaller than 90 degrees");
    const double s = std::sin(point.latitude * std::numbers::pi / 180.0);
    return {(point.longitude + 180.0) / 360.0, 0.5 - std::log((1.0 + s) / (1.0 - s)) / (4.0 * std::numbers::pi)};
}

} // namespace corv::pipeline
