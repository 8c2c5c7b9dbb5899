/*
 * Holds the state behind CoordinatesConverter, which its constructors fill and its copy
 * constructor duplicates.
 */
#pragma once

#include "ProjObject.h"
#include "srs/CoordinatesConverter.h"

#include <optional>
#include <string>

namespace kwarel::srs {

struct CoordinatesConverter::Impl {
    std::string sourceName;
    std::string targetName;
    ProjObject transformation;
    int direction = 1; // PJ_FWD or PJ_INV
    // Empty for a converter built from two references; conversionFailureDetail chooses its wording
    // by this.
    std::string pipeline;
    bool sourceIsGeographic = false;
    bool targetIsProjected = false;
    std::optional<Directions> axisDirections;
    std::optional<SpatialReference> sourceReference;
    std::optional<SpatialReference> targetReference;
};

} // namespace kwarel::srs
