/*
 * Checks how cameras are created from names and parameter sets, how they convert to a sensor
 * description and back, and how a rig stores and composes relative poses. The rig tests share one
 * sample rig; they write it to memory and read it under several format versions, or move its
 * reference sensor and compare the resulting poses. A reader is given the format version along
 * with the bytes, and that version decides the layout it expects.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "kwarel_calibration_types/CameraRig.h"
#include "kwarel_calibration_types/FisheyeCamera.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/SensorParameters.h"
#include "kwarel_calibration_types/SphericalCamera.h"

using namespace kwarel;
using kwarel::calibration::CameraRig;
using kwarel::calibration::RigRelative;
using kwarel::testing::MemoryReader;
using kwarel::testing::MemoryWriter;

TEST(CameraFactory, CreatesEveryModelByName) {
  for (const char* name : {"PerspectiveCamera0", "PerspectiveCamera3", "PerspectiveCamera5", "FisheyeCamera3",
                           "FisheyeCamera3Symmetric", "FisheyeCamera30", "FisheyeCamera30Symmetric", "FisheyeCamera40",
                           "FisheyeCamera40Symmetric", "FisheyeCamera4", "FisheyeCamera4Symmetric", "SphericalCamera"}) {
    const auto camera = AbstractCamera::createCamera(name);
    EXPECT_EQ(camera->modelName(), name);
    // A camera created from a name alone gets a default size of 8000 by 6000.
    EXPECT_EQ(camera->width(), 8000);
    EXPECT_EQ(camera->height(), 6000);
  }
  // The principal point, half the default size, sits at index 3 and 4 of the parameter list, with
  // one more value after it. It is not at the end.
  EXPECT_EQ(AbstractCamera::createCamera("PerspectiveCamera3")->parameters(),
            (std::vector<double>{4000, 0, 0, 4000, 3000, 0}));
  // The lookup is case sensitive, and an unknown number in a familiar name is refused rather than
  // mapped to a near model.
  for (const char* bad : {"perspectiveCamera3", "PerspectiveCamera7"}) {
    try {
      AbstractCamera::createCamera(bad);
      // FAIL returns from the test and is reached only if nothing was thrown. The catch form is
      // used because the message is checked as well as the type.
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), std::string("AbstractCamera::createCamera() - invalid '") + bad + "' parameter!");
    }
  }
}

TEST(CameraFactory, ParameterSets) {
  camera::FisheyeParameters f;
  f.isP0Fixed = true;
  f.isSymmetric = true;
  // Five coefficients mean degree 4, which together with the two flags selects the model name
  // expected below. The leading 0 and 1 do not appear among the camera's parameters, which keep
  // 0.1, 0.2 and 0.3.
  f.polynomial = {0, 1, 0.1, 0.2, 0.3};
  f.c = 900;
  f.f = 123;  // ignored by the symmetric models
  f.cx = 1000;
  f.cy = 700;
  const auto camera = AbstractCamera::createCamera(2000, 1400, f);
  EXPECT_EQ(camera->modelName(), "FisheyeCamera40Symmetric");
  EXPECT_EQ(camera->parameters(), (std::vector<double>{0.1, 0.2, 0.3, 900, 1000, 700}));
  // Three and six coefficients are degrees 2 and 5, just outside the degrees 3 and 4 that exist as
  // models.
  for (std::size_t size : {3u, 6u}) {
    f.polynomial.assign(size, 0.0);
    try {
      AbstractCamera::createCamera(2000, 1400, f);
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "AbstractCamera::createCamera() - invalid degree of polynomial.");
    }
  }
  camera::PerspectiveParameters p;
  // Models exist for 0, 3 and 5 distortion parameters, so 4 must be refused and not rounded to a
  // neighbour.
  p.numberOfDistortionParameters = 4;
  try {
    AbstractCamera::createCamera(2000, 1400, p);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "AbstractCamera::createCamera() - invalid number of distortion parameters.");
  }
}

TEST(CameraFactory, SensorDescriptionRoundTrip) {
  PerspectiveCamera3 camera(3000, 2000, 1500, -0.1, 0.02, 0.003, 4000, 3000);
  camera.setNames("front", "other");
  camera.setId(11);
  camera.setPixelSize(2.2);
  const SensorDescription description = toSensorDescription(camera);
  // The perspective parameters are the first alternative of the variant. Reordering the
  // alternatives would break code that relies on the index.
  EXPECT_EQ(description.sensorParameters.index(), 0u);
  const auto back = cameraFromSensorDescription(description);
  EXPECT_TRUE(back->isEqual(camera));
  // Name, id and pixel size are checked one by one, so the test does not depend on whether isEqual
  // covers them.
  EXPECT_EQ(back->secondName(), "front");
  EXPECT_EQ(back->id(), 11u);
  EXPECT_EQ(back->pixelSize(), 2.2);

  FisheyeCamera3 fisheye(std::vector<double>{0.01, 0.02, -0.05}, 1500, 3, -2, 1490, 2000, 1500, 4000, 3000);
  EXPECT_TRUE(cameraFromSensorDescription(toSensorDescription(fisheye))->isEqual(fisheye));
  const SphericalCamera sphere(4000, 2000);
  EXPECT_EQ(cameraFromSensorDescription(toSensorDescription(sphere))->modelName(), "SphericalCamera");
}

namespace {
// A perspective model of another class: it cannot be described.
class OddPerspective : public PerspectiveCamera0 {
 public:
  OddPerspective() : PerspectiveCamera0(-1, -1) {}
  const std::string& modelName() const override {
    // The function returns a reference, so the string has to outlive the call; a static local
    // does.
    static const std::string name("OddPerspective");
    return name;
  }
};
}  // namespace

TEST(CameraFactory, UnknownPerspectiveClassCannotBeDescribed) {
  try {
    // The class derives from a known perspective model, so a test for the base class alone would
    // accept it and describe it as something it is not.
    sensorParameters(OddPerspective());
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "SensorParameters: AbstractCamera type not defined.");
  }
}

namespace {
// Builds a fresh rig on each call, which gives tests an untouched copy after they have changed
// their own. The first relative has different values in all accuracy slots, so swapped fields
// would be noticed.
CameraRig sampleRig() {
  CameraRig rig;
  rig.name = "multispectral";
  rig.referenceSensorId = 100;
  rig.relatives.emplace_back(101, Rotation(0.01, -0.02, 0.03), Eigen::Vector3d(0.05, 0, 0), Eigen::Vector3d(1, 2, 3),
                             Eigen::Vector3d(4, 5, 6));
  rig.relatives.emplace_back(102, Rotation(-0.01, 0.02, 0.5), Eigen::Vector3d(0, 0.04, 0.01),
                             Eigen::Vector3d::Constant(0.02), Eigen::Vector3d::Constant(0.01));
  return rig;
}
}  // namespace

TEST(CameraRig, StoredFormRoundTripsAndOlderLayouts) {
  const CameraRig rig = sampleRig();
  MemoryWriter writer;
  rig.write(writer);
  MemoryReader reader(writer.bytes, 34);
  const CameraRig back(reader);
  // Nothing may be left over: a remainder would mean that writer and reader disagree about the
  // layout.
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(back.name, "multispectral");
  EXPECT_EQ(back.referenceSensorId, 100u);
  ASSERT_EQ(back.relatives.size(), 2u);
  EXPECT_EQ(back.relatives[0].rotationAccuracy, Eigen::Vector3d(1, 2, 3));
  EXPECT_LT((back.relatives[1].rotation.matrix() - rig.relatives[1].rotation.matrix()).norm(), 1e-15);

  // Version 10: 32-bit ids, no accuracies.
  MemoryWriter old;
  // The order is name, reference id, number of relatives, then for each relative its id, three
  // angles and a translation.
  old.writeString("r");
  old.writeUInt32(7);
  old.writeUInt32(1);
  old.writeUInt32(8);
  const double six[6] = {0.1, 0.2, 0.3, 1, 2, 3};
  old.writeDoubles(six, 6);
  MemoryReader v10(old.bytes, 10);
  const CameraRig r10(v10);
  EXPECT_EQ(v10.remaining(), 0u);
  EXPECT_EQ(r10.relatives[0].sensorId, 8u);
  // A layout without accuracies gets defaults, 0.02 for rotation and 0.01 for translation.
  EXPECT_EQ(r10.relatives[0].rotationAccuracy, Eigen::Vector3d::Constant(0.02));
  EXPECT_EQ(r10.relatives[0].translationAccuracy, Eigen::Vector3d::Constant(0.01));

  // Version 13: both accuracies and one extra double after the reference id and each relative.
  MemoryWriter v13w;
  v13w.writeString("r");
  v13w.writeUInt32(7);
  // The value 99 stands where the reader must skip a double. If it were not skipped, the count and
  // all later fields would be read from the wrong place.
  v13w.writeDouble(99);
  v13w.writeUInt32(1);
  v13w.writeUInt32(8);
  v13w.writeDoubles(six, 6);
  // The same six numbers are written again as accuracies, so rotation gets 0.1, 0.2, 0.3 and
  // translation gets 1, 2, 3.
  v13w.writeDoubles(six, 6);
  v13w.writeDouble(99);
  MemoryReader v13(v13w.bytes, 13);
  const CameraRig r13(v13);
  EXPECT_EQ(v13.remaining(), 0u);
  EXPECT_EQ(r13.relatives[0].translationAccuracy, Eigen::Vector3d(1, 2, 3));
}

TEST(CameraRig, MemberAndReferencePoses) {
  const RigRelative relative(5, Rotation(), Eigen::Vector3d(1, 0, 0), Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero());
  const auto member = CameraRig::memberPose(relative, Rotation(), Eigen::Vector3d(10, 0, 0));
  // Without rotation the translations simply add: 10 + 1 = 11. referencePose is the inverse and
  // returns to 10.
  EXPECT_EQ(member.position, Eigen::Vector3d(11, 0, 0));
  EXPECT_EQ(member.rotation.matrix(), Eigen::Matrix3d::Identity());
  EXPECT_EQ(CameraRig::referencePose(member.rotation, member.position, relative).position, Eigen::Vector3d(10, 0, 0));

  const CameraRig rig = sampleRig();
  const Rotation reference(0.2, -0.1, 1.0);
  const Eigen::Vector3d centre(5, 6, 7);
  const auto pose = rig.memberPose(1, reference, centre);
  const auto back = rig.referencePose(1, pose.rotation, pose.position);
  EXPECT_LT((back.rotation.matrix() - reference.matrix()).norm(), 1e-14);
  EXPECT_LT((back.position - centre).norm(), 1e-14);
}

TEST(CameraRig, ChangingTheReferenceKeepsEveryPose) {
  CameraRig rig = sampleRig();
  // The reference itself is reported as -1 and an unknown sensor as -2; values from 0 up are
  // positions in the list of relatives.
  EXPECT_EQ(rig.relativeIndex(100), -1);
  EXPECT_EQ(rig.relativeIndex(102), 1);
  EXPECT_EQ(rig.relativeIndex(999), -2);
  const Rotation reference(0.2, -0.1, 1.0);
  const Eigen::Vector3d centre(5, 6, 7);
  const auto pose102 = rig.memberPose(1, reference, centre);

  // The old reference takes over the slot of sensor 101 with the inverted relative pose and the
  // accuracies stored there. Sensor 102 keeps index 1 but gets a new relative pose.
  rig.changeReference(101);
  EXPECT_EQ(rig.referenceSensorId, 101u);
  ASSERT_EQ(rig.relatives.size(), 2u);
  EXPECT_EQ(rig.relatives[0].sensorId, 100u);
  EXPECT_EQ(rig.relatives[0].rotationAccuracy, Eigen::Vector3d(1, 2, 3));
  // Pose of sensor 101 from the old reference, then 102 through the new reference.
  const auto pose101 = CameraRig::memberPose(sampleRig().relatives[0], reference, centre);
  const auto again102 = rig.memberPose(1, pose101.rotation, pose101.position);
  EXPECT_LT((again102.rotation.matrix() - pose102.rotation.matrix()).norm(), 1e-14);
  EXPECT_LT((again102.position - pose102.position).norm(), 1e-14);

  // Changing back must undo the first change, both in the order of the relatives and, up to
  // rounding, in their poses.
  rig.changeReference(100);
  const CameraRig original = sampleRig();
  EXPECT_EQ(rig.referenceSensorId, 100u);
  EXPECT_EQ(rig.relatives[0].sensorId, 101u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_LT((rig.relatives[i].rotation.matrix() - original.relatives[i].rotation.matrix()).norm(), 1e-14);
    EXPECT_LT((rig.relatives[i].translation - original.relatives[i].translation).norm(), 1e-15);
  }
  const CameraRig before = rig;
  // Selecting the current reference again must leave the rig untouched, so the comparison is
  // exact.
  rig.changeReference(100);
  EXPECT_EQ(rig.relatives[1].translation, before.relatives[1].translation);
}

TEST(CameraRig, CorruptRelativeCountFailsOnTheStream) {
  MemoryWriter writer;
  writer.writeString("r");
  // Version 34 stores the reference id in 64 bits, while the count that follows has 32.
  writer.writeUInt64(1);
  // The count claims 4294967295 relatives with no data behind it. The read must end with a
  // runtime_error when the bytes run out; reserving memory for the whole count first could fail
  // with std::bad_alloc, which is a different type.
  writer.writeUInt32(0xFFFFFFFFu);
  MemoryReader reader(writer.bytes, 34);
  EXPECT_THROW(CameraRig rig(reader), std::runtime_error);
}
