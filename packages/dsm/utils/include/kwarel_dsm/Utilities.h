#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

#include "kwarel_model/LogLevel.h"

namespace kwarel::dsm {

// The thread count of a parallel operation: 0 asks for the OpenMP default. The choice is logged;
// a count above the hardware's is kept, with a warning.
uint64_t selectThreadCount(uint64_t requested, model::LogFunction log);
// The densification's name for it.
inline uint64_t resolveThreadCount(uint64_t requested, model::LogFunction log) {
  return selectThreadCount(requested, std::move(log));
}

// The text with every "%" replaced by a random lowercase hexadecimal digit.
std::string makeUniqueName(std::string pattern);
// The densification's name for it.
inline std::string uniquePathName(std::string pattern) { return makeUniqueName(std::move(pattern)); }

// A path whose file is deleted (errors ignored) when the holder goes away.
class TemporaryFilePath {
 public:
  explicit TemporaryFilePath(std::filesystem::path path) : path_(std::move(path)) {}
  TemporaryFilePath(const TemporaryFilePath&) = delete;
  TemporaryFilePath& operator=(const TemporaryFilePath&) = delete;
  TemporaryFilePath(TemporaryFilePath&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }
  TemporaryFilePath& operator=(TemporaryFilePath&& other) noexcept {
    if (this != &other) {
      TemporaryFilePath old(std::move(*this));
      path_ = std::move(other.path_);
      other.path_.clear();
    }
    return *this;
  }
  ~TemporaryFilePath();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The densification's name for it.
using TemporaryFile = TemporaryFilePath;

}  // namespace kwarel::dsm
