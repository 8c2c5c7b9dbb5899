/*
 * Provides Ceres cost functions with hand-written Jacobians and synthetic data whose true
 * parameters are known, so a test can compare a fit with the right answer. makeLineData draws the
 * points and flags the displaced ones, and addLine turns each point into a residual block over one
 * shared parameter block holding slope and intercept.
 */
#pragma once

// Small residual blocks for the EM tests: a line y = m·x + c fitted to points, some of them far
// off, and a d-dimensional offset r = p − a.

#include <ceres/sized_cost_function.h>

#include <random>
#include <vector>

#include "kwarel_calibration_optimization/EMProblem.h"

namespace kwarel::calibration::optimization::testing {

class LineResidual : public ceres::SizedCostFunction<1, 2> {
 public:
  LineResidual(double x, double y) : x_(x), y_(y) {}
  bool Evaluate(double const* const* p, double* r, double** j) const override {
    r[0] = y_ - (p[0][0] * x_ + p[0][1]);
    // Ceres passes a null j when it wants residuals only, and a null j[0] for a constant parameter
    // block, so both need checking before writing.
    if (j != nullptr && j[0] != nullptr) {
      j[0][0] = -x_;
      j[0][1] = -1.0;
    }
    return true;
  }

 private:
  double x_, y_;
};

// The dimension is known only at run time, so the constructor has to declare the residual count
// and the block size that SizedCostFunction would take from its template arguments.
class OffsetResidual : public ceres::CostFunction {
 public:
  explicit OffsetResidual(std::vector<double> a) : a_(std::move(a)) {
    set_num_residuals(static_cast<int>(a_.size()));
    mutable_parameter_block_sizes()->push_back(static_cast<int>(a_.size()));
  }
  bool Evaluate(double const* const* p, double* r, double** j) const override {
    const std::size_t d = a_.size();
    for (std::size_t k = 0; k < d; ++k) r[k] = p[0][k] - a_[k];
    // The Jacobian is a row-major d by d identity, whose diagonal sits at multiples of d + 1: for
    // d = 3 at 0, 4 and 8.
    if (j != nullptr && j[0] != nullptr)
      for (std::size_t k = 0; k < d * d; ++k) j[0][k] = (k % (d + 1) == 0) ? 1.0 : 0.0;
    return true;
  }

 private:
  std::vector<double> a_;
};

struct LineData {
  std::vector<double> x, y;
  std::vector<bool> outlier;
};

// y = 2x + 1 with noise σ, every `outlierEvery`-th point moved by 30 + 10·k.
inline LineData makeLineData(std::size_t count, double sigma, std::size_t outlierEvery, unsigned seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<double> noise(0.0, sigma);
  LineData data;
  for (std::size_t i = 0; i < count; ++i) {
    const double x = -5.0 + 10.0 * static_cast<double>(i) / static_cast<double>(count);
    double y = 2 * x + 1 + noise(rng);
    // Zero means no outliers; testing it first also avoids a modulo by zero.
    const bool far = outlierEvery > 0 && i % outlierEvery == 0;
    if (far) y += 30.0 + static_cast<double>(i % 7) * 10.0;
    data.x.push_back(x);
    data.y.push_back(y);
    data.outlier.push_back(far);
  }
  return data;
}

inline void addLine(EMProblem& problem, const LineData& data, double* line, int group) {
  for (std::size_t i = 0; i < data.x.size(); ++i)
    problem.addResidualBlock(new LineResidual(data.x[i], data.y[i]), nullptr, group, 1.0, line);
}

}  // namespace kwarel::calibration::optimization::testing
