#pragma once

#include "cameracreation/CameraDatabaseRecords.h"
#include "cameracreation/DatabaseErrors.h"

#include <string>

namespace kwarel::cameracreation {

// Both throw DatabaseError (message prefix, inner text, " in ", path); there is no partial result.
CameraModelsDatabase loadCameraDatabase(const std::string& path);
InternalsDatabase loadUserCameraDatabase(const std::string& path);

} // namespace kwarel::cameracreation
