/*
 * Tests camera pose estimation from 3D points and their pixels on synthetic scenes with a known
 * pose. Each test fills a CameraPose3d2d with correspondences, hands it a shared camera holding a
 * starting pose, runs an estimate and reads the result back through that same camera. The cases
 * cover a full pose checked against the truth and OpenCV, a rotation-only estimate, and inputs
 * that leave the start unchanged.
 */
#include <gtest/gtest.h>

#include <Eigen/Core>
#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>
#include <opencv2/core/eigen.hpp>

#include "PoseScene.h"
#include "kwarel_calibration_imagerelation/CameraPose3d2d.h"
#include "kwarel_calibration_optimization/RansacSupport.h"

namespace kwarel::calibration {
namespace {

using testing::PoseScene;
using testing::makeDroneCamera;
using testing::makePoseScene;

// Derives each bearing from the pixel with the internals of the given camera; its pose plays no
// part. A failed assertion leaves only this helper, so the calling test goes on with fewer
// correspondences.
void fill(CameraPose3d2d& pose, const PoseScene& scene, const CalibCamera& camera) {
  for (std::size_t i = 0; i < scene.points.size(); ++i) {
    Eigen::Vector3d bearing;
    ASSERT_TRUE(pixelToBearing(camera.internals(), scene.pixels[i], bearing));
    pose.addCorrespondence(scene.points[i], scene.pixels[i], bearing, scene.weights[i]);
  }
}

// The product is the rotation left over between the two, whose angle is zero when they agree and
// does not depend on their order.
double angleBetween(const Eigen::Matrix3d& a, const Eigen::Matrix3d& b) {
  return Eigen::AngleAxisd(a * b.transpose()).angle() * 180.0 / 3.141592653589793;
}

TEST(CameraPose3d2d, PlacesTheCameraLikeOpenCV) {
  const PoseScene scene = makePoseScene(500, 0.7, 0.25, 5);
  const CalibCamera truth = makeDroneCamera(scene.truePose);
  // The start has zero rotation parameters and lies at (0, 0, 100), so the true pose must come
  // from the correspondences.
  auto camera = std::make_shared<CalibCamera>(makeDroneCamera({0, 0, 0, 0, 0, 100}));
  std::mt19937 generator = makeRansacGenerator();
  CameraPose3d2d pose(generator);
  fill(pose, scene, *camera);
  pose.setCamera(camera);
  pose.threshold = 36.0;
  pose.targetScore = 0.8;
  pose.maxIterations = 500;
  pose.estimate(-1);
  EXPECT_GT(pose.inlierRatio, 0.7);
  // Refinement follows the estimate and updates the same camera, so the checks below measure the
  // refined pose.
  pose.refine();
  EXPECT_GT(pose.refinedVariance, 0.0);
  EXPECT_LT((camera->externals().position() - truth.externals().position()).norm(), 0.3);
  EXPECT_LT(angleBetween(camera->externals().rotation().matrix(), truth.externals().rotation().matrix()), 0.1);
  const std::vector<std::uint64_t> inliers = pose.inlierIndices();
  std::size_t planted = 0;
  // Counts the scene's deliberate outliers that were accepted. The limit uses integer division:
  // 380 inliers allow at most 18.
  for (const std::uint64_t i : inliers) planted += scene.outlier[i];
  EXPECT_LT(planted, inliers.size() / 20);

  std::vector<cv::Point3d> objects;
  std::vector<cv::Point2d> images;
  for (std::size_t i = 0; i < scene.points.size(); ++i) {
    objects.emplace_back(scene.points[i].x(), scene.points[i].y(), scene.points[i].z());
    images.emplace_back(scene.pixels[i].x(), scene.pixels[i].y());
  }
  const cv::Matx33d K(2344, 0, 2000, 0, 2344, 1125, 0, 0, 1);
  cv::Mat rvec, tvec;
  ASSERT_TRUE(cv::solvePnPRansac(objects, images, K, cv::noArray(), rvec, tvec, false, 500, 8.0, 0.99, cv::noArray(),
                                 cv::SOLVEPNP_P3P));
  cv::Mat R;
  cv::Rodrigues(rvec, R);
  Eigen::Matrix3d worldToCamera;
  Eigen::Vector3d t;
  cv::cv2eigen(R, worldToCamera);
  cv::cv2eigen(tvec, t);
  // OpenCV maps a world point X to R X + t, so the centre, which maps to zero, is -Rᵀ t.
  const Eigen::Vector3d centre = -worldToCamera.transpose() * t;
  EXPECT_LT((camera->externals().position() - centre).norm(), 0.5);
  EXPECT_LT(angleBetween(camera->externals().rotation().matrix().transpose(), worldToCamera), 0.2);
}

TEST(CameraPose3d2d, RotationOnlyKeepsThePosition) {
  const PoseScene scene = makePoseScene(300, 0.5, 0.2, 8);
  const CalibCamera truth = makeDroneCamera(scene.truePose);
  std::vector<double> start = scene.truePose;
  // Only the three rotation parameters are cleared; the position stays at its true value.
  start[0] = start[1] = start[2] = 0.0;
  auto camera = std::make_shared<CalibCamera>(makeDroneCamera(start));
  std::mt19937 generator = makeRansacGenerator();
  CameraPose3d2d pose(generator);
  fill(pose, scene, *camera);
  pose.setCamera(camera);
  pose.estimateRotation(-1);
  // Exact equality is intended: a rotation-only estimate must not touch the position at all.
  EXPECT_EQ(camera->externals().position(), truth.externals().position());
  EXPECT_LT(angleBetween(camera->externals().rotation().matrix(), truth.externals().rotation().matrix()), 0.5);
  EXPECT_GT(pose.inlierRatio, 0.7);
}

TEST(CameraPose3d2d, EstimatesThatCannotRunOrFindNothing) {
  const PoseScene scene = makePoseScene(60, 0.5, 0.0, 2);
  const std::vector<double> start = testing::perturbed(scene.truePose);
  auto camera = std::make_shared<CalibCamera>(makeDroneCamera(start));
  std::mt19937 generator = makeRansacGenerator();
  CameraPose3d2d pose(generator);
  pose.setCamera(camera);
  // Two correspondences are too few to determine a pose, so the estimate has to leave the camera
  // and the ratio as they were.
  const PoseScene two{scene.truePose, {scene.points[0], scene.points[1]}, {scene.pixels[0], scene.pixels[1]}, {1, 1}, {}};
  fill(pose, two, *camera);
  pose.estimate(-1);
  EXPECT_EQ(camera->externals().position(), makeDroneCamera(start).externals().position());
  EXPECT_EQ(pose.inlierRatio, 0.0);

  // A negative target score samples nothing but re-applies the start and measures it.
  pose.clearCorrespondences();
  fill(pose, scene, *camera);
  pose.targetScore = -1.0;
  pose.estimate(-1);
  EXPECT_EQ(camera->externals().position(), makeDroneCamera(start).externals().position());
  EXPECT_GT(pose.inlierRatio, 0.0);

  // An error exactly at the threshold counts.
  pose.clearCorrespondences();
  fill(pose, scene, *camera);
  Eigen::Vector2d pixel;
  ASSERT_TRUE(projectToImage(camera->internals(), camera->externals(), scene.points[0], pixel, false));
  // The offset (3, 4) has length 5, so the observation lies 5 pixels from the projection: a limit
  // of 5 accepts it and 4.999 does not.
  pose.observations[0] = pixel + Eigen::Vector2d(3.0, 4.0);
  // Points and observations are parallel lists and shrink together; with one entry left the ratio
  // can only be 0 or 1.
  pose.points.resize(1);
  pose.observations.resize(1);
  pose.computeInlierRatio(5.0);
  EXPECT_EQ(pose.inlierRatio, 1.0);
  pose.computeInlierRatio(4.999);
  EXPECT_EQ(pose.inlierRatio, 0.0);
}

}  // namespace
}  // namespace kwarel::calibration
