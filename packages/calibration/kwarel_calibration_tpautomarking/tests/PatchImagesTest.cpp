/*
 * Checks how windows of packed photos are chosen, fetched, cut, split into colour planes, halved
 * per pyramid level and sampled. A window rectangle goes to the provider callback, the pixels that
 * come back are cut to that rectangle, and the result becomes a level view read at full-resolution
 * positions. The last test covers the input validation, which reports the first fault it meets and
 * may change the settings passed to it.
 */
#include <ceres/jet.h>
#include <gtest/gtest.h>

#include "SyntheticScene.h"
#include "kwarel_calibration_tpautomarking/PatchImages.h"

using namespace kwarel::tpautomarking;

// The window size counts pixels of the pyramid level, so at level 1 a size of 50 spans 100
// full-resolution pixels. The end is exclusive: x = 2000 gives 1950 .. 2050.
TEST(PatchImages, WindowRectangles) {
  struct Case {
    int64_t windowSize;
    int64_t level;
    double x;
    int64_t width;
    int begin;
    int end;
  };
  const std::vector<Case> cases{
      {50, 1, 3.7, 4000, 0, 100},       // shifted inward at the left border
      {50, 1, 3999.2, 4000, 3899, 3999},  // and at the right border, last column outside
      {25, 0, 500.9, 4000, 488, 513},    // odd side: x - 12 .. x + 13
      {50, 1, 2000.0, 4000, 1950, 2050},
      {50, 1, 30.0, 60, 0, 59},          // image smaller than the window: clamped
  };
  for (const Case& c : cases) {
    // The image height comes before the width in the call, while the point is (x, y). Only the x
    // range is checked here.
    const PixelRect rect = windowRect(c.windowSize, c.level, {c.x, 10.0}, 5000, c.width);
    EXPECT_EQ(rect.first.x(), c.begin) << c.x;
    EXPECT_EQ(rect.second.x(), c.end) << c.x;
  }
}

TEST(PatchImages, ColourPlanesAndPyramid) {
  PixelImage image(1, 1);
  // Packed as 0xAARRGGBB: red 16, green 32, blue 48. Alpha has no plane in the result.
  image(0, 0) = (255U << 24) | (16U << 16) | (32U << 8) | 48U;
  const ImageRectUnNorm window = makeImageRectUnNorm(0, {5, 6}, PixelImage(image), -3);  // level 0: no thread check
  // The colour planes are stacked by rows, so one pixel becomes three rows: red, green, blue.
  ASSERT_EQ(window.pixels.rows(), 3);
  EXPECT_EQ(window.pixels(0, 0), 16);
  EXPECT_EQ(window.pixels(1, 0), 32);
  EXPECT_EQ(window.pixels(2, 0), 48);
  EXPECT_EQ(window.origin, Eigen::Vector2d(5, 6));
  try {
    // From level 1 on, a negative thread count is refused, while 0 is accepted further down.
    makeImageRectUnNorm(1, {0, 0}, PixelImage(image), -1);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Invalid threads count");
  }
  // Halving rounds odd sides up: 7 x 9 becomes 4 x 5 per plane, which makes 12 rows. Row 4 is
  // therefore the first row of the green plane. The image is constant, so averaging cannot change
  // its values.
  PixelImage big = PixelImage::Constant(7, 9, 0x00ff8040U);
  const ImageRectUnNorm halved = makeImageRectUnNorm(1, {0, 0}, std::move(big), 0);
  EXPECT_EQ(halved.pixels.rows(), 3 * 4);
  EXPECT_EQ(halved.pixels.cols(), 5);
  EXPECT_EQ(halved.pixels(4, 2), 0x80);
  const ImageLevelView view = viewOf(halved);
  double rgb[3];
  // Positions are in full-resolution pixels, so (4, 4) is level cell (2, 2). Samples come back
  // divided by 255.
  view.evaluate(4.0, 4.0, rgb);
  EXPECT_DOUBLE_EQ(rgb[0], 1.0);
  EXPECT_NEAR(rgb[1], 128.0 / 255.0, 1e-12);
  EXPECT_NEAR(rgb[2], 64.0 / 255.0, 1e-12);
}

TEST(PatchImages, ViewSamplingCopiesAndNonFinitePositions) {
  // Nine rows make three planes of 3 x 4. Each value encodes its own row and column, so a swapped
  // axis or a wrong plane shows up in the result.
  LevelValues values(9, 4);
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 4; ++c) values(r, c) = 0.1 * r + 0.01 * c;
  std::optional<ImageLevelView> source(ImageLevelView(1, {10.0, 20.0}, values));
  double at[3];
  // The origin is subtracted first, then the offset is divided by 2 for level 1. Cell (1, 1) lies
  // in rows 1, 4 and 7 of the stack, hence 0.11, 0.41 and 0.71.
  source->evaluate(10.0 + 2 * 1.0, 20.0 + 2 * 1.0, at);  // level cell (1, 1)
  EXPECT_NEAR(at[0], 0.11, 1e-12);
  EXPECT_NEAR(at[1], 0.41, 1e-12);
  EXPECT_NEAR(at[2], 0.71, 1e-12);
  ImageLevelView copy(*source);
  ImageLevelView assigned(0, {0, 0}, LevelValues::Ones(3, 1));
  assigned = *source;
  // The source is destroyed before its copies are read, so a copy that still pointed into the
  // source's storage would fail from here on.
  source.reset();
  double again[3];
  copy.evaluate(12.0, 22.0, again);
  EXPECT_EQ(again[0], at[0]);
  assigned.evaluate(12.0, 22.0, again);
  EXPECT_EQ(again[2], at[2]);
  ImageLevelView moved(std::move(copy));
  moved.evaluate(12.0, 22.0, again);
  EXPECT_EQ(again[1], at[1]);
  // One NaN coordinate must turn all three channels into NaN, so that a bad position cannot pass
  // for a colour.
  moved.evaluate(std::nan(""), 22.0, again);
  EXPECT_TRUE(std::isnan(again[0]) && std::isnan(again[1]) && std::isnan(again[2]));
  moved.evaluate(1e300, -1e300, again);  // far out: the edge value, no fault
  // x clamps to the last column and y to the first row, which gives values(0, 3) = 0.03.
  EXPECT_NEAR(again[0], values(0, 3), 1e-12);
  using Jet = ceres::Jet<double, 2>;
  Jet out[3];
  // Derivative slot 0 follows x and slot 1 follows y. One full-resolution pixel is half a level
  // cell, so the steps of 0.01 per column and 0.1 per row are halved.
  moved.evaluate(Jet(12.0, 0), Jet(22.0, 1), out);
  EXPECT_NEAR(out[0].a, at[0], 1e-12);
  EXPECT_NEAR(out[0].v[0], 0.01 / 2, 1e-12);  // per full-resolution pixel on level 1
  EXPECT_NEAR(out[0].v[1], 0.1 / 2, 1e-12);
  // A view needs at least one row per plane and a row count that divides by three: 0 and 2 rows
  // both throw.
  EXPECT_THROW(ImageLevelView(0, {0, 0}, LevelValues(0, 5)), std::runtime_error);
  EXPECT_THROW(ImageLevelView(0, {0, 0}, LevelValues(2, 5)), std::runtime_error);
}

TEST(PatchImages, ProviderWindowsAreCheckedBeforeUse) {
  // Corners are (x, y) with an exclusive end, so this is 10 columns by 5 rows.
  const PixelRect rect{{10, 10}, {20, 15}};
  struct Case {
    int rows;
    int cols;
    bool ok;
  };
  // An empty window, or one short of the 5 x 10 rectangle, is refused; a larger one is cut to it.
  for (const Case& c : std::vector<Case>{{0, 0, false}, {0, 10, false}, {4, 10, false}, {5, 9, false}, {5, 10, true}, {8, 12, true}}) {
    const ImageProvider provider = [c](uint64_t, const std::optional<PixelRect>&, PixelImage& out) {
      out = PixelImage::Zero(c.rows, c.cols);
    };
    if (c.ok) {
      const PixelImage image = loadWindow(provider, 3, rect);
      EXPECT_EQ(image.rows(), 5);
      EXPECT_EQ(image.cols(), 10);
    } else {
      EXPECT_THROW(loadWindow(provider, 3, rect), std::runtime_error) << c.rows << "x" << c.cols;
    }
  }
  // Whatever the provider throws has to reach the caller as ExceptionInCallback, not as its own
  // type.
  const ImageProvider throwing = [](uint64_t, const std::optional<PixelRect>&, PixelImage&) {
    throw std::logic_error("no disk");
  };
  EXPECT_THROW(loadWindow(throwing, 0, std::nullopt), ExceptionInCallback);
  // The rectangle ends at column 20 and row 15. Fourteen rows are one too few, and 15 x 20 is just
  // enough.
  EXPECT_THROW(cutOut(PixelImage::Zero(14, 30), rect), std::runtime_error);
  EXPECT_EQ(cutOut(PixelImage::Zero(15, 20), rect).rows(), 5);
}

TEST(PatchImages, InputChecksInOrder) {
  const Cameras cameras{kwarel::tpautomarking::testing::nadirCamera(0, 0, 1)};
  const ImageProvider provider = [](uint64_t, const std::optional<PixelRect>&, PixelImage&) {};
  TiePointObservations observations;
  observations.emplace(Eigen::Vector3d::Zero(), ImagePointWithSegments{0, {1, 1}, {}});
  TiePointObservations missingCamera;
  missingCamera.emplace(Eigen::Vector3d::Zero(), ImagePointWithSegments{1, {1, 1}, {}});
  // Settings are taken by value because validation may write to them, so one case cannot affect
  // the next. The junction map is not empty, which keeps the forceJunctions warning out of these
  // cases.
  const auto message = [&](Settings settings, const TiePointObservations& obs, const ImageProvider& p) {
    try {
      validateInputs(settings, obs, cameras, p, JunctionMap{{1, {}}}, ExecutionContext());
      return std::string();
    } catch (const std::invalid_argument& e) {
      return std::string(e.what());
    }
  };
  Settings even;
  even.patchSize = 10;
  // The observations are empty and the provider is null as well, yet the patch size is the fault
  // reported.
  EXPECT_EQ(message(even, {}, nullptr), "patch size must be odd");
  EXPECT_EQ(message(Settings(), {}, provider), "No input image points");
  EXPECT_EQ(message(Settings(), missingCamera, provider), "Image point references missing camera");
  EXPECT_EQ(message(Settings(), observations, nullptr), "Invalid image provider callback");
  Settings wide;
  // The synthetic camera is 640 x 480, so the shorter side sets the limit: 481 fails and 480 still
  // passes.
  wide.windowSize = 481;
  EXPECT_EQ(message(wide, observations, provider), "Window size exceed camera image size");
  wide.windowSize = 480;
  EXPECT_EQ(message(wide, observations, provider), "");
  // The unscaled window size is compared, whatever the pyramid level.
  Settings deepest;
  deepest.windowSize = 480;
  deepest.pyramidLevel = 17;
  EXPECT_EQ(message(deepest, observations, provider), "");

  std::vector<std::string> warnings;
  ExecutionContext context;
  context.logWarning = [&](const std::string& t) { warnings.push_back(t); };
  Settings settings;
  // An empty junction map is no error: the option is switched off in the caller's settings and one
  // warning is logged.
  validateInputs(settings, observations, cameras, provider, JunctionMap(), context);
  EXPECT_FALSE(settings.forceJunctions);
  EXPECT_EQ(warnings, std::vector<std::string>{"No input HAWP results: forceJunctions option ignored and set to false"});
  Settings multi;
  EXPECT_THROW(validateInputs(multi, TiePoints(), cameras, provider, SegmentGraphs(), context), std::invalid_argument);
}
