#pragma once

#include "pipeline/Settings.h"

#include <cstdint>

namespace corv::pipeline {

// The rule of defaultMaxMemoryMb over a given amount of available memory (MiB).
std::uint64_t maxMemoryMbFor(WorkflowType workflow, std::uint64_t availableMb);

} // namespace corv::pipeline
