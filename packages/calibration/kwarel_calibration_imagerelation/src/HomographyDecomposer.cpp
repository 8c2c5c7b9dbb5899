#include "kwarel_calibration_imagerelation/HomographyDecomposer.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "kwarel_calibration_imagerelation/OptimiseHomographyRotation.h"
#include "kwarel_calibration_ioutils/CalibrationLog.h"

namespace kwarel::calibration {

namespace {

constexpr double kEpsilon = 2.220446049250313e-16;
constexpr double kProperTolerance = 1e-7;

double sg(double x) { return x >= 0 ? 1.0 : -1.0; }

double determinantFirstRow(const Eigen::Matrix3d& m) {
  return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
         m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

double norm3(const Eigen::Vector3d& v) { return std::sqrt((v.x() * v.x() + v.y() * v.y()) + v.z() * v.z()); }

struct RawDirections {
  Eigen::Vector3d a, b;
  double epsilon;
};

// The three formula sets, picked by the largest diagonal entry of S. The signs come from the
// opposite minors M23, M13, M12, as in Malis and Vargas and OpenCV: with the sign of the entry of
// S, half of all motions get candidates that are no rotation, which the refinement leaves about
// 0.14 off the true motion, so a wrong pose would seed the calibration.
RawDirections case1(const Eigen::Matrix3d& s, double r11, double r22, double r33) {
  (void)r11;
  const double e23 = sg(s(0, 1) * s(0, 2) - s(0, 0) * s(1, 2));
  return {{s(0, 0), s(0, 1) + r33, s(0, 2) + e23 * r22}, {s(0, 0), s(0, 1) - r33, s(0, 2) - e23 * r22}, sg(s(0, 0))};
}
RawDirections case2(const Eigen::Matrix3d& s, double r11, double r22, double r33) {
  (void)r22;
  const double e13 = sg(s(0, 2) * s(1, 1) - s(0, 1) * s(1, 2));
  return {{s(0, 1) + r33, s(1, 1), s(1, 2) - e13 * r11}, {s(0, 1) - r33, s(1, 1), s(1, 2) + e13 * r11}, sg(s(1, 1))};
}
RawDirections case3(const Eigen::Matrix3d& s, double r11, double r22, double r33) {
  (void)r33;
  const double e12 = sg(s(0, 2) * s(1, 2) - s(0, 1) * s(2, 2));
  return {{s(0, 2) + e12 * r22, s(1, 2) + r11, s(2, 2)}, {s(0, 2) - e12 * r22, s(1, 2) - r11, s(2, 2)}, sg(s(2, 2))};
}
using CaseFormula = RawDirections (*)(const Eigen::Matrix3d&, double, double, double);
constexpr CaseFormula kCases[3] = {case1, case2, case3};

}  // namespace

void HomographyDecomposer::setHomography(const Eigen::Matrix3d& H) {
  homography = H;
  solutions.clear();
}

void HomographyDecomposer::compute(bool refine) {
  normalise();
  decompose(refine);
}

void HomographyDecomposer::normalise() {
  const Eigen::Matrix3d G = homography.transpose() * homography;
  const double h = G(0, 0), l = G(1, 1), g = G(2, 2), m = G(0, 1), b = G(0, 2), d = G(1, 2);
  const double a = -(h + l + g);
  const double c1 = (h * l - m * m) + (h * g - b * b) + (l * g - d * d);
  const double c0 = -(h * l * g + 2 * m * b * d - h * d * d - l * b * b - g * m * m);
  using C = std::complex<double>;
  const double Q = (3 * c1 - a * a) / 9;
  const double Rc = (9 * a * c1 - 27 * c0 - 2 * a * a * a) / 54;
  const C D(Q * Q * Q + Rc * Rc, 0.0);
  const C S = std::pow(C(Rc) + std::sqrt(D), 1.0 / 3.0);
  const C T = std::pow(C(Rc) - std::sqrt(D), 1.0 / 3.0);
  const C lambda = -a / 3 - (S + T) / 2.0 - C(0, std::sqrt(3.0) / 2) * (S - T);
  const C gamma = std::sqrt(lambda);
  if (std::abs(gamma.imag()) > kEpsilon)
    logError().setLocation(KWAREL_CALIBRATION_LOCATION) << "Decomposer: normalise: complex gamma";
  homography /= gamma.real();
}

void HomographyDecomposer::decompose(bool refine) {
  solutions.clear();
  solutions.reserve(4);
  const Eigen::Matrix3d& H = homography;
  const Eigen::Matrix3d s = H * H.transpose() - Eigen::Matrix3d::Identity();

  // The largest magnitude: with the signed maximum, a camera closing in on the plane (S with no
  // positive entry) would be stored as a "rotation" of determinant 0.5-0.7 and zero translation.
  if (s.cwiseAbs().maxCoeff() <= kEpsilon) {
    Rotation rotation;
    rotation.fromMatrix(H);
    solutions.emplace_back(rotation, Eigen::Vector3d::Zero(), Eigen::Vector3d::Zero());
    return;
  }

  int caseIndex = 0;
  if (s(1, 1) > s(0, 0)) caseIndex = 1;
  if (s(2, 2) > std::max(s(0, 0), s(1, 1))) caseIndex = 2;

  const double M11 = s(1, 2) * s(1, 2) - s(1, 1) * s(2, 2);
  const double M22 = s(0, 2) * s(0, 2) - s(0, 0) * s(2, 2);
  const double M33 = s(0, 1) * s(0, 1) - s(0, 0) * s(1, 1);
  if (!(M11 > 0 && M22 > 0 && M33 > 0)) {
    logWarning().setLocation(KWAREL_CALIBRATION_LOCATION) << "Decomposer: M_Srii not positive";
    return;
  }

  const double tr = (s(1, 1) + s(2, 2)) + s(0, 0);
  const double nu = 2 * std::sqrt(tr + 1 - M11 - M22 - M33);
  const double te = std::sqrt(2 + tr - nu);
  const double rho = std::sqrt(2 + tr + nu);

  const RawDirections raw = kCases[caseIndex](s, std::sqrt(M11), std::sqrt(M22), std::sqrt(M33));
  const Eigen::Vector3d ta = te * raw.a / norm3(raw.a);
  const Eigen::Vector3d tb = te * raw.b / norm3(raw.b);
  const double f = raw.epsilon * rho / te;
  // The two candidates hold their provisional normals n* until their rotation is known.
  solutions.resize(2);
  solutions[0].translation = ta;
  solutions[0].normal = 0.5 * (f * tb - ta);
  solutions[1].translation = tb;
  solutions[1].normal = 0.5 * (f * ta - tb);
  solutions.erase(std::remove_if(solutions.begin(), solutions.end(),
                                 [](const HomographyDecomposition& c) { return !c.normal.allFinite(); }),
                  solutions.end());
  if (solutions.empty()) {
    logWarning().setLocation(KWAREL_CALIBRATION_LOCATION) << "Decomposer: All solutions are infinite";
    return;
  }

  for (HomographyDecomposition& candidate : solutions) {
    const Eigen::Vector3d provisionalNormal = candidate.normal;
    const Eigen::Matrix3d F =
        Eigen::Matrix3d::Identity() - (2 / nu) * candidate.translation * provisionalNormal.transpose();
    const Eigen::Matrix3d rawRotation = F * H;
    candidate.rotation.setProperMatrix(rawRotation);
    // A homography of negative scale (half of all linear estimates) gives R_raw of determinant −1,
    // which the rotation record negates. Tested and refined against H itself, every such candidate,
    // exact ones too, would be refined towards R + t·nᵀ = H, which no rotation reaches: it ends more
    // than 0.5 away from the motion, and the relation offers only wrong poses. So properness and
    // refinement concern −H, whose candidates are the same motions.
    const double det = determinantFirstRow(rawRotation);
    const double sign = det <= 0 ? -1.0 : 1.0;
    if (std::abs(sign * det - 1) > kProperTolerance && refine) {
      const Eigen::Matrix3d target = sign * homography;
      OptimiseHomographyRotation refinement(&candidate.rotation, &candidate.translation, &provisionalNormal, &target);
      refinement.LevenbergMarquardt();
    }
    candidate.normal = candidate.rotation.matrix().transpose() * provisionalNormal;
  }
  const std::size_t count = solutions.size();
  for (std::size_t k = 0; k < count; ++k) {
    HomographyDecomposition mirrored = solutions[k];
    mirrored.translation = -mirrored.translation;
    mirrored.normal = -mirrored.normal;
    solutions.push_back(mirrored);
  }
}

Eigen::Vector3d HomographyDecomposer::inverseNormal(const HomographyDecomposition& candidate) {
  return candidate.rotation.matrix() * candidate.normal;
}

Eigen::Vector3d HomographyDecomposer::inverseTranslation(const HomographyDecomposition& candidate) {
  const Eigen::Vector3d w = candidate.rotation.matrix().transpose() * candidate.translation;
  return -w / (1 + w.dot(candidate.normal));
}

void decomposeHomography(HomographyDecomposer& decomposition, bool refineRotations) {
  decomposition.compute(refineRotations);
}

void filterDecompositionSolutions(HomographyDecomposer& decomposition, const PointPairSet& inlierPairs) {
  std::vector<Eigen::Vector3d> points;
  points.reserve(inlierPairs.size());
  for (const WeightedPointPair& pair : inlierPairs.pairs) {
    const Eigen::Vector3d& x = pair.source;
    points.push_back(x.squaredNorm() > 0.0 ? x.normalized() : x);
  }
  const Eigen::Matrix3d& H = decomposition.homography;
  const auto implausible = [&](const HomographyDecomposition& s) {
    // The record keeps Mᵀ, which turns the first view's normal into the second view's.
    const Eigen::Vector3d secondNormal = s.rotation.matrix() * s.normal;
    for (const Eigen::Vector3d& x : points)
      if (s.normal.dot(x) <= 0.0 || secondNormal.dot(H * x) <= 0.0) return true;
    return false;
  };
  std::vector<HomographyDecomposition>& solutions = decomposition.solutions;
  solutions.erase(std::remove_if(solutions.begin(), solutions.end(), implausible), solutions.end());
}

}  // namespace kwarel::calibration
