/*
 * Drives a whole densification run, from checking the arguments to handing out the points.
 * Settings become Parameters, the seeds are checked and filtered, and a camera graph and a global
 * scene are built from them and cut into clusters. Each cluster is then extracted, expanded,
 * filtered, colorized and delivered before the next one starts, so only the score back end and the
 * workspace folder are carried from cluster to cluster. The caller's callbacks are wrapped first,
 * so that their time can be told apart from the algorithm's and their exceptions can be passed
 * back.
 */
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "kwarel_densify/ClusterProcessing.h"
#include "kwarel_densify/Densify.h"
#include "kwarel_densify/Forecast.h"
#include "kwarel_densify/PatchFiltering.h"
#include "kwarel_dsm/Utilities.h"
#include "kwarel_model/CallbackTimer.h"
#include "kwarel_model/Progress.h"

#if defined(TILLORA_DENSIFY_WITH_CUDA)
#include <cuda_runtime_api.h>
#endif

namespace kwarel::densify {

using model::LoggedStep;
using model::LogLevel;
using model::ProgressTask;

std::string packageVersion() { return "5.0.1"; }

namespace {

// Six decimals, so 0.5 reads 0.500000; snprintf cuts off a value too long for the buffer instead
// of writing past it.
std::string fixed(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

// Asks the CUDA runtime for the current device: a failure means no GPU can serve the run.
void checkGpu() {
#if defined(TILLORA_DENSIFY_WITH_CUDA)
  int device = -1;
  const cudaError_t status = cudaGetDevice(&device);
  if (status != cudaSuccess) throw GpuUnavailableError(static_cast<int32_t>(status), cudaGetErrorName(status));
#else
  // A build without CUDA rejects each GPU request here, with the code and name that the CUDA
  // runtime uses for a missing device.
  throw GpuUnavailableError(100, "cudaErrorNoDevice");
#endif
}

// The run holds its camera set as a variant; the visibility filter is instantiated per kind.
void visibilityFilteringStep(int threads, const ClusterScene& scene, const CameraSetVariant& cameraSet,
                             const Parameters& p, std::vector<uint8_t>& patchesValidity, model::ProgressFunction progress,
                             const LogCallback& log) {
  std::visit(
      [&](const auto& cameras) {
        filterByVisibility(threads, scene.referenceCameras, scene.referenceLevels, scene.cameraGroupIndices,
                           scene.cameraGroups, scene.points, scene.normals, scene.scores, cameras, scene.cameraGraph,
                           p.exp.cellSize, p.score.imageLevel, p.score.gridSize, 4, p.init.znccThreshold,
                           p.init.cosMaxAngle, p.exp.minFilledCells, patchesValidity, progress, log);
      },
      cameraSet);
}

// Expects cameras to be the alternative held by cameraSet: the visibility step visits the variant
// itself, the other steps take the concrete set. The filters share one validity byte per point and
// remove nothing themselves; the points are dropped in one go before colorization, which therefore
// works on the survivors only.
template <typename CameraSet>
void filterAndColorize(int threads, const Parameters& p, ClusterScene& scene, const CameraSetVariant& cameraSet,
                       const CameraSet& cameras, const RegionOfInterest& roi, const LogCallback& log,
                       const CancelCallback& cancel, const ProgressCallback& progress, ProgressTask& filterTask,
                       ProgressTask& colorTask, const std::string& prefix) {
  const std::size_t E = scene.points.size();
  {
    LoggedStep step(log, LogLevel::Info, "filtering " + std::to_string(E) + " points...");
    const model::TaskReporter reporter(filterTask, log, cancel, progress);
    // All points start out valid, and the steps below are skipped or run depending on the
    // parameters; with both optional filters off, only the region of interest decides.
    std::vector<uint8_t> patchesValidity(E, 1);
    if (p.filter.visibilityFiltering)
      visibilityFilteringStep(threads, scene, cameraSet, p, patchesValidity, reporter.function(), log);
    if (p.filter.maxDepth)
      maxDepthFilter(threads, *p.filter.maxDepth, cameras, scene.points, scene.cameraGroupIndices, scene.cameraGroups,
                     patchesValidity);
    // Runs last because it calls back into the caller's code for each point that is still valid;
    // points rejected above cost no call.
    regionOfInterestFilter(threads, scene.points, roi, patchesValidity);
    // The validity bytes are indexed by the positions before compaction, so no filter may use them
    // after this call.
    scene.compactPoints(patchesValidity);
    filterTask.finish(log, cancel, progress);
    step.markDone();
  }
  {
    const model::TaskReporter reporter(colorTask, log, cancel, progress);
    {
      LoggedStep step(log, LogLevel::Info, "colorizing " + std::to_string(scene.points.size()) + " points...");
      // Built from the group indices as they stand after compaction; lists made earlier would
      // refer to points that have moved or gone.
      const auto lists = cameraPointLists(cameras.size(), scene.cameraGroupIndices, scene.cameraGroups);
      colorizePoints(threads, p.colorDeviationThreshold, p.colorConsistencyFiltering, cameras,
                     scene.colorImageFetchers, scene.maskFetchers, lists, scene.points, scene.normals, scene.colors,
                     scene.scores, scene.qualityValues, scene.referenceCameras, scene.referenceLevels,
                     scene.cameraGroupIndices, reporter.function());
      step.markDone();
    }
    colorTask.finish(log, cancel, progress);
  }
  model::callLog(log, LogLevel::Info, prefix + "] colorized " + std::to_string(scene.colors.size()) + " points.");
}

// What the run lends to the processing of one cluster, whatever camera-set kind and back end it holds.
struct ClusterProcessingContext {
  int threads;
  // The references are borrowed from the run, so a context must not outlive the call it is built
  // for.
  const std::filesystem::path& workspace;
  const Parameters& parameters;
  ClusterScene& scene;
  const CameraLuts& luts;
  const LogCallback& log;
  const CancelCallback& cancel;
  const ProgressCallback& progress;
  ProgressTask& expansionTask;
  // Two counters owned by the caller, set to zero for each cluster.
  uint64_t* memoryPeaks;
};

// One instance of the cluster processing per pair of camera-set kind and score back end; the back
// end drops the cluster's images afterwards and keeps its capacity for the next cluster.
void dispatchClusterProcessing(const ClusterProcessingContext& c, const CameraSetVariant& cameraSet,
                               ScoreBackend& backend) {
  // Visiting two variants at once picks the instance for the pair they hold at run time, so a new
  // camera-set kind or back end must compile with each alternative of the other.
  std::visit(
      [&c](const auto& cameras, auto& kind) {
        processCluster(c.threads, c.workspace, c.parameters, c.scene, cameras, c.luts, c.log, c.cancel, c.progress,
                       c.expansionTask, kind.buffers, *kind.images, c.memoryPeaks);
        // Not reached if the processing throws, but the exception then ends the run, and the back
        // end goes with it.
        kind.clear();
      },
      cameraSet, backend);
}

}  // namespace

// Deletes the folder with all its content. An empty path means there is nothing to delete, and the
// error_code overload keeps a failed removal from throwing out of the destructor.
Workspace::~Workspace() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// Creates a new folder below the given one and proves that files can be created in it, so that an
// unusable location stops the run early and not in the middle of a cluster. The returned Workspace
// owns the folder.
Workspace makeWorkspace(const std::string& folder, const std::string& tag) {
  // The folder is UTF-8: read as the native narrow encoding, a non-ASCII path names another folder.
  const std::filesystem::path path =
      std::filesystem::path(std::u8string(folder.begin(), folder.end())) / dsm::uniquePathName(tag + "-%%%%-%%%%");
  bool created = false;
  try {
    // create_directory returns false when the name is already taken and throws when, say, the
    // parent is missing. Both count as failure: an existing folder must not be adopted, since the
    // destructor would delete its content.
    created = std::filesystem::create_directory(path);
  } catch (const std::filesystem::filesystem_error&) {
    created = false;
  }
  if (!created) throw std::invalid_argument("Could not initialize workspace folder in \"" + folder + "\"");
  // Opening the file is the whole test, nothing is written to it; it stays until the workspace is
  // removed.
  std::ofstream test(path / "testWrite", std::ios::out | std::ios::trunc);
  if (!test) {
    const std::u8string utf8 = path.u8string();
    throw std::invalid_argument("Could not write file in workspace folder \"" + std::string(utf8.begin(), utf8.end()) +
                                "\"");
  }
  return Workspace(path);
}

// Checks the input and also completes it: the optional callbacks come in by reference, and an
// empty one is replaced by a default, so later steps can call them without a test. The gray image
// provider has no default and must be set.
void validateArguments(const std::vector<camera::CameraParameter>& cameras,
                       const std::vector<Eigen::Vector3f>& positions,
                       const std::vector<std::vector<uint64_t>>& visibleCamerasIds, const GrayImageProvider& gray,
                       ColorImageProvider& color, MaskProvider& mask, RegionOfInterest& regionOfInterest,
                       LogCallback& log, CancelCallback& cancel, ProgressCallback& progress,
                       const Resources& resources) {
  // Throws at the first problem found. Nothing can be logged up to the point where log gets its
  // default, so these failures show only as exceptions.
  if (cameras.empty()) throw std::invalid_argument("There are no cameras");
  if (visibleCamerasIds.empty()) throw std::invalid_argument("Invalid seedPoints. No matching cameras found");
  if (positions.empty()) throw std::invalid_argument("Invalid seedPoints. No points in the sparse pointcloud");
  if (positions.size() != visibleCamerasIds.size())
    throw std::invalid_argument("Inconsistent seedPoints. Every point needs visibleCamerasIdsEndIndex");
  if (!gray) throw std::invalid_argument("Gray image provider have to be initialized.");
  // Ids past the camera list would be read out of bounds by later steps.
  for (const auto& list : visibleCamerasIds)
    for (uint64_t c : list)
      if (c >= cameras.size()) throw std::invalid_argument("Invalid seedPoints. Camera id out of range");
  if (!color) color = model::NoOpBool<false>();
  if (!mask) mask = model::NoOpBool<false>();
  // Answers true for each point, so without a region the whole scene is kept.
  if (!regionOfInterest) regionOfInterest = model::NoOpBool<true>();
  if (!log) log = model::NoOp();
  if (!cancel) cancel = model::NoOpBool<false>();
  if (!progress) progress = model::NoOp();
  const std::filesystem::path& folder = resources.workspaceFolder;
  // The error_code overload separates a folder that is missing, which gives false, from one that
  // cannot be queried, which sets an error and is reported as a filesystem_error.
  std::error_code error;
  const bool exists = std::filesystem::exists(folder, error);
  if (error) throw std::filesystem::filesystem_error("exists", folder, error);
  if (!exists || !std::filesystem::is_directory(folder)) {
    const std::u8string utf8 = folder.u8string();
    throw std::invalid_argument("Invalid workspace folder path \"" + std::string(utf8.begin(), utf8.end()) + "\"");
  }
  model::callLog(log, LogLevel::Info, "Arguments validated.");
}

// Translates the user's settings into the parameters of the run; whatever is not assigned here
// keeps its default. Unusable settings are rejected before the depth limit or the cluster size is
// computed from them.
Parameters makeParameters(const SettingsVariant& variant, const LogCallback& log,
                          const std::vector<camera::CameraParameter>& cameras,
                          const std::vector<Eigen::Vector3f>& positions,
                          const std::vector<std::vector<uint64_t>>& visibleCamerasIds,
                          const RegionOfInterest& regionOfInterest, const Resources& resources) {
  const Settings& s = std::get<Settings>(variant);
  std::ostringstream text;
  text << "Settings: " << s;
  model::callLog(log, LogLevel::Info, text.str());
  // Values that would divide by zero or shift past 31 bits further on.
  if (s.pointDensity < 1) throw std::invalid_argument("Invalid settings: pointDensity must be at least 1");
  if (s.minImageSize < 1) throw std::invalid_argument("Invalid settings: minImageSize must be at least 1");
  // Only the low byte is kept, so a scale of -1 turns into 255 and fails the range test below.
  const uint8_t level = static_cast<uint8_t>(s.imageScale & 0xFF);
  // The level is tested first, so the 64-bit shift stays in range. The density in full-resolution
  // pixels must fit 31 bits: density 2 passes at level 29 with 1073741824, but reaches 2147483648
  // at level 30 and is refused.
  if (level > 30 || (static_cast<int64_t>(s.pointDensity) << level) > 2147483647)
    throw std::invalid_argument("Invalid settings: imageScale too large for pointDensity");
  std::optional<float> depthLimit;
  // Calls the region callback for the seeds, and throws if none of them lies inside and is seen by
  // enough cameras. minNoMatch serves as that camera minimum here and as the minimum of filled
  // cells below.
  if (s.limitDepth)
    depthLimit = estimateDepthLimit(cameras, positions, visibleCamerasIds, s.depthLimitPercentile, s.minNoMatch,
                                    regionOfInterest);
  Parameters p;
  p.score.imageLevel = level;
  p.exp.cellSize = s.pointDensity;
  p.exp.minFilledCells = s.minNoMatch;
  p.filter.visibilityFiltering = s.patchesFiltering;
  p.score.gridSize = s.windowSize;
  p.init.entropyThreshold = s.uniformityThreshold;
  p.image.multiscale = s.multiScale;
  p.image.minImageSize = s.minImageSize;
  // In float arithmetic this does not always give back the setting: 0.1 comes out as about
  // 0.10000002, so shortening the expression would change results slightly.
  p.init.entropyThresholdUpperBound = 1.0f - (1.0f - s.uniformityThreshold);
  if (s.multiScale) p.init.regularize = s.regularizedMultiscale;
  if (s.limitDepth) p.filter.maxDepth = depthLimit;
  // Has to stay after the assignments above, because the memory model reads the image level, cell
  // size, grid size and pyramid settings from p. Without partitioning the size keeps its default;
  // checkMemoryForecast takes 0 to mean that partitioning is off.
  if (s.partitionInputScene) p.cluster.maxClusterSize = predictMaxClusterSize(cameras, p, resources);
  return p;
}

// Can only clear validity bytes, never set one again: points rejected earlier are skipped without
// calling the region callback.
void regionOfInterestFilter(int threads, const std::vector<Point3>& points, const RegionOfInterest& regionOfInterest,
                            std::vector<uint8_t>& patchesValidity) {
  const int64_t n = static_cast<int64_t>(points.size());
  // An exception must not leave an OpenMP parallel region, or the program terminates. It is caught
  // inside the loop body and thrown again after the loop.
  FirstException first;
#pragma omp parallel for schedule(dynamic, 32) num_threads(resolveThreadCount(threads))
  for (int64_t p = 0; p < n; ++p) {
    if (patchesValidity[p] == 0) continue;
    first.run([&] {
      const Eigen::Vector3f X(points[p][0], points[p][1], points[p][2]);
      // Each iteration writes its own byte, so the threads need no lock; a vector<bool> would pack
      // several flags into one byte and break this.
      patchesValidity[p] = model::guardCallback([&] { return regionOfInterest(X); }) ? 1 : 0;
    });
  }
  first.rethrow();
}

// Takes the seeds and callbacks by value, because the seeds are filtered and then moved into the
// global scene, and the callbacks are replaced by wrapped ones. The steps depend on each other's
// output and cannot be reordered freely. The returned pair is the time spent in the algorithm and
// in the callbacks, in seconds.
DensificationTimes runDensification(const std::vector<camera::CameraParameter>& cameras,
                                    std::vector<Eigen::Vector3f> positions,
                                    std::vector<std::vector<uint64_t>> visibleCamerasIds,
                                    GrayImageProvider grayImageProvider, ColorImageProvider colorImageProvider,
                                    MaskProvider maskProvider, RegionOfInterest regionOfInterest,
                                    PointsCallback pointsCallback, SettingsVariant settings, Resources resources,
                                    LogCallback log, ProgressCallback progress, CancelCallback cancel) {
  // Set before any task exists, so that a cancel request seen by a progress task surfaces as
  // UserCanceled.
  model::ProgressTask::setCancelThrower([] { throw UserCanceled(); });
  model::CallbackClock clock;
  // Wrapping happens before validation, so the emptiness tests in validateArguments look at the
  // wrapped callbacks, and the defaults it fills in are not timed by the clock.
  grayImageProvider = model::timedCallback(std::move(grayImageProvider), clock);
  colorImageProvider = model::timedCallback(std::move(colorImageProvider), clock);
  maskProvider = model::timedCallback(std::move(maskProvider), clock);
  regionOfInterest = model::timedCallback(std::move(regionOfInterest), clock);
  log = model::timedCallback(std::move(log), clock);
  progress = model::timedCallback(std::move(progress), clock);
  cancel = model::timedCallback(std::move(cancel), clock);
  pointsCallback = model::timedCallback(std::move(pointsCallback), clock);
  const auto start = std::chrono::steady_clock::now();
  try {
    validateArguments(cameras, positions, visibleCamerasIds, grayImageProvider, colorImageProvider, maskProvider,
                      regionOfInterest, log, cancel, progress, resources);
    // Checked before the workspace is created, so a run without a usable GPU leaves no folder
    // behind.
    if (resources.useGPU) checkGpu();
    model::callLog(log, LogLevel::Info, "running kwarel densify " + packageVersion());
    model::callLog(log, LogLevel::Info,
                   "densifying from " + std::to_string(cameras.size()) + " cameras and " +
                       std::to_string(positions.size()) + " seeds");
    const int threads = static_cast<int>(dsm::resolveThreadCount(resources.threadCount, log));
    const std::u8string folder = resources.workspaceFolder.u8string();
    // Declared ahead of the global scene and the clusters, hence destroyed after them: the folder
    // is still there while they are torn down, and is removed on success and on exceptions alike.
    const Workspace workspace = makeWorkspace(std::string(folder.begin(), folder.end()), "kwarel-densify");
    {
      std::ostringstream text;
      text << "Resources: " << resources;
      model::callLog(log, LogLevel::Info, text.str());
    }
    const Parameters p =
        makeParameters(settings, log, cameras, positions, visibleCamerasIds, regionOfInterest, resources);
    {
      std::ostringstream text;
      text << "Parameters: " << std::setw(4) << p << "\n";
      model::callLog(log, LogLevel::Debug, text.str());
    }
    // Does more than supply the logged figure, which is in units of 1e6 bytes: it warns about too
    // many cameras when partitioning is off, and throws when the memory cannot hold even the
    // minimum number of cameras.
    const MemoryFootprint forecast = checkMemoryForecast(cameras, p, resources, log);
    model::callLog(log, LogLevel::Debug, "host memory forecast: " + fixed(static_cast<double>(forecast.first) / 1e6));

    ProgressTask root("densification");
    root.advance(0.0, log, cancel, progress);
    // The weights add up to 100, with 95 for the clusters. The order matters, since prepare
    // finishes tasks by index and entry 5 is split further per cluster.
    std::vector<ProgressTask> tasks = root.split({{1.0, "seeds reprojection check"},
                                                  {1.0, "region of interest filtering"},
                                                  {1.0, "overlapping views camera graph creation"},
                                                  {1.0, "global scene creation"},
                                                  {1.0, "cluster creation"},
                                                  {95.0, "all clusters"}});
    // Runs one preparation step between its log messages. If work throws, the task is not finished
    // and the step is not marked done.
    auto prepare = [&](std::size_t index, const std::string& message, auto&& work) {
      LoggedStep step(log, LogLevel::Info, message);
      work();
      tasks[index].finish(log, cancel, progress);
      step.markDone();
    };
    prepare(0, "Checking input seeds reprojections...", [&] {
      const double r = checkSeedReprojections(cameras, positions, visibleCamerasIds);
      model::callLog(log, LogLevel::Debug,
                     fixed(r * 100.0) + "% of projections from camera (declared as visible) to seed point are invalid.");
      // The tests go from the highest limit down and are strict: a ratio of 0.95 stops the run,
      // exactly 0.9 only logs an error, and exactly 0.1 logs nothing more.
      if (r > 0.9)
        throw DensificationError("More than 90% of projections from camera (declared as visible) to seed point are invalid.");
      if (r > 0.5)
        model::callLog(log, LogLevel::Error,
                       "More than 50% of projections from camera (declared as visible) to seed point are invalid.");
      else if (r > 0.1)
        model::callLog(log, LogLevel::Warning,
                       "More than 10% of projections from camera (declared as visible) to seed point are invalid.");
    });
    prepare(1, "Region-of-interest input filtering...", [&] {
      // Comes before the graph and the global scene, as both are built from the same seed lists.
      filterSeedsByRegionOfInterest(cameras.size(), positions, visibleCamerasIds, regionOfInterest,
                                    p.seedInRoiRatioThreshold, p.init.minProjectionsCount);
    });
    CameraGraph graph;
    prepare(2, "Create overlapping views camera graph...", [&] {
      graph = buildCameraGraph(cameras.size(), visibleCamerasIds,
                               static_cast<uint64_t>(static_cast<int64_t>(p.cluster.minSharedPointCount)));
    });
    std::unique_ptr<GlobalScene> global;
    prepare(3, "Create global scene...", [&] {
      // The graph and both seed lists are moved away here and must not be read afterwards.
      global = makeGlobalScene(workspace.path(), cameras, std::move(graph), std::move(positions),
                               std::move(visibleCamerasIds), grayImageProvider, colorImageProvider, maskProvider);
    });
    std::optional<ClusterSet> clusters;
    // Read now because the next step moves the global scene into the clusters and leaves this
    // pointer null.
    const std::size_t M = global->cameras.size();
    prepare(4, "creating densification clusters... ", [&] { clusters.emplace(createClusters(p, std::move(global))); });
    {
      std::ostringstream text;
      std::size_t sum = 0;
      text << "Created " << clusters->size() << " clusters out of " << M << " cameras with cameras counts [";
      for (std::size_t i = 0; i < clusters->size(); ++i) {
        text << clusters->cameraCount(i) << ", ";
        sum += clusters->cameraCount(i);
      }
      // Shows how many cameras were added by sharing them between clusters: 12 cameras over all
      // clusters out of 10 in the scene give 20%. The subtraction is done in double, since an
      // unsigned one would wrap if the clusters held fewer cameras than the scene.
      text << "] (" << (static_cast<double>(sum) - static_cast<double>(M)) * 100.0 / static_cast<double>(M)
           << "% overlap) and seeds count [";
      for (std::size_t i = 0; i < clusters->size(); ++i) text << clusters->seedCount(i) << ", ";
      text << "]\n";
      model::callLog(log, LogLevel::Info, text.str());
    }
    const std::size_t N = clusters->size();
    std::vector<ProgressTask> clusterTasks;
    // Without clusters there are no weights to split by, and the loop below does not run either.
    if (N > 0) {
      std::vector<double> weights;
      // Progress is shared out by camera count, so a cluster of 30 cameras gets three times the
      // weight of one with 10.
      for (std::size_t i = 0; i < N; ++i) weights.push_back(static_cast<double>(clusters->cameraCount(i)));
      clusterTasks = tasks[5].splitByWeights("cluster", weights);
    }
    // One set of patch buffers for the run, made for the back end in use and lent to every cluster.
    ScoreBackend backends;
    if (resources.useGPU)
      backends.emplace<GpuScoreBackend>(threads, p);
    else
      backends.emplace<CpuScoreBackend>(threads, p);
    // j counts from 1 for the messages; tasks and clusters are indexed with j - 1.
    for (std::size_t j = 1; j <= N; ++j) {
      // The bracket is left open on purpose of the messages, each of which adds its own "]" after
      // the prefix.
      const std::string prefix = "Scene [" + std::to_string(j) + "/" + std::to_string(N);
      // The tables carry weight 0, so finishing them adds no progress; expansion takes 15 of the
      // 16 parts.
      std::vector<ProgressTask> parts =
          clusterTasks[j - 1].split({{0.0, "computing LUTs"}, {15.0, "expansion"}, {1.0, "post computation"}});
      std::vector<ProgressTask> post = parts[2].split({{1.0, "filter patches"}, {1.0, "colorization"}});
      ClusterScene scene;
      {
        LoggedStep step(log, LogLevel::Info, prefix + "] extracting initial seed-scene...");
        scene = clusters->extractClusterScene(j - 1);
        step.markDone();
      }
      model::callLog(log, LogLevel::Info,
                     prefix + "] Extracted initial seed-scene with " + std::to_string(scene.cameras.size()) +
                         " cameras and " + std::to_string(scene.seedPositions.size()) + " points.");
      CameraLuts luts;
      {
        LoggedStep step(log, LogLevel::Info, "computing look-up tables...");
        luts = computeLuts(threads, scene.cameras);
        step.markDone();
      }
      parts[0].finish(log, cancel, progress);
      const CameraSetVariant cameraSet = makeCameraSet(scene.cameras);
      uint64_t peaks[2] = {0, 0};
      dispatchClusterProcessing(
          ClusterProcessingContext{threads, workspace.path(), p, scene, luts, log, cancel, progress, parts[1], peaks},
          cameraSet, backends);
      model::callLog(log, LogLevel::Info, prefix + "] expanded to " + std::to_string(scene.points.size()) + " points.");
      std::visit(
          [&](const auto& set) {
            // Both the variant and its unpacked alternative are passed on, as the visibility step
            // needs the former.
            filterAndColorize(threads, p, scene, cameraSet, set, regionOfInterest, log, cancel, progress, post[0],
                              post[1], prefix);
          },
          cameraSet);
      // A cluster that ends up without points is not delivered. Delivery happens inside the loop,
      // so points of earlier clusters have already been handed over if a later one fails.
      if (!scene.points.empty()) scene.deliverPoints(pointsCallback, log);
    }
    // Elapsed time minus callback time: 100 s in total with 30 s in callbacks gives 70 s.
    const double algorithm =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - clock.seconds();
    model::callLog(log, LogLevel::Info, "Time spent in algorithm: " + fixed(algorithm) + "s.");
    model::callLog(log, LogLevel::Info, "Time spent in callbacks: " + fixed(clock.seconds()) + "s.");
    model::callLog(log, LogLevel::Info, "Densification finished with success.");
    root.finish(log, cancel, progress);
    // The clock is read again, so the log and progress calls just made are included and the value
    // can exceed the one logged.
    return {algorithm, clock.seconds()};
  } catch (const model::ExceptionInCallback& e) {
    // The logger may itself be the callback that failed, so logging gets its own handler; if it
    // throws, the caller receives a runtime_error in place of the first exception.
    try {
      model::callLog(log, LogLevel::Error, "Exception thrown in callback or sink. Re-throwing");
    } catch (...) {
      throw std::runtime_error("Exception thrown in callback or sink and in logger.");
    }
    e.rethrowOriginal();
  } catch (const std::exception&) {
    // Standard exceptions keep their type, so callers can still tell an invalid argument from a
    // memory error.
    throw;
  } catch (...) {
    // Anything not derived from std::exception is turned into a DensificationError.
    throw DensificationError("Unknown error");
  }
}

// Wraps the settings in the variant that makeParameters unpacks and moves the other by-value
// arguments on. The cameras are passed by reference and have to stay unchanged until the call
// returns.
DensificationTimes densify(const std::vector<camera::CameraParameter>& cameras, std::vector<Eigen::Vector3f> positions,
                           std::vector<std::vector<uint64_t>> visibleCamerasIds, GrayImageProvider grayImageProvider,
                           ColorImageProvider colorImageProvider, MaskProvider maskProvider,
                           RegionOfInterest regionOfInterest, PointsCallback pointsCallback, Settings settings,
                           Resources resources, LogCallback log, ProgressCallback progress, CancelCallback cancel) {
  return runDensification(cameras, std::move(positions), std::move(visibleCamerasIds), std::move(grayImageProvider),
                          std::move(colorImageProvider), std::move(maskProvider), std::move(regionOfInterest),
                          std::move(pointsCallback), SettingsVariant(std::move(settings)), std::move(resources),
                          std::move(log), std::move(progress), std::move(cancel));
}

}  // namespace kwarel::densify
