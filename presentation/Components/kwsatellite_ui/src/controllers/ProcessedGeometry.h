#pragma once

#include "kwsatellite/helpers/SatelliteGeometryValidator.h"

#include "geometryio/Geometry.h"

#include <memory>
#include <optional>

namespace tellan::controllers {

// An area of interest made ready for a satellite search: the minimum-area buffer when one was
// needed, the areas before and after it, and the convex hull when one was computed.
struct ProcessedGeometry {
    std::optional<corv::geometry::Geometry<>> bufferedGeometry;
    double bufferedArea = 0.0;
    double area = 0.0;
    std::optional<corv::geometry::Geometry<>> convexHull;
};

// Hull (when asked and not empty), then the buffer when the validator finds the area too small.
ProcessedGeometry processGeometry(const corv::geometry::Geometry<>& geometry,
                                  const std::shared_ptr<const kwsatellite::helpers::SatelliteGeometryValidator>& validator,
                                  bool needsHull);

} // namespace tellan::controllers
