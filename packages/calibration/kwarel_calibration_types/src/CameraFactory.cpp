/*
 * Builds camera objects from a model name, a parameter struct or a SensorDescription, and turns a
 * camera back into a description. cameraFromSensorDescription picks the builder by the variant
 * alternative and then fills in name, id and pixel size; toSensorDescription goes the other way,
 * with sensorParameters reading the model's values. Model names, polynomial sizes and distortion
 * counts that are not handled end in std::runtime_error, so no builder returns a null pointer.
 */
#include <stdexcept>

#include "kwarel_calibration_types/AbstractCamera.h"
#include "kwarel_calibration_types/FisheyeCamera.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/SensorParameters.h"
#include "kwarel_calibration_types/SphericalCamera.h"

namespace kwarel {

std::shared_ptr<AbstractCamera> AbstractCamera::createCamera(const std::string& modelName) {
  // Default size: 8000 x 6000 with the model's default parameters.
  if (modelName == "PerspectiveCamera0") return std::make_shared<PerspectiveCamera0>(-1, -1);
  if (modelName == "PerspectiveCamera3") return std::make_shared<PerspectiveCamera3>(-1, -1);
  if (modelName == "PerspectiveCamera5") return std::make_shared<PerspectiveCamera5>(-1, -1);
  if (modelName == "FisheyeCamera3") return std::make_shared<FisheyeCamera3>(-1, -1);
  if (modelName == "FisheyeCamera3Symmetric") return std::make_shared<FisheyeCamera3Symmetric>(-1, -1);
  if (modelName == "FisheyeCamera30") return std::make_shared<FisheyeCamera30>(-1, -1);
  if (modelName == "FisheyeCamera30Symmetric") return std::make_shared<FisheyeCamera30Symmetric>(-1, -1);
  if (modelName == "FisheyeCamera40") return std::make_shared<FisheyeCamera40>(-1, -1);
  if (modelName == "FisheyeCamera40Symmetric") return std::make_shared<FisheyeCamera40Symmetric>(-1, -1);
  if (modelName == "FisheyeCamera4") return std::make_shared<FisheyeCamera4>(-1, -1);
  if (modelName == "FisheyeCamera4Symmetric") return std::make_shared<FisheyeCamera4Symmetric>(-1, -1);
  if (modelName == "SphericalCamera") return std::make_shared<SphericalCamera>(-1, -1);
  throw std::runtime_error("AbstractCamera::createCamera() - invalid '" + modelName + "' parameter!");
}

// The number of coefficients, 4 or 5, selects the FisheyeCamera3 or FisheyeCamera4 family, and the
// two flags select the variant within it. The symmetric variants take c but not d, e and f, so
// those values of the struct are dropped for them.
std::shared_ptr<AbstractCamera> AbstractCamera::createCamera(int width, int height,
                                                             const camera::FisheyeParameters& p) {
  const std::size_t n = p.polynomial.size();
  // Checked before any element is read, since the code below indexes the vector up to n - 1.
  if (n != 4 && n != 5) throw std::runtime_error("AbstractCamera::createCamera() - invalid degree of polynomial.");
  std::vector<double> k;
  // Coefficient 1 is left out in every case and coefficient 0 when it is fixed. Five coefficients
  // a0 to a4 thus become {a0, a2, a3, a4}, or {a2, a3, a4} with P0 fixed, and the vector's length
  // has to suit the class chosen below.
  if (!p.isP0Fixed) k.push_back(p.polynomial[0]);
  for (std::size_t i = 2; i < n; ++i) k.push_back(p.polynomial[i]);
  if (n == 4) {
    if (p.isSymmetric) {
      if (p.isP0Fixed) return std::make_shared<FisheyeCamera30Symmetric>(k, p.c, p.cx, p.cy, width, height);
      return std::make_shared<FisheyeCamera3Symmetric>(k, p.c, p.cx, p.cy, width, height);
    }
    if (p.isP0Fixed) return std::make_shared<FisheyeCamera30>(k, p.c, p.d, p.e, p.f, p.cx, p.cy, width, height);
    return std::make_shared<FisheyeCamera3>(k, p.c, p.d, p.e, p.f, p.cx, p.cy, width, height);
  }
  if (p.isSymmetric) {
    if (p.isP0Fixed) return std::make_shared<FisheyeCamera40Symmetric>(k, p.c, p.cx, p.cy, width, height);
    return std::make_shared<FisheyeCamera4Symmetric>(k, p.c, p.cx, p.cy, width, height);
  }
  if (p.isP0Fixed) return std::make_shared<FisheyeCamera40>(k, p.c, p.d, p.e, p.f, p.cx, p.cy, width, height);
  return std::make_shared<FisheyeCamera4>(k, p.c, p.d, p.e, p.f, p.cx, p.cy, width, height);
}

std::shared_ptr<AbstractCamera> AbstractCamera::createCamera(int width, int height,
                                                             const camera::PerspectiveParameters& p) {
  // The count decides which fields are used: k1 to k3 are ignored for 0, and t1 and t2 for
  // anything but 5.
  switch (p.numberOfDistortionParameters) {
    case 0: return std::make_shared<PerspectiveCamera0>(p.focal, p.cx, p.cy, width, height);
    case 3: return std::make_shared<PerspectiveCamera3>(p.focal, p.cx, p.cy, p.k1, p.k2, p.k3, width, height);
    case 5:
      return std::make_shared<PerspectiveCamera5>(p.focal, p.cx, p.cy, p.k1, p.k2, p.k3, p.t1, p.t2, width, height);
    default:
      throw std::runtime_error("AbstractCamera::createCamera() - invalid number of distortion parameters.");
  }
}

std::shared_ptr<AbstractCamera> cameraFromSensorDescription(const SensorDescription& s) {
  std::shared_ptr<AbstractCamera> camera;
  // The cases follow the order of the alternatives in the variant, so reordering its types means
  // changing them too. A variant left without a value by an exception reports an index outside 0
  // to 2 and reaches the default.
  switch (s.sensorParameters.index()) {
    case 0:
      camera = AbstractCamera::createCamera(s.width, s.height, std::get<0>(s.sensorParameters));
      break;
    case 1:
      camera = AbstractCamera::createCamera(s.width, s.height, std::get<1>(s.sensorParameters));
      break;
    case 2:
      camera = std::make_shared<SphericalCamera>(s.width, s.height);
      break;
    default:
      throw std::runtime_error("No known model specific parameter set type.");
  }
  camera->setNames(s.name, s.name);
  camera->setId(s.id);
  camera->setPixelSize(s.pixelSize);
  return camera;
}

// Reads a camera's values into the parameter struct that createCamera accepts. The sensor model
// alone does not tell the perspective classes apart, so their model name decides how many values
// are read.
SensorParameters sensorParameters(const AbstractCamera& camera) {
  switch (camera.sensorModel()) {
    case SensorPerspective: {
      const auto& v = camera.parameters();
      camera::PerspectiveParameters p;
      const std::string& model = camera.modelName();
      if (model == "PerspectiveCamera0") {
        p.numberOfDistortionParameters = 0;
        p.focal = v[0];
        p.cx = v[1];
        p.cy = v[2];
      } else if (model == "PerspectiveCamera3" || model == "PerspectiveCamera5") {
        p.numberOfDistortionParameters = model == "PerspectiveCamera3" ? 3 : 5;
        // The parameter vector interleaves the values as focal, k1, k2, cx, cy, k3, t1, t2, unlike
        // the constructors, which take cx and cy right after focal. PerspectiveCamera0 has no
        // distortion, so there the centre is at 1 and 2.
        p.focal = v[0];
        p.k1 = v[1];
        p.k2 = v[2];
        p.cx = v[3];
        p.cy = v[4];
        p.k3 = v[5];
        if (p.numberOfDistortionParameters == 5) {
          p.t1 = v[6];
          p.t2 = v[7];
        }
      } else {
        throw std::runtime_error("SensorParameters: AbstractCamera type not defined.");
      }
      return p;
    }
    case SensorFisheye: {
      // The cast to a reference throws std::bad_cast if a camera reports the fisheye model without
      // deriving from FisheyeCamera.
      const auto& f = dynamic_cast<const FisheyeCamera&>(camera);
      camera::FisheyeParameters p;
      p.isP0Fixed = f.isP0Fixed();
      p.polynomial = f.polynomialCoefficients();
      p.isSymmetric = f.isSymmetric();
      // getAffine writes its results into the struct's fields through the arguments.
      f.getAffine(p.c, p.d, p.e, p.f, p.cx, p.cy);
      return p;
    }
    case SensorSpherical:
      return camera::SphericalParameters{};
    default:
      throw std::runtime_error("SensorParameters: AbstractCamera sensorModel not defined.");
  }
}

// Counterpart of cameraFromSensorDescription; an exception from sensorParameters passes through to
// the caller.
SensorDescription toSensorDescription(const AbstractCamera& camera) {
  SensorDescription s;
  s.name = camera.name();
  s.id = camera.id();
  s.width = camera.width();
  s.height = camera.height();
  s.pixelSize = camera.pixelSize();
  s.sensorParameters = sensorParameters(camera);
  return s;
}

}  // namespace kwarel
