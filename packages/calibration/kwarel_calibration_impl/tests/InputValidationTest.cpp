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

#include "kwarel_calibration_impl/Calibrate.h"

TEST(InputValidation, CapturesNeedImagesAndAReferenceImage) {
  using kwarel::calibration::api::Capture;
  using kwarel::calibration::api::ImageRecord;
  const auto capture = [](std::size_t images, uint64_t reference) {
    Capture c;
    c.images.resize(images);
    c.referenceImageIndex = reference;
    return c;
  };
  struct Case { std::vector<Capture> captures; std::string refused; };
  const Case cases[] = {
      {{capture(1, 0), capture(3, 2)}, ""},
      {{}, ""},
      {{capture(1, 0), capture(0, 0)}, "Capture 1 has no images"},
      {{capture(2, 2)}, "Capture 0 names no reference image"},
  };
  for (const Case& c : cases) {
    if (c.refused.empty()) {
      EXPECT_NO_THROW(kwarel::calibration::validateCaptures(c.captures));
      continue;
    }
    try {
      kwarel::calibration::validateCaptures(c.captures);
      ADD_FAILURE() << c.refused;
    } catch (const std::invalid_argument& e) {
      EXPECT_EQ(e.what(), c.refused);
    }
    // The entry point hands the refusal back as its error, before any work.
    const auto result = kwarel::calibration::api::calibrate(c.captures, {}, {}, {}, {}, std::nullopt, {}, {});
    const auto* error = std::get_if<kwarel::calibration::api::CalibrationError>(&result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->message, c.refused);
  }
}
