#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>

#include "LogCapture.h"
#include "kwarel_calibration_imagerelation/GeometricRematching.h"
#include "kwarel_calibration_imagerelation/HomographyTransfer.h"
#include "kwarel_calibration_imagerelation/PointCorrespondences.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

namespace kwarel::calibration {
namespace {

using testing::LogCapture;

TEST(HomographyTransfer, PointsAndVectors) {
  EXPECT_EQ(transferPoint(Eigen::Matrix3d::Identity(), {3, 4}), Eigen::Vector2d(3, 4));
  EXPECT_EQ(transferPoint(Eigen::Vector3d(2, 2, 1).asDiagonal(), {3, 4}), Eigen::Vector2d(6, 8));
  Eigen::Matrix3d H = Eigen::Matrix3d::Identity();
  H(2, 0) = 1;
  H(2, 2) = 0;
  EXPECT_FALSE(transferPoint(H, {0, 5}).allFinite());
  EXPECT_EQ(transferVector(Eigen::Vector3d(2, 3, 4).asDiagonal(), {1, 1, 1}), Eigen::Vector3d(2, 3, 4));
}

// One image of w × h with keypoints at the given pixels and unit bearings through a centred
// pinhole of focal f.
MatchedImage makeImage(int w, int h, double f, const std::vector<Eigen::Vector2d>& pixels) {
  MatchedImage image;
  image.camera = std::make_shared<PerspectiveCamera3>(f, w / 2.0, h / 2.0, 0, 0, 0, w, h);
  for (const Eigen::Vector2d& p : pixels) {
    image.keypoints.insert(image.keypoints.end(), {float(p.x()), float(p.y()), 1.0f});
    const Eigen::Vector3d b = Eigen::Vector3d((p.x() - w / 2.0) / f, (p.y() - h / 2.0) / f, 1).normalized();
    image.bearings.insert(image.bearings.end(), {b.x(), b.y(), b.z()});
  }
  return image;
}

TEST(PointCorrespondences, BestMatchOfEachTileKeepsItsScore) {
  MatchedImagePair pair;
  // 4000 × 3000 with 50 divisions: 38 rows (37.5 rounded), so y = 2999 is in the last row.
  const std::vector<Eigen::Vector2d> pixels{{10, 10}, {20, 20}, {1000, 2999}, {4000, 100}, {-0.5, 500}, {3000, 1000}};
  pair.images[0] = makeImage(4000, 3000, 3000, pixels);
  pair.images[1] = makeImage(4000, 3000, 3000, pixels);
  pair.matches = {{0, 0, 0.8f}, {1, 1, 0.8f}, {2, 2, 0.5f}, {3, 3, 0.9f}, {4, 4, 0.4f}, {5, 5, 0.0f}};
  LogCapture log;
  const std::vector<DescriptorMatch> selected = matchedPointsDist(pair, 50);
  ASSERT_EQ(selected.size(), 6u);
  const float expected[6] = {0.8f, 0.0f, 0.5f, 0.0f, 0.4f, 0.0f};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(selected[i].score, expected[i]) << i;
  // x = W lies outside the grid in both images.
  ASSERT_EQ(log.records.size(), 2u);
  EXPECT_EQ(log.records[0].file, "matchHelper");
  EXPECT_EQ(log.records[0].level, 7);
  EXPECT_EQ(log.records[0].text.rfind("matchedPointsDist incorrect tile 50,1: cam 0 pnt 4000\n 100\n   1 dx 80 dy 78.9474 xdiv 50 ydiv 38", 0), 0u)
      << log.records[0].text;

  const PointPairSet correspondences = makePointCorrespondences(pair, 50);
  EXPECT_EQ(correspondences.pairs.size(), 6u);
  EXPECT_EQ(correspondences.weightedCount, 3u);
  EXPECT_EQ(correspondences.pairs[2].weight, 0.5);

  // A zero bearing gives no pair; an empty list nothing at all.
  pair.images[0].bearings[0] = pair.images[0].bearings[1] = pair.images[0].bearings[2] = 0.0;
  EXPECT_EQ(makePointCorrespondences(pair, 50).pairs.size(), 5u);
  pair.matches.clear();
  const PointPairSet none = makePointCorrespondences(pair, 0);
  EXPECT_TRUE(none.pairs.empty());
  EXPECT_EQ(none.weightedCount, 0u);
}

TEST(PointCorrespondences, MatchWinningInOneImageOnlyKeepsItsScore) {
  MatchedImagePair pair;
  pair.images[0] = makeImage(3000, 4000, 2000, {{10, 10}, {20, 20}});
  pair.images[1] = makeImage(3000, 4000, 2000, {{10, 10}, {2000, 3000}});
  pair.matches = {{0, 0, 0.9f}, {1, 1, 0.5f}};
  const auto selected = matchedPointsDist(pair, 0);
  EXPECT_EQ(selected[0].score, 0.9f);
  EXPECT_EQ(selected[1].score, 0.5f);
}

TEST(PointCorrespondences, KeypointFarBeyondTheIntegerRangeIsLoggedOutsideTheGrid) {
  MatchedImagePair pair;
  const std::vector<Eigen::Vector2d> pixels{{10, 10}, {1e12, 1e12}};
  pair.images[0] = makeImage(4000, 3000, 3000, pixels);
  pair.images[1] = makeImage(4000, 3000, 3000, pixels);
  pair.matches = {{0, 0, 0.9f}, {1, 1, 0.7f}};
  LogCapture log;
  const auto selected = matchedPointsDist(pair, 50);
  EXPECT_EQ(selected[0].score, 0.9f);
  EXPECT_EQ(selected[1].score, 0.0f);
  ASSERT_EQ(log.records.size(), 2u);
  EXPECT_EQ(log.records[0].text.rfind("matchedPointsDist incorrect tile 2147483647,2147483647: cam 0", 0), 0u)
      << log.records[0].text;
}

// Random binary descriptors, the same row for corresponding keypoints of both images.
std::shared_ptr<DescMat> descriptors(const std::vector<int>& ids) {
  auto d = std::make_shared<DescMat>(static_cast<std::int64_t>(ids.size()), 0);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    std::mt19937_64 rng(1000 + ids[i]);
    d->row(static_cast<std::int64_t>(i))[0] = rng();
    d->row(static_cast<std::int64_t>(i))[1] = rng();
  }
  return d;
}

struct Scene {
  MatchedImagePair pair;
  std::vector<int> truth;  // keypoint of image 1 for each keypoint of image 0
};

// Image 1 sees image 0 shifted by (30, −20) px, which the homography on normalised points states.
Scene shiftedScene(std::size_t count) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> ux(100, 3900), uy(100, 2900);
  std::vector<Eigen::Vector2d> p0, p1(count);
  std::vector<int> ids0, ids1(count);
  std::vector<int> order(count);
  for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<int>(count - 1 - i);
  for (std::size_t i = 0; i < count; ++i) {
    p0.emplace_back(ux(rng), uy(rng));
    ids0.push_back(static_cast<int>(i));
    p1[order[i]] = p0.back() + Eigen::Vector2d(30, -20);
    ids1[order[i]] = static_cast<int>(i);
  }
  Scene s;
  s.pair.images[0] = makeImage(4000, 3000, 3000, p0);
  s.pair.images[1] = makeImage(4000, 3000, 3000, p1);
  s.pair.images[0].descriptors = descriptors(ids0);
  s.pair.images[1].descriptors = descriptors(ids1);
  s.truth = order;
  return s;
}

Eigen::Matrix3d shiftHomography() {
  Eigen::Matrix3d H = Eigen::Matrix3d::Identity();
  H(0, 2) = 30.0 / 3000;
  H(1, 2) = -20.0 / 3000;
  return H;
}

// The fitted homography relation of the pair with the given inliers and status.
TwoImageRelationHomography homographyRelation(const Eigen::Matrix3d& H, const std::vector<std::uint64_t>& inliers,
                                              std::int32_t status = RelationValid) {
  return TwoImageRelationHomography(0, 1, H, {}, inliers.size(), inliers, {}, status);
}

TEST(GeometricRematching, HomographyFindsEveryCorrespondenceOneToOne) {
  Scene s = shiftedScene(200);
  s.pair.matches = {{0, static_cast<std::uint32_t>(s.truth[0]), 1.0f},
                    {1, static_cast<std::uint32_t>(s.truth[1]), 1.0f},
                    {1, 3, 1.0f}};
  DescMatcherLeftRight matcher;
  const auto before = s.pair.matches;
  // A relation that is not valid, whatever it holds, leaves the list as it was.
  for (std::int32_t status : {RelationNotEstimated, RelationEstimationFailed, RelationNoPlausibleDecomposition}) {
    rematchGeometricHomography(s.pair, matcher, homographyRelation(shiftHomography(), {0}, status), 4.0);
    ASSERT_EQ(s.pair.matches.size(), before.size()) << status;
    for (std::size_t k = 0; k < before.size(); ++k) {
      EXPECT_EQ(s.pair.matches[k].first, before[k].first) << status;
      EXPECT_EQ(s.pair.matches[k].second, before[k].second) << status;
    }
  }

  rematchGeometricHomography(s.pair, matcher, homographyRelation(shiftHomography(), {0, 1, 2}), 4.0);
  std::set<std::uint32_t> firsts, seconds;
  for (const DescriptorMatch& m : s.pair.matches) {
    EXPECT_TRUE(firsts.insert(m.first).second) << m.first;
    EXPECT_TRUE(seconds.insert(m.second).second) << m.second;
  }
  // Every keypoint found its partner; of (1, truth) and (1, 3) the homography kept the first.
  EXPECT_EQ(s.pair.matches.size(), 200u);
  for (const DescriptorMatch& m : s.pair.matches) EXPECT_EQ(static_cast<int>(m.second), s.truth[m.first]) << m.first;
}

// Three keypoints of image 0 and their partners in image 1 shifted by (30, −20) px; keypoint 0 is
// the anchor the relation keeps. Partner k differs from its query by `flipped[k]` bits.
Scene threePartners(const std::array<int, 3>& flipped) {
  const std::vector<Eigen::Vector2d> p0{{1000, 1000}, {2000, 1500}, {2500, 500}};
  std::vector<Eigen::Vector2d> p1;
  for (const Eigen::Vector2d& p : p0) p1.push_back(p + Eigen::Vector2d(30, -20));
  Scene s;
  s.pair.images[0] = makeImage(4000, 3000, 3000, p0);
  s.pair.images[1] = makeImage(4000, 3000, 3000, p1);
  s.pair.images[0].descriptors = descriptors({0, 1, 2});
  s.pair.images[1].descriptors = descriptors({0, 1, 2});
  for (std::int64_t k = 0; k < 3; ++k)
    s.pair.images[1].descriptors->row(k)[0] ^= (std::uint64_t{1} << flipped[static_cast<std::size_t>(k)]) - 1;
  s.pair.matches = {{0, 0, 1.0f}};
  s.truth = {0, 1, 2};
  return s;
}

std::unique_ptr<IDescriptorMatcher> binaryDistanceFractionMatcher() {
  auto matcher = createDescriptorMatcher("DistFrac");
  setDistFracParameters(*matcher, std::int32_t{50}, 0.8f, false);
  return matcher;
}

TEST(GeometricRematching, HomographyRefusesAFarDescriptorAtTheTransferredPosition) {
  // Keypoint 1's only candidate sits exactly at its transfer but lies 60 bits away (the bound is
  // 50); keypoint 2's candidate lies 10 bits away.
  Scene s = threePartners({0, 60, 10});
  const auto matcher = binaryDistanceFractionMatcher();
  rematchGeometricHomography(s.pair, *matcher, homographyRelation(shiftHomography(), {0}), 4.0);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
  for (const DescriptorMatch& m : s.pair.matches) found.emplace_back(m.first, m.second);
  std::sort(found.begin(), found.end());
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> expected{{0, 0}, {2, 2}};
  EXPECT_EQ(found, expected);
}

TEST(GeometricRematching, HomographyLetsOnlyOneQueryTakeAKeypoint) {
  // Keypoints 1 and 3 of image 0 lie 2 px apart, carry the same descriptor and both have image
  // 1's keypoint 1 within the radius: the one nearer its transfer keeps it.
  Scene s = threePartners({0, 0, 0});
  const std::vector<Eigen::Vector2d> p0{{1000, 1000}, {2000, 1500}, {2500, 500}, {2002, 1500}};
  MatchedImage image0 = makeImage(4000, 3000, 3000, p0);
  image0.descriptors = descriptors({0, 1, 2, 1});
  s.pair.images[0] = image0;
  const auto matcher = binaryDistanceFractionMatcher();
  rematchGeometricHomography(s.pair, *matcher, homographyRelation(shiftHomography(), {0}), 4.0);
  std::set<std::uint32_t> firsts, seconds;
  for (const DescriptorMatch& m : s.pair.matches) {
    EXPECT_TRUE(firsts.insert(m.first).second) << m.first;
    EXPECT_TRUE(seconds.insert(m.second).second) << m.second;
    EXPECT_EQ(static_cast<int>(m.second), s.truth[m.first < 3 ? m.first : 1]) << m.first;
  }
  EXPECT_EQ(firsts, (std::set<std::uint32_t>{0, 1, 2}));
}

TEST(GeometricRematching, TriangleNeighbourhoodsAddMatchesAroundAnchors) {
  Scene s = shiftedScene(300);
  for (std::uint32_t i = 0; i < 300; i += 15) s.pair.matches.push_back({i, static_cast<std::uint32_t>(s.truth[i]), 1.0f});
  s.pair.matches.push_back({7, 9, 0.3f});  // not an inlier: dropped
  TwoImageRelationEssentialMatrix relation;
  relation.status = RelationValid;
  for (std::uint64_t k = 0; k + 1 < s.pair.matches.size(); ++k) relation.inliers.push_back(k);
  DescMatcherLeftRight matcher;
  MatchedImagePair copy = s.pair;
  rematchGeometric(s.pair, matcher, relation);
  EXPECT_GT(s.pair.matches.size(), 200u);
  for (std::size_t k = 1; k < s.pair.matches.size(); ++k) {
    const auto& a = s.pair.matches[k - 1];
    const auto& b = s.pair.matches[k];
    EXPECT_TRUE(a.first < b.first || (a.first == b.first && a.second < b.second)) << k;
  }
  std::size_t correct = 0;
  for (const DescriptorMatch& m : s.pair.matches) correct += static_cast<int>(m.second) == s.truth[m.first];
  EXPECT_EQ(correct, s.pair.matches.size());
  rematchGeometric(copy, matcher, relation);  // the same result again
  ASSERT_EQ(copy.matches.size(), s.pair.matches.size());

  TwoImageRelationEssentialMatrix empty;
  empty.status = RelationValid;
  rematchGeometric(copy, matcher, empty);
  EXPECT_TRUE(copy.matches.empty());
}

}  // namespace
}  // namespace kwarel::calibration
