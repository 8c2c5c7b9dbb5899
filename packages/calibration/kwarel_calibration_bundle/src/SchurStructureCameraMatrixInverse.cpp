/*
 * Computes covariances from a normal matrix that holds the 3x3 point blocks first and the camera
 * parameters after them. The points are eliminated with the Schur complement, the smaller camera
 * system is inverted by a strategy chosen from its density and null directions, and each requested
 * point's covariance is then recovered from that inverse. schurStructureCameraMatrixInverse runs
 * these steps in order; the block inversion and the point recovery are parallel and write only to
 * columns of their own block.
 */
#include "kwarel_calibration_bundle/SchurStructureCameraMatrixInverse.h"

#include <Eigen/Dense>

#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>

#include "kwarel_calibration_ioutils/CalibrationLog.h"

namespace kwarel::calibration {
namespace {

// The caller passes its own __LINE__, so the message names the failed check and not this helper.
[[noreturn]] void structureError(int line, const std::string& message) {
  throw std::runtime_error("[SchurStructureCameraMatrixInverse.cpp:" + std::to_string(line) + "] " + message);
}

// Reads the 3x3 block whose first row and column is o. Entries outside it are ignored, and entries
// that aren't stored read as zero.
Eigen::Matrix3d denseBlock(const SparseMatrixD& m, int o) {
  Eigen::Matrix3d block = Eigen::Matrix3d::Zero();
  for (int c = 0; c < 3; ++c)
    for (SparseMatrixD::InnerIterator it(m, o + c); it; ++it)
      if (it.row() >= o && it.row() < o + 3) block(it.row() - o, c) = it.value();
  return block;
}

}  // namespace

// Replaces each diagonal block by its inverse in place, reusing the stored entries. Every column
// must therefore store exactly the three rows of its block, explicit zeros included; otherwise
// this throws, with some blocks possibly overwritten already. Columns past the last full block are
// left alone.
SparseMatrixD& invertBlockDiagonal3x3(SparseMatrixD& v) {
  v.makeCompressed();
  const int n = static_cast<int>(v.cols());
  std::exception_ptr failure;
#pragma omp parallel for schedule(static)
  for (int o = 0; o < n - 2; o += 3) {
    try {
      const Eigen::Matrix3d m = denseBlock(v, o);
      // The factorisation reads one triangle only; averaging lets both halves contribute.
      const Eigen::Matrix3d symmetric = (m + m.transpose()) * 0.5;
      // LDLᵀ with pivoting; a vanishing pivot gives a zero row instead of a division.
      const Eigen::LDLT<Eigen::Matrix3d> ldlt(symmetric);
      Eigen::Matrix3d k = Eigen::Matrix3d::Identity();
      // From here to the last transposition the identity is turned into the inverse by applying P,
      // L, D, Lᵀ and Pᵀ in turn. With the zero-pivot rule, diag(2, 4, 0) becomes diag(0.5, 0.25,
      // 0).
      k = ldlt.transpositionsP() * k;
      ldlt.matrixL().solveInPlace(k);
      const Eigen::Vector3d d = ldlt.vectorD();
      for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) <= std::numeric_limits<double>::min())
          k.row(i).setZero();
        else
          k.row(i) /= d[i];
      }
      ldlt.matrixU().solveInPlace(k);
      k = ldlt.transpositionsP().transpose() * k;
      for (int c = 0; c < 3; ++c) {
        int count = 0;
        for (SparseMatrixD::InnerIterator it(v, o + c); it; ++it, ++count) {
          if (count >= 3) structureError(__LINE__, "The 3x3 block diagonal doesn't have 3 elements in column " + std::to_string(c));
          if (it.row() != o + count) structureError(__LINE__, "The 3x3 block diagonal has off-diagonal elements");
          it.valueRef() = k(count, c);
        }
        if (count != 3) structureError(__LINE__, "The 3x3 block diagonal doesn't have 3 elements in column " + std::to_string(c));
      }
    } catch (...) {
#pragma omp critical(kwarel_block_diagonal_failure)
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  return v;
}

// Fills q with V⁻¹ + V⁻¹ Wᵀ S⁻¹ W V⁻¹ for each listed point, where V is the point's block and W
// its coupling to the cameras. A point without a position, or with an unusable result, leaves its
// entries in q as they were. A list must not name a point twice, as two threads could then write
// the same columns.
void computePointCovariances(const std::vector<const double*>& points, const SparseMatrixD& v, const SparseMatrixD& b,
                             const SparseMatrixD& sinv, SparseMatrixD& q, const BlockPositions& positions) {
  const auto count = static_cast<std::int64_t>(points.size());
#pragma omp parallel for schedule(dynamic, 5000)
  for (std::int64_t p = 0; p < count; ++p) {
    const auto found = positions.find(points[static_cast<std::size_t>(p)]);
    if (found == positions.end()) continue;
    const int f = found->second.first;
    if (f + 3 > v.cols()) continue;
    const Eigen::Matrix3d vp = denseBlock(v, f);
    std::vector<int> idx;
    // The row list comes from the first of the point's three columns, so all three must store the
    // same rows in b.
    for (SparseMatrixD::InnerIterator it(b, f); it; ++it) idx.push_back(static_cast<int>(it.row()));
    const auto c = static_cast<Eigen::Index>(idx.size());
    Eigen::MatrixXd w = Eigen::MatrixXd::Zero(c, 3);
    for (int k = 0; k < 3; ++k) {
      Eigen::Index m = 0;
      for (SparseMatrixD::InnerIterator it(b, f + k); it && m < c; ++it, ++m) w(m, k) = it.value();
    }
    Eigen::MatrixXd dm(c, c);
    // Gathers just the part of the camera inverse that this point touches; coeff gives zero for
    // entries that aren't stored.
    for (Eigen::Index m = 0; m < c; ++m)
      for (Eigen::Index k = 0; k < c; ++k) dm(m, k) = sinv.coeff(idx[static_cast<std::size_t>(m)], idx[static_cast<std::size_t>(k)]);
    Eigen::Matrix3d adjugate;
    adjugate << vp(1, 1) * vp(2, 2) - vp(1, 2) * vp(2, 1), vp(0, 2) * vp(2, 1) - vp(0, 1) * vp(2, 2),
        vp(0, 1) * vp(1, 2) - vp(0, 2) * vp(1, 1), vp(1, 2) * vp(2, 0) - vp(1, 0) * vp(2, 2),
        vp(0, 0) * vp(2, 2) - vp(0, 2) * vp(2, 0), vp(0, 2) * vp(1, 0) - vp(0, 0) * vp(1, 2),
        vp(1, 0) * vp(2, 1) - vp(1, 1) * vp(2, 0), vp(0, 1) * vp(2, 0) - vp(0, 0) * vp(2, 1),
        vp(0, 0) * vp(1, 1) - vp(0, 1) * vp(1, 0);
    // A singular block divides by zero here. The infinities or NaNs that follow are caught by the
    // finiteness test below, in contrast to invertBlockDiagonal3x3, which zeroes the vanishing
    // pivot.
    const Eigen::Matrix3d inverse = adjugate / vp.determinant();
    Eigen::Matrix3d cp = inverse;
    if (c > 0) cp += inverse * (w.transpose() * dm * w) * inverse;
    if (!cp.allFinite() || !(cp(0, 0) > 0 && cp(1, 1) > 0 && cp(2, 2) > 0)) continue;
    for (int k = 0; k < 3; ++k) {
      // Relies on q storing exactly the three block rows per column, in order.
      // invertBlockDiagonal3x3 has checked this on a matrix of the same pattern.
      int m = 0;
      for (SparseMatrixD::InnerIterator it(q, f + k); it && m < 3; ++it, ++m) it.valueRef() = cp(m, k);
    }
  }
}

std::optional<SparseMatrixD> schurStructureCameraMatrixInverse(const SparseMatrixD& a, int pointSize,
                                                                std::uint64_t nullDirections, bool camerasOnly,
                                                                std::vector<const double*> firstPoints,
                                                                std::vector<const double*> secondPoints,
                                                                const BlockPositions& positions) {
  const int n = static_cast<int>(a.cols());
  const int u = n - pointSize;
  const SparseMatrixD v = a.topLeftCorner(pointSize, pointSize);
  // A copy, because the point covariances below need the blocks before inversion.
  SparseMatrixD vinv = v;
  invertBlockDiagonal3x3(vinv);
  const SparseMatrixD b = a.bottomLeftCorner(u, pointSize);
  SparseMatrixD sinv(u, u);
  if (u > 0) {
    const SparseMatrixD U = a.bottomRightCorner(u, u);
    const SparseMatrixD p = vinv * SparseMatrixD(b.transpose());
    // Schur complement S = U - B V⁻¹ Bᵀ. B is taken from the lower left of a, and the upper right
    // is never read.
    SparseMatrixD s = U - b * p;
    // Share of stored entries: 8 in a 4x4 system give 0.5.
    const double density = static_cast<double>(s.nonZeros()) / (static_cast<double>(u) * u);
    const auto strategy = IMatrixInversion::create(IMatrixInversion::chooseType(nullDirections, density));
    SparsePattern pattern(u, u);
    std::vector<Eigen::Triplet<bool>> marks;
    for (int c = 0; c < s.outerSize(); ++c)
      for (SparseMatrixD::InnerIterator it(s, c); it; ++it) marks.emplace_back(it.row(), c, it.value() != 0.0);
    pattern.setFromTriplets(marks.begin(), marks.end());
    s.makeCompressed();
    if (!strategy->invert(s, nullDirections, pattern, sinv)) {
      logWarning().setLocation(KWAREL_CALIBRATION_LOCATION) << "Camera uncertainty calculation failed";
      return std::nullopt;
    }
  }
  // Without camera parameters nothing is inverted: every point keeps its own inverse block.
  SparseMatrixD cov(n, n);
  // Exact column sizes spare the inserts below from moving entries. With pointSize 6, columns 0 to
  // 5 get room for 3 entries each, or none if only cameras are wanted, and later columns get the
  // count of their sinv column.
  Eigen::VectorXi room = Eigen::VectorXi::Constant(n, camerasOnly ? 0 : 3);
  for (int c = 0; c < sinv.outerSize(); ++c) {
    int stored = 0;
    for (SparseMatrixD::InnerIterator it(sinv, c); it; ++it) ++stored;
    room[pointSize + c] = stored;
  }
  cov.reserve(room);
  for (int c = 0; c < sinv.outerSize(); ++c)
    for (SparseMatrixD::InnerIterator it(sinv, c); it; ++it)
      cov.insert(pointSize + static_cast<int>(it.row()), pointSize + c) = it.value();
  if (!camerasOnly) {
    // NaN marks points that weren't requested or had no usable result. The covariances between
    // points and cameras are not stored at all.
    SparseMatrixD q = v;
    for (int c = 0; c < q.outerSize(); ++c)
      for (SparseMatrixD::InnerIterator it(q, c); it; ++it) it.valueRef() = std::numeric_limits<double>::quiet_NaN();
    computePointCovariances(firstPoints, v, b, sinv, q, positions);
    computePointCovariances(secondPoints, v, b, sinv, q, positions);
    for (int c = 0; c < q.outerSize(); ++c)
      for (SparseMatrixD::InnerIterator it(q, c); it; ++it) cov.insert(it.row(), c) = it.value();
  }
  cov.makeCompressed();
  return cov;
}

}  // namespace kwarel::calibration
