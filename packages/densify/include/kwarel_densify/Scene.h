#pragma once

// The scene of a run: the global scene with its seeds file, the clusters cut from it and the
// working scene of one cluster with its point store.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <unordered_map>
#include <vector>

#include "kwarel_calibration_types/CalibCamera.h"
#include "kwarel_densify/CameraGraph.h"
#include "kwarel_densify/CandidateEvaluation.h"
#include "kwarel_densify/Inputs.h"
#include "kwarel_densify/PointStore.h"
#include "kwarel_dsm/Utilities.h"

namespace kwarel::densify {

using ClusterCameraGraph = CameraNeighbours;

// One camera's 8-bit grey image on demand: fills pixels row after row with exactly width x height
// bytes and sets width and height. The grey fetchers of a scene are these providers.
using ImageProvider = std::function<void(std::vector<uint8_t>& pixels, int32_t& width, int32_t& height)>;
// Per camera: the colour image (packed colours) or mask of the camera, row-major, checked against
// the camera's size; rows = cols = 0 and no pixels when the provider has none.
using ColorImageFetcher = std::function<void(std::vector<uint32_t>& pixels, uint64_t& rows, uint64_t& cols)>;
using MaskFetcher = std::function<void(std::vector<MaskPixelValue>& pixels, uint64_t& rows, uint64_t& cols)>;

struct GlobalSeeds {
  std::vector<Point3> positions;
  std::vector<int32_t> offsets{0};
  std::vector<int32_t> cameraIds;
};

// Reads the three blocks of the seeds file written by makeGlobalScene.
using SeedsReader = std::function<void(std::istream&, std::vector<Point3>&, std::vector<int32_t>&,
                                       std::vector<int32_t>&)>;

// Every fetcher holds its camera's index and a pointer to the scene, so the scene lives on the
// heap behind its owning pointer and never moves.
struct GlobalScene {
  dsm::TemporaryFile seedsFile{std::filesystem::path()};
  GrayImageProvider grayImageProvider;
  ColorImageProvider colorImageProvider;
  MaskProvider maskProvider;
  SeedsReader readSeeds;
  std::vector<CalibCamera> cameras;
  CameraGraph cameraGraph;
  std::vector<ImageProvider> grayImageFetchers;
  std::vector<ColorImageFetcher> colorImageFetchers;
  std::vector<MaskFetcher> maskFetchers;
};

// Writes "globalSeeds.dat" (positions, offsets, camera ids as raw blocks) into the folder and
// wraps the providers per camera. The graph, positions and visibility lists are moved in and left
// empty; the seeds are kept only in the file.
std::unique_ptr<GlobalScene> makeGlobalScene(const std::filesystem::path& folder,
                                             const std::vector<camera::CameraParameter>& cameras,
                                             CameraGraph&& graph, std::vector<Eigen::Vector3f>&& positions,
                                             std::vector<std::vector<uint64_t>>&& visibleCamerasIds,
                                             const GrayImageProvider& gray, const ColorImageProvider& color,
                                             const MaskProvider& mask);
GlobalSeeds readGlobalSeeds(const GlobalScene& scene);

// A new scene is empty; extraction fills the seeds and cameras, cluster processing the points.
struct ClusterScene {
  std::vector<Point3> seedPositions;
  std::vector<int32_t> seedCameraOffsets;
  std::vector<uint16_t> seedCameras;
  std::vector<Point3> points;
  std::vector<Point3> normals;
  std::vector<float> scores;
  std::vector<float> qualityValues;
  std::vector<uint16_t> referenceCameras;
  std::vector<uint8_t> referenceLevels;
  std::vector<uint64_t> cameraGroupIndices;
  CameraGroups cameraGroups;
  std::vector<Rgb> colors;
  std::vector<CalibCamera> cameras;
  std::vector<ImageProvider> grayImageFetchers;
  std::vector<ColorImageFetcher> colorImageFetchers;
  std::vector<MaskFetcher> maskFetchers;
  ClusterCameraGraph cameraGraph;
  std::unordered_map<uint64_t, uint16_t> localCameraIndex;
  std::vector<uint64_t> globalCameraIds;

  // Keeps the points whose byte is nonzero, in order.
  void compactPoints(const std::vector<uint8_t>& keep);
  // Hands the points to the caller in batches of at most 1024 with global camera ids.
  void deliverPoints(PointsCallback callback, LogCallback log) const;
};

struct Cluster {
  std::vector<uint64_t> cameras;
  std::vector<uint64_t> seeds;
};

class ClusterSet {
 public:
  ClusterSet(std::unique_ptr<GlobalScene> scene, std::vector<Cluster> clusters)
      : scene_(std::move(scene)), clusters_(std::move(clusters)) {}
  std::size_t size() const { return clusters_.size(); }
  std::size_t cameraCount(std::size_t i) const { return clusters_.at(i).cameras.size(); }
  std::size_t seedCount(std::size_t i) const { return clusters_.at(i).seeds.size(); }
  ClusterScene extractClusterScene(std::size_t i) const;

 private:
  std::unique_ptr<GlobalScene> scene_;
  std::vector<Cluster> clusters_;
};

// The number of pyramid levels of a camera: from `imageLevel` up to the first level whose larger
// side is no longer above the minimum image size.
uint8_t pyramidLevelCount(int32_t width, int32_t height, uint8_t imageLevel, int32_t minImageSize);

ClusterSet createClusters(const Parameters& parameters, std::unique_ptr<GlobalScene> scene);

// The share of declared observations that do not project into their camera (NaN without any).
double checkSeedReprojections(const std::vector<camera::CameraParameter>& cameras,
                              const std::vector<Eigen::Vector3f>& positions,
                              std::vector<std::vector<uint64_t>> visibleCamerasIds);
// Keeps the seeds with enough cameras that lie in the region or are seen by a camera that mostly
// looks at the region.
void filterSeedsByRegionOfInterest(uint64_t cameraCount, std::vector<Eigen::Vector3f>& positions,
                                   std::vector<std::vector<uint64_t>>& visibleCamerasIds,
                                   const RegionOfInterest& regionOfInterest, double threshold,
                                   int32_t minProjectionsCount);

// Per camera, the points whose camera group holds it.
std::vector<std::vector<uint32_t>> cameraPointLists(std::size_t cameraCount,
                                                    const std::vector<uint64_t>& cameraGroupIndices,
                                                    const CameraGroups& groups);

}  // namespace kwarel::densify
