#pragma once

#include "didar_adar/vadi_dura/VadiDuraManager.h"

namespace didar_adar::vadi_dura {

// The manager's test hooks: a retry delay shorter than its five minutes, and the queue's length.
struct VadiDuraManagerTestAccess {
    static void setRetryDelay(VadiDuraManager& manager, int milliseconds) { manager.retryDelayMs = milliseconds; }
    static int queuedCount(const VadiDuraManager& manager) { return manager.queuedCount(); }
};

} // namespace didar_adar::vadi_dura
