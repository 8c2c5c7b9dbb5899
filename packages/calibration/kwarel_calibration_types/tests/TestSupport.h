/*
 * Provides a writer that appends raw values to a byte vector and a reader that takes them back, so
 * camera records can be handled without touching the disk. Values must be read in the order and
 * width in which they were written, since the bytes carry no type information. A separate function
 * estimates derivatives numerically.
 */
#pragma once

// Small helpers of the camera-model tests: in-memory record streams and central differences.

#include <Eigen/Core>

#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kwarel_calibration_types/CameraStreams.h"

namespace kwarel::testing {

class MemoryWriter : public CameraBinWriter {
 public:
  void writeInt32(int32_t v) override { append(&v, 4); }
  void writeUInt32(uint32_t v) override { append(&v, 4); }
  void writeUInt64(uint64_t v) override { append(&v, 8); }
  void writeDouble(double v) override { append(&v, 8); }
  void writeString(const std::string& v) override {
    // The length goes first as 32 bits, then the characters without a terminator: "ab" takes 6
    // bytes.
    writeUInt32(static_cast<uint32_t>(v.size()));
    append(v.data(), v.size());
  }
  void writeBytes(const void* source, std::size_t n) override { append(source, n); }
  void writeDoubles(const double* source, std::size_t count) override { append(source, 8 * count); }
  void writeVersion(int32_t v) override { writeInt32(v); }

  std::vector<unsigned char> bytes;

 private:
  void append(const void* p, std::size_t n) {
    const auto* c = static_cast<const unsigned char*>(p);
    bytes.insert(bytes.end(), c, c + n);
  }
};

class MemoryReader : public CameraBinReader {
 public:
  MemoryReader(std::vector<unsigned char> data, int32_t version) : bytes_(std::move(data)), version_(version) {}
  int32_t readInt32() override { return take<int32_t>(); }
  uint32_t readUInt32() override { return take<uint32_t>(); }
  uint64_t readUInt64() override { return take<uint64_t>(); }
  double readDouble() override { return take<double>(); }
  std::string readString() override {
    const uint32_t n = readUInt32();
    // Checked before the string is built, so a length beyond the data throws instead of reading
    // past the buffer.
    need(n);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + position_), n);
    position_ += n;
    return s;
  }
  void readBytes(void* d, std::size_t n) override {
    need(n);
    std::memcpy(d, bytes_.data() + position_, n);
    position_ += n;
  }
  void readDoubles(double* d, std::size_t count) override { readBytes(d, 8 * count); }
  void readVersion() override { version_ = readInt32(); }
  int32_t version() const override { return version_; }
  std::size_t remaining() const { return bytes_.size() - position_; }

 private:
  void need(std::size_t n) const {
    // Comparing with the bytes left avoids adding n to the position, a sum that could wrap for a
    // huge n. The position never exceeds the size, so the subtraction cannot go below zero.
    if (bytes_.size() - position_ < n) throw std::runtime_error("file too small");
  }
  template <typename T>
  T take() {
    T v;
    readBytes(&v, sizeof v);
    return v;
  }
  std::vector<unsigned char> bytes_;
  std::size_t position_ = 0;
  int32_t version_;
};

// Central-difference derivative of a vector function with respect to one scalar.
inline Eigen::VectorXd numericDerivative(const std::function<Eigen::VectorXd(double)>& f, double x, double h) {
  // For f(x) = x * x at x = 3 with h = 0.1 this gives (9.61 - 8.41) / 0.2 = 6. The step h must not
  // be zero.
  return (f(x + h) - f(x - h)) / (2.0 * h);
}

}  // namespace kwarel::testing
