/*
 * Starts the image library and sets the PROJ data path once before the test program's first test,
 * and shuts the image library down after the last.
 */
#include "ioimage/Library.h"
#include "srs/ProjEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Image reading and PROJ for the tests that read real photos.
class PipelineEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        kwarel::ioimage::initialize();
        const char* data = std::getenv("PROJ_DATA");
        // getenv gives null for an unset variable, and an empty value counts as unset too.
        kwarel::srs::setProjSearchPaths(std::vector<std::string>{data && *data ? data : "/usr/share/proj"});
    }
    void TearDown() override { kwarel::ioimage::deinitialize(); }
};
const auto* const environment = ::testing::AddGlobalTestEnvironment(new PipelineEnvironment);

} // namespace
