#include "kwarel_calibration_processing/TrackOperations.h"

#include <algorithm>
#include <sstream>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/PointTriangulation.h"
#include "TrackAccess.h"

namespace kwarel::calibration {

namespace {

bool usableImage(const CameraImageVector& cameras, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < cameras.size() &&
         cameras[static_cast<std::size_t>(index)].isCalibratedAndEnabled();
}

// The rays of the track's observations that take part, with their weights.
template <class Track>
void collectRays(Track& track, const CameraImageVector& cameras, const LoggerCallbacks& logger,
                 bool skipNegative, bool skipLowWeights, std::vector<ImagePoint>& points, std::vector<double>& weights) {
  for (auto& o : access::observations(track)) {
    if (!usableImage(cameras, o.imageIndex)) continue;
    if (skipNegative && access::weight(o) < 0.0) continue;
    if (skipLowWeights && access::weight(o) < 0.5) continue;
    const CameraImage& image = cameras[static_cast<std::size_t>(o.imageIndex)];
    if (isZeroVector(o.ray) && !image.camera->pixelToRay(o.pixel, o.ray)) {
      std::ostringstream text;
      text << "compute3DPointLinear could not inverse trans " << o.pixel.x() << " " << o.pixel.y();
      logger.log(10, text.str());
      access::weight(o) = 0.0;
      o.ray.setZero();
      continue;
    }
    ImagePoint point;
    point.pixel = o.pixel;
    point.bearing = o.ray.normalized();
    point.camera = image.camera;
    point.scale = o.scale;
    points.push_back(point);
    weights.push_back(access::weight(o));
  }
}

template <class Track>
bool linearPoint(Track& track, const CameraImageVector& cameras, const LoggerCallbacks& logger, bool skipLowWeights) {
  std::vector<ImagePoint> points;
  std::vector<double> weights;
  collectRays(track, cameras, logger, false, skipLowWeights, points, weights);
  if (points.size() < 2) return false;
  track.position = triangulateLinear(points);
  access::error(track) = -1.0;
  return true;
}

template <class Track>
bool weightedPoint(Track& track, const CameraImageVector& cameras, double targetCost, bool resetWeights,
                   bool skipLowWeights, const LoggerCallbacks& logger) {
  if (resetWeights)
    for (auto& o : access::observations(track))
      if (access::weight(o) >= 0.0) access::weight(o) = 1.0;
  std::vector<ImagePoint> points;
  std::vector<double> weights;
  collectRays(track, cameras, logger, true, skipLowWeights, points, weights);
  if (points.size() < 2) return false;
  Eigen::Vector3d position = triangulateLinear(points);
  const auto [damping, cost, refined] = refinePointLevenbergMarquardt(position, points, weights, targetCost, 5.0);
  (void)damping;
  track.position = refined;
  access::error(track) = cost;
  return true;
}

}  // namespace

bool compute3DPointLinear(PointTrack& track, const CameraImageVector& cameras, const LoggerCallbacks& logger,
                          bool skipLowWeights) {
  return linearPoint(track, cameras, logger, skipLowWeights);
}

bool compute3DPointLinear(ImageMarkSet& track, const CameraImageVector& cameras, const LoggerCallbacks& logger,
                          bool skipLowWeights) {
  return linearPoint(track, cameras, logger, skipLowWeights);
}

bool compute3DPointLinearWithWeights(PointTrack& track, const CameraImageVector& cameras, double targetCost,
                                     bool resetWeights, bool skipLowWeights, const LoggerCallbacks& logger) {
  return weightedPoint(track, cameras, targetCost, resetWeights, skipLowWeights, logger);
}

bool compute3DPointLinearWithWeights(ImageMarkSet& track, const CameraImageVector& cameras, double targetCost,
                                     bool resetWeights, bool skipLowWeights, const LoggerCallbacks& logger) {
  return weightedPoint(track, cameras, targetCost, resetWeights, skipLowWeights, logger);
}

void removeTracksByWeight(PointTrackVector& tracks, const LoggerCallbacks& logger, double weight) {
  std::size_t projections = 0;
  for (PointTrack& track : tracks) {
    const auto before = track.observations.size();
    std::erase_if(track.observations, [weight](const PointTrackObservation& o) { return o.reprojectionWeight < weight; });
    projections += before - track.observations.size();
  }
  const auto before = tracks.size();
  std::erase_if(tracks, [](const PointTrack& t) { return t.observations.size() < 2; });
  logger.log(10, "Remove tracks weight " + std::to_string(weight) + " projections " + std::to_string(projections) +
                     " tracks " + std::to_string(before - tracks.size()) + " removed from " + std::to_string(before));
}

double removeProjectionsByError(const CameraImageVector& cameras, PointTrackVector& tracks,
                                const LoggerCallbacks& logger, std::optional<double> threshold) {
  std::size_t projections = 0;
  for (PointTrack& track : tracks) {
    const auto before = track.observations.size();
    std::erase_if(track.observations, [&](const PointTrackObservation& o) {
      if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= cameras.size()) return true;
      Eigen::Vector2d pixel;
      if (!projectIfVisible(*cameras[static_cast<std::size_t>(o.imageIndex)].camera, track.position, pixel))
        return true;
      return threshold && (pixel - o.pixel).norm() > *threshold;
    });
    projections += before - track.observations.size();
  }
  const auto before = tracks.size();
  std::erase_if(tracks, [](const PointTrack& t) { return t.observations.size() < 2; });
  const auto removed = before - tracks.size();
  std::ostringstream text;
  text << "Remove tracks project " << removed << " of " << before << " tracks, " << projections << " projections";
  if (threshold) text << ", err thr: " << *threshold;
  logger.log(10, text.str());
  return before ? static_cast<double>(removed) / static_cast<double>(before) : 0.0;
}

}  // namespace kwarel::calibration
