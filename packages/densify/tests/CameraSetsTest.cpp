/*
 * Checks the pinhole camera set and the general camera set against independent references:
 * OpenCV's projectPoints, the library's own camera models in double precision, and central
 * differences. The projection and Jacobian tests share the two lenses and the poses kNadir and
 * kSide, wrap the cameras in a set and compare the results point by point. The remaining tests pin
 * which kind makeCameraSet picks, how cameras with one sensor id share a record, and what happens
 * behind the camera, at the image border and along a rolling shutter.
 */
#include <gtest/gtest.h>

#include <opencv2/calib3d.hpp>

#include "PerspectiveCameraSetProbe.h"
#include "CameraTestSupport.h"
#include "kwarel_calibration_types/RollingShutter.h"
#include "kwarel_densify/CameraSets.h"

using namespace kwarel;
using namespace kwarel::densify;
using kwarel::densify::testing::kNadir;
using kwarel::densify::testing::kSide;
using kwarel::densify::testing::makeCamera;

namespace {

// All five distortion coefficients are non-zero, so a term that is dropped or mixed up with
// another shows up in the compared pixels.
PerspectiveCamera5 lens5() {
  PerspectiveCamera5 lens(3000, 2010, 1490, -0.08, 0.02, 0.003, 0.001, -0.0007, 4000, 3000);
  // The id must differ from the one in lens3: a pinhole set keeps one record per sensor id, so
  // with equal ids both cameras would project through whichever lens came first.
  lens.setId(1);
  return lens;
}
PerspectiveCamera3 lens3() {
  PerspectiveCamera3 lens(2800, 1990, 1510, -0.05, 0.01, 0.0, 4000, 3000);
  lens.setId(2);
  return lens;
}

// A 9 x 7 grid of 63 points, x from -31 to 41 and y from -27 to 21. The height runs from -3.5 to
// 3.5 across it, so the depth varies as well.
std::vector<Vec3f> groundPoints() {
  std::vector<Vec3f> points;
  for (int i = -4; i <= 4; ++i)
    for (int j = -3; j <= 3; ++j) points.emplace_back(5.0f + 9.0f * i, -3.0f + 8.0f * j, 0.5f * (i - j));
  return points;
}

TEST(PerspectiveCameraSet, ProjectionMatchesOpenCvWithDistortion) {
  const std::vector<CalibCamera> cameras{makeCamera(lens5(), kNadir), makeCamera(lens3(), kSide)};
  const auto set = makePerspectiveCameraSet(cameras);
  ASSERT_TRUE(set.has_value());
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    // Records are stored per sensor, not per camera, hence the step through sensorIndex. OpenCV
    // gets the set's own stored values, so this test checks the projection formula; the copying of
    // lens values is covered by the comparison with the camera models.
    const auto& s = PerspectiveCameraSetProbe::sensors(*set)[PerspectiveCameraSetProbe::poses(*set)[i].sensorIndex];
    const cv::Matx33d K(s.focal, 0, s.cx, 0, s.focal, s.cy, 0, 0, 1);
    // OpenCV expects the third radial coefficient last, after the two tangential ones. In third
    // place k3 would be taken for a tangential term.
    const cv::Mat dist = (cv::Mat_<double>(1, 5) << s.k1, s.k2, s.t1, s.t2, s.k3);
    cv::Matx33d R;
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c) R(r, c) = set->rotation(i)(r, c);
    const Vec3f C = set->center(i);
    // OpenCV maps a point as R * X + t, whereas the set stores the camera centre C. The centre
    // must map to zero, which gives t = -R * C.
    const cv::Vec3d t = -(R * cv::Vec3d(C.x(), C.y(), C.z()));
    cv::Vec3d rvec;
    cv::Rodrigues(R, rvec);
    std::vector<cv::Point3d> object;
    for (const Vec3f& p : groundPoints()) object.emplace_back(p.x(), p.y(), p.z());
    std::vector<cv::Point2d> image;
    cv::projectPoints(object, rvec, t, K, dist, image);
    for (std::size_t k = 0; k < object.size(); ++k) {
      Vec2f pixel;
      // groundPoints() returns the same points in the same order at every call, so index k here
      // matches image[k].
      set->projectToImage(i, groundPoints()[k], pixel);
      EXPECT_NEAR(pixel.x(), image[k].x, 0.02) << i << " " << k;
      EXPECT_NEAR(pixel.y(), image[k].y, 0.02) << i << " " << k;
    }
  }
}

TEST(CameraSets, BothKindsAgreeWithTheCameraModels) {
  const std::vector<CalibCamera> cameras{makeCamera(lens5(), kNadir), makeCamera(lens3(), kSide)};
  const auto perspective = makePerspectiveCameraSet(cameras);
  const CalibCameraSet calib(cameras);
  ASSERT_TRUE(perspective.has_value());
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    EXPECT_EQ(calib.width(i), 4000);
    EXPECT_EQ(perspective->height(i), 3000);
    EXPECT_FLOAT_EQ(calib.focalLength(i), perspective->focalLength(i));
    EXPECT_TRUE(calib.center(i).isApprox(perspective->center(i)));
    EXPECT_TRUE(calib.rotation(i).isApprox(perspective->rotation(i)));
    for (const Vec3f& p : groundPoints()) {
      Eigen::Vector2d reference;
      ASSERT_TRUE(projectToImage(cameras[i].internals(), cameras[i].externals(), p.cast<double>(), reference, false));
      Vec2f a, b;
      ASSERT_TRUE(calib.projectToImage(i, p, a));
      ASSERT_TRUE(perspective->projectToImage(i, p, b));
      // The general set has to stay within 0.001 px of the double-precision model, while the
      // pinhole set is allowed 0.02 px.
      EXPECT_NEAR(a.x(), reference.x(), 1e-3);
      EXPECT_NEAR(a.y(), reference.y(), 1e-3);
      EXPECT_NEAR(b.x(), reference.x(), 0.02);
      EXPECT_NEAR(b.y(), reference.y(), 0.02);
      Vec2f visible;
      // The expected visibility comes from the double-precision pixel with half-open bounds. A
      // ground point that projects within rounding distance of a border could get different
      // answers from the two, so new points should stay clear of it.
      const bool inside = reference.x() >= 0 && reference.x() < 4000 && reference.y() >= 0 && reference.y() < 3000;
      EXPECT_EQ(perspective->project(i, p, visible), inside);
      // The optical axis is the third row of the rotation: the point lies in front.
      EXPECT_GT(calib.rotation(i).row(2).dot(p - calib.center(i)), 0.0f);
    }
  }
}

// The point derivative of both kinds against central differences of their own projection.
template <typename Set>
void expectJacobianMatchesDifferences(const Set& set, std::size_t i, const Vec3f& p) {
  Vec2f pixel;
  PixelJacobian J;
  ASSERT_TRUE(set.projectWithJacobian(i, p, pixel, J));
  // The step balances two errors. A float near 2000 px has a spacing of about 0.00012, which grows
  // to about 0.006 when divided by 2 * h = 0.02; a much smaller step would let rounding swamp the
  // comparison.
  const float h = 0.01f;
  for (int k = 0; k < 3; ++k) {
    Vec3f up = p, down = p;
    up[k] += h;
    down[k] -= h;
    Vec2f a, b;
    set.projectToImage(i, up, a);
    set.projectToImage(i, down, b);
    const Vec2f numeric = (a - b) / (2 * h);
    // The relative part covers large derivatives and the constant keeps a usable margin near zero.
    // With a focal length of 3000 px at a depth of 100, moving the point by one unit shifts the
    // pixel by about 30, so the margin is 0.02 * 30 + 0.05 = 0.65.
    EXPECT_NEAR(J(0, k), numeric.x(), 0.02 * std::abs(numeric.x()) + 0.05) << k;
    EXPECT_NEAR(J(1, k), numeric.y(), 0.02 * std::abs(numeric.y()) + 0.05) << k;
  }
  // Column-by-column storage: du/dX, dv/dX, du/dY, ...
  EXPECT_EQ(J.data()[1], J(1, 0));
}

TEST(CameraSets, PointJacobianMatchesDifferences) {
  const std::vector<CalibCamera> cameras{makeCamera(lens5(), kNadir), makeCamera(lens3(), kSide)};
  const auto perspective = makePerspectiveCameraSet(cameras);
  const CalibCameraSet calib(cameras);
  for (std::size_t i = 0; i < 2; ++i) {
    for (const Vec3f& p : {Vec3f(5, -3, 0), Vec3f(20, 10, 2), Vec3f(-12, -15, -1)}) {
      expectJacobianMatchesDifferences(*perspective, i, p);
      expectJacobianMatchesDifferences(calib, i, p);
    }
  }
}

TEST(CameraSets, QualificationDecidesTheKind) {
  const FisheyeCamera3 fisheye({0.0, 0.0, -0.3}, 1000, 0, 0, 1000, 2000, 1500, 4000, 3000);
  struct Case {
    const char* name;
    std::vector<CalibCamera> cameras;
    // Position in CameraSetVariant: 1 when the whole list qualifies for the pinhole set, 0 for the
    // general set. Reordering the variant's alternatives would break these expectations.
    std::size_t alternative;
  };
  std::vector<Case> cases;
  cases.push_back({"all pinhole", {makeCamera(lens5(), kNadir), makeCamera(lens3(), kSide)}, 1});
  // One camera that does not qualify moves the whole list to the general set; the cameras are not
  // divided between the kinds.
  cases.push_back({"one fisheye", {makeCamera(lens5(), kNadir), makeCamera(fisheye, kSide)}, 0});
  cases.push_back(
      {"one rolling shutter", {makeCamera(lens5(), kNadir), makeCamera(lens3(), kSide, ShutterModel::RollingShutterLinear)}, 0});
  // With no camera to rule it out, an empty list gets the pinhole kind.
  cases.push_back({"empty", {}, 1});
  for (const Case& c : cases) {
    const CameraSetVariant set = makeCameraSet(c.cameras);
    EXPECT_EQ(set.index(), c.alternative) << c.name;
  }
}

TEST(PerspectiveCameraSet, CamerasOfOneSensorShareTheFirstRecord) {
  PerspectiveCamera3 a = lens3();
  // Same id as the first lens but another focal length: camera 1 must report 2800, not 3333, which
  // proves that the first record wins.
  PerspectiveCamera3 b(3333, 1990, 1510, -0.05, 0.01, 0.0, 4000, 3000);
  PerspectiveCamera0 c(2500, 2000, 1500, 4000, 3000);
  a.setId(11);
  b.setId(11);
  c.setId(12);
  const auto set = makePerspectiveCameraSet({makeCamera(a, kNadir), makeCamera(b, kSide), makeCamera(c, kNadir)});
  ASSERT_TRUE(set.has_value());
  ASSERT_EQ(PerspectiveCameraSetProbe::sensors(*set).size(), 2u);
  EXPECT_FLOAT_EQ(set->focalLength(1), 2800.0f);
  EXPECT_EQ(PerspectiveCameraSetProbe::sensors(*set)[0].distortionKind, 3);
  EXPECT_EQ(PerspectiveCameraSetProbe::sensors(*set)[1].distortionKind, 0);
  EXPECT_EQ(set->sensorId(2), 12u);
}

TEST(PerspectiveCameraSet, DepthAndBoundsTests) {
  const PerspectiveCamera0 pinhole(1000, 500, 400, 1000, 800);
  PerspectiveCameraSet::Sensor s{1000, 500, 400, 0, 0, 0, 0, 0, 0, 1, 800, 1000};
  // The default pose leaves the points as they are, so pixels can be worked out by hand: x = -0.5
  // at depth 1 gives u = 1000 * -0.5 + 500 = 0.
  PerspectiveCameraSet set({s}, {PerspectiveCameraSet::Pose{}});
  Vec2f pixel(-7, -7);
  EXPECT_FALSE(set.project(0, Vec3f(0, 0, -1), pixel));
  // A point rejected for its depth leaves the output untouched. One rejected by the bounds is
  // different: its pixel is still written, as the 1000 at the end of this test shows.
  EXPECT_EQ(pixel, Vec2f(-7, -7));
  EXPECT_FALSE(set.project(0, Vec3f(0, 0, 0), pixel));  // depth 0 passes the depth test, fails bounds
  // projectToImage tests neither depth nor bounds here, so callers that need a visible point must
  // use project.
  EXPECT_TRUE(set.projectToImage(0, Vec3f(0.1f, 0, -1), pixel));
  // u = 0 is inside, u = width is outside.
  EXPECT_TRUE(set.project(0, Vec3f(-0.5f, 0, 1), pixel));
  EXPECT_FLOAT_EQ(pixel.x(), 0.0f);
  EXPECT_FALSE(set.project(0, Vec3f(0.5f, 0, 1), pixel));
  EXPECT_FLOAT_EQ(pixel.x(), 1000.0f);
}

TEST(CalibCameraSet, RollingShutterCentreFollowsTheRow) {
  // The three values appended to the six of kNadir make the centre move during the exposure.
  // Without that movement the first and last rows would share one centre and the closing distance
  // check would fail.
  std::vector<double> pose(kNadir);
  pose.insert(pose.end(), {1.0, 2.0, 3.0});
  const CalibCamera camera = makeCamera(lens3(), pose, ShutterModel::RollingShutterLinear);
  const CalibCameraSet set({camera});
  const Vec3f first = set.centerAtPixel(0, Vec2f(100, 0));
  // The last row of a 3000-row image is 2999, and it corresponds to 1.0 in positionAt, as row 0
  // corresponds to -1.0.
  const Vec3f last = set.centerAtPixel(0, Vec2f(100, 2999));
  EXPECT_TRUE(first.isApprox(camera.externals().positionAt(-1.0).cast<float>()));
  EXPECT_TRUE(last.isApprox(camera.externals().positionAt(1.0).cast<float>()));
  EXPECT_GT((first - last).norm(), 0.1f);
}

}  // namespace
