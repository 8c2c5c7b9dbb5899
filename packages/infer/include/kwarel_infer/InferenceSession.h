#pragma once

#include <cstdint>
#include <string>

#include "kwarel_infer/Herald.h"
#include "kwarel_infer/Tensor.h"

namespace kwarel::infer {

enum class Backend : int32_t { CPU = 0, CUDA = 1, DirectML = 2, CoreML = 3 };

// "CPU", "CUDA", "DirectML", "CoreML"; any other code: InferenceSetupError "Backend not implemented".
std::string backendName(Backend backend);

// A herald on the "analytics-infer" channel.
herald::Herald makeHerald(int32_t level, const std::string& event, const std::string& message,
                          const nlohmann::json& properties = nullptr);

// A callback for model users with nothing to report to.
const herald::HeraldCallback& ignoreHeralds();

// A loaded model, run on named tensors. Owned by one model user.
class InferenceSession {
public:
  explicit InferenceSession(Backend b) : backend(b) {}
  virtual ~InferenceSession() = default;
  InferenceSession(const InferenceSession&) = delete;
  InferenceSession& operator=(const InferenceSession&) = delete;

  virtual TensorsMap infer(const TensorsMap& inputs) = 0;

  const Backend backend;
};

}  // namespace kwarel::infer
