/*
 * Describes a camera whose normalised coordinates are two viewing angles, so projection is a chain
 * from direction to angles to pixel, and the reverse pair leads from pixel to bearing. The getters
 * derive their values from the image size, and the parameter hooks at the end have nothing to
 * report.
 */
#pragma once

#include "kwarel_calibration_types/AbstractCamera.h"

namespace kwarel {

// Equirectangular 360-degree images: the width spans longitude, the height latitude. The
// normalised point is (longitude, latitude) in radians; no calibratable parameters.
class SphericalCamera : public AbstractCamera {
 public:
  SphericalCamera(int width, int height);
  SphericalCamera(const SphericalCamera&) = default;

  std::shared_ptr<AbstractCamera> clone() const override;
  const std::string& modelName() const override;
  std::vector<OptimizationParameter> parameterIds(OptimIntType mode) const override;
  // Follows the image width, with no value of its own: a 8000 pixel wide image reports 8000.
  double focal() const override { return static_cast<double>(width_); }
  double principalPointX() const override { return width_ / 2.0; }
  double principalPointY() const override { return height_ / 2.0; }
  bool isEqual(const AbstractCamera& other) const override;
  void updateDerived() override {}
  bool cameraToNormalised(const Eigen::Vector3d& direction, Eigen::Vector2d& normalised) const override;
  bool normalisedToBearing(const Eigen::Vector2d& normalised, Eigen::Vector3d& bearing) const override;
  void normalisedToPixel(const Eigen::Vector2d& normalised, Eigen::Vector2d& pixel) const override;
  void pixelToNormalised(const Eigen::Vector2d& pixel, Eigen::Vector2d& normalised) const override;
  void residualAndJacobians(const double* parameterBlock, OptimIntType mode, double measuredX, double measuredY,
                            double weight, const Eigen::Vector3d& pointInCameraFrame, double* dPoint,
                            double* dInternalsX, double* dInternalsY, double& residualX,
                            double& residualY) const override;
  // Writes nothing, so a caller must not expect values in the output.
  void priorWeights(double* /*out*/, OptimIntType /*mode*/) const override {}
  // With 0, AbstractCamera::setParameters copies no values in Leading mode.
  int leadingParameterCount() const override { return 0; }
};

}  // namespace kwarel
