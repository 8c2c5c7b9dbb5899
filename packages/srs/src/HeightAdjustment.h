#pragma once

#include "srs/AreaOfUse.h"
#include "srs/HeightMode.h"
#include "srs/SpatialReference.h"

#include <proj/coordinatesystem.hpp>
#include <proj/crs.hpp>

#include <functional>
#include <string>

namespace kwarel::srs::detail {

using AxisReplacer = std::function<osgeo::proj::crs::CRSNNPtr(const osgeo::proj::crs::CRSNNPtr&,
                                                             const osgeo::proj::cs::CoordinateSystemAxisNNPtr&)>;

// Prepares one side of a converter so that PROJ sees a 3D reference whose heights mean what the
// caller intends. `area` may receive a national area of use.
SpatialReference adjustForHeightMode(const SpatialReference& reference, const HeightMode& mode, AreaHandle& area,
                                     const AxisReplacer& replaceAxis);
SpatialReference adjustWithoutOverride(const SpatialReference& reference, AreaHandle& area);
SpatialReference adjustForHeightOffset(const SpatialReference& reference, double offset,
                                       const AxisReplacer& replaceAxis);
SpatialReference adjustForCustomGeoid(const SpatialReference& reference, const CustomGeoid& geoid);
void checkGeoidAlternative(const SpatialReference& reference);
SpatialReference boundToGeoidGrid(const SpatialReference& reference, const CustomGeoid& geoid);
osgeo::proj::crs::CRSNNPtr replaceVerticalAxis(const osgeo::proj::crs::CRSNNPtr& crs,
                                               const osgeo::proj::cs::CoordinateSystemAxisNNPtr& axis);
osgeo::proj::crs::CRSNNPtr heightOffsetReference(const osgeo::proj::crs::CRSNNPtr& base, double offset,
                                                 const osgeo::proj::cs::CoordinateSystemAxisNNPtr& axis,
                                                 const std::string& name);
// The "%g"-style text of the affine height step (classic locale, six significant digits).
std::string affineHeightStep(double offsetMetres);

} // namespace kwarel::srs::detail
