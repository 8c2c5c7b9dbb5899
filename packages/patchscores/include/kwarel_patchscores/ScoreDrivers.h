#pragma once

// Score drivers of the patch optimiser: patches given by a point and a normal get their frame and
// parameters, are projected into their views at their pyramid level and scored in one back-end
// batch. One instance per camera set and back end; the anchor is read at run time.
#include <omp.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "kwarel_densify/ThreadCount.h"
#include "kwarel_patchscores/CpuBackend.h"
#include "kwarel_patchscores/ParallelErrors.h"
#include "kwarel_patchscores/PatchGeometry.h"

namespace kwarel::densify {

// Reserves entries[i] elements in the i-th array of a named field list, in list order.
template <typename FieldList, std::size_t N>
void reserveFields(const FieldList& fields, const std::size_t (&entries)[N]) {
  static_assert(std::tuple_size_v<FieldList> == N, "one count per named array");
  std::apply([&](const auto&... field) {
    std::size_t i = 0;
    (field.second->reserve(entries[i++]), ...);
  }, fields);
}

// Working buffers of one score batch, reused from call to call (resized, never shrunk). The
// arrays are declared in the reverse order of their named field list.
struct ProjectionBuffers {
  std::vector<int32_t> projIndex;
  std::vector<uint16_t> projCamIds;
  std::vector<uint8_t> projLevelIds;
  std::vector<uint8_t> isProjValid;
  std::vector<float> scores;
  std::vector<float> dispersions;
  std::vector<float> quads;

 private:
  template <typename Self>
  static auto fieldsOf(Self& b) {
    return std::make_tuple(std::pair{"quads", &b.quads}, std::pair{"dispersions", &b.dispersions},
                           std::pair{"scores", &b.scores}, std::pair{"isProjValid", &b.isProjValid},
                           std::pair{"projLevelIds", &b.projLevelIds}, std::pair{"projCamIds", &b.projCamIds},
                           std::pair{"projIndex", &b.projIndex});
  }

 public:
  // The arrays by name; reservation and byte counts are taken over this list.
  auto fieldList() const { return fieldsOf(*this); }
  auto fieldList() { return fieldsOf(*this); }

  // Room for P patches and Q projection entries: 8 quad coordinates per entry, one offset per
  // patch and a final one.
  void reserve(std::size_t P, std::size_t Q) {
    const std::size_t entries[] = {8 * Q, Q, Q, Q, Q, Q, P + 1};
    reserveFields(fieldList(), entries);
  }
  // Bytes held by the arrays (capacities).
  uint64_t memoryUsage() const;
};

// Working buffers of the exact derivative, declared in the reverse order of their field list.
struct JacobianBuffers {
  std::vector<uint8_t> quadScoreMask;
  std::vector<uint8_t> quadJacMask;
  std::vector<float> quadProjJac;   // 24 per entry: 8 quad coordinates x (depth, theta, phi)
  std::vector<float> quadScoreJac;  // 8 per entry: d ZNCC / d quad coordinate

 private:
  template <typename Self>
  static auto fieldsOf(Self& b) {
    return std::make_tuple(std::pair{"quadScoreJac", &b.quadScoreJac}, std::pair{"quadProjJac", &b.quadProjJac},
                           std::pair{"quadJacMask", &b.quadJacMask}, std::pair{"quadScoreMask", &b.quadScoreMask});
  }

 public:
  auto fieldList() const { return fieldsOf(*this); }
  auto fieldList() { return fieldsOf(*this); }

  // Room for P patches and Q projection entries.
  void reserve(std::size_t P, std::size_t Q) {
    const std::size_t entries[] = {8 * Q, 24 * Q, P, P};
    reserveFields(fieldList(), entries);
  }
  // Bytes held by the arrays (capacities).
  uint64_t memoryUsage() const;
};

// The same records by the names the run's patch buffers give them.
using ProjectionBuffer = ProjectionBuffers;
using JacobianBuffer = JacobianBuffers;

// The bytes one array of a field list holds: its capacity times its entry size (a flag array, one
// byte per flag, counts the same way).
template <typename Array>
uint64_t fieldArrayBytes(const Array& array) {
  return static_cast<uint64_t>(array.capacity() * sizeof(typename Array::value_type));
}

// The bytes reserved by the arrays of a named field list (capacities, not sizes).
template <typename FieldList>
uint64_t fieldListBytes(const FieldList& fields) {
  return std::apply([](const auto&... field) { return (uint64_t{0} + ... + fieldArrayBytes(*field.second)); },
                    fields);
}

inline uint64_t ProjectionBuffers::memoryUsage() const { return fieldListBytes(fieldList()); }
inline uint64_t JacobianBuffers::memoryUsage() const { return fieldListBytes(fieldList()); }

inline void resizeProjectionBuffers(ProjectionBuffers& b, std::size_t P, std::size_t E) {
  b.quads.resize(8 * E);
  b.dispersions.resize(E);
  b.scores.resize(E);
  b.isProjValid.resize(E);
  b.projLevelIds.resize(E);
  b.projCamIds.resize(E);
  b.projIndex.resize(P + 1);
}

inline void resizeJacobianBuffers(JacobianBuffers& b, std::size_t P, std::size_t E) {
  b.quadScoreJac.resize(8 * E);
  b.quadProjJac.resize(24 * E);
  b.quadJacMask.resize(P);
  b.quadScoreMask.resize(P);
}

inline float scaleForDispersionMethod(float value, DispersionMethod method) {
  return method == DispersionMethod::Mad ? value * 0.67449075f : value;
}

// Runs f with the anchor as a compile-time constant.
template <typename F>
decltype(auto) withAnchor(InterpAnchor anchor, F&& f) {
  if (anchor == InterpAnchor::TopLeft) return f(std::integral_constant<InterpAnchor, InterpAnchor::TopLeft>{});
  return f(std::integral_constant<InterpAnchor, InterpAnchor::Center>{});
}

inline int entryCount(int p, const int32_t* offsets, const int32_t* counts) {
  return counts != nullptr ? counts[p] : offsets[p + 1] - offsets[p];
}

// Lays the listed patches' entries out consecutively: blocks of ceil(P / threads) list positions,
// one per thread, summed per thread, prefix-summed, then copied. Each id and level id is written
// `repeat` times in a row (1 for scoring, 3 or 6 for the finite differences).
inline void compactProjectionLists(int threads, int P, const int32_t* ids, const int32_t* offsets,
                                   const int32_t* counts, const uint16_t* camIds, const uint8_t* levelIds, int repeat,
                                   ProjectionBuffers& b) {
  std::vector<int64_t> slots;
#pragma omp parallel num_threads(threads)
  {
    const int T = omp_get_num_threads();
    const int t = omp_get_thread_num();
#pragma omp single
    slots.assign(T + 1, 0);
    const int B = (P + T - 1) / T;
    const int begin = std::min(P, t * B), end = std::min(P, begin + B);
    int64_t sum = 0;
    for (int i = begin; i < end; ++i) sum += static_cast<int64_t>(repeat) * entryCount(ids[i], offsets, counts);
    slots[t + 1] = sum;
#pragma omp barrier
#pragma omp single
    for (int k = 1; k <= T; ++k) slots[k] += slots[k - 1];
    int32_t at = static_cast<int32_t>(slots[t]);
    if (begin < end) b.projIndex[begin] = at;
    for (int i = begin; i < end; ++i) {
      const int p = ids[i];
      const int count = entryCount(p, offsets, counts);
      for (int k = 0; k < count; ++k) {
        for (int r = 0; r < repeat; ++r) {
          b.projCamIds[at] = camIds[offsets[p] + k];
          b.projLevelIds[at] = levelIds[offsets[p] + k];
          ++at;
        }
      }
      b.projIndex[i + 1] = at;
    }
  }
  b.projIndex[0] = 0;
}

template <typename ImageSet>
void toImageIndices(int threads, int P, const ImageSet& images, ProjectionBuffers& b) {
#pragma omp parallel for schedule(dynamic, 32) num_threads(threads)
  for (int i = 0; i < P; ++i) {
    for (int e = b.projIndex[i]; e < b.projIndex[i + 1]; ++e) {
      b.projCamIds[e] = static_cast<uint16_t>(firstImageOf(images, b.projCamIds[e]) + b.projLevelIds[e]);
    }
  }
}

inline std::size_t totalEntries(int P, const int32_t* ids, const int32_t* offsets, const int32_t* counts) {
  std::size_t E = 0;
  for (int i = 0; i < P; ++i) E += entryCount(ids[i], offsets, counts);
  return E;
}

// Frames, parameters (3 per patch) and reference quads (8 per patch) of N patches. Throws after
// the whole loop when any patch does not reproject onto its reference camera.
template <typename CameraSet>
void initializeReferencePatches(int threads, ScoreSettings settings, const CameraSet& cameras,
                                const std::map<uint64_t, SensorRayGrid>& rayGrids, const uint16_t* refCams, const uint8_t* levelIds,
                                const float* points, const float* normals, int N, std::vector<PatchFrame>& frames,
                                std::vector<float>& refQuads, float* parameters) {
  const int workers = resolveThreadCount(threads);
  frames.resize(N);
  refQuads.resize(8 * static_cast<std::size_t>(N));
  std::vector<uint8_t> failed(workers, 0);
  ParallelErrors errors;
#pragma omp parallel for schedule(static) num_threads(workers)
  for (int i = 0; i < N; ++i) {
    errors.run([&] {
      const SensorRayGrid& rayGrid = rayGrids.at(cameras.sensorKey(refCams[i]));
      if (!initializePatchFromPoint(settings, levelIds[i], cameras, refCams[i], rayGrid, points + 3 * i, normals + 3 * i,
                                    frames[i], parameters + 3 * i, refQuads.data() + 8 * i)) {
        failed[omp_get_thread_num()] = 1;
      }
    });
  }
  errors.rethrow();
  for (uint8_t f : failed) {
    if (f != 0) {
      throw std::runtime_error(
          "Invalid input: at least one input patch does not reproject onto the selected reference camera");
    }
  }
}

template <typename CameraSet, typename ImageSet, typename Reference>
void grabPatchReferenceTextures(int threads, ScoreSettings settings, const ImageSet& images, const CameraSet& cameras,
                                const std::map<uint64_t, SensorRayGrid>& rayGrids, const uint16_t* refCams, const uint8_t* levelIds,
                                const float* points, const float* normals, int N, std::vector<PatchFrame>& frames,
                                Reference& reference, float* parameters, ProjectionBuffers& buffers) {
  const int workers = resolveThreadCount(threads);
  std::vector<float> refQuads;
  initializeReferencePatches(workers, settings, cameras, rayGrids, refCams, levelIds, points, normals, N, frames, refQuads,
                             parameters);
  buffers.projCamIds.resize(N);
#pragma omp parallel for schedule(static) num_threads(workers)
  for (int i = 0; i < N; ++i) {
    buffers.projCamIds[i] = static_cast<uint16_t>(firstImageOf(images, refCams[i]) + levelIds[i]);
  }
  withAnchor(settings.anchor, [&](auto anchor) {
    patchscores::grabReferenceTextures<decltype(anchor)::value>(static_cast<unsigned>(workers), images,
                                                                 settings.gridSize, N, buffers.projCamIds.data(),
                                                                 refQuads.data(), reference, settings.dMethod);
  });
}

// ZNCC (and with `dispersions` the dispersion) of every listed projection at the patches' current
// parameters; unusable projections score -1 with dispersion 0.
template <typename CameraSet, typename ImageSet, typename Reference>
void evaluatePatchScores(int threads, ScoreSettings settings, const ImageSet& images, const CameraSet& cameras,
                         Reference& reference, int P, const int32_t* ids, const PatchFrame* frames,
                         const float* parameters, const int32_t* offsets, const int32_t* counts,
                         const uint16_t* camIds, const uint8_t* levelIds, float* scores, float* dispersions,
                         ProjectionBuffers& b) {
  const int workers = resolveThreadCount(threads);
  if (P == 0) return;
  resizeProjectionBuffers(b, P, totalEntries(P, ids, offsets, counts));
  compactProjectionLists(workers, P, ids, offsets, counts, camIds, levelIds, 1, b);
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
  for (int i = 0; i < P; ++i) {
    const int p = ids[i];
    const int e = b.projIndex[i];
    projectPatch(settings.marginPixels, settings.imageLevel, frames[p], parameters + 3 * p, cameras,
                 b.projIndex[i + 1] - e, b.projCamIds.data() + e, b.projLevelIds.data() + e, b.isProjValid.data() + e,
                 b.quads.data() + 8 * static_cast<std::size_t>(e));
  }
  toImageIndices(workers, P, images, b);
  withAnchor(settings.anchor, [&](auto anchor) {
    patchscores::computePatchScores<decltype(anchor)::value>(
        static_cast<unsigned>(workers), images, reference, P, ids, b.quads.data(), b.projCamIds.data(),
        b.projIndex.data(), b.scores.data(), dispersions != nullptr ? b.dispersions.data() : nullptr, settings.dMethod);
  });
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
  for (int i = 0; i < P; ++i) {
    const int p = ids[i];
    for (int e = b.projIndex[i]; e < b.projIndex[i + 1]; ++e) {
      const int o = offsets[p] + (e - b.projIndex[i]);
      const bool valid = b.isProjValid[e] == 1;
      scores[o] = valid ? b.scores[e] : -1.0f;
      if (dispersions != nullptr) dispersions[o] = valid ? b.dispersions[e] : 0.0f;
    }
  }
}

// Weight of each candidate view of each patch, normalised to sum 1 per patch.
template <typename CameraSet>
void computeViewWeights(int threads, const float* points, const CameraSet& cameras, const uint16_t* refCams, int N,
                        const int32_t* offsets, const uint16_t* camIds, const uint8_t* levelIds, float* weights) {
  const int workers = resolveThreadCount(threads);
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
  for (int i = 0; i < N; ++i) {
    const Vec3f P(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
    Vec3f rRef = P - cameras.center(refCams[i]);
    if (rRef.squaredNorm() > 0.0f) rRef /= rRef.norm();
    float sum = 0.0f;
    for (int e = offsets[i]; e < offsets[i + 1]; ++e) {
      const std::size_t j = camIds[e];
      const Vec3f d = P - cameras.center(j);
      const float dist = d.norm();
      const Vec3f rj = d.squaredNorm() > 0.0f ? Vec3f(d / dist) : d;
      const Vec3f axis = cameras.rotation(j).row(2).transpose();
      weights[e] = (rj.dot(axis) + 1.0f) / (rj.dot(rRef) + 1.0f) / dist / static_cast<float>(1u << levelIds[e]) *
                   cameras.focalLength(j);
      sum += weights[e];
    }
    for (int e = offsets[i]; e < offsets[i + 1]; ++e) weights[e] /= sum;
  }
}

// Whether a point reprojects into a reference camera with the margins; `out` is then the vector
// from the frame origin to the point.
template <typename CameraSet>
bool checkReferenceProjection(const ScoreSettings& settings, uint8_t levelId, const CameraSet& cameras,
                              std::size_t camera, const SensorRayGrid& rayGrid, const float* point, Vec3f& out) {
  PatchFrame frame;
  float params[3], quad[8];
  const float normal[3] = {0.0f, 0.0f, 1.0f};
  if (!initializePatchFromPoint(settings, levelId, cameras, camera, rayGrid, point, normal, frame, params, quad)) {
    return false;
  }
  out = Vec3f(frame.ray[0], frame.ray[1], frame.ray[2]) * params[0];
  return true;
}

}  // namespace kwarel::densify
