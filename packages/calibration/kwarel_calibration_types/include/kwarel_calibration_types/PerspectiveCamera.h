/*
 * Converts between pixels, normalised coordinates and bearings for pinhole cameras with zero,
 * three or five distortion coefficients. Callers go through the virtual functions; the base class
 * declares the shared arithmetic, and the concrete models forward to it or, without distortion,
 * use shorter versions. Forward distortion follows from the values in parameters_, while the way
 * back starts from a fitted polynomial cached beside a validity flag. Where that polynomial is too
 * coarse, an UndistortionProblem carries one point and its starting estimate to the solver. The
 * cached inverse depends on the parameters, so updateDerived() belongs after a change to them.
 */
#pragma once

#include <Eigen/Core>

#include "kwarel_calibration_types/AbstractCamera.h"

namespace kwarel {

// Declared ahead because UndistortionProblem refers to the camera, while the camera's
// solveUndistortion() takes an UndistortionProblem.
class PerspectiveCamera;

// One point of the per-point undistortion refinement: two unknowns (xu, yu), two residuals.
struct UndistortionProblem {
  using Scalar = double;
  // Fixed sizes known at compile time. With 2 and 2 the jacobian array holds four doubles, and in
  // column-major order jacobian[1] is the derivative of the second residual by xu, not of the
  // first by yu.
  enum { NUM_RESIDUALS = 2, NUM_PARAMETERS = 2 };

  // Held by reference, so the camera must outlive the problem, and the struct cannot be reassigned
  // to another camera.
  const PerspectiveCamera& camera;
  double distortedX;
  double distortedY;
  // Not owned. The pointed-to vector must be filled before the solve and stay alive until it ends,
  // since it is both input and result.
  Eigen::Vector2d* output;  // holds the starting estimate, receives the result

  // Jacobian in the solver's layout: 2x2 column-major.
  bool operator()(const double* parameters, double* residuals, double* jacobian) const;
};

// Pinhole models with a Brown distortion polynomial acting on normalised coordinates
// (x/z, y/z). Removing distortion uses a cached inverse polynomial of the same form, checked
// per point and refined by a small solver when it misses by 0.1 pixel or more.
class PerspectiveCamera : public AbstractCamera {
 public:
  PerspectiveCamera(int width, int height, int inverseSize);
  // Copies the cached inverse together with its validity flag, so a copy of a fitted camera needs
  // no new fit. Declaring it also suppresses the implicit move constructor, so moving a camera
  // copies it.
  PerspectiveCamera(const PerspectiveCamera&) = default;

  // The inverse polynomial is derived from the forward coefficients; after they change, the cached
  // one still describes the old lens until it is fitted again.
  void updateDerived() override;
  // Check the result before using the output: x/z and y/z have no value for a point with z = 0.
  bool cameraToNormalised(const Eigen::Vector3d& pointInCameraFrame, Eigen::Vector2d& normalised) const override;
  bool normalisedToBearing(const Eigen::Vector2d& normalised, Eigen::Vector3d& bearing) const override;
  // Must consume exactly the fields that writeExtras() emits, in the same order, or whatever
  // follows in the stream is read from the wrong place.
  void readExtras(CameraBinReader& reader) override;
  void writeExtras(CameraBinWriter& writer) const override;
  // The base text and the inverse coefficients; each model adds its own parameters.
  void print(std::ostream& stream) const override;

  virtual Eigen::VectorXd distortionCoefficients() const = 0;
  virtual void distort(const Eigen::Vector2d& undistorted, Eigen::Vector2d& distorted) const = 0;
  // Unlike distort(), this can fail, so the returned flag matters. It is const but may still write
  // the mutable inverse members.
  virtual bool undistort(const Eigen::Vector2d& distorted, Eigen::Vector2d& undistorted) const = 0;
  // Two residuals for one sample pair under the trial inverse q; a 21 x 21 grid of samples
  // therefore gives 441 pairs and 882 residuals. The distorted point comes first here, but the
  // undistorted point comes first in undistortResiduals(). All are plain doubles, so the compiler
  // does not notice a swap.
  virtual void inverseFitResiduals(const double* q, double xd, double yd, double xu, double yu,
                                   double* residual2) const = 0;
  // Derivatives by the entries of q, so the width follows the model's coefficient count, unlike
  // undistortJacobian(), whose unknowns are the two coordinates xu and yu.
  virtual void inverseFitJacobian(const double* q, double xd, double yd, double xu, double yu,
                                  double* jacobian) const = 0;
  // Here the lens coefficients are fixed and the point (xu, yu) is the unknown: the residuals
  // vanish when distorting it gives (xd, yd).
  virtual void undistortResiduals(double xu, double yu, double xd, double yd, double* residual2) const = 0;
  virtual void undistortJacobian(double xu, double yu, double xd, double yd, double* jacobian) const = 0;

  // The length of q also becomes the model's coefficient count, because distortionCount() reads
  // the size of the stored vector. Pass 0, 3 or 5 values to match the model.
  void setInverseDistortion(const Eigen::VectorXd& q);
  // Works in normalised units, so a pixel tolerance has to be scaled by the focal length: with f =
  // 1000, 0.1 pixel is 0.0001.
  bool refineUndistortion(const Eigen::Vector2d& distorted, Eigen::Vector2d& undistorted) const;
  // The answer comes back through problem.output, not as a return value.
  void solveUndistortion(UndistortionProblem& problem) const;

  bool inverseValid() const { return inverseValid_; }
  // Returns a reference to the cache, not a copy. Its contents can change when undistort() refits
  // a stale inverse, even on a const camera, and they describe the current lens only while
  // inverseValid() is true.
  const Eigen::VectorXd& inverseCoefficients() const { return inverseCoefficients_; }

 protected:
  // Number of distortion coefficients of the model: 0, 3 (radial) or 5 (radial, tangential).
  int distortionCount() const { return static_cast<int>(inverseCoefficients_.size()); }

  // The Brown polynomial's mappings over the model's coefficients (terms it lacks are zero),
  // which each model's operations run.
  void brownNormalisedToPixel(const Eigen::Vector2d& normalised, Eigen::Vector2d& pixel) const;
  // Has no status to return, so a caller that must know whether removing the distortion succeeded
  // should use undistort(), which reports it.
  void brownPixelToNormalised(const Eigen::Vector2d& pixel, Eigen::Vector2d& normalised) const;
  void brownResidualAndJacobians(const double* parameterBlock, OptimIntType mode, double measuredX,
                                 double measuredY, double weight, const Eigen::Vector3d& pointInCameraFrame,
                                 double* dPoint, double* dInternalsX, double* dInternalsY, double& residualX,
                                 double& residualY) const;
  void brownDistort(const Eigen::Vector2d& undistorted, Eigen::Vector2d& distorted) const;
  bool brownUndistort(const Eigen::Vector2d& distorted, Eigen::Vector2d& undistorted) const;
  // Takes the trial coefficients as q, so a fit can evaluate candidates without first storing them
  // in inverseCoefficients_.
  void brownInverseFitResiduals(const double* q, double xd, double yd, double xu, double yu, double* residual2) const;
  void brownInverseFitJacobian(const double* q, double xd, double yd, double xu, double yu, double* jacobian) const;
  void brownUndistortResiduals(double xu, double yu, double xd, double yd, double* residual2) const;
  void brownUndistortJacobian(double xu, double yu, double xd, double yd, double* jacobian) const;

  // Coefficients of one evaluation; terms a model lacks are zero.
  struct Coefficients {
    // In the radial part a point is scaled by 1 + k1 r^2 + k2 r^4 + k3 r^6. For (0.3, 0.4), r^2 is
    // 0.25; with k1 = -0.1 and the other terms zero the factor is 0.975, giving (0.2925, 0.39).
    double f, cx, cy, k1, k2, k3, t1, t2;
  };
  // The pointer carries no length or layout, so values must be arranged like this model's own
  // parameters_: the principal point starts at index 1 without distortion and at index 3 in the
  // other two models.
  Coefficients coefficientsFrom(const double* values) const;
  Coefficients ownCoefficients() const { return coefficientsFrom(parameters_.data()); }
  bool equalPerspective(const AbstractCamera& other) const;

  // Mutable: undistort() of a model whose inverse is stale fits it first (see class comment
  // on sharing: run updateDerived before a model is shared between threads).
  mutable bool inverseValid_ = false;
  // Keeps the model's coefficient count even while the inverse is stale, because distortionCount()
  // depends on its size; do not clear it to mark it invalid, reset the flag instead.
  mutable Eigen::VectorXd inverseCoefficients_;
};

// Plain pinhole model: focal length at index 0, principal point at 1 and 2. Its inverse has no
// coefficients, so distortionCount() is 0.
class PerspectiveCamera0 : public PerspectiveCamera {
 public:
  PerspectiveCamera0(int width, int height);
  PerspectiveCamera0(double f, double cx, double cy, int width, int height);
  std::shared_ptr<AbstractCamera> clone() const override;
  void print(std::ostream& stream) const override;
  const std::string& modelName() const override;
  std::vector<OptimizationParameter> parameterIds(OptimIntType mode) const override;
  double principalPointX() const override { return parameters_[1]; }
  double principalPointY() const override { return parameters_[2]; }
  bool isEqual(const AbstractCamera& other) const override;
  void priorWeights(double* out, OptimIntType mode) const override;
  // Also the index at which the principal point starts: 1 here, matching parameters_[1] and [2],
  // and 3 in the distorted models, matching parameters_[3] and [4]. Change the count and those
  // accessors together.
  int leadingParameterCount() const override { return 1; }
  double focal() const override { return parameters_[0]; }
  void normalisedToPixel(const Eigen::Vector2d& normalised, Eigen::Vector2d& pixel) const override {
    brownNormalisedToPixel(normalised, pixel);
  }
  void pixelToNormalised(const Eigen::Vector2d& pixel, Eigen::Vector2d& normalised) const override {
    brownPixelToNormalised(pixel, normalised);
  }
  void residualAndJacobians(const double* parameterBlock, OptimIntType mode, double measuredX, double measuredY,
                            double weight, const Eigen::Vector3d& pointInCameraFrame, double* dPoint,
                            double* dInternalsX, double* dInternalsY, double& residualX,
                            double& residualY) const override {
    brownResidualAndJacobians(parameterBlock, mode, measuredX, measuredY, weight, pointInCameraFrame, dPoint,
                              dInternalsX, dInternalsY, residualX, residualY);
  }
  // An empty vector, so code looping over the coefficients does nothing for this model.
  Eigen::VectorXd distortionCoefficients() const override { return {}; }
  // With all coefficients zero the polynomial is the identity, so a copy gives the same result
  // without evaluating it.
  void distort(const Eigen::Vector2d& undistorted, Eigen::Vector2d& distorted) const override {
    distorted = undistorted;
  }
  bool undistort(const Eigen::Vector2d& distorted, Eigen::Vector2d& undistorted) const override;
  void inverseFitResiduals(const double* q, double xd, double yd, double xu, double yu,
                           double* residual2) const override;
  void inverseFitJacobian(const double* q, double xd, double yd, double xu, double yu,
                          double* jacobian) const override {
    brownInverseFitJacobian(q, xd, yd, xu, yu, jacobian);
  }
  void undistortResiduals(double xu, double yu, double xd, double yd, double* residual2) const override;
  void undistortJacobian(double xu, double yu, double xd, double yd, double* jacobian) const override {
    brownUndistortJacobian(xu, yu, xd, yd, jacobian);
  }
};

// Radial model. It is a sibling of the other two models, not a base of PerspectiveCamera5, so a
// cast to this type does not match a five-coefficient camera.
class PerspectiveCamera3 : public PerspectiveCamera {
 public:
  PerspectiveCamera3(int width, int height);
  // Argument order differs from storage order: cx and cy come second and third here but are read
  // from parameters_[3] and [4]. Do not copy an argument list straight into a parameter block.
  PerspectiveCamera3(double f, double cx, double cy, double k1, double k2, double k3, int width, int height);
  std::shared_ptr<AbstractCamera> clone() const override;
  void print(std::ostream& stream) const override;
  const std::string& modelName() const override;
  std::vector<OptimizationParameter> parameterIds(OptimIntType mode) const override;
  double principalPointX() const override { return parameters_[3]; }
  double principalPointY() const override { return parameters_[4]; }
  bool isEqual(const AbstractCamera& other) const override;
  void priorWeights(double* out, OptimIntType mode) const override;
  int leadingParameterCount() const override { return 3; }
  double focal() const override { return parameters_[0]; }
  void normalisedToPixel(const Eigen::Vector2d& normalised, Eigen::Vector2d& pixel) const override {
    brownNormalisedToPixel(normalised, pixel);
  }
  void pixelToNormalised(const Eigen::Vector2d& pixel, Eigen::Vector2d& normalised) const override {
    brownPixelToNormalised(pixel, normalised);
  }
  void residualAndJacobians(const double* parameterBlock, OptimIntType mode, double measuredX, double measuredY,
                            double weight, const Eigen::Vector3d& pointInCameraFrame, double* dPoint,
                            double* dInternalsX, double* dInternalsY, double& residualX,
                            double& residualY) const override {
    brownResidualAndJacobians(parameterBlock, mode, measuredX, measuredY, weight, pointInCameraFrame, dPoint,
                              dInternalsX, dInternalsY, residualX, residualY);
  }
  Eigen::VectorXd distortionCoefficients() const override;
  void distort(const Eigen::Vector2d& undistorted, Eigen::Vector2d& distorted) const override {
    brownDistort(undistorted, distorted);
  }
  bool undistort(const Eigen::Vector2d& distorted, Eigen::Vector2d& undistorted) const override {
    return brownUndistort(distorted, undistorted);
  }
  void inverseFitResiduals(const double* q, double xd, double yd, double xu, double yu,
                           double* residual2) const override {
    brownInverseFitResiduals(q, xd, yd, xu, yu, residual2);
  }
  void inverseFitJacobian(const double* q, double xd, double yd, double xu, double yu,
                          double* jacobian) const override {
    brownInverseFitJacobian(q, xd, yd, xu, yu, jacobian);
  }
  void undistortResiduals(double xu, double yu, double xd, double yd, double* residual2) const override {
    brownUndistortResiduals(xu, yu, xd, yd, residual2);
  }
  void undistortJacobian(double xu, double yu, double xd, double yd, double* jacobian) const override {
    brownUndistortJacobian(xu, yu, xd, yd, jacobian);
  }
};

// Adds the tangential terms t1 and t2 to the radial ones. The focal length and principal point
// keep the indices of PerspectiveCamera3, so their accessors are identical.
class PerspectiveCamera5 : public PerspectiveCamera {
 public:
  PerspectiveCamera5(int width, int height);
  PerspectiveCamera5(double f, double cx, double cy, double k1, double k2, double k3, double t1, double t2,
                     int width, int height);
  std::shared_ptr<AbstractCamera> clone() const override;
  void print(std::ostream& stream) const override;
  const std::string& modelName() const override;
  std::vector<OptimizationParameter> parameterIds(OptimIntType mode) const override;
  double principalPointX() const override { return parameters_[3]; }
  double principalPointY() const override { return parameters_[4]; }
  bool isEqual(const AbstractCamera& other) const override;
  void priorWeights(double* out, OptimIntType mode) const override;
  int leadingParameterCount() const override { return 3; }
  double focal() const override { return parameters_[0]; }
  void normalisedToPixel(const Eigen::Vector2d& normalised, Eigen::Vector2d& pixel) const override {
    brownNormalisedToPixel(normalised, pixel);
  }
  void pixelToNormalised(const Eigen::Vector2d& pixel, Eigen::Vector2d& normalised) const override {
    brownPixelToNormalised(pixel, normalised);
  }
  void residualAndJacobians(const double* parameterBlock, OptimIntType mode, double measuredX, double measuredY,
                            double weight, const Eigen::Vector3d& pointInCameraFrame, double* dPoint,
                            double* dInternalsX, double* dInternalsY, double& residualX,
                            double& residualY) const override {
    brownResidualAndJacobians(parameterBlock, mode, measuredX, measuredY, weight, pointInCameraFrame, dPoint,
                              dInternalsX, dInternalsY, residualX, residualY);
  }
  Eigen::VectorXd distortionCoefficients() const override;
  // Tangential terms make the shift depend on direction as well as radius, so two points equally
  // far from the centre can move by different amounts.
  void distort(const Eigen::Vector2d& undistorted, Eigen::Vector2d& distorted) const override {
    brownDistort(undistorted, distorted);
  }
  // Passes the success flag on unchanged; a false result must not be treated as a usable point.
  bool undistort(const Eigen::Vector2d& distorted, Eigen::Vector2d& undistorted) const override {
    return brownUndistort(distorted, undistorted);
  }
  void inverseFitResiduals(const double* q, double xd, double yd, double xu, double yu,
                           double* residual2) const override {
    brownInverseFitResiduals(q, xd, yd, xu, yu, residual2);
  }
  void inverseFitJacobian(const double* q, double xd, double yd, double xu, double yu,
                          double* jacobian) const override {
    brownInverseFitJacobian(q, xd, yd, xu, yu, jacobian);
  }
  void undistortResiduals(double xu, double yu, double xd, double yd, double* residual2) const override {
    brownUndistortResiduals(xu, yu, xd, yd, residual2);
  }
  void undistortJacobian(double xu, double yu, double xd, double yd, double* jacobian) const override {
    brownUndistortJacobian(xu, yu, xd, yd, jacobian);
  }
};

}  // namespace kwarel
