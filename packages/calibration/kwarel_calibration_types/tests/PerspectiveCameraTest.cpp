/*
 * Checks the perspective camera models with zero, three and five distortion coefficients:
 * projection and undistortion against OpenCV, analytic derivatives against central differences,
 * and defaults, equality, text and stored form against fixed values. A point goes from camera
 * space to normalised coordinates and then through distortion to a pixel; the way back uses fitted
 * inverse coefficients, which updateDerived() produces, followed by a check that re-distorts the
 * result. Parameters are ordered focal, k1, k2, principal point x and y, k3, t1, t2, shortened for
 * the smaller models, so the block of leading parameters is a prefix of the full one. Several
 * tests depend on that order.
 */
#include <gtest/gtest.h>

#include <opencv2/calib3d.hpp>

#include <sstream>

#include "TestSupport.h"
#include "kwarel_calibration_types/OptimiseInverseRadialDist.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

using namespace kwarel;
using kwarel::testing::MemoryReader;
using kwarel::testing::MemoryWriter;

namespace {

PerspectiveCamera5 sampleCamera5() {
  // The arguments are focal, principal point, k1, k2, k3, t1, t2, then columns and rows. This
  // differs from the order of parameters(), where the principal point sits between k2 and k3.
  return PerspectiveCamera5(3000.0, 2010.0, 1495.0, -0.12, 0.05, -0.01, 0.001, -0.0007, 4000, 3000);
}

// Projects a point that must lie in front of the camera, since the pixel is computed from n even
// if the expectation fails.
Eigen::Vector2d project(const AbstractCamera& camera, const Eigen::Vector3d& p) {
  Eigen::Vector2d n, pixel;
  EXPECT_TRUE(camera.cameraToNormalised(p, n));
  camera.normalisedToPixel(n, pixel);
  return pixel;
}

}  // namespace

TEST(PerspectiveCamera, DefaultsFollowTheImageSize) {
  PerspectiveCamera3 camera(-1, -1);
  EXPECT_EQ(camera.parameters(), (std::vector<double>{4000, 0, 0, 4000, 3000, 0}));
  // A 36 mm sensor width over the default 8000 columns is 0.0045 mm, or 4.5 micrometres per pixel.
  EXPECT_DOUBLE_EQ(camera.pixelSize(), 4.5);
  // Odd sizes show the integer halving: 7 / 2 gives 3 for both the focal length and the centre
  // column, and 5 / 2 gives 2.
  PerspectiveCamera3 odd(7, 5);
  EXPECT_EQ(odd.focal(), 3);
  EXPECT_EQ(odd.principalPointX(), 3);
  EXPECT_EQ(odd.principalPointY(), 2);
  EXPECT_EQ(camera.modelName(), "PerspectiveCamera3");
  EXPECT_EQ(camera.leadingParameterCount(), 3);
  EXPECT_TRUE(camera.isDistortionFree());
  EXPECT_FALSE(sampleCamera5().isDistortionFree());
}

TEST(PerspectiveCamera, InvalidSizesAreRejected) {
  try {
    // Each dimension of -1 is replaced by its default before the check, which is why the message
    // reports 6000 rows. Zero is not a request for the default.
    PerspectiveCamera3 camera(0, -1);
    FAIL();
  } catch (const std::domain_error& e) {
    EXPECT_STREQ(e.what(), "Trying to construct an AbstractCamera of invalid image dimensions 0 x 6000");
  }
  try {
    // Just -1 selects a default; -2 is kept and rejected, while the columns have already become
    // 8000.
    PerspectiveCamera0 camera(-1, -2);
    FAIL();
  } catch (const std::domain_error& e) {
    EXPECT_STREQ(e.what(), "Trying to construct an AbstractCamera of invalid image dimensions 8000 x -2");
  }
}

TEST(PerspectiveCamera, NamesAndDisplayName) {
  PerspectiveCamera0 camera(-1, -1);
  // An empty second name falls back to the first one.
  camera.setNames("a", "");
  EXPECT_EQ(camera.name(), "a");
  EXPECT_EQ(camera.secondName(), "a");
  camera.setNames("a", "cam");
  // The number shown is the id plus one: id 4 prints as 5, and a camera without an assigned id
  // prints 0.
  EXPECT_EQ(camera.displayName(), "cam(0)");
  camera.setId(4);
  EXPECT_EQ(camera.displayName(), "cam(5)");
}

TEST(PerspectiveCamera, ProjectionMatchesOpenCv) {
  const PerspectiveCamera5 camera = sampleCamera5();
  const cv::Matx33d k(3000.0, 0, 2010.0, 0, 3000.0, 1495.0, 0, 0, 1);
  // OpenCV order: k1, k2, p1, p2, k3 (p1, p2 are our t1, t2).
  const std::vector<double> distortion{-0.12, 0.05, 0.001, -0.0007, -0.01};
  const std::vector<cv::Point3d> points{{0.1, -0.2, 1.0}, {-3.0, 1.5, 10.0}, {0.4, 0.35, 1.2}, {0, 0, 5}};
  std::vector<cv::Point2d> expected;
  cv::projectPoints(points, cv::Vec3d(0, 0, 0), cv::Vec3d(0, 0, 0), k, distortion, expected);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // The chosen points cover different depths, both signs and the optical axis, where distortion
    // has no effect.
    const Eigen::Vector2d pixel = project(camera, {points[i].x, points[i].y, points[i].z});
    EXPECT_NEAR(pixel.x(), expected[i].x, 1e-9);
    EXPECT_NEAR(pixel.y(), expected[i].y, 1e-9);
  }
}

TEST(PerspectiveCamera, DepthLimitOfTheProjection) {
  PerspectiveCamera3 camera(-1, -1);
  Eigen::Vector2d n(7, 7);
  // The limit is exclusive: a depth of exactly 1e-10 is refused and leaves the output as it was,
  // while 2e-10 passes.
  EXPECT_FALSE(camera.cameraToNormalised({0, 0, 1e-10}, n));
  EXPECT_EQ(n, Eigen::Vector2d(7, 7));
  EXPECT_TRUE(camera.cameraToNormalised({0, 0, 2e-10}, n));
}

TEST(PerspectiveCamera, UndistortionMatchesOpenCv) {
  PerspectiveCamera5 camera = sampleCamera5();
  // Fits the inverse coefficients and marks them valid; the pixels below are then undistorted
  // starting from that fit.
  camera.updateDerived();
  EXPECT_TRUE(camera.inverseValid());
  const cv::Matx33d k(3000.0, 0, 2010.0, 0, 3000.0, 1495.0, 0, 0, 1);
  const std::vector<double> distortion{-0.12, 0.05, 0.001, -0.0007, -0.01};
  const std::vector<cv::Point2d> pixels{{100, 100}, {2000, 1500}, {3900, 2900}, {3500, 200}};
  std::vector<cv::Point2d> expected;
  // Without a new camera matrix OpenCV returns normalised coordinates, which is what undistort()
  // yields. The tight termination criteria keep OpenCV's own iteration error far below the
  // tolerance.
  cv::undistortPoints(pixels, expected, k, distortion, cv::noArray(), cv::noArray(),
                      cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 200, 1e-14));
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    Eigen::Vector2d n, u;
    camera.pixelToNormalised({pixels[i].x, pixels[i].y}, n);
    ASSERT_TRUE(camera.undistort(n, u));
    // Accepted when the re-distorted point lies within 1 pixel; in practice far closer.
    EXPECT_NEAR(u.x(), expected[i].x, 1e-4);
    // At a focal length of 3000, 1e-4 in normalised units is 0.3 pixel.
    EXPECT_NEAR(u.y(), expected[i].y, 1e-4);
    Eigen::Vector3d bearing;
    ASSERT_TRUE(camera.normalisedToBearing(n, bearing));
    EXPECT_NEAR(bearing.norm(), 1.0, 1e-12);
  }
}

TEST(PerspectiveCamera, ZeroDistortionInvertsExactly) {
  PerspectiveCamera3 camera(-1, -1);
  camera.updateDerived();
  // With no distortion the fit has to return exact zeros, so the undistorted point can be compared
  // for equality rather than closeness.
  EXPECT_EQ(camera.inverseCoefficients(), Eigen::Vector3d::Zero());
  Eigen::Vector2d u;
  EXPECT_TRUE(camera.undistort({0.3, -0.4}, u));
  EXPECT_EQ(u, Eigen::Vector2d(0.3, -0.4));
  PerspectiveCamera0 pinhole(-1, -1);
  EXPECT_TRUE(pinhole.undistort({5.0, -9.0}, u));
  EXPECT_EQ(u, Eigen::Vector2d(5.0, -9.0));
}

TEST(PerspectiveCamera, UndistortionOutsideTheInvertibleRegionFails) {
  // With k1 = -0.8 the distorted radius r(1 - 0.8 r²) peaks at about 0.43 near r = 0.65 and then
  // turns back. The input (3, 3) has radius 4.24, far beyond that peak.
  PerspectiveCamera3 camera(3000, 4000, 3000, -0.8, 0.0, 0.0, 6000, 4000);
  Eigen::Vector2d u;
  EXPECT_FALSE(camera.undistort({3.0, 3.0}, u));
  // Failure still writes the outputs: (-1, -1) for the point and a zero vector for the bearing.
  // Callers have to look at the return value, because (-1, -1) is also a possible coordinate.
  EXPECT_EQ(u, Eigen::Vector2d(-1, -1));
  Eigen::Vector3d bearing;
  EXPECT_FALSE(camera.normalisedToBearing({3.0, 3.0}, bearing));
  EXPECT_EQ(bearing, Eigen::Vector3d::Zero());
}

TEST(PerspectiveCamera, RefinementRescuesAPoorInverse) {
  PerspectiveCamera3 camera(3000, 2000, 1500, -0.2, 0.05, 0.0, 4000, 3000);
  camera.setInverseDistortion(Eigen::Vector3d::Zero());  // deliberately wrong but marked valid
  const Eigen::Vector2d truth(0.4, -0.3);
  Eigen::Vector2d d, u;
  // The radius 0.5 shrinks by the factor 1 - 0.05 + 0.003125 = 0.953125. Zero inverse coefficients
  // amount to taking d as the answer, about 70 pixels off at this focal length, so the 1 pixel
  // bound below can be met only by refinement.
  camera.distort(truth, d);
  ASSERT_TRUE(camera.undistort(d, u));
  EXPECT_NEAR((u - truth).norm() * camera.focal(), 0.0, 1.0);
}

TEST(PerspectiveCamera, InverseFitSampleGrid) {
  PerspectiveCamera5 camera = sampleCamera5();
  OptimiseInverseRadialDist fit(camera);
  fit.fit();
  // 21 by 21 samples over the square from -1 to 1 in steps of 0.1, with y running fastest. The
  // last x ends just short of 1 instead of on it, so comparing it with 1.0 exactly would fail.
  ASSERT_EQ(fit.undistortedSamples.size(), 441u);
  EXPECT_EQ(fit.undistortedSamples[0], Eigen::Vector2d(-1, -1));
  EXPECT_NEAR(fit.undistortedSamples[1].y(), -0.9, 1e-15);
  EXPECT_LT(fit.undistortedSamples.back().x(), 1.0);
  EXPECT_GT(fit.undistortedSamples.back().x(), 0.99);
  // Refitting from stored coefficients keeps them.
  const Eigen::VectorXd first = camera.inverseCoefficients();
  camera.updateDerived();
  EXPECT_LT((camera.inverseCoefficients() - first).norm(), 1e-6);
}

TEST(PerspectiveCamera, SetInverseDistortionChecksTheSize) {
  PerspectiveCamera3 camera(-1, -1);
  try {
    // The count has to match the model. A rejected vector must not leave the inverse marked as
    // valid.
    camera.setInverseDistortion(Eigen::VectorXd::Zero(5));
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Cannot initialize a PerspectiveCamera3 with 5 distortion parameters (required: 3).");
  }
  EXPECT_FALSE(camera.inverseValid());
}

TEST(PerspectiveCamera, ParameterIdsAndPriorWeights) {
  PerspectiveCamera3 camera3(-1, -1);
  const auto ids = camera3.parameterIds(OptimIntType::All);
  ASSERT_EQ(ids.size(), 6u);
  // Ids are not positions: the fourth parameter, the principal point's x, carries id 10.
  EXPECT_EQ(static_cast<int>(ids[3]), 10);
  EXPECT_TRUE(camera3.parameterIds(OptimIntType::None).empty());
  // A mode value outside the enumeration behaves like None and gives an empty list.
  EXPECT_TRUE(camera3.parameterIds(static_cast<OptimIntType>(9)).empty());
  double w[8] = {};
  sampleCamera5().priorWeights(w, OptimIntType::All);
  // By position: 10000 for the focal length, 100000 for the two principal point coordinates, 1 for
  // each distortion coefficient. AllPrior replaces this with one uniform weight.
  EXPECT_EQ(std::vector<double>(w, w + 8), (std::vector<double>{10000, 1, 1, 100000, 100000, 1, 1, 1}));
  sampleCamera5().priorWeights(w, OptimIntType::AllPrior);
  EXPECT_EQ(std::vector<double>(w, w + 8), std::vector<double>(8, 1000));
}

TEST(PerspectiveCamera, SetParametersByMode) {
  PerspectiveCamera3 camera(-1, -1);
  const double block[6] = {1, 2, 3, 4, 5, 6};
  // Leading copies the first three values, focal, k1 and k2, and leaves the principal point and k3
  // alone. The last argument decides whether the derived data is refreshed.
  camera.setParameters(block, OptimIntType::Leading, false);
  EXPECT_EQ(camera.parameters(), (std::vector<double>{1, 2, 3, 4000, 3000, 0}));
  camera.setParameters(block, OptimIntType::None, true);
  EXPECT_EQ(camera.parameters()[3], 4000);
  EXPECT_TRUE(camera.inverseValid());  // updateDerived ran although nothing was copied
}

TEST(PerspectiveCamera, EqualityTolerances) {
  PerspectiveCamera3 a(3000, 2000, 1500, 0.01, 0.0, 0.0, 4000, 3000);
  // Differences of up to 0.4 pixel in focal length and principal point still count as equal,
  // whereas 1e-12 in a distortion coefficient does not.
  PerspectiveCamera3 b(3000.4, 2000.3, 1499.6, 0.01, 0.0, 0.0, 4000, 3000);
  EXPECT_TRUE(a.isEqual(b));
  PerspectiveCamera3 c(3000, 2000, 1500, 0.01 + 1e-12, 0.0, 0.0, 4000, 3000);
  EXPECT_FALSE(a.isEqual(c));
  // The extra coefficients are zero, so both cameras project alike, yet different models never
  // compare equal here, whichever side asks.
  PerspectiveCamera5 d(3000, 2000, 1500, 0.01, 0.0, 0.0, 0, 0, 4000, 3000);
  EXPECT_FALSE(a.isEqual(d));
  EXPECT_FALSE(d.isEqual(a));
}

TEST(PerspectiveCamera, PrintedText) {
  std::ostringstream defaultText;
  PerspectiveCamera3(-1, -1).print(defaultText);
  EXPECT_EQ(defaultText.str(),
            "PerspectiveCamera3 CAMERA nrCols*nrRows 8000*6000 sx*sy [mm]: 36*27  iParams: 0 0 0 focal: 4000 cx/cy: "
            "4000 3000 rd: 0 0 0");
  std::ostringstream pinhole;
  PerspectiveCamera0(-1, -1).print(pinhole);
  // The model without distortion has no inverse coefficients to list, so the whole section is
  // dropped.
  EXPECT_EQ(pinhole.str().find("iParams"), std::string::npos);
}

TEST(PerspectiveCamera, StoredInverseCoefficientsByVersion) {
  // Version 3 of a PerspectiveCamera5: an int32 then five doubles.
  MemoryWriter writer;
  writer.writeInt32(5);
  const double q[5] = {0.1, 0.2, 0.3, 0.4, 0.5};
  writer.writeDoubles(q, 5);
  PerspectiveCamera5 camera5 = sampleCamera5();
  MemoryReader v3(writer.bytes, 3);
  camera5.readExtras(v3);
  EXPECT_EQ(v3.remaining(), 0u);
  // Coefficients read from this version are stored but not marked valid.
  EXPECT_FALSE(camera5.inverseValid());
  EXPECT_DOUBLE_EQ(camera5.inverseCoefficients()[4], 0.5);

  PerspectiveCamera3 camera3(-1, -1);
  MemoryReader v3Small(writer.bytes, 3);
  camera3.readExtras(v3Small);
  // The five doubles, 5 * 8 = 40 bytes, stay unread, because in version 3 this model takes nothing
  // after the integer.
  EXPECT_EQ(v3Small.remaining(), 40u);  // only the int32 belongs to this model

  // Version 4 with a count that does not fit the model: read through and dropped.
  MemoryReader v4(writer.bytes, 4);
  // From the same bytes, version 4 takes the integer as a count. Five values do not fit three
  // coefficients, but they still have to be consumed or the next item in the stream would be read
  // from the wrong position.
  camera3.readExtras(v4);
  EXPECT_EQ(v4.remaining(), 0u);
  EXPECT_EQ(camera3.inverseCoefficients(), Eigen::Vector3d::Zero());

  // Round trip through the writer.
  MemoryWriter out;
  camera5.writeExtras(out);
  PerspectiveCamera5 copy = sampleCamera5();
  MemoryReader back(out.bytes, 34);
  copy.readExtras(back);
  EXPECT_EQ(copy.inverseCoefficients(), camera5.inverseCoefficients());
}

// Analytic residual derivatives against central differences, for every model and mode.
TEST(PerspectiveCamera, JacobiansMatchNumericDifferentiation) {
  // Three models times three modes; the larger arrays below hold eight entries to suit the biggest
  // model.
  std::vector<std::shared_ptr<PerspectiveCamera>> cameras{
      std::make_shared<PerspectiveCamera0>(2900, 2010, 1490, 4000, 3000),
      std::make_shared<PerspectiveCamera3>(2900, 2010, 1490, -0.1, 0.04, -0.01, 4000, 3000),
      std::make_shared<PerspectiveCamera5>(sampleCamera5())};
  const Eigen::Vector3d point(0.3, -0.25, 1.7);
  const double w = 0.7, mx = 2100, my = 1400;
  for (const auto& camera : cameras) {
    for (OptimIntType mode : {OptimIntType::Leading, OptimIntType::All, OptimIntType::AllPrior}) {
      SCOPED_TRACE(camera->modelName() + " " + toString(mode));
      const int n = mode == OptimIntType::Leading ? camera->leadingParameterCount()
                                                  : static_cast<int>(camera->parameters().size());
      // Works for the Leading mode because those parameters come first in parameters().
      std::vector<double> block(camera->parameters().begin(), camera->parameters().begin() + n);
      double dPoint[6], jx[8], jy[8], rx, ry;
      camera->residualAndJacobians(block.data(), mode, mx, my, w, point, dPoint, jx, jy, rx, ry);
      const auto residualAt = [&](const std::vector<double>& b, const Eigen::Vector3d& p) {
        double x, y;
        // Null pointers skip the derivatives, so the same function supplies the plain residuals
        // for differencing.
        camera->residualAndJacobians(b.data(), mode, mx, my, w, p, nullptr, nullptr, nullptr, x, y);
        return Eigen::Vector2d(x, y);
      };
      for (int i = 0; i < n; ++i) {
        // The step scales with the parameter: about 0.0029 for a focal length of 2900, but 1e-6
        // for coefficients below 1. One fixed step would drown in rounding for one or be too
        // coarse for the other.
        const double h = 1e-6 * std::max(1.0, std::abs(block[i]));
        auto plus = block, minus = block;
        plus[i] += h;
        minus[i] -= h;
        const Eigen::Vector2d numeric = (residualAt(plus, point) - residualAt(minus, point)) / (2 * h);
        EXPECT_NEAR(jx[i], numeric.x(), 1e-5 * std::max(1.0, std::abs(numeric.x()))) << "parameter " << i;
        EXPECT_NEAR(jy[i], numeric.y(), 1e-5 * std::max(1.0, std::abs(numeric.y()))) << "parameter " << i;
      }
      for (int k = 0; k < 3; ++k) {
        Eigen::Vector3d plus = point, minus = point;
        plus[k] += 1e-6;
        minus[k] -= 1e-6;
        const Eigen::Vector2d numeric = (residualAt(block, plus) - residualAt(block, minus)) / 2e-6;
        // dPoint is stored by coordinate: entries 2k and 2k + 1 are the x and y residual
        // derivatives for coordinate k.
        EXPECT_NEAR(dPoint[2 * k], numeric.x(), 1e-4);
        EXPECT_NEAR(dPoint[2 * k + 1], numeric.y(), 1e-4);
      }
    }
  }
}

TEST(PerspectiveCamera, LeadingBlockReplacesOnlyLeadingParameters) {
  PerspectiveCamera3 camera(2900, 2010, 1490, -0.1, 0.04, -0.01, 4000, 3000);
  // Holds the block's focal, k1 and k2 as its own parameters. Passing a null block makes it use
  // them, so both calls must agree if the first one took the principal point and k3 from the
  // camera.
  PerspectiveCamera3 changed(3100, 2010, 1490, -0.05, 0.02, -0.01, 4000, 3000);
  const double block[3] = {3100, -0.05, 0.02};
  double rx, ry, ex, ey;
  camera.residualAndJacobians(block, OptimIntType::Leading, 10, 20, 1, {0.2, 0.1, 1}, nullptr, nullptr, nullptr, rx,
                              ry);
  changed.residualAndJacobians(nullptr, OptimIntType::Leading, 10, 20, 1, {0.2, 0.1, 1}, nullptr, nullptr, nullptr,
                               ex, ey);
  EXPECT_DOUBLE_EQ(rx, ex);
  EXPECT_DOUBLE_EQ(ry, ey);
  // Mode None writes no parameter derivatives even when asked.
  double jx[6] = {42, 42, 42, 42, 42, 42}, jy[6] = {};
  camera.residualAndJacobians(block, OptimIntType::None, 10, 20, 1, {0.2, 0.1, 1}, nullptr, jx, jy, rx, ry);
  EXPECT_EQ(jx[0], 42);
}

TEST(PerspectiveCamera, UndistortionJacobianMatchesNumericDifferentiation) {
  const PerspectiveCamera5 camera = sampleCamera5();
  const double xd = 0.3, yd = -0.2, xu = 0.33, yu = -0.21;
  double j[4];
  // The four entries are row-major: j[0] and j[1] belong to the x residual, j[2] and j[3] to the y
  // residual, each differentiated by xu and then yu.
  camera.undistortJacobian(xu, yu, xd, yd, j);
  const auto r = [&](double a, double b) {
    double out[2];
    camera.undistortResiduals(a, b, xd, yd, out);
    return Eigen::Vector2d(out[0], out[1]);
  };
  const Eigen::Vector2d dx = (r(xu + 1e-7, yu) - r(xu - 1e-7, yu)) / 2e-7;
  const Eigen::Vector2d dy = (r(xu, yu + 1e-7) - r(xu, yu - 1e-7)) / 2e-7;
  EXPECT_NEAR(j[0], dx.x(), 1e-3 * std::abs(dx.x()));
  // The cross terms may be close to zero, where a purely relative tolerance would be too strict,
  // hence the added 1e-3.
  EXPECT_NEAR(j[1], dy.x(), 1e-3 * std::abs(dy.x()) + 1e-3);
  EXPECT_NEAR(j[2], dx.y(), 1e-3 * std::abs(dx.y()) + 1e-3);
  EXPECT_NEAR(j[3], dy.y(), 1e-3 * std::abs(dy.y()));

  const double q[5] = {0.1, 0.02, -0.01, 0.001, 0.002};
  double jq[10];
  // Ten entries: the x residual's derivatives by the five coefficients, then the y residual's, so
  // coefficient i is found at i and 5 + i.
  camera.inverseFitJacobian(q, xd, yd, xu, yu, jq);
  for (int i = 0; i < 5; ++i) {
    double plus[5], minus[5], rp[2], rm[2];
    std::copy(q, q + 5, plus);
    std::copy(q, q + 5, minus);
    plus[i] += 1e-7;
    minus[i] -= 1e-7;
    camera.inverseFitResiduals(plus, xd, yd, xu, yu, rp);
    camera.inverseFitResiduals(minus, xd, yd, xu, yu, rm);
    EXPECT_NEAR(jq[i], (rp[0] - rm[0]) / 2e-7, 1e-3 * std::abs(jq[i]) + 1e-3);
    EXPECT_NEAR(jq[5 + i], (rp[1] - rm[1]) / 2e-7, 1e-3 * std::abs(jq[5 + i]) + 1e-3);
  }
}

TEST(PerspectiveCamera, CorruptInverseCountFailsOnTheStream) {
  MemoryWriter writer;
  // The count would need 16 GB, while one double follows. The expected error is the reader's, so
  // reading must hit the end of the data before memory for the full count is requested; a
  // bad_alloc would not match the catch below.
  writer.writeInt32(2000000000);  // far more doubles than the record holds
  writer.writeDouble(1.0);
  PerspectiveCamera3 camera(-1, -1);
  MemoryReader reader(writer.bytes, 34);
  try {
    camera.readExtras(reader);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "file too small");
  }
}
