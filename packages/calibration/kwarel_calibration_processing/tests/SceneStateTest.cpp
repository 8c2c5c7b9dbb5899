/*
 * Builds small scenes of images and checks the bookkeeping of SceneState: its counters at
 * construction, its processed and calibrated masks, and its rules for retries and augmentation.
 * Scene owns the containers, and the state works on them through pointers, so a mark made on the
 * state shows up in the scene's cameras. Counts are taken when a state is constructed, so tests
 * that disable images build a new state afterwards.
 */
#include <gtest/gtest.h>

#include "SceneFixtures.h"
#include "kwarel_calibration_processing/isc/SceneState.h"
#include "kwarel_calibration_types/TrackFiles.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

// The state points at the sibling members, so a Scene has to be used where it was built; a copy's
// state would still refer to the containers of the source.
struct Scene {
  explicit Scene(int images, int calibratedAlready = 0) {
    for (int i = 0; i < images; ++i) {
      cameras.images.push_back(makeImage("i" + std::to_string(i), 1, i, 0, 0));
      // Assigned for each image, true or false, so the result does not depend on the flag
      // makeImage leaves.
      cameras[i].calibrated = i < calibratedAlready;
    }
    pairStatus.assign(images, 0);
    state = isc::SceneState(&internals, &records, &cameras, &pairStatus);
  }
  std::vector<std::shared_ptr<AbstractCamera>> internals;
  PointTrackStructVector records;
  CameraImageVector cameras;
  std::vector<int32_t> pairStatus;
  isc::SceneState state;
};

}  // namespace

// The images calibrated at the start are counted enabled or not; the target and the enabled
// total only count enabled images, and none of them is in the calibrated mask yet.
TEST(SceneState, CalibratedAtStartCountsDisabledImagesToo) {
  // With image 1 disabled, images 2 to 5 are still to be calibrated (target 4), images 0 and 2 to
  // 5 are enabled (5), and the count at the start stays 2.
  struct Case {
    std::vector<int> disabled;
    std::size_t target;
    std::size_t enabled;
    std::size_t calibratedAtStart;
  };
  // Six images, 0 and 1 calibrated.
  for (const Case& c : {Case{{}, 4, 6, 2}, Case{{1}, 4, 5, 2}, Case{{0, 1}, 4, 4, 2}, Case{{4, 5}, 2, 4, 2}}) {
    SCOPED_TRACE(::testing::PrintToString(c.disabled));
    Scene scene(6, 2);
    for (int i : c.disabled) scene.cameras[i].status = Disabled;
    // Built after the statuses change; scene.state was constructed while all six images were
    // enabled.
    const isc::SceneState s(&scene.internals, &scene.records, &scene.cameras, &scene.pairStatus);
    EXPECT_EQ(s.enabledCount, c.target);
    EXPECT_EQ(s.progressTotal, c.enabled);
    EXPECT_EQ(s.progressOffset, c.calibratedAtStart);
    EXPECT_EQ(s.calibratedCount(), 0u);
  }
  Scene none(0);
  const isc::SceneState empty(&none.internals, &none.records, &none.cameras, &none.pairStatus);
  EXPECT_EQ(empty.enabledCount + empty.progressTotal + empty.progressOffset + empty.calibratedCount(), 0u);
  EXPECT_TRUE(empty.processed.empty() && empty.calibrated.empty() && empty.trialCount.empty());
  Scene some(3);
  const isc::SceneState zero(&some.internals, &some.records, &some.cameras, &some.pairStatus, 0);
  EXPECT_EQ(zero.enabledCount, 0u);
  // The largest target is a target like any other, not "count them".
  const isc::SceneState largest(&some.internals, &some.records, &some.cameras, &some.pairStatus, SIZE_MAX);
  EXPECT_EQ(largest.enabledCount, SIZE_MAX);
  EXPECT_EQ(largest.iteration, 0u);
}

TEST(SceneState, CountsAndMarks) {
  Scene scene(6, 1);
  scene.cameras[5].status = Disabled;
  scene.state = isc::SceneState(&scene.internals, &scene.records, &scene.cameras, &scene.pairStatus);
  isc::SceneState& s = scene.state;
  EXPECT_EQ(s.enabledCount, 4u);
  EXPECT_EQ(s.progressTotal, 5u);
  EXPECT_EQ(s.progressOffset, 1u);
  EXPECT_EQ(s.processed.size(), 6u);
  EXPECT_EQ(s.calibratedCount(), 0u);

  // Marking a pair sets both images' flags and both masks but leaves calibrationOrder empty,
  // unlike markCalibrated below.
  s.markPzuzIzuvorated(1, 2);
  EXPECT_TRUE(scene.cameras[1].calibrated && scene.cameras[2].calibrated);
  EXPECT_EQ(s.processedCount(), 2u);
  EXPECT_EQ(s.calibratedCount(), 2u);
  EXPECT_TRUE(s.calibrationOrder.empty());
  s.unmarkPzuzIzuvorated(1, 2);
  EXPECT_FALSE(scene.cameras[1].calibrated || scene.cameras[2].calibrated);
  EXPECT_EQ(s.processedCount(), 0u);

  EXPECT_TRUE(s.isNextCameraCandidate(3));
  EXPECT_FALSE(s.isNextCameraCandidate(0));  // already calibrated
  EXPECT_FALSE(s.isNextCameraCandidate(5));  // disabled
  // Image 4 is enabled, uncalibrated and unprocessed, so only the rig can rule it out.
  scene.cameras[4].setRig(0, 1, 3);
  EXPECT_FALSE(s.isNextCameraCandidate(4));  // follows its rig's reference camera
  s.markCalibrated(3);
  s.markProcessed(3);
  EXPECT_FALSE(s.isNextCameraCandidate(3));
  EXPECT_EQ(s.calibrationOrder, (std::vector<std::size_t>{3}));
  EXPECT_EQ(s.addedSinceBundle, 1u);
}

TEST(SceneState, RetriesAndAugmentationAfterFailures) {
  Scene scene(10);
  isc::SceneState& s = scene.state;
  ASSERT_EQ(s.enabledCount, 10u);
  // Zero trials do not pass as a multiple of the limit.
  EXPECT_FALSE(s.shouldAugmentAfterFailure(5));
  struct Case {
    // With 10 enabled and 6 processed, 4 are left, below the limit of 5, so augmentation is due;
    // with 5 processed, 5 are left, which is not fewer.
    std::size_t enabled, processed, trials, limit;
    bool augment;
  };
  const Case cases[] = {
      {10, 0, 5, 5, true},   // a multiple of the limit
      {10, 0, 3, 5, false},  {10, 6, 3, 5, true},  // fewer than the limit left to process
      {10, 5, 3, 5, false},  {3, 3, 4, 5, false},  // fewer images than the limit: multiples only
      {3, 3, 10, 5, true},
  };
  for (const Case& c : cases) {
    s.enabledCount = c.enabled;
    s.processed.assign(10, false);
    for (std::size_t i = 0; i < c.processed; ++i) s.processed[i] = true;
    s.totalTrials = c.trials;
    EXPECT_EQ(s.shouldAugmentAfterFailure(c.limit), c.augment) << c.enabled << " " << c.processed << " " << c.trials;
  }

  // The loop leaves its last case behind (3 enabled, 3 processed, 10 trials), so all three values
  // are reset before trials are recorded.
  s.enabledCount = 10;
  s.processed.assign(10, false);
  s.totalTrials = 0;
  s.recordTrial(4);
  s.recordTrial(4);
  EXPECT_EQ(s.totalTrials, 2u);
  // Image 4 has two trials: below a limit of 3, but not below 2.
  EXPECT_TRUE(s.canRetryCamera(4, 3));
  EXPECT_FALSE(s.canRetryCamera(4, 2));
  s.processed.assign(10, true);  // every image processed: no retries at all
  EXPECT_FALSE(s.canRetryCamera(0, 5));
}
