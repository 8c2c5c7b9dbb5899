/*
 * Builds the cost terms with which Ceres aligns a list of image points to a reference patch, by
 * translation, by translation and rotation, or with one more parameter for scale. Each term yields
 * three residuals and gets its derivatives by automatic differentiation. The functors receive raw
 * pointers, so the reference patch, the points and the view must outlive the cost function.
 */
#include "kwarel_calibration_tpautomarking/AlignmentCosts.h"

namespace kwarel::tpautomarking {

std::unique_ptr<ceres::CostFunction> makeTransCostFunction(double beta, const Patch* reference,
                                                           const PointList* points, const ImageLevelView* view) {
  return std::make_unique<ceres::AutoDiffCostFunction<TransCostFunction, 3, 2>>(
      new TransCostFunction{beta, reference, points, view});
}

std::unique_ptr<ceres::CostFunction> makeTransRotCostFunction(double beta, const Patch* reference,
                                                              const PointList* points, const Eigen::Vector2d& center,
                                                              const ImageLevelView* view) {
  return std::make_unique<ceres::AutoDiffCostFunction<TransRotCostFunction, 3, 3>>(
      new TransRotCostFunction{beta, reference, points, center, view});
}

std::unique_ptr<ceres::CostFunction> makeTransRotScaleCostFunction(double beta, const Patch* reference,
                                                                   const PointList* points,
                                                                   const Eigen::Vector2d& center,
                                                                   const ImageLevelView* view) {
  return std::make_unique<ceres::AutoDiffCostFunction<TransRotScaleCostFunction, 3, 4>>(
      new TransRotScaleCostFunction{beta, reference, points, center, view});
}

// Rotates about center first and translates afterwards, so the angle does not affect where center
// itself lands. With center (10, 10), angle pi/2 and translation (1, 0), the point (12, 10) has dx
// = 2 and dy = 0 and moves to (11, 12).
PointList transformTransRot(const PointList& points, const double* parameters, const Eigen::Vector2d& center) {
  PointList moved(points.rows(), 2);
  const double c = std::cos(parameters[2]);
  const double s = std::sin(parameters[2]);
  for (Eigen::Index i = 0; i < points.rows(); ++i) {
    const double dx = points(i, 0) - center.x();
    const double dy = points(i, 1) - center.y();
    moved(i, 0) = c * dx - s * dy + center.x() + parameters[0];
    moved(i, 1) = s * dx + c * dy + center.y() + parameters[1];
  }
  return moved;
}

}  // namespace kwarel::tpautomarking
