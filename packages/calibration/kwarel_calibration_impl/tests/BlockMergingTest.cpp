// Merging and georeferencing of cluster blocks over a synthetic block cut into overlapping
// cluster records, each in its own frame.
#include <gtest/gtest.h>

#include "../src/GeoreferenceMinObservations.h"
#include "../src/ObservationReweighting.h"

#include <Eigen/Geometry>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "LogLines.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/BlockGeoreference.h"
#include "kwarel_calibration_impl/BlockMerging.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_types/SceneTransform.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace {

using Lines = testlog::LogLines;

// Puts the process id into the folder name so that test processes running at the same time don't
// share files. What an earlier process with the same id left behind is deleted first, so the
// folder starts empty.
fs::path freshFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// The synthetic block at its true poses, geotagged at its true centres, with one calibrated
// track per ground point.
struct Truth {
  // The tests rely on this block having twelve images, with indices 0 to 11; with another size
  // their ranges and expected counts no longer hold.
  synthetic::Block block = synthetic::makeBlock(6, 2, 600, 0.0);
  PointTrackVector tracks;
  // Order matters: the block is first put at its true poses, and the geotags and tracks are made
  // afterwards. Track p is built from ground point p and the images that observe it, so a track's
  // position can be compared with the point of the same index.
  Truth() {
    synthetic::placeAtTruth(block);
    for (std::size_t i = 0; i < block.cameras.size(); ++i) {
      const Eigen::Vector3d& c = block.centres[i];
      block.cameras[i].setGeolocation(c.x(), c.y(), c.z());
    }
    for (std::size_t p = 0; p < block.points.size(); ++p) {
      std::vector<int32_t> images;
      for (const auto& o : block.tracks[p].observations) images.push_back(o.imageIndex);
      tracks.push_back(synthetic::trackOf(block, block.points[p], images, 0.0));
    }
  }

  // A record of the listed images, carried by the transform; only tracks seen in two of them.
  void writeRecord(const fs::path& path, const std::vector<std::size_t>& images, const RigidTransform& transform,
                   const LoggerCallbacks& logger, std::size_t maxTracks = SIZE_MAX) const {
    // Works on copies, so one Truth can write several records, each in its own frame, without
    // disturbing the truth that results are compared with.
    CameraImageVector cameras = block.cameras;
    std::vector<bool> mask(cameras.size(), false);
    for (const std::size_t i : images) mask[i] = true;
    for (std::size_t i = 0; i < cameras.size(); ++i) cameras[i].calibrated = mask[i];
    PointTrackVector kept;
    for (PointTrack track : tracks) {
      // Observations in unlisted images go first, and the length is tested afterwards. A point
      // seen in images 2, 5 and 9 keeps 2 and 5 in a record of images 0 to 7, but is dropped from
      // a record of images 6 to 11, where only 9 is left.
      std::erase_if(track.observations, [&](const PointTrackObservation& o) { return !mask[o.imageIndex]; });
      if (track.observations.size() >= 2 && kept.size() < maxTracks) kept.push_back(std::move(track));
    }
    // The transform takes a control list, which stays empty here. Tracks and cameras must go
    // through the same call, or the record would no longer agree with itself.
    PointTrackControlVector controls;
    kept.applyRigidTransform(controls, cameras, transform, logger);
    // A failed ASSERT leaves only this helper, which is why it returns void; the calling test
    // carries on and fails later on the absent record.
    ASSERT_TRUE(writeCameraTracks(path.string(), cameras, kept, controls, false, logger, mask));
  }

  // The scene list the run starts from: every image, uncalibrated.
  CameraImageVector scene() const {
    // Keeps all images in block order with their geotags, since records and tracks refer to images
    // by index. Only the calibrated flag is cleared, so a camera counted as calibrated after a
    // merge was set by that merge.
    CameraImageVector cameras = block.cameras;
    for (CameraImage& image : cameras.images) image.calibrated = false;
    return cameras;
  }
};

// The rotation is 0.4 rad, about 23 degrees, around a tilted axis, so all three coordinates mix.
// The axis is normalised because AngleAxisd expects a unit vector.
RigidTransform someSimilarity() {
  return RigidTransform(Eigen::Matrix3d(Eigen::AngleAxisd(0.4, Eigen::Vector3d(0.2, 0.3, 1.0).normalized())),
                        Eigen::Vector3d(100.0, -50.0, 7.0), 0.5);
}

// Half-open: range(5, 8) gives 5, 6, 7, and a start at or past the end gives an empty list.
std::vector<std::size_t> range(std::size_t from, std::size_t to) {
  std::vector<std::size_t> out;
  for (std::size_t i = from; i < to; ++i) out.push_back(i);
  return out;
}

}  // namespace

// Ties two records in different frames together. Images 0 to 7 and 5 to 11 share 5, 6 and 7, which
// gives the three common cameras in the log; images 8 to 11 are the four new ones.
TEST(BlockMerging, OverlappingBlocksAreTiedByTheirCommonCameras) {
  Truth truth;
  Lines lines;
  const fs::path folder = freshFolder("merge_two");
  // Block 0 in the true frame; block 1 (three images in common) in another one.
  truth.writeRecord(folder / "a.kwdrec", range(0, 8), RigidTransform(), lines.logger);
  truth.writeRecord(folder / "b.kwdrec", range(5, 12), someSimilarity(), lines.logger);
  CameraImageVector cameras = truth.scene();
  PointTrackVector tracks;
  ASSERT_TRUE(mergeClusters({(folder / "a.kwdrec").string(), (folder / "b.kwdrec").string()},
                            (folder / "cameras.kwb").string(), (folder / "tracks.kwb").string(), true,
                            Eigen::Vector3d::Zero(), cameras, tracks, lines.logger));
  EXPECT_TRUE(Lines::has(lines.info, "Blocks order [ 0 1 ]"));
  EXPECT_TRUE(Lines::has(lines.info, "3 common MTPs and cameras"));
  // Block images count by their scene entries: 0-7 are calibrated there already.
  EXPECT_TRUE(Lines::has(lines.info, "Number of new cameras: 4, number of existing cameras: 8"));
  EXPECT_EQ(cameras.countCalibrated(), 12u);
  // The second record was written turned, shifted and scaled, so a match within 1e-6 for images 8
  // to 11 shows that its frame was undone through the common cameras.
  for (std::size_t i = 0; i < 12; ++i)
    EXPECT_LT((cameras[i].cameraPosition() - truth.block.centres[i]).norm(), 1e-6) << i;
  EXPECT_GT(tracks.size(), truth.tracks.size());  // shared points come from both blocks
  // The block is made without noise, so a weight clearly below 1 would mean that tracks and
  // cameras of one block ended up in different frames.
  for (PointTrack& track : tracks)
    for (const PointTrackObservation& o : track.observations) ASSERT_GT(o.reprojectionWeight, 0.99);
  EXPECT_TRUE(fs::exists(folder / "cameras.kwb"));
  EXPECT_TRUE(fs::exists(folder / "tracks.kwb"));
  fs::remove_all(folder);
}

// The split at image 6 leaves no image in both records. Both are written in the true frame, so the
// bias found from the geotags has nothing to correct.
TEST(BlockMerging, BlocksWithoutCommonCamerasFallBackToTheGeolocationBias) {
  Truth truth;
  Lines lines;
  const fs::path folder = freshFolder("merge_bias");
  truth.writeRecord(folder / "a.kwdrec", range(0, 6), RigidTransform(), lines.logger);
  truth.writeRecord(folder / "b.kwdrec", range(6, 12), RigidTransform(), lines.logger);
  CameraImageVector cameras = truth.scene();
  PointTrackVector tracks;
  ASSERT_TRUE(mergeClusters({(folder / "a.kwdrec").string(), (folder / "b.kwdrec").string()},
                            (folder / "cameras.kwb").string(), (folder / "tracks.kwb").string(), true,
                            Eigen::Vector3d::Zero(), cameras, tracks, lines.logger));
  // Both georeferenced (six geotags each): placed by the bias, which is the identity here.
  EXPECT_TRUE(Lines::has(lines.warning, "No common tie points or cameras: effective GPS bias"));
  EXPECT_TRUE(Lines::has(lines.info, "Final merge with 2 blocks 12 cal. cams"));
  // The consistency check says "Check consistency." on its own verbose sink only.
  EXPECT_FALSE(Lines::has(lines.info, "Check consistency."));
  EXPECT_EQ(cameras.countCalibrated(), 12u);
  fs::remove_all(folder);
}

TEST(BlockMerging, SmallBlocksAreIgnoredAndAnEmptyListFails) {
  Truth truth;
  Lines lines;
  const fs::path folder = freshFolder("merge_small");
  // Nine and ten tracks stand on the two sides of the limit: a block with fewer than ten is
  // ignored, one with exactly ten is merged.
  truth.writeRecord(folder / "a.kwdrec", range(0, 8), RigidTransform(), lines.logger, 9);
  truth.writeRecord(folder / "b.kwdrec", range(4, 12), RigidTransform(), lines.logger, 10);
  CameraImageVector cameras = truth.scene();
  PointTrackVector tracks;
  ASSERT_TRUE(mergeClusters({(folder / "a.kwdrec").string(), (folder / "b.kwdrec").string()},
                            (folder / "c.kwb").string(), (folder / "t.kwb").string(), true, Eigen::Vector3d::Zero(),
                            cameras, tracks, lines.logger));
  EXPECT_TRUE(Lines::has(lines.info, "Block 0: has less than 10 tracks, ignored"));
  // The remaining block keeps its index from the file list, so the order names block 1 and not
  // block 0.
  EXPECT_TRUE(Lines::has(lines.info, "Blocks order [ 1 ]"));

  Lines empty;
  // No files at all is a failure with an error line. It differs from a list whose blocks all drop
  // out, which still returns true.
  EXPECT_FALSE(mergeClusters({}, "", "", true, Eigen::Vector3d::Zero(), cameras, tracks, empty.logger));
  EXPECT_TRUE(Lines::has(empty.error, "no blocks computed"));
  fs::remove_all(folder);
}

TEST(BlockMerging, OneBlockIsReadStraightIntoTheScene) {
  Truth truth;
  Lines lines;
  const fs::path folder = freshFolder("merge_one");
  truth.writeRecord(folder / "a.kwdrec", range(0, 12), RigidTransform(), lines.logger);
  CameraImageVector cameras = truth.scene();
  PointTrackVector tracks;
  ASSERT_TRUE(mergeClusters({(folder / "a.kwdrec").string()}, (folder / "c.kwb").string(),
                            (folder / "t.kwb").string(), true, Eigen::Vector3d::Zero(), cameras, tracks,
                            lines.logger));
  EXPECT_TRUE(Lines::has(lines.info, "One block [ ]"));
  EXPECT_EQ(cameras.countCalibrated(), 12u);
  // With every image in the mask no observation is erased, so the record lacks only those tracks
  // that had fewer than two observations from the start.
  EXPECT_GT(tracks.size(), 500u);
  fs::remove_all(folder);
}

// A record that cannot be read to its end must not leave a half-filled scene behind. The first
// part has only a damaged record, the second a damaged one beside a good one.
TEST(BlockMerging, ARecordDamagedAfterItsSummaryStaysOutOfTheMerge) {
  Truth truth;
  Lines lines;
  const fs::path folder = freshFolder("merge_damaged");
  truth.writeRecord(folder / "a.kwdrec", range(0, 12), RigidTransform(), lines.logger);
  // Half of the file is cut away, so its beginning is still in place while the data behind it is
  // incomplete.
  fs::resize_file(folder / "a.kwdrec", fs::file_size(folder / "a.kwdrec") / 2);
  CameraImageVector cameras = truth.scene();
  PointTrackVector tracks;
  ASSERT_TRUE(mergeClusters({(folder / "a.kwdrec").string()}, (folder / "c.kwb").string(),
                            (folder / "t.kwb").string(), true, Eigen::Vector3d::Zero(), cameras, tracks,
                            lines.logger));
  // The scene keeps the caller's list: every image there, none calibrated.
  EXPECT_EQ(cameras.size(), 12u);
  // The list had twelve uncalibrated images before the call, and it must come back that way
  // although the record names all twelve as calibrated.
  EXPECT_EQ(cameras.countCalibrated(), 0u);
  EXPECT_TRUE(tracks.empty());
  EXPECT_TRUE(Lines::has(lines.info, "Final merge with 0 blocks"));

  // With a good block beside it, only the good one is merged.
  truth.writeRecord(folder / "b.kwdrec", range(0, 8), RigidTransform(), lines.logger);
  truth.writeRecord(folder / "c.kwdrec", range(4, 12), RigidTransform(), lines.logger);
  // Losing just the last 100 bytes must be enough to keep the whole block out, not only the part
  // that was cut.
  fs::resize_file(folder / "c.kwdrec", fs::file_size(folder / "c.kwdrec") - 100);
  cameras = truth.scene();
  // The logger still holds the lines of the first merge; clearing them makes sure that the check
  // below can only match the second one.
  lines.info.clear();
  ASSERT_TRUE(mergeClusters({(folder / "b.kwdrec").string(), (folder / "c.kwdrec").string()},
                            (folder / "c.kwb").string(), (folder / "t.kwb").string(), true, Eigen::Vector3d::Zero(),
                            cameras, tracks, lines.logger));
  // The eight cameras are images 0 to 7 of b.kwdrec. Images 8 to 11 occur only in the cut record
  // and stay uncalibrated.
  EXPECT_TRUE(Lines::has(lines.info, "Final merge with 1 blocks 8 cal. cams"));
  fs::remove_all(folder);
}

TEST(BlockMerging, ObservationWeightsFollowTheNormalisedDistribution) {
  // Residuals of 1, 1.5 and 2 scale units.
  const GaussNoise<double, 2> noise = mergeDistribution();
  EXPECT_NEAR(noise.variance(0, 0), 0.1, 1e-12);
  // The peak of a two-dimensional Gaussian is 1 / (2 pi variance); with a variance of 0.1 that is
  // 1 / (0.2 pi), about 1.59.
  EXPECT_NEAR(noise.normalisation, 1.0 / (0.2 * M_PI), 1e-12);
  Truth truth;
  // The expected weights agree with p / (p + 1e-5), where p is the density at the residual. At 1.5
  // units p is 1.59 * exp(-11.25), about 2.07e-5, which gives 0.674; at 2 units p is about 3.3e-9,
  // which gives 3.3e-4. The weight therefore drops steeply between 1 and 2 units.
  const struct {
    double residual, weight, tolerance;
  } cases[] = {{0.0, 1.0, 1e-4}, {1.0, 0.999, 1e-3}, {1.5, 0.674, 2e-3}, {2.0, 3.3e-4, 3e-5}};
  for (const auto& c : cases) {
    const auto& seen = truth.block.tracks[0].observations;
    PointTrack track =
        synthetic::trackOf(truth.block, truth.block.points[0], {seen[0].imageIndex, seen[1].imageIndex}, 0.0);
    for (PointTrackObservation& o : track.observations) {
      o.scale = 2.0;
      o.ray = Eigen::Vector3d(0, 0, 1);
    }
    // The residual is counted in scale units, and the scale is 2 here: a case of 1.5 moves the
    // pixel by 3. The track sits on its true point, so this shift is the whole error.
    track.observations[0].pixel.x() += c.residual * 2.0;
    reweightObservations(track, truth.block.cameras, noise);
    EXPECT_NEAR(track.observations[0].reprojectionWeight, c.weight, c.tolerance)
        << c.residual << " " << track.observations[1].reprojectionWeight;
  }
}

TEST(WeightedTriangulation, RefinesFromTheCurrentPositionAndResetsWeights) {
  Truth truth;
  Lines lines;
  // The empty image list gives a track with a position only; its observations are added by hand
  // below.
  PointTrack track = synthetic::trackOf(truth.block, truth.block.points[3], {}, 0.0);
  for (const auto& o : truth.block.tracks[3].observations) {
    PointTrackObservation full(o);
    full.pixel = o.pixel;
    track.observations.push_back(full);
  }
  ASSERT_GE(track.observations.size(), 3u);
  // Observation 0 now belongs to an uncalibrated camera. It must not take part in the
  // triangulation, and its weight must come back as 0.
  truth.block.cameras[track.observations[0].imageIndex].calibrated = false;
  // Starts about 0.6 away from the true point, so a call that left the position alone would fail
  // the check below.
  track.position += Eigen::Vector3d(0.3, -0.2, 0.5);
  // An old weight that must not survive: usable observations are set back to 1 whatever they had
  // before.
  track.observations[1].reprojectionWeight = 0.2;
  ASSERT_TRUE(triangulateTrackWeighted(track, truth.block.cameras, 1e-12, true, false, false, lines.logger));
  EXPECT_LT((track.position - truth.block.points[3]).norm(), 1e-5);
  EXPECT_EQ(track.observations[0].reprojectionWeight, 0.0);
  EXPECT_EQ(track.observations[1].reprojectionWeight, 1.0);

  // One usable observation: false, the point stays, weights still reset.
  PointTrack one = track;
  // An image index of -1 takes an observation out of use. Observation 0 is already out through its
  // uncalibrated camera, so only observation 1 remains, and one ray cannot fix a point.
  for (std::size_t k = 2; k < one.observations.size(); ++k) one.observations[k].imageIndex = -1;
  one.observations[1].reprojectionWeight = 0.7;
  const Eigen::Vector3d before = one.position;
  EXPECT_FALSE(triangulateTrackWeighted(one, truth.block.cameras, 1e-12, true, false, false, lines.logger));
  EXPECT_EQ(one.position, before);
  EXPECT_EQ(one.observations[1].reprojectionWeight, 1.0);
}

TEST(BlockMerging, AControlPointIsReplacedAndReweightedInTheSceneCameras) {
  Truth truth;
  Lines lines;
  PointTrackControl point;
  point.label = "g1";
  for (const auto& o : truth.block.tracks[3].observations) {
    PointTrackObservation full(o);
    full.pixel = o.pixel;
    // Starts from a weight that the final checks would reject, so passing them shows that the
    // weights were computed anew.
    full.reprojectionWeight = 0.3;
    point.observations.push_back(full);
  }
  ASSERT_GE(point.observations.size(), 3u);
  point.position = truth.block.points[3] + Eigen::Vector3d(0.3, -0.2, 0.5);
  // Half a scale unit off in one image: its weight follows the merge distribution.
  point.observations[1].pixel.x() += 0.5 * point.observations[1].scale;
  ASSERT_TRUE(point.triangulateAndReweight(truth.block.cameras, mergeDistribution(), 0.01, lines.logger));
  // Looser than the 1e-5 of the exact case, because the shifted mark pulls the point slightly away
  // from the truth.
  EXPECT_LT((point.position - truth.block.points[3]).norm(), 0.05);
  PointTrack reference = point;
  reweightObservations(reference, truth.block.cameras, mergeDistribution());
  for (std::size_t k = 0; k < point.observations.size(); ++k) {
    // Exact equality holds only if the weights were computed at the final position with the same
    // distribution; weights taken before the point moved would differ.
    EXPECT_EQ(point.observations[k].reprojectionWeight, reference.observations[k].reprojectionWeight) << k;
    EXPECT_GT(point.observations[k].reprojectionWeight, 0.9) << k;
  }

  // One usable observation left: false, the point stays where it was.
  PointTrackControl one = point;
  for (std::size_t k = 1; k < one.observations.size(); ++k) one.observations[k].imageIndex = -1;
  const Eigen::Vector3d before = one.position;
  EXPECT_FALSE(one.triangulateAndReweight(truth.block.cameras, mergeDistribution(), 0.01, lines.logger));
  EXPECT_EQ(one.position, before);
}

TEST(WeightedTriangulation, InternalsValueMapHasOneEntryPerSharedInternals) {
  Truth truth;
  CameraImageVector cameras = truth.block.cameras;
  const auto shared = cameras[0].camera->internalsHandle();
  // All images now point to one internals object, so the map must hold a single entry however many
  // images there are.
  for (CameraImage& image : cameras.images) image.camera->setInternals(std::const_pointer_cast<AbstractCamera>(shared));
  EXPECT_EQ(internalsValueMap(cameras, 7).size(), 1u);
  EXPECT_EQ(internalsValueMap(cameras, 7).begin()->second, 7);
  // Giving one image another sensor id must separate it from the shared internals, which makes two
  // entries.
  cameras[3].setSensorId(2);
  EXPECT_EQ(internalsValueMap(cameras, 1).size(), 2u);
}

// The minimum stays between 40 and 10. The cases sit on both sides of each bend: 99 images still
// need 40 and 100 need 39, while 362 need 11 and 363 reach the lower bound.
TEST(BlockGeoreference, MinimumObservationsFollowTheImageCount) {
  const struct {
    std::size_t images;
    uint64_t minimum;
  } cases[] = {{0, 40}, {99, 40}, {100, 39}, {362, 11}, {363, 10}, {5000, 10}};
  for (const auto& c : cases) EXPECT_EQ(georeferenceMinObservations(c.images), c.minimum) << c.images;
}

TEST(BlockGeoreference, BlocksAreCarriedOntoTheirGeotagsAndRewritten) {
  Truth truth;
  Lines lines;
  const fs::path folder = freshFolder("georeference");
  truth.writeRecord(folder / "a.kwdrec", range(0, 12), someSimilarity(), lines.logger);
  truth.writeRecord(folder / "b.kwdrec", range(0, 6), someSimilarity(), lines.logger);
  // With 19 tracks this block has too few to be georeferenced, though it has all twelve images;
  // its file must stay as it is.
  truth.writeRecord(folder / "few.kwdrec", range(0, 12), someSimilarity(), lines.logger, 19);
  const auto fewBefore = fs::last_write_time(folder / "few.kwdrec");
  const SensorModels sensors{truth.block.cameras[0].camera->internalsHandle()};
  const GeoCorrectionMap corrections;
  GeoreferenceProcessing::Settings settings;
  settings.clusterFiles = {(folder / "a.kwdrec").string(), (folder / "b.kwdrec").string(),
                           (folder / "few.kwdrec").string()};
  std::vector<int> progress;
  // Set before the logger is handed to the constructor, so the callback is in place whether the
  // logger is copied or referenced there.
  lines.logger.progress = [&](int p) { progress.push_back(p); };
  GeoreferenceProcessing georeference(4, sensors, corrections, settings, [] { return false; }, lines.logger);
  georeference.transformGeoReferenceClusters();
  EXPECT_TRUE(Lines::has(lines.info, "*******GeoreferenceProcessing**"));
  EXPECT_TRUE(Lines::has(lines.info, "Block " + (folder / "few.kwdrec").string() + " has only 19 tracks."));
  EXPECT_EQ(fs::last_write_time(folder / "few.kwdrec"), fewBefore);
  for (const char* name : {"a.kwdrec", "b.kwdrec"}) {
    ClusterSummary header;
    CameraImageVector cameras;
    PointTrackVector tracks;
    PointTrackControlVector controls;
    // Reads the files back from disk, because the georeferenced blocks are delivered by rewriting
    // their records and not through a return value.
    ASSERT_TRUE(readCameraTracks((folder / name).string(), cameras, tracks, controls, header, lines.logger));
    EXPECT_EQ(cameras.georeferenceStatus, 1) << name;
    for (std::size_t i = 0; i < cameras.size(); ++i)
      if (cameras[i].calibrated) { EXPECT_LT((cameras[i].cameraPosition() - truth.block.centres[i]).norm(), 0.01) << name; }
  }
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 100);
  // Progress may repeat a value but must not go backwards while the blocks are worked through.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  fs::remove_all(folder);
}

TEST(BlockGeoreference, FewerThanThreeGeotagsNormaliseTheSceneInstead) {
  Truth truth;
  Lines lines;
  CameraImageVector cameras = truth.block.cameras;
  // Image 0 sits at the origin, which counts as no geotag: images 1 and 2 keep theirs.
  for (std::size_t i = 3; i < cameras.size(); ++i) cameras[i].geolocation.setZero();
  PointTrackVector tracks = truth.tracks;
  PointTrackControlVector controls;
  const SensorModels sensors{cameras[0].camera->internalsHandle()};
  const GeoCorrectionMap corrections;
  GeoreferenceProcessing georeference(2, sensors, corrections, {}, [] { return false; }, lines.logger);
  // A default-constructed generator has a fixed seed, so each run of the test draws the same
  // numbers.
  std::mt19937 generator;
  EXPECT_FALSE(georeference.transformGeoReference(cameras, tracks, controls, generator));
  EXPECT_TRUE(Lines::has(lines.info, "less than 3 good geotagges images"));
  EXPECT_EQ(cameras.georeferenceStatus, 0);
  // Exactly three geotags are enough.
  cameras = truth.block.cameras;
  // Leaves geotags on images 1, 2 and 3; image 0 still doesn't count, so this is the smallest
  // number that works.
  for (std::size_t i = 4; i < cameras.size(); ++i) cameras[i].geolocation.setZero();
  // Cameras and tracks are both taken afresh, because the first call changed the scene and the two
  // must be in the same frame.
  tracks = truth.tracks;
  EXPECT_TRUE(georeference.transformGeoReference(cameras, tracks, controls, generator));
}

TEST(BlockGeoreference, AnEmptyListReturnsAtOnce) {
  Lines lines;
  const SensorModels sensors;
  const GeoCorrectionMap corrections;
  GeoreferenceProcessing georeference(4, sensors, corrections, {}, [] { return false; }, lines.logger);
  georeference.transformGeoReferenceClusters();
  // Having nothing to georeference is no error, whereas merging an empty list logs one.
  EXPECT_TRUE(lines.error.empty());
}

TEST(BlockMerging, WorksWithoutADebugSink) {
  Truth truth;
  Lines lines;
  const fs::path folder = freshFolder("merge_nodebug");
  truth.writeRecord(folder / "a.kwdrec", range(0, 8), RigidTransform(), lines.logger);
  truth.writeRecord(folder / "b.kwdrec", range(5, 12), someSimilarity(), lines.logger);
  // Removed only after the records are written, so just the merge runs without it. The merge has
  // to skip an empty sink instead of calling it.
  lines.logger.debug = nullptr;
  CameraImageVector cameras = truth.scene();
  PointTrackVector tracks;
  ASSERT_TRUE(mergeClusters({(folder / "a.kwdrec").string(), (folder / "b.kwdrec").string()},
                            (folder / "c.kwb").string(), (folder / "t.kwb").string(), true, Eigen::Vector3d::Zero(),
                            cameras, tracks, lines.logger));
  EXPECT_EQ(cameras.countCalibrated(), 12u);
  fs::remove_all(folder);
}
