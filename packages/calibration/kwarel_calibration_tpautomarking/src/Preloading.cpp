/*
 * Works out which cameras see each tie point and loads the image windows around those points in
 * parallel. surveyTiePoints builds a list of points and pixels per camera, plus the set of points
 * for which no camera was accepted. preloadVisibleScenes spreads the camera lists over threads
 * through runInBlocks and stores the windows in one shared map. One mutex guards that map, and a
 * second one guards progress, cancellation and the stored error.
 */
#include "kwarel_calibration_tpautomarking/Preloading.h"

#include <omp.h>

#include <algorithm>

#include "kwarel_calibration_tpautomarking/ImageHalving.h"
#include "kwarel_calibration_tpautomarking/ThreadCount.h"
#include "ProgressReporting.h"

namespace kwarel::tpautomarking {

std::size_t SceneSurvey::entryCount() const {
  std::size_t n = 0;
  for (const auto& [camera, list] : candidates) n += list.size();
  return n;
}

// The last thread takes the remainder: 10 items on 4 threads give 0-2, 2-4, 4-6 and 6-10. With
// fewer items than threads the chunk is 0 and the last thread handles everything.
std::pair<std::size_t, std::size_t> threadBlock(std::size_t count, int thread, int threads) {
  const std::size_t chunk = count / static_cast<std::size_t>(threads);
  const std::size_t begin = static_cast<std::size_t>(thread) * chunk;
  const std::size_t end = thread == threads - 1 ? count : begin + chunk;
  return {begin, end};
}

// An exception must not leave an OpenMP parallel region, so it is caught inside and kept in error.
// It ends only the block of the thread that met it; the other blocks carry on.
void runInBlocks(std::size_t count, int threads, const std::function<void(std::size_t)>& handle, std::mutex& errorLock,
                 std::optional<EarlyExitState>& error) {
#pragma omp parallel num_threads(boundedThreadCount(static_cast<uint64_t>(std::max(threads, 1))))
  {
    // The team size is asked for inside the region, because OpenMP may grant fewer threads than
    // requested.
    const auto [begin, end] = threadBlock(count, omp_get_thread_num(), omp_get_num_threads());
    for (std::size_t i = begin; i < end; ++i) {
      try {
        handle(i);
      } catch (...) {
        try {
          EarlyExitState caught = captureCurrentException();
          std::lock_guard<std::mutex> lock(errorLock);
          error = std::move(caught);  // replaces an error another block stored earlier
        } catch (...) {
          // Memory exhausted while keeping the error: the block stops all the same.
        }
        break;
      }
    }
  }
}

SceneSurvey surveyTiePoints(const Settings& settings, const TiePoints& tiePoints, const Cameras& cameras,
                            const JunctionMap& junctions) {
  SceneSurvey survey;
  std::vector<CalibCamera> calibrated;
  calibrated.reserve(cameras.size());
  for (const auto& record : cameras) calibrated.emplace_back(record);
  for (const auto& [index, observations] : tiePoints) {
    std::set<uint64_t> observing;
    for (const auto& [point, observation] : observations) {
      if (observation.cameraIndex < cameras.size()) observing.insert(cameras[observation.cameraIndex].imageId);
    }
    const NewJunctionFilter filter = settings.forceJunctions
                                         ? generateCheckForNewJunctionsCbk(junctions, observing, settings.junctionRadius)
                                         : acceptAllFilter();
    const Eigen::Vector3d* previous = nullptr;
    for (const auto& [point, observation] : observations) {
      // Only the directly preceding point is compared, so repeats are dropped when equal points
      // lie side by side.
      if (previous != nullptr && WorldPosEqual()(*previous, point)) continue;
      previous = &point;
      bool anyAccepted = false;
      for (uint64_t c = 0; c < calibrated.size(); ++c) {
        Eigen::Vector2d pixel;
        if (!projectIfVisible(calibrated[c], point, pixel)) continue;
        // The candidate is recorded even if the filter refuses this camera; the filter only
        // decides whether the point lands in withoutCandidate.
        survey.candidates[c].emplace_back(point, pixel);
        // The filter stands left of || so that it still runs for later cameras once one has been
        // accepted.
        anyAccepted = filter(calibrated[c], pixel) || anyAccepted;
      }
      if (!anyAccepted) survey.withoutCandidate.insert(point);
    }
  }
  return survey;
}

// Counts three bytes per window pixel, adds ten percent and truncates: window size 1000 with 100
// entries gives 314 MiB.
uint64_t preloadEstimateMiB(int64_t windowSize, std::size_t entries) {
  const uint64_t bytes = static_cast<uint64_t>(windowSize) * static_cast<uint64_t>(windowSize) *
                         static_cast<uint64_t>(entries) * 3U;
  return static_cast<uint64_t>(static_cast<double>(bytes) * 1.1 * (1.0 / 1048576.0));
}

namespace {

void storeWindow(std::mutex& sceneLock, VisibleScenes& scenes, const Eigen::Vector3d& point, uint64_t camera,
                 ImageRectUnNorm&& window) {
  std::lock_guard<std::mutex> lock(sceneLock);
  scenes[point].try_emplace(camera, std::move(window));  // a second window keeps the first
}

}  // namespace

std::optional<EarlyExitState> preloadVisibleScenes(const Settings& settings, const SceneSurvey& survey,
                                                   const Cameras& cameras, const ImageProvider& provider,
                                                   TaskProgress& loadSubtask, const ExecutionContext& context,
                                                   int threads, VisibleScenes& scenes) {
  using CandidateList = std::pair<const uint64_t, std::vector<std::pair<Eigen::Vector3d, Eigen::Vector2d>>>;
  std::vector<const CandidateList*> lists;
  lists.reserve(survey.candidates.size());
  for (const auto& entry : survey.candidates) lists.push_back(&entry);
  // Each camera list gets the same share, however many points it holds: 4 lists at scale 1 give
  // steps of 0.25.
  const double step = lists.empty() ? 0.0 : loadSubtask.scale() / static_cast<double>(lists.size());
  const Loggers loggers = Loggers::of(context);
  const auto level = static_cast<uint64_t>(settings.pyramidLevel);

  std::mutex sceneLock;
  std::mutex progressLock;
  std::optional<EarlyExitState> error;

  const auto handleCamera = [&](const CandidateList& entry) {
    const uint64_t c = entry.first;
    const auto& list = entry.second;
    const camera::CameraParameters& record = cameras.at(c);
    const int64_t height = record.sensor.height;
    const int64_t width = record.sensor.width;
    // A lone point needs just its own window from the provider. With several points the image is
    // loaded once and the windows are cut from it.
    if (list.size() == 1) {
      const auto& [point, pixel] = list.front();
      if (survey.withoutCandidate.count(point) != 0) return;
      const PixelRect rect = windowRect(settings.windowSize, settings.pyramidLevel, pixel, height, width);
      PixelImage image = loadWindow(provider, c, rect);
      storeWindow(sceneLock, scenes, point, c, makeImageRectUnNorm(level, rect.first, std::move(image), 1));
    } else {
      PixelImage whole = loadWindow(provider, c, std::nullopt);
      for (const auto& [point, pixel] : list) {
        if (survey.withoutCandidate.count(point) != 0) continue;
        const PixelRect rect = windowRect(settings.windowSize, settings.pyramidLevel, pixel, height, width);
        storeWindow(sceneLock, scenes, point, c, makeImageRectUnNorm(level, rect.first, cutOut(whole, rect), 1));
      }
    }
    // propagate takes no lock itself, so this mutex keeps the steps and the callbacks of the
    // worker threads apart. If the poll throws, unwinding releases the mutex before runInBlocks
    // locks it again to store the error.
    std::lock_guard<std::mutex> lock(progressLock);
    const double overall = TaskProgress::propagate(loadSubtask, step);
    guardedCall(context.reportProgress, percentOf(overall));
    pollCancellation(loggers, context.cancelRequested);
  };

  // After an error, scenes keeps the windows stored up to then.
  runInBlocks(lists.size(), threads, [&](std::size_t i) { handleCamera(*lists[i]); }, progressLock, error);
  return error;
}

}  // namespace kwarel::tpautomarking
