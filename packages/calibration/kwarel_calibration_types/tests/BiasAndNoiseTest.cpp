/*
 * Checks how a geolocation bias resets, estimates, stores and prints its parts, and how the
 * Gaussian noise models keep their covariance usable. The estimation tests build a synthetic scene
 * from a known transform and lever arm, then expect the estimator to recover those values. The
 * storage tests write a record through a temporary directory, read its bytes back and compare
 * fields, sizes and cursor positions. The noise tests set a variance by hand, run the clamping
 * step and compare the inverse and normalisation with closed formulas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "WorkFileSupport.h"
#include "kwarel_calibration_types/GaussNoise.h"
#include "kwarel_calibration_types/GeolocationBias.h"

using namespace kwarel;
using namespace kwarel::calibration;
using kwarel::testing::Bytes;
using kwarel::testing::readerOf;
using kwarel::testing::writtenBytes;

namespace {

// Supplies tempDir, which writtenBytes needs to produce the bytes of a record; tests that write no
// record use plain TEST.
class BiasAndNoiseTest : public tillora::testing::TempDirTest {};

// Rotation, translation and scale all differ from the identity, so a reset of one of them shows up
// in a comparison.
RigidTransform sampleTransform() { return RigidTransform(Rotation(0.1, 0.2, 0.3), Eigen::Vector3d(1, 2, 3), 1.5); }

struct Scene {
  // Parallel arrays: index i describes the same camera in all four, so their lengths must match.
  std::vector<Eigen::Vector3d> geolocations, positions, angles, accuracies;
};

// Camera centres with known angles; geolocations from a given bias model.
Scene makeScene(const RigidTransform& transform, const Eigen::Vector3d& leverArm) {
  Scene s;
  for (int i = 0; i < 8; ++i) {
    // The i % 3 term keeps the centres off a single line; on a line, a similarity fit could not
    // fix the rotation about it.
    const Eigen::Vector3d p(10.0 * i, 5.0 * (i % 3), 100.0 + i);
    // The angles change from camera to camera. With one common rotation the rotated lever arm
    // would be a constant offset, indistinguishable from a translation.
    const Eigen::Vector3d a(0.05 * i, -0.03 * i, 0.4 * i);
    const Rotation rotation(a.x(), a.y(), a.z());
    s.positions.push_back(p);
    s.angles.push_back(a);
    s.accuracies.push_back(Eigen::Vector3d(1, 1, 2));
    // The lever arm is turned by the camera's own rotation before it is added to the centre, and
    // the transform then acts on the sum.
    s.geolocations.push_back(transform.apply(p + rotation.matrix() * leverArm));
  }
  return s;
}

}  // namespace

TEST(GeolocationBias, SetTypeResetsByFallThrough) {
  const Eigen::Vector3d arm(0.1, 0.2, 0.3);
  struct Case {
    int32_t type;
    bool keepsTranslation, keepsRotationAndScale, keepsArm;
  };
  // Each case starts from a bias with every part set. Types 5 and 6 keep everything, 3 drops
  // rotation and scale, 1 keeps just the lever arm, and 0, 2 and 4 clear all parts, the lever arm
  // included.
  const Case cases[] = {{0, false, false, false}, {1, false, false, true}, {2, false, false, false},
                        {3, true, false, true},   {4, false, false, false}, {5, true, true, true},
                        {6, true, true, true}};
  for (const Case& c : cases) {
    GeolocationBias bias(GeolocationBias::RigidLeverArm, sampleTransform(), arm);
    bias.setType(c.type);
    EXPECT_EQ(bias.type, c.type);
    EXPECT_EQ(bias.translation().isApprox(Eigen::Vector3d(1, 2, 3)), c.keepsTranslation) << c.type;
    EXPECT_EQ(bias.transform.scale == 1.5, c.keepsRotationAndScale) << c.type;
    EXPECT_EQ(bias.transform.rotation.omega() == 0.1, c.keepsRotationAndScale) << c.type;
    EXPECT_EQ(bias.leverArm == arm, c.keepsArm) << c.type;
  }
}

TEST(GeolocationBias, SettersRequireTheirPart) {
  GeolocationBias bias;
  bias.setType(GeolocationBias::Translation);
  EXPECT_THROW(
      {
        try {
          bias.setLeverArm(Eigen::Vector3d::Ones());
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "cannot set lever-arm on a non-lever-arm bias");
          // Rethrown so that the enclosing EXPECT_THROW still sees the exception after its text
          // has been compared.
          throw;
        }
      },
      std::runtime_error);
  bias.setTranslation(Eigen::Vector3d(4, 5, 6));
  EXPECT_EQ(bias.translation(), Eigen::Vector3d(4, 5, 6));
  try {
    bias.setRigidTransform(sampleTransform());
    // Reached when the setter accepts the call; without it a missing exception would go unnoticed.
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "cannot set rigid transform on a non-rigid bias");
  }
  bias.setType(GeolocationBias::LeverArm);
  try {
    bias.setTranslation(Eigen::Vector3d::Ones());
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "cannot set translation on a non-translation bias");
  }
}

TEST(GeolocationBias, EstimatesTranslationWithGivenLeverArm) {
  const Eigen::Vector3d arm(0.3, -0.1, 0.5);
  const Scene s = makeScene(RigidTransform(Eigen::Vector3d(2, -3, 4)), arm);
  GeolocationBias bias;
  bias.setType(GeolocationBias::TranslationLeverArm);
  // The arm has to be set before estimating: for this type it is an input that estimate holds
  // fixed while solving for the translation, which is why it is compared exactly at the end.
  bias.setLeverArm(arm);
  ASSERT_TRUE(bias.estimate(s.geolocations, s.positions, s.angles, s.accuracies, {}));
  EXPECT_TRUE(bias.translation().isApprox(Eigen::Vector3d(2, -3, 4), 1e-9));
  EXPECT_EQ(bias.leverArm, arm);
}

TEST(GeolocationBias, EstimatesLeverArm) {
  const Eigen::Vector3d arm(0.3, -0.1, 0.5);
  const Scene s = makeScene(RigidTransform(), arm);
  GeolocationBias bias;
  bias.setType(GeolocationBias::LeverArm);
  ASSERT_TRUE(bias.estimateLeverArm(s.geolocations, s.positions, s.angles, s.accuracies, {}));
  EXPECT_TRUE(bias.leverArm.isApprox(arm, 1e-9));
  GeolocationBias none;
  // A default bias has no lever arm to solve for, so this reports failure, while estimate on a
  // default bias succeeds because nothing needs solving.
  EXPECT_FALSE(none.estimateLeverArm(s.geolocations, s.positions, s.angles, s.accuracies, {}));
}

TEST(GeolocationBias, EstimatesSimilarityWithAndWithoutWeights) {
  const RigidTransform truth = sampleTransform();
  const Scene s = makeScene(truth, Eigen::Vector3d::Zero());
  GeolocationBias bias;
  bias.setType(GeolocationBias::Rigid);
  ASSERT_TRUE(bias.estimate(s.geolocations, s.positions, s.angles, s.accuracies, {}));
  EXPECT_NEAR(bias.transform.scale, 1.5, 1e-9);
  EXPECT_TRUE(bias.transform.apply(s.positions[3]).isApprox(s.geolocations[3], 1e-9));
  GeolocationBias weighted;
  weighted.setType(GeolocationBias::Rigid);
  // Equal weights must give the same scale as no weights, since a common factor of 2 cancels out.
  ASSERT_TRUE(weighted.estimate(s.geolocations, s.positions, s.angles, s.accuracies, std::vector<double>(8, 2.0)));
  EXPECT_NEAR(weighted.transform.scale, 1.5, 1e-9);
}

TEST(GeolocationBias, FailedEstimatesChangeNothing) {
  const Scene s = makeScene(RigidTransform(Eigen::Vector3d(1, 1, 1)), Eigen::Vector3d::Zero());
  GeolocationBias bias;
  bias.setType(GeolocationBias::Translation);
  // Weights that sum to zero leave a weighted mean undefined, so the call is refused and the
  // translation stays zero instead of moving to (1, 1, 1).
  EXPECT_FALSE(bias.estimate(s.geolocations, s.positions, s.angles, s.accuracies, std::vector<double>(8, 0.0)));
  EXPECT_EQ(bias.translation(), Eigen::Vector3d::Zero());
  // Seven positions against eight geolocations: disagreeing lengths are refused.
  std::vector<Eigen::Vector3d> shorter(s.positions.begin(), s.positions.end() - 1);
  EXPECT_FALSE(bias.estimate(s.geolocations, shorter, s.angles, s.accuracies, {}));
  GeolocationBias none;
  EXPECT_TRUE(none.estimate(s.geolocations, s.positions, s.angles, s.accuracies, {}));
}

TEST_F(BiasAndNoiseTest, RecordIs84BytesAndLeverArmNeedsVersion21) {
  GeolocationBias bias(GeolocationBias::RigidLeverArm, sampleTransform(), Eigen::Vector3d(7, 8, 9));
  const auto bytes = writtenBytes(tempDir, [&](BinWriter& w) { bias.write(w); });
  // A 4-byte type plus ten doubles (three angles, scale, three translation and three lever-arm
  // values) gives 4 + 80 = 84.
  ASSERT_EQ(bytes.size(), 84u);

  BinReader reader = readerOf(bytes, 21);
  GeolocationBias back;
  back.read(reader);
  EXPECT_EQ(back.type, 5);
  EXPECT_NEAR(back.transform.rotation.phi(), 0.2, 1e-15);
  EXPECT_EQ(back.transform.scale, 1.5);
  EXPECT_EQ(back.leverArm, Eigen::Vector3d(7, 8, 9));

  // Before version 21 the reader stops ahead of the lever arm. The arm already in the object
  // survives, and its three doubles, 24 bytes, stay unread at the end.
  BinReader old = readerOf(bytes, 20);
  GeolocationBias kept(GeolocationBias::RigidLeverArm, RigidTransform(), Eigen::Vector3d(1, 1, 1));
  kept.read(old);
  EXPECT_EQ(kept.leverArm, Eigen::Vector3d(1, 1, 1));
  EXPECT_EQ(old.remaining(), 24u);

  // Thirty bytes end inside the fourth double, because 4 + 3 * 8 = 28, so the read runs out of
  // data.
  BinReader cut = readerOf(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 30), 34);
  EXPECT_THROW(back.read(cut), std::runtime_error);
}

TEST(GeolocationBias, PrintedForms) {
  auto printed = [](const GeolocationBias& bias) {
    std::ostringstream out;
    out << bias;
    return out.str();
  };
  GeolocationBias bias;
  EXPECT_EQ(printed(bias), "none");
  bias.setType(GeolocationBias::Translation);
  bias.setTranslation(Eigen::Vector3d(1, 2.5, -3));
  EXPECT_EQ(printed(bias), "mean: 1 2.5 -3");
  bias.setType(GeolocationBias::LeverArm);
  bias.setLeverArm(Eigen::Vector3d(1, 2, 3));
  // The line breaks come from Eigen's default output of a column vector, one coefficient per line,
  // whereas the translation is printed on one line.
  EXPECT_EQ(printed(bias), "cameraGPSOff: 1\n2\n3");
  bias.setType(GeolocationBias::TranslationLeverArm);
  // rfind with start position 0 can match at the beginning alone, so this is a prefix test. The
  // lever arm set under the previous type is still there after setType.
  EXPECT_EQ(printed(bias).rfind("mean cameraGPSOff: 0 0 0 camGPSoff: 1\n2\n3", 0), 0u);
  bias.setType(GeolocationBias::Rigid);
  EXPECT_EQ(printed(bias).rfind("rigid transform: rigid transform: scale ", 0), 0u);
  EXPECT_EQ(printed(GeolocationBias(6, RigidTransform(), Eigen::Vector3d::Zero())), "");
  EXPECT_EQ(printed(GeolocationBias(7, RigidTransform(), Eigen::Vector3d::Zero())), "");
}

TEST(GaussNoise, DefaultsAndUpdateClamping) {
  GaussNoiseDiagonal<> noise;
  EXPECT_EQ(noise.minDeterminant, 0.01);
  EXPECT_EQ(noise.maxDeterminant, 1e256);
  EXPECT_EQ(noise.weightSum, 0.0);
  noise.variance = Eigen::Vector3d(1, 2, 3);
  EXPECT_TRUE(noise.update());
  // The determinant of a diagonal covariance is the product of its variances, here 1 * 2 * 3 = 6.
  EXPECT_DOUBLE_EQ(noise.normalisation, 1.0 / std::sqrt(std::pow(2 * M_PI, 3) * 6.0));
  EXPECT_DOUBLE_EQ(noise.inverseVariance.y(), 0.5);

  noise.variance = Eigen::Vector3d(0.001, 0.1, 0.01);  // determinant 1e-6, scaled up to 0.01
  EXPECT_FALSE(noise.update());
  EXPECT_NEAR(noise.determinant(), 0.01, 1e-15);
  // Every variance is multiplied by cbrt(0.01 / 1e-6), about 21.5, so the ratio 0.001 / 0.1 is
  // preserved. The false result tells the caller that clamping took place.
  EXPECT_NEAR(noise.variance.x() / noise.variance.y(), 0.01, 1e-12);

  noise.variance = Eigen::Vector3d(0, 1, 1);
  EXPECT_FALSE(noise.update());
  // No factor can lift a zero determinant, so the variance becomes cbrt(0.01), about 0.215, whose
  // cube is the lower bound.
  EXPECT_NEAR(noise.variance.x(), std::cbrt(0.01), 1e-15);

  noise.maxDeterminant = 8;
  noise.variance = Eigen::Vector3d(10, 10, 10);
  EXPECT_FALSE(noise.update());
  // The determinant 1000 exceeds 8, and cbrt(8) = 2 per axis brings it back to the bound.
  EXPECT_NEAR(noise.variance.z(), 2.0, 1e-12);
}

TEST(GaussNoise, NormalizeDividesByWeightSum) {
  GaussNoiseDiagonal<> noise;
  noise.variance = Eigen::Vector3d(4, 8, 12);
  noise.weightSum = 4;
  EXPECT_TRUE(noise.normalize());
  EXPECT_EQ(noise.variance, Eigen::Vector3d(1, 2, 3));
  // A weight sum this close to zero is not used as a divisor. The variances become equal at the
  // upper bound, cbrt(27) = 3; scaling the 1:2:3 shape to determinant 27 would give about 1.65 for
  // x instead.
  noise.weightSum = 1e-17;
  noise.maxDeterminant = 27;
  EXPECT_FALSE(noise.normalize());
  EXPECT_NEAR(noise.variance.x(), 3.0, 1e-12);
}

TEST_F(BiasAndNoiseTest, StoredDefaultRecordReadsAsClampedIsotropic) {
  const auto bytes = writtenBytes(tempDir, [](BinWriter& w) { GaussNoiseDiagonal<>().write(w); });
  // The record holds the type name, three variances and the lower determinant bound. The weight
  // sum is not stored, and reading sets it to 1.
  EXPECT_EQ(bytes, Bytes().str("GaussNoise3").f64x3(0, 0, 0).f64(0.01).data);
  BinReader reader = readerOf(bytes);
  GaussNoiseDiagonal<> noise;
  ASSERT_TRUE(noise.read(reader));
  EXPECT_EQ(noise.weightSum, 1.0);
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(noise.variance[k], std::cbrt(0.01), 1e-15);
}

TEST(GaussNoise, OtherDimensionIsAnErrorResultNotAnException) {
  BinReader reader = readerOf(Bytes().str("GaussNoise2").f64(1).f64(1).f64(0.01).data);
  GaussNoiseDiagonal<> noise;
  auto result = noise.read(reader);
  ASSERT_FALSE(result);
  EXPECT_STREQ(result.error().what(), "Cannot read a GaussNoise2 into a GaussNoise3");
  // The cursor stops after a 4-byte length and the 11 characters of the name, so no value is
  // consumed on a dimension mismatch. Running out of data is reported differently, by an
  // exception.
  EXPECT_EQ(reader.cursor, 15);
  BinReader cut = readerOf(Bytes().str("GaussNoise3").f64(1).data);
  EXPECT_THROW((void)noise.read(cut), std::runtime_error);
}

TEST(GaussNoise, FullCovarianceDefaultsAndDensity) {
  const GaussNoise<double, 1> one;
  EXPECT_EQ(one.variance(0, 0), 0.0);
  EXPECT_EQ(one.minVariance, 0.01);
  EXPECT_EQ(one.maxVariance, 1e20);
  EXPECT_EQ(one.normalisation, 0.0);
  GaussNoise<double, 1> unit;
  unit.variance(0, 0) = 1;
  unit.inverseVariance(0, 0) = 1;
  unit.normalisation = 1 / std::sqrt(2 * M_PI);
  EXPECT_DOUBLE_EQ(unit.density(2.0), std::exp(-2.0) / std::sqrt(2 * M_PI));

  const GaussNoise<double, 2> two;
  EXPECT_TRUE(two.variance.isZero());
  EXPECT_EQ(two.weightSum, 0.0);
  GaussNoise<double, Eigen::Dynamic> dynamic;
  EXPECT_EQ(dynamic.variance.size(), 0);
  EXPECT_EQ(dynamic.maxVariance, 1e20);
  dynamic.inverseVariance = Eigen::Matrix3d::Identity();
  dynamic.normalisation = 2;
  // The density uses the inverse and the normalisation as they stand, so both must be set
  // beforehand; the variance here is still empty. The squared length of (1, 0, 1) is 2, hence
  // exp(-2 / 2) times 2.
  EXPECT_DOUBLE_EQ(dynamic.density(Eigen::Vector3d(1, 0, 1)), 2 * std::exp(-1.0));
}

TEST(GaussNoise, NormaliseKeepsTheDeterminantWithinItsBounds) {
  struct Case {
    double variance;  // one dimension
    double expected;
    bool result;
  };
  const Case cases[] = {
      {4.0, 4.0, true},        // inside the bounds: unchanged
      {0.005, 0.01, true},     // scaled up to the lower bound
      {-0.005, -0.01, true},   // keeps its sign
      {1e-12, 0.01, false},    // below 1e-10: the bound itself
      {-1e-12, 0.01, false},
      {2e20, 1e20, false},     // the upper bound
      {0.01, 0.01, true},      // exactly the bound
  };
  for (const Case& c : cases) {
    GaussNoise<double, 1> noise;
    noise.variance(0, 0) = c.variance;
    // Unlike update of the diagonal model, normalise returns true when it merely scales up to the
    // lower bound; false means the covariance was replaced by, or capped at, a bound.
    EXPECT_EQ(noise.normalise(), c.result) << c.variance;
    EXPECT_NEAR(noise.variance(0, 0), c.expected, 1e-15 * std::abs(c.expected)) << c.variance;
    EXPECT_NEAR(noise.inverseVariance(0, 0), 1 / c.expected, 1e-12 / std::abs(c.expected)) << c.variance;
    EXPECT_NEAR(noise.normalisation, 1 / std::sqrt(2 * M_PI * std::abs(c.expected)),
                1e-12 / std::sqrt(std::abs(c.expected)))
        << c.variance;
  }
}

TEST(GaussNoise, NormaliseScalesAFullCovarianceKeepingItsShape) {
  GaussNoise<double, Eigen::Dynamic> noise;
  noise.variance = Eigen::Matrix2d{{0.1, 0.02}, {0.02, 0.054}};  // det 0.005
  EXPECT_TRUE(noise.normalise());
  EXPECT_NEAR(noise.variance.determinant(), 0.01, 1e-15);
  // The determinant has to double, so each entry of the 2x2 matrix grows by sqrt(2) and the ratio
  // 0.02 / 0.1 = 0.2 holds.
  EXPECT_NEAR(noise.variance(0, 1) / noise.variance(0, 0), 0.2, 1e-14);
  EXPECT_TRUE((noise.inverseVariance * noise.variance).isIdentity(1e-12));
  EXPECT_NEAR(noise.normalisation, 1 / std::sqrt(std::pow(2 * M_PI, 2) * 0.01), 1e-12);

  noise.variance = Eigen::Matrix3d::Identity() * 1e10;  // det 1e30 above 1e20
  EXPECT_FALSE(noise.normalise());
  EXPECT_TRUE(noise.variance.isApprox(Eigen::Matrix3d::Identity() * std::cbrt(1e20)));
  EXPECT_NEAR(noise.normalisation, 1 / std::sqrt(std::pow(2 * M_PI, 3) * 1e20), 1e-25);

  GaussNoise<double, 2> fixed;
  fixed.variance = Eigen::Matrix2d::Zero();
  EXPECT_FALSE(fixed.normalise());
  // A zero matrix has no shape to keep, so it turns into a multiple of the identity: 0.1 * 0.1 =
  // 0.01, the lower bound.
  EXPECT_TRUE(fixed.variance.isApprox(Eigen::Matrix2d::Identity() * 0.1));
}
