#pragma once

#include "reflectancetarget/Reflectance.h"

#include <optional>
#include <string>

namespace kwarel::reflectancetarget {

// Calibrated reflectance of a MicaSense panel by its exact identifier, valid from 400 to 845 nm.
std::optional<ReflectancePolynomial> findPanelReflectance(const std::string& identifier);

} // namespace kwarel::reflectancetarget
