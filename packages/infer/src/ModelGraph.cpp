/*
 * Walks the protobuf wire format of an ONNX model and keeps only the names, element types and
 * ranks of the graph's inputs and outputs. Each nested message becomes a Reader limited to its own
 * bytes, so a helper cannot run on into its neighbour. Fields that are not needed are skipped by
 * wire type, and malformed bytes end in the one runtime_error raised by Reader::fail.
 */
#include "kwarel_infer/ModelGraph.h"

#include <set>
#include <stdexcept>

namespace kwarel::infer {

namespace {

// A minimal protobuf wire-format reader over one message's bytes.
class Reader {
public:
  Reader(const uint8_t* p, std::size_t n) : p_(p), end_(p + n) {}
  bool done() const { return p_ >= end_; }

  // Seven bits per byte, lowest group first, until a byte has its high bit clear: 0xAC 0x02 gives
  // 44 + (2 << 7) = 300. Ten bytes are the most accepted.
  uint64_t varint() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (p_ >= end_) fail();
      const uint8_t b = *p_++;
      v |= static_cast<uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) return v;
    }
    fail();
  }

  // Reads a field key; returns the field number and sets the wire type.
  uint32_t key(int& wire) {
    // The low three bits are the wire type: key 0x3A (58) is field 7, wire type 2.
    const uint64_t k = varint();
    wire = static_cast<int>(k & 7);
    return static_cast<uint32_t>(k >> 3);
  }

  Reader bytes() {
    const uint64_t n = varint();
    // Compares the length with the bytes left instead of computing p_ + n, which could overflow
    // for a huge n.
    if (n > static_cast<uint64_t>(end_ - p_)) fail();
    Reader sub(p_, n);
    p_ += n;
    return sub;
  }

  std::string text() {
    Reader r = bytes();
    return {reinterpret_cast<const char*>(r.p_), static_cast<std::size_t>(r.end_ - r.p_)};
  }

  // Must consume exactly one value, or the next key would be read from the middle of it. Group
  // wire types (3 and 4) are refused.
  void skip(int wire) {
    switch (wire) {
      case 0: varint(); break;
      case 1: advance(8); break;
      case 2: bytes(); break;
      case 5: advance(4); break;
      default: fail();
    }
  }

  [[noreturn]] static void fail() { throw std::runtime_error("The model is not a well-formed ONNX file"); }

private:
  void advance(std::size_t n) {
    if (n > static_cast<std::size_t>(end_ - p_)) fail();
    p_ += n;
  }
  const uint8_t* p_;
  const uint8_t* end_;
};

// TypeProto.Tensor: elem_type (1), shape (2) of repeated dims (1).
void readTensorType(Reader r, GraphValue& value) {
  int wire = 0;
  while (!r.done()) {
    const uint32_t field = r.key(wire);
    if (field == 1 && wire == 0) {
      value.elementType = static_cast<int32_t>(r.varint());
    } else if (field == 2 && wire == 2) {
      Reader shape = r.bytes();
      // A shape without dimensions is a declared scalar, rank 0, distinct from the -1 of no shape
      // at all.
      value.rank = 0;
      int w = 0;
      while (!shape.done()) {
        // key() sets w, so it has to stay on the left of the test.
        if (shape.key(w) == 1 && w == 2) {
          shape.bytes();
          ++value.rank;
        } else {
          shape.skip(w);
        }
      }
    } else {
      r.skip(wire);
    }
  }
}

// ValueInfoProto: name (1), type (2) whose tensor_type is field 1.
GraphValue readValueInfo(Reader r) {
  GraphValue value;
  int wire = 0;
  while (!r.done()) {
    const uint32_t field = r.key(wire);
    if (field == 1 && wire == 2) {
      value.name = r.text();
    } else if (field == 2 && wire == 2) {
      Reader type = r.bytes();
      int w = 0;
      while (!type.done()) {
        if (type.key(w) == 1 && w == 2)
          readTensorType(type.bytes(), value);
        else
          type.skip(w);
      }
    } else {
      r.skip(wire);
    }
  }
  return value;
}

// TensorProto: name (8).
std::string readInitializerName(Reader r) {
  int wire = 0;
  std::string name;
  while (!r.done()) {
    if (r.key(wire) == 8 && wire == 2)
      name = r.text();
    else
      r.skip(wire);
  }
  return name;
}

}  // namespace

ModelGraph readModelGraph(const uint8_t* data, std::size_t size) {
  Reader model(data, size);
  ModelGraph graph;
  std::set<std::string> initializers;
  bool hasGraph = false;
  int wire = 0;
  while (!model.done()) {
    if (model.key(wire) != 7 || wire != 2) {
      model.skip(wire);
      continue;
    }
    hasGraph = true;
    Reader g = model.bytes();
    int w = 0;
    while (!g.done()) {
      const uint32_t field = g.key(w);
      if (w != 2) {
        g.skip(w);
      } else if (field == 11) {
        graph.inputs.push_back(readValueInfo(g.bytes()));
      } else if (field == 12) {
        graph.outputs.push_back(readValueInfo(g.bytes()));
      } else if (field == 5) {
        initializers.insert(readInitializerName(g.bytes()));
      } else {
        g.skip(w);
      }
    }
  }
  if (!hasGraph) Reader::fail();
  // Done after the whole graph is read, because fields may come in any order and an initialiser
  // may follow the input of the same name.
  std::erase_if(graph.inputs, [&](const GraphValue& v) { return initializers.count(v.name) > 0; });
  return graph;
}

std::string elementTypeName(int32_t code) {
  switch (code) {
    case 10: return "float16";
    case 1: return "float32";
    case 11: return "float64";
    case 2: return "uint8";
    case 4: return "uint16";
    case 12: return "uint32";
    case 13: return "uint64";
    case 3: return "int8";
    case 5: return "int16";
    case 6: return "int32";
    case 7: return "int64";
    case 9: return "bool";
    default: return "unknown";
  }
}

}  // namespace kwarel::infer
