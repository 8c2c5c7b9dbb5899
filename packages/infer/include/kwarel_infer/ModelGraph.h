#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kwarel::infer {

// One graph input or output as an ONNX file declares it.
struct GraphValue {
  std::string name;
  int32_t elementType = 0;  // ONNX TensorProto element type, 0 when not declared
  int rank = -1;            // number of declared dimensions, -1 when no shape is declared
};

struct ModelGraph {
  std::vector<GraphValue> inputs;   // model order, initialisers left out
  std::vector<GraphValue> outputs;  // model order
};

// Reads the graph's inputs and outputs from the bytes of an ONNX model (protobuf wire format).
// Raises std::runtime_error when the bytes are not a well-formed model.
ModelGraph readModelGraph(const uint8_t* data, std::size_t size);

// The ONNX element type's name ("float32", "bool", ... or "unknown").
std::string elementTypeName(int32_t onnxElementType);

}  // namespace kwarel::infer
