/*
 * Computes how projection scores change with the three patch parameters, by two routes with the
 * same stages: compact the listed patches into the buffers, project their quads, score them as one
 * batch, and scatter the results back to the patches' offsets. The exact route chains the
 * derivatives of the quad with those of the score; the difference route scores moved copies and
 * divides by the step. Caller arrays are indexed by patch id or its offset, buffers by list
 * position or slot, and the two must not be mixed. Exact derivatives come out projection by
 * projection, differences parameter by parameter.
 */
#pragma once

// Derivatives of the patch scores with respect to (depth, theta, phi): exact, through dual
// numbers and the back end's corner Jacobians, or by forward or central differences in one batch.
#include <cmath>

#include "kwarel_patchscores/ScoreDrivers.h"

namespace kwarel::densify {

// Step of one parameter: max(|p| eps, eps^2) in float.
inline float finiteDifferenceStep(float value, float eps) { return std::max(std::abs(value) * eps, eps * eps); }

// What the exact driver is asked for besides the scores: per patch id whether its scores and its
// derivatives are wanted, where the derivatives go (3 per projection), and the driver's buffers.
struct JacobianRequest {
  // Both masks are looked up by patch id, so they must reach the largest id in the list.
  const uint8_t* scoreMask;
  const uint8_t* jacobianMask;
  // Patch p starts at 3 * offsets[p]; patches without the derivative mask keep what was there.
  float* derivatives;
  JacobianBuffers& jacobians;
};

// Scores (layout of evaluatePatchScores) and exact derivatives, 3 per projection.
template <typename CameraSet, typename ImageSet, typename Reference>
void evaluatePatchScoresAndJacobian(int threads, ScoreSettings settings, const ImageSet& images,
                                    const CameraSet& cameras, Reference& reference, int P, const int32_t* ids,
                                    const PatchFrame* frames, const float* parameters, const int32_t* offsets,
                                    const int32_t* counts, const uint16_t* camIds, const uint8_t* levelIds,
                                    float* scores, ProjectionBuffers& b, const JacobianRequest& request) {
  const uint8_t* scoreMask = request.scoreMask;
  const uint8_t* jacobianMask = request.jacobianMask;
  float* derivatives = request.derivatives;
  JacobianBuffers& jb = request.jacobians;
  // An empty list leaves the outputs and the buffers as they were.
  if (P == 0) return;
  const int workers = resolveThreadCount(threads);
  const std::size_t E = totalEntries(P, ids, offsets, counts);
  resizeProjectionBuffers(b, P, E);
  resizeJacobianBuffers(jb, P, E);
  // With one copy per projection, patch ids[i] owns the slots from projIndex[i] up to projIndex[i
  // + 1]. Ids must not repeat, or two workers would write the same output range.
  compactProjectionLists(workers, P, ids, offsets, counts, camIds, levelIds, 1, b);
  // The back end walks patches by list position, so the masks are brought into that order: with
  // ids {4, 7}, entry 1 holds the flags of patch 7.
  for (int i = 0; i < P; ++i) {
    jb.quadScoreMask[i] = scoreMask[ids[i]];
    jb.quadJacMask[i] = jacobianMask[ids[i]];
  }
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
  for (int i = 0; i < P; ++i) {
    const int p = ids[i];
    const int e = b.projIndex[i];
    const int count = b.projIndex[i + 1] - e;
    const float* q = parameters + 3 * p;
    // Patches that need no derivatives are projected in plain floats, which spares them the dual
    // arithmetic. Their quadProjJac slots are not filled, and the scatter loop skips them by the
    // same mask.
    if (jb.quadJacMask[i] == 0) {
      projectPatch(settings.marginPixels, settings.imageLevel, frames[p], q, cameras, count, b.projCamIds.data() + e,
                   b.projLevelIds.data() + e, b.isProjValid.data() + e, b.quads.data() + 8 * static_cast<std::size_t>(e));
    } else {
      // The second argument seeds the derivative: depth starts as (1, 0, 0), theta as (0, 1, 0)
      // and phi as (0, 0, 1), so each result carries its three partial derivatives.
      const Dual dual[3] = {Dual(q[0], 0), Dual(q[1], 1), Dual(q[2], 2)};
      projectPatch(settings.marginPixels, settings.imageLevel, frames[p], dual, cameras, count,
                   b.projCamIds.data() + e, b.projLevelIds.data() + e, b.isProjValid.data() + e,
                   b.quads.data() + 8 * static_cast<std::size_t>(e), jb.quadProjJac.data() + 24 * static_cast<std::size_t>(e));
    }
  }
  // Has to stay between the projection loop, which reads projCamIds as camera ids, and the scoring
  // call, which takes the array as this step leaves it.
  toImageIndices(workers, P, images, b);
  // The back end takes the anchor as a template argument; withAnchor turns the runtime setting
  // into a type whose value is a compile-time constant.
  withAnchor(settings.anchor, [&](auto anchor) {
    patchscores::computePatchScoresAndJacobians<decltype(anchor)::value>(
        static_cast<unsigned>(workers), images, reference, P, ids, b.quads.data(), b.projCamIds.data(),
        b.projIndex.data(), jb.quadScoreMask.data(), jb.quadJacMask.data(), b.scores.data(), jb.quadScoreJac.data());
  });
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
  for (int i = 0; i < P; ++i) {
    const int p = ids[i];
    for (int e = b.projIndex[i]; e < b.projIndex[i + 1]; ++e) {
      // Slots are packed and outputs are not: with offsets {0, 2, 5, 9} and ids {2}, slot 1
      // belongs to output 5 + 1 = 6.
      const int o = offsets[p] + (e - b.projIndex[i]);
      if (b.isProjValid[e] == 1) {
        if (jb.quadScoreMask[i] != 0) scores[o] = b.scores[e];
        if (jb.quadJacMask[i] != 0) {
          for (int j = 0; j < 3; ++j) {
            float sum = 0.0f;
            // Chain rule over the 8 quad coordinates: d score / d coordinate times d coordinate /
            // d parameter. Slot 2, coordinate 5, parameter 1 reads quadProjJac at (16 + 5) * 3 + 1
            // = 64 and quadScoreJac at 21.
            for (int c = 0; c < 8; ++c) sum += jb.quadProjJac[(8 * e + c) * 3 + j] * jb.quadScoreJac[8 * e + c];
            derivatives[3 * o + j] = sum;
          }
        }
      } else {
        scores[o] = -1.0f;
        // An invalid projection has no slope to follow, and the explicit zeros replace values left
        // from an earlier call.
        if (jb.quadJacMask[i] != 0) std::fill(derivatives + 3 * o, derivatives + 3 * o + 3, 0.0f);
      }
    }
  }
}

namespace detail {

// The scoring drivers' compaction over every entry of the listed patches, each camera and level
// id written once per moved parameter set (3 forward, 6 central).
inline void expandProjectionLists(int threads, int P, const int32_t* ids, const int32_t* offsets,
                                  const uint16_t* camIds, const uint8_t* levelIds, int copies, ProjectionBuffers& b) {
  // The null count list selects the full offset range of each patch, which the difference driver
  // relies on when it takes K from the offsets.
  compactProjectionLists(threads, P, ids, offsets, nullptr, camIds, levelIds, copies, b);
}

// Both difference drivers: `central` selects 6 moved copies per projection (up and down per
// parameter) instead of 3 (up only). Derivatives land parameter-major per patch.
template <bool central, typename CameraSet, typename ImageSet, typename Reference>
void evaluateScoreDifferences(int threads, ScoreSettings settings, float eps, const ImageSet& images,
                              const CameraSet& cameras, Reference& reference, int P, const int32_t* ids,
                              const PatchFrame* frames, const float* parameters, const int32_t* offsets,
                              const uint16_t* camIds, const uint8_t* levelIds, const float* base, float* derivatives,
                              ProjectionBuffers& b) {
  constexpr int copies = central ? 6 : 3;
  if (P == 0) return;
  const int workers = resolveThreadCount(threads);
  const std::size_t E0 = totalEntries(P, ids, offsets, nullptr);
  resizeProjectionBuffers(b, P, copies * E0);
  expandProjectionLists(workers, P, ids, offsets, camIds, levelIds, copies, b);
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
  for (int i = 0; i < P; ++i) {
    const int p = ids[i];
    const PatchFrame& frame = frames[p];
    const int K = offsets[p + 1] - offsets[p];
    const int first = b.projIndex[i];
    for (int j = 0; j < 3; ++j) {
      // With eps = 0.01, a depth of 2 moves by 0.02 and an angle of 0 by 0.0001; the floor keeps
      // the step from vanishing at zero. eps must be positive, as the step is divided by later.
      const float h = finiteDifferenceStep(parameters[3 * p + j], eps);
      for (int d = 0; d < (central ? 2 : 1); ++d) {
        float moved[3] = {parameters[3 * p], parameters[3 * p + 1], parameters[3 * p + 2]};
        moved[j] += d == 0 ? h : -h;
        float P3[3], n[3], corners[4][3];
        patchPlane(frame, moved, P3, n);
        // Plane and corners do not depend on the camera, so they are computed once per moved
        // parameter set and shared by the K projections.
        const bool facing = !(dot3(n, frame.ray) > 0.0f) && intersectCornerRays(P3, n, frame, corners);
        for (int k = 0; k < K; ++k) {
          // Must match the order in which the ids were repeated, or a quad would be projected with
          // another projection's camera. Central, k = 1, j = 2, moved down (d = 1): 6 + 4 + 1 =
          // 11, the last slot of projection 1.
          const int slot = first + (central ? 6 * k + 2 * j + d : 3 * k + j);
          float* quad = b.quads.data() + 8 * static_cast<std::size_t>(slot);
          bool ok = false;
          if (facing) {
            const std::size_t cam = b.projCamIds[slot];
            const Vec3f& C = cameras.center(cam);
            const float toCamera[3] = {P3[0] - C.x(), P3[1] - C.y(), P3[2] - C.z()};
            // The vector runs from the camera centre to the patch, so a negative product means
            // that the normal points towards the camera.
            if (dot3(toCamera, n) < 0.0f) {
              ok = projectPatchCorners(settings.marginPixels, static_cast<uint8_t>(settings.imageLevel + b.projLevelIds[slot]),
                                       corners, cameras, cam, quad);
            }
          }
          // Needed for the cases that never reach projectPatchCorners: the whole quad array goes
          // to the scoring call, and the reused buffer may hold old coordinates.
          if (!ok) std::fill(quad, quad + 8, 1.0f);
          b.isProjValid[slot] = ok ? 1 : 0;
        }
      }
    }
  }
  toImageIndices(workers, P, images, b);
  withAnchor(settings.anchor, [&](auto anchor) {
    patchscores::computePatchScores<decltype(anchor)::value>(static_cast<unsigned>(workers), images, reference, P, ids,
                                                             b.quads.data(), b.projCamIds.data(), b.projIndex.data(),
                                                             b.scores.data(), nullptr, settings.dMethod);
  });
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
  for (int i = 0; i < P; ++i) {
    const int p = ids[i];
    const int K = offsets[p + 1] - offsets[p];
    const int first = b.projIndex[i];
    // An invalid copy counts as -1, so a projection that is invalid on both sides gets a central
    // difference of 0.
    auto s = [&](int slot) { return b.isProjValid[slot] == 1 ? static_cast<double>(b.scores[slot]) : -1.0; };
    for (int j = 0; j < 3; ++j) {
      // Same function and inputs as in the projection loop, so this is the step the copies were
      // moved by.
      const double h = finiteDifferenceStep(parameters[3 * p + j], eps);
      for (int k = 0; k < K; ++k) {
        double value;
        if constexpr (central) {
          // Scores 0.9 up and 0.8 down with h = 0.05 give 0.1 * 20 * 0.5 = 1.
          value = (s(first + 6 * k + 2 * j) - s(first + 6 * k + 2 * j + 1)) * (1.0 / h) * 0.5;
        } else {
          // The base is read at the patch's own offset, not at a slot, and must come from the
          // unmoved parameters.
          value = (s(first + 3 * k + j) - static_cast<double>(base[offsets[p] + k])) * (1.0 / h);
        }
        // One column of K values per parameter: with offset 2 and K = 3, parameter 2 of projection
        // 1 lands at 6 + 6 + 1 = 13.
        derivatives[3 * offsets[p] + j * K + k] = static_cast<float>(value);
      }
    }
  }
}

}  // namespace detail

template <typename CameraSet, typename ImageSet, typename Reference>
void evaluateScoreCentralDifferences(int threads, ScoreSettings settings, float eps, const ImageSet& images,
                                     const CameraSet& cameras, Reference& reference, int P, const int32_t* ids,
                                     const PatchFrame* frames, const float* parameters, const int32_t* offsets,
                                     const uint16_t* camIds, const uint8_t* levelIds, float* derivatives,
                                     ProjectionBuffers& b) {
  // The null base is not read, since the central branch compares two moved copies.
  detail::evaluateScoreDifferences<true>(threads, settings, eps, images, cameras, reference, P, ids, frames,
                                         parameters, offsets, camIds, levelIds, nullptr, derivatives, b);
}

template <typename CameraSet, typename ImageSet, typename Reference>
void evaluateScoreForwardDifferences(int threads, ScoreSettings settings, float eps, const ImageSet& images,
                                     const CameraSet& cameras, Reference& reference, int P, const int32_t* ids,
                                     const PatchFrame* frames, const float* parameters, const int32_t* offsets,
                                     const uint16_t* camIds, const uint8_t* levelIds, const float* baseScores,
                                     float* derivatives, ProjectionBuffers& b) {
  // baseScores holds raw scores, not residuals, in the layout given by offsets.
  detail::evaluateScoreDifferences<false>(threads, settings, eps, images, cameras, reference, P, ids, frames,
                                          parameters, offsets, camIds, levelIds, baseScores, derivatives, b);
}

}  // namespace kwarel::densify
