/*
 * Combines a camera's internals (lens and image size) with its externals (pose and shutter) to
 * project world points, cast rays and evaluate residuals with their derivatives. World points pass
 * through the pose into the camera frame, then through the internals to pixels; rays run the other
 * way. With a moving camera the pose depends on the row: projection has to solve for the capture
 * time, while calls that start from a measured pixel read it from the row with rowTime. The
 * residual functions share one scheme: worldToCamera gives the camera point, residualAndJacobians
 * the image error, and the chain rule joins their derivatives.
 */
#include "kwarel_calibration_types/CalibCamera.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "kwarel_calibration_types/FisheyeCamera.h"
#include "kwarel_calibration_types/RollingShutter.h"

namespace kwarel {

namespace {

// Margins of the view cone: a global shutter's, a rolling shutter's (whose rows look a little
// wider), and the share of the cone in which a transferred point counts as visible.
constexpr double kGlobalConeMargin = 1.05;
constexpr double kRollingConeMargin = 1.05 * 1.1;  // 1.1550000000000002
constexpr double kVisibleConeFactor = 0.88;
constexpr double kPi = 3.141592653589793;

// Camera point of X with the pose at the capture time of X when the externals move.
bool cameraPointAtCapture(const AbstractCamera& internals, const CameraExternals& externals,
                          const Eigen::Vector3d& X, bool ignoreMotion, Eigen::Vector3d& cameraPoint) {
  // The row where X appears depends on the pose, and the pose on the row, so the time is solved
  // before the pose is evaluated. If either step fails, cameraPoint stays unwritten and the caller
  // must not use it.
  if (!ignoreMotion && externals.hasMotion()) {
    double t = 0.0;
    if (!externals.solveCaptureTime(internals, X, t)) return false;
    Eigen::Vector3d centre;
    Rotation rotation;
    if (!externals.poseAt(t, centre, rotation, false)) return false;
    cameraPoint = rotation.matrix().transpose() * (X - centre);
    return true;
  }
  // The stored matrix is camera-to-world, so its transpose takes the offset from the centre into
  // the camera frame.
  cameraPoint = externals.rotation().matrix().transpose() * (X - externals.position());
  return true;
}

}  // namespace

std::unique_ptr<CameraExternals> createShutter(ShutterModel model) {
  switch (model) {
    case ShutterModel::GlobalShutter: return std::make_unique<GlobalShutter>();
    case ShutterModel::RollingShutterLinear: return std::make_unique<RollingShutterLinear>();
    case ShutterModel::RollingShutterLinearIMU: return std::make_unique<RollingShutterLinearIMU>();
    case ShutterModel::RollingShutterGeneral: throw std::runtime_error("RollingShutterGeneral unsupported.");
  }
  // Reached when no case matches, for instance by an integer cast to the enum.
  throw std::runtime_error("Invalid value for shutterModel.");
}

// The virtual clone copies the concrete model, so the camera holds its own internals and does not
// depend on the lifetime of the model passed in.
void cloneInternals(std::shared_ptr<const AbstractCamera>& target, const AbstractCamera* model) {
  if (model == nullptr) throw std::runtime_error("Attempting to clone nullptr");
  target = model->clone();
}

CalibCamera::CalibCamera() = default;

CalibCamera::CalibCamera(const AbstractCamera& internals, uint64_t imageId, ShutterModel model)
    : externals_(createShutter(model)) {
  cloneInternals(internals_, &internals);
  imageId_ = imageId;
}

// The source must still hold its internals and shutter; a camera that has been moved from holds
// neither.
CalibCamera::CalibCamera(const CalibCamera& other) : externals_(other.externals_->clone()) {
  cloneInternals(internals_, other.internals_.get());
  imageId_ = other.imageId_;
}

CalibCamera::CalibCamera(CalibCamera&& other) noexcept
    : internals_(std::move(other.internals_)), externals_(std::move(other.externals_)), imageId_(other.imageId_) {}

CalibCamera::CalibCamera(CameraBinReader& reader) : CalibCamera() { read(reader); }

CalibCamera::~CalibCamera() = default;

std::ostream& operator<<(std::ostream& stream, const CalibCamera& camera) {
  camera.internals().print(stream);
  stream << "\n";
  camera.externals().print(stream);
  return stream;
}

// Gives the direction in the frame of the camera at the moment of capture; pixelToRay adds the
// shutter motion and pixelToWorldRay the pose.
bool pixelToBearing(const AbstractCamera& internals, const Eigen::Vector2d& pixel, Eigen::Vector3d& bearing) {
  Eigen::Vector2d normalised;
  internals.pixelToNormalised(pixel, normalised);
  return internals.normalisedToBearing(normalised, bearing);
}

// The pixel is left untouched when the camera point has no projection.
bool cameraPointToPixel(const AbstractCamera& internals, const Eigen::Vector3d& cameraPoint, Eigen::Vector2d& pixel) {
  Eigen::Vector2d normalised;
  if (!internals.cameraToNormalised(cameraPoint, normalised)) return false;
  internals.normalisedToPixel(normalised, pixel);
  return true;
}

// With ignoreMotion the reference pose is used for every row, which skips the time solve.
bool projectToImage(const AbstractCamera& internals, const CameraExternals& externals, const Eigen::Vector3d& X,
                    Eigen::Vector2d& pixel, bool ignoreMotion) {
  Eigen::Vector3d cameraPoint;
  if (!cameraPointAtCapture(internals, externals, X, ignoreMotion, cameraPoint)) return false;
  return cameraPointToPixel(internals, cameraPoint, pixel);
}

bool projectIfVisible(const CalibCamera& camera, const Eigen::Vector3d& X, Eigen::Vector2d& pixel) {
  const AbstractCamera& internals = camera.internals();
  Eigen::Vector3d cameraPoint;
  if (!cameraPointAtCapture(internals, camera.externals(), X, false, cameraPoint)) return false;
  // This comes before projection because a distortion polynomial can fold a point far off the axis
  // back into the image, where the bounds test alone would accept it.
  if (!camera.isInViewCone(cameraPoint, kVisibleConeFactor)) return false;
  if (!cameraPointToPixel(internals, cameraPoint, pixel)) return false;
  // Half-open bounds: in an 8000 pixel wide image x = 7999.9 is inside and x = 8000 is not.
  return pixel.x() >= 0 && pixel.x() < internals.width() && pixel.y() >= 0 && pixel.y() < internals.height();
}

Eigen::Vector2d reprojectionResidual(const AbstractCamera& internals, const CameraExternals& externals,
                                     const Eigen::Vector3d& X, const Eigen::Vector2d& measured) {
  Eigen::Vector3d cameraPoint;
  if (!cameraPointAtCapture(internals, externals, X, false, cameraPoint)) {
    // An infinite error on both axes makes a threshold test reject the point without a separate
    // flag.
    return Eigen::Vector2d::Constant(std::numeric_limits<double>::infinity());
  }
  double rx = 0.0, ry = 0.0;
  // Null blocks with mode None evaluate the stored parameters, and weight 1 leaves the residual
  // unscaled.
  internals.residualAndJacobians(nullptr, OptimIntType::None, measured.x(), measured.y(), 1.0, cameraPoint, nullptr,
                                 nullptr, nullptr, rx, ry);
  return {rx, ry};
}

// Gradient factors for an error model that mixes Gaussian inliers with uniformly spread outliers,
// each axis on its own. The plain factor s r / variance is multiplied by the inlier share g / (g +
// k). With s = 1, variance 1, outlierRatio 0.1 and r = 1, k is 0.628 and g is 0.546, so the factor
// is 0.465 instead of 1; at r = 5 it falls to about 0.00003, so a gross error hardly pulls. The
// variance must be positive.
void mixtureGradientScales(double s, double variance, double outlierRatio, double rx, double ry, double& wx,
                           double& wy) {
  const double k = 6.283185307179586 * variance * outlierRatio;
  // When k is practically zero the share is 1 wherever g is not, and for a large residual g
  // underflows to 0 and would give 0 / 0. The plain least-squares factor avoids that.
  if (std::abs(k) >= 2.220446049250313e-16) {
    const double gx = (1.0 - outlierRatio) * std::exp(-rx * rx / (2.0 * variance));
    const double gy = (1.0 - outlierRatio) * std::exp(-ry * ry / (2.0 * variance));
    wx = s * (rx / variance) * gx / (gx + k);
    wy = s * (ry / variance) * gy / (gy + k);
  } else {
    wx = s * rx / variance;
    wy = s * ry / variance;
  }
}

// Maps the first row to -1 and the last to 1: with height 4001, y = 0 gives -1, y = 2000 gives 0
// and y = 4000 gives 1.
double CalibCamera::rowTime(double y) const { return 2.0 * y / (internals_->height() - 1) - 1.0; }

bool CalibCamera::pixelToRay(const Eigen::Vector2d& pixel, Eigen::Vector3d& bearing) const {
  if (!pixelToBearing(*internals_, pixel, bearing)) return false;
  // The bearing belongs to the pose of its own row; this expresses it in the reference frame, so
  // rays from different rows can be compared.
  externals_->rayToReference(bearing, rowTime(pixel.y()));
  return true;
}

// Counterpart of pixelToRay: takes a bearing in the reference frame, not in the world.
bool CalibCamera::projectBearing(const Eigen::Vector3d& bearing, Eigen::Vector2d& pixel) const {
  if (externals_->shutterModel() == 0) return cameraPointToPixel(*internals_, bearing, pixel);
  // A bearing has no depth, but the capture time can only be solved for a point, so one is placed
  // at kTransferDepth along the ray from the reference pose.
  const Eigen::Vector3d P = externals_->position() + externals_->rotation().matrix() * (kTransferDepth * bearing);
  double t = 0.0;
  if (!externals_->solveCaptureTime(*internals_, P, t)) return false;
  Eigen::Vector3d moved = bearing;
  // Only the direction is turned to the pose at time t; the artificial depth serves the time solve
  // and does not enter the projection.
  externals_->rayFromReference(moved, t);
  return cameraPointToPixel(*internals_, moved, pixel);
}

bool CalibCamera::pixelToWorldPoint(double distance, const Eigen::Vector2d& pixel, Eigen::Vector3d& out) const {
  Eigen::Vector3d b;
  if (!pixelToBearing(*internals_, pixel, b)) {
    out = externals_->rotation().matrix().col(2);
    return false;
  }
  Eigen::Vector3d centre;
  Rotation rotation;
  // The pixel's row is known, so its capture time follows directly and no solve is needed.
  externals_->poseAt(rowTime(pixel.y()), centre, rotation, false);
  out = centre + distance * (rotation.matrix() * b);
  return true;
}

bool CalibCamera::pixelToWorldRay(const Eigen::Vector2d& pixel, Eigen::Vector3d& direction,
                                  Eigen::Vector3d& origin) const {
  Eigen::Vector3d b;
  if (!pixelToBearing(*internals_, pixel, b)) {
    // Without a bearing the outputs still get defined values, the reference centre and the
    // camera's z axis in world coordinates, but the result is false.
    origin = externals_->position();
    direction = externals_->rotation().matrix().col(2);
    return false;
  }
  Rotation rotation;
  externals_->poseAt(rowTime(pixel.y()), origin, rotation, false);
  direction = rotation.matrix() * b;
  return true;
}

// The margin m widens the cone, more for a rolling shutter; factor narrows it and acts on fisheye
// models only.
bool CalibCamera::isInViewCone(const Eigen::Vector3d& p, double factor) const {
  const double m = externals_->shutterModel() == 0 ? kGlobalConeMargin : kRollingConeMargin;
  switch (internals_->sensorModel()) {
    case SensorPerspective: {
      // The test below squares z and so loses its sign; without this line a point behind the
      // camera would pass like its mirror image in front.
      if (p.z() < 0) return false;
      const double f = internals_->focal();
      const double w = internals_->width();
      const double h = internals_->height();
      // Squared form of r / z < m * (half the image diagonal) / f, without roots or a division by
      // z. For 8000 x 6000 pixels, f = 5000 and m = 1.05, the half diagonal is 5000 and the limit
      // is r / z < 1.05.
      return (w * w + h * h) * m * m * p.z() * p.z() > 4.0 * f * f * (p.x() * p.x() + p.y() * p.y());
    }
    case SensorFisheye: {
      // Every fisheye sensor model is a FisheyeCamera; a limit of 1 keeps a model of another class
      // (a test double) from a null dereference instead of reading a radius it does not have.
      const auto* fisheye = dynamic_cast<const FisheyeCamera*>(internals_.get());
      const double limit = fisheye != nullptr ? fisheye->rhoMax3d : 1.0;
      // Compares cosines, so no arc cosine is needed. With factor 0.88 and limit 1 the angle is
      // 0.94 * 90 = 84.6 degrees, whose cosine is 0.0941; the margin 1.05 lowers the bound on z /
      // norm to 0.0896, about 84.9 degrees.
      return p.z() * m > std::cos(((factor + 1.0) * 0.5) * (kPi / 2.0) * limit) * p.norm();
    }
    // A model that is neither perspective nor fisheye, such as the spherical one, has no cone and
    // accepts every direction.
    default:
      return true;
  }
}

bool CalibCamera::isValidPixel(const Eigen::Vector2d& pixel) const {
  switch (internals_->sensorModel()) {
    // A fisheye pixel is judged by whether it has a ray, not by the image bounds.
    case SensorFisheye: {
      Eigen::Vector3d unused;
      return pixelToRay(pixel, unused);
    }
    case SensorPerspective:
    case SensorSpherical:
      // Both borders count here: x equal to the width is accepted, unlike in projectIfVisible.
      return pixel.x() >= 0 && pixel.x() <= internals_->width() && pixel.y() >= 0 &&
             pixel.y() <= internals_->height();
    default:
      return true;
  }
}

Eigen::Vector2d CalibCamera::reprojectionResidual(const Eigen::Vector3d& X, const Eigen::Vector2d& measured) const {
  return kwarel::reprojectionResidual(*internals_, *externals_, X, measured);
}

// Takes the capture time from the measured row my, not from a solve as reprojectionResidual does.
// This cannot fail for lack of a time and keeps the time constant while X changes; with a moving
// camera the two residuals can differ.
void CalibCamera::residual(const Eigen::Vector3d& X, double mx, double my, double weight, double& rx,
                           double& ry) const {
  Eigen::Vector3d cameraPoint;
  externals_->worldToCamera(nullptr, OptimExtType::None, X, rowTime(my), nullptr, nullptr, cameraPoint);
  internals_->residualAndJacobians(nullptr, OptimIntType::None, mx, my, weight, cameraPoint, nullptr, nullptr,
                                   nullptr, rx, ry);
}

void CalibCamera::residualAndPointJacobian(const Eigen::Vector3d& X, double mx, double my, double weight,
                                           Eigen::Vector3d* jx, Eigen::Vector3d* jy, double& rx,
                                           double& ry) const {
  Eigen::Vector3d cameraPoint;
  Eigen::Matrix3d a;
  // Here a receives the derivative of the camera point with respect to X, and d below that of the
  // residual with respect to the camera point; their product is the derivative with respect to X.
  externals_->worldToCamera(nullptr, OptimExtType::None, X, rowTime(my), nullptr, &a, cameraPoint);
  Jacobian2x3 d;
  internals_->residualAndJacobians(nullptr, OptimIntType::None, mx, my, weight, cameraPoint, d.data(), nullptr,
                                   nullptr, rx, ry);
  // jx decides for both outputs, so jy must be given whenever jx is.
  if (jx != nullptr) {
    *jx = (d.row(0) * a).transpose();
    *jy = (d.row(1) * a).transpose();
  }
}

// Evaluates trial values: the blocks supply the parameters that the two modes select, and the
// camera itself is not changed, so an optimiser can try a step without having to undo it.
void CalibCamera::residualWithParameters(const double* internalsBlock, const double* externalsBlock,
                                         const Eigen::Vector3d& X, double mx, double my, double weight, double& rx,
                                         double& ry, OptimIntType internalsMode,
                                         OptimExtType externalsSelection) const {
  Eigen::Vector3d cameraPoint;
  externals_->worldToCamera(externalsBlock, externalsSelection, X, rowTime(my), nullptr, nullptr, cameraPoint);
  internals_->residualAndJacobians(internalsBlock, internalsMode, mx, my, weight, cameraPoint, nullptr, nullptr,
                                   nullptr, rx, ry);
}

void CalibCamera::residualInRig(const double* internalsBlock, const double* externalsBlock,
                                const double* relativePose, const Eigen::Vector3d& X, double mx, double my,
                                double weight, double& rx, double& ry, OptimIntType internalsMode,
                                OptimExtType externalsSelection) const {
  Eigen::Vector3d cameraPoint;
  // The rig kind is fixed at 2, so residualWithJacobians gives the same residual for the same
  // blocks only when called with rigKind 2.
  externals_->worldToCameraInRig(externalsBlock, externalsSelection, relativePose, 2, X, rowTime(my), nullptr,
                                 nullptr, nullptr, cameraPoint);
  internals_->residualAndJacobians(internalsBlock, internalsMode, mx, my, weight, cameraPoint, nullptr, nullptr,
                                   nullptr, rx, ry);
}

void CalibCamera::residualWithJacobians(const double* internalsBlock, const double* externalsBlock,
                                        const double* relativePose, const Eigen::Vector3d& X, double mx, double my,
                                        double weight, double* dInternalsX, double* dInternalsY,
                                        double* dExternalsX, double* dExternalsY, double* dRelativeX,
                                        double* dRelativeY, double* dPointX, double* dPointY, double& rx, double& ry,
                                        OptimIntType internalsMode, OptimExtType externalsSelection,
                                        int rigKind) const {
  // Only the Jacobians asked for are computed: a residual alone needs none of them.
  const bool externalsWanted = dExternalsX != nullptr;
  // In each group the X pointer decides for the pair, so the matching Y pointer must be non-null
  // too.
  const bool relativeWanted = dRelativeX != nullptr;
  const bool pointWanted = dPointX != nullptr;
  Jacobian3xN dParams;
  Jacobian3xN dRelative;
  Eigen::Matrix3d dPoint;
  Eigen::Vector3d cameraPoint;
  externals_->worldToCameraInRig(externalsBlock, externalsSelection, relativePose, rigKind, X, rowTime(my),
                                 externalsWanted ? &dParams : nullptr, relativeWanted ? &dRelative : nullptr,
                                 pointWanted ? &dPoint : nullptr, cameraPoint);
  Jacobian2x3 d;
  // The derivative with respect to the camera point is requested when any group needs it for the
  // chain rule; the internals' derivatives act on the residual directly and are written straight
  // to the caller's arrays.
  internals_->residualAndJacobians(internalsBlock, internalsMode, mx, my, weight, cameraPoint,
                                   externalsWanted || relativeWanted || pointWanted ? d.data() : nullptr, dInternalsX,
                                   dInternalsY, rx, ry);
  // The column count comes from the pose model and the selection, so the caller's arrays must have
  // room for that many entries.
  const Eigen::Index n = dParams.cols();
  if (n > 0 && externalsWanted) {
    for (Eigen::Index j = 0; j < n; ++j) {
      dExternalsX[j] = d.row(0).dot(dParams.col(j));
      dExternalsY[j] = d.row(1).dot(dParams.col(j));
    }
  }
  if (pointWanted) {
    for (int j = 0; j < 3; ++j) {
      dPointX[j] = d.row(0).dot(dPoint.col(j));
      dPointY[j] = d.row(1).dot(dPoint.col(j));
    }
  }
  const Eigen::Index k = dRelative.cols();
  // A rig pose that yields no columns leaves the caller's relative arrays unwritten.
  if (k > 0 && relativeWanted) {
    for (Eigen::Index j = 0; j < k; ++j) {
      dRelativeX[j] = d.row(0).dot(dRelative.col(j));
      dRelativeY[j] = d.row(1).dot(dRelative.col(j));
    }
  }
}

// Gradient of the robust error with respect to position and orientation only, for refining a pose
// with fixed internals. The x and y parts are kept apart in gx and gy, each with one entry per
// pose parameter.
void CalibCamera::robustPoseGradient(const double* poseBlock, const Eigen::Vector3d& X, double mx, double my,
                                     double scale, double variance, double outlierRatio, double* gx,
                                     double* gy) const {
  Jacobian3xN dParams;
  Eigen::Vector3d cameraPoint;
  externals_->worldToCamera(poseBlock, OptimExtType::PositionAndOrientation, X, rowTime(my), &dParams, nullptr,
                            cameraPoint);
  Jacobian2x3 d;
  double rx = 0.0, ry = 0.0;
  // Weight 1 keeps the residual in its own units, because scale and variance enter in
  // mixtureGradientScales; a weight here would count twice.
  internals_->residualAndJacobians(nullptr, OptimIntType::None, mx, my, 1.0, cameraPoint, d.data(), nullptr, nullptr,
                                   rx, ry);
  double wx = 0.0, wy = 0.0;
  mixtureGradientScales(scale, variance, outlierRatio, rx, ry, wx, wy);
  for (Eigen::Index j = 0; j < dParams.cols(); ++j) {
    // Each entry is the residual's derivative times its robust factor, so an outlier's whole row
    // shrinks towards zero.
    gx[j] = d.row(0).dot(dParams.col(j)) * wx;
    gy[j] = d.row(1).dot(dParams.col(j)) * wy;
  }
}

}  // namespace kwarel
