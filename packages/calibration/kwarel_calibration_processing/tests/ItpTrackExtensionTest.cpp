/*
 * Exercises the extension of ITP tracks into further calibrated images, from whole runs down to
 * single steps. The whole runs write synthetic photos to a temporary directory, pass them with
 * hand-made junction graphs to extendItpTracks, and check the marks that it appends in place. The
 * step tests call the collecting, merging, converting, logging and image reading functions
 * directly on small inputs whose results can be worked out by hand. Log texts are part of the
 * checked behaviour, so changing a message or its number format breaks tests here.
 */
#include <gtest/gtest.h>

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <bit>
#include <iomanip>
#include <sstream>
#include <mutex>
#include <stdexcept>

#include "../src/ItpExtensionSettings.h"
#include "SyntheticScene.h"
#include "kwarel_calibration_processing/ItpTrackExtension.h"
#include "testing/TempDir.h"

using namespace kwarel::calibration;
using kwarel::tpautomarking::testing::makeScene;
using kwarel::tpautomarking::testing::SyntheticScene;
namespace tp = kwarel::tpautomarking;

namespace {

// Records log lines with their level. Both members are shared pointers, so copies of this struct
// and the callbacks made from it write to one common list under one lock.
struct Lines {
  std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();
  std::shared_ptr<std::vector<std::pair<int, std::string>>> lines =
      std::make_shared<std::vector<std::pair<int, std::string>>>();

  LoggerCallbacks callbacks() const {
    LoggerCallbacks c;
    // The outer lambda uses `this` just while callbacks() runs. The returned inner lambdas hold
    // their own copies of the two pointers, so they stay valid even if the Lines object is
    // destroyed first.
    auto sink = [this](int level) {
      return [l = lock, s = lines, level](const std::string& text) {
        std::lock_guard<std::mutex> guard(*l);
        s->emplace_back(level, text);
      };
    };
    c.debug = sink(10);
    c.info = sink(20);
    c.warning = sink(30);
    c.error = sink(40);
    return c;
  }
  // Reads the list without taking the lock, so call it, and has(), after the code that logs has
  // returned.
  std::vector<std::string> at(int level) const {
    std::vector<std::string> found;
    for (const auto& [l, text] : *lines)
      if (l == level) found.push_back(text);
    return found;
  }
  // Compares the full text of a line, not a part of it.
  bool has(int level, const std::string& text) const {
    const auto all = at(level);
    return std::find(all.begin(), all.end(), text) != all.end();
  }
};

ImageMark markAt(int32_t image, const Eigen::Vector2d& pixel, int32_t feature) {
  ImageMark mark;
  mark.imageIndex = image;
  mark.pixel = pixel;
  mark.featureId = feature;
  return mark;
}

// Marks are added in the given order, which lets the tests address them by index, with mark(0)
// being the first one passed.
ImageMarkSet itpWith(const std::string& name, const Eigen::Vector3d& position, bool valid,
                     const std::vector<ImageMark>& marks) {
  ImageMarkSet itp;
  itp.name = name;
  itp.position = position;
  itp.setValid(valid ? 1 : 0);
  for (const ImageMark& mark : marks) itp.addMark(mark);
  return itp;
}

// The synthetic ground scene's photos written as PNG files, one calibrated image per camera,
// and a last image that is not calibrated.
struct PhotoScene {
  // `dir` is declared before the members filled here, so it exists when the PNG paths are built.
  // The images store paths and not pixels, so the PhotoScene has to outlive any call that reads
  // the photos.
  explicit PhotoScene(int cameraCount) : scene(makeScene(cameraCount)) {
    for (std::size_t c = 0; c < scene.cameras.size(); ++c) {
      const std::string path = (dir / ("photo_" + std::to_string(c) + ".png")).string();
      cv::imwrite(path, scene.images[c]);
      CameraImage image(path, kwarel::CalibCamera(scene.cameras[c]), 3.0, 6.0, OpkPrior(), 0.0, true);
      image.status = Enabled;
      image.calibrated = true;
      images.images.push_back(image);
    }
    // A copy of the last camera's image, with the same path and camera, so the calibrated flag
    // alone keeps it out of the search. It sits at index cameraCount, one past the real cameras.
    CameraImage outside = images.images.back();
    outside.calibrated = false;
    images.images.push_back(outside);
    // Taken after the uncalibrated image is appended, so that the list is drawn from the complete
    // set of images.
    calibrated = images.calibratedIndices();
    kwarel::ioimage::converters::PixelRangeAndWeightsConfig config;
    config.weights = {0.2126, 0.7152, 0.0722};
    for (const CameraImage& image : images.images) ranges[image.sensorId()] = config;
  }

  Eigen::Vector2d project(std::size_t camera, const Eigen::Vector3d& point) const {
    return scene.project(camera, point);
  }

  // Junctions 0.4, -0.3 px off the truth in the cameras from `first` on, three strong segments each.
  ImageSegmentGraphs junctionsNearTruth(const std::vector<Eigen::Vector3d>& points, std::size_t first) const {
    // Graphs are keyed by the camera's imageId, whereas `first` and `c` are positions in the
    // camera list. Cameras before `first` get no graph at all.
    ImageSegmentGraphs graphs;
    for (std::size_t c = first; c < scene.cameras.size(); ++c) {
      SegmentGraph& graph = graphs[scene.cameras[c].imageId];
      for (const Eigen::Vector3d& point : points) {
        const Eigen::Vector2d at = project(c, point) + kOffset;
        // The size before the push is the index that the centre junction is about to get.
        const uint64_t centre = graph.junctions.size();
        graph.junctions.push_back({static_cast<float>(at.x()), static_cast<float>(at.y()), 0.9F});
        for (const auto& [dx, dy] : {std::pair{30.0, 0.0}, {0.0, 30.0}, {-25.0, -25.0}}) {
          // The segment goes in before its outer junction, so junctions.size() is already that
          // junction's future index. For the first point the centre is 0 and the ends are 1, 2 and
          // 3; for the second the centre is 4 and the ends are 5, 6 and 7.
          graph.segments.push_back({centre, graph.junctions.size(), 0.95F});
          graph.junctions.push_back({static_cast<float>(at.x() + dx), static_cast<float>(at.y() + dy), 0.5F});
        }
      }
    }
    return graphs;
  }

  // The shift is 0.5 px long, far more than the 1e-3 px tolerance used below. A mark left at the
  // plain projection would therefore fail the check, and one moved onto the junction passes.
  static inline const Eigen::Vector2d kOffset{0.4, -0.3};
  tillora::testing::TempDir dir;
  SyntheticScene scene;
  CameraImageVector images;
  std::vector<std::size_t> calibrated;
  SensorPixelRanges ranges;
};

const std::vector<Eigen::Vector3d> kGround{{0.0, 0.0, 0.0}, {3.0, -5.0, 0.0}, {-4.0, 6.0, 0.0}};

}  // namespace

// Three ITPs are marked in cameras 0 and 1 while junctions exist from camera 2 on, so new marks
// may appear in images 2 to 5. Image 6 is the uncalibrated copy.
TEST(ItpTrackExtension, FindsValidItpsInFurtherCalibratedImages) {
  PhotoScene photos(6);
  const std::size_t outside = photos.images.size() - 1;
  IntersectionTrackVector itps;
  for (std::size_t i = 0; i < kGround.size(); ++i) {
    itps.push_back(itpWith("itp" + std::to_string(i), kGround[i], true,
                           {markAt(0, photos.project(0, kGround[i]), 7 + static_cast<int32_t>(i)),
                            markAt(1, photos.project(1, kGround[i]), 3)}));
  }
  // The first ITP is also marked in the image that is not calibrated: the mark stays, unsearched.
  itps[0].addMark(markAt(static_cast<int32_t>(outside), {5.0, 5.0}, 99));
  // An ITP without a valid 3-D point is not extended, but its feature number in image 3 counts.
  const Eigen::Vector3d elsewhere(6.0, 3.0, 0.0);
  itps.push_back(itpWith("untriangulated", elsewhere, false,
                         {markAt(0, photos.project(0, elsewhere), 1), markAt(3, photos.project(3, elsewhere), 41)}));
  // extendItpTracks changes the list in place, so the old marks have to be saved for the
  // comparison.
  const IntersectionTrackVector before = itps;

  Lines log;
  extendItpTracks(photos.images, photos.calibrated, photos.junctionsNearTruth(kGround, 2), itps, 0, 2, photos.ranges,
                  log.callbacks());

  EXPECT_TRUE(log.has(20, "Extending ITP tracks for 6 calibrated cameras"));
  // rfind with start position 0 tests for a prefix. Other warnings are tolerated; just the one
  // that reports a failed run is rejected.
  for (const std::string& warning : log.at(30)) EXPECT_EQ(warning.rfind("Failed to extend", 0), std::string::npos) << warning;
  ASSERT_EQ(itps.size(), before.size());
  EXPECT_EQ(itps[3].size(), 2u);
  EXPECT_EQ(itps[0].mark(2).imageIndex, static_cast<int32_t>(outside));
  EXPECT_EQ(itps[0].mark(2).featureId, 99);

  // Filled in ITP list order, so each vector holds the new numbers of one image in the order in
  // which they are expected to be handed out.
  std::map<int32_t, std::vector<int32_t>> numbersByImage;
  std::size_t added = 0;
  for (std::size_t i = 0; i < kGround.size(); ++i) {
    const ImageMarkSet& itp = itps[i];
    const std::size_t old = before[i].size();
    for (std::size_t m = 0; m < old; ++m) EXPECT_EQ(itp.mark(m).pixel, before[i].mark(m).pixel);
    // New marks are appended behind the old ones, so indices from `old` on are exactly the
    // additions.
    for (std::size_t m = old; m < itp.size(); ++m) {
      const ImageMark& mark = itp.mark(m);
      ASSERT_GE(mark.imageIndex, 2);
      ASSERT_LT(mark.imageIndex, static_cast<int32_t>(outside));
      const auto camera = static_cast<std::size_t>(mark.imageIndex);
      // The graph stores junctions as float, so the expected pixel goes through the same rounding
      // before it is compared in double.
      const Eigen::Vector2d junction = (photos.project(camera, kGround[i]) + PhotoScene::kOffset).cast<float>().cast<double>();
      EXPECT_LT((mark.pixel - junction).norm(), 1e-3) << itp.name << " in image " << camera;
      EXPECT_EQ(mark.scale, 2.0);
      EXPECT_EQ(mark.inlier, 1.0);
      // One point for each of the three segments that meet at the junction.
      EXPECT_EQ(mark.points.size(), 3u);
      Eigen::Vector3d ray;
      ASSERT_TRUE(photos.images.images[camera].camera->pixelToRay(mark.pixel, ray));
      EXPECT_LT((mark.ray - ray).norm(), 1e-12);
      numbersByImage[mark.imageIndex].push_back(mark.featureId);
      ++added;
    }
    std::ostringstream ratio;
    // Precision 2 means two significant digits, not two decimals: 7 marks from 3 gives "2.3", and
    // 6 from 2 gives "3".
    ratio << std::setprecision(2) << static_cast<double>(itp.size()) / static_cast<double>(old);
    EXPECT_TRUE(log.has(20, "Extended ITP \"" + itp.name + "\": size from " + std::to_string(old) + " to " +
                                std::to_string(itp.size()) + " (" + ratio.str() + ")"));
  }
  EXPECT_GE(added, 3u * 3u);  // most of the four further cameras of each point
  // Numbers run on from the largest already used in each image: 41 in image 3, none elsewhere.
  for (const auto& [image, numbers] : numbersByImage) {
    const int32_t first = image == 3 ? 42 : 1;
    // Numbers must be consecutive across the ITPs: if all three gain a mark in image 3, they get
    // 42, 43 and 44.
    for (std::size_t k = 0; k < numbers.size(); ++k) EXPECT_EQ(numbers[k], first + static_cast<int32_t>(k)) << image;
  }
  // The summary contains measured times, so just its fixed parts can be compared.
  const auto info = log.at(20);
  EXPECT_TRUE(std::any_of(info.begin(), info.end(), [](const std::string& line) {
    return line.rfind("Extending ITP tracks at average rate of ", 0) == 0 && line.find(" for 6 cameras took ") != std::string::npos &&
           line.find(" (ms/ext match)") != std::string::npos;
  }));
}

// With no graphs or no ITPs the call has to return before its first log line, so even the opening
// info message must be missing.
TEST(ItpTrackExtension, NothingWithoutSegmentGraphsOrItps) {
  PhotoScene photos(3);
  IntersectionTrackVector itps{itpWith("a", kGround[0], true,
                                       {markAt(0, photos.project(0, kGround[0]), 1), markAt(1, photos.project(1, kGround[0]), 1)})};
  Lines log;
  extendItpTracks(photos.images, photos.calibrated, {}, itps, 0, 1, photos.ranges, log.callbacks());
  IntersectionTrackVector none;
  extendItpTracks(photos.images, photos.calibrated, photos.junctionsNearTruth(kGround, 2), none, 0, 1, photos.ranges,
                  log.callbacks());
  EXPECT_TRUE(log.lines->empty());
  EXPECT_EQ(itps[0].size(), 2u);
}

// A failure inside the search must not escape as an exception. It ends as one warning, with the
// ITP keeping its two marks.
TEST(ItpTrackExtension, FailedSearchLogsOneWarningAndChangesNothing) {
  PhotoScene photos(4);
  const auto graphs = photos.junctionsNearTruth(kGround, 2);
  const auto make = [&] {
    return IntersectionTrackVector{itpWith(
        "a", kGround[0], true, {markAt(0, photos.project(0, kGround[0]), 1), markAt(1, photos.project(1, kGround[0]), 1)})};
  };
  struct Case {
    const char* what;
    // Damages one input just before the run. Each case gets a fresh scene and fresh ITPs, so the
    // damage does not carry over to the next one.
    std::function<void(PhotoScene&, IntersectionTrackVector&)> spoil;
    std::string message;
  };
  // The first two cases throw from within the image provider, and both are reported with the same
  // general text, so the message does not tell which image or sensor was at fault.
  const std::vector<Case> cases{
      {"sensor without pixel range", [](PhotoScene& p, IntersectionTrackVector&) { p.ranges.clear(); },
       "caught exception from callback"},
      {"unreadable photo", [](PhotoScene& p, IntersectionTrackVector&) { p.images.images[2].path += ".missing"; },
       "caught exception from callback"},
      {"no valid ITP", [](PhotoScene&, IntersectionTrackVector& itps) { itps[0].setValid(0); }, "No input Tie Points"},
  };
  for (const Case& c : cases) {
    PhotoScene spoiled(4);
    IntersectionTrackVector itps = make();
    c.spoil(spoiled, itps);
    Lines log;
    extendItpTracks(spoiled.images, spoiled.calibrated, graphs, itps, 0, 2, spoiled.ranges, log.callbacks());
    // Counts just the warnings with the failure prefix, so unrelated warnings do not disturb the
    // check for exactly one.
    std::vector<std::string> failures;
    for (const std::string& warning : log.at(30))
      if (warning.rfind("Failed to extend ITP tracks with error: ", 0) == 0) failures.push_back(warning);
    ASSERT_EQ(failures.size(), 1u) << c.what;
    EXPECT_EQ(failures.front(), "Failed to extend ITP tracks with error: " + c.message) << c.what;
    EXPECT_EQ(itps[0].size(), 2u) << c.what;
  }
}

// Marks in image 9 are dropped because the map has no entry for it. "b" is left out as invalid,
// and "c" because its sole mark is in image 9, so one ITP remains.
TEST(ItpTrackExtension, CollectsMarksOfValidItpsInCalibratedImages) {
  IntersectionTrackVector itps{
      itpWith("a", {1, 2, 3}, true, {markAt(4, {10, 20}, 1), markAt(9, {11, 21}, 2), markAt(6, {12, 22}, 3)}),
      itpWith("b", {4, 5, 6}, false, {markAt(4, {30, 40}, 1), markAt(6, {31, 41}, 2)}),
      itpWith("c", {7, 8, 9}, true, {markAt(9, {50, 60}, 1)}),
  };
  // Mark 2 lies in image 6, which is camera position 1, so these points must come back as the
  // segments of camera 1.
  itps[0].mark(2).points = {{1.0, 2.0}, {3.0, 4.0}};
  const CameraPositionMap cameraMap{{4, 0}, {6, 1}};  // image 9 is not calibrated
  const ItpImagePoints collected = collectItpImagePoints(itps, cameraMap);

  ASSERT_EQ(collected.points.size(), 1u);
  const tp::TiePointObservations& a = collected.points.at(0);
  ASSERT_EQ(a.size(), 2u);
  // Both observations are stored under the same key, the ITP's 3-D position.
  EXPECT_EQ(a.count(Eigen::Vector3d(1, 2, 3)), 2u);
  // The shared key cannot tell the observations apart, so they are sorted by camera here.
  std::map<uint64_t, tp::ImagePointWithSegments> byCamera;
  for (const auto& [point, observation] : a) byCamera[observation.cameraIndex] = observation;
  EXPECT_EQ(byCamera.at(0).pixel, Eigen::Vector2d(10, 20));
  EXPECT_EQ(byCamera.at(1).pixel, Eigen::Vector2d(12, 22));
  EXPECT_EQ(byCamera.at(1).segments, (std::vector<Eigen::Vector2d>{{1.0, 2.0}, {3.0, 4.0}}));
  // The set holds positions in the calibrated list, 0 and 1, and not the image indices 4 and 6.
  EXPECT_EQ(collected.cameraSets.at(0), (std::set<uint64_t>{0, 1}));
  EXPECT_EQ(collected.cameraSets.count(1), 0u);
  EXPECT_EQ(collected.cameraSets.count(2), 0u);
}

namespace {

// `camera` is a position in the calibrated list, the same numbering as in the camera sets.
tp::ImagePointWithSegments match(uint64_t camera, double x, double y, std::vector<Eigen::Vector2d> segments = {}) {
  return tp::ImagePointWithSegments{camera, Eigen::Vector2d(x, y), std::move(segments)};
}

// Four nadir images side by side, all calibrated.
struct SmallBlock {
  // No photos are written for these images, so the block suits merging, which works from marks and
  // cameras, but not a search that reads pixels.
  SmallBlock() {
    for (int c = 0; c < 4; ++c) {
      auto record = tp::testing::nadirCamera(8.0 * c, 0.0, 500 + c);
      CameraImage image("image" + std::to_string(c), kwarel::CalibCamera(record), 3.0, 6.0, OpkPrior(), 0.0, true);
      image.calibrated = true;
      images.images.push_back(image);
    }
    calibrated = images.calibratedIndices();
    // The inverse of `calibrated`: from image index back to list position. Both must be rebuilt
    // together when images are added.
    for (std::size_t p = 0; p < calibrated.size(); ++p) cameraMap[calibrated[p]] = p;
  }
  CameraImageVector images;
  std::vector<std::size_t> calibrated;
  CameraPositionMap cameraMap;
};

}  // namespace

TEST(ItpTrackExtension, MergeAddsNewCamerasWithFreshFeatureNumbers) {
  SmallBlock block;
  IntersectionTrackVector itps{
      itpWith("grows", {0, 0, 0}, true, {markAt(0, {100, 100}, 12), markAt(1, {110, 100}, 4)}),
      itpWith("other", {1, 1, 0}, true, {markAt(2, {200, 200}, 30), markAt(3, {210, 200}, 8)}),
  };
  // The cameras that already observe each ITP, keyed by the ITP's list index. Matches in these
  // cameras add no mark.
  ItpCameraSets sets{{0, {0, 1}}, {1, {2, 3}}};
  tp::MatchResults matches;
  // Own observations come back with score 1; a second, weaker match in camera 2 is dropped.
  matches[0] = {{1.0, match(0, 100, 100)}, {1.0, match(1, 110, 100)}, {0.9, match(2, 120, 101, {{130, 101}})},
                {0.8, match(3, 130, 102)}, {0.75, match(2, 160, 160)}};
  matches[1] = {{1.0, match(2, 200, 200)}, {0.95, match(0, 190, 200)}, {0.9, match(3, 999, 999)}};
  Lines log;
  // 120.0 is the elapsed time in milliseconds, passed in so that the rates in the summary can be
  // predicted.
  mergeExtendedItps(itps, matches, block.images, block.calibrated, block.cameraMap, sets, 120.0, log.callbacks());

  ASSERT_EQ(itps[0].size(), 4u);
  const ImageMark& inTwo = itps[0].mark(2);
  EXPECT_EQ(inTwo.imageIndex, 2);
  EXPECT_EQ(inTwo.pixel, Eigen::Vector2d(120, 101));
  EXPECT_EQ(inTwo.featureId, 31);  // image 2's largest number is 30
  EXPECT_EQ(inTwo.points.size(), 1u);
  EXPECT_EQ(inTwo.scale, 2.0);
  Eigen::Vector3d ray;
  ASSERT_TRUE(block.images.images[2].camera->pixelToRay(inTwo.pixel, ray));
  EXPECT_EQ(inTwo.ray, ray);
  EXPECT_EQ(itps[0].mark(3).imageIndex, 3);
  EXPECT_EQ(itps[0].mark(3).featureId, 9);
  // Camera 3 already observes the second ITP: its match is not added; camera 0 gets 13.
  ASSERT_EQ(itps[1].size(), 3u);
  EXPECT_EQ(itps[1].mark(2).imageIndex, 0);
  EXPECT_EQ(itps[1].mark(2).featureId, 13);
  EXPECT_TRUE(log.has(20, "Extended ITP \"grows\": size from 2 to 4 (2)"));
  EXPECT_TRUE(log.has(20, "Extended ITP \"other\": size from 2 to 3 (1.5)"));
  // The ratios 4/2 and 3/2 average 1.75. The 120 ms are divided by 4 cameras, by 2 extended ITPs
  // and by 3 added marks, which gives 30, 60 and 40.
  EXPECT_TRUE(log.has(20, "Extending ITP tracks at average rate of 1.75 for 4 cameras took 120 (ms) 30 (ms/cam) "
                          "60 (ms/ext itp) 40 (ms/ext match)"));
}

TEST(ItpTrackExtension, MergeLogsTwoToFiveAsTwoPointFive) {
  SmallBlock block;
  IntersectionTrackVector itps{itpWith("p", {0, 0, 0}, true, {markAt(0, {1, 1}, 1), markAt(1, {2, 2}, 1)})};
  // Has neither matches nor a camera set. It is there to use up number 1 in image 2.
  itps.push_back(itpWith("q", {0, 0, 0}, true, {markAt(2, {1, 1}, 1)}));
  // Images 4 and 5 are copies of image 3. The index list and the map were built for four images,
  // so they are renewed right after.
  for (int i = 0; i < 2; ++i) block.images.images.push_back(block.images.images[3]);
  block.calibrated = block.images.calibratedIndices();
  for (std::size_t p = 0; p < block.calibrated.size(); ++p) block.cameraMap[block.calibrated[p]] = p;
  tp::MatchResults matches;
  matches[0] = {{0.9, match(2, 5, 5)}, {0.8, match(4, 6, 6)}, {0.7, match(5, 7, 7)}};
  Lines log;
  mergeExtendedItps(itps, matches, block.images, block.calibrated, block.cameraMap, {{0, {0, 1}}}, 10.0,
                    log.callbacks());
  EXPECT_EQ(itps[0].size(), 5u);
  EXPECT_EQ(itps[0].mark(2).featureId, 2);  // image 2 holds number 1 of the other ITP
  // Image 4 holds no marks yet, so its numbering starts at 1.
  EXPECT_EQ(itps[0].mark(3).featureId, 1);
  EXPECT_TRUE(log.has(20, "Extended ITP \"p\": size from 2 to 5 (2.5)"));
}

// List positions become keys, so segment {1, 0} must still name junctions 1 and 0 in that order.
// An image with an empty graph keeps its entry.
TEST(ItpTrackExtension, SegmentGraphsKeyJunctionsAndSegmentsByListPosition) {
  ImageSegmentGraphs graphs;
  graphs[77].junctions = {{1.5F, 2.5F, 0.25F}, {3.0F, 4.0F, 0.75F}};
  graphs[77].segments = {{1, 0, 0.9F}};
  graphs[78] = {};
  const tp::SegmentGraphs converted = convertSegmentGraphs(graphs);
  ASSERT_EQ(converted.size(), 2u);
  const tp::SegmentGraph& graph = converted.at(77);
  ASSERT_EQ(graph.junctions.size(), 2u);
  EXPECT_EQ(graph.junctions.at(1).x, 3.0F);
  EXPECT_EQ(graph.junctions.at(1).y, 4.0F);
  // The junction's score travels as the raw bits of the float in `tag`; converting the number
  // instead of casting the bits would lose it.
  EXPECT_EQ(std::bit_cast<float>(graph.junctions.at(1).tag), 0.75F);
  ASSERT_EQ(graph.segments.size(), 1u);
  EXPECT_EQ(graph.segments.at(0).junctionA, 1u);
  EXPECT_EQ(graph.segments.at(0).junctionB, 0u);
  EXPECT_EQ(graph.segments.at(0).score, 0.9F);
  EXPECT_TRUE(converted.at(78).junctions.empty());
}

// Comparing the complete list also proves the order of the lines, and that reportProgress writes
// none.
TEST(ItpTrackExtension, ContextLogsThroughTheCalibrationLevelsAndIsNeverCancelled) {
  Lines log;
  const tp::ExecutionContext context = makeAutomarkingContext(log.callbacks());
  context.logDebug("d");
  context.logInfo("i");
  context.logWarning("w");
  context.logError("e");
  context.reportProgress(50);
  EXPECT_FALSE(context.cancelRequested());
  EXPECT_EQ(*log.lines, (std::vector<std::pair<int, std::string>>{{10, "d"}, {20, "i"}, {30, "w"}, {40, "e"}}));
  // Empty calibration callbacks drop the lines.
  const tp::ExecutionContext quiet = makeAutomarkingContext(LoggerCallbacks());
  EXPECT_NO_THROW(quiet.logWarning("w"));
}

// PNG is lossless, so the pixels read back can be compared exactly with the scene's images in
// memory.
TEST(ItpTrackExtension, ImageProviderReadsHalfOpenWindowsAsPackedRgb) {
  PhotoScene photos(3);
  const tp::ImageProvider provider = createImageRectProvider(photos.images, photos.calibrated, photos.ranges);
  const cv::Mat& photo = photos.scene.images[1];
  const auto packed = [&](int row, int col) {
    // OpenCV keeps channels in the order blue, green, red and is addressed by row first. The
    // packed value has red in bits 16 to 23 and blue in the lowest byte.
    const cv::Vec3b bgr = photo.at<cv::Vec3b>(row, col);
    return (uint32_t{bgr[2]} << 16) | (uint32_t{bgr[1]} << 8) | uint32_t{bgr[0]};
  };
  tp::PixelImage window;
  // Corners are given as (x, y), and the upper one is excluded: x from 100 to 129 gives 30
  // columns, and y from 40 to 59 gives 20 rows.
  provider(1, tp::PixelRect{Eigen::Vector2i(100, 40), Eigen::Vector2i(130, 60)}, window);
  ASSERT_EQ(window.rows(), 20);
  ASSERT_EQ(window.cols(), 30);
  // Samples rows 0, 7 and 14 and columns 0, 9, 18 and 27. The mask leaves the top byte out of the
  // comparison.
  for (int r = 0; r < 20; r += 7)
    for (int c = 0; c < 30; c += 9) EXPECT_EQ(window(r, c) & 0xffffffU, packed(40 + r, 100 + c)) << r << " " << c;
  tp::PixelImage whole;
  // Without a rectangle the provider returns the full photo.
  provider(1, std::nullopt, whole);
  ASSERT_EQ(whole.rows(), photo.rows);
  ASSERT_EQ(whole.cols(), photo.cols);
  EXPECT_EQ(whole(479, 639) & 0xffffffU, packed(479, 639));
  SensorPixelRanges none;
  // Creating a provider without pixel ranges succeeds; the exception comes when an image is
  // requested.
  const tp::ImageProvider unranged = createImageRectProvider(photos.images, photos.calibrated, none);
  EXPECT_THROW(unranged(0, std::nullopt, whole), std::out_of_range);
}

// Pins the settings by exact comparison, so any tuning has to be repeated here. The synthetic
// junctions are built with values to match: segments scored 0.95 against 0.8, three segments
// against a degree of 2, and a 0.5 px offset against a shift of 2.0.
TEST(ItpTrackExtension, SettingsOfAnExtensionRun) {
  const tp::Settings s = itpExtensionSettings();
  EXPECT_EQ(s.windowSize, 50);
  EXPECT_EQ(s.pyramidLevel, 1);
  EXPECT_EQ(s.patchSize, 11);
  EXPECT_EQ(s.nccRegularization, 0.015625);
  EXPECT_EQ(s.minScore, 0.7);
  EXPECT_EQ(s.maxViewAngle, 1.3962622222222223);
  EXPECT_EQ(s.maxShift, 16.0);
  EXPECT_EQ(s.minProjectedArea, 3.0);
  EXPECT_TRUE(s.refineMatches);
  EXPECT_EQ(s.strongSegmentScore, 0.8F);
  EXPECT_EQ(s.segmentScore, 0.4F);
  EXPECT_EQ(s.minJunctionDegree, 2);
  EXPECT_EQ(s.junctionRadius, 20.0F);
  EXPECT_EQ(s.minJunctionScore, 0.5);
  EXPECT_FALSE(s.filterIsolatedMatches);
  EXPECT_TRUE(s.forceJunctions);
  EXPECT_EQ(s.junctionMaxShift, 2.0);
  EXPECT_EQ(s.junctionMaxRotation, 0.1);
  EXPECT_EQ(s.maxProjectionDrift, 20.0);
  EXPECT_TRUE(s.preloadVisibleScenes);
  EXPECT_EQ(s.refinementMode, 1);
  EXPECT_FALSE(s.skipAfterMisses);
}
