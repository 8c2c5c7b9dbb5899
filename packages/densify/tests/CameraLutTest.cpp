#include <gtest/gtest.h>

#include "CameraTestSupport.h"
#include "kwarel_densify/CameraLut.h"

using namespace kwarel;
using namespace kwarel::densify;
using kwarel::densify::testing::kNadir;
using kwarel::densify::testing::kSide;
using kwarel::densify::testing::makeCamera;

namespace {

TEST(CameraLut, GridSizeAndScales) {
  struct Case {
    int width, height, rows, cols;
    float scale;
  };
  for (const Case& c : {Case{4000, 3000, 750, 1000, 0.25f}, Case{800, 600, 600, 800, 1.0f}}) {
    const PerspectiveCamera3 lens(2800, c.width / 2.0, c.height / 2.0, -0.05, 0.01, 0.0, c.width, c.height);
    const CameraLut lut = buildCameraLut(2, makeCamera(lens, kNadir), 1000);
    EXPECT_EQ(lut.rows, c.rows);
    EXPECT_EQ(lut.cols, c.cols);
    EXPECT_FLOAT_EQ(lut.scaleX, c.scale);
    EXPECT_FLOAT_EQ(lut.scaleY, c.scale);
    EXPECT_FALSE(lut.hasInvalid);
    EXPECT_EQ(lut.rays.size(), 3u * c.rows * c.cols);
  }
}

TEST(CameraLut, LookupInterpolatesAndExtrapolatesAtTheBorder) {
  CameraLut lut;
  lut.rows = 2;
  lut.cols = 3;
  lut.scaleX = lut.scaleY = 0.25f;
  lut.invalid.assign(6, 0);
  for (int cell = 0; cell < 6; ++cell) lut.rays.insert(lut.rays.end(), {float(cell % 3), float(cell / 3), 1.0f});
  float ray[3];
  ASSERT_TRUE(lut.lookup(2.0f, 2.0f, ray));  // grid (0.5, 0.5)
  EXPECT_FLOAT_EQ(ray[0], 0.5f);
  EXPECT_FLOAT_EQ(ray[1], 0.5f);
  ASSERT_TRUE(lut.lookup(11.0f, 0.0f, ray));  // gx = 2.75: c0 = 1, fx = 1.75
  EXPECT_FLOAT_EQ(ray[0], 2.75f);
  ASSERT_TRUE(lut.lookup(-4.0f, 0.0f, ray));  // a negative column gives c0 = 0
  EXPECT_FLOAT_EQ(ray[0], -1.0f);
  lut.invalid[5] = 1;
  lut.hasInvalid = true;
  EXPECT_TRUE(lut.lookup(0.0f, 0.0f, ray));
  EXPECT_FALSE(lut.lookup(5.0f, 1.0f, ray));
}

// A sensor 4000 pixels wide and 3 high gets 1000 columns but 1000 * 3 / 4000 = 0 rows: no pixel
// of it has a ray in the table.
TEST(CameraLut, ATableWithoutCellsGivesNoRay) {
  const PerspectiveCamera3 lens(2800, 2000.0, 1.5, 0.0, 0.0, 0.0, 4000, 3);
  const CameraLut lut = buildCameraLut(2, makeCamera(lens, kNadir), 1000);
  EXPECT_EQ(lut.rows, 0);
  EXPECT_EQ(lut.cols, 1000);
  EXPECT_TRUE(lut.rays.empty());
  float ray[3] = {7.0f, 7.0f, 7.0f};
  EXPECT_FALSE(lut.lookup(10.0f, 1.0f, ray));
  EXPECT_FALSE(lut.lookup(0.0f, 0.0f, ray));
  EXPECT_FLOAT_EQ(ray[0], 7.0f);
}

TEST(CameraLut, RayThroughPixelMeetsTheProjectedPoint) {
  const PerspectiveCamera3 lens(2800, 1990, 1510, -0.05, 0.01, 0.0, 4000, 3000);
  const std::vector<CalibCamera> cameras{makeCamera(lens, kNadir), makeCamera(lens, kSide)};
  const CameraLuts luts = computeLuts(2, cameras);
  ASSERT_EQ(luts.size(), 1u);  // one sensor
  const auto perspective = makePerspectiveCameraSet(cameras);
  const CalibCameraSet calib(cameras);
  const CameraLut& lut = luts.at(cameras[0].internals().id());
  for (std::size_t i = 0; i < 2; ++i) {
    const Vec3f X(12.0f, -7.0f, 1.5f);
    Vec2f pixel;
    ASSERT_TRUE(perspective->project(i, X, pixel));
    for (int kind = 0; kind < 2; ++kind) {
      Vec3f origin, direction;
      const bool ok = kind == 0 ? lut.rayThroughPixel(*perspective, i, pixel.x(), pixel.y(), origin, direction)
                                : lut.rayThroughPixel(calib, i, pixel.x(), pixel.y(), origin, direction);
      ASSERT_TRUE(ok);
      const Vec3f toPoint = (X - origin).normalized();
      EXPECT_GT(toPoint.dot(direction.normalized()), 1.0f - 2e-6f) << i << " " << kind;
    }
  }
}

TEST(CameraLut, FisheyeCornersOutsideTheFieldOfViewAreInvalid) {
  // A wide fisheye whose image corners look beyond its usable cone.
  const FisheyeCamera3 fisheye({0.0, 0.0, 0.0}, 600, 0, 0, 600, 1000, 750, 2000, 1500);
  const CalibCamera camera = makeCamera(fisheye, kNadir);
  const CameraLut lut = buildCameraLut(2, camera, 1000);
  ASSERT_TRUE(lut.hasInvalid);
  EXPECT_EQ(lut.invalid[0], 1);
  EXPECT_EQ(lut.invalid[static_cast<std::size_t>(lut.rows) * lut.cols - 1], 1);
  float ray[3];
  EXPECT_FALSE(lut.lookup(0.5f, 0.5f, ray));
  EXPECT_TRUE(lut.lookup(1000.0f, 750.0f, ray));
  EXPECT_NEAR(ray[0] / ray[2], 0.0, 1e-3);
}

}  // namespace

// Every cell of a strongly distorted pinhole's table projects back onto its own pixel, as the
// model's own back-projection does.
TEST(CameraLut, DistortedPinholeCellsHoldTheModelsOwnBackProjection) {
  // Each cell holds the ray of the model's own back-projection and is invalid exactly where that
  // fails: over most of a wildly distorted lens (k1 = 2000), nowhere on a mild one, whose rays
  // project back within the 0.1 px at which the model's inverse stops.
  struct Case {
    PerspectiveCamera3 lens;  // f, cx, cy, k1, k2, k3, width, height
    bool someFail;
  };
  for (const Case& k : {Case{PerspectiveCamera3(2790.0, -0.01, 0.02, 2000.0, 1125.0, 0.001, 4000, 2250), true},
                        Case{PerspectiveCamera3(2790.0, 2000.0, 1125.0, -0.01, 0.02, 0.001, 4000, 2250), false}}) {
    const CalibCamera camera(k.lens, 3, ShutterModel::GlobalShutter);
    const CameraLut lut = buildCameraLut(4, camera, 1000);
    double worst = 0.0;
    int failures = 0;
    for (int r = 0; r < lut.rows; r += 7) {
      for (int c = 0; c < lut.cols; c += 7) {
        const std::size_t cell = static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * lut.cols;
        const Eigen::Vector2d at(c / lut.scaleX, r / lut.scaleY);
        Eigen::Vector3d own = Eigen::Vector3d::Zero();
        const bool ok = pixelToBearing(k.lens, at, own);
        ASSERT_EQ(lut.invalid[cell], ok ? 0 : 1) << r << " " << c;
        if (!ok) {
          ++failures;
          continue;
        }
        const Eigen::Vector3d ray(lut.rays[3 * cell], lut.rays[3 * cell + 1], lut.rays[3 * cell + 2]);
        EXPECT_LT((own - ray).norm(), 1e-6);
        Eigen::Vector2d n, pixel;
        ASSERT_TRUE(k.lens.cameraToNormalised(ray, n));
        k.lens.normalisedToPixel(n, pixel);
        worst = std::max(worst, (pixel - at).norm());
      }
    }
    EXPECT_EQ(failures > 0, k.someFail);
    EXPECT_EQ(lut.hasInvalid, k.someFail);
    if (!k.someFail) EXPECT_LT(worst, 0.11);
  }
}
