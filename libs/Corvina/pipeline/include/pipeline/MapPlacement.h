#pragma once

#include "coordinates/GeoImageTransform.h"
#include "coordinates/LatLng.h"

#include <Eigen/Core>

namespace corv::pipeline {

// The map view's names for the flat-earth homographies of flatearth/computeHomography.h.
// Where a georeferenced raster lands on the Web-Mercator map: H maps image pixels (x = column,
// y = row, 1) to Web-Mercator offsets (unit map) from the anchor coordinate.
struct MapPlacement {
    Eigen::Matrix3d homography = Eigen::Matrix3d::Identity();
    coordinates::LatLng anchor;
};

// The whole image, anchored at its centre, fitted on a 6 x 6 grid of pixel points. Throws
// std::out_of_range("Latitude must be smaller than 90 degrees") when a grid point reaches a pole.
bool mapPlacementHomography(const geoimage::GeoImageTransform& transform, MapPlacement& placement);

// The part of the image inside the region from topLeft to bottomRight, anchored at that part's
// centre. False when the image and the region do not overlap or the fit fails; the same range
// error as above.
bool regionPlacementHomography(const geoimage::GeoImageTransform& transform, const coordinates::LatLng& topLeft,
                               const coordinates::LatLng& bottomRight, MapPlacement& placement);

} // namespace corv::pipeline
