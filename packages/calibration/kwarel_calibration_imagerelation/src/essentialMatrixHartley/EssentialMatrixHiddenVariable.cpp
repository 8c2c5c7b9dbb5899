/*
 * Computes essential matrices from five pairs of bearing vectors. The five epipolar equations
 * leave E = x·E0 + y·E1 + z·E2 + E3, and the determinant and trace constraints give ten cubics.
 * Hiding x in the coefficients makes a 10×10 matrix of polynomials in x; elimination shrinks it to
 * 3×3, and the real roots of its degree-10 determinant are the values for x. y, z and E follow for
 * each root. The fixed loop bounds rely on which columns each power of x can fill, so monomial
 * order and elimination must change together.
 */
#include "kwarel_calibration_imagerelation/essentialMatrixHartley/EssentialMatrixHiddenVariable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "kwarel_calibration_imagerelation/essentialMatrixHartley/sturm.h"

namespace kwarel::calibration {

namespace {

constexpr int kPowers = 5;
constexpr int kSize = 10;

// Coefficient of x^k in row r and column c; columns are 1, y, z, y², yz, z², y³, y²z, yz², z³.
struct HiddenVariableMatrix {
  // By total degree, power 1 fills columns 0 to 5, power 2 columns 0 to 2 and power 3 column 0.
  // Power 4 stays empty until the end of the reduction multiplies by x.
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
  // Clears columns 8 to 5 upwards with rows 4 to 1 as pivots, so row r ends at column r + 4. Rows
  // are not exchanged, so a zero pivot can produce non-finite values, which the solver checks for
  // before the reduction.
  for (int k = 8; k >= 5; --k) {
    const double pivot = A[k - 4][k];
    for (int i = 0; i <= k - 5; ++i) {
      const double factor = A[i][k] / pivot;
      for (int c = 0; c < k; ++c) A[i][c] -= factor * A[k - 4][c];
    }
  }
  // Clears columns 4 to 7 downwards. Each row then holds columns 0 to 3 and its own pivot, which
  // expresses entry r + 4 of E through the first four.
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

// Polynomials in (x, y, z) with 1 as a fourth homogeneous variable (indices 0 x, 1 y, 2 z, 3 one):
// only sorted index tuples carry coefficients.
struct QuadraticPolynomial {
  double c[4][4] = {};
};
struct CubicPolynomial {
  double c[4][4][4] = {};
};

QuadraticPolynomial multiply(const LinearPolynomial& a, const LinearPolynomial& b) {
  QuadraticPolynomial q;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) q.c[std::min(i, j)][std::max(i, j)] += a.c[i] * b.c[j];
  return q;
}

CubicPolynomial multiply(const QuadraticPolynomial& q, const LinearPolynomial& l) {
  CubicPolynomial r;
  for (int i = 0; i < 4; ++i)
    for (int j = i; j < 4; ++j)
      for (int k = 0; k < 4; ++k) {
        int t[3] = {i, j, k};
        std::sort(t, t + 3);
        r.c[t[0]][t[1]][t[2]] += q.c[i][j] * l.c[k];
      }
  return r;
}

void add(QuadraticPolynomial& to, const QuadraticPolynomial& q, double factor = 1.0) {
  for (int i = 0; i < 4; ++i)
    for (int j = i; j < 4; ++j) to.c[i][j] += factor * q.c[i][j];
}

void add(CubicPolynomial& to, const CubicPolynomial& p, double factor = 1.0) {
  for (int i = 0; i < 4; ++i)
    for (int j = i; j < 4; ++j)
      for (int k = j; k < 4; ++k) to.c[i][j][k] += factor * p.c[i][j][k];
}

// Column of the monomial y^ny z^nz: 1, y, z, y², yz, z², y³, y²z, yz², z³.
constexpr int kMonomialColumn[4][4] = {{0, 2, 5, 9}, {1, 4, 8, -1}, {3, 7, -1, -1}, {6, -1, -1, -1}};

// Coefficient of x^k · m_c goes to entry (k, row, c).
void placeCubic(const CubicPolynomial& p, int row, HiddenVariableMatrix& m) {
  for (int i = 0; i < 4; ++i)
    for (int j = i; j < 4; ++j)
      for (int k = j; k < 4; ++k) {
        int count[4] = {};
        ++count[i];
        ++count[j];
        ++count[k];
        // Tuple (0, 1, 3) is x·y·1: count is {1, 1, 0, 1}, so it goes to power 1, column 1. Sorted
        // tuples name each monomial once, so plain assignment is enough.
        m.e[count[0]][row][kMonomialColumn[count[1]][count[2]]] = p.c[i][j][k];
      }
}

// Row 0: det E; row 1 + 3r + c: entry (r, c) of 2·E·Eᵀ·E − tr(E·Eᵀ)·E.
void buildHiddenVariableMatrix(const EssentialBasis& essentialBasis, HiddenVariableMatrix& m) {
  const auto E = [&essentialBasis](int r, int c) -> const LinearPolynomial& { return essentialBasis[3 * r + c]; };
  CubicPolynomial det;
  for (int c = 0; c < 3; ++c) {
    const int c1 = (c + 1) % 3, c2 = (c + 2) % 3;
    QuadraticPolynomial minor = multiply(E(1, c1), E(2, c2));
    add(minor, multiply(E(1, c2), E(2, c1)), -1.0);
    add(det, multiply(minor, E(0, c)));
  }
  placeCubic(det, 0, m);
  QuadraticPolynomial trace;
  for (int i = 0; i < 9; ++i) add(trace, multiply(essentialBasis[i], essentialBasis[i]));
  for (int r = 0; r < 3; ++r) {
    // P[k] is entry (r, k) of E·Eᵀ, which makes S entry (r, c) of E·Eᵀ·E.
    QuadraticPolynomial P[3];
    for (int k = 0; k < 3; ++k)
      for (int j = 0; j < 3; ++j) add(P[k], multiply(E(r, j), E(k, j)));
    for (int c = 0; c < 3; ++c) {
      CubicPolynomial S;
      for (int k = 0; k < 3; ++k) add(S, multiply(P[k], E(k, c)));
      CubicPolynomial row;
      add(row, S, 2.0);
      add(row, multiply(trace, E(r, c)), -1.0);
      placeCubic(row, 1 + 3 * r + c, m);
    }
  }
}

// row s += f · row a over the entries a polynomial row can hold, power 0 up to pivot column p.
void addRow(HiddenVariableMatrix& m, int s, int a, double f, int p) {
  for (int c = 0; c <= p; ++c) m.e[0][s][c] += f * m.e[0][a][c];
  for (int c = 0; c < 6; ++c) m.e[1][s][c] += f * m.e[1][a][c];
  for (int c = 0; c < 3; ++c) m.e[2][s][c] += f * m.e[2][a][c];
  m.e[3][s][0] += f * m.e[3][a][0];
}

// Adds the row with the largest finite entry in column a instead of swapping rows. The sign makes
// the magnitudes add up: a pivot of −2 and a best entry of 5 give −7. It throws when no candidate
// is finite, so the solver can end in an exception as well as in false.
void strengthenPivotRow(HiddenVariableMatrix& m, int a, int power, int lastRow) {
  int best = -1;
  double largest = -1.0;
  for (int r = 0; r <= lastRow; ++r) {
    if (r == a || !std::isfinite(m.e[power][r][a])) continue;
    if (std::abs(m.e[power][r][a]) > largest) {
      largest = std::abs(m.e[power][r][a]);
      best = r;
    }
  }
  if (best < 0) throw std::runtime_error("Invalid row number");
  const double sign = m.e[power][a][a] * m.e[power][best][a] >= 0 ? 1.0 : -1.0;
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
  // Makes power 0 lower triangular from row 9 down to row 3, which also empties columns 3 to 9 of
  // rows 0 to 2.
  for (int a = 9; a >= 3; --a) {
    strengthenPivotRow(m, a, 0, a - 1);
    eliminateAbove(m, a, a, 0);
  }
  // Leaves rows 3 to 5 diagonal in columns 3 to 5 at power 0.
  eliminateBelow(m, 3, 3, 0, 5);
  eliminateBelow(m, 4, 4, 0, 5);
  // Does the same at power 1 for rows 0 to 2, then clears those columns at power 1 in rows 3 to 5.
  eliminateAbove(m, 2, 5, 1);
  eliminateAbove(m, 1, 4, 1);
  eliminateBelow(m, 0, 3, 1, 5);
  eliminateBelow(m, 1, 4, 1, 5);
  eliminateBelow(m, 2, 5, 1, 5);
  for (int j = 0; j < 3; ++j) {
    // Row j now holds its quadratic monomial only as x times a constant, and row j + 3 holds it
    // only as a constant. Subtracting f·x times row j + 3 cancels it and leaves 1, y and z; the
    // shift from k to k + 1 is the multiplication by x.
    const double f = m.e[1][j][j + 3] / m.e[0][j + 3][j + 3];
    for (int k = 3; k >= 0; --k) m.e[k + 1][j][0] -= f * m.e[k][j + 3][0];
    for (int c = 1; c <= 2; ++c)
      for (int k = 2; k >= 0; --k) m.e[k + 1][j][c] -= f * m.e[k][j + 3][c];
  }
}

// Adds column 0 of row i times the 2×2 minor of rows j and k. Powers add as indices, at most 4 + 6
// = 10, so determinant needs 11 entries that start at zero. Cyclic row orders make every sign
// positive.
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
  // At a root B·(1, y, z)ᵀ = 0, so two rows suffice. The row with the largest z coefficient
  // removes z from the others, and the one of those with the larger y coefficient gives y; large
  // divisors limit rounding error.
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

// Reads 15 doubles per image and writes 9 per root, row by row, so essentials needs room for 90.
// On false solutionCount is left untouched, and true can come with a count of 0.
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
