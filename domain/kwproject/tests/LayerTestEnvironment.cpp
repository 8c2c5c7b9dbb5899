// Settings and standard locations of this test program live in a private folder, never in the
// real user's configuration (set before anything reads them); the GDAL drivers are registered.
#include <gdal.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

struct SandboxConfiguration {
    SandboxConfiguration()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kwproject-tests-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            return;
        folder = pattern;
        ::setenv("HOME", (folder + "/home").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (folder + "/cache").c_str(), 1);
        // The program registers the raster and vector drivers at start-up; so do the tests.
        GDALAllRegister();
    }
    ~SandboxConfiguration()
    {
        std::error_code ignored;
        if (!folder.empty())
            std::filesystem::remove_all(folder, ignored);
    }
    std::string folder;
};

const SandboxConfiguration sandbox;

} // namespace
