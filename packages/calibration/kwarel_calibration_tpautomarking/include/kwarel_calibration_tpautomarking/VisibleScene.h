#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kwarel_calibration_tpautomarking/PatchImages.h"

namespace kwarel::tpautomarking {

// Preloaded windows: world point -> camera index -> window.
using VisibleScenes =
    std::unordered_map<Eigen::Vector3d, std::unordered_map<uint64_t, ImageRectUnNorm>, WorldPosHash, WorldPosEqual>;

// The cameras that see one 3-D point with their windows; slot i of each vector belongs to the
// same camera.
struct VisibleScene {
  std::vector<CalibCamera> cameras;
  std::vector<ImageLevelView> views;
  std::vector<uint64_t> cameraIndices;
  std::map<uint64_t, uint64_t> slotOfCamera;

  void clear();
  std::size_t size() const { return cameras.size(); }
};

struct SeedObservation {
  uint64_t cameraIndex = 0;
  Eigen::Vector2d pixel = Eigen::Vector2d::Zero();
  std::vector<Eigen::Vector2d> segments;
  Eigen::Vector3d normal = Eigen::Vector3d::Zero();  // initial patch normal of the world point
  Eigen::Vector3d worldPoint = Eigen::Vector3d::Zero();
};

// One seed per observation, observations of one world point consecutive, each group with the
// normalised sum of the unit vectors from the point to its observing cameras.
std::vector<SeedObservation> groupObservations(const TiePointObservations& observations, const Cameras& cameras);

using ProgressSink = std::function<void(double)>;

// Fills the scene of a world point: from the preloaded windows when any are given, else every
// camera the point projects into, when the filter accepts at least one of them.
void loadVisibleScene(int64_t windowSize, int64_t pyramidLevel, const Eigen::Vector3d& point, const Cameras& cameras,
                      const ImageProvider& provider, VisibleScene& scene, int64_t threads,
                      const VisibleScenes& preloaded, const NewJunctionFilter& filter, const ProgressSink& progress);

// Subtasks of a multi-tie-point run.
const std::vector<std::pair<double, std::string>>& subtaskWeights(bool preloadVisibleScenes);

}  // namespace kwarel::tpautomarking
