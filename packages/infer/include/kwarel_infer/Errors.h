/*
 * Exception types for inference, all rooted in BaseError and so in std::runtime_error, which lets
 * a handler catch one kind or the whole family.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace kwarel::infer {

class BaseError : public std::runtime_error {
public:
  explicit BaseError(const std::string& message) : std::runtime_error(message) {}
  // The debug text is kept apart from what(); with the other constructor it stays empty.
  BaseError(const std::string& message, std::string debugInfo)
      : std::runtime_error(message), debugInfo_(std::move(debugInfo)) {}
  const std::string& debugInfo() const noexcept { return debugInfo_; }

private:
  std::string debugInfo_;
};

class InvalidRequirement : public BaseError {
public:
  explicit InvalidRequirement(const std::string& message) : BaseError(message) {}
};

// A handler for this type also catches the loading and decryption errors below.
class InferenceSetupError : public BaseError {
public:
  using BaseError::BaseError;
};

class ModelLoadingError : public InferenceSetupError {
public:
  explicit ModelLoadingError(const std::string& message) : InferenceSetupError(message) {}
};

class ModelDecryptionError : public InferenceSetupError {
public:
  explicit ModelDecryptionError(const std::string& message) : InferenceSetupError(message) {}
};

// Sibling of InferenceSetupError, so a handler for setup errors does not catch it.
class InferenceError : public BaseError {
public:
  using BaseError::BaseError;
};

}  // namespace kwarel::infer
