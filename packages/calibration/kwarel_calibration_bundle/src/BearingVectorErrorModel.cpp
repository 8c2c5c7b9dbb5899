/*
 * Adjusts camera poses and points by comparing viewing rays instead of pixels, with the internals
 * held fixed. Observations are split into groups with one model each; a model adds a two-value
 * residual block for an observation whose camera is known and keeps the functor behind it in a
 * slot of the same index. The callback later runs those functors again on the current pose and
 * point and stores the inlier probability as the observation's weight. Cameras, tracks and rigs
 * are borrowed through raw pointers, so they must outlive the models.
 */
#include "kwarel_calibration_bundle/BearingVectorErrorModel.h"

#include <ceres/autodiff_cost_function.h>

#include <set>
#include <stdexcept>

#include "kwarel_calibration_bundle/ConstraintErrorModels.h"
#include "kwarel_calibration_bundle/ProjectionErrorModel.h"
#include "bundleCollectionHelpers.h"

namespace kwarel::calibration::bundle {

// An unknown value does not throw but comes out as text, such as "? <7>" for 7, so the name can be
// used while another error is being reported.
std::string optimExtTypeShortName(OptimExtType type) {
  switch (static_cast<int>(type)) {
    case 0: return "None";
    case 1: return "Rotation";
    case 2: return "Position";
    case 3: return "Motion";
    case 4: return "All";
    default: return "? <" + std::to_string(static_cast<int>(type)) + ">";
  }
}

namespace {
// Throws the caller's text when the pixel cannot be turned into a ray. A zero vector is returned
// as it is, so the result has length one or zero.
Eigen::Vector3d unitBearing(const AbstractCamera& internals, const Eigen::Vector2d& pixel, const char* failure) {
  Eigen::Vector3d b;
  if (!pixelToBearing(internals, pixel, b)) throw std::runtime_error(failure);
  if (b.squaredNorm() > 0) b.normalize();
  return b;
}
}  // namespace

CostFunctorBearingVector::CostFunctorBearingVector(const CalibCamera& camera, const Eigen::Vector2d& pixel,
                                                   double sigma)
    : toCamera_(new CameraExternalsError(camera.externals())) {
  bearing_ = unitBearing(camera.internals(), pixel, "Unable to compute inverse transform of p2");
  const Eigen::Vector3d shifted = unitBearing(camera.internals(), pixel + Eigen::Vector2d(sigma, sigma),
                                              "Unable to compute inverse transform of scale-adjusted p2");
  // Turns the pixel sigma into an angle: the ray of the pixel moved by sigma in x and y is
  // compared with the measured one in the xz and yz planes. For a ray (0, 0, 1) and a moved one
  // along (0.001, 0.001, 1), da is about -0.001, db about 0.001 and sigma_ about 0.0014.
  const double da = std::atan2(shifted.z(), shifted.x()) - std::atan2(bearing_.z(), bearing_.x());
  const double db = std::atan2(shifted.y(), shifted.z()) - std::atan2(bearing_.y(), bearing_.z());
  sigma_ = std::sqrt(da * da + db * db);
}

bool BearingVectorCallback::operator()(optimization::ErrorDistribution* distribution) {
  BearingVectorErrorModel& m = *model_;
  const auto n = static_cast<std::int64_t>(m.observations_.size());
  // An exception must not leave an OpenMP loop (the program would terminate): the first one is
  // kept and thrown again after the loop.
  std::exception_ptr failure;
#pragma omp parallel for schedule(static)
  for (std::int64_t i = 0; i < n; ++i) {
    try {
      const auto& [trackId, cameraId] = m.observations_[static_cast<std::size_t>(i)];
      BundleTrack& track = lookup(*m.tracks_, trackId);
      BundleObservation& observation = lookup(track.observations, cameraId);
      const auto camera = m.cameras_->find(cameraId);
      const CostFunctorBearingVector* functor = m.functors_[static_cast<std::size_t>(i)];
      // The slot is null when addToProblem passed over this observation; its weight then stays as
      // it was.
      if (camera == m.cameras_->end() || functor == nullptr) continue;
      double pose[6];
      // The pose comes from the camera entry, not from the solver's block, so the entries must be
      // updated after a solve before this runs.
      camera->second.camera.externals().getParameters(pose, OptimExtType::PositionAndOrientation);
      Eigen::VectorXd r(2);
      if (!(*functor)(pose, track.parameters(), r.data())) continue;
      // The threads share one distribution, so inlierProbability must not change it.
      observation.weight = distribution->inlierProbability(r);
    } catch (...) {
#pragma omp critical(kwarel_bearing_callback_failure)
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  return true;
}

// callback_ holds a pointer to this object, so a copied model would carry a callback that still
// works on the old one.
BearingVectorErrorModel::BearingVectorErrorModel(std::vector<ObservationPair> observations, OptimExtType extType,
                                                 InternalsTypes internalsTypes, CameraEntryMap* cameras,
                                                 TrackMap* tracks, const IRigProvider* rigs)
    : common::TrackErrorModel(1.0),
      observations_(std::move(observations)),
      extType_(extType),
      internalsTypes_(std::move(internalsTypes)),
      cameras_(cameras),
      tracks_(tracks),
      rigs_(rigs),
      distribution_(GaussNoise<double, 2>(), 1e-5),
      callback_(this) {
  // A starting floor: BundleAdjusterCeresImpl::buildModels overwrites minVariance with the
  // configured minimum.
  distribution_.noise.minVariance = 0.01;
  distribution_.noise.maxVariance = 1e20;
}

void BearingVectorErrorModel::setWeight(double) {
  throw std::runtime_error("BearingVectorErrorModel does not support weight update");
}

int BearingVectorErrorModel::addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) {
  optimisedPoints_ = 0;
  // Stays zero, because an observation whose camera pose is not optimised throws below.
  fixedCameraObservations_ = 0;
  functors_.assign(observations_.size(), nullptr);
  const CameraOptimisationCheck check(cameras_, extType_, internalsTypes_, rigs_);
  std::set<std::uint64_t> points;
  for (std::size_t i = 0; i < observations_.size(); ++i) {
    const auto& [trackId, cameraId] = observations_[i];
    BundleTrack& track = (*tracks_)[trackId];
    BundleObservation& observation = track.observations[cameraId];
    const auto found = cameras_->find(cameraId);
    if (found == cameras_->end()) continue;
    BundleCameraEntry& entry = found->second;
    observation.weight = 1.0;
    const bool optimised = check.isOptimised(cameraId);
    // Without a block, or when the check rules the camera out, the type falls back to None, which
    // is rejected below: a fixed camera is an error here, not a constant pose.
    const OptimExtType ext = entry.externalsBlock != nullptr && optimised ? extType_ : OptimExtType::None;
    const int rig = entry.rigBlock != nullptr && optimised ? rigOptimisationType(rigs_, cameraId) : 0;
    const OptimIntType internals = entry.internalsBlock != nullptr && optimised
                                       ? lookup(internalsTypes_, entry.camera.internals().id())
                                       : OptimIntType::None;
    if (internals != OptimIntType::None)
      throw std::runtime_error("Bearing vector optimisation not supported with internals");
    if (ext != OptimExtType::PositionAndOrientation)
      throw std::runtime_error("Bearing vector optimisation not supported with OptimExtType " +
                               optimExtTypeShortName(ext));
    // A rig camera's pose is its reference's composed with a relative pose this residual lacks.
    if (rig != 0) throw std::runtime_error("Bearing vector optimisation not supported with rig relatives");
    ordering.AddElementToGroup(entry.externalsBlock, kCameraEliminationGroup);
    auto* functor = new CostFunctorBearingVector(entry.camera, Eigen::Vector2d(observation.x, observation.y),
                                                 observation.sigmaX);
    // The Ceres cost function owns the functor, so this pointer is valid just as long as the cost
    // function lives.
    functors_[i] = functor;
    auto* cost = new ceres::AutoDiffCostFunction<CostFunctorBearingVector, 2, 6, 3>(functor);
    problem.addResidualBlock(cost, nullptr, group, observation.weight, entry.externalsBlock, track.parameters());
    // A set, so that a point seen by five cameras counts once.
    points.insert(trackId);
    ordering.AddElementToGroup(track.parameters(), kPointEliminationGroup);
  }
  optimisedPoints_ = points.size();
  residualCount = static_cast<int>(observations_.size());
  return residualCount;
}

std::map<std::uint64_t, std::shared_ptr<BearingVectorErrorModel>> createBearingVectorErrorModels(
    OptimExtType extType, const InternalsTypes& internalsTypes, CameraEntryMap* cameras, TrackMap* tracks,
    const IRigProvider* rigs, const IProjectionInfoProvider& provider) {
  std::map<std::uint64_t, std::shared_ptr<BearingVectorErrorModel>> models;
  for (auto& [g, group] : groupObservations(*cameras, *tracks, extType, internalsTypes, true, rigs, provider))
    models[g] = std::make_shared<BearingVectorErrorModel>(std::move(group.pairs), extType, internalsTypes, cameras,
                                                          tracks, rigs);
  return models;
}

}  // namespace kwarel::calibration::bundle
