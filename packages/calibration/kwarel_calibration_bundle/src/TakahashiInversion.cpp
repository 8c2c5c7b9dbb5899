/*
 * Computes chosen entries of the inverse of a sparse symmetric matrix without forming the whole
 * inverse. The matrix is factored as L D L^T under a permutation, and the inverse Z is filled from
 * the last column to the first, at the positions where L or its transpose holds an entry. A column
 * needs values from the columns after it, so the backward order is essential. The wanted pattern
 * is then read out of Z through the permutation.
 */
#include "kwarel_calibration_bundle/IMatrixInversion.h"

#include <Eigen/SparseCore>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "LdltFactor.h"

namespace kwarel::calibration {

namespace {

// One column of Z: rows ascending with their values.
struct Column {
  // Strictly ascending, because the lookups below are binary searches; values[k] belongs to
  // rows[k].
  std::vector<int> rows;
  std::vector<double> values;
  // Null when the row is not stored. The pointer holds until set inserts a row, which may move the
  // values.
  double* find(int row) {
    const auto it = std::lower_bound(rows.begin(), rows.end(), row);
    if (it == rows.end() || *it != row) return nullptr;
    return &values[static_cast<std::size_t>(it - rows.begin())];
  }
  // A row that is not stored reads as 0, so a sum may run over rows this column lacks.
  double at(int row) const {
    const auto it = std::lower_bound(rows.begin(), rows.end(), row);
    return it == rows.end() || *it != row ? 0.0 : values[static_cast<std::size_t>(it - rows.begin())];
  }
  void set(int row, double value) {
    const auto it = std::lower_bound(rows.begin(), rows.end(), row);
    const auto k = static_cast<std::size_t>(it - rows.begin());
    if (it != rows.end() && *it == row) {
      values[k] = value;
    } else {
      rows.insert(it, row);
      values.insert(values.begin() + static_cast<std::ptrdiff_t>(k), value);
    }
  }
};

}  // namespace

bool TakahashiInversion::invert(const SparseMatrixD& a, std::uint64_t nullDirections, const SparsePattern& pattern,
                                SparseMatrixD& result) const {
  LdltFactor factor;
  // A failed factorisation leaves result as the caller passed it.
  if (!factor.compute(a, nullDirections)) return false;
  const int n = static_cast<int>(a.rows());
  const SparseMatrixD& l = factor.l;
  const Eigen::VectorXd& d = factor.d;
  const Eigen::VectorXi& perm = factor.perm;
  // Strictly lower columns of L.
  std::vector<std::vector<std::pair<int, double>>> ls(static_cast<std::size_t>(n));
  std::vector<std::vector<int>> upperRows(static_cast<std::size_t>(n));  // rows j < i with L(i, j) stored
  for (int c = 0; c < n; ++c)
    for (SparseMatrixD::InnerIterator it(l, c); it; ++it)
      if (it.row() > c) {
        // The diagonal is left out: the recurrence takes it as one, with the pivots held in d.
        ls[static_cast<std::size_t>(c)].emplace_back(static_cast<int>(it.row()), it.value());
        upperRows[static_cast<std::size_t>(it.row())].push_back(c);
      }
  // The rows of Z are fixed before a value is computed: the pattern of L plus its transpose, so
  // the filling below writes in place.
  std::vector<Column> z(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    Column& col = z[static_cast<std::size_t>(i)];
    for (const int j : upperRows[static_cast<std::size_t>(i)]) col.rows.push_back(j);
    col.rows.push_back(i);
    for (const auto& [r, v] : ls[static_cast<std::size_t>(i)]) col.rows.push_back(r);
    std::sort(col.rows.begin(), col.rows.end());
    col.values.assign(col.rows.size(), 0.0);
  }
  // Z(i, j) = -sum of L(r, i) Z(r, j) over r > i, then Z(i, i) = 1 / d(i) - sum of L(r, i) Z(r,
  // i). With L(1, 0) = 0.5 and d = (4, 2): Z(1, 1) = 0.5, Z(0, 1) = -0.25, Z(0, 0) = 0.25 + 0.125
  // = 0.375.
  for (int i = n - 1; i >= 0; --i) {
    const auto& lcol = ls[static_cast<std::size_t>(i)];
    const auto m = static_cast<int>(lcol.size());
    // Collects the results apart from z, so the threads below only read z and each writes its own
    // slot.
    std::vector<double> t(static_cast<std::size_t>(m), 0.0);
#pragma omp parallel for schedule(dynamic, 60) if (m > 120)
    for (int k = 0; k < m; ++k) {
      const Column& zj = z[static_cast<std::size_t>(lcol[static_cast<std::size_t>(k)].first)];
      double sum = 0.0;
      for (const auto& [r, v] : lcol) sum += v * zj.at(r);
      t[static_cast<std::size_t>(k)] = -sum;
    }
    Column& zi = z[static_cast<std::size_t>(i)];
    // find cannot return null here, since column i was seeded with these very rows.
    for (int k = 0; k < m; ++k) *zi.find(lcol[static_cast<std::size_t>(k)].first) = t[static_cast<std::size_t>(k)];
    double sum = 0.0;
    for (int k = 0; k < m; ++k) sum += lcol[static_cast<std::size_t>(k)].second * t[static_cast<std::size_t>(k)];
    *zi.find(i) = 1.0 / d[i] - sum;
    // Mirrors the value across the diagonal, since earlier columns read Z(i, j) from column j.
    for (int k = 0; k < m; ++k) z[static_cast<std::size_t>(lcol[static_cast<std::size_t>(k)].first)].set(i, t[static_cast<std::size_t>(k)]);
  }
  // Values at the wanted positions, mapped back to the indices of A. A position outside the
  // filled structure goes to the pending list and takes one step of the recurrence afterwards.
  std::vector<Eigen::Triplet<double>> entries;
  struct Pending {
    std::int64_t row;
    std::int64_t column;
    std::size_t place;
  };
  std::vector<Pending> pending;
  for (int c = 0; c < pattern.outerSize(); ++c)
    for (SparsePattern::InnerIterator it(pattern, c); it; ++it) {
      // perm takes an index of A to its place in the factor, the ordering z uses.
      const int pr = perm[it.row()];
      const int pc = perm[c];
      double value = 0.0;
      if (const double* stored = z[static_cast<std::size_t>(pc)].find(pr))
        value = *stored;
      else
        pending.push_back({pr, pc, entries.size()});
      entries.emplace_back(static_cast<int>(it.row()), c, value);
    }
  std::vector<double> pendingValues(pending.size(), 0.0);
  const auto pendingCount = static_cast<std::int64_t>(pending.size());
#pragma omp parallel for schedule(dynamic, 1) if (pendingCount > 200 && n > 1000)
  for (std::int64_t q = 0; q < pendingCount; ++q) {
    const Pending& record = pending[static_cast<std::size_t>(q)];
    const Column& zc = z[static_cast<std::size_t>(record.column)];
    double value = 0.0;
    for (const auto& [r, v] : ls[static_cast<std::size_t>(record.row)]) value -= v * zc.at(r);
    pendingValues[static_cast<std::size_t>(q)] = value;
  }
  for (std::size_t q = 0; q < pending.size(); ++q) {
    const Eigen::Triplet<double>& e = entries[pending[q].place];
    // A triplet cannot be changed in place, so the placeholder is replaced whole, keeping its
    // indices of A.
    entries[pending[q].place] = Eigen::Triplet<double>(e.row(), e.col(), pendingValues[q]);
  }
  result.resize(n, n);
  result.setFromTriplets(entries.begin(), entries.end());
  return true;
}

}  // namespace kwarel::calibration
