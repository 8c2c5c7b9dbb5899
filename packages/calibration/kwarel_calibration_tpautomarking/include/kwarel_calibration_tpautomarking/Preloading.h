#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "kwarel_calibration_tpautomarking/TaskProgress.h"
#include "kwarel_calibration_tpautomarking/VisibleScene.h"

namespace kwarel::tpautomarking {

// Which cameras see which points, and which points have no new camera worth trying.
struct SceneSurvey {
  std::unordered_map<uint64_t, std::vector<std::pair<Eigen::Vector3d, Eigen::Vector2d>>> candidates;
  WorldPointSet withoutCandidate;

  std::size_t entryCount() const;
};

// An observation whose camera index is not below the camera count adds nothing to the survey.
SceneSurvey surveyTiePoints(const Settings& settings, const TiePoints& tiePoints, const Cameras& cameras,
                            const JunctionMap& junctions);

// MiB of windows for the survey's (point, camera) pairs: 3 bytes per working-level pixel plus 10 %.
uint64_t preloadEstimateMiB(int64_t windowSize, std::size_t entries);

// Loads every needed window on `threads` threads, one provider request per camera at most.
// Returns the error stored last (each error replaces an earlier one; every thread stops its own
// share at its error).
std::optional<EarlyExitState> preloadVisibleScenes(const Settings& settings, const SceneSurvey& survey,
                                                   const Cameras& cameras, const ImageProvider& provider,
                                                   TaskProgress& loadSubtask, const ExecutionContext& context,
                                                   int threads, VisibleScenes& scenes);

// The block [begin, end) of a thread among `threads` over `count` items; the last takes the rest.
std::pair<std::size_t, std::size_t> threadBlock(std::size_t count, int thread, int threads);

// Runs handle(i) for every i below count on a team of `threads`, split into consecutive blocks by
// the team's real size (a region may run fewer threads than asked). A thread that meets an
// exception stores it in the error slot under the lock, replacing an earlier one, and stops its
// block; nothing leaves the region.
void runInBlocks(std::size_t count, int threads, const std::function<void(std::size_t)>& handle, std::mutex& errorLock,
                 std::optional<EarlyExitState>& error);

}  // namespace kwarel::tpautomarking
