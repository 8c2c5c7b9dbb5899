#pragma once

// Containers of tracks and control points, their stored forms, match counting and track subsets.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "kwarel_calibration_types/GaussNoise.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/PointTrack.h"

namespace kwarel::calibration {

class CameraImageVector;
class PointTrackControlVector;

inline constexpr int32_t kPointTrackVersion = 4;
inline constexpr int32_t kControlPointVersion = 4;

// Per image, the number of tracks shared with each other image.
using MatchCountMatrix = std::vector<std::map<int32_t, int32_t>>;

struct PointTrackStruct {
  PointTrackStruct() = default;
  explicit PointTrackStruct(std::size_t count) : observations(count) {}

  bool addObservation(const PointTrackObservationBase& core);
  bool hasObservationInImage(int32_t imageIndex) const;

  // Keep mark of track generation's filters (0 or 1); printed, never stored.
  uint8_t filter = 0;
  double weight = 0.0;
  std::vector<PointTrackObservationBase> observations;
};

bool findObservationOfImage(const PointTrackStruct& track, int32_t imageIndex, PointTrackObservationBase& out);
std::ostream& operator<<(std::ostream& stream, const PointTrackStruct& track);

class PointTrackStructVector : public std::vector<PointTrackStruct> {
 public:
  using std::vector<PointTrackStruct>::vector;
  // Count, then per structure its weight, observation count and compact cores. No version.
  WriteResult write(const std::string& path) const;
  void write(BinWriter& writer) const;
};

class PointTrackVector : public std::vector<PointTrack> {
 public:
  using std::vector<PointTrack>::vector;
  WriteResult write(const std::string& path) const;
  void write(BinWriter& writer) const;
  // Accepts version 4 only.
  void read(BinReader& reader);
  void countObservationsPerImage(std::vector<int32_t>& histogram) const;
  // Removes the image's observations from every track; tracks left with fewer than two go. Logs
  // "removeCameraFromTracks <before> -> <after>" at debug and returns the fraction of tracks
  // removed (0 for an empty container, never 0 / 0).
  double removeCameraFromTracks(int32_t image, const LoggerCallbacks& logger);
  // Removes every track whose observations all lie in one rig capture (an observation in a rig
  // secondary counts as one in its capture's reference image; the observations themselves keep
  // their images); a track without observations goes too. Logs "Remove tracks Rig <removed>
  // removed from <total>" at info.
  void removeTracksRig(const CameraImageVector& cameras, const LoggerCallbacks& logger);
  // The strategies' name for it.
  void removeRigTracks(const CameraImageVector& cameras, const LoggerCallbacks& logger) {
    removeTracksRig(cameras, logger);
  }
  // Adds the tracks' image-pair counts to the matrix (countMatches below).
  void computeNumberOfMatches(MatchCountMatrix& matrix, const LoggerCallbacks& logger) const;

  // Mean and covariance of the tracks with more than one observation, each weighted by its
  // observation count; logged at debug as "mean tracks: " and "covariance tracks: ".
  void computeTrackStatistics(Eigen::Vector3d& mean, Eigen::Matrix3d& covariance,
                              const LoggerCallbacks& logger) const;

  // Every track position p becomes transform.apply(p); observations, errors and flags stay.
  void applyRigidTransform(const RigidTransform& transform);
  // Writes "Apply rigid transform" on the debug channel (which must be set), moves the enabled
  // images and transforms the tracks.
  void applyRigidTransform(CameraImageVector& cameras, const RigidTransform& transform, const LoggerCallbacks& logger);
  // As above, then every control point's position.
  void applyRigidTransform(PointTrackControlVector& controls, CameraImageVector& cameras,
                           const RigidTransform& transform, const LoggerCallbacks& logger);

  // Merges the tracks that share a feature where the geometry allows it, empties duplicates and
  // contained tracks, and leaves every feature in at most one track (defined with the track
  // filters of the calibration steps, TrackFilters.h).
  void computeConsistentTracks(const CameraImageVector& cameras, double maxError, const LoggerCallbacks& logger);
};

namespace types {
struct ScaleConstraint;
struct OrientationConstraint;
}  // namespace types

class PointTrackControlVector {
 public:
  void write(BinWriter& writer) const;
  // Versions up to 4; below 4 the active flags are recomputed when images are given.
  void read(BinReader& reader, const CameraImageVector* images);
  void countObservationsPerImage(std::vector<int32_t>& histogram) const;
  std::size_t countValid() const;
  int64_t indexOfNumber(uint64_t number) const;
  // 1 when a scale constraint names two of these control points, plus 1 when an orientation
  // constraint does.
  int usableConstraintKinds(const std::vector<types::ScaleConstraint>& scales,
                            const std::vector<types::OrientationConstraint>& orientations) const;
  // Inlier weights of the ground control points from their normalised residuals.
  void computeNoiseDistribution(double outlierDensity, const LoggerCallbacks& logger);

  std::size_t size() const { return points.size(); }
  PointTrackControl& operator[](std::size_t i) { return points[i]; }
  const PointTrackControl& operator[](std::size_t i) const { return points[i]; }

  GaussNoiseDiagonal<> noise;
  std::vector<PointTrackControl> points;
};

void countMatches(const PointTrackStructVector& tracks, MatchCountMatrix& matrix, const LoggerCallbacks& logger);
void countMatches(const PointTrackVector& tracks, MatchCountMatrix& matrix, const LoggerCallbacks& logger);
inline void PointTrackVector::computeNumberOfMatches(MatchCountMatrix& matrix, const LoggerCallbacks& logger) const {
  countMatches(*this, matrix, logger);
}
void countMatchesByTrackLength(const PointTrackStructVector& tracks, MatchCountMatrix& matrix,
                               const LoggerCallbacks& logger);

// Moves the tracks with an observation in an image the predicate accepts out of the source (the
// order of both groups is not kept) and returns them.
PointTrackVector extractTracksInImages(PointTrackVector& tracks, std::function<bool(int32_t)> inImage);
// Appends the extracted tracks to the main ones, in their order, and empties them.
void mergeTracks(PointTrackVector& extracted, PointTrackVector& tracks);

// Moves the tracks seen by the images whose value exceeds the threshold out of the source for a
// local computation; destruction appends them back to the source.
class TrackSubset {
 public:
  TrackSubset(const std::vector<double>& perImageValues, double threshold, PointTrackVector& source,
              const LoggerCallbacks& logger);
  ~TrackSubset();
  TrackSubset(const TrackSubset&) = delete;
  TrackSubset& operator=(const TrackSubset&) = delete;

  PointTrackVector tracks;

 private:
  PointTrackVector& source;
  const LoggerCallbacks& logger;
};

}  // namespace kwarel::calibration
