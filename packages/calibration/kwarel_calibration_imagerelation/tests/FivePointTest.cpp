/*
 * Tests the five-point relative pose solver from the bottom up: first the 10 × 20 table of cubic
 * constraints on an essential matrix, then the matrices the whole solver returns. The table checks
 * feed four 3 × 3 basis matrices as 36 doubles and compare against hand-derived or directly
 * evaluated values. The solver checks build a synthetic scene from a seed, pass its constraint
 * rows and compare the solutions with the scene's own essential matrix and with OpenGV's. An
 * essential matrix has no sign of its own, so these comparisons try both E and −E.
 */
#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <Eigen/SVD>
#include <opengv/relative_pose/CentralRelativeAdapter.hpp>
#include <opengv/relative_pose/methods.hpp>

#include <random>

#include "FivePointFixtures.h"
#include "kwarel_calibration_imagerelation/FivePointSturmSolver.h"
#include "kwarel_calibration_imagerelation/FivePointConstraintMatrix.h"
#include "kwarel_calibration_imagerelation/Sturm.h"

namespace kwarel::calibration {
namespace {

using testing::RelativeScene;
using testing::constraintRows;
using testing::makeRelativeScene;

TEST(FivePointConstraintMatrix, SingleBasisMatrixCases) {
  struct Case {
    int slot;  // which basis vector holds the identity: 0 X, 3 W
    int column;
  };
  for (const Case c : {Case{0, 0}, Case{3, 19}}) {
    double basis[36] = {};
    basis[9 * c.slot + 0] = basis[9 * c.slot + 4] = basis[9 * c.slot + 8] = 1.0;
    FivePointCoefficients k;
    fivePointConstraintMatrix(basis, k);
    FivePointCoefficients expected = FivePointCoefficients::Zero();
    expected(0, c.column) = 1;
    expected(1, c.column) = expected(5, c.column) = expected(9, c.column) = -1;
    EXPECT_EQ(k, expected) << c.slot;
  }
}

TEST(FivePointConstraintMatrix, MixedTermsLandInTheirColumns) {
  double basis[36] = {};
  basis[0] = basis[4] = 1.0;  // X = diag(1, 1, 0)
  basis[9 + 1] = 1.0;         // Y = e01
  FivePointCoefficients k;
  fivePointConstraintMatrix(basis, k);
  FivePointCoefficients expected = FivePointCoefficients::Zero();
  // Here E = [x y 0; 0 x 0; 0 0 0]. Entry (0, 1) of the trace constraint is 2·(2x²y + y³) − (2x² +
  // y²)·y = 2x²y + y³, which fills row 4. On the diagonal the x³ terms cancel and leave xy² in
  // rows 1 and 5.
  expected(1, 3) = 1;
  expected(2, 2) = 2;
  expected(4, 2) = 2;
  expected(4, 1) = 1;
  expected(5, 3) = 1;
  EXPECT_EQ(k, expected);
}

TEST(FivePointConstraintMatrix, MatchesDirectEvaluationAtRandomPoints) {
  std::mt19937 rng(11);
  std::normal_distribution<double> normal;
  double basis[36];
  for (double& b : basis) b = normal(rng);
  FivePointCoefficients k;
  fivePointConstraintMatrix(basis, k);
  for (int trial = 0; trial < 10; ++trial) {
    const double x = normal(rng), y = normal(rng), z = normal(rng);
    Eigen::Matrix3d E;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        E(r, c) = x * basis[3 * r + c] + y * basis[9 + 3 * r + c] + z * basis[18 + 3 * r + c] + basis[27 + 3 * r + c];
    // The column order of the table: a coefficient moved to another column shows up here even if
    // its value is right.
    const double monomial[20] = {x * x * x, y * y * y, x * x * y, x * y * y, x * x * z, x * x, y * y * z,
                                 y * y,     x * y * z, x * y,     x * z * z, x * z, x,     y * z * z,
                                 y * z,     y,         z * z * z, z * z,     z,     1};
    const Eigen::Map<const Eigen::Matrix<double, 20, 1>> m(monomial);
    const Eigen::Matrix<double, 10, 1> values = k * m;
    const Eigen::Matrix3d T = 2 * E * E.transpose() * E - (E * E.transpose()).trace() * E;
    // The constraints are cubic in E, so their rounding error grows with the cube of its norm.
    const double scale = 1 + E.norm() * E.norm() * E.norm();
    EXPECT_NEAR(values[0], E.determinant(), 1e-12 * scale);
    // The trace rows run column by column: entry (r, c) sits in row 1 + r + 3c, so (0, 1) is row
    // 4, although the basis matrices are read row by row.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) EXPECT_NEAR(values[1 + r + 3 * c], T(r, c), 1e-12 * scale);
  }
}

TEST(FivePointSturmSolver, RecoversTheGeneratingMotion) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    const RelativeScene scene = makeRelativeScene(seed, 5);
    std::vector<Eigen::Matrix3d> solutions;
    computeEssentialMatricesFivePoint(constraintRows(scene), solutions);
    ASSERT_LE(solutions.size(), 10u);
    // Starting this high makes an empty solution list fail the final check.
    double best = 1e9;
    for (const Eigen::Matrix3d& E : solutions) {
      EXPECT_NEAR(E.norm(), 1.0, 1e-14);
      for (std::size_t i = 0; i < 5; ++i)
        EXPECT_LT(std::abs(scene.b2[i].dot(E * scene.b1[i])), 1e-12) << seed;
      best = std::min({best, (E - scene.essential).cwiseAbs().maxCoeff(), (E + scene.essential).cwiseAbs().maxCoeff()});
    }
    EXPECT_LT(best, 1e-6) << seed;
  }
}

TEST(FivePointSturmSolver, AgreesWithOpenGvAsSetsUpToScale) {
  for (unsigned seed = 30; seed < 50; ++seed) {
    const RelativeScene scene = makeRelativeScene(seed, 5);
    std::vector<Eigen::Matrix3d> ours;
    computeEssentialMatricesFivePoint(constraintRows(scene), ours);
    opengv::bearingVectors_t f1(scene.b1.begin(), scene.b1.end()), f2(scene.b2.begin(), scene.b2.end());
    opengv::relative_pose::CentralRelativeAdapter adapter(f1, f2);
    const opengv::essentials_t theirs = opengv::relative_pose::fivept_nister(adapter);
    // OpenGV's E satisfies b1ᵀ·E·b2 = 0: compare its transpose. Its looser root polishing now and
    // then returns a matrix off the essential manifold (singular values 0.71, 0.70, 0.004): those
    // are left out. Solutions along ill-conditioned directions agree to about 1e-5 only.
    std::size_t valid = 0, matched = 0;
    for (const Eigen::Matrix3d& peer : theirs) {
      const Eigen::Matrix3d p = peer.transpose() / peer.norm();
      const Eigen::Vector3d sv = Eigen::JacobiSVD<Eigen::Matrix3d>(p).singularValues();
      // An essential matrix of unit norm has singular values 1/√2, 1/√2, 0; peers that miss this
      // are not held against the solver.
      if (sv[0] - sv[1] > 1e-6 || sv[2] > 1e-6) continue;
      ++valid;
      for (const Eigen::Matrix3d& E : ours)
        if (std::min((E - p).norm(), (E + p).norm()) < 1e-4) {
          ++matched;
          break;
        }
    }
    EXPECT_EQ(matched, valid) << seed;
    // At most one peer per seed may be left out above, otherwise the matching would say little.
    EXPECT_GE(valid + 1, theirs.size()) << seed;
    for (const Eigen::Matrix3d& E : ours) {
      const Eigen::Vector3d sv = Eigen::JacobiSVD<Eigen::Matrix3d>(E).singularValues();
      EXPECT_NEAR(sv[0], sv[1], 1e-5) << seed;
      EXPECT_NEAR(sv[2], 0.0, 1e-5) << seed;
    }
  }
}

TEST(FivePointSturmSolver, OverdeterminedRowsStillGiveTheMotion) {
  const RelativeScene scene = makeRelativeScene(7, 8);
  std::vector<Eigen::Matrix3d> solutions;
  // Eight exact rows generally leave a one-dimensional null space where five leave four
  // dimensions. Only the solution nearest to the motion is judged.
  computeEssentialMatricesFivePoint(constraintRows(scene), solutions);
  double best = 1e9;
  for (const Eigen::Matrix3d& E : solutions)
    best = std::min({best, (E - scene.essential).norm(), (E + scene.essential).norm()});
  EXPECT_LT(best, 1e-6);
}

TEST(FivePointSturmSolver, AppendsToTheCallersList) {
  const RelativeScene scene = makeRelativeScene(3, 5);
  std::vector<Eigen::Matrix3d> solutions(2, Eigen::Matrix3d::Zero());  // appended to, not replaced
  computeEssentialMatricesFivePoint(constraintRows(scene), solutions);
  // Two entries were there before, so at least one solution must have been added.
  EXPECT_GE(solutions.size(), 3u);
  EXPECT_EQ(solutions[0], Eigen::Matrix3d::Zero());
}

}  // namespace
}  // namespace kwarel::calibration
