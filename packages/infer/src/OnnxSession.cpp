/*
 * Loads an ONNX model into an OpenCV network and runs it on named tensors. The constructor takes
 * the bytes from the enciphered file or from a cache beside it; either way loadFromBytes fills
 * both the network and graph_, which supplies the input count and the output names, ranks and
 * types that infer relies on. infer wraps the inputs as matrices, runs them under the session's
 * mutex and copies the results out. OpenCV errors are sent to the herald and then raised as
 * InferenceSetupError or InferenceError.
 */
#include "kwarel_infer/OnnxSession.h"

#include <fcntl.h>
#include <unistd.h>

#include <opencv2/core.hpp>
#include <opencv2/dnn.hpp>

#include <chrono>
#include <functional>
#include <mutex>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "kwarel_infer/Errors.h"
#include "kwarel_infer/ModelFile.h"

namespace kwarel::infer::onnx {

namespace fs = std::filesystem;

// ONNX Runtime has no C++ headers on this platform (nor in Debian), so OpenCV's DNN module reads
// and runs the models in its place. It has no session options and no execution providers: the
// CPU provider is always there, and the refusal "Cannot create CPU execution provider" cannot
// arise.
//
// The network. OpenCV's network keeps each run's buffers in itself, so runs that overlap from
// several threads (the magic tool runs tiles at once) take turns on it under the mutex instead of
// overwriting each other's inputs and outputs.
struct ONNXSession::Impl {
  std::mutex mutex;
  cv::dnn::Net net;
};

namespace {

// Going through char8_t makes std::filesystem take the bytes as UTF-8, whatever the narrow
// encoding is.
fs::path nativePath(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

std::string utf8(const fs::path& path) {
  const std::u8string s = path.u8string();
  return {s.begin(), s.end()};
}

// uint32, uint64 and int64 have no case here; their logic_error passes through infer to the caller
// unchanged.
int cvDepth(TensorType type) {
  switch (type) {
    case TensorType::float16: return CV_16F;
    case TensorType::float32: return CV_32F;
    case TensorType::float64: return CV_64F;
    case TensorType::uint8: return CV_8U;
    case TensorType::uint16: return CV_16U;
    case TensorType::int8: return CV_8S;
    case TensorType::int16: return CV_16S;
    case TensorType::int32: return CV_32S;
    default: throw std::logic_error("Unhandled conversion from generic to ONNX tensor");
  }
}

}  // namespace

// The engine's tensor value is a matrix. Wraps the tensor's buffer without copying; the tensor
// outlives the value.
cv::Mat toOrtValue(const Tensor& tensor) {
  std::vector<int> sizes(tensor.shape.begin(), tensor.shape.end());
  const int depth = cvDepth(tensor.type);
  // A scalar has an empty shape but still one element, so it ends up as 1 x 1; shape {5} becomes 5
  // x 1.
  if (sizes.empty()) sizes = {1};
  if (sizes.size() == 1) sizes.push_back(1);  // a one-dimensional matrix is n x 1
  // cv::Mat accepts only a mutable pointer, hence the cast; the matrix must be used for reading
  // only, as the tensor is const.
  return cv::Mat(static_cast<int>(sizes.size()), sizes.data(), CV_MAKETYPE(depth, 1),
                 const_cast<uint8_t*>(tensor.data.data()));
}

namespace {

cv::dnn::Net makeNet(const std::vector<uint8_t>& bytes) {
  cv::dnn::Net net = cv::dnn::readNetFromONNX(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (net.empty()) throw std::runtime_error("The model has no layers");
  // Set for every session, whichever Backend it was created with.
  net.setPreferableBackend(cv::dnn::DNN_BACKEND_OPENCV);
  net.setPreferableTarget(cv::dnn::DNN_TARGET_CPU);
  return net;
}

// Reports the timings of the network's latest run, so the caller must still hold the session's
// mutex.
void writeProfile(cv::dnn::Net& net) {
  std::vector<double> layerTimes;
  const int64 ticks = net.getPerfProfile(layerTimes);
  // Converts ticks to milliseconds: at 1,000,000,000 ticks per second, 2,500,000 ticks are 2.5 ms.
  const double msPerTick = 1000.0 / cv::getTickFrequency();
  nlohmann::json layers = nlohmann::json::array();
  const auto names = net.getLayerNames();
  for (std::size_t i = 0; i < layerTimes.size(); ++i)
    layers.push_back({{"name", i < names.size() ? names[i] : std::to_string(i)}, {"ms", layerTimes[i] * msPerTick}});
  const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  // A relative name, so the profile lands in the process's working directory; the millisecond
  // stamp tells runs apart.
  std::ofstream out("ort_profiling_WIN_" + std::to_string(stamp) + ".json");
  out << nlohmann::json{{"total_ms", static_cast<double>(ticks) * msPerTick}, {"layers", layers}}.dump(2);
}

}  // namespace

// A copy of the engine's output value as a tensor of its declared rank and element type.
Tensor fromOrtValue(const cv::Mat& mat, int declaredRank, int32_t declaredType) {
  // Refused by the declared type, since the matrix depth alone does not show that an output is
  // bool.
  if (declaredType == 9)  // bool has no generic tensor type
    throw std::logic_error("Not implemented conversion: element_type = bool ndims = " +
                           std::to_string(declaredRank < 0 ? mat.dims : declaredRank));
  TensorType type;
  // The tensor's type follows the matrix, not the declaration: an output declared int64 that
  // arrives as CV_32S becomes int32. Otherwise the declared type serves only the error text.
  switch (mat.depth()) {
    case CV_32F: type = TensorType::float32; break;
    case CV_64F: type = TensorType::float64; break;
    case CV_16F: type = TensorType::float16; break;
    case CV_8U: type = TensorType::uint8; break;
    case CV_8S: type = TensorType::int8; break;
    case CV_16U: type = TensorType::uint16; break;
    case CV_16S: type = TensorType::int16; break;
    case CV_32S: type = TensorType::int32; break;
    default:
      throw std::logic_error("Not implemented conversion: element_type = " + elementTypeName(declaredType) +
                             " ndims = " + std::to_string(mat.dims));
  }
  std::vector<uint64_t> shape;
  for (int d = 0; d < mat.dims; ++d) shape.push_back(static_cast<uint64_t>(mat.size[d]));
  if (declaredRank >= 0 && static_cast<std::size_t>(declaredRank) != shape.size()) {
    // The engine pads low ranks to two dimensions and may drop leading ones: give the output its
    // declared rank, folding the extra trailing dimensions or prepending ones.
    std::vector<uint64_t> declared;
    // A declared rank of 0 leaves the shape empty.
    if (declaredRank > 0) {
      // Keeps the first declaredRank - 1 dimensions and multiplies the rest into the last: {2, 3,
      // 4} at rank 2 becomes {2, 12}, and {5, 1} at rank 1 becomes {5}.
      if (static_cast<std::size_t>(declaredRank) < shape.size()) {
        declared.assign(shape.begin(), shape.begin() + (declaredRank - 1));
        uint64_t rest = 1;
        for (std::size_t d = declaredRank - 1; d < shape.size(); ++d) rest *= shape[d];
        declared.push_back(rest);
      } else {
        // Fills up with leading ones: {3, 4} at rank 4 becomes {1, 1, 3, 4}.
        declared.assign(declaredRank - shape.size(), 1);
        declared.insert(declared.end(), shape.begin(), shape.end());
      }
    }
    shape = std::move(declared);
  }
  Tensor tensor(type, shape);
  // Guards the copies below, whose length comes from the tensor and not from the matrix.
  if (tensor.size != mat.total()) throw std::logic_error("Output size does not match its shape");
  // A matrix with gaps between its rows cannot be copied in one block; clone() packs it, and the
  // temporary lives until memcpy has returned.
  if (mat.isContinuous())
    std::memcpy(tensor.data.data(), mat.data, tensor.data.size());
  else
    std::memcpy(tensor.data.data(), mat.clone().data, tensor.data.size());
  return tensor;
}

namespace {

// Writes the deciphered model owner-only under a temporary name, then renames it into place.
void writeCacheFile(const fs::path& target, const std::vector<uint8_t>& bytes) {
  // The process id keeps two processes that cache the same model from writing to one temporary
  // file. Staying in the target's directory keeps the rename within one directory.
  const fs::path temp = target.string() + ".tmp" + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot create " + utf8(temp));
  std::size_t written = 0;
  while (written < bytes.size()) {
    // write may take fewer bytes than asked, so the loop continues from where it stopped; an error
    // or a zero return leaves written short, which makes ok false.
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  // Synced before the rename, so that a crash does not leave the final name on half-stored
  // contents.
  const bool ok = written == bytes.size() && ::fsync(fd) == 0;
  ::close(fd);
  std::error_code ec;
  if (!ok) {
    fs::remove(temp, ec);
    throw std::runtime_error("cannot write " + utf8(temp));
  }
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    throw std::runtime_error("cannot rename " + utf8(temp));
  }
}

std::vector<uint8_t> readPlainFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + utf8(path));
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void logToHerald(void* param, EngineSeverity severity, const char* /*category*/, const char* /*logid*/,
                 const char* /*codeLocation*/, const char* message) {
  const auto* herald = static_cast<const herald::HeraldCallback*>(param);
  // An empty callback counts as none; calling it would raise std::bad_function_call.
  if (!herald || !*herald) return;
  const bool serious = severity == EngineSeverity::Error || severity == EngineSeverity::Fatal;
  (*herald)(makeHerald(serious ? 3 : 0, "ONNXRT", message ? message : ""));
}

// With no devices, the ONNXSession constructor ends a DirectML request with "No supported device".
std::vector<DirectMLDevice> listDirectMLDevices() { return {}; }

// For the CPU, "models/net.onnx" becomes "models/net_ort_" + CV_VERSION + "_optimized_cpu.onnx".
// The version in the name makes another OpenCV version look for a cache of its own.
std::string optimizedModelPath(const std::string& modelPath, Backend backend) {
  const fs::path path = nativePath(modelPath);
  const std::string name = utf8(path.stem()) + "_ort_" + CV_VERSION + "_optimized" +
                           (backend == Backend::CPU ? "_cpu" : "_gpu") + utf8(path.extension());
  return utf8(path.parent_path() / nativePath(name));
}

// Announces each step through the session's own copy of the callback, which must hold a target
// because send calls it unchecked. On failure no session exists: errors from OpenCV and from the
// graph reader become InferenceSetupError, while key and file errors keep their type.
ONNXSession::ONNXSession(const std::string& modelPath, Backend backend, int32_t deviceId,
                         const herald::HeraldCallback& callback, bool enableProfiling, bool cacheOptimizedModel)
    : InferenceSession(backend), session(std::make_unique<Impl>()), herald(callback), profiling_(enableProfiling) {
  auto send = [this](int32_t level, const std::string& event, const std::string& message) {
    herald(makeHerald(level, event, message));
  };
  try {
    if (backend == Backend::DirectML) {
      send(0, "ONNXSession::ONNXSession", "DirectML is enabled");
      const auto devices = listDirectMLDevices();
      if (devices.empty()) throw InferenceSetupError("Cannot create DML ONNXSession: No supported device.");
      const DirectMLDevice* chosen = nullptr;
      for (const auto& d : devices)
        if (deviceId >= 0 && d.id == deviceId) chosen = &d;
      if (chosen)
        send(0, "ONNXSession::ONNXSession",
             "Using requested device id: " + std::to_string(chosen->id) + " with name " + chosen->name);
      else {
        chosen = &devices.front();
        send(0, "ONNXSession::ONNXSession",
             "Using device id: " + std::to_string(chosen->id) + " with name " + chosen->name);
      }
    }
    if (!cacheOptimizedModel) {
      send(0, "ONNXSession", "Using encrypted not optimized model");
      loadEncryptedModel(modelPath);
    } else {
      send(0, "ONNXSession", "Caching the optimized model.");
      const std::string cachePath = optimizedModelPath(modelPath, backend);
      const fs::path cache = nativePath(cachePath);
      if (fs::exists(cache)) {
        send(0, "ONNXSession", "Loading pre-optimized model.");
        // A cache that does not load costs only a level 2 herald; if the enciphered model then
        // fails too, that error goes to the outer handlers.
        try {
          loadFromBytes(readPlainFile(cache));
        } catch (const std::exception& e) {
          send(2, "ONNXSession",
               "Could not load pre-optimized model (" + cachePath +
                   "), falling back to encrypted model. ONNX error: " + e.what());
          loadEncryptedModel(modelPath);
        }
      } else {
        send(0, "ONNXSession", "Optimizing model for the first time. This will be slow.");
        // Kept outside the inner try: a bad key or file would fail the same way again, so its
        // error leaves at once instead of starting the fallback.
        std::vector<uint8_t> bytes = decrypt_file(modelPath);
        try {
          // Loading comes first, so only bytes the network has accepted are cached. They are the
          // deciphered model as it stands; nothing is transformed on the way.
          loadFromBytes(bytes);
          writeCacheFile(cache, bytes);
        } catch (const std::exception& e) {
          send(2, "ONNXSession",
               "Could not create pre-optimized model cache (" + cachePath +
                   "), falling back to encrypted model. ONNX error: " + e.what());
          // The error_code overload keeps a missing or undeletable cache from raising here and
          // preventing the fallback.
          std::error_code ec;
          fs::remove(cache, ec);
          loadEncryptedModel(modelPath);
        }
        std::fill(bytes.begin(), bytes.end(), 0);
      }
    }
  } catch (const cv::Exception& e) {
    logToHerald(&herald, EngineSeverity::Error, "", "", "", e.what());
    send(0, "ONNXSession::ONNXSession", std::string("Cannot create ONNXSession, onnxrt debug: ") + e.what());
    throw InferenceSetupError("Cannot create ONNXSession", e.what());
  } catch (const std::runtime_error& e) {
    // Rethrown as they are, so the caller can tell a key or file problem from an engine that
    // rejects the model.
    if (dynamic_cast<const BaseError*>(&e) || dynamic_cast<const fs::filesystem_error*>(&e)) throw;
    // A malformed graph found by our own reader.
    send(0, "ONNXSession::ONNXSession", std::string("Cannot create ONNXSession, onnxrt debug: ") + e.what());
    throw InferenceSetupError("Cannot create ONNXSession", e.what());
  }
  // graph_ is filled once a load has succeeded, so the counts and names are taken only here.
  // outputNames keeps the model's order, which infer needs to pair results with graph_.outputs.
  inputCount = graph_.inputs.size();
  outputCount = graph_.outputs.size();
  for (const auto& o : graph_.outputs) outputNames.push_back(o.name);
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that type.
ONNXSession::~ONNXSession() = default;

// Parses the graph and builds the network in locals before touching the members. A failure in
// either therefore leaves the session as it was, and the constructor can try again with other
// bytes.
void ONNXSession::loadFromBytes(const std::vector<uint8_t>& bytes) {
  if (bytes.empty()) throw std::runtime_error("The model is empty");
  ModelGraph graph = readModelGraph(bytes.data(), bytes.size());
  cv::dnn::Net net = makeNet(bytes);
  session->net = std::move(net);
  graph_ = std::move(graph);
}

void ONNXSession::loadEncryptedModel(const std::string& modelPath) {
  std::vector<uint8_t> bytes = decrypt_file(modelPath);
  loadFromBytes(bytes);
  std::fill(bytes.begin(), bytes.end(), 0);
}

TensorsMap ONNXSession::infer(const TensorsMap& inputs) {
  // Only the count is compared here; the names are resolved by the engine in setInput.
  if (inputs.size() != inputCount)
    throw InferenceError("The numbers of inputs (" + std::to_string(inputs.size()) +
                         ") does not match what the model expect (" + std::to_string(inputCount) + ")");
  std::vector<cv::Mat> matrices;
  // The matrices point into the caller's tensors, so inputs must stay unchanged until the run is
  // over. Wrapping them before the lock keeps the exclusive part shorter.
  for (const auto& entry : inputs) matrices.push_back(toOrtValue(entry.second));

  // Held to the end of the method: setting inputs, running, reading the profile and copying the
  // outputs all use the shared network.
  const std::lock_guard lock(session->mutex);
  cv::dnn::Net& net = session->net;
  std::vector<cv::Mat> outputs;
  try {
    std::size_t i = 0;
    // Pairs matrices[i] with its name by walking the same unmodified map twice, which yields the
    // same order both times.
    for (const auto& entry : inputs) net.setInput(matrices[i++], entry.first);
    // Results arrive in the order of outputNames, so outputs[i] belongs to graph_.outputs[i].
    net.forward(outputs, outputNames);
  } catch (const cv::Exception& e) {
    logToHerald(&herald, EngineSeverity::Error, "", "", "", e.what());
    herald(makeHerald(0, "ONNXSession::infer", std::string("Cannot run the inference, onnxrt debug: ") + e.what()));
    throw InferenceError("Cannot run the tensors through the model", e.what());
  }
  if (profiling_) writeProfile(net);
  TensorsMap result;
  // Copied while the lock is held, as the matrices may share buffers that the next run overwrites.
  for (std::size_t i = 0; i < outputs.size() && i < graph_.outputs.size(); ++i)
    result.emplace(graph_.outputs[i].name,
                   fromOrtValue(outputs[i], graph_.outputs[i].rank, graph_.outputs[i].elementType));
  return result;
}

}  // namespace kwarel::infer::onnx
