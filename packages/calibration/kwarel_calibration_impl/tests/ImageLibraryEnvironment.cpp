#include "ioimage/Library.h"

#include <gtest/gtest.h>

namespace {

// The image library is started once per test program, as the program does at start-up: without
// it only whole JPEGs can be read (tiles, TIFF bands and every other format go through GDAL).
class ImageLibraryEnvironment : public ::testing::Environment {
public:
  void SetUp() override { kwarel::ioimage::initialize(); }
  void TearDown() override { kwarel::ioimage::deinitialize(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ImageLibraryEnvironment);

}  // namespace
