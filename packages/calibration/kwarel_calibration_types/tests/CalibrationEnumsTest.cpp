/*
 * Checks the text conversion of five calibration enums: values inside the tables give their own
 * name, and values outside them throw an exception derived from std::runtime_error.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "kwarel_calibration_types/CalibrationEnums.h"

using namespace kwarel;

TEST(CalibrationEnums, TextsOfKnownValues) {
  EXPECT_EQ(toString(OptimizationParameter::P2), "P2");
  EXPECT_EQ(toString(OptimizationParameter::RS_z), "RS_z");
  EXPECT_EQ(toString(OptimExtType::PositionAndOrientation), "PositionAndOrientation");
  EXPECT_EQ(toString(OptimIntType::AllPrior), "AllPrior");
  EXPECT_EQ(toString(CalibrationType::trusted_location_and_orientation), "trusted_location_and_orientation");
  EXPECT_EQ(toString(RigSecondaryProcType::ignore), "ignore");
}

TEST(CalibrationEnums, ValuesOutsideTheTablesThrow) {
  try {
    toString(static_cast<OptimizationParameter>(26));
    // Without FAIL() the test would also pass when the conversion returns normally.
    FAIL();
  } catch (const std::range_error& e) {
    EXPECT_STREQ(e.what(), "Error converting from OptimizationParameter to text: 26");
  }
  try {
    toString(static_cast<OptimIntType>(4));
    FAIL();
  } catch (const std::range_error& e) {
    EXPECT_STREQ(e.what(), "Error converting from OptimIntType to text: 4");
  }
  EXPECT_THROW(toString(static_cast<OptimExtType>(-1)), std::range_error);
  EXPECT_THROW(toString(static_cast<CalibrationType>(4)), std::range_error);
  try {
    // The message here is a fixed text without the number, and the handler takes the base class
    // std::runtime_error, so a more derived exception type would also be accepted.
    toString(static_cast<RigSecondaryProcType>(9));
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Incorrect rig processing type");
  }
}
