#pragma once

#include <functional>
#include <utility>

namespace corv::utils {

// Usage counter of a library's global set-up: the first acquire initialises, the release that brings
// the count back to 0 de-initialises. Not synchronised; unbalanced calls are not checked.
class CountedInitializer {
public:
    CountedInitializer(std::function<void()> initialize, std::function<void()> deinitialize)
        : initialize_(std::move(initialize)), deinitialize_(std::move(deinitialize))
    {
    }
    void acquire()
    {
        if (++count_ == 1 && initialize_) initialize_();
    }
    void release()
    {
        if (--count_ == 0 && deinitialize_) deinitialize_();
    }

private:
    int count_ = 0;
    std::function<void()> initialize_;
    std::function<void()> deinitialize_;
};

} // namespace corv::utils
