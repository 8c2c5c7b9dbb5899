/*
 * Tests homography estimation between two images, from sampling and direct fit through error
 * scoring to the full relation with its decomposed motions. The relation test runs on a synthetic
 * planar scene with planted outliers and compares the result with OpenCV and with the known
 * motion. The estimator tests use hand-sized point sets whose symmetric pixel errors can be worked
 * out on paper: a pair's error is the sum of the squared pixel residuals in both images, and pairs
 * below the squared threshold are inliers. Others fix what happens to invalid matrices, unusable
 * points and implausible plane normals.
 */
#include <gtest/gtest.h>

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <cmath>
#include <limits>
#include <numeric>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include "LogCapture.h"
#include "TwoViewScene.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationHomography.h"

namespace kwarel::calibration {
namespace {

using testing::TwoViewScene;
using testing::makeTwoViewScene;
using testing::rotationAngleDegrees;

// Homogeneous normalised points instead of unit bearings.
PointPairSet planarPairs(const TwoViewScene& scene) {
  // Pairs are added in scene order, outliers included and all with weight 1, so an inlier index
  // can be looked up directly in the scene's outlier flags.
  PointPairSet set;
  for (std::size_t i = 0; i < scene.first.size(); ++i)
    set.add({scene.first[i].homogeneous(), scene.second[i].homogeneous(), 1.0});
  return set;
}

TEST(TwoImageRelationHomography, PlanarSceneGivesTheHomographyAndAPlausibleMotion) {
  const TwoViewScene scene = makeTwoViewScene(400, 0.3, 17, 0.0);
  const PointPairSet pairs = planarPairs(scene);
  const CameraRanges ranges(scene.camera);
  TwoImageRelationHomography relation;
  // The last argument switches the decomposition off, so a valid relation may still have no
  // solutions.
  ASSERT_EQ(relation.estimate(pairs, {2, 5}, ranges, ranges, 2.0, false), RelationValid);
  EXPECT_EQ(relation.solutionCount(), 0u);
  const Eigen::Matrix3d undecomposed = relation.homography;
  std::size_t planted = 0, good = 0;
  // Counts each inlier as planted outlier or true match. A few outliers may fall within the
  // threshold by chance, hence the limit of 3 below instead of 0.
  for (const std::uint64_t i : relation.inliers) (scene.outlier[i] ? planted : good)++;
  EXPECT_LE(planted, 3u);
  EXPECT_GE(good, static_cast<std::size_t>(std::count(scene.outlier.begin(), scene.outlier.end(), false)) * 9 / 10);

  std::vector<cv::Point2d> p1, p2;
  for (std::size_t i = 0; i < scene.first.size(); ++i) {
    p1.emplace_back(scene.first[i].x(), scene.first[i].y());
    p2.emplace_back(scene.second[i].x(), scene.second[i].y());
  }
  for (const int method : {cv::RANSAC, cv::LMEDS}) {
    Eigen::Matrix3d theirs;
    // OpenCV works here on normalised coordinates, so the threshold of 2 pixels is divided by the
    // focal length.
    cv::cv2eigen(cv::findHomography(p1, p2, method, 2.0 / testing::kSceneFocal), theirs);
    // Same transfer within a pixel over the image.
    for (const Eigen::Vector2d& p : scene.first) {
      // A homography is defined only up to scale, so the transferred points are compared, not the
      // matrix entries.
      const Eigen::Vector2d a = (undecomposed * p.homogeneous()).hnormalized();
      const Eigen::Vector2d b = (theirs * p.homogeneous()).hnormalized();
      EXPECT_LT((a - b).norm() * testing::kSceneFocal, 1.0) << method;
    }
  }

  TwoImageRelationHomography decomposed;
  ASSERT_EQ(decomposed.estimate(pairs, {2, 5}, ranges, ranges, 2.0, true), RelationValid);
  ASSERT_GE(decomposed.solutionCount(), 1u);
  bool found = false;
  for (std::size_t k = 0; k < decomposed.solutionCount(); ++k) {
    const Eigen::Matrix3d R = decomposed.rotation(k).matrix();  // the record keeps the motion's rotation
    // One candidate must match both the rotation and the plane normal; the other decomposed
    // motions may differ.
    if (rotationAngleDegrees(R, scene.rotation) < 0.5 &&
        testing::directionAngleDegrees(decomposed.planeNormal(k), Eigen::Vector3d::UnitZ()) < 2.0)
      found = true;
    // The normal seen from the second camera is the first one turned by the candidate's rotation,
    // and this must hold for each candidate.
    EXPECT_TRUE(decomposed.secondPlaneNormal(k).isApprox(R * decomposed.planeNormal(k)));
  }
  EXPECT_TRUE(found);

  const std::size_t n = decomposed.solutionCount();
  // Removal can be undone: restoring brings back the full count, whereas reset clears the
  // homography, the solutions and the status together.
  decomposed.removeSolution(0);
  EXPECT_EQ(decomposed.solutionCount(), n - 1);
  decomposed.restoreSolutions();
  EXPECT_EQ(decomposed.solutionCount(), n);
  decomposed.reset();
  EXPECT_TRUE(decomposed.homography.isIdentity());
  EXPECT_EQ(decomposed.solutionCount(), 0u);
  EXPECT_EQ(decomposed.status, RelationNotEstimated);
}

TEST(TwoImageRelationHomography, TooFewPairsFail) {
  const TwoViewScene scene = makeTwoViewScene(40, 0.0, 3, 0.0);
  PointPairSet pairs = planarPairs(scene);
  for (std::size_t i = 3; i < pairs.pairs.size(); ++i) pairs.pairs[i].weight = 0.0;
  // The weights were edited in place, so the count has to be brought in line by hand. Three
  // weighted pairs give six equations, short of the eight a homography needs.
  pairs.weightedCount = 3;
  TwoImageRelationHomography relation;
  EXPECT_EQ(relation.estimate(pairs, {1, 2}, CameraRanges(scene.camera), CameraRanges(scene.camera), 2.0, true),
            RelationEstimationFailed);
  // The match count includes pairs of zero weight, and the failed estimate leaves the homography
  // at identity.
  EXPECT_EQ(relation.matchCount, 40u);
  EXPECT_TRUE(relation.homography.isIdentity());
}

TEST(SupersetScaledSymmetricErrorEstimator, ScoringCases) {
  const auto wide = std::make_shared<PerspectiveCamera3>(1000.0, 500, 500, 0, 0, 0, 1000, 1000);
  // With a tenth of the focal length, the same shift of 0.001 in normalised coordinates is 0.1 px
  // here instead of 1 px.
  const auto narrow = std::make_shared<PerspectiveCamera3>(100.0, 50, 50, 0, 0, 0, 100, 100);
  PointPairSet pairs;
  pairs.add({Eigen::Vector3d(0.1, 0.2, 1), Eigen::Vector3d(0.1, 0.2, 1), 1.0});
  pairs.add({Eigen::Vector3d(0.1, 0.2, 0), Eigen::Vector3d(0.1, 0.2, 1), 1.0});  // z = 0: skipped
  pairs.add({Eigen::Vector3d(0.1, 0.2, 1), Eigen::Vector3d(0.101, 0.2, 1), 1.0});
  pairs.add({Eigen::Vector3d(0.3, 0.2, 1), Eigen::Vector3d(0.301, 0.2, 1), 1.0});

  SupersetScaledSymmetricErrorEstimator identity{CameraRanges(wide), CameraRanges(wide), 1.0};
  identity.evaluate(Eigen::Matrix3d::Identity(), pairs);
  // 1 px on each side: D = 2 > 1.
  EXPECT_EQ(identity.inliers, (std::vector<std::uint64_t>{0}));
  // The skipped pair still counts as evaluated but not in the mean, so the cost is 4 / 3 and not 4
  // / 4.
  EXPECT_EQ(identity.evaluatedCount, 4u);
  EXPECT_NEAR(identity.cost, (0 + 2 + 2) / 3.0, 1e-9);

  // Two ranges: pairs from 2 on use the narrow cameras, where the shift is 0.1 px per side.
  CameraRanges first;
  first.cameras = {wide, narrow};
  // Range 0 covers pairs 0 and 1, range 1 starts at pair 2. Pairs 2 and 3 then score 0.1² + 0.1² =
  // 0.02, below the threshold of 1, and become inliers.
  first.rangeStarts = {0, 2};
  SupersetScaledSymmetricErrorEstimator ranged(first, first, 1.0);
  ranged.evaluate(Eigen::Matrix3d::Identity(), pairs);
  EXPECT_EQ(ranged.inliers, (std::vector<std::uint64_t>{0, 2, 3}));
  const std::vector<std::uint64_t> again = ranged.inliers;
  const double cost = ranged.cost;
  // A second evaluation must replace the earlier result, not add to it.
  ranged.evaluate(Eigen::Matrix3d::Identity(), pairs);
  EXPECT_EQ(ranged.inliers, again);
  EXPECT_EQ(ranged.cost, cost);

  // The zero matrix and diag(1, 1, 0) have no inverse for the backward transfer. The previous
  // inliers are cleared and the cost becomes 0, so a cost of 0 does not by itself mean a perfect
  // fit.
  for (const Eigen::Matrix3d& bad : {Eigen::Matrix3d::Zero().eval(), Eigen::Matrix3d(Eigen::Vector3d(1, 1, 0).asDiagonal())}) {
    identity.evaluate(bad, pairs);
    EXPECT_TRUE(identity.inliers.empty());
    EXPECT_EQ(identity.cost, 0.0);
  }

  // No pair with a usable error: the mean over no pairs is not a number.
  PointPairSet unscored;
  unscored.add({Eigen::Vector3d(0.1, 0.2, 0), Eigen::Vector3d(0.1, 0.2, 1), 1.0});
  identity.evaluate(Eigen::Matrix3d::Identity(), unscored);
  EXPECT_TRUE(identity.inliers.empty());
  // 0 / 0 gives NaN, for which no ordering comparison holds; code that ranks hypotheses by cost
  // has to expect this.
  EXPECT_TRUE(std::isnan(identity.cost));
}

TEST(HomographyValidity, ZeroTinyAndNonFiniteMatrices) {
  EXPECT_TRUE(isValidHomography(Eigen::Matrix3d::Identity()));
  EXPECT_FALSE(isValidHomography(Eigen::Matrix3d::Zero()));
  // Entries whose squares underflow to 0 cannot be normalised: not a homography.
  EXPECT_FALSE(isValidHomography((Eigen::Matrix3d::Identity() * 1e-200).eval()));
  Eigen::Matrix3d infinite = Eigen::Matrix3d::Identity();
  infinite(0, 1) = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(isValidHomography(infinite));
}

TEST(ScaledSymmetricErrorEstimator, PointErrorOfOnePairAndTheMeanCost) {
  const PerspectiveCamera3 camera(1000.0, 500, 500, 0, 0, 0, 1000, 1000);
  const Eigen::Matrix3d identity = Eigen::Matrix3d::Identity();
  const Eigen::Matrix3d scale = Eigen::Vector3d(2, 2, 1).asDiagonal();
  Eigen::Matrix3d vanishing = Eigen::Matrix3d::Identity();
  // The third coordinate becomes −10·0.1 + 1 = 0, so the mapped point has no finite image position
  // although the matrix itself is invertible.
  vanishing(2, 0) = -10.0;  // sends x = 0.1 to the line at infinity
  // For the fifth case, H maps (0.1, 0.2) to (0.2, 0.4), which is (100, 200) px from the target:
  // 50000. Backwards the target maps to (0.05, 0.1), (50, 100) px from the source: 12500.
  const struct {
    Eigen::Matrix3d H;
    Eigen::Vector3d source, target;
    bool valid;
    double error;
  } cases[] = {
      {identity, {0.1, 0.2, 1}, {0.1, 0.2, 1}, true, 0.0},
      {identity, {0.1, 0.2, 1}, {0.101, 0.2, 1}, true, 2.0},  // 1 px on each side
      {identity, {0.2, 0.4, 2}, {0.101, 0.2, 1}, true, 2.0},  // homogeneous scale does not matter
      {scale, {0.1, 0.2, 1}, {0.2, 0.4, 1}, true, 0.0},
      {scale, {0.1, 0.2, 1}, {0.1, 0.2, 1}, true, 12500.0 + 50000.0},  // residuals (50, 100) and (100, 200) px
      {identity, {0.1, 0.2, 0}, {0.1, 0.2, 1}, false, 0.0},
      {identity, {0.1, 0.2, 1}, {0.1, 0.2, -1}, false, 0.0},
      {vanishing, {0.1, 0.2, 1}, {0.1, 0.2, 1}, false, 0.0},
      {identity, {0.1, 0.2, std::numeric_limits<double>::infinity()}, {0.1, 0.2, 1}, false, 0.0},
      {identity, {0.1, 0.2, 1}, {std::numeric_limits<double>::quiet_NaN(), 0.2, 1}, false, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.source.transpose()) + " " + ::testing::PrintToString(c.H));
    ScaledSymmetricErrorEstimator estimator(camera, camera, 1.0);
    double error = -1.0;
    // The caller supplies the inverse, so that scoring many pairs needs only one inversion. The
    // error value is looked at only for valid pairs.
    ASSERT_EQ(estimator.pointError(c.H, c.H.inverse(), {c.source, c.target, 1.0}, error), c.valid);
    if (c.valid) {
      EXPECT_NEAR(error, c.error, 1e-6);
    }
  }

  // The evaluation scores the same errors: inliers below threshold², cost their mean over valid pairs.
  PointPairSet pairs;
  // Cases that share the identity homography: errors 0, 2, none (z = 0) and 2. Pairs 1 and 3
  // exceed the squared threshold of 1, so only pair 0 is an inlier.
  for (const std::size_t k : {0, 1, 5, 2}) pairs.add({cases[k].source, cases[k].target, 1.0});
  ScaledSymmetricErrorEstimator estimator(camera, camera, 1.0);
  estimator.evaluate(identity, pairs);
  EXPECT_EQ(estimator.inliers, (std::vector<std::uint64_t>{0}));
  EXPECT_EQ(estimator.evaluatedCount, 4u);
  EXPECT_NEAR(estimator.cost, (0.0 + 2.0 + 2.0) / 3.0, 1e-6);
}

// An estimator that lost a camera scores nothing and says so on the calibration log.
TEST(ScaledSymmetricErrorEstimator, WithoutCamerasScoresNothing) {
  const PerspectiveCamera3 camera(1000.0, 500, 500, 0, 0, 0, 1000, 1000);
  PointPairSet pairs;
  pairs.add({Eigen::Vector3d(0.1, 0.2, 1), Eigen::Vector3d(0.1, 0.2, 1), 1.0});
  ScaledSymmetricErrorEstimator estimator(camera, camera, 1.0);
  estimator.cameraB = nullptr;
  // Values left over from an earlier evaluation. They must survive the call unchanged, so a caller
  // cannot tell from them alone that nothing was scored.
  estimator.inliers = {7};
  estimator.cost = 3.0;
  testing::LogCapture log;
  estimator.evaluate(Eigen::Matrix3d::Identity(), pairs);
  EXPECT_TRUE(log.contains("Cameras were not initialized correctly!"));
  EXPECT_EQ(log.records.front().level, LevelError);
  EXPECT_EQ(estimator.inliers, (std::vector<std::uint64_t>{7}));
  EXPECT_EQ(estimator.cost, 3.0);
}

TEST(HomographySampling, RefusesRepeatedAndCollinearPoints) {
  PointPairSet pairs;
  pairs.add({Eigen::Vector3d(0, 0, 1), Eigen::Vector3d(0, 0, 1), 1});
  pairs.add({Eigen::Vector3d(1, 0, 1), Eigen::Vector3d(1, 0, 1), 1});
  pairs.add({Eigen::Vector3d(2, 0, 1), Eigen::Vector3d(0, 1, 1), 1});  // source collinear with 0 and 1
  pairs.add({Eigen::Vector3d(0, 0, 2), Eigen::Vector3d(5, 5, 1), 1});  // same direction as source 0
  pairs.add({Eigen::Vector3d(0, 1, 1), Eigen::Vector3d(1, 1, 1), 1});
  // Asks whether the last index may join those already drawn. The source points of 0, 1 and 2 lie
  // on one line, which is enough to refuse even though their targets do not.
  EXPECT_FALSE(isValidHomographySample(pairs, {0, 1}, 2));
  // (0, 0, 2) and (0, 0, 1) are the same image point; the different targets do not help.
  EXPECT_FALSE(isValidHomographySample(pairs, {0}, 3));
  EXPECT_TRUE(isValidHomographySample(pairs, {0, 1}, 4));
  // Pair 2 is acceptable here because two distinct points cannot yet be collinear with a third.
  EXPECT_TRUE(isValidHomographySample(pairs, {0}, 2));

  HomographyHypothesis h;
  h.homography = 2 * Eigen::Matrix3d::Identity();
  EXPECT_FALSE(homographyFromPairs(h, PointPairSubset(pairs, {0, 1, 2})));
  // A refused fit leaves the caller's hypothesis untouched.
  EXPECT_EQ(h.homography, 2 * Eigen::Matrix3d::Identity());
}

// The direct fit recovers an exact homography from the minimal four pairs (eight equations, the
// null vector taken from the full V) and from an over-determined set; a pair whose ray does not
// point into the image is not kept, so three good pairs of four fail.
TEST(HomographyFit, DirectFitRecoversAnExactHomography) {
  Eigen::Matrix3d H;
  H << 1.02, 0.05, 0.03, -0.04, 0.97, -0.02, 0.01, -0.015, 1.0;
  const auto pairsFor = [&H](int count) {
    PointPairSet pairs;
    for (int k = 0; k < count; ++k) {
      const Eigen::Vector3d s(0.3 * std::cos(1.7 * k) + 0.01 * k, 0.25 * std::sin(2.3 * k + 0.4), 1.0);
      // The target is scaled to unit length, so the fit must depend on its direction only. All
      // points keep a positive third coordinate.
      pairs.add({s, (H * s).normalized(), 1});
    }
    return pairs;
  };
  for (const int count : {4, 5, 40}) {
    SCOPED_TRACE(count);
    const PointPairSet pairs = pairsFor(count);
    std::vector<std::uint64_t> all(static_cast<std::size_t>(count));
    std::iota(all.begin(), all.end(), std::uint64_t{0});
    HomographyHypothesis fit;
    ASSERT_TRUE(homographyFromPairs(fit, PointPairSubset(pairs, all)));
    // Compared without aligning the scales first, so the fit must come back with the scale of H,
    // whose last entry is 1.
    EXPECT_LT((fit.homography - H).norm(), 1e-9) << fit.homography;
  }
  PointPairSet behind = pairsFor(4);
  PointPairSet mixed;
  for (std::size_t k = 0; k < 3; ++k) mixed.add(behind[k]);
  // A source with z = −1 is dropped by the fit and leaves three usable pairs, one fewer than the
  // minimum.
  mixed.add({Eigen::Vector3d(0.1, 0.1, -1.0), Eigen::Vector3d(0.1, 0.1, 1.0), 1});
  HomographyHypothesis refused;
  EXPECT_FALSE(homographyFromPairs(refused, PointPairSubset(mixed, {0, 1, 2, 3})));
}

TEST(HomographyDecompositions, VisibilityFilterRemovesPlanesBehindAPoint) {
  HomographyDecomposer record;
  record.setHomography(Eigen::Matrix3d::Identity());
  // Assigned after setHomography, because that call clears the candidates.
  record.solutions = {
      HomographySolution(Rotation(), Eigen::Vector3d(0.1, 0, 0), Eigen::Vector3d(0, 0, 1)),
      HomographySolution(Rotation(), Eigen::Vector3d(-0.1, 0, 0), Eigen::Vector3d(0, 0, -1)),
      HomographySolution(Rotation(), Eigen::Vector3d(0.1, 0, 0), Eigen::Vector3d(1, 0, 0.1).normalized())};
  PointPairSet inliers;
  // Weights play no part in the test: an unselected inlier counts as much as a selected one.
  inliers.add({Eigen::Vector3d(0.2, 0.1, 1), Eigen::Vector3d(0.2, 0.1, 1), 0.0});
  inliers.add({Eigen::Vector3d(-0.5, 0.2, 1), Eigen::Vector3d(-0.5, 0.2, 1), 1.0});
  // A candidate stays only if its normal has a positive product with each inlier. The second gives
  // −1 for both points. The third, before normalising, gives 0.2 + 0.1 = 0.3 for the first point
  // but −0.5 + 0.1 = −0.4 for the other, and one such point is enough to remove it.
  filterDecompositionSolutions(record, inliers);
  ASSERT_EQ(record.solutions.size(), 1u);
  EXPECT_EQ(record.solutions[0].normal, Eigen::Vector3d(0, 0, 1));
}

}  // namespace
}  // namespace kwarel::calibration
