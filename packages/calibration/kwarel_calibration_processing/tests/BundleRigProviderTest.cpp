/*
 * Checks how a sensor's rig type, the run's override and the unleash flag together decide whether
 * an image moves freely or stays tied to its reference, and how relative poses are read and
 * written. Both tests start from rigBlock, whose reference image has a single secondary. The
 * provider works on the caller's cameras, so a pose written through it shows in the rig record,
 * and changing that record changes later answers.
 */
#include <gtest/gtest.h>

#include "SceneFixtures.h"
#include "kwarel_calibration_processing/BundleRigProvider.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

// Image 0: rig reference (sensor 1); image 1: its secondary (sensor 2); image 2: no rig.
CameraImageVector rigBlock() {
  CameraImageVector cameras;
  cameras.images.push_back(makeImage("ref", 1, 0, 0, 0));
  cameras.images.push_back(makeImage("sec", 2, 0, 0, 0));
  cameras.images.push_back(makeImage("alone", 1, 1, 0, 0));
  // The second argument is the reference image's index: -1 marks image 0 as a reference itself,
  // while image 1 names image 0.
  cameras[0].setRig(0, -1, 0);
  cameras[1].setRig(0, 0, 0);
  CameraRig rig;
  rig.referenceSensorId = 1;
  rig.relatives.emplace_back(2, Rotation(0.1, 0.2, 0.3), Eigen::Vector3d(0.5, 0, 0), Eigen::Vector3d::Constant(0.01),
                             Eigen::Vector3d::Constant(0.02));
  cameras.rigs.push_back(rig);
  return cameras;
}

}  // namespace

TEST(BundleRigProvider, TiesAndRelativeOptimisationByTypeAndOverride) {
  using T = RigSecondaryProcType;
  struct Case {
    T type;
    int32_t override;
    bool unleash;
    bool free;
    int32_t relative;
  };
  // The override can replace what the type asks for: optAllRel gives 2 by itself, 0 under override
  // 1, and is free under override 3. Under override 2, calibrate gives 2 but calibrateRotation
  // only 1.
  const Case cases[] = {
      {T::none, 0, false, false, 0},        {T::optRotRel, 0, false, false, 1},
      {T::optAllRel, 0, false, false, 2},   {T::optAllRel, 1, false, false, 0},
      {T::optIndepend, 0, false, false, 1}, {T::optIndepend, 1, false, false, 1},
      {T::optIndepend, 0, true, true, 0},   {T::calibrate, 0, false, true, 0},
      {T::calibrate, 2, false, false, 2},   {T::calibrateRotation, 2, false, false, 1},
      {T::ignore, 0, false, true, 0},       {T::optAllRel, 3, false, true, 0},
  };
  for (const Case& c : cases) {
    CameraImageVector cameras = rigBlock();
    BundleRigProvider provider(cameras, {{2, c.type}}, c.override);
    provider.unleash = c.unleash;
    const std::string label = std::to_string(static_cast<int>(c.type)) + "/" + std::to_string(c.override);
    EXPECT_EQ(provider.isFree(1), c.free) << label;
    EXPECT_EQ(provider.relativeOptimisation(1), c.relative) << label;
    EXPECT_TRUE(provider.isFree(0)) << label;  // the reference camera
    EXPECT_TRUE(provider.isFree(2)) << label;
    EXPECT_EQ(provider.tiedImages(0), c.free ? std::vector<uint64_t>{} : std::vector<uint64_t>{1}) << label;
  }
}

TEST(BundleRigProvider, RigPositionsAndRelatives) {
  CameraImageVector cameras = rigBlock();
  BundleRigProvider provider(cameras, {{2, RigSecondaryProcType::optAllRel}}, 0);
  EXPECT_EQ(provider.referenceImage(1), 0);
  EXPECT_EQ(provider.referenceImage(0), -1);
  EXPECT_EQ(provider.rigIndex(1), 0);
  EXPECT_EQ(provider.rigCameraIndex(1), 0);
  EXPECT_EQ(provider.rigCameraIndex(2), -1);
  EXPECT_EQ(provider.relativeOptimisation(2), 0);  // sensor without a rig type

  // Starts with three entries to show that the call replaces the contents; a refused call leaves
  // the vector empty.
  std::vector<bundle::RigRelative> relatives(3);
  ASSERT_TRUE(provider.rigRelatives(0, relatives));
  ASSERT_EQ(relatives.size(), 1u);
  EXPECT_TRUE(relatives[0].angles.isApprox(Eigen::Vector3d(0.1, 0.2, 0.3)));
  EXPECT_EQ(relatives[0].translation, Eigen::Vector3d(0.5, 0, 0));
  EXPECT_FALSE(provider.rigRelatives(4, relatives));
  EXPECT_TRUE(relatives.empty());

  bundle::RigRelative moved = {Eigen::Vector3d(0.0, 0.1, 0.0), Eigen::Vector3d(0.6, 0.1, 0),
                               Eigen::Vector3d::Constant(0.03), Eigen::Vector3d::Constant(0.04)};
  EXPECT_TRUE(provider.setRigRelative(0, 0, moved));
  // The rig has one relative, so index 1 is refused.
  EXPECT_FALSE(provider.setRigRelative(0, 1, moved));
  EXPECT_TRUE(cameras.rigs[0].relatives[0].rotation.angles().isApprox(Eigen::Vector3d(0.0, 0.1, 0.0)));
  EXPECT_EQ(cameras.rigs[0].relatives[0].translation, Eigen::Vector3d(0.6, 0.1, 0));

  cameras.rigs.clear();  // no rigs: nobody has a rig position
  EXPECT_EQ(provider.referenceImage(1), -1);
  EXPECT_EQ(provider.rigIndex(1), -1);
}
