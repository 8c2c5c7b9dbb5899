#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kwarel_infer/InferenceSession.h"
#include "kwarel_sam/TensorPreparation.h"

namespace kwarel::sam {

struct Device {
  enum Type : int32_t { CPU_ONLY = 0, GPU = 1 };
};

std::string deviceTypeName(Device::Type type);

extern const std::map<infer::Backend, std::string> backendNames;

extern const infer::TensorsRequirements encoderInputRequirements;
extern const infer::TensorsRequirements encoderOutputRequirements;
extern const infer::TensorsRequirements decoderInputRequirements;
// The decoder's outputs for one run, sized from its "orig_im_size" input.
infer::TensorsRequirements decoderOutputRequirements(const infer::TensorsMap& inputs);

// Nothing when the tensors pass, else the requirement messages joined with ", ".
std::optional<std::string> describeRequirementFailures(const infer::TensorsMap& tensors,
                                                       const infer::TensorsRequirements& requirements);

class InferenceSetupError : public std::runtime_error {
public:
  explicit InferenceSetupError(const std::string& message) : std::runtime_error(message) {}
};

herald::Herald makeHerald(const std::string& source, int32_t level, const std::string& message);
extern const herald::HeraldCallback silentHeraldCallback;

struct EncoderResult {
  std::optional<infer::Tensor> embeddings;
  int32_t status = 0;
  std::string message;
};

struct DecoderResult {
  std::optional<MaskMatrix> mask;
  int32_t status = 0;
  std::string message;
};

struct PromptPoint {
  float x = 0.f;
  float y = 0.f;
  bool positive = true;
};

// Turns one image into its embeddings.
class EncoderSession {
public:
  EncoderSession(const std::string& modelFolder, const herald::HeraldCallback& herald, Device::Type device,
                 bool cacheOptimizedModel = true);
  EncoderSession(const EncoderSession&) = delete;
  EncoderSession& operator=(const EncoderSession&) = delete;

  // Preparation errors (an empty or too small image) reach the caller.
  EncoderResult run(const ImageMatrix& image);
  EncoderResult run(const infer::Tensor& input);

private:
  std::unique_ptr<infer::InferenceSession> session_;
  std::filesystem::path modelPath_;
  herald::HeraldCallback herald_;
};

// Turns embeddings and clicks into one mask over the encoded image.
class DecoderSession {
public:
  DecoderSession(const std::string& modelFolder, const herald::HeraldCallback& herald);
  DecoderSession(const DecoderSession&) = delete;
  DecoderSession& operator=(const DecoderSession&) = delete;

  // imageSize is (width, height) of the encoded image.
  DecoderResult run(const infer::Tensor& embeddings, const std::vector<PromptPoint>& prompts,
                    std::pair<uint32_t, uint32_t> imageSize, int selectionMode);
  DecoderResult run(const infer::TensorsMap& inputs, float threshold, int selectionMode);

private:
  friend struct DecoderSessionProbe;  // the tests swap in a failing session and read its backend
  std::unique_ptr<infer::InferenceSession> session_;
  std::filesystem::path modelPath_;
  herald::HeraldCallback herald_;
};

}  // namespace kwarel::sam
