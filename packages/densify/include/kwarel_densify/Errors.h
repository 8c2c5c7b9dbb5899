#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kwarel::densify {

// Base of the failures of densification that a caller may want to tell apart.
class DensificationError : public std::logic_error {
 public:
  explicit DensificationError(const char* message) : std::logic_error(message) {}
  explicit DensificationError(const std::string& message) : std::logic_error(message) {}
};

class UserCanceled : public DensificationError {
 public:
  UserCanceled() : DensificationError("Densification stopped on user request") {}
};

class IOError : public DensificationError {
 public:
  explicit IOError(const std::filesystem::path& path)
      : DensificationError("IO-error on file \"" + absoluteUtf8(path) + "\""), path_(path.wstring()) {}
  const std::wstring& path() const { return path_; }

 private:
  static std::string absoluteUtf8(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    const std::u8string text = (ec ? path : absolute).u8string();
    return std::string(text.begin(), text.end());
  }
  std::wstring path_;
};

namespace detail {
// A raw block of the temporary point store could not be written or read.
class BlockIOError : public std::logic_error {
 public:
  explicit BlockIOError(const char* message) : std::logic_error(message) {}
};
}  // namespace detail

}  // namespace kwarel::densify
