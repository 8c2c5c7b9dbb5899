#pragma once

// Helpers of the work-file tests: byte builders and round trips through real files.

#include "testing/FileSizeLimit.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "testing/TempDir.h"

namespace kwarel::testing {

struct Bytes {
  std::vector<uint8_t> data;
  template <class T>
  Bytes& put(T value) {
    const auto* p = reinterpret_cast<const uint8_t*>(&value);
    data.insert(data.end(), p, p + sizeof(T));
    return *this;
  }
  Bytes& i32(int32_t v) { return put(v); }
  Bytes& u32(uint32_t v) { return put(v); }
  Bytes& u64(uint64_t v) { return put(v); }
  Bytes& f64(double v) { return put(v); }
  Bytes& f32(float v) { return put(v); }
  Bytes& u8(uint8_t v) { return put(v); }
  Bytes& f64x3(double a, double b, double c) { return f64(a).f64(b).f64(c); }
  Bytes& str(const std::string& s) {
    u32(static_cast<uint32_t>(s.size()));
    data.insert(data.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& append(const std::vector<uint8_t>& more) {
    data.insert(data.end(), more.begin(), more.end());
    return *this;
  }
};

// Writes through a real writer into a file under dir and returns the file's bytes.
inline std::vector<uint8_t> writtenBytes(const tillora::testing::TempDir& dir,
                                         const std::function<void(calibration::BinWriter&)>& write) {
  static int counter = 0;
  const std::filesystem::path path = dir / ("written" + std::to_string(counter++) + ".kwb");
  {
    calibration::BinWriter writer;
    if (!writer.open(path.string())) throw std::runtime_error("cannot open test file");
    write(writer);
    if (!writer.close()) throw std::runtime_error("cannot close test file");
  }
  calibration::BinReader reader;
  reader.loadFile(path.string());
  return reader.bytes();
}

// -999999: the version a reader holds before a section reader stores one.
inline calibration::BinReader readerOf(std::vector<uint8_t> bytes, int32_t version = -999999) {
  calibration::BinReader reader;
  reader.assign(std::move(bytes));
  reader.version = version;
  return reader;
}

using tillora::testing::FileSizeLimit;

}  // namespace kwarel::testing
