#pragma once

#include "targeted_operations/services/ZonesGridImageManager.h"

namespace tops::services {

// Where the manager kept an unreadable zone grid file.
struct ZonesGridImageManagerTestAccess {
    static QString setAsideFilePath(const ZonesGridImageManager& manager) { return manager.setAsideFilePath(); }
};

} // namespace tops::services
