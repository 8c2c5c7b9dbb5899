/*
 * Collects, for one world point, the cameras that see it with an image view from each, and
 * prepares the known observations that matching starts from. loadVisibleScene takes the windows
 * from the preloaded set if that set holds anything, and otherwise projects the point into the
 * cameras and loads them itself. Both ways fill cameras, views and cameraIndices in step, so that
 * one slot number addresses the same camera in all three. slotOfCamera is rebuilt from
 * cameraIndices at the end.
 */
#include "kwarel_calibration_tpautomarking/VisibleScene.h"

#include <algorithm>

namespace kwarel::tpautomarking {

void VisibleScene::clear() {
  cameras.clear();
  views.clear();
  cameraIndices.clear();
  slotOfCamera.clear();
}

std::vector<SeedObservation> groupObservations(const TiePointObservations& observations, const Cameras& cameras) {
  std::vector<SeedObservation> seeds;
  seeds.reserve(observations.size());
  auto it = observations.begin();
  while (it != observations.end()) {
    const Eigen::Vector3d point = it->first;
    const auto range = observations.equal_range(point);
    // The normal is the normalised sum of the unit directions to the observing cameras: (0.6, 0,
    // 0.8) and (-0.6, 0, 0.8) add up to (0, 0, 1.6) and give (0, 0, 1). If the directions cancel
    // out exactly, it stays zero.
    Eigen::Vector3d normal = Eigen::Vector3d::Zero();
    for (auto member = range.first; member != range.second; ++member) {
      const CalibCamera camera(cameras.at(member->second.cameraIndex));
      const Eigen::Vector3d centre = camera.externals().positionAt(camera.rowTime(member->second.pixel.y()));
      Eigen::Vector3d toCamera = centre - point;
      const double length = toCamera.norm();
      if (length > 0.0) toCamera /= length;
      normal += toCamera;
    }
    if (normal.squaredNorm() > 0.0) normal /= normal.norm();
    // This needs a second pass because the normal is known only once the whole group has been
    // summed.
    for (auto member = range.first; member != range.second; ++member) {
      seeds.push_back({member->second.cameraIndex, member->second.pixel, member->second.segments, normal, point});
    }
    it = range.second;
  }
  return seeds;
}

void loadVisibleScene(int64_t windowSize, int64_t pyramidLevel, const Eigen::Vector3d& point, const Cameras& cameras,
                      const ImageProvider& provider, VisibleScene& scene, int64_t threads,
                      const VisibleScenes& preloaded, const NewJunctionFilter& filter, const ProgressSink& progress) {
  if (scene.size() > 0) scene.clear();
  if (!preloaded.empty()) {
    // A point missing from a non-empty preloaded set leaves the scene empty; nothing is loaded for
    // it here.
    const auto found = preloaded.find(point);
    if (found != preloaded.end()) {
      // Ascending camera index, as for windows loaded here: the slot order then does not depend
      // on which preloading thread stored a window first.
      std::vector<uint64_t> order;
      order.reserve(found->second.size());
      for (const auto& entry : found->second) order.push_back(entry.first);
      std::sort(order.begin(), order.end());
      for (uint64_t cameraIndex : order) {
        scene.cameras.emplace_back(cameras.at(cameraIndex));
        scene.views.push_back(viewOf(found->second.at(cameraIndex)));
        scene.cameraIndices.push_back(cameraIndex);
      }
    }
  } else {
    const double step = cameras.empty() ? 0.0 : 1.0 / static_cast<double>(cameras.size());
    std::map<uint64_t, Eigen::Vector2d> projecting;
    bool anyAccepted = false;
    for (uint64_t index = 0; index < cameras.size(); ++index) {
      const CalibCamera camera(cameras[index]);
      Eigen::Vector2d pixel;
      if (!projectIfVisible(camera, point, pixel)) {
        progress(step);
        continue;
      }
      // The filter stands first so that || cannot skip it: it is asked about each camera that sees
      // the point. One acceptance is enough to load the windows of all of them, rejected ones
      // included.
      anyAccepted = filter(camera, pixel) || anyAccepted;
      projecting.emplace(index, pixel);
    }
    if (anyAccepted) {
      for (const auto& [index, pixel] : projecting) {
        const camera::CameraParameters& record = cameras[index];
        const PixelRect rect = windowRect(windowSize, pyramidLevel, pixel, record.sensor.height, record.sensor.width);
        PixelImage image = loadWindow(provider, index, rect);
        ImageLevelView view = makeImageLevelView(static_cast<uint64_t>(pyramidLevel), rect.first, std::move(image), threads);
        scene.cameras.emplace_back(record);
        scene.views.push_back(std::move(view));
        scene.cameraIndices.push_back(index);
        progress(step);
      }
    }
  }
  scene.slotOfCamera.clear();
  for (uint64_t slot = 0; slot < scene.cameraIndices.size(); ++slot) scene.slotOfCamera.emplace(scene.cameraIndices[slot], slot);
}

// Both lists have two entries whose weights add up to 1, so "find matches" is entry 1 with or
// without preloading, and a preload that does not run weighs 0.
const std::vector<std::pair<double, std::string>>& subtaskWeights(bool preloadVisibleScenes) {
  static const std::vector<std::pair<double, std::string>> withPreloading{{0.4, "load visible scenes"},
                                                                          {0.6, "find matches"}};
  static const std::vector<std::pair<double, std::string>> withoutPreloading{{0.0, ""}, {1.0, "find matches"}};
  return preloadVisibleScenes ? withPreloading : withoutPreloading;
}

}  // namespace kwarel::tpautomarking
