#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "kwarel_calibration_tpautomarking/PatchOptimization.h"
#include "kwarel_calibration_tpautomarking/VisibleScene.h"

namespace kwarel::tpautomarking {

// score 0: no match; -1: skipped; (0, 1]: correlation match; 1 + s: snapped to a junction.
struct CameraMatch {
  Eigen::Vector2d position = Eigen::Vector2d::Zero();
  double score = 0.0;
};

using PositionAndScore = std::pair<Eigen::Vector2d, double>;

// What the search reads besides the scene: settings, the optimised patch and the tie point.
struct MatchSearchInput {
  bool refineMatches = true;
  int64_t patchSize = 11;
  double beta = 0.015625;
  double minScore = 0.7;
  double maxShift = 16.0;
  double cosMaxViewAngle = 0.0;
  double minArea = 12.0;
  int32_t refinementMode = 1;
  bool skipAfterMisses = false;
  bool forceJunctions = false;
  float junctionRadius = 20.0F;
  double minJunctionScore = 0.5;
  double junctionMaxShift = 2.0;
  double junctionMaxRotation = 0.1;
  double maxProjectionDrift = 20.0;

  Quad3 corners = Quad3::Zero();
  Eigen::Vector3d center = Eigen::Vector3d::Zero();
  Eigen::Vector3d normal = Eigen::Vector3d::Zero();
  const Patch* reference = nullptr;
  const std::unordered_map<uint64_t, Eigen::Vector2d>* anchorPixels = nullptr;
  const JunctionMap* junctions = nullptr;
  Eigen::Vector3d inputPoint = Eigen::Vector3d::Zero();
};

std::vector<CameraMatch> findMatchesInScene(const MatchSearchInput& input, const VisibleScene& scene);

// The junction candidate where the patch correlates best, with that score; always one of the
// candidates.
std::optional<PositionAndScore> snapToJunction(int64_t patchSize, double beta, const CalibCamera& camera,
                                               const ImageLevelView& view, const Quad3& corners,
                                               const Patch& reference, const std::vector<Eigen::Vector2d>& candidates,
                                               const Eigen::Vector2d& projection, bool refine, double maxShift,
                                               double maxRotation);

// Aligns the projected patch in the image by translation (and rotation) from one or a grid of
// starts; the score is the smallest channel correlation at the solution.
std::optional<PositionAndScore> alignPatch(int64_t patchSize, double beta, double bound, const CalibCamera& camera,
                                           const ImageLevelView& view, const Quad3& corners, const Patch& reference,
                                           const Eigen::Vector2d& projection,
                                           const std::optional<Eigen::Vector2d>& startOffset, double stopScore,
                                           int startsPerAxis, bool rotation, bool bounded);

}  // namespace kwarel::tpautomarking
