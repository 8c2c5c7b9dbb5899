/*
 * Checks which pixel ranges validateCaptures accepts for a pixel type, by validating a capture
 * with one image and comparing the exception's text with the expected message. A helper turns the
 * outcome into a string, empty when the capture is accepted, so that a table of type, range and
 * verdict can drive it. The image path names a real file, which is written before the first case
 * and removed after the last.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "ioimage/Errors.h"
#include "ioimage/PixelType.h"
#include "kwarel_calibration_impl/InputValidation.h"

using namespace kwarel;
using namespace kwarel::calibration;
using ioimage::PixelRange;
using ioimage::PixelType;

// A capture of one readable image of the pixel type with the range, through the capture rules.
std::string pixelRangeMessage(PixelType type, const std::optional<PixelRange>& range, const std::string& path) {
  Capture capture;
  CaptureImage image;
  image.path = path;
  image.pixelType = type;
  image.pixelRange = range;
  image.bands = {{"R", 1.0}};
  capture.images.push_back(image);
  try {
    validateCaptures({capture});
  } catch (const std::runtime_error& e) {
    // Only std::runtime_error and types derived from it become text; another exception leaves the
    // helper and fails the test.
    return e.what();
  }
  return "";
}

TEST(InputValidation, PixelRanges) {
  const std::filesystem::path photo =
      std::filesystem::temp_directory_path() / ("input_validation_" + std::to_string(::getpid()) + ".tif");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the first validation.
  std::ofstream(photo) << "pixels";
  const std::string path = photo.string();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case { PixelType type; std::optional<PixelRange> range; bool valid; };
  // Bounds are inclusive: 4095 is the largest UInt12 value and passes, 4096 does not. Narrow
  // ranges are refused as well, such as a width of 0.5 for UInt8 or 1e-8 for Float32, while 1e-6
  // passes.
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
      {PixelType::UInt8, PixelRange{nan, 256}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pixelRangeMessage(c.type, c.range, path), c.valid ? "" : "Invalid pixel range for image " + path)
        << static_cast<int>(c.type) << " " << (c.range ? c.range->min : 0) << " " << (c.range ? c.range->max : 0);
  EXPECT_EQ(pixelRangeMessage(static_cast<PixelType>(7), PixelRange{0, 1}, path), "Unknown PixelType");
  // The unknown type's own exception ends the validation.
  Capture unknown;
  CaptureImage image;
  image.path = path;
  image.pixelType = static_cast<PixelType>(7);
  image.pixelRange = PixelRange{0, 1};
  image.bands = {{"R", 1.0}};
  unknown.images.push_back(image);
  // The helper above compares only the text; this checks the exception's type.
  EXPECT_THROW(validateCaptures({unknown}), ioimage::UnknownPixelType);
  std::filesystem::remove(photo);
}
