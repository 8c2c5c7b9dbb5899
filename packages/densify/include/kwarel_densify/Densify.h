#pragma once

// The densification entry: calibrated cameras and seed points in, a dense coloured cloud out
// through the points callback, cluster by cluster.
#include <string>
#include <vector>

#include "kwarel_calibration_types/CameraParameter.h"
#include "kwarel_densify/Inputs.h"

namespace kwarel::densify {

struct DensificationTimes {
  double algorithmSeconds = 0.0;
  double callbackSeconds = 0.0;
};

std::string packageVersion();

DensificationTimes densify(const std::vector<camera::CameraParameter>& cameras,
                           std::vector<Eigen::Vector3f> positions,
                           std::vector<std::vector<uint64_t>> visibleCamerasIds, GrayImageProvider grayImageProvider,
                           ColorImageProvider colorImageProvider, MaskProvider maskProvider,
                           RegionOfInterest regionOfInterest, PointsCallback pointsCallback, Settings settings,
                           Resources resources, LogCallback log, ProgressCallback progress, CancelCallback cancel);

DensificationTimes runDensification(const std::vector<camera::CameraParameter>& cameras,
                                    std::vector<Eigen::Vector3f> positions,
                                    std::vector<std::vector<uint64_t>> visibleCamerasIds,
                                    GrayImageProvider grayImageProvider, ColorImageProvider colorImageProvider,
                                    MaskProvider maskProvider, RegionOfInterest regionOfInterest,
                                    PointsCallback pointsCallback, SettingsVariant settings, Resources resources,
                                    LogCallback log, ProgressCallback progress, CancelCallback cancel);

// Checks the inputs in a fixed order (std::invalid_argument on the first failure) and gives every
// empty optional callback its default.
void validateArguments(const std::vector<camera::CameraParameter>& cameras,
                       const std::vector<Eigen::Vector3f>& positions,
                       const std::vector<std::vector<uint64_t>>& visibleCamerasIds,
                       const GrayImageProvider& gray, ColorImageProvider& color, MaskProvider& mask,
                       RegionOfInterest& regionOfInterest, LogCallback& log, CancelCallback& cancel,
                       ProgressCallback& progress, const Resources& resources);

// The run's own folder in the caller's workspace, removed with everything in it when released.
class Workspace {
 public:
  explicit Workspace(std::filesystem::path path) : path_(std::move(path)) {}
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;
  Workspace(Workspace&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
  ~Workspace();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
Workspace makeWorkspace(const std::string& folder, const std::string& tag);

// The engine parameters of a run, from the user settings; logs "Settings: ".
Parameters makeParameters(const SettingsVariant& settings, const LogCallback& log,
                          const std::vector<camera::CameraParameter>& cameras,
                          const std::vector<Eigen::Vector3f>& positions,
                          const std::vector<std::vector<uint64_t>>& visibleCamerasIds,
                          const RegionOfInterest& regionOfInterest, const Resources& resources);

}  // namespace kwarel::densify
