/*
 * Thins out feature matches so that they spread evenly over both images, then turns them into
 * weighted bearing pairs. Each image is covered by a grid in which the best-scoring match of a
 * tile wins. A match that wins in neither image keeps its place but has its score set to zero, and
 * that score becomes the pair's weight.
 */
#include "kwarel_calibration_imagerelation/PointCorrespondences.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kwarel_calibration_ioutils/CalibrationLog.h"
#include "kwarel_calibration_types/PointTriangulation.h"

namespace kwarel::calibration {

namespace {

constexpr std::uint64_t kMinDivisions = 10;

Eigen::Vector3d bearing(const MatchedImage& image, std::uint32_t k) {
  return {image.bearings[3 * k], image.bearings[3 * k + 1], image.bearings[3 * k + 2]};
}

// A score of zero marks an empty tile, so the default match index 0 is not counted as a win.
struct Cell {
  std::int32_t match = 0;
  float score = 0.0f;
};

// Truncates toward zero; a corrupt keypoint far beyond the 32-bit range (or NaN) would make the
// plain conversion undefined, so it saturates and falls outside the grid like any stray point.
std::int32_t tileIndex(double v) {
  // The negated comparison is also true for NaN, which therefore ends up as a negative index.
  if (!(v > static_cast<double>(std::numeric_limits<std::int32_t>::min()))) return std::numeric_limits<std::int32_t>::min();
  if (v >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::vector<DescriptorMatch> matchedPointsDist(const MatchedImagePair& pair, std::uint64_t requested) {
  const std::vector<DescriptorMatch>& matches = pair.matches;
  if (matches.empty()) return {};
  const std::uint64_t xdiv = std::max(requested, kMinDivisions);
  std::vector<std::uint8_t> wins(matches.size(), 0);
  for (int t = 0; t < 2; ++t) {
    const MatchedImage& image = pair.images[t];
    const double W = image.camera->width();
    const double H = image.camera->height();
    // The row count follows the image shape so that tiles are nearly square. At 4000 x 3000 with 5
    // requested, xdiv is raised to 10, 7.5 rows round to 8, and tiles measure 400 x 375.
    const double rows = static_cast<double>(xdiv) * H / W;
    const auto ydiv = static_cast<std::uint64_t>(rows >= 0 ? rows + 0.5 : rows - 0.5);
    const double dx = W / static_cast<double>(xdiv);
    const double dy = H / static_cast<double>(ydiv);
    std::vector<Cell> grid(xdiv * ydiv);
    for (std::size_t i = 0; i < matches.size(); ++i) {
      const std::uint32_t k = t == 0 ? matches[i].first : matches[i].second;
      // Such a match cannot win in this image but may still win in the other.
      if (!bearing(image, k).allFinite()) continue;
      const double x = image.keypoints[3 * k], y = image.keypoints[3 * k + 1];
      const std::int32_t I = tileIndex(x / dx);
      const std::int32_t J = tileIndex(y / dy);
      if (I >= 0 && static_cast<std::uint64_t>(I) < xdiv && J >= 0 && static_cast<std::uint64_t>(J) < ydiv) {
        Cell& cell = grid[static_cast<std::size_t>(J) * xdiv + static_cast<std::size_t>(I)];
        // The strict comparison keeps the earlier match on a tie and shuts out scores of zero or
        // less.
        if (matches[i].score > cell.score) cell = {static_cast<std::int32_t>(i), matches[i].score};
      } else {
        const Eigen::Vector3d point(image.keypoints[3 * k], image.keypoints[3 * k + 1], image.keypoints[3 * k + 2]);
        logError().setLocation(SourceLocation("matchHelper", __LINE__))
            << "matchedPointsDist incorrect tile " << I << "," << J << ": cam " << t << " pnt " << point << " dx "
            << dx << " dy " << dy << " xdiv " << xdiv << " ydiv " << ydiv;
      }
    }
    for (const Cell& cell : grid)
      if (cell.score != 0.0f) ++wins[static_cast<std::size_t>(cell.match)];
  }
  // Order and length stay those of the input, so an index still refers to the same match.
  std::vector<DescriptorMatch> result = matches;
  for (std::size_t i = 0; i < result.size(); ++i)
    if (wins[i] == 0) result[i].score = 0.0f;
  return result;
}

PointCorrespondences makePointCorrespondences(const MatchedImagePair& pair, std::uint64_t requested) {
  const std::vector<DescriptorMatch> selected = matchedPointsDist(pair, requested);
  PointPairSet result;
  result.pairs.reserve(selected.size());
  for (const DescriptorMatch& m : selected) {
    const Eigen::Vector3d b0 = bearing(pair.images[0], m.first);
    const Eigen::Vector3d b1 = bearing(pair.images[1], m.second);
    // Dropping pairs here means that positions in the result need not line up with those in
    // pair.matches.
    if (isZeroVector(b0) || isZeroVector(b1)) continue;
    result.pairs.emplace_back(b0, b1, static_cast<double>(m.score));
    // Zero-weight pairs stay in the list, so weightedCount can be smaller than its size.
    if (result.pairs.back().weight != 0.0) ++result.weightedCount;
  }
  return result;
}

}  // namespace kwarel::calibration
