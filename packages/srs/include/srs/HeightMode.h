#pragma once

#include "srs/SpatialReference.h"

#include <string>
#include <variant>

namespace kwarel::srs {

// No height override: the reference keeps its own vertical datum.
struct None {};

// A geoid grid given by the caller.
struct CustomGeoid {
    std::string filename;              // handed to PROJ unchanged
    SpatialReference verticalCrs;      // the vertical system the grid belongs to
    SpatialReference interpolationCrs; // geographic system the grid is interpolated in
};

// double: constant geoid height above the ellipsoid, in the unit of the vertical axis; heights of
// the adjusted reference are ellipsoidal height minus this value.
using HeightMode = std::variant<None, double, CustomGeoid>;

} // namespace kwarel::srs
