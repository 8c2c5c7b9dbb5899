/*
 * Keeps constant integer maps, a random generator and an Eigen text format at file scope and hands
 * them out by reference, so callers share the same objects. translate is the checked lookup for
 * such maps.
 */
#include "kwarel_calibration_types/CalibrationTables.h"

#include <stdexcept>

namespace kwarel::calibration {

namespace {
const std::map<int, int> externalParameterMode{{0, 0}, {1, 3}, {2, 4}};
const std::map<int, int> threeValuedIdentity{{0, 0}, {1, 1}, {2, 2}};
const std::map<int, int> fourValuedIdentity[3] = {
    {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}};
const std::map<int, int> biasEstimationMode{{0, 2}, {1, 4}};
std::mt19937 generator;
const Eigen::IOFormat comma(Eigen::StreamPrecision, Eigen::DontAlignCols, ",", ",", "", "", "", "", ' ');
}  // namespace

const std::map<int, int>& externalParameterModeTable() { return externalParameterMode; }

const std::map<int, int>& threeValuedIdentityTable() { return threeValuedIdentity; }

const std::map<int, int>& fourValuedIdentityTable(int which) {
  if (which < 0 || which > 2) throw std::out_of_range("invalid table index");
  return fourValuedIdentity[which];
}

const std::map<int, int>& biasEstimationModeTable() { return biasEstimationMode; }

int translate(const std::map<int, int>& table, int key) {
  const auto found = table.find(key);
  if (found == table.end()) throw std::out_of_range("invalid map<K, T> key");
  return found->second;
}

// With estimation off the result is 0 and mode is not looked at; with it on, mode 0 gives 2, mode
// 1 gives 4, and another mode throws std::out_of_range.
int biasTypeForSetting(bool estimationOn, int mode) {
  return estimationOn ? translate(biasEstimationModeTable(), mode) : 0;
}

// Callers advance one default-seeded sequence, so the numbers one gets depend on earlier draws by
// others.
std::mt19937& sharedRandomGenerator() { return generator; }

const Eigen::IOFormat& commaFormat() { return comma; }

}  // namespace kwarel::calibration
