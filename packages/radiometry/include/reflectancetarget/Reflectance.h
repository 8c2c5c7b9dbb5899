#pragma once

#include "radiometry/Types.h"

#include <Eigen/Core>

#include <optional>
#include <unordered_map>
#include <variant>

namespace kwarel::reflectancetarget {

using radiometry::BandKey;
using radiometry::BandKeyHash;

// Reflectance factor per band.
using BandReflectanceTable = std::unordered_map<BandKey, float, BandKeyHash>;

// R(wavelength) = sum of coefficients[k] * wavelength^k, nanometres, valid within the bounds.
struct ReflectancePolynomial {
    Eigen::VectorXf coefficients;
    float minWavelength = 0.0f;
    float maxWavelength = 0.0f;
};

// Alternative 0 a per-band table (new descriptions start as an empty table), 1 a polynomial.
using ReflectanceDescription = std::variant<BandReflectanceTable, ReflectancePolynomial>;

// The nominal reflectance factor of one band, or nothing when the description does not cover it.
std::optional<float> reflectanceFor(const ReflectanceDescription& description, const BandKey& band);

} // namespace kwarel::reflectancetarget
