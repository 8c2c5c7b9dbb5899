/*
 * Checks which sensors get a prior on their internals from the provider, and that its mean and
 * diagonal covariance come from the sensor's own parameters and priorWeights. The answer depends
 * on the internals type, then on whether the sensor belongs to a rig and which rig type it has.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "kwarel_calibration_processing/BundleSensorPriorProvider.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

using namespace kwarel;
using namespace kwarel::calibration;

TEST(BundleSensorPriorProvider, PriorsOnlyForPriorSensorsOutsideUntypedRigs) {
  std::vector<std::shared_ptr<const AbstractCamera>> sensors;
  for (uint64_t id : {1, 2, 3}) {
    auto lens = std::make_shared<PerspectiveCamera3>(3000, 2000, 1500, -0.08, 0.02, 0.0, 4000, 3000);
    lens->setId(id);
    sensors.push_back(lens);
  }
  CameraRig rig;
  rig.referenceSensorId = 2;
  rig.relatives.emplace_back(3, Rotation(), Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero());
  const std::map<uint64_t, OptimIntType> types = {
      {1, OptimIntType::AllPrior}, {2, OptimIntType::AllPrior}, {3, OptimIntType::AllPrior}};
  // Sensor 1 is in no rig and gets its prior. Sensors 2 and 3 are both in the rig, but only 2 has
  // a rig type, so asking for 3 throws instead of returning false.
  BundleSensorPriorProvider provider(&sensors, types, {{2, RigSecondaryProcType::none}}, {rig});
  bundle::MeasurementN prior;
  ASSERT_TRUE(provider.sensorPrior(1, prior));
  ASSERT_EQ(prior.mean.size(), static_cast<Eigen::Index>(sensors[0]->parameters().size()));
  EXPECT_EQ(prior.mean(0), sensors[0]->parameters()[0]);
  std::vector<double> expected(sensors[0]->parameters().size());
  sensors[0]->priorWeights(expected.data(), OptimIntType::AllPrior);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(prior.covariance(i, i), expected[i]);
  EXPECT_EQ(prior.covariance(0, 1), 0.0);
  EXPECT_FALSE(provider.sensorPrior(2, prior));  // rig type none
  EXPECT_THROW(provider.sensorPrior(3, prior), std::out_of_range);
  EXPECT_FALSE(provider.sensorPrior(4, prior));  // no internals type

  // Type All optimises without a prior, so even a sensor outside a rig gets none.
  BundleSensorPriorProvider plain(&sensors, {{1, OptimIntType::All}}, {}, {});
  EXPECT_FALSE(plain.sensorPrior(1, prior));
}
