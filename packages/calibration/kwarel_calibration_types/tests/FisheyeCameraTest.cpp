/*
 * Checks the polynomial root solvers, the fisheye camera models and the equirectangular camera
 * against hand-computed values, OpenCV and numeric differentiation. Most camera tests follow one
 * path: cameraToNormalised turns a 3D point into a normalised coordinate, normalisedToPixel makes
 * a pixel of it, and pixelToNormalised followed by normalisedToBearing leads back to the
 * direction. The residual tests go through residualAndJacobians, which compares a projected point
 * with a measured pixel under a weight and can also deliver derivatives. Each test builds its own
 * cameras, so no state passes from one test to another.
 */
#include <gtest/gtest.h>

#include <opencv2/calib3d.hpp>

#include <cmath>
#include <complex>
#include <sstream>

#include "TestSupport.h"
#include "kwarel_calibration_types/FisheyeCamera.h"
#include "kwarel_calibration_types/PolynomialRoots.h"
#include "kwarel_calibration_types/SphericalCamera.h"

using namespace kwarel;

namespace {
constexpr double kPi = 3.141592653589793;
using Complex = std::complex<double>;

// A failed projection is only recorded by EXPECT_TRUE and does not stop the helper, so the caller
// still gets a pixel computed from whatever n holds at that point.
Eigen::Vector2d pixelOf(const AbstractCamera& camera, const Eigen::Vector3d& p) {
  Eigen::Vector2d n, pixel;
  EXPECT_TRUE(camera.cameraToNormalised(p, n));
  camera.normalisedToPixel(n, pixel);
  return pixel;
}
}  // namespace

TEST(PolynomialRoots, Cubic) {
  Complex r1, r2, r3;
  // Coefficients run from the highest power down, so this is 2x - 4 = 0. It has the single root 2,
  // and the outputs beyond the returned count are expected to be zero.
  EXPECT_EQ(solveCubic(0, 0, 2, -4, r1, r2, r3), 1);
  EXPECT_EQ(r1, Complex(2, 0));
  EXPECT_EQ(r2, Complex(0, 0));
  EXPECT_EQ(solveCubic(0, 0, 0, 1, r1, r2, r3), 0);
  // A leading coefficient of 1e-7 counts as zero, which leaves x^2 - 3x + 2 with the roots 1 and
  // 2. Keeping the cubic term would shift the roots by about 1e-7, too much for EXPECT_DOUBLE_EQ.
  ASSERT_EQ(solveCubic(1e-7, 1, -3, 2, r1, r2, r3), 2);
  EXPECT_DOUBLE_EQ(std::min(r1.real(), r2.real()), 1.0);
  EXPECT_DOUBLE_EQ(std::max(r1.real(), r2.real()), 2.0);
  // After reduction to x^2 + 1 the complex pair is not counted, so the result is 0.
  EXPECT_EQ(solveCubic(0, 1, 0, 1, r1, r2, r3), 0);
  // This is (x - 2)^3. A triple root is reported three times, and the distance is taken in the
  // complex plane because rounding may push the copies off the real axis.
  ASSERT_EQ(solveCubic(1, -6, 12, -8, r1, r2, r3), 3);
  for (const Complex& r : {r1, r2, r3}) EXPECT_NEAR(std::abs(r - Complex(2, 0)), 0.0, 1e-12);
  // The checks on x^3 - x fix the order of the outputs as well as their values: -1, then 1, then
  // 0.
  ASSERT_EQ(solveCubic(1, 0, -1, 0, r1, r2, r3), 3);
  EXPECT_NEAR(r1.real(), -1, 1e-12);
  EXPECT_NEAR(r2.real(), 1, 1e-12);
  EXPECT_NEAR(r3.real(), 0, 1e-12);
  for (const Complex& r : {r1, r2, r3}) EXPECT_LT(std::abs(r.imag()), 1e-8);
}

TEST(PolynomialRoots, Quartic) {
  Complex r[4];
  // x^4 - 5x^2 + 4 factors into (x^2 - 1)(x^2 - 4). The roots are sorted before the comparison so
  // that their output order does not matter, but the values must be exact.
  ASSERT_EQ(solveQuartic(1, 0, -5, 0, 4, r[0], r[1], r[2], r[3]), 4);
  std::vector<double> real;
  for (const Complex& c : r) real.push_back(c.real());
  std::sort(real.begin(), real.end());
  EXPECT_EQ(real, (std::vector<double>{-2, -1, 1, 2}));
  // A marker value shows that the fall-back to the cubic (x - 2)^3 returns 3 and leaves the fourth
  // output as the caller had it.
  r[3] = Complex(42, 42);
  EXPECT_EQ(solveQuartic(1e-7, 1, -6, 12, -8, r[0], r[1], r[2], r[3]), 3);
  EXPECT_EQ(r[3], Complex(42, 42));
  // (x - 1)(x + 3)(x^2 + 2x + 5): two real roots, two complex.
  ASSERT_EQ(solveQuartic(1, 4, 6, 4, -15, r[0], r[1], r[2], r[3]), 4);
  // The quartic count of 4 includes the complex pair -1 +- 2i, so a caller who wants real roots
  // has to filter by the imaginary part, as done here.
  int realCount = 0;
  for (const Complex& c : r) {
    if (std::abs(c.imag()) < 1e-8) {
      ++realCount;
      EXPECT_TRUE(std::abs(c.real() - 1) < 1e-9 || std::abs(c.real() + 3) < 1e-9);
    }
  }
  EXPECT_EQ(realCount, 2);
}

TEST(FisheyeCamera, SizeOnlyDefaults) {
  FisheyeCamera3 camera(-1, -1);
  // The order is three polynomial coefficients, then c, f, d, e and the principal point. The
  // constructors take c, d, e, f instead, so the two orders must not be mixed up.
  EXPECT_EQ(camera.parameters(), (std::vector<double>{0, 0, 0, 4000, 3000, 0, 0, 4000, 3000}));
  // The value is c * 2 / pi = 8000 / 3.14159..., because the normalised radius counts the angle in
  // units of 90 degrees.
  EXPECT_NEAR(camera.focal(), 2546.479089, 1e-6);
  Eigen::Vector2d n;
  // The direction lies 90 degrees off the axis, so t = 1 and, with a zero polynomial, the radius
  // is 1. The pixel is then 4000 * 1 + 4000 = 8000 in x and stays at 3000 in y.
  ASSERT_TRUE(camera.cameraToNormalised({1, 0, 0}, n));
  EXPECT_LT((n - Eigen::Vector2d(1, 0)).norm(), 1e-15);
  EXPECT_LT((pixelOf(camera, {1, 0, 0}) - Eigen::Vector2d(8000, 3000)).norm(), 1e-9);
  EXPECT_NEAR(camera.focalAt(1), 2000, 1e-9);
  EXPECT_THROW(camera.focalAt(-1), std::out_of_range);
  ASSERT_TRUE(camera.cameraToNormalised({0, 0, 1}, n));
  EXPECT_EQ(n, Eigen::Vector2d(0, 0));
  // Straight backwards the angle is 180 degrees and the image direction is undefined. The call
  // fails and leaves (-1, -1) in the output, whereas the forward axis above succeeds with (0, 0).
  EXPECT_FALSE(camera.cameraToNormalised({0, 0, -1}, n));
  EXPECT_EQ(n, Eigen::Vector2d(-1, -1));
  // An odd width must not be halved as an integer: 7 / 2 gives 3.5. The symmetric model stores one
  // c instead of c, f, d and e, so 3 + 1 + 2 = 6 parameters remain.
  FisheyeCamera3Symmetric odd(7, 5);
  EXPECT_EQ(odd.principalPointX(), 3.5);
  EXPECT_EQ(odd.parameters().size(), 6u);
}

TEST(FisheyeCamera, MatchesOpenCvFisheyeModel) {
  // rho(t) = t + P3 t^3 with t = theta / (pi/2) is OpenCV's theta_d = theta (1 + k1 theta^2)
  // scaled by 2/pi, with k1 = P3 / (pi/2)^2 and f = c 2/pi.
  const double p3 = -0.08, c = 1800;
  // This model takes no constant coefficient, so the list starts with the quadratic one, here 0,
  // followed by p3.
  FisheyeCamera30Symmetric camera({0.0, p3}, c, 2010, 1490, 4000, 3000);
  const double f = c * 2 / kPi;
  const cv::Matx33d k(f, 0, 2010, 0, f, 1490, 0, 0, 1);
  const cv::Vec4d d(p3 / (kPi / 2 * kPi / 2), 0, 0, 0);
  const std::vector<cv::Point3d> points{{0.1, -0.2, 1.0}, {-3.0, 1.5, 2.0}, {0.4, 0.35, 0.3}};
  std::vector<cv::Point2d> expected;
  // Zero rotation and translation make the object points camera coordinates, which is what pixelOf
  // expects.
  cv::fisheye::projectPoints(points, expected, cv::Vec3d(0, 0, 0), cv::Vec3d(0, 0, 0), k, d);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Eigen::Vector2d pixel = pixelOf(camera, {points[i].x, points[i].y, points[i].z});
    EXPECT_NEAR(pixel.x(), expected[i].x, 1e-8);
    EXPECT_NEAR(pixel.y(), expected[i].y, 1e-8);
  }
}

TEST(FisheyeCamera, RadiusLimitsAndInverse) {
  FisheyeCamera3 camera({0.0, 0.0, -0.3}, 1000, 0, 0, 1000, 2000, 1500, 4000, 3000);
  // rho(t) = t - 0.3 t^3 gives 0.7 at t = 1, the radius at 90 degrees.
  EXPECT_NEAR(camera.rhoMax2d, 0.7, 1e-15);
  // The slope 1 - 0.9 t^2 vanishes at t = 1.0541, where rho = 1.0541 * (1 - 1/3) = 0.70273. Beyond
  // this maximum no angle yields the radius.
  EXPECT_NEAR(camera.rhoMax3d, 0.70273, 1e-5);
  Eigen::Vector3d b;
  // Radius 0.7 is t = 1, so the ray is perpendicular to the axis. Radius 0.71 lies above the
  // maximum, which must give false and a zero bearing.
  ASSERT_TRUE(camera.normalisedToBearing({0.7, 0.0}, b));
  EXPECT_NEAR(b.z(), 0.0, 1e-12);
  EXPECT_FALSE(camera.normalisedToBearing({0.71, 0.0}, b));
  EXPECT_EQ(b, Eigen::Vector3d::Zero());

  FisheyeCamera3 zero(-1, -1);
  zero.updateDerived();
  EXPECT_EQ(zero.rhoMin, 0.0);
  EXPECT_EQ(zero.rhoMax3d, 1.0);
  // Without distortion rho equals t, so 0.5 means 45 degrees. The upper limit is exclusive here:
  // radius 1.0 equals rhoMax3d and is refused.
  ASSERT_TRUE(zero.normalisedToBearing({0.5, 0.0}, b));
  EXPECT_LT((b - Eigen::Vector3d(1, 0, 1).normalized()).norm(), 1e-12);
  EXPECT_FALSE(zero.normalisedToBearing({1.0, 0.0}, b));

  FisheyeCamera3 offset({0.1, 0.0, 0.0}, 1000, 0, 0, 1000, 2000, 1500, 4000, 3000);
  // With a constant term of 0.1 the axis itself maps to radius 0.1, so 0.05 falls below the
  // smallest reachable radius.
  EXPECT_FALSE(offset.normalisedToBearing({0.05, 0.0}, b));
}

TEST(FisheyeCamera, ForwardAndInverseAgree) {
  // The set mixes degree three and four, with and without the constant coefficient, and includes
  // shear terms and unequal c and f, so the affine part has to be inverted as a full 2x2 matrix.
  std::vector<std::shared_ptr<FisheyeCamera>> cameras{
      std::make_shared<FisheyeCamera3>(std::vector<double>{0.0, 0.02, -0.05}, 1500, 3, -2, 1490, 2000, 1500, 4000, 3000),
      std::make_shared<FisheyeCamera30>(std::vector<double>{0.02, -0.05}, 1500, 3, -2, 1490, 2000, 1500, 4000, 3000),
      std::make_shared<FisheyeCamera4>(std::vector<double>{0.0, 0.02, -0.05, 0.01}, 1500, 0, 0, 1500, 2000, 1500, 4000,
                                       3000),
      std::make_shared<FisheyeCamera40Symmetric>(std::vector<double>{0.02, -0.05, 0.01}, 1500, 2000, 1500, 4000, 3000)};
  for (const auto& camera : cameras) {
    SCOPED_TRACE(camera->modelName());
    for (const Eigen::Vector3d& p : {Eigen::Vector3d(0.1, 0.2, 1), Eigen::Vector3d(-1, 0.5, 0.4),
                                     Eigen::Vector3d(0.3, -0.2, 0.05)}) {
      Eigen::Vector2d n, pixel, back;
      ASSERT_TRUE(camera->cameraToNormalised(p, n));
      camera->normalisedToPixel(n, pixel);
      camera->pixelToNormalised(pixel, back);
      EXPECT_LT((back - n).norm(), 1e-12);
      Eigen::Vector3d bearing;
      ASSERT_TRUE(camera->normalisedToBearing(n, bearing));
      // A bearing has unit length, so the depth of the point is lost and only its direction can be
      // compared.
      EXPECT_LT((bearing - p.normalized()).norm(), 1e-9);
    }
  }
}

TEST(FisheyeCamera, JacobiansMatchNumericDifferentiation) {
  std::vector<std::shared_ptr<FisheyeCamera>> cameras{
      std::make_shared<FisheyeCamera3>(std::vector<double>{0.01, 0.02, -0.05}, 1500, 3, -2, 1490, 2000, 1500, 4000,
                                       3000),
      std::make_shared<FisheyeCamera30>(std::vector<double>{0.02, -0.05}, 1500, 3, -2, 1490, 2000, 1500, 4000, 3000),
      std::make_shared<FisheyeCamera4>(std::vector<double>{0.01, 0.02, -0.05, 0.01}, 1500, 2, 1, 1500, 2000, 1500,
                                       4000, 3000),
      std::make_shared<FisheyeCamera40>(std::vector<double>{0.02, -0.05, 0.01}, 1500, 2, 1, 1500, 2000, 1500, 4000,
                                        3000),
      std::make_shared<FisheyeCamera3Symmetric>(std::vector<double>{0.01, 0.02, -0.05}, 1500, 2000, 1500, 4000, 3000),
      std::make_shared<FisheyeCamera30Symmetric>(std::vector<double>{0.02, -0.05}, 1500, 2000, 1500, 4000, 3000),
      std::make_shared<FisheyeCamera4Symmetric>(std::vector<double>{0.01, 0.02, -0.05, 0.01}, 1500, 2000, 1500, 4000,
                                                3000),
      std::make_shared<FisheyeCamera40Symmetric>(std::vector<double>{0.02, -0.05, 0.01}, 1500, 2000, 1500, 4000,
                                                 3000)};
  const Eigen::Vector3d point(0.4, -0.3, 0.9);
  const double w = 0.6, mx = 2300, my = 1200;
  for (const auto& camera : cameras) {
    for (OptimIntType mode : {OptimIntType::Leading, OptimIntType::All}) {
      SCOPED_TRACE(camera->modelName() + " " + toString(mode));
      // The block holds exactly the parameters of the tested mode, taken from the front of the
      // parameter vector. An access beyond n would run past the end of the block.
      const std::size_t n = mode == OptimIntType::Leading ? static_cast<std::size_t>(camera->leadingParameterCount())
                                                          : camera->parameters().size();
      std::vector<double> block(camera->parameters().begin(), camera->parameters().begin() + static_cast<long>(n));
      // Ten entries fit the largest model: four coefficients, c, f, d, e and two principal point
      // coordinates.
      double dPoint[6], jx[10], jy[10], rx, ry;
      camera->residualAndJacobians(block.data(), mode, mx, my, w, point, dPoint, jx, jy, rx, ry);
      // Evaluates only the residual; null pointers switch the derivatives off. Both the block and
      // the point are arguments, so one lambda serves both difference loops.
      const auto at = [&](const std::vector<double>& b, const Eigen::Vector3d& p) {
        double x, y;
        camera->residualAndJacobians(b.data(), mode, mx, my, w, p, nullptr, nullptr, nullptr, x, y);
        return Eigen::Vector2d(x, y);
      };
      for (std::size_t i = 0; i < n; ++i) {
        // The step grows with the parameter, for example 0.0015 for c = 1500 but 1e-6 for a
        // coefficient of 0.02. The tolerance below is likewise relative once a derivative exceeds
        // 1.
        const double h = 1e-6 * std::max(1.0, std::abs(block[i]));
        auto plus = block, minus = block;
        plus[i] += h;
        minus[i] -= h;
        const Eigen::Vector2d numeric = (at(plus, point) - at(minus, point)) / (2 * h);
        EXPECT_NEAR(jx[i], numeric.x(), 1e-5 * std::max(1.0, std::abs(numeric.x()))) << i;
        EXPECT_NEAR(jy[i], numeric.y(), 1e-5 * std::max(1.0, std::abs(numeric.y()))) << i;
      }
      for (int k = 0; k < 3; ++k) {
        Eigen::Vector3d plus = point, minus = point;
        plus[k] += 1e-6;
        minus[k] -= 1e-6;
        const Eigen::Vector2d numeric = (at(block, plus) - at(block, minus)) / 2e-6;
        // The point derivatives are interleaved: entry 2k belongs to the x residual and 2k + 1 to
        // the y residual for coordinate k.
        EXPECT_NEAR(dPoint[2 * k], numeric.x(), 1e-4 * std::max(1.0, std::abs(numeric.x())));
        EXPECT_NEAR(dPoint[2 * k + 1], numeric.y(), 1e-4 * std::max(1.0, std::abs(numeric.y())));
      }
    }
  }
}

TEST(FisheyeCamera, SpecialCasesOfTheResidual) {
  FisheyeCamera3 camera(-1, -1);
  double dPoint[6] = {7, 7, 7, 7, 7, 7}, rx, ry;
  // Mode None needs no parameter block. The residual is weight times measured minus projected: 2 *
  // (4100 - 4000) = 200 and 2 * (2900 - 3000) = -200.
  camera.residualAndJacobians(nullptr, OptimIntType::None, 4100, 2900, 2.0, {0, 0, 5}, dPoint, nullptr, nullptr, rx,
                              ry);
  EXPECT_EQ(rx, 200);
  EXPECT_EQ(ry, -200);
  // For a point on the axis the derivative array is left as it was, so a caller has to initialise
  // it if it will be read.
  EXPECT_EQ(dPoint[0], 7);
  FisheyeCamera3Symmetric symmetric(std::vector<double>{0, 0, 0}, 1500, 2000, 1500, 4000, 3000);
  // At z = 0 the symmetric model writes six zeros, while the model with separate c and f below
  // returns finite, nonzero derivatives for the same point.
  symmetric.residualAndJacobians(nullptr, OptimIntType::None, 0, 0, 1.0, {1, 1, 0}, dPoint, nullptr, nullptr, rx, ry);
  for (double v : dPoint) EXPECT_EQ(v, 0.0);
  FisheyeCamera3 full(std::vector<double>{0, 0, 0}, 1500, 0, 0, 1500, 2000, 1500, 4000, 3000);
  full.residualAndJacobians(nullptr, OptimIntType::None, 0, 0, 1.0, {1, 1, 0}, dPoint, nullptr, nullptr, rx, ry);
  EXPECT_NE(dPoint[0], 0.0);
  EXPECT_TRUE(std::isfinite(dPoint[0]));
}

TEST(FisheyeCamera, AffineSettersAndEquality) {
  FisheyeCamera3Symmetric strict(-1, -1);
  try {
    strict.setAffine(500, 0, 0, 500.000001, 1, 2);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "c and f are not similar");
  }
  FisheyeCamera4Symmetric lenient(-1, -1);
  lenient.setAffine(500, 0, 0, 500.000001, 1, 2);
  // The two models differ in tolerance: this one accepts c and f that are 1e-6 apart and stores c,
  // which sits behind its four coefficients at index 4.
  EXPECT_EQ(lenient.parameters()[4], 500);

  FisheyeCamera3 a(std::vector<double>{0.1, 0.0, 0.0}, 1000, 0, 0, 900, 2000, 1500, 4000, 3000);
  // A change of 0.4 in f or in the principal point is within the tolerance of isEqual.
  for (int index : {4, 7, 8}) {  // f, C0_x, C0_y
    FisheyeCamera3 b(a);
    b.parameters()[static_cast<std::size_t>(index)] += 0.4;
    EXPECT_TRUE(a.isEqual(b)) << index;
  }
  FisheyeCamera3 c(a);
  c.parameters()[3] += 0.4;  // c is compared exactly
  EXPECT_FALSE(a.isEqual(c));
}

TEST(FisheyeCamera, PriorWeightsAndIds) {
  // Ten entries suffice for the largest model; the model without a constant coefficient fills
  // nine.
  double w[10];
  FisheyeCamera40(-1, -1).priorWeights(w, OptimIntType::AllPrior);
  EXPECT_EQ(std::vector<double>(w, w + 9), std::vector<double>(9, 1.0));
  FisheyeCamera40(-1, -1).priorWeights(w, OptimIntType::All);
  // Index 3 is c, the first entry after the three coefficients. Its weight is 1000 in mode All but
  // 1 in mode AllPrior for this model.
  EXPECT_EQ(w[3], 1000.0);
  FisheyeCamera4(-1, -1).priorWeights(w, OptimIntType::AllPrior);
  EXPECT_EQ(std::vector<double>(w, w + 10), (std::vector<double>{1, 1, 1, 1, 1000, 1000, 1000, 1000, 1000, 1000}));
  const auto ids = FisheyeCamera30Symmetric(-1, -1).parameterIds(OptimIntType::All);
  std::vector<int> values;
  for (auto id : ids) values.push_back(static_cast<int>(id));
  // Five ids match the five parameters of this model: two coefficients, one c and the principal
  // point. The numeric values are fixed here, so renumbering the enum breaks the test.
  EXPECT_EQ(values, (std::vector<int>{1, 2, 8, 10, 11}));
}

TEST(FisheyeCamera, ExtrasAndText) {
  kwarel::testing::MemoryWriter w;
  w.writeInt32(123);
  FisheyeCamera3 camera({0.0, 0.0, -0.3}, 1000, 0, 0, 1000, 2000, 1500, 4000, 3000);
  kwarel::testing::MemoryReader v25(w.bytes, 25);
  camera.readExtras(v25);
  EXPECT_EQ(v25.remaining(), 0u);
  // Of the versions tried, only 25 consumes the four-byte integer. Reading it for 2 or 26 would
  // shift everything that follows in a stream.
  for (int version : {2, 26}) {
    kwarel::testing::MemoryReader r(w.bytes, version);
    camera.readExtras(r);
    EXPECT_EQ(r.remaining(), 4u);
  }
  std::ostringstream s;
  FisheyeCamera3Symmetric(-1, -1).print(s);
  EXPECT_NE(s.str().find(" cfde: 4000 4000 0 0 cx/cy: 4000 3000 polysize 3 poly 0 0 0 rhoMin 0 rhoMax2d 0.97 rhoMax3d 1"),
            std::string::npos);
}

TEST(SphericalCamera, MappingOfTheEquirectangularImage) {
  SphericalCamera camera(4000, 2000);
  struct Case {
    Eigen::Vector3d direction;
    Eigen::Vector2d pixel;
  };
  // One radian spans 4000 / (2 pi) pixels, so 90 degrees are 1000 pixels. Forward is the image
  // centre, +x lands at 2000 + 1000, +y at the bottom edge, and straight back at longitude +180
  // degrees on the right border.
  for (const Case& c : {Case{{0, 0, 1}, {2000, 1000}}, Case{{1, 0, 0}, {3000, 1000}}, Case{{0, 1, 0}, {2000, 2000}},
                        Case{{0, 0, -1}, {4000, 1000}}}) {
    EXPECT_LT((pixelOf(camera, c.direction) - c.pixel).norm(), 1e-9);
  }
  Eigen::Vector2d n;
  Eigen::Vector3d b;
  camera.pixelToNormalised({1000, 1000}, n);
  ASSERT_TRUE(camera.normalisedToBearing(n, b));
  EXPECT_LT((b - Eigen::Vector3d(-1, 0, 0)).norm(), 1e-12);
  EXPECT_EQ(camera.focal(), 4000);
  EXPECT_TRUE(camera.parameterIds(OptimIntType::All).empty());
  // A width difference of one column still counts as equal, two columns do not.
  EXPECT_TRUE(camera.isEqual(SphericalCamera(4001, 2000)));
  EXPECT_FALSE(camera.isEqual(SphericalCamera(4002, 2000)));
  std::ostringstream s;
  camera.print(s);
  EXPECT_EQ(s.str(), "SphericalCamera CAMERA nrCols*nrRows 4000*2000 sx*sy [mm]: 36*18 ");
}

TEST(SphericalCamera, ResidualWrapsAcrossTheBorder) {
  SphericalCamera camera(4000, 2000);
  // Longitude of pixel 10: (10 - 2000) / (4000 / 2pi).
  const double lambda = (10.0 - 2000.0) * 2 * kPi / 4000;
  const Eigen::Vector3d p(std::sin(lambda), 0, std::cos(lambda));
  double rx, ry;
  // The plain difference is 3990 - 10 = 3980 pixels. Going the short way round gives 3980 - 4000 =
  // -20, which the weight 1.5 turns into -30.
  camera.residualAndJacobians(nullptr, OptimIntType::None, 3990, 1000, 1.5, p, nullptr, nullptr, nullptr, rx, ry);
  EXPECT_NEAR(rx, -20 * 1.5, 1e-9);
  // At latitude 60 degrees a 10 pixel difference counts half.
  const double lat = kPi / 3;
  const Eigen::Vector3d q(0, std::sin(lat), std::cos(lat));
  // The point has longitude 0 and projects to column 2000. The row is built from 2000 / pi pixels
  // per radian, so the y residual vanishes and x gives 10 * cos(60 degrees) = 5.
  camera.residualAndJacobians(nullptr, OptimIntType::None, 2010, 1000 + 2000 / kPi * lat, 1.0, q, nullptr, nullptr,
                              nullptr, rx, ry);
  EXPECT_NEAR(std::abs(rx), 5, 1e-9);
  EXPECT_NEAR(ry, 0, 1e-9);
}

TEST(SphericalCamera, PointJacobianMatchesNumericDifferentiation) {
  SphericalCamera camera(4000, 2000);
  // The point projects well inside the image, so the small steps below do not cross the border
  // where the longitude jumps.
  const Eigen::Vector3d p(0.3, -0.4, 0.8);
  double d[6], rx, ry;
  camera.residualAndJacobians(nullptr, OptimIntType::None, 2300, 800, 0.7, p, d, nullptr, nullptr, rx, ry);
  for (int k = 0; k < 3; ++k) {
    Eigen::Vector3d plus = p, minus = p;
    plus[k] += 1e-7;
    minus[k] -= 1e-7;
    double px, py, mx, my;
    camera.residualAndJacobians(nullptr, OptimIntType::None, 2300, 800, 0.7, plus, nullptr, nullptr, nullptr, px, py);
    camera.residualAndJacobians(nullptr, OptimIntType::None, 2300, 800, 0.7, minus, nullptr, nullptr, nullptr, mx, my);
    EXPECT_NEAR(d[2 * k], (px - mx) / 2e-7, 1e-3 * std::max(1.0, std::abs(d[2 * k])));
    EXPECT_NEAR(d[2 * k + 1], (py - my) / 2e-7, 1e-3 * std::max(1.0, std::abs(d[2 * k + 1])));
  }
}

TEST(FisheyeCamera, ImageCircleAndPolynomialSetter) {
  FisheyeCamera3 full(std::vector<double>{0.0, 0.0, -0.3}, 1000, 0, 0, 1200, 2000, 1500, 4000, 3000);
  // The radius uses the mean of c and f, (1000 + 1200) / 2 = 1100, times the normalised radius 0.7
  // at 90 degrees.
  EXPECT_NEAR(full.imageCircleRadius(), 1100 * 0.7, 1e-9);
  FisheyeCamera30Symmetric symmetric(std::vector<double>{0.0, 0.0}, 1000, 2000, 1500, 4000, 3000);
  EXPECT_DOUBLE_EQ(symmetric.imageCircleRadius(), 1000.0);
  const double coefficients[3] = {0.1, 0.0, 0.0};
  // The setter must refresh the limits too: with rho(t) = 0.1 + t they become 0.1 at t = 0 and 1.1
  // at t = 1.
  full.setPolynomial(coefficients);
  EXPECT_NEAR(full.rhoMin, 0.1, 1e-15);
  EXPECT_NEAR(full.rhoMax2d, 1.1, 1e-15);
  // The stored parameters omit the linear term, whereas this list contains it as 1.0 at index 1.
  EXPECT_EQ(full.polynomialCoefficients(), (std::vector<double>{0.1, 1.0, 0.0, 0.0}));
  EXPECT_FALSE(full.isDistortionFree());  // the fixed linear term is part of the polynomial
  EXPECT_TRUE(FisheyeCamera40(-1, -1).isP0Fixed());
  EXPECT_FALSE(FisheyeCamera4(-1, -1).isSymmetric());
}

TEST(FisheyeCamera, DegreeFourMaximumBeyondRightAngle) {
  // rho(t) = t - 0.2 t^3 + 0.02 t^4 keeps growing at 90 degrees and turns before 180.
  FisheyeCamera40Symmetric camera(std::vector<double>{0.0, -0.2, 0.02}, 1000, 2000, 1500, 4000, 3000);
  // At t = 1 the sum is 1 - 0.2 + 0.02 = 0.82.
  EXPECT_NEAR(camera.rhoMax2d, 0.82, 1e-15);
  EXPECT_GT(camera.rhoMax3d, camera.rhoMax2d);
  // The inverse reaches beyond 90 degrees up to the maximum.
  Eigen::Vector3d bearing;
  // The slope 1 - 0.6 t^2 + 0.08 t^3 vanishes near t = 1.436, about 129 degrees, where rho is
  // about 0.929. The midpoint, about 0.874, therefore belongs to a ray pointing backwards.
  const double rho = 0.5 * (camera.rhoMax2d + camera.rhoMax3d);
  ASSERT_TRUE(camera.normalisedToBearing({rho, 0}, bearing));
  EXPECT_LT(bearing.z(), 0.0);
  Eigen::Vector2d n;
  ASSERT_TRUE(camera.cameraToNormalised(bearing, n));
  EXPECT_NEAR(n.x(), rho, 1e-9);
}
