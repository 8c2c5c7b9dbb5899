#include "ioimage/Library.h"
#include "srs/ProjEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Started once per test program as the application shell does: the image library, then the
// reference-system search folders (Debian's PROJ data).
class CameraCreationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        kwarel::ioimage::initialize();
        const char* data = std::getenv("PROJ_DATA");
        kwarel::srs::setProjSearchPaths(std::vector<std::string>{data && *data ? data : "/usr/share/proj"});
    }
    void TearDown() override { kwarel::ioimage::deinitialize(); }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new CameraCreationEnvironment);

} // namespace
