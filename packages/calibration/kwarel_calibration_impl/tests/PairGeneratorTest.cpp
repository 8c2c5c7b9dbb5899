#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "BrightonPhotos.h"
#include "LogLines.h"
#include "PhotoPositions.h"
#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

// n enabled images on a line along x, `spacing` apart, heights 0, no orientation prior.
// A generator whose flag words and sensor list the tests read.
struct InspectableGenerator : PairGenerator {
  using PairGenerator::PairGenerator;
  using PairGenerator::flag;
  using PairGenerator::sensors;
};
struct InspectableHist : PairGeneratorHist {
  using PairGeneratorHist::PairGeneratorHist;
  using PairGenerator::flag;
};

struct Block {
  CameraImageVector images;
  HeightMap heights;
  PointTrackVector tracks;
  PointTrackControlVector controls;
  testlog::LogLines lines;  // the generator logs from its worker threads too
  LoggerCallbacks& logger = lines.logger;
  std::vector<std::string>& info = lines.info;
  std::vector<std::string>& debug = lines.debug;

  explicit Block(std::size_t n, double spacing = 10.0) {
    for (std::size_t i = 0; i < n; ++i) {
      PerspectiveCamera3 lens(300, 200, 150, 0.0, 0.0, 0.0, 400, 300);
      lens.setId(1);
      images.images.emplace_back("/b/" + std::to_string(i) + ".jpg", CalibCamera(lens, 100 + i, ShutterModel::GlobalShutter),
                                 3.0, 6.0, OpkPrior(), 0.0, true);
      images[i].status = Enabled;
      if (spacing > 0) images[i].setGeolocation(500000.0 + spacing * static_cast<double>(i), 4000000.0, 100.0);
      heights[i] = 0.0;
    }
  }
  InspectableGenerator generator(PairGenerator::Settings settings) {
    return InspectableGenerator(settings, heights, images, tracks, controls, [] { return false; }, &logger);
  }
  bool logged(const std::string& line) const { return std::find(info.begin(), info.end(), line) != info.end(); }
};

PairGenerator::Settings onlySequential(int32_t window) {
  PairGenerator::Settings s;
  s.maxSequentialImagesCountForTimeMatching = window;
  s.maxDistanceForMatching = 0.0;
  s.maxImagesCountForSimilarityMatching = 0;
  s.matchWithGPSTriangulation = false;
  return s;
}

// The generator with its viewing direction in reach.
struct ViewingGenerator : PairGenerator {
  using PairGenerator::PairGenerator;
  using PairGenerator::flag;
  using PairGenerator::viewingDirection;
};

PairList allPairs(std::size_t n) {
  PairList out;
  for (uint32_t i = 0; i < n; ++i)
    for (uint32_t j = i + 1; j < n; ++j) out.emplace_back(i, j);
  return out;
}

}  // namespace

TEST(PairGenerator, AngleBetweenVectorsHandsBackTheAxis) {
  Eigen::Vector3d axis;
  EXPECT_NEAR(calibration::angleBetweenVectors({2, 0, 0}, {0, 3, 0}, axis), M_PI / 2, 1e-15);
  EXPECT_TRUE(axis.isApprox(Eigen::Vector3d::UnitZ()));
  EXPECT_EQ(calibration::angleBetweenVectors({0, 0, 5}, {0, 0, 1}, axis), 0.0);
  EXPECT_EQ(axis, Eigen::Vector3d::UnitX());
}

TEST(PairGenerator, NoImagesNoPairs) {
  Block block(0);
  auto generator = block.generator({});
  generator.generatePairs();
  EXPECT_TRUE(generator.pairs().empty());
  block.debug.clear();
  generator.logPairs();
  EXPECT_EQ(block.debug, std::vector<std::string>{"num pairs: 0"});
}

TEST(PairGenerator, MatchAllTakesEveryUsablePairOutsideRigCaptures) {
  Block block(5);
  block.images[1].status = Disabled;
  block.images[3].setExcludedFromPairing(true);
  PairGenerator::Settings settings;
  settings.matchAll = true;
  auto generator = block.generator(settings);
  generator.generatePairs();
  EXPECT_EQ(generator.pairs(), (PairList{{0, 2}, {0, 4}, {2, 4}}));
  EXPECT_TRUE(generator.collectPairs(PairSequential).empty());
}

TEST(PairGenerator, SequentialWindowSkipsImagesThatDoNotTakePart) {
  struct Case { std::size_t n; int32_t window; std::vector<std::size_t> disabled; PairList expected; };
  const Case cases[] = {
      {4, 2, {1}, {{0, 2}, {0, 3}, {2, 3}}},
      {4, 1, {}, {{0, 1}, {1, 2}, {2, 3}}},
      {5, 2, {}, {{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}, {2, 4}, {3, 4}}},
      {3, 0, {}, {}},
  };
  for (const Case& c : cases) {
    Block block(c.n, 0.0);
    for (std::size_t d : c.disabled) block.images[d].status = Disabled;
    auto generator = block.generator(onlySequential(c.window));
    generator.generatePairs();
    EXPECT_EQ(generator.pairs(), c.expected) << c.n << " " << c.window;
    EXPECT_EQ(generator.collectPairs(PairSequential), c.expected);
  }
}

TEST(PairGenerator, DistanceThresholdFromTheMedianCameraDistance) {
  // Eight images 10 m apart: median sequential distance 10.
  struct Case { double setting; PairList expected; std::string line; };
  const Case cases[] = {
      {-1.5, {}, "Add pairs GEO 3D dist thres: 15, 7 new pairs"},
      {-2.0, {}, "Add pairs GEO 3D dist thres: 20, 13 new pairs"},
      {25.0, {}, "Add pairs GEO 3D dist thres: 25, 13 new pairs"},
      {0.0, {}, ""},
  };
  for (const Case& c : cases) {
    Block block(8);
    PairGenerator::Settings settings = onlySequential(0);
    settings.maxDistanceForMatching = c.setting;
    auto generator = block.generator(settings);
    generator.generatePairs();
    EXPECT_TRUE(block.logged("Median camera distance 10"));
    if (c.line.empty()) {
      EXPECT_TRUE(generator.pairs().empty());
    } else {
      EXPECT_TRUE(block.logged(c.line)) << c.line;
    }
    for (const auto& [a, b] : generator.pairs()) EXPECT_LE(10.0 * (b - a), std::abs(c.setting) * 10.0 + 1e-9);
  }
}

TEST(PairGenerator, NoGeolocationRunsNoDistanceRule) {
  Block block(8, 0.0);
  auto generator = block.generator({});
  generator.markGeometricPairs();
  EXPECT_FALSE(std::any_of(block.info.begin(), block.info.end(),
                           [](const std::string& l) { return l.rfind("Median camera distance", 0) == 0; }));
  EXPECT_TRUE(block.logged("Remove pairs from orientation: 0 removed (angle threshold 1.5708)"));
}

TEST(PairGenerator, OrientationRemovalKeepsTheLimitAndDropsBeyond) {
  Block block(3, 0.0);
  block.images[0].setOrientationPrior(OpkPrior(0.0, 0.0, 0.0, Radians, true));
  block.images[1].setOrientationPrior(OpkPrior(0.5, 0.0, 0.0, Radians, true));
  block.images[2].setOrientationPrior(OpkPrior(0.0, 0.0, 0.0, Radians, false));
  auto generator = block.generator(onlySequential(2));
  generator.markGeometricPairs();
  const double angle = generator.viewingAngle(0, 1);
  EXPECT_NEAR(angle, 0.5, 1e-12);
  generator.removePairsByOrientation(angle);
  EXPECT_NE(generator.flag(0, 1), 0);
  generator.removePairsByOrientation(std::nextafter(angle, 0.0));
  EXPECT_EQ(generator.flag(0, 1), 0);
  EXPECT_EQ(generator.flag(1, 0), 0);
  // Without a valid prior on one side nothing is removed.
  EXPECT_NE(generator.flag(0, 2), 0);
  EXPECT_NE(generator.flag(1, 2), 0);
}

TEST(PairGenerator, ConvergingViewsFollowTheTiltOfThePriors) {
  // Two photos 20 m apart along y, both tilted 20 degrees about y (leaning towards +x) and 20
  // degrees about x: with the signs of the first case their views cross 10 m ahead at
  // (10, 10), with the x tilts swapped they lean away from each other.
  const double t = 20.0 * M_PI / 180.0;
  const struct {
    double omega0, omega1;
    bool paired;
  } cases[] = {{-t, t, true}, {t, -t, false}};
  for (const auto& c : cases) {
    Block block(2, 0.0);
    block.images[0].setGeolocation(500000.0, 4000000.0, 100.0);
    block.images[1].setGeolocation(500000.0, 4000020.0, 100.0);
    block.images[0].setOrientationPrior(OpkPrior(c.omega0, -t, 0.0, Radians, true));
    block.images[1].setOrientationPrior(OpkPrior(c.omega1, -t, 0.0, Radians, true));
    ViewingGenerator generator(onlySequential(0), block.heights, block.images, block.tracks, block.controls,
                               [] { return false; }, &block.logger);
    // The viewing direction looks down, as the photo does, and leans towards +x.
    EXPECT_LT(generator.viewingDirection(0).z(), -0.8);
    EXPECT_GT(generator.viewingDirection(0).x(), 0.3);
    EXPECT_GT(generator.viewingDirection(0).y() * (c.paired ? 1.0 : -1.0), 0.3);
    generator.addPairsConvergingViews(10.0, 0.0);
    EXPECT_EQ((generator.flag(0, 1) & PairConvergingViews) != 0, c.paired) << c.omega0;
  }
  // A nadir prior looks straight down.
  Block nadir(1, 0.0);
  nadir.images[0].setOrientationPrior(OpkPrior(0.0, 0.0, 0.0, Radians, true));
  const ViewingGenerator down({}, nadir.heights, nadir.images, nadir.tracks, nadir.controls, [] { return false; },
                              &nadir.logger);
  EXPECT_TRUE(down.viewingDirection(0).isApprox(Eigen::Vector3d(0, 0, -1), 1e-12));
}

TEST(PairGenerator, MultiCameraWindowPairsNeighbouringPositions) {
  Block block(6);
  for (std::size_t i = 3; i < 6; ++i) block.images[i].setSensorId(2);
  auto generator = block.generator(onlySequential(0));
  ASSERT_EQ(generator.sensors().size(), 2u);
  generator.addPairsMultiCam(1);
  PairList flagged;
  for (uint32_t i = 0; i < 6; ++i)
    for (uint32_t j = i + 1; j < 6; ++j)
      if (generator.flag(i, j) & PairMultiCam) flagged.emplace_back(i, j);
  EXPECT_EQ(flagged, (PairList{{0, 4}, {1, 3}, {1, 5}, {2, 4}}));
  // One more image on one sensor: groups of different sizes are not paired.
  Block uneven(7);
  for (std::size_t i = 3; i < 7; ++i) uneven.images[i].setSensorId(2);
  auto other = uneven.generator(onlySequential(0));
  other.addPairsMultiCam(1);
  EXPECT_EQ(other.collectPairs(PairMultiCam), PairList{});
}

TEST(PairGenerator, ControlPointPartnersByMostSharedMarks) {
  Block block(4, 0.0);
  const auto track = [](std::vector<int32_t> images, GCPType type) {
    PointTrackControl t;
    t.setType(type);
    for (int32_t i : images) {
      PointTrackObservation o;
      o.imageIndex = i;
      t.observations.push_back(o);
    }
    return t;
  };
  // Image 0 shares two marks with 2, one with 1 and 3; check points count nothing.
  block.controls.points = {track({0, 2}, MTP), track({0, 2, 1}, GCP3D), track({0, 3}, CheckPoint)};
  auto generator = block.generator(onlySequential(0));
  generator.addPairsFromMtps(1);
  EXPECT_NE(generator.flag(0, 2) & PairMtp, 0);
  EXPECT_EQ(generator.flag(0, 3), 0);
  // Image 1's only partners are 0 and 2, one mark each: the lower index wins the tie.
  EXPECT_NE(generator.flag(1, 0) & PairMtp, 0);
  EXPECT_TRUE(block.logged("Add pairs from MTPs: 1 best correspondences 2 new pairs"));
}

TEST(PairGenerator, ExistingPairsKeepTheirOrder) {
  Block block(4);
  auto generator = block.generator({});
  generator.setExistingPairs({{2, 3}, {0, 1}, {2, 3}});
  EXPECT_EQ(generator.pairs(), (PairList{{2, 3}, {0, 1}, {2, 3}}));
  EXPECT_EQ(generator.flag(3, 2), PairExisting);
  EXPECT_EQ(generator.collectPairs(PairExisting), (PairList{{0, 1}, {2, 3}}));
  block.debug.clear();
  generator.logPairs();
  ASSERT_EQ(block.debug.size(), 4u);
  EXPECT_EQ(block.debug[1], "pair #0: <2,3> <2.jpg,3.jpg>");
}

TEST(PairGenerator, SimilarityPairsEachImageWithItsClosestHistograms) {
  Block block(4, 0.0);
  FeatureSet features = makeFeatureSetFromHeader(FeatureSettings{}, block.images.imageIds(), 0);
  features.resize(4);
  features.histograms().resize(4);
  // Image histograms: 0 and 1 alike, 2 and 3 alike, the two groups far apart.
  const int32_t counts[4][2] = {{10, 0}, {11, 0}, {0, 50}, {0, 52}};
  for (std::size_t i = 0; i < 4; ++i) {
    features.histograms()[i].bins[0] = counts[i][0];
    features.histograms()[i].bins[1] = counts[i][1];
  }
  PairGeneratorHist generator(onlySequential(0), block.heights, &features, block.images, block.tracks, block.controls,
                              [] { return false; }, &block.logger);
  generator.addPairsImageSimilarity(1, true);
  EXPECT_EQ(generator.collectPairs(PairSimilarity), (PairList{{0, 1}, {2, 3}}));
  EXPECT_TRUE(block.logged("Add pairs based on image similarity nrCorr: 1 nr new pairs: 2"));
  // More partners than images: rows end when no candidate is left, never pairing with image 0 again.
  Block two(2, 0.0);
  two.images[1].status = Disabled;
  InspectableHist small(onlySequential(0), two.heights, &features, two.images, two.tracks, two.controls,
                          [] { return false; }, &two.logger);
  small.addPairsImageSimilarity(10, true);
  EXPECT_EQ(small.flag(0, 0), 0);
}

TEST(PairGenerator, SelectImagePairsReportsAndHonoursCancel) {
  Block block(6);
  std::vector<int> progress;
  std::vector<LoggerCallbacks::ProgressStatus> states;
  auto logger = std::make_unique<LoggerCallbacks>(block.logger);
  logger->progress = [&progress](int v) { progress.push_back(v); };
  logger->progressStatus = [&states](LoggerCallbacks::ProgressStatus s) { states.push_back(s); };
  InitialProcessingCallbacks callbacks;
  callbacks.cancel = [] { return false; };
  InitialProcessingSettings run;
  run.maxImagesCountForSimilarityMatching = 0;
  run.matchWithGPSTriangulation = false;
  const auto selected =
      selectImagePairs(makePairGeneratorSettings(run), nullptr, block.images, block.heights, block.controls, logger,
                       callbacks);
  EXPECT_EQ(progress, (std::vector<int>{0, 100}));
  EXPECT_EQ(states.back(), LoggerCallbacks::ProgressStatus::Finished);
  // Window 2 and 1.5 x 10 m: consecutive and next-but-one photos.
  EXPECT_EQ(selected.sequentialPairs.size(), 9u);
  EXPECT_EQ(selected.pairs, selected.sequentialPairs);
  progress.clear();
  callbacks.cancel = [] { return true; };
  EXPECT_THROW(selectImagePairs(makePairGeneratorSettings(run), nullptr, block.images, block.heights, block.controls,
                                logger, callbacks),
               AbortProcessing);
  EXPECT_EQ(states.back(), LoggerCallbacks::ProgressStatus::Aborted);
  EXPECT_EQ(progress, std::vector<int>{0});
  // Every image disabled: both lists empty, the step finishes.
  for (std::size_t i = 0; i < 6; ++i) block.images[i].status = Disabled;
  callbacks.cancel = [] { return false; };
  const auto none = selectImagePairs(makePairGeneratorSettings(run), nullptr, block.images, block.heights,
                                     block.controls, logger, callbacks);
  EXPECT_TRUE(none.pairs.empty());
  EXPECT_TRUE(none.sequentialPairs.empty());
  EXPECT_EQ(states.back(), LoggerCallbacks::ProgressStatus::Finished);
  // An empty progress member is called like any other and fails.
  logger->progress = nullptr;
  EXPECT_THROW(selectImagePairs(makePairGeneratorSettings(run), nullptr, block.images, block.heights, block.controls,
                                logger, callbacks),
               std::bad_function_call);
}

TEST(PairGenerator, MissingHeightIsAnError) {
  Block block(6);
  block.heights.erase(3);
  PairGenerator::Settings settings = onlySequential(0);
  settings.maxDistanceForMatching = 100.0;
  auto generator = block.generator(settings);
  try {
    generator.markGeometricPairs();
    ADD_FAILURE();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
  }
}

TEST(PairGenerator, ProjectionOverlapDecision) {
  struct Case { float l, m; bool added; };
  const Case cases[] = {{0.5f, -1.0f, true}, {0.2f, 0.5f, false}, {-1.0f, 0.4f, true}, {0.4f, 0.2f, false},
                        {0.4f, 0.31f, true}, {0.25f, 0.9f, false}, {-1.0f, -1.0f, false}};
  for (const Case& c : cases) EXPECT_EQ(overlapAddsPair(c.l, c.m, 0.3), c.added) << c.l << " " << c.m;
}

TEST(PairGenerator, RematchKeepsTheExistingPairs) {
  Block block(5);
  block.images[4].status = Disabled;
  auto generator = block.generator({});
  generator.setExistingPairs({{3, 1}, {0, 2}, {2, 4}});
  generator.generateRematchPairs();
  // Without tracks no overlap is measured: the usable given pairs, ordered.
  EXPECT_EQ(generator.pairs(), (PairList{{0, 2}, {1, 3}}));
  EXPECT_TRUE(block.logged("Projection: 0 new pairs"));
  EXPECT_TRUE(block.logged("Pair generator rematch nrPairs: 2"));
  EXPECT_EQ(generator.addPairsTrackOverlap(false), 0u);
}

namespace {

PairGenerator::Settings onlyTriangles() {
  PairGenerator::Settings s = onlySequential(0);
  s.matchWithGPSTriangulation = true;
  return s;
}

std::vector<std::string> startingWith(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

}  // namespace

TEST(PairGenerator, TrianglePairsOnALineAndTheirMedian) {
  // Eight photos 10 m apart: buckets of two, each photo paired with its bucket mate and the first
  // photo of the next bucket on either side; only new pairs use up a bucket's budget.
  Block block(8);
  auto generator = block.generator(onlyTriangles());
  const PairList expected{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}, {2, 4}, {2, 5},
                          {3, 4}, {4, 5}, {4, 6}, {4, 7}, {5, 6}, {6, 7}};
  EXPECT_EQ(generator.addPairsTriangleSensor(PairGenerator::kAllSensors, true), 10.0);
  EXPECT_EQ(generator.collectPairs(PairTriangleSensor), expected);
  EXPECT_EQ(startingWith(block.info, "Add pairs triangle sensor"),
            (std::vector<std::string>{"Add pairs triangle sensor : (all)",
                                      "Add pairs triangle sensor: (all) medDist 10 nrPairs 13 nrRejected: 0/13"}));
  EXPECT_TRUE(block.logged("Sorted camera positions using a Slice Tree, nr cameras: 8"));
  // A second run reaches further: the pairs flagged already cost no budget.
  generator.addPairsTriangleSensor(PairGenerator::kAllSensors, true);
  EXPECT_TRUE(block.logged("Add pairs triangle sensor: (all) medDist 100 nrPairs 3 nrRejected: 0/3"));
  EXPECT_NE(generator.flag(1, 3) & PairTriangleSensor, 0);
  // Far from the origin (projected coordinates) the same pairs come out.
  Block far(8);
  for (std::size_t i = 0; i < 8; ++i) far.images[i].setGeolocation(5500000.0 + 10.0 * static_cast<double>(i), 6200000.0, 0);
  auto farGenerator = far.generator(onlyTriangles());
  farGenerator.addPairsTriangleSensor(PairGenerator::kAllSensors, true);
  EXPECT_EQ(farGenerator.collectPairs(PairTriangleSensor), expected);
}

TEST(PairGenerator, TriangleMedianScalesTheDistanceRule) {
  struct Case { std::size_t n; double spacing; bool triangles; std::string triangleLine, distanceLine; };
  const Case cases[] = {
      // Line of 8: the triangle median 10 gives 15 m; the consecutive pairs it made already are not new.
      {8, 10.0, true, "Median camera distance triangle 10", "Add pairs GEO 3D dist thres: 15, 0 new pairs"},
      {8, 10.0, false, "", "Add pairs GEO 3D dist thres: 15, 7 new pairs"},
      // Fewer than four photos: no tree, the median 100 gives 150 m.
      {3, 10.0, true, "Median camera distance triangle 100", "Add pairs GEO 3D dist thres: 150, 3 new pairs"},
      // One photo: the same fallback; the single photo pairs with nothing.
      {1, 10.0, true, "Median camera distance triangle 100", "Add pairs GEO 3D dist thres: 150, 0 new pairs"},
  };
  for (const Case& c : cases) {
    Block block(c.n, c.spacing);
    PairGenerator::Settings settings = onlySequential(0);
    settings.matchWithGPSTriangulation = c.triangles;
    settings.maxDistanceForMatching = -1.5;
    auto generator = block.generator(settings);
    generator.markGeometricPairs();
    const auto lines = startingWith(block.info, "Median camera distance triangle");
    EXPECT_EQ(lines, c.triangleLine.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.triangleLine})
        << c.n;
    EXPECT_TRUE(block.logged(c.distanceLine)) << c.distanceLine;
  }
  // Fewer than four photos still write both lines of the rule.
  Block three(3);
  three.generator(onlyTriangles()).addPairsTriangleSensor(PairGenerator::kAllSensors, true);
  EXPECT_EQ(startingWith(three.info, "Add pairs triangle sensor"),
            (std::vector<std::string>{"Add pairs triangle sensor : (all)",
                                      "Add pairs triangle sensor: (all) medDist 100 nrPairs 0 nrRejected: 0/0"}));
  EXPECT_FALSE(three.logged("Sorted camera positions using a Slice Tree, nr cameras: 3"));
}

TEST(PairGenerator, CoincidentPositionsPairWithinTheirBucket) {
  // Four photos at one position: one bucket; each photo takes up to two new partners from it.
  Block block(4, 0.0);
  for (std::size_t i = 0; i < 4; ++i) block.images[i].setGeolocation(1000.0, 1000.0, 50.0);
  auto generator = block.generator(onlyTriangles());
  EXPECT_EQ(generator.addPairsTriangleSensor(PairGenerator::kAllSensors, true), 0.0);
  EXPECT_EQ(generator.collectPairs(PairTriangleSensor), allPairs(4));
}

TEST(PairGenerator, TrianglePairsPerSensorThenForAll) {
  // Two sensors of four photos each on two parallel lines; the second-sensor photo 6 is a rig
  // secondary, left out of the all-sensors pass only.
  Block block(8);
  for (std::size_t i = 4; i < 8; ++i) {
    block.images[i].setSensorId(2);
    block.images[i].setGeolocation(500000.0 + 10.0 * static_cast<double>(i - 4), 4000005.0, 100.0);
  }
  block.images[6].setRig(0, 1, 2);
  block.images[2].setRig(0, -1, 2);
  auto generator = block.generator(onlyTriangles());
  generator.markGeometricPairs();
  const std::string first = block.images.sensorLabel(0), second = block.images.sensorLabel(4);
  EXPECT_EQ(startingWith(block.info, "Add pairs triangle sensor : "),
            (std::vector<std::string>{"Add pairs triangle sensor : " + first, "Add pairs triangle sensor : " + second,
                                      "Add pairs triangle sensor : (all)"}));
  EXPECT_EQ(startingWith(block.info, "Sorted camera positions"),
            (std::vector<std::string>{"Sorted camera positions using a Slice Tree, nr cameras: 4",
                                      "Sorted camera positions using a Slice Tree, nr cameras: 4",
                                      "Sorted camera positions using a Slice Tree, nr cameras: 7"}));
  // The rig capture's two photos are never paired with each other.
  EXPECT_EQ(generator.flag(2, 6) & PairTriangleSensor, 0);
  // Photos of the two sensors side by side (5 m apart) are paired across.
  bool across = false;
  for (const auto& [a, b] : generator.collectPairs(PairTriangleSensor)) across |= a < 4 && b >= 4;
  EXPECT_TRUE(across);
  // A sensor no image has.
  Block one(4);
  one.generator(onlyTriangles()).addPairsTriangleSensor(99, true);
  EXPECT_TRUE(one.logged("Add pairs triangle sensor : Undefined"));
}

TEST(PairGenerator, RematchTrianglePairsNeedAlikeViewingDirections) {
  // Seven calibrated cameras on a line looking down (the eighth is not calibrated): camera 2 is
  // tilted 25 degrees one way, camera 5 15 degrees the other. Pairs are kept only when the viewing
  // directions agree to 0.95 (about 18 degrees).
  Block block(8, 0.0);
  const double tilt[8] = {0, 0, 25, 0, 0, -15, 0, 0};
  for (std::size_t i = 0; i < 8; ++i) {
    CameraExternals& externals = block.images[i].camera->externals();
    externals.setRotation(Rotation(tilt[i] * M_PI / 180.0, 0.0, 0.0), true);
    externals.setPosition(Eigen::Vector3d(200.0 + 10.0 * static_cast<double>(i), 300.0, 50.0), true);
    block.images[i].calibrated = i != 7;
  }
  auto generator = block.generator({});
  generator.setExistingPairs({{0, 7}});
  generator.generateRematchPairs();
  EXPECT_TRUE(block.logged("Sorted camera positions using a Slice Tree, nr cameras: 7"));
  const PairList triangles = generator.collectPairs(PairTriangleSensor);
  ASSERT_FALSE(triangles.empty());
  bool withFive = false;
  for (const auto& [a, b] : triangles) {
    EXPECT_NE(a, 2u);
    EXPECT_NE(b, 2u);
    EXPECT_NE(b, 7u);
    EXPECT_LE(std::abs(tilt[a] - tilt[b]), 18.0) << a << "," << b;
    withFive |= a == 5 || b == 5;
  }
  EXPECT_TRUE(withFive);
  const auto result = startingWith(block.info, "Add pairs triangle sensor: (all) medDist 100 nrPairs 0 nrRejected: ");
  ASSERT_EQ(result.size(), 1u);
  EXPECT_NE(result[0], "Add pairs triangle sensor: (all) medDist 100 nrPairs 0 nrRejected: 0/" +
                           std::to_string(triangles.size()));
  EXPECT_TRUE(result[0].ends_with("/" + std::to_string(triangles.size()))) << result[0];
  // The existing pair stays; the list holds it and the new pairs.
  EXPECT_EQ(generator.pairs().size(), triangles.size() + 1);
  EXPECT_TRUE(block.logged("Pair generator rematch nrPairs: " + std::to_string(triangles.size() + 1)));
  // Without the rule nothing of it runs.
  Block off(8, 0.0);
  PairGenerator::Settings settings;
  settings.matchWithGPSTriangulation = false;
  auto plain = off.generator(settings);
  plain.generateRematchPairs();
  EXPECT_TRUE(startingWith(off.info, "Add pairs triangle").empty());
}

TEST(PairGenerator, RematchTrianglePairsCompareTheCamerasOwnViewingAxes) {
  // Cameras tilted about two axes (omega 20, phi 15 degrees), where the rows and the columns of a
  // rotation matrix differ. Cameras 0, 1, 3 and 4 look the same way, 1 and 3 turned about their
  // viewing axis (90 and 180 degrees): their world-to-camera matrices share the third row, their
  // kept camera-to-world matrices do not. Cameras 2 and 5 are the base orientation turned 180
  // degrees about the vertical: the camera-to-world matrices keep their third row, but the cameras
  // look elsewhere (about 50 degrees off). Only cameras that look the same way are paired.
  const auto axisTurn = [](double degrees) {
    return Eigen::AngleAxisd(degrees * M_PI / 180.0, Eigen::Vector3d::UnitZ()).toRotationMatrix();
  };
  const Eigen::Matrix3d base = Rotation(20.0 * M_PI / 180.0, 15.0 * M_PI / 180.0, 0.0).matrix();
  const Eigen::Matrix3d orientations[6] = {base, base * axisTurn(90.0), axisTurn(180.0) * base,
                                           base * axisTurn(180.0), base, axisTurn(180.0) * base};
  const int group[6] = {0, 0, 1, 0, 0, 1};
  Block block(6, 0.0);
  for (std::size_t i = 0; i < 6; ++i) {
    CameraExternals& externals = block.images[i].camera->externals();
    externals.setRotation(Rotation(orientations[i]), true);
    externals.setPosition(Eigen::Vector3d(200.0 + 10.0 * static_cast<double>(i), 300.0, 50.0), true);
    block.images[i].calibrated = true;
    // The externals' own projection: a point 7 m along the third column of the kept matrix lies
    // on the camera's optical axis, 7 m ahead.
    Eigen::Vector3d camPoint;
    externals.worldToCamera(nullptr, OptimExtType::None,
                            externals.positionAt(0.0) + 7.0 * externals.rotation().matrix().col(2), 0.0, nullptr,
                            nullptr, camPoint);
    EXPECT_NEAR((camPoint - Eigen::Vector3d(0.0, 0.0, 7.0)).norm(), 0.0, 1e-9) << i;
  }
  // The fixture differs where it must: rows against columns.
  const auto& m0 = block.images[0].camera->externals().rotation().matrix();
  const auto& m1 = block.images[1].camera->externals().rotation().matrix();
  const auto& m2 = block.images[2].camera->externals().rotation().matrix();
  ASSERT_GT(m0.col(2).dot(m1.col(2)), 0.999);
  ASSERT_LT(m0.row(2).dot(m1.row(2)), 0.95);
  ASSERT_GT(m0.row(2).dot(m2.row(2)), 0.999);
  ASSERT_LT(m0.col(2).dot(m2.col(2)), 0.95);

  auto generator = block.generator({});
  generator.generateRematchPairs();
  const PairList triangles = generator.collectPairs(PairTriangleSensor);
  ASSERT_FALSE(triangles.empty());
  bool turnedAboutTheAxis = false;
  for (const auto& [a, b] : triangles) {
    EXPECT_EQ(group[a], group[b]) << a << "," << b;
    turnedAboutTheAxis |= (a == 0 || a == 1 || a == 3 || a == 4) && (b == 1 || b == 3) && a != b &&
                          !orientations[a].isApprox(orientations[b]);
  }
  EXPECT_TRUE(turnedAboutTheAxis) << "cameras turned about their viewing axis are paired";
  const auto result = startingWith(block.info, "Add pairs triangle sensor: (all) medDist 100 nrPairs 0 nrRejected: ");
  ASSERT_EQ(result.size(), 1u);
  EXPECT_FALSE(result[0].starts_with("Add pairs triangle sensor: (all) medDist 100 nrPairs 0 nrRejected: 0/"))
      << result[0];
}

TEST(PairGenerator, BrightonTrianglePairsTieTheFlightLinesTogether) {
  // The 18 photos at their GPS positions in UTM 15N (exiftool), as the pipeline hands them over:
  // three flight lines of six photos, 13.6 m apart along a line, the lines 25 m apart, 40 m above
  // the ground looking down with the image top along the line: footprints of 68 m across and 38 m
  // along the line.
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("exiftool")) GTEST_SKIP() << "exiftool not installed";
  testphotos::Photos photos = testphotos::loadPhotos(folder);
  ASSERT_EQ(photos.cameras.size(), 18u);
  HeightMap heights;
  for (std::size_t i = 0; i < 18; ++i) {
    const auto position = testphotos::utmPosition(photos.cameras[i].path);
    ASSERT_TRUE(position);
    photos.cameras[i].setGeolocation(position->x(), position->y(), position->z());
    heights[i] = 0.0;
  }
  const PointTrackVector tracks;
  const PointTrackControlVector controls;
  std::vector<std::string> info;
  LoggerCallbacks logger;
  logger.info = [&info](const std::string& t) { info.push_back(t); };
  PairGenerator generator(onlyTriangles(), heights, photos.cameras, tracks, controls, [] { return false; }, &logger);
  const double median = generator.addPairsTriangleSensor(PairGenerator::kAllSensors, true);
  const PairList pairs = generator.collectPairs(PairTriangleSensor);
  EXPECT_TRUE(std::find(info.begin(), info.end(), "Sorted camera positions using a Slice Tree, nr cameras: 18") !=
              info.end());

  // Offsets along and across the flight direction (first to last photo of the first line).
  const auto xy = [&](uint32_t i) { return Eigen::Vector2d(photos.cameras[i].geolocation.head<2>()); };
  const Eigen::Vector2d along = (xy(5) - xy(0)).normalized();
  const Eigen::Vector2d across(-along.y(), along.x());
  const double footprintAlong = 40.0 * 2250.0 / 2344.0, footprintAcross = 40.0 * 4000.0 / 2344.0;
  std::size_t overlapping = 0, acrossLines = 0, consecutive = 0;
  std::vector<double> distances;
  bool tied[2] = {false, false};
  for (const auto& [a, b] : pairs) {
    const Eigen::Vector2d d = xy(b) - xy(a);
    overlapping += std::abs(d.dot(along)) < footprintAlong && std::abs(d.dot(across)) < footprintAcross;
    distances.push_back(d.norm());
    acrossLines += a / 6 != b / 6;
    consecutive += b == a + 1 && a / 6 == b / 6;
    if (b / 6 == a / 6 + 1) tied[a / 6] = true;
  }
  // Every photo has partners, each line is tied to the next, and nearly every photo is paired with
  // the next one of its line. Python over the cs2cs positions of the same 82 pairs: median 29.79 m,
  // 63 pairs with overlapping footprints; the others lie 40 to 68 m apart along the lines, where
  // the slice tree's diagonal buckets reach on a block this small.
  for (uint32_t i = 0; i < 18; ++i)
    EXPECT_TRUE(std::any_of(pairs.begin(), pairs.end(), [i](const auto& p) { return p.first == i || p.second == i; }))
        << i;
  EXPECT_TRUE(tied[0] && tied[1]);
  EXPECT_GE(consecutive, 14u);
  EXPECT_EQ(pairs.size(), 82u);
  EXPECT_GE(overlapping, 62u);
  std::nth_element(distances.begin(), distances.begin() + static_cast<std::ptrdiff_t>(distances.size() / 2),
                   distances.end());
  EXPECT_NEAR(median, distances[distances.size() / 2], 1e-6);
  EXPECT_NEAR(median, 29.79, 0.05);
  std::cout << "brighton triangle pairs: " << pairs.size() << " (" << acrossLines << " across lines, " << consecutive
            << " of 15 consecutive, " << overlapping << " with overlapping footprints), median " << median << " m\n";
}

TEST(PairGenerator, GridFlightPairsPerPhotoStayBoundedAsTheFlightGrows) {
  // Serpentine flights of constant overlap: photos 30 m apart along lines 60 m apart, from 18 to
  // 900 photos (extents from 150 m to 870 m along the lines), with the default rules. The distance
  // threshold follows the spacing (1.5 times the triangle pairs' median, which lies a few spacings
  // out because the sequential pairs already hold the nearest neighbours), never the extent.
  // Pairs per photo rise while the block is narrower than the threshold's disc, where most photos
  // lie on a border, and stay below what the disc holds (about 14 photos per photo on this grid)
  // once the block is wider.
  struct Case { int lines, perLine; };
  const Case cases[] = {{3, 6}, {5, 8}, {8, 10}, {12, 14}, {20, 20}, {30, 30}};
  constexpr double along = 30.0, across = 60.0;
  std::vector<double> perPhoto;
  for (const Case& c : cases) {
    const auto n = static_cast<std::size_t>(c.lines * c.perLine);
    Block block(n);
    std::size_t k = 0;
    for (int line = 0; line < c.lines; ++line)
      for (int p = 0; p < c.perLine; ++p, ++k) {
        const int step = line % 2 ? c.perLine - 1 - p : p;
        block.images[k].setGeolocation(500000.0 + along * step, 4000000.0 + across * line, 100.0);
      }
    auto generator = block.generator({});
    generator.generatePairs();
    const auto distanceLine = startingWith(block.info, "Add pairs GEO 3D dist thres: ");
    ASSERT_EQ(distanceLine.size(), 1u);
    const double threshold = std::stod(distanceLine[0].substr(std::string("Add pairs GEO 3D dist thres: ").size()));
    EXPECT_GE(threshold, 3.0 * along) << n;
    EXPECT_LE(threshold, 5.0 * along) << n;
    perPhoto.push_back(static_cast<double>(generator.pairs().size()) / static_cast<double>(n));
    EXPECT_GE(perPhoto.back(), 6.0) << n;
    EXPECT_LE(perPhoto.back(), 14.0) << n;
  }
  // At 400 and 900 photos the block is several discs wide: no further growth.
  EXPECT_LE(perPhoto[5], perPhoto[4]);
}
