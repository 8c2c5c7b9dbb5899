/*
 * Keeps a camera pose as three angles followed by a centre and maps world points into camera
 * coordinates, with optional derivatives. The parameter array is the source, and
 * updatePoseFromParameters derives rotation_ and position_ from it, a step the setters let the
 * caller postpone. The GlobalShutter projections copy the parameters to a local array, lay the
 * caller's override over it and pass the result to transformPoint, so trying out values leaves the
 * object unchanged. transformPoint takes a cached short path for a plain camera and a general path
 * when a relative rig pose or an increment matrix is involved.
 */
#include "kwarel_calibration_types/CameraExternals.h"
#include "RotationDerivatives.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <ostream>

#include "PoseMath.h"

namespace kwarel {

namespace {

// Column count of a pose Jacobian for a selection (None 0, Orientation 3, Position 3,
// PositionAndOrientation 6, All numberOfParameters; other values 0).
int poseColumnCount(OptimExtType which, int numberOfParameters) {
  switch (which) {
    case OptimExtType::Orientation:
    case OptimExtType::Position: return 3;
    case OptimExtType::PositionAndOrientation: return 6;
    case OptimExtType::All: return numberOfParameters;
    default: return 0;
  }
}

}  // namespace

namespace detail {

// The override is packed by selection: for Position the centre sits in o[0] to o[2] but lands in
// out[3] to out[5]. Values outside the selection stay the camera's own, and a null o keeps them
// all. out needs room for n values and must not be the same array as own.
void selectPose(const double* own, int n, const double* o, OptimExtType which, double* out) {
  std::copy(own, own + n, out);
  if (o == nullptr) return;
  switch (which) {
    case OptimExtType::Orientation: std::copy(o, o + 3, out); break;
    case OptimExtType::Position: std::copy(o, o + 3, out + 3); break;
    case OptimExtType::PositionAndOrientation: std::copy(o, o + 6, out); break;
    case OptimExtType::All: std::copy(o, o + n, out); break;
    default: break;
  }
}

// Finds the rig pose that, followed by the relative pose in rigPose, gives back the camera's own
// pose. transformPoint computes aRel * (aRig * (X - centre) - offset), and setting this equal to a
// * (X - own centre) yields the two formulas below. With identity rotations, an own centre of (5,
// 0, 0) and an offset of (1, 0, 0), the rig centre is (4, 0, 0). Values after the sixth stay as
// copied from own.
void deriveRigPose(const double* own, int n, const double* rigPose, double* out) {
  std::copy(own, own + n, out);
  if (rigPose == nullptr) return;
  const Eigen::Matrix3d a = Rotation::worldToCameraMatrix(own[0], own[1], own[2]);
  const Eigen::Matrix3d aRel = Rotation::worldToCameraMatrix(rigPose[0], rigPose[1], rigPose[2]);
  const Eigen::Matrix3d aRig = aRel.transpose() * a;
  // aRig maps world to camera, so its transpose, the camera-to-world matrix, is what the angles
  // are extracted from.
  const Eigen::Vector3d angles = Rotation::anglesFromMatrix(aRig.transpose());
  const Eigen::Vector3d centre =
      Eigen::Vector3d(own[3], own[4], own[5]) - aRig.transpose() * Eigen::Vector3d(rigPose[3], rigPose[4], rigPose[5]);
  out[0] = angles[0];
  out[1] = angles[1];
  out[2] = angles[2];
  out[3] = centre[0];
  out[4] = centre[1];
  out[5] = centre[2];
}

namespace {

// The rotation matrices (and their derivatives by phi) of the last angle triples this thread
// asked for, by the exact bits of the angles. A bundle evaluates each point's residuals over its
// cameras in turn, so the same few rotations are asked for over and over; a hit hands back the
// values a fresh computation gives.
class RotationCache {
 public:
  struct Entry {
    std::uint64_t key[3] = {0, 0, 0};
    // Needed because an all-zero key is also the bit pattern of three 0.0 angles; without the
    // flag, a first lookup of those would return matrices that were never filled.
    bool valid = false;
    Eigen::Matrix3d matrix;
    Eigen::Matrix3d dPhi;
  };

  // The reference points into the table and holds its values until a later lookup on this thread
  // lands in the same slot with other angles. Comparing bits means that 0.0 and -0.0 count as
  // different angles, which costs a recomputation but cannot return the wrong matrix.
  const Entry& lookup(double omega, double phi, double kappa) {
    std::uint64_t key[3];
    std::memcpy(&key[0], &omega, sizeof(double));
    std::memcpy(&key[1], &phi, sizeof(double));
    std::memcpy(&key[2], &kappa, sizeof(double));
    const std::uint64_t mixed =
        key[0] * 0x9E3779B97F4A7C15ull ^ key[1] * 0xC2B2AE3D27D4EB4Full ^ key[2] * 0x165667B19E3779F9ull;
    // The top 7 bits choose one of 128 slots. The low bits would spread badly: an angle such as
    // 0.5 ends in many zero bits, and multiplying by an odd constant leaves those zeros in place.
    // There is no probing, so a colliding triple replaces the previous entry.
    Entry& entry = entries_[mixed >> (64 - kBits)];
    if (!entry.valid || entry.key[0] != key[0] || entry.key[1] != key[1] || entry.key[2] != key[2]) {
      worldToCameraMatrixAndDPhi(omega, phi, kappa, entry.matrix, entry.dPhi);
      std::copy(key, key + 3, entry.key);
      entry.valid = true;
    }
    return entry;
  }

 private:
  static constexpr int kBits = 7;
  Entry entries_[std::size_t{1} << kBits];
};

const RotationCache::Entry& cachedRotation(const double* angles) {
  // One table per thread lets lookups run without a lock.
  thread_local RotationCache cache;
  return cache.lookup(angles[0], angles[1], angles[2]);
}

// transformPoint for a camera outside a rig (no relative pose, no rig Jacobian) whose increment
// is the identity (every camera of a global shutter): the products with the two identity
// matrices are left out, which changes no value, and the rotation and its derivative come from
// the thread's cache.
void transformPointPlain(const double* p, int n, OptimExtType which, const Eigen::Vector3d& X, double t,
                         Jacobian3xN* dParams, Jacobian3xN* dRig, Eigen::Matrix3d* dPoint, Eigen::Vector3d& camPoint) {
  // A caller that passed a rig Jacobian gets one with no columns, as on the general path, rather
  // than the contents of an earlier call.
  if (dRig != nullptr) dRig->resize(3, 0);
  const int columns = dParams != nullptr ? poseColumnCount(which, n) : 0;
  const RotationCache::Entry& rotation = cachedRotation(p);
  const Eigen::Matrix3d& a = rotation.matrix;
  Eigen::Vector3d v = X - Eigen::Vector3d(p[3], p[4], p[5]);
  // Longer parameter sets move the centre linearly with t, to p[3..5] + t * p[6..8], so n above 6
  // requires at least nine values.
  if (n > 6) v -= t * Eigen::Vector3d(p[6], p[7], p[8]);
  const Eigen::Vector3d u = a * v;
  camPoint = u;
  if (dPoint != nullptr) *dPoint = a;
  if (dParams == nullptr) return;
  dParams->resize(3, columns);
  if (which == OptimExtType::Position) {
    dParams->leftCols<3>() = -a;
  } else if (columns > 0) {
    // Omega is the outermost rotation and kappa the innermost, so the omega derivative is a cross
    // product on the rotated vector u and the kappa derivative one on v before rotation. For u =
    // (1, 2, 3) the omega column is (0, -3, 2). Phi lies between them and needs its own derivative
    // matrix.
    dParams->col(0) = cross(Eigen::Vector3d::UnitX(), u);
    dParams->col(1) = rotation.dPhi * v;
    dParams->col(2) = a * cross(Eigen::Vector3d::UnitZ(), v);
    if (columns >= 6) dParams->middleCols<3>(3) = -a;
    if (columns >= 9) dParams->middleCols<3>(6) = -t * a;
  }
}

}  // namespace

// Computes camPoint = dA * aRel * (a * (X - centre - t * motion) - offset). The Jacobians are
// optional and skipped when null: dParams is taken by the selected values of p, dRig by the
// relative pose, and dPoint by X.
void transformPoint(const double* p, int n, OptimExtType which, const double* rigPose, int rigKind,
                    const Eigen::Matrix3d& dA, const Eigen::Vector3d& X, double t, Jacobian3xN* dParams,
                    Jacobian3xN* dRig, Eigen::Matrix3d* dPoint, Eigen::Vector3d& camPoint) {
  // A requested rig Jacobian of kind 1 or 2 rules out the short path even without a rig pose,
  // because its columns still have to be filled. The comparison with the identity is exact, so the
  // slightest increment takes the general path.
  if (rigPose == nullptr && (dRig == nullptr || (rigKind != 1 && rigKind != 2)) && dA == Eigen::Matrix3d::Identity()) {
    transformPointPlain(p, n, which, X, t, dParams, dRig, dPoint, camPoint);
    return;
  }
  const Eigen::Matrix3d a = Rotation::worldToCameraMatrix(p[0], p[1], p[2]);
  Eigen::Vector3d v = X - Eigen::Vector3d(p[3], p[4], p[5]);
  if (n > 6) v -= t * Eigen::Vector3d(p[6], p[7], p[8]);
  const Eigen::Vector3d u = a * v;
  Eigen::Matrix3d aRel = Eigen::Matrix3d::Identity();
  Eigen::Vector3d offset = Eigen::Vector3d::Zero();
  if (rigPose != nullptr) {
    aRel = Rotation::worldToCameraMatrix(rigPose[0], rigPose[1], rigPose[2]);
    offset = Eigen::Vector3d(rigPose[3], rigPose[4], rigPose[5]);
  }
  const Eigen::Vector3d w = u - offset;
  const Eigen::Vector3d b = aRel * w;
  // These products are the chain rule factors: q carries a change of u or w through to camPoint,
  // and qa carries a change of the world point or, negated, of the centre.
  const Eigen::Matrix3d q = dA * aRel;
  const Eigen::Matrix3d qa = q * a;
  camPoint = dA * b;
  if (dPoint != nullptr) *dPoint = qa;

  if (dParams != nullptr) {
    const int columns = poseColumnCount(which, n);
    dParams->resize(3, columns);
    if (which == OptimExtType::Position) {
      dParams->leftCols<3>() = -qa;
    } else if (columns > 0) {
      dParams->col(0) = q * cross(Eigen::Vector3d::UnitX(), u);
      dParams->col(1) = q * (worldToCameraMatrixDPhi(p[0], p[1], p[2]) * v);
      dParams->col(2) = qa * cross(Eigen::Vector3d::UnitZ(), v);
      if (columns >= 6) dParams->middleCols<3>(3) = -qa;
      if (columns >= 9) dParams->middleCols<3>(6) = -t * qa;
    }
  }
  if (dRig != nullptr) {
    // Kind 1 has columns for the three relative angles, kind 2 adds the three offset values, and
    // other kinds give no columns.
    const int columns = rigKind == 1 ? 3 : rigKind == 2 ? 6 : 0;
    dRig->resize(3, columns);
    if (columns > 0) {
      // Without a rig pose the derivatives are taken at zero angles, in step with the identity
      // aRel and zero offset used above.
      const double wr = rigPose ? rigPose[0] : 0.0;
      const double pr = rigPose ? rigPose[1] : 0.0;
      const double kr = rigPose ? rigPose[2] : 0.0;
      dRig->col(0) = dA * cross(Eigen::Vector3d::UnitX(), b);
      dRig->col(1) = dA * (worldToCameraMatrixDPhi(wr, pr, kr) * w);
      dRig->col(2) = q * cross(Eigen::Vector3d::UnitZ(), w);
      if (columns == 6) dRig->middleCols<3>(3) = -q;
    }
  }
}

}  // namespace detail

CameraExternals::CameraExternals(ShutterModel model)
    : shutterModel_(static_cast<int32_t>(model)), hasMotion_(model != ShutterModel::GlobalShutter) {}

CameraExternals::~CameraExternals() = default;

Eigen::Vector3d CameraExternals::positionAt(double /*t*/) const { return position_; }

Eigen::Vector3d CameraExternals::readoutDisplacement() const { return Eigen::Vector3d::Zero(); }

// The values are packed as for selectPose. With updatePose false, rotation_ and position_ keep the
// earlier pose, and GlobalShutter::poseAt goes on returning it, until updatePoseFromParameters
// runs. That allows several changes to share one rebuild.
void CameraExternals::setParameters(const double* values, OptimExtType which, bool updatePose) {
  double* p = mutableParameters();
  switch (which) {
    case OptimExtType::Orientation: std::copy(values, values + 3, p); break;
    case OptimExtType::Position: std::copy(values, values + 3, p + 3); break;
    case OptimExtType::PositionAndOrientation: std::copy(values, values + 6, p); break;
    case OptimExtType::All: {
      const int n = numberOfParameters();
      if (n > 0) std::copy(values, values + n, p);
      break;
    }
    default: break;
  }
  if (updatePose) updatePoseFromParameters();
}

// Packs the selection at the start of out, so the result can go straight back into setParameters
// with the same selection.
void CameraExternals::getParameters(double* out, OptimExtType which) const {
  const double* p = parameters();
  switch (which) {
    case OptimExtType::Orientation: std::copy(p, p + 3, out); break;
    case OptimExtType::Position: std::copy(p + 3, p + 6, out); break;
    case OptimExtType::PositionAndOrientation: std::copy(p, p + 6, out); break;
    case OptimExtType::All: {
      const int n = numberOfParameters();
      if (n > 0) std::copy(p, p + n, out);
      break;
    }
    default: break;
  }
}

void CameraExternals::setRotation(const Rotation& rotation, bool rebuild) {
  double* p = mutableParameters();
  p[0] = rotation.omega();
  p[1] = rotation.phi();
  p[2] = rotation.kappa();
  if (rebuild) updatePoseFromParameters();
}

void CameraExternals::setPosition(const Eigen::Vector3d& position, bool rebuild) {
  double* p = mutableParameters();
  p[3] = position.x();
  p[4] = position.y();
  p[5] = position.z();
  if (rebuild) updatePoseFromParameters();
}

void CameraExternals::updatePoseFromParameters() {
  const double* p = parameters();
  rotation_.setAngles(p[0], p[1], p[2]);
  position_ = Eigen::Vector3d(p[3], p[4], p[5]);
}

// Starts from rotation_ and position_, not from the parameters, so a postponed update must be run
// first or its pose values are overwritten here. The transform multiplies from the left because
// rotation_ maps camera to world.
void CameraExternals::applyTransform(const RigidTransform& transform) {
  Rotation moved;
  moved.fromMatrix(transform.rotation.matrix() * rotation_.matrix());
  const Eigen::Vector3d centre = transform.apply(position_);
  double* p = mutableParameters();
  p[0] = moved.omega();
  p[1] = moved.phi();
  p[2] = moved.kappa();
  p[3] = centre.x();
  p[4] = centre.y();
  p[5] = centre.z();
  updatePoseFromParameters();
}

// The defaults from here to pointFromReference describe a camera without motion: the capture time
// is 0 for any point, and rays and points pass through unchanged.
bool CameraExternals::solveCaptureTime(const AbstractCamera& /*internals*/, const Eigen::Vector3d& /*X*/,
                                       double& t) const {
  t = 0.0;
  return true;
}

void CameraExternals::rayToReference(Eigen::Vector3d& /*ray*/, double /*t*/) const {}
void CameraExternals::pointToReference(Eigen::Vector2d& /*point*/, double /*t*/) const {}
void CameraExternals::rayFromReference(Eigen::Vector3d& /*ray*/, double /*t*/) const {}
void CameraExternals::pointFromReference(Eigen::Vector2d& /*point*/, double /*t*/) const {}

// Row i shows row i of the matrix, then angle i and centre coordinate i. The last row has no
// newline, and snprintf cuts a row at 99 characters.
void CameraExternals::print(std::ostream& stream) const {
  const double* p = parameters();
  const Eigen::Matrix3d& m = rotation_.matrix();
  for (int i = 0; i < 3; ++i) {
    char line[100];
    std::snprintf(line, sizeof line, "R [%.9f %.9f %.9f] alpha [%.9f] t [%.9f]", m(i, 0), m(i, 1), m(i, 2), p[i],
                  p[3 + i]);
    stream << line;
    if (i < 2) stream << "\n";
  }
}

bool CameraExternals::isEqual(const CameraExternals& other) const {
  if (&other == this) return true;
  constexpr double kPi = 3.141592653589793;
  constexpr double kTolerance = 2.220446049250313e-15;
  const double* a = parameters();
  const double* b = other.parameters();
  // Angles are compared modulo a full turn: pi against -pi differs by 2 pi, which wraps to 0 and
  // counts as equal.
  for (int i = 0; i < 3; ++i) {
    double d = a[i] - b[i];
    // An infinite or NaN angle difference never falls into (-pi, pi]: the wrap loops below would
    // spin forever on it, so such an angle compares unequal at once.
    if (!std::isfinite(d)) return false;
    while (d > kPi) d -= 2.0 * kPi;
    while (d <= -kPi) d += 2.0 * kPi;
    if (!(std::abs(d) < kTolerance)) return false;
  }
  if (shutterModel_ != other.shutterModel_ || numberOfParameters() != other.numberOfParameters()) return false;
  const int n = numberOfParameters();
  // Everything after the angles must match bit for bit, so 0.0 and -0.0 differ here. The count
  // check above has to come first, since n is taken from this object and is used to read both
  // arrays.
  if (n > 3 && std::memcmp(a + 3, b + 3, sizeof(double) * static_cast<std::size_t>(n - 3)) != 0) return false;
  // Square of the double epsilon 2.22e-16, because both sides below are squared: the positions may
  // differ by epsilon times the shorter of their two lengths.
  const double eps2 = 4.930380657631324e-32;
  if ((position_ - other.position_).squaredNorm() >
      eps2 * std::min(position_.squaredNorm(), other.position_.squaredNorm()))
    return false;
  // The norm is squared too, so the matrices may differ by about 4.7e-8 in total.
  return (rotation_.matrix() - other.rotation_.matrix()).squaredNorm() < kTolerance;
}

std::ostream& operator<<(std::ostream& stream, const CameraExternals& externals) {
  externals.print(stream);
  return stream;
}

// ---------------------------------------------------------------------------------------------

GlobalShutter::GlobalShutter() : CameraExternals(ShutterModel::GlobalShutter) {}

std::unique_ptr<CameraExternals> GlobalShutter::clone() const { return std::make_unique<GlobalShutter>(*this); }

// The ids follow the parameter order, angles before centre, and so line up with the columns of
// dParams.
std::vector<int> GlobalShutter::parameterIds(OptimExtType which) const {
  switch (which) {
    case OptimExtType::Orientation: return {20, 21, 22};
    case OptimExtType::Position: return {17, 18, 19};
    case OptimExtType::PositionAndOrientation:
    case OptimExtType::All: return {20, 21, 22, 17, 18, 19};
    default: return {};
  }
}

bool GlobalShutter::poseAt(double /*t*/, Eigen::Vector3d& position, Rotation& rotation, bool /*ignoreMotion*/) const {
  position = position_;
  rotation = rotation_;
  return true;
}

void GlobalShutter::worldToCamera(const double* override, OptimExtType which, const Eigen::Vector3d& X, double t,
                                  Jacobian3xN* dParams, Eigen::Matrix3d* worldToCameraOut,
                                  Eigen::Vector3d& camPoint) const {
  double p[6];
  detail::selectPose(parameters_, 6, override, which, p);
  detail::transformPoint(p, 6, which, nullptr, 0, Eigen::Matrix3d::Identity(), X, t, dParams, nullptr,
                         worldToCameraOut, camPoint);
}

// With a rig pose, the stored parameters are first turned into the pose of the rig, and the
// override then replaces values of that rig pose, not of the camera's own. Without one, it works
// on the stored parameters like worldToCamera.
void GlobalShutter::worldToCameraInRig(const double* override, OptimExtType which, const double* rigPose,
                                       int rigKind, const Eigen::Vector3d& X, double t, Jacobian3xN* dParams,
                                       Jacobian3xN* dRig, Eigen::Matrix3d* dPoint, Eigen::Vector3d& camPoint) const {
  double rig[6];
  double p[6];
  if (rigPose != nullptr) detail::deriveRigPose(parameters_, 6, rigPose, rig);
  detail::selectPose(rigPose != nullptr ? rig : parameters_, 6, override, which, p);
  detail::transformPoint(p, 6, which, rigPose, rigKind, Eigen::Matrix3d::Identity(), X, t, dParams, dRig, dPoint,
                         camPoint);
}

// Differentiates the normalized coordinates x/z and y/z, but camPoint itself is returned before
// the division. z must not be zero when a Jacobian is requested.
void GlobalShutter::projectNormalized(const Eigen::VectorXd* override, OptimExtType which, const Eigen::Vector3d& X,
                                      double t, Jacobian2xN* dParams, Jacobian2x3* dPoint,
                                      Eigen::Vector3d& camPoint) const {
  double p[6];
  std::copy(parameters_, parameters_ + 6, p);
  if (override != nullptr) {
    const Eigen::VectorXd& v = *override;
    const Eigen::Index n = v.size();
    const bool angles = which == OptimExtType::Orientation || which == OptimExtType::PositionAndOrientation ||
                        which == OptimExtType::All;
    const bool centre = which == OptimExtType::Position || which == OptimExtType::PositionAndOrientation ||
                        which == OptimExtType::All;
    if (angles && n >= 3) std::copy(v.data(), v.data() + 3, p);
    // The centre is read from the end of the vector, which serves both layouts: elements 0 to 2 of
    // a three-value Position override and elements 3 to 5 of a six-value one. Vectors shorter than
    // three are ignored.
    if (centre && n >= 3) std::copy(v.data() + n - 3, v.data() + n, p + 3);
  }
  Jacobian3xN cameraColumns;
  Eigen::Matrix3d a;
  detail::transformPoint(p, 6, which, nullptr, 0, Eigen::Matrix3d::Identity(), X, t,
                         dParams ? &cameraColumns : nullptr, nullptr, &a, camPoint);
  const double x = camPoint.x(), y = camPoint.y(), z = camPoint.z();
  const auto project = [&](const Eigen::Vector3d& g) {
    // Quotient rule for x/z and y/z along a change g of the camera point. For the point (2, 4, 2)
    // and g = (0, 0, 1) it gives (-0.5, -1).
    return Eigen::Vector2d(g.x() / z - g.z() * x / (z * z), g.y() / z - g.z() * y / (z * z));
  };
  if (dPoint != nullptr) {
    for (int j = 0; j < 3; ++j) dPoint->col(j) = project(a.col(j));
  }
  if (dParams != nullptr) {
    dParams->resize(2, cameraColumns.cols());
    for (Eigen::Index j = 0; j < cameraColumns.cols(); ++j) dParams->col(j) = project(cameraColumns.col(j));
  }
}

}  // namespace kwarel
