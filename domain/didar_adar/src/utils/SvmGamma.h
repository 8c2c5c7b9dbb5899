#pragma once

#include <Eigen/Core>

namespace didar_adar::utils {

// The kernel width the classifier uses for a training matrix: 1 / (columns x variance of all
// entries), 1.0 when the entries do not vary.
double svmGamma(const Eigen::MatrixXd& x);

} // namespace didar_adar::utils
