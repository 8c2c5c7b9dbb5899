/*
 * Tests the closed-form decomposition of a plane homography H = scale·(R + t·nᵀ) into candidate
 * motions, and the Levenberg-Marquardt refinement of a rotation and translation. A typical check
 * builds H from a known motion, calls setHomography and then compute, and looks for that motion
 * among the solutions, with OpenCV's decomposition as an independent reference. The order matters,
 * because setting a homography discards earlier candidates. Degenerate input must give an empty
 * list and a log record, and a pure rotation a single candidate. The optimiser is also tested
 * alone: its Jacobian against numeric differences, and its start and angle handling.
 */
#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <ceres/gradient_checker.h>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include <random>

#include "LogCapture.h"
#include "kwarel_calibration_imagerelation/HomographyDecomposer.h"
#include "kwarel_calibration_imagerelation/OptimiseHomographyRotation.h"

namespace kwarel::calibration {
namespace {

using testing::LogCapture;

// Normalises the axis, so callers may pass directions such as (1, 2, 3).
Eigen::Matrix3d axisAngle(double angle, const Eigen::Vector3d& axis) {
  return Eigen::AngleAxisd(angle, axis.normalized()).toRotationMatrix();
}

// Compares rotation, translation and normal entry by entry, signs included. The pairs (t, n) and
// (−t, −n) give the same homography but count as different candidates here, which is why a
// generating motion is expected exactly once among four.
bool sameCandidate(const HomographyDecomposition& c, const Eigen::Matrix3d& R, const Eigen::Vector3d& t,
                   const Eigen::Vector3d& n, double tolerance) {
  return (c.rotation.matrix() - R).cwiseAbs().maxCoeff() < tolerance &&
         (c.translation - t).cwiseAbs().maxCoeff() < tolerance && (c.normal - n).cwiseAbs().maxCoeff() < tolerance;
}

// The same motion at scales 2 and −2, with and without refinement, must give the same leading
// candidates.
TEST(HomographyDecomposer, RecoversTheGeneratingMotionAtAnyScale) {
  const Eigen::Matrix3d R = axisAngle(0.1, Eigen::Vector3d::UnitZ());
  const Eigen::Vector3d t(0.1, 0.2, 0.3), n(0, 0, 1);
  for (double scale : {2.0, -2.0}) {
    for (bool refine : {false, true}) {
      HomographyDecomposer decomposer;
      decomposer.setHomography(scale * (R + t * n.transpose()));
      decomposer.compute(refine);
      // The scale must be divided out: the largest entry is 0.3 + 1 = 1.3 again, not 2.6. Only
      // magnitudes are compared, because a homography given at negative scale stays negative in
      // the stored matrix.
      EXPECT_NEAR(decomposer.homography.cwiseAbs().maxCoeff(), (R + t * n.transpose()).cwiseAbs().maxCoeff(), 1e-12);
      const auto& s = decomposer.solutions;
      ASSERT_EQ(s.size(), 4u) << scale << refine;
      // Pins the order for this motion as well: the motion itself comes first and its twin with
      // both t and n negated comes third.
      EXPECT_TRUE(sameCandidate(s[0], R, t, n, 1e-9)) << scale << refine;
      EXPECT_TRUE(sameCandidate(s[2], R, -t, -n, 1e-9)) << scale << refine;
      for (const auto& c : s) EXPECT_NEAR(c.rotation.matrix().determinant(), 1.0, 1e-12);
    }
  }
}

TEST(HomographyDecomposer, PureRotationGivesOneCandidate) {
  const Eigen::Matrix3d R = axisAngle(0.3, Eigen::Vector3d::UnitX());
  for (bool refine : {false, true}) {
    HomographyDecomposer decomposer;
    decomposer.setHomography(3 * R);
    decomposer.compute(refine);
    ASSERT_EQ(decomposer.solutions.size(), 1u);
    // A rotation has no plane to report, so both the translation and the normal are zero. Code
    // that reads the normal must not expect unit length in this case.
    EXPECT_TRUE(sameCandidate(decomposer.solutions[0], R, Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero(), 1e-12));
  }
}

// With S = H·Hᵀ − I, the shift gives S = [0.01 0 0.1; 0 0 0; 0.1 0 0], whose middle row and column
// vanish. The matrix diag(1, 1, 0.5) gives S = diag(0, 0, −0.75), with nothing positive to start
// from. Both must end with no candidate and a log record, not with values made of rounding noise.
TEST(HomographyDecomposer, DegenerateHomographiesGiveNoCandidate) {
  struct Case {
    Eigen::Matrix3d H;
    const char* why;
  };
  Eigen::Matrix3d shift = Eigen::Matrix3d::Identity();
  shift(0, 2) = 0.1;
  const Case cases[] = {
      {shift, "translation within the plane: a vanishing row and column of S"},
      {Eigen::Vector3d(1, 1, 0.5).asDiagonal(), "motion along the normal: no positive entry in S"},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case, so that a record from the previous one cannot satisfy the
    // check.
    LogCapture log;
    HomographyDecomposer decomposer;
    decomposer.setHomography(c.H);
    decomposer.compute(true);
    EXPECT_TRUE(decomposer.solutions.empty()) << c.why;
    EXPECT_TRUE(log.contains("Decomposer: M_Srii not positive")) << c.why;
    // Guards the two reads of the last record, which need a non-empty list.
    ASSERT_FALSE(log.records.empty());
    EXPECT_EQ(log.records.back().file, "HomographyDecomposer.cpp");
    EXPECT_EQ(log.records.back().level, 6);
  }
}

TEST(HomographyDecomposer, ScaledGeneralMotionIsExactWithTheMinorSigns) {
  const Eigen::Matrix3d R = axisAngle(0.2, Eigen::Vector3d(1, 2, 3));
  // The normal has unit length, as the comparison needs: a longer n with a shorter t would give
  // the same H but match no candidate of unit normal.
  const Eigen::Vector3d t(0.3, -0.1, 0.2), n(0.6, 0, 0.8);
  HomographyDecomposer decomposer;
  decomposer.setHomography(1.5 * (R + t * n.transpose()));
  decomposer.compute(false);
  const auto& s = decomposer.solutions;
  ASSERT_EQ(s.size(), 4u);
  int found = 0;
  // Each match adds 1, so the sum counts how many of the four candidates equal the motion.
  for (const auto& c : s) found += sameCandidate(c, R, t, n, 1e-9);
  EXPECT_EQ(found, 1);
}

TEST(HomographyDecomposer, SetHomographyClearsTheCandidates) {
  HomographyDecomposer decomposer;
  decomposer.setHomography(axisAngle(0.1, Eigen::Vector3d::UnitZ()) +
                           Eigen::Vector3d(0.1, 0.2, 0.3) * Eigen::Vector3d::UnitZ().transpose());
  decomposer.compute(true);
  // Makes sure there is something to clear before the second call.
  ASSERT_FALSE(decomposer.solutions.empty());
  decomposer.setHomography(Eigen::Matrix3d::Identity());
  EXPECT_TRUE(decomposer.solutions.empty());
}

TEST(HomographyDecomposer, InverseQuantities) {
  const HomographyDecomposition c(Rotation(), Eigen::Vector3d(0, 0, 0.5), Eigen::Vector3d(0, 0, 1));
  EXPECT_TRUE(HomographyDecomposer::inverseTranslation(c).isApprox(Eigen::Vector3d(0, 0, -1.0 / 3)));
  EXPECT_TRUE(HomographyDecomposer::inverseNormal(c).isApprox(Eigen::Vector3d(0, 0, 1)));
  // In general H⁻¹ = Rᵀ + t′·n′ᵀ.
  Rotation rotation;
  rotation.fromMatrix(axisAngle(0.4, Eigen::Vector3d(1, -1, 2)));
  const HomographyDecomposition g(rotation, Eigen::Vector3d(0.2, 0.1, -0.3), Eigen::Vector3d(0.6, 0, 0.8));
  const Eigen::Matrix3d H = rotation.matrix() + g.translation * g.normal.transpose();
  // By the Sherman-Morrison formula H⁻¹ = Rᵀ − Rᵀ·t·(R·n)ᵀ / (1 + n·Rᵀ·t), so the inverse is again
  // a rotation plus a rank-one term. It exists only while the denominator is not zero.
  const Eigen::Matrix3d inverse = rotation.matrix().transpose() + HomographyDecomposer::inverseTranslation(g) *
                                                                      HomographyDecomposer::inverseNormal(g).transpose();
  EXPECT_TRUE((inverse * H).isIdentity(1e-12));
}

// Same candidate set as OpenCV's decomposition (K = I) on random homographies of positive
// determinant, each generating motion among them.
TEST(HomographyDecomposer, AgreesWithOpenCv) {
  std::mt19937 rng(99);
  std::uniform_real_distribution<double> u(-1, 1);
  int compared = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const Eigen::Matrix3d R = axisAngle(0.5 * u(rng), Eigen::Vector3d(u(rng), u(rng), u(rng)));
    const Eigen::Vector3d t = 0.5 * Eigen::Vector3d(u(rng), u(rng), u(rng));
    // Tilted away from the z axis by modest amounts and normalised, so that it can be compared
    // directly with a candidate's normal.
    const Eigen::Vector3d n = Eigen::Vector3d(0.3 * u(rng), 0.3 * u(rng), 1).normalized();
    // The factor lies between 1.5 and 2.5, so the decomposer has to find the scale itself in each
    // trial.
    const Eigen::Matrix3d H = (1 + u(rng) * 0.5 + 1) * (R + t * n.transpose());
    if (H.determinant() <= 0) continue;
    HomographyDecomposer decomposer;
    decomposer.setHomography(H);
    decomposer.compute(true);
    const auto& ours = decomposer.solutions;
    ASSERT_EQ(ours.size(), 4u) << trial;
    int generating = 0;
    for (const auto& c : ours) generating += sameCandidate(c, R, t, n, 1e-7);
    EXPECT_EQ(generating, 1) << trial;

    // With K = I OpenCV treats H as acting on normalised coordinates, as the decomposer does, and
    // the translations come out in the same unit.
    cv::Mat cvH, K = cv::Mat::eye(3, 3, CV_64F);
    cv::eigen2cv(H, cvH);
    std::vector<cv::Mat> Rs, ts, ns;
    const int count = cv::decomposeHomographyMat(cvH, K, Rs, ts, ns);
    ASSERT_EQ(count, 4) << trial;
    for (int k = 0; k < count; ++k) {
      Eigen::Matrix3d Rk;
      Eigen::Vector3d tk, nk;
      cv::cv2eigen(Rs[k], Rk);
      cv::cv2eigen(ts[k], tk);
      cv::cv2eigen(ns[k], nk);
      bool matched = false;
      // The order of the candidates differs between libraries, so each of OpenCV's is searched in
      // the whole list. With four on both sides, this together with the count compares the lists
      // as sets.
      for (const auto& c : ours) matched = matched || sameCandidate(c, Rk, tk, nk, 1e-6);
      EXPECT_TRUE(matched) << trial << " candidate " << k;
    }
    ++compared;
  }
  EXPECT_GT(compared, 200);
}

// Each candidate appears among OpenCV's decomposition of H (K = I), and the count agrees.
void expectSameCandidatesAsOpenCv(const Eigen::Matrix3d& H, const std::vector<HomographyDecomposition>& ours,
                                  const char* what) {
  cv::Mat cvH, K = cv::Mat::eye(3, 3, CV_64F);
  cv::eigen2cv(H, cvH);
  std::vector<cv::Mat> Rs, ts, ns;
  const int count = cv::decomposeHomographyMat(cvH, K, Rs, ts, ns);
  // A failed ASSERT leaves only this helper; the calling test goes on with its own checks.
  ASSERT_EQ(count, static_cast<int>(ours.size())) << what;
  for (int k = 0; k < count; ++k) {
    Eigen::Matrix3d Rk;
    Eigen::Vector3d tk, nk;
    cv::cv2eigen(Rs[k], Rk);
    cv::cv2eigen(ts[k], tk);
    cv::cv2eigen(ns[k], nk);
    bool matched = false;
    for (const auto& c : ours) matched = matched || sameCandidate(c, Rk, tk, nk, 1e-9);
    EXPECT_TRUE(matched) << what << ": OpenCV's candidate " << k;
  }
}

// Three choices of the closed form that simpler rules get wrong, each shown on an exact motion
// (H = scale·(R + t·nᵀ)) against OpenCV's decomposition:
// - the sign that pairs the off-diagonal terms of the translation directions is that of the
//   opposite minor; the sign of the entry of S itself differs on these motions and builds a
//   direction of no candidate (R_raw of determinant 0.9958 on the first, and the refinement
//   does not recover the motion: 0.14 off);
// - a homography of negative scale is judged and refined as −H: refined against H itself, the
//   exact candidate is pulled away from the motion;
// - a pure rotation is told by the largest magnitude of S: here the largest signed entry is 0
//   while S reaches 0.36, and taking H for a rotation would store a matrix of determinant 0.70
//   with no translation. No candidate (logged) is the sound answer of this closed form there;
//   OpenCV finds the motion.
TEST(HomographyDecomposer, MotionsThatSimplerRulesMisjudge) {
  enum class Rule { MinorSigns, NegativeScale, LargestMagnitude };
  struct Case {
    const char* motion;
    // Selects which of the checks at the end of the loop apply to the motion.
    Rule rule;
    Eigen::Matrix3d R;
    Eigen::Vector3d t, n;
    double scale;
  };
  const Eigen::Vector3d tilted = Eigen::Vector3d(0, 0.6, 0.8);
  const Case cases[] = {
      {"general motion, largest diagonal entry of S first", Rule::MinorSigns, axisAngle(0.2, {1, 2, 3}),
       {0.3, -0.1, 0.2}, {0.6, 0, 0.8}, 1.5},
      {"general motion, largest diagonal entry of S second", Rule::MinorSigns, axisAngle(0.2, {-0.2, 0.3, -0.5}),
       {0.04, 0.34, -0.06}, Eigen::Vector3d(0.16, 0.22, 0.96).normalized(), 1.0},
      {"general motion, largest diagonal entry of S third", Rule::MinorSigns, axisAngle(0.275, {-0.6, -0.5, 0.7}),
       {-0.03, -0.31, 0.27}, Eigen::Vector3d(-0.2, 0, 1).normalized(), 1.0},
      {"general motion at negative scale", Rule::NegativeScale, axisAngle(0.2, {1, 2, 3}), {0.3, -0.1, 0.2},
       {0.6, 0, 0.8}, -1.5},
      {"rotation about the optical axis with translation, negative scale", Rule::NegativeScale,
       axisAngle(0.1, Eigen::Vector3d::UnitZ()), {0.1, 0.2, 0.3}, {0, 0, 1}, -2.0},
      {"closing in on a plane tilted about x, drifting along y", Rule::LargestMagnitude, Eigen::Matrix3d::Identity(),
       -0.3 * tilted + 0.05 * Eigen::Vector3d(0, 0.8, -0.6), tilted, 1.0},
  };
  for (const Case& c : cases) {
    const Eigen::Matrix3d H = c.scale * (c.R + c.t * c.n.transpose());
    LogCapture log;
    HomographyDecomposer decomposer;
    decomposer.setHomography(H);
    decomposer.compute(true);
    const auto& ours = decomposer.solutions;
    // A reference into the decomposer: the normalised matrix that S is formed from, still carrying
    // the sign of the input.
    const Eigen::Matrix3d& normalised = decomposer.homography;
    const Eigen::Matrix3d S = normalised * normalised.transpose() - Eigen::Matrix3d::Identity();

    // In numbers: t = (0, −0.14, −0.27) and n = (0, 0.6, 0.8) give det H = 1 + n·t = 0.70. S has a
    // zero first row and diagonal entries of about −0.148 and −0.359, so its largest signed entry
    // is 0 up to rounding while its largest magnitude is 0.359.
    if (c.rule == Rule::LargestMagnitude) {
      EXPECT_LE(std::abs(S.maxCoeff()), 2.220446049250313e-16) << c.motion;
      EXPECT_GT(S.cwiseAbs().maxCoeff(), 0.3) << c.motion;
      EXPECT_LT(normalised.determinant(), 0.71) << c.motion;
      EXPECT_TRUE(ours.empty()) << c.motion;
      EXPECT_TRUE(log.contains("Decomposer: M_Srii not positive")) << c.motion;
      cv::Mat cvH, K = cv::Mat::eye(3, 3, CV_64F);
      cv::eigen2cv(H, cvH);
      std::vector<cv::Mat> Rs, ts, ns;
      const int count = cv::decomposeHomographyMat(cvH, K, Rs, ts, ns);
      bool motionFound = false;
      for (int k = 0; k < count; ++k) {
        Eigen::Matrix3d Rk;
        Eigen::Vector3d tk, nk;
        cv::cv2eigen(Rs[k], Rk);
        cv::cv2eigen(ts[k], tk);
        cv::cv2eigen(ns[k], nk);
        motionFound = motionFound || ((Rk - c.R).cwiseAbs().maxCoeff() < 1e-9 && (tk - c.t).norm() < 1e-9 &&
                                      (nk - c.n).norm() < 1e-9);
      }
      EXPECT_TRUE(motionFound) << c.motion;
      // The checks below expect four candidates, and this motion has none.
      continue;
    }

    ASSERT_EQ(ours.size(), 4u) << c.motion;
    // Points into the solutions list, which stays unchanged while the pointer is used.
    const HomographyDecomposition* exact = nullptr;
    for (const auto& candidate : ours)
      if (sameCandidate(candidate, c.R, c.t, c.n, 1e-9)) exact = &candidate;
    ASSERT_NE(exact, nullptr) << c.motion;
    for (const auto& candidate : ours) EXPECT_NEAR(candidate.rotation.matrix().determinant(), 1.0, 1e-12) << c.motion;
    expectSameCandidatesAsOpenCv(H, ours, c.motion);

    if (c.rule == Rule::MinorSigns) {
      // With p the row of the largest diagonal entry and j, k the other two: the entry s_jk and
      // its opposite minor (minus the determinant left when row j and column k are struck out)
      // disagree in sign.
      int p = 0;
      if (S(1, 1) > S(0, 0)) p = 1;
      if (S(2, 2) > std::max(S(0, 0), S(1, 1))) p = 2;
      // Takes the two remaining indices in ascending order: (1, 2) for p = 0, (0, 2) for p = 1 and
      // (0, 1) for p = 2.
      const int j = p == 0 ? 1 : 0, k = p == 2 ? 1 : 2;
      // Rows other than j and columns other than k. For p = 0, with j = 1 and k = 2, these are
      // rows 0 and 2 and columns 0 and 1, so the minor is −(S00·S21 − S01·S20).
      const int r0 = j == 0 ? 1 : 0, r1 = j == 2 ? 1 : 2, c0 = k == 0 ? 1 : 0, c1 = k == 2 ? 1 : 2;
      const double oppositeMinor = -(S(r0, c0) * S(r1, c1) - S(r0, c1) * S(r1, c0));
      // Shows that the motion really separates the two rules; if the signs agreed, either rule
      // would pass. Zero counts as positive on both sides.
      EXPECT_NE(S(j, k) >= 0, oppositeMinor >= 0) << c.motion;
    } else {
      EXPECT_LT(normalised.determinant(), 0) << c.motion;
      // Copies, because the optimiser writes its result back through the pointers it is given.
      Rotation rotation = exact->rotation;
      Eigen::Vector3d translation = exact->translation;
      // The optimiser models H as (I + t·mᵀ)·R. With m = R·n this equals R + t·nᵀ, so the normal
      // has to be passed in the rotated frame.
      const Eigen::Vector3d provisionalNormal = c.R * c.n;
      OptimiseHomographyRotation(&rotation, &translation, &provisionalNormal, &normalised).LevenbergMarquardt();
      // Starting from the exact motion, refinement against the unflipped H must end more than 0.5
      // away in some entry. This is the damage that negating H beforehand prevents.
      EXPECT_GT(std::max((rotation.matrix() - c.R).cwiseAbs().maxCoeff(), (translation - c.t).cwiseAbs().maxCoeff()), 0.5)
          << c.motion;
    }
  }
}

// Negative-scale homographies, as a direct linear estimate returns half the time, decompose into
// the candidates of their negatives and of OpenCV.
TEST(HomographyDecomposer, NegativeScaleGivesTheCandidatesOfItsNegative) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-1, 1);
  for (int trial = 0; trial < 200; ++trial) {
    const Eigen::Matrix3d R = axisAngle(0.5 * u(rng), Eigen::Vector3d(u(rng), u(rng), u(rng)));
    // |t| is at most 0.5·√3 ≈ 0.87 and n has unit length, so det(R + t·nᵀ) = 1 + n·Rᵀ·t stays
    // positive. The sign of the scale alone therefore decides the sign of det H.
    const Eigen::Vector3d t = 0.5 * Eigen::Vector3d(u(rng), u(rng), u(rng));
    const Eigen::Vector3d n = Eigen::Vector3d(0.3 * u(rng), 0.3 * u(rng), 1).normalized();
    const Eigen::Matrix3d H = -(1.5 + 0.5 * u(rng)) * (R + t * n.transpose());
    HomographyDecomposer negative, positive;
    negative.setHomography(H);
    negative.compute(true);
    positive.setHomography(-H);
    positive.compute(true);
    ASSERT_EQ(negative.solutions.size(), 4u) << trial;
    ASSERT_EQ(positive.solutions.size(), 4u) << trial;
    int generating = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const auto& a = negative.solutions[k];
      const auto& b = positive.solutions[k];
      // Compared index by index: both the candidates and their order must be independent of the
      // sign of H.
      EXPECT_TRUE(sameCandidate(a, b.rotation.matrix(), b.translation, b.normal, 1e-9)) << trial << " " << k;
      generating += sameCandidate(a, R, t, n, 1e-7);
    }
    EXPECT_EQ(generating, 1) << trial;
    expectSameCandidatesAsOpenCv(H, negative.solutions, "random negative-scale motion");
  }
}

TEST(OptimiseHomographyRotation, JacobianAgreesWithCeresGradientChecker) {
  // Lets Ceres evaluate the optimiser's own residuals and Jacobian as a cost function with 9
  // residuals and one block of 6 parameters. It holds a plain pointer, so the optimiser must
  // outlive it.
  class Proxy : public ceres::CostFunction {
   public:
    explicit Proxy(const OptimiseHomographyRotation* o) : o_(o) {
      set_num_residuals(9);
      mutable_parameter_block_sizes()->push_back(6);
    }
    bool Evaluate(double const* const* p, double* r, double** j) const override {
      o_->residuals(p[0], r);
      // Ceres may ask for residuals only, passing null for the whole Jacobian array or for a
      // single block.
      if (j != nullptr && j[0] != nullptr) o_->jacobian(p[0], j[0]);
      return true;
    }
    const OptimiseHomographyRotation* o_;
  };
  Rotation rotation(0.1, -0.2, 0.3);
  Eigen::Vector3d t(0.1, 0.2, -0.1), n = Eigen::Vector3d(0.2, 0.1, 1).normalized();
  // H belongs to a different motion from the point x probed below, so the Jacobian is compared
  // away from an exact fit, where the derivatives do not vanish along with the residuals.
  const Eigen::Matrix3d H = axisAngle(0.35, Eigen::Vector3d(1, 1, 0)) + Eigen::Vector3d(0.3, 0, 0.1) * n.transpose();
  OptimiseHomographyRotation optimiser(&rotation, &t, &n, &H);
  Proxy proxy(&optimiser);
  ceres::NumericDiffOptions numeric;
  // Without manifolds the derivatives are checked directly in the six parameters.
  const std::vector<const ceres::Manifold*>* noManifolds = nullptr;
  ceres::GradientChecker checker(&proxy, noManifolds, numeric);
  // Three rotation angles followed by the translation, the same values as the rotation and t
  // above.
  const double x[6] = {0.1, -0.2, 0.3, 0.1, 0.2, -0.1};
  const double* parameters[1] = {x};
  ceres::GradientChecker::ProbeResults results;
  EXPECT_TRUE(checker.Probe(parameters, 1e-8, &results)) << results.error_log;
}

TEST(OptimiseHomographyRotation, ExactStartIsKeptAndAnglesAreWrapped) {
  const Eigen::Vector3d n(0, 0, 1);
  Rotation truth(0.2, 0.1, 3.0);
  const Eigen::Vector3d t(0.1, 0.2, 0.3);
  // Written in the optimiser's own form, with the translation term applied after the rotation, so
  // n is already in the rotated frame.
  const Eigen::Matrix3d H = (Eigen::Matrix3d::Identity() + t * n.transpose()) * truth.matrix();
  Rotation rotation = truth;
  Eigen::Vector3d translation = t;
  OptimiseHomographyRotation(&rotation, &translation, &n, &H).LevenbergMarquardt();
  EXPECT_TRUE(rotation.matrix().isApprox(truth.matrix(), 1e-12));
  EXPECT_TRUE(translation.isApprox(t, 1e-12));

  // Started from an angle beyond π the result comes back inside [−π, π]. The cost is quartic in
  // the entry differences, so it flattens near the optimum: only about 1e-3 is reached.
  Rotation start(0.2, 0.1, 3.0 + 2 * M_PI - 0.01);
  translation = Eigen::Vector3d(0.12, 0.18, 0.3);
  OptimiseHomographyRotation(&start, &translation, &n, &H).LevenbergMarquardt();
  // The third angle starts at 3.0 + 2π − 0.01 ≈ 9.27, the same rotation as 2.99. The result is
  // compared through matrices, since different angles can describe one rotation.
  EXPECT_LE(std::abs(start.kappa()), M_PI);
  EXPECT_LT((start.matrix() - truth.matrix()).cwiseAbs().maxCoeff(), 1e-3);
  EXPECT_LT((translation - t).cwiseAbs().maxCoeff(), 1e-3);
}

}  // namespace
}  // namespace kwarel::calibration
