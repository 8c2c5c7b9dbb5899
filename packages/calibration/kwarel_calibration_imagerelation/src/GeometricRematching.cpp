/*
 * Searches for new matches of an image pair close to where a known two-image relation expects
 * them. Both entry points leave the pair alone if the relation is not valid; otherwise they first
 * cut its matches down to the inliers, then let the matcher compare small groups of descriptor
 * rows and append what it finds. With an essential matrix the groups come from triangles between
 * inlier keypoints, with a homography from the distance to the transferred point. Each ends by
 * clearing up the repeated pairs that overlapping searches produce.
 */
#include "kwarel_calibration_imagerelation/GeometricRematching.h"

#include <memory>
#include <Eigen/LU>
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/random/mersenne_twister.hpp>
#include <boost/random/normal_distribution.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

#include "kwarel_calibration_imagerelation/HomographyTransfer.h"
#include "kwarel_calibration_types/PointTriangulation.h"
#include "kwarel_calibration_types/Triangulation2d.h"

namespace kwarel::calibration {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using BoxPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using Box = bg::model::box<BoxPoint>;
using IndexedPoint = std::pair<BoxPoint, std::uint32_t>;

constexpr double kBoxMargin = 0.005;
constexpr int kBorderSteps = 100;
// Only a reservation, which the vector may outgrow. The step follows the shorter side of the box,
// so a box of 2 by 1 takes about 200 steps along x and 100 along y, with two points each: about
// 600.
constexpr std::size_t kBorderRoom = 400;
// The standard deviation is a fifth of kBoxMargin, so a jittered border point rarely reaches the
// anchors' own bounding box.
constexpr double kBorderJitter = 0.001;
constexpr double kNearlyZero = 1e-10;

// An index out of range makes at() throw before pair.matches is replaced, so the old matches
// survive. Inliers keep the order of the index list.
void keepInliers(MatchedImagePair& pair, const std::vector<std::uint64_t>& indices) {
  std::vector<DescriptorMatch> inliers;
  inliers.reserve(indices.size());
  for (std::uint64_t index : indices) inliers.push_back(pair.matches.at(index));
  pair.matches = std::move(inliers);
}

void appendSubsetMatches(MatchedImagePair& pair, IDescriptorMatcher& matcher, const std::vector<std::uint32_t>& rows0,
                         const std::vector<std::uint32_t>& rows1) {
  if (rows0.empty() || rows1.empty()) return;
  std::vector<DescriptorMatch> found =
      matcher.matchSubsets(*pair.images[0].descriptors, *pair.images[1].descriptors, rows0, rows1);
  // The matcher saw only the listed rows. Entries of pair.matches index the whole image, so the
  // indices must be mapped through the row lists before they are added.
  remapFeatureIndices(found, rows0, rows1);
  pair.matches.insert(pair.matches.end(), found.begin(), found.end());
}

Eigen::Vector3d bearing(const MatchedImage& image, std::size_t k) {
  return {image.bearings[3 * k], image.bearings[3 * k + 1], image.bearings[3 * k + 2]};
}

// Callers divide by z, so directions at or behind the image plane are refused. A NaN in z fails
// the comparison too.
bool usable(const Eigen::Vector3d& b) { return !isZeroVector(b) && b.z() > kNearlyZero; }

// A normalised image point in pixel units of the camera.
Eigen::Vector2d scaled(const AbstractCamera& camera, const Eigen::Vector2d& q) {
  // The scale is looked up by the squared radius, not by the radius.
  return camera.pixelScale(q.squaredNorm()) * q;
}

}  // namespace

// Of the relation only the validity and the inlier list are used; the matrix itself plays no part.
// Every inlier serves as an anchor, and keypoints that fall into a triangle touching the anchor in
// both images are matched against each other.
void rematchGeometric(MatchedImagePair& pair, IDescriptorMatcher& matcher,
                      const TwoImageRelationEssentialMatrix& relation) {
  if (!relation.isValid()) return;
  keepInliers(pair, relation.inliers);
  // Fixed before any match is appended: the anchor number indexes the neighbourhood lists, while
  // pair.matches grows in the loop that reads them.
  const std::size_t anchors = pair.matches.size();
  std::vector<std::vector<std::uint32_t>> neighbourhoods[2] = {std::vector<std::vector<std::uint32_t>>(anchors),
                                                               std::vector<std::vector<std::uint32_t>>(anchors)};
  boost::random::mt19937 generator;  // default seed: the same border on every call
  boost::random::normal_distribution<double> jitter(0.0, kBorderJitter);
  std::vector<Eigen::Vector2d> points;
  points.reserve(anchors + kBorderRoom);

  for (int i = 0; i < 2; ++i) {
    const MatchedImage& image = pair.images[i];
    points.clear();
    std::vector<std::int64_t> anchorOfVertex;
    // Inverted limits, so that the first finite keypoint sets both ends of each range.
    double minX = std::numeric_limits<double>::max(), maxX = -std::numeric_limits<double>::max();
    double minY = minX, maxY = maxX;
    for (std::size_t j = 0; j < anchors; ++j) {
      const std::uint32_t k = i == 0 ? pair.matches[j].first : pair.matches[j].second;
      const float x = image.keypoints[3 * k], y = image.keypoints[3 * k + 1], z = image.keypoints[3 * k + 2];
      if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) continue;
      points.emplace_back(x, y);
      // Skipped keypoints make vertex and anchor numbers drift apart. If anchor 1 is not finite,
      // vertex 1 belongs to anchor 2, and this table leads back to it.
      anchorOfVertex.push_back(static_cast<std::int64_t>(j));
      minX = std::min(minX, double(x));
      maxX = std::max(maxX, double(x));
      minY = std::min(minY, double(y));
      maxY = std::max(maxY, double(y));
    }
    minX -= kBoxMargin;
    maxX += kBoxMargin;
    minY -= kBoxMargin;
    maxY += kBoxMargin;
    const double step = std::min((maxX - minX) / kBorderSteps, (maxY - minY) / kBorderSteps);
    // Without anchors there is no box to border. A zero step (coordinates so large that the margin
    // is lost in rounding) would never end the border loops.
    if (!points.empty() && step > 0) {
      // Border points go in after all anchors, so a vertex number at or beyond
      // anchorOfVertex.size() marks the border. The ring encloses the anchors, which gives
      // keypoints outside their convex hull a triangle as well.
      for (double t = minX; t <= maxX; t += step) {
        for (double y : {minY, maxY}) {
          const double jx = jitter(generator);
          const double jy = jitter(generator);
          points.emplace_back(t + jx, y + jy);
        }
      }
      for (double y = minY; y <= maxY; y += step) {
        for (double x : {minX, maxX}) {
          const double jx = jitter(generator);
          const double jy = jitter(generator);
          points.emplace_back(x + jx, y + jy);
        }
      }
    }
    // An empty triangulation locates nothing: no keypoint of this image gets a neighbourhood.
    if (points.empty()) continue;
    Triangulation2d triangulation = kwarel::calibration::create();
    insertPoints(triangulation, points);
    for (std::size_t k = 0; k < image.keypointCount(); ++k) {
      const float x = image.keypoints[3 * k], y = image.keypoints[3 * k + 1], z = image.keypoints[3 * k + 2];
      if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) continue;
      std::int32_t corners[3];
      if (!locateTriangle(triangulation, x, y, corners)) continue;
      // A keypoint joins the list of each anchor at a corner of its triangle, up to three, so the
      // same pair can be found through several anchors.
      for (std::int32_t vertex : corners) {
        if (vertex < 0 || static_cast<std::size_t>(vertex) >= anchorOfVertex.size()) continue;  // border
        neighbourhoods[i][static_cast<std::size_t>(anchorOfVertex[static_cast<std::size_t>(vertex)])].push_back(
            static_cast<std::uint32_t>(k));
      }
    }
  }

  for (std::size_t j = 0; j < anchors; ++j) appendSubsetMatches(pair, matcher, neighbourhoods[0][j], neighbourhoods[1][j]);
  // std::unique drops only adjacent equals, so the sort has to come first. The pairs (3,8), (3,5),
  // (3,8) become (3,5), (3,8): a keypoint may keep several partners here.
  std::sort(pair.matches.begin(), pair.matches.end(), [](const DescriptorMatch& a, const DescriptorMatch& b) {
    return a.first != b.first ? a.first < b.first : a.second < b.second;
  });
  pair.matches.erase(std::unique(pair.matches.begin(), pair.matches.end(),
                                 [](const DescriptorMatch& a, const DescriptorMatch& b) {
                                   return a.first == b.first && a.second == b.second;
                                 }),
                     pair.matches.end());
}

// Candidates for a keypoint of image 0 are the keypoints of image 1 whose transfer errors in both
// directions, taken together, stay below the radius.
void rematchGeometricHomography(MatchedImagePair& pair, IDescriptorMatcher& matcher,
                                const TwoImageRelationHomography& relation, double radius) {
  if (!relation.isValid()) return;
  keepInliers(pair, relation.inliers);
  const Eigen::Matrix3d& H = relation.homography;
  // Eigen inverts a 3 × 3 matrix by cofactors, without a singularity test.
  const Eigen::Matrix3d Hinv = H.inverse();
  const MatchedImage& image0 = pair.images[0];
  const MatchedImage& image1 = pair.images[1];
  const double nan = std::numeric_limits<double>::quiet_NaN();

  const std::size_t count1 = image1.keypointCount();
  // P holds the keypoints of image 1 in their own pixel units, B the same points carried into
  // image 0 by the inverse homography. Computing both once spares the loop over image 0 the
  // repeated transfers.
  std::vector<Eigen::Vector2d> P(count1, Eigen::Vector2d(nan, nan)), B(count1, Eigen::Vector2d(nan, nan));
  std::vector<IndexedPoint> indexed;
  indexed.reserve(count1);
  for (std::size_t j = 0; j < count1; ++j) {
    const Eigen::Vector3d b = bearing(image1, j);
    if (!usable(b)) continue;
    const Eigen::Vector2d p(b.x() / b.z(), b.y() / b.z());
    P[j] = scaled(*image1.camera, p);
    B[j] = scaled(*image0.camera, transferPoint(Hinv, p));
    // Unusable keypoints would never pass the distance test: they are left out of the index.
    if (P[j].allFinite()) indexed.emplace_back(BoxPoint(P[j].x(), P[j].y()), static_cast<std::uint32_t>(j));
  }
  const bgi::rtree<IndexedPoint, bgi::quadratic<16>> tree(indexed.begin(), indexed.end());

  // The row number also selects the bearing, so descriptor rows and bearings of image 0 must run
  // in the same order.
  const std::size_t count0 = static_cast<std::size_t>(image0.descriptors->rows);
  const double r2 = radius * radius;
  for (std::size_t i = 0; i < count0; ++i) {
    const Eigen::Vector3d b = bearing(image0, i);
    if (!usable(b)) continue;
    const Eigen::Vector2d p0(b.x() / b.z(), b.y() / b.z());
    const Eigen::Vector2d a = scaled(*image0.camera, p0);
    const Eigen::Vector2d u = scaled(*image1.camera, transferPoint(H, p0));
    // A transfer that is not finite has no candidate (the distance test fails for it) and would
    // hand the index a box of NaN corners.
    if (!u.allFinite()) continue;
    std::vector<IndexedPoint> hits;
    // The box only narrows the search. It loses no candidate, because a point farther than the
    // radius along either axis already exceeds the limit tested below.
    tree.query(bgi::intersects(Box(BoxPoint(u.x() - radius, u.y() - radius), BoxPoint(u.x() + radius, u.y() + radius))),
               std::back_inserter(hits));
    std::vector<std::uint32_t> candidates;
    for (const IndexedPoint& hit : hits) {
      const std::uint32_t j = hit.second;
      // The squared errors of both images add up. With a radius of 4, errors of 3 and 2 give 13 <
      // 16 and pass, while 3 and 3 give 18 and fail. A NaN in B[j] makes the comparison false.
      if ((P[j] - u).squaredNorm() + (a - B[j]).squaredNorm() < r2) candidates.push_back(j);
    }
    if (!candidates.empty()) appendSubsetMatches(pair, matcher, {static_cast<std::uint32_t>(i)}, candidates);
  }

  // One-to-one again: of the partners offered to one keypoint, the one nearest its transfer stays.
  struct Conflict {
    std::set<std::uint32_t> candidates;
    std::size_t position = 0;
  };
  std::map<std::uint32_t, Conflict> byFirst, bySecond;
  std::vector<DescriptorMatch> kept;
  kept.reserve(pair.matches.size());
  // While this loop runs, no two entries of kept share an index on either side, since a match is
  // added only if it clashes with none. Inliers stand at the front of pair.matches and so enter
  // before the new finds.
  for (const DescriptorMatch& m : pair.matches) {
    auto clash = std::find_if(kept.begin(), kept.end(), [&](const DescriptorMatch& k) {
      return k.first == m.first || k.second == m.second;
    });
    if (clash == kept.end()) {
      kept.push_back(m);
      continue;
    }
    // An exact repeat offers no new partner, so it opens no conflict.
    if (clash->first == m.first && clash->second == m.second) continue;
    const std::size_t position = static_cast<std::size_t>(clash - kept.begin());
    if (clash->first == m.first) {
      Conflict& c = byFirst[m.first];
      // Both the kept partner and the rejected one compete. With (3,8) kept and (3,5) arriving,
      // byFirst[3] holds {5, 8}.
      c.candidates.insert({clash->second, m.second});
      c.position = position;
    } else {
      Conflict& c = bySecond[m.second];
      c.candidates.insert({clash->first, m.first});
      c.position = position;
    }
  }
  const auto nearest = [](const Eigen::Vector3d& v, const MatchedImage& other, const std::set<std::uint32_t>& candidates,
                          std::uint32_t fallback) {
    std::uint32_t best = fallback;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (std::uint32_t c : candidates) {
      // Starting from infinity with a strict comparison, a NaN distance never wins. The set runs
      // in ascending order, so the lowest index wins a tie.
      const double d = (bearing(other, c) - v).squaredNorm();
      if (d < bestDistance) {
        bestDistance = d;
        best = c;
      }
    }
    return best;  // no finite distance: the kept partner stays
  };
  // Replacement waits until all matches are read, because the clash search above relies on the
  // partners first stored in kept. Here the keypoint of image 0 is fixed and its partner in image
  // 1 is chosen.
  for (const auto& [index, conflict] : byFirst) {
    Eigen::Vector3d v = transferVector(H, bearing(image0, index));
    v *= image1.camera->pixelScale(v.squaredNorm());
    kept[conflict.position].second = nearest(v, image1, conflict.candidates, kept[conflict.position].second);
  }
  // The mirrored case: the keypoint of image 1 is fixed, so it is carried back by the inverse
  // homography and compared with bearings of image 0.
  for (const auto& [index, conflict] : bySecond) {
    Eigen::Vector3d v = transferVector(Hinv, bearing(image1, index));
    v *= image0.camera->pixelScale(v.squaredNorm());
    kept[conflict.position].first = nearest(v, image0, conflict.candidates, kept[conflict.position].first);
  }
  pair.matches = std::move(kept);
}

}  // namespace kwarel::calibration
