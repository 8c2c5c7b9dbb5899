#pragma once

// Tie-point tracks and control points with their observations, one per image.

#include <Eigen/Core>

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/GaussNoise.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

class CameraImageVector;

struct PointTrackObservationBase {
  Eigen::Vector2d pixel = Eigen::Vector2d(-1.0, -1.0);
  Eigen::Vector3d ray = Eigen::Vector3d::Zero();  // all zero: not computed
  double scale = 1.0;
  float depth = 0.0f;
  bool hasDepth = false;
  int32_t imageIndex = -1;
  int32_t featureId = -1;

  // Compact stored form: pixel, scale, image, feature, has-depth byte, depth when present
  // (33 or 37 bytes). The ray is not stored.
  void write(BinWriter& writer) const;
  void read(BinReader& reader);
};
static_assert(sizeof(PointTrackObservationBase) == 64, "observation core layout");

struct PointTrackObservation : PointTrackObservationBase {
  PointTrackObservation() = default;
  explicit PointTrackObservation(const PointTrackObservationBase& core) : PointTrackObservationBase(core) {}

  double reprojectionWeight = 1.0;
  double depthWeight = 1.0;

 private:
  friend class PointTrack;
  // Core record followed by the two weights; written and read as part of a track record.
  void writeFull(BinWriter& writer) const;
  void readFull(BinReader& reader);
};

// Smallest stored full observation: core without depth and the two weights.
inline constexpr uint64_t kMinimalObservationRecordBytes = 33 + 16;

std::ostream& operator<<(std::ostream& stream, const PointTrackObservationBase& observation);
std::ostream& operator<<(std::ostream& stream, const PointTrackObservation& observation);

class PointTrack {
 public:
  PointTrack() = default;
  explicit PointTrack(std::size_t count) : observations(count) {}
  PointTrack(const PointTrack&) = default;
  PointTrack(PointTrack&&) noexcept = default;
  PointTrack& operator=(const PointTrack&) = default;
  PointTrack& operator=(PointTrack&&) noexcept = default;
  virtual ~PointTrack() = default;

  bool addObservation(const PointTrackObservationBase& core);
  bool addFullObservation(const PointTrackObservation& observation);
  bool addFullObservationSorted(const PointTrackObservation& observation);
  void sortByImage();
  bool hasObservationInImage(int32_t imageIndex) const;
  bool findObservation(int32_t imageIndex, PointTrackObservation& out) const;
  // Both tracks sorted by image.
  bool containsImagesOf(const PointTrack& other) const;
  bool sameImages(const PointTrack& other) const;
  bool sameFeatureIds(const PointTrack& other) const;
  // Renumbers the images through newIndexOf (indexed by the old index). An observation whose
  // image has no new index (-1, or an old index outside the table) is dropped and logged, so
  // it never points at another image.
  void changeCamIndex(const std::vector<int32_t>& newIndexOf, const LoggerCallbacks& logger);
  void swap(PointTrack& other) noexcept;
  // Linear and weighted triangulation from the observations' rays; both are defined with the
  // track operations of the calibration processing library, which every caller links.
  bool compute3DPointLinear(const CameraImageVector& cameras, const LoggerCallbacks& callbacks,
                            bool skipLowWeights = false);
  bool refine3DPointWithWeights(const CameraImageVector& cameras, double costThreshold, bool resetWeights,
                                bool skipLowWeights, const LoggerCallbacks& callbacks);
  // The calibration strategies' name for the weighted triangulation.
  bool compute3DPointLinearWithWeights(const CameraImageVector& cameras, double costThreshold, bool resetWeights,
                                       bool skipLowWeights, const LoggerCallbacks& callbacks) {
    return refine3DPointWithWeights(cameras, costThreshold, resetWeights, skipLowWeights, callbacks);
  }
  static bool lessById(const PointTrack& a, const PointTrack& b) { return a.id < b.id; }

  // Position, colour placeholder, count and full observations.
  virtual void write(BinWriter& writer) const;
  virtual void read(BinReader& reader);

  Eigen::Vector3d position = Eigen::Vector3d::Zero();
  double error = 0.0;
  int32_t id = -1;
  std::vector<PointTrackObservation> observations;
  bool useInBundle = false;
};

std::ostream& operator<<(std::ostream& stream, const PointTrack& track);

class PointTrackControl : public PointTrack {
 public:
  PointTrackControl() = default;

  void setType(GCPType value) { type = value; }
  bool isGroundControlPoint() const { return static_cast<uint32_t>(type) <= 1; }
  bool isGeoreferencingPoint() const { return type == GCP3D || type == GCP2D || type == CheckPoint; }
  bool isMeasured() const { return measured; }
  bool isActiveOrMeasured() const { return active || measured; }

  std::size_t countCalibratedObservations(const CameraImageVector& images) const;
  void update(const CameraImageVector& images);
  // Robust linear triangulation of the observations; defined with the track operations of the
  // calibration processing library.
  bool compute3DPointLinearRobust(const CameraImageVector& cameras, const LoggerCallbacks& logger);
  // Re-places the point from its usable observations by the weighted track triangulation
  // (weights reset to 1) and re-weights them by the distribution; false with fewer than two
  // usable observations. Defined with the block merging that uses it, so only programs linking
  // the calibration's processing steps can call it.
  bool triangulateAndReweight(const CameraImageVector& cameras, const GaussNoise<double, 2>& distribution,
                              double tolerance, const LoggerCallbacks& logger);

  // The control record in the layout of reader.version (written as version 4). Mark scales
  // are clamped to [1, 100] after reading.
  void write(BinWriter& writer) const override;
  void read(BinReader& reader) override;

  double weight = 1.0;
  Eigen::Vector3d referencePosition = Eigen::Vector3d::Zero();
  Eigen::Vector3d measuredPosition = Eigen::Vector3d::Zero();
  Eigen::Vector3d auxiliaryPosition = Eigen::Vector3d::Zero();
  Eigen::Vector3d accuracy = Eigen::Vector3d::Constant(0.02);
  uint64_t number = 0;
  std::string label;
  GCPType type = GCP3D;
  bool active = false;
  bool measured = false;
};

// The tie point as a track of its marks (pixel, ray, scale, image, feature, weight) at its position.
PointTrack marksAsTrack(const ImageMarkSet& itp);
// Back from such a track, its observations in the order of the marks: the point and the weights.
void takePointAndWeights(ImageMarkSet& itp, const PointTrack& track);

}  // namespace kwarel::calibration
