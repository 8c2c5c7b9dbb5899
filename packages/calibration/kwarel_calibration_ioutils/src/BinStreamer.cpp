#include "kwarel_calibration_ioutils/BinStreamer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cerrno>
#include <exception>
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

  // An empty work file holds nothing: what the reader held before goes, so that nothing read
  // afterwards is taken from the previous file as if it came from this one.
  if (size == 0) {
    clear();
    return true;
  }
  cursor = 0;
  data.resize(size);
  for (uint64_t offset = 0; offset < size; offset += kStreamChunkBytes) {
    const uint64_t length = std::min<uint64_t>(kStreamChunkBytes, size - offset);
    if (!stream.read(reinterpret_cast<char*>(data.data() + offset), static_cast<std::streamsize>(length))) {
      const int error = errno;
      logError().setLocation(KWAREL_CALIBRATION_LOCATION)
          << "Cannot read from file: " << path << " error: " << errnoText(error);
      return false;
    }
  }
  this->path = path;
  return true;
}

void BinReader::clear() {
  data.clear();
  version = kNoVersion;
  cursor = -1;
  path.clear();
}

void BinReader::assign(const std::vector<uint8_t>& bytes) {
  data.assign(bytes.begin(), bytes.end());
  cursor = 0;
  path.clear();
}

void BinReader::throwFileTooSmall() { throw std::runtime_error(kFileTooSmall); }

void BinReader::requireCount(uint64_t count, uint64_t bytesPerElement) const {
  const uint64_t left = remaining();
  if (bytesPerElement == 0) {
    if (cursor < 0) throw std::runtime_error(kFileTooSmall);
    return;
  }
  if (count > left / bytesPerElement) throw std::runtime_error(kFileTooSmall);
}

void BinReader::readBytes(void* destination, std::size_t n) {
  require(n);
  if (n != 0) std::memcpy(destination, data.data() + cursor, n);
  cursor += static_cast<int64_t>(n);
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
    cursor -= 4;  // a failed read leaves the cursor where it was
    throw std::runtime_error(kFileTooSmall);
  }
  std::string text(reinterpret_cast<const char*>(data.data() + cursor), count);
  cursor += count;
  return text;
}

// ---------------------------------------------------------------------------------------------
// Writer

namespace {
constexpr std::size_t kWriteBufferBytes = 1 << 20;
std::atomic<uint64_t> temporaryCounter{0};
}  // namespace

// Small values are gathered in a buffer, as a file stream's own buffer would, and go out in one
// system call per buffer (each value would otherwise be its own write).
struct BinWriter::Impl {
  std::string path;
  std::string temporaryPath;
  int fd = -1;
  bool failed = false;
  int uncaughtAtOpen = 0;
  std::vector<char> buffer;  // capacity kWriteBufferBytes, never grows
  std::size_t used = 0;

  void writeRaw(const char* bytes, std::size_t n) {
    while (n > 0) {
      const std::size_t piece = std::min(n, kStreamChunkBytes);
      const ssize_t written = ::write(fd, bytes, piece);
      if (written < 0) {
        if (errno == EINTR) continue;
        fail(errno);
      }
      if (written == 0) fail(EIO);
      bytes += written;
      n -= static_cast<std::size_t>(written);
    }
  }

  void flushBuffer() {
    if (used == 0) return;
    const std::size_t n = used;
    used = 0;
    writeRaw(buffer.data(), n);
  }

  [[noreturn]] void fail(int error) {
    failed = true;
    errno = error;
    throw std::runtime_error("Cannot write to file: " + path + " error: " + errnoText(error));
  }

  // Removes the temporary file of a failed or abandoned write, so that no partial file is left
  // behind (the target itself was never touched).
  void discard() {
    if (fd >= 0) ::close(fd);
    fd = -1;
    used = 0;
    if (!temporaryPath.empty()) {
      std::error_code ignored;
      std::filesystem::remove(temporaryPath, ignored);
    }
    temporaryPath.clear();
    path.clear();
  }
};

BinWriter::BinWriter() : impl_(std::make_unique<Impl>()) {}
BinWriter::BinWriter(BinWriter&&) noexcept = default;
BinWriter& BinWriter::operator=(BinWriter&& other) noexcept {
  if (this != &other) {
    if (impl_ && impl_->fd >= 0) impl_->discard();
    impl_ = std::move(other.impl_);
  }
  return *this;
}

BinWriter::~BinWriter() {
  if (!impl_ || impl_->fd < 0) return;
  // A writer left by an exception, or one whose write failed, holds an incomplete file: it is
  // dropped, so that it never replaces the previous file as if it were whole.
  if (std::uncaught_exceptions() > impl_->uncaughtAtOpen || impl_->failed) {
    impl_->discard();
  } else {
    const int saved = errno;
    close();
    errno = saved;
  }
}

BinWriter BinWriter::create() { return BinWriter(); }

bool BinWriter::open(const std::string& path) {
  if (!impl_) impl_ = std::make_unique<Impl>();
  if (path.empty()) return false;
  if (impl_->fd >= 0) close();
  impl_->path.clear();
  impl_->failed = false;

  const std::filesystem::path target(path);
  const std::filesystem::path parent = target.parent_path();
  // A folder the file system refuses to create is a failed open like any other (false, errno
  // set), not an exception: the work-file writers report a failed open themselves ("Unable to
  // write ..."), and an exception escaping them would end the whole calibration run over a file
  // it can go without.
  if (!parent.empty()) {
    std::error_code error;
    if (!std::filesystem::exists(parent, error)) {
      std::filesystem::create_directories(parent, error);
      if (error) {
        errno = error.value();
        return false;
      }
    }
  }
  // The bytes go to a temporary file beside the target, which close() syncs and renames onto
  // it: a crash or a full disk in the middle of a write never leaves a torn file at the path
  // that a later run would read as whole, and the previous file stays until the new one is
  // complete.
  impl_->temporaryPath = path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(temporaryCounter++);
  impl_->fd = ::open(impl_->temporaryPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (impl_->fd < 0) {
    impl_->temporaryPath.clear();
    return false;
  }
  if (impl_->buffer.size() != kWriteBufferBytes) impl_->buffer.resize(kWriteBufferBytes);
  impl_->used = 0;
  impl_->path = path;
  impl_->uncaughtAtOpen = std::uncaught_exceptions();
  return true;
}

void BinWriter::write(const void* bytes, std::size_t n) {
  Impl& impl = *impl_;
  if (impl.fd < 0) impl.fail(EBADF);
  if (impl.failed) impl.fail(EIO);
  // An empty string or container may hand over a null pointer, which memcpy must never see.
  if (n == 0) return;
  const char* p = static_cast<const char*>(bytes);
  if (n <= kWriteBufferBytes - impl.used) {
    std::memcpy(impl.buffer.data() + impl.used, p, n);
    impl.used += n;
    return;
  }
  impl.flushBuffer();
  if (n < kWriteBufferBytes / 2) {
    std::memcpy(impl.buffer.data(), p, n);
    impl.used = n;
  } else {
    impl.writeRaw(p, n);
  }
}

void BinWriter::writeString(const std::string& s) {
  writeUInt32(static_cast<uint32_t>(s.size()));
  write(s.data(), s.size());
}

// Returns whether the file is now at its path. A failed sync or rename is reported, not
// swallowed: the caller would otherwise count a file that was never published as written.
bool BinWriter::close() {
  if (!impl_ || impl_->fd < 0) {
    if (impl_) impl_->path.clear();
    return true;
  }
  Impl& impl = *impl_;
  int error = 0;
  if (!impl.failed) {
    try {
      impl.flushBuffer();
    } catch (const std::exception&) {
      error = errno;
    }
  }
  if (error == 0 && impl.failed) error = EIO;
  if (error == 0 && ::fsync(impl.fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
  if (::close(impl.fd) != 0 && error == 0) error = errno;
  impl.fd = -1;
  if (error == 0) {
    std::error_code renameError;
    std::filesystem::rename(impl.temporaryPath, impl.path, renameError);
    if (renameError) error = renameError.value() != 0 ? renameError.value() : EIO;
  }
  if (error != 0) {
    impl.failed = true;
    impl.discard();
    errno = error;
    return false;
  }
  impl.temporaryPath.clear();
  impl.path.clear();
  return true;
}

void BinWriter::abandon() {
  if (impl_) impl_->discard();
}

bool BinWriter::isOpen() const { return impl_ && impl_->fd >= 0; }
bool BinWriter::failed() const { return impl_ && impl_->failed; }
const std::string& BinWriter::path() const {
  static const std::string empty;
  return impl_ ? impl_->path : empty;
}

}  // namespace kwarel::calibration
