/*
 * Holds the CRS pointer that a SpatialReference can replace in place.
 */
#pragma once

#include "srs/SpatialReference.h"

namespace kwarel::srs {

struct SpatialReference::Holder {
    CrsPtr crs;
};

} // namespace kwarel::srs
