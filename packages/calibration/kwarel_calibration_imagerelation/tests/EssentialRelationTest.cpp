/*
 * Builds synthetic two-view scenes with a known motion and checks that essential matrix code
 * recovers it. The tests climb in layers: solvers turn a few bearing pairs into candidate
 * matrices, estimators score one candidate against a pair set, wrappers pick the best of several,
 * and the full relation runs the whole chain from image matches to a pose. Because an essential
 * matrix has no fixed scale or sign, matrices are compared through a shared distance helper, while
 * poses are compared by angles in degrees. OpenGV and OpenCV serve as independent references.
 * Scenes come from fixed arguments and seeds, and no state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <Eigen/Core>
#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>
#include <opengv/relative_pose/CentralRelativeAdapter.hpp>
#include <opengv/relative_pose/methods.hpp>

#include <sstream>
#include <thread>

#include "FivePointFixtures.h"
#include "LogCapture.h"
#include "TwoViewScene.h"
#include "kwarel_calibration_imagerelation/EssentialMatrixEstimator.h"
#include "kwarel_calibration_imagerelation/EssentialMatrixSolvers.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationEssentialMatrix.h"

namespace kwarel::calibration {
namespace {

using testing::LogCapture;
using testing::TwoViewScene;
using testing::directionAngleDegrees;
using testing::makeTwoViewScene;
using testing::rotationAngleDegrees;

// Pair i of the set is point i of the scene, so inlier positions reported later can be read as
// scene indices. Each pair gets the same third value, 1.0.
PointPairSet setOf(const testing::RelativeScene& scene) {
  PointPairSet set;
  for (std::size_t i = 0; i < scene.b1.size(); ++i) set.add({scene.b1[i], scene.b2[i], 1.0});
  return set;
}

// Selects positions 0 to n - 1. Callers pass an n no larger than the set, as there is no check
// here.
PointPairSubset firstOf(const PointPairSet& set, std::size_t n) {
  std::vector<std::uint64_t> positions(n);
  for (std::size_t i = 0; i < n; ++i) positions[i] = i;
  return PointPairSubset(set, positions);
}

// Distance between two essential matrices up to scale and sign.
double essentialDistance(Eigen::Matrix3d a, Eigen::Matrix3d b) {
  // Dividing by the Frobenius norm removes the scale and taking the smaller of difference and sum
  // removes the sign: for b = -3a the sum of the normalized matrices is zero. The result lies
  // between 0 and √2; a zero matrix would give NaN.
  a /= a.norm();
  b /= b.norm();
  return std::min((a - b).norm(), (a + b).norm());
}

// An empty candidate list returns 1e9, which fails each upper bound used in the tests, so a solver
// that finds nothing cannot pass. A NaN distance never replaces the best value, because std::min
// keeps its first argument when the comparison is false.
double closest(const std::vector<Eigen::Matrix3d>& candidates, const Eigen::Matrix3d& truth) {
  double best = 1e9;
  for (const Eigen::Matrix3d& e : candidates) best = std::min(best, essentialDistance(e, truth));
  return best;
}

// Each seed gives a new noise-free scene. Five pairs are the minimal problem and may have several
// exact solutions, so the tests ask only that one candidate is the truth; twelve pairs
// overdetermine it.
TEST(EssentialSolvers, EachSolverFindsTheTrueMatrix) {
  for (unsigned seed = 1; seed <= 5; ++seed) {
    const testing::RelativeScene scene = testing::makeRelativeScene(seed, 12);
    const PointPairSet set = setOf(scene);
    const auto five = solveEssentialFromSubset(firstOf(set, 5));
    // The five-point problem leads to a polynomial of degree ten, hence at most ten real
    // solutions.
    EXPECT_LE(five.size(), 10u);
    EXPECT_LT(closest(five, scene.essential), 1e-6) << seed;
    EXPECT_LT(closest(solveEssentialFromSubset(firstOf(set, 12)), scene.essential), 1e-6) << seed;
    EXPECT_LT(closest(solveEssentialSturmFromSubset(firstOf(set, 12)), scene.essential), 1e-6) << seed;
    // One workspace serves both calls below, so the second call also shows that leftovers of the
    // first do not change the result.
    HartleyWorkspace workspace;
    const auto hartley12 = solveEssentialHartley(workspace, firstOf(set, 12));
    EXPECT_LT(closest(hartley12, scene.essential), 1e-4) << seed;
    // Only the first five pairs count.
    const auto hartley5 = solveEssentialHartley(workspace, firstOf(set, 5));
    // The sizes must match before the loop indexes both lists. Candidates are compared position by
    // position, so their order has to agree too, not just the set of solutions.
    ASSERT_EQ(hartley12.size(), hartley5.size());
    for (std::size_t i = 0; i < hartley5.size(); ++i) EXPECT_TRUE(hartley12[i].isApprox(hartley5[i]));
  }
}

// The check runs one way only: a candidate found here but not by OpenGV is accepted, while one
// that OpenGV finds and the list lacks fails.
TEST(EssentialSolvers, FivePointAgreesWithOpenGV) {
  for (unsigned seed = 7; seed <= 10; ++seed) {
    const testing::RelativeScene scene = testing::makeRelativeScene(seed, 5);
    const PointPairSet set = setOf(scene);
    const auto ours = solveEssentialFromSubset(firstOf(set, 5));
    // OpenGV's vector type has its own allocator, so the bearings are copied element by element
    // through iterators.
    opengv::bearingVectors_t b1(scene.b1.begin(), scene.b1.end()), b2(scene.b2.begin(), scene.b2.end());
    opengv::relative_pose::CentralRelativeAdapter adapter(b1, b2);
    const opengv::essentials_t theirs = opengv::relative_pose::fivept_nister(adapter);
    // Every OpenGV candidate (transposed: it solves b1ᵀ·E·b2 = 0) is one of ours.
    for (const Eigen::Matrix3d& e : theirs) EXPECT_LT(closest(ours, e.transpose()), 1e-6) << seed;
  }
}

// An essential matrix fixes two possible rotations and a translation direction of unknown sign.
// Both rotations must be proper, with determinant +1, and the true motion has to be among the
// combinations.
TEST(EssentialSolvers, DecompositionMatchesOpenCV) {
  const testing::RelativeScene scene = testing::makeRelativeScene(3, 5);
  Eigen::Matrix3d r1, r2;
  Eigen::Vector3d t;
  decomposeEssential(scene.essential, r1, r2, t);
  EXPECT_NEAR(r1.determinant(), 1.0, 1e-9);
  EXPECT_NEAR(r2.determinant(), 1.0, 1e-9);
  // Either output may hold the true rotation, so the nearer one counts; the same goes for t and -t
  // below.
  EXPECT_TRUE(std::min(rotationAngleDegrees(r1, scene.rotation), rotationAngleDegrees(r2, scene.rotation)) < 1e-6);
  EXPECT_LT(std::min(directionAngleDegrees(t, scene.translation), directionAngleDegrees(-t, scene.translation)), 1e-6);
  cv::Mat E, R1, R2, T;
  cv::eigen2cv(scene.essential, E);
  cv::decomposeEssentialMat(E, R1, R2, T);
  Eigen::Matrix3d c1, c2;
  Eigen::Vector3d ct;
  cv::cv2eigen(R1, c1);
  cv::cv2eigen(R2, c2);
  cv::cv2eigen(T, ct);
  // The two libraries may return the rotations in opposite order. If r1 equals c2 and r2 equals
  // c1, the swapped sum is near zero while the straight sum is large, so the smaller sum is the
  // real disagreement.
  const double same = rotationAngleDegrees(r1, c1) + rotationAngleDegrees(r2, c2);
  const double swapped = rotationAngleDegrees(r1, c2) + rotationAngleDegrees(r2, c1);
  EXPECT_LT(std::min(same, swapped), 1e-6);
  // This compares the vectors themselves and not just their angle, so t must also have the unit
  // length that OpenCV returns.
  EXPECT_LT(std::min((t - ct).norm(), (t + ct).norm()), 1e-9);
  // The decomposer keeps the pose with the scene in front of both cameras.
  const PointPairSet set = setOf(scene);
  RelativePose pose;
  // The matrix alone leaves four poses, two rotations times two signs of t; the point pairs are
  // what decides between them.
  EssentialMatrixDecomposer::chooseSolution(scene.essential, firstOf(set, 5), pose.rotation, pose.translation);
  EXPECT_LT(rotationAngleDegrees(pose.rotation, scene.rotation), 1e-6);
  EXPECT_LT(directionAngleDegrees(pose.translation, scene.translation), 1e-6);
}

TEST(EssentialSolvers, CalibrationRunOfCleanMatchesKeepsEveryMatchAndThePose) {
  // The strategies' form of the run: fifty noise-free matches, threshold 1e-6, at least 500 and
  // at most 5000 iterations, uniform sampling; the pose comes out through the decomposer's
  // output arguments.
  const testing::RelativeScene scene = testing::makeRelativeScene(11, 50);
  const WeightedPointPairs matches = setOf(scene);
  for (const std::int32_t sampling : {kUniformSampling, kProgressiveSampling}) {
    EssentialMatrixModel model;
    MultipleSolutionErrorEstimator<TwoSidedSampsonErrorEstimator> estimator{TwoSidedSampsonErrorEstimator(1e-6)};
    // A new generator for each sampling kind keeps the draws of one pass from shifting those of
    // the next.
    std::mt19937 generator = makeRansacGenerator();
    ASSERT_EQ(Ransac::run(generator, model, matches, estimator, RefineNone, sampling, 0.99, 5000, 500), Success);
    // The matches are noise-free, so a correct model must keep all fifty even at this tight
    // threshold; a lower count means the chosen model is off.
    EXPECT_EQ(estimator.inliers.size(), 50u);
    EXPECT_LT(essentialDistance(model.selectedSolution(), scene.essential), 1e-6);
    // A zero matrix is no rotation, so a pose that passes the checks below must have been written
    // by the decomposer.
    Eigen::Matrix3d rotation = Eigen::Matrix3d::Zero();
    Eigen::Vector3d translation = Eigen::Vector3d::Zero();
    EssentialMatrixDecomposer::chooseSolution(model.selectedSolution(),
                                              WeightedPointPairSubset(matches, estimator.inliers), rotation,
                                              translation);
    EXPECT_LT(rotationAngleDegrees(rotation, scene.rotation), 1e-6);
    EXPECT_LT(directionAngleDegrees(translation, scene.translation), 1e-6);
  }
  // Five matches re-estimated together give the minimal problem's candidates.
  EXPECT_LT(closest(estimateEssentialMatrices(firstOf(matches, 5)), scene.essential), 1e-6);
}

// A hypothesis holding one candidate, selected: what an estimator kind scores.
EssentialHypothesis single(const Eigen::Matrix3d& E) {
  EssentialHypothesis hypothesis;
  hypothesis.solutions = {E};
  return hypothesis;
}

// With this E the residual tᵀ·E·s is -0.1 for pair 0, 0 for pair 1 and -1 for pair 2. Setting the
// threshold to the root of pair 0's error puts that pair exactly on the limit, with pair 1 well
// inside and pair 2 well outside.
TEST(EssentialEstimators, SampsonKinds) {
  // E = [e_x]× for a pure x translation: pair (s, t) with t = s + (δ along y) has error δ²/… .
  Eigen::Matrix3d E;
  E << 0, 0, 0, 0, 0, -1, 0, 1, 0;
  const Eigen::Vector3d s(0, 0, 1), t(0, 0.1, 1);
  const double e = twoSidedSampsonError(E, s, t);
  PointPairSet set;
  set.add({s, t, 1.0});
  set.add({s, s, 1.0});
  set.add({s, Eigen::Vector3d(0, 1, 1), 1.0});
  const double threshold = std::sqrt(e);

  TwoSidedSampsonErrorEstimator plain(threshold);
  plain.evaluate(single(E), set);
  EXPECT_EQ(plain.inliers, (std::vector<std::uint64_t>{0, 1}));  // an error equal to threshold² is an inlier
  // Only inliers add to this cost: e from pair 0 plus 0 from pair 1. The outlier's much larger
  // error is left out.
  EXPECT_DOUBLE_EQ(plain.cost, e);
  EXPECT_EQ(plain.evaluatedCount, 3u);

  TwoSidedSampsonMSACErrorEstimator msac(threshold);
  msac.evaluate(single(E), set);
  EXPECT_EQ(msac.inliers.size(), 2u);
  // Here an outlier adds the squared threshold in place of its own error: e from pair 0, 0 from
  // pair 1 and the cap e for pair 2 make 2e.
  EXPECT_DOUBLE_EQ(msac.truncatedCost, 2 * e);
  EXPECT_EQ(msac.cost, -1.0);  // the plain cost is not accumulated

  ScalingTwoSidedSampsonErrorEstimator scaling(*testing::makeTwoViewScene(1, 0).camera,
                                               *testing::makeTwoViewScene(1, 0).camera, 1.0);
  const auto camera = testing::makeTwoViewScene(1, 0).camera;
  // This kind takes its threshold on the scale of the image, so the normalized threshold is
  // multiplied by the focal length; the division by √2 places the limit so that the same two pairs
  // pass.
  ScalingTwoSidedSampsonErrorEstimator scaled(*camera, *camera, threshold * testing::kSceneFocal / std::sqrt(2.0));
  scaled.evaluate(single(E), set);
  EXPECT_EQ(scaled.inliers.size(), 2u);
  EXPECT_GT(scaled.cost, e);  // outliers add their error too

  PointPairSet empty;
  // The same estimator was filled by the run above, so this shows that evaluate starts afresh:
  // inliers, count and cost from three pairs must be gone. With nothing evaluated the ratio is
  // 0/0, hence NaN and not zero.
  plain.evaluate(single(E), empty);
  EXPECT_EQ(plain.evaluatedCount, 0u);
  EXPECT_TRUE(plain.inliers.empty());
  EXPECT_EQ(plain.cost, 0.0);
  EXPECT_TRUE(std::isnan(plain.inlierRatio()));
}

TEST(EssentialEstimators, EpipolarLineDistance) {
  const TwoViewScene scene = makeTwoViewScene(50, 0.0, 5, 6.0, 0.0);
  Eigen::Matrix3d skew;
  skew << 0, -scene.translation.z(), scene.translation.y(), scene.translation.z(), 0, -scene.translation.x(),
      -scene.translation.y(), scene.translation.x(), 0;
  // E = [t]×·R maps a point of the first view to its line in the second.
  const Eigen::Matrix3d E = skew * scene.rotation;
  EpipolarLineDistanceErrorEstimator estimator(*scene.camera, *scene.camera, 1e-3);
  estimator.evaluate(single(E), scene.pairs);
  EXPECT_EQ(estimator.inliers.size(), 50u);  // exact pairs lie on both lines: d ≈ 0
  EXPECT_LT(estimator.cost, 1e-12);

  // A point one pixel off its line in the second image only: d = 1 px², inlier at threshold √0.5.
  const Eigen::Vector2d p1(0.1, 0.05);
  const Eigen::Vector3d line = E * p1.homogeneous();
  const Eigen::Vector2d normal = line.head<2>().normalized();
  // The point at x = 0 on the line a·x + b·y + c = 0 has y = -c/b, which needs b to be nonzero for
  // this scene.
  Eigen::Vector2d p2 = Eigen::Vector2d(0.0, -line.z() / line.y());
  const Eigen::Vector3d back = E.transpose() * p2.homogeneous();
  (void)back;
  // The normal has unit length in normalized coordinates, where one pixel is 1/focal, so this
  // moves p2 exactly one pixel off its line.
  p2 += normal / testing::kSceneFocal;
  // Moving p2 also moves the line it casts into the first image, so p1 no longer lies on that line
  // and this term has to be measured, not taken as zero.
  const double firstTerm = lineDistance(E.transpose() * p2.homogeneous(), p1, *scene.camera);
  const double secondTerm = lineDistance(line, p2, *scene.camera);
  EXPECT_NEAR(secondTerm, 1.0, 1e-6);
  PointPairSet one;
  one.add({p1.homogeneous(), p2.homogeneous(), 1.0});
  one.add({Eigen::Vector3d(0.1, 0.1, 1e-11), p2.homogeneous(), 1.0});  // behind the image plane: skipped
  // The threshold is the root of the mean of both terms, which puts pair 0 exactly on the limit:
  // terms of 1 and 1 would give a threshold of 1.
  EpipolarLineDistanceErrorEstimator exact(*scene.camera, *scene.camera, std::sqrt((firstTerm + secondTerm) / 2.0));
  exact.evaluate(single(E), one);
  EXPECT_EQ(exact.inliers, (std::vector<std::uint64_t>{0}));
  // A skipped pair still counts as evaluated, so the count is 2 while the inliers hold only pair
  // 0.
  EXPECT_EQ(exact.evaluatedCount, 2u);

  // A spherical camera cannot measure line distances.
  struct Spherical : PerspectiveCamera3 {
    Spherical() : PerspectiveCamera3(100, 50, 50, 0, 0, 0, 100, 100) { sensorModel_ = 2; }
  };
  const Spherical spherical;
  EpipolarLineDistanceErrorEstimator failing(spherical, *scene.camera, 1.0);
  // A manual try block is used because the full message is compared, prefix included; ADD_FAILURE
  // catches the case where nothing is thrown.
  try {
    failing.evaluate(single(E), scene.pairs);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 "[kwarel_calibration_imagerelation/essentialMatrixEstimator:688] Epipolar line distance not "
                 "implemented for spherical");
  }
}

TEST(EssentialEstimators, TypeTexts) {
  // Value 1 prints as unsupported although allCombinations runs it as a working estimator, so the
  // text does not tell whether a type can be used. Values past either end, 4 and -1, give the same
  // text.
  const std::pair<int, const char*> cases[] = {{0, "TwoSidedSampson"},       {1, "Unsupported type"},
                                               {2, "ScalingTwoSidedSampson"}, {3, "EpipolarLineDistance"},
                                               {4, "Unsupported type"},       {-1, "Unsupported type"}};
  for (const auto& [value, text] : cases) {
    LogMessage message = logInfo();
    message << static_cast<ErrorEstimatorType>(value);
    EXPECT_EQ(message.text, text);
  }
}

TEST(MultipleSolutionEstimators, TiesKeepTheLowerCandidateAndEmptyHypothesesGetTheIdentity) {
  const testing::RelativeScene scene = testing::makeRelativeScene(4, 20);
  const PointPairSet set = setOf(scene);
  MultipleSolutionErrorEstimator<TwoSidedSampsonErrorEstimator> wrapper(TwoSidedSampsonErrorEstimator(1e-6));
  EssentialHypothesis h;
  // Candidates 1 and 2 are identical and score the same, so a later candidate must be strictly
  // better to replace an earlier one. The identity does not fit the scene and loses to both.
  h.solutions = {Eigen::Matrix3d::Identity(), scene.essential, scene.essential};
  wrapper.evaluate(h, set);
  EXPECT_EQ(h.selected, 1u);
  EXPECT_EQ(wrapper.inliers.size(), 20u);

  // Evaluating an empty hypothesis changes it: one identity candidate is added and selected, so
  // code that reads the selected solution afterwards always finds one, although it has no inliers.
  EssentialHypothesis none;
  wrapper.evaluate(none, set);
  EXPECT_TRUE(wrapper.inliers.empty());
  ASSERT_EQ(none.solutions.size(), 1u);
  EXPECT_TRUE(none.solutions[0].isIdentity());
  EXPECT_EQ(none.selected, 0u);

  // The MSAC kind ranks by truncated cost alone.
  MultipleSolutionErrorEstimator<TwoSidedSampsonMSACErrorEstimator> msac(TwoSidedSampsonMSACErrorEstimator(1e-3));
  EssentialHypothesis two;
  two.solutions = {Eigen::Matrix3d::Identity(), scene.essential};
  msac.evaluate(two, set);
  EXPECT_EQ(two.selected, 1u);
  EXPECT_LT(msac.truncatedCost, 1e-12);
}

TEST(PosePrior, AcceptsOnlyPosesWithinTheTolerances) {
  const testing::RelativeScene scene = testing::makeRelativeScene(6, 30);
  RelativePosePrior prior;
  prior.rotation = scene.rotation;
  // The centre c of the second camera solves R·c + t = 0, so c = -Rᵀ·t. The prior is given as this
  // centre and not as the translation.
  prior.centreDirection = -scene.rotation.transpose() * scene.translation;
  prior.rotationTolerance = Eigen::Vector3d::Constant(0.01);
  prior.directionTolerance = Eigen::Vector3d::Constant(0.01);
  const PosePriorCheck check(prior);
  // The matrix stands for several poses; the result is the one within the tolerances, or empty if
  // none is.
  const std::optional<RelativePose> pose = check.choosePose(scene.essential);
  ASSERT_TRUE(pose);
  EXPECT_LT(rotationAngleDegrees(pose->rotation, scene.rotation), 1e-6);
  EXPECT_LT(directionAngleDegrees(pose->translation, scene.translation), 1e-6);

  // A rotation-vector difference of 2π − 0.1 wraps to −0.1.
  PosePriorCheck wrapped(prior);
  wrapped.expectedRotationVector = Eigen::Vector3d(3.0, 0, 0);
  // A turn of -(2π - 3.1), about -3.183, around x is the same rotation as one of 3.1. It is
  // therefore 0.1 away from the expected 3.0, inside the tolerance 0.2 and outside 0.05.
  RelativePose turned{Eigen::AngleAxisd(-(2 * 3.141592653589793 - 3.1), Eigen::Vector3d::UnitX()).toRotationMatrix(),
                      -Eigen::Vector3d::UnitX()};
  // Taking the expected direction from the tested pose itself makes the direction check pass, so
  // the rotation tolerance alone decides.
  wrapped.expectedCentreDirection = -turned.rotation.transpose() * turned.translation;
  wrapped.rotationTolerance = Eigen::Vector3d(0.2, 0.2, 0.2);
  EXPECT_TRUE(wrapped.accepts(turned));
  wrapped.rotationTolerance = Eigen::Vector3d(0.05, 0.2, 0.2);
  EXPECT_FALSE(wrapped.accepts(turned));

  // Through the wrapper: the true candidate wins, a rotated candidate is not admitted.
  MultipleSolutionErrorEstimatorPosePrior<TwoSidedSampsonErrorEstimator> wrapper(
      prior, TwoSidedSampsonErrorEstimator(1e-6));
  EssentialHypothesis h;
  // The first candidate has the true translation but turns 0.5 rad about y, while scenes turn at
  // most 0.2 rad per axis, so it misses the 0.01 tolerance by far.
  h.solutions = {testing::skew(scene.translation) * Eigen::Matrix3d(Eigen::AngleAxisd(0.5, Eigen::Vector3d::UnitY())),
                 scene.essential};
  const PointPairSet set = setOf(scene);
  wrapper.evaluate(h, set);
  EXPECT_EQ(h.selected, 1u);
  EXPECT_EQ(wrapper.inliers.size(), 30u);
}

// The prior wrapper also tests on which side of the cameras the inliers lie. With two of ten
// behind, the eight in front are kept; with three behind, the whole result is dropped.
TEST(PosePrior, CheiralityKeepsEightOfTenAndResetsOnSeven) {
  const testing::RelativeScene scene = testing::makeRelativeScene(8, 10);
  RelativePosePrior prior;
  prior.rotation = scene.rotation;
  prior.centreDirection = -scene.rotation.transpose() * scene.translation;
  prior.rotationTolerance = prior.directionTolerance = Eigen::Vector3d::Constant(0.01);
  for (const int behind : {2, 3}) {
    PointPairSet set = setOf(scene);
    // Mirrored bearings keep the epipolar constraint but put the point behind both cameras.
    for (int i = 0; i < behind; ++i) {
      set.pairs[i].source = -set.pairs[i].source;
      set.pairs[i].target = -set.pairs[i].target;
    }
    MultipleSolutionErrorEstimatorPosePrior<TwoSidedSampsonErrorEstimator> wrapper(
        prior, TwoSidedSampsonErrorEstimator(1e-6));
    EssentialHypothesis h;
    h.solutions = {scene.essential};
    wrapper.evaluate(h, set);
    // The sole candidate stays selected in both cases, so the selected index does not show whether
    // it was admitted; the inliers do.
    EXPECT_EQ(h.selected, 0u);
    if (behind == 2) {
      EXPECT_EQ(wrapper.inliers.size(), 8u);
      EXPECT_EQ(wrapper.evaluatedCount, 10u);
    } else {
      EXPECT_TRUE(wrapper.inliers.empty());
      // A rejected candidate also clears the count, unlike the accepted case, which still reports
      // all ten pairs as evaluated.
      EXPECT_EQ(wrapper.evaluatedCount, 0u);
    }
  }
}

// One choice for each of the three settings that a relation combines freely.
struct Combination {
  EssentialMatrixAlgorithm algorithm;
  ErrorEstimatorType estimator;
  MultipleErrorEstimatorType wrapper;
};

// Yields 3 × 4 × 2 = 24 combinations by casting plain numbers, so the loop bounds must follow the
// enums: a new enumerator is not tested until its bound is raised.
std::vector<Combination> allCombinations() {
  std::vector<Combination> all;
  for (int a = 0; a < 3; ++a)
    for (int e = 0; e < 4; ++e)
      for (int w = 0; w < 2; ++w)
        all.push_back({static_cast<EssentialMatrixAlgorithm>(a), static_cast<ErrorEstimatorType>(e),
                       static_cast<MultipleErrorEstimatorType>(w)});
  return all;
}

// The prior is filled for each combination, whichever wrapper is chosen. Its rotation tolerance of
// 0.05 rad is about 2.9 degrees, much wider than the 0.3 degrees asked of the result, so the prior
// alone cannot make the test pass.
TwoImageRelationEssentialMatrix makeRelation(const TwoViewScene& scene, const Combination& c) {
  TwoImageRelationEssentialMatrix relation;
  relation.algorithm = c.algorithm;
  relation.errorEstimatorType = c.estimator;
  relation.multipleErrorEstimatorType = c.wrapper;
  relation.maxIterations = 500;
  relation.posePrior.rotation = scene.rotation;
  relation.posePrior.centreDirection = -scene.rotation.transpose() * scene.translation;
  relation.posePrior.rotationTolerance = Eigen::Vector3d::Constant(0.05);
  relation.posePrior.directionTolerance = Eigen::Vector3d::Constant(0.2);
  return relation;
}

TEST(TwoImageRelationEssentialMatrix, EveryCombinationRecoversTheMotionAndRejectsOutliers) {
  const TwoViewScene scene = makeTwoViewScene(400, 0.3);
  for (const Combination& c : allCombinations()) {
    SCOPED_TRACE(::testing::Message() << "algorithm " << int(c.algorithm) << " estimator " << int(c.estimator)
                                      << " wrapper " << int(c.wrapper));
    TwoImageRelationEssentialMatrix relation = makeRelation(scene, c);
    ASSERT_EQ(relation.estimate(testing::matchedPairOf(scene, 3, 8), 2.0, 50, true), RelationValid);
    EXPECT_EQ(relation.firstImage, 3u);
    EXPECT_EQ(relation.secondImage, 8u);
    EXPECT_EQ(relation.matchCount, 400u);
    EXPECT_EQ(relation.solutionCount(), 1u);
    // The relation stores the transpose of the R in R·P + t, so it is turned back before the
    // comparison.
    const Eigen::Matrix3d R = relation.rotationMatrix.transpose();
    EXPECT_LT(rotationAngleDegrees(R, scene.rotation), 0.3);
    EXPECT_LT(directionAngleDegrees(relation.translation(0), scene.translation), 2.0);
    std::size_t planted = 0, good = 0;
    // The conditional picks which of the two counters is incremented. Inlier positions index the
    // scene's matches directly.
    for (const std::uint64_t i : relation.inliers) (scene.outlier[i] ? planted : good)++;
    const std::size_t trueInliers = std::count(scene.outlier.begin(), scene.outlier.end(), false);
    // A wrong match can land near its epipolar line by chance and cannot then be told apart, so a
    // few are tolerated.
    EXPECT_LE(planted, 3u);
    // Integer arithmetic: 280 true inliers would require at least 252.
    EXPECT_GE(good, trueInliers * 9 / 10);
  }
}

TEST(TwoImageRelationEssentialMatrix, AgreesWithOpenCV) {
  const TwoViewScene scene = makeTwoViewScene(1000, 0.4, 21);
  std::vector<cv::Point2d> p1, p2;
  for (std::size_t i = 0; i < scene.first.size(); ++i) {
    p1.emplace_back(scene.first[i].x(), scene.first[i].y());
    p2.emplace_back(scene.second[i].x(), scene.second[i].y());
  }
  // The points are already in normalized coordinates, so the camera matrix is the identity and the
  // pixel threshold 2.0 has to be divided by the focal length below.
  const cv::Mat K = cv::Mat::eye(3, 3, CV_64F);
  for (const int method : {cv::RANSAC, cv::LMEDS}) {
    cv::Mat mask;
    const cv::Mat E = cv::findEssentialMat(p1, p2, K, method, 0.999, 2.0 / testing::kSceneFocal, mask);
    cv::Mat R, t;
    // OpenCV may stack several 3×3 solutions on top of each other, so only the first three rows
    // are used, here and in the comparison of the matrices.
    cv::recoverPose(E.rowRange(0, 3), p1, p2, K, R, t, mask);
    Eigen::Matrix3d cvR;
    Eigen::Vector3d cvT;
    cv::cv2eigen(R, cvR);
    cv::cv2eigen(t, cvT);
    TwoImageRelationEssentialMatrix relation;
    ASSERT_EQ(relation.estimate(testing::matchedPairOf(scene, 0, 1), 2.0, 50, true), RelationValid);
    EXPECT_LT(rotationAngleDegrees(relation.rotationMatrix.transpose(), cvR), 0.2) << method;
    EXPECT_LT(directionAngleDegrees(relation.translation(0), cvT), 2.0) << method;
    Eigen::Matrix3d cvE;
    cv::cv2eigen(E.rowRange(0, 3), cvE);
    EXPECT_LT(essentialDistance(relation.essentialMatrix, cvE), 0.02) << method;
  }
}

TEST(TwoImageRelationEssentialMatrix, RefinementModes) {
  const TwoViewScene scene = makeTwoViewScene(300, 0.3, 4);
  std::vector<Eigen::Matrix3d> results;
  for (const int mode : {0, 1, 2, 3, 4}) {
    TwoImageRelationEssentialMatrix relation;
    relation.refinement = mode;
    ASSERT_EQ(relation.estimate(testing::matchedPairOf(scene, 0, 1), 2.0, 50, true), RelationValid) << mode;
    EXPECT_LT(rotationAngleDegrees(relation.rotationMatrix.transpose(), scene.rotation), 0.2) << mode;
    // Results are pushed in mode order and a failed estimate ends the test, so position i always
    // holds mode i.
    results.push_back(relation.essentialMatrix);
  }
  // Exact equality, not closeness, is required, so both modes must take the same numerical path.
  EXPECT_EQ(results[3], results[4]);  // modes 3 and 4 are one mode
}

TEST(TwoImageRelationEssentialMatrix, RepeatableAcrossRunsAndThreads) {
  const TwoViewScene scene = makeTwoViewScene(500, 0.5, 9);
  auto once = [&] {
    TwoImageRelationEssentialMatrix relation;
    relation.refinement = 3;
    relation.estimate(testing::matchedPairOf(scene, 0, 1), 2.0, 50, true);
    return relation;
  };
  const TwoImageRelationEssentialMatrix first = once();
  ASSERT_EQ(first.status, RelationValid);
  // Sized before the threads start, so each thread assigns its own element and nothing is
  // reallocated under them. The scene is shared but only read.
  std::vector<TwoImageRelationEssentialMatrix> results(8);
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { results[i] = once(); });
  for (std::thread& t : threads) t.join();
  // Appending may move the elements, so it has to wait until all threads are joined.
  results.push_back(once());
  for (const TwoImageRelationEssentialMatrix& r : results) {
    EXPECT_EQ(r.status, first.status);
    // Compared bit for bit: any dependence on thread timing or on earlier runs would show up here,
    // even in the last digit.
    EXPECT_EQ(r.essentialMatrix, first.essentialMatrix);
    EXPECT_EQ(r.inliers, first.inliers);
  }
}

// The matching step's road: the pair's matches, tile-balanced weights, then the estimate.
TEST(TwoImageRelationEssentialMatrix, EstimatesFromTheMatchesOfAnImagePair) {
  const TwoViewScene scene = makeTwoViewScene(600, 0.3, 23);
  const MatchedImagePair pair = testing::matchedPairOf(scene, 4, 9);
  TwoImageRelationEssentialMatrix relation;
  relation.maxIterations = 500;
  ASSERT_EQ(relation.estimate(pair, 2.0, 50, true), RelationValid);
  EXPECT_EQ(relation.firstImage, 4u);
  EXPECT_EQ(relation.secondImage, 9u);
  EXPECT_EQ(relation.matchCount, 600u);
  EXPECT_LT(rotationAngleDegrees(relation.rotationMatrix.transpose(), scene.rotation), 0.3);
  EXPECT_LT(directionAngleDegrees(relation.translation(0), scene.translation), 3.0);
  std::size_t planted = 0;
  // The outlier flag adds 1 for a planted wrong match and 0 for a true one.
  for (const std::uint64_t i : relation.inliers) planted += scene.outlier[i];
  EXPECT_LE(planted, 3u);
}

TEST(TwoImageRelationEssentialMatrix, FailuresAndUnsupportedSettings) {
  const TwoViewScene scene = makeTwoViewScene(60, 0.0);
  TwoImageRelationEssentialMatrix relation;
  // This first success leaves a valid state for images 1 and 2, which the refused calls below must
  // not touch.
  ASSERT_EQ(relation.estimate(testing::matchedPairOf(scene, 1, 2), 2.0, 50, false), RelationValid);
  const Eigen::Matrix3d model = relation.essentialMatrix;
  EXPECT_TRUE(relation.rotationMatrix.isIdentity());  // no decomposition asked
  EXPECT_TRUE(relation.centre.isZero());

  struct Case {
    int algorithm, estimator, wrapper;
    const char* message;
  };
  // Each row has exactly one unsupported value, so the logged message can be tied to that setting.
  const Case cases[] = {{3, 0, 0, "Unsupported essential matrix algorithm"},
                        {2, 7, 0, "Unsupported error estimator type for TwoImageRelationEssentialMatrix: Unsupported type"},
                        {2, 0, 2, "Unsupported multiple error estimator type"}};
  for (const Case& c : cases) {
    TwoImageRelationEssentialMatrix copy = relation;
    copy.algorithm = static_cast<EssentialMatrixAlgorithm>(c.algorithm);
    copy.errorEstimatorType = static_cast<ErrorEstimatorType>(c.estimator);
    copy.multipleErrorEstimatorType = static_cast<MultipleErrorEstimatorType>(c.wrapper);
    LogCapture log;
    // The return value and the stored status differ here: the call reports that nothing was
    // estimated, while the relation keeps its old images and stays valid. Callers must look at the
    // return value.
    EXPECT_EQ(copy.estimate(testing::matchedPairOf(scene, 5, 6), 2.0, 50, false), RelationNotEstimated);
    EXPECT_TRUE(log.contains(c.message)) << c.message;
    EXPECT_EQ(copy.firstImage, 1u);
    EXPECT_EQ(copy.status, RelationValid);
  }

  {
    LogCapture log;
    MatchedImagePair withoutCamera = testing::matchedPairOf(scene, 5, 6);
    withoutCamera.images[0].camera = nullptr;
    EXPECT_EQ(relation.estimate(withoutCamera, 2.0, 50, false), RelationNotEstimated);
    EXPECT_TRUE(log.contains("Missing camera model for image pair 5, 6"));
    EXPECT_EQ(relation.firstImage, 1u);
  }

  // Four usable pairs: RANSAC fails, the previous model stays, the new images and count are kept.
  std::vector<float> scores(scene.first.size(), 0.0f);
  // Only four matches get a nonzero score, one fewer than the five a minimal sample needs.
  for (std::size_t i = 0; i < 4; ++i) scores[i] = 1.0f;
  EXPECT_EQ(relation.estimate(testing::matchedPairOf(scene, 7, 9, scores), 2.0, 50, false), RelationEstimationFailed);
  EXPECT_EQ(relation.essentialMatrix, model);
  // Unlike a refused setting, a failed run does overwrite the images and the match count, which
  // covers all 60 matches and not just the four usable ones. The old matrix remains, so isValid
  // has to be checked before it is used.
  EXPECT_EQ(relation.firstImage, 7u);
  EXPECT_EQ(relation.matchCount, 60u);
  EXPECT_FALSE(relation.isValid());
}

TEST(TwoImageRelation, SolutionsListsAndTextForm) {
  TwoImageRelationEssentialMatrix fresh;
  EXPECT_FALSE(fresh.isValid());
  EXPECT_EQ(fresh.solutionCount(), 0u);
  std::ostringstream freshText;
  freshText << TwoImageRelationRef(fresh.clone(), false);
  // With no matches there is no share to print, so the percentage is absent.
  EXPECT_EQ(freshText.str(), "Relation 0 -> 0: 0 solutions, 0 inlier");

  auto relation = std::make_shared<TwoImageRelationEssentialMatrix>();
  relation->firstImage = 3;
  relation->secondImage = 7;
  relation->status = RelationValid;
  relation->rotationMatrix = Eigen::AngleAxisd(0.3, Eigen::Vector3d(1, 2, 3).normalized()).toRotationMatrix();
  relation->centre = Eigen::Vector3d(1, 0.5, 0.2);
  // Only the list sizes matter here: 120 + 280 gives 400 matches, and 120/400 is the 30% in the
  // text below.
  relation->setInliersAndOutliers(std::vector<std::uint64_t>(120), std::vector<std::uint64_t>(280));
  EXPECT_EQ(relation->matchCount, 400u);
  relation->enabled = false;
  const TwoImageRelationRef reversed(relation, true);
  std::ostringstream text;
  text << reversed;
  EXPECT_EQ(text.str(), "Relation 7 -> 3: 1 solutions, 120 inlier (30%) (disabled)");
  EXPECT_FALSE(reversed.isUsable());
  // The reference acts on the relation it shares, so a const reference can still switch it on.
  reversed.setEnabled(true);
  EXPECT_TRUE(reversed.isUsable());
  EXPECT_EQ(reversed.firstImage(), 7u);
  // Inverting x2 = R·x1 + t gives x1 = Rᵀ·x2 - Rᵀ·t. Seen in reverse, the old centre -Rᵀ·t becomes
  // the translation and the old translation becomes the centre.
  EXPECT_TRUE(reversed.cameraCentre(0).isApprox(relation->translation(0)));
  EXPECT_TRUE(reversed.translation(0).isApprox(relation->centre));
  EXPECT_TRUE(reversed.rotation(0).matrix().isApprox(relation->inverseRotation(0).matrix()));
  // translation = −Mᵀ·c, and the record's world-to-camera matrix is M.
  EXPECT_TRUE(relation->translation(0).isApprox(-relation->rotationMatrix.transpose() * relation->centre));
  EXPECT_TRUE(relation->rotation(0).matrix().transpose().isApprox(relation->rotationMatrix));

  // Removal makes the relation invalid without changing its status, and can be undone. Status
  // alone is therefore not enough to tell whether a solution can be read.
  relation->removeSolution(0);
  EXPECT_FALSE(relation->isValid());
  EXPECT_EQ(relation->solutionCount(), 0u);
  EXPECT_EQ(relation->status, RelationValid);
  relation->restoreSolutions();
  EXPECT_EQ(relation->solutionCount(), 1u);

  // What the geometric rematching reads of it.
  relation->inliers = {2, 5};
  EXPECT_TRUE(relation->isValid());
  EXPECT_EQ(relation->inliers, (std::vector<std::uint64_t>{2, 5}));
  EXPECT_FALSE(fresh.isValid());

  relation->setInliersAndOutliers({}, {});
  EXPECT_EQ(relation->matchCount, 0u);
  // Validity does not depend on inliers: a relation with empty lists still counts as valid.
  EXPECT_TRUE(relation->isValid());

  relation->algorithm = EssentialMatrixAlgorithm::Sturm;
  // Reset drops the result but keeps the image numbers and the chosen algorithm, so the same
  // relation can be estimated again.
  relation->reset();
  EXPECT_EQ(relation->status, RelationNotEstimated);
  EXPECT_EQ(relation->firstImage, 3u);
  EXPECT_TRUE(relation->enabled);
  EXPECT_EQ(relation->algorithm, EssentialMatrixAlgorithm::Sturm);
}

TEST(TwoImageRelation, OutlierIndices) {
  struct Case {
    std::uint64_t matchCount;
    std::vector<std::uint64_t> inliers, outliers, expected;
    bool implicit;
  };
  // When no outliers are listed and some matches are not inliers, the outliers are the complement:
  // 6 matches with inliers 1 and 4 give 0, 2, 3 and 5. One listed outlier turns this off, so the
  // third case returns just 5 although 0, 2 and 3 are in neither list.
  const Case cases[] = {
      {6, {1, 4}, {}, {0, 2, 3, 5}, true},
      {0, {}, {}, {}, false},
      {6, {1, 4}, {5}, {5}, false},
      {3, {0, 1, 2}, {}, {}, false},
  };
  for (const Case& c : cases) {
    TwoImageRelationEssentialMatrix relation;
    relation.matchCount = c.matchCount;
    relation.inliers = c.inliers;
    relation.outliers = c.outliers;
    EXPECT_EQ(relation.hasImplicitOutliers(), c.implicit);
    EXPECT_EQ(relation.outlierIndices(), c.expected);
  }
}

}  // namespace
}  // namespace kwarel::calibration
