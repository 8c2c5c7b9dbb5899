#pragma once

#include "coordinates/GeoImageTransform.h"
#include "geometryio/Geometry.h"
#include "image/Matrix.h"

namespace corv::geometryio {

using PixelGroup = geometry::GeometryGroup<image::PixelCoordT>;

// The group in (row, column) pixels of a raster: every vertex becomes the nearest pixel of the
// georeference (GeoImageTransform::latLngToRowCol); kinds, parts and rings are kept.
inline PixelGroup toPixelGeometry(const geometry::GeometryGroup<coordinates::LatLng>& group,
                                  const geoimage::GeoImageTransform& transform)
{
    return geometry::convertGroup(group, [&transform](const coordinates::LatLng& p) {
        const auto [row, col] = transform.latLngToRowCol(p);
        return image::PixelCoordT(row, col);
    });
}

} // namespace corv::geometryio
