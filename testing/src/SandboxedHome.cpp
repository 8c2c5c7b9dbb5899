/*
 * Creates config, data and cache folders in the directory it holds and points HOME and the
 * matching XDG variables there, for the whole process and the programs it starts afterwards.
 */
#include "testing/SandboxedHome.h"

#include <cstdlib>

namespace tillora::testing {

SandboxedHome::SandboxedHome()
{
    const auto& home = dir_.path();
    for (const char* sub : {"config", "data", "cache"})
        std::filesystem::create_directories(home / sub);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
}

} // namespace tillora::testing
