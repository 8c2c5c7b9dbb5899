/*
 * Checks the camera image record and its container: orientation priors, copies, counters, rig
 * links, bias estimation and the binary file format up to version 34. Format tests either write
 * with the current writer and read back, or put old layouts together field by field. The order of
 * calls in those builders is the file layout itself, so one value too many or too few shifts
 * everything after it. Rig tests rest on three values per image: the rig index, the camera index
 * (-1 for the reference) and the position of the reference image in the vector.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "WorkFileSupport.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/CameraStreamAdapters.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/RollingShutter.h"

using namespace kwarel;
using namespace kwarel::calibration;
using kwarel::testing::Bytes;
using kwarel::testing::readerOf;
using kwarel::testing::writtenBytes;
namespace fs = std::filesystem;

namespace {

constexpr double kDeg = M_PI / 180.0;

// The second name is the first with " second" appended, which lets tests tell the two apart:
// sensorName() and the sensor labels are expected to use the second one.
CalibCamera makeCamera(uint64_t sensorId, const std::string& name, uint64_t imageId,
                       ShutterModel shutter = ShutterModel::GlobalShutter) {
  PerspectiveCamera3 lens(3000, 2000, 1500, -0.08, 0.02, 0.0, 4000, 3000);
  lens.setId(sensorId);
  lens.setNames(name, name + " second");
  return CalibCamera(lens, imageId, shutter);
}

void setPose(CameraImage& image, double x, double y, double z) {
  // Three rotation angles come first and the position last. The angles are small but not zero, so
  // code that mixes up rotation and position does not pass by accident.
  const double pose[6] = {0.01, 0.02, 0.03, x, y, z};
  image.camera->externals().setParameters(pose, OptimExtType::All, true);
}

// The image id depends on the sensor id alone, so images of one sensor share it: sensor 1 gives
// 101 and sensor 2 gives 102. Tests that need distinct images must tell them apart by path or
// index.
CameraImage makeImage(const std::string& path, uint64_t sensorId = 1, const std::string& name = "Cam") {
  return CameraImage(path, makeCamera(sensorId, name, 100 + sensorId), 3.0, 6.0, OpkPrior(), 0.0, true);
}

// A camera record in the layout of an older version, derived from the newest one.
std::vector<uint8_t> cameraRecord(const tillora::testing::TempDir& dir, const CalibCamera& camera, int version) {
  const auto newest = writtenBytes(dir, [&](BinWriter& w) { writeCalibCamera(camera, w); });
  // The header fields are read one by one only to move the cursor to the end of the header. They
  // must be read in the order in which the current writer stores them, or the tail copied below
  // would start at the wrong byte.
  BinReader in = readerOf(newest);
  const uint64_t imageId = in.readUInt64();
  const std::string name = in.readString();
  const std::string second = in.readString();
  const std::string model = in.readString();
  const uint64_t sensor = in.readUInt64();
  Bytes out;
  // The header grew over time: the image id exists from version 33, the second name from 12, and
  // the sensor id from 8, first with 32 bits and from 31 with 64. Version 4, for example, gets
  // just the name and the model before the tail.
  if (version >= 33) out.u64(imageId);
  out.str(name);
  if (version >= 12) out.str(second);
  out.str(model);
  if (version >= 31) {
    out.u64(sensor);
  } else if (version >= 8) {
    out.i32(static_cast<int32_t>(sensor));
  }
  // Everything after the header is copied unchanged, so this helper suits only versions whose
  // camera tail equals the current one.
  out.data.insert(out.data.end(), newest.begin() + in.cursor, newest.end());
  return out.data;
}

class CameraImageTest : public tillora::testing::TempDirTest {};

// The GPS bias block of versions 2 to 16: the noise record alone.
std::vector<uint8_t> GaussNoiseRecord() { return Bytes().str("GaussNoise3").f64x3(0, 0, 0).f64(0.01).data; }

}  // namespace

TEST(OpkPrior, WrapsConvertsAndKeepsAccuracies) {
  // Angles are wrapped by a full turn into the range around zero: 190 - 360 = -170 and -185 + 360
  // = 175.
  const OpkPrior prior(190.0, -185.0, 10.0, Degrees, true);
  EXPECT_DOUBLE_EQ(prior.omega, -170.0);
  EXPECT_DOUBLE_EQ(prior.phi, 175.0);
  EXPECT_DOUBLE_EQ(prior.phiAccuracy, 4.0);
  const OpkPrior radians = prior.convertedTo(Radians);
  EXPECT_NEAR(radians.omega, -170.0 * kDeg, 1e-15);
  EXPECT_NEAR(radians.kappaAccuracy, 6.0 * kDeg, 1e-15);
  EXPECT_EQ(radians.unit, Radians);
  const OpkPrior invalid(10.0, 0, 0, Degrees, false);
  // An invalid prior is returned unconverted, so its unit stays Degrees although Radians was asked
  // for. Callers must not assume the requested unit without looking at the valid flag.
  EXPECT_EQ(invalid.convertedTo(Radians).unit, Degrees);
  // The accuracies arrive in radians but are stored in the unit of the prior, here degrees: 0.1
  // rad becomes about 5.73. omegaAccuracyRadians() converts back, so it returns 0.1 again.
  const OpkPrior accurate = prior.withAccuracies(0.1, 0.2, 0.3, Radians);
  EXPECT_NEAR(accurate.omegaAccuracy, 0.1 / kDeg, 1e-12);
  EXPECT_NEAR(accurate.omegaAccuracyRadians(), 0.1, 1e-15);
  std::ostringstream out;
  out << OpkPrior(1, 2, 3, Degrees, true);
  EXPECT_EQ(out.str(), "OPK{1, 2, 3}");
}

TEST(CameraImage, NewImageDefaultsAndPredicates) {
  const CameraImage image("/data/img_0001.JPG", makeCamera(4, "Cam", 9), 3.0, 6.0,
                          OpkPrior(10, 20, 30, Degrees, true), 123.5, true);
  EXPECT_EQ(image.status, 2);
  EXPECT_FALSE(image.calibrated);
  // The two accuracies given to the constructor are horizontal and vertical, so 3 and 6 become (3,
  // 3, 6).
  EXPECT_EQ(image.geolocationAccuracy, Eigen::Vector3d(3, 3, 6));
  // The constructor converts a valid prior to radians, whatever unit it came in, so 20 degrees is
  // kept as about 0.349.
  EXPECT_EQ(image.orientationPrior.unit, Radians);
  EXPECT_NEAR(image.orientationPrior.phi, 20 * kDeg, 1e-15);
  EXPECT_EQ(image.captureTime, 123.5);
  EXPECT_EQ(image.rigReferenceImage, -1);
  EXPECT_EQ(image.fileName(), "img_0001.JPG");
  EXPECT_EQ(image.sensorId(), 4u);
  EXPECT_EQ(image.sensorName(), "Cam second");
  // The display name shows the sensor id plus one: id 4 reads as (5).
  EXPECT_EQ(image.sensorDisplayName(), "Cam second(5)");

  CameraImage g = makeImage("a");
  // Only x and y decide whether a position exists, with a small tolerance around zero. Here 1e-9
  // counts as zero and the altitude of 500 does not help, while 2e-8 in y alone is enough.
  g.setGeolocation(1e-9, -1e-9, 500);
  EXPECT_FALSE(g.hasGeolocation());
  g.setGeolocation(0, 2e-8, 0);
  EXPECT_TRUE(g.hasGeolocation());
  g.calibrated = true;
  EXPECT_TRUE(g.hasUsableGeolocation());
  // A usable position also needs enough weight. With 0.1 the image drops out although it is
  // calibrated and has a geolocation.
  g.positionWeight = 0.1;
  EXPECT_FALSE(g.hasUsableGeolocation());
  g.setRig(0, 1, 3);
  EXPECT_TRUE(g.isRigSecondary());
}

TEST(CameraImage, CopiesOwnTheirCameraAndSensorIdsStayPerImage) {
  CameraImage a = makeImage("a", 3);
  CameraImage b = a;
  EXPECT_NE(a.camera.get(), b.camera.get());
  // The sensor id lives in the camera, so if the copy shared that object, this call would change
  // image a as well.
  b.setSensorId(8);
  EXPECT_EQ(a.sensorId(), 3u);
  EXPECT_EQ(b.sensorId(), 8u);
  CameraImage c = makeImage("c", 5);
  // Assignment must clone the camera just as the copy constructor does. Target c already owns a
  // camera, which is replaced by a new one and not by a's own.
  c = a;
  EXPECT_EQ(c.path, "a");
  EXPECT_NE(c.camera.get(), a.camera.get());
}

TEST_F(CameraImageTest, NewestVersionRoundTripsEveryStoredMember) {
  CameraImageVector v;
  // The path mixes backslashes with a "./" part and must come back as C:/flight/img1.jpg, so the
  // round trip also covers path normalisation.
  v.images.push_back(makeImage("C:\\flight\\./img1.jpg", 1, "Main"));
  v.images.push_back(makeImage("/flight/img2.jpg", 2, "Side"));
  CameraImage& a = v.images[0];
  a.setGeolocation(1.5, 2.5, 3.5);
  a.geolocationAccuracy = Eigen::Vector3d(0.1, 0.2, 0.3);
  a.captureTime = 42.0;
  // The accuracies are given in degrees to a prior in radians, so the 2 degrees for phi are
  // expected back as 2 * kDeg.
  a.setOrientationPrior(OpkPrior(0.1, 0.2, 0.3, Radians, true).withAccuracies(1, 2, 3, Degrees));
  a.setBlockIndex(4);
  // Camera index -1 marks the reference, which names itself as reference image 0. The second image
  // gets camera index 0, the first entry of the relatives, and points to the same image.
  a.setRig(0, -1, 0);
  a.setExcludedFromPairing(true);
  a.calibrated = true;
  a.positionWeight = 0.7;
  a.orientationWeight = 0.3;
  setPose(a, 10, 20, 30);
  v.images[1].setRig(0, 0, 0);
  v.images[1].status = Disabled;
  CameraRig rig;
  rig.name = "pair";
  rig.referenceSensorId = 1;
  rig.relatives.emplace_back(2, Rotation(0.0, 0.0, 0.1), Eigen::Vector3d(0.2, 0, 0), Eigen::Vector3d::Constant(0.01),
                             Eigen::Vector3d::Constant(0.02));
  v.rigs.push_back(rig);
  v.bias = GeolocationBias(GeolocationBias::TranslationLeverArm, RigidTransform(Eigen::Vector3d(1, 2, 3)),
                           Eigen::Vector3d(0.1, 0.2, 0.3));
  v.gpsOutlierProbability = 0.05;
  v.gpsBiasReference = 12.0;
  v.georeferenceStatus = 1;
  v.imuRotation.setAngles(0.01, 0.02, 0.03);
  v.imuOutlierProbability = 0.5;
  v.setGpsCauchyLossScale(3.0);

  const fs::path path = tempDir / "results" / "cameras_calibrated.kwb";
  // The results directory is not created by the test, so writeFile has to create missing parent
  // directories.
  ASSERT_TRUE(v.writeFile(path.string()));
  BinReader reader;
  ASSERT_TRUE(reader.loadFile(path.string()));
  // The version is read from a temporary copy of the reader, so the cursor of the original stays
  // at the start for the full read below.
  EXPECT_EQ(BinReader(reader).readInt32(), 34);
  CameraImageVector back;
  // Set before reading on purpose of the check at the end: a value already held by the container
  // has to survive read().
  back.setImuCauchyLossScale(2.0);
  ASSERT_TRUE(back.read(reader));
  // Nothing may be left over. This catches a field that is written but not read, even if the
  // values checked below happen to be right.
  EXPECT_EQ(reader.remaining(), 0u);
  ASSERT_EQ(back.size(), 2u);
  const CameraImage& b = back[0];
  EXPECT_EQ(b.path, "C:/flight/img1.jpg");
  EXPECT_EQ(b.geolocation, Eigen::Vector3d(1.5, 2.5, 3.5));
  EXPECT_EQ(b.geolocationAccuracy, Eigen::Vector3d(0.1, 0.2, 0.3));
  EXPECT_EQ(b.captureTime, 42.0);
  EXPECT_TRUE(b.orientationPrior.valid);
  EXPECT_DOUBLE_EQ(b.orientationPrior.kappa, 0.3);
  EXPECT_NEAR(b.orientationPrior.phiAccuracy, 2 * kDeg, 1e-15);
  EXPECT_EQ(b.blockIndex, 4);
  EXPECT_EQ(b.rigCameraIndex, -1);
  EXPECT_EQ(b.rigReferenceImage, 0);
  EXPECT_TRUE(b.excludedFromPairing);
  EXPECT_TRUE(b.calibrated);
  EXPECT_EQ(b.positionWeight, 0.7);
  EXPECT_EQ(b.orientationWeight, 0.3);
  EXPECT_TRUE(b.cameraPosition().isApprox(Eigen::Vector3d(10, 20, 30)));
  EXPECT_EQ(b.sensorId(), 1u);
  EXPECT_EQ(back[1].status, Disabled);
  EXPECT_EQ(back[1].rigCameraIndex, 0);
  ASSERT_EQ(back.rigs.size(), 1u);
  EXPECT_EQ(back.rigs[0].name, "pair");
  EXPECT_EQ(back.bias.type, 3);
  EXPECT_EQ(back.bias.leverArm, Eigen::Vector3d(0.1, 0.2, 0.3));
  EXPECT_EQ(back.bias.translation(), Eigen::Vector3d(1, 2, 3));
  EXPECT_EQ(back.gpsOutlierProbability, 0.05);
  EXPECT_EQ(back.gpsBiasReference, 12.0);
  EXPECT_EQ(back.georeferenceStatus, 1);
  EXPECT_NEAR(back.imuRotation.kappa(), 0.03, 1e-15);
  // The 0.5 set before writing does not come back; after reading this version the value is 1e-8.
  EXPECT_EQ(back.imuOutlierProbability, 1e-8);
  // The loss scales are never stored: what the reader held stays.
  EXPECT_FALSE(back.gpsCauchyLossScale());
  EXPECT_EQ(back.imuCauchyLossScale(), 2.0);
}

TEST_F(CameraImageTest, NewerVersionIsRefusedBeforeAnythingElse) {
  // Version 35 is one above the newest. Only the four version bytes may be consumed and the images
  // already held must remain, so the version check has to come before any change to the container.
  BinReader reader = readerOf(Bytes().i32(35).u32(0).data);
  CameraImageVector v;
  v.images.push_back(makeImage("kept"));
  try {
    v.read(reader);
    FAIL();
  } catch (const file_version_error& e) {
    EXPECT_EQ(std::string(e.what()).rfind("File version 35: ", 0), 0u);
  }
  EXPECT_EQ(reader.cursor, 4);
  EXPECT_EQ(v.size(), 1u);
}

TEST_F(CameraImageTest, CorruptImageCountFailsWithoutAllocating) {
  Bytes file;
  file.i32(34);
  file.append(writtenBytes(tempDir, [](BinWriter& w) {
    GeolocationBias().write(w);
    GaussNoiseDiagonal<>().write(w);
  }));
  // The two doubles complete the block before the image count. The count then claims about 4.3
  // billion images with no data behind it, so it has to be compared with the bytes left before
  // memory is reserved.
  file.f64(0).f64(0).u32(0xFFFFFFFFu);
  BinReader reader = readerOf(file.data);
  CameraImageVector v;
  try {
    v.read(reader);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "file too small");
  }
}

namespace {
// The image record of versions 13 and below, for the fields these tests look at.
std::vector<uint8_t> oldImageRecord(const tillora::testing::TempDir& dir, int version, const CalibCamera& camera,
                                    uint8_t statusByte, double accuracy) {
  Bytes r;
  r.str("D:\\old\\x.jpg").append(cameraRecord(dir, camera, version)).f64x3(5, 6, 7);
  // Accuracy has three layouts: three values from version 10, one value for all axes in versions 5
  // to 9, and none before that.
  if (version >= 10) {
    r.f64x3(accuracy, accuracy, accuracy);
  } else if (version >= 5) {
    r.f64(accuracy);
  }
  r.u8(0);  // reserved byte of versions below 27
  if (version >= 6) r.f64x3(0.1, 0.2, 0.3).f64(0).u8(1);
  if (version >= 7) r.i32(-1).i32(-1).i32(-1);
  r.u8(statusByte).u8(1).f64(0.9).i32(-1);
  return r.data;
}
}  // namespace

TEST_F(CameraImageTest, OlderVersionsReadWithTheirDefaults) {
  // Version 13: one status byte, non-zero means enabled.
  for (uint8_t status : {uint8_t{5}, uint8_t{0}}) {
    Bytes file;
    file.i32(13);
    file.append(GaussNoiseRecord());
    file.u32(1).append(oldImageRecord(tempDir, 13, makeCamera(3, "Cam", 1), status, 2.0)).u32(0);
    BinReader reader = readerOf(file.data);
    CameraImageVector v;
    ASSERT_TRUE(v.read(reader));
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(v[0].status, status ? 2 : 0);
    EXPECT_EQ(v[0].path, "D:/old/x.jpg");
    EXPECT_EQ(v[0].geolocationAccuracy, Eigen::Vector3d(2, 2, 2));
    EXPECT_TRUE(v[0].orientationPrior.valid);
    // This version stores no accuracies for the prior. The default of 6 degrees for omega is
    // filled in and then kept in radians.
    EXPECT_NEAR(v[0].orientationPrior.omegaAccuracy, 6 * kDeg, 1e-15);
    EXPECT_EQ(v[0].orientationWeight, 1.0);
    EXPECT_EQ(v[0].blockIndex, -1);
    EXPECT_EQ(v.georeferenceStatus, 2);
    EXPECT_EQ(v.bias.type, 0);
  }
}

TEST_F(CameraImageTest, VersionEightAndFourLayouts) {
  {
    Bytes file;
    file.i32(8).append(GaussNoiseRecord());
    // The file ends right after the images. Version 13 above is followed by a rig count, but
    // version 8 has none, so the reader must not try to read one.
    file.u32(1).append(oldImageRecord(tempDir, 8, makeCamera(3, "Cam", 1), 1, 4.0));
    BinReader reader = readerOf(file.data);
    CameraImageVector v;
    ASSERT_TRUE(v.read(reader));
    // The single stored accuracy of 4 is spread over all three axes.
    EXPECT_EQ(v[0].geolocationAccuracy, Eigen::Vector3d(4, 4, 4));
    EXPECT_TRUE(v.rigs.empty());
  }
  {
    // Version 4: no accuracy, no prior, no rig members; sensors numbered by name.
    Bytes file;
    file.i32(4).append(GaussNoiseRecord());
    file.u32(3);
    // The order B, A, B shows that ids are given by first appearance and not by alphabet: B gets
    // 0, A gets 1, and the second B gets 0 again. The 77 passed to the camera is not part of a
    // version 4 record.
    for (const char* name : {"B", "A", "B"}) {
      file.append(oldImageRecord(tempDir, 4, makeCamera(77, name, 1), 1, 0));
    }
    BinReader reader = readerOf(file.data);
    CameraImageVector v;
    ASSERT_TRUE(v.read(reader));
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(v[0].geolocationAccuracy, Eigen::Vector3d(5, 5, 5));
    EXPECT_FALSE(v[0].orientationPrior.valid);
    EXPECT_EQ(v[0].rigIndex, -1);
    EXPECT_EQ(v[0].sensorId(), 0u);
    EXPECT_EQ(v[1].sensorId(), 1u);
    EXPECT_EQ(v[2].sensorId(), 0u);
    // Equal sensor ids do not mean shared objects: each image still has internals of its own.
    EXPECT_NE(v[0].camera->internalsHandle().get(), v[2].camera->internalsHandle().get());
  }
}

TEST_F(CameraImageTest, TranslationBiasOfVersionsSixteenToEighteen) {
  Bytes file;
  // The layout is the noise record, the outlier probability, a bare translation without a type,
  // and then empty image and rig counts. The reader has to set the bias type to Translation
  // itself.
  file.i32(17).append(GaussNoiseRecord()).f64(0.25).f64x3(1, 2, 3).u32(0).u32(0);
  BinReader reader = readerOf(file.data);
  CameraImageVector v;
  ASSERT_TRUE(v.read(reader));
  EXPECT_EQ(v.bias.type, GeolocationBias::Translation);
  EXPECT_EQ(v.bias.translation(), Eigen::Vector3d(1, 2, 3));
  EXPECT_EQ(v.gpsOutlierProbability, 0.25);
}

TEST_F(CameraImageTest, WriteFileReportsOpenFailureWithPath) {
  fs::path regular = tempDir / "regular";
  tempDir.writeFile("regular", "x");
  CameraImageVector v;
  // A regular file stands where the parent directory should be, so the open must fail. Only the
  // start of the message is compared, because the text after the path comes from the cause of the
  // failure.
  auto result = v.write((regular / "cameras.kwb").string());
  ASSERT_FALSE(result);
  EXPECT_EQ(std::string(result.error().what()).rfind("Camera Images writing: Unable to write " + (regular / "cameras.kwb").string() + ": ", 0), 0u);
}

TEST_F(CameraImageTest, LargeReferenceIndicesKeepOnlyTheLow32Bits) {
  CameraImageVector v;
  v.images.push_back(makeImage("a"));
  // The index is stored in 32 bits and read back as signed. 2^31 + 5 has the bits 0x80000005,
  // which read as -2^31 + 5 = -2147483643.
  v.images[0].setRig(0, 1, (int64_t{1} << 31) + 5);
  const fs::path path = tempDir / "c.kwb";
  ASSERT_TRUE(v.writeFile(path.string()));
  BinReader reader;
  ASSERT_TRUE(reader.loadFile(path.string()));
  CameraImageVector back;
  back.read(reader);
  EXPECT_EQ(back[0].rigReferenceImage, -(int64_t{1} << 31) + 5);
}

TEST(CameraImageVector, CountersAndQueries) {
  CameraImageVector v;
  for (int i = 0; i < 10; ++i) {
    v.images.push_back(makeImage("img" + std::to_string(i), i < 6 ? 1 : 2, i < 6 ? "Main" : "Other"));
    CameraImage& image = v.images.back();
    // Calibrated are 0, 2, 4, 6, 8 and 9, disabled is 8, and 0 to 6 have a geolocation. The sets
    // overlap only in part, so each counter below gets a result that depends on its own
    // combination of conditions.
    image.calibrated = i % 2 == 0 || i == 9;
    image.status = i == 8 ? Disabled : Enabled;
    if (i < 7) image.setGeolocation(100.0 + i, 50.0, 10);
  }
  v.images[4].positionWeight = 0.05;
  // Image 5 is the secondary because its camera index is not negative, and image 4 is its
  // reference. Of the nine enabled images one is thus a secondary, which leaves eight primary
  // ones.
  v.images[5].setRig(0, 1, 4);
  v.images[4].setRig(0, -1, 4);
  EXPECT_EQ(v.countCalibrated(), 6u);            // 0 2 4 6 8 9
  EXPECT_EQ(v.countCalibratedEnabled(), 5u);     // 8 is disabled
  EXPECT_EQ(v.countCalibratedGeolocated(), 4u);  // 0 2 4 6
  EXPECT_EQ(v.countUsableGeolocated(), 3u);      // 4 has a small weight
  EXPECT_EQ(v.countEnabled(), 9u);
  EXPECT_EQ(v.countEnabledRigSecondaries(), 1u);
  EXPECT_EQ(v.countEnabledPrimary(), 8u);
  EXPECT_EQ(v.countGeolocated(), 7u);
  EXPECT_EQ(v.usableGeolocatedCount(), 3u);
  EXPECT_EQ(v.calibratedIndices(), (std::vector<std::size_t>{0, 2, 4, 6, 8, 9}));
  EXPECT_EQ(v.indexOfPath("img3"), 3);
  // Paths are compared with regard to case, and -1 stands for not found.
  EXPECT_EQ(v.indexOfPath("IMG3"), -1);
  EXPECT_EQ(v.firstImageOfSensor(2), 6);
  EXPECT_EQ(v.firstImageOfSensor(9), -1);
  EXPECT_EQ(v.imagePaths()[9], "img9");
  EXPECT_EQ(v.imageIds()[7], 102u);
  EXPECT_EQ(v.pathImageIdPairs()[0], (std::pair<std::string, uint64_t>("img0", 101)));
  EXPECT_EQ(v.internalsById().size(), 2u);
  EXPECT_EQ(v.uniqueSensorClones().size(), 2u);
  EXPECT_EQ(v.imageSizeBySensor().at(2), (std::pair<int64_t, int64_t>(4000, 3000)));
  EXPECT_EQ(v.sensorLabel(0), "Main second");
  EXPECT_FALSE(v.hasRollingShutter());
  v.images[3].camera = std::make_shared<CalibCamera>(makeCamera(1, "Main", 5, ShutterModel::RollingShutterLinear));
  EXPECT_TRUE(v.hasRollingShutter());
  // Another sensor with the same name: labels use the display name.
  v.images[9].setSensorId(3);
  // Image 9 now has sensor 3 with the same second name as sensor 1. The plain name is no longer
  // unique, so the label switches to the display name with the id plus one.
  v.images[9].camera = std::make_shared<CalibCamera>(makeCamera(3, "Main", 5));
  EXPECT_EQ(v.sensorLabel(0), "Main second(2)");

  CameraImageVector ten;
  for (int i = 0; i < 10; ++i) {
    ten.images.push_back(makeImage("x"));
    ten.images.back().calibrated = true;
    ten.images.back().setGeolocation(1, 1, 1);
  }
  // All ten images qualify, yet the result is 3: this method stops at three, unlike
  // countUsableGeolocated(). Use it to ask whether there are enough images, not how many there
  // are.
  EXPECT_EQ(ten.usableGeolocatedCount(), 3u);
  ten.clear();
  EXPECT_EQ(ten.size(), 0u);
}

TEST(CameraImageVector, CauchyScalesNeedPositiveValues) {
  CameraImageVector v;
  v.setGpsCauchyLossScale(2.0);
  EXPECT_EQ(v.gpsCauchyLossScale(), 2.0);
  // A bad value clears the scale set just before instead of being ignored. NaN is included because
  // every ordered comparison with it is false, so a check for "not positive" written as <= 0 would
  // let it through.
  for (double bad : {0.0, -1.0, std::nan("")}) {
    v.setGpsCauchyLossScale(2.0);
    v.setGpsCauchyLossScale(bad);
    EXPECT_FALSE(v.gpsCauchyLossScale());
    v.setImuCauchyLossScale(bad);
    EXPECT_FALSE(v.imuCauchyLossScale());
  }
}

TEST(CameraImageVector, RigQueries) {
  CameraImageVector v;
  for (int i = 0; i < 5; ++i) v.images.push_back(makeImage("r" + std::to_string(i), i % 2 == 0 ? 1 : 2));
  v.images[0].setRig(0, -1, 0);
  v.images[1].setRig(0, 0, 0);
  v.images[2].setRig(0, -1, 2);
  v.images[3].setRig(0, 0, 2);
  // The first argument is the reference image and the second the camera index, so (2, 0) finds
  // image 3. When nothing matches, the result has all bits set and must be checked before it is
  // used as an index.
  EXPECT_EQ(v.findRigImage(2, 0), 3u);
  EXPECT_EQ(v.findRigImage(7, 0), ~uint64_t{0});
  EXPECT_EQ(v.rigSecondaryIndices(0), (std::vector<std::size_t>{1}));
  EXPECT_TRUE(v.sameRigCapture(0, 1));
  EXPECT_TRUE(v.sameRigCapture(1, 0));
  EXPECT_TRUE(v.sameRigCapture(1, 1));
  // Images 1 and 3 have the same rig and the same camera index but different references, 0 and 2,
  // so they belong to different captures. Image 4 has no rig links and matches no capture.
  EXPECT_FALSE(v.sameRigCapture(1, 3));
  EXPECT_FALSE(v.sameRigCapture(0, 2));
  EXPECT_FALSE(v.sameRigCapture(0, 4));

  CameraRig rig;
  rig.referenceSensorId = 1;
  rig.relatives.emplace_back(2, Rotation(0.0, 0.0, 0.5), Eigen::Vector3d(1, 0, 0), Eigen::Vector3d::Constant(0.1),
                             Eigen::Vector3d::Constant(0.2));
  v.rigs.push_back(rig);
  setPose(v.images[0], 10, 0, 0);
  const RigPose pose = v.rigSecondaryPose(1);
  // The pose of a secondary is not its own stored pose: it follows from the pose of its reference
  // image, here image 0 at (10, 0, 0), and the relative entry of the rig.
  const RigPose expected = rig.memberPose(0, v.images[0].camera->externals().rotation(), Eigen::Vector3d(10, 0, 0));
  EXPECT_TRUE(pose.position.isApprox(expected.position));

  const camera::CameraParameter reference = v.cameraParameters(0);
  ASSERT_TRUE(reference.sensor.rigRelativePosition);
  // The reference gets an explicit zero offset, while an image without a rig, such as image 4
  // below, gets no relative position at all.
  EXPECT_EQ(reference.sensor.rigRelativePosition->first, Eigen::Vector3d::Zero());
  const camera::CameraParameter secondary = v.cameraParameters(1);
  ASSERT_TRUE(secondary.sensor.rigRelativeOrientation);
  EXPECT_TRUE(secondary.sensor.rigRelativeOrientation->first.isApprox(rig.relatives[0].rotation.inverseAngles()));
  // The two accuracies differ, 0.1 for rotation and 0.2 for translation, so swapping them would
  // show here.
  EXPECT_EQ(secondary.sensor.rigRelativePosition->second, Eigen::Vector3d::Constant(0.2));
  EXPECT_FALSE(v.cameraParameters(4).sensor.rigRelativePosition);

  v.setRigRelative(0, 0, Rotation(), Eigen::Vector3d(2, 0, 0), Eigen::Vector3d::Ones(), Eigen::Vector3d::Ones());
  EXPECT_EQ(v.rigs[0].relatives[0].translation, Eigen::Vector3d(2, 0, 0));
  v.setRigRelativeRotationAccuracy(0, 0, Eigen::Vector3d::Constant(3));
  EXPECT_EQ(v.rigs[0].relatives[0].rotationAccuracy, Eigen::Vector3d::Constant(3));
}

TEST(CameraImageVector, AssignRigLinksCapturesToTheReferenceSensor) {
  CameraImageVector v;
  // Two captures of sensors 1 and 2, first stored with sensor 2 as the reference.
  for (int i = 0; i < 4; ++i) v.images.push_back(makeImage("a" + std::to_string(i), i % 2 == 0 ? 2 : 1));
  v.images[0].setRig(0, -1, 0);
  v.images[1].setRig(0, 0, 0);
  v.images[2].setRig(0, -1, 2);
  v.images[3].setRig(0, 0, 2);
  v.rigs.resize(1);
  CameraRig rig;
  rig.name = "swapped";
  rig.referenceSensorId = 1;
  rig.relatives.emplace_back(2, Rotation(), Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero());
  // Sensor 1 becomes the reference, so the links within each capture turn round: image 1 now
  // points to itself with camera index -1, and image 0 points to 1 with index 0. The second
  // capture moves from reference 2 to 3 in the same way.
  v.assignRig(0, rig);
  EXPECT_EQ(v.images[1].rigCameraIndex, -1);
  EXPECT_EQ(v.images[1].rigReferenceImage, 1);
  EXPECT_EQ(v.images[0].rigCameraIndex, 0);
  EXPECT_EQ(v.images[0].rigReferenceImage, 1);
  EXPECT_EQ(v.images[2].rigReferenceImage, 3);
  EXPECT_EQ(v.rigs[0].name, "swapped");
}

TEST(CameraImageVector, ExcludeRigSecondariesAndThinning) {
  auto build = [](int references) {
    CameraImageVector v;
    CameraRig rig;
    rig.referenceSensorId = 1;
    rig.relatives.emplace_back(2, Rotation(), Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero(),
                               Eigen::Vector3d::Zero());
    v.rigs.push_back(rig);
    for (int r = 0; r < references; ++r) {
      // The index is taken before the push, so the reference image points to itself and the
      // secondary that follows uses the same value.
      const auto ref = static_cast<int64_t>(v.images.size());
      v.images.push_back(makeImage("ref", 1));
      v.images.back().setRig(0, -1, ref);
      v.images.push_back(makeImage("sec", 2));
      v.images.back().setRig(0, 0, ref);
    }
    return v;
  };
  auto excludedCount = [](const CameraImageVector& v) {
    return std::count_if(v.images.begin(), v.images.end(), [](const CameraImage& i) { return i.excludedFromPairing; });
  };
  {
    // Eight references form four pairs, and at least four pairs are kept whatever the fraction, so
    // nothing is excluded. With ten pairs below, 0.1 alone would keep one, but the minimum keeps
    // four.
    CameraImageVector v = build(8);
    v.excludeRigSecondaries({{1, RigSecondaryProcType::optRotRelWithSubset}, {2, RigSecondaryProcType::calibrate}},
                            0.1);
    EXPECT_EQ(excludedCount(v), 0);
  }
  {
    CameraImageVector v = build(20);
    v.excludeRigSecondaries({{1, RigSecondaryProcType::optRotRelWithSubset}, {2, RigSecondaryProcType::calibrate}},
                            0.1);
    // 10 pairs, 4 kept: the secondaries of 12 references are excluded.
    EXPECT_EQ(excludedCount(v), 12);
    // Two equal inputs handled one after the other must give the same selection, so the choice may
    // not depend on random state carried over from the previous call.
    CameraImageVector again = build(20);
    again.excludeRigSecondaries({{1, RigSecondaryProcType::optRotRelWithSubset}, {2, RigSecondaryProcType::calibrate}},
                                0.1);
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].excludedFromPairing, again[i].excludedFromPairing);
  }
  {
    CameraImageVector v = build(20);
    v.thinRigCaptures({0}, 0, 0.5);  // singles: 10 of 20 kept
    EXPECT_EQ(excludedCount(v), 10);
  }
  {
    CameraImageVector v = build(2);
    // The type none excludes every secondary of that sensor without thinning, so both captures
    // lose theirs.
    v.excludeRigSecondaries({{1, RigSecondaryProcType::calibrate}, {2, RigSecondaryProcType::none}}, 0.1);
    EXPECT_EQ(excludedCount(v), 2);
    try {
      // Sensor 2 is missing from the map, which must raise an error instead of being taken as some
      // default type. The text is compared in full, although the wording of std::map::at differs
      // between standard libraries.
      v.excludeRigSecondaries({{1, RigSecondaryProcType::calibrate}}, 0.1);
      FAIL();
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "invalid map<K, T> key");
    }
  }
}

TEST(CameraImageVector, MedianCameraDistance) {
  auto build = [](int n) {
    CameraImageVector v;
    for (int i = 0; i < n; ++i) {
      v.images.push_back(makeImage("m"));
      // Positions 1, 2, 5, 10 and so on make each step between neighbours longer by two, so the
      // result tells which element was picked.
      v.images.back().setGeolocation(i * i + 1, 0, 0);  // distances 1, 3, 5, 7, ...
    }
    return v;
  };
  std::unordered_map<std::size_t, double> heights;
  for (std::size_t i = 0; i < 10; ++i) heights[i] = 0;
  // Five images give only four distances, which is too few, and the result is 0. For an even
  // number of distances the upper of the two middle ones is taken, not their mean.
  EXPECT_EQ(build(5).medianCameraDistance(heights), 0.0);
  EXPECT_EQ(build(6).medianCameraDistance(heights), 5.0);  // third smallest of 1 3 5 7 9
  EXPECT_EQ(build(7).medianCameraDistance(heights), 7.0);  // fourth smallest of six
  std::unordered_map<std::size_t, double> missing{{0, 0}};
  // Each image needs an entry in the height map; a missing one throws and is not treated as height
  // 0.
  EXPECT_THROW(build(6).medianCameraDistance(missing), std::out_of_range);

  Eigen::Vector3d lo = Eigen::Vector3d::Constant(1), hi = Eigen::Vector3d::Constant(2);
  // Each axis is widened on its own: x lowers the minimum to 0, y at 1.5 changes nothing, and z
  // raises the maximum to 3.
  extendBounds(Eigen::Vector3d(0, 1.5, 3), lo, hi);
  EXPECT_EQ(lo, Eigen::Vector3d(0, 1, 1));
  EXPECT_EQ(hi, Eigen::Vector3d(2, 2, 3));
  CameraImage a = makeImage("a"), b = makeImage("b");
  a.setGeolocation(0, 0, 99);
  b.setGeolocation(3, 4, -99);
  // The heights passed in replace the stored altitudes of 99 and -99: 3, 4 and 12 give a distance
  // of 13.
  EXPECT_DOUBLE_EQ(geolocationDistance(a, b, 12, 0), 13.0);
}

TEST(CameraImageVector, GeolocationBiasNeedsThreeImages) {
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  logger.info = [&lines](const std::string& s) { lines.push_back(s); };
  logger.error = [&lines](const std::string& s) { lines.push_back("E:" + s); };
  CameraImageVector v;
  for (int i = 0; i < 5; ++i) {
    v.images.push_back(makeImage("g"));
    CameraImage& image = v.images.back();
    // Two calibrated images are not enough, and the method must return false before it logs
    // anything.
    image.calibrated = i < 2;
    setPose(image, 10.0 * i, 3.0 * i * i, 50);
    // Each geolocation is the camera position plus (1, -2, 3). The bias is measured from the
    // camera towards the geolocation, so exactly this vector is expected, and with no residual
    // left the outlier probability is 0.
    image.setGeolocation(10.0 * i + 1, 3.0 * i * i - 2, 53);
  }
  EXPECT_FALSE(v.computeGeolocationBias(GeolocationBias::Translation, logger));
  EXPECT_TRUE(lines.empty());
  for (CameraImage& image : v.images) image.calibrated = true;
  ASSERT_TRUE(v.computeGeolocationBias(GeolocationBias::Translation, logger));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Compute bias transform on gps with type 2.");
  EXPECT_EQ(lines[1], "GPS bias: none outlier probability: 0");
  EXPECT_TRUE(v.bias.translation().isApprox(Eigen::Vector3d(1, -2, 3), 1e-9));
  // Weight 0 makes every image unusable although all are calibrated. Unlike the case with too few
  // calibrated images, this failure is reported through the error callback.
  for (CameraImage& image : v.images) image.positionWeight = 0;
  EXPECT_FALSE(v.computeGeolocationBias(GeolocationBias::Translation, logger));
  EXPECT_EQ(lines.back(), "E:computeNoiseDistribution : Unable to estimate bias transformation.");
}

TEST_F(CameraImageTest, FullDiskNeverLeavesATruncatedCamerasFile) {
  CameraImageVector v;
  for (int i = 0; i < 50; ++i) v.images.push_back(makeImage("/flight/img" + std::to_string(i) + ".jpg"));
  const fs::path path = tempDir / "cameras_initial.kwb";
  ASSERT_TRUE(v.writeFile(path.string()));
  const auto size = fs::file_size(path);
  v.images.push_back(makeImage("/flight/extra.jpg"));
  {
    // Half the size of the existing file is too little for the larger vector, so writing must fail
    // midway. The limit object goes out of scope before the file is checked.
    kwarel::testing::FileSizeLimit limit(size / 2);
    auto result = v.writeFile(path.string());
    ASSERT_FALSE(result);
    EXPECT_EQ(std::string(result.error().what()).rfind("Camera Images writing: Unable to write ", 0), 0u);
  }
  // The old file must still be whole, with its 50 images and without the extra one, so the writer
  // may not touch the target until the new content is complete.
  EXPECT_EQ(fs::file_size(path), size);
  BinReader reader;
  ASSERT_TRUE(reader.loadFile(path.string()));
  CameraImageVector back;
  back.read(reader);
  EXPECT_EQ(back.size(), 50u);
}

TEST_F(CameraImageTest, BiasBlocksOfVersionsNineteenAndTwentyEight) {
  {
    // Version 19: a placeholder opens the block and the bias (without lever arm) follows it.
    Bytes file;
    file.i32(19).i32(0).append(GaussNoiseRecord()).f64(0.125);
    // The bias comes after the noise record here and carries type, angles, translation and scale.
    // In version 28 below it comes first and ends with the lever arm.
    file.i32(GeolocationBias::Rigid).f64x3(0, 0, 0).f64x3(4, 5, 6).f64(2.0);
    file.u32(0).u32(0);
    BinReader reader = readerOf(file.data);
    CameraImageVector v;
    ASSERT_TRUE(v.read(reader));
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(v.bias.type, GeolocationBias::Rigid);
    EXPECT_EQ(v.bias.translation(), Eigen::Vector3d(4, 5, 6));
    EXPECT_EQ(v.bias.transform.scale, 2.0);
    EXPECT_EQ(v.gpsOutlierProbability, 0.125);
    // The file has no georeference state, so the default 2 is expected.
    EXPECT_EQ(v.georeferenceStatus, 2);
  }
  {
    // Version 28: the bias with its lever arm, the bias reference and the georeference state,
    // but no IMU rotation.
    Bytes file;
    file.i32(28).i32(GeolocationBias::TranslationLeverArm).f64x3(0, 0, 0).f64x3(1, 2, 3).f64(1.0).f64x3(0.1, 0.2, 0.3);
    file.append(GaussNoiseRecord()).f64(0.5).f64(7.0).u32(0).u32(0).i32(1);
    BinReader reader = readerOf(file.data);
    CameraImageVector v;
    // These values are set before reading and must survive it, because version 28 holds nothing
    // for them; a reader that reset them would fail the last two checks.
    v.imuRotation.setAngles(0.1, 0.0, 0.0);
    v.imuOutlierProbability = 0.25;
    ASSERT_TRUE(v.read(reader));
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(v.bias.leverArm, Eigen::Vector3d(0.1, 0.2, 0.3));
    EXPECT_EQ(v.gpsBiasReference, 7.0);
    EXPECT_EQ(v.georeferenceStatus, 1);
    EXPECT_EQ(v.imuRotation.omega(), 0.1);
    EXPECT_EQ(v.imuOutlierProbability, 0.25);
  }
}
