/*
 * Builds the heralds that inference code hands to its callbacks, and names the back ends used in
 * messages. makeHerald fixes the channel and the owner, so callers supply only what differs.
 */
#include "kwarel_infer/Herald.h"

#include <chrono>

#include "kwarel_infer/Errors.h"
#include "kwarel_infer/InferenceSession.h"

namespace kwarel::herald {

// Channel "analytics-infer" with event "ONNXRT" gives "analytics-infer.ONNXRT"; an empty event
// leaves the bare channel, without a dot.
Herald::Herald(int32_t lvl, const std::string& channel, const std::string& event, std::string own,
               std::string msg, nlohmann::json props)
    : level(lvl),
      name(event.empty() ? channel : channel + "." + event),
      owner(std::move(own)),
      message(std::move(msg)),
      properties(std::move(props)),
      timestamp(std::chrono::duration_cast<std::chrono::seconds>(
                    std::chrono::system_clock::now().time_since_epoch())
                    .count()) {}

}  // namespace kwarel::herald

namespace kwarel::infer {

std::string backendName(Backend backend) {
  switch (backend) {
    case Backend::CPU: return "CPU";
    case Backend::CUDA: return "CUDA";
    case Backend::DirectML: return "DirectML";
    case Backend::CoreML: return "CoreML";
  }
  // Reached only by a value outside the enum, such as an integer cast to Backend.
  throw InferenceSetupError("Backend not implemented");
}

herald::Herald makeHerald(int32_t level, const std::string& event, const std::string& message,
                          const nlohmann::json& properties) {
  return {level, "analytics-infer", event, "Vantrel Team", message, properties};
}

const herald::HeraldCallback& ignoreHeralds() {
  // Static, so the returned reference outlives the call.
  static const herald::HeraldCallback callback = [](const herald::Herald&) {};
  return callback;
}

}  // namespace kwarel::infer
