#pragma once

// One cluster's turn: image pyramids into the score back end, seeds into seed patches, the
// expansion into the store file and the points read back into the cluster scene.
#include <fstream>
#include <functional>
#include <limits>
#include <new>
#include <string>
#include <variant>

#include "kwarel_densify/ExpandScene.h"
#include "kwarel_densify/Forecast.h"
#include "kwarel_densify/Scene.h"
#include "kwarel_densify/Progress.h"
#include "kwarel_patchscores/gpu/ImageFilters.h"

namespace kwarel::densify {

// The level filter applied to every pyramid level: (source, destination, rows, columns).
using ImageFilter = imageprocessing::LevelFilter;
// Appends one camera's pyramid levels and replaces their widths and heights.
using PyramidBuilder = patchscores::CameraImageProvider;

// How a back end builds a camera's pyramid: the soft rank filter of a window (softness 8) and the
// pyramid routine for an anchor. Both take the builder's thread count, which only the host
// routines use (0: the OpenMP maximum; negative: "Invalid threads count").
struct PyramidRoutines {
  std::function<ImageFilter(int threads, int window)> rankFilter;
  std::function<void(int threads, InterpAnchor anchor, unsigned halvings, unsigned levelCount, const uint8_t* image,
                     int rows, int cols, imageprocessing::LevelImages& levels, std::vector<int>& widths,
                     std::vector<int>& heights, ImageFilter filter, std::vector<int> kernel)>
      build;
};

// The host routines.
inline PyramidRoutines cpuPyramidRoutines() {
  PyramidRoutines r;
  r.rankFilter = [](int threads, int window) -> ImageFilter {
    return [threads, window](const uint8_t* in, uint8_t* out, int rows, int cols) {
      imageprocessing::cpu::softRankFilter(resolveThreadCount(threads), in, out, rows, cols, window, 8);
    };
  };
  r.build = [](int threads, InterpAnchor anchor, unsigned halvings, unsigned count, const uint8_t* image, int rows,
               int cols, imageprocessing::LevelImages& levels, std::vector<int>& widths, std::vector<int>& heights,
               ImageFilter filter, std::vector<int> kernel) {
    const int workers = resolveThreadCount(threads);
    if (anchor == InterpAnchor::TopLeft)
      imageprocessing::cpu::buildImagePyramid<InterpAnchor::TopLeft>(workers, halvings, count, image, rows, cols,
                                                                     levels, widths, heights, std::move(filter),
                                                                     std::move(kernel));
    else if (anchor == InterpAnchor::Center)
      imageprocessing::cpu::buildImagePyramid<InterpAnchor::Center>(workers, halvings, count, image, rows, cols,
                                                                    levels, widths, heights, std::move(filter),
                                                                    std::move(kernel));
  };
  return r;
}

// The device kernels: downscaling and filtering run on the GPU, each level's filter on device buffers.
inline PyramidRoutines gpuPyramidRoutines() {
  PyramidRoutines r;
  r.rankFilter = [](int, int window) -> ImageFilter {
    return [window](const uint8_t* in, uint8_t* out, int rows, int cols) {
      imageprocessing::gpu::softRankFilter(in, out, rows, cols, window, 8);
    };
  };
  r.build = [](int, InterpAnchor anchor, unsigned halvings, unsigned count, const uint8_t* image, int rows, int cols,
               imageprocessing::LevelImages& levels, std::vector<int>& widths, std::vector<int>& heights,
               ImageFilter filter, std::vector<int> kernel) {
    if (anchor == InterpAnchor::TopLeft)
      imageprocessing::gpu::buildImagePyramid<InterpAnchor::TopLeft>(halvings, count, image, rows, cols, levels,
                                                                     widths, heights, std::move(filter),
                                                                     std::move(kernel));
    else if (anchor == InterpAnchor::Center)
      imageprocessing::gpu::buildImagePyramid<InterpAnchor::Center>(halvings, count, image, rows, cols, levels,
                                                                    widths, heights, std::move(filter),
                                                                    std::move(kernel));
  };
  return r;
}

// The pyramid routines of a patch score back end's kind: the host routines for the CPU image set,
// the device kernels for the GPU one.
template <typename PatchScoreBackend>
struct PyramidRoutinesOf;
template <>
struct PyramidRoutinesOf<patchscores::CpuImageSet> {
  static PyramidRoutines make() { return cpuPyramidRoutines(); }
};
template <>
struct PyramidRoutinesOf<patchscores::GpuImageSet> {
  static PyramidRoutines make() { return gpuPyramidRoutines(); }
};

// The CPU score back end of a run: working buffers and the patch score back end holding the
// cluster's pyramids.
struct CpuScoreBackend {
  ExpansionState<patchscores::CpuScoreComputer> buffers;
  patchscores::CpuImageSetPtr images = patchscores::createCpuImageSet();
  CpuScoreBackend() = default;
  // The run's back end: its patch buffers made for one batch of the settings on `threads` threads.
  CpuScoreBackend(int threads, const Parameters& settings) : buffers(threads, settings) {}
  void clear() { patchscores::clearImages(*images); }
};

// The GPU score back end: pyramids built by the device kernels and kept as device textures, scores
// on the device (small batches on the CPU below the switch threshold).
struct GpuScoreBackend {
  ExpansionState<patchscores::GpuScoreWorkspace> buffers;
  patchscores::GpuImageSetPtr images;
  explicit GpuScoreBackend(int32_t switchThreshold, patchscores::DeviceApi& device = patchscores::cudaDevice())
      : images(patchscores::createGpuImageSet(device)) {
    buffers.referenceData = patchscores::createGpuScoreWorkspace(switchThreshold, device);
  }
  // The run's back end: its patch buffers, with the score computer of the settings' switch
  // threshold, made for one batch of the settings on `threads` threads.
  GpuScoreBackend(int threads, const Parameters& settings, patchscores::DeviceApi& device = patchscores::cudaDevice())
      : buffers(threads, settings, device), images(patchscores::createGpuImageSet(device)) {}
  void clear() { patchscores::releaseHostImages(*images); }
};

// The score back end of a run: the CPU or the GPU kind, built once and kept for all clusters.
using ScoreBackend = std::variant<CpuScoreBackend, GpuScoreBackend>;

// What every pyramid builder of a load keeps its own copy of, besides its camera's provider and size.
struct PyramidSettings {
  int threads = 0;
  ScoreParameters score;
  ImageParameters image;
  model::ProgressFunction progress;
  double progressStep = 0.0;
};

// One builder per camera, in camera order: each fetches its camera's grey image, applies the
// soft rank filter when one is configured, downscales it to the configured levels with the
// routines of the back end's kind and reports its share of the load.
template <typename PatchScoreBackend>
std::vector<PyramidBuilder> makePyramidBuilders(int threads, const ScoreParameters& score,
                                                const ImageParameters& image,
                                                const std::vector<std::pair<int32_t, int32_t>>& sizes,
                                                const std::vector<ImageProvider>& providers,
                                                model::ProgressFunction progress) {
  if (!progress) progress = [](double) {};
  const PyramidSettings settings{threads, score, image, std::move(progress),
                                 1.0 / static_cast<double>(providers.size())};
  const PyramidRoutines routines = PyramidRoutinesOf<PatchScoreBackend>::make();
  std::vector<PyramidBuilder> builders;
  for (std::size_t i = 0; i < providers.size(); ++i) {
    builders.push_back([routines, settings, size = sizes[i], provider = providers[i]](
                           patchscores::ImageList& levels, std::vector<int>& widths, std::vector<int>& heights) {
      widths.clear();
      heights.clear();
      std::vector<uint8_t> buffer;
      int32_t w = 0, h = 0;
      provider(buffer, w, h);
      // The buffer is taken as exactly w x h bytes, row after row. A provider that reports a
      // negative size or delivers fewer bytes than its size is refused here: the filter and the
      // downscaling would otherwise read past the end of its buffer.
      const auto count = static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0));
      if (w < 0 || h < 0 || buffer.size() < count)
        throw std::invalid_argument("image provider delivered fewer pixels than its image size");
      buffer.resize(count);
      const ImageParameters& image = settings.image;
      const ScoreParameters& score = settings.score;
      ImageFilter filter;
      if (image.softRankFilterWindow) {
        const int s = *image.softRankFilterWindow;
        if (w < s || h < s) throw DensificationError("Image got downsampled too much for soft rank filter.");
        filter = routines.rankFilter(settings.threads, s);
      }
      const unsigned L =
          image.multiscale ? pyramidLevelCount(size.first, size.second, score.imageLevel, image.minImageSize) : 1u;
      routines.build(settings.threads, score.anchor, score.imageLevel, L, buffer.data(), h, w, levels, widths,
                     heights, filter, image.downscalingKernel);
      settings.progress(settings.progressStep);
    });
  }
  return builders;
}

// Loads the grey images of a cluster as filtered pyramids into the patch score back end,
// replacing the ones it held.
template <typename PatchScoreBackend>
void loadImagePyramids(int threads, ScoreParameters score, ImageParameters image,
                       std::vector<std::pair<int32_t, int32_t>> sizes, std::vector<ImageProvider> providers,
                       PatchScoreBackend& backend, model::ProgressFunction progress) {
  if (sizes.size() != providers.size())
    throw std::invalid_argument("mismatching number of image providers and image dimensions");
  try {
    const std::vector<PyramidBuilder> builders =
        makePyramidBuilders<PatchScoreBackend>(threads, score, image, sizes, providers, std::move(progress));
    patchscores::loadImages(backend, builders);
  } catch (const std::bad_alloc&) {
    throw HostMemoryAllocationError();
  } catch (const patchscores::GpuAllocationError&) {
    throw GpuMemoryAllocationError();
  }
}

// Every camera neighbours every other one.
inline ClusterCameraGraph makeCompleteCameraGraph(std::size_t m) {
  ClusterCameraGraph g;
  g.offsets.assign(1, 0);
  for (std::size_t i = 0; i < m; ++i) {
    for (std::size_t j = 0; j < m; ++j)
      if (j != i) g.neighbours.push_back(static_cast<uint16_t>(j));
    g.offsets.push_back(static_cast<int32_t>(g.neighbours.size()));
  }
  return g;
}

// The seed patches that the final evaluation of one batch accepted, in acceptance order; patch i
// has the final cameras cameraIds[cameraOffsets[i] .. cameraOffsets[i + 1]).
struct AcceptedSeedPatches {
  std::vector<float> positions;  // three per patch
  std::vector<float> normals;    // three per patch
  std::vector<uint16_t> referenceCameras;
  std::vector<uint8_t> referenceLevels;
  std::vector<int32_t> cameraOffsets{0};
  std::vector<uint16_t> cameraIds;
  std::size_t size() const { return referenceCameras.size(); }
};

// Files accepted seed patches into the buckets by their number of final cameras (the reference
// camera is not one of them), counted before any is left out. A patch whose centre does not
// project into its reference camera is dropped; final cameras that it does not project into are
// left out of its lists. Cells are measured in full-resolution
// pixels, as the grids of the expansion.
template <typename CameraSet>
void appendSeedPatches(ExpansionParameters exp, int32_t imageLevel, const CameraSet& cameras,
                       const std::vector<float>& positions, const std::vector<float>& normals,
                       const std::vector<uint16_t>& referenceCameras, const std::vector<uint8_t>& referenceLevels,
                       const std::vector<int32_t>& cameraOffsets, const std::vector<uint16_t>& cameraIds, int k,
                       SeedBuckets& buckets) {
  if (k <= 0) return;
  const int cellPixels = exp.cellSize << imageLevel;
  auto cellOf = [&](uint16_t c, const Vec3f& X, SeedCell& cell) {
    Vec2f px;
    if (!cameras.project(c, X, px)) return false;
    cell = SeedCell{static_cast<int16_t>(px.x() / static_cast<float>(cellPixels)),
                    static_cast<int16_t>(px.y() / static_cast<float>(cellPixels))};
    return true;
  };
  const std::size_t count = static_cast<std::size_t>(k);
  int32_t largest = 0;
  for (std::size_t i = 0; i < count; ++i) largest = std::max(largest, cameraOffsets[i + 1] - cameraOffsets[i]);
  // Patches with fewer cameras than the first key go to the first bucket, which must exist.
  buckets.growTo(std::max(largest, buckets.firstCount));
  for (std::size_t i = 0; i < count; ++i) {
    const int32_t first = cameraOffsets[i], cameraCount = cameraOffsets[i + 1] - first;
    const Vec3f X(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]);
    SeedCell referenceCell;
    if (!cellOf(referenceCameras[i], X, referenceCell)) continue;
    SeedBucket& b = buckets.bucketFor(cameraCount);
    b.positions.push_back({X.x(), X.y(), X.z()});
    b.normals.push_back({normals[3 * i], normals[3 * i + 1], normals[3 * i + 2]});
    b.camIdLists.emplace_back();
    b.camValueLists.emplace_back();
    for (int32_t q = 0; q < cameraCount; ++q) {
      const uint16_t c = cameraIds[first + q];
      SeedCell cell;
      if (!cellOf(c, X, cell)) continue;
      b.camIdLists.back().push_back(c);
      b.camValueLists.back().push_back(cell);
    }
    b.refCamIdHints.push_back(referenceCameras[i]);
    b.refLevelIdHints.push_back(referenceLevels[i]);
    b.cells.push_back(referenceCell);
  }
}

// The cluster's seeds become optimised seed patches in the buckets; the cell grids start fresh
// and the camera graph is rebuilt from the accepted patches.
template <typename CameraSet, typename PatchScoreBackend, typename Reference>
void initializeSceneExpansion(int threads, int32_t minSharedPointCount, ExpansionParameters exp,
                              const InitParameters& init, const OptimizerParameters& opt,
                              const ScoreParameters& score, const CameraSet& cameras, const PatchScoreBackend& images,
                              const CameraLuts& luts,
                              const std::vector<Point3>& seedPositions, const std::vector<int32_t>& seedCameraOffsets,
                              const std::vector<uint16_t>& seedCameras, ClusterCameraGraph& cameraGraph,
                              ExpansionState<Reference>& buffers, SeedBuckets& buckets) {
  const std::size_t N = cameras.size();
  const ClusterCameraGraph G0 = makeCompleteCameraGraph(N);
  const int64_t seedCount = static_cast<int64_t>(seedPositions.size());
  // A batch size of 0 (a hand-edited setting) would never advance J and seed forever; it runs
  // batches of one instead.
  const int64_t batch = static_cast<int64_t>(std::max<uint64_t>(exp.maxProcessingPatchCount, 1));
  const int cellPixels = exp.cellSize << score.imageLevel;
  std::vector<int32_t> groupOffsets{0};
  std::vector<uint16_t> groupCameras;
  CandidatePatches& cp = buffers.candidates;
  ScoreParameters stdScore = score;
  stdScore.dMethod = DispersionMethod::Std;
  InitParameters finalInit = init;
  finalInit.maxProjectionsCount = 2147483647;
  for (int64_t J = 0; J < seedCount; J += batch) {
    const int n = static_cast<int>(std::min(seedCount - J, batch));
    cp.clear();
    cp.positions.resize(3 * static_cast<std::size_t>(n));
    for (int s = 0; s < n; ++s)
      for (int a = 0; a < 3; ++a) cp.positions[3 * s + a] = seedPositions[J + s][a];
    cp.seedCameraOffsets.assign(seedCameraOffsets.begin() + J, seedCameraOffsets.begin() + J + n + 1);
    // The batch's offsets are rebased to 0 over a copy of its slice of the seed cameras: each seed
    // sees the same cameras, but the engine sizes its per-camera ray scratch by the last offset, and
    // unchanged offsets would grow it with every batch to the cluster's whole seed-camera count,
    // past the memory the forecast reserved for a batch (a large cluster then runs out of memory).
    const int32_t base = cp.seedCameraOffsets.front();
    for (int32_t& o : cp.seedCameraOffsets) o -= base;
    cp.seedCameras.assign(seedCameras.begin() + base, seedCameras.begin() + base + cp.seedCameraOffsets.back());
    cp.normals.assign(3 * static_cast<std::size_t>(n), 0.0f);
    cameras.initialNormals(cp.positions.data(), cp.seedCameraOffsets.data(), cp.seedCameras.data(), n,
                           cp.normals.data());
    cp.seedReferenceCameras.assign(n, 0xFFFF);
    cp.seedLevels.assign(n, 255);
    const int m = initializePatches(threads, init, score, cameras, luts, G0, images, buffers);
    optimizePatches(threads, opt, stdScore, images, cameras, cp.referenceCameras, cp.cameraOffsets, cp.cameraIndices,
                    cp.positions, cp.normals, cp.cameraScores, cp.optimizationValues, nullptr,
                    buffers.jacobianBuffers, buffers.optimizationBuffers, buffers.patchFrames, luts, cp.levels,
                    cp.cameraLevels, buffers.projectionBuffers, *buffers.referenceData);
    prepareFinalCameraSlots(2147483647, G0, m, cp.referenceCameras, cp.acceptedIndices, cp.statuses,
                            cp.cameraOffsets, cp.cameraCounts, cp.cameraIndices, cp.cameraLevels, cp.cameraScores);
    const CandidateEvaluationArrays a = evaluationArrays(cp, m);
    const int k = finalizePatches(threads, finalInit, score, cameras, luts, G0, images, a.positions, a.normals, a.count,
                                  a.indices, a.referenceCameras, a.levels, a.cameraOffsets, a.statuses, a.cameraCounts,
                                  a.cameraIndices, a.cameraLevels, a.cameraScores, a.dispersions,
                                  buffers.projectionBuffers, *buffers.referenceData, buffers.evaluationWorkspace);
    AcceptedSeedPatches accepted;
    for (int t = 0; t < k; ++t) {
      const int p = cp.acceptedIndices[t];
      groupCameras.push_back(cp.referenceCameras[p]);
      for (int q = 0; q < cp.cameraCounts[p]; ++q) groupCameras.push_back(cp.cameraIndices[cp.cameraOffsets[p] + q]);
      groupOffsets.push_back(static_cast<int32_t>(groupCameras.size()));
      for (int a = 0; a < 3; ++a) {
        accepted.positions.push_back(cp.positions[3 * p + a]);
        accepted.normals.push_back(cp.normals[3 * p + a]);
      }
      accepted.referenceCameras.push_back(cp.referenceCameras[p]);
      accepted.referenceLevels.push_back(cp.levels[p]);
      accepted.cameraIds.insert(accepted.cameraIds.end(), cp.cameraIndices.begin() + cp.cameraOffsets[p],
                                cp.cameraIndices.begin() + cp.cameraOffsets[p] + cp.cameraCounts[p]);
      accepted.cameraOffsets.push_back(static_cast<int32_t>(accepted.cameraIds.size()));
    }
    appendSeedPatches(exp, score.imageLevel, cameras, accepted.positions, accepted.normals, accepted.referenceCameras,
                      accepted.referenceLevels, accepted.cameraOffsets, accepted.cameraIds,
                      static_cast<int>(accepted.size()), buckets);
  }
  cp.clear();
  buffers.markGrids.resize(N);
  for (std::size_t c = 0; c < N; ++c) buffers.markGrids[c] = MarkGrid::make(cellPixels, cameras.width(c), cameras.height(c));
  cameraGraph = buildClusterCameraGraph(N, minSharedPointCount, groupOffsets, groupCameras);
}

// The expansion step of one cluster, under the cluster's "expansion" task.
template <typename CameraSet, typename PatchBuffers, typename PatchScoreBackend>
void processCluster(int threads, const std::filesystem::path& workspace, const Parameters& parameters,
                    ClusterScene& scene, CameraSet cameras, const CameraLuts& luts, LogCallback log,
                    CancelCallback cancel, ProgressCallback progress, model::ProgressTask& task,
                    PatchBuffers& buffers, PatchScoreBackend& scoreBackend, uint64_t* memoryPeaks) {
  std::vector<model::ProgressTask> children =
      task.split({{2.0, "loading images"}, {1.0, "seed initialization"}, {20.0, "expansion"}});
  {
    const model::TaskReporter reporter(children[0], log, cancel, progress);
    model::LoggedStep step(log, model::LogLevel::Info,
                           "loading " + std::to_string(scene.grayImageFetchers.size()) + " images...");
    std::vector<std::pair<int32_t, int32_t>> sizes;
    for (std::size_t i = 0; i < cameras.size(); ++i) sizes.emplace_back(cameras.width(i), cameras.height(i));
    loadImagePyramids(threads, parameters.score, parameters.image, sizes, scene.grayImageFetchers, scoreBackend,
                      reporter.function());
    step.markDone();
    step.close();
    children[0].finish(log, cancel, progress);
  }
  ExpansionParameters exp = parameters.exp;
  exp.maxProcessingPatchCount = 1024;
  SeedBuckets buckets(parameters.init.minProjectionsCount, parameters.init.maxProjectionsCount);
  {
    model::LoggedStep step(log, model::LogLevel::Info, "initializing scene expansion...");
    initializeSceneExpansion(threads, parameters.cluster.minSharedPointCount, exp, parameters.init, parameters.opt,
                             parameters.score, cameras, scoreBackend, CameraLuts(luts), scene.seedPositions,
                             scene.seedCameraOffsets, scene.seedCameras, scene.cameraGraph, buffers, buckets);
    step.markDone();
    step.close();
    children[1].finish(log, cancel, progress);
  }
  const std::filesystem::path path = workspace / "expansion_store.dat";
  {
    StoreStream store = std::make_unique<std::fstream>(
        path, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
    if (!store || store->fail() || store->bad()) throw IOError(path);
    model::LoggedStep step(log, model::LogLevel::Info, "expanding from " + std::to_string(buckets.seedCount()) + " seeds...");
    const model::TaskReporter reporter(children[2], log, cancel, progress);
    try {
      ExpansionResult result =
          runExpansion(threads, parameters.exp, parameters.init, parameters.opt, parameters.score, cameras, luts,
                       scene.cameraGraph, scoreBackend, buffers, buckets, store, memoryPeaks,
                       reporter.function(), log);
      buckets = SeedBuckets();
      store = std::move(result.store);
      if (!store || store->fail() || store->bad()) throw IOError(path);
      store->flush();
      if (store->fail() || store->bad()) throw IOError(path);
      result.pointProvider.readBackPoints(*store, scene.points, scene.normals, scene.referenceCameras,
                                          scene.referenceLevels, scene.cameraGroupIndices, scene.cameraGroups,
                                          scene.scores, scene.qualityValues);
    } catch (const detail::BlockIOError&) {
      throw IOError(path);
    }
    step.markDone();
    step.close();
    if (store->fail() || store->bad()) throw IOError(path);
  }
  std::error_code ec;
  std::filesystem::remove(path, ec);
  if (ec) {
    const std::u8string utf8 = path.u8string();
    model::callLog(log, model::LogLevel::Warning,
                   "temporary file \"" + std::string(utf8.begin(), utf8.end()) + "\" could not be removed.");
  }
  children[2].finish(log, cancel, progress);
}

}  // namespace kwarel::densify
