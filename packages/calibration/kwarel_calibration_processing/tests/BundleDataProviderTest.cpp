/*
 * Tests the provider that presents tie, control and intersection tracks to the bundle adjustment
 * under one common key space. Control keys come first, intersection keys follow and tie keys come
 * last, so setting control tracks shifts the other two ranges. The tests map keys back to track
 * positions and groups, then change entries in the provider's maps. Adjusted values reach the
 * caller's records when the provider is destroyed, which is why the providers live in inner scopes
 * and the records outside them.
 */
#include <gtest/gtest.h>

#include "SceneFixtures.h"
#include "kwarel_calibration_processing/BundleDataProvider.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

// The id becomes the x coordinate of the position, so a later check can tell an untouched point
// from an adjusted one. The ray is set because an observation with a zero ray gets weight 0.
PointTrack trackWithId(int32_t id, std::initializer_list<int32_t> images) {
  PointTrack track;
  track.id = id;
  track.position = Eigen::Vector3d(id, 0, 0);
  track.useInBundle = true;
  for (int32_t image : images) {
    PointTrackObservation o = observation(image, Eigen::Vector2d(10 * image, 5), 2.0);
    o.ray = Eigen::Vector3d(0, 0, 1);
    track.observations.push_back(o);
  }
  return track;
}

}  // namespace

TEST(BundleDataProvider, KeysGroupsAndDensities) {
  CameraImageVector cameras;
  for (int i = 0; i < 3; ++i) cameras.images.push_back(makeImage("i" + std::to_string(i), 1, i, 0, 0));
  // One tie track observes this image, yet the camera map must hold only the other two.
  cameras[2].calibrated = false;
  PointTrackVector ties;
  ties.push_back(trackWithId(3, {0, 1}));
  ties.push_back(trackWithId(-1, {0, 1}));
  ties.push_back(trackWithId(3, {1, 2}));  // same id: past the largest key
  IntersectionTrackVector intersections;
  PointTrackControlVector controls;  // outlives the provider, which writes back into it
  {
    BundleDataProvider provider(cameras, ties, intersections);
    // Both key ends at 0: even key 0 is a tie key.
    EXPECT_EQ(provider.groupOf(0), 0u);
    // Id 3 keeps key 3, the track with id -1 takes the first key of the tie range, and the second
    // track with id 3 moves to 4, one past the largest key.
    EXPECT_EQ(provider.tieTrackIndex(3), 0);
    EXPECT_EQ(provider.tieTrackIndex(0), 1);
    EXPECT_EQ(provider.tieTrackIndex(4), 2);
    EXPECT_EQ(provider.groupOf(3), 0u);
    EXPECT_EQ(provider.outlierDensity(3), 1e-5);
    EXPECT_EQ(provider.cameraMap().size(), 2u);  // only calibrated, enabled images

    // The largest id is 9, so the control keys end at 10. Id 6 is inactive and comes last, which
    // leaves id 9 at position 2 of the vector.
    for (int32_t id : {0, 4, 9, 6}) {
      PointTrackControl control;
      control.id = id;
      control.active = id != 6;
      control.observations = trackWithId(id, {0, 1}).observations;
      controls.points.push_back(control);
    }
    provider.setConstraintTracks(&controls);
    // Control key end 10, and without intersection tracks the tie keys start there.
    EXPECT_EQ(provider.groupOf(9), 1u);
    EXPECT_EQ(provider.groupOf(10), 0u);
    // The same three tracks as before, each key shifted by the control key end: 3 becomes 13, 0
    // becomes 10 and 4 becomes 14.
    EXPECT_EQ(provider.tieTrackIndex(13), 0);
    EXPECT_EQ(provider.tieTrackIndex(10), 1);
    EXPECT_EQ(provider.tieTrackIndex(14), 2);
    EXPECT_EQ(provider.controlTrackIndex(9), 2);
    EXPECT_EQ(provider.controlTrackIndex(6), -1);  // not active
    // Three tie tracks plus the three active control tracks; the inactive one has no entry.
    EXPECT_EQ(provider.structureMap().size(), 6u);
    EXPECT_EQ(provider.groupOf(4), 1u);
    EXPECT_EQ(provider.outlierDensity(4), 1e-7);
    EXPECT_EQ(provider.groupName(0), "atp");
    EXPECT_EQ(provider.groupName(1), "mtp");
    EXPECT_EQ(provider.groupName(2), "itp");
    EXPECT_EQ(provider.groupName(7), "unknown-group-index-7");
    EXPECT_EQ(provider.groupCauchyScale(2), 10.0);
    EXPECT_EQ(provider.groupCauchyScale(0), 0.0);
  }
}

// Checks both directions: what the entries take over from the records, and what the records get
// back after the entries were changed.
TEST(BundleDataProvider, EntriesCarryObservationsAndAdjustedValuesGoBack) {
  CameraImageVector cameras;
  for (int i = 0; i < 2; ++i) cameras.images.push_back(makeImage("i" + std::to_string(i), 1, i, 0, 0));
  PointTrackVector ties;
  ties.push_back(trackWithId(1, {0, 1}));
  ties[0].observations[1].ray.setZero();  // no ray: no weight in the bundle
  ties[0].observations[0].hasDepth = true;
  ties[0].observations[0].depth = 12.5f;
  IntersectionTrackVector intersections;
  {
    BundleDataProvider provider(cameras, ties, intersections);
    // Without control and intersection tracks the tie keys start at 0, so the track with id 1 sits
    // at key 1.
    bundle::BundleTrack& entry = provider.structureMap().at(1);
    ASSERT_EQ(entry.observations.size(), 2u);
    EXPECT_EQ(entry.observations.at(0).sigmaX, 2.0);
    EXPECT_EQ(entry.observations.at(0).sigmaY, 2.0);
    EXPECT_EQ(entry.observations.at(0).weight, 1.0);
    EXPECT_EQ(entry.observations.at(1).weight, 0.0);
    ASSERT_TRUE(entry.observations.at(0).depth.has_value());
    EXPECT_EQ(entry.observations.at(0).depth->depth, 12.5);
    EXPECT_EQ(entry.observations.at(0).depth->standardDeviation, 0.1);

    entry.point = Eigen::Vector3d(7, 8, 9);
    entry.observations.at(0).weight = 0.25;
    // The last three values are the position that camera 1 must report after the scope ends.
    const double pose[6] = {0.0, 0.0, 0.0, 5.0, 6.0, 7.0};
    provider.cameraMap().at(1).externals().setParameters(pose, OptimExtType::All, true);
    // The records stay as they were until the provider ends.
    EXPECT_EQ(ties[0].position, Eigen::Vector3d(1, 0, 0));
  }
  // The provider is gone here, and its destruction wrote the point, the weight and the camera pose
  // back.
  EXPECT_EQ(ties[0].position, Eigen::Vector3d(7, 8, 9));
  EXPECT_EQ(ties[0].observations[0].reprojectionWeight, 0.25);
  EXPECT_TRUE(cameras[1].camera->externals().position().isApprox(Eigen::Vector3d(5, 6, 7)));
  // Camera 0 was not changed in the map, so it keeps its place.
  EXPECT_TRUE(cameras[0].camera->externals().position().isApprox(Eigen::Vector3d(0, 0, 0)));
}

TEST(BundleDataProvider, IntersectionKeysSitBetweenControlAndTieKeys) {
  CameraImageVector cameras;
  for (int i = 0; i < 2; ++i) cameras.images.push_back(makeImage("i" + std::to_string(i), 1, i, 0, 0));
  PointTrackVector ties;
  ties.push_back(trackWithId(3, {0, 1}));
  ties.push_back(trackWithId(-1, {0, 1}));
  ties.push_back(trackWithId(5, {0, 1}));
  ties[2].useInBundle = false;  // left out of the adjustment and untouched by the write-back
  IntersectionTrackVector intersections(3);
  for (std::size_t j = 0; j < intersections.size(); ++j) {
    // Only the middle one is invalid. It gets no entry, but its key stays reserved, so the third
    // one is still found at offset 2.
    intersections[j].setValid(j != 1);
    for (int32_t image : {0, 1}) {
      ImageMark o;
      o.imageIndex = image;
      o.pixel = Eigen::Vector2d(3, 4);
      o.ray = Eigen::Vector3d(0, 0, 1);
      // The inlier value is where the observation's weight comes back to, as the check after the
      // scope shows.
      o.inlier = 1.0;
      intersections[j].addMark(o);
    }
  }
  PointTrackControlVector controls;
  for (int32_t id : {0, 4, 9}) {
    PointTrackControl control;
    control.id = id;
    control.active = true;
    control.observations = trackWithId(id, {0, 1}).observations;
    controls.points.push_back(control);
  }
  {
    BundleDataProvider provider(cameras, ties, intersections);
    // Without control points the intersection keys start at 0 and end at 3.
    EXPECT_EQ(provider.groupOf(0), 2u);
    EXPECT_EQ(provider.groupOf(2), 2u);
    EXPECT_EQ(provider.groupOf(3), 0u);
    EXPECT_EQ(provider.structureMap().count(0), 1u);
    EXPECT_EQ(provider.structureMap().count(1), 0u);  // not triangulated
    EXPECT_EQ(provider.structureMap().count(2), 1u);
    // Three intersection keys come before the tie keys, so the tie track with id 3 moves to key 6.
    EXPECT_EQ(provider.tieTrackIndex(6), 0);
    provider.setConstraintTracks(&controls);
    // Control keys below 10, intersection keys 10 to 12, tie keys from 13 on.
    EXPECT_EQ(provider.groupOf(9), 1u);
    EXPECT_EQ(provider.groupOf(10), 2u);
    EXPECT_EQ(provider.groupOf(12), 2u);
    EXPECT_EQ(provider.groupOf(13), 0u);
    EXPECT_EQ(provider.structureMap().count(10), 1u);
    EXPECT_EQ(provider.structureMap().count(11), 0u);  // not triangulated
    EXPECT_EQ(provider.structureMap().count(12), 1u);
    EXPECT_EQ(provider.controlTrackIndex(10), -1);
    EXPECT_EQ(provider.tieTrackIndex(12), -1);
    // Tie keys now start at 13, which is 10 control keys plus 3 intersection keys. Id 3 becomes
    // 16, and the track with id -1 takes 13 itself.
    EXPECT_EQ(provider.tieTrackIndex(16), 0);
    EXPECT_EQ(provider.tieTrackIndex(13), 1);
    // This would be the key of the track with id 5 (13 + 5), which isn't used in the bundle and so
    // can't be found.
    EXPECT_EQ(provider.tieTrackIndex(18), -1);
    // Three control tracks, two valid intersection tracks and two tie tracks.
    EXPECT_EQ(provider.structureMap().size(), 7u);
    EXPECT_EQ(provider.groupOf(12), 2u);
    EXPECT_EQ(provider.outlierDensity(12), 0.0);
    // Key 12 is the third intersection track, at 12 - 10 = 2, so the changes must show up in
    // intersections[2].
    provider.structureMap().at(12).point = Eigen::Vector3d(1, 2, 3);
    provider.structureMap().at(12).observations.at(1).weight = 0.5;
  }
  EXPECT_EQ(intersections[2].position, Eigen::Vector3d(1, 2, 3));
  EXPECT_EQ(intersections[2].mark(1).inlier, 0.5);
  // The invalid track had no entry, so nothing was written to it.
  EXPECT_EQ(intersections[1].position, Eigen::Vector3d::Zero());
  EXPECT_FALSE(ties[2].useInBundle);
  EXPECT_EQ(ties[2].position, Eigen::Vector3d(5, 0, 0));
}
