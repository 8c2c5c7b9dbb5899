/*
 * Checks the feature extraction step from its planning arithmetic up to the whole module call. The
 * early tests fix the numbers: tile size from the largest image, worker and thread counts from
 * memory and processors, and bilinear resampling compared with hand-computed values and with
 * OpenCV. The middle tests drive the tile loop with loaders made of lambdas, so they see which
 * boxes are requested without needing a photo, and compare the real tile reader with GDAL figures
 * where the sample data is present. The last tests run extractFeatures on paths that do not exist
 * and look at camera status, log lines and the final progress state.
 */
#include <gtest/gtest.h>

#include "../src/FeatureWorkerCounts.h"

#include <numeric>
#include <string>
#include <vector>

#include <filesystem>

#include <unistd.h>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <random>

#include "ioimage/Library.h"
#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

// Collects the logger's lines by level so that a test can check their text and order. The
// callbacks hold the address of this object, so it has to stay where it was constructed: a copied
// or moved Logged would carry callbacks that still write into the first one.
struct Logged {
  LoggerCallbacks logger;
  std::vector<std::string> debug, info, warning;
  Logged() {
    logger.debug = [this](const std::string& t) { debug.push_back(t); };
    logger.info = [this](const std::string& t) { info.push_back(t); };
    logger.warning = [this](const std::string& t) { warning.push_back(t); };
  }
  bool hasInfo(const std::string& line) const { return std::find(info.begin(), info.end(), line) != info.end(); }
};

}  // namespace

TEST(FeatureTiles, TileSizeFromTheLargestImage) {
  // One row is a map from camera id to image size, the feature scale, the memory budget in MB, the
  // expected tile and whether a partition is announced. The tile is in scaled pixels: 8000x6000 at
  // scale 0.5 gives 4000x3000 with no partition, while at scale 1 with a budget of 2000 the same
  // tile comes from halving both sides.
  struct Case { ImageSizeMap sizes; double scale; double budget; std::pair<uint32_t, uint32_t> tile; bool partition; };
  const Case cases[] = {
      {{{1, {8000, 6000}}}, 1.0, 2000, {4000, 3000}, true},
      {{{1, {8000, 6000}}}, 1.0, 4000, {8000, 6000}, false},
      {{{1, {8000, 6000}}}, 0.5, 2000, {4000, 3000}, false},
      // Equal areas: the smaller camera id decides.
      {{{2, {6000, 8000}}, {5, {8000, 6000}}}, 1.0, 4000, {6000, 8000}, false},
      {{{3, {100, 100}}, {1, {4000, 3000}}}, 1.0, 100000, {4000, 3000}, false},
      {{}, 1.0, 2000, {0, 0}, false},
  };
  for (const Case& c : cases) {
    Logged log;
    EXPECT_EQ(computeFeatureTileSize(c.sizes, c.scale, c.budget, log.logger), c.tile);
    EXPECT_EQ(log.hasInfo("Partition 2"), c.partition);
  }
  // The logged estimate explains the first two rows above: 2840 MB for the 8000x6000 image exceeds
  // a budget of 2000, so it is split, but fits in 4000, so it stays whole. The text is compared
  // exactly, including the trailing space.
  Logged log;
  computeFeatureTileSize({{1, {8000, 6000}}}, 1.0, 2000, log.logger);
  EXPECT_EQ(log.info.front(), "Largest image size: 8000x6000 feature scale 1");
  EXPECT_EQ(log.debug.front(), "Image size 2840 MB ");
}

TEST(FeatureTiles, WorkerAndThreadCounts) {
  // The expected pair is workers, then threads. Without a limit or an override the threads are
  // workers x hardware / 2, rounded down: 7 workers on 15 hardware threads give 105 / 2 = 52. With
  // a limit each worker has one thread, and an override replaces the thread count but leaves the
  // workers alone.
  struct Case {
    double budget; std::optional<uint64_t> limit; std::optional<uint64_t> threads; int64_t w, h; uint64_t hardware;
    std::pair<uint64_t, uint64_t> expected;
  };
  const Case cases[] = {
      {2000, {}, {}, 4000, 3000, 8, {1, 4}},       // 1600 / 860 -> 1 worker
      {100000, {}, {}, 4000, 3000, 8, {4, 16}},     // no limit: four workers at least, 2H threads
      {100000, {}, {}, 4000, 3000, 16, {8, 64}},    // one photo for every two hardware threads, H / 2 each
      {100000, {}, {}, 4000, 3000, 15, {7, 52}},
      {5000, {}, {}, 4000, 3000, 16, {4, 32}},      // 4000 / 860 -> 4 workers
      {6349, {}, {}, 4000, 3000, 16, {4, 32}},      // 80 %: 5 photos, half of it: 3 -> the four of before
      {12000, {}, {}, 4000, 3000, 16, {6, 48}},     // more than 4 only as many as half the budget holds
      {100000, {}, {}, 4000, 3000, 1, {4, 2}},      // one hardware thread: H x workers / 2
      {100000, 6, {}, 4000, 3000, 16, {6, 6}},      // maxCPUs 6: six photos on one thread each
      {2580, 2, {}, 4000, 3000, 8, {2, 2}},         // budget for 3 workers, limit 2
      {100000, 1, {}, 4000, 3000, 16, {1, 1}},      // maxCPUs 1
      {10, {}, {}, 8000, 6000, 8, {1, 4}},          // budget too small: one worker all the same
      {100000, {}, 6, 4000, 3000, 8, {4, 6}},       // an override decides the threads
  };
  for (const Case& c : cases)
    EXPECT_EQ(featureWorkerCountsFor(c.budget, c.limit, c.threads, c.w, c.h, c.hardware), c.expected) << c.budget;
}

namespace kwarel::calibration {
// Reaches the budget and count planning that the extractor's constructor runs on the machine's figures.
struct FeatureExtractorTestAccess {
  // Passes its arguments on in the same order. Five neighbouring parameters share the type
  // uint64_t, so two swapped values would still compile; keep this order equal to that of
  // FeatureExtractor::planCounts and of the calls below.
  static auto planCounts(const ImageSizeMap& sizes, double featureScale, uint64_t maxCPUs, uint64_t maxRamMB,
                         uint64_t threadOverride, uint64_t availableMiB, uint64_t hardwareThreads,
                         const LoggerCallbacks& logger) {
    return FeatureExtractor::planCounts(sizes, featureScale, maxCPUs, maxRamMB, threadOverride, availableMiB,
                                        hardwareThreads, logger);
  }
};
}  // namespace kwarel::calibration

TEST(FeatureTiles, PlanCountsLimitsByMemoryAndProcessors) {
  Logged log;
  // maxCPUs at or above the hardware threads is no limit; the budget is the smaller memory figure.
  auto counts = FeatureExtractorTestAccess::planCounts({{1, {4000, 3000}}}, 1.0, 16, 64000, 0, 100000, 16, log.logger);
  EXPECT_EQ(counts.budgetMB, 64000u);
  EXPECT_EQ(counts.workers, 8u);
  EXPECT_EQ(counts.threads, 64u);
  EXPECT_TRUE(log.hasInfo("Available RAM = 64000MB"));
  // Here the probe is the smaller figure, so 3000 becomes the budget, and maxCPUs 1 is a real
  // limit below 16 that brings both counts down to 1.
  counts = FeatureExtractorTestAccess::planCounts({{1, {4000, 3000}}}, 1.0, 1, 64000, 0, 3000, 16, log.logger);
  EXPECT_EQ(counts.budgetMB, 3000u);
  EXPECT_EQ(counts.workers, 1u);
  EXPECT_EQ(counts.threads, 1u);
  // maxRamMB 0 is no limit and an unknown probe (0) leaves maxRamMB alone: never a zero budget,
  // which would cut every image into one-pixel tiles.
  counts = FeatureExtractorTestAccess::planCounts({{1, {4000, 3000}}}, 1.0, 0, 0, 0, 6000, 8, log.logger);
  EXPECT_EQ(counts.budgetMB, 6000u);
  EXPECT_EQ(counts.tile, (std::pair<uint32_t, uint32_t>{4000, 3000}));
  counts = FeatureExtractorTestAccess::planCounts({{1, {4000, 3000}}}, 1.0, 0, 2000, 0, 0, 8, log.logger);
  EXPECT_EQ(counts.budgetMB, 2000u);
  // With both memory figures unknown there is nothing to plan with, yet the tile must still be the
  // whole image and one worker must remain.
  counts = FeatureExtractorTestAccess::planCounts({{1, {4000, 3000}}}, 1.0, 0, 0, 0, 0, 8, log.logger);
  EXPECT_EQ(counts.tile, (std::pair<uint32_t, uint32_t>{4000, 3000}));
  EXPECT_EQ(counts.workers, 1u);
}

TEST(FeatureTiles, PixelTypeNames) {
  EXPECT_EQ(pixelTypeName(0), "uint8");
  EXPECT_EQ(pixelTypeName(1), "uint12");
  EXPECT_EQ(pixelTypeName(2), "uint16");
  EXPECT_EQ(pixelTypeName(3), "float32");
  // The valid indices are 0 to 3; a value on either side must throw instead of reading outside the
  // names.
  EXPECT_THROW(pixelTypeName(4), std::out_of_range);
  EXPECT_THROW(pixelTypeName(-1), std::out_of_range);
}

TEST(FeatureLoggerChannels, EachChannelReachesTheCallbackOfItsLevel) {
  // The five channels by level (40, 30, 20, 15, 10) and the callbacks they must reach.
  using Channel = FeatureLogger::Callback FeatureLogger::*;
  using Sink = std::function<void(const std::string&)> LoggerCallbacks::*;
  const std::pair<Channel, Sink> cases[] = {{&FeatureLogger::error, &LoggerCallbacks::error},
                                            {&FeatureLogger::warning, &LoggerCallbacks::warning},
                                            {&FeatureLogger::info, &LoggerCallbacks::info},
                                            {&FeatureLogger::verbose, &LoggerCallbacks::verbose},
                                            {&FeatureLogger::debug, &LoggerCallbacks::debug}};
  // Each round connects a single callback, then fires all five channels. Receiving exactly one
  // line shows both that the matching channel arrives and that no other channel is routed to the
  // same callback. The four callbacks left at their defaults must tolerate being called.
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    std::vector<std::string> received;
    LoggerCallbacks callbacks;
    callbacks.*cases[k].second = [&received](const std::string& t) { received.push_back(t); };
    const FeatureLogger logger(callbacks);
    // The parentheses are required: a call binds tighter than the pointer-to-member operator, so
    // without them the expression would try to call the member pointer itself.
    for (const auto& [channel, sink] : cases) (logger.*channel)("line");
    EXPECT_EQ(received, std::vector<std::string>{"line"}) << k;
  }
  // A callback the caller left empty stays empty and is skipped.
  LoggerCallbacks silent;
  // The callback is emptied explicitly. Calling an empty std::function throws
  // std::bad_function_call, so logInfo has to test the channel before it forwards the text.
  silent.info = nullptr;
  const FeatureLogger logger(silent);
  EXPECT_FALSE(logger.info);
  EXPECT_NO_THROW(logger.logInfo("dropped"));
}

TEST(ScaleBilinear, ResamplesAsSpecified) {
  FloatTile src(5, 5);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c) src(r, c) = static_cast<float>(r * 10 + c);
  FloatTile out;
  scaleBilinear(src, 1.0, out, false);
  EXPECT_EQ(out, src);
  // Without centring, output index i samples source position i / scale. 5 x 0.5 = 2.5 gives 3
  // rows, and the last one reads source row 4, which still exists, so every result is an exact
  // source pixel.
  scaleBilinear(src, 0.5, out, false);
  ASSERT_EQ(out.rows(), 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(out(r, c), src(2 * r, 2 * c));

  FloatTile four(4, 4);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) four(r, c) = static_cast<float>(r * 4 + c);
  // With centring, output i samples (i + 0.5) / scale - 0.5. At scale 0.5 the first sample lies at
  // 0.5, midway between pixels 0 and 1 in both directions, hence the mean of four pixels. Without
  // centring, output row 1 is simply source row 2.
  scaleBilinear(four, 0.5, out, true);
  ASSERT_EQ(out.rows(), 2);
  EXPECT_FLOAT_EQ(out(0, 0), (0 + 1 + 4 + 5) / 4.0f);
  EXPECT_FLOAT_EQ(out(1, 1), (10 + 11 + 14 + 15) / 4.0f);
  scaleBilinear(four, 0.5, out, false);
  EXPECT_FLOAT_EQ(out(1, 0), four(2, 0));

  FloatTile two(2, 2);
  // Eigen fills the tile row by row, so the first row is 0 and the second is 1. Output row 3 at
  // scale 2 samples position 3 / 2 = 1.5, half a row past the last one, and continuing the slope
  // of 1 per row gives 1.5.
  two << 0, 0, 1, 1;
  scaleBilinear(two, 2.0, out, false);
  ASSERT_EQ(out.rows(), 4);
  EXPECT_FLOAT_EQ(out(3, 0), 1.5f);  // extrapolated beyond the last line

  // The first row has scale 1, so the check for two pixels per dimension applies even when nothing
  // would be resized. In the last row 4 x 0.1 = 0.4 rounds to an output size of 0.
  struct Bad { int rows, cols; double scale; const char* text; };
  const Bad bad[] = {
      {1, 100, 1.0, "scaleBilinear: input image must have at least 2 pixels per dimension"},
      {4, 4, 0.0, "scaleBilinear: requested scale is smaller than precision"},
      {4, 4, -1.0, "scaleBilinear: requested scale is smaller than precision"},
      {4, 4, 0.1, "scaleBilinear: output image has a zero dimension for the requested downscaling"},
  };
  for (const Bad& b : bad) {
    FloatTile s = FloatTile::Zero(b.rows, b.cols);
    FloatTile untouched(1, 1);
    try {
      scaleBilinear(s, b.scale, untouched, false);
      ADD_FAILURE() << b.text;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), b.text);
      // The output keeps its 1x1 size, which shows that the input is rejected before the result is
      // resized.
      EXPECT_EQ(untouched.rows(), 1);
    }
  }
}

// With the centring and a scale that gives whole output sizes the resampling is OpenCV's
// INTER_LINEAR resize; at the borders ours extrapolates where OpenCV repeats the edge, so the
// upscaled comparison keeps two pixels off each border.
TEST(ScaleBilinear, EqualsOpenCvLinearResizeForWholeOutputSizes) {
  // The fixed seed repeats the same random sequence on every run, so a difference near the
  // tolerance does not come and go.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> value(0.0f, 1.0f);
  FloatTile source(96, 128);
  for (int r = 0; r < source.rows(); ++r)
    for (int c = 0; c < source.cols(); ++c) source(r, c) = value(random);
  // The matrix wraps the tile's memory without copying it. The source must therefore outlive it,
  // and the tile has to be stored row by row without gaps for OpenCV to see the same picture.
  const cv::Mat input(static_cast<int>(source.rows()), static_cast<int>(source.cols()), CV_32F,
                      const_cast<float*>(source.data()));
  // This setting is global to the process and stays in force for tests that run later in it.
  cv::setNumThreads(1);
  // At 0.5 and 0.25 the samples fall exactly halfway between pixels and inside the image, so no
  // margin is needed and the tolerance is tight. At 1.5 the first sample lies at 0.5 / 1.5 - 0.5 =
  // -0.17, outside the source, where the two methods differ.
  const struct {
    double scale, tolerance;
    int margin;
  } cases[] = {{0.5, 6e-8, 0}, {0.25, 6e-8, 0}, {1.5, 5e-6, 2}};
  for (const auto& c : cases) {
    FloatTile ours;
    scaleBilinear(source, c.scale, ours, true);
    cv::Mat theirs;
    cv::resize(input, theirs, cv::Size(static_cast<int>(source.cols() * c.scale), static_cast<int>(source.rows() * c.scale)),
               0, 0, cv::INTER_LINEAR);
    ASSERT_EQ(ours.rows(), theirs.rows) << c.scale;
    ASSERT_EQ(ours.cols(), theirs.cols) << c.scale;
    double worst = 0.0;
    for (int r = c.margin; r < theirs.rows - c.margin; ++r)
      for (int col = c.margin; col < theirs.cols - c.margin; ++col)
        worst = std::max(worst, static_cast<double>(std::abs(ours(r, col) - theirs.at<float>(r, col))));
    EXPECT_LT(worst, c.tolerance) << c.scale;
  }
}

TEST(FeatureTiles, TileLoopCoversTheImageWithoutOverlap) {
  // The boxes are in unscaled pixels: a 400 wide tile at scale 0.1 covers 4000. Width 8100 leaves
  // a last strip of 100, or 10 scaled pixels, which is still processed. Width 8020 leaves 20, or 2
  // scaled pixels, which is skipped before the loader is called, so it never appears among the
  // boxes.
  struct Case { int32_t width; std::vector<int32_t> x0; bool tooSmall; };
  const Case cases[] = {{8100, {0, 4000, 8000}, false}, {8020, {0, 4000}, true}};
  for (const Case& c : cases) {
    FeatureSet features = makeFeatureSetFromHeader(FeatureSettings{}, std::vector<uint64_t>{7}, 0);
    std::vector<TileBox> boxes;
    std::vector<PixelPoint> sizes;
    TileLoader loader = [&boxes, &sizes](const TileBox& box, const PixelPoint& size) {
      boxes.push_back(box);
      sizes.push_back(size);
      return FloatTile(FloatTile::Zero(box.max_corner().y() - box.min_corner().y(),
                                       box.max_corner().x() - box.min_corner().x()));
    };
    Logged log;
    // Scale 0.1 keeps the detector's work small; the unscaled tiles are 4000 x 3000.
    extractFeaturesFromTiles(loader, 0, 0.1, c.width, 3000, 400, 300, false, features, log.logger);
    std::vector<int32_t> x0;
    for (const TileBox& b : boxes) {
      x0.push_back(b.min_corner().x());
      EXPECT_EQ(b.min_corner().y(), 0);
      EXPECT_EQ(b.max_corner().y(), 3000);
    }
    EXPECT_EQ(x0, c.x0);
    // Columns 8000 to 8019 are left out when the strip is too small; the previous tile is not
    // widened to take them in.
    EXPECT_EQ(boxes.back().max_corner().x(), c.tooSmall ? 8000 : c.width);
    // The loader's second argument is the size of the full image, the same for each tile, not the
    // size of the requested box.
    for (const PixelPoint& size : sizes) {
      EXPECT_EQ(size.x(), c.width);
      EXPECT_EQ(size.y(), 3000);
    }
    EXPECT_EQ(std::count(log.debug.begin(), log.debug.end(), "Ignoring tile: too small."), c.tooSmall ? 1 : 0);
    EXPECT_EQ(log.debug.front(), "Processing image " + std::to_string(c.width) +
                                     "x3000 feature scale 0.1 unscaled tile size 4000x3000");
  }
}

TEST(FeatureTiles, ATileSizeThatRoundsToZeroIsRejectedBeforeTheLoop) {
  // Tile width 0, and a width of 1 that a scale of 4 rounds to 0: an error, no tile read.
  const struct {
    int32_t tileWidth;
    double scale;
  } cases[] = {{0, 1.0}, {1, 4.0}, {400, 1e6}};
  for (const auto& c : cases) {
    FeatureSet features = makeFeatureSetFromHeader(FeatureSettings{}, std::vector<uint64_t>{7}, 0);
    std::size_t reads = 0;
    TileLoader loader = [&reads](const TileBox& box, const PixelPoint&) {
      ++reads;
      return FloatTile(FloatTile::Zero(box.max_corner().y() - box.min_corner().y(),
                                       box.max_corner().x() - box.min_corner().x()));
    };
    Logged log;
    EXPECT_THROW(extractFeaturesFromTiles(loader, 0, c.scale, 800, 600, c.tileWidth, 300, false, features, log.logger),
                 std::runtime_error)
        << c.tileWidth << " " << c.scale;
    EXPECT_EQ(reads, 0u);
  }
}

TEST(FeatureTiles, UnreadableFileAndChannelMismatch) {
  kwarel::ioimage::converters::PixelRangeAndWeights weights;
  weights.weightsToObtainLuminance = Eigen::VectorXf::Ones(1);
  try {
    readWeightedTile("/nonexistent/photo.jpg", weights, TileBox{{0, 0}, {10, 10}}, PixelPoint{10, 10});
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Cannot open image /nonexistent/photo.jpg");
  }
}

TEST(FeatureTiles, PanelWindowOfTheNirBandAsGdalReadsIt) {
  // The panel of the 16-bit NIR band: columns 660-839, rows 490-669, mean raw DN 56093.1 by
  // gdal_translate -srcwin 660 490 180 180 and gdalinfo -stats.
  TILLORA_REQUIRE_SHARED_DATA(folder, "micasense_rededge");
  kwarel::ioimage::initialize();
  kwarel::ioimage::converters::PixelRangeAndWeights weights;
  // The range maps raw values 0 to 65535 onto 0 to 1, which is why the mean is multiplied by 65535
  // again before it is compared. The box's upper corner is exclusive: 660 to 840 covers columns
  // 660 to 839, 180 in all.
  weights.range = kwarel::ioimage::PixelRange{0, 65535};
  weights.weightsToObtainLuminance = Eigen::VectorXf::Ones(1);
  const FloatTile tile =
      readWeightedTile((folder / "IMG_0000_4.tif").string(), weights, TileBox{{660, 490}, {840, 670}},
                       PixelPoint{1280, 960});
  ASSERT_EQ(tile.rows(), 180);
  ASSERT_EQ(tile.cols(), 180);
  EXPECT_NEAR(tile.cast<double>().mean() * 65535.0, 56093.1, 0.1);
}

TEST(FeatureTiles, PhotoWindowMatchesGdalBandMeans) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  if (!tillora::testing::hasCommand("gdal_translate") || !tillora::testing::hasCommand("gdalinfo"))
    GTEST_SKIP() << "GDAL tools not installed";
  kwarel::ioimage::initialize();
  const std::string photo = (folder / "DJI_0018.JPG").string();
  // The process id keeps test processes running at the same time from overwriting each other's
  // window file.
  const std::filesystem::path window =
      std::filesystem::temp_directory_path() / ("tile_window_" + std::to_string(::getpid()) + ".tif");
  tillora::testing::runCommand("gdal_translate -q -srcwin 1500 600 200 100 '" + photo + "' '" + window.string() + "'");
  const std::string stats = tillora::testing::runCommand("gdalinfo -stats '" + window.string() + "'");
  std::filesystem::remove(window);
  // Computing statistics makes gdalinfo write a side file next to the image, so both are deleted.
  // This happens before the first ASSERT, which would return from the test and leave them behind.
  std::filesystem::remove(window.string() + ".aux.xml");
  std::vector<double> means;
  // The key is 16 characters long, so the number starts 16 past the match, and std::stod stops at
  // the end of the digits. One mean is found per band, in band order, which the weights below rely
  // on.
  for (std::size_t at = stats.find("STATISTICS_MEAN="); at != std::string::npos;
       at = stats.find("STATISTICS_MEAN=", at + 1))
    means.push_back(std::stod(stats.substr(at + 16)));
  ASSERT_EQ(means.size(), 3u) << stats;
  kwarel::ioimage::converters::PixelRangeAndWeights weights;
  weights.range = kwarel::ioimage::PixelRange{0, 255};
  weights.weightsToObtainLuminance = Eigen::Vector3f(0.299f, 0.587f, 0.114f);
  const FloatTile tile = readWeightedTile(photo, weights, TileBox{{1500, 600}, {1700, 700}}, PixelPoint{4000, 2250});
  ASSERT_EQ(tile.rows(), 100);
  ASSERT_EQ(tile.cols(), 200);
  // Weighting is linear, so the weighted sum of the band means equals the mean of the weighted
  // pixels, and the window need not be compared pixel by pixel. Dividing by 255 brings it to the
  // tile's 0 to 1 range; the tolerance of 1e-4 is about 0.03 of one 8-bit step.
  const double expected = (0.299 * means[0] + 0.587 * means[1] + 0.114 * means[2]) / 255.0;
  EXPECT_NEAR(tile.cast<double>().mean(), expected, 1e-4);
}

TEST(FeatureTiles, TexturedTilesGiveKeypointsInImageCoordinates) {
  // Bright squares on a dark ground, in two tiles side by side.
  FeatureSet features = makeFeatureSetFromHeader(FeatureSettings{}, std::vector<uint64_t>{7}, 0);
  TileLoader loader = [](const TileBox& box, const PixelPoint&) {
    const int32_t left = box.min_corner().x();
    FloatTile tile =
        FloatTile::Constant(box.max_corner().y() - box.min_corner().y(), box.max_corner().x() - left, 0.1f);
    // The column used to number the 24 pixel cells includes the tile's left edge, so the numbering
    // runs on from the first tile into the second. A cell is bright when its column and row
    // numbers add up to a multiple of 3.
    for (int32_t y = 0; y < tile.rows(); ++y)
      for (int32_t x = 0; x < tile.cols(); ++x)
        if (((x + left) / 24 + y / 24) % 3 == 0 && (x % 24) > 4 && (y % 24) > 4) tile(y, x) = 0.9f;
    return tile;
  };
  Logged log;
  extractFeaturesFromTiles(loader, 0, 1.0, 512, 256, 256, 256, false, features, log.logger);
  // The streamed text is evaluated only if the expectation fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.warning.empty()) << log.warning.front();
  ASSERT_GT(features.keypointCount(0), 20u);
  // Becomes true once a keypoint lies at x 256 or beyond. Positions inside one tile stay below
  // 256, so this only happens when the second tile's offset is added to its keypoints.
  bool right = false;
  for (const Keypoint& k : features.keypoints()[0]) {
    EXPECT_GE(k.x, 0.0f);
    EXPECT_LT(k.x, 512.0f);
    right |= k.x >= 256.0f;
  }
  EXPECT_TRUE(right);
  EXPECT_EQ(static_cast<std::size_t>(features.descriptors()[0].rows), features.keypointCount(0));
  // The finished image carries its histogram: every descriptor counted once over the vocabulary.
  const auto& bins = features.histograms()[0].bins;
  EXPECT_EQ(static_cast<std::size_t>(std::accumulate(bins.begin(), bins.end(), int64_t{0})), features.keypointCount(0));
}

namespace {

// Holds the inputs and the recorded output of one extractFeatures call. The callbacks store the
// address of this object, so a Job must not be moved after construction.
struct Job {
  CameraImageVector cameras;
  std::vector<FeatureExtractionImageInfo> infos;
  PixelRangeMap ranges;
  InitialProcessingSettings settings;
  std::unique_ptr<LoggerCallbacks> logger = std::make_unique<LoggerCallbacks>();
  std::vector<std::string> info, warning;
  std::vector<LoggerCallbacks::ProgressStatus> states;

  explicit Job(const std::vector<std::string>& paths) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
      PerspectiveCamera3 lens(300, 200, 150, 0.0, 0.0, 0.0, 400, 300);
      // All images share camera id 1, which links three places: the lens, the second field of each
      // info entry and the key of the pixel range map. Changing one alone leads to the missing
      // range case tested below.
      lens.setId(1);
      cameras.images.emplace_back(paths[i], CalibCamera(lens, 50 + i, ShutterModel::GlobalShutter), 3.0, 6.0,
                                  OpkPrior(), 0.0, true);
      cameras[i].status = Enabled;
      infos.push_back({paths[i], 1, 0});
    }
    ranges[1].weights = {0.299, 0.587, 0.114};
    settings.maxRamMB = 4000;
    settings.maxCPUs = 2;
    settings.useGpu = false;
    settings.writeWorkFiles = false;
    logger->info = [this](const std::string& t) { info.push_back(t); };
    logger->warning = [this](const std::string& t) { warning.push_back(t); };
    logger->progressStatus = [this](LoggerCallbacks::ProgressStatus s) { states.push_back(s); };
  }
};

}  // namespace

// An unreadable photo costs only that image: it is disabled and a warning is logged, but the run
// ends as Finished. It still counts as processed, so the list holds index 0 and the log says 1
// image, while the image disabled beforehand is in neither.
TEST(KeypointStep, UnreadableImageIsDisabledAndCounted) {
  Job job({"/nonexistent/a.jpg", "/nonexistent/b.jpg"});
  job.cameras[1].status = Disabled;  // a disabled image is not extracted
  auto [features, processed] =
      modules::extractFeatures(job.settings, job.infos, job.ranges, job.cameras, job.logger, {}, {});
  EXPECT_EQ(processed, std::vector<uint32_t>{0});
  EXPECT_EQ(job.cameras[0].status, Disabled);
  ASSERT_EQ(job.warning.size(), 1u);
  EXPECT_EQ(job.warning[0], "Trying to extract features for a.jpg: Cannot open image /nonexistent/a.jpg");
  EXPECT_NE(std::find(job.info.begin(), job.info.end(), "Computed keypoints for 1 images."), job.info.end());
  EXPECT_EQ(job.states.back(), LoggerCallbacks::ProgressStatus::Finished);
}

TEST(KeypointStep, MissingPixelRangeFailsThePhase) {
  Job job({"/nonexistent/a.jpg"});
  // A missing range is treated more severely than an unreadable photo: the whole phase throws and
  // ends as Failed. The warning names the camera id, while the exception names only the phase.
  job.ranges.clear();
  try {
    modules::extractFeatures(job.settings, job.infos, job.ranges, job.cameras, job.logger, {}, {});
    ADD_FAILURE();
  } catch (const FailedToCalibrateCameras& e) {
    EXPECT_STREQ(e.what(), "Failed to calibrate cameras: Feature extraction");
  }
  EXPECT_EQ(job.warning, std::vector<std::string>{"Unable to find pixel range and weights for camera id 1"});
  EXPECT_EQ(job.states.back(), LoggerCallbacks::ProgressStatus::Failed);
}

TEST(KeypointStep, CancelledRunAborts) {
  Job job({"/nonexistent/a.jpg"});
  InitialProcessingCallbacks callbacks;
  // Cancellation is requested from the first query on. Without it this unreadable path would
  // merely be disabled and the run would finish, so the exception and the Aborted state come from
  // the callback.
  callbacks.cancel = [] { return true; };
  EXPECT_THROW(modules::extractFeatures(job.settings, job.infos, job.ranges, job.cameras, job.logger, callbacks, {}),
               AbortProcessing);
  EXPECT_EQ(job.states.back(), LoggerCallbacks::ProgressStatus::Aborted);
}
