#pragma once

#include <mutex>
#include <vector>

namespace corv::utils {

// This thread's object of a kind built by Make (nullptr when Make gives none), like a
// thread_local one but never destroyed: when a thread ends, its object is handed on to the next
// thread that asks. Meant for handles of libraries with a global teardown (OGR's coordinate
// transformations): a thread_local one would be destroyed when its worker thread ends, which at
// exit can come after the library's teardown on the main thread. At most one object per thread
// that ran at the same time is ever built.
template <typename T, T* (*Make)()>
T* keptPerThread()
{
    struct Spares {
        std::mutex mutex;
        std::vector<T*> objects;
    };
    static Spares* const spares = new Spares(); // never destroyed: thread slots end after statics
    struct Slot {
        T* object = nullptr;
        Slot()
        {
            {
                std::lock_guard lock(spares->mutex);
                if (!spares->objects.empty()) {
                    object = spares->objects.back();
                    spares->objects.pop_back();
                }
            }
            if (!object)
                object = Make();
        }
        ~Slot()
        {
            if (!object)
                return;
            std::lock_guard lock(spares->mutex);
            spares->objects.push_back(object);
        }
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
    };
    thread_local Slot slot;
    return slot.object;
}

} // namespace corv::utils
