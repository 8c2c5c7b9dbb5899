#pragma once

// The calibration's message callbacks. Every member starts as a function that does nothing, so a
// default logger can be called on any member; a member set empty afterwards is skipped by log().

#include <functional>
#include <stdexcept>
#include <string>

namespace kwarel::calibration {

struct LoggerCallbacks {
  enum class ProgressStatus : int { Started = 1, Aborted = 2, Finished = 3, Failed = 5 };

  std::function<void(ProgressStatus)> progressStatus = [](ProgressStatus) {};
  std::function<void(int)> progress = [](int) {};
  std::function<void(const std::string&)> debug = [](const std::string&) {};    // level 10
  std::function<void(const std::string&)> error = [](const std::string&) {};    // level 40
  std::function<void(const std::string&)> info = [](const std::string&) {};     // level 20
  std::function<void(const std::string&)> verbose = [](const std::string&) {};  // level 15
  std::function<void(const std::string&)> trace = [](const std::string&) {};    // level 10
  std::function<void(const std::string&)> warning = [](const std::string&) {};  // level 30

  // Sends the text to the member of that level (10, 15, 20, 30, 40); other levels are dropped.
  void log(int level, const std::string& text) const {
    const std::function<void(const std::string&)>* sink = nullptr;
    switch (level) {
      case 10: sink = &debug; break;
      case 15: sink = &verbose; break;
      case 20: sink = &info; break;
      case 30: sink = &warning; break;
      case 40: sink = &error; break;
      default: return;
    }
    if (*sink) (*sink)(text);
  }
};

// Ends a calibration run on request; it carries no message of its own.
class AbortProcessing : public std::exception {
 public:
  AbortProcessing() = default;
  AbortProcessing(const AbortProcessing&) = default;
};

// A calibration phase that failed; the text names the phase after a fixed prefix.
class FailedToCalibrateCameras : public std::exception {
 public:
  explicit FailedToCalibrateCameras(const std::string& phase) : message("Failed to calibrate cameras: " + phase) {}
  const char* what() const noexcept override { return message.c_str(); }

  std::string message;
};

}  // namespace kwarel::calibration
