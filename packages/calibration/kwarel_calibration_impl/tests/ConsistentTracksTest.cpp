#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "LogLines.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/TrackExtension.h"
#include "kwarel_calibration_impl/TrackFilters.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

using Lines = testlog::LogLines;

struct Scene {
  synthetic::Block block = synthetic::makeBlock(4, 1, 0);
  Scene() { synthetic::placeAtTruth(block); }

  // A track of the point seen in the images, with the features (one per image) and its error.
  PointTrack track(const Eigen::Vector3d& X, const std::vector<int32_t>& images, const std::vector<int32_t>& features,
                   double offset = 0.5) const {
    PointTrack t = synthetic::trackOf(block, X, images, offset);
    for (std::size_t k = 0; k < features.size(); ++k) t.observations[k].featureId = features[k];
    block.cameras.computeTrackError(t);
    return t;
  }
  Eigen::Vector2d project(int32_t image, const Eigen::Vector3d& X) const {
    Eigen::Vector2d pixel;
    const CalibCamera& camera = *block.cameras[static_cast<std::size_t>(image)].camera;
    projectToImage(camera.internals(), camera.externals(), X, pixel, false);
    return pixel;
  }
};

const Eigen::Vector3d kPoint(20.0, 1.0, 0.5);

std::vector<int32_t> imagesOf(const PointTrack& track) {
  std::vector<int32_t> images;
  for (const PointTrackObservation& o : track.observations) images.push_back(o.imageIndex);
  return images;
}

std::vector<int32_t> imagesOf(const ImageMarkSet& itp) {
  std::vector<int32_t> images;
  for (const ImageMark& mark : itp) images.push_back(mark.imageIndex);
  return images;
}

ImageMarkSet itpOf(const PointTrack& track, const std::string& name) {
  ImageMarkSet itp;
  itp.name = name;
  itp.position = track.position;
  itp.score = track.error;
  itp.setValid(1);
  for (const PointTrackObservation& o : track.observations) {
    ImageMark mark;
    mark.pixel = o.pixel;
    mark.scale = o.scale;
    mark.imageIndex = o.imageIndex;
    mark.featureId = o.featureId;
    mark.inlier = 1.0;
    mark.points.push_back(o.pixel);
    itp.addMark(mark);
  }
  return itp;
}

}  // namespace

TEST(ConsistentTracks, SharedFeatureMergesWhenTheGeometryAllows) {
  Scene scene;
  PointTrackVector tracks{scene.track(kPoint, {0, 1}, {10, 11}), scene.track(kPoint, {1, 2, 3}, {11, 12, 13})};
  Lines lines;
  tracks.computeConsistentTracks(scene.block.cameras, 2.5, lines.logger);
  // The second track's observations moved into the first; the second, now contained, went.
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(imagesOf(tracks[0]), (std::vector<int32_t>{0, 1, 2, 3}));
  EXPECT_EQ(tracks[0].id, 0);
  EXPECT_LE(tracks[0].error, 2.5);
  EXPECT_LT((tracks[0].position - kPoint).norm(), 0.1);
  // The check announces itself on the level-15 channel, where the run's log shows it.
  ASSERT_FALSE(lines.verbose.empty());
  EXPECT_EQ(lines.verbose.front(), "Check consistency.");
  EXPECT_TRUE(std::find(lines.trace.begin(), lines.trace.end(), "Check consistency.") == lines.trace.end());
  EXPECT_EQ(lines.info.front(), "Compute consistent tracks with error 2.5");
  EXPECT_EQ(lines.info[1].rfind("Statistics before consistent tracks error: ", 0), 0u) << lines.info[1];
  EXPECT_EQ(lines.info.back().rfind("Statistics after remove inconsistent tracks", 0), 0u) << lines.info.back();
}

TEST(ConsistentTracks, EmptyVerboseChannelThrowsBeforeAnythingChanges) {
  Scene scene;
  PointTrackVector tracks{scene.track(kPoint, {0, 1}, {10, 11}), scene.track(kPoint, {1, 2, 3}, {11, 12, 13})};
  Lines lines;
  LoggerCallbacks logger = lines.logger;
  logger.verbose = nullptr;
  EXPECT_THROW(tracks.computeConsistentTracks(scene.block.cameras, 2.5, logger), std::bad_function_call);
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_EQ(imagesOf(tracks[1]), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(lines.info.empty());
}

TEST(ConsistentTracks, RefusedMergeLeavesTheFeatureToTheSmallerError) {
  // Two tracks share feature 11 of image 1 and neither contains the other. A merge is refused by
  // the error limit or because the second's observations lie far from the first's point; the
  // final pass then keeps the track with the smaller error whole and empties the other.
  struct Case {
    const char* name;
    double shift;  // metres between the two tracks' points
    double maxError;
    double firstOffset, secondOffset;
    std::size_t kept;
  };
  const Case cases[] = {{"error limit refuses, the second is better", 0.0, 0.0, 0.5, 0.2, 1},
                        {"error limit refuses, the first is better", 0.0, 0.0, 0.2, 0.5, 0},
                        {"error limit refuses, equal errors keep the earlier", 0.0, 0.0, 0.5, 0.5, 0},
                        {"out of reach", 5.0, 2.5, 0.5, 0.5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    const PointTrack first = scene.track(kPoint, {0, 1}, {10, 11}, c.firstOffset);
    PointTrack second = scene.track(kPoint + Eigen::Vector3d(c.shift, 0, 0), {1, 2, 3}, {11, 12, 13}, c.secondOffset);
    if (c.shift != 0.0) second.observations[0] = first.observations[1];
    PointTrackVector tracks{first, second};
    Lines lines;
    tracks.computeConsistentTracks(scene.block.cameras, c.maxError, lines.logger);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(imagesOf(tracks[0]), imagesOf(c.kept == 0 ? first : second));
    EXPECT_EQ(tracks[0].id, static_cast<int32_t>(c.kept));  // numbered before the final pass
  }
}

TEST(ConsistentTracks, MergeWhoseErrorCannotBeMeasuredIsRefused) {
  // The two tracks share feature 11 of image 1; their images were disabled after the tracks
  // were built, so a merged track has no observation to measure its error on: it is refused,
  // and the final pass leaves one of the two tracks, unmerged.
  Scene scene;
  PointTrackVector tracks{scene.track(kPoint, {0, 1}, {10, 11}), scene.track(kPoint, {1, 2}, {11, 12})};
  for (CameraImage& image : scene.block.cameras.images) image.status = Disabled;
  Lines lines;
  tracks.computeConsistentTracks(scene.block.cameras, 2.5, lines.logger);
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0].observations.size(), 2u);
}

TEST(ConsistentTracks, DuplicatesAndContainedTracksAreEmptied) {
  struct Case {
    const char* name;
    std::vector<int32_t> images[2], features[2];
    double offsets[2];
    std::size_t survivor;
  };
  const Case cases[] = {
      {"identical: the later goes", {{0, 1, 2}, {0, 1, 2}}, {{1, 2, 3}, {1, 2, 3}}, {0.5, 0.5}, 0},
      {"one feature differs: the greater error goes", {{0, 1, 2}, {0, 1, 2}}, {{1, 2, 3}, {1, 2, 4}}, {0.8, 0.3}, 1},
      {"one feature differs, equal errors: the later goes",
       {{0, 1, 2}, {0, 1, 2}}, {{1, 2, 3}, {1, 2, 4}}, {0.5, 0.5}, 0},
      {"contained in a later one, even with a smaller error",
       {{1, 2}, {0, 1, 2, 3}}, {{2, 3}, {1, 2, 3, 4}}, {0.1, 0.8}, 1},
      {"containing a later one", {{0, 1, 2, 3}, {2, 3}}, {{1, 2, 3, 4}, {3, 4}}, {0.8, 0.1}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    PointTrackVector tracks{scene.track(kPoint, c.images[0], c.features[0], c.offsets[0]),
                            scene.track(kPoint, c.images[1], c.features[1], c.offsets[1])};
    const PointTrack survivor = tracks[c.survivor];
    Lines lines;
    // A zero error limit refuses every merge, so only the duplicate pass acts.
    tracks.computeConsistentTracks(scene.block.cameras, 0.0, lines.logger);
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(imagesOf(tracks[0]), c.images[c.survivor]);
    EXPECT_EQ(tracks[0].observations.back().featureId, survivor.observations.back().featureId);
    EXPECT_EQ(tracks[0].observations.back().pixel, survivor.observations.back().pixel);
  }
}

TEST(ConsistentTracks, TracksSharingNothingAreRenumberedAndSorted) {
  Scene scene;
  PointTrackVector tracks;
  for (int k = 0; k < 5; ++k) {
    PointTrack t = scene.track(kPoint + Eigen::Vector3d(0.5 * k, 0, 0), {3, 0, 2}, {k, k, k});
    t.id = 100 - k;
    tracks.push_back(t);
  }
  tracks[2].observations.resize(1);  // one observation: removed by the size filter
  Lines lines;
  tracks.computeConsistentTracks(scene.block.cameras, 2.5, lines.logger);
  ASSERT_EQ(tracks.size(), 4u);
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    EXPECT_EQ(tracks[i].id, static_cast<int32_t>(i));
    EXPECT_EQ(imagesOf(tracks[i]), (std::vector<int32_t>{0, 2, 3}));
  }
  std::size_t rounds = 0;
  for (const std::string& line : lines.info) rounds += line.rfind("Nr tracks: ", 0) == 0;
  EXPECT_EQ(rounds, 2u);  // one iteration and the line after the loop
}

TEST(ConsistentTracks, ReachOfAMergeIsNinePixels) {
  for (const double distance : {8.9, 9.1}) {
    SCOPED_TRACE(distance);
    Scene scene;
    PointTrack first = scene.track(kPoint, {0, 1}, {10, 11});
    PointTrack second = scene.track(kPoint, {1, 2}, {11, 12});
    second.observations[0] = first.observations[1];
    second.observations[1].pixel = scene.project(2, first.position) + Eigen::Vector2d(distance, 0.0);
    PointTrackVector tracks{first, second};
    Lines lines;
    tracks.computeConsistentTracks(scene.block.cameras, 1000.0, lines.logger);
    // Moved: the first holds all three images and the second is contained. Not moved: the final
    // pass keeps one track of two observations.
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].observations.size(), distance < 9.0 ? 3u : 2u);
  }
}

// Tie points follow the same rule on their marks: a shared mark merges them, the contained one
// goes, a copy goes; marks without a feature id (as tie points come) tie nothing together.
TEST(ConsistentTracks, TiePointsFollowTheSameRule) {
  Scene scene;
  {
    IntersectionTrackVector itps{itpOf(scene.track(kPoint, {0, 1}, {10, 11}), "a"),
                                 itpOf(scene.track(kPoint, {3, 2, 1}, {13, 12, 11}), "b")};
    Lines lines;
    itps.computeConsistentTracks(scene.block.cameras, 2.5, lines.logger);
    ASSERT_EQ(itps.size(), 1u);
    EXPECT_EQ(itps[0].name, "a");
    EXPECT_EQ(imagesOf(itps[0]), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(itps[0].index, 0);
    EXPECT_LE(itps[0].score, 2.5);
    EXPECT_LT((itps[0].position - kPoint).norm(), 0.1);
    for (const ImageMark& mark : itps[0]) EXPECT_EQ(mark.points.size(), 1u);  // the marks' own members stay
    EXPECT_EQ(lines.info[1].rfind("Statistics before consistent tracks error: ", 0), 0u) << lines.info[1];
  }
  {
    const ImageMarkSet a = itpOf(scene.track(kPoint, {0, 1, 2}, {1, 2, 3}), "a");
    ImageMarkSet copy = a;
    copy.name = "copy";
    IntersectionTrackVector itps{a, copy};
    Lines lines;
    itps.computeConsistentTracks(scene.block.cameras, 0.0, lines.logger);
    ASSERT_EQ(itps.size(), 1u);
    EXPECT_EQ(itps[0].name, "a");
  }
  {
    IntersectionTrackVector itps;
    for (int k = 0; k < 3; ++k) {
      itps.push_back(itpOf(scene.track(kPoint, {2, 0, 1}, {-1, -1, -1}), std::to_string(k)));
      itps.back().index = 10 + k;
    }
    Lines lines;
    itps.computeConsistentTracks(scene.block.cameras, 2.5, lines.logger);
    ASSERT_EQ(itps.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(itps[k].index, static_cast<int32_t>(k));
      EXPECT_EQ(imagesOf(itps[k]), (std::vector<int32_t>{0, 1, 2}));
    }
  }
}

// A merge gives the receiving track the new observation and the trial's point and error; its own
// observations stay exactly as they were (no ray or weight of the trial copies over).
TEST(ConsistentTracks, MergeAddsTheObservationAndKeepsTheOthers) {
  Scene scene;
  PointTrack first = scene.track(kPoint, {0, 1}, {10, 11});
  first.observations[0].reprojectionWeight = 0.7;
  const PointTrackVector before{first};
  PointTrackVector tracks{first, scene.track(kPoint, {1, 2}, {11, 12})};
  Lines lines;
  tracks.computeConsistentTracks(scene.block.cameras, 2.5, lines.logger);
  ASSERT_EQ(tracks.size(), 1u);
  ASSERT_EQ(imagesOf(tracks[0]), (std::vector<int32_t>{0, 1, 2}));
  for (std::size_t k = 0; k < 2; ++k) {
    const PointTrackObservation& kept = tracks[0].observations[k];
    const PointTrackObservation& old = before[0].observations[k];
    EXPECT_EQ(kept.pixel, old.pixel);
    EXPECT_EQ(kept.ray, old.ray);
    EXPECT_EQ(kept.reprojectionWeight, old.reprojectionWeight);
  }
  EXPECT_LE(tracks[0].error, 2.5);
}
