#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tillora::testing {

// A fresh, private directory (mkdtemp, mode 0700) removed with its content on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Writes text to a file under the directory (creating parent folders) and returns its path.
    std::filesystem::path writeFile(const std::string& relative, const std::string& content) const;

private:
    std::filesystem::path path_;
};

// Test fixture holding one TempDir per test.
class TempDirTest : public ::testing::Test {
protected:
    TempDir tempDir;
};

std::string readFile(const std::filesystem::path& path);

} // namespace tillora::testing
