/*
 * Checks guided re-matching of a calibrated rig block, from matches through candidate pairs to
 * point tracks and the matches file on disk. The helpers build a small scene in which keypoint k
 * of every image shows point k, so the right match is always k with k and the tests control what
 * is wrong by shifting keypoints or leaving out relations. The rig tests rely on the roles of the
 * images: matches between references start tracks, while secondaries can only join tracks that
 * exist. The remaining tests cover pairs from ground footprints, what happens to the matches file
 * when it is absent, unreadable or unwritable, and the share of matches that addMatches turns into
 * tracks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "testing/TempDir.h"

#include "LogLines.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationEssentialMatrix.h"
#include "kwarel_calibration_impl/GuidedMatching.h"
#include "kwarel_calibration_impl/TrackExtension.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

using Lines = testlog::LogLines;

// Two captures of the three-camera rig with every image calibrated (secondaries at their member
// poses) and geotagged (100 m off in x and y: a geotag at the origin counts as none).
CameraImageVector calibratedRig() {
  // Six images, three per capture: 0 and 3 are the references, 1, 2, 4 and 5 the secondaries.
  CameraImageVector cameras = synthetic::rigCaptures(2);
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (cameras[i].rigCameraIndex != -1) {
      // The secondary's pose follows from its capture's reference and the rig's relative, so the
      // projections below agree exactly with the rig.
      const RigPose pose = cameras.rigSecondaryPose(i);
      cameras[i].camera->externals().setRotation(pose.rotation, true);
      cameras[i].camera->externals().setPosition(pose.position, true);
      cameras[i].calibrated = true;
    }
    const Eigen::Vector3d c = cameras[i].cameraPosition();
    cameras[i].setGeolocation(c.x() + 100, c.y() + 100, c.z());
  }
  return cameras;
}

// Near the ground and inside the view of all six cameras; keypointsOf fails the test if a point is
// not visible in some image.
const std::vector<Eigen::Vector3d> kPoints{{5, 1, 0}, {4, -2, 0.5}, {6, 2, -0.5}};

// Keypoint k of every image is the projection of point k (moved by `offsets` in the images given).
std::vector<std::vector<Keypoint>> keypointsOf(const CameraImageVector& cameras,
                                               const std::map<std::size_t, double>& offsets = {}) {
  std::vector<std::vector<Keypoint>> keypoints(cameras.size());
  for (std::size_t i = 0; i < cameras.size(); ++i)
    for (const Eigen::Vector3d& X : kPoints) {
      Eigen::Vector2d pixel;
      EXPECT_TRUE(projectIfVisible(*cameras[i].camera, X, pixel)) << i;
      const auto moved = offsets.find(i);
      // Only x is shifted, by the given number of pixels. Images not listed keep their exact
      // projection.
      if (moved != offsets.end()) pixel.x() += moved->second;
      keypoints[i].push_back({static_cast<float>(pixel.x()), static_cast<float>(pixel.y()), 1.0f});
    }
  return keypoints;
}

// The same list for each pair, matching keypoint k with keypoint k, which is correct by the way
// keypointsOf numbers them.
std::vector<std::vector<DescriptorMatch>> sameKeypoints(std::size_t pairs) {
  std::vector<DescriptorMatch> list;
  for (uint32_t k = 0; k < kPoints.size(); ++k) list.push_back({k, k, 1.0f});
  return std::vector<std::vector<DescriptorMatch>>(pairs, list);
}

// Builds relations that carry just their image pair and the status valid; no geometry is filled
// in. Tests use it to say that a pair has a usable relation.
TwoImageRelationMatrix storeWith(std::size_t images, std::vector<std::pair<uint64_t, uint64_t>> pairs) {
  TwoImageRelationMatrix store;
  for (std::size_t i = 0; i < images; ++i) store.imageNames.push_back("/synthetic/IMG_" + std::to_string(100 + i) + ".JPG");
  for (const auto& [a, b] : pairs) {
    auto relation = std::make_shared<TwoImageRelationEssentialMatrix>();
    relation->firstImage = a;
    relation->secondImage = b;
    relation->status = RelationValid;
    store.addRelation(relation, false);
  }
  return store;
}

const std::vector<std::optional<float>> kNoDepth;

}  // namespace

TEST(RigTracks, MatchesBetweenSecondariesStartNoTrackAndReferencesDo) {
  const CameraImageVector cameras = calibratedRig();
  const auto keypoints = keypointsOf(cameras);
  // One empty list per image: no keypoint has a depth, so positions have to come from the rays.
  const std::vector<std::vector<std::optional<float>>> depths(cameras.size());
  const TwoImageRelationMatrix none;
  Lines lines;
  PointTrackVector tracks;
  // Images 1 and 4 are secondaries of the two captures, 0 and 3 their references.
  addTracksRig(cameras, {{1, 4}, {2, 5}}, sameKeypoints(2), keypoints, depths, 2.5, 10.0, none, tracks, lines.logger);
  // Both pairs join secondaries across the two captures. Their matches are geometrically perfect,
  // so it is the role of the images that keeps them from starting tracks.
  EXPECT_TRUE(tracks.empty());
  EXPECT_TRUE(Lines::has(lines.info, "Add tracks rig with 2.5 / 10"));
  addTracksRig(cameras, {{0, 3}}, sameKeypoints(1), keypoints, depths, 2.5, 10.0, none, tracks, lines.logger);
  // The same keypoints matched between the two references give one track per point.
  ASSERT_EQ(tracks.size(), kPoints.size());
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    // Not exact, since keypoints are stored as float and the point is triangulated from them.
    EXPECT_LT((tracks[t].position - kPoints[t]).norm(), 1e-3) << t;
    for (const PointTrackObservation& o : tracks[t].observations) EXPECT_EQ(o.reprojectionWeight, 1.0);
  }
}

TEST(RigTracks, SecondaryObservationsJoinThroughTheRelationOrTheRigThreshold) {
  const CameraImageVector cameras = calibratedRig();
  const std::vector<std::vector<std::optional<float>>> depths(cameras.size());
  // The secondary's keypoints are `offset` pixels off; its pair with the reference may have a
  // usable relation.
  const struct {
    // With a relation, 60 px off still joins although the rig threshold is 10. Without one the
    // threshold decides: 60 px fails against 10 and passes against 100, and an exact keypoint
    // passes against 10.
    bool relation;
    double rigThreshold, offset;
    bool joins;
  } cases[] = {{true, 10.0, 60.0, true},
               {false, 10.0, 60.0, false},
               {false, 100.0, 60.0, true},
               {false, 10.0, 0.0, true}};
  for (const auto& c : cases) {
    // Only image 1 is shifted, so the tracks made from images 0 and 3 are the same in all the
    // cases.
    const auto keypoints = keypointsOf(cameras, {{1, c.offset}});
    const TwoImageRelationMatrix store = c.relation ? storeWith(cameras.size(), {{0, 1}}) : TwoImageRelationMatrix();
    Lines lines;
    PointTrackVector tracks;
    // The order of the two calls matters: the references create the tracks here, and the secondary
    // can only be added to tracks that already exist.
    addTracksRig(cameras, {{0, 3}}, sameKeypoints(1), keypoints, depths, 2.5, c.rigThreshold, store, tracks,
                 lines.logger);
    ASSERT_EQ(tracks.size(), kPoints.size());
    // Kept for an exact comparison, because joining a secondary must not move the point.
    const PointTrackVector before = tracks;
    addTracksRig(cameras, {{0, 1}}, sameKeypoints(1), keypoints, depths, 2.5, c.rigThreshold, store, tracks,
                 lines.logger);
    for (std::size_t t = 0; t < tracks.size(); ++t) {
      // Two observations come from images 0 and 3, the third from image 1 if it joined. The
      // assertion stops the test before a wrong observation is inspected below.
      ASSERT_EQ(tracks[t].observations.size(), c.joins ? 3u : 2u) << c.relation << " " << c.rigThreshold;
      // The track keeps its point; a joined secondary stays out of its triangulation.
      EXPECT_EQ(tracks[t].position, before[t].position);
      if (c.joins) {
        // New observations are appended, so the secondary's is the last one.
        EXPECT_EQ(tracks[t].observations.back().imageIndex, 1);
        EXPECT_EQ(tracks[t].observations.back().reprojectionWeight, -2.0);
      }
    }
  }
}

TEST(RigRematch, SkipRulesAndTheRigThreshold) {
  // The footprint distance of the settings is 0: the ground plane adds no pair.
  const CameraImageVector cameras = calibratedRig();
  FeatureSet features = makeFeatureSetFromHeader(FeatureSettings{}, cameras.imageIds(), 0);
  features.keypoints() = keypointsOf(cameras);
  // Both pairs are flagged as matched already, so with the ground plane adding none there is no
  // new pair to match. The first block below skips on exactly this condition.
  MatchSet matches(cameras.imageIds(), {{0, 3}, {1, 4}}, {true, true}, sameKeypoints(2));
  const TwoImageRelationMatrix store = storeWith(cameras.size(), {{0, 3}, {1, 4}});
  const PairGenerator::Settings pairSettings;
  const ReMatchProcessing::Resources resources{2, false};
  {
    Lines lines;
    PointTrackVector tracks;
    // The run receives relations and matches to change, so each run works on its own copies and
    // starts from the same state.
    TwoImageRelationMatrix relations = store;
    MatchSet kept = matches;
    ReMatchProcessing::rematchRig(resources, pairSettings, {}, ReMatchProcessing::GeometryEstimate::Estimate,
                                  ReMatchProcessing::SkipRigRematch::WithoutNewPairs, features,
                                  MatchingAlgorithm::GeometricallyVerified, tracks, cameras, kept, &relations,
                                  [] { return false; }, lines.logger);
    EXPECT_TRUE(tracks.empty());
    // A skipped run leaves the pairs and relations as they were and makes no tracks, although the
    // existing matches would have been enough for some.
    EXPECT_EQ(kept.pairs, matches.pairs);
    EXPECT_EQ(relations.relations.size(), 2u);
    EXPECT_FALSE(Lines::has(lines.info, "Add tracks rig with "));
  }
  // With Never the run goes on without new pairs. The geometry setting then picks the rig
  // threshold: 10 px when the geometry is known, 100 px while it is still being estimated.
  for (const auto estimate : {ReMatchProcessing::GeometryEstimate::Known, ReMatchProcessing::GeometryEstimate::Estimate}) {
    Lines lines;
    PointTrackVector tracks;
    TwoImageRelationMatrix relations = store;
    MatchSet kept = matches;
    ReMatchProcessing::rematchRig(resources, pairSettings, {}, estimate, ReMatchProcessing::SkipRigRematch::Never,
                                  features, MatchingAlgorithm::GeometricallyVerified, tracks, cameras, kept,
                                  &relations, [] { return false; }, lines.logger);
    EXPECT_TRUE(Lines::has(lines.info, estimate == ReMatchProcessing::GeometryEstimate::Known
                                           ? "Add tracks rig with 2.5 / 10"
                                           : "Add tracks rig with 2.5 / 100"));
    EXPECT_TRUE(Lines::has(lines.info, "Remove tracks Rig "));
    // The references' matches make the tracks; the secondaries' pair starts none.
    ASSERT_EQ(tracks.size(), kPoints.size());
    // Images 0 and 3 see each point; the secondaries 1 and 4 are matched only with each other, so
    // they have no link to these tracks.
    for (const PointTrack& track : tracks) EXPECT_EQ(track.observations.size(), 2u);
    EXPECT_TRUE(kept.allMatched());
  }
}

TEST(RigRematch, GroundPlanePairsOfTheFootprints) {
  synthetic::Block block = synthetic::makeBlock(4, 1, 0);
  synthetic::placeAtTruth(block);
  for (std::size_t i = 0; i < block.cameras.size(); ++i)
    block.cameras[i].setGeolocation(block.centres[i].x() + 100, block.centres[i].y() + 100, block.centres[i].z());
  PairGenerator::Settings settings;
  // Larger than the longest gap in the row, 40.8 m, so the distance limit drops no pair and the
  // overlap alone decides.
  settings.groundPlaneMaxDistance = 200.0;
  settings.groundPlaneHeight = 40.0;
  Lines lines;
  const HeightMap heights;
  const PointTrackVector tracks;
  const PointTrackControlVector controls;
  PairGenerator generator(settings, heights, block.cameras, tracks, controls, [] { return false; }, &lines.logger);
  // An existing pair is not counted as added: five pairs pass the overlap, but the call returns 4.
  generator.setExistingPairs({{0, 1}});
  // Photos 13.6 m apart with a 68 m wide footprint: neighbours share 80 % of their image, photos
  // 27.2 m apart 60 %, 40.8 m apart 40 %: half the image keeps all but (0, 3), and (0, 1) existed.
  EXPECT_EQ(generator.addPairsIdealGroundPlaneOverlap(0.5), 4u);
  EXPECT_TRUE(Lines::has(lines.info, "Add pairs from ideal ground plane overlap, with threshold 0.5"));
  // The result holds the existing pair together with the new ones, in ascending order.
  EXPECT_EQ(generator.pairs(), (PairList{{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}}));
  // Without geotags the rule does nothing.
  for (CameraImage& image : block.cameras.images) image.setGeolocation(0, 0, 0);
  // A fresh generator, so that it starts from the cleared geotags and holds no pairs from the run
  // above.
  PairGenerator unlocated(settings, heights, block.cameras, tracks, controls, [] { return false; }, &lines.logger);
  EXPECT_EQ(unlocated.addPairsIdealGroundPlaneOverlap(0.5), 0u);
  EXPECT_TRUE(Lines::has(lines.warning, "Can't do ground plane overlap pair generation"));
}

TEST(RigRematch, MatchWorkFileIsRewrittenUnlessItCannotBeRead) {
  const tillora::testing::TempDir folder;
  const CameraImageVector cameras = calibratedRig();
  // This file is never created, so no run can match anything new. What the blocks below see is
  // purely the handling of the matches file.
  const std::string features = (folder / "missing.kwfeat").string();
  const PairGenerator::Settings pairSettings;
  // The run returns no result; its effect is read from the file at path and from the log lines.
  const auto run = [&](const std::string& path, Lines& lines) {
    PointTrackVector tracks;
    ReMatchProcessing::rematchRigFromFiles({1, false}, pairSettings, {}, ReMatchProcessing::GeometryEstimate::Known,
                                           ReMatchProcessing::SkipRigRematch::Never, MatchingAlgorithm::Standard,
                                           features, path, cameras, tracks, [] { return false; }, lines.logger);
  };
  const FeatureLogger quiet;
  // A missing file starts empty and is written.
  {
    Lines lines;
    const std::string path = (folder / "new.kwmatch").string();
    run(path, lines);
    EXPECT_TRUE(readMatchSet(path, cameras.imagePaths(), cameras.imageIds(), quiet).has_value());
  }
  // A readable file is written back although nothing new was matched.
  {
    const std::string path = (folder / "old.kwmatch").string();
    ASSERT_TRUE(writeMatchSet(path, MatchSet(cameras.imageIds(), {{0, 3}}, {true}, sameKeypoints(1))));
    // Dated back by a day, because a rewrite within the clock resolution of the file system could
    // not be told from no rewrite.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(path, old);
    Lines lines;
    run(path, lines);
    EXPECT_GT(std::filesystem::last_write_time(path), old);
    const auto read = readMatchSet(path, cameras.imagePaths(), cameras.imageIds(), quiet);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->pairs.size(), 1u);
    // Writing back must not lose anything: the three matches of the old pair are still there.
    EXPECT_EQ(read->matches[0].size(), kPoints.size());
  }
  // A file that exists but cannot be read keeps its content, and says so.
  {
    const std::string garbage = "not a matches file";
    const std::string path = folder.writeFile("broken.kwmatch", garbage).string();
    Lines lines;
    run(path, lines);
    // The content is compared in full, because overwriting a file that failed to load would
    // destroy matches that might still be recovered.
    EXPECT_EQ(tillora::testing::readFile(path), garbage);
    EXPECT_TRUE(Lines::has(lines.error, "Could not read the matches file " + path));
  }
  // A file that cannot be written leaves nothing behind; the run goes on without a word of it.
  {
    Lines lines;
    // Under a plain file, where no folder can be made.
    const std::string path = (folder.writeFile("plain-file", "x") / "matches.kwmatch").string();
    run(path, lines);
    // The parent is a regular file, so the path cannot exist; exists() reports this as false and
    // does not throw.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(lines.warning.empty());
  }
}

TEST(FeatureTrackMatches, ShareOfEachPairByItsImagesLargestPair) {
  const CameraImageVector cameras = calibratedRig();
  // Twenty keypoints in a row, 10 px apart, in each image: enough for the largest match list
  // below.
  std::vector<std::vector<Keypoint>> keypoints(cameras.size());
  for (auto& list : keypoints)
    for (int k = 0; k < 20; ++k) list.push_back({100.0f + 10.0f * static_cast<float>(k), 100.0f, 1.0f});
  const auto firstMatches = [](uint32_t count) {
    std::vector<DescriptorMatch> list;
    for (uint32_t k = 0; k < count; ++k) list.push_back({k, k, 1.0f});
    return list;
  };
  // Pair 0 (images 0, 3) has 10 matches, pair 1 (images 0, 1) 20: image 0's largest pair has 20.
  const std::vector<MatchPair> pairs{{0, 3}, {0, 1}};
  const std::vector<std::vector<DescriptorMatch>> matches{firstMatches(10), firstMatches(20)};
  // Without any entry, not even an empty list per image: depths are optional here.
  const std::vector<std::vector<std::optional<float>>> depths;
  const struct {
    // Indices into pairs, not image numbers. Pairs that are not selected still count when an
    // image's largest pair is looked up, which is why case one divides by 20.
    std::vector<uint64_t> selected;
    // Fractions are cut off: 0.8 * 0.9 * 10 = 7.2 gives 7 tracks. In the last case the 7 tracks of
    // pair 0 and the 11 new ones of pair 1 make 18.
    double ratio;
    std::size_t tracks;
  } cases[] = {
      {{0}, 0.9, 7},   // 0.9 x 10 / 20 = 0.45, at most 0.8: 0.8 x 0.9 of the 10
      {{1}, 0.9, 18},  // 0.9 x 20 / 20 = 0.9 of the 20
      {{0}, 1.0, 10},  // all with ratio 1
      {{0, 1}, 0.9, 18},  // pair 1's matches of image 0 join pair 0's tracks, 11 new ones
  };
  for (const auto& c : cases) {
    Lines lines;
    PointTrackStructVector tracks;
    addMatches(cameras, pairs, matches, keypoints, depths, c.selected, tracks, c.ratio, lines.logger);
    EXPECT_EQ(tracks.size(), c.tracks) << c.selected.size() << " " << c.ratio;
    EXPECT_TRUE(Lines::has(lines.info, "Add matches"));
    // The verbose log must hold this exact line, with its full stop.
    EXPECT_NE(std::find(lines.verbose.begin(), lines.verbose.end(), "Add matches."), lines.verbose.end());
    EXPECT_FALSE(Lines::has(lines.debug, "Add matches"));
    for (const PointTrackStruct& track : tracks) {
      // New tracks start with filter 0 and weight 0, whatever the ratio.
      EXPECT_EQ(track.filter, 0);
      EXPECT_EQ(track.weight, 0.0);
    }
  }
}

TEST(RigRematch, InitWithoutOverlappingPairsMatchesAndMergesNothing) {
  const CameraImageVector cameras = calibratedRig();
  FeatureSet features = makeFeatureSetFromHeader(FeatureSettings{}, cameras.imageIds(), 0);
  features.keypoints() = keypointsOf(cameras);
  MatchSet matches(cameras.imageIds(), {{0, 3}}, {true}, sameKeypoints(1));
  const MatchSet before = matches;
  // Two default tracks stand in for earlier results; the run must neither drop them nor add to
  // them.
  PointTrackStructVector structures(2);
  const PointTrackVector calibrated;  // no surface: no footprint overlaps
  Lines lines;
  // The estimator is given the addresses of cameras and calibrated, so both have to outlive it.
  OverlapEstimator overlap(&cameras, &calibrated, [] { return false; }, &lines.logger, 20, 60.0);
  ReMatchProcessing::rematchInit({2, false}, false, PairGenerator::Settings{}, cameras, overlap, structures,
                                 calibrated, features, matches, [] { return false; }, lines.logger);
  // With no overlapping pair the old pair and its matches stay, and the missing "Add matches" line
  // shows that the merge was not even started.
  EXPECT_EQ(matches.pairs, before.pairs);
  EXPECT_EQ(matches.matches[0].size(), before.matches[0].size());
  EXPECT_EQ(structures.size(), 2u);
  EXPECT_FALSE(Lines::has(lines.info, "Add matches"));
}
