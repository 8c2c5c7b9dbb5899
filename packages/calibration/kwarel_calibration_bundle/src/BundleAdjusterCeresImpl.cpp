/*
 * Runs a bundle adjustment from input cameras and tracks to a result. The front object keeps the
 * input and makes a fresh implementation object for each solve, which works on its own copies.
 * There, parameters are collected into blocks first, then the error models add their residuals,
 * the secondary models are weighted against the image residuals, priors and a scale gauge follow,
 * and the solver runs last. The models, callbacks and Ceres problem refer to the same camera
 * entries, point blocks and bias blocks by address, so these must stay in place until the solve is
 * over.
 */
#include "kwarel_calibration_bundle/BundleAdjuster.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "BundleAdjusterCeresImpl.h"
#include "SolverOrdering.h"
#include "kwarel_calibration_bundle/BearingVectorErrorModel.h"
#include "kwarel_calibration_bundle/ConstraintErrorModels.h"
#include "kwarel_calibration_bundle/DepthErrorModel.h"
#include "kwarel_calibration_bundle/GPSErrorModel.h"
#include "kwarel_calibration_bundle/OrientationErrorModels.h"
#include "kwarel_calibration_bundle/ProjectionErrorModel.h"
#include "kwarel_calibration_ioutils/ResourceProbes.h"
#include "kwarel_calibration_optimization/EMSolver.h"

namespace kwarel::calibration::bundle {

namespace {
constexpr const char* kBuild = "[BundleAdjuster][buildModels]\t";

// Stands in when the caller gives no projection-information provider: every observation in
// group 0, outlier density 1e-5, no Cauchy loss.
class DefaultProjectionProvider : public IProjectionInfoProvider {
 public:
  std::uint64_t groupOf(const std::uint64_t&, const std::uint64_t&) const override { return 0; }
  std::string groupName(const std::uint64_t& group) const override {
    return "undefined-group-index-" + std::to_string(group);
  }
  double outlierDensity(const std::uint64_t&, const std::uint64_t&) const override { return 1e-5; }
  double cauchyScale(const std::uint64_t&) const override { return 0.0; }
};
}  // namespace

// Camera ids are also listed by the id of their internals, so cameras that share a sensor end up
// in one group.
BundleAdjuster::BundleAdjuster(const CameraMap& cameras, const TrackMap& tracks) : tracks_(tracks) {
  for (const auto& [id, camera] : cameras) {
    cameras_.emplace(id, camera);
    sensorGrouping_[camera.internals().id()].push_back(id);
  }
}

// The stored cameras and tracks are passed as const and copied by the implementation, so a second
// call starts from the same input, not from the previous result.
BundleResult BundleAdjuster::solve(const AdjustmentControl& control, const AdjustmentParameters& parameters,
                                   const BundleSolverSettings& settings, const ProgressFunction& progress,
                                   const LoggerCallbacks& logger) {
  const OmpThreadCountScope threadScope(static_cast<int>(threads_));
  BundleAdjusterCeresImpl impl(cameras_, tracks_, sensorGrouping_, control, parameters, settings);
  impl.setProviders(projectionInfo_, rigs_, constraints_, sensorPriors_, externalsPriors_, bias_);
  impl.setCallbacks(progress, logger);
  return impl.minimize(static_cast<int>(threads_));
}

// The counts are residuals, not blocks, and a group's own count is left out of its numerator. With
// P = 40000, the other counts 0, 10 cameras and all settings and factors 1, d is 2000, which gives
// gps = sqrt(2) = 1.41, imu and controlPoints = sqrt(20) = 4.47, rigPrior = sqrt(200) = 14.1 and
// sensorPrior = 200. adjustedCameras must be above zero, since d is a divisor.
ModelWeights computeModelWeights(const ResidualCounts& counts, const BundleSolverSettings& settings,
                                 std::size_t adjustedCameras, double gpsFactor, double imuFactor) {
  const double P = static_cast<double>(counts.projections);
  const double G = static_cast<double>(counts.gps);
  const double U = static_cast<double>(counts.imu);
  const double K = static_cast<double>(counts.controlPoints);
  const double d = 200.0 * static_cast<double>(adjustedCameras);
  ModelWeights w;
  w.gps = std::sqrt(gpsFactor * settings.gpsWeight * 0.1 * (P + K) / d);
  w.imu = std::sqrt((P + K) * imuFactor * settings.imuWeight / d);
  w.controlPoints = std::sqrt((P + G) * settings.controlWeight / d);
  w.scale = w.controlPoints;
  w.orientation = w.controlPoints;
  w.rigPrior = std::sqrt((P + K) * settings.rigPriorFactor * 10.0 / d);
  w.sensorPrior = std::sqrt(K + U + P + G);
  return w;
}

BundleAdjusterCeresImpl::BundleAdjusterCeresImpl(const CameraMap& cameras, const TrackMap& tracks,
                                                 const SensorGrouping& grouping, const AdjustmentControl& control,
                                                 const AdjustmentParameters& parameters,
                                                 const BundleSolverSettings& settings)
    : settings_(settings),
      grouping_(grouping),
      tracks_(tracks),
      adjusted_(control.cameraIds),
      externalsType_(parameters.externalsType),
      internalsTypes_(parameters.internalsTypes),
      adjustStructure_(control.adjustStructure),
      bearingVectors_(parameters.useBearingVectors),
      useDepth_(parameters.useDepth),
      noReweighting_(parameters.noReweighting),
      problem_(std::make_unique<optimization::EMProblem>()) {
  for (const auto& [id, camera] : cameras) entries_.emplace(id, BundleCameraEntry(camera));
  // The storage gets its full size before any address is handed out; growing it later would leave
  // the block pointers of the tracks dangling. Each track takes three doubles in map order, so the
  // third one starts at index 6.
  pointBlocks_.resize(3 * tracks_.size());
  double* block = pointBlocks_.data();
  for (auto& [id, track] : tracks_) {
    std::copy_n(track.point.data(), 3, block);
    track.block = block;
    block += 3;
  }
}

// The providers are borrowed and must live until the run ends. A null projection provider is
// replaced by the default one in buildModels; a null constraint, prior or bias provider leaves out
// the terms that depend on it. Call this before minimize, which reads the pointers from its first
// step.
void BundleAdjusterCeresImpl::setProviders(IProjectionInfoProvider* projectionInfo, IRigProvider* rigs,
                                           ITrackConstraintProvider* constraints, ISensorPriorProvider* sensorPriors,
                                           IExternalsPriorProvider* externalsPriors, IExternalsBiasProvider* bias) {
  projectionInfo_ = projectionInfo;
  rigs_ = rigs;
  constraints_ = constraints;
  sensorPriors_ = sensorPriors;
  externalsPriors_ = externalsPriors;
  bias_ = bias;
}

// The constructor has already created the problem, so the dereference is valid for the whole life
// of the object.
optimization::EMProblem& BundleAdjusterCeresImpl::problem() {
  return *problem_;
}

// Set these before minimize, because messages are logged while the models are still being built.
void BundleAdjusterCeresImpl::setCallbacks(ProgressFunction progress, LoggerCallbacks logger) {
  progress_ = std::move(progress);
  logger_ = std::move(logger);
}

// Needs the blocks that collectParameters has put into the entries, and returns the number of
// projection residuals, two per observation. With em false the groups get no error distribution or
// expectation callback, and the tests for bad GPS and IMU data are skipped. Meant to run once per
// object, as it adds the structure parameters on top of parameterCount_.
std::uint64_t BundleAdjusterCeresImpl::buildModels(double gcpValue, double scaleValue, double orientationValue,
                                                   bool em) {
  // The bearing residual takes the point as a free block of three values and has no form for a
  // fixed point.
  if (bearingVectors_ && !adjustStructure_)
    throw std::runtime_error("Bearing vector error requires adjusting the structure");
  const DefaultProjectionProvider defaultProvider;
  // The cast gives both branches the base type; without it the conditional has no common type and
  // does not compile.
  const IProjectionInfoProvider& provider =
      projectionInfo_ != nullptr ? *projectionInfo_ : static_cast<const IProjectionInfoProvider&>(defaultProvider);
  projectionGroups_.clear();
  if (bearingVectors_) {
    for (auto& [g, model] :
         createBearingVectorErrorModels(externalsType_, internalsTypes_, &entries_, &tracks_, rigs_, provider)) {
      model->name = "ray-" + provider.groupName(g);
      // The cast is unchecked, so the model's distribution must really be of this type. The same
      // holds for the projection and depth models below.
      static_cast<BearingDistribution*>(model->errorDistribution())->noise.minVariance =
          settings_.minNoiseDeterminant;
      models_[static_cast<int>(g)] = model;
      projectionGroups_.push_back(static_cast<int>(g));
    }
  } else {
    for (auto& [g, model] : projection::createProjectionErrorModels(externalsType_, internalsTypes_, adjustStructure_,
                                                                     &entries_, &tracks_, rigs_, provider)) {
      model->name = "proj-" + provider.groupName(g);
      static_cast<projection::ProjectionDistribution*>(model->errorDistribution())->noise.minVariance =
          settings_.minNoiseDeterminant;
      models_[static_cast<int>(g)] = model;
      projectionGroups_.push_back(static_cast<int>(g));
    }
  }
  std::vector<int> depthGroups;
  if (useDepth_) {
    // Depth models reuse the provider's group numbers, so they are shifted past the largest key in
    // use. With projection groups 0 and 3, base is 4 and depth group 3 becomes 7.
    const int base = models_.empty() ? 0 : models_.rbegin()->first + 1;
    for (auto& [g, model] : createDepthErrorModels(logger_, externalsType_, adjustStructure_, 1.0, rigs_, provider,
                                                   &entries_, &tracks_)) {
      const int index = base + static_cast<int>(g);
      model->name = "depth-" + provider.groupName(g);
      static_cast<DepthDistribution*>(model->errorDistribution())->noise.minVariance =
          settings_.minNoiseDeterminant;
      models_[index] = model;
      depthGroups.push_back(index);
    }
  }

  // The secondary models get fixed places after the last group in use: if that is 7, they take 8
  // to 12. A number stays reserved when its model is not made, so the numbers do not depend on
  // which providers are set.
  const int gcpGroup = models_.empty() ? 0 : models_.rbegin()->first + 1;
  const int gpsGroup = gcpGroup + 1;
  const int imuGroup = gpsGroup + 1;
  const int scaleGroup = imuGroup + 1;
  const int orientationGroup = scaleGroup + 1;
  // This one switch governs control points, scales and orientations together: a controlWeight of 0
  // turns off all three.
  const bool constraints = constraints_ != nullptr && settings_.controlWeight > 0;
  std::shared_ptr<GCP::GCPErrorModel> gcp;
  if (constraints) {
    gcp = std::make_shared<GCP::GCPErrorModel>(constraints_, &tracks_, settings_.controlWeight, gcpValue);
    gcp->name = "gcp";
    models_[gcpGroup] = gcp;
  }
  std::shared_ptr<GPS::GPSErrorModel> gps;
  if (externalsPriors_ != nullptr && settings_.gpsWeight > 0) {
    // The model receives the addresses of the bias members, so this object must not move while the
    // model exists. The weight of 1.0 is provisional and is replaced once the residuals have been
    // counted.
    gps = std::make_shared<GPS::GPSErrorModel>(adjusted_, externalsType_, &entries_, &translationBias_, &leverArm_, 1.0,
                                               externalsPriors_, bias_);
    gps->name = "gps";
    models_[gpsGroup] = gps;
  }
  std::shared_ptr<IMU::IMUErrorModel> imu;
  if (externalsPriors_ != nullptr && settings_.imuWeight > 0) {
    imu = std::make_shared<IMU::IMUErrorModel>(adjusted_, externalsType_, &entries_, &translationBias_, &rotationBias_,
                                               1.0, externalsPriors_);
    imu->name = "imu";
    models_[imuGroup] = imu;
  }
  std::shared_ptr<scale::ScaleErrorModel> scaleModel;
  std::shared_ptr<orientation::OrientationErrorModel> orientationModel;
  if (constraints) {
    scaleModel = std::make_shared<scale::ScaleErrorModel>(constraints_, &tracks_, 1.0, scaleValue);
    scaleModel->name = "scale";
    models_[scaleGroup] = scaleModel;
    orientationModel =
        std::make_shared<orientation::OrientationErrorModel>(constraints_, &tracks_, 1.0, orientationValue);
    orientationModel->name = "ori";
    models_[orientationGroup] = orientationModel;
  }

  // All models go in before any weight is computed, because the weights depend on how many
  // residuals each one added. The same pass fills ordering_ with the elimination groups.
  for (auto& [g, model] : models_) {
    const int added = model->addToProblem(g, problem(), *ordering_);
    // A group without residuals gets no distribution, callback or name.
    if (added != 0 && em) {
      problem().setErrorDistribution(g, model->errorDistribution(), false);
      if (auto* callback = model->expectationCallback()) problem().setExpectationCallback(g, callback);
      problem().setGroupName(g, model->name);
    }
  }

  counts_ = ResidualCounts();
  std::uint64_t structure = 0;
  std::uint64_t fixedCameraObservations = 0;
  for (const int g : projectionGroups_) {
    // projectionGroups_ may list only models derived from TrackErrorModel, since the result of the
    // cast is used without a test.
    const auto* track = dynamic_cast<const common::TrackErrorModel*>(models_.at(g).get());
    counts_.projections += static_cast<std::uint64_t>(track->residualCount);
    structure += 3 * track->numberOfOptimisedPoints();
    fixedCameraObservations += track->numberOfFixedCameraObservations();
  }
  structureParameterCount_ = static_cast<std::uint32_t>(structure);
  // From here on parameterCount_ includes the points, three values each; minimize hands this total
  // to the stopping rule and the solver summary.
  parameterCount_ += structureParameterCount_;
  // An image observation has two residuals, so 5000 observations count as 10000. The other groups
  // are scaled by their own dimension below, and the log text divides again to show observations.
  counts_.projections *= 2;
  for (const int g : depthGroups) counts_.depths += static_cast<std::uint64_t>(models_.at(g)->residualCount);
  if (gps) counts_.gps = 3 * static_cast<std::uint64_t>(gps->residualCount);
  if (gcp) counts_.controlPoints = 3 * static_cast<std::uint64_t>(gcp->residualCount);
  if (scaleModel) counts_.scales = static_cast<std::uint64_t>(scaleModel->residualCount);
  if (imu) counts_.imu = 3 * static_cast<std::uint64_t>(imu->residualCount);
  if (orientationModel) counts_.orientations = static_cast<std::uint64_t>(orientationModel->residualCount);

  double gpsFactor = 1.0;
  // The residual count is tested first, so the check never runs on an empty group. It also runs
  // before setWeight, while the model still has its initial weight of 1.0.
  if (em && !noReweighting_ && gps && gps->residualCount > 0 &&
      hasWrongMeasurement<GPS::GPSErrorModel>(models_, gpsGroup, 100.0, problem(), logger_)) {
    // The factor enters under a square root, so 0.01 makes the GPS weight 10 times smaller; the
    // 1e-6 for the IMU makes that weight 1000 times smaller.
    gpsFactor = 0.01;
    char factor[64];
    std::snprintf(factor, sizeof factor, "%f", gpsFactor);
    log(20, std::string("[BundleAdjuster][solve]\tbad GPS detected ! down-weigthing error to ") + factor);
  }
  double imuFactor = 1.0;
  if (em && !noReweighting_ && imu && imu->residualCount > 0 &&
      hasWrongMeasurement<IMU::IMUErrorModel>(models_, imuGroup, 0.6168502750680849, problem(), logger_)) {
    imuFactor = 1e-6;
    char factor[64];
    // "%f" prints six decimals, just enough to show 1e-6 as 0.000001.
    std::snprintf(factor, sizeof factor, "%f", imuFactor);
    log(20, std::string("[BundleAdjuster][solve]\tbad IMU detected ! down-weigthing error to ") + factor);
  }
  // Comes after the counts and both factors are final. The residual blocks are already in the
  // problem at this point, so setWeight has to take effect on existing blocks. Projection and
  // depth models are not reweighted here.
  weights_ = computeModelWeights(counts_, settings_, adjusted_.size(), gpsFactor, imuFactor);
  if (gps) gps->setWeight(weights_.gps);
  if (imu) imu->setWeight(weights_.imu);
  if (gcp) gcp->setWeight(weights_.controlPoints);
  if (orientationModel) orientationModel->setWeight(weights_.orientation);
  if (scaleModel) scaleModel->setWeight(weights_.scale);

  // Priors go straight into the problem without an entry in models_. They are therefore missing
  // from counts_ and have no influence on the weights; their number is used for the log only.
  int priors = 0;
  if (sensorPriors_ != nullptr)
    priors += addSensorPriors(*sensorPriors_, internalsTypes_, entries_, grouping_, problem(), *ordering_,
                              weights_.sensorPrior);
  if (bias_ != nullptr) priors += addLeverArmPrior(*bias_, entries_, leverArm_, problem(), *ordering_, 1.0);
  if (rigs_ != nullptr) priors += addRigRelativePriors(*rigs_, entries_, problem(), *ordering_, weights_.rigPrior);

  std::ostringstream text;
  text << "[BundleAdjuster][collectParameters]\t# structure=" << structure << "\n";
  text << kBuild << "externals=" << toString(externalsType_) << "\n";
  for (const auto& [sensor, type] : internalsTypes_)
    text << kBuild << "internals=" << sensor << ": " << toString(type) << "\n";
  text << kBuild << "# cameras=" << entries_.size() << "\t# adjusted=" << adjusted_.size() << "\n";
  text << kBuild << "# ATPs=" << counts_.projections / 2 << "\t# GCPs=" << counts_.controlPoints / 3 << "\n";
  text << kBuild << "# depth=" << counts_.depths << "\n";
  text << kBuild << "# GPS=" << counts_.gps / 3 << "\t# IMU = " << counts_.imu / 3 << "\t# priors=" << priors
       << "\t# scales=" << counts_.scales << "\t# orientations=" << counts_.orientations;
  log(10, text.str());
  // Has to follow the counting, because the gauge is added only when nothing counted so far fixes
  // the scale.
  addScaleGauge(fixedCameraObservations);
  return counts_.projections;
}

// Images alone leave the overall scale of a bundle open, so the solver could grow or shrink the
// scene freely. GPS, control points, scale constraints or observations from fixed cameras already
// settle it, and then no gauge is added.
void BundleAdjusterCeresImpl::addScaleGauge(std::uint64_t fixedCameraObservations) {
  if (counts_.gps != 0 || counts_.controlPoints != 0 || counts_.scales != 0 || fixedCameraObservations != 0) return;
  // Types 0 and 1 are None and Rotation: camera positions do not move, so there is no scale to
  // fix.
  if (static_cast<int>(externalsType_) <= 1) return;
  // One sensor with type All is enough to leave the gauge out, as is one camera with a rig block
  // in the next loop.
  for (const auto& [sensor, type] : internalsTypes_)
    if (type == OptimIntType::All) return;
  for (const auto& [id, entry] : entries_)
    if (entry.rigBlock != nullptr) return;
  // The gauge uses the first two cameras with a free pose, in the order of the adjusted ids. With
  // ids 7, 3, 9 and camera 3 not free, it ties 7 and 9; with fewer than two there is nothing to
  // tie.
  std::vector<std::uint64_t> free;
  for (const std::uint64_t id : adjusted_)
    if (rigs_ == nullptr || rigs_->isPoseFree(id)) free.push_back(id);
  if (free.size() < 2) return;
  const std::string pair = std::to_string(free[0]) + " and " + std::to_string(free[1]);
  // Two cameras at one position would give the gauge residual an infinite weight (it divides by
  // their distance) and spoil the whole solve: that gauge is not added, and the debug line says
  // so instead of announcing it.
  if (addScaleFixConstraint(free[0], free[1], externalsType_, static_cast<std::uint32_t>(counts_.total()), entries_,
                            problem(), *ordering_))
    log(10, std::string(kBuild) + "setting scale gauge with cameras " + pair);
  else
    log(10, std::string(kBuild) + "no scale gauge: cameras " + pair + " share one position");
}

// The cameras (and, with a bias provider, the bias blocks) follow every inner solve; the bias
// update runs only when there is a GPS bias or lever-arm block to read.
void BundleAdjusterCeresImpl::setupCallbacks() {
  auto cameraUpdate = std::make_shared<CameraUpdateCallBack>(entries_, internalsTypes_, externalsType_, rigs_);
  // The problem gets a raw pointer, so updateCallbacks_ has to keep the callback alive for as long
  // as the problem can call it.
  problem().addMinimizationCallback(cameraUpdate.get());
  updateCallbacks_.push_back(cameraUpdate);
  if (bias_ != nullptr) {
    auto biasUpdate =
        std::make_shared<GPS::BiasUpdateCallBack>(bias_, entries_, &translationBias_, &leverArm_, &rotationBias_);
    // A rotation bias alone does not register the update, though the object is still kept.
    if (translationBias_.size() > 0 || leverArm_.size() > 0) problem().addMinimizationCallback(biasUpdate.get());
    updateCallbacks_.push_back(biasUpdate);
  }
}

// The order of the steps matters: collecting fills the entries and blocks, building adds the
// residuals that use them, and the callbacks, ordering and stopping rule rely on both. Either
// early return hands back the result before anything has been written to it.
BundleResult BundleAdjusterCeresImpl::minimize(int threads) {
  BundleResult result;
  if (!collectParameters(internalsTypes_, externalsType_, grouping_, adjusted_, rigs_, bias_, entries_, blocks_,
                         parameterCount_, internalsIds_, externalsIds_, translationBias_, leverArm_, rotationBias_)) {
    log(30, "[BundleAdjuster][minimize]\tFailure while collecting parameters! Aborting.");
    return result;
  }
  const std::uint64_t projections = buildModels(1e-8, 0.001, 0.001, true);
  if (projections == 0) {
    log(30, "[BundleAdjuster][minimize]\tNo projections errors! Aborting.");
    return result;
  }
  // Follows buildModels, since the models are what bring the bias blocks into the problem.
  applyBiasParameterMasks(bias_, entries_, translationBias_, leverArm_, rotationBias_, problem().problem);

  setupCallbacks();

  // A local whose address goes into the solver options, so it must stay in scope until solve has
  // returned. It is created after buildModels because parameterCount_ lacks the points before
  // that.
  CERESStoppingCallback stopping(parameterCount_, static_cast<std::uint32_t>(projections));
  stopping.setRmsThreshold(settings_.rmsThreshold);
  stopping.setDampingThreshold(settings_.dampingThreshold);
  stopping.setRelativeDecreaseThreshold(settings_.relativeDecreaseThreshold);

  optimization::EMSolver solver;
  // The solver orders the members of one group by their address, which differs from run to run,
  // so the same photos gave a slightly different calibration each time; ordering the camera-side
  // blocks by first use (points first, laid out in track order) makes every run give the same bits.
  ordering_ = orderByFirstUse(problem().problem, *ordering_);
  // The ordering passed here is read from the problem itself, so all residuals, priors and the
  // gauge must have been added by now.
  solver.options = makeSolverOptions(settings_, threads, parameterCount_, ordering_, &stopping, progress_,
                                     [this](const std::string& text) { log(20, text); });
  optimization::EMSolver::EMResult summary;
  summary.parameterCount = parameterCount_;
  summary.residualCount = projections;
  solver.solve(problem(), summary);

  // Times are summed over all inner solves, while the thread counts and the linear solver type
  // come from the last one. Without any inner solve, back() would be invalid and linearSolverUsed_
  // stays empty.
  if (!summary.solverSummaries.empty()) {
    double preprocessor = 0, jacobian = 0, residual = 0, linear = 0, postprocessor = 0;
    for (const auto& s : summary.solverSummaries) {
      preprocessor += s.preprocessor_time_in_seconds;
      jacobian += s.jacobian_evaluation_time_in_seconds;
      residual += s.residual_evaluation_time_in_seconds;
      linear += s.linear_solver_time_in_seconds;
      postprocessor += s.postprocessor_time_in_seconds;
    }
    const auto& last = summary.solverSummaries.back();
    linearSolverUsed_ = last.linear_solver_type_used;
    std::ostringstream line;
    line << "[BundleAdjusterCeresImpl][minimize] " << "ceres-threads=" << last.num_threads_used << "/"
         << last.num_threads_given << ", " << "preproc=" << preprocessor << "s " << "jac=" << jacobian << "s "
         << "res=" << residual << "s " << "solve=" << linear << "s " << "poitproc=" << postprocessor << "s ";
    log(10, line.str());
  }

  for (const auto& [g, model] : models_) {
    // Groups with another kind of distribution, or none, give a null pointer here and are left out
    // of the noise map.
    if (auto* d = dynamic_cast<projection::ProjectionDistribution*>(model->errorDistribution()))
      result.projectionNoise[g] = d->noise;
  }
  for (const auto& [id, entry] : entries_) result.cameras.emplace(id, entry.camera);
  // The run ends here (one run per implementation object): the track map moves into the result.
  result.tracks = std::move(tracks_);
  for (auto& [id, track] : result.tracks) {
    // The point value is fetched before the block pointer is cleared. The pointer must not leave
    // with the result, since it refers to pointBlocks_, which is destroyed with this object.
    track.point = track.pointValue();
    track.block = nullptr;
  }
  // Tells that the run got this far; whether the solver converged is not part of it.
  result.success = true;
  return result;
}

}  // namespace kwarel::calibration::bundle
