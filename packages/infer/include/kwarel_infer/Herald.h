#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace kwarel::herald {

// One analytics event record: progress and problems of a long-running engine step.
struct Herald {
  int32_t level = 0;
  std::string name;   // channel + "." + event, or the channel alone when the event is empty
  std::string owner;
  std::string message;
  nlohmann::json properties;
  int64_t timestamp = 0;  // whole seconds since 1970-01-01 UTC, when the record was built

  Herald() = default;
  Herald(int32_t level, const std::string& channel, const std::string& event, std::string owner,
         std::string message, nlohmann::json properties);
};

using HeraldCallback = std::function<void(const Herald&)>;

}  // namespace kwarel::herald
