/*
 * Searches a sequence of cameras for the image position of one world point by comparing a
 * projected patch with a reference patch. For each camera it tries nearby junctions first and then
 * plain correlation, which a Ceres alignment may refine. The walk carries the last found offset
 * between projection and match, as well as counts of misses and skipped cameras, so the result for
 * a camera depends on those before it. After a success it can step back to cameras it had skipped.
 */
#include "kwarel_calibration_tpautomarking/MatchSearch.h"

#include <ceres/problem.h>
#include <ceres/solver.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "kwarel_calibration_tpautomarking/AlignmentCosts.h"

namespace kwarel::tpautomarking {

namespace {

Eigen::Vector2d rotated(double theta, const Eigen::Vector2d& v) {
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  return {c * v.x() - s * v.y(), s * v.x() + c * v.y()};
}

PointList shifted(const PointList& grid, const Eigen::Vector2d& by) {
  PointList moved = grid;
  moved.col(0).array() += by.x();
  moved.col(1).array() += by.y();
  return moved;
}

// Row of the central sample in an n by n grid, valid for odd n: n = 5 gives 2 * 6 = 12, the middle
// of 0 to 24.
Eigen::Index middleIndex(int64_t n) { return static_cast<Eigen::Index>((n / 2) * (n + 1)); }

// Smallest channel correlation of a sample set, clamped to [0, 1]; NaN stays NaN.
double minChannelScore(const Patch& reference, const Patch& sampled, double beta) {
  const auto s = nccSimilarity(patchCorrelation<double>(reference, sampled), beta);
  const double lowest = std::min({s[0], s[1], s[2]});
  // Tested separately because std::min compares with less-than and may drop a NaN, depending on
  // its position.
  if (std::isnan(s[0]) || std::isnan(s[1]) || std::isnan(s[2])) return std::numeric_limits<double>::quiet_NaN();
  return std::clamp(lowest, 0.0, 1.0);
}

}  // namespace

// Scores the patch at every candidate and returns the candidate closest to the best aligned
// position. The returned position is therefore always one of the candidates, never a refined point
// between them; nullopt means there were none or no usable score.
std::optional<PositionAndScore> snapToJunction(int64_t patchSize, double beta, const CalibCamera& camera,
                                               const ImageLevelView& view, const Quad3& corners,
                                               const Patch& reference, const std::vector<Eigen::Vector2d>& candidates,
                                               const Eigen::Vector2d& projection, bool refine, double maxShift,
                                               double maxRotation) {
  if (candidates.empty()) return std::nullopt;
  const int n = static_cast<int>(patchSize);
  const PointList grid = projectQuadGrid(n, corners, camera);
  if (!grid.allFinite()) return std::nullopt;
  // Below the lowest possible score, so that a score of 0 can still win. A NaN fails the
  // comparison and never does.
  double best = -1.0;
  std::optional<Eigen::Vector2d> bestPosition;
  for (const Eigen::Vector2d& candidate : candidates) {
    const PointList moved = shifted(grid, candidate - projection);
    const double direct = minChannelScore(reference, samplePatch<double>(moved, view), beta);
    if (refine) {
      const Eigen::Vector2d center = moved.row(middleIndex(patchSize)).transpose();
      double parameters[3] = {0.0, 0.0, 0.0};
      ceres::Problem problem;
      // release() hands the cost function to the problem, which deletes it. The problem must not
      // outlive moved, reference or view, to which the cost has pointers.
      problem.AddResidualBlock(makeTransRotCostFunction(beta, &reference, &moved, center, &view).release(), nullptr,
                               parameters);
      for (int a = 0; a < 2; ++a) {
        problem.SetParameterLowerBound(parameters, a, -maxShift);
        problem.SetParameterUpperBound(parameters, a, maxShift);
      }
      problem.SetParameterLowerBound(parameters, 2, -maxRotation);
      problem.SetParameterUpperBound(parameters, 2, maxRotation);
      ceres::Solver::Options options;
      options.logging_type = ceres::SILENT;
      ceres::Solver::Summary summary;
      ceres::Solve(options, &problem, &summary);
      // A usable solution replaces the direct score, even if it is lower. Only when the solver
      // fails does the candidate fall back to its unrefined score.
      if (summary.IsSolutionUsable()) {
        const PointList aligned = transformTransRot(moved, parameters, center);
        const double score = minChannelScore(reference, samplePatch<double>(aligned, view), beta);
        if (score > best) {
          best = score;
          // Moves the candidate by the same rotation about center and translation that
          // transformTransRot applied to the samples.
          bestPosition = Eigen::Vector2d(parameters[0], parameters[1]) + center +
                         rotated(parameters[2], candidate - center);
        }
        continue;
      }
    }
    if (direct > best) {
      best = direct;
      bestPosition = candidate;
    }
  }
  if (!bestPosition) return std::nullopt;
  // Refinement may have drifted toward another junction, so the nearest candidate is looked up
  // anew instead of returning the one that started the search.
  const Eigen::Vector2d* nearest = &candidates.front();
  double nearestDistance = (candidates.front() - *bestPosition).squaredNorm();
  for (const Eigen::Vector2d& candidate : candidates) {
    const double d = (candidate - *bestPosition).squaredNorm();
    if (d < nearestDistance) {
      nearestDistance = d;
      nearest = &candidate;
    }
  }
  return PositionAndScore{*nearest, best};
}

// Aligns the patch from one or several starting translations and keeps the solution with the
// lowest cost. With bounded set, the solver itself is held within bound; otherwise it runs freely
// and a translation beyond bound on either axis is rejected at the end.
std::optional<PositionAndScore> alignPatch(int64_t patchSize, double beta, double bound, const CalibCamera& camera,
                                           const ImageLevelView& view, const Quad3& corners, const Patch& reference,
                                           const Eigen::Vector2d& projection,
                                           const std::optional<Eigen::Vector2d>& startOffset, double stopScore,
                                           int startsPerAxis, bool rotation, bool bounded) {
  const int n = static_cast<int>(patchSize);
  PointList grid = projectQuadGrid(n, corners, camera);
  if (!grid.allFinite()) return std::nullopt;
  Eigen::Vector2d base = projection;
  if (startOffset) {
    grid = shifted(grid, *startOffset);
    // Grid and base must shift together, since the result is computed from base with the motion
    // found for the grid.
    base += *startOffset;
  }
  const Eigen::Vector2d center = grid.row(middleIndex(patchSize)).transpose();

  double parameters[3] = {0.0, 0.0, 0.0};
  ceres::CostFunction* cost = rotation ? makeTransRotCostFunction(beta, &reference, &grid, center, &view).release()
                                       : makeTransCostFunction(beta, &reference, &grid, &view).release();
  ceres::Problem problem;
  problem.AddResidualBlock(cost, nullptr, parameters);
  if (bounded) {
    for (int a = 0; a < 2; ++a) {
      problem.SetParameterLowerBound(parameters, a, -bound);
      problem.SetParameterUpperBound(parameters, a, bound);
    }
    // The translation cost has a block of two parameters, so index 2 may be bounded only when
    // rotation is solved for.
    if (rotation) {
      problem.SetParameterLowerBound(parameters, 2, -0.1);
      problem.SetParameterUpperBound(parameters, 2, 0.1);
    }
  }
  ceres::Solver::Options options;
  options.use_nonmonotonic_steps = true;
  options.logging_type = ceres::SILENT;
  if (startsPerAxis >= 2) options.max_num_iterations = 20;

  // Starts lie on square rings around zero. With 3 starts per axis and bound 4 there are 2 rings
  // and a step of 4: first (0, 0), then the eight points with coordinates -4, 0 or 4.
  const int rings = (startsPerAxis + 1) / 2;
  const double step = startsPerAxis >= 2 ? 2.0 * bound / (startsPerAxis - 1) : 0.0;
  std::optional<std::array<double, 3>> best;
  double bestCost = 0.0;
  double bestScore = 0.0;
  bool stop = false;
  for (int j = 0; j < rings && !stop; ++j) {
    for (int a = -j; a <= j && !stop; ++a) {
      for (int d = -j; d <= j && !stop; ++d) {
        // Keeps only the border of the square, because its inner points were tried in earlier
        // rings.
        if (std::max(std::abs(a), std::abs(d)) != j) continue;
        const double tx = a * step;
        const double ty = d * step;
        if (std::abs(tx) > bound || std::abs(ty) > bound) continue;
        // The problem holds a pointer to this array and the solver writes its result there, so
        // every start must reset it.
        parameters[0] = tx;
        parameters[1] = ty;
        parameters[2] = 0.0;
        ceres::Solver::Summary summary;
        ceres::Solve(options, &problem, &summary);
        if (!summary.IsSolutionUsable()) continue;
        // Only a strictly lower cost replaces the best, so on a tie the start nearer the centre
        // wins.
        if (best && !(summary.final_cost < bestCost)) continue;
        best = std::array<double, 3>{parameters[0], parameters[1], parameters[2]};
        bestCost = summary.final_cost;
        const double* blocks[1] = {parameters};
        double residuals[3];
        // The problem owns cost by now, but the pointer stays valid as long as the problem lives.
        // The worst of the three residuals at the solution determines the score.
        cost->Evaluate(blocks, residuals, nullptr);
        bestScore = 1.0 - std::max({residuals[0], residuals[1], residuals[2]});
        // Ends the search once the score is clearly good enough: with stopScore 0.7, anything
        // above 0.8 skips the remaining starts.
        if (bestScore > stopScore + 0.1) stop = true;
      }
    }
  }
  if (!best) return std::nullopt;
  const auto& solved = *best;
  if (!bounded && (std::abs(solved[0]) > bound || std::abs(solved[1]) > bound)) return std::nullopt;
  const double score = std::clamp(bestScore, 0.0, 1.0);
  const Eigen::Vector2d translation(solved[0], solved[1]);
  // The base point need not coincide with the grid's central sample, so under rotation its
  // distance from center has to be turned as well.
  const Eigen::Vector2d position =
      rotation ? Eigen::Vector2d(translation + center + rotated(solved[2], base - center)) : Eigen::Vector2d(base + translation);
  return PositionAndScore{position, score};
}

// Returns one entry per scene slot, in scene order. A positive score is a match, 0 means no match
// or an anchor camera, and -1 a slot that was skipped and never searched.
std::vector<CameraMatch> findMatchesInScene(const MatchSearchInput& input, const VisibleScene& scene) {
  const std::size_t slots = scene.size();
  std::vector<CameraMatch> matches(slots);
  Eigen::Vector2d offset = Eigen::Vector2d::Zero();
  int misses = 0;
  int skips = 0;
  const auto noMatch = [&](CameraMatch& match, const Eigen::Vector2d& p) {
    match.position = p;
    match.score = 0.0;
    offset.setZero();
    ++misses;
    skips = 0;
  };
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(slots); ++i) {
    // After three skips one slot is searched again. If it fails, misses is back at 3 and up to
    // three more slots are skipped.
    if (misses == 3 && skips == 3) misses = 2;
    const CalibCamera& camera = scene.cameras[static_cast<std::size_t>(i)];
    const ImageLevelView& view = scene.views[static_cast<std::size_t>(i)];
    CameraMatch& match = matches[static_cast<std::size_t>(i)];
    const uint64_t cameraIndex = scene.cameraIndices[static_cast<std::size_t>(i)];
    Eigen::Vector2d p;
    if (!projectToImage(camera.internals(), camera.externals(), input.center, p, false)) {
      match.score = 0.0;
      offset.setZero();
      ++misses;
      skips = 0;
      continue;
    }
    // Reached after stepping back, when the walk returns to a slot that already matched. It is not
    // searched again but still passes on its offset.
    if (match.score > 0.0) {
      offset = match.position - p;
      misses = 0;
      skips = 0;
      continue;
    }
    // The pixel for this camera is already known. It is not reported as a match, but its distance
    // from the projection seeds the next camera.
    if (input.anchorPixels != nullptr) {
      const auto anchor = input.anchorPixels->find(cameraIndex);
      if (anchor != input.anchorPixels->end()) {
        match.score = 0.0;
        match.position = p;
        offset = anchor->second - p;
        misses = 0;
        skips = 0;
        continue;
      }
    }
    // A jump of more than 3 camera indices breaks the sequence: from 10 to 14 the offset and
    // counts are reset, from 10 to 13 they carry over.
    const bool gap = i > 0 && std::abs(static_cast<int32_t>(cameraIndex) -
                                       static_cast<int32_t>(scene.cameraIndices[static_cast<std::size_t>(i - 1)])) > 3;
    if (gap) {
      offset.setZero();
      misses = 0;
      skips = 0;
    } else if (misses == 3 && input.skipAfterMisses) {
      match.score = -1.0;
      match.position = p;
      ++skips;
      continue;
    }
    Eigen::Vector2d inputPixel;
    // The input point must land close to the patch center in this camera; otherwise the view
    // differs too much and counts as a miss.
    if (!projectToImage(camera.internals(), camera.externals(), input.inputPoint, inputPixel, false) ||
        (inputPixel - p).norm() > input.maxProjectionDrift) {
      noMatch(match, p);
      continue;
    }
    const Quad2 projected = projectCorners(input.corners, camera);
    if (!projected.allFinite() || quadArea(projected) < input.minArea) {
      noMatch(match, p);
      continue;
    }
    if (input.junctions != nullptr && !input.junctions->empty()) {
      // Junctions are keyed by image id, unlike the anchor pixels above, which are keyed by camera
      // index.
      const auto found = input.junctions->find(camera.imageId());
      if (found != input.junctions->end()) {
        const std::vector<Eigen::Vector2d> candidates = pointsWithinRadius(p, found->second, input.junctionRadius);
        const auto snapped =
            snapToJunction(input.patchSize, input.beta, camera, view, input.corners, *input.reference, candidates, p,
                           input.refineMatches, input.junctionMaxShift, input.junctionMaxRotation);
        if (snapped && snapped->second > input.minJunctionScore) {
          match.position = snapped->first;
          // The added 1.0 ranks junction matches above correlation scores, which end at 1: a
          // junction score of 0.8 is stored as 1.8.
          match.score = 1.0 + snapped->second;
          offset = snapped->first - p;
          misses = 0;
          skips = 0;
          continue;
        }
      }
    }
    if (input.forceJunctions) {
      noMatch(match, p);
      continue;
    }
    const int n = static_cast<int>(input.patchSize);
    double score = minChannelScore(*input.reference, samplePatch<double>(projectQuadGrid(n, input.corners, camera), view),
                                   input.beta);
    Eigen::Vector3d toCamera = camera.externals().position() - input.center;
    if (toCamera.squaredNorm() > 0.0) toCamera.normalize();
    // Limits refinement only. A camera seen at a steeper angle can still match with its unrefined
    // score.
    const double facing = input.normal.dot(toCamera);
    Eigen::Vector2d q = p;
    // Mode 1 polishes a match that is already good enough, with a single start at the projection
    // and with rotation. The carried offset is not used.
    if (input.refineMatches && input.refinementMode == 1 && facing >= input.cosMaxViewAngle && score > input.minScore) {
      const auto aligned = alignPatch(input.patchSize, input.beta, input.maxShift, camera, view, input.corners,
                                      *input.reference, p, std::nullopt, 0.0, 1, true, false);
      if (aligned) {
        q = aligned->first;
        score = aligned->second;
        offset = q - p;
      }
    } else if (input.refineMatches && input.refinementMode >= 2 && facing >= input.cosMaxViewAngle) {
      // From mode 2 on, the mode number is also the number of starts per axis. The search begins
      // at the offset carried from the previous camera and runs even if the direct score was poor.
      const auto aligned = alignPatch(input.patchSize, input.beta, input.maxShift, camera, view, input.corners,
                                      *input.reference, p, offset, input.minScore, input.refinementMode, false, true);
      if (aligned) {
        q = aligned->first;
        score = aligned->second;
        offset = q - p;
      }
    }
    // A NaN or infinite score must not reach the match list, so it becomes 0.
    if (!std::isfinite(score)) score = 0.0;
    if (score >= input.minScore) {
      match.position = q;
      match.score = score;
      misses = 0;
      if (skips > 0) {
        // If slots 5, 6 and 7 were skipped and slot 8 matches, i drops to 4 and the loop increment
        // resumes at 5. Slot 8 is then passed quickly because its score is already set.
        const int back = skips;
        skips = 0;
        i -= back + 1;  // search the skipped slots now
        continue;
      }
      skips = 0;
    } else {
      noMatch(match, q);
    }
  }
  return matches;
}

}  // namespace kwarel::tpautomarking
