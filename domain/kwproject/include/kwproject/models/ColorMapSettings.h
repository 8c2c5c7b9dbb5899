#pragma once

#include "common/enums/ApplicationEnums.h"

#include <cmath>

// The colour-map values a new layer starts from, and those a map-image read applies.
struct ColorMapDefaults {
    application::ColorMode mode = application::ColorMode::INVALID;
    application::ColorMapEqualizationMode equalizationMode = application::ColorMapEqualizationMode::INVALID;
    application::ColorMapOutOfBoundsMode outOfBoundsMode = application::ColorMapOutOfBoundsMode::INVALID;
    double minimum = std::nan("");
    double maximum = std::nan("");
};
using ColorMapSettings = ColorMapDefaults;
