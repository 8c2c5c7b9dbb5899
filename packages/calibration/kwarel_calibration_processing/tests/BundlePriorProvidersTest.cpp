#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "SceneFixtures.h"
#include "kwarel_calibration_bundle/OrientationErrorModels.h"
#include "kwarel_calibration_processing/BundlePriorProviders.h"
#include "kwarel_calibration_types/Rotation.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

TEST(BundleExternalsPriorProvider, PositionPriorsNeedAGeolocationAndNoRigTie) {
  CameraImageVector cameras;
  for (int i = 0; i < 4; ++i) cameras.images.push_back(makeImage("i" + std::to_string(i), 1, i, 0, 0));
  cameras[0].setGeolocation(0, 0, 100);     // no geolocation
  cameras[1].setGeolocation(0, 1e-7, 0);    // just enough
  cameras[1].geolocationAccuracy = Eigen::Vector3d(1, 2, 3);
  cameras[1].positionWeight = 0.5;
  cameras[2].setGeolocation(10, 20, 30);
  cameras[2].setRig(0, 1, 3);               // rig secondary
  BundleExternalsPriorProvider provider(cameras);
  bundle::Measurement3 prior;
  EXPECT_FALSE(provider.positionPrior(0, prior));
  ASSERT_TRUE(provider.positionPrior(1, prior));
  EXPECT_EQ(prior.mean, Eigen::Vector3d(0, 1e-7, 0));
  EXPECT_EQ(prior.covariance, Eigen::Matrix3d(Eigen::Vector3d(1, 2, 3).asDiagonal()));
  EXPECT_EQ(prior.weight, 0.5);
  EXPECT_FALSE(provider.positionPrior(2, prior));
  EXPECT_FALSE(provider.positionPrior(9, prior));
  provider.setPositionWeight(1, 0.25);
  provider.setPositionWeight(9, 0.25);  // ignored
  EXPECT_EQ(cameras[1].positionWeight, 0.25);
  provider.setRotationWeight(3, 0.75);
  EXPECT_EQ(cameras[3].orientationWeight, 0.75);
}

// The recorded angles are photogrammetric (a nadir photo is near 0, 0, kappa): the prior the bundle
// ties a camera to is the pose the trusted-location step places it at from the same angles
// (`setOpkAngles`), so the orientation residual of a camera so placed is zero, whatever the
// attitude. A prior read as the plain inverse of those angles stands half a turn away for every
// photo, the tie is taken for an outlier and its residuals swell the variance factor of the
// uncertainties.
TEST(BundleExternalsPriorProvider, RotationPriorIsThePoseOfTheRecordedAnglesWithPropagatedAccuracy) {
  const double deg = M_PI / 180.0;
  struct Case { double omega, phi, kappa; };
  for (const Case& c : {Case{0.0, 0.0, -45.0}, Case{0.0, 0.0, 140.0}, Case{5.0, -3.0, 40.0}, Case{-20.0, 12.0, -170.0}}) {
    SCOPED_TRACE(::testing::Message() << c.omega << " " << c.phi << " " << c.kappa);
    CameraImageVector cameras;
    cameras.images.push_back(makeImage("a", 1, 0, 0, 0));
    cameras.images.push_back(makeImage("b", 1, 1, 0, 0));
    cameras[0].orientationPrior = OpkPrior(c.omega, c.phi, c.kappa, 1, true);  // degrees
    cameras[0].orientationPrior.omegaAccuracy = cameras[0].orientationPrior.phiAccuracy =
        cameras[0].orientationPrior.kappaAccuracy = 0.5;
    cameras[1].orientationPrior.valid = false;
    Rotation placed;
    placed.setOpkAngles(c.omega * deg, c.phi * deg, c.kappa * deg);
    cameras[0].camera->externals().setRotation(placed, true);

    BundleExternalsPriorProvider provider(cameras);
    bundle::Measurement3 prior;
    ASSERT_TRUE(provider.rotationPrior(0, prior));
    EXPECT_TRUE(prior.mean.isApprox(placed.angles(), 1e-12)) << prior.mean.transpose() << " / "
                                                             << placed.angles().transpose();
    // The public record of the placed camera gives the recorded angles back.
    double omega = 0, phi = 0, kappa = 0;
    placed.opkAngles(omega, phi, kappa);
    EXPECT_NEAR(omega, c.omega * deg, 1e-9);
    EXPECT_NEAR(phi, c.phi * deg, 1e-9);
    EXPECT_NEAR(kappa, c.kappa * deg, 1e-9);

    // The bundle's orientation residual of the placed camera, no boresight and no bias.
    double pose[6] = {};
    cameras[0].camera->externals().getParameters(pose, OptimExtType::All);
    const double zeros[3] = {0.0, 0.0, 0.0};
    const double* blocks[3] = {pose, zeros, zeros};
    bundle::IMU::CostFunctionIMU residual;
    residual.measurement = prior;
    double r[3];
    ASSERT_TRUE(residual(blocks, r));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[i], 0.0, 1e-6) << i;

    // The internal angles vary about as much as the recorded ones: each standard deviation close
    // to the 0.5 degree accuracy.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(prior.covariance(i, i), 0.5 * deg, 0.25 * deg) << i;
    EXPECT_EQ(prior.covariance(0, 1), 0.0);
    EXPECT_EQ(prior.weight, 1.0);
    EXPECT_FALSE(provider.rotationPrior(1, prior));
  }
}

TEST(BundleTrackConstraintProvider, ControlPointsAndConstraints) {
  PointTrackControlVector controls;
  const GCPType types[] = {GCP3D, GCP2D, CheckPoint};
  for (int i = 0; i < 3; ++i) {
    PointTrackControl c;
    c.id = 10 + i;
    c.type = types[i];
    c.referencePosition = Eigen::Vector3d(i, i, i);
    c.accuracy = Eigen::Vector3d(0.1, 0.2, 0.3);
    c.weight = 0.9;
    controls.points.push_back(c);
  }
  ScaleConstraintVector scales(1);
  scales[0].distance = 12.0;
  scales[0].distanceAccuracy = 0.01;
  scales[0].tolerance = 0.05;
  scales[0].firstPoint = 1;
  scales[0].secondPoint = 2;
  OrientationConstraintVector orientations(2);
  orientations[0].axis = 2;
  orientations[1].axis = 7;
  BundleTrackConstraintProvider provider(&controls, &scales, &orientations);
  bundle::Measurement3 prior;
  int mask = 0;
  ASSERT_TRUE(provider.controlPointPrior(10, prior, mask));
  EXPECT_EQ(mask, 7);
  ASSERT_TRUE(provider.controlPointPrior(11, prior, mask));
  EXPECT_EQ(mask, 3);
  EXPECT_EQ(prior.mean, Eigen::Vector3d(1, 1, 1));
  EXPECT_EQ(prior.weight, 0.9);
  EXPECT_FALSE(provider.controlPointPrior(12, prior, mask));  // a check point
  provider.setControlPointWeight(12, 0.3);
  EXPECT_EQ(controls[2].weight, 0.3);
  EXPECT_THROW(provider.setControlPointWeight(99, 1.0), std::out_of_range);

  const auto scaleRecords = provider.scaleConstraints();
  ASSERT_EQ(scaleRecords.size(), 1u);
  EXPECT_EQ(scaleRecords[0].distance, 12.0);
  EXPECT_EQ(scaleRecords[0].accuracy, 0.05);
  EXPECT_EQ(scaleRecords[0].first, 1u);
  const auto orientationRecords = provider.orientationConstraints();
  ASSERT_EQ(orientationRecords.size(), 2u);
  EXPECT_EQ(orientationRecords[0].direction, Eigen::Vector3d(0, 1, 0));
  EXPECT_EQ(orientationRecords[1].direction, Eigen::Vector3d::Zero());
  provider.setScaleConstraintWeight(0, 0.5);
  EXPECT_EQ(scales[0].weight, 0.5);
  EXPECT_THROW(provider.setOrientationConstraintWeight(2, 1.0), std::out_of_range);
}
