/*
 * Pins down how tracks, control points and image marks behave in memory and on disk. Small
 * builders make observations whose pixels follow from the image index, so a test can tell which
 * observation survived an operation. The file tests write through a temporary directory, compare
 * exact bytes, and cut fields out of current records to imitate older versions. Later tests cover
 * match counting and the splitting of a track list into a subset that returns its tracks when it
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "WorkFileSupport.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/PointTrack.h"
#include "kwarel_calibration_types/TrackFiles.h"

using namespace kwarel;
using namespace kwarel::calibration;
using kwarel::testing::Bytes;
using kwarel::testing::readerOf;
using kwarel::testing::writtenBytes;
namespace fs = std::filesystem;

namespace {

class TracksTest : public tillora::testing::TempDirTest {};

PointTrackObservation observation(int32_t image, int32_t feature = 0, double scale = 1.0) {
  PointTrackObservation o;
  o.imageIndex = image;
  o.featureId = feature;
  // The pixel encodes the image: image 5 gives (50, 100). It keeps its value when the image index
  // is rewritten, which lets tests identify the observation afterwards.
  o.pixel = Eigen::Vector2d(10.0 * image, 20.0 * image);
  o.scale = scale;
  return o;
}

PointTrack trackOf(std::initializer_list<int32_t> images) {
  PointTrack t;
  for (int32_t i : images) t.addFullObservation(observation(i));
  return t;
}

ImageMark markIn(int32_t image, int32_t feature = 0) {
  ImageMark m;
  m.imageIndex = image;
  m.featureId = feature;
  return m;
}

// Builds one image for each pair, calibrated flag first and status second. The images share the
// same id, so observations in these tests refer to them by position in the vector.
CameraImageVector imagesWithStates(const std::vector<std::pair<bool, int32_t>>& states) {
  CameraImageVector v;
  PerspectiveCamera3 lens(3000, 2000, 1500, -0.08, 0.02, 0.0, 4000, 3000);
  for (const auto& [calibrated, status] : states) {
    v.images.emplace_back("i", CalibCamera(lens, 1, ShutterModel::GlobalShutter), 1, 1, OpkPrior(), 0, true);
    v.images.back().calibrated = calibrated;
    v.images.back().status = status;
  }
  return v;
}

// Collects log lines in the order they arrive, with a prefix that tells the channels apart. The
// callbacks keep a pointer to this object, so it must not be copied or moved while its logger is
// in use.
struct Capture {
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  Capture() {
    // Returns a callback for one channel. The tag can be captured as a bare pointer because the
    // arguments are string literals, which live as long as the program.
    auto add = [this](const char* tag) {
      return [this, tag](const std::string& s) { lines.push_back(std::string(tag) + s); };
    };
    logger.debug = add("10:");
    logger.verbose = add("15:");
    logger.info = add("20:");
    logger.warning = add("30:");
    logger.error = add("40:");
  }
};

}  // namespace

TEST(ControlPointTypes, TextsAndScales) {
  EXPECT_EQ(toString(GCP3D), "3DGCP");
  EXPECT_EQ(toString(GCP2D), "2DGCP");
  EXPECT_EQ(toString(MTP), "MTP");
  EXPECT_EQ(toString(CheckPoint), "checkPoint");
  EXPECT_EQ(toString(MTPCheckPoint), "MTPCheckPoint");
  // The value 2 is refused along with -1 and 6, so lying between 0 and 5 is not enough to make a
  // cast integer a valid type.
  for (int bad : {2, -1, 6}) {
    try {
      (void)toString(static_cast<GCPType>(bad));
      // Without this the loop would also pass when toString returns normally, because the message
      // check sits in the catch block.
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Cannot convert from invalid GCPType to string");
    }
  }
  // Scales are held between 1 and 100: 0.7 rises to 1, 250 drops to 100, and 37.5 stays. NaN
  // passes through unchanged and needs isnan here, since it never compares equal to itself.
  EXPECT_EQ(clampMarkScale(0.7), 1.0);
  EXPECT_EQ(clampMarkScale(1.0), 1.0);
  EXPECT_EQ(clampMarkScale(37.5), 37.5);
  EXPECT_EQ(clampMarkScale(250), 100.0);
  EXPECT_TRUE(std::isnan(clampMarkScale(std::nan(""))));
}

TEST(ControlPointTypes, ImageMarkSetOperations) {
  ImageMarkSet set;
  // Adding images 5, 1 and 3 in this order must leave them stored as 1, 3, 5.
  EXPECT_TRUE(set.addMarkSorted(markIn(5)));
  EXPECT_TRUE(set.addMarkSorted(markIn(1)));
  EXPECT_TRUE(set.addMarkSorted(markIn(3)));
  // A set holds one mark for an image. The new feature id 9 does not make this a different mark,
  // so it is refused and the size stays 3.
  EXPECT_FALSE(set.addMark(markIn(3, 9)));
  ASSERT_EQ(set.size(), 3u);
  EXPECT_EQ(set.mark(0).imageIndex, 1);
  EXPECT_EQ(set.mark(2).imageIndex, 5);

  ImageMarkSet empty;
  // An empty set asks for no images and therefore counts as contained. The next case lists 5
  // before 3 to show that order does not matter for containment.
  EXPECT_TRUE(set.containsImagesOf(empty));
  ImageMarkSet two;
  two.addMark(markIn(5));
  two.addMark(markIn(3));
  EXPECT_TRUE(set.containsImagesOf(two));
  EXPECT_FALSE(two.containsImagesOf(set));
  ImageMarkSet other;
  other.addMark(markIn(2));
  EXPECT_FALSE(set.containsImagesOf(other));

  ImageMarkSet copy = set;
  EXPECT_TRUE(copy.sameImages(set));
  EXPECT_TRUE(copy.sameFeatureIds(set));
  // Index 1 is the mark in image 3. The change affects the feature comparison only; erasing the
  // first mark afterwards is what makes the image lists differ.
  copy.mark(1).featureId = 4;
  EXPECT_FALSE(copy.sameFeatureIds(set));
  copy.erase(copy.begin());
  EXPECT_FALSE(copy.sameImages(set));
  copy.clear();
  EXPECT_EQ(copy.size(), 0u);
  set.setValid(1);
  EXPECT_TRUE(set.isValid());
  EXPECT_EQ(set.score, -1.0);

  ImageMark withPoints = markIn(7);
  withPoints.points.emplace_back(1, 2);
  set.addMark(withPoints);
  ImageMarkSet deep = set;
  // The mark for image 7 was appended at index 3. Writing 9 into the copy must leave 1 in the
  // original, so copying a set copies the point lists inside its marks too.
  deep.mark(3).points[0].x() = 9;
  EXPECT_EQ(set.mark(3).points[0].x(), 1);
}

TEST(PointTrack, DefaultsAndAdding) {
  // These defaults matter beyond this test: the byte comparison of the initial track file expects
  // the unset pixel (-1, -1) and the scale 1.
  const PointTrackObservation o;
  EXPECT_EQ(o.pixel, Eigen::Vector2d(-1, -1));
  EXPECT_EQ(o.scale, 1.0);
  EXPECT_EQ(o.imageIndex, -1);
  EXPECT_EQ(o.featureId, -1);
  EXPECT_FALSE(o.hasDepth);
  EXPECT_EQ(o.reprojectionWeight, 1.0);
  EXPECT_EQ(o.depthWeight, 1.0);

  PointTrack track(2);
  EXPECT_EQ(track.observations.size(), 2u);
  PointTrack t;
  PointTrackObservationBase core;
  core.imageIndex = 4;
  EXPECT_TRUE(t.addObservation(core));
  EXPECT_FALSE(t.addObservation(core));
  // Image 4 is already present, so 2 goes in front of it and 9 behind, giving 2, 4, 9. A second
  // observation for 9 is refused.
  EXPECT_TRUE(t.addFullObservationSorted(observation(2)));
  EXPECT_TRUE(t.addFullObservationSorted(observation(9)));
  EXPECT_FALSE(t.addFullObservationSorted(observation(9)));
  ASSERT_EQ(t.observations.size(), 3u);
  EXPECT_EQ(t.observations[0].imageIndex, 2);
  EXPECT_EQ(t.observations[2].imageIndex, 9);
  PointTrackObservation found;
  EXPECT_TRUE(t.findObservation(9, found));
  // 90 is 10 * 9 from the observation builder, proof that the whole observation was copied out and
  // not just its index.
  EXPECT_EQ(found.pixel.x(), 90.0);
  EXPECT_FALSE(t.findObservation(3, found));
  EXPECT_TRUE(t.hasObservationInImage(4));
}

TEST(PointTrack, ContainmentAndComparisons) {
  const PointTrack big = trackOf({1, 3, 5});
  EXPECT_TRUE(big.containsImagesOf(trackOf({3, 5})));
  EXPECT_FALSE(big.containsImagesOf(trackOf({2})));
  EXPECT_FALSE(trackOf({3, 5}).containsImagesOf(big));
  EXPECT_TRUE(big.sameImages(trackOf({1, 3, 5})));
  PointTrack other = trackOf({1, 3, 5});
  other.observations[1].featureId = 7;
  EXPECT_FALSE(big.sameFeatureIds(other));
  // Compares against the plain id comparison instead of a fixed result, so the check holds
  // whatever id a new track starts with.
  EXPECT_TRUE(PointTrack::lessById(trackOf({}), other) == (trackOf({}).id < other.id));
}

TEST(PointTrack, ChangeCamIndexDropsObservationsWithoutNewIndex) {
  Capture capture;
  PointTrack t = trackOf({0, 1, 2, 7});
  // The vector maps old index to new: 0 becomes 5, 1 is dropped through -1, 2 becomes 3, and 7
  // lies beyond the table and is dropped as well. Both losses log the same message. The pixels 0
  // and 20 confirm that the survivors came from old images 0 and 2.
  t.changeCamIndex({5, -1, 3}, capture.logger);
  ASSERT_EQ(t.observations.size(), 2u);
  EXPECT_EQ(t.observations[0].imageIndex, 5);
  EXPECT_EQ(t.observations[1].imageIndex, 3);
  EXPECT_EQ(t.observations[0].pixel.x(), 0.0);
  EXPECT_EQ(t.observations[1].pixel.x(), 20.0);
  EXPECT_EQ(capture.lines, (std::vector<std::string>{"10:error changeCamIndex -1", "10:error changeCamIndex -1"}));
}

TEST(PointTrack, SwapAndPrint) {
  PointTrack a = trackOf({1});
  a.id = 3;
  a.useInBundle = true;
  PointTrack b = trackOf({2, 4});
  a.swap(b);
  EXPECT_EQ(a.observations.size(), 2u);
  EXPECT_EQ(b.id, 3);
  EXPECT_TRUE(b.useInBundle);
  // Swapping a track with itself must keep its contents; after the first swap b holds the single
  // observation of image 1.
  b.swap(b);
  EXPECT_EQ(b.observations.size(), 1u);

  PointTrackObservationBase core;
  core.imageIndex = 2;
  core.featureId = 7;
  core.pixel = Eigen::Vector2d(1.5, 2);
  std::ostringstream out;
  out << core;
  // Without a depth the line ends after the word and two spaces, and tests elsewhere compare this
  // text exactly. With a depth the value has six decimals, and a full observation adds its
  // weights.
  EXPECT_EQ(out.str(), "Point cam 2 feat 7 p2 1.5,2 p2h 0,0,0 scale 1 depth  ");
  core.hasDepth = true;
  core.depth = 2.5f;
  std::ostringstream withDepth;
  withDepth << PointTrackObservation(core);
  EXPECT_EQ(withDepth.str(), "Point cam 2 feat 7 p2 1.5,2 p2h 0,0,0 scale 1 depth 2.500000 reproj weight 1, depth weight 1");
  PointTrack track;
  track.id = 4;
  track.position = Eigen::Vector3d(1, 2, 3);
  std::ostringstream printed;
  printed << track;
  EXPECT_EQ(printed.str(), "track index 4 p3 (1 2 3) use in bundle 0 error: 0\n");
}

TEST_F(TracksTest, RecordSizesAndGoldenCore) {
  PointTrackObservationBase core;
  core.pixel = Eigen::Vector2d(1, 2);
  core.imageIndex = 3;
  core.featureId = 4;
  // The core record is three doubles, two 32-bit integers and a flag byte: 24 + 8 + 1 = 33 bytes.
  // A depth adds a 4-byte float, which gives the 37 checked next.
  EXPECT_EQ(writtenBytes(tempDir, [&](BinWriter& w) { core.write(w); }),
            Bytes().f64(1).f64(2).f64(1).i32(3).i32(4).u8(0).data);
  core.hasDepth = true;
  core.depth = 7.5f;
  EXPECT_EQ(writtenBytes(tempDir, [&](BinWriter& w) { core.write(w); }).size(), 37u);
  // In a track the full observation adds its two weights to the core record: 53 bytes.
  PointTrack withOne;
  withOne.observations.push_back(PointTrackObservation(core));
  EXPECT_EQ(writtenBytes(tempDir, [&](BinWriter& w) { withOne.write(w); }).size(),
            writtenBytes(tempDir, [](BinWriter& w) { PointTrack().write(w); }).size() + 53u);
  // An empty track takes 24 bytes of position, three bytes of 255 and a 4-byte count, 31 in all.
  EXPECT_EQ(writtenBytes(tempDir, [](BinWriter& w) { PointTrack().write(w); }),
            Bytes().f64x3(0, 0, 0).u8(255).u8(255).u8(255).u32(0).data);

  PointTrack t = trackOf({1, 2});
  BinReader reader = readerOf(Bytes().f64x3(0, 0, 0).u8(255).u8(255).u8(255).u32(0).data);
  // The track held two observations before the read, so this shows that reading replaces the old
  // list instead of adding to it.
  t.read(reader);
  EXPECT_TRUE(t.observations.empty());
}

TEST_F(TracksTest, TrackRecordRoundTripAndCorruptCount) {
  PointTrack t = trackOf({1, 5});
  t.position = Eigen::Vector3d(1, 2, 3);
  t.observations[1].hasDepth = true;
  t.observations[1].depth = 12.25f;
  t.observations[1].reprojectionWeight = 0.5;
  t.observations[1].ray = Eigen::Vector3d(1, 1, 1);
  const auto bytes = writtenBytes(tempDir, [&](BinWriter& w) { t.write(w); });
  BinReader reader = readerOf(bytes);
  PointTrack back;
  back.read(reader);
  ASSERT_EQ(back.observations.size(), 2u);
  EXPECT_EQ(back.position, t.position);
  EXPECT_EQ(back.observations[1].depth, 12.25f);
  EXPECT_EQ(back.observations[1].reprojectionWeight, 0.5);
  // The ray is set to (1, 1, 1) before writing but is not part of the record, so a freshly read
  // track has it at zero.
  EXPECT_EQ(back.observations[1].ray, Eigen::Vector3d::Zero());
  EXPECT_EQ(back.observations[1].pixel, Eigen::Vector2d(50, 100));

  // The count claims almost 2^32 observations with no data behind it. The read has to fail with
  // the size error; an allocation failure such as std::bad_alloc would not match the handler
  // below.
  BinReader corrupt = readerOf(Bytes().f64x3(0, 0, 0).u8(255).u8(255).u8(255).u32(0xFFFFFFF0u).data);
  try {
    back.read(corrupt);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "file too small");
  }
}

TEST_F(TracksTest, ControlRecordsByVersion) {
  PointTrackControl c;
  c.addFullObservation(observation(1, 0, 0.2));
  c.addFullObservation(observation(2, 0, 1.0));
  c.addFullObservation(observation(3, 0, 37.5));
  c.addFullObservation(observation(4, 0, 250));
  c.weight = 0.5;
  c.error = 0.25;
  c.measuredPosition = Eigen::Vector3d(1, 2, 3);
  c.referencePosition = Eigen::Vector3d(4, 5, 6);
  c.auxiliaryPosition = Eigen::Vector3d(7, 8, 9);
  c.accuracy = Eigen::Vector3d(0.1, 0.2, 0.3);
  c.label = "GCP-7";
  c.number = 7;
  c.type = GCP2D;
  c.active = true;
  c.measured = true;
  const auto bytes = writtenBytes(tempDir, [&](BinWriter& w) { c.write(w); });

  BinReader reader = readerOf(bytes, 4);
  PointTrackControl back;
  back.read(reader);
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(back.weight, 0.5);
  EXPECT_EQ(back.error, 0.25);
  EXPECT_EQ(back.referencePosition, c.referencePosition);
  EXPECT_EQ(back.auxiliaryPosition, c.auxiliaryPosition);
  EXPECT_EQ(back.label, "GCP-7");
  EXPECT_EQ(back.number, 7u);
  EXPECT_EQ(back.type, GCP2D);
  EXPECT_TRUE(back.active);
  EXPECT_TRUE(back.measured);
  std::vector<double> scales;
  for (const auto& o : back.observations) scales.push_back(o.scale);
  // The stored scales 0.2, 1, 37.5 and 250 come back clamped to 1, 1, 37.5 and 100.
  EXPECT_EQ(scales, (std::vector<double>{1, 1, 37.5, 100}));

  // Version 3: the measured flag only; version 2: neither it nor the reference and active flag.
  const std::size_t trackBytes = writtenBytes(tempDir, [&](BinWriter& w) { c.PointTrack::write(w); }).size();
  // After the track part come 72 bytes (8 * 3 + 48) and the measured flag. The next 25 bytes, 24
  // of reference position and 1 of active flag, are left out to form the version 3 layout. If a
  // field before this point changes size, these offsets must change with it.
  std::vector<uint8_t> v3(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(trackBytes + 8 * 3 + 48 + 1));
  v3.insert(v3.end(), bytes.begin() + static_cast<std::ptrdiff_t>(trackBytes + 8 * 3 + 48 + 1 + 25), bytes.end());
  BinReader r3 = readerOf(v3, 3);
  PointTrackControl b3;
  b3.read(r3);
  EXPECT_EQ(r3.remaining(), 0u);
  EXPECT_TRUE(b3.measured);
  // The source record had the flag set, but version 3 does not store it, so the new object keeps
  // false.
  EXPECT_FALSE(b3.active);
  EXPECT_EQ(b3.referencePosition, Eigen::Vector3d::Zero());
  EXPECT_EQ(b3.label, "GCP-7");

  std::vector<uint8_t> v2(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(trackBytes + 8 * 3 + 48));
  // Skips 26 bytes instead of 25, because the measured flag is missing here too. Label and number
  // still read correctly only if the reader skips the same fields.
  v2.insert(v2.end(), bytes.begin() + static_cast<std::ptrdiff_t>(trackBytes + 8 * 3 + 48 + 26), bytes.end());
  BinReader r2 = readerOf(v2, 2);
  PointTrackControl b2;
  b2.read(r2);
  EXPECT_EQ(r2.remaining(), 0u);
  EXPECT_FALSE(b2.measured);
  EXPECT_EQ(b2.number, 7u);
}

TEST(PointTrackControl, PredicatesAndUpdate) {
  PointTrackControl c;
  EXPECT_EQ(c.weight, 1.0);
  EXPECT_EQ(c.accuracy, Eigen::Vector3d::Constant(0.02));
  EXPECT_EQ(c.id, -1);
  for (int t : {0, 1}) {
    c.setType(static_cast<GCPType>(t));
    EXPECT_TRUE(c.isGroundControlPoint());
    EXPECT_TRUE(c.isGeoreferencingPoint());
  }
  c.setType(CheckPoint);
  EXPECT_FALSE(c.isGroundControlPoint());
  EXPECT_TRUE(c.isGeoreferencingPoint());
  // The value -1 is below both ground control types, so a test for an upper bound alone would
  // wrongly accept it.
  c.setType(static_cast<GCPType>(-1));
  EXPECT_FALSE(c.isGroundControlPoint());
  c.setType(MTP);
  EXPECT_FALSE(c.isGeoreferencingPoint());
  EXPECT_FALSE(c.isActiveOrMeasured());
  c.measured = true;
  EXPECT_TRUE(c.isActiveOrMeasured());

  CameraImageVector images = imagesWithStates({{true, 2}, {true, 2}, {false, 2}});
  c.addFullObservation(observation(0));
  c.addFullObservation(observation(1));
  c.addFullObservation(observation(2));
  c.addFullObservation(observation(9));  // outside the vector: not counted
  // Of images 0, 1, 2 and 9, the third is not calibrated and the last does not exist, which leaves
  // two usable observations. Two are enough to make the point active.
  c.update(images);
  EXPECT_TRUE(c.active);
  EXPECT_EQ(c.countCalibratedObservations(images), 2u);
  // Disabling image 1 leaves a single usable observation, and the next update must switch the
  // active flag off again.
  images[1].status = Disabled;
  c.update(images);
  EXPECT_FALSE(c.active);
}

TEST_F(TracksTest, PointTrackFileRoundTripAndVersions) {
  PointTrackVector tracks;
  tracks.push_back(trackOf({0, 1, 2}));
  tracks.push_back(trackOf({3}));
  const fs::path path = tempDir / "tracks_calibrated.kwb";
  ASSERT_TRUE(tracks.write(path.string()));
  BinReader reader;
  ASSERT_TRUE(reader.loadFile(path.string()));
  PointTrackVector back;
  back.push_back(trackOf({9}));
  back.push_back(trackOf({9}));
  back.push_back(trackOf({9}));
  // The three tracks put in beforehand must vanish, leaving the two from the file. Reading also
  // sets the reader's version from the file to 4.
  back.read(reader);
  EXPECT_EQ(reader.version, 4);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].observations.size(), 3u);
  EXPECT_EQ(back[1].observations[0].imageIndex, 3);

  // Both neighbours of version 4 are refused, the older one as well as the newer.
  for (int version : {3, 5}) {
    BinReader wrong = readerOf(Bytes().i32(version).u32(0).data);
    EXPECT_THROW(back.read(wrong), file_version_error);
  }
  BinReader corrupt = readerOf(Bytes().i32(4).u32(0x7FFFFFFF).data);
  EXPECT_THROW(back.read(corrupt), std::runtime_error);

  const fs::path regular = tempDir / "regular";
  tempDir.writeFile("regular", "x");
  // The parent of this path is an ordinary file, so nothing can be created below it. The failure
  // comes back in the result instead of as an exception, and only the start of the message is
  // compared because the rest depends on the path.
  auto failed = tracks.write((regular / "t.kwb").string());
  ASSERT_FALSE(failed);
  EXPECT_EQ(std::string(failed.error().what()).rfind("Tracks writing: Unable to write ", 0), 0u);
}

TEST_F(TracksTest, TrackStructFileGoldenBytesAndErrors) {
  PointTrackStructVector structs;
  PointTrackStruct s(0);
  s.weight = 2.5;
  PointTrackObservationBase core;
  core.imageIndex = 1;
  core.featureId = 2;
  EXPECT_TRUE(s.addObservation(core));
  EXPECT_FALSE(s.addObservation(core));
  structs.push_back(s);
  const fs::path path = tempDir / "tracks_initial.kwb";
  ASSERT_TRUE(structs.write(path.string()));
  BinReader reader;
  ASSERT_TRUE(reader.loadFile(path.string()));
  // This file starts directly with the track count and has no version number. One track with one
  // observation takes 4 + 8 + 4 + 33 = 49 bytes: count, weight, observation count and core record.
  EXPECT_EQ(reader.bytes(), Bytes().u32(1).f64(2.5).u32(1).f64(-1).f64(-1).f64(1).i32(1).i32(2).u8(0).data);

  auto empty = structs.write("");
  ASSERT_FALSE(empty);
  EXPECT_EQ(std::string(empty.error().what()).rfind("Initial tracks writing: Unable to write ", 0), 0u);

  PointTrackObservationBase found;
  EXPECT_TRUE(findObservationOfImage(s, 1, found));
  EXPECT_EQ(found.featureId, 2);
  EXPECT_FALSE(findObservationOfImage(s, 3, found));
  std::ostringstream out;
  out << s;
  EXPECT_EQ(out.str(), "pointTrackStruct wei 2.5 filter 0:\nPoint cam 1 feat 2 p2 -1,-1 p2h 0,0,0 scale 1 depth  \n");
  // The filter mark prints as a number and never reaches the file.
  PointTrackStructVector marked = structs;
  marked[0].filter = 1;
  std::ostringstream markedOut;
  markedOut << marked[0];
  // The first 34 characters end just after the colon that follows the filter number.
  EXPECT_EQ(markedOut.str().substr(0, 34), "pointTrackStruct wei 2.5 filter 1:");
  ASSERT_TRUE(marked.write(path.string()));
  ASSERT_TRUE(reader.loadFile(path.string()));
  EXPECT_EQ(reader.bytes(), Bytes().u32(1).f64(2.5).u32(1).f64(-1).f64(-1).f64(1).i32(1).i32(2).u8(0).data);
  const PointTrackStruct fresh(2);
  EXPECT_EQ(fresh.filter, 0);
  EXPECT_EQ(fresh.weight, 0.0);
  EXPECT_EQ(fresh.observations[1].imageIndex, -1);
}

TEST_F(TracksTest, ControlPointStreamVersions) {
  PointTrackControlVector controls;
  PointTrackControl c;
  c.addFullObservation(observation(0));
  c.addFullObservation(observation(1));
  c.label = "A";
  c.number = 3;
  controls.points.push_back(c);
  const auto bytes = writtenBytes(tempDir, [&](BinWriter& w) { controls.write(w); });

  BinReader reader = readerOf(bytes);
  PointTrackControlVector back;
  back.read(reader, nullptr);
  EXPECT_EQ(reader.remaining(), 0u);
  ASSERT_EQ(back.size(), 1u);
  // The lookup goes by the point's number, not its place in the list: number 3 sits at index 0,
  // and an unknown number gives -1.
  EXPECT_EQ(back.indexOfNumber(3), 0);
  EXPECT_EQ(back.indexOfNumber(4), -1);

  // Nothing follows the version here, so the version error shows that the number is checked before
  // more data is read.
  BinReader newer = readerOf(Bytes().i32(5).data);
  EXPECT_THROW(back.read(newer, nullptr), file_version_error);

  // Reference position and active flag, then accuracy, label "A", number and type.
  const auto record = writtenBytes(tempDir, [&](BinWriter& w) { c.write(w); });
  // Counts back from the end of the record: reference 24, active flag 1, accuracy 24, label length
  // 4 plus one character, number 4 and type 4, together 62 bytes. The label must stay one
  // character long for this to hold.
  const std::size_t referenceAt = record.size() - (24 + 1 + 24 + 4 + 1 + 4 + 4);
  std::vector<uint8_t> v2record(record.begin(), record.end());
  // Starts one byte earlier than the reference position so that the measured flag goes too, 26
  // bytes in total.
  v2record.erase(v2record.begin() + static_cast<std::ptrdiff_t>(referenceAt - 1),
                 v2record.begin() + static_cast<std::ptrdiff_t>(referenceAt + 25));

  // Version 1 has no noise record.
  BinReader v1 = readerOf(Bytes().i32(1).u32(1).append(v2record).data);
  back.read(v1, nullptr);
  EXPECT_EQ(v1.remaining(), 0u);
  EXPECT_EQ(back[0].label, "A");

  // Version 3 with images: the active flags are recomputed from the images.
  std::vector<uint8_t> v3record(record.begin(), record.end());
  v3record.erase(v3record.begin() + static_cast<std::ptrdiff_t>(referenceAt),
                 v3record.begin() + static_cast<std::ptrdiff_t>(referenceAt + 25));
  const Bytes v3 = Bytes().i32(3).append(writtenBytes(tempDir, [](BinWriter& w) { GaussNoiseDiagonal<>().write(w); }))
                       .u32(1).append(v3record);
  CameraImageVector images = imagesWithStates({{true, 2}, {true, 2}});
  BinReader r3 = readerOf(v3.data);
  // The stream has no active flag, so true can only come from the two calibrated images. When one
  // of them loses its calibration, rereading the same bytes gives no valid point.
  back.read(r3, &images);
  EXPECT_EQ(r3.remaining(), 0u);
  EXPECT_TRUE(back[0].active);
  EXPECT_EQ(back.countValid(), 1u);
  images[0].calibrated = false;
  BinReader again = readerOf(v3.data);
  back.read(again, &images);
  EXPECT_EQ(back.countValid(), 0u);

  BinReader corrupt = readerOf(Bytes().i32(1).u32(0xFFFFFFFFu).data);
  EXPECT_THROW(back.read(corrupt, nullptr), std::runtime_error);
}

TEST(TrackCounting, MatchesAndObservationHistograms) {
  Capture capture;
  PointTrackVector tracks;
  tracks.push_back(trackOf({0, 2, 3}));
  tracks.push_back(trackOf({2, 3}));  // too short for countMatches
  tracks.push_back(trackOf({3, 0, 5}));
  MatchCountMatrix matrix;
  countMatches(tracks, matrix, capture.logger);
  EXPECT_EQ(capture.lines, (std::vector<std::string>{"15:Compute number of matches."}));
  // The matrix has a row for each index up to the highest image, 5, so its size is 6; image 1
  // occurs in no track and its row stays empty.
  ASSERT_EQ(matrix.size(), 6u);
  // Images 0 and 3 share the first and third track, and the count is entered in both directions.
  // Images 2 and 3 reach only 1 because the two-image track is left out.
  EXPECT_EQ(matrix[0].at(3), 2);
  EXPECT_EQ(matrix[3].at(0), 2);
  EXPECT_EQ(matrix[2].at(3), 1);
  EXPECT_EQ(matrix[5].at(0), 1);
  EXPECT_EQ(matrix[1].size(), 0u);

  PointTrackStructVector structs;
  PointTrackStruct shortTrack;
  PointTrackObservationBase a, b;
  a.imageIndex = 1;
  b.imageIndex = 4;
  shortTrack.addObservation(a);
  shortTrack.addObservation(b);
  structs.push_back(shortTrack);
  MatchCountMatrix byCount, byLength;
  countMatches(structs, byCount, capture.logger);
  EXPECT_TRUE(byCount.empty());
  // This variant accepts the two-image track that countMatches ignored, and adds the track's
  // length, 2, to the pair instead of 1.
  countMatchesByTrackLength(structs, byLength, capture.logger);
  ASSERT_EQ(byLength.size(), 5u);
  EXPECT_EQ(byLength[1].at(4), 2);
  EXPECT_EQ(byLength[4].at(1), 2);

  std::vector<int32_t> histogram(4, 0);
  tracks.countObservationsPerImage(histogram);
  // Image 5 lies outside the four bins and is ignored. Image 3 occurs in three tracks, image 1 in
  // none.
  EXPECT_EQ(histogram, (std::vector<int32_t>{2, 0, 2, 3}));
  PointTrackControlVector controls;
  PointTrackControl c;
  c.addFullObservation(observation(1));
  c.addFullObservation(observation(-1));
  controls.points.push_back(c);
  // Counts are added to what the histogram already holds: only image 1 rises, from 0 to 1, and the
  // index -1 is skipped.
  controls.countObservationsPerImage(histogram);
  EXPECT_EQ(histogram, (std::vector<int32_t>{2, 1, 2, 3}));
}

TEST(TrackSubset, SplitsAndMergesBack) {
  Capture capture;
  PointTrackVector source;
  source.push_back(trackOf({0, 1}));
  source.push_back(trackOf({2, 3}));
  source.push_back(trackOf({1, 3}));
  source.push_back(trackOf({0}));
  {
    // One value per image is compared with the threshold 1.0, so only image 3 qualifies. The two
    // tracks that see it move out of the source for as long as the subset lives.
    TrackSubset subset({0.0, 0.0, 0.0, 5.0}, 1.0, source, capture.logger);
    EXPECT_EQ(subset.tracks.size(), 2u);
    EXPECT_EQ(source.size(), 2u);
    for (const PointTrack& t : source) EXPECT_FALSE(t.hasObservationInImage(3));
    for (const PointTrack& t : subset.tracks) EXPECT_TRUE(t.hasObservationInImage(3));
  }
  // Leaving the block destroyed the subset, which put its tracks back behind the remaining ones.
  // The order therefore differs from the original, so indices taken before the split are no longer
  // valid.
  EXPECT_EQ(source.size(), 4u);
  EXPECT_TRUE(source[2].hasObservationInImage(3));
  EXPECT_TRUE(source[3].hasObservationInImage(3));
  EXPECT_EQ(capture.lines, (std::vector<std::string>{"10:Using 1 cams of 4 for track subset",
                                                     "10:Created subset with 2 tracks, 2 remaining",
                                                     "10:Merging subset of 2 tracks back into 2"}));
  capture.lines.clear();
  {
    TrackSubset none({0.0, 0.0, 0.0, 5.0}, 10.0, source, capture.logger);
    EXPECT_TRUE(none.tracks.empty());
  }
  EXPECT_EQ(source.size(), 4u);
  EXPECT_EQ(capture.lines.front(), "10:Using 0 cams of 4 for track subset");
}

TEST(TrackSubset, ExtractionByImageAndMergeAtTheEnd) {
  PointTrackVector source;
  source.push_back(trackOf({0, 1}));
  source.push_back(trackOf({2, 3}));
  source.push_back(trackOf({1, 3}));
  source.push_back(trackOf({0}));
  // No image accepted: nothing moves.
  PointTrackVector none = extractTracksInImages(source, [](int32_t) { return false; });
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(source.size(), 4u);
  // One accepted image is enough to move a whole track: {2, 3} goes even though image 2 is not
  // accepted.
  PointTrackVector inThree = extractTracksInImages(source, [](int32_t image) { return image == 3; });
  ASSERT_EQ(inThree.size(), 2u);
  ASSERT_EQ(source.size(), 2u);
  for (const PointTrack& t : inThree) EXPECT_TRUE(t.hasObservationInImage(3));
  for (const PointTrack& t : source) EXPECT_FALSE(t.hasObservationInImage(3));
  // The copy is needed for the later comparison, since mergeTracks empties the list it takes from.
  // It also shows that merged tracks keep their order at the end of the source.
  const PointTrackVector extracted = inThree;
  mergeTracks(inThree, source);
  EXPECT_TRUE(inThree.empty());
  ASSERT_EQ(source.size(), 4u);
  EXPECT_EQ(source[2].observations.size(), extracted[0].observations.size());
  EXPECT_EQ(source[3].observations.size(), extracted[1].observations.size());
  EXPECT_TRUE(source[2].hasObservationInImage(3) && source[3].hasObservationInImage(3));
}

TEST(TrackSubset, MergesBackWhenAnExceptionUnwinds) {
  LoggerCallbacks quiet;
  PointTrackVector source;
  source.push_back(trackOf({0}));
  source.push_back(trackOf({1}));
  try {
    // Unwinding destroys the subset before the handler runs, and its destructor hands the tracks
    // back. The source list must therefore outlive the subset.
    TrackSubset subset({1.0, 0.0}, 0.5, source, quiet);
    throw std::runtime_error("local bundle failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(source.size(), 2u);
}

TEST_F(TracksTest, FullDiskIsReportedByTheTrackWriters) {
  // The data must be far larger than the limit below: a track with three observations takes 31 + 3
  // * 49 = 178 bytes, so 20000 of them need about 3.5 MB against 4096 bytes.
  PointTrackVector tracks(20000, trackOf({0, 1, 2}));
  PointTrackStructVector structs(20000, PointTrackStruct(3));
  const fs::path calibrated = tempDir / "tracks_calibrated.kwb";
  const fs::path initial = tempDir / "tracks_initial.kwb";
  {
    kwarel::testing::FileSizeLimit limit(4096);
    auto a = tracks.write(calibrated.string());
    ASSERT_FALSE(a);
    EXPECT_EQ(std::string(a.error().what()).rfind("Tracks writing: Unable to write", 0), 0u) << a.error().what();
    auto b = structs.write(initial.string());
    ASSERT_FALSE(b);
    EXPECT_EQ(std::string(b.error().what()).rfind("Initial tracks writing: Writing to '" + initial.string() + "' failed: ", 0),
              0u)
        << b.error().what();
  }
  // A failed write must not leave a partial file behind, which a later run could take for a
  // complete one.
  EXPECT_FALSE(fs::exists(calibrated));
  EXPECT_FALSE(fs::exists(initial));
}
