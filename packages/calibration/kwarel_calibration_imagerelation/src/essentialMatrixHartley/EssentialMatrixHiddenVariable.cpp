#include "kwarel_calibration_imagerelation/essentialMatrixHartley/EssentialMatrixHiddenVariable.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "kwarel_calibration_imagerelation/FivePointConstraintMatrix.h"
#include "kwarel_calibration_imagerelation/essentialMatrixHartley/sturm.h"

namespace kwarel::calibration {

namespace {

constexpr int kPowers = 5;
constexpr int kSize = 10;

// Coefficient of x^k in row r and column c; columns are 1, y, z, y², yz, z², y³, y²z, yz², z³.
struct HiddenVariableMatrix {
  double e[kPowers][kSize][kSize] = {};
};

// cx·x + cy·y + cz·z + c1, as (cx, cy, cz, c1).
struct LinearPolynomial {
  double c[4] = {};
};

// The nine entries of E, row-major, as linear polynomials in the hidden variables.
using EssentialBasis = std::array<LinearPolynomial, 9>;

void buildEssentialBasis(const double* f, const double* fp, EssentialBasis& essentialBasis) {
  double A[5][9];
  for (int i = 0; i < 5; ++i)
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) A[i][3 * a + b] = fp[3 * i + a] * f[3 * i + b];
  for (int k = 8; k >= 5; --k) {
    const double pivot = A[k - 4][k];
    for (int i = 0; i <= k - 5; ++i) {
      const double factor = A[i][k] / pivot;
      for (int c = 0; c < k; ++c) A[i][c] -= factor * A[k - 4][c];
    }
  }
  for (int r = 0; r < 4; ++r) {
    const double pivot = A[r][r + 4];
    for (int s = r + 1; s < 5; ++s) {
      const double factor = A[s][r + 4] / pivot;
      for (int c = 0; c < 4; ++c) A[s][c] -= factor * A[r][c];
    }
  }
  for (int i = 0; i < 4; ++i) essentialBasis[i].c[i] = 1.0;  // e0 = x, e1 = y, e2 = z, e3 = 1
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c) essentialBasis[r + 4].c[c] = -A[r][c] / A[r][r + 4];
}

// The constraint rows from the shared ten-constraint expansion, rows reordered to row-major T
// and its monomial columns mapped to (power of x, monomial in y and z).
void buildHiddenVariableMatrix(const EssentialBasis& essentialBasis, HiddenVariableMatrix& m) {
  double stacked[36];
  for (int v = 0; v < 4; ++v)
    for (int i = 0; i < 9; ++i) stacked[9 * v + i] = essentialBasis[i].c[v];
  FivePointCoefficients K;
  fivePointConstraintMatrix(stacked, K);
  static constexpr int kPower[20] = {3, 0, 2, 1, 2, 2, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
  static constexpr int kColumn[20] = {0, 6, 1, 3, 2, 0, 7, 3, 4, 1, 5, 2, 0, 8, 4, 1, 9, 5, 2, 0};
  for (int row = 0; row < kSize; ++row) {
    // Row 1 + 3r + c here is entry (r, c) of T, stored at 1 + r + 3c in the shared matrix.
    const int source = row == 0 ? 0 : 1 + ((row - 1) / 3) + 3 * ((row - 1) % 3);
    for (int monomial = 0; monomial < 20; ++monomial) m.e[kPower[monomial]][row][kColumn[monomial]] = K(source, monomial);
  }
}

// row s += f · row a over the entries a polynomial row can hold, power 0 up to pivot column p.
void addRow(HiddenVariableMatrix& m, int s, int a, double f, int p) {
  for (int c = 0; c <= p; ++c) m.e[0][s][c] += f * m.e[0][a][c];
  for (int c = 0; c < 6; ++c) m.e[1][s][c] += f * m.e[1][a][c];
  for (int c = 0; c < 3; ++c) m.e[2][s][c] += f * m.e[2][a][c];
  m.e[3][s][0] += f * m.e[3][a][0];
}

void strengthenPivotRow(HiddenVariableMatrix& m, int a, int lastRow) {
  int best = -1;
  double largest = -1.0;
  for (int r = 0; r <= lastRow; ++r) {
    if (r == a || !std::isfinite(m.e[0][r][a])) continue;
    if (std::abs(m.e[0][r][a]) > largest) {
      largest = std::abs(m.e[0][r][a]);
      best = r;
    }
  }
  if (best < 0) throw std::runtime_error("Invalid row number");
  const double sign = m.e[0][a][a] * m.e[0][best][a] >= 0 ? 1.0 : -1.0;
  addRow(m, a, best, sign, a);
}

void eliminateAbove(HiddenVariableMatrix& m, int a, int p, int k) {
  const double pivot = m.e[k][a][p];
  for (int j = 0; j < a; ++j) addRow(m, j, a, -m.e[k][j][p] / pivot, p);
}

void eliminateBelow(HiddenVariableMatrix& m, int a, int p, int k, int lastRow) {
  const double pivot = m.e[k][a][p];
  for (int j = a + 1; j <= lastRow; ++j) addRow(m, j, a, -m.e[k][j][p] / pivot, p);
}

void reduceToThreeByThree(HiddenVariableMatrix& m) {
  for (int a = 9; a >= 3; --a) {
    strengthenPivotRow(m, a, a - 1);
    eliminateAbove(m, a, a, 0);
  }
  eliminateBelow(m, 3, 3, 0, 5);
  eliminateBelow(m, 4, 4, 0, 5);
  eliminateAbove(m, 2, 5, 1);
  eliminateAbove(m, 1, 4, 1);
  eliminateBelow(m, 0, 3, 1, 5);
  eliminateBelow(m, 1, 4, 1, 5);
  eliminateBelow(m, 2, 5, 1, 5);
  for (int j = 0; j < 3; ++j) {
    const double f = m.e[1][j][j + 3] / m.e[0][j + 3][j + 3];
    for (int k = 3; k >= 0; --k) m.e[k + 1][j][0] -= f * m.e[k][j + 3][0];
    for (int c = 1; c <= 2; ++c)
      for (int k = 2; k >= 0; --k) m.e[k + 1][j][c] -= f * m.e[k][j + 3][c];
  }
}

void addDeterminantCofactor(const HiddenVariableMatrix& m, int i, int j, int k, double* determinant) {
  double minor[7] = {};
  for (int p = 0; p < 4; ++p)
    for (int q = 0; q < 4; ++q) minor[p + q] += m.e[p][j][1] * m.e[q][k][2] - m.e[p][k][1] * m.e[q][j][2];
  for (int p = 0; p < 5; ++p)
    for (int q = 0; q < 7; ++q) determinant[p + q] += m.e[p][i][0] * minor[q];
}

void essentialFromRoot(const HiddenVariableMatrix& m, const EssentialBasis& essentialBasis, double x, double* E) {
  double B[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const int top = c == 0 ? 4 : 3;
      double value = 0.0;
      for (int k = top; k >= 0; --k) value = value * x + m.e[k][r][c];
      B[r][c] = value;
    }
  int p = 0;
  for (int r = 1; r < 3; ++r)
    if (std::abs(B[r][2]) >= std::abs(B[p][2])) p = r;
  const int q1 = (p + 1) % 3, q2 = (p + 2) % 3;
  for (int q : {q1, q2}) {
    const double f = B[q][2] / B[p][2];
    B[q][0] -= f * B[p][0];
    B[q][1] -= f * B[p][1];
  }
  const int q = std::abs(B[q2][1]) < std::abs(B[q1][1]) ? q1 : q2;
  const double y = -B[q][0] / B[q][1];
  const double z = -(B[p][0] + B[p][1] * y) / B[p][2];
  for (int i = 0; i < 9; ++i) {
    const double* c = essentialBasis[i].c;
    E[i] = x * c[0] + y * c[1] + z * c[2] + c[3];
  }
}

}  // namespace

bool computeEssentialMatricesHiddenVariable(const double* firstBearings, const double* secondBearings,
                                            double* essentials, int& solutionCount) {
  EssentialBasis essentialBasis;
  buildEssentialBasis(firstBearings, secondBearings, essentialBasis);
  HiddenVariableMatrix m;
  buildHiddenVariableMatrix(essentialBasis, m);
  for (const auto& power : m.e)
    for (const auto& row : power)
      for (double v : row)
        if (!std::isfinite(v)) return false;
  reduceToThreeByThree(m);
  double determinantPolynomial[11] = {};
  addDeterminantCofactor(m, 0, 1, 2, determinantPolynomial);
  addDeterminantCofactor(m, 1, 2, 0, determinantPolynomial);
  addDeterminantCofactor(m, 2, 0, 1, determinantPolynomial);
  double roots[10];
  int count = 0;
  hartley::findRealRoots(determinantPolynomial, 10, roots, count);
  solutionCount = count;
  for (int k = 0; k < count; ++k) essentialFromRoot(m, essentialBasis, roots[k], essentials + 9 * k);
  return true;
}

}  // namespace kwarel::calibration
