#pragma once

// The shipped camera databases and the photos of a shared data folder, for the real-data tests.
#include "utils/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace pipeline_test {

inline corv::utils::CameraDatabasePaths shippedDatabases()
{
    const std::string share = TILLORA_SOURCE_SHARE_DIR;
    return {share + "/kwarelCameraModelsDB.json", share + "/kwarelLegacyInternalsDB.json", ""};
}

// The files of a folder with the extension (".JPG", ".tif"), sorted.
inline std::vector<std::string> filesOf(const std::filesystem::path& folder, const std::string& extension)
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == extension) paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

} // namespace pipeline_test
