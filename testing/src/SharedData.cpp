#include "testing/SharedData.h"

#include <cstdlib>

namespace tillora::testing {

std::optional<std::filesystem::path> sharedDataRoot()
{
    std::error_code ec;
    if (const char* env = std::getenv("TILLORA_SHARED_DATA"); env && *env) {
        if (std::filesystem::is_directory(env, ec)) return std::filesystem::path(env);
        return std::nullopt;
    }
    std::filesystem::path source = TILLORA_SOURCE_DIR;
    if (const char* env = std::getenv("TILLORA_SOURCE_DIR"); env && *env) source = env;
    // Beside the checkout, or the machine's shared folder when the checkout lives elsewhere.
    for (const auto& candidate : {source / ".." / "shared" / "data", source / ".." / ".." / "shared" / "data",
                                  std::filesystem::path("/work/shared/data")}) {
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

} // namespace tillora::testing
