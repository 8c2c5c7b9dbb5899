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
  // The same on rows [firstRow, firstRow + rows) of every input's first dimension, read in place
  // where the backend allows (this default copies the rows). Throws InferenceError when an input
  // has no such rows.
  virtual TensorsMap inferRows(const TensorsMap& inputs, uint64_t firstRow, uint64_t rows);
  // How many runs may overlap, each on its own copy of the network made when first needed
  // (memory grows with each copy); 1, the default, runs one at a time.
  virtual void setConcurrentRuns(std::size_t runs) { (void)runs; }

  const Backend backend;
};

}  // namespace kwarel::infer
