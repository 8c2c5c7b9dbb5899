// One QCoreApplication for the whole test executable (event loops, queued signals), in a sandbox
// home so that settings and project folders written by tests never reach the user's own.
#include "ioimage/Library.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kwproject-tests-XXXXXX").string();
        if (const char* made = ::mkdtemp(pattern.data())) {
            sandbox_ = made;
            for (const char* sub : {"config", "data", "cache"}) {
                std::filesystem::create_directories(sandbox_ / sub);
            }
            ::setenv("HOME", sandbox_.c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", (sandbox_ / "config").c_str(), 1);
            ::setenv("XDG_DATA_HOME", (sandbox_ / "data").c_str(), 1);
            ::setenv("XDG_CACHE_HOME", (sandbox_ / "cache").c_str(), 1);
        }
        static int argc = 1;
        static char name[] = "kwproject_tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QCoreApplication>(argc, argv);
        // The image library (drivers, XMP namespaces) as the application starts it.
        kwarel::ioimage::initialize();
    }
    void TearDown() override
    {
        kwarel::ioimage::deinitialize();
        application_.reset();
        if (!sandbox_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(sandbox_, ignored);
        }
    }

private:
    std::unique_ptr<QCoreApplication> application_;
    std::filesystem::path sandbox_;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
