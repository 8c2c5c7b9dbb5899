#include "kwarel_calibration_bundle/IMatrixInversion.h"

#include "InversionBlockWidth.h"
#include "LdltFactor.h"

#include <Eigen/Dense>
#include <Eigen/QR>
#include <Eigen/SparseCholesky>
#include <Eigen/SparseQR>
#include <Eigen/OrderingMethods>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

namespace kwarel::calibration {

std::unique_ptr<IMatrixInversion> IMatrixInversion::create(const std::string& name) {
  if (name == "DenseCOD") return std::make_unique<DenseCODInversion>();
  if (name == "SparseCOD") return std::make_unique<SparseCODInversion>();
  if (name == "DiagonalOnly") return std::make_unique<DiagonalOnlyInversion>();
  if (name == "Takahashi") return std::make_unique<TakahashiInversion>();
  throw std::runtime_error("Unknown type " + name + " for class IMatrixInversion");
}

std::string IMatrixInversion::chooseType(std::uint64_t nullDirections, double density) {
  if (nullDirections == 0) return "Takahashi";
  return density < 0.05 ? "SparseCOD" : "DenseCOD";
}

namespace {

// Columns of the (pseudo-)inverse in blocks of right-hand sides, kept at the wanted positions
// where they are not exactly zero.
template <class Solve>
void invertByColumnBlocks(Eigen::Index n, const SparsePattern& pattern, const Solve& solve, SparseMatrixD& result) {
  const int columns = static_cast<int>(pattern.cols());
  const int w = inversionBlockWidth(columns);
  const int blocks = static_cast<int>(std::ceil(static_cast<double>(columns) / w));
  std::vector<std::vector<Eigen::Triplet<double>>> parts(static_cast<std::size_t>(blocks));
  // A block of columns in which the pattern stores nothing is not solved; its columns of the
  // result stay as they were. Every other block replaces its columns.
  std::vector<char> solved(static_cast<std::size_t>(blocks), 0);
  // An exception (memory exhausted) must not leave the OpenMP loop, which would end the program:
  // the first one is kept and thrown again after the loop.
  std::exception_ptr failure;
#pragma omp parallel for schedule(static)
  for (int b = 0; b < blocks; ++b) {
    try {
      const int first = b * w;
      const int width = std::min(w, columns - first);
      bool stored = false;
      for (int c = first; c < first + width && !stored; ++c) stored = SparsePattern::InnerIterator(pattern, c);
      if (!stored) continue;
      solved[static_cast<std::size_t>(b)] = 1;
      Eigen::MatrixXd e = Eigen::MatrixXd::Zero(n, width);
      for (int k = 0; k < width; ++k) e(first + k, k) = 1.0;
      const Eigen::MatrixXd x = solve(e);
      for (int k = 0; k < width; ++k)
        for (SparsePattern::InnerIterator it(pattern, first + k); it; ++it) {
          const double v = x(it.row(), k);
          if (it.value() && v != 0.0) parts[static_cast<std::size_t>(b)].emplace_back(it.row(), first + k, v);
        }
    } catch (...) {
#pragma omp critical(kwarel_inversion_failure)
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  std::vector<Eigen::Triplet<double>> all;
  if (result.rows() == n && result.cols() == n) {
    for (int c = 0; c < result.outerSize(); ++c)
      if (!solved[static_cast<std::size_t>(c / w)])
        for (SparseMatrixD::InnerIterator it(result, c); it; ++it) all.emplace_back(it.row(), c, it.value());
  } else {
    result.resize(n, n);
  }
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  result.setFromTriplets(all.begin(), all.end());
}

}  // namespace

// A matrix without columns would divide by zero; it has no block to size anyway.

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
  invertByColumnBlocks(n, pattern, [&cod](const Eigen::MatrixXd& e) { return Eigen::MatrixXd(cod.solve(e)); }, result);
  return true;
}

namespace {

// A P1 = Q1 R and, for a rank-deficient A, J_n R1ᵀ J_rank P2 = Q2 (T; 0): the minimum-norm
// least-squares solve of A with the rows of R below the rank taken as zero.
class SparseCompleteOrthogonalDecomposition {
 public:
  using QR = Eigen::SparseQR<SparseMatrixD, Eigen::COLAMDOrdering<int>>;

  // False when a factorisation fails.
  bool compute(const SparseMatrixD& a, std::uint64_t nullDirections) {
    first_.compute(a);
    if (first_.info() != Eigen::Success) return false;
    n_ = static_cast<int>(a.cols());
    rank_ = std::min(n_ - static_cast<int>(nullDirections), static_cast<int>(first_.rank()));
    if (rank_ >= n_) return true;
    // M = J_n R1ᵀ J_rank, R1 the leading rank rows of R.
    const SparseMatrixD r = first_.matrixR();
    std::vector<Eigen::Triplet<double>> entries;
    for (int c = 0; c < r.outerSize(); ++c)
      for (SparseMatrixD::InnerIterator it(r, c); it; ++it)
        if (it.row() < rank_) entries.emplace_back(n_ - 1 - c, rank_ - 1 - static_cast<int>(it.row()), it.value());
    SparseMatrixD m(n_, std::max(rank_, 0));
    m.setFromTriplets(entries.begin(), entries.end());
    m.makeCompressed();
    second_.setPivotThreshold(0.0);
    second_.compute(m);
    if (second_.info() != Eigen::Success) return false;
    t_ = SparseMatrixD(second_.matrixR()).topRows(rank_);
    t_.makeCompressed();
    const auto& p2 = second_.colsPermutation().indices();
    q_.assign(static_cast<std::size_t>(rank_), 0);
    for (int k = 0; k < rank_; ++k) q_[static_cast<std::size_t>(p2[k])] = k;
    return true;
  }

  // Reads the decomposition only: several threads may solve at once.
  Eigen::MatrixXd solve(const Eigen::MatrixXd& b) const {
    if (rank_ >= n_) return first_.solve(b);
    const Eigen::MatrixXd y = first_.matrixQ().transpose() * b;
    Eigen::MatrixXd g(rank_, b.cols());
    for (int i = 0; i < rank_; ++i) g.row(q_[static_cast<std::size_t>(rank_ - 1 - i)]) = y.row(i);
    // Tᵀ W = G by forward substitution over T's stored columns.
    Eigen::MatrixXd w = Eigen::MatrixXd::Zero(n_, b.cols());
    for (int j = 0; j < rank_; ++j) {
      Eigen::RowVectorXd sum = g.row(j);
      double diagonal = 0.0;
      for (SparseMatrixD::InnerIterator it(t_, j); it; ++it) {
        if (it.row() < j)
          sum -= it.value() * w.row(it.row());
        else if (it.row() == j)
          diagonal = it.value();
      }
      w.row(j) = sum / diagonal;
    }
    const Eigen::MatrixXd v = second_.matrixQ() * w;
    const auto& p1 = first_.colsPermutation().indices();
    Eigen::MatrixXd x(n_, b.cols());
    for (int i = 0; i < n_; ++i) x.row(p1[n_ - 1 - i]) = v.row(i);
    return x;
  }

 private:
  QR first_;
  QR second_;
  SparseMatrixD t_;
  std::vector<int> q_;  // inverse of the second permutation
  int rank_ = 0;
  int n_ = 0;
};

}  // namespace

bool SparseCODInversion::invert(const SparseMatrixD& a, std::uint64_t nullDirections, const SparsePattern& pattern,
                                SparseMatrixD& result) const {
  SparseCompleteOrthogonalDecomposition decomposition;
  if (!decomposition.compute(a, nullDirections)) return false;
  invertByColumnBlocks(
      static_cast<int>(a.cols()), pattern,
      [&decomposition](const Eigen::MatrixXd& b) { return decomposition.solve(b); }, result);
  return true;
}


bool DiagonalOnlyInversion::invert(const SparseMatrixD& a, std::uint64_t nullDirections, const SparsePattern& pattern,
                                   SparseMatrixD& result) const {
  LdltFactor factor;
  if (!factor.compute(a, nullDirections)) return false;
  const int n = static_cast<int>(a.rows());
  const SparseMatrixD& l = factor.l;
  const Eigen::VectorXd& d = factor.d;
  Eigen::VectorXi inverse(n);
  for (int i = 0; i < n; ++i) inverse[factor.perm[i]] = i;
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

}  // namespace kwarel::calibration
