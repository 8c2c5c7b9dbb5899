/*
 * Models a camera pose that changes while the image rows are read out, with row time t running
 * from -1 on the first row to 1 on the last. The linear model moves the centre by t times a half
 * displacement; the IMU model also applies a rotation integrated from sampled rates. Projection
 * selects nine pose values (angles, centre, half displacement) and passes them with the rotation
 * increment to detail::transformPoint. The capture time solvers look for the t at which a point
 * falls on the row being read. hasMotion_ depends on parameters_[6] to [8] and must be refreshed
 * when they change.
 */
#include "kwarel_calibration_types/RollingShutter.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "PoseMath.h"
#include "kwarel_calibration_types/AbstractCamera.h"

namespace kwarel {

namespace {

// Row 0 maps to -1 and row height - 1 to 1: with height 1001, row 750 gives 2 * 750 / 1000 - 1 =
// 0.5. Rows outside the image give times outside that range. The height must exceed 1, since
// height - 1 is the divisor.
double rowTime(double row, int height) { return 2.0 * row / (height - 1) - 1.0; }

// Pixel of a camera point; false when the internals cannot image it.
bool cameraPointPixel(const AbstractCamera& internals, const Eigen::Vector3d& cameraPoint, Eigen::Vector2d& pixel) {
  Eigen::Vector2d normalised;
  if (!internals.cameraToNormalised(cameraPoint, normalised)) return false;
  internals.normalisedToPixel(normalised, pixel);
  return true;
}

// A camera point of X at row time t through the camera's own pose, or through the pose it takes
// in the rig when one is given, with the increment applied last.
void rigCameraPoint(const double* parameters, const double* override, OptimExtType which, const double* rigPose,
                    int rigKind, const Eigen::Matrix3d& increment, const Eigen::Vector3d& X, double t,
                    Jacobian3xN* dParams, Jacobian3xN* dRig, Eigen::Matrix3d* dPoint, Eigen::Vector3d& camPoint) {
  // The rig pose has to be derived before selectPose runs, because the override then replaces
  // values of the rig pose and not of the camera's own pose. Without a rig pose this array stays
  // unset and is not read.
  double rig[9];
  double p[9];
  if (rigPose != nullptr) detail::deriveRigPose(parameters, 9, rigPose, rig);
  detail::selectPose(rigPose != nullptr ? rig : parameters, 9, override, which, p);
  detail::transformPoint(p, 9, which, rigPose, rigKind, increment, X, t, dParams, dRig, dPoint, camPoint);
}

}  // namespace

RollingShutterLinear::RollingShutterLinear() : RollingShutterLinear(ShutterModel::RollingShutterLinear) {}

RollingShutterLinear::RollingShutterLinear(ShutterModel model) : CameraExternals(model) { hasMotion_ = false; }

std::unique_ptr<CameraExternals> RollingShutterLinear::clone() const {
  return std::make_unique<RollingShutterLinear>(*this);
}

// The ids are listed in the order of the parameter array (angles, centre, half displacement),
// which is why 20 to 22 come before 17 to 19.
std::vector<int> RollingShutterLinear::parameterIds(OptimExtType which) const {
  switch (which) {
    case OptimExtType::Orientation: return {20, 21, 22};
    case OptimExtType::Position: return {17, 18, 19};
    case OptimExtType::PositionAndOrientation: return {20, 21, 22, 17, 18, 19};
    case OptimExtType::All: return {20, 21, 22, 17, 18, 19, 23, 24, 25};
    default: return {};
  }
}

// The centre is C - D at t = -1, C at t = 0 and C + D at t = 1, so the whole readout covers 2 * D.
Eigen::Vector3d RollingShutterLinear::positionAt(double t) const {
  return Eigen::Vector3d(parameters_[3], parameters_[4], parameters_[5]) + t * halfDisplacement();
}

Eigen::Vector3d RollingShutterLinear::readoutDisplacement() const { return 2.0 * halfDisplacement(); }

bool RollingShutterLinear::poseAt(double t, Eigen::Vector3d& position, Rotation& rotation, bool ignoreMotion) const {
  position = (ignoreMotion || !hasMotion_) ? position_ : positionAt(t);
  rotation = rotation_;
  return true;
}

void RollingShutterLinear::updateMotion() {
  // A NaN component counts as motion.
  hasMotion_ = !(parameters_[6] == 0.0 && parameters_[7] == 0.0 && parameters_[8] == 0.0);
}

// The flag is computed from parameters_, so it can only be refreshed after the base class has
// stored the new values.
void RollingShutterLinear::setParameters(const double* values, OptimExtType which, bool updatePose) {
  CameraExternals::setParameters(values, which, updatePose);
  updateMotion();
}

// The end point C + D must be transformed before the base class call, which changes position_.
// Taking the difference of the two moved points cancels the translation: a transform with scale 2
// and no rotation turns D = (1, 0, 0) into (2, 0, 0).
void RollingShutterLinear::applyTransform(const RigidTransform& transform) {
  const Eigen::Vector3d end = transform.apply(position_ + halfDisplacement());
  CameraExternals::applyTransform(transform);
  const Eigen::Vector3d d = end - position_;
  parameters_[6] = d.x();
  parameters_[7] = d.y();
  parameters_[8] = d.z();
  updateMotion();
}

// Fixed-point iteration started from both ends of the readout. Each round projects X with the
// centre at the two current times and turns the resulting rows into the next two times, so a
// solution is a time that reproduces itself. Fails as soon as the internals cannot image the
// point.
bool RollingShutterLinear::solveCaptureTime(const AbstractCamera& internals, const Eigen::Vector3d& X,
                                            double& t) const {
  const Eigen::Matrix3d a = rotation_.matrix().transpose();
  const int h = internals.height();
  double ta = 1.0;
  double tb = -1.0;
  for (int iteration = 0; iteration < 10; ++iteration) {
    Eigen::Vector2d pixelB, pixelA;
    if (!cameraPointPixel(internals, a * (X - positionAt(tb)), pixelB)) return false;
    if (!cameraPointPixel(internals, a * (X - positionAt(ta)), pixelA)) return false;
    tb = rowTime(pixelB.y(), h);
    ta = rowTime(pixelA.y(), h);
    if (std::abs(pixelB.y() - pixelA.y()) < 1e-5) break;
  }
  // After at most ten rounds the two estimates must agree within 0.1, a twentieth of the readout;
  // their mean is the result. It is not clamped, so a point imaged above or below the frame can
  // give a time outside [-1, 1].
  if (std::abs(ta - tb) > 0.1) return false;
  t = (ta + tb) * 0.5;
  return true;
}

// A camera point q seen at time t lies at q + w in the reference camera, where w is the
// displacement t * D turned into camera axes. A ray has no depth, so the point is assumed to lie
// kTransferDepth along it. A zero sum is returned without normalising.
void RollingShutterLinear::rayToReference(Eigen::Vector3d& ray, double t) const {
  const Eigen::Vector3d w = rotation_.matrix().transpose() * (t * halfDisplacement());
  const Eigen::Vector3d sum = kTransferDepth * ray + w;
  ray = sum.squaredNorm() > 0.0 ? Eigen::Vector3d(sum.normalized()) : sum;
}

// Same parallax as rayToReference with the opposite sign. The depth is assumed anew along the
// incoming ray, so a round trip through both methods is in general approximate.
void RollingShutterLinear::rayFromReference(Eigen::Vector3d& ray, double t) const {
  const Eigen::Vector3d w = rotation_.matrix().transpose() * (t * halfDisplacement());
  const Eigen::Vector3d sum = kTransferDepth * ray - w;
  ray = sum.squaredNorm() > 0.0 ? Eigen::Vector3d(sum.normalized()) : sum;
}

// Here the assumed depth is along the z axis and not along the ray. If w = (0.1 * kTransferDepth,
// 0, 0), a point with x = 0.2 moves to 0.3, and pointFromReference brings it back to 0.2; with a
// non-zero w.z() the round trip is approximate. A vanishing denominator leaves p unchanged.
void RollingShutterLinear::pointToReference(Eigen::Vector2d& p, double t) const {
  const Eigen::Vector3d w = rotation_.matrix().transpose() * (t * halfDisplacement());
  const double den = kTransferDepth + w.z();
  if (std::abs(den) > 1e-16) {
    p = Eigen::Vector2d((kTransferDepth * p.x() + w.x()) / den, (kTransferDepth * p.y() + w.y()) / den);
  }
}

void RollingShutterLinear::pointFromReference(Eigen::Vector2d& p, double t) const {
  const Eigen::Vector3d w = rotation_.matrix().transpose() * (t * halfDisplacement());
  const double den = kTransferDepth - w.z();
  if (std::abs(den) > 1e-16) {
    p = Eigen::Vector2d((kTransferDepth * p.x() - w.x()) / den, (kTransferDepth * p.y() - w.y()) / den);
  }
}

void RollingShutterLinear::projectNormalized(const Eigen::VectorXd*, OptimExtType, const Eigen::Vector3d&, double,
                                             Jacobian2xN*, Jacobian2x3*, Eigen::Vector3d&) const {
  throw std::runtime_error("Not implemented");
}

void RollingShutterLinear::worldToCamera(const double* override, OptimExtType which, const Eigen::Vector3d& X,
                                         double t, Jacobian3xN* dParams, Eigen::Matrix3d* worldToCameraOut,
                                         Eigen::Vector3d& camPoint) const {
  double p[9];
  detail::selectPose(parameters_, 9, override, which, p);
  // The null rig pose and the identity increment mean that the selected pose and its displacement
  // at t alone determine the camera point.
  detail::transformPoint(p, 9, which, nullptr, 0, Eigen::Matrix3d::Identity(), X, t, dParams, nullptr,
                         worldToCameraOut, camPoint);
}

void RollingShutterLinear::worldToCameraInRig(const double* override, OptimExtType which, const double* rigPose,
                                              int rigKind, const Eigen::Vector3d& X, double t, Jacobian3xN* dParams,
                                              Jacobian3xN* dRig, Eigen::Matrix3d* dPoint,
                                              Eigen::Vector3d& camPoint) const {
  rigCameraPoint(parameters_, override, which, rigPose, rigKind, Eigen::Matrix3d::Identity(), X, t, dParams, dRig,
                 dPoint, camPoint);
}

void RollingShutterLinear::print(std::ostream& stream) const {
  CameraExternals::print(stream);
  stream << "\nrolling shutter half displacement: " << parameters_[6] << " " << parameters_[7] << " "
         << parameters_[8];
}

// ---------------------------------------------------------------------------------------------

namespace {

// Multiplying this matrix by v gives the cross product of a and v.
Eigen::Matrix3d crossMatrix(const Eigen::Vector3d& a) {
  Eigen::Matrix3d m;
  m << 0, -a.z(), a.y(), a.z(), 0, -a.x(), -a.y(), a.x(), 0;
  return m;
}

Rotation fromWorldToCamera(const Eigen::Matrix3d& a) { return Rotation(Eigen::Matrix3d(a.transpose())); }

}  // namespace

// World-to-camera rotation for the fraction x of sample i, i.e. the transpose of the turn by
// rates[i] * x * sampleTime. A negative x runs the sample backwards. Indices past the list
// contribute no rotation.
Eigen::Matrix3d ImuRotationModel::incrementMatrix(uint64_t i, double x) const {
  if (i >= rates.size()) return Eigen::Matrix3d::Identity();
  const Eigen::Vector3d theta = rates[i] * (x * sampleTime);
  const double angle = theta.norm();
  // With a rate of norm 2 and a sample time of 0.005, a whole sample turns by 0.01 and takes this
  // branch, which also covers a zero angle that could not be divided by below.
  if (angle < 0.02) {
    // First order; kept as Rotation through setProperMatrix (never negated here: det > 0).
    return Eigen::Matrix3d::Identity() - crossMatrix(theta);
  }
  const Eigen::Vector3d n = theta / angle;
  return std::cos(angle) * Eigen::Matrix3d::Identity() - std::sin(angle) * crossMatrix(n) +
         (1.0 - std::cos(angle)) * n * n.transpose();
}

// The same increment as incrementMatrix but transposed, because Rotation stores camera-to-world
// matrices; hence the plus sign in the first-order branch.
Rotation ImuRotationModel::increment(uint64_t i, double x) const {
  Rotation r;
  if (i >= rates.size()) return r;
  const Eigen::Vector3d theta = rates[i] * (x * sampleTime);
  if (theta.norm() < 0.02) {
    r.setProperMatrix(Eigen::Matrix3d::Identity() + crossMatrix(theta));
  } else {
    r.fromMatrix(incrementMatrix(i, x).transpose());
  }
  return r;
}

// Accumulates the world-to-camera increments between the reference position (referenceSample,
// referenceFraction) and fraction f of sample k, giving the identity at the reference itself.
// Without boundary rotations the samples in between are multiplied up one by one; with them, one
// stored rotation and one partial increment are enough.
Eigen::Matrix3d ImuRotationModel::matrixAtSample(uint64_t k, double f) const {
  const uint64_t n = rates.size();
  const uint64_t r = referenceSample;
  const double fr = referenceFraction;
  if (boundaryRotations.empty()) {
    if (k == r) return incrementMatrix(r, f - fr);
    Eigen::Matrix3d m;
    if (k > r) {
      // Starts with the rest of the reference sample. For r = 2, fr = 0.25, k = 4 and f = 0.5 the
      // product is sample 2 by 0.75, sample 3 by 1 and sample 4 by 0.5. For k at or past the end
      // of the list, f is ignored.
      m = incrementMatrix(r, 1.0 - fr);
      const uint64_t last = std::min(k, n);
      for (uint64_t j = r + 1; j < last; ++j) m = m * incrementMatrix(j, 1.0);
      if (k < n) m = m * incrementMatrix(k, f);
      return m;
    }
    m = incrementMatrix(r, -fr);
    for (uint64_t i = k + 1; i < r; ++i) m = m * incrementMatrix(i, -1.0);
    return m * incrementMatrix(k, f - 1.0);
  }
  const auto boundary = [this](uint64_t j) -> Eigen::Matrix3d {
    // A list shorter than promised gives the identity rather than reading past its end.
    if (j >= boundaryRotations.size()) return Eigen::Matrix3d::Identity();
    return boundaryRotations[j].matrix().transpose();
  };
  // Entry j is the rotation at the start of sample j before the reference, but at its end from the
  // reference on. With r = 5, k = 2 uses entry 3 and goes back from there, k = 4 uses
  // referenceBoundaryRotation, and k = 7 uses entry 6 and goes forward.
  if (k + 1 < r) return boundary(k + 1) * incrementMatrix(k, f - 1.0);
  if (k + 1 == r) return referenceBoundaryRotation.matrix().transpose() * incrementMatrix(k, f - 1.0);
  if (k == r) return incrementMatrix(r, f - fr);
  if (k < n) return boundary(k - 1) * incrementMatrix(k, f);
  return n > 0 ? boundary(n - 1) : Eigen::Matrix3d::Identity();
}

Rotation ImuRotationModel::rotationAtSample(uint64_t k, double f) const {
  return fromWorldToCamera(matrixAtSample(k, f));
}

Eigen::Matrix3d ImuRotationModel::matrixAt(double t) const {
  if (rates.empty()) return Eigen::Matrix3d::Identity();
  const auto [k, f] = samplePosition(t);
  return matrixAtSample(k, f);
}

Rotation ImuRotationModel::rotationAt(double t) const {
  if (rates.empty()) return Rotation();
  return fromWorldToCamera(matrixAt(t));
}

// Splits the position of row time t in the sample list into an index and a fraction. With readout
// time 0.02, offset 0 and sample time 0.005, t = 0.25 gives s = 0.0125 / 0.005 = 2.5, hence {2,
// 0.5}. The index is not limited to the list, and a position before the first sample gives index 0
// with a negative fraction.
std::pair<uint64_t, double> ImuRotationModel::samplePosition(double t) const {
  if (!(std::abs(sampleTime) > 1e-16)) return {0, 0.0};
  const double s = ((t + 1.0) * readoutTime * 0.5 + offset) / sampleTime;
  // Cut toward zero; positions at or before -1 have no defined interval and use interval 0.
  const double whole = std::trunc(s);
  const uint64_t k = whole > 0.0 ? static_cast<uint64_t>(whole) : 0;
  return {k, s - static_cast<double>(k)};
}

uint64_t ImuRotationModel::sampleIndex(double t) const { return samplePosition(t).first; }

// Inverse of samplePosition: with the same numbers, sample 2 and fraction 0.5 give 2 * 0.0125 /
// 0.02 - 1 = 0.25. Needs a non-zero readoutTime.
double ImuRotationModel::timeOfSample(uint64_t k, double f) const {
  return 2.0 * ((static_cast<double>(k) + f) * sampleTime - offset) / readoutTime - 1.0;
}

// Inverse of rowTime; the row is fractional and may lie outside the image.
double ImuRotationModel::rowOfTime(const AbstractCamera& internals, double t) const {
  return (internals.height() - 1) * (t + 1.0) * 0.5;
}

bool ImuRotationModel::isEqual(const ImuRotationModel& other) const {
  // The negated comparisons make a NaN count as different.
  if (!(std::abs(readoutTime - other.readoutTime) < 1e-6) || !(std::abs(offset - other.offset) < 1e-6) ||
      !(std::abs(sampleTime - other.sampleTime) < 1e-6))
    return false;
  if (rates.size() != other.rates.size()) return false;
  // Square of the relative tolerance 2^-52, since squared norms are compared below; scaling by the
  // smaller norm keeps the test symmetric.
  const double eps2 = std::ldexp(1.0, -104);
  for (std::size_t i = 0; i < rates.size(); ++i) {
    if ((rates[i] - other.rates[i]).squaredNorm() >
        eps2 * std::min(rates[i].squaredNorm(), other.rates[i].squaredNorm()))
      return false;
  }
  return true;
}

RollingShutterLinearIMU::RollingShutterLinearIMU() : RollingShutterLinear(ShutterModel::RollingShutterLinearIMU) {}

std::unique_ptr<CameraExternals> RollingShutterLinearIMU::clone() const {
  return std::make_unique<RollingShutterLinearIMU>(*this);
}

void RollingShutterLinearIMU::worldToCameraInRig(const double* override, OptimExtType which, const double* rigPose,
                                                 int rigKind, const Eigen::Vector3d& X, double t, Jacobian3xN* dParams,
                                                 Jacobian3xN* dRig, Eigen::Matrix3d* dPoint,
                                                 Eigen::Vector3d& camPoint) const {
  rigCameraPoint(parameters_, override, which, rigPose, rigKind, imu.matrixAt(t), X, t, dParams, dRig, dPoint,
                 camPoint);
}

void RollingShutterLinearIMU::worldToCamera(const double* override, OptimExtType which, const Eigen::Vector3d& X,
                                            double t, Jacobian3xN* dParams, Eigen::Matrix3d* worldToCameraOut,
                                            Eigen::Vector3d& camPoint) const {
  double p[9];
  detail::selectPose(parameters_, 9, override, which, p);
  detail::transformPoint(p, 9, which, nullptr, 0, imu.matrixAt(t), X, t, dParams, nullptr, worldToCameraOut,
                         camPoint);
}

bool RollingShutterLinearIMU::poseAt(double t, Eigen::Vector3d& position, Rotation& rotation,
                                     bool ignoreMotion) const {
  if (ignoreMotion || !hasMotion_) {
    position = position_;
    rotation = rotation_;
    return true;
  }
  position = positionAt(t);
  // The increment acts after the reference world-to-camera rotation, so it is multiplied from the
  // left before converting back to camera-to-world.
  rotation = fromWorldToCamera(imu.matrixAt(t) * rotation_.matrix().transpose());
  return true;
}

// Undoes the increment first and then adds the displacement, the reverse of pointFromReference,
// which subtracts it and then rotates. Both assume the point at depth 80, and both leave p
// unchanged when the resulting z vanishes.
void RollingShutterLinearIMU::pointToReference(Eigen::Vector2d& p, double t) const {
  const Eigen::Matrix3d a = rotation_.matrix().transpose();
  const Eigen::Vector3d x = imu.matrixAt(t).transpose() * Eigen::Vector3d(80.0 * p.x(), 80.0 * p.y(), 80.0) +
                            a * (t * halfDisplacement());
  if (std::abs(x.z()) > 1e-16) p = Eigen::Vector2d(x.x() / x.z(), x.y() / x.z());
}

void RollingShutterLinearIMU::pointFromReference(Eigen::Vector2d& p, double t) const {
  const Eigen::Matrix3d a = rotation_.matrix().transpose();
  const Eigen::Vector3d x =
      imu.matrixAt(t) * (Eigen::Vector3d(80.0 * p.x(), 80.0 * p.y(), 80.0) - a * (t * halfDisplacement()));
  if (std::abs(x.z()) > 1e-16) p = Eigen::Vector2d(x.x() / x.z(), x.y() / x.z());
}

// Finds where within sample k the point P is captured, as a fraction of the sample. P is projected
// with the poses at lo and hi, and the two rows are expressed as fractions of the rows read during
// the sample. A result outside [0, 1] tells the caller that this sample does not capture P.
double RollingShutterLinearIMU::solveCaptureFraction(const AbstractCamera& internals,
                                                     const RollingShutterLinearIMU& model, const Eigen::Vector3d& P,
                                                     uint64_t k, double lo, double hi, int depth) {
  const ImuRotationModel& imu = model.imu;
  const Eigen::Matrix3d a = model.rotation_.matrix().transpose();
  Eigen::Matrix3d aLo = a;
  Eigen::Matrix3d aHi = a;
  if (!imu.rates.empty()) {
    aLo = imu.matrixAtSample(k, lo) * a;
    aHi = imu.matrixAtSample(k, hi) * a;
  }
  const Eigen::Vector3d qLo = aLo * (P - model.positionAt(imu.timeOfSample(k, lo)));
  const Eigen::Vector3d qHi = aHi * (P - model.positionAt(imu.timeOfSample(k, hi)));
  if (qLo.z() == 0.0 || qHi.z() == 0.0) return 0.0;
  const auto row = [&internals](const Eigen::Vector3d& q) {
    // A bracket end the internals cannot image keeps its pinhole position.
    Eigen::Vector2d normalised(q.x() / q.z(), q.y() / q.z());
    internals.cameraToNormalised(q, normalised);
    Eigen::Vector2d pixel;
    internals.normalisedToPixel(normalised, pixel);
    return pixel.y();
  };
  const double yLo = row(qLo);
  const double yHi = row(qHi);
  const double h0 = imu.rowOfTime(internals, imu.timeOfSample(k, 0.0));
  const double g = imu.rowOfTime(internals, imu.timeOfSample(k, 1.0));
  // h0 and g are the rows at the start and end of the sample. With h0 = 100 and g = 140, projected
  // rows 118 and 122 have the mean 120 and give r = 0.5.
  const double r = ((yLo + yHi) * 0.5 - h0) / (g - h0);
  if (std::abs(yLo - yHi) > 0.5 && depth < 10) {
    // More than a tenth of a sample past the end on both sides: narrowing the bracket is skipped
    // and r is returned as it is.
    const double limit = 1.1 * g - 0.1 * h0;
    if (yLo > limit && yHi > limit) return r;
    const double fLo = (yLo - h0) / (g - h0);
    const double fHi = (yHi - h0) / (g - h0);
    // The two fractions become the next bracket, 0.45 to 0.55 in the example above. They can come
    // out in either order, so they are sorted; depth ends the recursion if the rows do not come
    // together.
    return solveCaptureFraction(internals, model, P, k, std::min(fLo, fHi), std::max(fLo, fHi), depth + 1);
  }
  // Results up to a tenth of a sample outside are moved onto the boundary, so that a point
  // captured between two samples is not refused by both.
  if (r > -0.1 && r < 0.0) return 0.0;
  if (r > 1.0 && r < 1.1) return 1.0;
  return r;
}

// Guesses the sample from the reference pose and then tries its neighbours at growing distance
// until solveCaptureFraction returns a fraction within [0, 1].
bool RollingShutterLinearIMU::solveCaptureTime(const AbstractCamera& internals, const Eigen::Vector3d& X,
                                               double& t) const {
  const int h = internals.height();
  int64_t k0 = 0;
  if (!imu.rates.empty()) {
    Eigen::Vector2d pixel;
    if (cameraPointPixel(internals, rotation_.matrix().transpose() * (X - position_), pixel)) {
      // Clamping to the image rows keeps the starting sample within the readout even if the
      // reference pose images the point outside the frame.
      const double y = std::floor(std::clamp(pixel.y(), 0.0, static_cast<double>(h - 1)));
      k0 = static_cast<int64_t>(imu.sampleIndex(rowTime(y, h)));
    }
  }
  const auto inside = [](double f) { return f >= 0.0 && f <= 1.0; };
  double f = solveCaptureFraction(internals, *this, X, static_cast<uint64_t>(k0), 0.0, 1.0, 0);
  if (inside(f)) {
    t = imu.timeOfSample(static_cast<uint64_t>(k0), f);
    return true;
  }
  const auto kFirst = static_cast<int64_t>(imu.sampleIndex(-1.0));
  const auto kLast = static_cast<int64_t>(imu.sampleIndex(1.0));
  const auto n = static_cast<int64_t>(imu.rates.size());
  if (n < 2) return false;
  for (int64_t i = k0 + 1;; ++i) {
    if (i <= kLast) {
      f = solveCaptureFraction(internals, *this, X, static_cast<uint64_t>(i), 0.0, 1.0, 0);
      if (inside(f)) {
        t = imu.timeOfSample(static_cast<uint64_t>(i), f);
        return true;
      }
    }
    // Mirror of i about the start: from k0 = 4 the order is 5, 3, 6, 2 and so on.
    const int64_t j = 2 * k0 - i;
    // A mirrored index below 0 would read rates before the first sample (out of the list).
    if (j >= kFirst && j >= 0) {
      f = solveCaptureFraction(internals, *this, X, static_cast<uint64_t>(j), 0.0, 1.0, 0);
      if (inside(f)) {
        t = imu.timeOfSample(static_cast<uint64_t>(j), f);
        return true;
      }
    }
    // The loop header has no condition, so this is what ends an unsuccessful search, once distance
    // n - 1 has been tried.
    if ((i + 1) - k0 >= n) return false;
  }
}

void RollingShutterLinearIMU::print(std::ostream& stream) const {
  RollingShutterLinear::print(stream);
  stream << "\n" << imu.rates.size() << " imu samples" << ", offset " << imu.offset << ", sample time "
         << imu.sampleTime << ", readout time " << imu.readoutTime;
}

bool RollingShutterLinearIMU::isEqual(const CameraExternals& other) const {
  if (!CameraExternals::isEqual(other)) return false;
  // The cast gives null for another model type, which then compares as different.
  const auto* o = dynamic_cast<const RollingShutterLinearIMU*>(&other);
  return o != nullptr && imu.isEqual(o->imu);
}

}  // namespace kwarel
