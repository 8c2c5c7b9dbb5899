/*
 * Turns calibration enum values into text by using the enum's integer value as the index into a
 * fixed table. Four overloads share one bounds-checked lookup that throws std::range_error with
 * the offending number, while the rig processing overload checks on its own and throws
 * std::runtime_error without it. As std::range_error derives from std::runtime_error, a handler
 * for the latter catches both. The order of the strings has to follow the numeric values of the
 * enum.
 */
#include "kwarel_calibration_types/CalibrationEnums.h"

#include <array>
#include <stdexcept>

namespace kwarel {
namespace {

template <std::size_t N>
std::string lookup(const std::array<const char*, N>& texts, int32_t value, const char* failure) {
  // For N = 4, values 0 to 3 pass, while 4 and -1 throw before the array is read.
  if (value < 0 || static_cast<std::size_t>(value) >= N) {
    throw std::range_error(failure + std::to_string(value));
  }
  return texts[static_cast<std::size_t>(value)];
}

}  // namespace

std::string toString(const CalibrationType& value) {
  static constexpr std::array<const char*, 4> texts{"standard", "scalable_standard", "low_texture_planar",
                                                    "trusted_location_and_orientation"};
  return lookup(texts, static_cast<int32_t>(value), "Error converting from CalibrationType to text: ");
}

std::string toString(const OptimExtType& value) {
  static constexpr std::array<const char*, 5> texts{"None", "Orientation", "Position",
                                                    "PositionAndOrientation", "All"};
  return lookup(texts, static_cast<int32_t>(value), "Error converting from OptimExtType to text: ");
}

std::string toString(const OptimIntType& value) {
  static constexpr std::array<const char*, 4> texts{"None", "Leading", "All", "AllPrior"};
  return lookup(texts, static_cast<int32_t>(value), "Error converting from OptimIntType to text: ");
}

std::string toString(const OptimizationParameter& value) {
  // Entries 17 to 22 are X, Y, Z, Alpha, Beta, Gamma, the numbers that GlobalShutter::parameterIds
  // returns, so moving an entry would mislabel those parameters.
  static constexpr std::array<const char*, 26> texts{
      "P0", "P2", "P3", "P4", "c", "f", "d", "e", "cf", "F", "C0_x", "C0_y", "R1",
      "R2", "R3", "T1", "T2", "X", "Y", "Z", "Alpha", "Beta", "Gamma", "RS_x", "RS_y", "RS_z"};
  return lookup(texts, static_cast<int32_t>(value), "Error converting from OptimizationParameter to text: ");
}

std::string toString(const RigSecondaryProcType& value) {
  static constexpr std::array<const char*, 9> texts{"none", "matchOnly", "optRotRelWithSubset",
                                                    "optRotRel", "optAllRel", "optIndepend",
                                                    "calibrate", "calibrateRotation", "ignore"};
  const auto v = static_cast<int32_t>(value);
  if (v < 0 || v >= static_cast<int32_t>(texts.size())) {
    throw std::runtime_error("Incorrect rig processing type");
  }
  return texts[static_cast<std::size_t>(v)];
}

}  // namespace kwarel
