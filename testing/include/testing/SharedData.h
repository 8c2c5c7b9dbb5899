#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tillora::testing {

// The folder of real sample data shared between projects (never copied into the repository).
// Looked up from $TILLORA_SHARED_DATA, then ../shared/data beside the source tree.
std::optional<std::filesystem::path> sharedDataRoot();

// The given entry of the shared data (a folder or file), or nothing when it is absent.
std::optional<std::filesystem::path> sharedData(const std::string& relative);

// A folder of the extra real flights, too large for the shared data: $TILLORA_EXTRA_DATA/<name>,
// or nothing when the variable is unset or the folder is absent.
std::optional<std::filesystem::path> extraData(const std::string& name);

// The files of a shared data folder whose names end in `extension` (".JPG"), sorted by path;
// empty when the folder is absent.
std::vector<std::string> sharedDataFiles(const std::string& relativeFolder, const std::string& extension);
// The same for any folder.
std::vector<std::string> filesWithExtension(const std::filesystem::path& folder, const std::string& extension);

// A private copy of a shared data file in `folder`, named `name`. Opening a raster in place
// caches overviews and histograms beside it: tests that open layers work on such a copy, so no
// side file ever lands in the shared data.
inline std::string privateCopy(const std::filesystem::path& shared, const std::filesystem::path& folder,
                               const std::string& name)
{
    const std::filesystem::path copy = folder / name;
    std::filesystem::copy_file(shared, copy, std::filesystem::copy_options::overwrite_existing);
    return copy.string();
}

} // namespace tillora::testing

// Binds `var` to the shared data entry, or skips the current test cleanly when it is absent.
#define TILLORA_REQUIRE_SHARED_DATA(var, relative)                                           \
    const auto var##_opt = ::tillora::testing::sharedData(relative);                          \
    if (!var##_opt) GTEST_SKIP() << "shared data '" << (relative) << "' is not present";      \
    const std::filesystem::path var = *var##_opt

// Binds `var` to the extra data folder, or skips the current test cleanly when it is absent.
#define TILLORA_REQUIRE_EXTRA_DATA(var, name)                                                          \
    const auto var##_opt = ::tillora::testing::extraData(name);                                         \
    if (!var##_opt) GTEST_SKIP() << "extra data '" << (name) << "' is not present (TILLORA_EXTRA_DATA)"; \
    const std::filesystem::path var = *var##_opt
