#pragma once

#include <cstdint>
#include <string>

namespace kwarel {

// Every enumeration is stored as int32 in settings and work files.

enum class CalibrationType : int32_t {
  standard = 0,
  scalable_standard = 1,
  low_texture_planar = 2,
  trusted_location_and_orientation = 3,
};

// Which pose parameters an optimisation frees.
enum class OptimExtType : int32_t {
  None = 0,
  Orientation = 1,
  Position = 2,
  PositionAndOrientation = 3,
  All = 4,
};

// Which internal parameters an optimisation frees (prefixes of the parameter vector).
enum class OptimIntType : int32_t {
  None = 0,
  Leading = 1,
  All = 2,
  AllPrior = 3,
};

// How a run optimises the lever arm between camera and GPS antenna: the values of OptimIntType.
enum class LeverArmType : int32_t {
  None = 0,
  Leading = 1,
  All = 2,
  AllPrior = 3,
};

// The kind of the calibration's bundle adjustments; the Ceres-based bundles are the only kind.
enum class OptimizerType : int32_t {
  Ceres = 0,
};

// How the matching step keeps the matches of a pair: all of them, or only those that a fitted
// two-view relation verifies.
enum class MatchingAlgorithm : int32_t {
  Standard = 0,
  GeometricallyVerified = 1,
};

enum class RigSecondaryProcType : int32_t {
  none = 0,
  matchOnly = 1,
  optRotRelWithSubset = 2,
  optRotRel = 3,
  optAllRel = 4,
  optIndepend = 5,
  calibrate = 6,
  calibrateRotation = 7,
  ignore = 8,
};

// One identifier per optimisable parameter of any camera or pose model. The first-order
// fisheye coefficient is fixed at 1 and has no identifier.
enum class OptimizationParameter : int32_t {
  P0 = 0,
  P2 = 1,
  P3 = 2,
  P4 = 3,
  c = 4,
  f = 5,
  d = 6,
  e = 7,
  cf = 8,
  F = 9,
  C0_x = 10,
  C0_y = 11,
  R1 = 12,
  R2 = 13,
  R3 = 14,
  T1 = 15,
  T2 = 16,
  X = 17,
  Y = 18,
  Z = 19,
  Alpha = 20,
  Beta = 21,
  Gamma = 22,
  RS_x = 23,
  RS_y = 24,
  RS_z = 25,
};

std::string toString(const CalibrationType& value);
std::string toString(const OptimExtType& value);
std::string toString(const OptimIntType& value);
std::string toString(const OptimizationParameter& value);
std::string toString(const RigSecondaryProcType& value);

}  // namespace kwarel
