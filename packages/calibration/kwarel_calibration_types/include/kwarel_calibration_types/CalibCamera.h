/*
 * Ties a camera model to the pose of one image and offers the mappings between pixels, rays and
 * world points, plus the residuals and derivatives that the optimisers need. The internals are
 * replaced as a whole through a shared constant handle, while the externals belong to one camera
 * and are edited in place. The optimiser forms take trial parameters as raw blocks, so a solver
 * can evaluate them without touching the stored camera. Several inline methods only forward to
 * another one under the name a caller uses, so a change to the target reaches all of its names.
 */
#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>

#include "kwarel_calibration_types/AbstractCamera.h"
#include "kwarel_calibration_types/CameraExternals.h"
#include "kwarel_calibration_types/CameraParameter.h"
#include "kwarel_calibration_types/CameraStreams.h"

namespace kwarel {

// The calibrated camera of one image: shared constant internals, owned externals and the
// image id. Projection, ray and residual operations are const, allocate nothing and may run
// from many threads while nobody modifies the camera.
class CalibCamera {
 public:
  static constexpr double kTransferDepth = 80.0;

  CalibCamera(const AbstractCamera& internals, uint64_t imageId, ShutterModel model);
  // explicit keeps a parameter record from silently turning into a camera where a CalibCamera is
  // expected.
  explicit CalibCamera(const camera::CameraParameter& parameter);
  explicit CalibCamera(CameraBinReader& reader);
  // externals_ is a unique_ptr, so a memberwise copy is impossible and the copy needs an externals
  // object of its own.
  CalibCamera(const CalibCamera& other);
  // noexcept lets std::vector move its cameras when it grows; without it the vector would fall
  // back to copying them.
  CalibCamera(CalibCamera&& other) noexcept;
  // Cameras can be constructed from one another but not assigned, so operations that assign
  // elements, such as std::sort or erasing from a vector, do not compile on them.
  CalibCamera& operator=(const CalibCamera&) = delete;
  CalibCamera& operator=(CalibCamera&&) = delete;
  ~CalibCamera();

  const AbstractCamera& internals() const { return *internals_; }
  // Copy this handle to keep the model alive across a later setInternals; the reference from
  // internals() does not own it.
  const std::shared_ptr<const AbstractCamera>& internalsHandle() const { return internals_; }
  // Affects this camera alone. To alter the focal length of one image, clone the model, edit the
  // clone and set it here; cameras that share the old model keep it. The handle must not be null,
  // because internals() dereferences it unchecked.
  void setInternals(std::shared_ptr<const AbstractCamera> internals) { internals_ = std::move(internals); }
  const CameraExternals& externals() const { return *externals_; }
  // Edits through this reference are not synchronised, so no other thread may project with the
  // camera meanwhile.
  CameraExternals& externals() { return *externals_; }
  uint64_t imageId() const { return imageId_; }
  void setImageId(uint64_t id) { imageId_ = id; }

  // Stored record (work files) and public record.
  void read(CameraBinReader& reader);
  // The stream is read back in the order it was written, so a field added here needs its
  // counterpart at the same place in read.
  void write(CameraBinWriter& writer) const;
  camera::CameraParameter toCameraParameter() const;

  // Normalised row time of a pixel row: 2 y / (height - 1) - 1.
  double rowTime(double y) const;

  bool pixelToRay(const Eigen::Vector2d& pixel, Eigen::Vector3d& bearing) const;
  bool projectBearing(const Eigen::Vector3d& bearing, Eigen::Vector2d& pixel) const;
  // The planar placement's name for it.
  bool bearingToPixel(const Eigen::Vector3d& bearing, Eigen::Vector2d& pixel) const {
    return projectBearing(bearing, pixel);
  }
  bool pixelToWorldPoint(double distance, const Eigen::Vector2d& pixel, Eigen::Vector3d& out) const;
  // direction comes before origin, and both are Vector3d references, so swapped arguments still
  // compile.
  bool pixelToWorldRay(const Eigen::Vector2d& pixel, Eigen::Vector3d& direction, Eigen::Vector3d& origin) const;
  // factor 1 is the unwidened cone: isRayInFieldOfView passes 1 + margin, so a margin of 0.1
  // arrives here as 1.1.
  bool isInViewCone(const Eigen::Vector3d& cameraPoint, double factor) const;
  // The view-cone test of a camera-frame ray with the usable field of view widened by margin.
  bool isRayInFieldOfView(const Eigen::Vector3d& ray, double margin) const { return isInViewCone(ray, 1.0 + margin); }
  bool isValidPixel(const Eigen::Vector2d& pixel) const;
  // The name by which the track filters ask whether an observation's pixel lies in the image.
  template <class Observation>
  bool isObservationInside(const Observation& observation) const {
    // Works for any type with a pixel member. A plain Vector2d selects the overload below, but an
    // unevaluated Eigen expression such as a + b matches this template and fails to compile, so
    // evaluate it first.
    return isValidPixel(observation.pixel);
  }
  // The track extension's name for it: the observation's pixel lies inside the image.
  bool isObservationInside(const Eigen::Vector2d& pixel) const { return isValidPixel(pixel); }
  Eigen::Vector2d reprojectionResidual(const Eigen::Vector3d& X, const Eigen::Vector2d& measured) const;

  // Optimiser forms: the pose is taken at the measured pixel's row time (no capture-time solve).
  void residual(const Eigen::Vector3d& X, double mx, double my, double weight, double& rx, double& ry) const;
  // jx and jy take three values each, one per coordinate of X, for the x and the y residual.
  void residualAndPointJacobian(const Eigen::Vector3d& X, double mx, double my, double weight, Eigen::Vector3d* jx,
                                Eigen::Vector3d* jy, double& rx, double& ry) const;
  // The name by which the point-uncertainty computations call residualAndPointJacobian.
  void residualAndPoseJacobians(const Eigen::Vector3d& X, double mx, double my, double weight, Eigen::Vector3d* jx,
                                Eigen::Vector3d* jy, double& rx, double& ry) const {
    residualAndPointJacobian(X, mx, my, weight, jx, jy, rx, ry);
  }
  // internalsMode and externalsSelection say which parameters are being optimised, and must
  // describe the same layout the solver used for the two blocks.
  void residualWithParameters(const double* internalsBlock, const double* externalsBlock, const Eigen::Vector3d& X,
                              double mx, double my, double weight, double& rx, double& ry, OptimIntType internalsMode,
                              OptimExtType externalsSelection) const;
  // The rig form takes a further block, relativePose, between the externals and X. All three
  // blocks are const double pointers, so the compiler does not notice a wrong order.
  void residualInRig(const double* internalsBlock, const double* externalsBlock, const double* relativePose,
                     const Eigen::Vector3d& X, double mx, double my, double weight, double& rx, double& ry,
                     OptimIntType internalsMode, OptimExtType externalsSelection) const;
  // The derivative buffers are raw pointers without a length. The caller must provide room for as
  // many values as the mode and the selection free, with separate buffers for the x and the y
  // residual.
  void residualWithJacobians(const double* internalsBlock, const double* externalsBlock, const double* relativePose,
                             const Eigen::Vector3d& X, double mx, double my, double weight, double* dInternalsX,
                             double* dInternalsY, double* dExternalsX, double* dExternalsY, double* dRelativeX,
                             double* dRelativeY, double* dPointX, double* dPointY, double& rx, double& ry,
                             OptimIntType internalsMode, OptimExtType externalsSelection, int rigKind) const;
  // The cost functions' names for the three forms above.
  void projectionResidual(const double* internalsBlock, const double* externalsBlock, const Eigen::Vector3d& X,
                          double mx, double my, double weight, double& rx, double& ry, OptimIntType internalsMode,
                          OptimExtType externalsSelection) const {
    residualWithParameters(internalsBlock, externalsBlock, X, mx, my, weight, rx, ry, internalsMode,
                           externalsSelection);
  }
  void projectionResidualWithRig(const double* internalsBlock, const double* externalsBlock,
                                 const double* relativePose, const Eigen::Vector3d& X, double mx, double my,
                                 double weight, double& rx, double& ry, OptimIntType internalsMode,
                                 OptimExtType externalsSelection) const {
    residualInRig(internalsBlock, externalsBlock, relativePose, X, mx, my, weight, rx, ry, internalsMode,
                  externalsSelection);
  }
  void projectionResidualAndJacobians(const double* internalsBlock, const double* externalsBlock,
                                      const double* relativePose, const Eigen::Vector3d& X, double mx, double my,
                                      double weight, double* dInternalsX, double* dInternalsY, double* dExternalsX,
                                      double* dExternalsY, double* dRelativeX, double* dRelativeY, double* dPointX,
                                      double* dPointY, double& rx, double& ry, OptimIntType internalsMode,
                                      OptimExtType externalsSelection, int rigKind) const {
    // Eight pointers of one type are handed on by position, X before Y in each pair; a swap would
    // compile and give the solver wrong derivatives.
    residualWithJacobians(internalsBlock, externalsBlock, relativePose, X, mx, my, weight, dInternalsX, dInternalsY,
                          dExternalsX, dExternalsY, dRelativeX, dRelativeY, dPointX, dPointY, rx, ry, internalsMode,
                          externalsSelection, rigKind);
  }
  // Gradient rows of the Gaussian-plus-uniform negative log-likelihood with respect to the six
  // pose values omega, phi, kappa, X, Y, Z.
  void robustPoseGradient(const double* poseBlock, const Eigen::Vector3d& X, double mx, double my, double scale,
                          double variance, double outlierRatio, double* gx, double* gy) const;
  // The pose optimiser's name for it.
  void robustPoseJacobian(const double* poseBlock, const Eigen::Vector3d& X, double mx, double my, double scale,
                          double variance, double outlierRatio, double* gx, double* gy) const {
    robustPoseGradient(poseBlock, X, mx, my, scale, variance, outlierRatio, gx, gy);
  }
  // The reflectance-target pose's name for it.
  void robustResidualJacobian(const double* poseBlock, const Eigen::Vector3d& X, double mx, double my, double scale,
                              double variance, double outlierRatio, double* gx, double* gy) const {
    robustPoseGradient(poseBlock, X, mx, my, scale, variance, outlierRatio, gx, gy);
  }

 private:
  // Private, so that outside code cannot make a camera without internals or pose: both handles
  // start null unless a constructor fills them.
  CalibCamera();

  // const because several cameras may point at one model; an edit in place would change them all.
  std::shared_ptr<const AbstractCamera> internals_;
  // A unique_ptr does not pass constness on, so the compiler accepts a write through it even
  // inside a const method. Such a write would break the promise that const operations may run from
  // many threads.
  std::unique_ptr<CameraExternals> externals_;
  uint64_t imageId_ = 0;
};

using ProjectionCallback = std::function<bool(const CalibCamera&, const Eigen::Vector3d&, Eigen::Vector2d&)>;

std::unique_ptr<CameraExternals> createShutter(ShutterModel model);
void cloneInternals(std::shared_ptr<const AbstractCamera>& target, const AbstractCamera* model);
std::ostream& operator<<(std::ostream& stream, const CalibCamera& camera);
// Uses the internals alone, so the bearing is in the camera frame and still has to be rotated by
// the pose to become a world direction.
bool pixelToBearing(const AbstractCamera& internals, const Eigen::Vector2d& pixel, Eigen::Vector3d& bearing);
bool cameraPointToPixel(const AbstractCamera& internals, const Eigen::Vector3d& cameraPoint, Eigen::Vector2d& pixel);
// With readout motion the pose depends on the row where X lands, and that row depends on the pose,
// so projecting X needs the capture time solved. By rowTime, a 3001-row image has time -1 at row
// 0, 0 at row 1500 and 1 at row 3000. The optimiser forms skip the solve by taking the row from
// the measured pixel.
bool projectToImage(const AbstractCamera& internals, const CameraExternals& externals, const Eigen::Vector3d& X,
                    Eigen::Vector2d& pixel, bool ignoreMotion);
bool projectIfVisible(const CalibCamera& camera, const Eigen::Vector3d& X, Eigen::Vector2d& pixel);
// Serves callers that hold internals and externals separately and have no CalibCamera.
Eigen::Vector2d reprojectionResidual(const AbstractCamera& internals, const CameraExternals& externals,
                                     const Eigen::Vector3d& X, const Eigen::Vector2d& measured);
// Needs no camera or point: it works from a residual pair and the same scale, variance and
// outlierRatio that robustPoseGradient takes.
void mixtureGradientScales(double scale, double variance, double outlierRatio, double rx, double ry, double& wx,
                           double& wy);
// position and orientation share one type, so keep their order; the caller owns the returned
// object.
std::unique_ptr<CameraExternals> makeExternals(const camera::ShutterParameters& shutter,
                                               const Eigen::Vector3d& position, const Eigen::Vector3d& orientation);

}  // namespace kwarel
