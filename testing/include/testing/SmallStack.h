#pragma once

#include <cstddef>
#include <functional>

namespace tillora::testing {

// Runs `work` on a thread of its own whose stack holds `bytes` (a worker pool's size, far below the
// main thread's): a reader whose recursion grows with its input overflows there and crashes the
// test. Exceptions of `work` are passed on to the caller.
void runOnSmallStack(const std::function<void()>& work, std::size_t bytes = 256 * 1024);

} // namespace tillora::testing
