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

  std::vector<double> p, qp, k, qk, svk;
  double sr = 0, si = 0, u = 0, v = 0, a = 0, b = 0, c = 0, d = 0;
  double a1 = 0, a3 = 0, a7 = 0, e = 0, f = 0, g = 0, h = 0;
  double szr = 0, szi = 0, lzr = 0, lzi = 0;
  double eta = 0, are = 0, mre = 0;
  int n = 0;
  int iterationCount = 0;
};

}  // namespace kwarel::calibration
