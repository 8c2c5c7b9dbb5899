#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

// Runs task(i) for every block i on a worker pool of the thread count, in block order. False,
// with "Georeferencing of a block failed: " and the task's error text on the error channel, when
// a task threw (the blocks not yet started are dropped).
bool runBlockTasks(uint64_t threads, std::size_t blocks, const std::function<void(std::size_t)>& task,
                   const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
