#pragma once

// The calibration's message callbacks. An empty member makes its messages no-ops.

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace kwarel::calibration {

struct LoggerCallbacks {
  enum class ProgressStatus : int { Started = 1, Aborted = 2, Finished = 3, Failed = 5 };

  std::function<void(ProgressStatus)> progressStatus;
  std::function<void(int)> progress;
  std::function<void(const std::string&)> debug;    // level 10
  std::function<void(const std::string&)> error;    // level 40
  std::function<void(const std::string&)> info;     // level 20
  std::function<void(const std::string&)> verbose;  // level 15
  std::function<void(const std::string&)> trace;    // level 10
  std::function<void(const std::string&)> warning;  // level 30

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
  void reportStatus(ProgressStatus value) const {
    if (progressStatus) progressStatus(value);
  }
};

// Ends a calibration run on request; carries up to three texts that the entry copies out.
class AbortProcessing : public std::exception {
 public:
  AbortProcessing() = default;
  explicit AbortProcessing(std::optional<std::string> first, std::optional<std::string> second = {},
                           std::optional<std::string> third = {})
      : texts_{std::move(first), std::move(second), std::move(third)} {}
  const char* what() const noexcept override { return texts_[0] ? texts_[0]->c_str() : "Processing aborted"; }
  const std::optional<std::string>& text(int i) const { return texts_[i]; }

 private:
  std::optional<std::string> texts_[3];
};

// A calibration phase that failed; the text names the phase after a fixed prefix.
class FailedToCalibrateCameras : public std::runtime_error {
 public:
  explicit FailedToCalibrateCameras(const std::string& phase)
      : std::runtime_error("Failed to calibrate cameras: " + phase) {}
};

}  // namespace kwarel::calibration
