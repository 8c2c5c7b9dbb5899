/*
 * Gives the failures of densification separate types under one base, so a caller can catch
 * DensificationError for all of its subclasses or single one out by type. The constructors build
 * the whole message up front, and several types also keep the values behind it for the handler.
 * BlockIOError stands outside that family: it derives from std::logic_error directly, so a handler
 * for DensificationError does not catch it.
 */
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "kwarel_model/Callbacks.h"

namespace kwarel::densify {

// Base of the failures of densification that a caller may want to tell apart.
class DensificationError : public std::logic_error {
 public:
  // std::logic_error copies the text, so the pointer need only live through this call. Subclasses
  // rely on that when they pass c_str() of a temporary string.
  explicit DensificationError(const char* message) : std::logic_error(message) {}
};

class UserCanceled : public DensificationError {
 public:
  UserCanceled() : DensificationError("Densification stopped on user request") {}
};

class IOError : public DensificationError {
 public:
  // The message shows the absolute path while path() returns it as given: for "out/a.bin" opened
  // from /work, the text names /work/out/a.bin and path() stays "out/a.bin".
  explicit IOError(const std::filesystem::path& path)
      : DensificationError(("IO-error on file \"" + absoluteUtf8(path) + "\"").c_str()), path_(path.wstring()) {}
  const std::wstring& path() const { return path_; }

 private:
  // Static because it runs while the base class is being built, before path_ exists. The UTF-8
  // bytes are copied one by one, since std::u8string does not convert to std::string.
  static std::string absoluteUtf8(const std::filesystem::path& path) {
    if (path.empty()) return {};
    const std::u8string utf8 = std::filesystem::absolute(path).u8string();
    return std::string(utf8.begin(), utf8.end());
  }
  std::wstring path_;
};

class GpuUnavailableError : public DensificationError {
 public:
  // The base is initialised before the members, so the message reads `name` before it is moved
  // into name_.
  GpuUnavailableError(int32_t status, std::string name)
      : DensificationError(("No available GPU device could be obtained. Cuda runtime error: \"" + name + "\"").c_str()),
        status_(status),
        name_(std::move(name)) {}
  int32_t status() const { return status_; }

 private:
  int32_t status_;
  std::string name_;
};

namespace detail {
// Decimal megabytes with six decimals: 1500000 bytes give "1.500000". The largest uint64_t needs
// about 21 characters, so the buffer cannot be overrun.
inline std::string megabytes(uint64_t bytes) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", static_cast<double>(bytes) / 1e6);
  return text;
}
}  // namespace detail

// A memory budget that cannot hold the fixed buffers and the smallest cluster; the message gives
// the budget only.
class GPUMemoryError : public DensificationError {
 public:
  GPUMemoryError(uint64_t available, uint64_t fixed, uint64_t perCamera)
      : DensificationError(("Insufficient GPU memory requirement " + detail::megabytes(available) + "MB").c_str()),
        available_(available),
        fixed_(fixed),
        perCamera_(perCamera) {}
  uint64_t available() const { return available_; }
  uint64_t fixed() const { return fixed_; }

 private:
  uint64_t available_, fixed_, perCamera_;
};
// Not related to GPUMemoryError by type, so a handler for one does not catch the other; only
// DensificationError covers both.
class HostMemoryError : public DensificationError {
 public:
  HostMemoryError(uint64_t available, uint64_t fixed, uint64_t perCamera)
      : DensificationError(("Insufficient Host memory requirement " + detail::megabytes(available) + "MB").c_str()),
        available_(available),
        fixed_(fixed),
        perCamera_(perCamera) {}
  uint64_t available() const { return available_; }
  uint64_t fixed() const { return fixed_; }

 private:
  uint64_t available_, fixed_, perCamera_;
};
// Shares its text with HostMemoryAllocationError, so only the type tells a handler which memory
// ran out.
class GpuMemoryAllocationError : public DensificationError {
 public:
  GpuMemoryAllocationError() : DensificationError("Memory allocation error") {}
};
class HostMemoryAllocationError : public DensificationError {
 public:
  HostMemoryAllocationError() : DensificationError("Memory allocation error") {}
};

class ImageProviderError : public DensificationError {
 public:
  explicit ImageProviderError(uint64_t camera)
      : DensificationError(("Error reading image " + std::to_string(camera)).c_str()), camera_(camera) {}
  uint64_t camera() const { return camera_; }

 private:
  uint64_t camera_;
};

// Not an ImageProviderError: a handler for that type misses a wrong resolution.
class ImageProviderResolutionError : public DensificationError {
 public:
  ImageProviderResolutionError(uint64_t camera, uint64_t expectedHeight, uint64_t expectedWidth,
                               uint64_t height, uint64_t width)
      : ImageProviderResolutionError("image", camera, expectedHeight, expectedWidth, height, width) {}
  // Sizes go height first, then width, the expected pair before the delivered one. All four are
  // plain integers, so a swapped pair would compile and only show in the text.
  ImageProviderResolutionError(const std::string& kind, uint64_t camera, uint64_t expectedHeight,
                               uint64_t expectedWidth, uint64_t height, uint64_t width)
      : DensificationError(("Error reading " + kind + " " + std::to_string(camera) +
                            ": resolution does not match corresponding camera resolution: expected (" +
                            std::to_string(expectedHeight) + "," + std::to_string(expectedWidth) + ") vs actual (" +
                            std::to_string(height) + ", " + std::to_string(width) + ")")
                               .c_str()),
        camera_(camera),
        expected_{expectedHeight, expectedWidth},
        delivered_{height, width} {}
  uint64_t camera() const { return camera_; }

 private:
  uint64_t camera_;
  uint64_t expected_[2];
  uint64_t delivered_[2];
};
// Is also an ImageProviderResolutionError, so a handler for masks must come before the one for
// images or it is never reached.
class MaskProviderResolutionError : public ImageProviderResolutionError {
 public:
  MaskProviderResolutionError(uint64_t camera, uint64_t expectedHeight, uint64_t expectedWidth, uint64_t height,
                              uint64_t width)
      : ImageProviderResolutionError("mask", camera, expectedHeight, expectedWidth, height, width) {}
};

namespace detail {
// A raw block of the temporary point store could not be written or read.
class BlockIOError : public std::logic_error {
 public:
  explicit BlockIOError(const char* message) : std::logic_error(message) {}
};
}  // namespace detail

}  // namespace kwarel::densify
