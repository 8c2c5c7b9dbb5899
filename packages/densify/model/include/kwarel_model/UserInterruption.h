#pragma once

#include <exception>

namespace kwarel::model {

// Thrown by long operations when their cancellation callback asks them to stop.
class UserInterruption : public std::exception {
 public:
  const char* what() const noexcept override { return "Processing canceled by the user"; }
};

}  // namespace kwarel::model
