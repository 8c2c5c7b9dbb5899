/*
 * Checks the estimation of a rig member's pose relative to its reference camera, from captures in
 * which both are already placed. The Rig fixture plants a known rotation and offset, places image
 * pairs with scatter and outliers around it, and leaves the rig's stored relative at identity.
 * estimateRigRelatives then has to recover the planted values, write them with their accuracies
 * into the rig, and move outlier members back. Further cases cover modes that estimate less or
 * nothing, a single capture, angles around the half turn and noise models without spread or
 * weight.
 */
#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <cmath>
#include <random>

#include "LogLines.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/RigRelatives.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

using Lines = testlog::LogLines;

// Rotation takes camera axes to world axes and centre is the camera's position in the world; the
// fixture composes member poses on that basis.
void setPose(CameraImage& image, const Rotation& rotation, const Eigen::Vector3d& centre) {
  image.camera->externals().setRotation(rotation, false);
  image.camera->externals().setPosition(centre, true);
}

// A random rotation near identity, made of independent turns about x, y and z. Sigma is in radians
// per axis and must be positive, as std::normal_distribution requires.
Eigen::Matrix3d small(std::mt19937& random, double sigma) {
  std::normal_distribution<double> noise(0.0, sigma);
  return Eigen::AngleAxisd(noise(random), Eigen::Vector3d::UnitX()).toRotationMatrix() *
         Eigen::AngleAxisd(noise(random), Eigen::Vector3d::UnitY()).toRotationMatrix() *
         Eigen::AngleAxisd(noise(random), Eigen::Vector3d::UnitZ()).toRotationMatrix();
}

// Captures of a two-camera rig (reference sensor 1, member sensor 2 with the planted relative);
// the members scatter by rotationNoise (radians per axis) and translationNoise (metres); the
// listed captures are outliers, their member turned by 30 degrees. (Translation outliers along
// one direction are not told apart: the model's lower determinant bound keeps the residuals'
// shape, and its spread along that direction stays wide.)
struct Rig {
  CameraImageVector cameras;
  // Kept well away from identity, so an estimate that simply leaves the stored relative unchanged
  // fails the comparisons.
  Rotation planted{0.1, -0.2, 1.3};
  Eigen::Vector3d offset{0.12, -0.05, 0.02};

  Rig(std::size_t captures, const std::vector<std::size_t>& outliers, double rotationNoise = 1e-4,
      double translationNoise = 0.0) {
    // The fixed seed makes the captures repeatable: two fixtures built with equal arguments hold
    // the same poses.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> angle(-M_PI, M_PI), place(-100.0, 100.0);
    CameraRig rig;
    rig.referenceSensorId = 1;
    // The stored relative starts with no rotation and no translation; only the accuracies, 0.02
    // and 0.01, are filled in.
    rig.relatives.push_back(RigRelative(2, Rotation(), Eigen::Vector3d::Zero(), Eigen::Vector3d::Constant(0.02),
                                        Eigen::Vector3d::Constant(0.01)));
    cameras.rigs.push_back(rig);
    for (std::size_t c = 0; c < captures; ++c) {
      // Captures are interleaved: capture c has its reference at image 2c and its member at 2c +
      // 1. The tests index the images by this rule.
      CameraImage reference = synthetic::makeImage(2 * c);
      CameraImage member = synthetic::makeImage(2 * c + 1);
      member.setSensorId(2);
      // The first angle stays within 0.1 * pi, about 18 degrees, of a half turn and the second
      // within 18 degrees of zero, while the third covers the full circle.
      const Rotation r(M_PI + 0.1 * angle(random), 0.1 * angle(random), angle(random));
      const Eigen::Vector3d centre(place(random), place(random), 50.0);
      setPose(reference, r, centre);
      Eigen::Matrix3d q = planted.matrix() * small(random, rotationNoise);
      // A normal distribution needs a standard deviation above zero, so "no noise" becomes 1e-12
      // m, far below the tolerances of the tests.
      std::normal_distribution<double> shift(0.0, translationNoise > 0 ? translationNoise : 1e-12);
      Eigen::Vector3d t = offset + Eigen::Vector3d(shift(random), shift(random), shift(random));
      if (std::find(outliers.begin(), outliers.end(), c) != outliers.end()) {
        // Multiplying on the right turns the member about its own z axis. The translation t is
        // left alone, so such a capture is an outlier in rotation only.
        q = q * Eigen::AngleAxisd(30.0 * M_PI / 180.0, Eigen::Vector3d::UnitZ()).toRotationMatrix();
      }
      // The relative is expressed in the reference's frame: the member's rotation is r * q, and
      // its centre is the offset turned by r and added to the reference's centre.
      setPose(member, Rotation(r.matrix() * q), r.matrix() * t + centre);
      for (CameraImage* image : {&reference, &member}) {
        image->calibrated = true;
        image->rigIndex = 0;
        image->rigReferenceImage = static_cast<int64_t>(2 * c);
      }
      // -1 marks the reference; the member's 0 is its index in the rig's relatives.
      reference.rigCameraIndex = -1;
      member.rigCameraIndex = 0;
      cameras.images.push_back(std::move(reference));
      cameras.images.push_back(std::move(member));
    }
  }
};

// Angle in radians of the rotation that leads from a to b, between 0 and pi, whatever the axis.
double angleBetween(const Eigen::Matrix3d& a, const Eigen::Matrix3d& b) {
  return Eigen::AngleAxisd(a.transpose() * b).angle();
}

}  // namespace

TEST(RigRelatives, PlantedRelativeIsFoundDespiteOutlierCaptures) {
  // 0.1 degree and 5 mm of scatter, two captures far off.
  Rig rig(40, {3, 29}, 0.1 * M_PI / 180.0, 0.005);
  PointTrackVector tracks;
  Lines lines;
  ASSERT_TRUE(estimateRigRelatives(rig.cameras, tracks, {{2, RigSecondaryProcType::calibrate}}, lines.logger));
  const RigRelative& relative = rig.cameras.rigs[0].relatives[0];
  // Averaging 38 inliers with 0.1 degree (1.7e-3 rad) of scatter leaves an error of about 3e-4 rad
  // per axis, well inside the bound.
  EXPECT_LT(angleBetween(relative.rotation.matrix(), rig.planted.matrix()), 1e-3);
  EXPECT_LT((relative.translation - rig.offset).norm(), 3e-3);
  // Two 30 degree outliers counted in full among 40 captures would give a spread of roughly 0.11
  // rad, so this bound holds only if they are weighted out.
  EXPECT_LT(relative.rotationAccuracy.maxCoeff(), 3e-3);  // the outliers weigh nothing
  EXPECT_LT(relative.translationAccuracy.maxCoeff(), 0.01);
  // Both outliers are found in rotation and none in translation, because only the members'
  // rotation was disturbed.
  EXPECT_TRUE(Lines::has(lines.debug, "iEM 5 N 40 outlier R 2 t 0"));
  // The outlier captures' members are put back where the rig says.
  for (const std::size_t c : {3u, 29u}) {
    const CameraImage& reference = rig.cameras[2 * c];
    const CameraImage& member = rig.cameras[2 * c + 1];
    const Eigen::Matrix3d expected = reference.camera->externals().rotation().matrix() * rig.planted.matrix();
    EXPECT_LT(angleBetween(member.camera->externals().rotation().matrix(), expected), 1e-3) << c;
  }
}

TEST(RigRelatives, RotationOnlyKeepsTheTranslation) {
  Rig rig(10, {});
  // A translation far from the planted offset, so that any estimate written over it would show in
  // the exact comparison below.
  rig.cameras.rigs[0].relatives[0].translation = Eigen::Vector3d(1, 2, 3);
  PointTrackVector tracks;
  Lines lines;
  ASSERT_TRUE(estimateRigRelatives(rig.cameras, tracks, {{2, RigSecondaryProcType::calibrateRotation}},
                                   lines.logger));
  const RigRelative& relative = rig.cameras.rigs[0].relatives[0];
  EXPECT_EQ(relative.translation, Eigen::Vector3d(1, 2, 3));
  EXPECT_LT(angleBetween(relative.rotation.matrix(), rig.planted.matrix()), 1e-3);
  EXPECT_TRUE(Lines::has(lines.info, " est t "));
}

TEST(RigRelatives, OneCaptureGivesZeroSpreadsNeverNaN) {
  // A single sample: its mean of squares and squared mean differ only by rounding.
  for (unsigned seed = 0; seed < 20; ++seed) {
    // This fixture only carries the planted rotation and a random offset; the estimation runs on
    // placed, whose member is put there without noise.
    Rig rig(1, {});
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> offset(-3.0, 3.0);
    rig.offset = Eigen::Vector3d(offset(random), offset(random), offset(random));
    Rig placed(1, {});
    const CameraImage& reference = placed.cameras[0];
    const Rotation& r = reference.camera->externals().rotation();
    setPose(placed.cameras[1], Rotation(r.matrix() * rig.planted.matrix()),
            r.matrix() * rig.offset + reference.cameraPosition());
    PointTrackVector tracks;
    Lines lines;
    ASSERT_TRUE(estimateRigRelatives(placed.cameras, tracks, {{2, RigSecondaryProcType::calibrate}}, lines.logger));
    const RigRelative& relative = placed.cameras.rigs[0].relatives[0];
    for (int k = 0; k < 3; ++k) {
      // Rounding can push the difference of the two means slightly below zero, and its square root
      // would then be NaN.
      EXPECT_TRUE(std::isfinite(relative.translationAccuracy[k])) << seed;
      EXPECT_LT(relative.translationAccuracy[k], 1e-6) << seed;
      EXPECT_LT(relative.rotationAccuracy[k], 1e-6) << seed;
    }
  }
}

TEST(RigRelatives, NothingToEstimateAndMissingRigCameras) {
  Rig rig(5, {});
  PointTrackVector tracks;
  Lines lines;
  const Rotation before = rig.cameras[1].camera->externals().rotation();
  EXPECT_FALSE(estimateRigRelatives(rig.cameras, tracks, {{2, RigSecondaryProcType::matchOnly}}, lines.logger));
  EXPECT_TRUE(Lines::has(lines.debug, "No relatives to estimate"));
  EXPECT_TRUE(Lines::has(lines.debug, "Not estimating relatives for rig 0: proc mode matchOnly"));
  // With nothing to estimate the images must not be touched either, hence the exact comparison.
  EXPECT_EQ(rig.cameras[1].camera->externals().rotation().matrix(), before.matrix());
  try {
    // The map has no entry for the rig's sensor 2, so the lookup throws instead of falling back to
    // a default mode.
    estimateRigRelatives(rig.cameras, tracks, {{7, RigSecondaryProcType::calibrate}}, lines.logger);
    ADD_FAILURE();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid map<K, T> key");
  }
  CameraImageVector none;
  // No images and no modes is a plain "nothing estimated", not an error.
  EXPECT_FALSE(estimateRigRelatives(none, tracks, {}, lines.logger));
}

TEST(RigRelatives, CircularMeanAndIdenticalSamples) {
  // Two captures whose member is turned by 179 and -179 degrees about the viewing axis: the
  // circular mean is 180 degrees, not 0.
  {
    Rig rig(2, {});
    for (std::size_t c = 0; c < 2; ++c) {
      const CameraImage& reference = rig.cameras[2 * c];
      const Rotation& r = reference.camera->externals().rotation();
      const Rotation turn(0.0, 0.0, (c == 0 ? 179.0 : -179.0) * M_PI / 180.0);
      setPose(rig.cameras[2 * c + 1], Rotation(r.matrix() * turn.matrix()), reference.cameraPosition());
    }
    PointTrackVector tracks;
    Lines lines;
    ASSERT_TRUE(estimateRigRelatives(rig.cameras, tracks, {{2, RigSecondaryProcType::calibrateRotation}},
                                     lines.logger));
    // Compared as matrices, since turns of 180 and -180 degrees are the same rotation but
    // different angles.
    const Eigen::Matrix3d halfTurn = Rotation(0.0, 0.0, M_PI).matrix();
    EXPECT_LT(angleBetween(rig.cameras.rigs[0].relatives[0].rotation.matrix(), halfTurn), 1e-9);
  }
  // Identical samples: a degenerate model becomes the isotropic 0.0175 square degrees per axis.
  GaussNoise<double, 3> noise;
  // This is 0.0175 cubed. The bound applies to the determinant of the 3x3 variance, so an
  // isotropic model at the bound has 0.0175 on each diagonal entry.
  noise.minVariance = 5.359375e-06;
  noise.variance.setZero();
  noise.weightSum = 10.0;
  EXPECT_FALSE(normaliseAccumulatedNoise(noise));
  EXPECT_NEAR(noise.variance(0, 0), 0.0175, 1e-12);
  EXPECT_NEAR(noise.variance(1, 0), 0.0, 1e-15);
  // Without weight: very wide.
  GaussNoise<double, 3> empty;
  empty.variance.setZero();
  normaliseAccumulatedNoise(empty);
  // About 4.64e6 per axis, which multiplies up to a determinant of 1e20.
  EXPECT_NEAR(empty.variance(2, 2), std::cbrt(1e20), 1e-3);
  // rfind at position 0 tests for a prefix; the numbers that follow are left open.
  EXPECT_EQ(describeNoise(noise).rfind("GaussNoise 3x3 determinant: ", 0), 0u);
}
