/*
 * Tests how the bias provider turns a bias kind, a lever arm type and a rotation mode into
 * parameter masks for the bundle adjustment, and how adjusted biases travel back. The provider
 * works on pointers to the caller's bias, angles and corrections, so the tests read the results
 * from their own variables.
 */
#include <gtest/gtest.h>

#include "kwarel_calibration_processing/BundleBiasProvider.h"

using namespace kwarel;
using namespace kwarel::calibration;

TEST(BundleExternalsBiasProvider, MasksFollowTheBiasKindAndSettings) {
  struct Case {
    int32_t kind, leverArmType, rotationMode;
    int translationMask, rotationMask;
    bool hasTranslation, hasRotation;
  };
  // A mask of 7 sets the three lowest bits, 0x70 sets bits 4 to 6, 0x77 is both, and 0x177 adds
  // bit 8. The mask and the presence of a bias are separate: kind 1 with lever arm type 1 and mode
  // 0 has a rotation bias although its rotation mask is 0.
  const Case cases[] = {
      {0, 2, 0, 0, 0, false, false},      {1, 2, 0, 0, 7, false, true},      {1, 1, 0, 0, 0, false, true},
      {1, 1, 1, 0, 0x70, false, true},    {2, 2, 0, 7, 0, true, false},      {3, 3, 1, 7, 0x77, true, true},
      {4, 2, 0, 0x177, 0, true, false},   {5, 2, 0, 0x177, 7, true, true},
  };
  for (const Case& c : cases) {
    GeolocationBias bias;
    bias.setType(c.kind);
    Eigen::Vector3d angles(0.01, 0.02, 0.03);
    BundleExternalsBiasProvider provider(&bias, &angles, nullptr, c.leverArmType, c.rotationMode);
    // Starts at a value no row expects, so a mask that was never written fails the check.
    int mask = -1;
    EXPECT_TRUE(provider.translationMask(0, mask));
    EXPECT_EQ(mask, c.translationMask) << c.kind;
    EXPECT_TRUE(provider.rotationMask(0, mask));
    EXPECT_EQ(mask, c.rotationMask) << c.kind << " " << c.leverArmType;
    RigidTransform transform;
    EXPECT_EQ(provider.translationBias(0, transform), c.hasTranslation) << c.kind;
    EXPECT_EQ(provider.rotationBias(0, transform), c.hasRotation) << c.kind;
    EXPECT_EQ(provider.blockRotationOptimised(0), c.rotationMode == 1);
  }
}

TEST(BundleExternalsBiasProvider, AdjustedBiasesGoBackWhereTheKindKeepsThem) {
  GeolocationBias bias;
  bias.setType(GeolocationBias::TranslationLeverArm);
  Eigen::Vector3d angles = Eigen::Vector3d::Zero();
  std::map<uint64_t, GeoCorrection> corrections;
  // Three cases for the prior below: 7 has kind 1 and gives one, 8 has kind 0 and gives none, and
  // 9 has no entry at all.
  corrections[7].kind = 1;
  corrections[7].offset = Eigen::Vector3d(0.1, 0.2, 0.3);
  corrections[8].kind = 0;
  BundleExternalsBiasProvider provider(&bias, &angles, &corrections, 2, 1);
  RigidTransform adjusted(Rotation(0.01, -0.02, 0.03), Eigen::Vector3d(1, 2, 3), 1.0);
  // Both setters get the same transform, and each must take only its own part. The results are
  // visible while the provider is still alive, so nothing waits for its end.
  provider.setTranslationBias(0, adjusted);
  provider.setRotationBias(0, adjusted);
  // This kind keeps the translation in two places, and both must receive the adjusted value.
  EXPECT_EQ(bias.translation(), Eigen::Vector3d(1, 2, 3));
  EXPECT_EQ(bias.leverArm, Eigen::Vector3d(1, 2, 3));
  EXPECT_TRUE(angles.isApprox(Eigen::Vector3d(0.01, -0.02, 0.03)));
  EXPECT_TRUE(provider.leverArmOptimised(0));

  bundle::Measurement3 prior;
  ASSERT_TRUE(provider.geoCorrectionPrior(7, prior));
  EXPECT_EQ(prior.mean, Eigen::Vector3d(0.1, 0.2, 0.3));
  EXPECT_FALSE(provider.geoCorrectionPrior(8, prior));
  EXPECT_FALSE(provider.geoCorrectionPrior(9, prior));

  // A lever arm without a translation kind: the translation setter stores nothing and never
  // trips the bias record's refusals.
  GeolocationBias leverOnly;
  leverOnly.setType(GeolocationBias::LeverArm);
  BundleExternalsBiasProvider other(&leverOnly, &angles, &corrections, 3, 0);
  EXPECT_NO_THROW(other.setTranslationBias(0, adjusted));
  EXPECT_EQ(leverOnly.translation(), Eigen::Vector3d::Zero());
  EXPECT_FALSE(other.geoCorrectionPrior(7, prior));  // only lever-arm type 2 has the prior
}
