#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kwarel {

// Record streams through which camera and rig records are read and written, so the camera
// code does not depend on the work-file streamer. Values are little-endian at their natural
// widths without padding. A failed read throws std::runtime_error("file too small") and does
// not advance.
class CameraBinReader {
 public:
  virtual ~CameraBinReader() = default;
  virtual int32_t readInt32() = 0;
  virtual uint32_t readUInt32() = 0;
  virtual uint64_t readUInt64() = 0;
  virtual double readDouble() = 0;
  virtual std::string readString() = 0;
  virtual void readBytes(void* destination, std::size_t n) = 0;
  virtual void readDoubles(double* destination, std::size_t count) = 0;
  // Reads an int32 and makes it the version of every later record read through this stream.
  virtual void readVersion() = 0;
  // Version of the section enclosing the record being read.
  virtual int32_t version() const = 0;
};

class CameraBinWriter {
 public:
  virtual ~CameraBinWriter() = default;
  virtual void writeInt32(int32_t value) = 0;
  virtual void writeUInt32(uint32_t value) = 0;
  virtual void writeUInt64(uint64_t value) = 0;
  virtual void writeDouble(double value) = 0;
  virtual void writeString(const std::string& value) = 0;
  virtual void writeBytes(const void* source, std::size_t n) = 0;
  virtual void writeDoubles(const double* source, std::size_t count) = 0;
  virtual void writeVersion(int32_t version) = 0;
};

}  // namespace kwarel
