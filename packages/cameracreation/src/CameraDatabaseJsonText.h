#pragma once

#include "cameracreation/CameraDatabaseRecords.h"

#include <string>

namespace kwarel::cameracreation {

// The conversions of the database loaders on text already in memory (std::exception on any
// problem), for the readers' tests and fuzzing.
CameraModelsDatabase parseCameraModelsDatabase(const std::string& text);
InternalsDatabase parseInternalsDatabase(const std::string& text);

} // namespace kwarel::cameracreation
