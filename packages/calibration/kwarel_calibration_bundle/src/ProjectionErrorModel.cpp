/*
 * Turns the views of tracks in cameras into reprojection residual blocks, with one error model per
 * observation group. groupObservations first picks the tracks that can constrain something and
 * sorts their views into groups; createProjectionErrorModels then builds a model from each group.
 * A model's addToProblem creates the Ceres cost functions and assigns elimination groups, and its
 * ProjectionCallback later recomputes residuals from the current cameras and points. The models
 * and callbacks work on the same camera and track maps through pointers, so those maps must
 * outlive them.
 */
#include "kwarel_calibration_bundle/ProjectionErrorModel.h"

#include <ceres/manifold.h>

#include <set>
#include <stdexcept>

#include "kwarel_calibration_bundle/ConstraintErrorModels.h"
#include "kwarel_calibration_bundle/CostFunctions.h"
#include "bundleCollectionHelpers.h"
#include "kwarel_calibration_ioutils/CalibrationLog.h"

namespace kwarel::calibration::bundle {

std::map<std::uint64_t, ObservationGroup> groupObservations(const CameraEntryMap& cameras, const TrackMap& tracks,
                                                            OptimExtType externalsType,
                                                            const InternalsTypes& internalsTypes, bool optimisePoints,
                                                            const IRigProvider* rigs,
                                                            const IProjectionInfoProvider& provider) {
  const CameraOptimisationCheck check(&cameras, externalsType, internalsTypes, rigs);
  // optimisePoints arrives as includeFixed: views from fixed cameras count only when the points
  // can move. The lambda may hold check by reference because the grouping finishes before this
  // function returns.
  return groupObservations(
      cameras, tracks, [&check](std::uint64_t id) { return check.isOptimised(id); }, optimisePoints, provider);
}

std::map<std::uint64_t, ObservationGroup> groupObservations(const CameraEntryMap& cameras, const TrackMap& tracks,
                                                            const std::function<bool(std::uint64_t)>& optimised,
                                                            bool includeFixed,
                                                            const IProjectionInfoProvider& provider) {
  std::map<std::uint64_t, ObservationGroup> groups;
  std::map<std::uint64_t, double> densitySums;
  std::vector<std::uint64_t> included;
  for (const auto& [trackId, track] : tracks) {
    included.clear();
    bool anyOptimised = false;
    for (const auto& [cameraId, observation] : track.observations) {
      if (optimised(cameraId)) {
        anyOptimised = true;
        included.push_back(cameraId);
      } else if (includeFixed && cameras.count(cameraId) != 0) {
        // A view in a camera outside the camera map never enters the problem. Counted here, it
        // would let a track with one known view into the bundle: its point would hang on that
        // single ray, free along it, a singular point block whose depth only the solver's damping
        // sets, and the point would be written back at an arbitrary place on the ray.
        included.push_back(cameraId);
      }
    }
    // A track seen by one optimised and one known fixed camera has two included views when
    // includeFixed is set and is kept; without includeFixed it has one and is dropped. A track
    // seen by fixed cameras alone is dropped either way, as it would constrain no camera.
    if (!anyOptimised || included.size() < 2) continue;
    for (const std::uint64_t cameraId : included) {
      // The group is asked for per view, so the views of one track may end up in different groups.
      const std::uint64_t g = provider.groupOf(trackId, cameraId);
      densitySums[g] += provider.outlierDensity(trackId, cameraId);
      groups[g].pairs.emplace_back(trackId, cameraId);
    }
  }
  // The group's density is the mean over its views: densities 0.2 and 0.4 give 0.3. The divisor is
  // at least 1, because a group comes into being together with its first pair.
  for (auto& [g, group] : groups) group.outlierDensity = densitySums[g] / static_cast<double>(group.pairs.size());
  return groups;
}

namespace projection {

ProjectionCallback::ProjectionCallback(std::vector<ObservationPair> observations, CameraEntryMap* cameras,
                                       TrackMap* tracks, double cauchyScale, const std::string* name)
    : observations_(std::move(observations)),
      cameras_(cameras),
      tracks_(tracks),
      cauchy_(cauchyScale > 0 ? std::make_unique<ceres::CauchyLoss>(cauchyScale) : nullptr),
      name_(name) {}

// Sets each observation's weight from its residual at the current estimate. With a Cauchy loss the
// weight comes from that loss and the distribution serves only the dimension check; otherwise it
// is the distribution's inlier probability. Observations whose track, camera or view can't be
// found keep the weight they had.
bool ProjectionCallback::operator()(optimization::ErrorDistribution* distribution) {
  const Eigen::MatrixXd covariance = distribution->covariance();
  const Eigen::Index d = covariance.rows();
  // Raised before the parallel loop, since an exception must not leave an OpenMP region.
  if (d > 2) {
    logError() << "Called with covariance of dimension D > 2 d=" << d;
    throw std::runtime_error("errors of dimension D > 2");
  }
  const auto n = static_cast<std::int64_t>(observations_.size());
#pragma omp parallel for schedule(static)
  for (std::int64_t i = 0; i < n; ++i) {
    const auto& [trackId, cameraId] = observations_[static_cast<std::size_t>(i)];
    // find rather than operator[]: an insertion would change a map that other threads are reading.
    // Threads write only the weight of their own pair, so a pair must not be listed twice.
    const auto track = tracks_->find(trackId);
    const auto camera = cameras_->find(cameraId);
    if (track == tracks_->end() || camera == cameras_->end()) continue;
    const auto observation = track->second.observations.find(cameraId);
    if (observation == track->second.observations.end()) continue;
    BundleObservation& o = observation->second;
    double rx = 0, ry = 0;
    camera->second.camera.residual(track->second.pointValue(), o.x, o.y, 1.0 / o.sigmaX, rx, ry);
    double weight = 1.0;
    if (cauchy_) {
      weight = cauchyWeight(*cauchy_, rx * rx + ry * ry);
    } else {
      Eigen::VectorXd r(2);
      r << rx, ry;
      weight = distribution->inlierProbability(r);
    }
    o.weight = weight;
  }
  return true;
}

// The callback receives a copy of the member observations_, not of the parameter, which has been
// moved from by then; observations_ must therefore be declared ahead of callback_. The callback
// also keeps the address of name, so it depends on this object staying in place.
TrackErrorModel::TrackErrorModel(std::vector<ObservationPair> observations, OptimExtType externalsType,
                                 InternalsTypes internalsTypes, bool optimisePoints, double outlierDensity,
                                 CameraEntryMap* cameras, TrackMap* tracks, const IRigProvider* rigs,
                                 double cauchyScale)
    : common::TrackErrorModel(1.0),
      observations_(std::move(observations)),
      externalsType_(externalsType),
      internalsTypes_(std::move(internalsTypes)),
      optimisePoints_(optimisePoints),
      cameras_(cameras),
      tracks_(tracks),
      rigs_(rigs),
      distribution_(GaussNoise<double, 2>(), outlierDensity),
      callback_(observations_, cameras, tracks, cauchyScale, &name),
      cauchyScale_(cauchyScale) {
  // The floor of 0.01 corresponds to a standard deviation of 0.1 in residual units, which keeps
  // very small residuals from collapsing the noise estimate.
  distribution_.noise.minVariance = 0.01;
  distribution_.noise.maxVariance = 1e20;
}

void TrackErrorModel::setWeight(double) {
  throw std::runtime_error("TrackErrorModel does not support weight update");
}

int TrackErrorModel::addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) {
  optimisedPoints_ = 0;
  fixedCameraObservations_ = 0;
  const CameraOptimisationCheck check(cameras_, externalsType_, internalsTypes_, rigs_);
  std::set<std::uint64_t> freePoints;
  ceres::Problem& ceresProblem = problem.problem;
  for (const auto& [trackId, cameraId] : observations_) {
    BundleTrack& track = (*tracks_)[trackId];
    BundleObservation& observation = track.observations[cameraId];
    const auto found = cameras_->find(cameraId);
    if (found == cameras_->end()) continue;
    BundleCameraEntry& entry = found->second;
    // Clears the weight an earlier run of the callback may have left, so the block enters the
    // problem with weight 1.
    observation.weight = 1.0;
    const bool optimised = check.isOptimised(cameraId);
    // Each type falls back to none when the camera isn't optimised or lacks the matching block.
    // The cost function gets these same types, so the blocks it expects and the blocks added below
    // stay in step.
    const OptimExtType externalsType =
        entry.externalsBlock != nullptr && optimised ? externalsType_ : OptimExtType::None;
    const int rigType = entry.rigBlock != nullptr && optimised ? rigOptimisationType(rigs_, cameraId) : 0;
    const OptimIntType internalsType = entry.internalsBlock != nullptr && optimised
                                           ? lookup(internalsTypes_, entry.camera.internals().id())
                                           : OptimIntType::None;
    std::vector<double*> blocks;
    const auto addCameraBlock = [&](double* block) {
      blocks.push_back(block);
      ordering.AddElementToGroup(block, kCameraEliminationGroup);
    };
    // Externals, rig, internals, then the point: blocks that are not optimised are left out
    // entirely instead of being added as constants.
    if (externalsType != OptimExtType::None) addCameraBlock(entry.externalsBlock);
    if (rigType != 0) addCameraBlock(entry.rigBlock);
    if (internalsType != OptimIntType::None) addCameraBlock(entry.internalsBlock);
    double* point = track.parameters();
    blocks.push_back(point);
    auto* cost = new CostFunctionMotionStructure(entry, {observation.x, observation.y},
                                                 static_cast<float>(observation.sigmaX), externalsType, internalsType,
                                                 rigType, entry.rigBlock != nullptr ? entry.externalsBlock : nullptr,
                                                 entry.rigBlock);
    ceres::LossFunction* loss = cauchyScale_ > 0 ? new ceres::CauchyLoss(cauchyScale_) : nullptr;
    problem.addResidualBlock(cost, loss, group, observation.weight, blocks);
    // Rig type 1 holds the last three of the six rig values fixed and leaves the first three free.
    // Observations can share a rig block, so the manifold is set once; this has to follow
    // addResidualBlock, because Ceres accepts a manifold only for a block it already knows.
    if (rigType == 1 && !ceresProblem.HasManifold(entry.rigBlock))
      ceresProblem.SetManifold(entry.rigBlock, new ceres::SubsetManifold(6, {3, 4, 5}));
    if (!optimisePoints_) {
      // The point recurs for each view of its track, hence the test before fixing it.
      if (!ceresProblem.IsParameterBlockConstant(point)) problem.setParameterBlockConstant(point);
    } else {
      // The set counts a track with three views as one free point, whereas
      // fixedCameraObservations_ counts single views.
      freePoints.insert(trackId);
      if (!optimised) ++fixedCameraObservations_;
    }
    ordering.AddElementToGroup(point, kPointEliminationGroup);
  }
  optimisedPoints_ = freePoints.size();
  residualCount = static_cast<int>(observations_.size());
  return residualCount;
}

std::map<std::uint64_t, std::shared_ptr<TrackErrorModel>> createProjectionErrorModels(
    OptimExtType externalsType, const InternalsTypes& internalsTypes, bool optimisePoints, CameraEntryMap* cameras,
    TrackMap* tracks, const IRigProvider* rigs, const IProjectionInfoProvider& provider) {
  std::map<std::uint64_t, std::shared_ptr<TrackErrorModel>> models;
  // The range-for keeps the temporary grouping alive for the whole loop, which allows the pair
  // lists to be moved out of it. A group left without pairs never appears in it and gets no model.
  for (auto& [g, group] : groupObservations(*cameras, *tracks, externalsType, internalsTypes, optimisePoints, rigs,
                                            provider)) {
    models[g] = std::make_shared<TrackErrorModel>(std::move(group.pairs), externalsType, internalsTypes,
                                                  optimisePoints, group.outlierDensity, cameras, tracks, rigs,
                                                  provider.cauchyScale(g));
  }
  return models;
}

}  // namespace projection
}  // namespace kwarel::calibration::bundle
