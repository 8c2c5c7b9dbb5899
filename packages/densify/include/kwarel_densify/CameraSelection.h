/*
 * Finds a reference camera and level for each candidate patch by trial, and keeps the candidates
 * whose trial is accepted. initializePatches sizes the output slots, filters and ranks each
 * candidate's cameras, then repeats three steps until no trial is left: set the trial reference,
 * evaluate, advance to the next trial. The steps share per-candidate arrays and one index list,
 * whose order changes as candidates are accepted or run out. Compaction must come last, since it
 * renumbers the candidates. The neighbour lists that limit the slots are built separately from
 * groups of cameras.
 */
#pragma once

// Camera selection: each candidate's reference camera, level and confirming views, by the
// "first" or the "best" method, and the camera neighbour lists built from accepted seeds.
#include <omp.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "kwarel_densify/CandidateEvaluation.h"
#include "kwarel_densify/ExpansionRecords.h"

namespace kwarel::densify {

// Cameras that appear together in at least minShared lists are neighbours.
inline CameraNeighbours buildCameraNeighbours(std::size_t cameraCount, int minShared,
                                              const std::vector<int32_t>& listOffsets,
                                              const std::vector<uint16_t>& lists) {
  // An ordered map per camera makes each row of the result ascending. Both directions of a pair
  // are counted, so the relation is symmetric. With the lists {0,1,2} and {0,1} and minShared 2,
  // the pair 0-1 counts 2 and the others 1: the rows are {1}, {0} and empty, and the offsets 0, 1,
  // 2, 2.
  std::vector<std::map<uint16_t, int>> shared(cameraCount);
  // Written as s + 1 < size so that an empty offsets vector gives no round instead of wrapping
  // below zero.
  for (std::size_t s = 0; s + 1 < listOffsets.size(); ++s) {
    for (int j = listOffsets[s]; j < listOffsets[s + 1]; ++j) {
      // Starting after j counts each pair of positions once. A list must not repeat a camera, or
      // that camera would be counted as its own neighbour; a list of one camera adds nothing.
      for (int k = j + 1; k < listOffsets[s + 1]; ++k) {
        const uint16_t a = lists[j], b = lists[k];
        if (a >= cameraCount || b >= cameraCount) throw std::out_of_range("camera index out of range");
        ++shared[a][b];
        ++shared[b][a];
      }
    }
  }
  CameraNeighbours result;
  result.offsets.assign(1, 0);
  for (std::size_t c = 0; c < cameraCount; ++c) {
    for (const auto& [other, count] : shared[c])
      if (count >= minShared) result.neighbours.push_back(other);
    // Pushed for cameras without neighbours too, so there are cameraCount + 1 offsets and each
    // camera can look up its row directly.
    result.offsets.push_back(static_cast<int32_t>(result.neighbours.size()));
  }
  return result;
}

// The seeding's name for it: the cluster camera graph from the accepted camera groups.
inline CameraNeighbours buildClusterCameraGraph(std::size_t cameraCount, int minShared,
                                                const std::vector<int32_t>& groupOffsets,
                                                const std::vector<uint16_t>& groupCameras) {
  return buildCameraNeighbours(cameraCount, minShared, groupOffsets, groupCameras);
}

namespace detail {

// Trial bookkeeping of one camera selection.
struct SelectionWork {
  // Candidate numbers in working order. The loops swap entries, so a position in this list says
  // nothing lasting about a candidate; the other arrays are addressed by the candidate or entry
  // number.
  std::vector<int32_t> indices;
  std::vector<int32_t> counts;  // listed entries that may serve as reference
  // Absolute position in seedCameras of the entry on trial, not an offset within the candidate's
  // own list.
  std::vector<int32_t> cursor;
  // Entries still to try at the current level, the one under the cursor included.
  std::vector<int32_t> remaining;
  std::vector<CandidateStatus> status;
  std::vector<int32_t> acceptedCount;
  // Is 1 while the candidate's trials use the reference camera that came with its seed, before its
  // ranked list gets a turn.
  std::vector<uint8_t> useInherited;
  // One status per list entry, not per candidate; with regularize set, a rejected entry is skipped
  // at higher levels.
  std::vector<uint8_t> entryStatus;
  // 0xFFFF means no inherited camera, and 255 in inheritedLevels means no inherited level.
  std::vector<uint16_t> inheritedCameras;
  std::vector<uint8_t> inheritedLevels;
};

}  // namespace detail

// Keeps the K accepted candidates, in index-list order, with their accepted views.
inline void compactCandidates(CandidatePatches& cp, const std::vector<int32_t>& indices, int K,
                              const std::vector<int32_t>& acceptedCount) {
  // Fresh arrays are filled and swapped in because the index list isn't sorted: writing in place
  // could overwrite a candidate that is still to be read.
  std::vector<float> positions(3 * K), normals(3 * K);
  std::vector<uint16_t> referenceCameras(K);
  std::vector<uint8_t> levels(K);
  std::vector<int32_t> offsets(K + 1, 0);
  // For indices {4, 1} with 3 and 2 accepted views the offsets become 0, 3, 5. Candidate 4 turns
  // into candidate 0, so numbers kept from before no longer apply.
  for (int t = 0; t < K; ++t) offsets[t + 1] = offsets[t] + acceptedCount[indices[t]];
  std::vector<uint16_t> cameraIndices(offsets[K]);
  std::vector<uint8_t> cameraLevels(offsets[K]);
  std::vector<float> cameraScores(offsets[K]);
  for (int t = 0; t < K; ++t) {
    const int i = indices[t];
    for (int a = 0; a < 3; ++a) {
      positions[3 * t + a] = cp.positions[3 * i + a];
      normals[3 * t + a] = cp.normals[3 * i + a];
    }
    referenceCameras[t] = cp.referenceCameras[i];
    levels[t] = cp.levels[i];
    // Slots were sized for the largest possible number of views; the accepted ones are taken from
    // the front of each candidate's range and the rest is dropped.
    const int from = cp.cameraOffsets[i];
    for (int k = 0; k < acceptedCount[i]; ++k) {
      cameraIndices[offsets[t] + k] = cp.cameraIndices[from + k];
      cameraLevels[offsets[t] + k] = cp.cameraLevels[from + k];
      cameraScores[offsets[t] + k] = cp.cameraScores[from + k];
    }
  }
  cp.positions.swap(positions);
  cp.normals.swap(normals);
  cp.referenceCameras.swap(referenceCameras);
  cp.levels.swap(levels);
  // The seed camera lists and their offsets aren't compacted and keep the old numbering.
  cp.cameraOffsets.swap(offsets);
  cp.cameraIndices.swap(cameraIndices);
  cp.cameraLevels.swap(cameraLevels);
  cp.cameraScores.swap(cameraScores);
  cp.cameraCounts.resize(K);
  for (int t = 0; t < K; ++t) cp.cameraCounts[t] = cp.cameraOffsets[t + 1] - cp.cameraOffsets[t];
}

template <typename CameraSet, typename ImageSet, typename Reference>
int initializePatches(int threads, const InitSettings& init, const ScoreSettings& score, const CameraSet& cameras,
                      const CameraLuts& luts, const CameraNeighbours& neighbours, const ImageSet& images,
                      ExpansionState<Reference>& state) {
  const int workers = resolveThreadCount(threads);
  CandidatePatches& cp = state.candidates;
  const int n = cp.size();
  const std::vector<int32_t>& o = cp.seedCameraOffsets;
  cp.referenceCameras.resize(n);
  cp.levels.assign(n, 0);
  detail::SelectionWork w;
  w.indices.resize(n);
  std::iota(w.indices.begin(), w.indices.end(), 0);
  w.counts.resize(n);
  for (int i = 0; i < n; ++i) w.counts[i] = o[i + 1] - o[i];

  // Selected-camera slots, from the lists before the visibility filter.
  const auto sizeProjectionSlots = [&] {
    cp.cameraOffsets.resize(n + 1);
    cp.cameraOffsets[0] = 0;
    for (int i = 0; i < n; ++i) {
      int best = -1;
      // The reference isn't known yet, so the camera with the most neighbours sets the room. With
      // neighbour counts 3 and 7 and maxProjectionsCount 5 a candidate gets 5 slots; an empty list
      // leaves best at -1 and gets 0.
      for (int e = o[i]; e < o[i + 1]; ++e) best = std::max(best, neighbours.count(cp.seedCameras[e]));
      cp.cameraOffsets[i + 1] = cp.cameraOffsets[i] + std::max(0, std::min(best, init.maxProjectionsCount));
    }
    cp.cameraIndices.resize(cp.cameraOffsets[n]);
    cp.cameraLevels.resize(cp.cameraOffsets[n]);
    cp.cameraScores.resize(cp.cameraOffsets[n]);
    cp.cameraCounts.assign(n, 0);
  };
  // Has to run before the filter, which compacts the same lists in place and leaves stale entries
  // behind the kept ones.
  sizeProjectionSlots();
  std::vector<float>& rays = state.cameraSelection.refRays;
  // Parallel to seedCameras, three floats per entry; every reordering of the cameras must move the
  // rays along.
  rays.resize(3 * static_cast<std::size_t>(o[n]));

  // Keeps the cameras that see the candidate well inside the image and from its front side.
  const int m = score.marginPixels;
  const auto filterVisibleCameras = [&] {
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
    for (int i = 0; i < n; ++i) {
      const Vec3f X(cp.positions[3 * i], cp.positions[3 * i + 1], cp.positions[3 * i + 2]);
      const Vec3f N(cp.normals[3 * i], cp.normals[3 * i + 1], cp.normals[3 * i + 2]);
      int kept = 0;
      // The write position never passes the read position, and each candidate touches only its own
      // range, so filtering in place works across threads.
      for (int e = o[i]; e < o[i] + w.counts[i]; ++e) {
        const uint16_t c = cp.seedCameras[e];
        Vec2f px(0.0f, 0.0f);
        bool visible = cameras.project(c, X, px);
        if (visible) {
          const int x = static_cast<int>(px.x()), y = static_cast<int>(px.y());
          // With a margin of 3 and a width of 100, x may run from 5 to 94.
          visible = m + 2 <= x && x < cameras.width(c) - m - 2 && m + 2 <= y && y < cameras.height(c) - m - 2;
        }
        const Vec3f v = X - Vec3f(cameras.centerAtPixel(c, px));
        if (visible) {
          const Vec3f d = v.squaredNorm() > 0.0f ? Vec3f(v / v.norm()) : v;
          // The ray runs from the camera to the point, hence the minus sign: a surface with normal
          // (0,0,-1) seen along (0,0,1) gives 1, and one turned away gives a negative value.
          visible = -d.dot(N) >= init.cosMaxAngle;
        }
        if (!visible) {
          // An inherited reference that fails the filter is cleared, camera and level together, so
          // the "first" method won't try it later.
          if (c == cp.seedReferenceCameras[i]) {
            cp.seedReferenceCameras[i] = 0xFFFF;
            cp.seedLevels[i] = 255;
          }
          continue;
        }
        const int to = o[i] + kept++;
        cp.seedCameras[to] = c;
        for (int k = 0; k < 3; ++k) rays[3 * to + k] = v[k];
      }
      w.counts[i] = kept;
    }
  };
  filterVisibleCameras();
  // Candidates that no camera sees leave the index list here and get no trial; they are gone after
  // compaction.
  w.indices.erase(std::remove_if(w.indices.begin(), w.indices.end(), [&](int i) { return w.counts[i] == 0; }),
                  w.indices.end());
  const int listed = static_cast<int>(w.indices.size());

  // Orders each remaining list by preference, the best-placed camera first.
  const auto rankCandidateCameras = [&] {
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
    for (int t = 0; t < listed; ++t) {
      const int i = w.indices[t];
      const Vec3f N(cp.normals[3 * i], cp.normals[3 * i + 1], cp.normals[3 * i + 2]);
      // Camera and ray are sorted as one record to keep the two arrays in step.
      struct Entry {
        float score;
        uint16_t camera;
        float ray[3];
      };
      std::vector<Entry> entries(w.counts[i]);
      for (int k = 0; k < w.counts[i]; ++k) {
        const int e = o[i] + k;
        const Vec3f v(rays[3 * e], rays[3 * e + 1], rays[3 * e + 2]);
        const float len = v.norm();
        const Vec3f d = v.squaredNorm() > 0.0f ? Vec3f(v / len) : v;
        const Vec3f axis = cameras.rotation(cp.seedCameras[e]).row(2).transpose();
        // The score is the cosine at the surface times the cosine to the camera's axis, divided by
        // the distance. A camera facing the patch head-on scores 0.5 at distance 2 and 0.25 at
        // distance 4.
        entries[k] = {-(d.dot(N)) * axis.dot(d) / len, cp.seedCameras[e], {v[0], v[1], v[2]}};
      }
      std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });
      for (int k = 0; k < w.counts[i]; ++k) {
        const int e = o[i] + k;
        cp.seedCameras[e] = entries[k].camera;
        for (int a = 0; a < 3; ++a) rays[3 * e + a] = entries[k].ray[a];
      }
    }
  };
  rankCandidateCameras();
  if (init.maxCandidateRefCam) {
    // A cap of 0 would leave no admissible entry yet still try the one under the cursor: it counts as 1.
    const int cap = std::max(1, *init.maxCandidateRefCam);
#pragma omp parallel for schedule(static) num_threads(workers)
    // Must follow the ranking: shortening the count then cuts off the worst-placed cameras.
    for (int t = 0; t < listed; ++t) w.counts[w.indices[t]] = std::min(w.counts[w.indices[t]], cap);
  }
  if (init.camSelectionMethod != CameraSelectionMethod::First &&
      init.camSelectionMethod != CameraSelectionMethod::Best) {
    throw std::runtime_error("invalid camera selection enum value");
  }
  cp.statuses.assign(n, CandidateStatus::Pending);

  w.cursor.resize(n), w.remaining.resize(n), w.status.assign(n, CandidateStatus::Pending);
  w.acceptedCount.assign(n, 0), w.useInherited.assign(n, 0);
  w.entryStatus.assign(o[n], 0);
  const bool best = init.camSelectionMethod == CameraSelectionMethod::Best;
  if (best) {
    // The "best" method blanks the inherited values, so every candidate starts from its ranked
    // list and no entry is skipped as already tried.
    w.inheritedCameras.assign(n, 0xFFFF);
    w.inheritedLevels.assign(n, 255);
  } else {
    // Copied after the filter, so references it cleared are already marked as absent.
    w.inheritedCameras = cp.seedReferenceCameras;
    w.inheritedLevels = cp.seedLevels;
  }
  for (int t = 0; t < listed; ++t) {
    const int i = w.indices[t];
    w.cursor[i] = o[i];
    w.remaining[i] = w.counts[i];
    w.useInherited[i] = (!best && w.inheritedCameras[i] != 0xFFFF && w.inheritedLevels[i] != 255) ? 1 : 0;
  }
  int L = 1;
  // The highest level count among the images bounds the search; a camera with fewer levels is
  // passed over at the levels it lacks.
  for (std::size_t c = 0; c < cameras.size(); ++c) L = std::max(L, levelCountOf(images, c));

  // Both loops below run on one worker per 64 candidates of their range, at most `workers`: the
  // later rounds hold only the few candidates still undecided, and a whole team there mostly waits
  // at the region's end, so on a loaded machine the selection's time would grow with the load
  // rather than the work. Each iteration writes only its own candidate: results do not change.
  const auto assignTrialReference = [&](int begin, int end) {
#pragma omp parallel for schedule(static) num_threads(workersFor(workers, end - begin))
    for (int t = begin; t < end; ++t) {
      const int i = w.indices[t];
      cp.referenceCameras[i] = (w.useInherited[i] != 0 && w.inheritedCameras[i] != 0xFFFF)
                                   ? w.inheritedCameras[i]
                                   : cp.seedCameras[w.cursor[i]];
    }
  };
  auto evaluate = [&](int begin, int end) {
    CandidateEvaluationArrays a = evaluationArrays(cp, end - begin);
    // Only the index list is shifted to the range; statuses and counts stay whole because they are
    // addressed by candidate number. The callers rely on the accepted candidates standing at the
    // front of the range afterwards.
    a.indices = w.indices.data() + begin;
    a.statuses = w.status.data();
    a.cameraCounts = w.acceptedCount.data();
    return evaluateCandidatePatches(workersFor(workers, end - begin), init, score, cameras, luts, neighbours, images,
                                    a.positions, a.normals, a.count, a.indices, a.referenceCameras, a.levels,
                                    a.cameraOffsets, a.statuses, a.cameraCounts, a.cameraIndices, a.cameraLevels,
                                    a.cameraScores, a.dispersions, state.projectionBuffers, *state.referenceData,
                                    state.evaluationWorkspace);
  };
  auto admissible = [&](int i, int e, int level) {
    const uint16_t c = cp.seedCameras[e];
    if (level >= levelCountOf(images, c)) return false;
    if (init.regularize && w.entryStatus[e] == static_cast<uint8_t>(CandidateStatus::Rejected)) return false;
    // An inherited camera was already tried at levels 0 up to its inherited level. Inherited at
    // level 2, it is admissible from its list entry only from level 3 on.
    return c != w.inheritedCameras[i] || w.inheritedLevels[i] < level;
  };
  // Moves the candidates of [begin, end) that have a further trial to the front; returns them.
  const auto advanceReferenceCandidates = [&](int begin, int end) {
    int front = begin;
    for (int t = begin; t < end; ++t) {
      const int i = w.indices[t];
      w.entryStatus[w.cursor[i]] = static_cast<uint8_t>(w.status[i]);
      bool found = false;
      bool search = true;
      if (w.useInherited[i] != 0) {
        // The inherited camera is tried level by level up to its inherited level. After that the
        // search falls back to level 0 and the entry under the cursor, which is why the cursor
        // isn't moved in this branch.
        if (cp.levels[i] < w.inheritedLevels[i]) {
          ++cp.levels[i];
          found = true;
          search = false;
        } else {
          w.useInherited[i] = 0;
          cp.levels[i] = 0;
        }
      } else {
        ++w.cursor[i];
        --w.remaining[i];
      }
      if (search) {
        auto scan = [&] {
          while (w.remaining[i] > 0) {
            if (admissible(i, w.cursor[i], cp.levels[i])) return true;
            ++w.cursor[i];
            --w.remaining[i];
          }
          return false;
        };
        found = scan();
        // All cameras are tried at one level before the next begins: with cameras a and b and two
        // levels the order is a0, b0, a1, b1.
        while (!found && cp.levels[i] + 1 < L) {
          w.cursor[i] = o[i];
          w.remaining[i] = w.counts[i];
          ++cp.levels[i];
          found = scan();
        }
      }
      // Swapping keeps every candidate in the list: those out of trials collect behind the front.
      // The list must remain a permutation, as the "best" method goes through all of it again.
      if (found) std::swap(w.indices[front++], w.indices[t]);
    }
    return front - begin;
  };
  // Each candidate takes the first trial that its evaluation accepts.
  const auto selectReferenceCameraFirst = [&] {
    int accepted = 0;
    int begin = 0, end = listed;
    while (begin < end) {
      assignTrialReference(begin, end);
      const int a = evaluate(begin, end);
      accepted += a;
      // Accepted candidates stay before begin and are left alone. Of 10 candidates with 4 accepted
      // and 3 of the other 6 having a further trial, the next range is 4 to 7.
      begin += a;
      end = begin + advanceReferenceCandidates(begin, end);
    }
    return accepted;
  };
  // Every trial is evaluated; each candidate keeps the one that confirmed the most views.
  const auto selectReferenceCameraBest = [&] {
    std::vector<int32_t> bestCount(n, 0);
    std::vector<uint16_t> bestCamera(n, 0xFFFF);
    std::vector<uint8_t> bestLevel(n, 255);
    int end = listed;
    while (end > 0) {
      // Accepted candidates go on to further trials here, so the status from the round before has
      // to be wiped.
      std::fill(w.status.begin(), w.status.end(), CandidateStatus::Pending);
      assignTrialReference(0, end);
      const int a = evaluate(0, end);
      for (int t = 0; t < a; ++t) {
        const int i = w.indices[t];
        // Strictly greater, so on a tie the earlier trial stays, which is the one with the lower
        // level or the better rank.
        if (w.acceptedCount[i] > bestCount[i]) {
          bestCount[i] = w.acceptedCount[i];
          bestCamera[i] = cp.referenceCameras[i];
          bestLevel[i] = cp.levels[i];
        }
      }
      end = advanceReferenceCandidates(0, end);
    }
    // Only candidates with a best trial are kept: with minProjectionsCount 1 a candidate that was
    // never accepted would be evaluated with the camera 0xFFFF, reading past the camera set.
    int kept = 0;
    for (int t = 0; t < listed; ++t) {
      const int i = w.indices[t];
      // One less than minProjectionsCount is enough: with a minimum of 3, two confirmed views will
      // do.
      if (bestCamera[i] != 0xFFFF && bestCount[i] >= init.minProjectionsCount - 1) {
        w.indices[kept++] = i;
        cp.referenceCameras[i] = bestCamera[i];
        cp.levels[i] = bestLevel[i];
      }
    }
    std::fill(w.status.begin(), w.status.end(), CandidateStatus::Pending);
    // The view slots hold whatever the last trial wrote, so the chosen reference and level are
    // evaluated once more to fill them with matching results.
    return evaluate(0, kept);
  };
  const int accepted = best ? selectReferenceCameraBest() : selectReferenceCameraFirst();
  // Relies on the accepted candidates being the first entries of the index list, which both
  // methods leave behind.
  compactCandidates(cp, w.indices, accepted, w.acceptedCount);
  return accepted;
}

}  // namespace kwarel::densify
