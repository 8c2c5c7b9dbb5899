/*
 * Locates test data kept outside the source tree and lists files in it. Absent data gives an empty
 * optional or an empty list, so a caller can skip its test. The shared lookups all go through
 * sharedDataRoot, while extraData has a separate root from its own environment variable.
 */
#include "testing/SharedData.h"

#include <algorithm>
#include <cstdlib>

namespace tillora::testing {

std::optional<std::filesystem::path> sharedDataRoot()
{
    std::error_code ec;
    // A variable that is set decides alone: if it names no directory, the other places are not
    // tried. An empty one counts as unset.
    if (const char* env = std::getenv("TILLORA_SHARED_DATA"); env && *env) {
        if (std::filesystem::is_directory(env, ec)) return std::filesystem::path(env);
        return std::nullopt;
    }
    std::filesystem::path source = TILLORA_SOURCE_DIR;
    // The environment can replace the path that was compiled in.
    if (const char* env = std::getenv("TILLORA_SOURCE_DIR"); env && *env) source = env;
    // Beside the checkout, or the machine's shared folder when the checkout lives elsewhere.
    for (const auto& candidate : {source / ".." / "shared" / "data", source / ".." / ".." / "shared" / "data",
                                  std::filesystem::path("/work/shared/data")}) {
        // The first existing directory wins, and its \"..\" steps are resolved: without symbolic
        // links, /a/src/../shared/data becomes /a/shared/data.
        if (std::filesystem::is_directory(candidate, ec)) return std::filesystem::weakly_canonical(candidate, ec);
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> sharedData(const std::string& relative)
{
    const auto root = sharedDataRoot();
    if (!root) return std::nullopt;
    const auto entry = *root / relative;
    std::error_code ec;
    if (!std::filesystem::exists(entry, ec)) return std::nullopt;
    return entry;
}

std::optional<std::filesystem::path> extraData(const std::string& name)
{
    const char* root = std::getenv("TILLORA_EXTRA_DATA");
    if (!root || !*root) return std::nullopt;
    const auto folder = std::filesystem::path(root) / name;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

// The extension includes its dot, as in \".tif\", and subfolders are not entered. A folder that
// cannot be opened gives an empty list. Sorting is needed because directories are read in no fixed
// order.
std::vector<std::string> filesWithExtension(const std::filesystem::path& folder, const std::string& extension)
{
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == extension) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> sharedDataFiles(const std::string& relativeFolder, const std::string& extension)
{
    const auto folder = sharedData(relativeFolder);
    return folder ? filesWithExtension(*folder, extension) : std::vector<std::string>{};
}

} // namespace tillora::testing
