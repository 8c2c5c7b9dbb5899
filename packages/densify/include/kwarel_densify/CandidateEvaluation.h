#pragma once

// Judging candidate patches for a given reference camera and level: reference test, dispersion
// filter, view search and batched view scoring.
#include <boost/container/small_vector.hpp>
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "kwarel_densify/CameraLut.h"
#include "kwarel_patchscores/GpuBackend.h"
#include "kwarel_patchscores/ParallelErrors.h"
#include "kwarel_patchscores/ScoreDrivers.h"

namespace kwarel::densify {

using InitSettings = InitParameters;

enum class CandidateStatus : uint8_t { Pending = 0, Accepted = 1, LowDispersion = 2, Rejected = 3 };

// Views found for one candidate during the search: room for 30 inline, so that the usual candidate
// allocates nothing; the two lists hold the same number, so a candidate's views fit in both or in
// neither. The container rounds its inline room down to its alignment: 32 is the least count that
// keeps 30 cameras and 30 levels inline.
using ViewCameraList = boost::container::small_vector<uint16_t, 32>;
using ViewLevelList = boost::container::small_vector<uint8_t, 32>;

// For every camera the cameras it may be paired with, in increasing index.
struct CameraNeighbours {
  std::vector<int32_t> offsets{0};
  std::vector<uint16_t> neighbours;
  int count(std::size_t c) const { return offsets[c + 1] - offsets[c]; }
};

// The ray table of a sensor; a missing one is a caller's error.
inline const CameraLut& rayGridOf(const CameraLuts& luts, uint64_t key) {
  const auto found = luts.find(key);
  if (found == luts.end()) throw std::out_of_range("invalid map<K, T> key");
  return found->second;
}

// The patches of a batch with their candidate cameras, as camera selection and the batch's judging
// share them, reused from batch to batch. Declared in the reverse order of the named field list:
// a scratch list of integers per patch and of floats per view, per patch its parameters (depth,
// yaw, pitch), frame and validity, its views (offsets, cameras, levels, counts, scores), the ids of
// the patches and the rays of the listed entries.
struct CameraSelectionBuffer {
  std::vector<int32_t> pending;
  std::vector<float> weights;
  std::vector<float> parameters;
  std::vector<PatchFrame> frames;
  std::vector<uint8_t> flags;
  std::vector<int32_t> viewOffsets;
  std::vector<uint16_t> viewCameras;
  std::vector<uint8_t> viewLevels;
  std::vector<int32_t> viewCounts;
  std::vector<float> viewScores;
  std::vector<int32_t> kept;   // candidate indices that fit their reference image
  std::vector<float> refRays;  // camera selection: 3 floats per listed entry

 private:
  template <typename Self>
  static auto fieldsOf(Self& w) {
    return std::make_tuple(std::pair{"refRays", &w.refRays}, std::pair{"patchIds", &w.kept},
                           std::pair{"scores", &w.viewScores}, std::pair{"camSizes", &w.viewCounts},
                           std::pair{"levelIds", &w.viewLevels}, std::pair{"camIds", &w.viewCameras},
                           std::pair{"camIndex", &w.viewOffsets}, std::pair{"isPatchCameraSelectionValid", &w.flags},
                           std::pair{"patchParams", &w.frames}, std::pair{"dyp", &w.parameters},
                           std::pair{"floats", &w.weights}, std::pair{"ints", &w.pending});
  }

 public:
  auto fieldList() const { return fieldsOf(*this); }
  auto fieldList() { return fieldsOf(*this); }

  // Room for P patches with R listed cameras between them.
  void reserve(std::size_t P, std::size_t R) {
    const std::size_t entries[] = {3 * R, P, R, P, R, R, P + 1, P, P, 3 * P, R, P};
    reserveFields(fieldList(), entries);
  }
  uint64_t memoryUsage() const { return fieldListBytes(fieldList()); }
};

// The working arrays of candidate evaluation: the batch's camera selection buffer and the
// judging's own arrays (reference cameras and levels, planes, dispersions, the view search lists
// and the batches of the view scoring), reused from batch to batch.
struct CandidateEvaluationWorkspace {
  CameraSelectionBuffer& selection;
  std::vector<uint16_t> refCams;
  std::vector<uint8_t> refLevels;
  std::vector<float> centres;
  std::vector<float> normals;
  std::vector<float> dispersions;
  std::vector<float> viewDispersions;
  std::vector<int32_t> next;
  std::vector<int32_t> batch;
  std::vector<int32_t> remaining;
  std::vector<int32_t> accepted;
  std::vector<ViewCameraList> searchCameras;
  std::vector<ViewLevelList> searchLevels;

  explicit CandidateEvaluationWorkspace(CameraSelectionBuffer& s) : selection(s) {}
  CandidateEvaluationWorkspace(const CandidateEvaluationWorkspace&) = delete;
  CandidateEvaluationWorkspace& operator=(const CandidateEvaluationWorkspace&) = delete;

  // Room for P candidates with R views between them (the selection buffer has its own).
  void reserve(std::size_t P, std::size_t R) {
    for (auto* a : {&next, &batch, &remaining, &accepted}) a->reserve(P);
    refCams.reserve(P);
    refLevels.reserve(P);
    for (auto* a : {&centres, &normals}) a->reserve(3 * P);
    dispersions.reserve(P);
    viewDispersions.reserve(R);
    searchCameras.reserve(P);
    searchLevels.reserve(P);
  }

  // Bytes of the judging's own arrays (the selection buffer apart).
  uint64_t memoryUsage() const {
    return (centres.capacity() + normals.capacity() + dispersions.capacity() + viewDispersions.capacity()) * 4 +
           refCams.capacity() * 2 + refLevels.capacity() +
           (next.capacity() + batch.capacity() + remaining.capacity() + accepted.capacity()) * 4 +
           searchCameras.capacity() * sizeof(ViewCameraList) + searchLevels.capacity() * sizeof(ViewLevelList);
  }
};

// The arrays of the candidates being judged. The first `count` entries of `indices` are judged
// and reordered; the other arrays are indexed by candidate.
struct CandidateEvaluationArrays {
  const float* positions = nullptr;
  const float* normals = nullptr;
  int count = 0;
  int32_t* indices = nullptr;
  const uint16_t* referenceCameras = nullptr;
  const uint8_t* levels = nullptr;
  const int32_t* cameraOffsets = nullptr;
  CandidateStatus* statuses = nullptr;
  int32_t* cameraCounts = nullptr;
  uint16_t* cameraIndices = nullptr;
  uint8_t* cameraLevels = nullptr;
  float* cameraScores = nullptr;
  float* dispersions = nullptr;  // optional, per candidate
};

// A camera that contributed no image counts as one level: with 0 levels the dispersion threshold
// would divide by -1 and the level search would accept a level the camera does not have.
inline int levelCountOf(const patchscores::CpuImageSet& images, std::size_t camera) {
  return std::max<int>(1, images.imageCounts[camera]);
}
inline int levelCountOf(const patchscores::GpuImageSet& images, std::size_t camera) {
  return levelCountOf(images.host, camera);
}

// The dispersion a texture needs at level l of a camera with L levels.
inline float dispersionThreshold(float low, float high, int l, int L) {
  if (L == 1) return low;
  return (static_cast<float>(l) * (high - low)) / static_cast<float>(L - 1) + low;
}

// The level of a view at which one of its pixels covers about as much surface as a reference
// pixel at the patch's level, and whether there is one.
inline std::pair<uint8_t, bool> matchViewLevel(int levelCount, float referenceFocal, int patchLevel,
                                               float referenceDistance, float viewFocal, float viewDistance) {
  const float ref = (1.0f / referenceFocal) * referenceDistance;
  float other = (1.0f / viewFocal) * viewDistance;
  int l = patchLevel;
  for (;;) {
    if (other < 0.5f * ref) {
      // no level past 255 can be stored: a zero footprint above the coarsest level would climb forever
      if (l == levelCount - 1 || l >= 255) return {static_cast<uint8_t>(std::max(0, std::min(l, levelCount - 1))), false};
      ++l;
      other = other + other;
    } else if (other > 2.0f * ref) {
      if (l == 0) return {0, false};
      --l;
      other = other * 0.5f;
    } else {
      break;
    }
  }
  return {static_cast<uint8_t>(std::min(l, levelCount - 1)), true};
}

// Stages 1 and 2: returns the number of candidates that fit their reference image, moved to the
// front of the index list; flags[j] tells whether candidate j of that list has enough texture.
template <typename CameraSet, typename ImageSet, typename Reference>
int applyDispersionFilter(int threads, const ScoreSettings& score, float low, float high, const CameraSet& cameras,
                          const CameraLuts& luts, const ImageSet& images, const float* positions, const float* normals,
                          int count, int32_t* indices, const uint16_t* referenceCameras, const uint8_t* levels,
                          CandidateStatus* statuses, float* dispersions, ProjectionBuffers& buffers,
                          Reference& reference, CandidateEvaluationWorkspace& w) {
  if (count == 0) return 0;
  std::vector<uint8_t> pass(count, 0);
  ParallelErrors errors;
#pragma omp parallel for schedule(static) num_threads(threads)
  for (int i = 0; i < count; ++i) {
    errors.run([&] {
      const int p = indices[i];
      const uint16_t c = referenceCameras[p];
      Vec3f out;
      const bool ok = checkReferenceProjection(score, levels[p], cameras, c, rayGridOf(luts, cameras.sensorKey(c)),
                                               positions + 3 * p, out);
      pass[i] = ok ? 1 : 0;
      if (!ok) statuses[p] = CandidateStatus::Rejected;
    });
  }
  errors.rethrow();
  int front = 0, back = count - 1;
  while (true) {
    while (front <= back && pass[front] != 0) ++front;
    while (back >= front && pass[back] == 0) --back;
    if (front >= back) break;
    std::swap(indices[front], indices[back]);
    std::swap(pass[front], pass[back]);
  }
  const int n = front;
  w.refCams.resize(n), w.refLevels.resize(n), w.centres.resize(3 * n), w.normals.resize(3 * n);
#pragma omp parallel for schedule(static) num_threads(threads)
  for (int j = 0; j < n; ++j) {
    const int p = indices[j];
    w.refCams[j] = referenceCameras[p];
    w.refLevels[j] = levels[p];
    for (int k = 0; k < 3; ++k) {
      w.centres[3 * j + k] = positions[3 * p + k];
      w.normals[3 * j + k] = normals[3 * p + k];
    }
  }
  if (n == 0) return 0;
  w.selection.parameters.resize(3 * static_cast<std::size_t>(n));
  grabPatchReferenceTextures(threads, score, images, cameras, luts, w.refCams.data(), w.refLevels.data(),
                             w.centres.data(), w.normals.data(), n, w.selection.frames, reference, w.selection.parameters.data(), buffers);
  if (score.dMethod == DispersionMethod::Std) {
    patchscores::copyReferenceDeviations(reference, w.dispersions);
  } else if (score.dMethod == DispersionMethod::Mad) {
    patchscores::copyReferenceMads(reference, w.dispersions);
  } else {
    throw std::runtime_error("Unknown dispersion measure method");
  }
  w.selection.flags.resize(n);
#pragma omp parallel for schedule(static) num_threads(threads)
  for (int j = 0; j < n; ++j) {
    const int p = indices[j];
    const float d = w.dispersions[j];
    if (dispersions != nullptr) {
      dispersions[p] = score.dMethod == DispersionMethod::Std ? d : d / 0.67449075f;
    }
    const float t = dispersionThreshold(low, high, levels[p], levelCountOf(images, referenceCameras[p]));
    const bool ok = d >= t;
    w.selection.flags[j] = ok ? 1 : 0;
    if (!ok) statuses[p] = CandidateStatus::LowDispersion;
  }
  return n;
}

// Stage 3: the usable views of the n kept candidates, searched among the reference camera's
// neighbours; candidates with too few lose their flag.
template <typename CameraSet, typename ImageSet>
void findCandidateViews(int threads, float cosMaxAngle, float cosMinAngle, int minViews, int maxViews,
                        const CameraSet& cameras, const ImageSet& images, const CameraNeighbours& neighbours,
                        const float* positions, const float* normals, int n, const int32_t* kept,
                        const uint16_t* referenceCameras, const uint8_t* levels, CandidateEvaluationWorkspace& w) {
  w.searchCameras.resize(n);
  w.searchLevels.resize(n);
#pragma omp parallel for schedule(dynamic, 32) num_threads(threads)
  for (int j = 0; j < n; ++j) {
    w.searchCameras[j].clear();
    w.searchLevels[j].clear();
    if (w.selection.flags[j] == 0) continue;
    const int p = kept[j];
    const uint16_t c = referenceCameras[p];
    const Vec3f x(positions[3 * p], positions[3 * p + 1], positions[3 * p + 2]);
    const Vec3f m(normals[3 * p], normals[3 * p + 1], normals[3 * p + 2]);
    Vec2f pixel;
    if (!cameras.project(c, x, pixel)) {
      w.selection.flags[j] = 0;
      continue;
    }
    Vec3f r = x - Vec3f(cameras.centerAtPixel(c, pixel));
    const float dRef = r.norm();
    if (r.squaredNorm() > 0.0f) r /= dRef;
    for (int e = neighbours.offsets[c]; e < neighbours.offsets[c + 1]; ++e) {
      const uint16_t k = neighbours.neighbours[e];
      Vec2f px;
      if (!cameras.project(k, x, px)) continue;
      Vec3f v = x - Vec3f(cameras.centerAtPixel(k, px));
      const float dk = v.norm();
      if (v.squaredNorm() > 0.0f) v /= dk;
      if (cosMaxAngle > -v.dot(m) || v.dot(r) > cosMinAngle) continue;
      const auto [level, found] = matchViewLevel(levelCountOf(images, k), cameras.focalLength(c), levels[p],
                                                 dRef, cameras.focalLength(k), dk);
      if (found) {
        w.searchCameras[j].push_back(k);
        w.searchLevels[j].push_back(level);
      }
    }
    w.selection.flags[j] = static_cast<int>(w.searchCameras[j].size()) >= minViews ? 1 : 0;
  }
  w.selection.viewOffsets.resize(n + 1);
  w.selection.viewOffsets[0] = 0;
  for (int j = 0; j < n; ++j) w.selection.viewOffsets[j + 1] = w.selection.viewOffsets[j] + static_cast<int32_t>(w.searchCameras[j].size());
  const std::size_t total = static_cast<std::size_t>(w.selection.viewOffsets[n]);
  w.selection.viewCameras.resize(total);
  w.selection.viewLevels.resize(total);
#pragma omp parallel for schedule(dynamic, 32) num_threads(threads)
  for (int j = 0; j < n; ++j) {
    std::copy(w.searchCameras[j].begin(), w.searchCameras[j].end(), w.selection.viewCameras.begin() + w.selection.viewOffsets[j]);
    std::copy(w.searchLevels[j].begin(), w.searchLevels[j].end(), w.selection.viewLevels.begin() + w.selection.viewOffsets[j]);
  }
  w.selection.weights.resize(total);
  if (n > 0) {
    computeViewWeights(threads, w.centres.data(), cameras, w.refCams.data(), n, w.selection.viewOffsets.data(),
                       w.selection.viewCameras.data(), w.selection.viewLevels.data(), w.selection.weights.data());
  }
#pragma omp parallel for schedule(dynamic, 32) num_threads(threads)
  for (int j = 0; j < n; ++j) {
    const int first = w.selection.viewOffsets[j], K = w.selection.viewOffsets[j + 1] - first;
    if (K <= maxViews) continue;
    std::vector<int> order(K);
    for (int k = 0; k < K; ++k) order[k] = k;
    std::nth_element(order.begin(), order.begin() + maxViews, order.end(),
                     [&](int u, int v) { return w.selection.weights[first + u] > w.selection.weights[first + v]; });
    std::vector<uint16_t> cams(K);
    std::vector<uint8_t> levels(K);
    for (int k = 0; k < K; ++k) {
      cams[k] = w.selection.viewCameras[first + order[k]];
      levels[k] = w.selection.viewLevels[first + order[k]];
    }
    std::copy(cams.begin(), cams.end(), w.selection.viewCameras.begin() + first);
    std::copy(levels.begin(), levels.end(), w.selection.viewLevels.begin() + first);
  }
}

// Stage 4: scores the views of the flagged candidates in batches and keeps, per candidate, up to
// maxViews views whose texture varies enough and whose ZNCC beats the threshold.
template <typename CameraSet, typename ImageSet, typename Reference>
void scoreCandidateViews(int threads, ScoreSettings score, float low, float high, float zncc, int batchSize,
                         int maxViews, int minViews, const CameraSet& cameras, const ImageSet& images,
                         Reference& reference, int n, ProjectionBuffers& buffers, CandidateEvaluationWorkspace& w) {
  w.next.resize(n), w.batch.resize(n), w.remaining.resize(n), w.accepted.resize(n);
  w.selection.viewScores.resize(w.selection.viewCameras.size());
  w.viewDispersions.resize(w.selection.viewCameras.size());
  w.selection.pending.clear();
  for (int j = 0; j < n; ++j) {
    w.remaining[j] = w.selection.viewOffsets[j + 1] - w.selection.viewOffsets[j];
    w.accepted[j] = 0;
    w.next[j] = w.selection.viewOffsets[j];
    w.batch[j] = std::min({w.remaining[j], batchSize, maxViews});
    if (w.selection.flags[j] != 0 && w.batch[j] >= 1) w.selection.pending.push_back(j);
  }
  while (!w.selection.pending.empty()) {
    const int P = static_cast<int>(w.selection.pending.size());
    evaluatePatchScores(threads, score, images, cameras, reference, P, w.selection.pending.data(), w.selection.frames.data(),
                        w.selection.parameters.data(), w.next.data(), w.batch.data(), w.selection.viewCameras.data(), w.selection.viewLevels.data(),
                        w.selection.viewScores.data(), w.viewDispersions.data(), buffers);
#pragma omp parallel for schedule(dynamic, 32) num_threads(threads)
    for (int i = 0; i < P; ++i) {
      const int j = w.selection.pending[i];
      const int start = w.next[j], B = w.batch[j];
      int kept = start;
      for (int s = start; s < start + B; ++s) {
        const uint16_t k = w.selection.viewCameras[s];
        const float t = dispersionThreshold(low, high, w.selection.viewLevels[s], levelCountOf(images, k));
        if (!(w.viewDispersions[s] >= t) || !(w.selection.viewScores[s] > zncc)) continue;
        w.selection.viewCameras[kept] = k;
        w.selection.viewLevels[kept] = w.selection.viewLevels[s];
        w.selection.viewScores[kept] = w.selection.viewScores[s];
        w.viewDispersions[kept] = w.viewDispersions[s];
        ++kept;
      }
      const int t = std::min(maxViews - w.accepted[j], kept - start);
      w.accepted[j] += t;
      w.remaining[j] -= B;
      const int to = w.selection.viewOffsets[j] + w.accepted[j];
      const int from = start + B;
      for (int s = 0; s < w.remaining[j]; ++s) {
        w.selection.viewCameras[to + s] = w.selection.viewCameras[from + s];
        w.selection.viewLevels[to + s] = w.selection.viewLevels[from + s];
      }
      w.next[j] = to;
      w.batch[j] = std::min({w.remaining[j], batchSize, maxViews - w.accepted[j]});
    }
    std::vector<int32_t> still;
    for (int j : w.selection.pending)
      if (w.batch[j] >= 1 && w.accepted[j] < maxViews) still.push_back(j);
    w.selection.pending.swap(still);
  }
  // A candidate that lost its flag earlier stays rejected even when no views are required.
#pragma omp parallel for schedule(static) num_threads(threads)
  for (int j = 0; j < n; ++j) w.selection.flags[j] = (w.selection.flags[j] != 0 && w.accepted[j] >= minViews) ? 1 : 0;
}

// Judges the first count candidates of the index list; returns the number accepted, which lead
// the list afterwards, followed by the other candidates that fit (in reverse order) and then by
// those that did not fit. dispersions (one per candidate) may be null.
template <typename CameraSet, typename ImageSet, typename Reference>
int evaluateCandidatePatches(int threads, InitSettings init, ScoreSettings score, const CameraSet& cameras,
                             const CameraLuts& luts, const CameraNeighbours& neighbours, const ImageSet& images,
                             const float* positions, const float* normals, int count, int32_t* indices,
                             const uint16_t* referenceCameras, const uint8_t* levels, const int32_t* cameraOffsets,
                             CandidateStatus* statuses, int32_t* cameraCounts, uint16_t* cameraIndices,
                             uint8_t* cameraLevels, float* cameraScores, float* dispersions, ProjectionBuffers& buffers,
                             Reference& reference, CandidateEvaluationWorkspace& w) {
  const int workers = resolveThreadCount(threads);
  w.selection.flags.resize(count);
  w.selection.viewOffsets.resize(count + 1);
  if (count == 0) return 0;
  const float low = scaleForDispersionMethod(init.entropyThreshold, score.dMethod);
  const float high = scaleForDispersionMethod(init.entropyThresholdUpperBound, score.dMethod);
  const int n = applyDispersionFilter(workers, score, low, high, cameras, luts, images, positions, normals, count,
                                      indices, referenceCameras, levels, statuses, dispersions, buffers, reference, w);
  w.selection.kept.assign(indices, indices + n);
  const int minViews = init.minProjectionsCount - 1;
  findCandidateViews(workers, init.cosMaxAngle, init.cosMinAngle, minViews, init.maxProjectionsCount, cameras,
                     images, neighbours, positions, normals, n, w.selection.kept.data(), referenceCameras, levels, w);
  ScoreSettings stdScore = score;
  stdScore.dMethod = DispersionMethod::Std;
  scoreCandidateViews(workers, stdScore, init.entropyThreshold, init.entropyThresholdUpperBound, init.znccThreshold,
                      init.cameraSelectionBatchSize, init.maxProjectionsCount, minViews, cameras, images, reference,
                      n, buffers, w);
  int accepted = 0, rejected = 0;
  for (int j = 0; j < n; ++j) {
    const int p = w.selection.kept[j];
    if (w.selection.flags[j] != 0) {
      indices[accepted++] = p;
      const int k = w.accepted[j], from = w.selection.viewOffsets[j], to = cameraOffsets[p];
      std::copy(w.selection.viewCameras.begin() + from, w.selection.viewCameras.begin() + from + k, cameraIndices + to);
      std::copy(w.selection.viewLevels.begin() + from, w.selection.viewLevels.begin() + from + k, cameraLevels + to);
      std::copy(w.selection.viewScores.begin() + from, w.selection.viewScores.begin() + from + k, cameraScores + to);
      cameraCounts[p] = k;
      statuses[p] = CandidateStatus::Accepted;
    } else {
      indices[n - 1 - rejected++] = p;
      cameraCounts[p] = 0;
      if (statuses[p] != CandidateStatus::LowDispersion) statuses[p] = CandidateStatus::Rejected;
    }
  }
  return accepted;
}

// View slots for the final evaluation: each candidate gets as many as its reference camera has
// neighbours (at most maxViews).
inline void layoutPatchViewArrays(int maxViews, const CameraNeighbours& neighbours, int count,
                                  const std::vector<uint16_t>& referenceCameras, std::vector<int32_t>& indices,
                                  std::vector<CandidateStatus>& statuses, std::vector<int32_t>& cameraOffsets,
                                  std::vector<int32_t>& cameraCounts, std::vector<uint16_t>& cameraIndices,
                                  std::vector<uint8_t>& cameraLevels, std::vector<float>& cameraScores) {
  cameraOffsets.resize(count + 1);
  cameraCounts.resize(count);
  cameraOffsets[0] = 0;
  for (int p = 0; p < count; ++p) {
    cameraCounts[p] = std::min(neighbours.count(referenceCameras[p]), maxViews);
    cameraOffsets[p + 1] = cameraOffsets[p] + cameraCounts[p];
  }
  cameraIndices.resize(cameraOffsets[count]);
  cameraLevels.resize(cameraOffsets[count]);
  cameraScores.resize(cameraOffsets[count]);
  indices.resize(count);
  for (int p = 0; p < count; ++p) indices[p] = p;
  statuses.assign(count, CandidateStatus::Pending);
}

// The seeding's name for it.
inline void prepareFinalCameraSlots(int maxViews, const CameraNeighbours& neighbours, int count,
                                    const std::vector<uint16_t>& referenceCameras, std::vector<int32_t>& indices,
                                    std::vector<CandidateStatus>& statuses, std::vector<int32_t>& cameraOffsets,
                                    std::vector<int32_t>& cameraCounts, std::vector<uint16_t>& cameraIndices,
                                    std::vector<uint8_t>& cameraLevels, std::vector<float>& cameraScores) {
  layoutPatchViewArrays(maxViews, neighbours, count, referenceCameras, indices, statuses, cameraOffsets, cameraCounts,
                        cameraIndices, cameraLevels, cameraScores);
}

// The seeding's name for the final evaluation of a batch.
template <typename... Args>
int finalizePatches(Args&&... args) {
  return evaluateCandidatePatches(std::forward<Args>(args)...);
}

}  // namespace kwarel::densify
