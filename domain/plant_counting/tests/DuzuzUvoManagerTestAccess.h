#pragma once

#include "plant_counting/duzuz_uvo/DuzuzUvoManager.h"

#include <QMutexLocker>

namespace plant_counting::duzuz_uvo {

// The manager's test hooks: a pending retry fired without its five minutes' wait, and the queue's length.
struct DuzuzUvoManagerTestAccess {
    static void retryIfPending(DuzuzUvoManager& manager)
    {
        if (manager.retryScheduled)
            manager.onRetryTimeout();
    }
    static int queuedCount(DuzuzUvoManager& manager)
    {
        QMutexLocker lock(&manager.queueMutex);
        return static_cast<int>(manager.queue.size());
    }
};

} // namespace plant_counting::duzuz_uvo
