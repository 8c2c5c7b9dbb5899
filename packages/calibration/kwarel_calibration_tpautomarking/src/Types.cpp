/*
 * Supplies the hashing, error translation and junction filtering that the tie-point matching
 * shares. Each hash reduces its fields to eight-byte patterns, runs them through one byte loop and
 * folds the results together in order. Exceptions become an EarlyExitState with a reason number,
 * so that a caller can return an error instead of letting it escape. The filters are predicates on
 * a camera and a pixel; loadVisibleScene uses one to decide whether a point's windows are worth
 * loading.
 */
#include "kwarel_calibration_tpautomarking/Types.h"

#include <cstring>

namespace kwarel::tpautomarking {

namespace {

constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrime = 0x100000001b3ULL;

uint64_t fnvBytes(uint64_t bits) {
  uint64_t hash = kFnvOffset;
  for (int i = 0; i < 8; ++i) {
    hash ^= (bits >> (8 * i)) & 0xffU;
    hash *= kFnvPrime;
  }
  return hash;
}

}  // namespace

uint64_t fnv1a(double value) {
  if (value == 0.0) value = 0.0;  // -0.0 hashes like +0.0
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return fnvBytes(bits);
}

uint64_t fnv1a(uint64_t value) { return fnvBytes(value); }

std::size_t WorldPosHash::operator()(const Eigen::Vector3d& point) const {
  uint64_t seed = 0;
  for (int i = 0; i < 3; ++i) seed = hashCombine(seed, fnv1a(point[i]));
  return seed;
}

std::size_t MarkHash::operator()(const Mark& mark) const {
  uint64_t seed = fnv1a(mark.cameraImageId) + 0x9e3779b9ULL;
  seed = hashCombine(seed, fnv1a(mark.pixel.x()));
  seed = hashCombine(seed, fnv1a(mark.pixel.y()));
  return seed;
}

namespace {

// The early-exit reasons this handler gives (2, a callback's exception, has its own constructor).
constexpr int32_t kInvalidInput = 0;
constexpr int32_t kCanceled = 1;
constexpr int32_t kOtherFailure = 3;

}  // namespace

// Call this only while an exception is being handled: the bare throw re-raises it, and with none
// in flight it ends the program through std::terminate. Handlers are tried from top to bottom, so
// std::invalid_argument has to stand before its base std::exception, or bad input would be
// reported as reason 3 instead of 0.
EarlyExitState captureCurrentException() {
  try {
    throw;
  } catch (const EarlyExitState& e) {
    // An early exit that a worker captured already is handed on as it is: taken as "any other
    // failure" it would report a cancellation or a callback's error as reason 3.
    return e;
  } catch (const std::invalid_argument& e) {
    return EarlyExitState(kInvalidInput, e.what());
  } catch (const ExceptionInCallback& e) {
    return EarlyExitState(e.caught());
  } catch (const UserCanceled&) {
    return EarlyExitState(kCanceled, "");
  } catch (const std::exception& e) {
    return EarlyExitState(kOtherFailure, e.what());
  } catch (...) {
    return EarlyExitState(kOtherFailure, "");
  }
}

std::vector<Eigen::Vector2d> pointsWithinRadius(const Eigen::Vector2d& q, const std::vector<Eigen::Vector2d>& points,
                                                float radius) {
  std::vector<Eigen::Vector2d> within;
  const double r = static_cast<double>(radius);
  for (const Eigen::Vector2d& p : points) {
    // Strictly less: a point at exactly the radius is left out, and a radius of 0 finds nothing.
    if ((p - q).norm() < r) within.push_back(p);
  }
  return within;
}

// The filter keeps references to both containers, so they must outlive it; radius is copied. Both
// are searched by image id, not by camera index.
const NewJunctionFilter generateCheckForNewJunctionsCbk(const JunctionMap& junctions,
                                                        const std::set<uint64_t>& alreadyObserving, float radius) {
  return [&junctions, &alreadyObserving, radius](const CalibCamera& camera, const Eigen::Vector2d& pixel) {
    const uint64_t id = camera.imageId();
    if (alreadyObserving.count(id) != 0) return false;
    const auto found = junctions.find(id);
    if (found == junctions.end()) return false;
    const double r = static_cast<double>(radius);
    for (const Eigen::Vector2d& junction : found->second) {
      if ((junction - pixel).norm() < r) return true;
    }
    return false;
  };
}

const NewJunctionFilter& acceptAllFilter() {
  static const NewJunctionFilter filter = [](const CalibCamera&, const Eigen::Vector2d&) { return true; };
  return filter;
}

}  // namespace kwarel::tpautomarking
