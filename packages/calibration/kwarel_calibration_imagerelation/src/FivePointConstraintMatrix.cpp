#include "kwarel_calibration_imagerelation/FivePointConstraintMatrix.h"

#include <array>

namespace kwarel::calibration {

namespace {

// Polynomials in x, y, z of degree at most 3, one coefficient per monomial in the column order
// of the constraint matrix. Linear polynomials use only the last four slots (x, y, z, 1),
// quadratic ones the ten slots of kQuadratic.
using Poly = std::array<double, 20>;

constexpr int kColumn[4][4][4] = {
    // [a][b][c] -> column of x^a y^b z^c (-1: not a monomial of degree ≤ 3)
    {{19, 18, 17, 16}, {15, 14, 13, -1}, {7, 6, -1, -1}, {1, -1, -1, -1}},
    {{12, 11, 10, -1}, {9, 8, -1, -1}, {3, -1, -1, -1}, {-1, -1, -1, -1}},
    {{5, 4, -1, -1}, {2, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}},
    {{0, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}, {-1, -1, -1, -1}},
};

struct Exponents {
  int a, b, c;
};
constexpr std::array<Exponents, 20> exponentTable() {
  std::array<Exponents, 20> table{};
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b)
      for (int c = 0; c < 4; ++c)
        if (kColumn[a][b][c] >= 0) table[kColumn[a][b][c]] = {a, b, c};
  return table;
}
constexpr std::array<Exponents, 20> kExponents = exponentTable();

constexpr std::array<int, 4> kLinear = {12, 15, 18, 19};
constexpr std::array<int, 10> kQuadratic = {5, 7, 9, 11, 14, 17, 12, 15, 18, 19};

constexpr int productColumn(int i, int j) {
  const Exponents& e = kExponents[i];
  const Exponents& f = kExponents[j];
  return kColumn[e.a + f.a][e.b + f.b][e.c + f.c];
}

// Adds s·p·q to out, with p linear and q linear or quadratic (its slots listed in qSlots).
template <std::size_t N>
void addProduct(const Poly& p, const Poly& q, const std::array<int, N>& qSlots, double s, Poly& out) {
  for (int i : kLinear) {
    const double pi = s * p[i];
    for (int j : qSlots) out[productColumn(i, j)] += pi * q[j];
  }
}

}  // namespace

void fivePointConstraintMatrix(const double* basis, FivePointCoefficients& coefficients) {
  // E(r, c) as a linear polynomial.
  Poly E[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      E[r][c].fill(0.0);
      const int k = 3 * r + c;
      E[r][c][12] = basis[k];
      E[r][c][15] = basis[9 + k];
      E[r][c][18] = basis[18 + k];
      E[r][c][19] = basis[27 + k];
    }

  // E·Eᵀ (quadratic, symmetric) and its trace.
  Poly EEt[3][3];
  for (int r = 0; r < 3; ++r)
    for (int c = r; c < 3; ++c) {
      EEt[r][c].fill(0.0);
      for (int k = 0; k < 3; ++k) addProduct(E[r][k], E[c][k], kLinear, 1.0, EEt[r][c]);
    }
  for (int r = 1; r < 3; ++r)
    for (int c = 0; c < r; ++c) EEt[r][c] = EEt[c][r];
  Poly trace{};
  for (int j : kQuadratic) trace[j] = EEt[0][0][j] + EEt[1][1][j] + EEt[2][2][j];

  coefficients.setZero();

  // det E along the first row, from the 2 × 2 minors of rows 1 and 2.
  Poly det{};
  for (int c = 0; c < 3; ++c) {
    const int c1 = (c + 1) % 3;
    const int c2 = (c + 2) % 3;
    Poly minor{};
    addProduct(E[1][c1], E[2][c2], kLinear, 1.0, minor);
    addProduct(E[1][c2], E[2][c1], kLinear, -1.0, minor);
    addProduct(E[0][c], minor, kQuadratic, 1.0, det);
  }
  for (int m = 0; m < 20; ++m) coefficients(0, m) = det[m];

  // T = 2·(E·Eᵀ)·E − tr(E·Eᵀ)·E, rows 1 + r + 3c.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      Poly t{};
      for (int k = 0; k < 3; ++k) addProduct(E[k][c], EEt[r][k], kQuadratic, 2.0, t);
      addProduct(E[r][c], trace, kQuadratic, -1.0, t);
      for (int m = 0; m < 20; ++m) coefficients(1 + r + 3 * c, m) = t[m];
    }
}

}  // namespace kwarel::calibration
