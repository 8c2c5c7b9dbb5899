#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "kwarel_infer/InferenceSession.h"
#include "kwarel_infer/ModelGraph.h"

namespace kwarel::infer::onnx {

struct DirectMLDevice {
  int32_t id = 0;
  std::string name;
};

// GPUs usable through DirectML, best first. DirectML exists on Windows only: empty here.
std::vector<DirectMLDevice> listDirectMLDevices();

// The cache file beside the model: stem + "_ort_" + engine version + "_optimized" + "_cpu"/"_gpu"
// + the model's extension.
std::string optimizedModelPath(const std::string& modelPath, Backend backend);

// How serious a message of the inference engine is, in the engine's own order.
enum class EngineSeverity : int { Verbose = 0, Info = 1, Warning = 2, Error = 3, Fatal = 4 };

// Forwards one message of the inference engine as a herald "ONNXRT": level 3 for errors and fatal
// messages, 0 for the others. `param` points to the session's herald callback; nothing when null.
void logToHerald(void* param, EngineSeverity severity, const char* category, const char* logid,
                 const char* codeLocation, const char* message);

// A model run by OpenCV's dnn module on the CPU, from an enciphered model file.
class ONNXSession : public InferenceSession {
public:
  ONNXSession(const std::string& modelPath, Backend backend, int32_t deviceId,
              const herald::HeraldCallback& callback, bool enableProfiling, bool cacheOptimizedModel);
  ~ONNXSession() override;

  // Runs the model; inputs are matched by name. Safe to call from several threads.
  TensorsMap infer(const TensorsMap& inputs) override;

private:
  struct Impl;
  void loadFromBytes(const std::vector<uint8_t>& bytes);
  void loadEncryptedModel(const std::string& modelPath);

  // The engine's loaded network (the engine keeps no environment of its own).
  std::unique_ptr<Impl> session;

public:
  uint64_t inputCount = 0;
  uint64_t outputCount = 0;
  std::vector<std::string> outputNames;

private:
  herald::HeraldCallback herald;
  ModelGraph graph_;
  bool profiling_ = false;
};

}  // namespace kwarel::infer::onnx
