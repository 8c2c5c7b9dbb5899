/*
 * Keeps a Ceres problem whose residual blocks are sorted into numbered groups and runs the
 * expectation half of an EM fit on them. Adding a block puts a weight loss around the user's loss,
 * so weights can change later without rebuilding the problem. For one group, expectation evaluates
 * raw residuals, fits an error distribution, turns it into inlier probabilities and writes these
 * into the weight losses, which the next minimisation reads. Groups marked as whitened also get a
 * residual weight matrix from the fitted covariance. The last part orders parameter columns and
 * evaluates a sparse Jacobian.
 */
#include "kwarel_calibration_optimization/EMProblem.h"

#include <Eigen/Eigenvalues>
#include <Eigen/LU>
#include <ceres/cost_function.h>
#include <ceres/crs_matrix.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <tuple>

#include "kwarel_calibration_ioutils/CalibrationLog.h"

namespace kwarel::calibration::optimization {

namespace {
constexpr int kMaxReweightings = 10;
// Relative RMS change below which reweighting stops: from 2.0 to 1.85 is 0.075 and settles, from
// 2.0 to 1.7 is 0.15 and goes on.
constexpr double kRmsSettled = 0.1;
// Used for the outlier count in the statistics only; a block below it keeps its small weight and
// stays in the problem.
constexpr double kOutlierWeight = 0.5;

// The group's entry; a group without one is refused with the text callers are told to expect.
template <typename Map>
auto& groupEntry(Map& groups, int group) {
  const auto found = groups.find(group);
  if (found == groups.end()) throw std::out_of_range("invalid unordered_map<K, T> key");
  return found->second;
}
}  // namespace

EMProblem::EMProblem() = default;

// User losses follow lossOwnership and distributions carry their own flag. The pointers in
// weightLosses are borrowed, so deleting them here would free them twice.
EMProblem::~EMProblem() {
  if (lossOwnership == ceres::TAKE_OWNERSHIP)
    for (ceres::LossFunction* loss : ownedLosses) delete loss;
  for (auto& [group, entry] : distributions)
    if (entry.second) delete entry.first;
  // problem is destroyed after this body and deletes the cost functions and the block losses;
  // the composed losses do not own the user losses deleted above.
}

// The first block added under a number creates its group, so naming a group before that throws.
// Blocks of one group need the same residual count, since residualDimension asks only the first
// one and the residual buffers use that stride.
ceres::ResidualBlockId EMProblem::addResidualBlock(ceres::CostFunction* cost, ceres::LossFunction* loss, int group,
                                                   double weight, const std::vector<double*>& parameterBlocks) {
  auto* weightLoss = new WeightLoss(weight);
  ceres::LossFunction* blockLoss = weightLoss;
  if (loss != nullptr) {
    // ComposedLoss applies its first function to the result of the second, so the user's loss
    // shapes the squared error first and the weight then acts on that result.
    blockLoss = new ceres::ComposedLoss(weightLoss, ceres::TAKE_OWNERSHIP, loss, ceres::DO_NOT_TAKE_OWNERSHIP);
    ownedLosses.insert(loss);
  }
  const ceres::ResidualBlockId id = problem.AddResidualBlock(cost, blockLoss, parameterBlocks);
  ResidualGroup& entry = groups[group];
  // Entry i of weightLosses must belong to entry i of residualBlocks, because the E-step matches
  // residuals to weights by index alone.
  entry.weightLosses.push_back(weightLoss);
  entry.residualBlocks.push_back(id);
  return id;
}

ceres::ResidualBlockId EMProblem::addResidualBlock(ceres::CostFunction* cost, ceres::LossFunction* loss, int group,
                                                   double weight, double* p0) {
  return addResidualBlock(cost, loss, group, weight, std::vector<double*>{p0});
}

ceres::ResidualBlockId EMProblem::addResidualBlock(ceres::CostFunction* cost, ceres::LossFunction* loss, int group,
                                                   double weight, double* p0, double* p1) {
  return addResidualBlock(cost, loss, group, weight, std::vector<double*>{p0, p1});
}

bool EMProblem::addMinimizationCallback(MinimizationCallback* callback) {
  if (callback == nullptr) return false;
  minimizationCallbacks.push_back(callback);
  return true;
}

void EMProblem::setErrorDistribution(int group, ErrorDistribution* distribution, bool owned) {
  auto found = distributions.find(group);
  // Setting the same pointer again must not delete it, so only a different, owned predecessor is
  // freed. A caller can thus change the ownership flag of an installed distribution.
  if (found != distributions.end() && found->second.second && found->second.first != distribution)
    delete found->second.first;
  distributions[group] = {distribution, owned};
}

// A null callback is accepted and turns the hook off, since callExpectationCallback reports false
// for it.
void EMProblem::setExpectationCallback(int group, ExpectationCallback* callback) {
  expectationCallbacks[group] = callback;
}

void EMProblem::setGroupName(int group, const std::string& name) { groupEntry(groups, group).name = name; }

std::string& EMProblem::groupName(int group) { return groupEntry(groups, group).name; }

void EMProblem::setParameterBlockConstant(double* block) { problem.SetParameterBlockConstant(block); }

ErrorDistribution* EMProblem::distribution(int group) const {
  auto found = distributions.find(group);
  return found == distributions.end() ? nullptr : found->second.first;
}

void EMProblem::runMinimizationCallbacks() {
  for (MinimizationCallback* callback : minimizationCallbacks) (*callback)();
}

// False means that Ceres recorded no iteration; a solve that merely ran out of iterations still
// gives true. The minimization callbacks run in both cases, so they may meet unchanged parameters.
bool EMProblem::solve(const ceres::Solver::Options& options, ceres::Solver::Summary* summary) {
  ceres::Solve(options, &problem, summary);
  runMinimizationCallbacks();
  return !summary->iterations.empty();
}

std::size_t EMProblem::residualDimension(const ResidualGroup& group) const {
  if (group.residualBlocks.empty()) return 0;
  return static_cast<std::size_t>(problem.GetCostFunctionForResidualBlock(group.residualBlocks.front())->num_residuals());
}

bool EMProblem::evaluateGroupResiduals(int group, bool applyLoss, std::vector<double>* residuals) {
  auto found = groups.find(group);
  if (found == groups.end()) return false;
  const ResidualGroup& entry = found->second;
  // Values from this path include loss and weight. The path below gives raw values, which the
  // distribution fit needs because it applies the weights itself.
  if (applyLoss) {
    ceres::Problem::EvaluateOptions options;
    options.residual_blocks = entry.residualBlocks;
    options.apply_loss_function = true;
    options.num_threads = 1;
    problem.Evaluate(options, nullptr, residuals, nullptr, nullptr);
    return true;
  }
  // The E-step runs inside a running solve, where Ceres refuses Problem::Evaluate and the bundle
  // would stop with an error; so the blocks are evaluated one by one on the user's parameter
  // values, in group order on the caller's thread.
  const std::size_t d = residualDimension(entry);
  // Block k owns the slots from k * d on: with d = 2, block 3 fills 6 and 7. fitDistribution and
  // computeWeights rely on the same layout.
  residuals->assign(d * entry.residualBlocks.size(), 0.0);
  std::vector<double*> parameters;
  for (std::size_t k = 0; k < entry.residualBlocks.size(); ++k) {
    const ceres::CostFunction* cost = problem.GetCostFunctionForResidualBlock(entry.residualBlocks[k]);
    // During a running solve these pointers show the current step only if
    // update_state_every_iteration is on, as EMSolver sets it for its single-solve mode.
    problem.GetParameterBlocksForResidualBlock(entry.residualBlocks[k], &parameters);
    cost->Evaluate(parameters.data(), residuals->data() + k * d, nullptr);
  }
  return true;
}

bool EMProblem::estimateDistribution(int group, double outlierDensity, const std::vector<double>& residuals,
                                     GroupStatistics* stats) {
  auto found = groups.find(group);
  if (found == groups.end()) return false;
  const std::size_t d = residualDimension(found->second);
  const std::size_t n = found->second.residualBlocks.size();
  ErrorDistribution* model = distribution(group);
  // A group without a distribution gets a Gaussian one on its first estimate, owned by this
  // object. outlierDensity enters only at that creation; for a model already installed the
  // argument has no effect here.
  if (model == nullptr) {
    if (!createDistributions) return false;
    GaussNoise<double, Eigen::Dynamic> noise;
    noise.variance = Eigen::MatrixXd::Zero(d, d);
    noise.inverseVariance = Eigen::MatrixXd::Zero(d, d);
    model = new ErrorDistributionGeneric<GaussNoise<double, Eigen::Dynamic>>(noise, outlierDensity);
    distributions[group] = {model, true};
  }
  fitDistribution(model, found->second, residuals.data(), n, d, stats);
  return true;
}

// The RMS weights each residual before squaring: residuals 3 and 4 with weights 1 and 0.5 give
// sqrt((9 + 4) / 2), about 2.55. meanWeight describes the weights that went into this fit, not
// those computeWeights derives from it afterwards.
std::size_t EMProblem::fitDistribution(ErrorDistribution* distribution, const ResidualGroup& group,
                                       const double* residuals, std::size_t n, std::size_t d,
                                       GroupStatistics* stats) {
  stats->rms = 0;
  stats->meanWeight = 0;
  distribution->reset();
  Eigen::VectorXd r(d);
  for (std::size_t i = 0; i < n; ++i) {
    const double w = group.weightLosses[i]->weight;
    for (std::size_t j = 0; j < d; ++j) r[j] = residuals[i * d + j];
    distribution->accumulate(r, w);
    stats->meanWeight += w;
    for (std::size_t j = 0; j < d; ++j) stats->rms += (w * r[j]) * (w * r[j]);
  }
  distribution->update();
  stats->meanWeight /= static_cast<double>(n);
  stats->rms = std::sqrt(stats->rms / static_cast<double>(d * n));
  stats->blockCount = n;
  stats->covariance = distribution->covariance();
  return n;
}

// Each loop iteration writes just its own weight loss, but inlierProbability runs on the shared
// model from several threads at once, so an implementation must not change shared state without a
// lock. If one call throws, the other iterations still run, and the weights may be partly updated
// when the exception reaches the caller.
bool EMProblem::computeWeights(int group, const std::vector<double>& residuals, GroupStatistics* stats) {
  const ErrorDistribution* model = distribution(group);
  auto found = groups.find(group);
  if (model == nullptr || found == groups.end()) return false;
  const ResidualGroup& entry = found->second;
  const std::size_t d = residualDimension(entry);
  const long n = static_cast<long>(entry.residualBlocks.size());
  stats->outlierCount = 0;
  stats->blockCount = static_cast<std::size_t>(n);
  std::atomic<std::size_t> outliers{0};
  // An exception may not leave the parallel region: the first one is kept and rethrown after it.
  std::exception_ptr failure;
#pragma omp parallel
  {
    Eigen::VectorXd r(static_cast<Eigen::Index>(d));  // one copy buffer per thread
    std::size_t localOutliers = 0;
#pragma omp for schedule(static)
    for (long i = 0; i < n; ++i) {
      try {
        std::copy_n(residuals.data() + static_cast<std::size_t>(i) * d, d, r.data());
        const double w = model->inlierProbability(r);
        entry.weightLosses[static_cast<std::size_t>(i)]->setWeight(w);
        if (w < kOutlierWeight) ++localOutliers;
      } catch (...) {
#pragma omp critical(kwarel_em_weights_failure)
        if (!failure) failure = std::current_exception();
      }
    }
    // Relaxed order is enough, because the threads join at the end of the region before the total
    // is read.
    outliers.fetch_add(localOutliers, std::memory_order_relaxed);
  }
  if (failure) std::rethrow_exception(failure);
  stats->outlierCount = outliers.load();
  return true;
}

// An unknown group throws, while a known group without callback or distribution just gives false.
// A true result makes expectation evaluate the residuals again.
bool EMProblem::callExpectationCallback(int group) {
  (void)groupEntry(groups, group);
  auto callback = expectationCallbacks.find(group);
  ErrorDistribution* model = distribution(group);
  if (callback == expectationCallbacks.end() || callback->second == nullptr || model == nullptr) return false;
  return (*callback->second)(model);
}

bool EMProblem::applyResidualWeight(int group, const Eigen::MatrixXd& weight) {
  const ResidualGroup& entry = groupEntry(groups, group);
  auto setters = weightSetters.find(group);
  if (setters == weightSetters.end()) {
    logWarning().setLocation(KWAREL_CALIBRATION_LOCATION)
        << "No weight setter for residual group " << group << " " << entry.name;
    throw std::runtime_error("EMProblem::applyResidualWeight - no weight setter for residual group");
  }
  // The count is checked before a setter runs, so a mismatch leaves the weights as they were.
  if (setters->second.size() != entry.residualBlocks.size()) {
    logWarning().setLocation(KWAREL_CALIBRATION_LOCATION)
        << "Got " << entry.residualBlocks.size() << " cost functions in residual group " << group << " "
        << entry.name << " but not the same number of weight setters (" << setters->second.size() << ")";
    throw std::runtime_error("EMProblem::applyResidualWeight - number of cost functions and weight setter differs");
  }
  bool ok = true;
  // One failing setter does not stop the rest, so after a false result the group can hold mixed
  // weights.
  for (const WeightSetter& setter : setters->second) {
    if (!setter(weight)) {
      logWarning().setLocation(KWAREL_CALIBRATION_LOCATION) << "Failed to run a setter";
      ok = false;
    }
  }
  return ok;
}

// The weight is the symmetric square root of the inverse covariance, which gives weighted
// residuals unit covariance: covariance diag(4, 0.25) has information diag(0.25, 4) and root
// diag(0.5, 2).
bool EMProblem::whitenGroup(int group, int /*blockCount*/, const Eigen::MatrixXd& covariance) {
  const Eigen::MatrixXd information = covariance.inverse();
  const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(information, Eigen::ComputeEigenvectors);
  Eigen::MatrixXd root;
  if (solver.info() == Eigen::Success) {
    root = solver.eigenvectors() * solver.eigenvalues().cwiseSqrt().asDiagonal() * solver.eigenvectors().transpose();
  } else {
    logError().setLocation(KWAREL_CALIBRATION_LOCATION) << "Failed to compute square root of covariance matrix";
    const Eigen::Index size = std::min(information.rows(), information.cols());
    root = Eigen::MatrixXd::Zero(size, size);
    // Without eigenvectors only the diagonal is used, which scales each component but ignores the
    // correlation between them.
    root.diagonal() = information.diagonal().head(size).cwiseSqrt();
  }
  return applyResidualWeight(group, root);
}

bool EMProblem::expectation(int group, double outlierDensity, GroupStatistics* stats, int mode) {
  auto found = groups.find(group);
  const std::size_t d = found == groups.end() ? 0 : residualDimension(found->second);
  const std::size_t n = found == groups.end() ? 0 : found->second.residualBlocks.size();
  const bool whitened = whitenedGroups.count(group) > 0;
  // The setters may still hold the whitening of the last E-step. Identity makes the residuals
  // plain again; otherwise the new covariance would be estimated from values that are already
  // whitened.
  if (whitened) applyResidualWeight(group, Eigen::MatrixXd::Identity(d, d));

  std::vector<double> residuals;
  evaluateGroupResiduals(group, false, &residuals);
  double previous = -1.0;
  // previous starts at -1, so the first pass goes on to computeWeights. When the RMS settles, the
  // loop ends right after a fit, with a distribution based on the newest weights. When the pass
  // limit ends it, the weights are newer than the distribution.
  for (int passes = 0;;) {
    if (!estimateDistribution(group, outlierDensity, residuals, stats)) return false;
    if (previous > 0 && std::abs(previous - stats->rms) / previous < kRmsSettled) break;
    if (!computeWeights(group, residuals, stats)) return false;
    ++passes;
    previous = stats->rms;
    if (passes >= kMaxReweightings) break;
  }
  ErrorDistribution* model = distribution(group);
  if (model != nullptr) {
    // mode adds stages: 0 stops after the loop, 1 also runs the user's callback, and 2 computes
    // the weights once more, so that they reflect what the callback did to the model or the
    // residuals.
    if (mode >= 1 && callExpectationCallback(group)) evaluateGroupResiduals(group, false, &residuals);
    if (mode >= 2 && !computeWeights(group, residuals, stats)) return false;
  }
  if (whitened) {
    if (model == nullptr) return false;
    return whitenGroup(group, static_cast<int>(n), model->covariance());
  }
  return true;
}

// Runs the E-step from equal weights of 1 and then puts the carried weights back, also when
// expectation throws. The fitted distribution is kept.
bool EMProblem::estimateGroupNoise(int group, double outlierDensity, GroupStatistics* stats, int mode) {
  auto found = groups.find(group);
  if (found == groups.end()) return false;
  const ResidualGroup& entry = found->second;
  std::vector<double> carried;
  carried.reserve(entry.weightLosses.size());
  for (WeightLoss* w : entry.weightLosses) {
    carried.push_back(w->weight);
    w->setWeight(1.0);
  }
  const auto restore = [&] {
    for (std::size_t i = 0; i < carried.size(); ++i) entry.weightLosses[i]->setWeight(carried[i]);
  };
  bool ok = false;
  try {
    ok = expectation(group, outlierDensity, stats, mode);
  } catch (...) {
    restore();
    throw;
  }
  restore();
  return ok;
}

void EMProblem::expectationStep(double outlierDensity, std::unordered_map<int, GroupStatistics>& table) {
  std::vector<int> ids;
  ids.reserve(groups.size());
  // The numbers are copied so that no iterator into groups is held while user callbacks run. A
  // group whose E-step returns false gets no row in the table.
  for (const auto& [group, entry] : groups) ids.push_back(group);
  for (int group : ids) {
    GroupStatistics stats;
    if (expectation(group, outlierDensity, &stats, 2)) table[group] = std::move(stats);
  }
}

// Columns are sorted by primary key, then by the two parts of the role, with the address as last
// tie-break. Blocks with a role that are not in the problem are skipped, since asking Ceres for
// their size would fail; blocks without a role get no column.
void EMProblem::orderParameterBlocks(const std::unordered_map<double*, int>& primaryKeys,
                                     const std::unordered_map<double*, Role>& parameterRoles,
                                     std::vector<double*>& orderedBlocks,
                                     std::unordered_map<double*, BlockColumn>& blockColumns) {
  std::vector<double*> all;
  problem.GetParameterBlocks(&all);
  std::sort(all.begin(), all.end(), std::less<double*>());
  std::vector<std::tuple<int, std::uint64_t, std::uint64_t, double*>> keyed;
  for (const auto& [block, role] : parameterRoles) {
    if (!std::binary_search(all.begin(), all.end(), block, std::less<double*>())) continue;
    auto key = primaryKeys.find(block);
    // The key -1 places blocks without a primary key ahead of keys of zero or more.
    keyed.emplace_back(key == primaryKeys.end() ? -1 : key->second, role.first, role.second, block);
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) < std::get<0>(b);
    if (std::get<1>(a) != std::get<1>(b)) return std::get<1>(a) < std::get<1>(b);
    if (std::get<2>(a) != std::get<2>(b)) return std::get<2>(a) < std::get<2>(b);
    return std::less<double*>()(std::get<3>(a), std::get<3>(b));
  });
  orderedBlocks.clear();
  blockColumns.clear();
  int offset = 0;
  for (const auto& [primaryKey, kind, index, block] : keyed) {
    orderedBlocks.push_back(block);
    // Offsets count tangent sizes, as the Jacobian columns do: sizes 6, 3 and 3 start at 0, 6 and
    // 9.
    const int size = problem.ParameterBlockTangentSize(block);
    blockColumns.emplace(block, BlockColumn{size, offset, primaryKey});
    offset += size;
  }
}

bool EMProblem::evaluateJacobian(const std::unordered_map<double*, Role>& parameterRoles,
                                 const std::unordered_map<double*, int>& primaryKeys,
                                 std::unordered_map<double*, BlockColumn>& blockColumns,
                                 Eigen::SparseMatrix<double>& jacobian, Eigen::VectorXd& residuals) {
  std::vector<double*> ordered;
  orderParameterBlocks(primaryKeys, parameterRoles, ordered, blockColumns);
  ceres::Problem::EvaluateOptions options;
  // Ceres emits the columns in the order of this list, which makes the offsets in blockColumns fit
  // the matrix.
  options.parameter_blocks = ordered;
  options.apply_loss_function = true;
  options.num_threads = 1;
  std::vector<double> values;
  ceres::CRSMatrix crs;
  if (!problem.Evaluate(options, nullptr, &values, nullptr, &crs)) return false;
  std::vector<Eigen::Triplet<double>> triplets;
  triplets.reserve(crs.values.size());
  // The entries of a row lie between two neighbouring values of crs.rows: {0, 2, 3} puts entries 0
  // and 1 in row 0 and entry 2 in row 1.
  for (int row = 0; row < crs.num_rows; ++row)
    for (int k = crs.rows[row]; k < crs.rows[row + 1]; ++k) triplets.emplace_back(row, crs.cols[k], crs.values[k]);
  jacobian.resize(crs.num_rows, crs.num_cols);
  jacobian.setFromTriplets(triplets.begin(), triplets.end());
  residuals = Eigen::Map<const Eigen::VectorXd>(values.data(), static_cast<Eigen::Index>(values.size()));
  return true;
}

}  // namespace kwarel::calibration::optimization
