/*
 * Works out where an image, or a latitude/longitude region of it, sits on the map as a homography
 * and an anchor position. Both functions fill the placement only once everything has succeeded, so
 * after a false return it still holds what the caller had.
 */
#include "pipeline/MapPlacement.h"

#include "flatearth/computeHomography.h"

namespace corv::pipeline {

namespace {

// False when the image and the region do not overlap (the box is inverted).
bool overlaps(const flatearth::VisibleBounds& bounds)
{
    // The strict comparisons make a region that only touches the image along an edge count as no
    // overlap, since the shared box then has zero height or width.
    return bounds.northEast.latitude > bounds.southWest.latitude &&
           bounds.northEast.longitude > bounds.southWest.longitude;
}

} // namespace

bool mapPlacementHomography(const geoimage::GeoImageTransform& transform, MapPlacement& placement)
{
    Eigen::Matrix3d homography;
    coordinates::LatLng centre;
    if (!flatearth::computeHomography(transform, homography, centre))
        return false;
    placement.homography = homography;
    placement.anchor = centre;
    return true;
}

bool regionPlacementHomography(const geoimage::GeoImageTransform& transform, const coordinates::LatLng& topLeft,
                               const coordinates::LatLng& bottomRight, MapPlacement& placement)
{
    if (!overlaps(flatearth::visibleLatLngBounds(transform, topLeft, bottomRight)))
        return false;
    Eigen::Matrix3d homography;
    coordinates::LatLng centre;
    if (!flatearth::computeHomography(transform, topLeft, bottomRight, homography, centre))
        return false;
    placement.homography = homography;
    placement.anchor = centre;
    return true;
}

} // namespace corv::pipeline
