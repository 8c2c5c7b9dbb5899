#pragma once

#include <ceres/autodiff_cost_function.h>

#include <memory>

#include "kwarel_calibration_tpautomarking/PatchSampling.h"

namespace kwarel::tpautomarking {

namespace detail {

// Moves every sample point with `move(x, y, qx, qy)` and sets residual[k] = 1 - s_k of the
// image sampled at the moved points.
template <typename T, typename Move>
void alignmentResiduals(const PointList& points, const Move& move, const Patch& reference, const ImageLevelView& view,
                        double beta, T* residuals) {
  PointListT<T> moved(points.rows(), 2);
  for (Eigen::Index i = 0; i < points.rows(); ++i) move(points(i, 0), points(i, 1), moved(i, 0), moved(i, 1));
  const PatchT<T> sampled = samplePatch<T>(moved, view);
  const auto s = nccSimilarity(patchCorrelation<T>(reference, sampled), beta);
  for (int k = 0; k < 3; ++k) residuals[k] = T(1.0) - s[k];
}

}  // namespace detail

// Translation (tx, ty) of the sample points, full-resolution pixels.
struct TransCostFunction {
  double nccRegularization;
  const Patch* reference;
  const PointList* points;
  const ImageLevelView* view;

  template <typename T>
  bool operator()(const T* parameters, T* residuals) const {
    const auto move = [&](double x, double y, T& qx, T& qy) {
      qx = x + parameters[0];
      qy = y + parameters[1];
    };
    detail::alignmentResiduals<T>(*points, move, *reference, *view, nccRegularization, residuals);
    return true;
  }
};

// Translation and rotation theta about the centre: q = R(theta) (p - c) + c + t.
struct TransRotCostFunction {
  double nccRegularization;
  const Patch* reference;
  const PointList* points;
  Eigen::Vector2d center;
  const ImageLevelView* view;

  template <typename T>
  bool operator()(const T* parameters, T* residuals) const {
    using std::cos;
    using std::sin;
    const auto move = [&](double x, double y, T& qx, T& qy) {
      const T c = cos(parameters[2]);
      const T s = sin(parameters[2]);
      const double dx = x - center.x();
      const double dy = y - center.y();
      qx = c * dx - s * dy + center.x() + parameters[0];
      qy = s * dx + c * dy + center.y() + parameters[1];
    };
    detail::alignmentResiduals<T>(*points, move, *reference, *view, nccRegularization, residuals);
    return true;
  }
};

// Translation, rotation and scale: q = scale (R(theta) (p - c) + t) + c.
struct TransRotScaleCostFunction {
  double nccRegularization;
  const Patch* reference;
  const PointList* points;
  Eigen::Vector2d center;
  const ImageLevelView* view;

  template <typename T>
  bool operator()(const T* parameters, T* residuals) const {
    using std::cos;
    using std::sin;
    const auto move = [&](double x, double y, T& qx, T& qy) {
      const T c = cos(parameters[2]);
      const T s = sin(parameters[2]);
      const double dx = x - center.x();
      const double dy = y - center.y();
      qx = parameters[3] * (c * dx - s * dy + parameters[0]) + center.x();
      qy = parameters[3] * (s * dx + c * dy + parameters[1]) + center.y();
    };
    detail::alignmentResiduals<T>(*points, move, *reference, *view, nccRegularization, residuals);
    return true;
  }
};

// Owning automatic-differentiation cost functions (3 residuals); the pointed-to data must
// outlive them.
std::unique_ptr<ceres::CostFunction> makeTransCostFunction(double beta, const Patch* reference,
                                                           const PointList* points, const ImageLevelView* view);
std::unique_ptr<ceres::CostFunction> makeTransRotCostFunction(double beta, const Patch* reference,
                                                              const PointList* points, const Eigen::Vector2d& center,
                                                              const ImageLevelView* view);
std::unique_ptr<ceres::CostFunction> makeTransRotScaleCostFunction(double beta, const Patch* reference,
                                                                   const PointList* points,
                                                                   const Eigen::Vector2d& center,
                                                                   const ImageLevelView* view);

// Moves points by the translation-rotation of (tx, ty, theta) about the centre.
PointList transformTransRot(const PointList& points, const double* parameters, const Eigen::Vector2d& center);

}  // namespace kwarel::tpautomarking
