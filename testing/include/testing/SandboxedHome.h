#pragma once

#include "testing/TempDir.h"

#include <filesystem>

namespace tillora::testing {

// A private home for a test program: HOME and the XDG configuration, data and cache folders
// point into a fresh directory (with those three folders made) that is removed on destruction.
// Settings, stores and caches the code under test writes never reach the user's own.
class SandboxedHome {
public:
    SandboxedHome();

    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
};

} // namespace tillora::testing
