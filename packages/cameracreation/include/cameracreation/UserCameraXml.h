#pragma once

#include "cameracreation/CameraDatabaseRecords.h"
#include "cameracreation/DatabaseErrors.h"

#include <optional>
#include <string>

namespace kwarel::cameracreation {

// Reads the user's camera file (root "cameraModelDB"). UserConfigError lists every camera that
// failed and every problem found; std::runtime_error "Failed to read user config from '...'" for a
// file that cannot be read or parsed at all.
InternalsDatabase loadUserConfigDatabase(const std::string& path);
inline InternalsDatabase loadXmlUserDatabase(const std::string& path) { return loadUserConfigDatabase(path); }

// The parts of a camera name such as "Model_Lens_8.8mm_4000x3000".
struct CameraNameParts {
    std::string model;
    std::optional<std::string> lens;
    std::string focalLength;
    int width = 0;
    int height = 0;
};
std::optional<CameraNameParts> parseCameraName(const std::string& name);
// As above; a name of the form whose width or height no int holds also sets `error` to
// "Could not parse resolution from exifID".
std::optional<CameraNameParts> parseCameraName(const std::string& name, std::string& error);
std::string cameraDisplayName(const CameraInternalsConfig& camera);

} // namespace kwarel::cameracreation
