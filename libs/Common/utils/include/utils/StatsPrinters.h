#pragma once

#include "utils/Log.h"

#include <functional>

namespace corv::utils {

using StatsPrinter = std::function<void(corv::log::LogLevel)>;

// Process-wide list of statistics printers; entries are never removed.
void registerStatsPrinter(StatsPrinter printer);
// Calls every printer with `level`, in registration order, outside the list's lock; nothing when the
// log threshold does not admit `level`.
void printAllStats(corv::log::LogLevel level);

inline void registerStepStats(StatsPrinter printer) { registerStatsPrinter(std::move(printer)); }
inline void logStepStats(corv::log::LogLevel level) { printAllStats(level); }

} // namespace corv::utils
