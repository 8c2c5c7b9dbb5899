#include "kwarel_calibration_ioutils/BinStreamer.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "kwarel_calibration_ioutils/CalibrationLog.h"

namespace kwarel::calibration {

namespace {
const char kFileTooSmall[] = "file too small";

std::string errnoText(int error) {
  return std::error_code(error, std::generic_category()).message();
}
}  // namespace

file_version_error::file_version_error(int32_t version)
    : std::runtime_error("File version " + std::to_string(version) +
                         ": The results were saved with a newer version and cannot be read. Please update the "
                         "application or remove the results."),
      version_(version) {}

// ---------------------------------------------------------------------------------------------
// Buffers

namespace {
constexpr std::size_t kHugePageBytes = 2u << 20;
}

void* allocateWorkFileBuffer(std::size_t bytes) {
  if (bytes < kHugePageBytes) {
    void* p = std::malloc(bytes == 0 ? 1 : bytes);
    if (p == nullptr) throw std::bad_alloc();
    return p;
  }
  const std::size_t rounded = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
  void* p = std::aligned_alloc(kHugePageBytes, rounded);
  if (p == nullptr) throw std::bad_alloc();
  ::madvise(p, rounded, MADV_HUGEPAGE);
  return p;
}

void releaseWorkFileBuffer(void* p) noexcept { std::free(p); }

// ---------------------------------------------------------------------------------------------
// Reader

bool BinReader::loadFile(const std::string& path) {
  if (path.empty()) return false;
  std::ifstream stream(std::filesystem::path(path), std::ios::binary | std::ios::ate);
  if (!stream.is_open()) return false;
  const std::streamoff end = stream.tellg();
  if (end < 0) return false;
  const auto size = static_cast<uint64_t>(end);
  stream.seekg(0, std::ios::beg);

  if (size == 0) return true;
  cursor_ = 0;
  data_.resize(size);
  for (uint64_t offset = 0; offset < size; offset += kStreamChunkBytes) {
    const uint64_t length = std::min<uint64_t>(kStreamChunkBytes, size - offset);
    if (!stream.read(reinterpret_cast<char*>(data_.data() + offset), static_cast<std::streamsize>(length))) {
      const int error = errno;
      logError().setLocation(KWAREL_CALIBRATION_LOCATION)
          << "Cannot read from file: " << path << " error: " << errnoText(error);
      return false;
    }
  }
  path_ = path;
  return true;
}

void BinReader::clear() {
  data_.clear();
  version = kNoVersion;
  cursor_ = -1;
  path_.clear();
}

void BinReader::assign(const std::vector<uint8_t>& bytes) {
  data_.assign(bytes.begin(), bytes.end());
  cursor_ = 0;
  path_.clear();
}

void BinReader::throwFileTooSmall() { throw std::runtime_error(kFileTooSmall); }

void BinReader::requireCount(uint64_t count, uint64_t bytesPerElement) const {
  const uint64_t left = remaining();
  if (bytesPerElement == 0) {
    if (cursor_ < 0) throw std::runtime_error(kFileTooSmall);
    return;
  }
  if (count > left / bytesPerElement) throw std::runtime_error(kFileTooSmall);
}

void BinReader::readBytes(void* destination, std::size_t n) {
  require(n);
  if (n != 0) std::memcpy(destination, data_.data() + cursor_, n);
  cursor_ += static_cast<int64_t>(n);
}

void BinReader::readDoubles(double* destination, std::size_t count) {
  if (count > SIZE_MAX / 8) throw std::runtime_error(kFileTooSmall);
  if (count == 0) return;
  readBytes(destination, 8 * count);
}

std::string BinReader::readString() {
  const uint32_t count = readUInt32();
  if (count == 0) return {};
  if (remaining() < count) {
    cursor_ -= 4;  // a failed read leaves the cursor where it was
    throw std::runtime_error(kFileTooSmall);
  }
  std::string text(reinterpret_cast<const char*>(data_.data() + cursor_), count);
  cursor_ += count;
  return text;
}

// ---------------------------------------------------------------------------------------------
// Writer

namespace {
std::string streamFailureText() {
  const int error = errno;
  return error != 0 ? errnoText(error) : std::string("stream failure");
}
}  // namespace

struct BinWriter::Impl {
  std::string path;
  std::ofstream stream;
};

BinWriter::BinWriter() : impl_(std::make_unique<Impl>()) {}
BinWriter::BinWriter(BinWriter&&) noexcept = default;
BinWriter& BinWriter::operator=(BinWriter&&) noexcept = default;
BinWriter::~BinWriter() = default;

BinWriter BinWriter::create() { return BinWriter(); }

bool BinWriter::open(const std::string& path) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  if (path.empty()) return false;
  impl_->path.clear();
  if (impl_->stream.is_open()) impl_->stream.close();
  impl_->stream.clear();

  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty() && !std::filesystem::exists(parent)) {
    std::filesystem::create_directories(parent);
    if (!std::filesystem::is_directory(parent)) return false;
  }
  impl_->stream.open(std::filesystem::path(path), std::ios::binary | std::ios::out | std::ios::trunc);
  if (!impl_->stream.is_open()) return false;
  impl_->path = path;
  return true;
}

void BinWriter::write(const void* bytes, std::size_t n) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  Impl& impl = *impl_;
  const char* p = static_cast<const char*>(bytes);
  while (n > 0) {
    const std::size_t piece = std::min(n, kStreamChunkBytes);
    errno = 0;
    impl.stream.write(p, static_cast<std::streamsize>(piece));
    if (!impl.stream)
      throw std::runtime_error("Cannot write to file: " + impl.path + " error: " + streamFailureText());
    p += piece;
    n -= piece;
  }
}

void BinWriter::writeString(const std::string& s) {
  writeUInt32(static_cast<uint32_t>(s.size()));
  write(s.data(), s.size());
}

void BinWriter::close() {
  if (!impl_) return;
  impl_->path.clear();
  if (impl_->stream.is_open()) impl_->stream.close();
}

bool BinWriter::isOpen() const { return impl_ && impl_->stream.is_open(); }
bool BinWriter::failed() const { return impl_ && impl_->stream.fail(); }
const std::string& BinWriter::path() const {
  static const std::string empty;
  return impl_ ? impl_->path : empty;
}

}  // namespace kwarel::calibration
