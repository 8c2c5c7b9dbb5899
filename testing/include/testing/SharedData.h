#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace tillora::testing {

// The folder of real sample data shared between projects (never copied into the repository).
// Looked up from $TILLORA_SHARED_DATA, then ../shared/data beside the source tree.
std::optional<std::filesystem::path> sharedDataRoot();

// The given entry of the shared data (a folder or file), or nothing when it is absent.
std::optional<std::filesystem::path> sharedData(const std::string& relative);

} // namespace tillora::testing

// Binds `var` to the shared data entry, or skips the current test cleanly when it is absent.
#define TILLORA_REQUIRE_SHARED_DATA(var, relative)                                           \
    const auto var##_opt = ::tillora::testing::sharedData(relative);                          \
    if (!var##_opt) GTEST_SKIP() << "shared data '" << (relative) << "' is not present";      \
    const std::filesystem::path var = *var##_opt
