/*
 * Camera model for full panoramas, in which pixel columns are proportional to longitude and rows
 * to latitude. Points pass from camera space to the angle pair and from there to pixels, and a
 * second pair of methods goes back. The image size alone fixes the mapping, so there are no
 * parameters to optimise and the residual yields derivatives for the point only.
 */
#include "kwarel_calibration_types/SphericalCamera.h"

#include <cmath>

namespace kwarel {
namespace {
constexpr double kPi = 3.141592653589793;
}

SphericalCamera::SphericalCamera(int width, int height) : AbstractCamera(SensorSpherical, width, height) {}

std::shared_ptr<AbstractCamera> SphericalCamera::clone() const { return std::make_shared<SphericalCamera>(*this); }

const std::string& SphericalCamera::modelName() const {
  static const std::string name("SphericalCamera");
  return name;
}

std::vector<OptimizationParameter> SphericalCamera::parameterIds(OptimIntType /*mode*/) const { return {}; }

bool SphericalCamera::isEqual(const AbstractCamera& other) const {
  if (other.name() != name_) return false;
  if (dynamic_cast<const SphericalCamera*>(&other) == nullptr) return false;
  const double w = width_, h = height_, w2 = other.width(), h2 = other.height();
  // The half sizes are the tightest test: widths 4000 and 4001 still count as equal, 4000 and 4002
  // do not.
  return std::abs(w / (2 * kPi) - w2 / (2 * kPi)) <= 0.5 && std::abs(h / kPi - h2 / kPi) <= 0.5 &&
         std::abs(w / 2 - w2 / 2) <= 0.5 && std::abs(h / 2 - h2 / 2) <= 0.5;
}

bool SphericalCamera::cameraToNormalised(const Eigen::Vector3d& p, Eigen::Vector2d& normalised) const {
  // Longitude is measured from the z axis towards x, latitude from the horizontal plane towards y.
  normalised = Eigen::Vector2d(std::atan2(p.x(), p.z()), std::asin(p.y() / p.norm()));
  return true;
}

bool SphericalCamera::normalisedToBearing(const Eigen::Vector2d& n, Eigen::Vector3d& bearing) const {
  const double lambda = n.x(), phi = n.y();
  bearing = Eigen::Vector3d(std::sin(lambda) * std::cos(phi), std::sin(phi), std::cos(lambda) * std::cos(phi));
  return true;
}

void SphericalCamera::normalisedToPixel(const Eigen::Vector2d& n, Eigen::Vector2d& pixel) const {
  const double w = width_, h = height_;
  // With width 4000, longitude pi / 2 lands on 1000 + 2000 = 3000. Latitude -pi / 2 lands on row
  // 0.
  pixel = Eigen::Vector2d(w / (2 * kPi) * n.x() + w / 2, h / kPi * n.y() + h / 2);
}

void SphericalCamera::pixelToNormalised(const Eigen::Vector2d& pixel, Eigen::Vector2d& n) const {
  const double w = width_, h = height_;
  n = Eigen::Vector2d((pixel.x() - w / 2) / (w / (2 * kPi)), (pixel.y() - h / 2) / (h / kPi));
}

void SphericalCamera::residualAndJacobians(const double* /*block*/, OptimIntType /*mode*/, double measuredX,
                                           double measuredY, double wt, const Eigen::Vector3d& P, double* dPoint,
                                           double* /*dInternalsX*/, double* /*dInternalsY*/, double& residualX,
                                           double& residualY) const {
  const double W = width_, H = height_;
  const double X = P.x(), Y = P.y(), Z = P.z();
  const double norm = P.norm();
  const double lambda = std::atan2(X, Z);
  const double s = Y / norm;
  const double cphi = std::sqrt(1.0 - s * s);
  // Predicted minus measured column, in pixels and not yet wrapped.
  const double D = W / (2 * kPi) * lambda + W / 2 - measuredX;
  // The horizontal difference wraps across the left and right image borders.
  residualX = -wt * cphi * (std::fmod(W / 2 + D + W, W) - W / 2);
  residualY = (measuredY - (H / kPi * std::asin(s) + H / 2)) * wt;
  if (dPoint != nullptr) {
    const double n2 = norm * norm;
    const double q = 1.0 / (cphi * n2);
    const double ku = W / (2 * kPi) * wt * q;
    const double A = D * wt * s * s * q;
    const double kv = H / kPi * wt * s * q;
    // Entries are paired by coordinate X, Y, Z: even ones belong to residualX, odd ones to
    // residualY.
    dPoint[0] = -Z * ku - A * X;
    dPoint[1] = kv * X;
    dPoint[2] = D * wt * s * cphi / norm;
    dPoint[3] = -(H / kPi) * wt * cphi / norm;
    dPoint[4] = X * ku - A * Z;
    dPoint[5] = kv * Z;
  }
}

}  // namespace kwarel
