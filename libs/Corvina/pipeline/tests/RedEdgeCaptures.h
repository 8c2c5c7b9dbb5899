/*
 * Builds captures from the `.tif` images of a folder for tests that need real data. The image
 * library and the PROJ search path are set up first, then the camera database is loaded, and the
 * sorted images go through the creator.
 */
#pragma once

#include "cameracreation/CameraDatabaseJson.h"
#include "cameracreation/CaptureCreator.h"
#include "ioimage/Library.h"
#include "srs/ProjEnvironment.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Geographic locations of captures need PROJ's data.
inline void useSystemProjData()
{
    // An unset and an empty `PROJ_DATA` both lead to the fallback folder.
    const char* data = std::getenv("PROJ_DATA");
    kwarel::srs::setProjSearchPaths(std::vector<std::string>{data && *data ? data : "/usr/share/proj"});
}

// The captures of a folder of TIFF images, made with the shipped camera models; `metadata` sees
// every image read.
inline kwarel::cameracreation::CaptureCreator::CaptureCreationResult capturesOfFolder(
    const std::filesystem::path& folder, const kwarel::cameracreation::MetadataCallback& metadata = {})
{
    kwarel::ioimage::initialize();
    useSystemProjData();
    kwarel::cameracreation::CaptureCreatorConfig databases;
    databases.cameraModelsDatabasePath = std::string(TILLORA_PIPELINE_SHARE_DIR) + "/kwarelCameraModelsDB.json";
    kwarel::cameracreation::CaptureCreator creator(std::move(databases));
    std::vector<kwarel::ioimage::ImagePath> images;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".tif")
            images.push_back({entry.path().string(), 0});
    // A directory iterator gives entries in no specified order, so sorting by path keeps the
    // result the same on each machine.
    std::sort(images.begin(), images.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return creator(images, {[](int) {}, [] { return false; }}, metadata);
}
