#pragma once

// Streamer of the calibration work files. A file is the concatenation of the values its writer
// appends: little-endian integers and doubles at their natural widths, strings as a uint32 byte
// count and the bytes, no header, padding or checksum. Versioned sections begin with an int32
// version that the section reader stores in BinReader::version for nested record readers.

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace kwarel::calibration {

// Raised when a section was written by a newer program.
class file_version_error : public std::runtime_error {
 public:
  explicit file_version_error(int32_t version);
  int32_t version() const { return version_; }

 private:
  int32_t version_;
};

// Chunk size of whole-file reads and of writes.
inline constexpr std::size_t kStreamChunkBytes = 67108864;

// Allocator of whole-file buffers: elements are left uninitialised (the file overwrites them),
// and large buffers are aligned to 2 MiB and offered huge pages, which cuts the page faults of
// loading a large work file several-fold.
template <class T>
struct WorkFileBufferAllocator {
  using value_type = T;
  WorkFileBufferAllocator() = default;
  template <class U>
  WorkFileBufferAllocator(const WorkFileBufferAllocator<U>&) noexcept {}
  T* allocate(std::size_t n);
  void deallocate(T* p, std::size_t n) noexcept;
  template <class U>
  void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const WorkFileBufferAllocator<U>&) const noexcept {
    return true;
  }
  template <class U>
  bool operator!=(const WorkFileBufferAllocator<U>&) const noexcept {
    return false;
  }
};

void* allocateWorkFileBuffer(std::size_t bytes);
void releaseWorkFileBuffer(void* p) noexcept;

template <class T>
T* WorkFileBufferAllocator<T>::allocate(std::size_t n) {
  if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
  return static_cast<T*>(allocateWorkFileBuffer(n * sizeof(T)));
}

template <class T>
void WorkFileBufferAllocator<T>::deallocate(T* p, std::size_t) noexcept {
  releaseWorkFileBuffer(p);
}

using WorkFileBuffer = std::vector<uint8_t, WorkFileBufferAllocator<uint8_t>>;

class BinReader {
  // The version before a section reader stores one.
  static constexpr int32_t kNoVersion = -999999;

 public:
  BinReader() = default;

  // Reads the whole file into memory. False for an empty path, an unopenable file or a failed
  // read (logged); an empty file loads as empty data (a first read then fails).
  bool loadFile(const std::string& path);
  // Empties the data (keeping capacity) and resets version, cursor and path.
  void clear();

  int32_t readInt32() { return readValue<int32_t>(); }
  uint32_t readUInt32() { return readValue<uint32_t>(); }
  int64_t readInt64() { return readValue<int64_t>(); }
  uint64_t readUInt64() { return readValue<uint64_t>(); }
  double readDouble() { return readValue<double>(); }
  float readFloat() { return readValue<float>(); }
  uint8_t readByte() { return readValue<uint8_t>(); }
  bool readBool() { return readValue<uint8_t>() != 0; }
  void readBytes(void* destination, std::size_t n);
  void readDoubles(double* destination, std::size_t count);
  std::string readString();

  template <class T>
  T readValue() {
    static_assert(std::is_trivially_copyable_v<T>);
    require(sizeof(T));
    T value;
    std::memcpy(&value, data.data() + cursor, sizeof(T));
    cursor += static_cast<int64_t>(sizeof(T));
    return value;
  }

  // Bytes between the cursor and the end of the data (0 before a load).
  uint64_t remaining() const { return cursor < 0 ? 0 : data.size() - static_cast<uint64_t>(cursor); }
  // Throws "file too small" unless count elements of at least bytesPerElement bytes each can
  // still lie in the remaining data. Readers call it before reserving or resizing for a count
  // read from a file, so a corrupt count never allocates.
  void requireCount(uint64_t count, uint64_t bytesPerElement) const;

  // A copy of the held bytes.
  std::vector<uint8_t> bytes() const { return {data.begin(), data.end()}; }
  // Reads from an in-memory copy of a file's bytes (as if loaded from path "").
  void assign(const std::vector<uint8_t>& bytes);

  int32_t version = kNoVersion;  // of the section being read
  WorkFileBuffer data;           // the whole file
  int64_t cursor = -1;           // next byte to decode; -1 until a file is loaded
  std::string path;              // of the loaded file

 private:
  void require(std::size_t n) const {
    if (cursor < 0 || data.size() - static_cast<uint64_t>(cursor) < n) throwFileTooSmall();
  }
  [[noreturn]] static void throwFileTooSmall();
};

// Writes a work file to a temporary name beside the target and renames it into place on a
// successful close, so an interrupted or failed write never leaves a truncated file under the
// target name. Small values are buffered; the buffer never grows.
class BinWriter {
 public:
  BinWriter();
  BinWriter(BinWriter&&) noexcept;
  BinWriter& operator=(BinWriter&&) noexcept;
  BinWriter(const BinWriter&) = delete;
  BinWriter& operator=(const BinWriter&) = delete;
  // Closes (and publishes) a file still open, unless an exception is unwinding through the
  // owner since open: then the temporary file is removed and the target is left as it was.
  ~BinWriter();

  static BinWriter create();

  // False for an empty path, a parent folder that cannot be created or a file that cannot be
  // opened (errno tells why). Closes a file already open first.
  bool open(const std::string& path);
  // Throws std::runtime_error "Cannot write to file: <path> error: <reason>" on failure.
  void write(const void* bytes, std::size_t n);
  template <class T>
  void writeValue(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    write(&value, sizeof(T));
  }
  void writeInt32(int32_t v) { writeValue(v); }
  void writeUInt32(uint32_t v) { writeValue(v); }
  void writeUInt64(uint64_t v) { writeValue(v); }
  void writeDouble(double v) { writeValue(v); }
  void writeFloat(float v) { writeValue(v); }
  void writeByte(uint8_t v) { writeValue(v); }
  void writeBool(bool v) { writeValue<uint8_t>(v ? 1 : 0); }
  void writeDoubles(const double* values, std::size_t count) { write(values, 8 * count); }
  // uint32 low 32 bits of the size, then the bytes.
  void writeString(const std::string& s);

  // Flushes, syncs, closes and renames the file into place. False when any step failed (the
  // failure state is set, errno tells why, and the target is left as it was). True when no file
  // was open.
  bool close();
  // Drops the temporary file without touching the target.
  void abandon();

  bool isOpen() const;
  bool failed() const;
  // Target path while a file is open; empty otherwise.
  const std::string& path() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kwarel::calibration
