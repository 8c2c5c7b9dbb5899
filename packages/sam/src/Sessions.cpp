/*
 * Runs a segmentation model in two stages: an encoder turns an image into embeddings, and a
 * decoder turns those embeddings plus clicks into one binary mask. Both stages check the input
 * tensors against a table of shapes and types, run the session, check the outputs the same way and
 * report through the herald callback. Results carry a status: 0 for success, 1 for refused inputs,
 * 2 for refused outputs or a decoder failure on the CPU, 3 for other exceptions. The decoder can
 * replace its own session with a CPU one during a run, and that change lasts.
 */
#include "kwarel_sam/Sessions.h"

#include "kwarel_infer/Errors.h"
#include "kwarel_infer/SessionFactory.h"

namespace kwarel::sam {

using infer::Backend;
using infer::TensorRequirement;
using infer::TensorsMap;
using infer::TensorsRequirements;
using infer::TensorType;

namespace {

using Shape = std::vector<std::optional<int64_t>>;
// An entry of std::nullopt leaves that dimension open, as the click count needs in "point_coords"
// and "point_labels".
TensorRequirement floats(Shape shape) { return {std::move(shape), std::vector<TensorType>{TensorType::float32}}; }

// Both sessions herald this text once the outputs pass their check. The decoder heralds and
// returns the second text only after a mask has been chosen and binarized.
const std::string kSuccess = "Successfully ran SAM inference";
const std::string kDecoderSuccess = "Successfully ran SAM decoder inference";

// u8string() gives UTF-8 whatever the platform's native path encoding is; the bytes are copied
// unchanged into a plain std::string.
std::string narrow(const std::filesystem::path& p) {
  const auto s = p.u8string();
  return {s.begin(), s.end()};
}

}  // namespace

std::string deviceTypeName(Device::Type type) { return type == Device::GPU ? "GPU" : "CPU-only"; }

// The constructors look names up with at(), which throws for a missing key, so a backend added to
// their lists needs an entry here too.
const std::map<Backend, std::string> backendNames = {{Backend::CPU, "onnxrt-cpu"},
                                                     {Backend::CUDA, "onnxrt-cuda"},
                                                     {Backend::DirectML, "onnxrt-directml"},
                                                     {Backend::CoreML, "onnxrt-coreml"}};

const TensorsRequirements encoderInputRequirements = {{"x", floats({1, 3, 1024, 1024})}};
const TensorsRequirements encoderOutputRequirements = {{"image_embeddings", floats({1, 256, 64, 64})}};
// Reads encoderOutputRequirements while it is being initialised, so that table has to stay defined
// above this one. Sharing the entry keeps the encoder's output and the decoder's input in
// agreement.
const TensorsRequirements decoderInputRequirements = {
    {"image_embeddings", encoderOutputRequirements.at("image_embeddings")},
    {"point_coords", floats({1, std::nullopt, 2})},
    {"point_labels", floats({1, std::nullopt})},
    {"mask_input", floats({1, 1, 256, 256})},
    {"has_mask_input", floats({1})},
    {"orig_im_size", floats({2})}};

// The size tensor holds height first. For an image 1200 wide and 800 high it is {800, 1200}, and
// "masks" must then be 1 x 4 x 800 x 1200, one layer per candidate. The lookup throws when the
// tensor is absent, so the inputs are checked before this is called.
TensorsRequirements decoderOutputRequirements(const TensorsMap& inputs) {
  const auto size = infer::check_type<float, 1>(inputs.at("orig_im_size"));
  const auto h = static_cast<int64_t>(size(0)), w = static_cast<int64_t>(size(1));
  return {{"masks", floats({1, 4, h, w})}, {"iou_predictions", floats({1, 4})},
          {"low_res_masks", floats({1, 4, 256, 256})}};
}

std::optional<std::string> describeRequirementFailures(const TensorsMap& tensors,
                                                       const TensorsRequirements& requirements) {
  const auto failures = infer::checkRequirements(tensors, requirements);
  if (!failures) return std::nullopt;
  std::string text;
  for (const auto& f : *failures) text += (text.empty() ? "" : ", ") + f;
  return text;
}

// In this file level 1 marks progress, 2 the switch to the CPU and 3 a failure.
herald::Herald makeHerald(const std::string& source, int32_t level, const std::string& message) {
  return {level, "kwarel-sam-inference", source, "Vantrel Team", message, nullptr};
}

// The sessions call their callback without testing it first, so a caller who wants no messages
// passes this one.
const herald::HeraldCallback silentHeraldCallback = [](const herald::Herald&) {};

EncoderSession::EncoderSession(const std::string& modelFolder, const herald::HeraldCallback& herald,
                               Device::Type device, bool cacheOptimizedModel)
    : modelPath_(std::filesystem::path(modelFolder) / "sam" / "sam_encoder_vit_b.eonnx"), herald_(herald) {
  try {
    // The GPU list has no CPU entry, unlike the decoder's, so a GPU request does not name the CPU
    // as a substitute.
    if (device == Device::GPU)
      session_ = infer::createSessionWithFallback({Backend::CUDA, Backend::DirectML, Backend::CoreML},
                                                  narrow(modelPath_), herald_, false, cacheOptimizedModel);
    else
      session_ = infer::createSession(Backend::CPU, narrow(modelPath_), -1, herald_, false, cacheOptimizedModel);
  } catch (const infer::InferenceSetupError& e) {
    // Rethrown as this namespace's own InferenceSetupError, with the model path and device added
    // to the cause.
    throw InferenceSetupError("Could not set up inference with model in " + narrow(modelPath_) + " (" +
                              deviceTypeName(device) + "): " + e.what());
  }
  herald_(makeHerald("EncoderSession", 1, "Using " + backendNames.at(session_->backend) + " backend."));
}

// The image is prepared before the other overload enters its try block, which is why preparation
// errors escape instead of becoming a status.
EncoderResult EncoderSession::run(const ImageMatrix& image) { return run(preprocessImage(image)); }

EncoderResult EncoderSession::run(const infer::Tensor& input) {
  try {
    const TensorsMap inputs{{"x", input}};
    if (auto failure = describeRequirementFailures(inputs, encoderInputRequirements)) {
      herald_(makeHerald("EncoderSession", 3, *failure));
      return {std::nullopt, 1, *failure};
    }
    TensorsMap outputs = session_->infer(inputs);
    if (auto failure = describeRequirementFailures(outputs, encoderOutputRequirements)) {
      herald_(makeHerald("EncoderSession", 3, *failure));
      return {std::nullopt, 2, *failure};
    }
    herald_(makeHerald("EncoderSession", 1, kSuccess));
    // The outputs are not const here so that the embeddings, 256 * 64 * 64 floats or 4 MiB, can be
    // moved out rather than copied.
    return {std::move(outputs.at("image_embeddings")), 0, kSuccess};
  } catch (const std::exception& e) {
    herald_(makeHerald("EncoderSession", 3, std::string("Inference failed because of the following error: ") + e.what()));
    return {std::nullopt, 3, e.what()};
  } catch (...) {
    herald_(makeHerald("EncoderSession", 3, "Inference failed because of an unknown error."));
    return {std::nullopt, 3, "Unknown Error"};
  }
}

DecoderSession::DecoderSession(const std::string& modelFolder, const herald::HeraldCallback& herald)
    : modelPath_(std::filesystem::path(modelFolder) / "sam" / "sam_decoder_vit_b.eonnx"), herald_(herald) {
  session_ = infer::createSessionWithFallback({Backend::CUDA, Backend::DirectML, Backend::CoreML, Backend::CPU},
                                              narrow(modelPath_), herald_, false, false);
  herald_(makeHerald("DecoderSession", 1, "Using " + backendNames.at(session_->backend) + " backend."));
}

DecoderResult DecoderSession::run(const infer::Tensor& embeddings, const std::vector<PromptPoint>& prompts,
                                  std::pair<uint32_t, uint32_t> imageSize, int selectionMode) {
  std::vector<std::pair<float, float>> points;
  std::vector<int> labels;
  for (const auto& p : prompts) {
    points.emplace_back(p.x, p.y);
    labels.push_back(p.positive ? 1 : 0);
  }
  // The padding point must come last: countNegativePointsOutside skips the final entry, so without
  // it the last real click would go uncounted. Two clicks thus give three points.
  points.emplace_back(0.f, 0.f);
  labels.push_back(-1);
  // With threshold 0, mask values of zero or more count as object.
  return run(makeDecoderInputs(embeddings, points, labels, imageSize), 0.f, selectionMode);
}

DecoderResult DecoderSession::run(const TensorsMap& inputs, float threshold, int selectionMode) {
  try {
    if (auto failure = describeRequirementFailures(inputs, decoderInputRequirements)) {
      herald_(makeHerald("DecoderSession", 3, *failure));
      return {std::nullopt, 1, *failure};
    }
    const TensorsMap outputs = session_->infer(inputs);
    // The expected mask size depends on the image, so this table is built anew for the run from
    // its inputs.
    if (auto failure = describeRequirementFailures(outputs, decoderOutputRequirements(inputs))) {
      herald_(makeHerald("DecoderSession", 3, *failure));
      return {std::nullopt, 2, *failure};
    }
    herald_(makeHerald("DecoderSession", 1, kSuccess));
    const int m = selectMask(inputs, outputs, selectionMode, threshold);
    MaskMatrix mask = binarizeMask(outputs, m, threshold);
    herald_(makeHerald("InferenceSession", 1, kDecoderSuccess));
    return {std::move(mask), 0, kDecoderSuccess};
  } catch (const infer::InferenceError& e) {
    // This test ends the recursion below: after one reload the backend is the CPU, and a second
    // inference failure returns here.
    if (session_->backend == Backend::CPU) return {std::nullopt, 2, std::string("Unable to run inference on CPU, error: ") + e.what()};
    herald_(makeHerald("DecoderSession", 2, "Inference failed on GPU, trying to reload the model on CPU."));
    // The new session replaces the old one for good, so later runs start on the CPU without trying
    // the GPU again.
    session_ = infer::createSession(Backend::CPU, narrow(modelPath_), -1, herald_, false, false);
    return run(inputs, threshold, selectionMode);
  } catch (const std::exception& e) {
    herald_(makeHerald("DecoderSession", 3, std::string("Inference failed because of the following error: ") + e.what()));
    return {std::nullopt, 3, e.what()};
  } catch (...) {
    herald_(makeHerald("DecoderSession", 3, "Inference failed because of an unknown error."));
    return {std::nullopt, 3, "Unknown Error"};
  }
}

}  // namespace kwarel::sam
