/*
 * Formats a flat list of residuals as comma-separated text, one line per block.
 */
#include "ResidualRows.h"

#include <Eigen/Core>

#include <sstream>

#include "kwarel_calibration_types/CalibrationTables.h"

namespace kwarel::calibration::bundle {

std::string residualRows(const std::string& name, const std::vector<double>& residuals, std::size_t dimension) {
  std::ostringstream rows;
  // Also keeps the division below defined.
  if (dimension == 0) return rows.str();
  // Rounds down, so an incomplete last block is dropped: 7 values of dimension 3 give 2 lines.
  const std::size_t blocks = residuals.size() / dimension;
  for (std::size_t k = 0; k < blocks; ++k) {
    const Eigen::Map<const Eigen::VectorXd> vector(residuals.data() + k * dimension,
                                                   static_cast<Eigen::Index>(dimension));
    rows << name << "," << k << "," << vector.format(commaFormat()) << "\n";
  }
  return rows.str();
}

}  // namespace kwarel::calibration::bundle
