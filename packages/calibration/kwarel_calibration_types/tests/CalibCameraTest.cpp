/*
 * Checks the calibrated camera, which joins a lens model with a shutter-dependent pose, from
 * projection through optimiser derivatives to its stored and public records. Geometry tests
 * project a world point, go back from the pixel to a ray and expect to meet the point again;
 * rolling-shutter cases add a displacement during readout, which makes the pose depend on the
 * image row. Derivative tests compare analytic Jacobians with central differences of the residual.
 * Record tests either write and reread a camera or assemble bytes by hand for older format
 * versions, where the layout and some defaults depend on the version passed to the reader.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "TestSupport.h"
#include "kwarel_calibration_types/CalibCamera.h"
#include "kwarel_calibration_types/FisheyeCamera.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/RollingShutter.h"
#include "kwarel_calibration_types/SphericalCamera.h"

using namespace kwarel;
using kwarel::testing::MemoryReader;
using kwarel::testing::MemoryWriter;

namespace {

PerspectiveCamera3 lens() { return PerspectiveCamera3(3000, 2000, 1500, -0.08, 0.02, 0.0, 4000, 3000); }

// The pose is passed as a bare pointer, so its length must suit the shutter: six values for a
// global shutter, nine for a rolling one, whose last three are the readout half displacement.
CalibCamera makeCamera(ShutterModel model, const std::vector<double>& pose) {
  CalibCamera camera(lens(), 77, model);
  camera.externals().setParameters(pose.data(), OptimExtType::All, true);
  return camera;
}

// A pose looking down the world -z axis from 100 units up.
const std::vector<double> kNadir{3.141592653589793, 0.02, 0.1, 5, -3, 100};

}  // namespace

TEST(CalibCamera, ShutterFactory) {
  EXPECT_EQ(createShutter(ShutterModel::RollingShutterLinearIMU)->shutterModel(), 2);
  try {
    createShutter(ShutterModel::RollingShutterGeneral);
    FAIL();
  } catch (const std::runtime_error& e) {
    // The general model is a known enumerator that is refused, while 7 is no valid value at all;
    // the two cases have distinct messages.
    EXPECT_STREQ(e.what(), "RollingShutterGeneral unsupported.");
  }
  try {
    createShutter(static_cast<ShutterModel>(7));
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Invalid value for shutterModel.");
  }
  std::shared_ptr<const AbstractCamera> target;
  EXPECT_THROW(cloneInternals(target, nullptr), std::runtime_error);
}

TEST(CalibCamera, CopiesCloneTheInternals) {
  const CalibCamera camera = makeCamera(ShutterModel::GlobalShutter, std::vector<double>(kNadir.begin(), kNadir.end()));
  const CalibCamera copy(camera);
  // Different addresses with equal content show a deep copy: changing the lens of one camera
  // cannot reach the other.
  EXPECT_NE(&copy.internals(), &camera.internals());
  EXPECT_TRUE(copy.internals().isEqual(camera.internals()));
  EXPECT_TRUE(copy.externals().isEqual(camera.externals()));
  EXPECT_EQ(copy.imageId(), 77u);
  CalibCamera temporary(camera);
  const CalibCamera moved(std::move(temporary));
  EXPECT_EQ(moved.imageId(), 77u);
}

TEST(CalibCamera, GlobalShutterProjectionAndRays) {
  const CalibCamera camera = makeCamera(ShutterModel::GlobalShutter, kNadir);
  const Eigen::Vector3d X(12, 4, 1.5);
  Eigen::Vector2d a, b;
  ASSERT_TRUE(projectToImage(camera.internals(), camera.externals(), X, a, true));
  ASSERT_TRUE(projectToImage(camera.internals(), camera.externals(), X, b, false));
  // With a global shutter there is no capture time to solve for, so the last argument makes no
  // difference, down to the last bit.
  EXPECT_EQ(a, b);
  Eigen::Vector3d ray, bearing;
  ASSERT_TRUE(camera.pixelToRay(a, ray));
  ASSERT_TRUE(pixelToBearing(camera.internals(), a, bearing));
  // Without readout motion the ray needs no correction for the row, so it equals the plain lens
  // bearing.
  EXPECT_EQ(ray, bearing);
  // The world ray through the pixel passes through the point.
  Eigen::Vector3d direction, origin;
  ASSERT_TRUE(camera.pixelToWorldRay(a, direction, origin));
  const Eigen::Vector3d toPoint = X - origin;
  // Subtracting the part of toPoint along the ray leaves the perpendicular distance from X to the
  // ray. This relies on direction having unit length.
  EXPECT_LT((toPoint - toPoint.dot(direction) * direction).norm(), 5e-3);  // inverse accepted within 0.1 px
  Eigen::Vector3d atDistance;
  ASSERT_TRUE(camera.pixelToWorldPoint(toPoint.norm(), a, atDistance));
  EXPECT_LT((atDistance - X).norm(), 5e-3);
  ASSERT_TRUE(camera.pixelToWorldPoint(0.0, a, atDistance));
  // The distance is measured along the ray from the camera centre, so zero is valid input and
  // returns exactly the camera position.
  EXPECT_EQ(atDistance, camera.externals().position());
  Eigen::Vector2d back;
  ASSERT_TRUE(camera.projectBearing(bearing, back));
  EXPECT_LT((back - a).norm(), 0.1);
  EXPECT_NEAR(camera.reprojectionResidual(X, a).norm(), 0.0, 1e-9);
}

TEST(CalibCamera, RollingShutterProjection) {
  std::vector<double> pose(kNadir);
  pose.insert(pose.end(), {0.4, 0.2, 0.0});
  const CalibCamera camera = makeCamera(ShutterModel::RollingShutterLinear, pose);
  ASSERT_TRUE(camera.externals().hasMotion());
  const Eigen::Vector3d X(12, 4, 1.5);
  Eigen::Vector2d pixel;
  ASSERT_TRUE(projectToImage(camera.internals(), camera.externals(), X, pixel, false));
  // At the pixel's own row time the residual of the optimiser form vanishes.
  double rx = 1, ry = 1;
  // The row of the measured pixel fixes the capture time. Feeding back the projected pixel
  // therefore uses the same time that the projection solved for, and nothing should remain.
  camera.residual(X, pixel.x(), pixel.y(), 1.0, rx, ry);
  EXPECT_NEAR(rx, 0.0, 1e-3);
  EXPECT_NEAR(ry, 0.0, 1e-3);
  // The ray of the pixel, moved to the reference pose, points at the 80-unit transfer point.
  Eigen::Vector3d ray;
  ASSERT_TRUE(camera.pixelToRay(pixel, ray));
  Eigen::Vector2d back;
  ASSERT_TRUE(camera.projectBearing(ray, back));
  // The tolerance is wider than for a global shutter because X lies about 98.5 units below the
  // camera, not 80, which leaves a little parallax after the ray is moved to the reference pose.
  EXPECT_LT((back - pixel).norm(), 1.0);
  // Zero displacement: no motion, the kept pose is used.
  std::vector<double> still(kNadir);
  still.insert(still.end(), {0.0, 0.0, 0.0});
  const CalibCamera stillCamera = makeCamera(ShutterModel::RollingShutterLinear, still);
  // Nine parameters with a zero displacement count as no motion, so the result must equal the
  // global shutter's exactly rather than approximately.
  EXPECT_FALSE(stillCamera.externals().hasMotion());
  const CalibCamera global = makeCamera(ShutterModel::GlobalShutter, kNadir);
  Eigen::Vector2d p1, p2;
  ASSERT_TRUE(projectToImage(stillCamera.internals(), stillCamera.externals(), X, p1, false));
  ASSERT_TRUE(projectToImage(global.internals(), global.externals(), X, p2, false));
  EXPECT_EQ(p1, p2);
}

TEST(CalibCamera, UnsolvableCaptureTime) {
  std::vector<double> pose(kNadir);
  // With a half displacement of 60 about height 100, the camera's height ranges over roughly 40 to
  // 160 and crosses the point's height of 60.
  pose.insert(pose.end(), {0.0, 0.0, 60.0});  // the camera passes through the point's depth
  const CalibCamera camera = makeCamera(ShutterModel::RollingShutterLinear, pose);
  const Eigen::Vector3d X(5, -3, 60);
  // Marker values: if the projection fails, the output pixel must be left as it was.
  Eigen::Vector2d pixel(-7, -7);
  EXPECT_FALSE(projectToImage(camera.internals(), camera.externals(), X, pixel, false));
  EXPECT_EQ(pixel, Eigen::Vector2d(-7, -7));
  EXPECT_FALSE(projectIfVisible(camera, X, pixel));
  const Eigen::Vector2d r = camera.reprojectionResidual(X, {0, 0});
  // The residual has no success flag, so an impossible projection is reported as infinity.
  EXPECT_EQ(r.x(), std::numeric_limits<double>::infinity());
}

TEST(CalibCamera, VisibilityAndPixelBounds) {
  const CalibCamera camera = makeCamera(ShutterModel::GlobalShutter, {0, 0, 0, 0, 0, 0});
  // isValidPixel includes the border, so (4000, 3000) is valid in a 4000 x 3000 image, whereas
  // projectIfVisible below excludes it.
  EXPECT_TRUE(camera.isValidPixel({4000, 3000}));
  EXPECT_FALSE(camera.isValidPixel({4000.5, 3000}));
  // A pinhole point exactly at x = width projects onto the border: not visible.
  const CalibCamera pinhole(PerspectiveCamera0(2000, 2000, 1500, 4000, 3000), 1, ShutterModel::GlobalShutter);
  Eigen::Vector2d pixel;
  EXPECT_FALSE(projectIfVisible(pinhole, {1.0, 0.0, 1.0}, pixel));
  // The pixel is written even though the point is not visible: 2000 * 1 + 2000 = 4000. At x =
  // 0.999 it would be 3998, inside the image.
  EXPECT_DOUBLE_EQ(pixel.x(), 4000);
  EXPECT_TRUE(projectIfVisible(pinhole, {0.999, 0.0, 1.0}, pixel));
  // Cone margins: half diagonal 2500 px at f = 2000 means a radius of 1.25 at unit depth.
  const double limit = 1.25 * 1.05;
  // The global-shutter cone is widened by 5 percent, so the limit radius is 1.25 * 1.05 = 1.3125
  // at unit depth; the 0.999 and 1.001 factors probe both sides of it.
  EXPECT_TRUE(pinhole.isInViewCone({limit * 0.999, 0, 1}, 0.88));
  EXPECT_FALSE(pinhole.isInViewCone({limit * 1.001, 0, 1}, 0.88));
  EXPECT_FALSE(pinhole.isInViewCone({0, 0, -1}, 0.88));
  // The zero vector has no direction and is rejected like a point behind the camera.
  EXPECT_FALSE(pinhole.isInViewCone({0, 0, 0}, 0.88));
  const CalibCamera rolling(PerspectiveCamera0(2000, 2000, 1500, 4000, 3000), 1, ShutterModel::RollingShutterLinear);
  // A rolling shutter gets a wider margin, 1.155 instead of 1.05, for the same lens.
  EXPECT_TRUE(rolling.isInViewCone({1.25 * 1.155 * 0.999, 0, 1}, 0.88));
  EXPECT_FALSE(rolling.isInViewCone({1.25 * 1.155 * 1.001, 0, 1}, 0.88));
  const CalibCamera sphere(SphericalCamera(4000, 2000), 1, ShutterModel::GlobalShutter);
  // A spherical image covers all directions, so even a point straight behind is in view.
  EXPECT_TRUE(sphere.isInViewCone({0, 0, -1}, 0.88));
  // Fisheye: zero polynomial, rhoMax3d 1: directions up to (0.94 * 90) degrees at margin 1.
  const CalibCamera fisheye(FisheyeCamera3(4000, 3000), 1, ShutterModel::GlobalShutter);
  EXPECT_TRUE(fisheye.isInViewCone({0, 0, 1}, 0.88));
  EXPECT_FALSE(fisheye.isInViewCone({0, 0, -1}, 0.88));
}

TEST(CalibCamera, OptimiserResiduals) {
  const CalibCamera camera = makeCamera(ShutterModel::GlobalShutter, kNadir);
  const Eigen::Vector3d X(12, 4, 1.5);
  double rx, ry;
  // A weight of zero must give exactly zero residuals, however far the measurement is from the
  // projection.
  camera.residual(X, 100, 200, 0.0, rx, ry);
  EXPECT_EQ(rx, 0.0);
  EXPECT_EQ(ry, 0.0);
  double ax, ay;
  Eigen::Vector3d jx, jy;
  camera.residual(X, 100, 200, 0.5, rx, ry);
  camera.residualAndPointJacobian(X, 100, 200, 0.5, &jx, &jy, ax, ay);
  // The variant with derivatives has to return the very same residual as the plain one; otherwise
  // an optimiser would mix two slightly different cost functions.
  EXPECT_EQ(rx, ax);
  EXPECT_EQ(ry, ay);
  for (int k = 0; k < 3; ++k) {
    Eigen::Vector3d plus = X, minus = X;
    plus[k] += 1e-5;
    minus[k] -= 1e-5;
    double px, py, mx, my;
    camera.residual(plus, 100, 200, 0.5, px, py);
    camera.residual(minus, 100, 200, 0.5, mx, my);
    // A central difference over 2e-5. Its error shrinks with the square of the step, so a
    // tolerance of 1e-4 can expose a wrong derivative.
    EXPECT_NEAR(jx[k], (px - mx) / 2e-5, 1e-4);
    EXPECT_NEAR(jy[k], (py - my) / 2e-5, 1e-4);
  }
}

TEST(CalibCamera, BundleJacobiansMatchNumericDifferentiation) {
  std::vector<double> pose(kNadir);
  pose.insert(pose.end(), {0.4, 0.2, 0.1});
  const CalibCamera camera = makeCamera(ShutterModel::RollingShutterLinear, pose);
  const Eigen::Vector3d X(12, 4, 1.5);
  const double relative[6] = {0.01, -0.02, 0.03, 0.1, 0.05, -0.02};
  const double mx = 2100, my = 1700, w = 0.8;
  std::vector<double> internals(camera.internals().parameters());
  std::vector<double> externals(pose);
  // Array sizes follow the parameter blocks: six lens values for this model, nine for the
  // rolling-shutter pose, six for the pose within the rig and three for the point. The function
  // gets bare pointers and cannot check them.
  double dIx[6], dIy[6], dEx[9], dEy[9], dRx[6], dRy[6], dPx[3], dPy[3], rx, ry;
  camera.residualWithJacobians(internals.data(), externals.data(), relative, X, mx, my, w, dIx, dIy, dEx, dEy, dRx,
                               dRy, dPx, dPy, rx, ry, OptimIntType::All, OptimExtType::All, 2);
  const auto eval = [&](const std::vector<double>& in, const std::vector<double>& ex, const double* rel,
                        const Eigen::Vector3d& x) {
    double a, b;
    // Null Jacobian pointers ask for the residual alone, which makes this the function to
    // differentiate numerically.
    camera.residualWithJacobians(in.data(), ex.data(), rel, x, mx, my, w, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, a, b, OptimIntType::All, OptimExtType::All, 2);
    return Eigen::Vector2d(a, b);
  };
  double sx, sy;
  camera.residualInRig(internals.data(), externals.data(), relative, X, mx, my, w, sx, sy, OptimIntType::All,
                       OptimExtType::All);
  // The separate rig residual must agree bit for bit with the one returned alongside the
  // Jacobians.
  EXPECT_EQ(sx, rx);
  EXPECT_EQ(sy, ry);
  // Outside a rig, the residual alone is the one computed with the Jacobians.
  for (const OptimExtType which : {OptimExtType::All, OptimExtType::Position, OptimExtType::None}) {
    double jIx[6], jIy[6], jEx[9], jEy[9], jRx[6], jRy[6], jPx[3], jPy[3], ax, ay, bx, by;
    camera.residualWithJacobians(internals.data(), externals.data(), nullptr, X, mx, my, w, jIx, jIy, jEx, jEy, jRx,
                                 jRy, jPx, jPy, ax, ay, OptimIntType::All, which, 0);
    camera.residualWithJacobians(internals.data(), externals.data(), nullptr, X, mx, my, w, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, nullptr, nullptr, nullptr, bx, by, OptimIntType::All, which, 0);
    // Neither asking for derivatives nor the choice of pose parameters to optimise may alter the
    // residual itself.
    EXPECT_EQ(ax, bx);
    EXPECT_EQ(ay, by);
  }
  for (std::size_t i = 0; i < internals.size(); ++i) {
    // The step follows the size of the parameter: 0.003 for the focal length of 3000, but 1e-6 for
    // a distortion coefficient. One fixed step would be lost in rounding for the former or too
    // coarse for the latter.
    const double h = 1e-6 * std::max(1.0, std::abs(internals[i]));
    auto plus = internals, minus = internals;
    plus[i] += h;
    minus[i] -= h;
    const Eigen::Vector2d n = (eval(plus, externals, relative, X) - eval(minus, externals, relative, X)) / (2 * h);
    // The tolerance is absolute for derivatives below 1 and relative above, because their sizes
    // differ widely between lens parameters.
    EXPECT_NEAR(dIx[i], n.x(), 1e-4 * std::max(1.0, std::abs(n.x())));
    EXPECT_NEAR(dIy[i], n.y(), 1e-4 * std::max(1.0, std::abs(n.y())));
  }
  for (std::size_t i = 0; i < externals.size(); ++i) {
    auto plus = externals, minus = externals;
    plus[i] += 1e-6;
    minus[i] -= 1e-6;
    const Eigen::Vector2d n = (eval(internals, plus, relative, X) - eval(internals, minus, relative, X)) / 2e-6;
    // The last three indices cover the readout displacement, so its derivatives are tested here
    // together with the rotation and position ones.
    EXPECT_NEAR(dEx[i], n.x(), 1e-3 * std::max(1.0, std::abs(n.x()))) << i;
    EXPECT_NEAR(dEy[i], n.y(), 1e-3 * std::max(1.0, std::abs(n.y()))) << i;
  }
  for (int k = 0; k < 3; ++k) {
    Eigen::Vector3d plus = X, minus = X;
    plus[k] += 1e-5;
    minus[k] -= 1e-5;
    const Eigen::Vector2d n = (eval(internals, externals, relative, plus) - eval(internals, externals, relative, minus)) / 2e-5;
    EXPECT_NEAR(dPx[k], n.x(), 1e-3);
    EXPECT_NEAR(dPy[k], n.y(), 1e-3);
  }
}

TEST(CalibCamera, RobustPoseGradient) {
  const CalibCamera camera = makeCamera(ShutterModel::GlobalShutter, kNadir);
  const Eigen::Vector3d X(12, 4, 1.5);
  const double mx = 2100, my = 1700, variance = 4.0, epsilon = 0.1;
  std::vector<double> pose(kNadir);
  double gx[6], gy[6];
  camera.robustPoseGradient(pose.data(), X, mx, my, 1.0, variance, epsilon, gx, gy);
  // Negative log-likelihood of a Gaussian-plus-uniform mixture per residual component.
  const auto nll = [&](const std::vector<double>& p, int component) {
    double rx, ry;
    camera.residualWithParameters(nullptr, p.data(), X, mx, my, 1.0, rx, ry, OptimIntType::None,
                                  OptimExtType::PositionAndOrientation);
    const double r = component == 0 ? rx : ry;
    // The uniform part epsilon keeps the logarithm's argument above zero, so the loss levels off
    // for outliers instead of growing with the square of the residual.
    return -std::log((1 - epsilon) / (2 * M_PI * variance) * std::exp(-r * r / (2 * variance)) + epsilon);
  };
  for (int i = 0; i < 6; ++i) {
    auto plus = pose, minus = pose;
    plus[i] += 1e-7;
    minus[i] -= 1e-7;
    // The gradient is that of the loss, not of the residual, so the differences are taken on nll,
    // separately for x and y.
    EXPECT_NEAR(gx[i], (nll(plus, 0) - nll(minus, 0)) / 2e-7, 1e-3 * std::max(1.0, std::abs(gx[i])));
    EXPECT_NEAR(gy[i], (nll(plus, 1) - nll(minus, 1)) / 2e-7, 1e-3 * std::max(1.0, std::abs(gy[i])));
  }
  double wx, wy;
  mixtureGradientScales(2.0, 4.0, 0.0, 3.0, -1.0, wx, wy);
  // Without a uniform part the scale is linear in the residual: 3 gives 1.5 and -1 gives -0.5.
  EXPECT_DOUBLE_EQ(wx, 1.5);
  EXPECT_DOUBLE_EQ(wy, -0.5);
  mixtureGradientScales(1.0, 1.0, 0.1, 50.0, 0.0, wx, wy);
  // With variance 1 a residual of 50 contributes exp(-1250), far too small for a double. The
  // uniform part dominates and the outlier has practically no pull on the pose.
  EXPECT_LT(std::abs(wx), 1e-100);
}

TEST(CalibCamera, PrintedText) {
  const CalibCamera camera = makeCamera(ShutterModel::RollingShutterLinear, {0, 0, 0, 0, 0, 0, 1, 2, 3});
  std::ostringstream s;
  s << camera;
  EXPECT_NE(s.str().find("PerspectiveCamera3 CAMERA"), std::string::npos);
  // Zero angles give an identity rotation, so the first printed matrix entry is 1.
  EXPECT_NE(s.str().find("\nR [1.000000000"), std::string::npos);
  EXPECT_NE(s.str().find("rolling shutter half displacement: 1 2 3"), std::string::npos);
}

// ---- stored and public records ----------------------------------------------------------------

namespace {

CalibCamera roundTrip(const CalibCamera& camera, int32_t version = 34) {
  MemoryWriter writer;
  camera.write(writer);
  MemoryReader reader(writer.bytes, version);
  CalibCamera back(reader);
  // Leftover bytes would mean that write and read disagree on the layout, even if the fields read
  // so far look right.
  EXPECT_EQ(reader.remaining(), 0u);
  return back;
}

// The part of a record shared by the older versions; values holds the lens parameters followed by
// the six pose parameters, in stored order.
struct LegacyRecord {
  int32_t version;
  std::string model;
  std::vector<double> values;
  int32_t width = 5472;
  int32_t height = 3648;
};

std::vector<unsigned char> legacyBytes(const LegacyRecord& r, const std::string& secondName = "second",
                                       int32_t sensorId = 7) {
  // Writes the fields in the order the reader expects, choosing each by version. It ends after the
  // pixel or sensor size, so callers append whatever tail their version and model need.
  MemoryWriter w;
  // The image id is a 64-bit number from version 33, a 16-byte UUID in versions 30 to 32 and
  // absent before that.
  if (r.version >= 33) {
    w.writeUInt64(0x1122334455667788ull);
  } else if (r.version >= 30) {
    const unsigned char uuid[16] = {0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11, 9, 9, 9, 9, 9, 9, 9, 9};
    w.writeBytes(uuid, 16);
  }
  w.writeString("first");
  if (r.version >= 12) w.writeString(secondName);
  w.writeString(r.model);
  if (r.version >= 31) {
    // The sensor id takes 64 bits from version 31, 32 bits in versions 8 to 30, and is missing
    // earlier. Widening through int64_t keeps the sign, so -1 becomes all ones.
    w.writeUInt64(static_cast<uint64_t>(static_cast<int64_t>(sensorId)));
  } else if (r.version >= 8) {
    w.writeInt32(sensorId);
  }
  w.writeDoubles(r.values.data(), r.values.size());
  w.writeInt32(r.width);
  w.writeInt32(r.height);
  if (r.version >= 3) {
    w.writeDouble(2.4);
  } else {
    // Up to version 2 the record stores the sensor's width and height in place of a single pixel
    // size.
    w.writeDouble(13.2);
    w.writeDouble(8.8);
  }
  return w.bytes;
}

}  // namespace

TEST(CameraRecord, CurrentRecordRoundTrips) {
  PerspectiveCamera5 model(3000, 2000, 1500, -0.1, 0.02, 0.001, 0.0005, -0.0003, 4000, 3000);
  model.setNames("sensor", "Sensor Two");
  model.setId(42);
  model.setPixelSize(3.3);
  // Called before the model is cloned into the camera, so that the clone and the local model start
  // from the same derived values; the inverse coefficients are compared below.
  model.updateDerived();
  CalibCamera camera(model, 0xABCDEF0123ull, ShutterModel::RollingShutterLinear);
  const double pose[9] = {0.1, 0.2, 0.3, 10, 20, 30, 0.5, 0.6, 0.7};
  camera.externals().setParameters(pose, OptimExtType::All, true);
  MemoryWriter writer;
  camera.write(writer);
  MemoryReader reader(writer.bytes, 34);
  const CalibCamera back(reader);
  EXPECT_EQ(back.imageId(), 0xABCDEF0123ull);
  EXPECT_EQ(back.internals().name(), "sensor");
  EXPECT_EQ(back.internals().secondName(), "Sensor Two");
  EXPECT_EQ(back.internals().id(), 42u);
  EXPECT_EQ(back.internals().parameters(), model.parameters());
  EXPECT_EQ(back.internals().pixelSize(), 3.3);
  EXPECT_EQ(back.externals().shutterModel(), 1);
  EXPECT_TRUE(back.externals().hasMotion());
  EXPECT_TRUE(back.externals().isEqual(camera.externals()));
  EXPECT_TRUE(back.internals().isEqual(camera.internals()));
  // The cast is unchecked and relies on the reader having rebuilt a perspective model from the
  // stored name.
  EXPECT_EQ(static_cast<const PerspectiveCamera&>(back.internals()).inverseCoefficients(),
            model.inverseCoefficients());
  // The model string carries the shutter.
  const std::string bytes(writer.bytes.begin(), writer.bytes.end());
  EXPECT_NE(bytes.find("PerspectiveCamera5RollingShutterLin"), std::string::npos);

  CalibCamera imu(model, 1, ShutterModel::RollingShutterLinearIMU);
  // The IMU shutter must come back as 2, not as the plain linear shutter's 1.
  EXPECT_EQ(roundTrip(imu).externals().shutterModel(), 2);
  CalibCamera fisheye(FisheyeCamera4Symmetric({0.01, 0.02, -0.05, 0.003}, 1500, 2000, 1500, 4000, 3000), 2,
                      ShutterModel::GlobalShutter);
  EXPECT_TRUE(roundTrip(fisheye).internals().isEqual(fisheye.internals()));
}

TEST(CameraRecord, OlderVersions) {
  const std::vector<double> p3{3000, -0.1, 0.02, 2736, 1824, 0.0, 0.1, 0.2, 0.3, 1, 2, 3};
  {  // version 32: the image id is the first half of a UUID
    std::vector<unsigned char> tail = legacyBytes({32, "PerspectiveCamera3", p3});
    MemoryWriter extras;
    // In the hand-made tails the integer matches the number of doubles after it: 3 with three
    // here, 0 with none in the version 20 and version 12 records.
    extras.writeInt32(3);
    const double q[3] = {0, 0, 0};
    extras.writeDoubles(q, 3);
    tail.insert(tail.end(), extras.bytes.begin(), extras.bytes.end());
    MemoryReader reader(tail, 32);
    const CalibCamera camera(reader);
    EXPECT_EQ(camera.imageId(), 0x1122334455667788ull);
    EXPECT_EQ(camera.internals().id(), 7u);
  }
  {  // version 29: random ids; version 20: int32 sensor id widened with its sign
    auto bytes = legacyBytes({20, "PerspectiveCamera3", p3}, "second", -1);
    MemoryWriter extras;
    extras.writeInt32(0);
    bytes.insert(bytes.end(), extras.bytes.begin(), extras.bytes.end());
    // The same bytes are read twice: this version stores no image id, so each reading has to make
    // up its own and the two must differ.
    MemoryReader a(bytes, 20), b(bytes, 20);
    const CalibCamera first(a), second(b);
    EXPECT_NE(first.imageId(), second.imageId());
    EXPECT_EQ(first.internals().id(), ~uint64_t{0});
  }
  {  // version 11: no second name; version 7: no sensor id; version 2: sensor width in mm
    auto bytes = legacyBytes({2, "PerspectiveCamera3", p3});
    MemoryReader reader(bytes, 2);
    const CalibCamera camera(reader);
    EXPECT_EQ(camera.internals().secondName(), "first");
    EXPECT_EQ(camera.internals().id(), ~uint64_t{0});
    // Millimetres times 1000 over the width in pixels: 13200 / 5472 is about 2.41 micrometres per
    // pixel.
    EXPECT_DOUBLE_EQ(camera.internals().pixelSize(), 13.2 * 1000 / 5472);
    // The version 2 record has nothing after the sensor size, so no tail was appended and no bytes
    // may be left.
    EXPECT_EQ(reader.remaining(), 0u);
  }
  {  // a version-12 record with an empty second name
    auto bytes = legacyBytes({12, "PerspectiveCamera0", {3000, 2736, 1824, 0, 0, 0, 0, 0, 0}}, "");
    MemoryWriter extras;
    extras.writeInt32(0);
    bytes.insert(bytes.end(), extras.bytes.begin(), extras.bytes.end());
    MemoryReader reader(bytes, 12);
    EXPECT_EQ(CalibCamera(reader).internals().secondName(), "first");
  }
}

TEST(CameraRecord, LegacyFisheyeModels) {
  const std::vector<double> old{0.1, 2.0, 0.2, -0.3, 1000, 10, 20, 1100, 2736, 1824, 0, 0, 0, 5, 6, 7};
  {
    auto bytes = legacyBytes({17, "FisheyeCamera4", old});
    MemoryWriter extra;
    extra.writeInt32(0);  // legacy word of the fisheye extras (versions 3 to 25)
    bytes.insert(bytes.end(), extra.bytes.begin(), extra.bytes.end());
    MemoryReader reader(bytes, 17);
    const CalibCamera camera(reader);
    EXPECT_EQ(camera.internals().modelName(), "FisheyeCamera3");
    // The second stored value, 2.0, is divided out of the polynomial and multiplied into the
    // affine part: 0.1, 0.2 and -0.3 become 0.05, 0.1 and -0.15, while 1000 and 1100 become 2000
    // and 2200. The affine terms also change order, with 1100 moving from fourth to second place.
    EXPECT_EQ(camera.internals().parameters(),
              (std::vector<double>{0.05, 0.1, -0.15, 2000, 2200, 20, 40, 2736, 1824}));
    EXPECT_EQ(reader.remaining(), 0u);
  }
  {  // version 3: four more doubles follow the extras
    auto bytes = legacyBytes({3, "FisheyeCamera4", old});
    MemoryWriter extra;
    extra.writeInt32(0);
    const double ignored[4] = {1, 2, 3, 4};
    extra.writeDoubles(ignored, 4);
    bytes.insert(bytes.end(), extra.bytes.begin(), extra.bytes.end());
    MemoryReader reader(bytes, 3);
    const CalibCamera camera(reader);
    EXPECT_EQ(reader.remaining(), 0u);
  }
  {  // version 18: the current fourth-degree model
    // This list has 16 values, as many as the older layout under the same model name, so the
    // version number is what tells the two apart.
    const std::vector<double> current{0.1, 0.2, -0.3, 0.01, 1000, 1100, 10, 20, 2736, 1824, 0, 0, 0, 5, 6, 7};
    auto bytes = legacyBytes({18, "FisheyeCamera4", current});
    MemoryWriter extra;
    extra.writeInt32(0);
    bytes.insert(bytes.end(), extra.bytes.begin(), extra.bytes.end());
    MemoryReader reader(bytes, 18);
    EXPECT_EQ(CalibCamera(reader).internals().modelName(), "FisheyeCamera4");
  }
  {
    // No legacy word is appended, since from version 26 the fisheye extras no longer contain it.
    auto bytes = legacyBytes({26, "FisheyeCamera0", {1000, 10, 20, 1100, 2736, 1824, 0, 0, 0, 5, 6, 7}});
    MemoryReader reader(bytes, 26);
    const CalibCamera camera(reader);
    EXPECT_EQ(camera.internals().modelName(), "FisheyeCamera30");
    // The model gains two zero coefficients in front, and 1000, 10, 20, 1100 is reordered to 1000,
    // 1100, 10, 20; no rescaling takes place.
    EXPECT_EQ(camera.internals().parameters(), (std::vector<double>{0, 0, 1000, 1100, 10, 20, 2736, 1824}));
  }
}

TEST(CameraRecord, InvalidRecordsThrow) {
  const std::vector<double> p0{3000, 2736, 1824, 0, 0, 0, 0, 0, 0};
  struct Case {
    int32_t width, height;
    double pixelSize;
    const char* message;
  };
  // One field is invalid per case while the others hold valid values, so the message identifies
  // the check that fired.
  for (const Case& c : {Case{0, 10, 1, "error reading camera: invalid width"},
                        Case{10, -5, 1, "error reading camera: invalid height"},
                        Case{10, 10, 0, "error reading camera: invalid pixel size"}}) {
    MemoryWriter w;
    w.writeUInt64(1);
    w.writeString("a");
    w.writeString("b");
    w.writeString("PerspectiveCamera0");
    w.writeUInt64(2);
    w.writeDoubles(p0.data(), p0.size());
    w.writeInt32(c.width);
    w.writeInt32(c.height);
    w.writeDouble(c.pixelSize);
    w.writeInt32(0);
    MemoryReader reader(w.bytes, 34);
    try {
      CalibCamera camera(reader);
      FAIL() << c.message;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  MemoryWriter truncated;
  truncated.writeUInt64(1);
  // The data ends after the first name, in the middle of the header, and the constructor must
  // throw rather than produce a half-filled camera.
  truncated.writeString("a");
  MemoryReader reader(truncated.bytes, 34);
  try {
    CalibCamera camera(reader);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "file too small");
  }
}

TEST(CameraRecord, PublicRecordRoundTrips) {
  PerspectiveCamera3 model = lens();
  model.setNames("cam", "cam");
  model.setId(9);
  CalibCamera camera(model, 5, ShutterModel::RollingShutterLinear);
  const double pose[9] = {3.0, 0.05, -0.4, 10, 20, 30, 0.1, 0.2, 0.3};
  camera.externals().setParameters(pose, OptimExtType::All, true);
  // In front of :: the name lookup ignores variables, so the local variable camera does not hide
  // the namespace camera.
  const camera::CameraParameter record = camera.toCameraParameter();
  // The shutter is a variant whose alternative 1 is the linear rolling shutter and alternative 0
  // the global one.
  EXPECT_EQ(record.shutter.index(), 1u);
  EXPECT_EQ(record.imageId, 5u);
  EXPECT_FALSE(record.sensor.rigRelativePosition.has_value());
  const CalibCamera back(record);
  EXPECT_TRUE(back.internals().isEqual(camera.internals()));
  // The pose is compared with a small tolerance because it passes through another representation,
  // whereas the lens parameters must match exactly.
  EXPECT_LT((back.externals().rotation().matrix() - camera.externals().rotation().matrix()).norm(), 1e-12);
  EXPECT_LT((back.externals().position() - camera.externals().position()).norm(), 1e-12);
  EXPECT_LT((back.externals().readoutDisplacement() - camera.externals().readoutDisplacement()).norm(), 1e-15);

  const CalibCamera global(model, 5, ShutterModel::GlobalShutter);
  EXPECT_EQ(global.toCameraParameter().shutter.index(), 0u);
  const CalibCamera imu(model, 5, ShutterModel::RollingShutterLinearIMU);
  try {
    // The public record cannot express the IMU shutter, so the conversion throws instead of
    // silently exporting it as a linear one.
    imu.toCameraParameter();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "IMU or General rolling shutter types unsupported as public camera::CameraParameter representation");
  }
}
