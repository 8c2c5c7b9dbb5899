// Covariances of the adjusted parameters: the Jacobian at the current values, the normal matrix
// scaled by the a-posteriori variance factor, and its inverse through the Schur structure.

#include <cmath>
#include <set>
#include <unordered_map>

#include "BundleAdjusterCeresImpl.h"
#include "kwarel_calibration_bundle/ConstraintErrorModels.h"
#include "kwarel_calibration_bundle/SchurStructureCameraMatrixInverse.h"
#include "kwarel_calibration_ioutils/CalibrationLog.h"
#include "kwarel_calibration_ioutils/ResourceProbes.h"

namespace kwarel::calibration::bundle {

namespace {

// The values double as indices into kindSizes, which has eight slots in its initialiser and again
// in compute(), so a ninth kind needs both enlarged. Each value is also the first half of the role
// that compute() gives a block; the second half is the block's number within its kind.
enum BlockKind : std::uint64_t {
  kFreePoint = 0,
  kInternals = 1,
  kRigRelative = 2,
  kLeverArm = 3,
  kImuBias = 4,
  kGpsBias = 5,
  kConstrainedPoint = 6,
  kExternals = 7
};

// The dense block of `cov` at a block's columns; empty when it is not a valid covariance.
Eigen::MatrixXd covarianceBlock(const SparseMatrixD& cov, const std::pair<int, int>& position, bool requirePositive) {
  // A position is the first column and the size, so {12, 6} copies rows and columns 12 to 17, the
  // square on the diagonal.
  const Eigen::MatrixXd block = Eigen::MatrixXd(cov.block(position.first, position.first, position.second, position.second));
  if (!block.allFinite()) return {};
  // A variance of exactly zero is refused as well. Callers recognise a refusal by the size of 0
  // and store no record for that block.
  if (requirePositive)
    for (Eigen::Index i = 0; i < block.rows(); ++i)
      if (!(block(i, i) > 0)) return {};
  return block;
}

}  // namespace

// The covariance computation of one uncertainty request: the parameter blocks by kind, the
// gauge left free (0 for absolute uncertainties, the 7 of a similarity for relative ones) and
// the covariances it derived.
class BundleCovarianceCeresImpl {
 public:
  explicit BundleCovarianceCeresImpl(std::shared_ptr<ParameterOrdering> parameterOrdering)
      : ordering(std::move(parameterOrdering)) {}

  // Jacobian and residuals at the current values, the normal matrix over the a-posteriori
  // variance factor, its inverse through the Schur structure and the blocks of every kind;
  // false when the Jacobian or the inversion fails.
  bool compute(optimization::EMProblem& problem);
  // Hands the covariances over (once), as the absolute or the relative record of the container.
  void results(CovarianceDataContainer& out);

  // These are borrowed pointers into the camera entries and bias blocks, which have to stay alive
  // until compute() returns. compute() numbers the blocks of a kind in the id order of the map.
  std::map<std::uint64_t, double*> externals, internals, leverArms, imuBiases;
  std::vector<double*> gpsBias;
  // Keyed by rig and by index within the rig, so cameras that hold the same place in a rig share
  // one entry.
  std::map<std::pair<std::uint64_t, std::uint64_t>, double*> rigBlocks;
  // The position in each list is the identity of a point: computeCovariance() fills an id vector
  // in step with it, and the point records store that position. Null entries are therefore kept as
  // placeholders.
  std::vector<double*> freePoints, constrainedPoints;
  std::shared_ptr<ParameterOrdering> ordering;
  // Block to its first column and size in the Jacobian, and the total size of every kind.
  BlockPositions layout;
  // Counted in Jacobian columns, not in blocks: five free points of three columns each give
  // kindSizes[kFreePoint] = 15.
  std::vector<int> kindSizes = std::vector<int>(8, 0);
  int gaugeDimension = 0;

 private:
  // Filled by compute() and moved out by results().
  CovarianceData output_;
};

// Sets up a separate implementation object over the adjuster's own cameras, tracks and providers,
// so the covariances belong to the values those hold at the time of the call.
bool BundleAdjuster::computeUncertainties(const AdjustmentControl& control, const AdjustmentParameters& parameters,
                                          const BundleSolverSettings& settings, const ProgressFunction& progress,
                                          const LoggerCallbacks& logger, CovarianceDataContainer& covariances,
                                          std::vector<std::uint64_t>& freePoints,
                                          std::vector<std::uint64_t>& constrainedPoints) {
  const OmpThreadCountScope threadScope(static_cast<int>(threads_));
  // Both settings are changed on copies, which leaves the caller's control and parameters as they
  // were.
  AdjustmentControl structure = control;
  structure.adjustStructure = true;
  AdjustmentParameters noRays = parameters;
  noRays.useBearingVectors = false;
  BundleAdjusterCeresImpl impl(cameras_, tracks_, sensorGrouping_, structure, noRays, settings);
  impl.setProviders(projectionInfo_, rigs_, constraints_, sensorPriors_, externalsPriors_, bias_);
  impl.setCallbacks(progress, logger);
  // Both weights must be positive for absolute uncertainties. With a GPS weight of 1 and a control
  // weight of 0 the request becomes a relative one, with seven gauge freedoms.
  const bool absolute = settings.gpsWeight > 0 && settings.controlWeight > 0;
  return impl.computeCovariance(absolute, static_cast<int>(threads_), covariances, freePoints, constrainedPoints);
}

// Builds the problem, sorts its parameter blocks by kind, lets BundleCovarianceCeresImpl invert
// the normal matrix and adds the parameter ids to the record. A return before results() leaves the
// container untouched, though the two point lists may already have been rewritten.
bool BundleAdjusterCeresImpl::computeCovariance(bool absolute, int threads, CovarianceDataContainer& out,
                                                std::vector<std::uint64_t>& freePoints,
                                                std::vector<std::uint64_t>& constrainedPoints) {
  // The inversion's parallel loops run with the caller's thread count.
  const OmpThreadCountScope threadScope(threads);
  // Comes first because the models, the bias masks and the sorting below all work on the entries
  // and blocks gathered here.
  if (!collectParameters(internalsTypes_, externalsType_, grouping_, adjusted_, rigs_, bias_, entries_, blocks_,
                         parameterCount_, internalsIds_, externalsIds_, translationBias_, leverArm_, rotationBias_)) {
    log(40, "[BundleAdjuster][minimize]\tfailure while collecting parameters ! aborting.");
    return false;
  }
  if (buildModels(1e-8, 0.001, 0.001, false) == 0) {
    log(40, "[BundleAdjuster][covariance]\tno projections errors ! aborting.");
    return false;
  }
  applyBiasParameterMasks(bias_, entries_, translationBias_, leverArm_, rotationBias_, problem().problem);

  BundleCovarianceCeresImpl covariance(ordering_);
  auto& internals = covariance.internals;
  auto& externals = covariance.externals;
  auto& leverArms = covariance.leverArms;
  auto& imuBiases = covariance.imuBiases;
  auto& rigBlocks = covariance.rigBlocks;
  auto& gpsBias = covariance.gpsBias;
  // Cameras with the same internals id fall together into one map entry, so shared internals are
  // covered once.
  for (const std::uint64_t id : adjusted_) {
    const BundleCameraEntry& entry = lookup(entries_, id);
    if (entry.internalsBlock != nullptr) internals[entry.camera.internals().id()] = entry.internalsBlock;
  }
  for (const auto& [id, ids] : externalsIds_) {
    const BundleCameraEntry& entry = lookup(entries_, id);
    if (entry.externalsBlock != nullptr) externals[id] = entry.externalsBlock;
  }
  for (const auto& [id, entry] : entries_) {
    std::int64_t rig = 0, index = 0;
    // The order of the conditions matters. rigOptimisationType() gives 0 for a null provider,
    // which stops the test before rigs_ is dereferenced, and rigPosition() fills the key used in
    // the next statement.
    if (entry.rigBlock != nullptr && rigOptimisationType(rigs_, id) != 0 && rigs_->rigPosition(id, rig, index))
      rigBlocks[{static_cast<std::uint64_t>(rig), static_cast<std::uint64_t>(index)}] = entry.rigBlock;
  }
  if (bias_ != nullptr && !entries_.empty()) {
    // The lever arm and the rotation bias are single blocks for the whole adjustment. They are
    // filed under the internals id of the first camera in the map.
    const std::uint64_t sensor = entries_.begin()->second.camera.internals().id();
    if (leverArm_.size() > 0 && bias_->leverArmOptimised(sensor)) leverArms[sensor] = leverArm_.data();
    if (rotationBias_.size() > 0 && bias_->blockRotationOptimised(sensor)) imuBiases[sensor] = rotationBias_.data();
    int mask = 0;
    // A translation bias with mask 0 is left out, just like one without data.
    if (translationBias_.size() > 0 && bias_->translationMask(~std::uint64_t{0}, mask) && mask != 0)
      gpsBias.push_back(translationBias_.data());
  }
  auto& freeBlocks = covariance.freePoints;
  auto& constrainedBlocks = covariance.constrainedPoints;
  freePoints.clear();
  constrainedPoints.clear();
  // Ids and blocks are appended in pairs, so entry i of freePoints names the block at position i
  // of the covariance object's list. Skipping one half of a pair would shift the ids of all later
  // records.
  for (auto& [id, track] : tracks_) {
    Measurement3 prior;
    int mask = 0;
    if (constraints_ != nullptr && constraints_->controlPointPrior(id, prior, mask)) {
      constrainedBlocks.push_back(track.parameters());
      constrainedPoints.push_back(id);
    } else {
      freeBlocks.push_back(track.parameters());
      freePoints.push_back(id);
    }
  }
  if (constraints_ != nullptr) {
    // A track named here was already listed by the loop above, so it can stand among the free and
    // the constrained points, and more than once among the latter. compute() assigns the
    // constrained role last, and that role stays.
    const auto addPair = [&](std::uint64_t a, std::uint64_t b) {
      for (const std::uint64_t id : {a, b}) {
        // A constraint may name a track the map no longer holds (dropped as an outlier): it keeps
        // its position but no block, so it gets no record rather than a dangling pointer.
        const auto it = tracks_.find(id);
        constrainedBlocks.push_back(it == tracks_.end() ? nullptr : it->second.parameters());
        constrainedPoints.push_back(id);
      }
    };
    for (const auto& c : constraints_->scaleConstraints()) addPair(c.first, c.second);
    for (const auto& c : constraints_->orientationConstraints()) addPair(c.first, c.second);
  }

  if (!absolute) covariance.gaugeDimension = 7;
  if (!covariance.compute(problem())) return false;
  covariance.results(out);
  // results() fills the absolute record when the gauge dimension is 0 and the relative one
  // otherwise, the same choice as here, so the optional that is dereferenced holds a value.
  CovarianceData& data = absolute ? *out.absoluteUncertainties() : *out.relativeUncertainties();
  data.internalsParameterIds = internalsIds_;
  data.externalsParameterIds = externalsIds_;

  const auto valid = [](const auto& map) {
    for (const auto& [id, c] : map)
      for (Eigen::Index i = 0; i < c.rows(); ++i)
        if (!(c(i, i) > 0) || !std::isfinite(c(i, i))) return false;
    return true;
  };
  if (!valid(data.internalsCovariances) || !valid(data.externalsCovariances) || !valid(data.rigCovariances)) {
    log(30, std::string("NaNs and/or negative values found: ") + (absolute ? "Absolute" : "Relative") +
                " uncertainties computation failed");
    return false;
  }
  return true;
}

bool BundleCovarianceCeresImpl::compute(optimization::EMProblem& problem) {
  // Starts from an empty record so that a repeated call does not mix old covariances with new
  // ones.
  output_ = CovarianceData();
  // The parameter ordering's elimination group leads the column order, so the points come first.
  std::unordered_map<double*, optimization::EMProblem::Role> roles;
  std::unordered_map<double*, int> primaryKeys;
  // A null block gets no role, hence no columns and no record. A second call for the same block
  // replaces its role, which makes the order of the loops below significant.
  const auto addRole = [&](double* block, std::uint64_t kind, std::uint64_t index) {
    if (block == nullptr) return;
    roles[block] = {kind, index};
    if (ordering != nullptr && ordering->IsMember(block)) primaryKeys[block] = ordering->GroupId(block);
  };
  for (std::size_t i = 0; i < freePoints.size(); ++i) addRole(freePoints[i], kFreePoint, i);
  // The counter restarts for every kind, since an index only has to be unique together with its
  // kind.
  std::uint64_t k = 0;
  for (const auto& [id, b] : internals) addRole(b, kInternals, k++);
  k = 0;
  for (const auto& [id, b] : rigBlocks) addRole(b, kRigRelative, k++);
  k = 0;
  for (const auto& [id, b] : leverArms) addRole(b, kLeverArm, k++);
  k = 0;
  for (const auto& [id, b] : imuBiases) addRole(b, kImuBias, k++);
  for (double* b : gpsBias) addRole(b, kGpsBias, 0);
  // Has to follow the free points: a point in both lists ends up as constrained, and its columns
  // then count towards that kind instead of the leading free-point size.
  for (std::size_t i = 0; i < constrainedPoints.size(); ++i) addRole(constrainedPoints[i], kConstrainedPoint, i);
  k = 0;
  for (const auto& [id, b] : externals) addRole(b, kExternals, k++);

  std::unordered_map<double*, optimization::EMProblem::BlockColumn> columns;
  Eigen::SparseMatrix<double> jacobian;
  Eigen::VectorXd residuals;
  if (!problem.evaluateJacobian(roles, primaryKeys, columns, jacobian, residuals)) {
    logWarning() << "Failed to compute Jacobian and residuals, uncertainties will NOT be computed.";
    return false;
  }
  layout.clear();
  kindSizes.assign(8, 0);
  for (const auto& [block, column] : columns) {
    layout[block] = {column.offset, column.tangentSize};
    // A column whose block was never given a role makes at() throw instead of being counted under
    // a wrong kind.
    kindSizes[roles.at(block).first] += column.tangentSize;
  }
  const BlockPositions& positions = layout;
  const int pointSize = kindSizes[kFreePoint];
  const double m = static_cast<double>(jacobian.rows());
  const double n = static_cast<double>(jacobian.cols());
  const double gauge = static_cast<double>(gaugeDimension);
  // The divisor is the redundancy. A free gauge leaves seven directions undetermined, so only n -
  // 7 parameters use up observations: 1000 residuals and 307 columns leave 700, and a squared norm
  // of 1400 gives s2 = 2. With a fixed gauge the divisor would be 693.
  const double s2 = residuals.squaredNorm() / (m - n + gauge);
  // Dividing before the inversion multiplies the inverse by s2, so with s2 = 2 an unscaled
  // variance of 0.5 comes out as 1.0.
  const SparseMatrixD normal = SparseMatrixD(jacobian.transpose() * jacobian) / s2;

  const std::vector<const double*> freeList(freePoints.begin(), freePoints.end());
  const std::vector<const double*> constrainedList(constrainedPoints.begin(), constrainedPoints.end());
  const auto cov = schurStructureCameraMatrixInverse(normal, pointSize, gaugeDimension, false, freeList,
                                                     constrainedList, positions);
  if (!cov) return false;

  // Blocks without columns and blocks that covarianceBlock() refuses are left out of the target,
  // so a reader of the record has to expect missing ids.
  const auto extract = [&](const auto& blocks, auto& target) {
    for (const auto& [id, block] : blocks) {
      const auto it = positions.find(block);
      if (it == positions.end()) continue;
      Eigen::MatrixXd c = covarianceBlock(*cov, it->second, true);
      if (c.size() > 0) target[id] = std::move(c);
    }
  };
  extract(externals, output_.externalsCovariances);
  extract(internals, output_.internalsCovariances);
  extract(leverArms, output_.leverArmCovariances);
  extract(imuBiases, output_.imuBiasCovariances);
  extract(rigBlocks, output_.rigCovariances);
  // Cross-covariances have internals as rows and externals as columns, for example 8 x 6. They lie
  // off the diagonal, where negative and zero entries are legitimate, so the variance test of
  // covarianceBlock() is not applied.
  for (const auto& [sensor, ib] : internals) {
    const auto ip = positions.find(ib);
    if (ip == positions.end()) continue;
    for (const auto& [camera, eb] : externals) {
      const auto ep = positions.find(eb);
      if (ep == positions.end()) continue;
      const Eigen::MatrixXd block =
          Eigen::MatrixXd(cov->block(ip->second.first, ep->second.first, ip->second.second, ep->second.second));
      if (block.size() > 0) output_.sensorCameraCovariances[{sensor, camera}] = block;
    }
  }
  // The stored i is the position in the list, not a track id, and skipped points leave gaps in the
  // sequence. The row test drops refused blocks, which have 0 rows, and blocks with fewer than
  // three free coordinates.
  const auto points = [&](const std::vector<double*>& list, std::vector<PointCovariance>& target) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      const auto it = positions.find(list[i]);
      if (it == positions.end()) continue;
      const Eigen::MatrixXd c = covarianceBlock(*cov, it->second, true);
      if (c.rows() == 3) target.push_back({i, c});
    }
  };
  points(freePoints, output_.freePointCovariances);
  points(constrainedPoints, output_.constrainedPointCovariances);

  return true;
}

// The container takes the relative record first and the absolute one second; the other side is
// passed as an empty optional.
void BundleCovarianceCeresImpl::results(CovarianceDataContainer& out) {
  std::optional<CovarianceData> filled(std::move(output_));
  std::optional<CovarianceData> none;
  out = gaugeDimension == 0 ? CovarianceDataContainer(std::move(none), std::move(filled))
                            : CovarianceDataContainer(std::move(filled), std::move(none));
}

}  // namespace kwarel::calibration::bundle
