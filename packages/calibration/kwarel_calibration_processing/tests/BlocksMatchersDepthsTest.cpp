/*
 * Tests the grouping of linked images into blocks, the choice between the CPU and GPU descriptor
 * matcher, and the sampling of depth maps at keypoints. Each part is fed small hand-made inputs:
 * links between ids, callables standing in for the machine's resources, and a 2 x 3 depth map. The
 * depth code is checked twice, first through its static function and then as a step over several
 * images with its log lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "../src/ImageBlocksProbe.h"
#include "../src/MatcherResources.h"
#include "kwarel_calibration_processing/DepthExtractor.h"
#include "kwarel_calibration_processing/ImageBlocks.h"
#include "kwarel_calibration_processing/MatcherSelection.h"

using namespace kwarel::calibration;

// The block of 1 and 2 comes first although 7 and 9 were linked before it, because blocks are
// ordered by their ids and not by when they were added.
TEST(ImageBlocks, ComponentsInOrderOfTheirFirstId) {
  const std::unique_ptr<ImageBlocks> created = ImageBlocks::create();
  ImageBlocks& blocks = *created;
  blocks.addLink(7, 9);
  blocks.addLink(2, 1);
  blocks.addLink(3, 3);  // no vertex
  blocks.addLink(1, 2);  // the same link
  ASSERT_EQ(blocks.blockCount(), 2);
  EXPECT_EQ(blocks.block(0), (std::set<int32_t>{1, 2}));
  EXPECT_EQ(blocks.block(1), (std::set<int32_t>{7, 9}));
  // Asks once more after several queries; the counter of 1 shows that they all shared the same
  // computation.
  blocks.blocks();
  EXPECT_EQ(ImageBlocksProbe::computations(blocks), 1u);  // no new link, no new computation
  // Joins the two blocks into one holding 1, 2, 7 and 9. The new link makes the stored result
  // stale, hence the second computation.
  blocks.addLink(9, 2);
  EXPECT_EQ(blocks.blockCount(), 1);
  EXPECT_EQ(ImageBlocksProbe::computations(blocks), 2u);
  // Only block 0 is left, so index 1 lies past the end.
  EXPECT_THROW(blocks.block(1), std::runtime_error);
  EXPECT_EQ(ImageBlocks::create()->blockCount(), 0);
}

TEST(MatcherSelection, GpuWhileItHasRoomOrTheProcessorIsBusy) {
  int queries = 0;
  // Builds the resources from fixed answers. The first callable counts how often it is asked, and
  // the second answers 2 in every case, so only tasks and load vary.
  const auto resources = [&queries](int32_t tasks, int32_t load) {
    return MatcherResources{[&queries] { ++queries; return true; }, [] { return 2; }, [tasks] { return tasks; },
                            [load] { return load; }};
  };
  LoggerCallbacks logger;
  // The rows sit on both sides of the limits: 15 tasks still choose the GPU and 16 don't, unless
  // the load passes 90, as the rows with 90 and 91 show.
  const struct {
    bool useGpu;
    int32_t tasks, load;
    const char* kind;
  } cases[] = {{false, 0, 0, "cpu"}, {true, 15, 0, "gpu"}, {true, 16, 90, "cpu"}, {true, 16, 91, "gpu"},
               {true, 16, 0, "cpu"}};
  for (const auto& c : cases) {
    auto matcher = createDescriptorMatcherFor(false, false, c.useGpu, logger, resources(c.tasks, c.load));
    // The concrete type tells which matcher was made; a cast to the wrong type gives null.
    const bool gpu = dynamic_cast<DescMatcherDistFracCuda*>(matcher.get()) != nullptr;
    EXPECT_EQ(gpu, std::string(c.kind) == "gpu") << c.tasks << " " << c.load;
    auto* base = dynamic_cast<DescMatcherDistFracBase*>(matcher.get());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->maxBinaryDistance, 50);
    EXPECT_FLOAT_EQ(base->distanceFraction, 0.8f);
  }
  EXPECT_EQ(queries, 4);  // the GPU is not asked when it is not to be used
  std::vector<std::string> lines;
  // Set only now, so the lines hold what this one call logs and nothing from the cases above.
  logger.debug = [&lines](const std::string& t) { lines.push_back(t); };
  auto floats = createDescriptorMatcherFor(true, true, false, logger, resources(0, 0));
  auto* base = dynamic_cast<DescMatcherDistFracBase*>(floats.get());
  EXPECT_FLOAT_EQ(base->distanceFraction, 0.66f);
  EXPECT_TRUE(base->crossCheck);
  EXPECT_EQ(lines, std::vector<std::string>{"Matcher: Setting float params"});
}

TEST(DepthExtractor, SamplesNearestConfidentFiniteDepths) {
  DepthMap depth(2, 3);  // half of a 6 x 4 image
  // Filled row by row: row 0 is 1, 2, 3 and row 1 is 4, 5, NaN.
  depth << 1, 2, 3, 4, 5, std::numeric_limits<float>::quiet_NaN();
  // The second and fourth points lie outside the 6 x 4 image. The fourth, at x = -50, expects 4,
  // the value at row 1, column 0.
  const std::vector<Keypoint> points{{2.0f, 0.0f, 1}, {10.0f, 0.0f, 1}, {5.0f, 3.0f, 1}, {-50.0f, 2.0f, 1}};
  const auto plain = DepthExtractor::extractDepths(depth, {6, 4}, points, std::nullopt);
  // x = 2 reads column nearest(0.5) = 1; far points read the border; the NaN stays absent.
  ASSERT_EQ(plain.size(), 4u);
  EXPECT_EQ(plain[0], 2.0f);
  EXPECT_EQ(plain[1], 3.0f);
  EXPECT_FALSE(plain[2].has_value());
  EXPECT_EQ(plain[3], 4.0f);

  DepthConfidence confidence{ConfidenceMap(2, 3), 10.0};
  confidence.values << 10, 11, 11, 0, 0, 0;
  const auto confident = DepthExtractor::extractDepths(depth, {6, 4}, points, confidence);
  EXPECT_EQ(confident[0], 2.0f);  // 11 > 10
  EXPECT_EQ(confident[1], 3.0f);
  EXPECT_FALSE(confident[3].has_value());  // equal to or below the threshold

  // An empty map samples nothing; mismatching confidence sizes are refused.
  const auto none = DepthExtractor::extractDepths(DepthMap(0, 0), {6, 4}, points, std::nullopt);
  for (const auto& d : none) EXPECT_FALSE(d.has_value());
  // Three rows against the two of the depth map, so the sizes differ.
  DepthConfidence wrong{ConfidenceMap(3, 3), 0.0};
  EXPECT_THROW(DepthExtractor::extractDepths(depth, {6, 4}, points, wrong), std::runtime_error);
}

// Each image takes a different path: the first has a keypoint and a map, the second has no
// keypoints, and the third has a keypoint but no map. All three must still get an entry in depths,
// empty for the last two.
TEST(DepthExtractor, RunsAsACalibrationStep) {
  FeatureSet features = makeFeatureSet(FeatureSetSettings{}, 3, 0, 0, 0);
  features.keypoints() = {{{2.0f, 0.0f, 1}}, {}, {{1.0f, 1.0f, 1}}};
  const std::vector<FeatureExtractionImageInfo> images{{"/a/one.jpg", 1}, {"/a/two.jpg", 1}, {"/a/three.jpg", 1}};
  const std::map<uint64_t, std::pair<uint64_t, uint64_t>> sizes{{1, {6, 4}}};
  DepthInputs inputs;
  inputs.depthMap = [](const std::string& path) -> std::optional<DepthMap> {
    if (path == "/a/three.jpg") return std::nullopt;
    DepthMap m(2, 3);
    // The infinity at row 1, column 2 is the one value the log line reports; the keypoint of the
    // first image doesn't read it.
    m << 1, 2, 3, 4, 5, std::numeric_limits<float>::infinity();
    return m;
  };
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  logger.info = [&lines](const std::string& t) { lines.push_back(t); };
  DepthExtractor extractor(&features, &images, &sizes, &inputs, &logger, 2);
  ASSERT_TRUE(extractor.runStep("extracting depth", 1, [](int) {}));
  ASSERT_EQ(features.depths().size(), 3u);
  ASSERT_EQ(features.depths()[0].size(), 1u);
  EXPECT_EQ(features.depths()[0][0], 2.0f);
  EXPECT_TRUE(features.depths()[1].empty());
  EXPECT_TRUE(features.depths()[2].empty());
  // Sorting makes the check independent of the order in which the images were handled. The line
  // with the leading space sorts before the one starting with 1. The image without a map adds no
  // info line.
  std::sort(lines.begin(), lines.end());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            " extracting depth for feature image [0] one.jpg from depth map with dimensions (3 x 2)(depth map has 1 inf "
            "or NaN values, they will be filtered out)");
  EXPECT_EQ(lines[1], "1 no depth extracted for /a/two.jpg");
}
