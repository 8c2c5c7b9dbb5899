/*
 * Ties camera poses and track points to measured depths. createDepthErrorModels builds one model
 * per observation group, addToProblem turns the usable observations of a model into residuals, and
 * the callback recomputes the weights of the measurements. The residuals hold pointers into the
 * track map and the callback writes through the same map, so both work on the same
 * DepthMeasurement objects.
 */
#include "kwarel_calibration_bundle/DepthErrorModel.h"

#include <stdexcept>

#include "kwarel_calibration_bundle/CostFunctions.h"
#include "kwarel_calibration_bundle/ProjectionErrorModel.h"

namespace kwarel::calibration::bundle {

namespace {

// A camera whose pose the depths may move.
bool isDepthOptimisedCamera(const CameraEntryMap& cameras, std::uint64_t id, OptimExtType type,
                            const IRigProvider* rigs) {
  // Without a rig provider the free test is passed by default. An id that is not in the map gives
  // false and is not inserted.
  const auto it = cameras.find(id);
  return it != cameras.end() && it->second.externalsBlock != nullptr && type != OptimExtType::None &&
         (rigs == nullptr || rigs->isFree(id));
}

}  // namespace

// Derives a measurement's weight from its residual at the stored pose and the current point. The
// residual is a single number, so a covariance larger than 1x1 is refused; the throw comes before
// the parallel loop because an exception must not leave an OpenMP region.
bool DepthExpectationCallback::operator()(optimization::ErrorDistribution* distribution) {
  const Eigen::Index d = distribution->covariance().rows();
  if (d > 1) {
    logger_.log(40, "Depth callback called with covariance of dimension D > 1 d=" + std::to_string(d));
    throw std::runtime_error("depth callback accessing errors of dimension D > 1");
  }
  const ceres::CauchyLoss cauchy(1.0);
  const auto n = static_cast<std::int64_t>(observations_->size());
#pragma omp parallel for schedule(static)
  for (std::int64_t i = 0; i < n; ++i) {
    // The threads share both maps, so entries are looked up with find: operator[] could insert and
    // restructure a map while another thread reads it. A pair without track, camera or depth is
    // skipped.
    const auto& [trackId, cameraId] = (*observations_)[static_cast<std::size_t>(i)];
    const auto track = tracks_->find(trackId);
    const auto camera = cameras_->find(cameraId);
    if (track == tracks_->end() || camera == cameras_->end()) continue;
    const auto observation = track->second.observations.find(cameraId);
    if (observation == track->second.observations.end() || !observation->second.depth) continue;
    DepthMeasurement& depth = *observation->second.depth;
    // The function without any camera block: the residual at the camera's stored pose.
    const CostFunctionDepth stored(camera->second.camera, &depth, OptimExtType::None, std::nullopt, std::nullopt,
                                   std::nullopt);
    const Eigen::Vector3d x = track->second.pointValue();
    const double* point[1] = {x.data()};
    double h = 0.0;
    stored.Evaluate(point, &h, nullptr);
    // The loss expects the squared residual, hence h * h: h = 2 gives ln(5) / 4, a weight of about
    // 0.40.
    depth.weight = cauchyWeight(cauchy, h * h);
  }
  return true;
}

// The callback receives the address of the member observations_, so a model has to stay at one
// address for as long as the callback is used.
DepthErrorModel::DepthErrorModel(std::vector<ObservationPair> observations, double weight, double outlierFactor,
                                 CameraEntryMap* cameras, OptimExtType externalsType, bool includeFixed,
                                 const IRigProvider* rigs, TrackMap* tracks, const LoggerCallbacks& logger)
    : ErrorModel(weight),
      observations_(std::move(observations)),
      cameras_(cameras),
      tracks_(tracks),
      externalsType_(externalsType),
      includeFixed_(includeFixed),
      rigs_(rigs),
      distribution_(GaussNoise<double, 1>(), weight * outlierFactor),
      callback_(&observations_, cameras, tracks, externalsType, logger, &name) {
  distribution_.noise.minVariance = 0.01;
  distribution_.noise.maxVariance = 1e20;
  setLoss(std::make_shared<ceres::CauchyLoss>(1.0));
}

// Throws for any argument, so the weight must be right when the model is constructed.
void DepthErrorModel::setWeight(double) {
  throw std::runtime_error("DepthErrorModel does not support weight update");
}

int DepthErrorModel::addToProblem(int group, optimization::EMProblem& problem, ParameterOrdering& ordering) {
  int count = 0;
  ceres::LossFunction* holder = nullptr;
  for (const auto& [trackId, cameraId] : observations_) {
    BundleTrack& track = (*tracks_)[trackId];
    BundleObservation& observation = track.observations[cameraId];
    if (!observation.depth) continue;
    const auto found = cameras_->find(cameraId);
    // A camera that the rig provider reports as not free is left out even when includeFixed_ is
    // set. That flag admits cameras that have no pose block, or a run with OptimExtType::None.
    if (found == cameras_->end() || (rigs_ != nullptr && !rigs_->isFree(cameraId))) continue;
    BundleCameraEntry& entry = found->second;
    const bool optimised = isDepthOptimisedCamera(*cameras_, cameraId, externalsType_, rigs_);
    if (!optimised && !includeFixed_) continue;
    // Offsets count from the start of the camera's pose block. A block holding one part of the
    // pose starts at 0 with it; with both parts the three angles come first and the centre starts
    // at 3.
    std::optional<int> anglesOffset, centreOffset, zeroFromOffset;
    if (optimised) {
      switch (externalsType_) {
        case OptimExtType::Orientation: anglesOffset = 0; break;
        case OptimExtType::Position: centreOffset = 0; break;
        case OptimExtType::PositionAndOrientation:
          anglesOffset = 0;
          centreOffset = 3;
          break;
        case OptimExtType::All:
          anglesOffset = 0;
          centreOffset = 3;
          // Rolling-shutter cameras have more than six pose values; the depth does not depend on the
          // rest, and Ceres would read their Jacobian entries unwritten (garbage steps) without zeros.
          zeroFromOffset = 6;
          break;
        default: throw std::runtime_error("Unknown camera externals optimisation option detected for depth error.");
      }
    }
    // The point block comes first and the pose block, if there is one, second; the callback also
    // passes the point as block 0. For a camera that is not optimised the residual acts on the
    // point alone.
    std::vector<double*> blocks{track.parameters()};
    ordering.AddElementToGroup(track.parameters(), kPointEliminationGroup);
    if (optimised) {
      blocks.push_back(entry.externalsBlock);
      ordering.AddElementToGroup(entry.externalsBlock, kCameraEliminationGroup);
    }
    // Created at the first usable observation and then shared by the later ones, so a group
    // without usable depths allocates no holder that nobody would own.
    if (holder == nullptr) holder = wrapperHolder(*this);
    // The measurement lives in the track map, whose entries stay in place while the problem exists.
    problem.addResidualBlock(new CostFunctionDepth(entry.camera, &*observation.depth, externalsType_, centreOffset,
                                                   anglesOffset, zeroFromOffset),
                             holder, group, 1.0, blocks);
    ++count;
  }
  residualCount = count;
  return count;
}

// Builds one model per group, moving the group's pairs into it. The outlier factor is 0.0, so the
// initial outlier density is zero whatever the weight.
std::map<std::uint64_t, std::shared_ptr<DepthErrorModel>> createDepthErrorModels(
    const LoggerCallbacks& logger, OptimExtType externalsType, bool includeFixed, double weight,
    const IRigProvider* rigs, const IProjectionInfoProvider& provider, CameraEntryMap* cameras, TrackMap* tracks) {
  std::map<std::uint64_t, std::shared_ptr<DepthErrorModel>> models;
  const auto optimised = [&](std::uint64_t id) { return isDepthOptimisedCamera(*cameras, id, externalsType, rigs); };
  // The projection model's grouping: a view in a camera outside the camera map is not counted, or a
  // track with one known view would enter with its point free along a single ray.
  for (auto& [g, group] : groupObservations(*cameras, *tracks, optimised, includeFixed, provider))
    models[g] = std::make_shared<DepthErrorModel>(std::move(group.pairs), weight, 0.0, cameras, externalsType,
                                                  includeFixed, rigs, tracks, logger);
  return models;
}

}  // namespace kwarel::calibration::bundle
