/*
 * Moves camera images and their orientation priors in and out of a binary stream, and copies
 * images so that each has its own camera object. A prior carries its own angle unit, and
 * CameraImage converts a valid one to radians before storing it. The reading constructor branches
 * on reader.version, which must be set beforehand, while write emits just the newest layout, so
 * the two have to change together. Sensor queries and changes go through the camera pointer, which
 * must not be null there.
 */
#include "kwarel_calibration_types/CameraImage.h"

#include <ostream>

#include "kwarel_calibration_types/CameraStreamAdapters.h"
#include "sys/file/Path.h"

namespace kwarel::calibration {

namespace {
const double kDefaultAccuracyDegrees[3] = {6.0, 4.0, 6.0};
}

// Takes the angles as already expressed in unit u and wraps them, while the default accuracies
// start in degrees and are converted to u. With u = Radians the 6 degree omega accuracy becomes
// about 0.105.
types::OrientationPrior::OrientationPrior(double o, double p, double k, int32_t u, bool v)
    : omega(wrapAngle(o, u)),
      phi(wrapAngle(p, u)),
      kappa(wrapAngle(k, u)),
      omegaAccuracy(convertAngle(kDefaultAccuracyDegrees[0], Degrees, u)),
      phiAccuracy(convertAngle(kDefaultAccuracyDegrees[1], Degrees, u)),
      kappaAccuracy(convertAngle(kDefaultAccuracyDegrees[2], Degrees, u)),
      unit(u),
      valid(v) {}

OpkPrior types::OrientationPrior::convertedTo(int32_t to) const {
  OpkPrior copy = *this;
  // An invalid prior comes back in its old unit, so callers must look at the result's unit rather
  // than assume it equals the requested one.
  if (!copy.valid || copy.unit == to) return copy;
  copy.omega = wrapAngle(convertAngle(omega, unit, to), to);
  copy.phi = wrapAngle(convertAngle(phi, unit, to), to);
  copy.kappa = wrapAngle(convertAngle(kappa, unit, to), to);
  copy.omegaAccuracy = convertAngle(omegaAccuracy, unit, to);
  copy.phiAccuracy = convertAngle(phiAccuracy, unit, to);
  copy.kappaAccuracy = convertAngle(kappaAccuracy, unit, to);
  copy.unit = to;
  return copy;
}

OpkPrior types::OrientationPrior::withAccuracies(double sOmega, double sPhi, double sKappa,
                                                  int32_t accuracyUnit) const {
  OpkPrior copy = *this;
  // Accuracies arrive in accuracyUnit and are stored in the prior's own unit; the angles stay as
  // they are.
  copy.omegaAccuracy = convertAngle(sOmega, accuracyUnit, unit);
  copy.phiAccuracy = convertAngle(sPhi, accuracyUnit, unit);
  copy.kappaAccuracy = convertAngle(sKappa, accuracyUnit, unit);
  return copy;
}

std::ostream& types::operator<<(std::ostream& stream, const OrientationPrior& prior) {
  return stream << "OPK{" << prior.omega << ", " << prior.phi << ", " << prior.kappa << "}";
}

// ---------------------------------------------------------------------------------------------

CameraImage::CameraImage(std::string imagePath, const CalibCamera& cam, double horizontalAccuracy,
                         double verticalAccuracy, const OpkPrior& prior, double time, bool enabled)
    : path(std::move(imagePath)),
      camera(std::make_shared<CalibCamera>(cam)),
      geolocationAccuracy(horizontalAccuracy, horizontalAccuracy, verticalAccuracy),
      captureTime(time),
      orientationPrior(prior.convertedTo(Radians)),
      status(enabled ? Enabled : Disabled) {}

// Allocates a separate camera so that changing the copy's sensor id leaves the source alone; a
// null camera stays null. The fields are listed by hand, so a new one must be added here and in
// swap.
CameraImage::CameraImage(const CameraImage& other)
    : path(other.path),
      camera(other.camera ? std::make_shared<CalibCamera>(*other.camera) : nullptr),
      geolocation(other.geolocation),
      geolocationAccuracy(other.geolocationAccuracy),
      captureTime(other.captureTime),
      orientationPrior(other.orientationPrior),
      status(other.status),
      calibrated(other.calibrated),
      positionWeight(other.positionWeight),
      orientationWeight(other.orientationWeight),
      blockIndex(other.blockIndex),
      rigIndex(other.rigIndex),
      rigCameraIndex(other.rigCameraIndex),
      rigReferenceImage(other.rigReferenceImage),
      excludedFromPairing(other.excludedFromPairing) {}

CameraImage& CameraImage::operator=(const CameraImage& other) {
  // The copy is finished before anything is swapped, so an exception while copying leaves this
  // object unchanged, and self-assignment works.
  CameraImage copy(other);
  swap(copy);
  return *this;
}

// Assignment depends on this list: a field left out would keep its old value after a = b.
void CameraImage::swap(CameraImage& other) noexcept {
  using std::swap;
  swap(path, other.path);
  swap(camera, other.camera);
  swap(geolocation, other.geolocation);
  swap(geolocationAccuracy, other.geolocationAccuracy);
  swap(captureTime, other.captureTime);
  swap(orientationPrior, other.orientationPrior);
  swap(status, other.status);
  swap(calibrated, other.calibrated);
  swap(positionWeight, other.positionWeight);
  swap(orientationWeight, other.orientationWeight);
  swap(blockIndex, other.blockIndex);
  swap(rigIndex, other.rigIndex);
  swap(rigCameraIndex, other.rigCameraIndex);
  swap(rigReferenceImage, other.rigReferenceImage);
  swap(excludedFromPairing, other.excludedFromPairing);
}

CameraImage::CameraImage(BinReader& reader) {
  const int32_t v = reader.version;
  path = sys::file::toUtf8String(sys::file::toPath(sys::file::toUtf8String(sys::file::toPath(reader.readString()))));
  camera = std::make_shared<CalibCamera>(readCalibCamera(reader));
  reader.readDoubles(geolocation.data(), 3);
  // Three values from version 10, one value spread over the three axes for versions 5 to 9, and
  // 5.0 before that.
  if (v >= 10) {
    reader.readDoubles(geolocationAccuracy.data(), 3);
  } else if (v >= 5) {
    geolocationAccuracy.setConstant(reader.readDouble());
  } else {
    geolocationAccuracy.setConstant(5.0);
  }
  // Discarded fields still have to be consumed, or the reads that follow would start at the wrong
  // byte.
  if (v < 27) (void)reader.readByte();
  captureTime = v >= 23 ? reader.readDouble() : 0.0;
  double angles[3] = {0.0, 0.0, 0.0};
  bool valid = false;
  // Before version 6 the stream has no prior, which leaves zero angles marked invalid.
  if (v >= 6) {
    reader.readDoubles(angles, 3);
    if (v <= 26) (void)reader.readDouble();
    valid = reader.readBool();
  }
  // The constructor wraps the angles and fills in the default accuracies, which stay in force for
  // versions below 29.
  orientationPrior = OpkPrior(angles[0], angles[1], angles[2], Radians, valid);
  if (v >= 29) {
    double accuracies[3];
    reader.readDoubles(accuracies, 3);
    orientationPrior.omegaAccuracy = accuracies[0];
    orientationPrior.phiAccuracy = accuracies[1];
    orientationPrior.kappaAccuracy = accuracies[2];
  }
  blockIndex = v >= 24 ? reader.readInt32() : -1;
  if (v >= 7) {
    rigIndex = reader.readInt32();
    rigCameraIndex = reader.readInt32();
    rigReferenceImage = reader.readInt32();
  }
  excludedFromPairing = v >= 25 ? reader.readBool() : false;
  if (v >= 14) {
    status = reader.readInt32();
  } else {
    status = reader.readByte() != 0 ? Enabled : Disabled;
  }
  calibrated = reader.readBool();
  positionWeight = reader.readDouble();
  orientationWeight = v >= 34 ? reader.readDouble() : 1.0;
  (void)reader.readInt32();
}

void CameraImage::write(BinWriter& writer) const {
  writer.writeString(path);
  writeCalibCamera(*camera, writer);
  writer.writeDoubles(geolocation.data(), 3);
  writer.writeDoubles(geolocationAccuracy.data(), 3);
  writer.writeDouble(captureTime);
  // The stream carries no unit; the reader takes these values as radians.
  const double angles[3] = {orientationPrior.omegaRadians(), orientationPrior.phiRadians(),
                            orientationPrior.kappaRadians()};
  writer.writeDoubles(angles, 3);
  writer.writeBool(orientationPrior.valid);
  const double accuracies[3] = {orientationPrior.omegaAccuracyRadians(), orientationPrior.phiAccuracyRadians(),
                                orientationPrior.kappaAccuracyRadians()};
  writer.writeDoubles(accuracies, 3);
  writer.writeInt32(blockIndex);
  writer.writeInt32(rigIndex);
  writer.writeInt32(rigCameraIndex);
  // Keeps the low 32 bits, so -1 is stored as 0xFFFFFFFF and reads back as -1.
  writer.writeInt32(static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(rigReferenceImage))));
  writer.writeBool(excludedFromPairing);
  writer.writeInt32(status);
  writer.writeBool(calibrated);
  writer.writeDouble(positionWeight);
  writer.writeDouble(orientationWeight);
  // Fills the trailing int32 that the reader consumes and drops.
  writer.writeInt32(-1);
}

std::string CameraImage::fileName() const { return sys::file::filename(sys::file::toPath(path)); }

uint64_t CameraImage::sensorId() const { return camera->internals().id(); }

void CameraImage::setSensorId(uint64_t id) {
  // The internals may be shared through handles given out by internalsById, so the id is set on a
  // clone and other holders keep seeing the old one.
  std::shared_ptr<AbstractCamera> copy = camera->internals().clone();
  copy->setId(id);
  camera->setInternals(std::move(copy));
}

std::string CameraImage::sensorName() const { return camera->internals().secondName(); }
std::string CameraImage::sensorDisplayName() const { return camera->internals().displayName(); }
Eigen::Vector3d CameraImage::cameraPosition() const { return camera->externals().position(); }

// Accuracies are passed on in radians with their unit named, so they also come out right for an
// invalid prior, whose unit convertedTo leaves unchanged.
void CameraImage::setOrientationPrior(const OpkPrior& prior) {
  const OpkPrior radians = prior.convertedTo(Radians);
  orientationPrior = radians.withAccuracies(prior.omegaAccuracyRadians(), prior.phiAccuracyRadians(),
                                            prior.kappaAccuracyRadians(), Radians);
}

}  // namespace kwarel::calibration
