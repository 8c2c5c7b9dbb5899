#pragma once

// Fixed failure texts of the calibration steps that catch exceptions, shared so that every
// handler uses the same words, and the pair loop of the relation estimation.

#include <cstddef>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration::failure {

inline std::string controlPoint(const std::string& name, const std::string& what) {
  return "Control point '" + name + "': " + what;
}
inline std::string outOfMemoryInUncertainties(const std::string& what) {
  return "Ran out of memory trying to compute the calibration uncertainties: " + what;
}
inline std::string featureExtraction(const std::string& imagePath, const std::string& what) {
  return "Trying to extract features for " + imagePath + ": " + what;
}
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
inline std::string loadMatches(const std::string& path, const std::string& what) {
  return "Loading matches from '" + path + "' failed: " + what;
}
inline std::string cudaDescriptorFallback(const std::string& what) {
  return "CudaException catch : " + what + ". Falling back to CPU code.";
}
inline std::string cudaDetectorFallback(const std::string& what) {
  return "CudaException catch : " + what + ". Falling back to CPU.";
}
inline const char* noGpuResources() { return "No GPU resources. Falling back to CPU."; }
inline std::string computeDescriptors(const std::string& what) {
  return "Exception found trying to compute descriptors: " + what;
}
inline std::string detectKeypoints(const std::string& what) {
  return "Exception found trying to detect keypoints: " + what;
}
inline std::string selectKeypoints(const std::string& what) {
  return "Exception found trying to select keypoints: " + what;
}
inline std::string keypointsBody(const std::string& what) { return "Unable to read keypoints body: " + what; }
inline std::string keypointsHeader(const std::string& what) { return "Unable to read keypoints header: " + what; }
inline const char* unknownError() { return "Unknown error"; }
inline const char* rematchStep() { return "Rematch"; }

// Estimates a relation for every pair in order. A failing pair ends the loop (the relations
// found so far are kept by the caller) and is logged at level 30 with the pair, how many pairs
// succeeded and the failure text instead of being swallowed. Returns the number of pairs done.
template <class Estimate>
std::size_t estimateOverPairs(const std::vector<std::pair<std::size_t, std::size_t>>& pairs, Estimate estimate,
                              const LoggerCallbacks& logger) {
  std::size_t done = 0;
  for (const auto& pair : pairs) {
    try {
      estimate(pair.first, pair.second);
    } catch (const std::exception& e) {
      logger.log(30, "Relation estimation failed for images " + std::to_string(pair.first) + " and " +
                         std::to_string(pair.second) + " after " + std::to_string(done) + " of " +
                         std::to_string(pairs.size()) + " pairs: " + e.what());
      return done;
    }
    ++done;
  }
  return done;
}

}  // namespace kwarel::calibration::failure
