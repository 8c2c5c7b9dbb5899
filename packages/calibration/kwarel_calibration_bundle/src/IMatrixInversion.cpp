#include "kwarel_calibration_bundle/IMatrixInversion.h"

#include <Eigen/Dense>
#include <Eigen/QR>
#include <Eigen/SparseCholesky>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace kwarel::calibration {

std::unique_ptr<IMatrixInversion> IMatrixInversion::create(const std::string& name) {
  if (name == "DenseCOD") return std::make_unique<DenseCODInversion>();
  if (name == "DiagonalOnly") return std::make_unique<DiagonalOnlyInversion>();
  if (name == "Takahashi") return std::make_unique<TakahashiInversion>();
  throw std::runtime_error("Unknown type " + name + " for class IMatrixInversion");
}

std::string IMatrixInversion::chooseType(std::uint64_t nullDirections, double /*density*/) {
  // The sparse rank-revealing strategy is not part of this build: rank-deficient matrices go to
  // the dense decomposition whatever their density.
  return nullDirections == 0 ? "Takahashi" : "DenseCOD";
}

int DenseCODInversion::blockWidth(int columns) { return std::max(4, 30000 / std::max(1, columns)); }

bool DenseCODInversion::invert(const SparseMatrixD& a, std::uint64_t, const SparsePattern& pattern,
                               SparseMatrixD& result) const {
  const Eigen::Index n = a.rows();
  if (n == 0) {
    result.resize(0, 0);
    return true;
  }
  const Eigen::MatrixXd m = Eigen::MatrixXd(a);
  Eigen::CompleteOrthogonalDecomposition<Eigen::MatrixXd> cod;
  cod.setThreshold(static_cast<double>(n) * std::ldexp(1.0, -51));
  cod.compute(m);
  const int columns = static_cast<int>(pattern.cols());
  const int w = blockWidth(columns);
  const int blocks = static_cast<int>(std::ceil(static_cast<double>(columns) / w));
  std::vector<std::vector<Eigen::Triplet<double>>> parts(static_cast<std::size_t>(blocks));
#pragma omp parallel for schedule(static)
  for (int b = 0; b < blocks; ++b) {
    const int first = b * w;
    const int width = std::min(w, columns - first);
    bool wanted = false;
    for (int c = first; c < first + width && !wanted; ++c)
      for (SparsePattern::InnerIterator it(pattern, c); it; ++it) wanted |= it.value();
    if (!wanted) continue;
    Eigen::MatrixXd e = Eigen::MatrixXd::Zero(n, width);
    for (int k = 0; k < width; ++k) e(first + k, k) = 1.0;
    const Eigen::MatrixXd x = cod.solve(e);
    for (int k = 0; k < width; ++k)
      for (SparsePattern::InnerIterator it(pattern, first + k); it; ++it) {
        const double v = x(it.row(), k);
        if (it.value() && v != 0.0) parts[static_cast<std::size_t>(b)].emplace_back(it.row(), first + k, v);
      }
  }
  std::vector<Eigen::Triplet<double>> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  result.resize(n, n);
  result.setFromTriplets(all.begin(), all.end());
  return true;
}

bool DiagonalOnlyInversion::invert(const SparseMatrixD& a, std::uint64_t nullDirections, const SparsePattern& pattern,
                                   SparseMatrixD& result) const {
  if (nullDirections != 0) return false;
  Eigen::SimplicialLDLT<SparseMatrixD> ldlt(a);
  if (ldlt.info() != Eigen::Success) return false;
  const int n = static_cast<int>(a.rows());
  const SparseMatrixD l = ldlt.matrixL();
  const Eigen::VectorXd d = ldlt.vectorD();
  const auto& p = ldlt.permutationP();
  Eigen::VectorXi inverse(n);
  for (int i = 0; i < n; ++i) inverse[p.indices()[i]] = i;
  Eigen::VectorXd v = Eigen::VectorXd::Zero(n);
#pragma omp parallel for schedule(dynamic, 1)
  for (int k = 0; k < n; ++k) {
    const int i = inverse[k];
    if (i >= pattern.rows() || i >= pattern.cols() || !pattern.coeff(i, i)) continue;
    Eigen::VectorXd y = Eigen::VectorXd::Zero(n);
    y[k] = 1.0;
    for (int c = k; c < n; ++c) {
      if (y[c] == 0.0) continue;
      for (SparseMatrixD::InnerIterator it(l, c); it; ++it)
        if (it.row() > c) y[it.row()] -= it.value() * y[c];
    }
    v[i] = (y.array().square() / d.array()).sum();
  }
  result.resize(n, n);
  std::vector<Eigen::Triplet<double>> diagonal;
  for (int i = 0; i < n; ++i) diagonal.emplace_back(i, i, v[i]);
  result.setFromTriplets(diagonal.begin(), diagonal.end());
  return true;
}

namespace {

// One column of Z: rows ascending with their values.
struct Column {
  std::vector<int> rows;
  std::vector<double> values;
  double* find(int row) {
    const auto it = std::lower_bound(rows.begin(), rows.end(), row);
    if (it == rows.end() || *it != row) return nullptr;
    return &values[static_cast<std::size_t>(it - rows.begin())];
  }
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
  if (nullDirections != 0) return false;
  Eigen::SimplicialLDLT<SparseMatrixD> ldlt(a);
  if (ldlt.info() != Eigen::Success) return false;
  const int n = static_cast<int>(a.rows());
  const SparseMatrixD l = ldlt.matrixL();
  const Eigen::VectorXd d = ldlt.vectorD();
  const auto& perm = ldlt.permutationP();  // index i of A is index perm(i) of the factor
  // Strictly lower columns of L.
  std::vector<std::vector<std::pair<int, double>>> ls(static_cast<std::size_t>(n));
  std::vector<std::vector<int>> upperRows(static_cast<std::size_t>(n));  // rows j < i with L(i, j) stored
  for (int c = 0; c < n; ++c)
    for (SparseMatrixD::InnerIterator it(l, c); it; ++it)
      if (it.row() > c) {
        ls[static_cast<std::size_t>(c)].emplace_back(static_cast<int>(it.row()), it.value());
        upperRows[static_cast<std::size_t>(it.row())].push_back(c);
      }
  std::vector<Column> z(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    Column& col = z[static_cast<std::size_t>(i)];
    for (const int j : upperRows[static_cast<std::size_t>(i)]) col.rows.push_back(j);
    col.rows.push_back(i);
    for (const auto& [r, v] : ls[static_cast<std::size_t>(i)]) col.rows.push_back(r);
    std::sort(col.rows.begin(), col.rows.end());
    col.values.assign(col.rows.size(), 0.0);
  }
  for (int i = n - 1; i >= 0; --i) {
    const auto& lcol = ls[static_cast<std::size_t>(i)];
    const auto m = static_cast<int>(lcol.size());
    std::vector<double> t(static_cast<std::size_t>(m), 0.0);
#pragma omp parallel for schedule(static) if (m > 120)
    for (int k = 0; k < m; ++k) {
      const Column& zj = z[static_cast<std::size_t>(lcol[static_cast<std::size_t>(k)].first)];
      double sum = 0.0;
      for (const auto& [r, v] : lcol) sum += v * zj.at(r);
      t[static_cast<std::size_t>(k)] = -sum;
    }
    Column& zi = z[static_cast<std::size_t>(i)];
    for (int k = 0; k < m; ++k) *zi.find(lcol[static_cast<std::size_t>(k)].first) = t[static_cast<std::size_t>(k)];
    double sum = 0.0;
    for (int k = 0; k < m; ++k) sum += lcol[static_cast<std::size_t>(k)].second * t[static_cast<std::size_t>(k)];
    *zi.find(i) = 1.0 / d[i] - sum;
    for (int k = 0; k < m; ++k) z[static_cast<std::size_t>(lcol[static_cast<std::size_t>(k)].first)].set(i, t[static_cast<std::size_t>(k)]);
  }
  // Values at the wanted positions, mapped back to the indices of A.
  std::vector<Eigen::Triplet<double>> entries;
  for (int c = 0; c < pattern.outerSize(); ++c)
    for (SparsePattern::InnerIterator it(pattern, c); it; ++it) {
      const int pr = perm.indices()[it.row()];
      const int pc = perm.indices()[c];
      Column& zc = z[static_cast<std::size_t>(pc)];
      double value = 0.0;
      if (const double* stored = zc.find(pr)) {
        value = *stored;
      } else {
        // Outside the filled structure: one step of the recurrence over the stored entries.
        for (const auto& [r, v] : ls[static_cast<std::size_t>(pr)]) value -= v * zc.at(r);
      }
      entries.emplace_back(static_cast<int>(it.row()), c, value);
    }
  result.resize(n, n);
  result.setFromTriplets(entries.begin(), entries.end());
  return true;
}

}  // namespace kwarel::calibration
