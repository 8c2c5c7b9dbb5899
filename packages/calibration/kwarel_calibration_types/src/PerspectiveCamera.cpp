/*
 * Implements a pinhole camera with zero, three or five Brown distortion coefficients. A
 * camera-frame point is divided by its depth, distorted by a polynomial, then scaled by the focal
 * length and shifted by the principal point. The way back uses a second polynomial with fitted
 * inverse coefficients, which is computed on demand and refined per point. The base class does the
 * arithmetic, while the concrete cameras fix the parameter layout. That layout, the parameter ids,
 * the prior weights and the Jacobian columns all have to keep the same order.
 */
#include "kwarel_calibration_types/PerspectiveCamera.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <typeinfo>

#include "kwarel_calibration_types/OptimiseInverseRadialDist.h"

namespace kwarel {

// The inverse coefficients start at zero, which makes the inverse polynomial the identity until a
// fit replaces them.
PerspectiveCamera::PerspectiveCamera(int width, int height, int inverseSize)
    : AbstractCamera(SensorPerspective, width, height), inverseCoefficients_(Eigen::VectorXd::Zero(inverseSize)) {}

// Translates the flat parameter layout into named values. Without distortion it is f, cx, cy;
// otherwise f, k1, k2, cx, cy, k3 and, with five coefficients, t1, t2. Terms the model lacks stay
// zero, so the same polynomial serves all models. With f, k1 and k2 in front, the Leading mode can
// use the first three entries as its block.
PerspectiveCamera::Coefficients PerspectiveCamera::coefficientsFrom(const double* v) const {
  Coefficients c{};
  if (distortionCount() == 0) {
    c.f = v[0];
    c.cx = v[1];
    c.cy = v[2];
    return c;
  }
  c.f = v[0];
  c.k1 = v[1];
  c.k2 = v[2];
  c.cx = v[3];
  c.cy = v[4];
  c.k3 = v[5];
  if (distortionCount() == 5) {
    c.t1 = v[6];
    c.t2 = v[7];
  }
  return c;
}

namespace {

// Brown polynomial: radial factor and tangential terms on a normalised point.
inline void applyPolynomial(double x, double y, double k1, double k2, double k3, double t1, double t2, double& xd,
                            double& yd) {
  // With x = 0.5, y = 0 and k1 = 0.1, r2 is 0.25 and the radial factor 1.025, so xd = 0.5125. A t2
  // of 0.01 adds 0.01 * (0.25 + 0.5) = 0.0075.
  const double r2 = x * x + y * y;
  const double radial = 1.0 + k1 * r2 + k2 * r2 * r2 + k3 * r2 * r2 * r2;
  xd = x * radial + 2.0 * t1 * x * y + t2 * (r2 + 2.0 * x * x);
  yd = y * radial + t1 * (r2 + 2.0 * y * y) + 2.0 * t2 * x * y;
}

// Partial derivatives of the distorted point with respect to the undistorted one.
inline void polynomialDerivatives(double x, double y, double k1, double k2, double k3, double t1, double t2,
                                  double& dxdx, double& dxdy, double& dydx, double& dydy) {
  const double r2 = x * x + y * y;
  const double radial = 1.0 + k1 * r2 + k2 * r2 * r2 + k3 * r2 * r2 * r2;
  // This is the derivative of the radial factor by r2, not by the radius. The chain rule adds 2x
  // or 2y, which is where the factors in the lines below come from.
  const double radialPrime = k1 + 2.0 * k2 * r2 + 3.0 * k3 * r2 * r2;
  dxdx = radial + 2.0 * x * x * radialPrime + 2.0 * t1 * y + 6.0 * t2 * x;
  dxdy = 2.0 * x * y * radialPrime + 2.0 * t1 * x + 2.0 * t2 * y;
  // The cross derivatives are equal in this model, for the radial terms as well as for both
  // tangential ones.
  dydx = dxdy;
  dydy = radial + 2.0 * y * y * radialPrime + 6.0 * t1 * y + 2.0 * t2 * x;
}

}  // namespace

// Fits the inverse coefficients to the current forward model. It calls only distort(), never
// undistort(), so it cannot recurse into the lazy fit of brownUndistort().
void PerspectiveCamera::updateDerived() {
  if (inverseCoefficients_.size() == 0) return;
  OptimiseInverseRadialDist fitter(*this);
  fitter.fit();
}

bool PerspectiveCamera::cameraToNormalised(const Eigen::Vector3d& p, Eigen::Vector2d& normalised) const {
  // Points on or behind the camera plane have no image. The output is left unwritten in that case.
  if (p.z() <= 1e-10) return false;
  distort(Eigen::Vector2d(p.x() / p.z(), p.y() / p.z()), normalised);
  return true;
}

bool PerspectiveCamera::normalisedToBearing(const Eigen::Vector2d& normalised, Eigen::Vector3d& bearing) const {
  Eigen::Vector2d u;
  if (!undistort(normalised, u)) {
    bearing.setZero();
    return false;
  }
  // The root is the length of (u.x, u.y, 1), so the bearing has unit length. A failed undistortion
  // gives the zero vector instead.
  bearing = Eigen::Vector3d(u.x(), u.y(), 1.0) / std::sqrt(u.x() * u.x() + u.y() * u.y() + 1.0);
  return true;
}

void PerspectiveCamera::brownNormalisedToPixel(const Eigen::Vector2d& n, Eigen::Vector2d& pixel) const {
  pixel = Eigen::Vector2d(focal() * n.x() + principalPointX(), focal() * n.y() + principalPointY());
}

void PerspectiveCamera::brownPixelToNormalised(const Eigen::Vector2d& pixel, Eigen::Vector2d& n) const {
  n = Eigen::Vector2d((pixel.x() - principalPointX()) / focal(), (pixel.y() - principalPointY()) / focal());
}

void PerspectiveCamera::brownDistort(const Eigen::Vector2d& u, Eigen::Vector2d& d) const {
  const Coefficients c = ownCoefficients();
  // The inputs are passed by value before d is written, so u and d may be the same vector.
  applyPolynomial(u.x(), u.y(), c.k1, c.k2, c.k3, c.t1, c.t2, d.x(), d.y());
}

// Applies the inverse polynomial to get a first guess, then lets refineUndistortion() check and
// improve it. It reads q[0] to q[2] without a check, so it needs at least three inverse
// coefficients; PerspectiveCamera0 has none and overrides undistort().
bool PerspectiveCamera::brownUndistort(const Eigen::Vector2d& distorted, Eigen::Vector2d& undistorted) const {
  if (!inverseValid_) {
    // The fit changes the camera although this method is const. Threads that share a camera need
    // updateDerived() to have run before their first call.
    const_cast<PerspectiveCamera*>(this)->updateDerived();
  }
  const Eigen::VectorXd& q = inverseCoefficients_;
  const double q4 = q.size() > 3 ? q[3] : 0.0;
  const double q5 = q.size() > 4 ? q[4] : 0.0;
  Eigen::Vector2d u;
  applyPolynomial(distorted.x(), distorted.y(), q[0], q[1], q[2], q4, q5, u.x(), u.y());
  // The polynomial's result goes through a local, and refineUndistortion() needs it in undistorted
  // as its starting point.
  undistorted = u;
  return refineUndistortion(distorted, undistorted);
}

// Sends the distorted point through the polynomial with the trial coefficients q and compares it
// with the known undistorted point. Each residual is the squared error in pixels: with f = 1000,
// an offset of 0.001 is one pixel and gives 1. brownInverseFitJacobian() differentiates exactly
// this form, so the two must change together.
void PerspectiveCamera::brownInverseFitResiduals(const double* q, double xd, double yd, double xu, double yu,
                                            double* residual2) const {
  const double q4 = distortionCount() > 3 ? q[3] : 0.0;
  const double q5 = distortionCount() > 4 ? q[4] : 0.0;
  double xp = 0.0;
  double yp = 0.0;
  applyPolynomial(xd, yd, q[0], q[1], q[2], q4, q5, xp, yp);
  const double f2 = focal() * focal();
  residual2[0] = f2 * (xp - xu) * (xp - xu);
  residual2[1] = f2 * (yp - yu) * (yp - yu);
}

// Each residual is f2 * e^2, so its derivative by a coefficient is 2 * f2 * e times the derivative
// of the polynomial. That common factor appears in each entry below.
void PerspectiveCamera::brownInverseFitJacobian(const double* q, double xd, double yd, double xu, double yu,
                                           double* jacobian) const {
  const int n = distortionCount();
  const double q4 = n > 3 ? q[3] : 0.0;
  const double q5 = n > 4 ? q[4] : 0.0;
  double xp = 0.0;
  double yp = 0.0;
  applyPolynomial(xd, yd, q[0], q[1], q[2], q4, q5, xp, yp);
  const double f2 = focal() * focal();
  const double ex = xp - xu;
  const double ey = yp - yu;
  const double r2 = xd * xd + yd * yd;
  double r2j = 1.0;
  double* rowX = jacobian;
  // The row length is distortionCount(), while InverseFitCost steps by the number of inverse
  // coefficients. The two must agree, or rows would overlap or leave gaps.
  double* rowY = jacobian + n;
  for (int j = 0; j < 3; ++j) {
    // r2j runs through r2, r2^2 and r2^3, the factors of the three radial coefficients: for r2 =
    // 0.25 these are 0.25, 0.0625 and 0.015625.
    r2j *= r2;
    rowX[j] = 2.0 * f2 * ex * xd * r2j;
    rowY[j] = 2.0 * f2 * ey * yd * r2j;
  }
  if (n == 5) {
    rowX[3] = 2.0 * f2 * ex * 2.0 * xd * yd;
    rowY[3] = 2.0 * f2 * ey * (r2 + 2.0 * yd * yd);
    rowX[4] = 2.0 * f2 * ex * (r2 + 2.0 * xd * xd);
    rowY[4] = 2.0 * f2 * ey * 2.0 * xd * yd;
  }
}

// Here the forward model runs with the camera's own coefficients, and the unknown is the
// undistorted point (xu, yu). The errors are squared as in the inverse fit.
void PerspectiveCamera::brownUndistortResiduals(double xu, double yu, double xd, double yd, double* residual2) const {
  const Coefficients c = ownCoefficients();
  double xp = 0.0;
  double yp = 0.0;
  applyPolynomial(xu, yu, c.k1, c.k2, c.k3, c.t1, c.t2, xp, yp);
  const double f2 = c.f * c.f;
  residual2[0] = f2 * (xp - xd) * (xp - xd);
  residual2[1] = f2 * (yp - yd) * (yp - yd);
}

// Fills a 2x2 matrix row by row: first the x residual by xu and yu, then the y residual.
// UndistortionProblem relies on this order when it rearranges the entries for its solver.
void PerspectiveCamera::brownUndistortJacobian(double xu, double yu, double xd, double yd, double* jacobian) const {
  const Coefficients c = ownCoefficients();
  double xp = 0.0;
  double yp = 0.0;
  applyPolynomial(xu, yu, c.k1, c.k2, c.k3, c.t1, c.t2, xp, yp);
  double dxdx = 0, dxdy = 0, dydx = 0, dydy = 0;
  polynomialDerivatives(xu, yu, c.k1, c.k2, c.k3, c.t1, c.t2, dxdx, dxdy, dydx, dydy);
  const double f2 = c.f * c.f;
  const double ex = xp - xd;
  const double ey = yp - yd;
  jacobian[0] = 2.0 * f2 * ex * dxdx;
  jacobian[1] = 2.0 * f2 * ex * dxdy;
  jacobian[2] = 2.0 * f2 * ey * dydx;
  jacobian[3] = 2.0 * f2 * ey * dydy;
}

void PerspectiveCamera::setInverseDistortion(const Eigen::VectorXd& q) {
  // The size is fixed by the model at construction, and the polynomial code indexes by it, so a
  // different length is refused before anything changes.
  if (q.size() != inverseCoefficients_.size()) {
    throw std::logic_error("Cannot initialize a " + modelName() + " with " + std::to_string(q.size()) +
                           " distortion parameters (required: " + std::to_string(inverseCoefficients_.size()) +
                           ").");
  }
  inverseCoefficients_ = q;
  // From here on brownUndistort() uses the stored coefficients without starting a fit.
  inverseValid_ = true;
}

// Projects a camera-frame point and returns the weighted difference of measured minus projected
// pixel, with optional derivatives by the point and by the camera parameters. There is no depth
// check, so p.z() must not be zero. dInternalsX and dInternalsY have to be given together, as only
// the first is tested for null.
void PerspectiveCamera::brownResidualAndJacobians(const double* block, OptimIntType mode, double measuredX,
                                             double measuredY, double w, const Eigen::Vector3d& p, double* dPoint,
                                             double* dInternalsX, double* dInternalsY, double& residualX,
                                             double& residualY) const {
  Coefficients c = ownCoefficients();
  const bool useBlock = block != nullptr && mode != OptimIntType::None;
  const bool all = mode == OptimIntType::All || mode == OptimIntType::AllPrior;
  if (useBlock) {
    // In Leading mode the block replaces only f, k1 and k2; the principal point, k3 and the
    // tangential terms stay those of the camera. The All modes take the whole block.
    if (mode == OptimIntType::Leading) {
      c.f = block[0];
      if (distortionCount() > 0) {
        c.k1 = block[1];
        c.k2 = block[2];
      }
    } else if (all) {
      c = coefficientsFrom(block);
    }
  }
  const double x = p.x() / p.z();
  const double y = p.y() / p.z();
  const double r2 = x * x + y * y;
  double xd = 0.0;
  double yd = 0.0;
  applyPolynomial(x, y, c.k1, c.k2, c.k3, c.t1, c.t2, xd, yd);
  residualX = w * (measuredX - (c.f * xd + c.cx));
  residualY = w * (measuredY - (c.f * yd + c.cy));

  // The columns follow the parameter layout f, k1, k2, cx, cy, k3, t1, t2. Leading fills the first
  // three, or just f without distortion; the All modes fill 3, 6 or 8 columns depending on the
  // model. The signs are negative because the projection is subtracted from the measurement.
  if (dInternalsX != nullptr && (mode == OptimIntType::Leading || all)) {
    double* jx = dInternalsX;
    double* jy = dInternalsY;
    int k = 0;
    jx[k] = -w * xd;
    jy[k] = -w * yd;
    ++k;
    if (distortionCount() == 0) {
      if (all) {
        jx[k] = -w;
        jy[k] = 0.0;
        ++k;
        jx[k] = 0.0;
        jy[k] = -w;
      }
    } else {
      const double wf = w * c.f;
      jx[k] = -wf * x * r2;
      jy[k] = -wf * y * r2;
      ++k;
      jx[k] = -wf * x * r2 * r2;
      jy[k] = -wf * y * r2 * r2;
      ++k;
      if (all) {
        jx[k] = -w;
        jy[k] = 0.0;
        ++k;
        jx[k] = 0.0;
        jy[k] = -w;
        ++k;
        // k3 comes after the principal point, as in the parameter vector, although it belongs with
        // k1 and k2.
        jx[k] = -wf * x * r2 * r2 * r2;
        jy[k] = -wf * y * r2 * r2 * r2;
        ++k;
        if (distortionCount() == 5) {
          jx[k] = -wf * 2.0 * x * y;
          jy[k] = -wf * (r2 + 2.0 * y * y);
          ++k;
          jx[k] = -wf * (r2 + 2.0 * x * x);
          jy[k] = -wf * 2.0 * x * y;
        }
      }
    }
  }

  // The six values form a 2x3 matrix stored column by column: both residuals by p.x, then by p.y,
  // then by p.z. For p = (1, 0, 2), f = 1000, w = 1 and no distortion, dPoint[0] is -1000 / 2 =
  // -500 and dPoint[4] is -(1 / 4) * -1000 = 250.
  if (dPoint != nullptr) {
    double dxdx = 0, dxdy = 0, dydx = 0, dydy = 0;
    polynomialDerivatives(x, y, c.k1, c.k2, c.k3, c.t1, c.t2, dxdx, dxdy, dydx, dydy);
    const double wf = w * c.f;
    // Derivatives of the residual pair with respect to the normalised x and y.
    const double eXx = -wf * dxdx;
    const double eYx = -wf * dydx;
    const double eXy = -wf * dxdy;
    const double eYy = -wf * dydy;
    const double z = p.z();
    dPoint[0] = eXx / z;
    dPoint[1] = eYx / z;
    dPoint[2] = eXy / z;
    dPoint[3] = eYy / z;
    // Depth changes both normalised coordinates, x by -p.x / z^2 and y by -p.y / z^2, so both
    // partial derivatives contribute.
    dPoint[4] = -(p.x() / (z * z)) * eXx - (p.y() / (z * z)) * eXy;
    dPoint[5] = -(p.x() / (z * z)) * eYx - (p.y() / (z * z)) * eYy;
  }
}

void PerspectiveCamera::readExtras(CameraBinReader& reader) {
  const int32_t v = reader.version();
  // Streams below version 3 hold no count here, so none may be consumed.
  const int32_t n = v < 3 ? 0 : reader.readInt32();
  // The values read below do not count as a finished inverse; they only serve as the starting
  // point of the next fit.
  inverseValid_ = false;
  // Up to version 3, values are read only for the five-coefficient model, and always five of them
  // whatever the count says. Later versions are governed by the count.
  if (v <= 3) {
    if (distortionCount() == 5) {
      reader.readDoubles(inverseCoefficients_.data(), 5);
    }
    return;
  }
  if (n > 0) {
    if (n == inverseCoefficients_.size()) {
      reader.readDoubles(inverseCoefficients_.data(), static_cast<std::size_t>(n));
    } else {
      // Read through in small blocks: a corrupt count then ends in the stream's own error
      // instead of one huge allocation.
      double dropped[64];
      // A count that does not fit this model still has to be consumed, so that the reader stands
      // at the next field. For n = 150 the blocks are 64, 64 and 22.
      for (int32_t left = n; left > 0; left -= 64) {
        reader.readDoubles(dropped, static_cast<std::size_t>(std::min<int32_t>(left, 64)));
      }
    }
  }
}

void PerspectiveCamera::writeExtras(CameraBinWriter& writer) const {
  const auto n = static_cast<int32_t>(inverseCoefficients_.size());
  // The count is written even when it is zero, because readExtras() expects it before deciding
  // whether values follow.
  writer.writeInt32(n);
  if (n > 0) writer.writeDoubles(inverseCoefficients_.data(), static_cast<std::size_t>(n));
}

void PerspectiveCamera::print(std::ostream& stream) const {
  AbstractCamera::print(stream);
  if (inverseCoefficients_.size() > 0) {
    stream << " iParams:";
    for (Eigen::Index i = 0; i < inverseCoefficients_.size(); ++i) stream << " " << inverseCoefficients_[i];
  }
}

// Distortion coefficients must match exactly, while focal length and principal point may differ by
// up to 0.5. Equality therefore does not carry over: focal lengths 1000 and 1000.4 match, as do
// 1000.4 and 1000.8, but 1000 and 1000.8 do not.
bool PerspectiveCamera::equalPerspective(const AbstractCamera& other) const {
  if (name_ != other.name()) return false;
  // Demanding the same dynamic type makes the static_cast below valid and ensures that both
  // cameras have the same number of coefficients.
  if (typeid(*this) != typeid(other)) return false;
  if (width_ != other.width() || height_ != other.height()) return false;
  const auto& o = static_cast<const PerspectiveCamera&>(other);
  const Coefficients a = ownCoefficients();
  const Coefficients b = o.ownCoefficients();
  if (std::abs(a.f - b.f) > 0.5) return false;
  if (distortionCount() > 0) {
    if (a.k1 != b.k1 || a.k2 != b.k2 || a.k3 != b.k3) return false;
    if (distortionCount() == 5 && (a.t1 != b.t1 || a.t2 != b.t2)) return false;
  }
  return std::abs(a.cx - b.cx) <= 0.5 && std::abs(a.cy - b.cy) <= 0.5;
}

// ---------------------------------------------------------------------------------------------

namespace {

std::vector<OptimizationParameter> ids(std::initializer_list<int> values) {
  std::vector<OptimizationParameter> out;
  out.reserve(values.size());
  for (int v : values) out.push_back(static_cast<OptimizationParameter>(v));
  return out;
}

// Writes without a bound: out must have room for as many values as parameterIds() returns for the
// same mode.
void writeValues(double* out, std::initializer_list<double> values) {
  for (double v : values) *out++ = v;
}

}  // namespace

PerspectiveCamera0::PerspectiveCamera0(int width, int height) : PerspectiveCamera(width, height, 0) {
  parameters_.assign(3, 0.0);
  // A focal length of half the width puts the left and right edges at normalised -1 and 1, which
  // is 45 degrees to each side. The principal point starts at the image centre.
  parameters_[0] = width_ / 2;
  parameters_[1] = width_ / 2;
  parameters_[2] = height_ / 2;
}

PerspectiveCamera0::PerspectiveCamera0(double f, double cx, double cy, int width, int height)
    : PerspectiveCamera(width, height, 0) {
  parameters_ = {f, cx, cy};
}

void PerspectiveCamera0::print(std::ostream& stream) const {
  PerspectiveCamera::print(stream);
  stream << " focal: " << parameters_[0] << " cx/cy: " << parameters_[1] << " " << parameters_[2];
}

std::shared_ptr<AbstractCamera> PerspectiveCamera0::clone() const {
  return std::make_shared<PerspectiveCamera0>(*this);
}

const std::string& PerspectiveCamera0::modelName() const {
  static const std::string name("PerspectiveCamera0");
  return name;
}

// The ids stand in the order of the parameters: f, cx, cy here, with the distortion ids in between
// for the other cameras. A mode outside these cases gives an empty list, meaning nothing to
// optimise.
std::vector<OptimizationParameter> PerspectiveCamera0::parameterIds(OptimIntType mode) const {
  switch (mode) {
    case OptimIntType::Leading: return ids({9});
    case OptimIntType::All:
    case OptimIntType::AllPrior: return ids({9, 10, 11});
    default: return {};
  }
}

bool PerspectiveCamera0::isEqual(const AbstractCamera& other) const { return equalPerspective(other); }

void PerspectiveCamera0::priorWeights(double* out, OptimIntType mode) const {
  switch (mode) {
    case OptimIntType::Leading: writeValues(out, {1000}); break;
    case OptimIntType::All:
    case OptimIntType::AllPrior: writeValues(out, {1000, 1000, 1000}); break;
    default: break;
  }
}

// Without distortion the point is its own inverse. This also keeps the camera away from
// brownUndistort(), which would read coefficients it does not have.
bool PerspectiveCamera0::undistort(const Eigen::Vector2d& distorted, Eigen::Vector2d& undistorted) const {
  undistorted = distorted;
  return true;
}

void PerspectiveCamera0::inverseFitResiduals(const double*, double, double, double, double, double* residual2) const {
  residual2[0] = 0.0;
  residual2[1] = 0.0;
}

void PerspectiveCamera0::undistortResiduals(double, double, double, double, double* residual2) const {
  residual2[0] = 0.0;
  residual2[1] = 0.0;
}

PerspectiveCamera3::PerspectiveCamera3(int width, int height) : PerspectiveCamera(width, height, 3) {
  parameters_.assign(6, 0.0);
  parameters_[0] = width_ / 2;
  parameters_[3] = width_ / 2;
  parameters_[4] = height_ / 2;
}

PerspectiveCamera3::PerspectiveCamera3(double f, double cx, double cy, double k1, double k2, double k3, int width,
                                       int height)
    : PerspectiveCamera(width, height, 3) {
  // The arguments name the principal point before the coefficients, but storage places k1 and k2
  // directly after f. coefficientsFrom() depends on this order.
  parameters_ = {f, k1, k2, cx, cy, k3};
}

void PerspectiveCamera3::print(std::ostream& stream) const {
  PerspectiveCamera::print(stream);
  stream << " focal: " << parameters_[0] << " cx/cy: " << parameters_[3] << " " << parameters_[4] << " rd: "
         << parameters_[1] << " " << parameters_[2] << " " << parameters_[5];
}

std::shared_ptr<AbstractCamera> PerspectiveCamera3::clone() const {
  // The copy takes the inverse coefficients along with their valid flag, so a camera that is
  // already fitted does not need a new fit after cloning.
  return std::make_shared<PerspectiveCamera3>(*this);
}

const std::string& PerspectiveCamera3::modelName() const {
  static const std::string name("PerspectiveCamera3");
  return name;
}

std::vector<OptimizationParameter> PerspectiveCamera3::parameterIds(OptimIntType mode) const {
  switch (mode) {
    case OptimIntType::Leading: return ids({9, 12, 13});
    case OptimIntType::All:
    case OptimIntType::AllPrior: return ids({9, 12, 13, 10, 11, 14});
    default: return {};
  }
}

bool PerspectiveCamera3::isEqual(const AbstractCamera& other) const { return equalPerspective(other); }

// One weight per id of parameterIds() and in the same order, so the entries of 1 belong to k1, k2
// and k3 and the large ones to f, cx and cy.
void PerspectiveCamera3::priorWeights(double* out, OptimIntType mode) const {
  switch (mode) {
    case OptimIntType::Leading: writeValues(out, {1000, 1, 1}); break;
    case OptimIntType::All:
    case OptimIntType::AllPrior: writeValues(out, {1000, 1, 1, 1000, 1000, 1}); break;
    default: break;
  }
}

Eigen::VectorXd PerspectiveCamera3::distortionCoefficients() const {
  // Picks out k1, k2 and k3; the gap between indices 2 and 5 is the principal point.
  return Eigen::Vector3d(parameters_[1], parameters_[2], parameters_[5]);
}

PerspectiveCamera5::PerspectiveCamera5(int width, int height) : PerspectiveCamera(width, height, 5) {
  parameters_.assign(8, 0.0);
  parameters_[0] = width_ / 2;
  parameters_[3] = width_ / 2;
  parameters_[4] = height_ / 2;
}

PerspectiveCamera5::PerspectiveCamera5(double f, double cx, double cy, double k1, double k2, double k3, double t1,
                                       double t2, int width, int height)
    : PerspectiveCamera(width, height, 5) {
  // Same layout as the three-coefficient camera with t1 and t2 appended, so indices 0 to 5 mean
  // the same in both.
  parameters_ = {f, k1, k2, cx, cy, k3, t1, t2};
}

void PerspectiveCamera5::print(std::ostream& stream) const {
  PerspectiveCamera::print(stream);
  stream << " focal: " << parameters_[0] << " cx/cy: " << parameters_[3] << " " << parameters_[4] << " rd: "
         << parameters_[1] << " " << parameters_[2] << " " << parameters_[5] << " td: " << parameters_[6] << " "
         << parameters_[7];
}

std::shared_ptr<AbstractCamera> PerspectiveCamera5::clone() const {
  return std::make_shared<PerspectiveCamera5>(*this);
}

const std::string& PerspectiveCamera5::modelName() const {
  static const std::string name("PerspectiveCamera5");
  return name;
}

std::vector<OptimizationParameter> PerspectiveCamera5::parameterIds(OptimIntType mode) const {
  switch (mode) {
    case OptimIntType::Leading: return ids({9, 12, 13});
    case OptimIntType::All:
    case OptimIntType::AllPrior: return ids({9, 12, 13, 10, 11, 14, 15, 16});
    default: return {};
  }
}

bool PerspectiveCamera5::isEqual(const AbstractCamera& other) const {
  if (other.modelName() != "PerspectiveCamera5") return false;
  return equalPerspective(other);
}

void PerspectiveCamera5::priorWeights(double* out, OptimIntType mode) const {
  switch (mode) {
    case OptimIntType::Leading: writeValues(out, {1000, 1, 1}); break;
    // Unlike in the smaller cameras, All and AllPrior differ here: All weighs the principal point
    // far above the distortion, while AllPrior gives all eight parameters the same weight.
    case OptimIntType::All: writeValues(out, {10000, 1, 1, 100000, 100000, 1, 1, 1}); break;
    case OptimIntType::AllPrior: writeValues(out, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000}); break;
    default: break;
  }
}

Eigen::VectorXd PerspectiveCamera5::distortionCoefficients() const {
  Eigen::VectorXd k(5);
  // The order k1, k2, k3, t1, t2 matches that of the inverse coefficients, whose entries 3 and 4
  // are the tangential ones.
  k << parameters_[1], parameters_[2], parameters_[5], parameters_[6], parameters_[7];
  return k;
}

}  // namespace kwarel
