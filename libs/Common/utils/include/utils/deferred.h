#pragma once

#include "utils/Log.h"

#include <exception>
#include <utility>

namespace corv::utils {

// Runs its callable when the scope ends unless dismissed. Releases locks and datasets on every exit
// path; an exception of the callable is logged, never let out of the destructor.
template <class Callable>
class Deferred {
public:
    explicit Deferred(Callable callable) : callable_(std::move(callable)) {}
    Deferred(const Deferred&) = delete;
    Deferred& operator=(const Deferred&) = delete;
    ~Deferred()
    {
        if (dismissed_) return;
        try {
            callable_();
        } catch (const std::exception& e) {
            CORV_LOG(corv::log::Error) << "Caught exception " << e.what();
        } catch (...) {
            CORV_LOG(corv::log::Error) << "Caught unknown exception";
        }
    }
    void dismiss() { dismissed_ = true; }

private:
    Callable callable_;
    bool dismissed_ = false;
};

} // namespace corv::utils
