#pragma once

#include "targeted_operations/services/ZonesGridImageHistory.h"

namespace tops::services {

// The history's test hooks: a shorter wait before a state is recorded, and waiting for it.
struct ZonesGridImageHistoryTestAccess {
    static void setDefaultDebounceInterval(int milliseconds)
    {
        ZonesGridImageHistory::setDefaultDebounceInterval(milliseconds);
    }
    static void waitForIdle(const ZonesGridImageHistory& history) { history.waitForIdle(); }
    static bool hasPendingStep(const ZonesGridImageHistory& history) { return history.hasPendingStep(); }
};

} // namespace tops::services
