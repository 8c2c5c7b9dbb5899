#include "ioimage/Library.h"

#include <gtest/gtest.h>

namespace {

// The image library (GDAL drivers, XMP namespaces) is started once per test program, as the
// application does at start-up: the band records of written rasters travel in XMP.
class IndexTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override { kwarel::ioimage::initialize(); }
    void TearDown() override { kwarel::ioimage::deinitialize(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new IndexTestEnvironment);

} // namespace
