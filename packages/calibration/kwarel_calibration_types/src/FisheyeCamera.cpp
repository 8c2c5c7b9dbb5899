/*
 * Maps between 3D directions and pixels for fisheye lenses. The angle from the optical axis is
 * scaled so that t = 1 is 90 degrees, a polynomial turns t into a radius rho, and an affine step
 * turns the normalised point into pixels; the way back inverts the affine step and solves the
 * polynomial for t. All coefficients share one vector, parameters_, with the polynomial first and
 * the affine block from affineIndex(). The subclasses differ mainly in which coefficients that
 * vector holds. Changing the polynomial requires updateDerived(), since normalisedToBearing()
 * relies on the cached radius limits.
 */
#include "kwarel_calibration_types/FisheyeCamera.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <ostream>
#include <stdexcept>
#include <typeinfo>

#include "kwarel_calibration_types/PolynomialRoots.h"

namespace kwarel {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = kPi / 2.0;
constexpr double kTwoOverPi = 2.0 / kPi;

// The linear coefficient is fixed at 1; left free, it could be traded against the scale of the
// affine terms. With the other coefficients zero, rho equals t.
double evaluate(double p0, double p2, double p3, double p4, double t) {
  return p0 + t + p2 * t * t + p3 * t * t * t + p4 * t * t * t * t;
}

double derivative(double p2, double p3, double p4, double t) {
  return 1.0 + 2.0 * p2 * t + 3.0 * p3 * t * t + 4.0 * p4 * t * t * t;
}

// Real roots in [lower, upper), ascending, near-duplicates dropped (see solveAngle).
int filteredRoots(const std::complex<double>* roots, int count, double lower, double upper, double* out) {
  double real[4];
  int n = 0;
  for (int i = 0; i < count; ++i) {
    // Root finding leaves tiny imaginary parts on real roots, hence a threshold and not a test for
    // zero.
    if (std::abs(roots[i].imag()) < 1e-8) real[n++] = roots[i].real();
  }
  for (int i = 1; i < n; ++i) {  // at most four values
    for (int j = i; j > 0 && real[j] < real[j - 1]; --j) std::swap(real[j], real[j - 1]);
  }
  int kept = 0;
  // One below the range, so that the first root in range cannot be taken for a duplicate.
  double previous = lower - 1.0;
  for (int i = 0; i < n; ++i) {
    // The small margin keeps a root that rounding has pushed just under the lower end, such as
    // -1e-12 for the axis itself. Since the roots are sorted, the first one at or above upper ends
    // the search.
    if (real[i] < lower - 1e-10) continue;
    if (real[i] >= upper) break;
    if (std::abs(real[i] - previous) < 1e-6) continue;
    out[kept++] = real[i];
    previous = real[i];
  }
  return kept;
}

}  // namespace

FisheyeCamera::FisheyeCamera(int width, int height, int parameterCount)
    : AbstractCamera(SensorFisheye, width, height) {
  parameters_.assign(static_cast<std::size_t>(parameterCount), 0.0);
}

// Centres the image and puts t = 1 on its borders while the polynomial is zero: 4000 by 3000
// pixels gives c = 2000, f = 1500 and centre (2000, 1500). A symmetric model keeps only c, from
// the width.
void FisheyeCamera::setSizeDefaults() {
  storeAffine(width_ / 2.0, 0.0, 0.0, height_ / 2.0, width_ / 2.0, height_ / 2.0);
}

void FisheyeCamera::assignValues(const std::vector<double>& coefficients, double c, double d, double e, double f,
                                 double cx, double cy) {
  // A list of another length would write past the parameter vector or leave part of the
  // polynomial unset, giving a camera that maps nowhere near its photos.
  if (static_cast<int>(coefficients.size()) != polynomialSize()) {
    throw std::invalid_argument("Fisheye model needs " + std::to_string(polynomialSize()) +
                                " polynomial coefficients, got " + std::to_string(coefficients.size()));
  }
  std::copy(coefficients.begin(), coefficients.end(), parameters_.begin());
  storeAffine(c, d, e, f, cx, cy);
  updateDerived();
}

// The arguments come as c, d, e, f but are stored as c, f, d, e, cx, cy. A symmetric model stores
// c, cx, cy and drops d, e and f.
void FisheyeCamera::storeAffine(double c, double d, double e, double f, double cx, double cy) {
  double* a = parameters_.data() + affineIndex();
  if (isSymmetric()) {
    a[0] = c;
    a[1] = cx;
    a[2] = cy;
  } else {
    a[0] = c;
    a[1] = f;
    a[2] = d;
    a[3] = e;
    a[4] = cx;
    a[5] = cy;
  }
}

// Unpacks the polynomial from any array laid out like parameters_, for instance an optimiser's
// trial block. Coefficients the model lacks come back as zero: with p0 fixed and degree 3, v[0] is
// p2 and v[1] is p3.
void FisheyeCamera::polynomialFrom(const double* v, double& p0, double& p2, double& p3, double& p4) const {
  int i = 0;
  p0 = isP0Fixed() ? 0.0 : v[i++];
  p2 = v[i++];
  p3 = v[i++];
  p4 = polynomialDegree() == 4 ? v[i] : 0.0;
}

// The order here must match both the storage order and the columns filled in
// residualAndJacobians(). Leading gives the polynomial alone, All and AllPrior add the affine
// block, and any other mode gives an empty list.
std::vector<OptimizationParameter> FisheyeCamera::parameterIds(OptimIntType mode) const {
  if (mode != OptimIntType::Leading && mode != OptimIntType::All && mode != OptimIntType::AllPrior) return {};
  std::vector<OptimizationParameter> ids;
  if (!isP0Fixed()) ids.push_back(OptimizationParameter::P0);
  ids.push_back(OptimizationParameter::P2);
  ids.push_back(OptimizationParameter::P3);
  if (polynomialDegree() == 4) ids.push_back(OptimizationParameter::P4);
  if (mode == OptimIntType::Leading) return ids;
  if (isSymmetric()) {
    ids.push_back(OptimizationParameter::cf);
  } else {
    for (auto id : {OptimizationParameter::c, OptimizationParameter::f, OptimizationParameter::d,
                    OptimizationParameter::e})
      ids.push_back(id);
  }
  ids.push_back(OptimizationParameter::C0_x);
  ids.push_back(OptimizationParameter::C0_y);
  return ids;
}

// Pixels per radian near the axis when p0 is zero: there rho is about t, which is the angle times
// 2 / pi. For c = 2000 this is about 1273.
double FisheyeCamera::focal() const { return parameters_[affineIndex()] * kTwoOverPi; }

double FisheyeCamera::principalPointX() const { return parameters_[affineIndex() + 4]; }

double FisheyeCamera::principalPointY() const { return parameters_[affineIndex() + 5]; }

// Reads the six-value affine block. Symmetric models store three values and need their own
// version, as they do for the principal point.
void FisheyeCamera::getAffine(double& c, double& d, double& e, double& f, double& cx, double& cy) const {
  const double* a = parameters_.data() + affineIndex();
  c = a[0];
  f = a[1];
  d = a[2];
  e = a[3];
  cx = a[4];
  cy = a[5];
}

// The cached radius limits depend on the polynomial alone, so they need no update here.
void FisheyeCamera::setAffine(double c, double d, double e, double f, double cx, double cy) {
  storeAffine(c, d, e, f, cx, cy);
}

// Radius in pixels at 90 degrees from the axis. Unequal scales are averaged: with rhoMax2d = 1, c
// = 2000 and f = 1500 it is 1750.
double FisheyeCamera::imageCircleRadius() const {
  double c, d, e, f, cx, cy;
  getAffine(c, d, e, f, cx, cy);
  return isSymmetric() ? c * rhoMax2d : (c + f) / 2.0 * rhoMax2d;
}

// Includes the fixed linear 1, so that the index equals the power of t. This is not the form
// setPolynomial() takes, which omits that 1 and also p0 when it is fixed.
std::vector<double> FisheyeCamera::polynomialCoefficients() const {
  double p0, p2, p3, p4;
  polynomialFrom(parameters_.data(), p0, p2, p3, p4);
  if (polynomialDegree() == 4) return {p0, 1.0, p2, p3, p4};
  return {p0, 1.0, p2, p3};
}

// The pointer carries no length: it must give polynomialSize() values in storage order.
void FisheyeCamera::setPolynomial(const double* coefficients) {
  std::copy(coefficients, coefficients + polynomialSize(), parameters_.begin());
  updateDerived();
}

// Recomputes the radius limits from the polynomial: rhoMin is |p0|, rhoMax2d is rho at 90 degrees
// (t = 1, the sum of the coefficients), and rhoMax3d is rho at tStar. tStar is where rho stops
// growing between t = 1 and t = 2, because beyond such a maximum one radius would belong to two
// angles. Without one, tStar stays 1 and both upper limits coincide.
void FisheyeCamera::updateDerived() {
  std::vector<double> a = polynomialCoefficients();
  if (a.empty()) {
    rhoMin = rhoMax2d = 0.0;
    rhoMax3d = 0.0;
    return;
  }
  rhoMin = std::abs(a[0]);
  rhoMax2d = 0.0;
  for (double v : a) rhoMax2d += v;
  double tStar = 1.0;
  if (a.size() == 4) {
    // The derivative of a cubic is quadratic, so its zeros have a closed form. With p0 = p2 = 0
    // and p3 = -0.2, disc is 0.6, the slope at t = 1 is 0.4, and the zero in range is t = 1.291.
    // That gives rhoMax3d of about 0.861 against rhoMax2d = 0.8.
    const double disc = a[2] * a[2] - 3.0 * a[3] * a[1];
    const double slope = a[1] + 2.0 * a[2] + 3.0 * a[3];
    if (a[3] != 0.0 && disc >= 0.0 && slope > 0.0) {
      double best = -1.0;
      for (double s : {(-a[2] - std::sqrt(disc)) / (3.0 * a[3]), (std::sqrt(disc) - a[2]) / (3.0 * a[3])}) {
        // Half the second derivative; negative means a maximum and not a minimum.
        if (s > 1.0 && s < 2.0 && a[2] + 3.0 * a[3] * s < 0.0) best = std::max(best, s);
      }
      if (best > 0.0) tStar = best;
    }
  } else {
    a.resize(5, 0.0);
    const double slope = a[1] + 2.0 * a[2] + 3.0 * a[3] + 4.0 * a[4];
    if (slope > 0.0) {
      std::complex<double> roots[3];
      // For degree 4 the derivative is a cubic. The candidates come in ascending order, so the
      // first maximum past 90 degrees is taken.
      const int count = solveCubic(4.0 * a[4], 3.0 * a[3], 2.0 * a[2], a[1], roots[0], roots[1], roots[2]);
      double candidates[4];
      const int kept = filteredRoots(roots, count, 1.0, 2.0, candidates);
      for (int i = 0; i < kept; ++i) {
        const double t = candidates[i];
        if (6.0 * a[4] * t * t + 3.0 * a[3] * t + a[2] < 0.0) {
          tStar = t;
          break;
        }
      }
    }
  }
  double value = 0.0;
  double power = 1.0;
  for (double v : a) {
    value += v * power;
    power *= tStar;
  }
  rhoMax3d = value;
}

// Scales the direction (x, y) / r to length rho. For (1, 0, 1) the angle is 45 degrees, so t =
// 0.5, and a zero polynomial gives (0.5, 0). Since atan2 covers 0 to pi, t runs from 0 to 2 and
// points behind the camera are mapped too.
bool FisheyeCamera::cameraToNormalised(const Eigen::Vector3d& p, Eigen::Vector2d& normalised) const {
  const double r = std::sqrt(p.x() * p.x() + p.y() * p.y());
  if (r > 1e-10) {
    double p0, p2, p3, p4;
    polynomialFrom(parameters_.data(), p0, p2, p3, p4);
    const double t = std::atan2(r, p.z()) / kHalfPi;
    const double rho = evaluate(p0, p2, p3, p4, t);
    normalised = Eigen::Vector2d(p.x() * rho / r, p.y() * rho / r);
    return true;
  }
  // On the axis x / r is undefined. A point in front maps to practically the centre; one behind,
  // or the camera centre itself, fails with (-1, -1).
  if (p.z() > 0) {
    normalised = Eigen::Vector2d(p.x(), p.y());
    return true;
  }
  normalised = Eigen::Vector2d(-1.0, -1.0);
  return false;
}

// Finds t with polynomial(t) = rho and returns false if no real root lies in the chosen interval.
bool FisheyeCamera::solveAngle(double rho, double& t) const {
  double p0, p2, p3, p4;
  polynomialFrom(parameters_.data(), p0, p2, p3, p4);
  std::complex<double> roots[4];
  const int count = solveQuartic(p4, p3, p2, 1.0, p0 - rho, roots[0], roots[1], roots[2], roots[3]);
  const double atRightAngle = p0 + 1.0 + p2 + p3 + p4;
  // Comparing rho with its value at 90 degrees decides between the front half, t in [0, 1), and
  // the back half, t in [1, 2). With p0 = p2 = 0 and p3 = -0.2 that value is 0.8, so 0.7 is sought
  // in front and 0.85 behind.
  const double lower = rho < atRightAngle ? 0.0 : 1.0;
  double kept[4];
  if (filteredRoots(roots, count, lower, lower + 1.0, kept) == 0) return false;
  t = kept[0];
  return true;
}

// Returns a unit direction, or false and the zero vector when the radius is outside [rhoMin,
// rhoMax3d) or no angle fits. The limits must be current, so the polynomial has to be set through
// a path that runs updateDerived().
bool FisheyeCamera::normalisedToBearing(const Eigen::Vector2d& n, Eigen::Vector3d& bearing) const {
  const double rho = n.norm();
  if (rho < rhoMin || rho >= rhoMax3d) {
    bearing.setZero();
    return false;
  }
  // At the centre the division by rho below would fail; the direction is the optical axis.
  if (rho <= 1e-10) {
    bearing = Eigen::Vector3d(n.x(), n.y(), 1.0).normalized();
    return true;
  }
  double t = 0.0;
  if (!solveAngle(rho, t)) {
    bearing.setZero();
    return false;
  }
  double s = 0.0;
  double z = 0.0;
  // Only the ratio of s to z matters, as the vector is normalised afterwards. The tangent of the
  // angle grows without bound at 90 degrees, so the middle range uses the complementary angle and
  // a narrow band around t = 1 sets z to exactly 0. From 1.5 on, the angle is measured from the
  // backward axis: t = 1.5 gives s = 1 and z = -1, which is 135 degrees.
  if (t > 0.99995 && t < 1.00005) {
    s = rhoMax2d;
    z = 0.0;
  } else if (t <= 0.5) {
    s = std::tan(t * kHalfPi);
    z = 1.0;
  } else if (t < 1.5) {
    s = rhoMax2d;
    z = s * std::tan((1.0 - t) * kHalfPi);
  } else {
    s = std::tan((2.0 - t) * kHalfPi);
    z = -1.0;
  }
  bearing = Eigen::Vector3d(s * n.x() / rho, s * n.y() / rho, z);
  const double length = bearing.norm();
  if (length > 0) bearing /= length;
  return true;
}

void FisheyeCamera::normalisedToPixel(const Eigen::Vector2d& n, Eigen::Vector2d& pixel) const {
  double c, d, e, f, cx, cy;
  getAffine(c, d, e, f, cx, cy);
  pixel = Eigen::Vector2d(c * n.x() + d * n.y() + cx, e * n.x() + f * n.y() + cy);
}

// Inverse of normalisedToPixel() by the 2 by 2 inverse, which needs c * f to differ from d * e.
// With c = 2000, f = 1500, no shear and centre (2000, 1500), pixel (3000, 1500) gives (0.5, 0).
void FisheyeCamera::pixelToNormalised(const Eigen::Vector2d& pixel, Eigen::Vector2d& n) const {
  double c, d, e, f, cx, cy;
  getAffine(c, d, e, f, cx, cy);
  const double du = pixel.x() - cx;
  const double dv = pixel.y() - cy;
  const double det = c * f - d * e;
  n = Eigen::Vector2d((f * du - d * dv) / det, (c * dv - e * du) / det);
}

// Weighted residual, measured minus projected, with optional derivatives by the internals and by
// the point P. The minus signs in the derivatives follow from that order. dInternalsX and
// dInternalsY hold one row each and must be given together.
void FisheyeCamera::residualAndJacobians(const double* block, OptimIntType mode, double measuredX, double measuredY,
                                         double w, const Eigen::Vector3d& P, double* dPoint, double* dInternalsX,
                                         double* dInternalsY, double& residualX, double& residualY) const {
  // A trial block replaces the stored parameters. In Leading mode it holds only the polynomial, so
  // the affine part must still come from parameters_; reading it from the block would run past its
  // end.
  const bool useBlock = block != nullptr && mode != OptimIntType::None;
  const double* polySource = useBlock ? block : parameters_.data();
  const double* affineSource = (useBlock && mode != OptimIntType::Leading) ? block : parameters_.data();
  double p0, p2, p3, p4;
  polynomialFrom(polySource, p0, p2, p3, p4);
  const double* a = affineSource + affineIndex();
  double c, d, e, f, cx, cy;
  if (isSymmetric()) {
    c = f = a[0];
    d = e = 0.0;
    cx = a[1];
    cy = a[2];
  } else {
    c = a[0];
    f = a[1];
    d = a[2];
    e = a[3];
    cx = a[4];
    cy = a[5];
  }
  const double X = P.x(), Y = P.y(), Z = P.z();
  const double r = std::sqrt(X * X + Y * Y);
  // The radial direction is undefined on the axis, so the point is taken to project onto the
  // centre. The derivative arrays are left as the caller passed them.
  if (r <= 1e-10) {
    residualX = (measuredX - cx) * w;
    residualY = (measuredY - cy) * w;
    return;
  }
  const double t = std::atan2(r, Z) / kHalfPi;
  const double rho = evaluate(p0, p2, p3, p4, t);
  // Pixel offset per unit of rho along the direction of P.
  const double au = (c * X + d * Y) / r;
  const double av = (e * X + f * Y) / r;
  residualX = (measuredX - (au * rho + cx)) * w;
  residualY = (measuredY - (av * rho + cy)) * w;

  // Fills the columns in the order of parameterIds().
  if (dInternalsX != nullptr && mode != OptimIntType::None) {
    if (mode == OptimIntType::Leading || mode == OptimIntType::All || mode == OptimIntType::AllPrior) {
      double* jx = dInternalsX;
      double* jy = dInternalsY;
      int k = 0;
      if (!isP0Fixed()) {
        jx[k] = -w * au;
        jy[k] = -w * av;
        ++k;
      }
      // Starts at t, so the first pass makes t squared for p2; the derivative of rho by the
      // coefficient of power k is t to the k.
      double tk = t;
      for (int power = 2; power <= polynomialDegree(); ++power) {
        tk *= t;
        jx[k] = -w * au * tk;
        jy[k] = -w * av * tk;
        ++k;
      }
      if (mode != OptimIntType::Leading) {
        // The normalised point times the weight. c and e multiply its x, d and f its y, which is
        // why the d column holds gy and the e column gx.
        const double gx = w * rho * X / r;
        const double gy = w * rho * Y / r;
        if (isSymmetric()) {
          jx[k] = -gx;
          jy[k] = -gy;
          ++k;
        } else {
          jx[k] = -gx;  // c
          jy[k] = 0.0;
          ++k;
          jx[k] = 0.0;  // f
          jy[k] = -gy;
          ++k;
          jx[k] = -gy;  // d
          jy[k] = 0.0;
          ++k;
          jx[k] = 0.0;  // e
          jy[k] = -gx;
          ++k;
        }
        jx[k] = -w;
        jy[k] = 0.0;
        ++k;
        jx[k] = 0.0;
        jy[k] = -w;
      }
    }
  }

  // Stored by columns: x and y residual by X, then by Y, then by Z. Both the direction (au, av)
  // and rho depend on X and Y, hence two terms, while Z changes only the angle. For P = (1, 0, 1),
  // c = 2000, d = 0 and a zero polynomial, dtX is 0.318 and dPoint[0] is about -636.6 * w.
  if (dPoint != nullptr) {
    const double r3 = r * r * r;
    const double R2 = r * r + Z * Z;
    const double rhoPrime = derivative(p2, p3, p4, t);
    const double dtX = kTwoOverPi * Z * X / (r * R2);
    const double dtY = kTwoOverPi * Z * Y / (r * R2);
    const double dtZ = -kTwoOverPi * r / R2;
    const double dauX = c / r - (c * X + d * Y) * X / r3;
    const double dauY = d / r - (c * X + d * Y) * Y / r3;
    const double davX = e / r - (e * X + f * Y) * X / r3;
    const double davY = f / r - (e * X + f * Y) * Y / r3;
    dPoint[0] = -w * (dauX * rho + au * rhoPrime * dtX);
    dPoint[1] = -w * (davX * rho + av * rhoPrime * dtX);
    dPoint[2] = -w * (dauY * rho + au * rhoPrime * dtY);
    dPoint[3] = -w * (davY * rho + av * rhoPrime * dtY);
    dPoint[4] = -w * (au * rhoPrime * dtZ);
    dPoint[5] = -w * (av * rhoPrime * dtZ);
  }
}

// Gives weight 1 to the polynomial and 1000 to the affine values. Leading writes only
// polynomialSize() entries, and modes not named here leave out untouched.
void FisheyeCamera::priorWeights(double* out, OptimIntType mode) const {
  if (mode != OptimIntType::Leading && mode != OptimIntType::All && mode != OptimIntType::AllPrior) return;
  const int total = mode == OptimIntType::Leading ? polynomialSize() : static_cast<int>(parameters_.size());
  for (int i = 0; i < total; ++i) out[i] = i < polynomialSize() ? 1.0 : 1000.0;
}

// Takes a squared radius and returns the focal length times atan(s) / s. That ratio tends to 1 at
// s = 0, where it cannot be computed, hence the separate case. For rh2 = 1 the factor is about
// 0.785; above 1000 it stays constant.
double FisheyeCamera::focalAt(double rh2) const {
  if (rh2 < 0) throw std::out_of_range("rh2 cannot be smaller than 0");
  if (rh2 == 0) return focal();
  const double s = std::sqrt(std::min(rh2, 1000.0));
  return focal() * std::atan(s) / s;
}

// CalibCamera::read() fills in the parameters before this call, so the limits computed here match
// the polynomial just read. The legacy word must be consumed to keep the stream aligned.
void FisheyeCamera::readExtras(CameraBinReader& reader) {
  const int32_t v = reader.version();
  if (v >= 3 && v <= 25) (void)reader.readInt32();  // legacy word, no meaning any more
  updateDerived();
}

// Nothing to store: the radius limits are recomputed on reading.
void FisheyeCamera::writeExtras(CameraBinWriter& /*writer*/) const {}

void FisheyeCamera::print(std::ostream& stream) const {
  AbstractCamera::print(stream);
  double c, d, e, f, cx, cy;
  getAffine(c, d, e, f, cx, cy);
  const int n = polynomialSize();
  stream << " cfde: " << c << " " << f << " " << d << " " << e << " cx/cy: " << cx << " " << cy << " polysize " << n;
  if (n > 0) {
    stream << " poly";
    for (int i = 0; i < n; ++i) stream << " " << parameters_[static_cast<std::size_t>(i)];
  }
  // The printed rhoMax2d is scaled by 0.97, so it is not the member's own value.
  stream << " rhoMin " << rhoMin << " rhoMax2d " << 0.97 * rhoMax2d << " rhoMax3d " << rhoMax3d;
}

bool FisheyeCamera::isEqual(const AbstractCamera& other) const {
  if (other.modelName() != modelName()) return false;
  if (other.name() != name_) return false;
  if (typeid(other) != typeid(*this)) return false;
  if (other.width() != width_ || other.height() != height_) return false;
  const auto& op = other.parameters();
  if (op.size() != parameters_.size()) return false;
  const std::size_t base = static_cast<std::size_t>(affineIndex());
  for (std::size_t i = 0; i < parameters_.size(); ++i) {
    bool tolerant = false;
    if (i >= base) {
      const std::size_t k = i - base;
      tolerant = isSymmetric() ? (k == 1 || k == 2) : (k == 1 || k == 4 || k == 5);
    }
    // The negated form makes a not-a-number difference count as unequal.
    if (tolerant ? !(std::abs(parameters_[i] - op[i]) <= 0.5) : parameters_[i] != op[i]) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------

FisheyeCamera3::FisheyeCamera3(int w, int h) : FisheyeCamera(w, h, 9) { setSizeDefaults(); }
// Nine parameters: p0, p2 and p3 plus six affine values. assignValues() runs in this body and not
// in the base constructor, where a virtual question about the layout would be answered for the
// base class.
FisheyeCamera3::FisheyeCamera3(const std::vector<double>& k, double c, double d, double e, double f, double cx,
                               double cy, int w, int h)
    : FisheyeCamera(w, h, 9) {
  assignValues(k, c, d, e, f, cx, cy);
}

FisheyeCamera30::FisheyeCamera30(int w, int h) : FisheyeCamera(w, h, 8) { setSizeDefaults(); }
// Eight parameters: p2 and p3 plus six affine values.
FisheyeCamera30::FisheyeCamera30(const std::vector<double>& k, double c, double d, double e, double f, double cx,
                                 double cy, int w, int h)
    : FisheyeCamera(w, h, 8) {
  assignValues(k, c, d, e, f, cx, cy);
}

FisheyeCamera4::FisheyeCamera4(int w, int h) : FisheyeCamera(w, h, 10) { setSizeDefaults(); }
// Ten parameters: four polynomial and six affine values. The fixed linear 1 is not part of k.
FisheyeCamera4::FisheyeCamera4(const std::vector<double>& k, double c, double d, double e, double f, double cx,
                               double cy, int w, int h)
    : FisheyeCamera(w, h, 10) {
  assignValues(k, c, d, e, f, cx, cy);
}

FisheyeCamera40::FisheyeCamera40(int w, int h) : FisheyeCamera(w, h, 9) { setSizeDefaults(); }
// Nine parameters, as in FisheyeCamera3: three polynomial and six affine values.
FisheyeCamera40::FisheyeCamera40(const std::vector<double>& k, double c, double d, double e, double f, double cx,
                                 double cy, int w, int h)
    : FisheyeCamera(w, h, 9) {
  assignValues(k, c, d, e, f, cx, cy);
}

// AllPrior weights the affine values by 1 as well, where the base class uses 1000; the other modes
// follow the base.
void FisheyeCamera40::priorWeights(double* out, OptimIntType mode) const {
  if (mode == OptimIntType::AllPrior) {
    std::fill(out, out + parameters_.size(), 1.0);
    return;
  }
  FisheyeCamera::priorWeights(out, mode);
}

FisheyeCamera3Symmetric::FisheyeCamera3Symmetric(int w, int h) : FisheyeCamera(w, h, 6) { setSizeDefaults(); }
// Six parameters: three polynomial values plus c, cx and cy. The single scale is passed for both c
// and f, with no shear.
FisheyeCamera3Symmetric::FisheyeCamera3Symmetric(const std::vector<double>& k, double c, double cx, double cy, int w,
                                                 int h)
    : FisheyeCamera(w, h, 6) {
  assignValues(k, c, 0.0, 0.0, c, cx, cy);
}

void FisheyeCamera3Symmetric::setAffine(double c, double d, double e, double f, double cx, double cy) {
  // Only c is stored, so a different f would be lost; it is refused instead. d and e are dropped
  // without a test.
  if (std::abs(c - f) > 1e-10) throw std::runtime_error("c and f are not similar");
  storeAffine(c, d, e, f, cx, cy);
}

void FisheyeCamera3Symmetric::residualAndJacobians(const double* block, OptimIntType mode, double measuredX,
                                                   double measuredY, double w, const Eigen::Vector3d& P,
                                                   double* dPoint, double* dInternalsX, double* dInternalsY,
                                                   double& residualX, double& residualY) const {
  FisheyeCamera::residualAndJacobians(block, mode, measuredX, measuredY, w, P, dPoint, dInternalsX, dInternalsY,
                                      residualX, residualY);
  // This model forms the point derivative through the perspective point (X/Z, Y/Z), which
  // has none at Z = 0.
  const double r2 = P.x() * P.x() + P.y() * P.y();
  // The bound on r2 matches the base class's r > 1e-10: closer to the axis the base has not
  // written dPoint, and it stays untouched here too.
  if (dPoint != nullptr && P.z() == 0.0 && r2 > 1e-20) std::fill(dPoint, dPoint + 6, 0.0);
}

FisheyeCamera30Symmetric::FisheyeCamera30Symmetric(int w, int h) : FisheyeCamera(w, h, 5) { setSizeDefaults(); }
// Five parameters: p2 and p3 plus c, cx and cy.
FisheyeCamera30Symmetric::FisheyeCamera30Symmetric(const std::vector<double>& k, double c, double cx, double cy,
                                                   int w, int h)
    : FisheyeCamera(w, h, 5) {
  assignValues(k, c, 0.0, 0.0, c, cx, cy);
}

void FisheyeCamera30Symmetric::setAffine(double c, double d, double e, double f, double cx, double cy) {
  if (std::abs(c - f) > 1e-10) throw std::runtime_error("c and f are not similar");
  storeAffine(c, d, e, f, cx, cy);
}

FisheyeCamera4Symmetric::FisheyeCamera4Symmetric(int w, int h) : FisheyeCamera(w, h, 7) { setSizeDefaults(); }
// Seven parameters: four polynomial values plus c, cx and cy.
FisheyeCamera4Symmetric::FisheyeCamera4Symmetric(const std::vector<double>& k, double c, double cx, double cy, int w,
                                                 int h)
    : FisheyeCamera(w, h, 7) {
  assignValues(k, c, 0.0, 0.0, c, cx, cy);
}

// Keeps c, cx and cy; the other arguments have no place in the three-value block.
void FisheyeCamera4Symmetric::setAffine(double c, double d, double e, double f, double cx, double cy) {
  storeAffine(c, d, e, f, cx, cy);
  updateDerived();
}

FisheyeCamera40Symmetric::FisheyeCamera40Symmetric(int w, int h) : FisheyeCamera(w, h, 6) { setSizeDefaults(); }
// Six parameters: three polynomial values plus c, cx and cy.
FisheyeCamera40Symmetric::FisheyeCamera40Symmetric(const std::vector<double>& k, double c, double cx, double cy,
                                                   int w, int h)
    : FisheyeCamera(w, h, 6) {
  assignValues(k, c, 0.0, 0.0, c, cx, cy);
}

void FisheyeCamera40Symmetric::setAffine(double c, double d, double e, double f, double cx, double cy) {
  storeAffine(c, d, e, f, cx, cy);
  updateDerived();
}

// The affine block of a symmetric model: c, C0_x, C0_y.
#define KWAREL_FISHEYE_SYMMETRIC_AFFINE_IMPL(ClassName)                                                       \
  double ClassName::principalPointX() const { return parameters_[affineIndex() + 1]; }                        \
  double ClassName::principalPointY() const { return parameters_[affineIndex() + 2]; }                        \
  void ClassName::getAffine(double& c, double& d, double& e, double& f, double& cx, double& cy) const {       \
    const double* a = parameters_.data() + affineIndex();                                                     \
    c = f = a[0];                                                                                             \
    d = e = 0.0;                                                                                              \
    cx = a[1];                                                                                                \
    cy = a[2];                                                                                                \
  }                                                                                                           \
  void ClassName::normalisedToPixel(const Eigen::Vector2d& n, Eigen::Vector2d& pixel) const {                 \
    const double* a = parameters_.data() + affineIndex();                                                     \
    pixel = Eigen::Vector2d(a[0] * n.x() + a[1], a[0] * n.y() + a[2]);                                        \
  }                                                                                                           \
  void ClassName::pixelToNormalised(const Eigen::Vector2d& pixel, Eigen::Vector2d& n) const {                 \
    const double* a = parameters_.data() + affineIndex();                                                     \
    n = Eigen::Vector2d((pixel.x() - a[1]) / a[0], (pixel.y() - a[2]) / a[0]);                                \
  }

// These versions read the three-value block; the base class ones would read past its end, because
// they expect six values. With one scale and no shear the inverse is a plain division, which needs
// c to be non-zero.
KWAREL_FISHEYE_SYMMETRIC_AFFINE_IMPL(FisheyeCamera3Symmetric)
KWAREL_FISHEYE_SYMMETRIC_AFFINE_IMPL(FisheyeCamera30Symmetric)
KWAREL_FISHEYE_SYMMETRIC_AFFINE_IMPL(FisheyeCamera4Symmetric)
KWAREL_FISHEYE_SYMMETRIC_AFFINE_IMPL(FisheyeCamera40Symmetric)

#undef KWAREL_FISHEYE_SYMMETRIC_AFFINE_IMPL

}  // namespace kwarel
