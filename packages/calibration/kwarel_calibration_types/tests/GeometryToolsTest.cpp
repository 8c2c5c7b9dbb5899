/*
 * Checks the fitting of similarities and translations, the triangulation of 3D points from several
 * cameras, and the 2D triangulation handle. The fitting tests transform a known point set and
 * expect the transform back, with Eigen's Umeyama as a second opinion. The 3D tests use cameraAt
 * to place a camera and observe to project a point into it, then pass the resulting pixels and
 * rays to the linear, best-pair and refining solvers. The handle is created, filled, queried,
 * cleared and destroyed in that order within a single test.
 */
#include <gtest/gtest.h>

#include <Eigen/Geometry>
#include <opencv2/calib3d.hpp>

#include <algorithm>
#include <random>

#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/PointTriangulation.h"
#include "kwarel_calibration_types/Similarity.h"
#include "kwarel_calibration_types/Triangulation2d.h"

using namespace kwarel;
using kwarel::calibration::Triangulation2d;

namespace {

// The points do not lie in one plane and have no symmetry, so exactly one similarity fits their
// transformed copy.
const PointSet kSource{{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, 3}, {1, 1, 1}, {-2, 1, 0.5}};

PointSet unitAccuracies(std::size_t n) { return PointSet(n, Eigen::Vector3d::Ones()); }

}  // namespace

TEST(Similarity, RecoversAKnownTransformLikeUmeyama) {
  const RigidTransform truth(Rotation(0.3, -0.5, 1.2), {10, -4, 2}, 1.7);
  PointSet target;
  for (const auto& b : kSource) target.push_back(truth.apply(b));
  RigidTransform fitted;
  // The target comes first and the source second; the result maps source to target, as truth does.
  ASSERT_TRUE(estimateSimilarity(target, kSource, unitAccuracies(kSource.size()), fitted));
  EXPECT_NEAR(fitted.scale, 1.7, 1e-12);
  EXPECT_LT((fitted.rotation.matrix() - truth.rotation.matrix()).norm(), 1e-12);
  EXPECT_LT((fitted.translation - truth.translation).norm(), 1e-11);
  // Eigen's Umeyama on the same noise-free data gives the same rotation.
  Eigen::Matrix3Xd src(3, kSource.size()), dst(3, kSource.size());
  for (std::size_t i = 0; i < kSource.size(); ++i) {
    src.col(static_cast<Eigen::Index>(i)) = kSource[i];
    dst.col(static_cast<Eigen::Index>(i)) = target[i];
  }
  const Eigen::Matrix4d umeyama = Eigen::umeyama(src, dst, true);
  // Umeyama returns scale times rotation in the upper left block. Rotation columns have unit
  // length, so the norm of one column is the scale, and dividing by it leaves the rotation.
  EXPECT_LT((umeyama.topLeftCorner<3, 3>() / umeyama.topLeftCorner<3, 3>().col(0).norm() - fitted.rotation.matrix()).norm(),
            1e-10);
}

TEST(Similarity, QuarterTurnAndHalfScale) {
  PointSet b;
  const Eigen::Matrix3d rz = Eigen::AngleAxisd(M_PI / 2, Eigen::Vector3d::UnitZ()).toRotationMatrix();
  PointSet a{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const auto& p : a) b.push_back(2.0 * rz * p);
  RigidTransform t;
  // Since b = 2 * rz * a and the fit maps b back to a, the expected result is the inverse: scale
  // 0.5 and the transposed rotation.
  ASSERT_TRUE(estimateSimilarity(a, b, unitAccuracies(a.size()), t));
  EXPECT_NEAR(t.scale, 0.5, 1e-12);
  EXPECT_LT((t.rotation.matrix() - rz.transpose()).norm(), 1e-12);
  EXPECT_LT(t.translation.norm(), 1e-12);
}

TEST(Similarity, FailuresAndProperRotations) {
  RigidTransform untouched(Eigen::Vector3d(1, 2, 3));
  const PointSet two{{0, 0, 0}, {1, 0, 0}};
  // Two points leave the rotation about their connecting line open. The fit is refused and the
  // output keeps its earlier content.
  EXPECT_FALSE(estimateSimilarity(two, two, unitAccuracies(2), untouched));
  EXPECT_EQ(untouched.translation, Eigen::Vector3d(1, 2, 3));
  // A mirrored copy still gives a proper rotation.
  PointSet mirrored;
  for (const auto& p : kSource) mirrored.push_back({p.x(), p.y(), -p.z()});
  RigidTransform t;
  ASSERT_TRUE(estimateSimilarity(mirrored, kSource, unitAccuracies(kSource.size()), t));
  // A determinant of -1 would be a reflection, which is the exact fit here but no valid rotation.
  EXPECT_NEAR(t.rotation.matrix().determinant(), 1.0, 1e-12);
  // A source point on the centroid does not make the scale undefined.
  const PointSet symmetric{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 0}};
  PointSet doubled;
  for (const auto& p : symmetric) doubled.push_back(2.0 * p);
  ASSERT_TRUE(estimateSimilarity(doubled, symmetric, unitAccuracies(symmetric.size()), t));
  EXPECT_NEAR(t.scale, 2.0, 1e-12);
}

TEST(Similarity, Translation) {
  PointSet a, b{{0, 0, 0}, {1, 1, 1}};
  for (const auto& p : b) a.push_back(p + Eigen::Vector3d(1, 2, 3));
  Eigen::Vector3d t;
  // An empty weight list is accepted. A list whose length does not match the points, as in the
  // next call, fails and resets the output to zero.
  ASSERT_TRUE(estimateTranslation(a, b, unitAccuracies(2), {}, t));
  EXPECT_LT((t - Eigen::Vector3d(1, 2, 3)).norm(), 1e-15);
  EXPECT_FALSE(estimateTranslation(a, b, unitAccuracies(2), {1.0}, t));
  EXPECT_EQ(t, Eigen::Vector3d::Zero());
  // Per-axis accuracies weight each axis separately.
  const PointSet a2{{1, 0, 0}, {3, 0, 10}}, b2{{0, 0, 0}, {0, 0, 0}}, s2{{1, 1, 1}, {1, 1, 100}};
  ASSERT_TRUE(estimateTranslation(a2, b2, s2, {}, t));
  EXPECT_DOUBLE_EQ(t.x(), 2.0);
  // The accuracy enters as 1 / s: the weights are 1 and 0.01, so z = (0 * 1 + 10 * 0.01) / 1.01 =
  // 10 / 101. In x both weights are 1 and the mean of 1 and 3 is 2.
  EXPECT_NEAR(t.z(), 10.0 / 101.0, 1e-15);
}

TEST(Similarity, SymmetricInverse) {
  // Six values hold the upper triangle row by row: xx, xy, xz, yy, yz, zz. The full matrices below
  // are unpacked in this order.
  std::array<double, 6> identity{1, 0, 0, 1, 0, 1}, inverse{};
  double det = 0;
  EXPECT_TRUE(invertSymmetric3(identity, inverse, det, 1e-10));
  EXPECT_EQ(det, 1.0);
  EXPECT_EQ(inverse, identity);
  std::array<double, 6> zero{};
  // A singular matrix returns false but still fills the outputs with a regularised result. The
  // determinant becomes the threshold 1e-10, which corresponds to a diagonal of 4.6416e-4, and its
  // reciprocal is 2154.43.
  EXPECT_FALSE(invertSymmetric3(zero, inverse, det, 1e-10));
  EXPECT_NEAR(det, 1e-10, 1e-24);
  EXPECT_NEAR(inverse[0], 2154.434690031883, 1e-9);
  EXPECT_EQ(inverse[1], 0.0);
  std::array<double, 6> m{4, 1, 0.5, 3, 0.2, 2};
  ASSERT_TRUE(invertSymmetric3(m, inverse, det, 1e-10));
  Eigen::Matrix3d full, inv;
  full << 4, 1, 0.5, 1, 3, 0.2, 0.5, 0.2, 2;
  inv << inverse[0], inverse[1], inverse[2], inverse[1], inverse[3], inverse[4], inverse[2], inverse[4], inverse[5];
  EXPECT_LT((full * inv - Eigen::Matrix3d::Identity()).norm(), 1e-14);
}

TEST(Similarity, DistinctIndices) {
  std::mt19937 generator(5);
  EXPECT_TRUE(sampleDistinctIndices(3, 3, 1, generator).empty());
  // Both bounds are inclusive, so 0 to 9 offers ten indices and a request for eleven gives an
  // empty result instead of repeats. Asking for all ten must return each one once.
  EXPECT_TRUE(sampleDistinctIndices(0, 9, 11, generator).empty());
  auto all = sampleDistinctIndices(0, 9, 10, generator);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (std::vector<uint64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

namespace {

std::shared_ptr<const CalibCamera> cameraAt(const Eigen::Vector3d& centre, double kappa) {
  auto camera = std::make_shared<CalibCamera>(PerspectiveCamera0(1000, 500, 400, 1000, 800), 1,
                                              ShutterModel::GlobalShutter);
  // Angles come first, then the position. The turn by pi about the first axis makes the camera
  // look down, so centres near z = 50 see the points near the origin; 0.05 adds a slight tilt.
  const double pose[6] = {M_PI, 0.05, kappa, centre.x(), centre.y(), centre.z()};
  camera->externals().setParameters(pose, OptimExtType::All, true);
  return camera;
}

// The noise is added before the ray is computed, so pixel and bearing describe the same disturbed
// observation. The camera is shared with the returned point.
ImagePoint observe(const std::shared_ptr<const CalibCamera>& camera, const Eigen::Vector3d& X,
                   const Eigen::Vector2d& noise = Eigen::Vector2d::Zero()) {
  ImagePoint p;
  p.camera = camera;
  EXPECT_TRUE(projectToImage(camera->internals(), camera->externals(), X, p.pixel, false));
  p.pixel += noise;
  EXPECT_TRUE(camera->pixelToRay(p.pixel, p.bearing));
  return p;
}

}  // namespace

TEST(PointTriangulation, NeedsTwoObservations) {
  const Eigen::Vector3d X(1, 2, 3);
  std::vector<ImagePoint> one{observe(cameraAt({0, 0, 50}, 0.1), X)};
  // Both solvers must refuse a single ray with the same message, which includes the actual count.
  for (auto f : {&triangulateLinear, &triangulateBestPair}) {
    try {
      f(one);
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Number of image points too small (1 < 2).");
    }
  }
}

TEST(PointTriangulation, TwoViewsMatchOpenCv) {
  const Eigen::Vector3d X(3, -2, 4);
  const auto a = cameraAt({0, 0, 50}, 0.1);
  const auto b = cameraAt({12, 3, 48}, -0.3);
  const std::vector<ImagePoint> points{observe(a, X), observe(b, X)};
  EXPECT_LT((triangulateLinear(points) - X).norm(), 1e-9);
  EXPECT_LT((triangulateBestPair(points) - X).norm(), 1e-9);

  // OpenCV's DLT with the projection matrices K [A | -A c].
  const auto projection = [](const CalibCamera& c) {
    cv::Matx34d p;
    // The transpose turns the camera's rotation into world to camera, and t = -rot * c moves the
    // camera centre to the origin. The calibration matrix repeats the values used in cameraAt.
    const Eigen::Matrix3d rot = c.externals().rotation().matrix().transpose();
    const Eigen::Vector3d t = -rot * c.externals().position();
    Eigen::Matrix3d k;
    k << 1000, 0, 500, 0, 1000, 400, 0, 0, 1;
    Eigen::Matrix<double, 3, 4> m;
    m << k * rot, k * t;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 4; ++j) p(i, j) = m(i, j);
    return p;
  };
  const std::vector<ImagePoint> noisy{observe(a, X, {0.4, -0.3}), observe(b, X, {-0.2, 0.5})};
  cv::Mat homogeneous;
  cv::triangulatePoints(projection(*a), projection(*b),
                        std::vector<cv::Point2d>{{noisy[0].pixel.x(), noisy[0].pixel.y()}},
                        std::vector<cv::Point2d>{{noisy[1].pixel.x(), noisy[1].pixel.y()}}, homogeneous);
  // The result is homogeneous, so the first three entries are divided by the fourth.
  const Eigen::Vector3d opencv(homogeneous.at<double>(0) / homogeneous.at<double>(3),
                               homogeneous.at<double>(1) / homogeneous.at<double>(3),
                               homogeneous.at<double>(2) / homogeneous.at<double>(3));
  // With noise the rays no longer meet, and each method picks a slightly different point. Hence
  // the tolerance of 0.05 instead of the 1e-9 used for exact rays.
  EXPECT_LT((triangulateLinear(noisy) - opencv).norm(), 0.05);
  const auto [cost, refined] = refinePoint(noisy, triangulateLinear(noisy), 0.0);
  EXPECT_LT((refined - opencv).norm(), 0.05);
  EXPECT_LT(cost, 0.5 * 0.5);
}

TEST(PointTriangulation, ParallelRaysAreRankDeficient) {
  const auto a = cameraAt({0, 0, 50}, 0.0);
  const auto b = cameraAt({0, 0, 40}, 0.0);
  ImagePoint pa, pb;
  pa.camera = a;
  pb.camera = b;
  // Both cameras have the same orientation and look along their own axis, so the rays are parallel
  // and have no unique intersection. Only finite coordinates are required.
  pa.bearing = pb.bearing = Eigen::Vector3d(0, 0, 1);
  const Eigen::Vector3d x = triangulateLinear({pa, pb});
  EXPECT_TRUE(x.allFinite());
  EXPECT_TRUE(triangulateBestPair({pa, pb}).allFinite());
}

TEST(PointTriangulation, BestPairIgnoresAnOutlier) {
  const Eigen::Vector3d X(3, -2, 4);
  std::vector<ImagePoint> points{observe(cameraAt({0, 0, 50}, 0.1), X), observe(cameraAt({12, 3, 48}, -0.3), X),
                                 observe(cameraAt({-8, 5, 52}, 0.2), X), observe(cameraAt({4, -9, 49}, 0.0), X)};
  // Ray and pixel are both falsified, so the outlier shows whichever of them is used. Three good
  // rays remain, from which an exact pair can be chosen, while the linear solution uses all four
  // and is pulled away.
  points[0].bearing = Eigen::Vector3d(0.2, 0.1, 1).normalized();  // a wrong ray
  points[0].pixel += Eigen::Vector2d(150, -80);
  EXPECT_LT((triangulateBestPair(points) - X).norm(), 1e-8);
  EXPECT_GT((triangulateLinear(points) - X).norm(), 0.1);
}

TEST(PointTriangulation, RefinementStopsAtTheExactPoint) {
  const Eigen::Vector3d X(3, -2, 4);
  const std::vector<ImagePoint> points{observe(cameraAt({0, 0, 50}, 0.1), X), observe(cameraAt({12, 3, 48}, -0.3), X)};
  const auto [cost, refined] = refinePoint(points, X, 0.0);
  EXPECT_LT(cost, 1e-18);
  // Starting at the solution, the refinement must return the very same coordinates, not merely
  // close ones.
  EXPECT_EQ(refined, X);
  Eigen::Vector3d start = X + Eigen::Vector3d(0.5, -0.3, 0.4);
  const auto [damping, cost2, point] =
      refinePointLevenbergMarquardt(start, points, std::vector<double>(2, 1.0), 0.0, 5.0);
  EXPECT_LT((point - X).norm(), 1e-3);
  // The start point is also an output: after the call it holds the refined point.
  EXPECT_EQ(start, point);
  EXPECT_GT(damping, 0.0);
  EXPECT_TRUE(isZeroVector({1e-11, -1e-11, 0}));
  // The limit of 1e-10 is exclusive, so a component of exactly that size no longer counts as zero.
  EXPECT_FALSE(isZeroVector({1e-10, 0, 0}));
  EXPECT_NEAR(meanSquaredResidual(X, points, {1.0, 1.0}), 0.0, 1e-18);
}

TEST(Triangulation2d, IndicesFacesAndLocation) {
  Triangulation2d handle = kwarel::calibration::create();
  insertPoints(handle, {{0, 0}, {10, 0}, {0, 10}});
  EXPECT_EQ(numberOfVertices(handle), 3);
  EXPECT_EQ(numberOfFaces(handle), 1);
  ASSERT_EQ(triangles(handle).size(), 1u);
  auto tri = triangles(handle)[0];
  // A triangle may start at any of its vertices. Rotating the smallest index to the front keeps
  // the cyclic order, so the comparison still checks the orientation.
  std::rotate(tri.begin(), std::min_element(tri.begin(), tri.end()), tri.end());
  EXPECT_EQ(tri, (Triangulation2d::Triangle{0, 1, 2}));  // counter-clockwise

  int32_t out[3] = {-9, -9, -9};
  // The query hits vertex 1, and its index fills all three outputs.
  ASSERT_TRUE(locateTriangle(handle, 10.f, 0.f, out));
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[1], 1);
  EXPECT_EQ(out[2], 1);
  // On an edge the first and third outputs are equal, and the first two are the end points in
  // either order.
  ASSERT_TRUE(locateTriangle(handle, 5.f, 0.f, out));
  EXPECT_EQ(out[0], out[2]);
  EXPECT_EQ(std::min(out[0], out[1]), 0);
  EXPECT_EQ(std::max(out[0], out[1]), 1);
  ASSERT_TRUE(locateTriangle(handle, 2.f, 2.f, out));
  int32_t outside[3] = {-9, -9, -9};
  // Outside the triangle the call returns false and leaves the caller's array as it was.
  EXPECT_FALSE(locateTriangle(handle, 20.f, 20.f, outside));
  EXPECT_EQ(outside[0], -9);

  // Indices continue over several insertions, so the new point gets number 3.
  insertPoints(handle, {{10, 10}});
  bool found = false;
  for (const auto& t : triangles(handle)) found |= std::find(t.begin(), t.end(), 3) != t.end();
  EXPECT_TRUE(found);
  clear(handle);
  EXPECT_EQ(numberOfVertices(handle), 0);
  // Collinear points span no triangle, so there are no faces and locating fails even exactly on an
  // inserted point.
  insertPoints(handle, {{1, 1}, {2, 2}, {3, 3}});
  EXPECT_EQ(numberOfFaces(handle), 0);
  EXPECT_TRUE(triangles(handle).empty());
  EXPECT_FALSE(locateTriangle(handle, 2.f, 2.f, out));
  ASSERT_TRUE(true);
  destroy(handle);
  destroy(handle);  // a destroyed (null) handle is accepted
}
