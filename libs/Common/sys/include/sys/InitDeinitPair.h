#pragma once

#include <cstdint>
#include <functional>

namespace kwarel::sys {

// Sets up a process-wide library for its first user and tears it down after its last one, any
// number of times over. Not synchronised: users acquire and release from one thread at a time.
// A release without a holder changes nothing: the count would go below zero and the next user
// would find it not at zero and use a library nobody set up.
struct InitDeinitPair {
    InitDeinitPair(std::function<void()> initAction, std::function<void()> deinitAction)
        : init(std::move(initAction))
        , deinit(std::move(deinitAction))
    {
    }

    void acquire()
    {
        if (count++ == 0 && init)
            init();
    }

    void release()
    {
        if (count <= 0)
            return;
        if (count-- == 1 && deinit)
            deinit();
    }

    std::int32_t count = 0;
    std::function<void()> init;
    std::function<void()> deinit;
};

} // namespace kwarel::sys
