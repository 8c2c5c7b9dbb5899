/*
 * Exercises the cluster record files on disk: naming, writing, reading back, refusing damaged
 * input and listing, and also the grouping of images into camera blocks. The builders at the top
 * supply images, tracks and control points; the tests compare what is read back, the raw bytes or
 * the collected log messages. A record is a 25-byte header followed by the camera, track and
 * control point blocks. Tests in one process share a scratch folder, and those that use it remove
 * it at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "testing/Command.h"
#include "testing/FileSizeLimit.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace {

// The callbacks capture this, so an object must stay where it was built: a copy's logger would
// still fill the vectors of the original. Tests therefore pass on the logger member and keep the
// object alive during the call.
struct Lines {
  std::vector<std::string> info, warning, error;
  LoggerCallbacks logger;
  Lines() {
    logger.info = [this](const std::string& t) { info.push_back(t); };
    logger.warning = [this](const std::string& t) { warning.push_back(t); };
    logger.error = [this](const std::string& t) { error.push_back(t); };
  }
};

// Four calibrated images, the first two geolocated (the second with a low position weight).
CameraImageVector fourImages() {
  CameraImageVector images;
  for (int i = 0; i < 4; ++i) {
    PerspectiveCamera3 lens(300, 200, 150, 0.0, 0.0, 0.0, 400, 300);
    lens.setId(1);
    images.images.emplace_back("/p/" + std::to_string(i) + ".jpg", CalibCamera(lens, 10 + i, ShutterModel::GlobalShutter),
                               3.0, 6.0, OpkPrior(), 0.0, true);
    images[i].status = Enabled;
    images[i].calibrated = true;
    const double pose[6] = {0.1 * i, 0.0, 0.0, 1.0 * i, 2.0, 3.0};
    images[i].camera->externals().setParameters(pose, OptimExtType::All, true);
  }
  images[0].setGeolocation(500, 600, 40);
  images[1].setGeolocation(510, 600, 40);
  images[1].positionWeight = 0.05;
  return images;
}

PointTrackVector someTracks(std::size_t n) {
  PointTrackVector tracks(n);
  for (std::size_t k = 0; k < n; ++k) {
    tracks[k].position = Eigen::Vector3d(k, 2.0 * k, -3.0);
    tracks[k].id = static_cast<int32_t>(k);
    for (int32_t image : {0, 2}) {
      PointTrackObservation o;
      o.imageIndex = image;
      o.pixel = Eigen::Vector2d(10.0 + k, 20.0 + image);
      tracks[k].observations.push_back(o);
    }
  }
  return tracks;
}

PointTrackControl control(GCPType type, std::vector<int32_t> images) {
  PointTrackControl point;
  point.setType(type);
  for (int32_t image : images) {
    PointTrackObservation o;
    o.imageIndex = image;
    point.observations.push_back(o);
  }
  return point;
}

// The folder is created but the file is not. The process id keeps test processes that run side by
// side apart.
fs::path scratch(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("cluster_records_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  return folder / name;
}

std::vector<char> bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Three digits are a minimum width, not a limit: 7 becomes 007 while 1000 keeps its four digits. A
// negative index throws instead of yielding a name.
TEST(ClusterRecords, FileNames) {
  const struct {
    int64_t index;
    const char* expected;
  } cases[] = {{0, "/w/clusters/block_000.kwdrec"},
               {7, "/w/clusters/block_007.kwdrec"},
               {42, "/w/clusters/block_042.kwdrec"},
               {999, "/w/clusters/block_999.kwdrec"},
               {1000, "/w/clusters/block_1000.kwdrec"},
               {1234, "/w/clusters/block_1234.kwdrec"}};
  for (const auto& c : cases) EXPECT_EQ(clusterFileName("/w/clusters/block", c.index), c.expected) << c.index;
  EXPECT_THROW(clusterFileName("/w/clusters/block", -1), std::logic_error);
}

TEST(ClusterRecords, RoundTripWithMaskAndCounts) {
  const fs::path path = scratch("round_000.kwdrec");
  CameraImageVector images = fourImages();
  const PointTrackVector tracks = someTracks(5);
  // A point needs two observations inside the cluster to be counted. Point 0 adds to both counts
  // and point 1 to the MTPs; point 2 keeps only image 0 and point 3 has a single mark, which gives
  // 1 GCP and 2 MTPs.
  PointTrackControlVector controls;
  controls.points.push_back(control(GCP3D, {0, 2}));        // counts as GCP and MTP
  controls.points.push_back(control(MTP, {0, 2, 3}));       // MTP only
  controls.points.push_back(control(GCP3D, {0, 1}));        // image 1 leaves the cluster below
  controls.points.push_back(control(CheckPoint, {2}));      // one observation only
  Lines lines;
  // Image 1 is outside the cluster: written uncalibrated, not disabled; the caller's copy is kept.
  ASSERT_TRUE(writeCameraTracks(path.string(), images, tracks, controls, false, lines.logger, {true, false, true, true}));
  EXPECT_TRUE(images[1].calibrated);
  ASSERT_EQ(lines.info.size(), 4u);
  EXPECT_EQ(lines.info[0], "***********************");
  EXPECT_EQ(lines.info[1], "Write camera tracks " + path.string());
  EXPECT_EQ(lines.info[2], "Write camera tracks 3 cams (1 w/ geo), 2 MTPs, 1 3D GCPs, 5 tracks");
  EXPECT_EQ(lines.info[3], "***********************");

  ClusterSummary header;
  CameraImageVector readImages;
  PointTrackVector readTracks;
  PointTrackControlVector readControls;
  ASSERT_TRUE(readCameraTracks(path.string(), readImages, readTracks, readControls, header, lines.logger));
  EXPECT_EQ(header.imageCount, 3u);
  EXPECT_EQ(header.geolocatedImageCount, 1u);
  EXPECT_EQ(header.gcpCount, 1u);
  EXPECT_EQ(header.mtpCount, 2u);
  EXPECT_EQ(header.trackCount, 5u);
  EXPECT_FALSE(header.constrained);
  // The header counts the 3 images of the cluster, yet the camera block holds 4, so the image
  // indices in the observations stay valid. Likewise four control points come back although only
  // two were counted.
  ASSERT_EQ(readImages.size(), 4u);
  EXPECT_FALSE(readImages[1].calibrated);
  EXPECT_EQ(readImages[1].status, Enabled);
  EXPECT_TRUE(readImages[3].calibrated);
  EXPECT_NEAR((readImages[3].cameraPosition() - images[3].cameraPosition()).norm(), 0.0, 1e-12);
  ASSERT_EQ(readTracks.size(), 5u);
  EXPECT_EQ(readTracks[4].position, tracks[4].position);
  EXPECT_EQ(readTracks[4].observations.size(), 2u);
  EXPECT_EQ(readControls.size(), 4u);
  EXPECT_TRUE(lines.error.empty());

  // A python3 struct reader agrees on the 25 header bytes.
  if (tillora::testing::hasCommand("python3")) {
    // The < in the format means little-endian without padding: four 4-byte integers, one of 8
    // bytes and a single byte make 25. The values are 3 images, 1 geolocated, 1 GCP, 2 MTPs, 5
    // tracks and 0 for not constrained.
    const std::string out = tillora::testing::runCommand(
        "python3 -c \"import struct,sys; print(*struct.unpack('<IIIIQB', open(sys.argv[1],'rb').read(25)))\" '" +
        path.string() + "'");
    EXPECT_EQ(out.substr(0, out.find('\n')), "3 1 1 2 5 0");
  }
  fs::remove_all(path.parent_path());
}

TEST(ClusterRecords, EmptyControlBlockKeepsItsNoiseRecordAndCountsWrap) {
  const fs::path path = scratch("empty_000.kwdrec");
  CameraImageVector images = fourImages();
  ClusterSummary header;
  header.constrained = true;
  header.imageCount = (uint64_t{1} << 32) + 4;  // only the low 32 bits are stored
  Lines lines;
  ASSERT_TRUE(writeCameraTracksFile(path.string(), images, {}, {}, header, lines.logger));
  const std::vector<char> bytes = bytesOf(path);
  // The file ends with: version 4, "GaussNoise3" with its length, four doubles, count 0.
  const std::string tail(bytes.end() - (4 + 4 + 11 + 32 + 4), bytes.end());
  EXPECT_EQ(tail.substr(8, 11), "GaussNoise3");
  // The 11 is stored low byte first. The explicit size of 4 is needed because a string built from
  // the literal alone would end at the first zero byte.
  EXPECT_EQ(tail.substr(4, 4), std::string("\x0b\0\0\0", 4));
  ClusterSummary back;
  CameraImageVector readImages;
  PointTrackVector readTracks;
  PointTrackControlVector readControls;
  ASSERT_TRUE(readCameraTracks(path.string(), readImages, readTracks, readControls, back, lines.logger));
  EXPECT_EQ(back.imageCount, 4u);
  EXPECT_TRUE(back.constrained);
  EXPECT_EQ(back.gcpCount, 0u);
  EXPECT_EQ(back.mtpCount, 0u);
  EXPECT_EQ(readControls.size(), 0u);
  fs::remove_all(path.parent_path());
}

TEST(ClusterRecords, ShortAndNewerFilesAreRefused) {
  const fs::path path = scratch("bad_000.kwdrec");
  const fs::path good = scratch("good_000.kwdrec");
  Lines lines;
  ASSERT_TRUE(writeCameraTracks(good.string(), fourImages(), someTracks(3), {}, false, lines.logger));
  const std::vector<char> whole = bytesOf(good);
  // A 24-byte file is one byte short of the header. Without control points the last block takes 55
  // bytes, so cutting 60 removes it and the last 5 bytes of the tracks.
  const struct {
    const char* name;
    std::vector<char> bytes;
    std::string error;
  } cases[] = {
      {"10 bytes", std::vector<char>(10, 0), "Unable to read camera tracks: invalid data file too small"},
      {"24 bytes", std::vector<char>(24, 0), "Unable to read camera tracks: invalid data file too small"},
      {"cut in the tracks", std::vector<char>(whole.begin(), whole.end() - 60),
       "Unable to read camera tracks: invalid data file too small"},
  };
  for (const auto& c : cases) {
    // The unnamed stream is closed at the end of this statement, so the bytes are written out
    // before the read, and opening it truncates what the previous case left.
    std::ofstream(path, std::ios::binary).write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
    Lines read;
    ClusterSummary header;
    CameraImageVector images;
    PointTrackVector tracks;
    PointTrackControlVector controls;
    EXPECT_FALSE(readCameraTracks(path.string(), images, tracks, controls, header, read.logger)) << c.name;
    ASSERT_EQ(read.error.size(), 1u) << c.name;
    EXPECT_EQ(read.error[0], c.error) << c.name;
  }
  // A camera block of a newer layout.
  std::vector<char> newer = whole;
  const int32_t version = 35;
  // Offset 25 is the first byte after the header, where the camera block keeps its version.
  std::memcpy(newer.data() + 25, &version, 4);
  std::ofstream(path, std::ios::binary).write(newer.data(), static_cast<std::streamsize>(newer.size()));
  Lines read;
  ClusterSummary header;
  CameraImageVector images;
  PointTrackVector tracks;
  PointTrackControlVector controls;
  EXPECT_FALSE(readCameraTracks(path.string(), images, tracks, controls, header, read.logger));
  ASSERT_EQ(read.error.size(), 1u);
  EXPECT_EQ(read.error[0].rfind("Unable to read camera tracks: invalid data ", 0), 0u) << read.error[0];
  fs::remove_all(path.parent_path());
}

TEST(ClusterRecords, FailedWriteKeepsTheEarlierRecord) {
  const fs::path path = scratch("full_000.kwdrec");
  Lines lines;
  ASSERT_TRUE(writeCameraTracks(path.string(), fourImages(), someTracks(2), {}, false, lines.logger));
  const std::vector<char> before = bytesOf(path);
  {
    // A disk that fills after 4 KiB: the larger record cannot be written.
    tillora::testing::FileSizeLimit limit(4096);
    // Even at 3 bytes a track, 2000 tracks would take 6000 bytes, well over the limit. The inner
    // scope confines the limit to this one write.
    EXPECT_FALSE(writeCameraTracks(path.string(), fourImages(), someTracks(2000), {}, false, lines.logger));
  }
  ASSERT_EQ(lines.warning.size(), 1u);
  EXPECT_EQ(lines.warning[0].rfind("Unable to write " + path.string() + ": ", 0), 0u) << lines.warning[0];
  EXPECT_EQ(bytesOf(path), before);
  // No temporary file is left, and none of the leftovers would be listed as a record.
  EXPECT_EQ(listClusterRecords(path.parent_path().string()), std::vector<std::string>{path.string()});
  // The listing filters by name and would hide a leftover temporary file, so the directory entries
  // are counted as well.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(path.parent_path())) ++entries;
  EXPECT_EQ(entries, 1u);
  // An unwritable folder.
  Lines denied;
  // Folders cannot be created under /proc, even by root, so this write fails whatever rights the
  // test runs with.
  EXPECT_FALSE(writeCameraTracks("/proc/no_such_folder/x_000.kwdrec", fourImages(), {}, {}, false, denied.logger));
  EXPECT_EQ(denied.warning.size(), 1u);
  fs::remove_all(path.parent_path());
}

TEST(ClusterRecords, CameraBlocksFromTracksAndControlPoints) {
  CameraImageVector images = fourImages();
  for (int i = 0; i < 2; ++i) images.images.push_back(fourImages()[0]);
  // The 77 is a marker far from the block numbers expected below, so an image that detection
  // leaves alone can be told from one put in block 0.
  for (std::size_t i = 0; i < images.size(); ++i) images[i].blockIndex = 77;
  images[4].calibrated = true;
  images[5].calibrated = true;
  const auto track = [](std::vector<int32_t> list) {
    PointTrack t;
    for (int32_t i : list) {
      PointTrackObservation o;
      o.imageIndex = i;
      t.observations.push_back(o);
    }
    return t;
  };
  // Tracks of three or more photos link them: {0, 1, 2}; image 3 is linked to 4 by a control
  // point; image 5 is linked by nothing; a control point with a weak mark links nothing.
  PointTrackVector tracks{track({0, 1, 2}), track({1, 2})};
  PointTrackControlVector controls;
  // Two marks are enough for a control point to link images, unlike a track. The second point
  // would pull image 5 into block 0 through image 2, but its mark there has weight 0.4.
  controls.points.push_back(control(MTP, {3, 4}));
  controls.points.push_back(control(MTP, {2, 5}));
  controls.points.back().observations[1].reprojectionWeight = 0.4;
  Lines lines;
  std::vector<std::string> detail;
  // Lines sets no trace callback, so the test adds one to catch the listing of blocks and cameras.
  lines.logger.trace = [&detail](const std::string& t) { detail.push_back(t); };
  detectCameraBlocks(tracks, controls, images, lines.logger);
  EXPECT_EQ(images[0].blockIndex, 0);
  EXPECT_EQ(images[1].blockIndex, 0);
  EXPECT_EQ(images[2].blockIndex, 0);
  EXPECT_EQ(images[3].blockIndex, 1);
  EXPECT_EQ(images[4].blockIndex, 1);
  EXPECT_EQ(images[5].blockIndex, 77);  // in no block: left as it was
  ASSERT_FALSE(detail.empty());
  EXPECT_EQ(detail.front(), "Camera blocks detected : ");
  EXPECT_EQ(detail[1], "block id : 0");
  EXPECT_EQ(detail[2], "cam 0 , /p/0.jpg , 0");

  images[0].setGeolocation(500, 600, 40);
  images[2].setGeolocation(503, 604, 40);
  // The offsets 3 and 4 give a distance of exactly 5: a limit of 5.1 accepts it and 5.0 does not,
  // so the comparison is strict.
  EXPECT_TRUE(areGeolocationsWithin(0, 2, 5.1, images));
  EXPECT_FALSE(areGeolocationsWithin(0, 2, 5.0, images));
  EXPECT_FALSE(areGeolocationsWithin(0, 3, 1e9, images));  // image 3 has no geolocation
}

TEST(ClusterRecords, ListingTakesOnlyRecords) {
  const fs::path folder = scratch("x").parent_path() / "listing";
  fs::create_directories(folder / "block");
  fs::create_directories(folder / "folder.kwdrec");  // a folder is never a record
  // Only two of these files are records: the suffix must end the name, which rules out the .tmp1-0
  // file, and its case counts, which rules out A_002.KWDREC.
  for (const fs::path& p : {folder / "a_000.kwdrec", folder / "a_000.kwdrec.tmp1-0", folder / "notes.txt",
                            folder / "A_002.KWDREC", folder / "block" / "b_001.kwdrec"})
    std::ofstream(p) << "x";
  EXPECT_EQ(listClusterRecords(folder.string()), std::vector<std::string>{(folder / "a_000.kwdrec").string()});
  // The folder's own records come before those of its subfolders.
  EXPECT_EQ(listClusterRecords(folder.string(), true),
            (std::vector<std::string>{(folder / "a_000.kwdrec").string(), (folder / "block" / "b_001.kwdrec").string()}));
  EXPECT_TRUE(listClusterRecords((folder / "missing").string()).empty());
  fs::remove_all(folder.parent_path());
}
