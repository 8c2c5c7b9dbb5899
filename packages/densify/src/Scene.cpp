/*
 * Builds the global scene, splits it into clusters of cameras, and extracts the per-cluster data
 * from which generated points are later handed out. makeGlobalScene moves the seeds to a file and
 * frees them in memory; createClusters and extractClusterScene load them back through
 * readGlobalSeeds. Lists of varying length are stored flat with offsets: the entries of item i run
 * from offsets[i] up to, but not including, offsets[i + 1]. Images are fetched on demand through
 * closures that point back into the global scene, so that scene has to outlive them.
 */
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
  // The two directions are tested separately: with emptyAllowed, a camera of height 480 and width
  // 640 accepts 0 x 640, 480 x 0 and 0 x 0, but still rejects 480 x 320.
  if ((rows == h || (emptyAllowed && rows == 0)) && (cols == w || (emptyAllowed && cols == 0))) return;
  if (mask) throw MaskProviderResolutionError(camera, h, w, rows, cols);
  throw ImageProviderResolutionError(camera, h, w, rows, cols);
}

// Calls a caller's provider; whatever it throws travels as ExceptionInCallback.
template <typename Provider, typename Matrix>
bool provide(const Provider& provider, uint64_t camera, Matrix& m) {
  return model::guardCallback([&] { return provider(camera, m); });
}

// The colour and mask fetchers: a false answer is no image (0 x 0, no pixels); otherwise the
// pixels row after row, a size of 0 in a direction standing for no image as well.
template <typename Provider, typename T>
void fetchInto(const Provider& provider, bool mask, uint64_t camera, const CalibCamera& c, std::vector<T>& pixels,
               uint64_t& rows, uint64_t& cols) {
  ImageMatrix<T> image;
  if (!provide(provider, camera, image)) {
    rows = 0;
    cols = 0;
    pixels.clear();
    return;
  }
  rows = static_cast<uint64_t>(image.rows());
  cols = static_cast<uint64_t>(image.cols());
  pixels.assign(image.data(), image.data() + image.size());
  // The check comes after the outputs are filled, so when it throws, rows, cols and pixels already
  // hold the rejected image.
  checkSize(mask, camera, c, rows, cols, true);
}

}  // namespace

// Expects one visibility list per position. On success the caller's positions and
// visibleCamerasIds are empty, because their content lives on in the seeds file. A failure to
// write that file surfaces as IOError with its path.
std::unique_ptr<GlobalScene> makeGlobalScene(const std::filesystem::path& folder,
                                             const std::vector<camera::CameraParameter>& records,
                                             CameraGraph&& graph, std::vector<Eigen::Vector3f>&& positions,
                                             std::vector<std::vector<uint64_t>>&& visibleCamerasIds,
                                             const GrayImageProvider& gray, const ColorImageProvider& color,
                                             const MaskProvider& mask) {
  auto scene = std::make_unique<GlobalScene>();
  const std::filesystem::path path = folder / "globalSeeds.dat";
  // The scene holds the file handle before the first byte is written, so an exception further down
  // destroys the handle together with the scene.
  scene->seedsFile = dsm::TemporaryFile(path);
  scene->grayImageProvider = gray;
  scene->colorImageProvider = color;
  scene->maskProvider = mask;
  scene->cameras = makeCalibCameras(records);
  scene->cameraGraph = std::move(graph);
  const std::size_t M = scene->cameras.size();
  scene->grayImageFetchers.reserve(M);
  scene->colorImageFetchers.reserve(M);
  scene->maskFetchers.reserve(M);
  for (std::size_t i = 0; i < M; ++i) {
    // The closures keep the raw address of the heap object. It stays the same when the unique_ptr
    // is returned or moved into a ClusterSet, but copies of the closures do not prolong the
    // scene's life.
    const GlobalScene* self = scene.get();
    scene->grayImageFetchers.push_back([self, i](std::vector<uint8_t>& pixels, int32_t& width, int32_t& height) {
      {
        GrayImage image;
        // Gray images are mandatory: a false answer is an error here, while for colour and masks
        // it means no image.
        if (!provide(self->grayImageProvider, i, image)) throw ImageProviderError(i);
        width = static_cast<int32_t>(image.cols());
        height = static_cast<int32_t>(image.rows());
        pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        std::copy(image.data(), image.data() + image.size(), pixels.begin());
      }
      // The matrix went out of scope with the block above, so only the copied pixels remain while
      // the size is checked.
      checkSize(false, i, self->cameras[i], static_cast<uint64_t>(height), static_cast<uint64_t>(width), false);
    });
    scene->colorImageFetchers.push_back([self, i](std::vector<uint32_t>& pixels, uint64_t& rows, uint64_t& cols) {
      fetchInto(self->colorImageProvider, false, i, self->cameras[i], pixels, rows, cols);
    });
    scene->maskFetchers.push_back([self, i](std::vector<MaskPixelValue>& pixels, uint64_t& rows, uint64_t& cols) {
      fetchInto(self->maskProvider, true, i, self->cameras[i], pixels, rows, cols);
    });
  }
  std::vector<Point3> points(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) points[i] = {positions[i].x(), positions[i].y(), positions[i].z()};
  std::vector<int32_t> ids;
  std::vector<int32_t> offsets;
  std::size_t total = 0;
  for (const auto& list : visibleCamerasIds) total += list.size();
  ids.reserve(total);
  offsets.reserve(visibleCamerasIds.size() + 1);
  // The leading 0 gives n seeds n + 1 offsets, so the last seed needs no special case. Lists {4,
  // 7}, {}, {2} become ids 4 7 2 and offsets 0 2 2 3; the empty list shows as two equal offsets.
  offsets.push_back(0);
  for (const auto& list : visibleCamerasIds) {
    // Ids and offsets are stored as signed 32-bit values, so camera ids and the total number of
    // observations must stay below 2^31.
    for (uint64_t c : list) ids.push_back(static_cast<int32_t>(c));
    offsets.push_back(static_cast<int32_t>(ids.size()));
  }
  try {
    // A failed open leaves the stream failed, so the first block write reports it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const detail::BlockReader<Point3> positionBlock = detail::writeBlock(out, points);
    const detail::BlockReader<int32_t> offsetBlock = detail::writeBlock(out, offsets);
    const detail::BlockReader<int32_t> idBlock = detail::writeBlock(out, ids);
    // Each write returned the reader for its own block. readSeeds keeps copies of them and runs
    // them on one stream in the order in which the blocks were written.
    scene->readSeeds = [positionBlock, offsetBlock, idBlock](std::istream& in, std::vector<Point3>& p,
                                                             std::vector<int32_t>& o, std::vector<int32_t>& c) {
      positionBlock(in, p);
      offsetBlock(in, o);
      idBlock(in, c);
    };
    out.close();
    // Buffered bytes that the close cannot write would leave a short seeds file behind.
    if (out.fail()) throw detail::BlockIOError("write: file stream invalid after write");
  } catch (const detail::BlockIOError&) {
    throw IOError(path);
  }
  // Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
  // The last two swaps act through rvalue references and therefore empty the caller's own vectors.
  std::vector<Point3>().swap(points);
  std::vector<int32_t>().swap(offsets);
  std::vector<int32_t>().swap(ids);
  std::vector<Eigen::Vector3f>().swap(positions);
  std::vector<std::vector<uint64_t>>().swap(visibleCamerasIds);
  return scene;
}

// Reads the whole file anew on each call and caches nothing, so the result belongs to the caller
// and a loop over clusters should not call it per seed.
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

// Counts the levels from imageLevel to the coarsest one, taken from the larger side. For 4000 x
// 3000 with a minimum of 500, log2(8) is 3, so imageLevel 1 leaves levels 1, 2 and 3 and the
// result is 3. A side of 4100 rounds up to 4 and gives one level more.
uint8_t pyramidLevelCount(int32_t width, int32_t height, uint8_t imageLevel, int32_t minImageSize) {
  const int32_t m = std::max(width, height);
  if (m < minImageSize)
    throw std::invalid_argument("minimum image size (" + std::to_string(minImageSize) +
                                ") is larger than input camera sensor sizes");
  const int x = static_cast<int>(std::ceil(std::log2(static_cast<double>(m) / static_cast<double>(minImageSize))));
  if (x < imageLevel) throw std::invalid_argument("image scale and minimum image size are inconsistent");
  // The cap of 254 keeps the count within 8 bits: from imageLevel 0 it yields at most 255. The
  // outer max keeps at least one level when imageLevel itself is 255.
  const int top = std::max<int>(std::min(x, 254), imageLevel);
  return static_cast<uint8_t>(top - imageLevel + 1);
}

// Takes over the scene and passes it on to the returned set. A maxClusterSize of 0 turns
// partitioning off and puts all cameras in one cluster.
ClusterSet createClusters(const Parameters& parameters, std::unique_ptr<GlobalScene> owned) {
  const GlobalScene& scene = *owned;
  const std::size_t M = scene.cameras.size();
  // Local camera ids are 16-bit: the levels of one camera times the cluster size must fit.
  auto guardLocalIds = [&](uint64_t clusterSize, bool countPyramid) {
    for (const CalibCamera& c : scene.cameras) {
      // With countPyramid set, this call also throws for a camera smaller than the minimum image
      // size, so such input fails before any partitioning. Six levels with a cluster size of 10000
      // give 60000 and pass; 11000 gives 66000 and throws.
      const uint64_t levels = countPyramid ? pyramidLevelCount(c.internals().width(), c.internals().height(),
                                                               parameters.score.imageLevel, parameters.image.minImageSize)
                                           : 1;
      if (levels * clusterSize >= 65535) throw std::logic_error("Cluster size cannot exceed uin16_t largest integer");
    }
  };
  std::vector<CameraIdList> parts;
  if (parameters.cluster.maxClusterSize != 0) {
    guardLocalIds(parameters.cluster.maxClusterSize, true);
    parts = partitionCameraGraph(parameters.cluster.maxClusterSize, scene.cameraGraph, 0);
    // The parameter is widened with its sign, so -1 becomes the largest unsigned value and every
    // part is dropped as too small.
    const auto minCameras = static_cast<uint64_t>(static_cast<int64_t>(parameters.init.minProjectionsCount));
    std::erase_if(parts, [&](const CameraIdList& p) { return p.size() < minCameras; });
    auto pixels = [&](const CameraIdList& p) {
      int64_t n = 0;
      for (uint64_t c : p)  // a 64-bit product: a 32-bit one overflows for images past 2^31 pixels
        n += static_cast<int64_t>(scene.cameras[c].internals().width()) * scene.cameras[c].internals().height();
      return n;
    };
    // Clusters with the most pixels come first. std::sort is not stable, so parts with equal
    // totals may end up in either order.
    std::sort(parts.begin(), parts.end(), [&](const auto& a, const auto& b) { return pixels(a) > pixels(b); });
  } else {
    // Unpartitioned, the whole scene is the cluster: past 65534 camera levels its 16-bit local ids
    // would wrap and views would point at the wrong camera levels (one level each without multiscale).
    guardLocalIds(M, parameters.image.multiscale);
    CameraIdList all(M);
    for (std::size_t i = 0; i < M; ++i) all[i] = i;
    parts.push_back(std::move(all));
  }
  const GlobalSeeds seeds = readGlobalSeeds(scene);
  std::vector<Cluster> clusters;
  for (CameraIdList& p : parts) {
    Cluster cluster;
    const std::unordered_set<uint64_t> set(p.begin(), p.end());
    // A seed joins each cluster that holds at least one of its cameras, so a seed seen across a
    // cut is listed in several clusters. The break at the first match keeps it from entering the
    // same cluster twice.
    for (std::size_t s = 0; s + 1 < seeds.offsets.size(); ++s) {
      for (int32_t k = seeds.offsets[s]; k < seeds.offsets[s + 1]; ++k) {
        if (set.count(static_cast<uint64_t>(seeds.cameraIds[k])) != 0) {
          cluster.seeds.push_back(s);
          break;
        }
      }
    }
    // The camera list is moved out last, since the lookup set above is built from it.
    cluster.cameras = std::move(p);
    clusters.push_back(std::move(cluster));
  }
  return ClusterSet(std::move(owned), std::move(clusters));
}

// A camera's local id is its position in the cluster's list, and the arrays filled in the first
// loop all share that index. An invalid cluster index throws std::out_of_range from at().
ClusterScene ClusterSet::extractClusterScene(std::size_t i) const {
  const Cluster& cluster = clusters_.at(i);
  ClusterScene s;
  for (std::size_t k = 0; k < cluster.cameras.size(); ++k) {
    const uint64_t g = cluster.cameras[k];
    // The narrowing to 16 bits relies on the size limit that createClusters enforces through
    // guardLocalIds.
    s.localCameraIndex.emplace(g, static_cast<uint16_t>(k));
    s.globalCameraIds.push_back(g);
    s.cameras.push_back(scene_->cameras[g]);
    s.grayImageFetchers.push_back(scene_->grayImageFetchers[g]);
    s.colorImageFetchers.push_back(scene_->colorImageFetchers[g]);
    s.maskFetchers.push_back(scene_->maskFetchers[g]);
  }
  const GlobalSeeds seeds = readGlobalSeeds(*scene_);
  const std::unordered_set<uint64_t> inCluster(cluster.cameras.begin(), cluster.cameras.end());
  s.seedCameraOffsets = {0};
  for (uint64_t seed : cluster.seeds) {
    s.seedPositions.push_back(seeds.positions[seed]);
    for (int32_t k = seeds.offsets[seed]; k < seeds.offsets[seed + 1]; ++k) {
      const auto id = static_cast<uint64_t>(seeds.cameraIds[k]);
      // Observations by cameras of other clusters are dropped. In a cluster with cameras {7, 3}, a
      // seed seen by 3, 7 and 9 keeps the local ids 1 and 0.
      if (inCluster.count(id) != 0) s.seedCameras.push_back(s.localCameraIndex.at(id));
    }
    s.seedCameraOffsets.push_back(static_cast<int32_t>(s.seedCameras.size()));
  }
  return s;
}

// Compacts the arrays in place and keeps the order of the survivors. Since w never passes i, a
// write only hits slots that were already read. keep needs one entry per point: {1, 0, 1} moves
// point 2 to slot 1 and leaves two points.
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

// Hands the points out in batches of up to 1024, so 2500 points arrive as 1024, 1024 and 452, and
// with no points the callback is not called. The spans refer to this scene and to buffers of the
// current batch, so the receiver must copy what it wants to keep. colors has to match the points
// as they stand now, since compactPoints does not move it.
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
      // The views are made only once ids is complete: growing it could move its storage and leave
      // earlier spans dangling.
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

// Returns the share of seed observations that do not project into their camera: 2 out of 10 give
// 0.2. With no observations at all the division is 0.0 / 0.0 and yields NaN, for which comparisons
// such as greater-than are false.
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

// Works in two passes, because a seed outside the region can only be judged once the counts of its
// cameras are complete. A camera looks at the region when the share of its seeds inside reaches
// the threshold: 3 of 4 give 0.75 and pass at 0.7. Seeds outside stay if at least one of their
// cameras looks at it.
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
  // The test for zero observations comes first to avoid 0 / 0, and it keeps an unobserved camera
  // from counting as looking even at a threshold of 0.
  for (uint64_t c = 0; c < cameraCount; ++c)
    looks[c] = observations[c] != 0 &&
               static_cast<double>(inRegion[c]) / static_cast<double>(observations[c]) >= threshold;
  const auto minCameras = static_cast<uint64_t>(static_cast<int64_t>(minProjectionsCount));
  std::size_t w = 0;
  for (std::size_t s = 0; s < positions.size(); ++s) {
    const auto& list = visibleCamerasIds[s];
    // The minimum applies to seeds inside the region too. A negative minimum has been widened to a
    // huge unsigned value, so it removes all seeds.
    bool keep = list.size() >= minCameras;
    if (keep && inside[s] == 0)
      keep = std::any_of(list.begin(), list.end(), [&](uint64_t c) { return c < cameraCount && looks[c] != 0; });
    if (!keep) continue;
    // While nothing has been dropped yet, w equals s, and moving a vector onto itself could lose
    // its content.
    if (w != s) {
      positions[w] = positions[s];
      visibleCamerasIds[w] = std::move(visibleCamerasIds[s]);
    }
    ++w;
  }
  positions.resize(w);
  visibleCamerasIds.resize(w);
}

// Inverts the point-to-group-to-camera relation. With groups {0, 2} and {2} and point groups 0, 1,
// 0, camera 0 gets points 0 and 2, camera 1 none, and camera 2 gets 0, 1 and 2. The lists come out
// ascending because points are visited in order.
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
