/*
 * Implements what the camera models share: size defaults and checks, names, loading of a parameter
 * block, and the distortion test. Derived models supply the projection and hook in through virtual
 * calls such as leadingParameterCount and updateDerived. The optional hooks for a radius-dependent
 * focal and for extra stored data have neutral base versions here.
 */
#include "kwarel_calibration_types/AbstractCamera.h"

#include <algorithm>
#include <ostream>
#include <stdexcept>

#include "kwarel_calibration_types/FisheyeCamera.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

namespace kwarel {

AbstractCamera::AbstractCamera(int sensorModel, int width, int height)
    : sensorModel_(sensorModel),
      width_(width == -1 ? 8000 : width),
      height_(height == -1 ? 6000 : height),
      pixelSize_(0.0),
      id_(~uint64_t{0}),
      name_("undefined"),
      secondName_("undefined") {
  // Tested after -1 has been replaced, so only sizes such as 0 or -2 throw; the division for the
  // pitch below then has a width of at least 1.
  if (width_ < 1 || height_ < 1) {
    throw std::domain_error("Trying to construct an AbstractCamera of invalid image dimensions " +
                            std::to_string(width_) + " x " + std::to_string(height_));
  }
  // Pitch of a 36 mm wide sensor, in micrometres.
  pixelSize_ = 36000.0 / width_;
}

AbstractCamera::~AbstractCamera() = default;

double AbstractCamera::focalAt(double /*rh2*/) const { return focal(); }

void AbstractCamera::readExtras(CameraBinReader& /*reader*/) {}

void AbstractCamera::writeExtras(CameraBinWriter& /*writer*/) const {}

void AbstractCamera::print(std::ostream& stream) const {
  stream << modelName() << " CAMERA nrCols*nrRows " << width_ << "*" << height_
         << " sx*sy [mm]: " << width_ * pixelSize_ / 1000.0 << "*" << height_ * pixelSize_ / 1000.0 << " ";
}

// An empty second name takes the first, so displayName still shows a name.
void AbstractCamera::setNames(const std::string& first, const std::string& second) {
  name_ = first;
  secondName_ = second.empty() ? first : second;
}

std::string AbstractCamera::displayName() const {
  // Unsigned arithmetic: an unset id (all ones) shows as 0.
  return secondName_ + "(" + std::to_string(id_ + 1) + ")";
}

// Leading replaces a prefix of parameters_, All and AllPrior the whole vector; the vector keeps
// its size, so block must hold that many values.
void AbstractCamera::setParameters(const double* block, OptimIntType mode, bool update) {
  std::size_t count = 0;
  switch (mode) {
    case OptimIntType::Leading:
      count = static_cast<std::size_t>(leadingParameterCount());
      break;
    case OptimIntType::All:
    case OptimIntType::AllPrior:
      count = parameters_.size();
      break;
    default:
      count = 0;
  }
  // With a count of 0 the block is not read and may be null.
  if (count > 0) {
    std::copy(block, block + count, parameters_.begin());
  }
  // Without the update, values computed from the parameters stay as they were until updateDerived
  // runs.
  if (update) {
    updateDerived();
  }
}

bool AbstractCamera::isDistortionFree() const {
  // An empty list also passes, because all_of is true for no elements.
  const auto allZero = [](const auto& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return v == 0.0; });
  };
  switch (sensorModel_) {
    case SensorPerspective: {
      // A model that says it is perspective without deriving from PerspectiveCamera has no
      // coefficients to test; reading them through a null pointer would crash.
      const auto* p = dynamic_cast<const PerspectiveCamera*>(this);
      if (p == nullptr) return true;
      const Eigen::VectorXd k = p->distortionCoefficients();
      return allZero(k);
    }
    case SensorFisheye: {
      const auto* f = dynamic_cast<const FisheyeCamera*>(this);
      if (f == nullptr) return true; // as above, for the fisheye family
      return allZero(f->polynomialCoefficients());
    }
    case SensorSpherical:
      return false;
    default:
      return true;
  }
}

}  // namespace kwarel
