#pragma once

#include <atomic>

namespace qtgenerics::helpers {

// The two flags through which the background service stops a job queue and sees whether it is
// busy, whatever the queue's input and result types.
class AsyncTaskHandlerInterface {
public:
    virtual ~AsyncTaskHandlerInterface();

    // Once set the queue takes no further input from its waiting list; never cleared again.
    std::atomic_bool stopRequested{false};
    // A job is running or about to start.
    std::atomic_bool running{false};
};

} // namespace qtgenerics::helpers
