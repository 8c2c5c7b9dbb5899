#pragma once

// How capture assembly compares one quantity of a new image with its capture, and the text of an
// inconsistency.
#include "cameracreation/CaptureAssembly.h"

#include <optional>
#include <string>

namespace kwarel::cameracreation {

ParameterComparison compareNumbers(const std::optional<double>& a, const std::optional<double>& b, double tolerance);
ParameterComparison compareLocations(const std::optional<Location>& a, const std::optional<Location>& b);
ParameterComparison compareOrientations(const std::optional<Orientation>& a, const std::optional<Orientation>& b);
std::string describeComparison(const ParameterComparison& comparison);

} // namespace kwarel::cameracreation
