#pragma once

// The RANSAC hypothesis of the essential-matrix relation: the candidate matrices of the last
// fit, the selected one and its score. One kind per five-point solver.

#include <Eigen/Core>

#include <cstdint>
#include <limits>
#include <vector>

#include "kwarel_calibration_imagerelation/EssentialMatrixSolvers.h"
#include "kwarel_calibration_optimization/Ransac.h"

namespace kwarel::calibration {

enum class EssentialMatrixAlgorithm : std::int32_t { Hartley = 0, Sturm = 1, FivePoint = 2 };

class EssentialHypothesisBase : public RepeatedGeometrySampling {
 public:
  static constexpr std::size_t sampleSize = 5;
  static constexpr std::uint64_t kNoSolution = ~std::uint64_t{0};

  // With an index: select it and lower the score to the cost when strictly smaller. With
  // kNoSolution: append the identity and select it, the score staying.
  void selectSolution(std::uint64_t index, double cost) {
    if (index == kNoSolution) {
      solutions.push_back(Eigen::Matrix3d::Identity());
      selected = 0;
      return;
    }
    selected = index;
    if (cost < score) score = cost;
  }
  const Eigen::Matrix3d& selectedSolution() const { return solutions[selected]; }

  std::uint64_t selected = 0;
  std::vector<Eigen::Matrix3d> solutions;
  double score = std::numeric_limits<double>::max();
};

// Nistér's solver over every pair of the subset.
class EssentialHypothesis : public EssentialHypothesisBase {
 public:
  void fit(const PointPairSubset& subset) { solutions = estimateEssentialMatrices(subset); }
};

// The model of the calibration strategies' essential-matrix runs.
using EssentialMatrixModel = EssentialHypothesis;

// Sturm-sequence root isolation over every pair of the subset.
class SturmEssentialHypothesis : public EssentialHypothesisBase {
 public:
  void fit(const PointPairSubset& subset) { solutions = solveEssentialSturmFromSubset(subset); }
};

// The hidden-variable solver on the first five pairs of the subset.
class HartleyEssentialHypothesis : public EssentialHypothesisBase {
 public:
  void fit(const PointPairSubset& subset) { solutions = solveEssentialHartley(workspace, subset); }
  HartleyWorkspace workspace;
};

}  // namespace kwarel::calibration
