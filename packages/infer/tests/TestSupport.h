#pragma once

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kwarel_infer/Tensor.h"

#include "kwarel_infer/ModelFile.h"

namespace kwarel::infer::test {

// The key the fixtures of tests/data were enciphered with (bytes 0..31), never a product key.
inline const std::string kTestKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

inline std::string dataFile(const std::string& name) { return std::string(INFER_TEST_DATA) + "/" + name; }

inline std::vector<uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline Tensor floats(std::vector<uint64_t> shape, const std::vector<float>& values) {
  Tensor t(TensorType::float32, std::move(shape));
  std::memcpy(t.data.data(), values.data(), t.data.size());
  return t;
}

// Sets the test key for the test's lifetime.
struct ScopedTestKey {
  ScopedTestKey() { setModelKey(kTestKey); }
  ~ScopedTestKey() { clearModelKey(); }
};

}  // namespace kwarel::infer::test
