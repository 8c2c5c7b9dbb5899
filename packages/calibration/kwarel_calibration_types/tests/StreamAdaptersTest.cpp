/*
 * Exercises the adapters that let camera and rig records travel through the general binary reader
 * and writer. A wrapper works on the reader it is given, so cursor and version changes made
 * through it show up in that reader. The tests read hand-built bytes, compare written bytes with
 * expected ones, and send a camera and a rig out and back.
 */
#include <gtest/gtest.h>

#include "CameraStreamWrappers.h"
#include "WorkFileSupport.h"
#include "kwarel_calibration_types/CameraStreamAdapters.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

using namespace kwarel;
using namespace kwarel::calibration;
using kwarel::testing::Bytes;
using kwarel::testing::readerOf;
using kwarel::testing::writtenBytes;

namespace {
class StreamAdaptersTest : public tillora::testing::TempDirTest {};
}  // namespace

TEST_F(StreamAdaptersTest, SignedAndUnsignedReadsShareTheBytes) {
  BinReader reader = readerOf({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  CameraBinReaderWrapper wrapper(reader);
  EXPECT_EQ(wrapper.readInt32(), -1);
  EXPECT_EQ(reader.cursor, 4);
  // Four 0xFF bytes mean -1 as a signed value and 2^32 - 1 = 4294967295 as an unsigned one; both
  // reads move the cursor by 4.
  EXPECT_EQ(wrapper.readUInt32(), 4294967295u);
  EXPECT_EQ(reader.cursor, 8);
  // With the data used up the read throws and leaves the cursor at 8, while asking for zero
  // doubles is still allowed there.
  EXPECT_THROW(wrapper.readDouble(), std::runtime_error);
  EXPECT_EQ(reader.cursor, 8);
  double none = 0;
  EXPECT_NO_THROW(wrapper.readDoubles(&none, 0));
}

TEST_F(StreamAdaptersTest, VersionComesFromTheEnclosingSection) {
  BinReader reader = readerOf(Bytes().i32(7).data, 34);
  CameraBinReaderWrapper wrapper(reader);
  EXPECT_EQ(wrapper.version(), 34);
  wrapper.readVersion();
  EXPECT_EQ(wrapper.version(), 7);
  // A second wrapper over the same reader also reports 7, so readVersion stores the number in the
  // reader and not in the wrapper.
  EXPECT_EQ(CameraBinReaderWrapper(reader).version(), 7);
}

TEST_F(StreamAdaptersTest, WriterAdapterAppendsNaturalWidths) {
  const auto bytes = writtenBytes(tempDir, [](BinWriter& writer) {
    CameraBinWriterWrapper wrapper(writer);
    wrapper.writeVersion(5);
    wrapper.writeUInt64(9);
    wrapper.writeString("ab");
    const double values[2] = {1.5, -2.0};
    wrapper.writeDoubles(values, 2);
    wrapper.writeBytes("xy", 2);
  });
  EXPECT_EQ(bytes, Bytes().i32(5).u64(9).str("ab").f64(1.5).f64(-2.0).u8('x').u8('y').data);
  BinReader reader = readerOf(bytes);
  EXPECT_EQ(CameraBinReaderWrapper(reader).readInt32(), 5);
}

TEST_F(StreamAdaptersTest, CameraAndRigRoundTrip) {
  PerspectiveCamera3 lens(3000, 2000, 1500, -0.08, 0.02, 0.0, 4000, 3000);
  lens.setId(12);
  lens.setNames("Lens", "Lens B");
  CalibCamera camera(lens, 77, ShutterModel::GlobalShutter);
  const double pose[6] = {0.1, -0.2, 0.3, 10, 20, 30};
  camera.externals().setParameters(pose, OptimExtType::All, true);
  CameraRig rig;
  rig.name = "rig";
  rig.referenceSensorId = 12;
  rig.relatives.emplace_back(13, Rotation(0.01, 0.02, 0.03), Eigen::Vector3d(0.1, 0, 0), Eigen::Vector3d::Constant(0.5),
                             Eigen::Vector3d::Constant(0.2));

  const auto bytes = writtenBytes(tempDir, [&](BinWriter& writer) {
    writeCalibCamera(camera, writer);
    writeRig(rig, writer);
  });
  BinReader reader = readerOf(bytes, 34);
  // Reads must follow the order of the writes, camera then rig; nothing remaining at the end shows
  // that together they consumed exactly what was written.
  const CalibCamera back = readCalibCamera(reader);
  const CameraRig rigBack = readRig(reader);
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(back.imageId(), 77u);
  EXPECT_EQ(back.internals().id(), 12u);
  EXPECT_EQ(back.internals().secondName(), "Lens B");
  EXPECT_TRUE(back.externals().position().isApprox(Eigen::Vector3d(10, 20, 30)));
  EXPECT_EQ(rigBack.name, "rig");
  ASSERT_EQ(rigBack.relatives.size(), 1u);
  EXPECT_EQ(rigBack.relatives[0].sensorId, 13u);
  EXPECT_NEAR(rigBack.relatives[0].rotation.kappa(), 0.03, 1e-12);

  // Cut short anywhere, the camera read fails with the streamer's error.
  BinReader shortReader = readerOf(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 40), 34);
  EXPECT_THROW(readCalibCamera(shortReader), std::runtime_error);
}
