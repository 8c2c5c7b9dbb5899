#pragma once

// The images of a calibration: one record per image with its calibrated camera, what the
// capture device recorded and its state in the calibration; the vector carries the state
// shared by all images. An image's index in the vector identifies it everywhere.

#include <Eigen/Core>

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kwarel_calibration_ioutils/BinStreamer.h"
#include "kwarel_calibration_types/CalibCamera.h"
#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/CameraRig.h"
#include "kwarel_calibration_types/GaussNoise.h"
#include "kwarel_calibration_types/GeolocationBias.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel {
class RigidTransform;
}

namespace kwarel::calibration {

// Newest layout of the cameras work files.
inline constexpr int32_t kCameraImageVersion = 34;

// kwarel::calibration::OrientationPrior is the caller's input record (CalibrationRecords.h); the
// image's own prior of the same name lives in the namespace of this library, and the calibration
// steps know it as OpkPrior.
namespace types {

struct OrientationPrior {
  OrientationPrior() : OrientationPrior(0.0, 0.0, 0.0, Radians, false) {}
  explicit OrientationPrior(int32_t unit) : OrientationPrior(0.0, 0.0, 0.0, unit, false) {}
  // Angles are wrapped once into the unit's turn; accuracies default to 6, 4 and 6 degrees.
  OrientationPrior(double omega, double phi, double kappa, int32_t unit, bool valid);

  OrientationPrior convertedTo(int32_t unit) const;
  OrientationPrior withAccuracies(double sOmega, double sPhi, double sKappa, int32_t accuracyUnit) const;

  double omegaRadians() const { return convertAngle(omega, unit, Radians); }
  double phiRadians() const { return convertAngle(phi, unit, Radians); }
  double kappaRadians() const { return convertAngle(kappa, unit, Radians); }
  double omegaAccuracyRadians() const { return convertAngle(omegaAccuracy, unit, Radians); }
  double phiAccuracyRadians() const { return convertAngle(phiAccuracy, unit, Radians); }
  double kappaAccuracyRadians() const { return convertAngle(kappaAccuracy, unit, Radians); }

  double omega, phi, kappa;
  double omegaAccuracy, phiAccuracy, kappaAccuracy;
  int32_t unit;
  bool valid;
};

std::ostream& operator<<(std::ostream& stream, const OrientationPrior& prior);

}  // namespace types

using OpkPrior = types::OrientationPrior;

enum ImageStatus : int32_t { Disabled = 0, Enabled = 2 };

class CameraImage {
 public:
  // Reads one stored image record in the layout of reader.version.
  explicit CameraImage(BinReader& reader);
  CameraImage(std::string path, const CalibCamera& camera, double horizontalAccuracy, double verticalAccuracy,
              const OpkPrior& orientationPrior, double captureTime, bool enabled);
  CameraImage(const CameraImage& other);
  CameraImage(CameraImage&& other) noexcept = default;
  CameraImage& operator=(const CameraImage& other);
  CameraImage& operator=(CameraImage&& other) noexcept = default;
  virtual ~CameraImage() = default;

  void swap(CameraImage& other) noexcept;
  void write(BinWriter& writer) const;

  std::string fileName() const;
  uint64_t sensorId() const;
  // Writes the id into a clone of the shared internals, so other images keep theirs.
  void setSensorId(uint64_t id);
  std::string sensorName() const;
  std::string sensorDisplayName() const;
  Eigen::Vector3d cameraPosition() const;

  void setGeolocation(double x, double y, double z) { geolocation = Eigen::Vector3d(x, y, z); }
  void setBlockIndex(int32_t index) { blockIndex = index; }
  void setExcludedFromPairing(bool flag) { excludedFromPairing = flag; }
  void setRig(int32_t rig, int32_t rigCamera, int64_t referenceImage) {
    rigIndex = rig;
    rigCameraIndex = rigCamera;
    rigReferenceImage = referenceImage;
  }
  void setOrientationPrior(const OpkPrior& prior);
  // Moves the pose when the image is enabled; a disabled image keeps its old frame.
  void applyRigidTransform(const RigidTransform& transform);

  bool hasGeolocation() const {
    return std::abs(geolocation.x()) > 1e-8 || std::abs(geolocation.y()) > 1e-8;
  }
  bool isCalibratedAndEnabled() const { return calibrated && status == Enabled; }
  bool hasUsableGeolocation() const { return calibrated && hasGeolocation() && positionWeight > 0.1; }
  // The georeferencing's name for it: calibrated, geolocated and weighted above 0.1.
  bool isUsableGeotag() const { return hasUsableGeolocation(); }
  bool isRigSecondary() const { return rigIndex != -1 && rigCameraIndex != -1; }

  std::string path;
  std::shared_ptr<CalibCamera> camera;
  Eigen::Vector3d geolocation = Eigen::Vector3d::Zero();
  Eigen::Vector3d geolocationAccuracy = Eigen::Vector3d::Constant(5.0);
  double captureTime = 0.0;
  OpkPrior orientationPrior;
  int32_t status = Disabled;
  bool calibrated = false;
  double positionWeight = 1.0;
  double orientationWeight = 1.0;
  int32_t blockIndex = -1;
  int32_t rigIndex = -1;
  int32_t rigCameraIndex = -1;
  int64_t rigReferenceImage = -1;
  bool excludedFromPairing = false;
};

class PointTrack;
class PointTrackVector;

struct PathsAndImageIds {
  std::vector<std::string> paths;
  std::vector<uint64_t> imageIds;
};

class CameraImageVector {
 public:
  CameraImageVector() = default;

  // Reads a stored vector (every version up to 34); throws file_version_error for newer ones
  // and "file too small" for short data. Returns true.
  bool read(BinReader& reader);
  void write(BinWriter& writer) const;
  // Written to a temporary name and renamed into place; never throws for I/O failures.
  WriteResult writeFile(const std::string& path) const;
  // The calibration steps' name for it.
  WriteResult write(const std::string& path) const { return writeFile(path); }

  void clear() { images.clear(); }
  std::size_t size() const { return images.size(); }
  CameraImage& operator[](std::size_t i) { return images[i]; }
  const CameraImage& operator[](std::size_t i) const { return images[i]; }

  // Mean and covariance (divided by n) of the centres of the enabled images of the list (empty:
  // every image); logged at debug as "mean cameras: " and "covariance cameras: ". Without an
  // enabled image both are NaN.
  void computeCameraCentreStatistics(const std::vector<int32_t>& list, Eigen::Vector3d& mean,
                                     Eigen::Matrix3d& covariance, const LoggerCallbacks& logger) const;
  // Votes over the enabled images whether the scene looks upright: an image counts when, at unit
  // distance along the rays of its upper and lower centre pixels, the upper point is not below the
  // lower one (oblique scenes), or when the image's up and right directions turn counter-clockwise
  // seen from above (other scenes). True when at least half (integer division) count.
  bool isUpDirection(const LoggerCallbacks& logger, bool obliqueScene) const;
  // The similarity from the centres onto the usable geotags (at least three), re-estimated for
  // the camera-to-GPS offset when the block's bias carries one. Built with the georeferencing.
  bool calculateGeoRigidTransform(std::mt19937& generator, RigidTransform& transform,
                                  const LoggerCallbacks& logger) const;
  // Moves the listed images (empty: all; disabled images stay) and every track into the frame of
  // the enabled centres: centroid at the origin, principal axes (largest spread first) along x, y
  // and z by a proper rotation, root-mean-square distance targetSpread squared. Nothing changes
  // when the scale f = targetSpread^2 / spread is within tolerance of 1 (a negative tolerance
  // always applies); a transform that is not finite is skipped. With upCheck the scene is then
  // turned 180 degrees about x when isUpDirection says it is not upright.
  void normalizeSceneFrame(const std::vector<int32_t>& list, PointTrackVector& tracks, const LoggerCallbacks& logger,
                           double targetSpread, double tolerance, bool upCheck, bool obliqueScene);

  // Root-mean-square reprojection residual per image coordinate over the track's observations
  // in enabled images with status 2 and a weight of at least 0 into which its point projects (the
  // capture time solved for rolling shutters); not a number when none is counted. A track with
  // fewer than two observations is left unchanged.
  void computeTrackError(PointTrack& track) const;
  // Mean pixel residual length over the same images; an observation whose image does not see the
  // point gets weight 0, and only weights above 0.5 are counted. -1 with fewer than two
  // observations or none counted.
  void computeMeanTrackError(PointTrack& track) const;

  std::size_t countCalibrated() const;
  std::size_t countCalibratedEnabled() const;
  // The name by which the track selection counts the same images.
  std::size_t countEnabledCalibrated() const { return countCalibratedEnabled(); }
  // The calibration steps' name for it: enabled and with status 2.
  std::size_t countEnabledWithStatus2() const { return countCalibratedEnabled(); }
  std::size_t countCalibratedGeolocated() const;
  std::size_t countUsableGeolocated() const;
  std::size_t countEnabled() const;
  std::size_t countEnabledPrimary() const;
  std::size_t countEnabledRigSecondaries() const;
  std::size_t countGeolocated() const;
  // Usable geolocated images, counting stops at 3.
  std::size_t usableGeolocatedCount() const;
  std::vector<std::size_t> calibratedIndices() const;
  // The indices of the enabled images, ascending.
  std::vector<std::size_t> enabledIndices() const;
  bool hasRollingShutter() const;
  int64_t indexOfPath(const std::string& path) const;
  int32_t firstImageOfSensor(uint64_t id) const;
  std::vector<std::string> imagePaths() const;
  std::vector<uint64_t> imageIds() const;
  PathsAndImageIds pathsAndImageIds() const;
  // The feature matching step's name for it.
  PathsAndImageIds imagePathsAndIds() const { return pathsAndImageIds(); }
  std::vector<std::pair<std::string, uint64_t>> pathImageIdPairs() const;
  std::map<uint64_t, std::shared_ptr<const AbstractCamera>> internalsById() const;
  std::vector<std::shared_ptr<AbstractCamera>> uniqueSensorClones() const;
  std::map<uint64_t, std::pair<int64_t, int64_t>> imageSizeBySensor() const;
  std::string sensorLabel(std::size_t index) const;

  // All ones when there is no such image.
  uint64_t findRigImage(int64_t referenceImage, int32_t rigCameraIndex) const;
  std::vector<std::size_t> rigSecondaryIndices(int64_t referenceImage) const;
  bool sameRigCapture(std::size_t i, std::size_t j) const;
  RigPose rigSecondaryPose(std::size_t index) const;
  camera::CameraParameter cameraParameters(std::size_t index) const;

  void setRigRelativeRotation(std::size_t rig, std::size_t relative, const Rotation& rotation);
  void setRigRelativeRotationTranslation(std::size_t rig, std::size_t relative, const Rotation& rotation,
                                         const Eigen::Vector3d& translation);
  void setRigRelativeRotationAccuracy(std::size_t rig, std::size_t relative, const Eigen::Vector3d& accuracy);
  void setRigRelative(std::size_t rig, std::size_t relative, const Rotation& rotation,
                      const Eigen::Vector3d& translation, const Eigen::Vector3d& rotationAccuracy,
                      const Eigen::Vector3d& translationAccuracy);
  void assignRig(std::size_t rig, const CameraRig& rigDefinition);
  void excludeRigSecondaries(const std::map<uint64_t, RigSecondaryProcType>& processingTypes, double fraction);
  // The input conversion's name for it.
  void applyRigProcessingTypes(const std::map<uint64_t, RigSecondaryProcType>& processingTypes, double fraction) {
    excludeRigSecondaries(processingTypes, fraction);
  }
  // Thinning of the captures of the given rigs (mt19937 seeded with 4 on every call).
  void thinRigCaptures(const std::vector<int32_t>& rigIndices, int mode, double fraction);

  void setBias(const GeolocationBias& value) { bias = value; }
  bool computeGeolocationBias(int32_t type, const LoggerCallbacks& logger);
  // The control-point processing's name for it.
  bool computeBiasTransform(int32_t type, const LoggerCallbacks& logger) { return computeGeolocationBias(type, logger); }
  // The strategies' name for it (re-matching, block georeferencing).
  bool computeNoiseDistribution(int32_t type, const LoggerCallbacks& logger) {
    return computeGeolocationBias(type, logger);
  }

  const std::optional<double>& gpsCauchyLossScale() const { return gpsCauchyLossScale_; }
  const std::optional<double>& imuCauchyLossScale() const { return imuCauchyLossScale_; }
  void setGpsCauchyLossScale(double x);
  void setImuCauchyLossScale(double x);

  double medianCameraDistance(const std::unordered_map<std::size_t, double>& heights) const;
  // The pair selection's name for it.
  double medianSequentialCameraDistance(const std::unordered_map<std::size_t, double>& heights) const {
    return medianCameraDistance(heights);
  }

  std::vector<CameraImage> images;
  std::vector<CameraRig> rigs;
  double gpsBiasReference = 0.0;
  double gpsOutlierProbability = 0.0;
  GeolocationBias bias;
  Rotation imuRotation;
  double imuOutlierProbability = 1e-8;
  int32_t georeferenceStatus = 2;
  // Set when the block's photos found its geotags worse than they claim: they then only place,
  // turn and scale the block as a whole, and the block is carried onto them by a similarity.
  bool geotagsJudgedWorse = false;

 private:
  std::optional<double> gpsCauchyLossScale_;
  std::optional<double> imuCauchyLossScale_;
};

double geolocationDistance(const CameraImage& a, const CameraImage& b, double heightA, double heightB);
void extendBounds(const Eigen::Vector3d& point, Eigen::Vector3d& min, Eigen::Vector3d& max);

}  // namespace kwarel::calibration
