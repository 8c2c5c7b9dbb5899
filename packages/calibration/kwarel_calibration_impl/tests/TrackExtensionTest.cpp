#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/TrackExtension.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

const Eigen::Vector3d kPoint(20.0, 1.0, 0.5);

}  // namespace

TEST(TrackExtension, TrackErrorIsTheRootMeanSquareResidualPerImageCoordinate) {
  // trackOf puts every pixel off by (+-offset, -+offset): a residual of offset * sqrt(2) in every
  // observation, so offset in every image coordinate, whatever their number.
  const struct {
    const char* name;
    std::vector<int32_t> images;
    double offset;
  } cases[] = {{"two observations", {0, 1}, 0.5}, {"four observations", {0, 1, 2, 3}, 0.5},
               {"no offset", {0, 1, 2}, 0.0}, {"a larger offset", {1, 2, 3}, 2.0}};
  for (const auto& c : cases) {
    synthetic::Block block = synthetic::makeBlock(4, 1, 0);
    synthetic::placeAtTruth(block);
    PointTrack track = synthetic::trackOf(block, kPoint, c.images, c.offset);
    block.cameras.computeTrackError(track);
    EXPECT_NEAR(track.error, c.offset, 1e-6) << c.name;
  }
}

TEST(TrackExtension, TrackErrorCountsOnlyMeasurableObservations) {
  synthetic::Block block = synthetic::makeBlock(4, 1, 0);
  synthetic::placeAtTruth(block);
  // Observation 1 lies 30 px off; it only counts where its image is enabled, calibrated and its
  // weight is not negative.
  const auto withFarSecond = [&](const std::vector<int32_t>& images) {
    PointTrack track = synthetic::trackOf(block, kPoint, images, 0.5);
    track.observations[1].pixel += Eigen::Vector2d(30.0, 0.0);
    return track;
  };
  PointTrack counted = withFarSecond({0, 1, 2});
  block.cameras.computeTrackError(counted);
  EXPECT_GT(counted.error, 10.0);

  PointTrack negative = withFarSecond({0, 1, 2});
  negative.observations[1].reprojectionWeight = -2.0;
  block.cameras.computeTrackError(negative);
  EXPECT_NEAR(negative.error, 0.5, 1e-6);

  CameraImageVector uncalibrated = block.cameras;
  uncalibrated[1].calibrated = false;
  PointTrack notCalibrated = withFarSecond({0, 1, 2});
  uncalibrated.computeTrackError(notCalibrated);
  EXPECT_NEAR(notCalibrated.error, 0.5, 1e-6);

  // Fewer than two observations: the error stays.
  PointTrack single = synthetic::trackOf(block, kPoint, {0}, 0.5);
  single.error = 7.0;
  block.cameras.computeTrackError(single);
  EXPECT_EQ(single.error, 7.0);
}

TEST(TrackExtension, TrackErrorWithNothingMeasuredIsNotANumber) {
  synthetic::Block block = synthetic::makeBlock(4, 1, 0);
  synthetic::placeAtTruth(block);
  PointTrack track = synthetic::trackOf(block, kPoint, {0, 1}, 0.5);
  for (CameraImage& image : block.cameras.images) image.status = Disabled;
  track.error = 0.25;
  block.cameras.computeTrackError(track);
  // Not a number fails every "at most" test an error goes through; a negative value would pass.
  EXPECT_TRUE(std::isnan(track.error));
  EXPECT_FALSE(track.error <= 2.5);
}

TEST(TrackExtension, MeanTrackErrorCountsWeightsAboveOneHalf) {
  // Every pixel is off by (+-0.5, -+0.5), a residual length of 0.5 sqrt(2); observation 1 lies
  // 30 px farther off in x, a residual of |(29.5, 0.5)|, so it shows whether it was counted.
  const double near = 0.5 * std::sqrt(2.0);
  const double far = std::hypot(29.5, 0.5);
  const struct {
    const char* name;
    std::vector<int32_t> images;
    double firstWeight, secondWeight;
    double expected;
  } cases[] = {{"weight 1 counted", {0, 1, 2}, 1.0, 1.0, (2.0 * near + far) / 3.0},
               {"weight 0.5 not counted", {0, 1, 2}, 1.0, 0.5, near},
               {"negative weight not counted", {0, 1, 2}, 1.0, -2.0, near},
               {"nothing above one half", {0, 1}, 0.4, 0.5, -1.0},
               {"one observation", {0}, 1.0, 1.0, -1.0}};
  for (const auto& c : cases) {
    synthetic::Block block = synthetic::makeBlock(4, 1, 0);
    synthetic::placeAtTruth(block);
    PointTrack track = synthetic::trackOf(block, kPoint, c.images, 0.5);
    track.observations[0].reprojectionWeight = c.firstWeight;
    if (track.observations.size() > 1) {
      track.observations[1].pixel += Eigen::Vector2d(30.0, 0.0);
      track.observations[1].reprojectionWeight = c.secondWeight;
    }
    track.error = 9.0;
    block.cameras.computeMeanTrackError(track);
    EXPECT_NEAR(track.error, c.expected, 1e-6) << c.name;
  }
}
