#pragma once

// Process-wide constant tables of the calibration packages, built before main in the order below
// and destroyed in reverse at exit. Every reader runs after start-up; the functions hand out the
// objects themselves.

#include <Eigen/Core>

#include <map>
#include <random>

namespace kwarel::calibration {

// The tables the conversion of the public calibration settings reads (makeInitialProcessingSettings).
// Public externals choice -> OptimExtType: 0 -> None, 1 -> PositionAndOrientation, 2 -> All.
const std::map<int, int>& externalParameterModeTable();
// Internals optimisation strategy 0..2.
const std::map<int, int>& threeValuedIdentityTable();
// Index 0: lever-arm type, 1: calibration type, 2: internals type (global and per sensor),
// each 0..3.
const std::map<int, int>& fourValuedIdentityTable(int which);
// Bias estimation setting -> bias type of the control-point georeference step: 0 -> Translation, 1 -> Rigid.
const std::map<int, int>& biasEstimationModeTable();

// Looks a value up; a key not in the table throws std::out_of_range.
int translate(const std::map<int, int>& table, int key);
// Bias type of the bias-estimation step: None when estimation is off, else the table's value.
int biasTypeForSetting(bool estimationOn, int mode);

// The shared generator (default seed 5489), never reseeded: samples drawn for block alignment
// continue across calls, so a run is reproducible from start-up.
std::mt19937& sharedRandomGenerator();

// Markers of rolling-shutter pose models in stored camera-model names.
inline constexpr char kRollingShutterLinearToken[] = "RollingShutterLin";
inline constexpr char kRollingShutterImuToken[] = "RollingShutterIMU";

// One-line matrix format: coefficients and rows separated by ",".
const Eigen::IOFormat& commaFormat();

}  // namespace kwarel::calibration
