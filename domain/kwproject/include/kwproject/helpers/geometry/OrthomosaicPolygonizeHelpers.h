#pragma once

#include "kwproject/helpers/geometry/PolygonHelpers.h"

#include <string>

// The valid (non-transparent) area of an orthomosaic as WGS 84 polygons (x = longitude,
// y = latitude). Nothing is written beside the source file.
namespace helpers::orthomosaic {

// The alpha band (or its largest overview within the limit) polygonized; polygons under 1 % of
// the largest are dropped. Without alpha band, or without an overview small enough, the extent
// rectangle. Empty on failure.
core::helpers::BoostMultiPolygon polygonize(const std::string& path, double maxMegapixels);

} // namespace helpers::orthomosaic

// The same polygonizing under the name the basemap layer calls it by.
namespace OrthomosaicPolygonizeHelpers {

inline core::helpers::BoostMultiPolygon polygonizeOrthomosaic(const std::string& path, double maxMegapixels)
{
    return helpers::orthomosaic::polygonize(path, maxMegapixels);
}

} // namespace OrthomosaicPolygonizeHelpers
