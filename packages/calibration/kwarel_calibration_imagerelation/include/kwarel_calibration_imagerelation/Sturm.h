#pragma once

// Real roots of one polynomial (coefficients highest degree first) through its Sturm sequence:
// every distinct real root is isolated in a bracket of its own by bisection on sign-variation
// counts and polished by Newton steps from the bracket's midpoint.

#include <Eigen/Core>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace kwarel::calibration {

class Sturm {
 public:
  using Bracket = std::pair<double, double>;

  // The chain assumes every remainder drops exactly one degree. Fewer than three coefficients
  // give no chain and no root.
  explicit Sturm(const Eigen::Matrix<double, 1, Eigen::Dynamic>& polynomial);
  virtual ~Sturm() = default;

  // Every real root lies in [-rootBound(), rootBound()].
  double rootBound() const;
  // Number of distinct real roots in (a, b].
  std::int64_t rootCount(double a, double b) const;
  // One bracket per distinct real root, in creation order (not sorted); empty without real root.
  std::vector<Bracket> isolateRoots() const;
  // One root per bracket of isolateRoots(), same order.
  std::vector<double> realRoots() const;

 private:
  // Row k: the k-th chain polynomial, right-aligned (entry (k, j) is its coefficient of x^(n - j)).
  Eigen::MatrixXd chain;
  std::uint64_t coefficientCount;
};

}  // namespace kwarel::calibration
