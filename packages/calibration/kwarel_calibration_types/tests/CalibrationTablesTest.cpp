/*
 * Checks the small building blocks of the calibration types: lookup tables, the shared random
 * generator, the comma format, constraint defaults, the covariance container and the fixed failure
 * texts. The random generator is one object that keeps its state between calls, so its draws are
 * compared with a copy of its current state and not with absolute values. The container is tested
 * through its accessors, and the access struct serves only to see whether a record is left after a
 * move.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/CalibrationTables.h"
#include "kwarel_calibration_types/Constraints.h"
#include "kwarel_calibration_types/CovarianceData.h"
#include "kwarel_calibration_types/FailureMessages.h"
#include "kwarel_calibration_types/GeolocationBias.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace kwarel::calibration {
// Whether a container still holds its record (a moved-from one does not).
struct CovarianceDataContainerTestAccess {
  // This compares the pointer alone, so a container that has a record with neither block in it
  // still counts as holding one.
  static bool hasRecord(const CovarianceDataContainer& container) { return container.impl_ != nullptr; }
};
}  // namespace kwarel::calibration

TEST(CalibrationTables, TranslationTables) {
  EXPECT_EQ(translate(externalParameterModeTable(), 0), static_cast<int>(OptimExtType::None));
  EXPECT_EQ(translate(externalParameterModeTable(), 1), static_cast<int>(OptimExtType::PositionAndOrientation));
  EXPECT_EQ(translate(externalParameterModeTable(), 2), static_cast<int>(OptimExtType::All));
  // The table has three entries, 0 to 2, and the first index past them must throw instead of
  // giving a default.
  EXPECT_THROW(translate(externalParameterModeTable(), 3), std::out_of_range);
  EXPECT_EQ(translate(threeValuedIdentityTable(), 2), 2);
  EXPECT_THROW(translate(threeValuedIdentityTable(), 3), std::out_of_range);
  for (int t = 0; t < 3; ++t) EXPECT_EQ(translate(fourValuedIdentityTable(t), 3), 3);
  EXPECT_EQ(biasTypeForSetting(true, 0), GeolocationBias::Translation);
  EXPECT_EQ(biasTypeForSetting(true, 1), GeolocationBias::Rigid);
  // With the flag off the setting is not checked: 7 lies outside the accepted 0 and 1, yet the
  // result is None.
  EXPECT_EQ(biasTypeForSetting(false, 7), GeolocationBias::None);
  EXPECT_THROW(biasTypeForSetting(true, 2), std::out_of_range);
}

TEST(CalibrationTables, SharedGeneratorIsTheDefaultMersenneTwister) {
  // The standard's check value: the 10000th output of a default-constructed mt19937.
  std::mt19937 reference;
  reference.discard(9999);
  EXPECT_EQ(reference(), 4123659995u);
  std::mt19937& shared = sharedRandomGenerator();
  // The copy must be taken before the first draw, otherwise it would start from a later state and
  // the comparisons below would fail.
  std::mt19937 copy = shared;
  EXPECT_EQ(&shared, &sharedRandomGenerator());
  const auto first = shared();
  EXPECT_EQ(first, copy());
  // A second use continues the sequence instead of restarting it.
  EXPECT_EQ(sharedRandomGenerator()(), copy());
}

TEST(CalibrationTables, CommaFormatPrintsOneLine) {
  std::ostringstream out;
  out << Eigen::Vector3d(1, 2, 3).format(commaFormat());
  EXPECT_EQ(out.str(), "1,2,3");
  std::ostringstream matrix;
  // Rows are joined with the same comma as columns, so a 2 x 2 matrix comes out in row order
  // without a line break.
  matrix << (Eigen::Matrix2d() << 1, 2, 3, 4).finished().format(commaFormat());
  EXPECT_EQ(matrix.str(), "1,2,3,4");
  EXPECT_STREQ(kRollingShutterLinearToken, "RollingShutterLin");
  EXPECT_STREQ(kRollingShutterImuToken, "RollingShutterIMU");
}

TEST(Constraints, DefaultsAndAxes) {
  const types::ScaleConstraint scale;
  EXPECT_EQ(scale.distanceAccuracy, 0.02);
  EXPECT_EQ(scale.weight, 1.0);
  EXPECT_EQ(scale.tolerance, 0.001);
  types::OrientationConstraint orientation;
  EXPECT_EQ(orientation.angleAccuracyDegrees, 0.001);
  EXPECT_EQ(orientation.cosineTolerance, 1.0);
  EXPECT_EQ(orientation.spare, 1.0);
  // Axes count from 1 to 3, so 2 is y. The neighbours 0 and 4 give the zero vector and do not
  // throw.
  for (int axis : {0, 4}) {
    orientation.axis = axis;
    EXPECT_EQ(orientation.axisVector(), Eigen::Vector3d::Zero());
  }
  orientation.axis = 2;
  EXPECT_EQ(orientation.axisVector(), Eigen::Vector3d(0, 1, 0));
  const GeoCorrection correction;
  EXPECT_EQ(correction.kind, 0);
  EXPECT_EQ(correction.offset(), Eigen::Vector3d::Zero());
  EXPECT_EQ(correction.offsetAccuracy(), Eigen::Vector3d::Ones());
  GeoCorrection measured;
  measured.offset = Eigen::Vector3d(1, 2, 3);
  Eigen::Vector3d copy = measured.offset();
  copy.x() = 9;
  EXPECT_EQ(measured.offset, Eigen::Vector3d(1, 2, 3));
}

TEST(CovarianceDataContainer, OwnsAndMovesBlocks) {
  const CovarianceDataContainer empty;
  EXPECT_FALSE(empty.absoluteUncertainties());

  std::optional<CovarianceData> relative = CovarianceData{};
  relative->cameraIds = {1, 2, 3};
  std::optional<CovarianceData> absent;
  CovarianceDataContainer onlyRelative(std::move(relative), std::move(absent));
  // Moving from a std::optional leaves it engaged, so an empty source means that the constructor
  // resets it explicitly.
  EXPECT_FALSE(relative);
  EXPECT_FALSE(onlyRelative.absoluteUncertainties());
  ASSERT_TRUE(onlyRelative.relativeUncertainties());
  EXPECT_EQ(onlyRelative.relativeUncertainties()->cameraIds.size(), 3u);

  CovarianceDataContainer target;
  target = std::move(onlyRelative);
  EXPECT_FALSE(CovarianceDataContainerTestAccess::hasRecord(onlyRelative));
  EXPECT_EQ(target.relativeUncertainties()->cameraIds.size(), 3u);
  // The container is assigned to itself through this reference. An assignment that dropped its own
  // record before taking over the other one would lose the data here.
  CovarianceDataContainer& self = target;
  target = std::move(self);
  EXPECT_TRUE(CovarianceDataContainerTestAccess::hasRecord(target));

  std::optional<CovarianceData> absolute = CovarianceData{};
  absolute->sensorIds = {9};
  std::optional<CovarianceData> none;
  CovarianceDataContainer both(std::move(none), std::move(absolute));
  ASSERT_TRUE(both.absoluteUncertainties());
  EXPECT_EQ(both.absoluteUncertainties()->sensorIds[0], 9u);
}

TEST(FailureMessages, FixedTexts) {
  EXPECT_EQ(failure::workerStep("Calibrate", "boom"), ">>>Calibrate<<< failed with error (boom)!");
  // An empty message is replaced by a general text, while any other message passes through
  // unchanged.
  EXPECT_EQ(failure::workerLoop(""), "Exception in Worker");
  EXPECT_EQ(failure::workerLoop("stop"), "stop");
  EXPECT_EQ(failure::readCameraTracks("eof"), "Unable to read camera tracks: eof");
  EXPECT_EQ(failure::writeRelations("/r.bin", "io", "No space left on device"),
            "Unable to write /r.bin: io: No space left on device");
  EXPECT_EQ(failure::readCameraTracksInvalid("file too small"),
            "Unable to read camera tracks: invalid data file too small");
}

