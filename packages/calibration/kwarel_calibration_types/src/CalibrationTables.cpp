#include "kwarel_calibration_types/CalibrationTables.h"

#include <stdexcept>

namespace kwarel::calibration {

const std::map<int, int>& externalParameterModeTable() {
  static const std::map<int, int> table{{0, 0}, {1, 3}, {2, 4}};
  return table;
}

const std::map<int, int>& threeValuedIdentityTable() {
  static const std::map<int, int> table{{0, 0}, {1, 1}, {2, 2}};
  return table;
}

const std::map<int, int>& fourValuedIdentityTable(int which) {
  static const std::map<int, int> tables[3] = {
      {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}};
  if (which < 0 || which > 2) throw std::out_of_range("invalid table index");
  return tables[which];
}

const std::map<int, int>& biasEstimationModeTable() {
  static const std::map<int, int> table{{0, 2}, {1, 4}};
  return table;
}

int translate(const std::map<int, int>& table, int key) {
  const auto found = table.find(key);
  if (found == table.end()) throw std::out_of_range("invalid map<K, T> key");
  return found->second;
}

int biasTypeForSetting(bool estimationOn, int mode) {
  return estimationOn ? translate(biasEstimationModeTable(), mode) : 0;
}

std::mt19937& sharedRandomGenerator() {
  static std::mt19937 generator;
  return generator;
}

const Eigen::IOFormat& commaFormat() {
  static const Eigen::IOFormat format(Eigen::StreamPrecision, Eigen::DontAlignCols, ",", ",", "", "", "", "", ' ');
  return format;
}

}  // namespace kwarel::calibration
