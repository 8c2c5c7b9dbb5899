#include <gtest/gtest.h>
#include <omp.h>

#include "LogLines.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

using Lines = testlog::LogLines;

synthetic::Block calibratedBlock() {
  synthetic::Block block = synthetic::makeBlock(3, 1, 0);
  synthetic::placeAtTruth(block);
  return block;
}

ImageMarkSet itpOf(const PointTrack& track, const std::string& name) {
  ImageMarkSet itp;
  itp.name = name;
  itp.position = track.position;
  for (const PointTrackObservation& o : track.observations) {
    ImageMark mark;
    mark.pixel = o.pixel;
    mark.scale = o.scale;
    mark.imageIndex = o.imageIndex;
    mark.inlier = 1.0;
    itp.addMark(mark);
  }
  return itp;
}

}  // namespace

TEST(TrackFilters, UpperMedian) {
  const struct {
    std::vector<double> values;
    double median;
  } cases[] = {{{1, 2, 3}, 2}, {{1, 2, 3, 200}, 3}, {{200, 3, 1, 2}, 3}, {{5}, 5}, {{4, 4}, 4}};
  for (const auto& c : cases) {
    std::vector<double> values = c.values;
    EXPECT_EQ(computeMedian(values), c.median);
  }
  try {
    std::vector<double> none;
    computeMedian(none);
    FAIL() << "no exception";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "empty container");
  }
}

TEST(TrackFilters, ErrorEllipseRemovesThePoorlyDeterminedPoints) {
  synthetic::Block block = calibratedBlock();
  PointTrackVector tracks;
  for (int k = 0; k < 9; ++k) tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(10 + k, 3 - k, 0.5), {0, 1}));
  // Far above the ground the two rays are nearly parallel: its ellipse is thousands of times larger.
  tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(7, 0, -3000), {0, 1}));
  Lines lines;
  EXPECT_NEAR(removeErrorEllipse(tracks, block.cameras, 50.0, lines.logger), 0.1, 1e-12);
  EXPECT_EQ(tracks.size(), 9u);
  EXPECT_EQ(lines.info, std::vector<std::string>{"Remove error ellipse 10 -> 9"});
}

TEST(TrackFilters, ErrorEllipseWithoutAnyUncertaintyKeepsTheTracks) {
  synthetic::Block block = calibratedBlock();
  PointTrackVector tracks;
  for (int k = 0; k < 3; ++k) tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(10 + k, 0, 0), {0, 1}));
  for (CameraImage& image : block.cameras.images) image.calibrated = false;
  Lines lines;
  EXPECT_EQ(removeErrorEllipse(tracks, block.cameras, 50.0, lines.logger), 0.0);
  EXPECT_EQ(tracks.size(), 3u);
  EXPECT_EQ(lines.info, std::vector<std::string>{"Remove error ellipse 3 -> 3"});
  PointTrackVector empty;
  Lines quiet;
  EXPECT_EQ(removeErrorEllipse(empty, block.cameras, 50.0, quiet.logger), 0.0);
  EXPECT_TRUE(quiet.info.empty());
}

// The tie-point form measures a tie point as the track of its marks would be measured, and a
// tie point without a computable ellipse (one mark) counts as size 0 and stays.
TEST(TrackFilters, ErrorEllipseOfTiePoints) {
  synthetic::Block block = calibratedBlock();
  PointTrackVector tracks;
  IntersectionTrackVector itps;
  for (int k = 0; k < 9; ++k) tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(10 + k, 3 - k, 0.5), {0, 1}));
  tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(7, 0, -3000), {0, 1}));
  tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(8, 1, 0), {0}));
  for (std::size_t i = 0; i < tracks.size(); ++i) itps.push_back(itpOf(tracks[i], "itp" + std::to_string(i)));
  for (std::size_t i = 0; i + 1 < tracks.size(); ++i) {
    Eigen::Vector3d fromTrack, fromMarks;
    double trackVariance = 0.0, markVariance = 0.0;
    ASSERT_TRUE(trackUncertainty(block.cameras, tracks[i], fromTrack, trackVariance));
    ASSERT_TRUE(computeErrorEllipse(block.cameras, itps[i], fromMarks, markVariance));
    EXPECT_EQ(fromMarks, fromTrack) << i;
    EXPECT_EQ(markVariance, trackVariance) << i;
  }
  Eigen::Vector3d sigma;
  double variance = 0.0;
  EXPECT_FALSE(computeErrorEllipse(block.cameras, itps.back(), sigma, variance));

  Lines lines;
  removeTracksErrorEllipse(itps, block.cameras, 50.0, lines.logger);
  std::vector<std::string> names;
  for (const ImageMarkSet& itp : itps) names.push_back(itp.name);
  EXPECT_EQ(names, (std::vector<std::string>{"itp0", "itp1", "itp2", "itp3", "itp4", "itp5", "itp6", "itp7", "itp8",
                                             "itp10"}));
  EXPECT_EQ(lines.info, std::vector<std::string>{"Remove error ellipse 11 -> 10"});
  ASSERT_EQ(lines.debug.size(), 11u);
  EXPECT_EQ(lines.debug.back().rfind("ITP itp10 error ellipse 0, median ", 0), 0u) << lines.debug.back();

  IntersectionTrackVector empty;
  Lines quiet;
  removeTracksErrorEllipse(empty, block.cameras, 50.0, quiet.logger);
  EXPECT_TRUE(quiet.info.empty());

  // Tie points seen in one photo each: no ellipse to take a median of, the filter is passed over,
  // the tie points stay as they are and the count line says so.
  IntersectionTrackVector single{itpOf(tracks.back(), "a"), itpOf(tracks.back(), "b")};
  Lines none;
  EXPECT_NO_THROW(removeTracksErrorEllipse(single, block.cameras, 10.0, none.logger));
  ASSERT_EQ(single.size(), 2u);
  EXPECT_EQ(single[0].name, "a");
  EXPECT_EQ(single[1].name, "b");
  EXPECT_EQ(none.info, std::vector<std::string>{"Remove error ellipse 2 -> 2"});
  EXPECT_TRUE(none.debug.empty());
}

TEST(TrackFilters, VarianceAgainstCameraSpacing) {
  synthetic::Block block = calibratedBlock();
  // Ground points are determined to centimetres, far below the 13.6 m spacing: all stay.
  PointTrackVector tracks;
  for (int k = 0; k < 8; ++k) tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(5 + k, 1, 0), {0, 1, 2}));
  Lines lines;
  EXPECT_EQ(removeTracksVariance(block.cameras, tracks, lines.logger), 0.0);
  EXPECT_TRUE(lines.info.empty());
  // Points kilometres up: most would go, and removing more than three quarters is refused.
  PointTrackVector poor = tracks;
  for (int k = 0; k < 40; ++k) poor.push_back(synthetic::trackOf(block, Eigen::Vector3d(13, k, -5000), {0, 1}));
  Lines refused;
  EXPECT_EQ(removeTracksVariance(block.cameras, poor, refused.logger), 0.0);
  EXPECT_EQ(poor.size(), 48u);
  EXPECT_EQ(refused.warning, std::vector<std::string>{"Remove tracks variance would remove too many tracks"});
  // With a quarter good, the rest goes.
  PointTrackVector quarter(tracks.begin(), tracks.end());
  for (int k = 0; k < 24; ++k) quarter.push_back(synthetic::trackOf(block, Eigen::Vector3d(13, k, -5000), {0, 1}));
  Lines removed;
  EXPECT_NEAR(removeTracksVariance(block.cameras, quarter, removed.logger), 0.75, 1e-12);
  EXPECT_EQ(quarter.size(), 8u);
  EXPECT_EQ(removed.info, std::vector<std::string>{"Remove tracks variance 24 removed from 32"});
}

TEST(TrackFilters, BaselineCountsEveryObservationOfAnImageOutsideARig) {
  synthetic::Block block = calibratedBlock();
  // Two marks in image 0 and one in image 1: outside a rig both marks of image 0 are cameras of
  // the spread, which then centres at a third of the way from image 0 to image 1.
  PointTrackVector tracks{synthetic::trackOf(block, Eigen::Vector3d(8, 1, 0), {0, 0, 1})};
  Eigen::Vector3d sigma;
  double variance = 0;
  ASSERT_TRUE(trackUncertainty(block.cameras, tracks[0], sigma, variance));
  const Eigen::Vector3d p0 = block.cameras[0].camera->externals().position();
  const Eigen::Vector3d p1 = block.cameras[1].camera->externals().position();
  const Eigen::Vector3d mean = (2 * p0 + p1) / 3;
  const Eigen::Vector3d spread = (2 * (p0 - mean).cwiseAbs2() + (p1 - mean).cwiseAbs2()) / 3;
  double median = -1;
  Lines lines;
  EXPECT_EQ(removeTracksVarianceBaseline(block.cameras, tracks, lines.logger, 1e30, &median), 0.0);
  EXPECT_NEAR(median, spread.norm() / sigma.squaredNorm(), 1e-9 * median);
  // Folding the two marks into one camera would give the spread of a two-camera centre instead.
  const Eigen::Vector3d half = (p0 - p1).cwiseAbs2() / 4;
  EXPECT_GT(std::abs(median - half.norm() / sigma.squaredNorm()), 1e-3 * median);
  EXPECT_EQ(lines.info, std::vector<std::string>{"Remove tracks baseline 1 -> 1"});
}

TEST(TrackFilters, TiePointBaselineLogsEachTiePointAndFollowsTheTrackRule) {
  synthetic::Block block = calibratedBlock();
  // Ground points seen from three cameras stay; points kilometres up, seen from two, go.
  IntersectionTrackVector itps;
  for (int k = 0; k < 3; ++k)
    itps.push_back(itpOf(synthetic::trackOf(block, Eigen::Vector3d(6 + k, 1, 0), {0, 1, 2}), "near" + std::to_string(k)));
  itps.push_back(itpOf(synthetic::trackOf(block, Eigen::Vector3d(13, 2, -5000), {0, 1}), "far"));
  PointTrackVector tracks;
  for (const ImageMarkSet& itp : itps) tracks.push_back(marksAsTrack(itp));
  double trackMedian = -1;
  double itpMedian = -1;
  Lines trackLines;
  Lines itpLines;
  const double trackRemoved = removeTracksVarianceBaseline(block.cameras, tracks, trackLines.logger, 1.0, &trackMedian);
  EXPECT_NEAR(removeTracksVarianceBaseline(block.cameras, itps, itpLines.logger, 1.0, &itpMedian), 0.25, 1e-12);
  EXPECT_EQ(trackRemoved, 0.25);
  EXPECT_EQ(itpMedian, trackMedian);
  EXPECT_GT(itpMedian, 1.0);
  ASSERT_EQ(itps.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(itps[static_cast<std::size_t>(k)].name, "near" + std::to_string(k));
  EXPECT_EQ(itpLines.info, std::vector<std::string>{"Remove tracks baseline 4 -> 3"});
  // One line per tie point with its squared deviation over the camera spread: below the factor
  // for the kept ones, at or above it for the removed one.
  ASSERT_EQ(itpLines.debug.size(), 4u);
  const std::string names[] = {"near0", "near1", "near2", "far"};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string prefix = "ITP " + names[i] + " track baseline ";
    ASSERT_EQ(itpLines.debug[i].rfind(prefix, 0), 0u) << itpLines.debug[i];
    const double ratio = std::stod(itpLines.debug[i].substr(prefix.size()));
    if (i < 3) EXPECT_LT(ratio, 1.0);
    else EXPECT_GE(ratio, 1.0);
  }
  // The relative baselines with their median go to the trace channel, for both forms; the track
  // form has no names to log.
  ASSERT_EQ(itpLines.trace.size(), 1u);
  EXPECT_EQ(itpLines.trace[0].rfind("rel baseline [ ", 0), 0u) << itpLines.trace[0];
  const std::string median = " ] median ";
  const std::size_t at = itpLines.trace[0].find(median);
  ASSERT_NE(at, std::string::npos) << itpLines.trace[0];
  EXPECT_NEAR(std::stod(itpLines.trace[0].substr(at + median.size())), itpMedian, 1e-5 * itpMedian);
  EXPECT_TRUE(trackLines.debug.empty());
  EXPECT_EQ(trackLines.trace, itpLines.trace);

  // A tie point with one usable mark has no uncertainty and goes; an empty container removes
  // nothing, says so and gives a median of 0.
  IntersectionTrackVector single{itpOf(synthetic::trackOf(block, Eigen::Vector3d(8, 1, 0), {0, 0}), "one")};
  Lines singleLines;
  EXPECT_EQ(removeTracksVarianceBaseline(block.cameras, single, singleLines.logger, 1.0, nullptr), 1.0);
  EXPECT_TRUE(single.empty());
  IntersectionTrackVector none;
  Lines quiet;
  double noMedian = -1;
  EXPECT_EQ(removeTracksVarianceBaseline(block.cameras, none, quiet.logger, 1.0, &noMedian), 0.0);
  EXPECT_EQ(noMedian, 0.0);
  EXPECT_EQ(quiet.info, std::vector<std::string>{"Remove tracks baseline 0 -> 0"});
  EXPECT_TRUE(quiet.debug.empty() && quiet.trace.empty());
}

TEST(TrackFilters, TiePointFormsOfTheTrackFiltersKeepTheTrackResults) {
  synthetic::Block block = calibratedBlock();
  IntersectionTrackVector itps;
  for (int k = 0; k < 12; ++k)
    itps.push_back(itpOf(synthetic::trackOf(block, Eigen::Vector3d(6 + 0.5 * k, 1, 0), {0, 1, 2}), "t" + std::to_string(k)));
  // t1 keeps two good marks of three; t2 is left with one; t3 has a large error; t4 is far off
  // in image 2 and keeps two marks; t5 is very far from the cameras.
  itps[1].mark(0).inlier = 0.2;
  itps[2].mark(0).inlier = 0.2;
  itps[2].mark(1).inlier = 0.2;
  for (ImageMarkSet& itp : itps) itp.score = 1.0;
  itps[3].score = 9.0;
  itps[4].mark(2).pixel += Eigen::Vector2d(40, 0);
  itps[5] = itpOf(synthetic::trackOf(block, Eigen::Vector3d(8, 1, -5000), {0, 1}), "t5");
  itps[5].score = 1.0;
  const auto asTracks = [](const IntersectionTrackVector& from) {
    PointTrackVector tracks;
    for (const ImageMarkSet& itp : from) {
      tracks.push_back(marksAsTrack(itp));
      tracks.back().error = itp.score;
    }
    return tracks;
  };
  const LoggerCallbacks silent;
  const struct {
    const char* name;
    std::function<double(PointTrackVector&)> onTracks;
    std::function<double(IntersectionTrackVector&)> onItps;
    std::vector<std::string> kept;
  } cases[] = {
      {"weight", [&](PointTrackVector& t) { return removeTracksByWeight(t, silent, 0.5); },
       [&](IntersectionTrackVector& t) { return removeTracksByWeight(t, silent, 0.5); },
       {"t0", "t1", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10", "t11"}},
      {"projection", [&](PointTrackVector& t) { return removeProjectionsByError(block.cameras, t, silent, 10.0); },
       [&](IntersectionTrackVector& t) { return removeProjectionsByError(block.cameras, t, silent, 10.0); },
       {"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9", "t10", "t11"}},
      {"error", [&](PointTrackVector& t) { return removeTracksByError(t, 5.0, silent); },
       [&](IntersectionTrackVector& t) { return removeTracksByError(t, 5.0, silent); },
       {"t0", "t1", "t2", "t4", "t5", "t6", "t7", "t8", "t9", "t10", "t11"}},
      {"distance",
       [&](PointTrackVector& t) {
         auto medians = computeTrackDistanceMedians(t, block.cameras, silent);
         for (auto& entry : medians) entry.second *= 100.0;
         return removeTracksDist(t, block.cameras, medians, silent);
       },
       [&](IntersectionTrackVector& t) {
         auto medians = computeTrackDistanceMedians(t, block.cameras, silent);
         for (auto& entry : medians) entry.second *= 100.0;
         return removeTracksDist(t, block.cameras, medians, silent);
       },
       {"t0", "t1", "t2", "t3", "t4", "t6", "t7", "t8", "t9", "t10", "t11"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PointTrackVector tracks = asTracks(itps);
    IntersectionTrackVector copy = itps;
    const double trackFraction = c.onTracks(tracks);
    EXPECT_EQ(c.onItps(copy), trackFraction);
    std::vector<std::string> kept;
    for (const ImageMarkSet& itp : copy) kept.push_back(itp.name);
    EXPECT_EQ(kept, c.kept);
    ASSERT_EQ(tracks.size(), copy.size());
    for (std::size_t i = 0; i < copy.size(); ++i) EXPECT_EQ(copy[i].size(), tracks[i].observations.size());
  }
}

TEST(TrackFilters, CamerasWithFewTracksLoseTheirCalibration) {
  synthetic::Block block = calibratedBlock();
  PointTrackVector tracks;
  for (int k = 0; k < 25; ++k) tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(8 + 0.2 * k, 1, 0), {0, 1}));
  tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(14, 1, 0), {0, 1, 2}));
  tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(20, 1, 0), {1, 2}));
  // Outside the mask image 2 keeps its calibration.
  PointTrackVector copy = tracks;
  Lines masked;
  EXPECT_EQ(filterCameraTracks(block.cameras, copy, 20, true, masked.logger, {true, true, false}), 0.0);
  EXPECT_TRUE(block.cameras[2].calibrated);
  EXPECT_EQ(copy.size(), tracks.size());
  Lines lines;
  EXPECT_DOUBLE_EQ(filterCameraTracks(block.cameras, tracks, 20, true, lines.logger), 1.0 / 27.0);
  EXPECT_FALSE(block.cameras[2].calibrated);
  EXPECT_EQ(std::vector<std::string>(lines.info.begin(), lines.info.begin() + 4),
            (std::vector<std::string>{"Filter camera tracks: 3 of 3 cameras calibrated",
                                      block.cameras[2].fileName() + " uncalibrated: only 2 tracks",
                                      "Filter camera tracks: 1 calibrated cameras removed, 2 remaining",
                                      "Filter camera tracks: 1 tracks removed, 26 remaining"}));
  EXPECT_EQ(tracks.size(), 26u);  // the {1, 2} track is left with one observation and goes
  for (const PointTrack& track : tracks) EXPECT_FALSE(track.hasObservationInImage(2));
  // Length filter.
  tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(9, 1, 0), {0}));
  removeShortTracks(tracks, lines.logger);
  EXPECT_EQ(tracks.size(), 26u);
  EXPECT_EQ(lines.info.back(), "Remove tracks size: 1 removed from 27");
}

TEST(TrackFilters, LengthFilterReturnsTheRemovedFraction) {
  synthetic::Block block = calibratedBlock();
  const struct {
    std::vector<std::vector<int32_t>> tracks;  // the images of each track
    double fraction;
    std::size_t lines;
  } cases[] = {{{}, 0.0, 0}, {{{0, 1}, {1, 2}}, 0.0, 0}, {{{0, 1}, {0}, {1, 2}, {2}}, 0.5, 1}, {{{0}}, 1.0, 1}};
  for (const auto& c : cases) {
    PointTrackVector tracks;
    for (const auto& images : c.tracks)
      tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(10, 1, 0), images));
    Lines lines;
    EXPECT_DOUBLE_EQ(removeTracksBySize(tracks, 1, lines.logger), c.fraction);
    EXPECT_EQ(lines.info.size(), c.lines);
    for (const PointTrack& track : tracks) EXPECT_GE(track.observations.size(), 2u);
  }
}

TEST(TrackFilters, TracksWithinOneRigStationGo) {
  // Two captures of a two-camera rig (images 0+1, 2+3) and a camera outside any rig (4).
  synthetic::Block block = synthetic::makeBlock(5, 1, 0);
  for (std::size_t c = 0; c < 2; ++c)
    for (std::size_t k = 0; k < 2; ++k) {
      CameraImage& image = block.cameras[2 * c + k];
      image.rigIndex = 0;
      image.rigCameraIndex = k == 0 ? -1 : 0;
      image.rigReferenceImage = static_cast<int64_t>(2 * c);
    }
  const auto track = [](std::vector<int32_t> images) {
    PointTrack t;
    for (const int32_t i : images) {
      PointTrackObservation o;
      o.imageIndex = i;
      t.observations.push_back(o);
    }
    return t;
  };
  // A kept track's observations name the reference image of their capture.
  const struct {
    std::vector<int32_t> images;
    bool kept;
    std::vector<int32_t> after;
  } cases[] = {{{0, 1}, false, {}},         {{2, 3}, false, {}}, {{1, 0}, false, {}},
               {{}, false, {}},             {{0, 2}, true, {0, 2}}, {{1, 3}, true, {0, 2}},
               {{0, 1, 4}, true, {0, 0, 4}}, {{4}, false, {}},   {{3, 4}, true, {2, 4}}};
  PointTrackVector tracks;
  for (const auto& c : cases) tracks.push_back(track(c.images));
  Lines lines;
  tracks.removeTracksRig(block.cameras, lines.logger);
  std::size_t next = 0;
  for (const auto& c : cases) {
    if (!c.kept) continue;
    ASSERT_LT(next, tracks.size());
    std::vector<int32_t> images;
    for (const PointTrackObservation& o : tracks[next].observations) images.push_back(o.imageIndex);
    EXPECT_EQ(images, c.after);
    ++next;
  }
  EXPECT_EQ(next, tracks.size());
  EXPECT_EQ(lines.info.back(), "Remove tracks Rig 5 removed from 9");
}

// The consistency step judges shared features, not single residuals: an observation 20 px off
// stays, a copy of a track (the same features) goes, two halves sharing a feature become one
// track, the order stays and the ids become the positions; the same result and text at one and
// eight threads.
TEST(TrackFilters, ConsistentTracksRemoveCopiesAndKeepFarObservations) {
  synthetic::Block block = calibratedBlock();
  const auto make = [&] {
    PointTrackVector tracks;
    for (int k = 0; k < 2000; ++k) {
      PointTrack track = synthetic::trackOf(block, Eigen::Vector3d(8 + 0.002 * k, 1 - 0.001 * k, 0.5), {2, 0, 1});
      for (int j = 0; j < 3; ++j) track.observations[static_cast<std::size_t>(j)].featureId = 3 * k + j;
      track.id = 5000 - k;
      if (k % 7 == 3) track.observations[2].pixel.x() += 20.0;
      if (k % 13 == 7 && k % 7 != 3) {  // two halves sharing a feature merge again
        PointTrack second = track;
        track.observations.pop_back();
        second.observations.erase(second.observations.begin());
        tracks.push_back(track);
        tracks.push_back(second);
        continue;
      }
      tracks.push_back(track);
      if (k % 11 == 5) tracks.push_back(track);  // the copy goes
    }
    return tracks;
  };
  std::vector<std::string> logs[2];
  PointTrackVector results[2];
  const int threads[2] = {1, 8};
  for (int run = 0; run < 2; ++run) {
    Lines lines;
    results[run] = make();
    const int saved = omp_get_max_threads();
    omp_set_num_threads(threads[run]);
    results[run].computeConsistentTracks(block.cameras, 2.5, lines.logger);
    omp_set_num_threads(saved);
    logs[run] = lines.info;
  }
  const PointTrackVector& tracks = results[0];
  ASSERT_EQ(tracks.size(), 2000u);
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    const PointTrack& track = tracks[t];
    ASSERT_EQ(track.observations.size(), 3u);
    EXPECT_EQ(track.observations[0].imageIndex, 0);  // sorted by image
    EXPECT_EQ(track.observations[1].featureId, static_cast<int32_t>(3 * t + 2));
    EXPECT_EQ(track.id, static_cast<int32_t>(t));
  }
  std::size_t splits = 0, copies = 0;
  for (int k = 0; k < 2000; ++k) {
    const bool split = k % 13 == 7 && k % 7 != 3;
    splits += split;
    copies += !split && k % 11 == 5;
  }
  ASSERT_GE(logs[0].size(), 5u);
  EXPECT_EQ(logs[0][0], "Compute consistent tracks with error 2.5");
  EXPECT_EQ(logs[0][1].rfind("Statistics before consistent tracks error: ", 0), 0u) << logs[0][1];
  EXPECT_NE(logs[0][1].find(" nrProjections: " + std::to_string(3 * (2000 + copies) + splits) + " nrTracks " +
                            std::to_string(2000 + copies + splits)),
            std::string::npos)
      << logs[0][1];
  EXPECT_EQ(logs[0].back().rfind("Statistics after remove inconsistent tracks nrTracks [with size]: 2000 [3] ", 0), 0u)
      << logs[0].back();
  EXPECT_EQ(logs[0], logs[1]);
  ASSERT_EQ(results[1].size(), tracks.size());
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    EXPECT_EQ(results[1][t].error, tracks[t].error);
    EXPECT_EQ(results[1][t].position, tracks[t].position);
    ASSERT_EQ(results[1][t].observations.size(), 3u);
    EXPECT_EQ(results[1][t].observations[2].pixel, tracks[t].observations[2].pixel);
  }
}

// A rig secondary whose reference has too few tracks loses its calibration with the reference:
// with rig handling it is judged with its reference, without it its own tracks would keep it but
// a capture whose reference went takes its secondaries along.
TEST(TrackFilters, RigSecondaryFollowsItsWeakReference) {
  for (const bool allRigsStandard : {true, false}) {
    synthetic::Block block = calibratedBlock();
    // Images 0 (reference) and 1 (secondary) are one capture of a two-camera rig; 2 stands alone.
    for (std::size_t k = 0; k < 2; ++k) {
      block.cameras[k].rigIndex = 0;
      block.cameras[k].rigCameraIndex = k == 0 ? -1 : 0;
      block.cameras[k].rigReferenceImage = 0;
    }
    PointTrackVector tracks;
    for (int k = 0; k < 25; ++k) tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(8 + 0.2 * k, 1, 0), {1, 2}));
    tracks.push_back(synthetic::trackOf(block, Eigen::Vector3d(14, 1, 0), {0, 1, 2}));
    Lines lines;
    filterCameraTracks(block.cameras, tracks, 20, allRigsStandard, lines.logger);
    EXPECT_FALSE(block.cameras[0].calibrated) << allRigsStandard;
    EXPECT_FALSE(block.cameras[1].calibrated) << allRigsStandard;
    EXPECT_TRUE(block.cameras[2].calibrated) << allRigsStandard;
    // Only the reference is judged weak; the secondary follows it.
    EXPECT_EQ(lines.info[1], block.cameras[0].fileName() + " uncalibrated: only 1 tracks") << allRigsStandard;
    EXPECT_EQ(lines.info[2], "Filter camera tracks: 2 calibrated cameras removed, 1 remaining") << allRigsStandard;
    EXPECT_TRUE(tracks.empty()) << allRigsStandard;
  }
}
