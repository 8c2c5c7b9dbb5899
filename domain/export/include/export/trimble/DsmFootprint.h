#pragma once

#include "geometryio/BoostPolygons.h"

#include <QString>

#include <memory>
#include <optional>

namespace corv::geoimage {
class GeoImageTransform;
class GeolocatedImage;
}
namespace cv {
class Mat;
}

// Where a surface model holds data, as WGS 84 polygons (x = longitude, y = latitude), and which
// field boundaries and points lie on that data: what the Trimble export may offer for one DSM.
namespace exportTrimble {

using Footprint = corv::geometryio::BoostMultiPolygon;

// The whole DSM read at no more than one megapixel (a power-of-two reduction); null, with the
// reason in the log, when the file cannot be read.
std::shared_ptr<corv::geoimage::GeolocatedImage> readDsmImage(const QString& path);
// The valid area of a read DSM: pixels whose alpha (when the image has an alpha band) is above
// half, with no NaN in any band and, for a single band, within [minimum, maximum] (both
// inclusive). Nothing when the image is not a float raster or holds no pixel; an empty footprint
// when no pixel is valid.
std::optional<Footprint> imageFootprint(const corv::geoimage::GeolocatedImage& image, float minimum, float maximum);
// Both of the above for the file at `path`.
std::optional<Footprint> dsmFootprint(const QString& path, float minimum, float maximum);
// The regions of a mask laid out as the transpose of the raster (matrix row = raster column), as
// corrected polygons with their holes; rings of fewer than three vertices are dropped.
Footprint maskToFootprint(const cv::Mat& mask, const corv::geoimage::GeoImageTransform& transform);

// The boundary's whole outline lies on data: within the footprint, or within one footprint
// polygon's outer ring with every hole of that polygon either apart from the boundary or inside it.
bool boundaryInsideFootprint(const Footprint& footprint, const corv::geometryio::BoostMultiPolygon& boundary);
// An annotation's location (the centre of its geometry's bounds) strictly inside a footprint
// polygon and outside its holes; a point on an edge is not.
bool annotationInsideFootprint(const Footprint& footprint, const corv::geometryio::BoostPoint& location);

} // namespace exportTrimble
