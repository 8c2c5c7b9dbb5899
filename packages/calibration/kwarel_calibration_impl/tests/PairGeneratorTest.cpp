#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

// n enabled images on a line along x, `spacing` apart, heights 0, no orientation prior.
struct Block {
  CameraImageVector images;
  HeightMap heights;
  PointTrackVector tracks;
  PointTrackControlVector controls;
  LoggerCallbacks logger;
  std::vector<std::string> info, debug;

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
    logger.info = [this](const std::string& t) { info.push_back(t); };
    logger.debug = [this](const std::string& t) { debug.push_back(t); };
  }
  PairGenerator generator(PairGenerator::Settings settings) {
    return PairGenerator(settings, heights, images, tracks, controls, [] { return false; }, &logger);
  }
  bool logged(const std::string& line) const { return std::find(info.begin(), info.end(), line) != info.end(); }
};

PairGenerator::Settings onlySequential(int32_t window) {
  PairGenerator::Settings s;
  s.maxSequentialImagesCountForTimeMatching = window;
  s.maxDistanceForMatching = 0.0;
  s.maxImagesCountForSimilarityMatching = 0;
  return s;
}

PairList allPairs(std::size_t n) {
  PairList out;
  for (uint32_t i = 0; i < n; ++i)
    for (uint32_t j = i + 1; j < n; ++j) out.emplace_back(i, j);
  return out;
}

}  // namespace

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
  FeatureSet features = FeatureSet::create(FeatureSettings{}, 0, block.images.imageIds());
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
  PairGeneratorHist small(onlySequential(0), two.heights, &features, two.images, two.tracks, two.controls,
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
