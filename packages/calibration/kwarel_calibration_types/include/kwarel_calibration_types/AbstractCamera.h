#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/CameraStreams.h"

namespace kwarel {

namespace camera {
struct FisheyeParameters;
struct PerspectiveParameters;
}  // namespace camera

// Family of a camera model, kept in AbstractCamera::sensorModel.
enum SensorModelKind : int32_t { SensorPerspective = 0, SensorFisheye = 1, SensorSpherical = 2 };

// The internals of a camera: image size, pixel pitch, sensor identity and a flat parameter
// vector, with the mappings camera frame <-> normalised plane <-> pixels.
// Camera frame: +Z optical axis, X along columns, Y along rows. Pixels are (column, row).
// Models are shared as std::shared_ptr<const AbstractCamera>; changes go through a clone.
class AbstractCamera {
 public:
  AbstractCamera(int sensorModel, int width, int height);
  AbstractCamera(const AbstractCamera&) = default;
  AbstractCamera& operator=(const AbstractCamera&) = delete;
  virtual ~AbstractCamera();

  virtual std::shared_ptr<AbstractCamera> clone() const = 0;
  virtual const std::string& modelName() const = 0;
  virtual std::vector<OptimizationParameter> parameterIds(OptimIntType mode) const = 0;
  virtual double focal() const = 0;
  virtual double principalPointX() const = 0;
  virtual double principalPointY() const = 0;
  virtual bool isEqual(const AbstractCamera& other) const = 0;
  virtual void updateDerived() = 0;
  virtual bool cameraToNormalised(const Eigen::Vector3d& pointInCameraFrame, Eigen::Vector2d& normalised) const = 0;
  virtual bool normalisedToBearing(const Eigen::Vector2d& normalised, Eigen::Vector3d& bearing) const = 0;
  virtual void normalisedToPixel(const Eigen::Vector2d& normalised, Eigen::Vector2d& pixel) const = 0;
  virtual void pixelToNormalised(const Eigen::Vector2d& pixel, Eigen::Vector2d& normalised) const = 0;
  // The viewing ray of a pixel in camera coordinates: pixelToBearing (CalibCamera.h) as the
  // densification's look-up tables name it.
  bool pixelToCameraRay(double x, double y, Eigen::Vector3d& ray) const {
    Eigen::Vector2d normalised;
    pixelToNormalised(Eigen::Vector2d(x, y), normalised);
    return normalisedToBearing(normalised, ray);
  }
  // residual = weight * (measured - projected). dPoint: 2x3 column by column. dInternalsX/Y:
  // one value per parameter freed by mode, in parameter-vector order. Allocates nothing.
  virtual void residualAndJacobians(const double* parameterBlock, OptimIntType mode, double measuredX,
                                    double measuredY, double weight, const Eigen::Vector3d& pointInCameraFrame,
                                    double* dPoint, double* dInternalsX, double* dInternalsY, double& residualX,
                                    double& residualY) const = 0;
  virtual void priorWeights(double* out, OptimIntType mode) const = 0;
  virtual double focalAt(double rh2) const;
  // The two names the matching code uses for focalAt: the factor that scales a normalised point
  // of squared radius rh2 to pixels.
  double pixelScale(double rh2) const { return focalAt(rh2); }
  double localFocalLength(double rh2) const { return focalAt(rh2); }
  virtual void readExtras(CameraBinReader& reader);
  virtual void writeExtras(CameraBinWriter& writer) const;
  virtual void print(std::ostream& stream) const;
  virtual int leadingParameterCount() const = 0;

  int32_t sensorModel() const { return sensorModel_; }
  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  double pixelSize() const { return pixelSize_; }
  uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  const std::string& secondName() const { return secondName_; }
  const std::vector<double>& parameters() const { return parameters_; }
  std::vector<double>& parameters() { return parameters_; }

  void setId(uint64_t id) { id_ = id; }
  void setPixelSize(double pixelSize) { pixelSize_ = pixelSize; }
  void setSize(int width, int height) {
    width_ = width;
    height_ = height;
  }
  void setNames(const std::string& first, const std::string& second);
  std::string displayName() const;
  void setParameters(const double* block, OptimIntType mode, bool update);
  bool isDistortionFree() const;

  // Model factory (camera model names and public parameter sets).
  static std::shared_ptr<AbstractCamera> createCamera(const std::string& modelName);
  static std::shared_ptr<AbstractCamera> createCamera(int width, int height, const camera::FisheyeParameters& p);
  static std::shared_ptr<AbstractCamera> createCamera(int width, int height, const camera::PerspectiveParameters& p);

 protected:
  int32_t sensorModel_;
  int32_t width_;
  int32_t height_;
  double pixelSize_;
  uint64_t id_;
  std::string name_;
  std::string secondName_;
  std::vector<double> parameters_;
};

}  // namespace kwarel
