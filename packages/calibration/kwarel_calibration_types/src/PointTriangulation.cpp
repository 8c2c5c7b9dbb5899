/*
 * Finds the 3D point seen by several cameras. A start value comes either from a linear
 * least-squares intersection of all rays or from the ray pair whose midpoint agrees with the most
 * images. Levenberg-Marquardt then refines a start point by lowering the scaled reprojection
 * residuals. Both start methods throw for fewer than two points, and every image point must refer
 * to a camera.
 */
#include "kwarel_calibration_types/PointTriangulation.h"

#include <Eigen/QR>
#include <Eigen/SVD>

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "kwarel_calibration_types/Similarity.h"

namespace kwarel {

namespace {

// The limit is inclusive: a pixel offset of (6, 8) gives 36 + 64 = 100 and still counts.
constexpr double kInlierLimit = 100.0;  // squared pixels

void requireTwo(const std::vector<ImagePoint>& points) {
  if (points.size() < 2) {
    throw std::runtime_error("Number of image points too small (" + std::to_string(points.size()) + " < 2).");
  }
}

// The direction keeps the length of the bearing; the formulas built on it treat it as a unit
// vector.
void worldRay(const ImagePoint& p, Eigen::Vector3d& origin, Eigen::Vector3d& direction) {
  const CameraExternals& externals = p.camera->externals();
  origin = externals.position();
  direction = externals.rotation().matrix() * p.bearing;
}

}  // namespace

bool isZeroVector(const Eigen::Vector3d& v) {
  return std::abs(v.x()) < 1e-10 && std::abs(v.y()) < 1e-10 && std::abs(v.z()) < 1e-10;
}

// Minimises the summed squared distance to all rays by solving (n I - sum d d^T) x = sum (o - d
// (d.o)). For a ray from (0,0,0) along z and one from (1,0,5) along x, the matrix is diag(1,2,1)
// and the right side (0,0,5), so x is (0,0,5), where they cross.
Eigen::Vector3d triangulateLinear(const std::vector<ImagePoint>& points) {
  requireTwo(points);
  Eigen::Matrix3d s = Eigen::Matrix3d::Zero();
  Eigen::Vector3d c = Eigen::Vector3d::Zero();
  Eigen::Vector3d e = Eigen::Vector3d::Zero();
  for (const ImagePoint& p : points) {
    Eigen::Vector3d o, d;
    worldRay(p, o, d);
    s += d * d.transpose();
    c += o;
    e += d * d.dot(o);
  }
  const Eigen::Matrix3d m = static_cast<double>(points.size()) * Eigen::Matrix3d::Identity() - s;
  // Rank-deficient systems (parallel rays) get zeros beyond the rank, in pivot order.
  return m.colPivHouseholderQr().solve(c - e);
}

// Tries ray pairs and scores each candidate on all images, so one bad observation spoils only the
// pairs it belongs to. The cost grows with the cube of the number of points when no pair fits them
// all.
Eigen::Vector3d triangulateBestPair(const std::vector<ImagePoint>& points) {
  requireTwo(points);
  const std::size_t n = points.size();
  std::size_t bestCount = 0;
  double bestSum = std::numeric_limits<double>::max();
  Eigen::Vector3d best = Eigen::Vector3d::Zero();
  Eigen::MatrixXd system(5, 5);
  Eigen::VectorXd rhs(5);
  for (std::size_t i = 0; i + 1 < n; ++i) {
    Eigen::Vector3d oi, di;
    worldRay(points[i], oi, di);
    for (std::size_t k = i + 1; k < n; ++k) {
      Eigen::Vector3d ok, dk;
      worldRay(points[k], ok, dk);
      system.setZero();
      // The unknowns are the two ray lengths and the point X. The first two rows say that each
      // length is the projection of X onto its ray, and the last three that 2X is the sum of the
      // two foot points, which makes X their midpoint.
      system(0, 0) = 1.0;
      system.block<1, 3>(0, 2) = -di.transpose();
      system(1, 1) = 1.0;
      system.block<1, 3>(1, 2) = -dk.transpose();
      system.block<3, 1>(2, 0) = -di;
      system.block<3, 1>(2, 1) = -dk;
      system.block<3, 3>(2, 2) = 2.0 * Eigen::Matrix3d::Identity();
      rhs << -di.dot(oi), -dk.dot(ok), oi + ok;
      // Thin U and V need dynamic sizes.
      const Eigen::JacobiSVD<Eigen::MatrixXd> svd(system, Eigen::ComputeThinU | Eigen::ComputeThinV);
      const Eigen::Vector3d candidate = svd.solve(rhs).tail<3>();

      std::size_t count = 0;
      double sum = 0.0;
      for (const ImagePoint& p : points) {
        Eigen::Vector2d pixel;
        if (!projectToImage(p.camera->internals(), p.camera->externals(), candidate, pixel, false)) continue;
        const double e = (pixel - p.pixel).squaredNorm();
        if (e <= kInlierLimit) {
          ++count;
          sum += e;
        }
      }
      // More inliers win, and the smaller error sum decides ties. Since bestSum starts at the
      // maximum, a first candidate without inliers is taken too, and stays if no later one does
      // better.
      if (count > bestCount || (count == bestCount && sum < bestSum)) {
        best = candidate;
        bestCount = count;
        bestSum = sum;
      }
      // Ends the search over k only; the next i is still tried and can win with a smaller sum.
      if (count == n) break;
    }
  }
  return best;
}

// Needs one weight per point, and at least one point because of the division. The weight is
// divided by the feature scale, so weight 1 at scale 2 enters as 0.5.
double meanSquaredResidual(const Eigen::Vector3d& point, const std::vector<ImagePoint>& points,
                           const std::vector<double>& weights) {
  double sum = 0.0;
  for (std::size_t j = 0; j < points.size(); ++j) {
    const ImagePoint& p = points[j];
    double rx, ry;
    p.camera->residual(point, p.pixel.x(), p.pixel.y(), weights[j] / p.scale, rx, ry);
    sum += rx * rx + ry * ry;
  }
  return sum / static_cast<double>(points.size());
}

// X holds the best accepted point and y the trial. A step that does not raise the cost is accepted
// and halves lambda; a worse one resets y and doubles it. The convergence tests leave before
// acceptance, so the last tiny step is not copied to X. The returned cost is half the mean squared
// residual, the same measure as targetCost.
std::tuple<double, double, Eigen::Vector3d> refinePointLevenbergMarquardt(Eigen::Vector3d& X,
                                                                           const std::vector<ImagePoint>& points,
                                                                           std::vector<double> weights,
                                                                           double targetCost, double lambda) {
  const double n = static_cast<double>(points.size());
  double cost = 0.5 * meanSquaredResidual(X, points, weights);
  Eigen::Vector3d y = X;
  for (int iteration = 0; iteration < 30; ++iteration) {
    Eigen::Matrix3d h = Eigen::Matrix3d::Zero();
    Eigen::Vector3d g = Eigen::Vector3d::Zero();
    double absSum = 0.0;
    for (std::size_t j = 0; j < points.size(); ++j) {
      const ImagePoint& p = points[j];
      Eigen::Vector3d jx, jy;
      double rx, ry;
      p.camera->residualAndPointJacobian(y, p.pixel.x(), p.pixel.y(), weights[j] / p.scale, &jx, &jy, rx, ry);
      h += jx * jx.transpose() + jy * jy.transpose();
      g += jx * rx + jy * ry;
      absSum += std::abs(rx) + std::abs(ry);
    }
    const double meanAbs = absSum / (2.0 * n);
    // Scaling the diagonal shortens the step: the starting lambda of 5 from refinePoint multiplies
    // it by 6, and an accepted step lowers that to 3.5.
    h.diagonal() *= (1.0 + lambda);
    std::array<double, 6> m{h(0, 0), h(0, 1), h(0, 2), h(1, 1), h(1, 2), h(2, 2)};
    std::array<double, 6> inv{};
    double det = 0.0;
    if (!invertSymmetric3(m, inv, det, 1e-10)) {
      // y has not moved, so the next pass builds the same matrix with stronger damping. The failed
      // try still counts towards the 30 iterations.
      lambda *= 2.0;
      continue;
    }
    Eigen::Matrix3d hInv;
    // Unpacks the upper triangle, stored row by row in the order of m, into both halves.
    hInv << inv[0], inv[1], inv[2], inv[1], inv[3], inv[4], inv[2], inv[4], inv[5];
    const Eigen::Vector3d delta = hInv * g;
    y -= delta;
    if (delta.cwiseAbs().sum() <= 1e-8) break;
    if (meanAbs <= 1e-5) break;
    const double newCost = 0.5 * meanSquaredResidual(y, points, weights);
    if (std::abs((cost - newCost) / cost) <= 1e-5) break;
    if (cost >= newCost) {
      X = y;
      cost = newCost;
      lambda *= 0.5;
    } else {
      y = X;
      lambda *= 2.0;
    }
    if (targetCost >= newCost) break;
  }
  return {lambda, cost, X};
}

// Refines a copy, so start stays unchanged. With all weights 1, just the feature scales set the
// balance between images.
std::pair<double, Eigen::Vector3d> refinePoint(const std::vector<ImagePoint>& points, const Eigen::Vector3d& start,
                                               double targetCost) {
  Eigen::Vector3d x = start;
  const auto [damping, cost, point] =
      refinePointLevenbergMarquardt(x, points, std::vector<double>(points.size(), 1.0), targetCost, 5.0);
  (void)damping;
  return {cost, point};
}

}  // namespace kwarel
