#pragma once

// A least-squares problem whose residual blocks belong to named groups and carry rewritable EM
// weights. The expectation step fits each group's error distribution to its residuals and sets
// every block's weight to the posterior probability that it is an inlier; the maximisation step
// is a Ceres solve of the weighted problem (EMSolver).

#include <Eigen/Core>
#include <Eigen/SparseCore>
#include <ceres/loss_function.h>
#include <ceres/problem.h>
#include <ceres/solver.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "kwarel_calibration_optimization/ErrorDistribution.h"

namespace kwarel::calibration::optimization {

// Multiplies the (robustified) squared residual norm of its block by the EM weight.
class WeightLoss : public ceres::LossFunction {
 public:
  explicit WeightLoss(double weight) : weight(weight) {}
  void Evaluate(double s, double rho[3]) const override {
    rho[0] = weight * s;
    rho[1] = weight;
    rho[2] = 0.0;
  }
  void setWeight(double value) { weight = value; }

  double weight;
};

// The outcome of one group's expectation step.
struct GroupStatistics {
  std::size_t outlierCount = 0;  // blocks whose new weight is below 0.5
  std::size_t blockCount = 0;
  double meanWeight = 0;         // of the weights the distribution was last fitted with
  Eigen::MatrixXd covariance;    // of the fitted distribution
  double rms = 0;                // sqrt(Σ (w_i·r_ij)² / (d·n))
};

class EMProblem {
 public:
  // Runs after every Ceres solve and before every expectation step (derived camera state, biases).
  class MinimizationCallback {
   public:
    virtual ~MinimizationCallback() = default;
    virtual void operator()() = 0;
  };
  // Runs after a group's distribution and weights were estimated; true when it changed state the
  // group's residuals depend on, so they are evaluated again.
  class ExpectationCallback {
   public:
    virtual ~ExpectationCallback() = default;
    virtual bool operator()(ErrorDistribution* distribution) = 0;
  };
  // Installs a whitening matrix in one block's cost function; false when it cannot.
  using WeightSetter = std::function<bool(const Eigen::MatrixXd&)>;

  struct ResidualGroup {
    std::vector<WeightLoss*> weightLosses;  // owned by Ceres (or by the block's composed loss)
    std::vector<ceres::ResidualBlockId> residualBlocks;
    std::string name = "default";
  };

  using Role = std::pair<std::uint64_t, std::uint64_t>;  // (kind, index), chosen by the caller
  struct BlockColumn {
    int tangentSize = 0;
    int offset = 0;
    int primaryKey = -1;
  };

  EMProblem();
  ~EMProblem();
  EMProblem(const EMProblem&) = delete;
  EMProblem& operator=(const EMProblem&) = delete;

  // The problem owns `loss` (null allowed; one loss may serve many blocks) and deletes it once.
  ceres::ResidualBlockId addResidualBlock(ceres::CostFunction* cost, ceres::LossFunction* loss, int group,
                                          double weight, const std::vector<double*>& parameterBlocks);
  ceres::ResidualBlockId addResidualBlock(ceres::CostFunction* cost, ceres::LossFunction* loss, int group,
                                          double weight, double* p0);
  ceres::ResidualBlockId addResidualBlock(ceres::CostFunction* cost, ceres::LossFunction* loss, int group,
                                          double weight, double* p0, double* p1);

  bool addMinimizationCallback(MinimizationCallback* callback);  // not owned; false for null
  void setErrorDistribution(int group, ErrorDistribution* distribution, bool owned);
  void setExpectationCallback(int group, ExpectationCallback* callback);  // not owned
  // Both throw std::out_of_range for a group without residual block.
  void setGroupName(int group, const std::string& name);
  std::string& groupName(int group);
  void setParameterBlockConstant(double* block);

  void runMinimizationCallbacks();
  // ceres::Solve, then the minimisation callbacks; false when Ceres ran no iteration.
  bool solve(const ceres::Solver::Options& options, ceres::Solver::Summary* summary);
  // The group's residuals block by block, d per block; false (residuals untouched) for an unknown
  // group. Without the loss the values come from each block's cost function at the current
  // parameter values, which also works from inside a running solve.
  bool evaluateGroupResiduals(int group, bool applyLoss, std::vector<double>* residuals);

  // Expectation step.
  bool estimateDistribution(int group, double outlierDensity, const std::vector<double>& residuals,
                            GroupStatistics* stats);
  std::size_t fitDistribution(ErrorDistribution* distribution, const ResidualGroup& group, const double* residuals,
                              std::size_t n, std::size_t d, GroupStatistics* stats);
  bool computeWeights(int group, const std::vector<double>& residuals, GroupStatistics* stats);
  bool callExpectationCallback(int group);
  bool applyResidualWeight(int group, const Eigen::MatrixXd& weight);
  bool whitenGroup(int group, int blockCount, const Eigen::MatrixXd& covariance);
  // mode 0: fit and reweight; 1: also the expectation callback; 2: also reweight after a
  // callback that changed something.
  bool expectation(int group, double outlierDensity, GroupStatistics* stats, int mode);
  void expectationStep(double outlierDensity, std::unordered_map<int, GroupStatistics>& table);
  // Re-estimates one group's noise from its present residuals without changing how the group is
  // weighted afterwards: its EM weights are set to one, the distribution is refitted with inlier
  // weights until the RMS settles (10 % or 10 passes), then the weights it carried are put back
  // (a whitened group is whitened again with the refitted covariance). mode as for expectation.
  // The distribution keeps the refitted state. False for an unknown group or a failed step.
  bool estimateGroupNoise(int group, double outlierDensity, GroupStatistics* stats, int mode);

  // Residuals and sparse Jacobian (losses and weights applied) with the columns of the chosen
  // blocks, ordered by (primary key, kind, index, address).
  bool evaluateJacobian(const std::unordered_map<double*, Role>& parameterRoles,
                        const std::unordered_map<double*, int>& primaryKeys,
                        std::unordered_map<double*, BlockColumn>& blockColumns, Eigen::SparseMatrix<double>& jacobian,
                        Eigen::VectorXd& residuals);
  void orderParameterBlocks(const std::unordered_map<double*, int>& primaryKeys,
                            const std::unordered_map<double*, Role>& parameterRoles,
                            std::vector<double*>& orderedBlocks,
                            std::unordered_map<double*, BlockColumn>& blockColumns);

 private:
  // The group's distribution, null when it has none.
  ErrorDistribution* distribution(int group) const;
  std::size_t residualDimension(const ResidualGroup& group) const;

 public:
  ceres::Problem problem;
  std::vector<MinimizationCallback*> minimizationCallbacks;
  std::unordered_map<int, ResidualGroup> groups;
  // Per group, one setter per residual block in block order, for the whitened groups.
  std::unordered_map<int, std::vector<WeightSetter>> weightSetters;
  std::unordered_map<int, ExpectationCallback*> expectationCallbacks;
  std::unordered_map<int, std::pair<ErrorDistribution*, bool>> distributions;  // (distribution, owned)
  std::unordered_set<int> whitenedGroups;
  std::unordered_set<ceres::LossFunction*> ownedLosses;
  ceres::Ownership lossOwnership = ceres::TAKE_OWNERSHIP;
  // When false, the expectation step fails for a group without distribution instead of creating
  // a default one.
  bool createDistributions = true;
};

// The error models' name for adding a block under a model's group with a weight over its loss.
inline ceres::ResidualBlockId addWeightedResidualBlock(EMProblem& problem, ceres::CostFunction* cost,
                                                       ceres::LossFunction* loss, int group, double weight,
                                                       const std::vector<double*>& parameterBlocks) {
  return problem.addResidualBlock(cost, loss, group, weight, parameterBlocks);
}
inline ceres::ResidualBlockId addWeightedResidualBlock(EMProblem& problem, ceres::CostFunction* cost,
                                                       ceres::LossFunction* loss, int group, double weight,
                                                       double* p0, double* p1) {
  return problem.addResidualBlock(cost, loss, group, weight, p0, p1);
}

}  // namespace kwarel::calibration::optimization
