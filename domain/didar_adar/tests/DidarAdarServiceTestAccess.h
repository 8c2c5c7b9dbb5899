#pragma once

// What the tests read of the magic tool service: its own result writer and whether an export runs.
#include "didar_adar/DidarAdarService.h"

namespace didar_adar {

struct DidarAdarServiceTestAccess {
    static QString writeResult(const DidarAdarBackend& backend)
    {
        return DidarAdarService::writeResult(DidarAdarService::ResultFile::of(backend));
    }
    static bool isExporting(const DidarAdarService& service) { return service.isExporting(); }
};

} // namespace didar_adar
