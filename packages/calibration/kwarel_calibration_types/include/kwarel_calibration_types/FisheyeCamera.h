#pragma once

#include <string>
#include <vector>

#include "kwarel_calibration_types/AbstractCamera.h"

namespace kwarel {

// Fisheye lenses: the normalised incidence angle t = theta / (pi/2) gives the radius
// rho(t) = P0 + t + P2 t^2 + P3 t^3 + P4 t^4 of the normalised plane; an affine 2x2 block (or a
// single scale for the Symmetric models) plus the principal point gives pixels.
// Parameter vector: stored polynomial coefficients, then c f d e C0_x C0_y (full) or c C0_x C0_y.
class FisheyeCamera : public AbstractCamera {
 public:
  FisheyeCamera(const FisheyeCamera&) = default;

  std::vector<OptimizationParameter> parameterIds(OptimIntType mode) const override;
  double focal() const override;
  // The name by which the track selection reads the same focal length, in pixels.
  double focalLengthPixels() const { return focal(); }
  double principalPointX() const override;
  double principalPointY() const override;
  bool isEqual(const AbstractCamera& other) const override;
  void updateDerived() override;
  bool cameraToNormalised(const Eigen::Vector3d& direction, Eigen::Vector2d& normalised) const override;
  bool normalisedToBearing(const Eigen::Vector2d& normalised, Eigen::Vector3d& bearing) const override;
  void normalisedToPixel(const Eigen::Vector2d& normalised, Eigen::Vector2d& pixel) const override;
  void pixelToNormalised(const Eigen::Vector2d& pixel, Eigen::Vector2d& normalised) const override;
  void residualAndJacobians(const double* parameterBlock, OptimIntType mode, double measuredX, double measuredY,
                            double weight, const Eigen::Vector3d& pointInCameraFrame, double* dPoint,
                            double* dInternalsX, double* dInternalsY, double& residualX,
                            double& residualY) const override;
  void priorWeights(double* out, OptimIntType mode) const override;
  double focalAt(double rh2) const override;
  void readExtras(CameraBinReader& reader) override;
  void writeExtras(CameraBinWriter& writer) const override;
  void print(std::ostream& stream) const override;
  int leadingParameterCount() const override { return polynomialSize(); }

  virtual int polynomialSize() const = 0;
  // Ascending powers with the implicit terms: P0 (or 0), 1, P2, P3 [, P4].
  virtual std::vector<double> polynomialCoefficients() const;
  virtual bool isP0Fixed() const = 0;
  virtual bool isSymmetric() const = 0;
  virtual void getAffine(double& c, double& d, double& e, double& f, double& cx, double& cy) const;
  virtual double imageCircleRadius() const;
  virtual void setAffine(double c, double d, double e, double f, double cx, double cy);

  void setPolynomial(const double* coefficients);

  // Radius limits of the normalised plane, derived from the polynomial (updateDerived).
  double rhoMin = 0.0;
  double rhoMax2d = 1.0;
  double rhoMax3d = 1.0;

 protected:
  // A zero-filled parameter vector of the model's length.
  FisheyeCamera(int width, int height, int parameterCount);
  // The size-only defaults: c = C0_x = width / 2, C0_y = height / 2 and, full models, f = height / 2.
  void setSizeDefaults();
  // The value constructors' work: coefficients in vector order, the affine block, then the limits.
  void assignValues(const std::vector<double>& coefficients, double c, double d, double e, double f, double cx,
                    double cy);

  // P0, P2, P3, P4 of a parameter array laid out like the parameter vector.
  void polynomialFrom(const double* values, double& p0, double& p2, double& p3, double& p4) const;
  int affineIndex() const { return polynomialSize(); }
  void storeAffine(double c, double d, double e, double f, double cx, double cy);

 private:
  // 3 or 4: the stored coefficients plus the fixed P0.
  int polynomialDegree() const { return polynomialSize() + (isP0Fixed() ? 1 : 0); }
  // Smallest t with rho(t) = rho in [0, 1) (rho below rho(1)) or [1, 2); false when none.
  bool solveAngle(double rho, double& t) const;
};

// The symmetric models keep one scale c for both axes and no shear: they replace the
// operations that read the affine block.
#define KWAREL_FISHEYE_SYMMETRIC_AFFINE                                                                       \
  double principalPointX() const override;                                                                    \
  double principalPointY() const override;                                                                    \
  void normalisedToPixel(const Eigen::Vector2d& normalised, Eigen::Vector2d& pixel) const override;           \
  void pixelToNormalised(const Eigen::Vector2d& pixel, Eigen::Vector2d& normalised) const override;           \
  void getAffine(double& c, double& d, double& e, double& f, double& cx, double& cy) const override;

#define KWAREL_FISHEYE_MODEL(ClassName, StoredCoefficients, P0Fixed, Symmetric)                              \
  std::shared_ptr<AbstractCamera> clone() const override { return std::make_shared<ClassName>(*this); }      \
  const std::string& modelName() const override {                                                             \
    static const std::string name(#ClassName);                                                                \
    return name;                                                                                              \
  }                                                                                                           \
  int polynomialSize() const override { return StoredCoefficients; }                                          \
  bool isP0Fixed() const override { return P0Fixed; }                                                         \
  bool isSymmetric() const override { return Symmetric; }

class FisheyeCamera3 : public FisheyeCamera {
 public:
  FisheyeCamera3(int width, int height);
  FisheyeCamera3(const std::vector<double>& coefficients, double c, double d, double e, double f, double cx,
                 double cy, int width, int height);
  KWAREL_FISHEYE_MODEL(FisheyeCamera3, 3, false, false)
};

class FisheyeCamera30 : public FisheyeCamera {
 public:
  FisheyeCamera30(int width, int height);
  FisheyeCamera30(const std::vector<double>& coefficients, double c, double d, double e, double f, double cx,
                  double cy, int width, int height);
  KWAREL_FISHEYE_MODEL(FisheyeCamera30, 2, true, false)
};

class FisheyeCamera4 : public FisheyeCamera {
 public:
  FisheyeCamera4(int width, int height);
  FisheyeCamera4(const std::vector<double>& coefficients, double c, double d, double e, double f, double cx,
                 double cy, int width, int height);
  KWAREL_FISHEYE_MODEL(FisheyeCamera4, 4, false, false)
};

class FisheyeCamera40 : public FisheyeCamera {
 public:
  FisheyeCamera40(int width, int height);
  FisheyeCamera40(const std::vector<double>& coefficients, double c, double d, double e, double f, double cx,
                  double cy, int width, int height);
  void priorWeights(double* out, OptimIntType mode) const override;
  KWAREL_FISHEYE_MODEL(FisheyeCamera40, 3, true, false)
};

class FisheyeCamera3Symmetric : public FisheyeCamera {
 public:
  FisheyeCamera3Symmetric(int width, int height);
  FisheyeCamera3Symmetric(const std::vector<double>& coefficients, double c, double cx, double cy, int width,
                          int height);
  void setAffine(double c, double d, double e, double f, double cx, double cy) override;
  void residualAndJacobians(const double* parameterBlock, OptimIntType mode, double measuredX, double measuredY,
                            double weight, const Eigen::Vector3d& pointInCameraFrame, double* dPoint,
                            double* dInternalsX, double* dInternalsY, double& residualX,
                            double& residualY) const override;
  KWAREL_FISHEYE_SYMMETRIC_AFFINE
  KWAREL_FISHEYE_MODEL(FisheyeCamera3Symmetric, 3, false, true)
};

class FisheyeCamera30Symmetric : public FisheyeCamera {
 public:
  FisheyeCamera30Symmetric(int width, int height);
  FisheyeCamera30Symmetric(const std::vector<double>& coefficients, double c, double cx, double cy, int width,
                           int height);
  void setAffine(double c, double d, double e, double f, double cx, double cy) override;
  KWAREL_FISHEYE_SYMMETRIC_AFFINE
  KWAREL_FISHEYE_MODEL(FisheyeCamera30Symmetric, 2, true, true)
};

class FisheyeCamera4Symmetric : public FisheyeCamera {
 public:
  FisheyeCamera4Symmetric(int width, int height);
  FisheyeCamera4Symmetric(const std::vector<double>& coefficients, double c, double cx, double cy, int width,
                          int height);
  void setAffine(double c, double d, double e, double f, double cx, double cy) override;
  KWAREL_FISHEYE_SYMMETRIC_AFFINE
  KWAREL_FISHEYE_MODEL(FisheyeCamera4Symmetric, 4, false, true)
};

class FisheyeCamera40Symmetric : public FisheyeCamera {
 public:
  FisheyeCamera40Symmetric(int width, int height);
  FisheyeCamera40Symmetric(const std::vector<double>& coefficients, double c, double cx, double cy, int width,
                           int height);
  void setAffine(double c, double d, double e, double f, double cx, double cy) override;
  KWAREL_FISHEYE_SYMMETRIC_AFFINE
  KWAREL_FISHEYE_MODEL(FisheyeCamera40Symmetric, 3, true, true)
};

#undef KWAREL_FISHEYE_MODEL
#undef KWAREL_FISHEYE_SYMMETRIC_AFFINE

}  // namespace kwarel
