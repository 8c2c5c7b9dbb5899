#include "pipeline/MapPlacement.h"

#include "image/HomographyFit.h"
#include "pipeline/WebMercator.h"

#include <algorithm>
#include <array>
#include <vector>

namespace corv::pipeline {
namespace {

constexpr int gridSteps = 5; // 6 x 6 samples, both ends included

Eigen::Vector2d offset(const coordinates::LatLng& point, const WebMercatorPoint& anchor)
{
    const auto m = latLngToWebMercator(point);
    return {m.x - anchor.x, m.y - anchor.y};
}

double wrapBelow180(double longitude)
{
    while (longitude >= 180.0)
        longitude -= 360.0;
    while (longitude < -180.0)
        longitude += 360.0;
    return longitude;
}

// H from the sampled pairs, starting from the identity; the placement is left alone on failure.
bool fitPlacement(const std::vector<HomographyPointPair>& pairs, const coordinates::LatLng& anchor,
                  MapPlacement& placement)
{
    HomographyTransform fit;
    if (!estimateHomography(pairs, fit))
        return false;
    placement.homography = fit.matrix;
    placement.anchor = anchor;
    return true;
}

} // namespace

bool mapPlacementHomography(const geoimage::GeoImageTransform& transform, MapPlacement& placement)
{
    const double rows = static_cast<double>(transform.rows);
    const double cols = static_cast<double>(transform.cols);
    const auto anchor = transform.pixelToLatLng(rows / 2.0, cols / 2.0);
    const auto anchorMercator = latLngToWebMercator(anchor);
    std::vector<HomographyPointPair> pairs;
    pairs.reserve((gridSteps + 1) * (gridSteps + 1));
    for (int i = 0; i <= gridSteps; ++i)
        for (int j = 0; j <= gridSteps; ++j) {
            const double x = i * cols / gridSteps;
            const double y = j * rows / gridSteps;
            pairs.push_back({{x, y}, offset(transform.pixelToLatLng(y, x), anchorMercator)});
        }
    return fitPlacement(pairs, anchor, placement);
}

bool regionPlacementHomography(const geoimage::GeoImageTransform& transform, const coordinates::LatLng& topLeft,
                               const coordinates::LatLng& bottomRight, MapPlacement& placement)
{
    const double rows = static_cast<double>(transform.rows);
    const double cols = static_cast<double>(transform.cols);
    const std::array<coordinates::LatLng, 4> corners = {
        transform.pixelToLatLng(0, 0), transform.pixelToLatLng(0, cols), transform.pixelToLatLng(rows, 0),
        transform.pixelToLatLng(rows, cols)};
    double north = -90, south = 90, west = 360, east = -360;
    for (const auto& c : corners) {
        north = std::max(north, c.latitude);
        south = std::min(south, c.latitude);
        west = std::min(west, c.longitude);
        east = std::max(east, c.longitude);
    }
    // An image across the antimeridian: its western corners are taken 360 degrees further east.
    if (east - west > 180.0) {
        double newWest = 360, newEast = -360;
        for (const auto& c : corners) {
            const double lon = c.longitude < 0 ? c.longitude + 360.0 : c.longitude;
            newWest = std::min(newWest, lon);
            newEast = std::max(newEast, lon);
        }
        west = newWest;
        east = newEast;
    }
    double regionWest = topLeft.longitude;
    double regionEast = bottomRight.longitude;
    if (regionEast < regionWest)
        regionEast += 360.0;
    // Bring the region next to the image before intersecting.
    while (regionEast < west)
        regionWest += 360.0, regionEast += 360.0;
    while (regionWest > east)
        regionWest -= 360.0, regionEast -= 360.0;

    const double boxNorth = std::min(north, std::max(topLeft.latitude, bottomRight.latitude));
    const double boxSouth = std::max(south, std::min(topLeft.latitude, bottomRight.latitude));
    const double boxWest = std::max(west, regionWest);
    const double boxEast = std::min(east, regionEast);
    if (!(boxNorth > boxSouth) || !(boxEast > boxWest))
        return false;

    const coordinates::LatLng anchor{(boxNorth + boxSouth) / 2.0, wrapBelow180((boxWest + boxEast) / 2.0)};
    const auto anchorMercator = latLngToWebMercator(anchor);
    std::vector<HomographyPointPair> pairs;
    pairs.reserve((gridSteps + 1) * (gridSteps + 1));
    for (int i = 0; i <= gridSteps; ++i)
        for (int j = 0; j <= gridSteps; ++j) {
            const coordinates::LatLng sample{boxNorth + (boxSouth - boxNorth) * j / gridSteps,
                                             boxWest + (boxEast - boxWest) * i / gridSteps};
            const auto pixel = transform.latLngToPixel({sample.latitude, wrapBelow180(sample.longitude)});
            auto target = offset({sample.latitude, anchor.longitude}, anchorMercator);
            // Longitude offsets are taken unwrapped so that the box stays continuous.
            target.x() = (sample.longitude - (boxWest + boxEast) / 2.0) / 360.0;
            pairs.push_back({pixel, target});
        }
    return fitPlacement(pairs, anchor, placement);
}

} // namespace corv::pipeline
