/*
 * Checks rotations, scaled rigid transforms and angle helpers against OpenCV's Rodrigues formula,
 * Eigen and known identities. The Rotation matrix is the transpose of the right-handed product of
 * turns about x, y and z, so comparisons with Rodrigues matrices transpose one side. Angles can be
 * set in a plain or in a photogrammetric convention, and both are read back from the same matrix.
 * The transform tests apply a composition to a point and compare it with applying the parts in
 * turn.
 */
#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>

#include <cmath>
#include <sstream>

#include "kwarel_calibration_types/RigidTransform.h"
#include "kwarel_calibration_types/Rotation.h"

using namespace kwarel;

namespace {
constexpr double kPi = 3.141592653589793;

// Right-handed rotation matrix for a vector whose direction is the axis and whose length is the
// angle in radians, copied from OpenCV's type to Eigen's.
Eigen::Matrix3d rodrigues(const Eigen::Vector3d& v) {
  cv::Matx33d r;
  cv::Rodrigues(cv::Vec3d(v.x(), v.y(), v.z()), r);
  Eigen::Matrix3d m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m(i, j) = r(i, j);
  return m;
}
}  // namespace

TEST(Rotation, MatrixIsTransposeOfElementaryProduct) {
  const double o = 0.3, p = -0.7, k = 1.9;
  const Eigen::Matrix3d expected =
      (rodrigues({o, 0, 0}) * rodrigues({0, p, 0}) * rodrigues({0, 0, k})).transpose();
  EXPECT_LT((Rotation(o, p, k).matrix() - expected).norm(), 1e-14);
  // Exact equality holds because the sine and cosine of zero are exact.
  EXPECT_EQ(Rotation(0, 0, 0).matrix(), Eigen::Matrix3d::Identity());
}

TEST(Rotation, AnglesReadBack) {
  Rotation r(0.1, 0.2, 0.3);
  r.updateAngles();
  EXPECT_NEAR(r.omega(), 0.1, 1e-15);
  EXPECT_NEAR(r.phi(), 0.2, 1e-15);
  EXPECT_NEAR(r.kappa(), 0.3, 1e-15);
  // The double nearest to half pi has a cosine of about 6e-17, not zero, so omega and kappa can
  // still be told apart, though with the wider tolerance of 1e-7.
  Rotation gimbal(0.3, kPi / 2, 0.2);
  gimbal.updateAngles();
  EXPECT_NEAR(gimbal.omega(), 0.3, 1e-7);
  EXPECT_NEAR(gimbal.kappa(), 0.2, 1e-7);
}

TEST(Rotation, ExactGimbalLockReadsKappaFromSecondColumn) {
  const double a = 0.4;
  Eigen::Matrix3d m = Eigen::Matrix3d::Zero();
  // This entry is sin(phi), here exactly 1. Omega and kappa then turn about the same line, so just
  // their combination is determined: omega is fixed at 0 and kappa takes it all. The remaining
  // entries stay zero, so kappa has to come from the first row.
  m(2, 0) = 1;
  m(0, 1) = std::sin(a);
  m(0, 2) = -std::cos(a);
  Rotation r(m);
  EXPECT_DOUBLE_EQ(r.phi(), kPi / 2);
  EXPECT_EQ(r.omega(), 0.0);
  EXPECT_NEAR(r.kappa(), a, 1e-15);
}

TEST(Rotation, PhotogrammetricAngles) {
  Rotation r;
  r.setOpkAngles(0, 0, 0);
  // Zero photogrammetric angles mean a half turn about x, not the identity. Plain omega is then pi
  // or -pi, which describe the same turn, hence the absolute value.
  EXPECT_EQ(r.matrix(), Eigen::Vector3d(1, -1, -1).asDiagonal().toDenseMatrix());
  EXPECT_NEAR(std::abs(r.omega()), kPi, 1e-15);
  double o, p, k;
  r.opkAngles(o, p, k);
  EXPECT_NEAR(o, 0, 1e-15);
  EXPECT_NEAR(p, 0, 1e-15);
  EXPECT_NEAR(k, 0, 1e-15);
  r.setOpkAngles(0.05, -0.1, 2.5);
  r.opkAngles(o, p, k);
  EXPECT_NEAR(o, 0.05, 1e-14);
  EXPECT_NEAR(p, -0.1, 1e-14);
  EXPECT_NEAR(k, 2.5, 1e-14);
}

TEST(Rotation, AxisAngleIsTheTransposedRightHandedRotation) {
  const Eigen::Vector3d axis(0.2, -0.5, 0.8);
  Rotation r;
  r.fromAxisAngle(axis, 0.9);
  EXPECT_LT((r.matrix() - rodrigues(axis.normalized() * 0.9).transpose()).norm(), 1e-14);
  // A zero axis has no direction, so the angle is ignored and the result is the identity. The
  // length of any other axis does not matter, as (0, 0, 2) shows.
  r.fromAxisAngle(Eigen::Vector3d::Zero(), 0.9);
  EXPECT_EQ(r.matrix(), Eigen::Matrix3d::Identity());
  r.fromAxisAngle({0, 0, 2}, 0.7);
  EXPECT_LT((r.matrix() - Rotation(0, 0, 0.7).matrix()).norm(), 1e-15);
}

TEST(Rotation, ProperMatrixAndInverse) {
  Rotation r;
  // Negating a 3 by 3 rotation gives determinant -1; the setter must restore the sign instead of
  // storing a reflection.
  r.setProperMatrix(-Rotation(0.2, 0.1, -0.3).matrix());
  EXPECT_LT((r.matrix() - Rotation(0.2, 0.1, -0.3).matrix()).norm(), 1e-15);
  const Rotation t = r.transposed();
  EXPECT_LT((t.matrix() * r.matrix() - Eigen::Matrix3d::Identity()).norm(), 1e-15);
  Rotation inv;
  inv.setInverseAngles(0.2, 0.1, -0.3);
  EXPECT_LT((inv.matrix() - t.matrix()).norm(), 1e-15);
}

TEST(Rotation, TextForm) {
  std::ostringstream s;
  s << Rotation();
  // The identity reads as omega = pi in the photogrammetric convention. The text also pins the
  // sign of the zero phi and the stream's default six digits.
  EXPECT_EQ(s.str(), "Rotation xyz 0 0 0 opk 3.14159 -0 0\n1 0 0\n0 1 0\n0 0 1");
}

TEST(RigidTransform, ComposeInvertApply) {
  const RigidTransform a(Rotation(0.3, -0.2, 1.1), {1, 2, 3}, 2.5);
  const RigidTransform b(Rotation(-0.1, 0.4, 0.2), {-4, 0.5, 7}, 0.3);
  const Eigen::Vector3d x(0.7, -1.3, 2.2);
  // In a * b the right-hand transform acts first. Scales other than 1 reveal a translation that
  // was not scaled along.
  EXPECT_LT(((a * b).apply(x) - a.apply(b.apply(x))).norm(), 1e-12);
  const RigidTransform identity = a * a.inverse();
  EXPECT_LT((identity.rotation.matrix() - Eigen::Matrix3d::Identity()).norm(), 1e-14);
  EXPECT_LT(identity.translation.norm(), 1e-13);
  EXPECT_NEAR(identity.scale, 1.0, 1e-15);
  EXPECT_LT((a.inverse().apply(a.apply(x)) - x).norm(), 1e-13);
  // The result is b * a * b.inverse(), which is a expressed in the frame b maps to.
  const RigidTransform c = a.conjugatedBy(b);
  EXPECT_LT((c.apply(x) - b.apply(a.apply(b.inverse().apply(x)))).norm(), 1e-12);
}

TEST(RigidTransform, ParameterVector) {
  Eigen::VectorXd v(7);
  // Three angles, three translations, then the scale. The exact comparison demands that the angles
  // survive unchanged instead of being recomputed with rounding.
  v << 0.1, -0.2, 0.3, 4, 5, 6, 1.5;
  EXPECT_EQ(RigidTransform::fromParameters(v).toParameters(), v);
  for (int size : {6, 8}) {
    try {
      RigidTransform::fromParameters(Eigen::VectorXd::Zero(size));
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "parameters vector has incorrect size (7 expected rotation/translation/scale");
    }
  }
}

TEST(RigidTransform, TextForm) {
  std::ostringstream s;
  s << RigidTransform(Eigen::Vector3d(1, 2, 3));
  EXPECT_EQ(s.str().rfind("rigid transform: scale 1 trans 1\n2\n3\nRotation xyz", 0), 0u);
}

TEST(AngleFunctions, ConvertAndWrap) {
  EXPECT_DOUBLE_EQ(convertAngle(180, Degrees, Radians), kPi);
  EXPECT_EQ(convertAngle(0.123, Radians, Radians), 0.123);
  EXPECT_NEAR(convertAngle(kPi / 2, Radians, Degrees), 90, 1e-12);
  EXPECT_EQ(wrapAngle(370, Degrees), 10);
  // One full turn at most is removed, so 730 becomes 370 and not 10.
  EXPECT_EQ(wrapAngle(730, Degrees), 370);
  EXPECT_EQ(wrapAngle(-190, Degrees), 170);
  EXPECT_NEAR(wrapAngle(4.0, Radians), 4.0 - 2 * kPi, 1e-15);
}

TEST(RotationAngleAxis, RecoversAngleAndAxisWithMatchingSigns) {
  struct Case {
    Eigen::Vector3d axis;
    double angle;
  };
  const Case cases[] = {{Eigen::Vector3d(1, 2, 3).normalized(), 0.7},
                        {Eigen::Vector3d(0, 0, 1), -1.2},
                        {Eigen::Vector3d(1, -1, 0).normalized(), 3.0}};
  for (const Case& c : cases) {
    const Eigen::Matrix3d R = Eigen::AngleAxisd(c.angle, c.axis).toRotationMatrix();
    double angle = 0;
    Eigen::Vector3d axis;
    ASSERT_TRUE(kwarel::calibration::rotationAngleAxis(R, angle, axis));
    EXPECT_NEAR(axis.norm(), 1.0, 1e-12);
    // The rotation vector is unique whatever sign the eigenvector came with.
    EXPECT_TRUE((angle * axis).isApprox(c.angle * c.axis, 1e-9)) << c.angle;
  }
  double angle = 5;
  Eigen::Vector3d axis(7, 7, 7);
  ASSERT_TRUE(kwarel::calibration::rotationAngleAxis(Eigen::Matrix3d::Identity(), angle, axis));
  // Without a turn the axis is arbitrary, so the angle alone is checked.
  EXPECT_EQ(angle, 0.0);
  // A scaling has no eigenvalue near 1: nothing is written.
  angle = 5;
  axis = Eigen::Vector3d(7, 7, 7);
  EXPECT_FALSE(kwarel::calibration::rotationAngleAxis(2.0 * Eigen::Matrix3d::Identity(), angle, axis));
  EXPECT_EQ(angle, 5.0);
  EXPECT_EQ(axis, Eigen::Vector3d(7, 7, 7));
}

TEST(RotationBetweenDirections, AngleAxisAndParallelDirections) {
  double angle = 0;
  Eigen::Vector3d axis;
  EXPECT_NEAR(kwarel::calibration::rotationBetweenDirections({2, 0, 0}, {0, 3, 0}, angle, axis), kPi / 2, 1e-15);
  EXPECT_NEAR(angle, kPi / 2, 1e-15);
  EXPECT_TRUE(axis.isApprox(Eigen::Vector3d(0, 0, 1)));
  // Parallel directions leave the axis undefined: the angle is 0 and the axis falls back to x. The
  // return value is then 1 rather than the angle, which it matched in the perpendicular case
  // above.
  EXPECT_EQ(kwarel::calibration::rotationBetweenDirections({0, 0, 1}, {0, 0, 2}, angle, axis), 1.0);
  EXPECT_EQ(angle, 0.0);
  EXPECT_EQ(axis, Eigen::Vector3d(1, 0, 0));
}
