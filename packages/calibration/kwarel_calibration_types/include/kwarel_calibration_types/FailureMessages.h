#pragma once

// Fixed failure texts of the calibration steps that catch exceptions, shared so that every
// handler uses the same words.

#include <cstddef>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration::failure {

inline std::string readCameraTracks(const std::string& what) { return "Unable to read camera tracks: " + what; }
inline std::string readCameraTracksInvalid(const std::string& what) {
  return "Unable to read camera tracks: invalid data " + what;
}
inline std::string workerStep(const std::string& step, const std::string& what) {
  return ">>>" + step + "<<< failed with error (" + what + ")!";
}
inline std::string workerLoop(const std::string& what) { return what.empty() ? "Exception in Worker" : what; }
inline std::string writeRelations(const std::string& path, const std::string& what, const std::string& systemError) {
  return "Unable to write " + path + ": " + what + ": " + systemError;
}

}  // namespace kwarel::calibration::failure
