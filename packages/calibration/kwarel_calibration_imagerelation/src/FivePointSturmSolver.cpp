/*
 * Solves the five-point problem by reducing it to one polynomial of degree 10 in z. The null space
 * of the constraint rows gives four basis matrices, the cubic constraints on their combination are
 * reduced to ten rows, and hiddenVariablePolynomials eliminates x and y from these. Each real root
 * that the Sturm solver finds is then put back to get x, y and one essential matrix.
 */
#include "kwarel_calibration_imagerelation/FivePointSturmSolver.h"
#include "HiddenVariablePolynomials.h"

#include <Eigen/LU>
#include <Eigen/SVD>

#include <cmath>

#include "kwarel_calibration_imagerelation/FivePointConstraintMatrix.h"
#include "kwarel_calibration_imagerelation/Sturm.h"

namespace kwarel::calibration {

HiddenVariablePolynomials hiddenVariablePolynomials(const Eigen::Matrix<double, 10, 10>& M) {
  // Row r minus z times row s, linear in x and y with coefficients polynomial in z.
  std::array<double, 4> Bx[3], By[3];
  std::array<double, 5> B1[3];
  const int pairs[3][2] = {{4, 5}, {6, 7}, {8, 9}};
  for (int i = 0; i < 3; ++i) {
    const int r = pairs[i][0];
    const int s = pairs[i][1];
    // Coefficients run from the highest power down. Multiplying row s by z moves each of its terms
    // up one power, hence the shift by one column between the M(r, ·) and M(s, ·) terms.
    Bx[i] = {-M(s, 0), M(r, 0) - M(s, 1), M(r, 1) - M(s, 2), M(r, 2)};
    By[i] = {-M(s, 3), M(r, 3) - M(s, 4), M(r, 4) - M(s, 5), M(r, 5)};
    B1[i] = {-M(s, 6), M(r, 6) - M(s, 7), M(r, 7) - M(s, 8), M(r, 8) - M(s, 9), M(r, 9)};
  }
  HiddenVariablePolynomials result;
  // Cramer's rule on the first two equations gives x = p1/p3 and y = p2/p3. Putting these into the
  // third and multiplying by p3 gives n, the determinant of the 3 × 3 system.
  result.p1 = subtractPolynomials(multiplyPolynomials(B1[1], By[0]), multiplyPolynomials(B1[0], By[1]));
  result.p2 = subtractPolynomials(multiplyPolynomials(B1[0], Bx[1]), multiplyPolynomials(B1[1], Bx[0]));
  result.p3 = subtractPolynomials(multiplyPolynomials(Bx[0], By[1]), multiplyPolynomials(By[0], Bx[1]));
  const std::array<double, 11> n1 = multiplyPolynomials(result.p1, Bx[2]);
  const std::array<double, 11> n2 = multiplyPolynomials(result.p2, By[2]);
  const std::array<double, 11> n3 = multiplyPolynomials(result.p3, B1[2]);
  for (int k = 0; k < 11; ++k) result.n[k] = (n1[k] + n2[k]) + n3[k];
  return result;
}

// Highest power first: {2, 0, 1} at z = 3 gives 18 + 0 + 1 = 19. At z = 0 the last term still
// counts, since std::pow(0, 0) is 1.
double polynomialValueAt(const double* coefficients, std::size_t length, double z) {
  double value = 0.0;
  for (std::size_t k = 0; k < length; ++k)
    value += coefficients[k] * std::pow(z, static_cast<int>(length - 1 - k));
  return value;
}

void computeEssentialMatricesFivePoint(const Eigen::MatrixXd& constraints, std::vector<Eigen::Matrix3d>& solutions) {
  // The full V is needed: five rows have only five thin right singular vectors, and the null space
  // lies in the other four.
  const Eigen::JacobiSVD<Eigen::MatrixXd> svd(constraints, Eigen::ComputeFullV);
  // The last four right singular vectors: X, Y, Z, W (W belongs to the smallest singular value).
  const Eigen::Matrix<double, 9, 4> basis = svd.matrixV().rightCols<4>();

  FivePointCoefficients K;
  // Eigen stores the basis column by column, so vector k starts at offset 9k, as the callee reads
  // it.
  fivePointConstraintMatrix(basis.data(), K);

  const Eigen::Matrix<double, 10, 10> A = K.leftCols<10>();
  const Eigen::Matrix<double, 10, 10> Bc = K.rightCols<10>();
  const Eigen::FullPivLU<Eigen::Matrix<double, 10, 10>> lu(A);
  const Eigen::Matrix<double, 10, 10> inverse = lu.solve(Eigen::Matrix<double, 10, 10>::Identity());
  // Multiplying by the inverse turns the left block into the identity, so each row expresses one
  // leading monomial through the last ten.
  const Eigen::Matrix<double, 10, 10> M = inverse * Bc;

  const HiddenVariablePolynomials polynomials = hiddenVariablePolynomials(M);
  const auto& p1 = polynomials.p1;
  const auto& p2 = polynomials.p2;
  const auto& p3 = polynomials.p3;
  const Eigen::Matrix<double, 1, 11> n = Eigen::Map<const Eigen::Matrix<double, 1, 11>>(polynomials.n.data());

  const Sturm sturm(n);
  for (double z : sturm.realRoots()) {
    const double p3z = polynomialValueAt(p3.data(), p3.size(), z);
    const double x = polynomialValueAt(p1.data(), p1.size(), z) / p3z;
    const double y = polynomialValueAt(p2.data(), p2.size(), z) / p3z;
    Eigen::Matrix<double, 9, 1> e = x * basis.col(0) + y * basis.col(1) + z * basis.col(2) + basis.col(3);
    double squaredNorm = 0.0;
    for (int k = 0; k < 9; ++k) squaredNorm += e[k] * e[k];
    // The basis weight of W is fixed at 1, so the scale is arbitrary until this division gives E
    // unit Frobenius norm. Results are appended; entries already in the list stay.
    e /= std::sqrt(squaredNorm);
    Eigen::Matrix3d E;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) E(r, c) = e[3 * r + c];
    solutions.push_back(E);
  }
}

}  // namespace kwarel::calibration
