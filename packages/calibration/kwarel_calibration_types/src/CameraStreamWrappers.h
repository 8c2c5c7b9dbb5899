/*
 * Lets the camera and rig records, written against the abstract CameraBinReader and
 * CameraBinWriter, run on the work-file streamer. Calls are forwarded one to one, and the wrappers
 * keep no position or version of their own, so several in turn can continue on one streamer.
 */
#pragma once

// The camera record streams bound to the work-file streamer; private to the stream adapters.

#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "kwarel_calibration_types/CameraStreams.h"

namespace kwarel::calibration {

// Adapters of the camera record streams over the streamer; they only borrow it.
class CameraBinReaderWrapper : public CameraBinReader {
 public:
  explicit CameraBinReaderWrapper(BinReader& reader) : reader_(reader) {}
  int32_t readInt32() override { return reader_.readInt32(); }
  uint32_t readUInt32() override { return reader_.readUInt32(); }
  uint64_t readUInt64() override { return reader_.readUInt64(); }
  double readDouble() override { return reader_.readDouble(); }
  std::string readString() override { return reader_.readString(); }
  void readBytes(void* destination, std::size_t n) override { reader_.readBytes(destination, n); }
  void readDoubles(double* destination, std::size_t count) override { reader_.readDoubles(destination, count); }
  // Stores the version in the streamer, not here, so wrappers made later over the same streamer
  // see it too. It must come before any record whose layout depends on version().
  void readVersion() override { reader_.version = reader_.readInt32(); }
  int32_t version() const override { return reader_.version; }

 private:
  // Held by reference, so the streamer must outlive the wrapper.
  BinReader& reader_;
};

class CameraBinWriterWrapper : public CameraBinWriter {
 public:
  explicit CameraBinWriterWrapper(BinWriter& writer) : writer_(writer) {}
  void writeInt32(int32_t value) override { writer_.writeInt32(value); }
  void writeUInt32(uint32_t value) override { writer_.writeUInt32(value); }
  void writeUInt64(uint64_t value) override { writer_.writeUInt64(value); }
  void writeDouble(double value) override { writer_.writeDouble(value); }
  void writeString(const std::string& value) override { writer_.writeString(value); }
  void writeBytes(const void* source, std::size_t n) override { writer_.write(source, n); }
  void writeDoubles(const double* source, std::size_t count) override { writer_.writeDoubles(source, count); }
  // Writes the number as a plain int32, the form readVersion() expects, and does not remember it.
  void writeVersion(int32_t version) override { writer_.writeInt32(version); }

 private:
  BinWriter& writer_;
};

}  // namespace kwarel::calibration
