#include "kwarel_densify/Scene.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <unordered_set>

#include "kwarel_densify/CameraSets.h"
#include "kwarel_model/Progress.h"

namespace kwarel::densify {

namespace {

// The gray image must have the camera's size; a colour image or a mask may also come back empty
// in a direction (0 rows or 0 columns), which stands for no image.
void checkSize(bool mask, uint64_t camera, const CalibCamera& c, uint64_t rows, uint64_t cols, bool emptyAllowed) {
  const auto h = static_cast<uint64_t>(c.internals().height()), w = static_cast<uint64_t>(c.internals().width());
  if ((rows == h || (emptyAllowed && rows == 0)) && (cols == w || (emptyAllowed && cols == 0))) return;
  if (mask) throw MaskProviderResolutionError(camera, h, w, rows, cols);
  throw ImageProviderResolutionError(camera, h, w, rows, cols);
}

template <typename Matrix>
void checkSize(bool mask, uint64_t camera, const CalibCamera& c, const Matrix& m, bool emptyAllowed) {
  checkSize(mask, camera, c, static_cast<uint64_t>(m.rows()), static_cast<uint64_t>(m.cols()), emptyAllowed);
}

// Calls a caller's provider; whatever it throws travels as ExceptionInCallback.
template <typename Provider, typename Matrix>
bool provide(const Provider& provider, uint64_t camera, Matrix& m) {
  return model::guardCallback([&] { return provider(camera, m); });
}

}  // namespace

GlobalScene makeGlobalScene(const std::filesystem::path& folder, const std::vector<camera::CameraParameter>& records,
                            CameraGraph graph, const std::vector<Eigen::Vector3f>& positions,
                            const std::vector<std::vector<uint64_t>>& visibleCamerasIds,
                            const GrayImageProvider& gray, const ColorImageProvider& color,
                            const MaskProvider& mask) {
  GlobalScene scene;
  const std::filesystem::path path = folder / "globalSeeds.dat";
  scene.seedsFile = dsm::TemporaryFile(path);
  std::vector<Point3> points(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) points[i] = {positions[i].x(), positions[i].y(), positions[i].z()};
  std::vector<int32_t> offsets{0};
  std::vector<int32_t> ids;
  for (const auto& list : visibleCamerasIds) {
    for (uint64_t c : list) ids.push_back(static_cast<int32_t>(c));
    offsets.push_back(static_cast<int32_t>(ids.size()));
  }
  detail::BlockReader<Point3> positionBlock;
  detail::BlockReader<int32_t> offsetBlock, idBlock;
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    try {
      if (!out) throw detail::BlockIOError("write: file stream invalid, no write performed");
      positionBlock = detail::writeBlock(out, points);
      offsetBlock = detail::writeBlock(out, offsets);
      idBlock = detail::writeBlock(out, ids);
      out.flush();
      if (!out) throw detail::BlockIOError("write: file stream invalid after write");
    } catch (const detail::BlockIOError&) {
      throw IOError(path);
    }
  }
  scene.readSeeds = [positionBlock, offsetBlock, idBlock](std::istream& in, std::vector<Point3>& p,
                                                          std::vector<int32_t>& o, std::vector<int32_t>& c) {
    positionBlock(in, p);
    offsetBlock(in, o);
    idBlock(in, c);
  };
  scene.cameras = makeCalibCameras(records);
  scene.cameraGraph = std::move(graph);
  for (std::size_t i = 0; i < scene.cameras.size(); ++i) {
    const CalibCamera camera = scene.cameras[i];
    scene.grayImageFetchers.push_back([gray, camera, i](std::vector<uint8_t>& pixels, int32_t& width,
                                                        int32_t& height) {
      {
        GrayImage image;
        if (!provide(gray, i, image)) throw ImageProviderError(i);
        width = static_cast<int32_t>(image.cols());
        height = static_cast<int32_t>(image.rows());
        pixels.assign(image.data(), image.data() + image.size());
      }
      checkSize(false, i, camera, static_cast<uint64_t>(height), static_cast<uint64_t>(width), false);
    });
    scene.colorImageFetchers.push_back([color, camera, i] {
      ColorImage image;
      if (!provide(color, i, image)) return ColorImage();
      checkSize(false, i, camera, image, true);
      return image;
    });
    scene.maskFetchers.push_back([mask, camera, i] {
      MaskImage image;
      if (!provide(mask, i, image)) return MaskImage();
      checkSize(true, i, camera, image, true);
      return image;
    });
  }
  return scene;
}

GlobalSeeds readGlobalSeeds(const GlobalScene& scene) {
  GlobalSeeds seeds;
  std::ifstream in(scene.seedsFile.path(), std::ios::binary);
  try {
    scene.readSeeds(in, seeds.positions, seeds.offsets, seeds.cameraIds);
  } catch (const detail::BlockIOError&) {
    throw IOError(scene.seedsFile.path());
  }
  return seeds;
}

uint8_t pyramidLevelCount(int32_t width, int32_t height, uint8_t imageLevel, int32_t minImageSize) {
  const int32_t m = std::max(width, height);
  if (m < minImageSize)
    throw std::invalid_argument("minimum image size (" + std::to_string(minImageSize) +
                                ") is larger than input camera sensor sizes");
  const int x = static_cast<int>(std::ceil(std::log2(static_cast<double>(m) / static_cast<double>(minImageSize))));
  if (x < imageLevel) throw std::invalid_argument("image scale and minimum image size are inconsistent");
  const int top = std::max<int>(std::min(x, 254), imageLevel);
  return static_cast<uint8_t>(top - imageLevel + 1);
}

ClusterSet createClusters(const Parameters& parameters, GlobalScene scene) {
  const std::size_t M = scene.cameras.size();
  // Local camera ids are 16-bit: the levels of one camera times the cluster size must fit. The
  // whole scene is the cluster when it is not partitioned, and it is checked too: past 65534 the
  // ids would wrap and views would point at the wrong camera levels. Without multiscale a camera
  // has one level (the pyramid loads one), so the level count of the minimum image size is not
  // asked for: it would refuse a setting that is not in use.
  const uint64_t clusterSize = parameters.cluster.maxClusterSize != 0 ? parameters.cluster.maxClusterSize : M;
  for (const CalibCamera& c : scene.cameras) {
    const uint64_t levels = parameters.image.multiscale
                                ? pyramidLevelCount(c.internals().width(), c.internals().height(),
                                                    parameters.score.imageLevel, parameters.image.minImageSize)
                                : 1;
    if (levels * clusterSize >= 65535) throw std::logic_error("Cluster size cannot exceed uin16_t largest integer");
  }
  std::vector<CameraIdList> parts;
  if (parameters.cluster.maxClusterSize != 0) {
    parts = partitionCameraGraph(parameters.cluster.maxClusterSize, scene.cameraGraph, 0);
    const auto minCameras = static_cast<uint64_t>(static_cast<int64_t>(parameters.init.minProjectionsCount));
    std::erase_if(parts, [&](const CameraIdList& p) { return p.size() < minCameras; });
    auto pixels = [&](const CameraIdList& p) {
      int64_t n = 0;
      for (uint64_t c : p)
        n += static_cast<int64_t>(scene.cameras[c].internals().width()) * scene.cameras[c].internals().height();
      return n;
    };
    std::sort(parts.begin(), parts.end(), [&](const auto& a, const auto& b) { return pixels(a) > pixels(b); });
  } else {
    CameraIdList all(M);
    for (std::size_t i = 0; i < M; ++i) all[i] = i;
    parts.push_back(std::move(all));
  }
  const GlobalSeeds seeds = readGlobalSeeds(scene);
  std::vector<Cluster> clusters;
  for (CameraIdList& p : parts) {
    Cluster cluster;
    const std::unordered_set<uint64_t> set(p.begin(), p.end());
    for (std::size_t s = 0; s + 1 < seeds.offsets.size(); ++s) {
      for (int32_t k = seeds.offsets[s]; k < seeds.offsets[s + 1]; ++k) {
        if (set.count(static_cast<uint64_t>(seeds.cameraIds[k])) != 0) {
          cluster.seeds.push_back(s);
          break;
        }
      }
    }
    cluster.cameras = std::move(p);
    clusters.push_back(std::move(cluster));
  }
  return ClusterSet(std::move(scene), std::move(clusters));
}

ClusterScene ClusterSet::extractClusterScene(std::size_t i) const {
  const Cluster& cluster = clusters_.at(i);
  ClusterScene s;
  for (std::size_t k = 0; k < cluster.cameras.size(); ++k) {
    const uint64_t g = cluster.cameras[k];
    s.localCameraIndex.emplace(g, static_cast<uint16_t>(k));
    s.globalCameraIds.push_back(g);
    s.cameras.push_back(scene_.cameras[g]);
    s.grayImageFetchers.push_back(scene_.grayImageFetchers[g]);
    s.colorImageFetchers.push_back(scene_.colorImageFetchers[g]);
    s.maskFetchers.push_back(scene_.maskFetchers[g]);
  }
  const GlobalSeeds seeds = readGlobalSeeds(scene_);
  for (uint64_t seed : cluster.seeds) {
    s.seedPositions.push_back(seeds.positions[seed]);
    for (int32_t k = seeds.offsets[seed]; k < seeds.offsets[seed + 1]; ++k) {
      const auto it = s.localCameraIndex.find(static_cast<uint64_t>(seeds.cameraIds[k]));
      if (it != s.localCameraIndex.end()) s.seedCameras.push_back(it->second);
    }
    s.seedCameraOffsets.push_back(static_cast<int32_t>(s.seedCameras.size()));
  }
  return s;
}

void ClusterScene::compactPoints(const std::vector<uint8_t>& keep) {
  std::size_t w = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (keep[i] == 0) continue;
    points[w] = points[i];
    normals[w] = normals[i];
    scores[w] = scores[i];
    qualityValues[w] = qualityValues[i];
    referenceCameras[w] = referenceCameras[i];
    referenceLevels[w] = referenceLevels[i];
    cameraGroupIndices[w] = cameraGroupIndices[i];
    ++w;
  }
  points.resize(w);
  normals.resize(w);
  scores.resize(w);
  qualityValues.resize(w);
  referenceCameras.resize(w);
  referenceLevels.resize(w);
  cameraGroupIndices.resize(w);
}

void ClusterScene::deliverPoints(PointsCallback callback, LogCallback log) const {
  const std::size_t n = points.size();
  model::LoggedStep step(log, model::LogLevel::Info, "returning " + std::to_string(n) + " generated points... ");
  for (std::size_t b = 0; b < n; b += 1024) {
    const std::size_t e = std::min(b + 1024, n);
    model::guardCallback([&] {
      std::vector<uint64_t> ids;
      std::vector<std::size_t> starts{0};
      for (std::size_t i = b; i < e; ++i) {
        const uint64_t g = cameraGroupIndices[i];
        for (uint64_t k = cameraGroups.offsets[g]; k < cameraGroups.offsets[g + 1]; ++k)
          ids.push_back(globalCameraIds[cameraGroups.cameras[k]]);
        starts.push_back(ids.size());
      }
      std::vector<std::span<const uint64_t>> views;
      views.reserve(e - b);
      for (std::size_t i = 0; i + 1 < starts.size(); ++i)
        views.emplace_back(ids.data() + starts[i], starts[i + 1] - starts[i]);
      callback(std::span<const Point3>(points.data() + b, e - b), std::span<const Point3>(normals.data() + b, e - b),
               std::span<const Rgb>(colors.data() + b, e - b), std::span<const float>(qualityValues.data() + b, e - b),
               std::span<const std::span<const uint64_t>>(views));
    });
  }
  step.markDone();
}

double checkSeedReprojections(const std::vector<camera::CameraParameter>& records,
                              const std::vector<Eigen::Vector3f>& positions,
                              std::vector<std::vector<uint64_t>> visibleCamerasIds) {
  const std::vector<CalibCamera> cameras = makeCalibCameras(records);
  uint64_t invalid = 0, all = 0;
  for (std::size_t s = 0; s < positions.size(); ++s) {
    const Eigen::Vector3d X = positions[s].cast<double>();
    for (uint64_t c : visibleCamerasIds[s]) {
      ++all;
      Eigen::Vector2d pixel;
      // A camera id past the camera list names no camera: the observation counts as invalid instead
      // of reading past the list.
      if (c >= cameras.size() || !projectIfVisible(cameras[c], X, pixel)) ++invalid;
    }
  }
  return static_cast<double>(invalid) / static_cast<double>(all);
}

void filterSeedsByRegionOfInterest(uint64_t cameraCount, std::vector<Eigen::Vector3f>& positions,
                                   std::vector<std::vector<uint64_t>>& visibleCamerasIds,
                                   const RegionOfInterest& regionOfInterest, double threshold,
                                   int32_t minProjectionsCount) {
  std::vector<uint64_t> observations(cameraCount, 0), inRegion(cameraCount, 0);
  std::vector<uint8_t> inside(positions.size(), 0);
  for (std::size_t s = 0; s < positions.size(); ++s) {
    inside[s] = model::guardCallback([&] { return regionOfInterest(positions[s]); }) ? 1 : 0;
    for (uint64_t c : visibleCamerasIds[s]) {
      // A camera id past the camera count has no counters; it is passed over (and below it never
      // looks at the region) instead of writing past them.
      if (c >= cameraCount) continue;
      ++observations[c];
      inRegion[c] += inside[s];
    }
  }
  std::vector<uint8_t> looks(cameraCount, 0);
  for (uint64_t c = 0; c < cameraCount; ++c)
    looks[c] = observations[c] != 0 &&
               static_cast<double>(inRegion[c]) / static_cast<double>(observations[c]) >= threshold;
  const auto minCameras = static_cast<uint64_t>(static_cast<int64_t>(minProjectionsCount));
  std::size_t w = 0;
  for (std::size_t s = 0; s < positions.size(); ++s) {
    const auto& list = visibleCamerasIds[s];
    bool keep = list.size() >= minCameras;
    if (keep && inside[s] == 0)
      keep = std::any_of(list.begin(), list.end(), [&](uint64_t c) { return c < cameraCount && looks[c] != 0; });
    if (!keep) continue;
    if (w != s) {
      positions[w] = positions[s];
      visibleCamerasIds[w] = std::move(visibleCamerasIds[s]);
    }
    ++w;
  }
  positions.resize(w);
  visibleCamerasIds.resize(w);
}

std::vector<std::vector<uint32_t>> cameraPointLists(std::size_t cameraCount,
                                                    const std::vector<uint64_t>& cameraGroupIndices,
                                                    const CameraGroups& groups) {
  std::vector<std::vector<uint32_t>> lists(cameraCount);
  for (std::size_t i = 0; i < cameraGroupIndices.size(); ++i) {
    const uint64_t g = cameraGroupIndices[i];
    for (uint64_t k = groups.offsets[g]; k < groups.offsets[g + 1]; ++k)
      lists[groups.cameras[k]].push_back(static_cast<uint32_t>(i));
  }
  return lists;
}

}  // namespace kwarel::densify
