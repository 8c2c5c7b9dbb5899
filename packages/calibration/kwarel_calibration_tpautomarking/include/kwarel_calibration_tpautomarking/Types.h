#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "kwarel_calibration_types/CalibCamera.h"
#include "kwarel_calibration_types/CameraParameter.h"
#include "sys/Expected.h"

namespace kwarel::camera {
// The camera record under the name the automarking's callers use.
using CameraParameters = CameraParameter;
}  // namespace kwarel::camera

namespace kwarel::tpautomarking {

// The defaults are the values the incremental calibration passes.
struct Settings {
  int64_t windowSize = 50;  // window side at the working level
  int64_t pyramidLevel = 1;
  int64_t patchSize = 11;  // must be odd
  double nccRegularization = 0.015625;
  double minScore = 0.7;
  double maxViewAngle = 1.3962622222222223;  // 80 degrees with pi taken as 3.14159
  double maxShift = 16.0;
  double minProjectedArea = 3.0;  // working-level pixels squared
  bool refineMatches = true;
  float strongSegmentScore = 0.8F;
  float segmentScore = 0.4F;
  int64_t minJunctionDegree = 2;
  float junctionRadius = 20.0F;
  double minJunctionScore = 0.5;
  bool filterIsolatedMatches = false;
  bool forceJunctions = true;
  double junctionMaxShift = 2.0;
  double junctionMaxRotation = 0.1;
  double maxProjectionDrift = 20.0;
  bool preloadVisibleScenes = true;
  int32_t refinementMode = 1;
  bool skipAfterMisses = false;
};

using LogCallback = std::function<void(const std::string&)>;

struct ExecutionContext {
  LogCallback logDebug = [](const std::string&) {};
  LogCallback logInfo = [](const std::string&) {};
  LogCallback logWarning = [](const std::string&) {};
  LogCallback logError = [](const std::string&) {};
  std::function<bool()> cancelRequested = [] { return false; };
  std::function<void(int)> reportProgress = [](int) {};
};

// The four loggers travel together.
struct Loggers {
  LogCallback logDebug;
  LogCallback logInfo;
  LogCallback logWarning;
  LogCallback logError;

  static Loggers of(const ExecutionContext& context) {
    return {context.logDebug, context.logInfo, context.logWarning, context.logError};
  }
};

struct ImagePoint {
  uint64_t cameraIndex = 0;  // position in the camera list
  Eigen::Vector2d pixel = Eigen::Vector2d::Zero();
};

struct ImagePointWithSegments {
  uint64_t cameraIndex = 0;
  Eigen::Vector2d pixel = Eigen::Vector2d::Zero();
  // Far ends of the line segments meeting at the point; empty for plain matches.
  std::vector<Eigen::Vector2d> segments;
};

struct Mark {
  uint64_t cameraImageId = 0;
  Eigen::Vector2d pixel = Eigen::Vector2d::Zero();

  bool operator==(const Mark& other) const {
    return cameraImageId == other.cameraImageId && pixel.x() == other.pixel.x() && pixel.y() == other.pixel.y();
  }
};

// FNV-1a of a double's bytes, least significant first, with -0.0 taken as +0.0.
uint64_t fnv1a(double value);
uint64_t fnv1a(uint64_t value);
inline uint64_t hashCombine(uint64_t seed, uint64_t value) {
  return seed ^ (value + 0x9e3779b9ULL + (seed << 6) + (seed >> 2));
}

struct WorldPosHash {
  std::size_t operator()(const Eigen::Vector3d& point) const;
};

struct WorldPosEqual {
  bool operator()(const Eigen::Vector3d& a, const Eigen::Vector3d& b) const {
    return a.x() == b.x() && a.y() == b.y() && a.z() == b.z();
  }
};

struct MarkHash {
  std::size_t operator()(const Mark& mark) const;
};

// Line-segment graph of one image (junctions and scored segments of the line detector).
struct Junction {
  float x = 0.0F;
  float y = 0.0F;
  int32_t tag = 0;  // carried along unchanged
};

struct Segment {
  uint64_t junctionA = 0;
  uint64_t junctionB = 0;
  float score = 0.0F;
};

struct SegmentGraph {
  std::unordered_map<uint64_t, Junction> junctions;
  std::unordered_map<uint64_t, Segment> segments;
};

struct ImageRectUnNorm;

using TiePointObservations =
    std::unordered_multimap<Eigen::Vector3d, ImagePointWithSegments, WorldPosHash, WorldPosEqual>;
using TiePoints = std::unordered_map<uint32_t, TiePointObservations>;
using JunctionMap = std::unordered_map<uint64_t, std::vector<Eigen::Vector2d>>;
using JunctionMarkMap = std::unordered_map<Mark, std::vector<Eigen::Vector2d>, MarkHash>;
using SegmentGraphs = std::unordered_map<uint64_t, SegmentGraph>;
using WorldPointSet = std::unordered_set<Eigen::Vector3d, WorldPosHash, WorldPosEqual>;

using PixelImage = Eigen::Matrix<uint32_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using ByteImage = Eigen::Matrix<uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using PixelRect = std::pair<Eigen::Vector2i, Eigen::Vector2i>;  // begin, end (half-open)
using ImageProvider = std::function<void(uint64_t cameraIndex, const std::optional<PixelRect>& rect, PixelImage& out)>;

using Cameras = std::vector<camera::CameraParameters>;

// Descending by score; equal scores keep insertion order.
using ScoredObservations = std::multimap<double, ImagePointWithSegments, std::greater<double>>;
using ScoredImagePoints = std::multimap<double, ImagePoint, std::greater<double>>;
using MatchResults = std::unordered_map<uint32_t, ScoredObservations>;

// Reasons: 0 invalid input, 1 cancelled by the user, 2 a callback threw, 3 any other failure.
class EarlyExitState : public std::runtime_error {
  static constexpr int32_t kCallbackThrew = 2;

 public:
  EarlyExitState(int32_t reason, const std::string& message) : std::runtime_error(message), reason(reason) {}
  explicit EarlyExitState(std::exception_ptr callbackException)
      : std::runtime_error("caught exception from callback"), reason(kCallbackThrew), nested(std::move(callbackException)) {}

  int32_t reason;
  std::exception_ptr nested;
};

class UserCanceled : public std::runtime_error {
 public:
  UserCanceled() : std::runtime_error("interrupted by user request") {}
};

class ExceptionInCallback : public std::exception {
 public:
  explicit ExceptionInCallback(std::exception_ptr caught) : caught_(std::move(caught)) {}
  const char* what() const noexcept override { return "Exception thrown in a callback injected by the user"; }
  const std::exception_ptr& caught() const { return caught_; }

 private:
  std::exception_ptr caught_;
};

// Turns the exception in flight (call inside a catch block) into an early-exit result.
EarlyExitState captureCurrentException();

// Runs a body and turns any exception into an early-exit result.
template <typename T, typename Body>
sys::Expected<T, EarlyExitState> captureErrors(Body&& body) {
  try {
    return body();
  } catch (...) {
    return captureCurrentException();
  }
}

// Calls of the caller's callbacks: whatever escapes becomes ExceptionInCallback.
template <typename F, typename... Args>
decltype(auto) guardedCall(const F& callback, Args&&... args) {
  try {
    return callback(std::forward<Args>(args)...);
  } catch (...) {
    throw ExceptionInCallback(std::current_exception());
  }
}

using NewJunctionFilter = std::function<bool(const CalibCamera&, const Eigen::Vector2d&)>;

// True when the camera does not observe the tie point yet and has a junction strictly closer
// than the radius to the pixel. Keeps references to the map and the set.
const NewJunctionFilter generateCheckForNewJunctionsCbk(const JunctionMap& junctions,
                                                        const std::set<uint64_t>& alreadyObserving, float radius);
const NewJunctionFilter& acceptAllFilter();

// The points of a list strictly closer than the radius to q, in list order.
std::vector<Eigen::Vector2d> pointsWithinRadius(const Eigen::Vector2d& q, const std::vector<Eigen::Vector2d>& points,
                                                float radius);

}  // namespace kwarel::tpautomarking
