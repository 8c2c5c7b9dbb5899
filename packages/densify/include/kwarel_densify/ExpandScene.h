#pragma once

// The scene expansion run: grows a cluster's dense point cloud from its seed queue, iteration by
// iteration, until the cells are filled or the queue is empty.
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "kwarel_densify/CameraSelection.h"
#include "kwarel_densify/ExpansionPhases.h"
#include "kwarel_model/LogLevel.h"

namespace kwarel::densify {

struct ExpansionResult {
  StoreStream store;
  PointProvider pointProvider;
};

using ProgressFunction = std::function<void(double)>;

template <typename CameraSet, typename ImageSet, typename Reference>
ExpansionResult expandScene(int threads, ExpansionSettings settings, const InitSettings& init,
                            const OptSettings& opt, const ScoreSettings& score, const CameraSet& cameras,
                            const CameraLuts& luts, const CameraNeighbours& neighbours, const ImageSet& images,
                            ExpansionState<Reference>& state, SeedQueue& queue, StoreStream& store,
                            uint64_t* statistics, ProgressFunction progress, model::LogFunction log) {
  if (!store) throw std::logic_error("unexpected: invalid densification store");
  if (!progress) progress = [](double) {};
  if (!log) log = [](model::LogLevel, const std::string&) {};
  PhaseTimers timers;
  ReaderLists readers;
  PendingBatch pending;
  // Counted in 64 bits: an int would overflow, and report a wrong total, past 2^31 points.
  uint64_t totalPoints = 0, maxQueueSize = 0, peakHostBytes = 0, expansions = 0, filledCells = 0, totalCells = 0;
  int64_t lastPercent = 0;
  for (const CellGrid& g : state.cellGrids) totalCells += static_cast<uint64_t>(g.cols * g.rows);
  double expansionRate = static_cast<double>(settings.neighborOffsets.size());
  CandidatePatches& cp = state.candidates;
  auto timed = [&](const char* name, auto&& body) {
    startPhase(timers, name);
    body();
    stopPhase(timers, name);
  };
  ScoreSettings selectionScore = score;
  selectionScore.marginPixels += 1;
  ScoreSettings optimizationScore = score;
  optimizationScore.dMethod = DispersionMethod::Std;

  while (queue.size() != 0) {
    if (settings.minExpansionRate && expansionRate <= *settings.minExpansionRate) break;
    peakHostBytes = std::max(peakHostBytes, patchscores::memoryUsage(images).first + state.memoryUsage().first +
                                                queue.memoryBytes());
    timed("selectCandidatePatches", [&] {
      selectCandidatePatches(threads, settings, state, queue, cp.positions, cp.normals, cp.seedCameras,
                             cp.seedCameraOffsets, cp.seedReferenceCameras, cp.seedLevels, cp);
    });
    const int n = cp.size();
    if (n == 0) continue;
    // Every phase of an iteration runs on one worker per 64 of its seeds, at most `threads`. The
    // last iterations hold only a few seeds: a whole team there mostly starts, finds nothing to
    // claim and waits at the region's end, and on a loaded machine each of those regions waits for
    // threads the machine does not give, so the densification's time grows many times over with
    // the machine's load instead of with the work. The new seeds are queued in worker order, so
    // the team size also fixes the order in which the cloud grows: for a given `threads` every run
    // writes the same points.
    const int workers = workersFor(threads, n);
    cp.referenceCameras.resize(n, 0);
    int m = 0;
    timed("initializePatches",
          [&] { m = initializePatches(workers, init, selectionScore, cameras, luts, neighbours, images, state); });
    timed("optimizePatches", [&] {
      optimizePatches(workers, opt, optimizationScore, images, cameras, cp.referenceCameras, cp.cameraOffsets,
                      cp.cameraIndices, cp.positions, cp.normals, cp.cameraScores, cp.optimizationValues,
                      settings.qualityMetrics == QualityMetric::uncertainty ? &cp.qualities : nullptr,
                      state.jacobianBuffers, state.optimizationBuffers, state.patchFrames, luts, cp.levels,
                      cp.cameraLevels, state.projectionBuffers, *state.referenceData);
    });
    int K1 = 0;
    timed("finalizePatches", [&] {
      layoutPatchViewArrays(2147483647, neighbours, m, cp.referenceCameras, cp.acceptedIndices, cp.statuses,
                            cp.cameraOffsets, cp.cameraCounts, cp.cameraIndices, cp.cameraLevels, cp.cameraScores);
      const bool entropy = settings.qualityMetrics == QualityMetric::entropyLevel;
      if (entropy) cp.qualities.assign(m, 0.0f);
      const CandidateEvaluationArrays a = evaluationArrays(cp, m, entropy ? cp.qualities.data() : nullptr);
      K1 = evaluateCandidatePatches(workers, init, score, cameras, luts, neighbours, images, a.positions, a.normals,
                                    a.count, a.indices, a.referenceCameras, a.levels, a.cameraOffsets, a.statuses,
                                    a.cameraCounts, a.cameraIndices, a.cameraLevels, a.cameraScores, a.dispersions,
                                    state.projectionBuffers, *state.referenceData, state.evaluationWorkspace);
      if (settings.qualityMetrics == QualityMetric::score) {
        cp.qualities.resize(m);
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
        for (int t = 0; t < K1; ++t) {
          const int p = cp.acceptedIndices[t];
          float sum = 0.0f;
          for (int k = 0; k < cp.cameraCounts[p]; ++k) sum += cp.cameraScores[cp.cameraOffsets[p] + k];
          cp.qualities[p] = sum;
        }
      }
    });
    int K = 0;
    timed("filterPatches", [&] {
      K = filterPatches(workers, settings.cellSize, score.imageLevel, settings.minFilledCells, cameras, state,
                        state.candidates, K1, filledCells);
    });
    timed("outputPatches", [&] {
      if (pending.valid()) store = collectBatch(readers, pending);
      pending = outputPatches(workers, cp.positions, cp.normals, cp.referenceCameras, cp.levels, cp.cameraOffsets,
                              cp.cameraCounts, cp.cameraIndices, cp.cameraScores, cp.qualities, K, cp.acceptedIndices,
                              store);
    });
    totalPoints += static_cast<uint64_t>(K);
    if (expansions >= settings.maxExpansionIterations) break;
    int G = 0;
    timed("makeNeighborCandidatePatches", [&] {
      G = makeNeighborCandidatePatches(workers, settings, score.imageLevel, cameras, luts, state, state.candidates, K,
                                       queue);
    });
    // With no candidate left after camera selection nothing grows: the rate is 0, as for an
    // iteration that keeps nothing. G / 0 would be NaN, which never reaches the minimum rate, so
    // the run would go on past it.
    expansionRate = m == 0 ? 0.0 : static_cast<double>(G) / static_cast<double>(m);
    const uint64_t q = queue.size();
    maxQueueSize = std::max(maxQueueSize, q);
    if (maxQueueSize > 0) {
      const double x = totalCells == 0 ? 0.0 : static_cast<double>(filledCells) / static_cast<double>(totalCells);
      const double p = expansionProgress(x, static_cast<double>(q), static_cast<double>(maxQueueSize));
      const int64_t percent = std::llround(100.0 * p);
      if (percent > lastPercent) {
        progress(static_cast<double>(percent - lastPercent) * 0.01);
        lastPercent = percent;
      }
    }
    ++expansions;
  }
  if (pending.valid()) store = collectBatch(readers, pending);
  uint64_t filledNow = 0;
  for (const CellGrid& g : state.cellGrids)
    for (uint8_t c : g.cells) filledNow += (c & 0x80) == 0 ? 1 : 0;
  std::ostringstream text;
  text << "generated " << totalPoints << " points, "
       << (totalCells == 0 ? 0.0 : static_cast<double>(filledNow) / static_cast<double>(totalCells) * 100.0)
       << "% cells filled\n"
       << timingSummary(timers) << "\nmaximum number of seeds in queue: " << maxQueueSize << "\n";
  log(model::LogLevel::Debug, text.str());
  if (statistics != nullptr) {
    statistics[0] = peakHostBytes;
    statistics[1] = state.memoryUsage().second + patchscores::memoryUsage(images).second;
  }
  return {std::move(store), PointProvider(std::move(readers), totalPoints)};
}

// The cluster processing's name for the run.
template <typename... Args>
ExpansionResult runExpansion(Args&&... args) {
  return expandScene(std::forward<Args>(args)...);
}

}  // namespace kwarel::densify
