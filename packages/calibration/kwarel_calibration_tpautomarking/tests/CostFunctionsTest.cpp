/*
 * Checks patch-matching costs and camera geometry against independent answers: closed forms,
 * OpenCV, finite differences and direct resampling. The usual path samples a grid of points in one
 * view into a reference patch, hands that patch to a cost built for other points, views or
 * cameras, and reads back three residuals per compared view, one per colour channel. Planar tests
 * first turn a pixel into rays, then intersect these with a plane given by depth, yaw and pitch.
 * The costs receive patches, points, views and cameras by address, so each test keeps these alive
 * in locals until its last evaluation.
 */
#include <ceres/jet.h>
#include <gtest/gtest.h>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>

#include "SyntheticScene.h"
#include "kwarel_calibration_tpautomarking/AlignmentCosts.h"
#include "kwarel_calibration_tpautomarking/PatchOptimization.h"
#include "../src/YawPitch.h"

using namespace kwarel::tpautomarking;
using kwarel::tpautomarking::testing::makeScene;
using kwarel::tpautomarking::testing::nadirCamera;

namespace {

// Packs OpenCV's blue-green-red bytes into one integer per pixel with red highest, so the bytes
// (1, 2, 3) become 0x030201. The image is moved into the view and must not be used afterwards.
ImageLevelView textureView(uint64_t level) {
  const cv::Mat texture = kwarel::tpautomarking::testing::groundTexture(200);
  PixelImage image(texture.rows, texture.cols);
  for (int r = 0; r < texture.rows; ++r)
    for (int c = 0; c < texture.cols; ++c) {
      const cv::Vec3b bgr = texture.at<cv::Vec3b>(r, c);
      image(r, c) = (uint32_t{bgr[2]} << 16) | (uint32_t{bgr[1]} << 8) | bgr[0];
    }
  return makeImageLevelView(level, {0, 0}, std::move(image), 1);
}

// Works for costs with one parameter block and exactly three residuals; a cost with more would
// write past the array. The null Jacobian argument asks for residual values only.
std::array<double, 3> evaluate(const ceres::CostFunction& cost, std::vector<double> parameters) {
  const double* blocks[1] = {parameters.data()};
  std::array<double, 3> r{};
  EXPECT_TRUE(cost.Evaluate(blocks, r.data(), nullptr));
  return r;
}

}  // namespace

TEST(AlignmentCosts, MotionModelsAgreeWhereTheyShould) {
  const ImageLevelView view = textureView(1);
  Quad2 corners;
  // The square is 20 full-resolution pixels wide, so 11 samples per side lie 2 pixels apart, which
  // is one cell of level 1.
  corners << 90, 90, 110, 90, 110, 110, 90, 110;
  const PointList points = quadGrid(11, corners);
  const Patch reference = samplePatch<double>(points, view);
  const Eigen::Vector2d center(100, 100);
  const double beta = 1.0 / 64.0;
  const auto trans = makeTransCostFunction(beta, &reference, &points, &view);
  const auto rot = makeTransRotCostFunction(beta, &reference, &points, center, &view);
  const auto scale = makeTransRotScaleCostFunction(beta, &reference, &points, center, &view);
  const auto atZero = evaluate(*trans, {0, 0});
  const auto corr = patchCorrelation<double>(reference, reference);
  for (int k = 0; k < 3; ++k) {
    // With no motion the patch is compared with itself, and beta is what keeps the residual above
    // zero. Here beta4 is 2^-24, about 6e-8, so a sigma2 of 0.01 would leave about 6e-4, while a
    // flat channel with sigma2 = 0 gives 1.
    const double sigma2 = corr.stddevProduct[k];
    const double beta4 = std::pow(std::pow(beta, 2.0), 2.0);
    EXPECT_NEAR(atZero[k], beta4 / (sigma2 * sigma2 + beta4), 1e-12);
  }
  // The arrays are compared exactly: an angle of zero must not disturb the sample positions even
  // by rounding.
  EXPECT_EQ(evaluate(*trans, {1.5, -2}), evaluate(*rot, {1.5, -2, 0}));
  const auto rotated = evaluate(*rot, {0.5, 1, 0.2});
  const auto scaled = evaluate(*scale, {0.5, 1, 0.2, 1});
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(rotated[k], scaled[k], 1e-12);
  // Scale 0 puts every sample on the centre, so the patch is constant and has no variance. The
  // residual must then be exactly 1, not the NaN that an undamped division 0 / 0 would give.
  const auto collapsed = evaluate(*scale, {0, 0, 0, 0});
  for (double r : collapsed) EXPECT_EQ(r, 1.0);
  // Fixes the order of the motion: (101, 100) is (1, 0) from the centre, a quarter turn makes it
  // (0, 1), and only then is (2, 3) added, giving (102, 104). Translating first would end at (97,
  // 103).
  const double quarter[3] = {2, 3, 1.5707963267948966};
  PointList one(1, 2);
  one << 101, 100;
  const PointList moved = transformTransRot(one, quarter, center);
  EXPECT_NEAR(moved(0, 0), 102, 1e-12);
  EXPECT_NEAR(moved(0, 1), 104, 1e-12);
  // A shift by 2^level full-resolution pixels moves every sample by one level cell.
  const auto shifted = evaluate(*trans, {2, 0});
  PointList cellShift = points;
  cellShift.col(0).array() += 2.0;
  // Samples the moved points directly, without the cost function, so the motion code is checked
  // against a path that does not use it.
  const Patch expected = samplePatch<double>(cellShift, view);
  const auto s = nccSimilarity(patchCorrelation<double>(reference, expected), beta);
  EXPECT_NEAR(shifted[0], 1 - s[0], 1e-12);
}

// Compares the analytic projection with OpenCV for the value and with central differences for the
// derivatives, then checks that the templated corner projection agrees with both. The camera is
// tilted about all three axes so that an exchanged axis or sign shows up.
TEST(CameraProjection, MatchesOpenCvAndFiniteDifferences) {
  auto record = nadirCamera(3, -2, 1);
  record.orientation = Eigen::Vector3d(0.05, -0.03, 0.4);
  const kwarel::CalibCamera camera(record);
  const CameraProjectionFunctor functor(&camera);
  const Eigen::Vector3d point(5, 4, 1.5);
  double pixel[2];
  // Ceres stores Jacobians row by row: entries 0 to 2 are the derivatives of pixel x by the
  // point's three coordinates, entries 3 to 5 those of pixel y.
  double jacobian[6];
  double* jacobians[1] = {jacobian};
  const double* blocks[1] = {point.data()};
  ASSERT_TRUE(functor.Evaluate(blocks, pixel, jacobians));

  // OpenCV's pinhole projection with the world-to-camera rotation and translation.
  const Eigen::Matrix3d toCamera = camera.externals().rotation().matrix().transpose();
  // Follows from the camera coordinates being R(p - position) = Rp - R position, where R is the
  // world-to-camera rotation.
  const Eigen::Vector3d t = -toCamera * record.position;
  cv::Mat rvec;
  cv::Mat r(3, 3, CV_64F);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.at<double>(i, j) = toCamera(i, j);
  // cv::projectPoints takes the rotation as a Rodrigues vector, not as a matrix.
  cv::Rodrigues(r, rvec);
  const cv::Mat tvec = (cv::Mat_<double>(3, 1) << t.x(), t.y(), t.z());
  const cv::Mat k = (cv::Mat_<double>(3, 3) << 600, 0, 320, 0, 600, 240, 0, 0, 1);
  std::vector<cv::Point2d> projected;
  cv::projectPoints(std::vector<cv::Point3d>{{point.x(), point.y(), point.z()}}, rvec, tvec, k, cv::noArray(), projected);
  EXPECT_NEAR(pixel[0], projected[0].x, 1e-9);
  EXPECT_NEAR(pixel[1], projected[0].y, 1e-9);

  for (int a = 0; a < 3; ++a) {
    Eigen::Vector3d plus = point;
    Eigen::Vector3d minus = point;
    plus[a] += 1e-5;
    minus[a] -= 1e-5;
    double up[2];
    double down[2];
    const double* pb[1] = {plus.data()};
    const double* mb[1] = {minus.data()};
    functor.Evaluate(pb, up, nullptr);
    functor.Evaluate(mb, down, nullptr);
    EXPECT_NEAR(jacobian[a], (up[0] - down[0]) / 2e-5, 1e-5);
    EXPECT_NEAR(jacobian[3 + a], (up[1] - down[1]) / 2e-5, 1e-5);
  }
  Quad3 corners;
  corners << 5, 4, 1.5, 6, 4, 1.5, 6, 5, 1.5, 5, 5, 1.5;
  using Jet = ceres::Jet<double, 4>;
  // All four corners share derivative slots 0 to 2 for x, y and z, and slot 3 stays zero. Sharing
  // is harmless because a projected corner depends on its own position alone, so slot 2 of the
  // first pixel is its derivative by z and can be compared with jacobian[2].
  Quad3T<Jet> dual;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 3; ++j) dual(i, j) = Jet(corners(i, j), j);
  const Quad2T<Jet> dualPixels = projectCorners<Jet>(dual, camera);
  EXPECT_NEAR(dualPixels(0, 0).a, pixel[0], 1e-12);
  EXPECT_NEAR(dualPixels(0, 0).v[2], jacobian[2], 1e-12);
  Quad3 behind = corners;
  behind.row(2) << 0, 0, 500;  // above the camera
  // One corner that cannot be projected invalidates the whole quad: all eight values become NaN,
  // not just the third row.
  EXPECT_TRUE(projectCorners(behind, camera).array().isNaN().all());
}

TEST(PlanarPatch, RaysPlaneAndCorners) {
  const kwarel::CalibCamera camera(nadirCamera(0, 0, 1));
  // Eleven samples at level 1 span ten steps of 2 pixels, so the corners lie 10 pixels either side
  // of the centre: 310 to 330 in x and 230 to 250 in y.
  const auto rays = computePatchRays(11, 1, camera, {320, 240});
  ASSERT_TRUE(rays);
  EXPECT_EQ(rays->cornerPixels.row(0), Eigen::RowVector2d(310, 230));
  EXPECT_EQ(rays->cornerPixels.row(2), Eigen::RowVector2d(330, 250));
  // A single sample has no extent, so all corners fall on the centre pixel.
  const auto single = computePatchRays(1, 1, camera, {320, 240});
  ASSERT_TRUE(single);
  EXPECT_EQ(single->cornerPixels.row(3), Eigen::RowVector2d(320, 240));
  EXPECT_FALSE(computePatchRays(1, 0, camera, {638, 100}));  // x = width - 2
  EXPECT_TRUE(computePatchRays(1, 0, camera, {2, 100}));
  // The border test applies to the corners, not the centre: 11.9 - 10 puts the left corner at 1.9,
  // below the x of 2 accepted above.
  EXPECT_FALSE(computePatchRays(11, 1, camera, {11.9, 100}));

  // Pins down the angle convention: yaw of a quarter turn with zero pitch gives the x axis of the
  // rays. A pitch of a quarter turn gives their y axis whatever the yaw, hence the arbitrary 0.7
  // below.
  const auto [p, n] = patchPlane<double>(*rays, 100.0, 1.5707963267948966, 0.0);
  EXPECT_NEAR((n - rays->axisX).norm(), 0.0, 1e-12);
  EXPECT_NEAR((patchPlane<double>(*rays, 100.0, 0.7, 1.5707963267948966).second - rays->axisY).norm(), 0.0, 1e-12);
  const Eigen::Vector2d angles = yawPitchOfNormal(*rays, rays->axisX);
  EXPECT_NEAR(angles[0], 1.5707963267948966, 1e-12);
  EXPECT_NEAR(angles[1], 0.0, 1e-12);
  // The ground plane under the camera: the corners land on it, one level pixel apart.
  const Eigen::Vector3d up(0, 0, 1);
  const Quad3 corners = intersectCornerRays<double>(*rays, Eigen::Vector3d(0, 0, 0), up);
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(corners(k, 2), 0.0, 1e-9);
  // Neighbouring corners are 20 full-resolution pixels apart, and at height 100 with focal length
  // 600 that is 20 * 100 / 600 = 3.33 on the ground.
  EXPECT_NEAR((corners.row(0) - corners.row(1)).norm(), 20 * 100.0 / 600.0, 1e-9);
  // A zero normal has a zero dot product with every ray, so there is no intersection to divide out
  // and the whole result must be NaN.
  const Quad3 parallel = intersectCornerRays<double>(*rays, Eigen::Vector3d::Zero(), Eigen::Vector3d(1, 0, 0) * 0.0);
  EXPECT_TRUE(parallel.array().isNaN().all());
}

// Follows one ground point through the chain: build the planar cost at the true plane, confirm
// that wrong depth or yaw costs more, then seed and optimise a patch. The seed starts at the true
// depth with a slightly tilted normal.
TEST(PlanarPatch, DepthYawPitchCostIsSmallestAtTheTruePlane) {
  const auto scene = makeScene(3);
  std::vector<kwarel::CalibCamera> cameras;
  std::vector<ImageLevelView> views;
  for (std::size_t c = 0; c < 3; ++c) {
    cameras.emplace_back(scene.cameras[c]);
    views.push_back(scene.wholeView(c, 1));
  }
  const Eigen::Vector3d point(2, 1, 0);
  const Eigen::Vector2d pixel = scene.project(0, point);
  const auto rays = computePatchRays(11, 1, cameras[0], pixel);
  ASSERT_TRUE(rays);
  const Patch reference = samplePatch<double>(quadGrid(11, rays->cornerPixels), views[0]);
  const double depth = (point - rays->centerOrigin).dot(rays->centerDirection);
  const Eigen::Vector2d level = yawPitchOfNormal(*rays, Eigen::Vector3d(0, 0, 1));
  // Element addresses are taken only after both vectors are complete, since a later insertion
  // could reallocate them and leave the pointers dangling.
  const auto cost = makeDepthYawPitchCostFunction(11, 1.0 / 64, &rays.value(), &reference, {&views[1], &views[2]},
                                                  {&cameras[1], &cameras[2]}, std::nullopt);
  // Two compared views times three colour channels.
  EXPECT_EQ(cost->num_residuals(), 6);
  const auto total = [&](double d, double yaw, double pitch) {
    const double parameters[3] = {d, yaw, pitch};
    const double* blocks[1] = {parameters};
    double r[6];
    cost->Evaluate(blocks, r, nullptr);
    double sum = 0;
    for (double v : r) sum += v * v;
    return sum;
  };
  const double best = total(depth, level[0], level[1]);
  EXPECT_LT(best, total(depth + 2.0, level[0], level[1]));
  EXPECT_LT(best, total(depth, level[0] + 0.3, level[1]));
  // Passing a depth fixes it, which leaves yaw and pitch as the only two parameters.
  const auto fixed = makeDepthYawPitchCostFunction(11, 1.0 / 64, &rays.value(), &reference, {&views[1]}, {&cameras[1]},
                                                   depth);
  EXPECT_EQ(fixed->parameter_block_sizes(), std::vector<int32_t>{2});
  EXPECT_THROW(makeDepthYawPitchCostFunction(11, 1.0 / 64, &rays.value(), &reference, {}, {}, std::nullopt),
               std::invalid_argument);

  PatchSeed seed = initializePatch(1, 11, 0.7, 1.0 / 64, std::cos(1.3962622222222223), 12.0, pixel, depth,
                                   Eigen::Vector3d(0.1, 0, 1).normalized(), cameras, views, 0);
  ASSERT_TRUE(seed.valid);
  // Of three cameras the reference does not count as its own support, so two remain.
  EXPECT_EQ(seed.supportCameras.size(), 2u);
  const auto solved = optimizePatch(11, 1.0 / 64, seed);
  ASSERT_TRUE(solved);
  EXPECT_NEAR((*solved)[0], depth, 0.5);
  const Eigen::Vector3d normal = patchPlane<double>(seed.rays, (*solved)[0], (*solved)[1], (*solved)[2]).second;
  // The absolute value accepts a normal pointing either way. A z of 0.98 allows a tilt of about 11
  // degrees, whereas the seed's own z is 1 / sqrt(1.01), about 0.995.
  EXPECT_GT(std::abs(normal.z()), 0.98);
  // Only the reference camera: no support.
  EXPECT_FALSE(initializePatch(1, 11, 0.7, 1.0 / 64, 0.17, 12.0, pixel, depth, Eigen::Vector3d(0, 0, 1),
                               std::vector<kwarel::CalibCamera>(cameras.begin(), cameras.begin() + 1),
                               std::vector<ImageLevelView>(views.begin(), views.begin() + 1), 0)
                   .valid);
}

namespace {

// Largest difference between the automatic Jacobian and central differences.
double jacobianError(const ceres::CostFunction& cost, std::vector<double> parameters, double step) {
  // Evaluates the cost once with Jacobians, then twice per parameter without them, moving that
  // parameter by one step each way. Expects a single parameter block; entry i * n + a of the
  // row-major Jacobian is the derivative of residual i by parameter a.
  const int residuals = cost.num_residuals();
  const int n = static_cast<int>(parameters.size());
  std::vector<double> r(residuals);
  std::vector<double> jacobian(static_cast<std::size_t>(residuals) * n);
  double* jacobians[1] = {jacobian.data()};
  const double* blocks[1] = {parameters.data()};
  EXPECT_TRUE(cost.Evaluate(blocks, r.data(), jacobians));
  double worst = 0.0;
  for (int a = 0; a < n; ++a) {
    std::vector<double> plus = parameters;
    std::vector<double> minus = parameters;
    plus[a] += step;
    minus[a] -= step;
    std::vector<double> up(residuals);
    std::vector<double> down(residuals);
    const double* pb[1] = {plus.data()};
    const double* mb[1] = {minus.data()};
    cost.Evaluate(pb, up.data(), nullptr);
    cost.Evaluate(mb, down.data(), nullptr);
    for (int i = 0; i < residuals; ++i)
      worst = std::max(worst, std::abs(jacobian[i * n + a] - (up[i] - down[i]) / (2 * step)));
  }
  return worst;
}

}  // namespace

TEST(CostFunctions, AutomaticJacobiansMatchCentralDifferences) {
  const auto scene = makeScene(3);
  std::vector<kwarel::CalibCamera> cameras;
  std::vector<ImageLevelView> views;
  for (std::size_t c = 0; c < 3; ++c) {
    cameras.emplace_back(scene.cameras[c]);
    views.push_back(scene.wholeView(c, 1));
  }
  const Eigen::Vector3d point(-3, 2, 0);
  const Eigen::Vector2d pixel = scene.project(0, point);
  const auto rays = computePatchRays(11, 1, cameras[0], pixel);
  ASSERT_TRUE(rays);
  const Patch reference = samplePatch<double>(quadGrid(11, rays->cornerPixels), views[0]);
  const double depth = (point - rays->centerOrigin).dot(rays->centerDirection);
  const auto planar = makeDepthYawPitchCostFunction(11, 1.0 / 64, &rays.value(), &reference, {&views[1], &views[2]},
                                                    {&cameras[1], &cameras[2]}, std::nullopt);
  // The parameters are deliberately off the best plane, because near the minimum small derivatives
  // would hide errors.
  EXPECT_LT(jacobianError(*planar, {depth + 0.3, 3.1, 0.05}, 1e-6), 1e-4);

  const PointList points = quadGrid(11, rays->cornerPixels);
  // The points are in camera 0's pixels but the samples come from view 1, so the translation
  // carries the shift between the two images.
  const auto rotation = makeTransRotCostFunction(1.0 / 64, &reference, &points, pixel, &views[1]);
  EXPECT_LT(jacobianError(*rotation, {-40.3, 1.2, 0.03}, 1e-6), 1e-4);

  // The reference camera itself sees the corners on its corner pixels whatever the plane: its
  // residuals stay at (1 - s) / 2 of the reference with itself.
  const auto self = makeDepthYawPitchCostFunction(11, 1.0 / 64, &rays.value(), &reference, {&views[0]}, {&cameras[0]},
                                                  std::nullopt);
  // A corner ray cut by a plane and projected back through its own camera returns to its starting
  // pixel, so depth and tilt cancel out. This cost also halves 1 - s, unlike the translation costs
  // above, which use it whole.
  const auto own = nccSimilarity(patchCorrelation<double>(reference, reference), 1.0 / 64);
  for (const auto& parameters : std::vector<std::array<double, 3>>{{depth, 3.1, 0.0}, {depth * 0.7, 2.5, 0.3}}) {
    const double* block[1] = {parameters.data()};
    double r[3];
    ASSERT_TRUE(self->Evaluate(block, r, nullptr));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(r[k], (1.0 - own[k]) * 0.5, 1e-6);
  }

  // A camera that cannot project the patch spoils only its own three residuals.
  auto upward = scene.cameras[2];
  upward.orientation = Eigen::Vector3d(3.141592653589793, 0, 0);  // looking up, away from the ground
  const kwarel::CalibCamera blind(upward);
  const auto mixed = makeDepthYawPitchCostFunction(11, 1.0 / 64, &rays.value(), &reference, {&views[1], &views[2]},
                                                   {&cameras[1], &blind}, std::nullopt);
  const double parameters[3] = {depth, 3.14, 0.0};
  const double* blocks[1] = {parameters};
  double r[6];
  // Evaluation must still report success. Residuals follow the order of the view list, so 0 to 2
  // belong to camera 1 and 3 to 5, all NaN, to the blind camera.
  ASSERT_TRUE(mixed->Evaluate(blocks, r, nullptr));
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(std::isfinite(r[k]));
    EXPECT_TRUE(std::isnan(r[3 + k]));
  }
}
