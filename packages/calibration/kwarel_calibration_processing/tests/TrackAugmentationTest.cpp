/*
 * Checks how tracks are created from records, extended with a newly calibrated camera and cleaned,
 * on synthetic points whose true positions are known. Block builds exact observations in four
 * images and leaves the last one uncalibrated, so a first augmentation yields tracks of three
 * observations. Calling calibrate(3) then makes the fourth observation available to extension or
 * to new tracks. A track's id is the index of its record, which lets the tests go from a track to
 * its record and its true point.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "SceneFixtures.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/isc/TrackAugmentation.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

// Four cameras in a row; the first three calibrated. Every record sees a known point exactly
// in all four images.
struct Block {
  // The state holds pointers to the members and the debug callback captures this, so a Block must
  // stay where it was constructed.
  explicit Block(int pointCount) {
    for (int i = 0; i < 4; ++i) cameras.images.push_back(makeImage("img" + std::to_string(i) + ".jpg", 1, i, 0, 0));
    const double depth = visiblePoint(cameras).z();
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(-2.0, 2.0);
    // Draws that miss any of the four images are rejected and repeated, so the block ends up with
    // exactly pointCount points. The x range is centred on 1.5, the middle of the values 0 to 3
    // given to makeImage.
    while (static_cast<int>(points.size()) < pointCount) {
      const Eigen::Vector3d X(1.5 + u(gen), u(gen), depth + u(gen));
      bool all = true;
      for (const CameraImage& image : cameras.images) {
        Eigen::Vector2d pixel;
        all = all && projectIfVisible(*image.camera, X, pixel);
      }
      if (!all) continue;
      PointTrackStruct record;
      for (int i = 0; i < 4; ++i) {
        PointTrackObservationBase o;
        o.imageIndex = i;
        // Taken before the point is appended, so it equals the index of both the record and its
        // point.
        o.featureId = static_cast<int32_t>(points.size());
        o.pixel = project(cameras[i], X);
        record.observations.push_back(o);
      }
      // Marks the record as selected; addTracksWithCameraMatches passes over records whose filter
      // is 0.
      record.filter = 1;
      records.push_back(record);
      points.push_back(X);
    }
    // The loop above sets no rays. This runs before image 3 loses its calibrated flag, and the
    // tests need usable rays in that image too.
    invTransTracks(cameras, records, {});
    cameras[3].calibrated = false;
    scene = isc::SceneState(&internals, &records, &cameras, &pairStatus, 4);
    // A new state starts with an empty calibrated mask whatever the image flags say, so the mask
    // is filled by hand.
    for (int i = 0; i < 3; ++i) scene.calibrated[i] = true;
    logger.debug = [this](const std::string& text) { debug.push_back(text); };
  }
  // Sets the image's flag and the state's mask together; they are separate records of the same
  // fact and nothing else here keeps them in step.
  void calibrate(std::size_t image) {
    cameras[image].calibrated = true;
    scene.calibrated[image] = true;
  }

  std::vector<std::shared_ptr<AbstractCamera>> internals;
  PointTrackStructVector records;
  CameraImageVector cameras;
  std::vector<int32_t> pairStatus;
  std::vector<Eigen::Vector3d> points;
  isc::SceneState scene;
  LoggerCallbacks logger;
  std::vector<std::string> debug;
};

}  // namespace

TEST(TrackAugmentation, CreatesTracksFromUsableObservationsThenExtendsThem) {
  Block block(600);  // more than one chunk of records
  PointTrackVector tracks;
  std::mt19937 random(5489);
  ASSERT_TRUE(isc::augmentTracks(1.4, 16.0, {}, block.scene, tracks, random, block.logger));
  ASSERT_EQ(tracks.size(), 600u);
  // 600 distinct ids over 600 tracks show that no record was turned into two tracks.
  std::set<int32_t> ids;
  for (const PointTrack& track : tracks) {
    ids.insert(track.id);
    EXPECT_EQ(track.observations.size(), 3u);  // the fourth image is not calibrated yet
    EXPECT_FALSE(track.hasObservationInImage(3));
    EXPECT_LT((track.position - block.points[static_cast<std::size_t>(track.id)]).norm(), 1e-6);
  }
  EXPECT_EQ(ids.size(), 600u);
  // Augmentation with an empty scope leaves the per-image counts at zero; the scoped run in the
  // next test does count.
  EXPECT_EQ(block.scene.trackCountPerImage, (std::vector<int32_t>{0, 0, 0, 0}));
  EXPECT_EQ(block.debug.back(), "Augmented tracks: added 600, extended 0");

  // Nothing left to bring in.
  EXPECT_FALSE(isc::augmentTracks(1.4, 16.0, {}, block.scene, tracks, random, block.logger));
  EXPECT_EQ(block.debug.back(), "Failed to augment tracks.");

  // The fourth camera is calibrated: extension brings its observations, except where the
  // record's ray is missing or the pixel is off by more than the threshold.
  block.calibrate(3);
  // Records are reached through the track's id, since a track's place in the list need not be its
  // record's index.
  block.records[tracks[0].id].observations[3].ray.setZero();
  // The stored pixels are exact projections, so the shift is practically the whole error, just
  // over the threshold of 16.
  block.records[tracks[1].id].observations[3].pixel += Eigen::Vector2d(16.001, 0.0);  // beyond the threshold
  const uint64_t extended = isc::extendTracksWithCameraMatches(3, 16.0, block.scene, tracks, block.logger);
  EXPECT_EQ(extended, 598u);
  EXPECT_EQ(block.debug.back(), "Extended 598 tracks with matches from camera 3 [img3.jpg]");
  EXPECT_FALSE(tracks[0].hasObservationInImage(3));
  EXPECT_FALSE(tracks[1].hasObservationInImage(3));
  EXPECT_EQ(block.scene.trackCountPerImage[3], 598);
  // An extended track counts for all the images it observes, not only for the camera that was
  // added, so image 0 also reaches 598.
  EXPECT_EQ(block.scene.trackCountPerImage[0], 598 * 1);
}

TEST(TrackAugmentation, AugmentationExtendsAndHonoursTheCameraScope) {
  Block block(40);
  PointTrackVector tracks;
  std::mt19937 random(5489);
  ASSERT_TRUE(isc::augmentTracks(1.4, 16.0, {}, block.scene, tracks, random, block.logger));
  block.calibrate(3);
  // A pixel beyond the threshold in the new camera does not extend its track.
  tracks.erase(tracks.begin() + 5);  // record of this track becomes free again
  // This track keeps its three observations. Of the 39 left after the erase, 38 are extended, and
  // the freed record gives the one new track.
  block.records[tracks[0].id].observations[3].pixel += Eigen::Vector2d(0.0, 16.001);
  isc::AugmentScope scope{3, true};
  ASSERT_TRUE(isc::augmentTracks(1.4, 16.0, scope, block.scene, tracks, random, block.logger));
  EXPECT_EQ(tracks.size(), 40u);
  EXPECT_EQ(block.debug.back(), "Augmented tracks: added 1, extended 38");
  EXPECT_FALSE(tracks[0].hasObservationInImage(3));
  // The new track goes to the end and has four observations at once, because image 3 is calibrated
  // by the time it is created.
  EXPECT_EQ(tracks.back().observations.size(), 4u);
  EXPECT_EQ(block.scene.trackCountPerImage, (std::vector<int32_t>{1, 1, 1, 1}));  // new tracks only
}

TEST(TrackAugmentation, AddingFromACameraNeedsSelectedFreeRecords) {
  Block block(30);
  block.calibrate(3);
  PointTrackVector tracks;
  // Leaves records 10 to 29 selected: 20 tracks with four observations each make the 80 matches,
  // and no id is below 10.
  for (std::size_t k = 0; k < 10; ++k) block.records[k].filter = 0;
  const uint64_t matches = isc::addTracksWithCameraMatches(3, 16.0, block.scene, tracks, block.logger);
  EXPECT_EQ(tracks.size(), 20u);
  EXPECT_EQ(matches, 80u);
  EXPECT_EQ(block.debug.back(),
            "Added 20 tracks from camera 3 [img3.jpg] with 80 new matches, initial number of tracks 0");
  for (const PointTrack& track : tracks) EXPECT_GE(track.id, 10);
  // Records already used by a track give nothing more.
  EXPECT_EQ(isc::addTracksWithCameraMatches(3, 16.0, block.scene, tracks, block.logger), 0u);
  // Still 20 per image, so the second call, which found no free record, did not count anything
  // again.
  EXPECT_EQ(block.scene.trackCountPerImage, (std::vector<int32_t>{20, 20, 20, 20}));
}

TEST(TrackAugmentation, CleaningDropsWeightedOutAndInvisibleObservations) {
  Block block(5);
  PointTrackVector tracks;
  std::mt19937 random(5489);
  ASSERT_TRUE(isc::augmentTracks(1.4, 16.0, {}, block.scene, tracks, random, block.logger));
  ASSERT_EQ(tracks.size(), 5u);
  // Track 0 loses one of three observations and stays with two. Track 1 loses two, and the single
  // one left is not enough to keep it.
  tracks[0].observations[0].reprojectionWeight = 0.4;
  tracks[1].observations[0].reprojectionWeight = 0.0;
  tracks[1].observations[1].reprojectionWeight = 0.0;
  // Moves the point far from where the cameras see it, so the whole track goes although its
  // weights are untouched. With track 1 gone too, three of five remain.
  tracks[2].position = Eigen::Vector3d(1e6, 1e6, -1e6);
  isc::cleanTracksAfterAugmentation(tracks, block.cameras, block.logger);
  ASSERT_EQ(tracks.size(), 3u);
  EXPECT_EQ(tracks[0].observations.size(), 2u);

}
