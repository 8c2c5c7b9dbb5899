#pragma once

// All roots, real and complex, of a real polynomial by the Jenkins–Traub three-stage method for
// real coefficients (no-shift, fixed-shift and variable-shift stages with deflation).

#include <Eigen/Core>

#include <vector>

namespace kwarel::calibration {

class PolynomialRootFinder {
 public:
  // coefficients: highest degree first (length degree + 1). Writes root j to entry j of both
  // outputs (room for degree values) in the order found: zero roots, then each root or conjugate
  // pair as it converges. Returns the number found (fewer than the degree when the shifts fail),
  // −1 for a zero leading coefficient.
  int findRoots(const Eigen::VectorXd& coefficients, Eigen::VectorXd& realParts, Eigen::VectorXd& imaginaryParts);
  // Σ c_i·x^(L−1−i), summed from the constant term up with explicit powers.
  static double evaluate(const Eigen::VectorXd& coefficients, double x);

 private:
  void quadraticSyntheticDivision(int n, double u, double v, const std::vector<double>& p, std::vector<double>& q,
                                  double& a, double& b);
  int calculateScalars();
  void nextK(int type);
  void newEstimate(int type, double& uu, double& vv);
  int quadraticIteration(double uu, double vv);
  int realIteration(double& sss, int& flag);
  int fixedShift(int l, int& nz);
  static void quadratic(double a, double b1, double c, double& sr, double& si, double& lr, double& li);

  std::vector<double> p_, qp_, k_, qk_, svk_;
  double sr_ = 0, si_ = 0, u_ = 0, v_ = 0, a_ = 0, b_ = 0, c_ = 0, d_ = 0;
  double a1_ = 0, a3_ = 0, a7_ = 0, e_ = 0, f_ = 0, g_ = 0, h_ = 0;
  double szr_ = 0, szi_ = 0, lzr_ = 0, lzi_ = 0;
  double eta_ = 0, are_ = 0, mre_ = 0;
  int n_ = 0;
  int iterations_ = 0;
};

}  // namespace kwarel::calibration
