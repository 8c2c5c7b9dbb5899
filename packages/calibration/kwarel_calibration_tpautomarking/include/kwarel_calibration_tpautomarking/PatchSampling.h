#pragma once

#include <array>
#include <cmath>
#include <limits>

#include "kwarel_calibration_tpautomarking/PatchImages.h"

namespace kwarel::tpautomarking {

// Point lists (one full-resolution pixel per row) and patches (three channel values per row).
template <typename T>
using PointListT = Eigen::Matrix<T, Eigen::Dynamic, 2, Eigen::RowMajor>;
template <typename T>
using PatchT = Eigen::Matrix<T, Eigen::Dynamic, 3, Eigen::RowMajor>;
using PointList = PointListT<double>;
using Patch = PatchT<double>;
template <typename T>
using Quad2T = Eigen::Matrix<T, 4, 2, Eigen::RowMajor>;
using Quad2 = Quad2T<double>;
template <typename T>
using Quad3T = Eigen::Matrix<T, 4, 3, Eigen::RowMajor>;
using Quad3 = Quad3T<double>;

template <typename T>
struct PatchCorrelationT {
  std::array<T, 3> stddevProduct;
  std::array<T, 3> covariance;
};
using PatchCorrelation = PatchCorrelationT<double>;

// Per channel: product of the population standard deviations and the covariance.
template <typename T>
PatchCorrelationT<T> patchCorrelation(const Patch& reference, const PatchT<T>& sampled) {
  using std::sqrt;
  const Eigen::Index n = reference.rows();
  const double inverse = 1.0 / static_cast<double>(n);
  PatchCorrelationT<T> result;
  for (int k = 0; k < 3; ++k) {
    double refSum = 0.0;
    T smpSum = T(0.0);
    for (Eigen::Index i = 0; i < n; ++i) {
      refSum += reference(i, k);
      smpSum += sampled(i, k);
    }
    const double refMean = refSum * inverse;
    const T smpMean = smpSum * inverse;
    double refVar = 0.0;
    T smpVar = T(0.0);
    T cov = T(0.0);
    for (Eigen::Index i = 0; i < n; ++i) {
      const double a = reference(i, k) - refMean;
      const T b = sampled(i, k) - smpMean;
      refVar += a * a;
      smpVar += b * b;
      cov += a * b;
    }
    result.stddevProduct[k] = sqrt(refVar * inverse) * sqrt(smpVar * inverse);
    result.covariance[k] = cov * inverse;
  }
  return result;
}

// Regularised normalised cross-correlation per channel: cov S / (S^2 + beta^4), beta^4 the
// square of pow(beta, 2).
template <typename T>
std::array<T, 3> nccSimilarity(const PatchCorrelationT<T>& correlation, double beta) {
  const double beta2 = std::pow(beta, 2.0);
  const double eps2 = beta2 * beta2;
  std::array<T, 3> s;
  for (int k = 0; k < 3; ++k) {
    const T& stddev = correlation.stddevProduct[k];
    s[k] = correlation.covariance[k] * stddev / (stddev * stddev + eps2);
  }
  return s;
}

template <typename T>
PatchT<T> samplePatch(const PointListT<T>& points, const ImageLevelView& view) {
  PatchT<T> patch(points.rows(), 3);
  for (Eigen::Index i = 0; i < points.rows(); ++i) view.evaluate(points(i, 0), points(i, 1), &patch(i, 0));
  return patch;
}

// Bilinear N x N grid over a quadrilateral (corner order top-left, top-right, bottom-right,
// bottom-left); point 0 is C2 and point N^2 - 1 is C0.
template <typename Derived>
PointListT<typename Derived::Scalar> quadGrid(int n, const Eigen::MatrixBase<Derived>& corners) {
  using T = typename Derived::Scalar;
  PointListT<T> grid(static_cast<Eigen::Index>(n) * n, 2);
  const double r = 1.0 / static_cast<double>(n - 1);
  for (int i = 0; i < n; ++i) {
    const double t = i * r;
    for (int j = 0; j < n; ++j) {
      const double s = j * r;
      for (int a = 0; a < 2; ++a) {
        const T left = corners(2, a) + t * (corners(3, a) - corners(2, a));
        const T right = corners(1, a) + t * (corners(0, a) - corners(1, a));
        grid(static_cast<Eigen::Index>(n) * i + j, a) = left + s * (right - left);
      }
    }
  }
  return grid;
}

// The grid over a quadrilateral in space projected into a camera; all NaN when any point fails.
PointList projectQuadGrid(int n, const Quad3& corners, const CalibCamera& camera);

// Area of a quadrilateral split along the diagonal C0-C2 (Heron); NaN for a negative radicand.
double quadArea(const Quad2& corners);

}  // namespace kwarel::tpautomarking
