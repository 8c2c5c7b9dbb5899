/*
 * Computes wanted entries of the inverse or pseudo-inverse of a sparse matrix, with
 * interchangeable methods that create selects by name. The two orthogonal decompositions factorise
 * once and then solve for blocks of unit vectors in parallel through invertByColumnBlocks. The
 * diagonal method works from an LDLT factor and produces no off-diagonal entries.
 */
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

// Returns a name that create accepts. Null directions rule out Takahashi, and a density of exactly
// 0.05 already goes to the dense method.
std::string IMatrixInversion::chooseType(std::uint64_t nullDirections, double density) {
  if (nullDirections == 0) return "Takahashi";
  return density < 0.05 ? "SparseCOD" : "DenseCOD";
}

namespace {

// Columns of the (pseudo-)inverse in blocks of right-hand sides, kept at the wanted positions
// where they are not exactly zero. A block of columns in which the pattern stores nothing is not
// solved, so its columns of the result stay as they were; every other block replaces them.
template <class Solve>
void invertByColumnBlocks(Eigen::Index n, const SparsePattern& pattern, const Solve& solve, SparseMatrixD& result) {
  // The result must already have its full dimensions, because the blocks are assigned into
  // existing columns and nothing here resizes it.
  if (!result.isCompressed()) result.makeCompressed();
  result.reserve(pattern.nonZeros());
  const int columns = static_cast<int>(pattern.cols());
  const int w = inversionBlockWidth(columns);
  // Rounded up so that a remainder gets its own block: 10 columns at width 4 make 3 blocks, the
  // last one 2 wide.
  const int blocks = static_cast<int>(std::ceil(static_cast<double>(columns) / w));
  // An exception (memory exhausted) must not leave the OpenMP loop, which would end the program:
  // the first one is kept and thrown again after the loop.
  std::exception_ptr failure;
#pragma omp parallel for schedule(static)
  for (int b = 0; b < blocks; ++b) {
    try {
      const int first = b * w;
      const int width = std::min(w, columns - first);
      bool stored = false;
      // The iterator converts to true if the column stores at least one entry, and the search
      // stops at the first such column.
      for (int c = first; c < first + width && !stored; ++c) stored = SparsePattern::InnerIterator(pattern, c);
      if (!stored) continue;
      Eigen::MatrixXd e = Eigen::MatrixXd::Zero(n, width);
      // Column k is the unit vector for matrix column first + k, so the solution holds columns
      // first, first + 1 and so on of the inverse.
      for (int k = 0; k < width; ++k) e(first + k, k) = 1.0;
      const Eigen::MatrixXd x = solve(e);
      const Eigen::Matrix<bool, Eigen::Dynamic, Eigen::Dynamic> wanted =
          Eigen::Matrix<bool, Eigen::Dynamic, Eigen::Dynamic>(pattern.middleCols(first, width));
      SparseMatrixD s(n, width);
      std::vector<Eigen::Triplet<double>> kept;
      for (int k = 0; k < width; ++k)
        for (Eigen::Index row = 0; row < wanted.rows(); ++row)
          if (wanted(row, k) && x(row, k) != 0.0) kept.emplace_back(static_cast<int>(row), k, x(row, k));
      s.setFromTriplets(kept.begin(), kept.end());
#pragma omp critical
      // Assigning columns of a sparse matrix can move the storage of other columns, so one thread
      // at a time may do it.
      result.middleCols(first, width) = s;
    } catch (...) {
#pragma omp critical(kwarel_inversion_failure)
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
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
  // Must be set before compute, which uses the resulting rank to build the decomposition. It is
  // relative to the largest pivot: n = 1000 gives about 4.4e-13. The rank comes from this test
  // alone, not from the caller's count of null directions.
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

  void compute(const SparseMatrixD& a, std::uint64_t nullDirections) {
    firstQR.analyzePattern(a);
    firstQR.factorize(a);
    if (firstQR.info() != Eigen::Success) return;
    n = static_cast<int>(a.cols());
    // The smaller rank wins: with n = 10, 7 null directions and a numerical rank of 4, it is 3. At
    // full rank the second factorisation is skipped and solve uses the first one directly.
    rank = std::min(n - static_cast<int>(nullDirections), static_cast<int>(firstQR.rank()));
    if (rank >= n) return;
    reversalN.resize(n);
    // Reversing rows and columns turns the lower trapezoidal R1ᵀ into a matrix with at most n -
    // rank entries below the diagonal in a column. For n = 4 and rank = 3, entry (0, 2) of R lands
    // at (1, 2).
    for (int i = 0; i < n; ++i) reversalN[i] = n - 1 - i;
    reversalRank.resize(std::max(rank, 0));
    for (int i = 0; i < rank; ++i) reversalRank[i] = rank - 1 - i;
    // With a threshold of zero no column is set aside as dependent; the rank has already been
    // decided above.
    secondQR.setPivotThreshold(0.0);
    // M = J_n R1ᵀ J_rank, R1 the leading rank rows of R.
    const SparseMatrixD r = firstQR.matrixR();
    std::vector<Eigen::Triplet<double>> entries;
    for (int c = 0; c < r.outerSize(); ++c)
      for (SparseMatrixD::InnerIterator it(r, c); it; ++it)
        if (it.row() < rank) entries.emplace_back(reversalN[c], reversalRank[it.row()], it.value());
    SparseMatrixD m(n, std::max(rank, 0));
    m.setFromTriplets(entries.begin(), entries.end());
    m.makeCompressed();
    secondQR.analyzePattern(m);
    secondQR.factorize(m);
    if (secondQR.info() != Eigen::Success) return;
    t = SparseMatrixD(secondQR.matrixR()).topRows(rank);
    t.makeCompressed();
  }

  bool firstSucceeded() const { return firstQR.info() == Eigen::Success; }
  bool secondSucceeded() const { return secondQR.info() == Eigen::Success; }

  // Reads the decomposition only: several threads may solve at once.
  Eigen::MatrixXd solve(const Eigen::MatrixXd& b) const {
    if (rank >= n) return firstQR.solve(b);
    // Rows of y from rank onwards are not used below, which is the least-squares part of the
    // solve.
    const Eigen::MatrixXd y = firstQR.matrixQ().transpose() * b;
    const auto& p2 = secondQR.colsPermutation().indices();
    // p2[k] is the column of M that was moved to position k; q is the inverse lookup, from column
    // to position.
    std::vector<int> q(static_cast<std::size_t>(rank), 0);
    for (int k = 0; k < rank; ++k) q[static_cast<std::size_t>(p2[k])] = k;
    Eigen::MatrixXd g(rank, b.cols());
    for (int i = 0; i < rank; ++i) g.row(q[static_cast<std::size_t>(reversalRank[i])]) = y.row(i);
    // Tᵀ W = G by forward substitution over T's stored columns.
    Eigen::MatrixXd w = Eigen::MatrixXd::Zero(n, b.cols());
    // Column j of T is row j of Tᵀ, so row j of w needs only the rows before it. Rows of w from
    // rank onwards stay zero, which gives the solution of minimum norm.
    for (int j = 0; j < rank; ++j) {
      Eigen::RowVectorXd sum = g.row(j);
      double diagonal = 0.0;
      for (SparseMatrixD::InnerIterator it(t, j); it; ++it) {
        if (it.row() < j)
          sum -= it.value() * w.row(it.row());
        else if (it.row() == j)
          diagonal = it.value();
      }
      w.row(j) = sum / diagonal;
    }
    const Eigen::MatrixXd v = secondQR.matrixQ() * w;
    const auto& p1 = firstQR.colsPermutation().indices();
    Eigen::MatrixXd x(n, b.cols());
    // Undoes the reversal and then the column permutation of the first factorisation, putting the
    // rows back in the order of A.
    for (int i = 0; i < n; ++i) x.row(p1[reversalN[i]]) = v.row(i);
    return x;
  }

  QR firstQR;
  QR secondQR;
  SparseMatrixD t;
  Eigen::VectorXi reversalN;
  Eigen::VectorXi reversalRank;
  int rank = 0;
  int n = 0;
};

}  // namespace

bool SparseCODInversion::invert(const SparseMatrixD& a, std::uint64_t nullDirections, const SparsePattern& pattern,
                                SparseMatrixD& result) const {
  SparseCompleteOrthogonalDecomposition decomposition;
  decomposition.compute(a, nullDirections);
  // The second factorisation is consulted only below full rank, since otherwise it was never
  // computed. On failure the result is left as it was.
  if (!decomposition.firstSucceeded() || (decomposition.rank != decomposition.n && !decomposition.secondSucceeded()))
    return false;
  invertByColumnBlocks(
      static_cast<int>(a.cols()), pattern,
      [&decomposition](const Eigen::MatrixXd& b) { return decomposition.solve(b); }, result);
  return true;
}


// Takes each diagonal entry from a solve with L: y = L⁻¹ e_k, then the sum of y² / d. For A = (4
// 2; 2 3), d = (4, 2) and L has 0.5 below its diagonal; k = 0 gives y = (1, -0.5) and 1/4 + 0.25/2
// = 0.375.
bool DiagonalOnlyInversion::invert(const SparseMatrixD& a, std::uint64_t nullDirections, const SparsePattern& pattern,
                                   SparseMatrixD& result) const {
  LdltFactor factor;
  if (!factor.compute(a, nullDirections)) return false;
  const int n = static_cast<int>(a.rows());
  const SparseMatrixD& l = factor.l;
  const Eigen::VectorXd& d = factor.d;
  Eigen::VectorXi inverse(n);
  // perm gives the position of a matrix index in the factor; inverse leads from factor position k
  // back to index i.
  for (int i = 0; i < n; ++i) inverse[factor.perm[i]] = i;
  Eigen::VectorXd v = Eigen::VectorXd::Zero(n);
#pragma omp parallel for schedule(dynamic, 1)
  for (int k = 0; k < n; ++k) {
    const int i = inverse[k];
    // An index whose diagonal is not in the pattern is not solved for and keeps the value 0.
    if (i >= pattern.rows() || i >= pattern.cols() || !pattern.coeff(i, i)) continue;
    Eigen::VectorXd y = Eigen::VectorXd::Zero(n);
    y[k] = 1.0;
    // L is lower triangular, so y is zero before k and the substitution can start there. Early
    // columns therefore cost more, which the dynamic schedule evens out.
    for (int c = k; c < n; ++c) {
      if (y[c] == 0.0) continue;
      for (SparseMatrixD::InnerIterator it(l, c); it; ++it)
        if (it.row() > c) y[it.row()] -= it.value() * y[c];
    }
    v[i] = (y.array().square() / d.array()).sum();
  }
  // Discards the former contents; unlike the block methods, nothing of the old result remains.
  result.resize(n, n);
  std::vector<Eigen::Triplet<double>> diagonal;
  for (int i = 0; i < n; ++i) diagonal.emplace_back(i, i, v[i]);
  result.setFromTriplets(diagonal.begin(), diagonal.end());
  return true;
}

}  // namespace kwarel::calibration
