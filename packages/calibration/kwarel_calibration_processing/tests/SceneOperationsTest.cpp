/*
 * Checks the track error, viewing ray, relinking, median and logging functions on short rows of
 * cameras. Most tests project one visible point exactly, shift the pixels by chosen offsets and
 * compare the outcome with a value worked out by hand from those offsets. The root-mean-square
 * errors divide by two coordinates per observation, so one residual of (1, 0) alone gives sqrt(1 /
 * 2). An error of -1 marks a track for which no error was measured, which differs from a measured
 * error of 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "SceneFixtures.h"
#include "kwarel_calibration_ioutils/ResourceProbes.h"
#include "kwarel_calibration_processing/MedianAccumulator.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/TrackOperations.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

// The cameras stand one unit apart along x and share sensor 1; an image's index equals its x
// coordinate.
CameraImageVector block(int count) {
  CameraImageVector cameras;
  for (int i = 0; i < count; ++i) cameras.images.push_back(makeImage("img" + std::to_string(i), 1, i * 1.0, 0, 0));
  return cameras;
}

}  // namespace

// A track with one observation does not constrain its point, so it gets the error -1 and adds
// nothing to the total, however large its residual is.
TEST(SceneOperations, RmsErrorNormalisesByFeatureScale) {
  CameraImageVector cameras = block(2);
  const Eigen::Vector3d X = visiblePoint(cameras);
  ASSERT_NE(X, Eigen::Vector3d::Zero());
  PointTrackVector tracks(2);
  tracks[0].position = X;
  // A pixel residual of (2, 0) at scale 2 counts as (1, 0).
  tracks[0].observations = {observation(0, project(cameras[0], X) + Eigen::Vector2d(2, 0), 2.0),
                            observation(1, project(cameras[1], X))};
  tracks[1].position = X;
  tracks[1].observations = {observation(0, project(cameras[0], X) + Eigen::Vector2d(9, 9))};
  // (1 + 0) squared pixels over 2 observations with 2 coordinates each: sqrt(1 / 4) = 0.5. The (9,
  // 9) residual of the second track would raise this if it were counted.
  EXPECT_NEAR(rmsTrackReprojectionError(cameras, tracks), 0.5, 1e-9);
  EXPECT_NEAR(tracks[0].error, 0.5, 1e-9);
  EXPECT_EQ(tracks[1].error, -1.0);

  tracks.erase(tracks.begin());
  EXPECT_EQ(rmsTrackReprojectionError(cameras, tracks), 0.0);  // only one-observation tracks
  EXPECT_EQ(tracks[0].error, -1.0);
}

TEST(SceneOperations, TrackSumsCountSizesAndDoNotDependOnTheThreadCount) {
  CameraImageVector cameras = block(4);
  const Eigen::Vector3d X = visiblePoint(cameras);
  ASSERT_NE(X, Eigen::Vector3d::Zero());
  // Several chunks of tracks of lengths 0 to 4 with residuals of different sizes.
  PointTrackVector tracks(5000);
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    tracks[t].position = X;
    for (int32_t image = 0; image < static_cast<int32_t>(t % 5); ++image)
      tracks[t].observations.push_back(
          observation(image, project(cameras[static_cast<std::size_t>(image)], X) +
                                 Eigen::Vector2d(0.001 * static_cast<double>(t % 97), 0.37 * image), 1.0 + 0.5 * image));
  }
  // The copy is taken before the first call because the sums also write each track's error; both
  // runs must start from the same tracks.
  PointTrackVector again = tracks;
  TrackReprojectionSums one, eight;
  {
    OmpThreadCountScope threads(1);
    one = trackReprojectionSums(cameras, tracks, TrackErrorCount::AllObservations);
  }
  {
    OmpThreadCountScope threads(8);
    eight = trackReprojectionSums(cameras, again, TrackErrorCount::AllObservations);
  }
  EXPECT_EQ(one.tracksBySize, (std::vector<std::size_t>{1000, 1000, 1000, 1000, 1000}));
  // 1000 * (0 + 1 + 2 + 3 + 4): single observations are counted here although they give no
  // residual.
  EXPECT_EQ(one.observations, 10000u);
  EXPECT_EQ(one.residuals, 9000u);  // lengths 2, 3 and 4
  // Exact equality is intended. Floating-point addition depends on its order, so this holds only
  // while the split into chunks and the order in which they are added up are independent of the
  // number of threads. A plain parallel reduction could differ in the last digits.
  EXPECT_EQ(one.squaredSum, eight.squaredSum);
  EXPECT_EQ(one.residuals, eight.residuals);
  EXPECT_EQ(one.observations, eight.observations);
  EXPECT_EQ(one.tracksBySize, eight.tracksBySize);
  // One pass over the tracks in order: the chunked sums' value up to the order of the additions.
  EXPECT_NEAR(one.rms(), rmsTrackReprojectionError(cameras, tracks), 1e-12 * one.rms());
  for (std::size_t t = 0; t < tracks.size(); ++t) ASSERT_EQ(tracks[t].error, again[t].error) << t;
  EXPECT_EQ(tracks[1].error, -1.0);
  EXPECT_GT(tracks[4].error, 0.0);
  // Without residuals the result is 0 and not 0 / 0.
  EXPECT_EQ(TrackReprojectionSums{}.rms(), 0.0);
}

// The third argument holds one count per image and the fourth is the count an image has to reach.
// A track takes part when it passes through an image that reaches it, but its residuals come from
// calibrated images, so the image that selects the track need not contribute to the error.
TEST(SceneOperations, LocalErrorTakesTracksThroughCountedImages) {
  CameraImageVector cameras = block(3);
  const Eigen::Vector3d X = visiblePoint(cameras);
  cameras[2].calibrated = false;  // counted, but not calibrated
  PointTrackVector tracks(2);
  for (PointTrack& t : tracks) t.position = X;
  tracks[0].observations = {observation(0, project(cameras[0], X) + Eigen::Vector2d(3, 4)),
                            observation(1, project(cameras[1], X)),
                            observation(2, project(cameras[2], X) + Eigen::Vector2d(100, 0))};
  tracks[1].observations = {observation(0, project(cameras[0], X) + Eigen::Vector2d(50, 0)),
                            observation(1, project(cameras[1], X))};
  const double before = tracks[0].error;
  // Image 2 reaches the limit with 5 >= 5 and selects track 0. Its own (100, 0) residual is left
  // out, which leaves sqrt((9 + 16 + 0) / 4) = 2.5. Track 1 does not pass through image 2, so its
  // (50, 0) has no effect.
  EXPECT_NEAR(localReprojectionError(cameras, tracks, {0, 0, 5}, 5), 2.5, 1e-9);
  // The local error is just returned; the value stored in the track must stay untouched.
  EXPECT_EQ(tracks[0].error, before);
  // One count below the limit no image qualifies, no track is taken and the result is 0.
  EXPECT_EQ(localReprojectionError(cameras, tracks, {0, 0, 4}, 5), 0.0);
}

// This error is the plain mean of the residual lengths, not a root mean square over coordinates.
TEST(SceneOperations, MeanErrorSkipsLowWeightsAndZeroesInvisibleObservations) {
  CameraImageVector cameras = block(3);
  const Eigen::Vector3d X = visiblePoint(cameras);
  cameras.images.push_back(makeImage("far", 1, 1000, 1000, 1000));
  PointTrack track;
  track.position = X;
  track.observations = {observation(0, project(cameras[0], X) + Eigen::Vector2d(3, 4)),
                        observation(1, project(cameras[1], X) + Eigen::Vector2d(0, 1)),
                        observation(2, project(cameras[2], X) + Eigen::Vector2d(100, 0)),
                        observation(3, Eigen::Vector2d(10, 10))};
  // A weight of 0.5 is low enough to drop the observation altogether. If it were merely weighted
  // down, its length of 100 would still pull the mean far above 3.
  track.observations[2].reprojectionWeight = 0.5;
  updateTrackMeanReprojectionError(cameras, track);
  EXPECT_NEAR(track.error, 3.0, 1e-9);  // (5 + 1) / 2
  // The update also changes the observations: one whose camera does not see the point loses its
  // weight, while the low weight that was set beforehand is kept.
  EXPECT_EQ(track.observations[3].reprojectionWeight, 0.0);
  EXPECT_EQ(track.observations[2].reprojectionWeight, 0.5);
}

TEST(SceneOperations, ViewingRaysOfCandidateRecords) {
  CameraImageVector cameras = block(2);
  PointTrackStructVector records(1);
  PointTrackObservationBase good;
  good.imageIndex = 1;
  good.pixel = Eigen::Vector2d(1200, 800);
  PointTrackObservationBase bad = good;
  bad.imageIndex = 7;  // no such image
  // A non-zero start value shows that the failed observation's ray is really overwritten with zero
  // and not just left alone.
  bad.ray = Eigen::Vector3d(1, 1, 1);
  records[0].observations = {good, bad};
  std::vector<std::string> debug;
  LoggerCallbacks logger;
  logger.debug = [&](const std::string& text) { debug.push_back(text); };
  invTransTracks(cameras, records, logger);
  Eigen::Vector3d expected;
  ASSERT_TRUE(cameras[1].camera->pixelToRay(good.pixel, expected));
  EXPECT_TRUE(records[0].observations[0].ray.isApprox(expected));
  EXPECT_EQ(records[0].observations[1].ray, Eigen::Vector3d::Zero());
  ASSERT_EQ(debug.size(), 1u);
  // The line break and the extra space come from Eigen, which prints a column vector one
  // coefficient per row, padded to equal width.
  EXPECT_EQ(debug[0], "invTransTracks: invalid p2h for p2 1200\n 800");
}

// Records and tracks are matched by the pair of image index and feature id, and a track's new id
// is the index of the matching record. The pair (2, 11) occurs in records 3 and 7, so the later
// one wins.
TEST(SceneOperations, RelinkTakesTheLastRecordOfAPair) {
  PointTrackStructVector records(8);
  PointTrackObservationBase o;
  o.imageIndex = 2;
  o.featureId = 11;
  records[3].observations = {o};
  records[7].observations = {o};
  o.imageIndex = 4;
  o.featureId = 1;
  records[5].observations = {o};
  PointTrackVector tracks(3);
  tracks[0].observations = {observation(9, {0, 0}, 1.0, 9), observation(2, {0, 0}, 1.0, 11)};
  tracks[1].observations = {observation(4, {0, 0}, 1.0, 1), observation(2, {0, 0}, 1.0, 11)};
  tracks[2].observations = {observation(9, {0, 0}, 1.0, 9)};
  tracks[2].id = 42;
  relinkTrackIds(records, tracks);
  // The first observation, (9, 9), is in no record and is passed over; the second one gives 7.
  EXPECT_EQ(tracks[0].id, 7);
  EXPECT_EQ(tracks[1].id, 5);  // the first observation found decides
  // Without any match the track keeps the id it had.
  EXPECT_EQ(tracks[2].id, 42);
}

TEST(SceneOperations, MedianIsExactForFewSamples) {
  struct Case {
    std::vector<double> samples;
    double median;
  };
  // With an even number of samples the upper of the two middle values is taken, not their average:
  // 1, 2, 4, 5 gives 4. No samples give 0.
  const Case cases[] = {{{}, 0.0},         {{3}, 3.0},          {{1, 4}, 4.0},           {{9, 1, 2}, 2.0},
                        {{5, 1, 4, 2}, 4.0}, {{1, 2, 3, 4, 100}, 3.0}};
  for (const Case& c : cases) {
    MedianAccumulator median;
    for (double v : c.samples) median.add(v);
    EXPECT_EQ(median.median(), c.median) << c.samples.size();
  }
  MedianAccumulator many;
  for (int i = 1; i <= 1001; ++i) many.add(i);
  // For many samples the median is an estimate, hence the wide tolerance around the true middle
  // value 501.
  EXPECT_NEAR(many.median(), 501.0, 10.0);
}

TEST(SceneOperations, PerSensorObservationStatistics) {
  CameraImageVector cameras;
  for (int i = 0; i < 5; ++i) cameras.images.push_back(makeImage("a" + std::to_string(i), i < 3 ? 1 : 2, i, 0, 0));
  cameras[2].excludedFromPairing = true;
  cameras[4].status = Disabled;
  cameras[0].calibrated = false;  // not required
  PointTrackStructVector records;
  // Image 2 is excluded from pairing and image 4 is disabled, so their 7 and 9 records must not
  // show up. Sensor 1 is left with the counts 2 and 5, sensor 2 with the count 3.
  const int perImage[5] = {2, 5, 7, 3, 9};
  for (int image = 0; image < 5; ++image)
    for (int k = 0; k < perImage[image]; ++k) {
      PointTrackStruct record;
      PointTrackObservationBase o;
      o.imageIndex = image;
      record.observations = {o};
      o.imageIndex = 99;  // ignored
      record.observations.push_back(o);
      records.push_back(record);
    }
  const auto stats = perSensorObservationStatistics(cameras, records);
  ASSERT_EQ(stats.size(), 2u);
  const SensorObservationStatistics& one = stats.at(1);
  // The upper middle value of 2 and 5, as in MedianAccumulator, while the mean is (2 + 5) / 2 =
  // 3.5.
  EXPECT_EQ(one.median, 5.0);
  EXPECT_EQ(one.mean, 3.5);
  EXPECT_EQ(one.min, 2.0);
  EXPECT_EQ(one.max, 5.0);
  const SensorObservationStatistics& two = stats.at(2);
  EXPECT_EQ(two.median, 3.0);
  EXPECT_EQ(two.mean, 3.0);
}

TEST(SceneOperations, StatisticsLogGroupsTrackLengthsInTwoLines) {
  CameraImageVector cameras = block(2);
  const Eigen::Vector3d X = visiblePoint(cameras);
  ASSERT_NE(X, Eigen::Vector3d::Zero());
  const auto trackOfLength = [&](std::size_t length) {
    PointTrack track;
    track.position = X;
    // The observations alternate between the two cameras, so a track can be longer than the number
    // of images.
    for (std::size_t k = 0; k < length; ++k) {
      const int32_t image = static_cast<int32_t>(k % 2);
      track.observations.push_back(observation(image, project(cameras[static_cast<std::size_t>(image)], X) +
                                                          Eigen::Vector2d(k % 2 ? 1.0 : -1.0, 0.0)));
    }
    return track;
  };
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  logger.info = [&lines](const std::string& line) { lines.push_back(line); };

  PointTrackVector tracks{trackOfLength(2), trackOfLength(1), trackOfLength(60), trackOfLength(2), trackOfLength(7)};
  const double rms = logTrackReprojectionStatistics(cameras, tracks, "Label", logger.info);
  // Each residual adds 1 to the squared sum and 2 to the divisor, so the result does not depend on
  // the track lengths.
  EXPECT_NEAR(rms, std::sqrt(0.5), 1e-9);  // every residual is (+-1, 0)
  ASSERT_EQ(lines.size(), 2u);
  std::ostringstream first;
  // 2 + 1 + 60 + 2 + 7 = 72 projections: the single-observation track is included in both counts
  // although it has no part in the error. Writing rms through a stream gives it the same default
  // number format as the log line.
  first << "Label error: " << rms << " nrProjections: 72 nrTracks 5";
  EXPECT_EQ(lines[0], first.str());
  EXPECT_EQ(lines[1], "Label nrTracks [with size]: 1 [1] 2 [2] 1 [5-10] 1 [>50] ");
  EXPECT_EQ(tracks[1].error, -1.0);

  // Lengths at the class bounds.
  lines.clear();
  PointTrackVector bounds{trackOfLength(5), trackOfLength(6), trackOfLength(10), trackOfLength(11),
                          trackOfLength(20), trackOfLength(21), trackOfLength(50), trackOfLength(51)};
  logTrackReprojectionStatistics(cameras, bounds, "B", logger.info);
  ASSERT_EQ(lines.size(), 2u);
  // A class excludes its lower bound and includes its upper one: 5 stands alone, 6 and 10 share
  // [5-10], 11 and 20 share [10-20]. Classes without tracks are not printed, and the line ends
  // with a space.
  EXPECT_EQ(lines[1], "B nrTracks [with size]: 1 [5] 2 [5-10] 2 [10-20] 2 [20-50] 1 [>50] ");

  // Nothing to measure: no line and 0.
  lines.clear();
  PointTrackVector singles{trackOfLength(1), trackOfLength(1)}, empty;
  EXPECT_EQ(logTrackReprojectionStatistics(cameras, singles, "S", logger.info), 0.0);
  EXPECT_EQ(logTrackReprojectionStatistics(cameras, empty, "E", logger.info), 0.0);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(singles[0].error, -1.0);
  EXPECT_EQ(singles[1].error, -1.0);
}

// In the statistics a track's error is taken over all its observations, those that do not
// project included; the whole set's error only over the residuals measured.
TEST(SceneOperations, TrackErrorCountsObservationsThatDoNotProject) {
  CameraImageVector cameras = block(3);
  const Eigen::Vector3d X = visiblePoint(cameras);
  ASSERT_NE(X, Eigen::Vector3d::Zero());
  PointTrack track;
  track.position = X;
  track.observations.push_back(observation(0, project(cameras[0], X) + Eigen::Vector2d(3.0, 0.0)));
  track.observations.push_back(observation(1, project(cameras[1], X) + Eigen::Vector2d(0.0, 4.0)));
  track.observations.push_back(observation(7, Eigen::Vector2d(10.0, 10.0)));  // no such image
  PointTrackVector tracks{track};
  LoggerCallbacks logger;
  const double rms = logTrackReprojectionStatistics(cameras, tracks, "L", logger.info);
  // 9 + 16 = 25 over three observations of two coordinates, the missing image included; the total
  // below divides by the two that were measured.
  EXPECT_NEAR(tracks[0].error, std::sqrt(25.0 / 6.0), 1e-9);
  EXPECT_NEAR(rms, std::sqrt(25.0 / 4.0), 1e-9);
  // rmsTrackReprojectionError divides a track's residuals by the observations that projected.
  PointTrackVector measured{track};
  EXPECT_NEAR(rmsTrackReprojectionError(cameras, measured), std::sqrt(25.0 / 4.0), 1e-9);
  EXPECT_NEAR(measured[0].error, std::sqrt(25.0 / 4.0), 1e-9);

  // This leaves the observation in image 7 and adds one in image 9, neither of which exists.
  tracks[0].observations.erase(tracks[0].observations.begin(), tracks[0].observations.begin() + 2);
  tracks[0].observations.push_back(observation(9, Eigen::Vector2d(10.0, 10.0)));
  EXPECT_EQ(logTrackReprojectionStatistics(cameras, tracks, "L", logger.info), 0.0);
  EXPECT_EQ(tracks[0].error, 0.0);  // nothing measured: an empty sum over its two observations
  // Divided by the projected observations, a track with none of them gets -1, not 0/0.
  PointTrackVector unmeasured{tracks[0]};
  EXPECT_EQ(rmsTrackReprojectionError(cameras, unmeasured), 0.0);
  EXPECT_EQ(unmeasured[0].error, -1.0);
}

// Tie points take part only when triangulated, control points when triangulated or with a known
// position; the others keep their error and are not counted.
TEST(SceneOperations, StatisticsOfTiePointsAndControlPoints) {
  CameraImageVector cameras = block(2);
  const Eigen::Vector3d X = visiblePoint(cameras);
  ASSERT_NE(X, Eigen::Vector3d::Zero());
  // Both marks are off by the same amount along x, so the set's error is sqrt(2 * offset^2 / 4),
  // which is offset * sqrt(0.5).
  const auto offMarks = [&](double offset) {
    ImageMarkSet itp;
    itp.position = X;
    for (int32_t image = 0; image < 2; ++image) {
      ImageMark mark;
      mark.imageIndex = image;
      mark.pixel = project(cameras[static_cast<std::size_t>(image)], X) + Eigen::Vector2d(offset, 0.0);
      itp.addMark(mark);
    }
    return itp;
  };
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  logger.info = [&lines](const std::string& line) { lines.push_back(line); };

  IntersectionTrackVector itps{offMarks(1.0), offMarks(2.0), offMarks(5.0)};
  itps[0].setValid(1);
  itps[2].setValid(1);
  // A value that no computation here would give, to show that the score of a set without
  // setValid(1) is not rewritten.
  itps[1].score = 0.25;
  const double rms = logTrackReprojectionStatistics(cameras, itps, "ITPs", logger.info);
  // (1 + 1 + 25 + 25) / (4 residuals * 2 coordinates) = 52 / 8.
  EXPECT_NEAR(rms, std::sqrt(52.0 / 8.0), 1e-9);  // residuals (1, 0) and (5, 0), twice each
  EXPECT_NEAR(itps[0].score, std::sqrt(0.5), 1e-9);
  EXPECT_EQ(itps[1].score, 0.25);
  EXPECT_NEAR(itps[2].score, 5.0 * std::sqrt(0.5), 1e-9);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(" nrProjections: 4 nrTracks 2"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[1], "ITPs nrTracks [with size]: 2 [2] ");

  lines.clear();
  PointTrackControlVector controls;
  for (int k = 0; k < 4; ++k) {
    PointTrackControl control;
    // Assigning through the base reference replaces just the PointTrack part, error included, so
    // the marker value 9 has to be set afterwards.
    static_cast<PointTrack&>(control) = marksAsTrack(offMarks(1.0 + k));
    control.error = 9.0;
    controls.points.push_back(control);
  }
  // The four controls cover each combination of the two flags: active alone, measured alone,
  // neither and both. Either flag is enough to take part, so three tracks with two marks each give
  // the 6 projections below.
  controls[0].active = true;
  controls[1].measured = true;
  controls[3].active = controls[3].measured = true;
  logTrackReprojectionStatistics(cameras, controls, "MTPs/GCPs", logger.info);
  EXPECT_NEAR(controls[0].error, std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(controls[1].error, 2.0 * std::sqrt(0.5), 1e-9);
  EXPECT_EQ(controls[2].error, 9.0);
  EXPECT_NEAR(controls[3].error, 4.0 * std::sqrt(0.5), 1e-9);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find(" nrProjections: 6 nrTracks 3"), std::string::npos) << lines[0];

  lines.clear();
  IntersectionTrackVector untriangulated{offMarks(1.0)};
  // With no set taking part there is nothing to report: the result is 0 and no line is logged.
  EXPECT_EQ(logTrackReprojectionStatistics(cameras, untriangulated, "ITPs", logger.info), 0.0);
  EXPECT_TRUE(lines.empty());
}
