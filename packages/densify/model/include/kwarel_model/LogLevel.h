#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace kwarel::model {

// Severity of a message handed to a log callback.
enum class LogLevel : int32_t { Error = 0, Warning = 1, Info = 2, Debug = 3 };

using LogFunction = std::function<void(LogLevel, const std::string&)>;

}  // namespace kwarel::model
