#pragma once

#include "kwarel_infer/InferenceSession.h"
#include "kwarel_infer/Tensor.h"

#include <QTemporaryDir>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace didar_adar::utils {

// The name of the magic tool's network among the program's resources ("/onnxmodels/").
inline constexpr const char* kCellFeaturesModelName = "cell-features_run-839_q7x2m4pa.eonnx";

// The magic tool's network for one feature run: the resource copied into a private temporary
// folder (removed with the manager) and an inference session on it, on the CPU. The model
// named on the command line ("onnxmodel") is loaded instead when given.
class ONNXModelManager {
public:
    // Lets the inference package's loading errors through; a temporary folder that cannot be
    // made leaves the manager without a session (logged).
    explicit ONNXModelManager(const std::string& modelName);

    // The session's outputs for the inputs; empty (logged) when the session fails or is missing.
    // May be called from several threads at once.
    kwarel::infer::TensorsMap run(const kwarel::infer::TensorsMap& inputs) const;

private:
    std::unique_ptr<kwarel::infer::InferenceSession> m_session;
    QTemporaryDir m_folder;
};

// One tensor to create: name, element type, shape.
struct InputDescription {
    std::string name;
    kwarel::infer::TensorType type = kwarel::infer::TensorType::float32;
    std::vector<std::uint64_t> shape;
};

// The tensors of one run of the network: zero-filled inputs to fill, then the outputs.
class ONNXModelRun {
public:
    // One input per description; a repeated name keeps the first.
    ONNXModelRun(const ONNXModelManager& manager, const std::vector<InputDescription>& inputs);

    // Copies `count` floats to the input `name` at element offset (i x k + j) x count.
    // Throws std::out_of_range for an unknown name or a block past the tensor's end.
    void fillInput(const std::string& name, std::int32_t i, std::int32_t k, std::int32_t j, const float* values,
                   std::int32_t count);
    void run() { m_outputs = m_manager->run(m_inputs); }
    // Throws std::out_of_range for an unknown name.
    const kwarel::infer::Tensor& output(const std::string& name) const { return m_outputs.at(name); }

private:
    kwarel::infer::TensorsMap m_inputs;
    kwarel::infer::TensorsMap m_outputs;
    const ONNXModelManager* m_manager = nullptr;
};

} // namespace didar_adar::utils
