/*
 * Closed-form fits between two point sets, plus two small numeric helpers. The fits find the
 * transform that carries B onto A, with each point weighted by w and divided by its entry in S,
 * and report unusable input through a false return. The symmetric inverse and the index sampler
 * stand on their own.
 */
#include "kwarel_calibration_types/Similarity.h"

#include <Eigen/LU>
#include <Eigen/SVD>

#include <algorithm>
#include <cmath>

namespace kwarel {

// The result is the weighted mean of A - B for each axis on its own. Differences 1 and 4 with S of
// 1 and 2 and unit weights give (1 + 2) / (1 + 0.5) = 2. An empty w means unit weights; on failure
// t is zero.
bool estimateTranslation(const PointSet& A, const PointSet& B, const PointSet& S, const std::vector<double>& w,
                         Eigen::Vector3d& t) {
  t.setZero();
  const std::size_t n = A.size();
  if (B.size() != n || S.size() != n) return false;
  std::vector<double> weights = w;
  if (weights.empty()) weights.assign(n, 1.0);
  if (weights.size() != n) return false;
  Eigen::Vector3d numerator = Eigen::Vector3d::Zero();
  Eigen::Vector3d denominator = Eigen::Vector3d::Zero();
  for (std::size_t i = 0; i < n; ++i) {
    for (int k = 0; k < 3; ++k) {
      numerator[k] += (A[i][k] - B[i][k]) * weights[i] / S[i][k];
      denominator[k] += weights[i] / S[i][k];
    }
  }
  for (int k = 0; k < 3; ++k) {
    if (denominator[k] == 0.0) {
      t.setZero();
      return false;
    }
  }
  t = numerator.cwiseQuotient(denominator);
  return true;
}

// Solves A = s * R * B + t in three steps: weighted centroids, scale from distance ratios,
// rotation from an SVD. Unlike estimateTranslation it does not accept an empty w. T is written
// only on success.
bool estimateSimilarity(const PointSet& A, const PointSet& B, const PointSet& S, const std::vector<double>& w,
                        RigidTransform& T) {
  const std::size_t n = A.size();
  if (B.size() != n || w.size() != n || S.size() != n || n <= 2) return false;
  Eigen::Vector3d a = Eigen::Vector3d::Zero(), b = Eigen::Vector3d::Zero(), d = Eigen::Vector3d::Zero();
  for (std::size_t i = 0; i < n; ++i) {
    for (int k = 0; k < 3; ++k) {
      a[k] += A[i][k] * w[i] / S[i][k];
      b[k] += B[i][k] * w[i] / S[i][k];
      d[k] += w[i] / S[i][k];
    }
  }
  if (!(d.minCoeff() > 0.0)) return false;
  a = a.cwiseQuotient(d);
  b = b.cwiseQuotient(d);

  double ratioSum = 0.0;
  double qSum = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double lengthB = (B[i] - b).norm();
    // A source point at the centroid has no distance ratio; it does not vote on the scale.
    if (lengthB == 0.0) continue;
    const double q = w[i] / S[i].norm();
    ratioSum += q * (A[i] - a).norm() / lengthB;
    qSum += q;
  }
  // If no point voted, this is 0 / 0 and the finiteness test rejects it.
  const double s = ratioSum / qSum;
  if (!std::isfinite(s)) return false;

  Eigen::Matrix3d H = Eigen::Matrix3d::Zero();
  for (std::size_t i = 0; i < n; ++i) {
    const double q = w[i] / S[i].norm();
    H += s * q * (B[i] - b) * (A[i] - a).transpose();
  }
  const Eigen::JacobiSVD<Eigen::Matrix3d> svd(H, Eigen::ComputeFullU | Eigen::ComputeFullV);
  const Eigen::Matrix3d& U = svd.matrixU();
  const Eigen::Matrix3d& V = svd.matrixV();
  Eigen::Matrix3d D = Eigen::Matrix3d::Identity();
  // Equals -1 when V * U^T would be a reflection. Flipping the axis of the smallest singular value
  // then gives the best proper rotation.
  D(2, 2) = (V * U.transpose()).determinant();
  const Eigen::Matrix3d R = V * D * U.transpose();
  const Eigen::Vector3d t = a - s * R * b;
  T = RigidTransform(R, t, s);
  return true;
}

bool estimateSimilarity(const PointSet& A, const PointSet& B, const PointSet& S, RigidTransform& T) {
  return estimateSimilarity(A, B, S, std::vector<double>(A.size(), 1.0), T);
}

namespace {
double determinant3(const std::array<double, 6>& m) {
  const double xx = m[0], xy = m[1], xz = m[2], yy = m[3], yz = m[4], zz = m[5];
  return xx * (yy * zz - yz * yz) - xy * (xy * zz - yz * xz) + xz * (xy * yz - yy * xz);
}
}  // namespace

bool invertSymmetric3(std::array<double, 6>& m, std::array<double, 6>& inverse, double& det, double minDet) {
  det = determinant3(m);
  if (std::abs(det) <= minDet) {
    if (std::abs(det) < 1e-10) {
      const double x = std::cbrt(minDet);
      inverse = {1.0 / x, 0.0, 0.0, 1.0 / x, 0.0, 1.0 / x};
      det = 1.0 / std::pow(1.0 / x, 3);
      return false;
    }
    // Scaling a 3x3 matrix by c multiplies its determinant by c cubed: det 0.001 with minDet 0.008
    // gives c = 2 and lifts det to 0.008.
    const double c = std::cbrt(minDet / std::abs(det));
    for (double& v : m) v *= c;
    det = determinant3(m);
  }
  const double xx = m[0], xy = m[1], xz = m[2], yy = m[3], yz = m[4], zz = m[5];
  inverse = {(yy * zz - yz * yz) / det, (yz * xz - zz * xy) / det, (yz * xy - yy * xz) / det,
             (zz * xx - xz * xz) / det, (xy * xz - yz * xx) / det, (xx * yy - xy * xy) / det};
  return true;
}

// Draws until enough different values are found, in draw order. Both bounds are inclusive, so 3 to
// 7 allows at most 5 values; a larger count would loop forever and returns an empty vector
// instead.
std::vector<uint64_t> sampleDistinctIndices(uint64_t lo, uint64_t hi, uint64_t count, std::mt19937& generator) {
  if (lo >= hi || count > hi - lo + 1) return {};
  std::vector<uint64_t> values;
  values.reserve(count);
  std::uniform_int_distribution<uint64_t> draw(lo, hi);
  while (values.size() < count) {
    const uint64_t v = draw(generator);
    if (std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
  }
  return values;
}

}  // namespace kwarel
