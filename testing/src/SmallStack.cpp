/*
 * Runs a function on a new thread with a stack of limited size and waits for it, so code that uses
 * too much stack fails here even if the normal stack would hold it. Exceptions travel back to the
 * caller.
 */
#include "testing/SmallStack.h"

#include <pthread.h>

#include <climits>
#include <exception>
#include <stdexcept>
#include <string>

namespace tillora::testing {
namespace {

// Lives on the caller's stack and is lent to the thread, which works because the caller joins
// before it returns.
struct Job {
    const std::function<void()>* work;
    std::exception_ptr error;
};

void* runJob(void* argument)
{
    auto* job = static_cast<Job*>(argument);
    try {
        (*job->work)();
    } catch (...) {
        // An exception leaving a thread's start function would end the program, so it is kept for
        // the caller.
        job->error = std::current_exception();
    }
    return nullptr;
}

} // namespace

void runOnSmallStack(const std::function<void()>& work, std::size_t bytes)
{
    Job job{&work, nullptr};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // Sanitizers keep their own frames on the stack: give them room beside the requested size.
#if defined(__SANITIZE_ADDRESS__)
    bytes *= 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    bytes *= 4;
#endif
#endif
    // Sizes below the system minimum are refused by pthread_attr_setstacksize, so they are raised
    // to it.
    const auto least = static_cast<std::size_t>(PTHREAD_STACK_MIN);
    int error = pthread_attr_setstacksize(&attributes, bytes < least ? least : bytes);
    pthread_t thread;
    if (error == 0) error = pthread_create(&thread, &attributes, runJob, &job);
    pthread_attr_destroy(&attributes);
    if (error != 0) throw std::runtime_error("Cannot start a thread with a small stack: error " + std::to_string(error));
    pthread_join(thread, nullptr);
    // Read only after the join, when the thread can no longer write it.
    if (job.error) std::rethrow_exception(job.error);
}

} // namespace tillora::testing
