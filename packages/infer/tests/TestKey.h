#pragma once

#include <string>

#include "kwarel_infer/ModelFile.h"

namespace kwarel::infer::test {

// The key the fixtures of tests/data were enciphered with (bytes 0..31), never a product key.
inline const std::string kTestKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

inline std::string dataFile(const std::string& name) { return std::string(INFER_TEST_DATA) + "/" + name; }

// Sets the test key for the test's lifetime.
struct ScopedTestKey {
  ScopedTestKey() { setModelKey(kTestKey); }
  ~ScopedTestKey() { clearModelKey(); }
};

}  // namespace kwarel::infer::test
