#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kwarel_calibration_impl/InputValidation.h"

using namespace kwarel;
using namespace kwarel::calibration;
using ioimage::PixelRange;
using ioimage::PixelType;

TEST(InputValidation, PixelRanges) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case { PixelType type; std::optional<PixelRange> range; bool valid; };
  const Case cases[] = {
      {PixelType::UInt8, std::nullopt, true},
      {PixelType::UInt8, PixelRange{0, 255}, true},
      {PixelType::UInt8, PixelRange{0, 0.5f}, false},
      {PixelType::UInt8, PixelRange{-1, 255}, false},
      {PixelType::UInt8, PixelRange{0, 256}, false},
      {PixelType::UInt12, PixelRange{0, 4095}, true},
      {PixelType::UInt12, PixelRange{0, 4096}, false},
      {PixelType::UInt16, PixelRange{100, 65535}, true},
      {PixelType::Float32, PixelRange{0, 1e-8f}, false},
      {PixelType::Float32, PixelRange{0, 1e-6f}, true},
      {PixelType::Float32, PixelRange{-inf, 1}, false},
      // The whole finite range of a float image: its width overflows, which is no fault of the range.
      {PixelType::Float32, PixelRange{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()}, true},
      {PixelType::Float32, PixelRange{-3e38f, 3e38f}, true},
      // NaN bounds are refused, not passed.
      {PixelType::UInt8, PixelRange{nan, 255}, false},
      {PixelType::UInt8, PixelRange{0, nan}, false},
      {PixelType::Float32, PixelRange{nan, nan}, false},
  };
  for (const Case& c : cases) {
    if (c.valid) {
      EXPECT_NO_THROW(validatePixelRange(c.type, c.range, "/p/a.tif"));
    } else {
      try {
        validatePixelRange(c.type, c.range, "/p/a.tif");
        ADD_FAILURE() << static_cast<int>(c.type) << " " << c.range->min << " " << c.range->max;
      } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid pixel range for image /p/a.tif");
      }
    }
  }
  EXPECT_THROW(validatePixelRange(static_cast<PixelType>(7), PixelRange{0, 1}, "/p/a.tif"), std::runtime_error);
}
