#pragma once

#include "plant_counting/duzuz_uvo/DuzuzUvoManager.h"

namespace plant_counting::duzuz_uvo {

// The manager's test hooks: a shorter retry delay and the queue's length.
struct DuzuzUvoManagerTestAccess {
    static void setRetryDelay(DuzuzUvoManager& manager, int milliseconds) { manager.setRetryDelay(milliseconds); }
    static int queuedCount(const DuzuzUvoManager& manager) { return manager.queuedCount(); }
};

} // namespace plant_counting::duzuz_uvo
