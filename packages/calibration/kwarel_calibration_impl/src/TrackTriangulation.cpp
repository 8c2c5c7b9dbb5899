/*
 * Refines the 3D position of a track by robust least squares over its usable observations.
 * bundleStrEM alternates between damped Gauss-Newton steps on the position and a new noise
 * estimate that resets the weight of each observation, for five cycles. It starts from the
 * position and weights already stored in the track, so these must be set beforehand. The remaining
 * functions are thin wrappers, of which refineControlTrack also records success in the control
 * point.
 */
#include "kwarel_calibration_impl/TrackTriangulation.h"
#include "kwarel_calibration_impl/CallbackStream.h"

#include <Eigen/Dense>

#include <array>
#include <cmath>
#include <sstream>
#include <vector>

#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_types/GaussNoise.h"
#include "kwarel_calibration_types/Similarity.h"

namespace kwarel::calibration {

namespace {

// Constant density of the outlier alternative. An observation whose noise density equals it gets
// weight 0.5; a density of 1e-3 gives about 0.9999 and 1e-9 about 0.01.
constexpr double kOutlierDensity = 1e-7;
// Machine epsilon of double; a weight sum below it is treated as zero.
constexpr double kEpsilon = 2.220446049250313e-16;

// A ray of zeros means it is not computed yet. bundleStrEM zeroes the ray after a failed
// inversion, so the next call tries again.
bool hasRay(const PointTrackObservation& o) { return o.ray.cwiseAbs().maxCoeff() >= 1e-10; }

}  // namespace

bool TrackTriangulationContext::refineControlTrack(PointTrackControl& control, double minNoiseDeterminant,
                                                   bool verbose) {
  control.active = bundleStrEM(control, minNoiseDeterminant, verbose);
  return control.active;
}

// Returns false, with the position unchanged, if fewer than two observations are usable. True does
// not promise convergence, since the iteration counts are fixed upper bounds.
bool TrackTriangulationContext::bundleStrEM(PointTrack& track, double minNoiseDeterminant, bool verbose) {
  const CameraImageVector& images = *cameras;
  const auto say = [&](int level, const std::string& line) {
    if (verbose) loggers->log(level, line);
  };
  // Rays and the usable observations.
  std::vector<std::size_t> usable;
  for (std::size_t j = 0; j < track.observations.size(); ++j) {
    PointTrackObservation& o = track.observations[j];
    if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= images.size()) continue;
    const CameraImage& image = images[static_cast<std::size_t>(o.imageIndex)];
    if (image.status != Enabled || !image.calibrated) continue;
    if (!hasRay(o) && !image.camera->pixelToRay(o.pixel, o.ray)) {
      say(10, logLine("bundleStrEM cam ", j, " could not inverse trans ", o.pixel.x(), " ", o.pixel.y()));
      o.reprojectionWeight = 0.0;
      o.ray.setZero();
      continue;
    }
    say(10, logLine("bundleStrEM cam ", j, " weight ", o.reprojectionWeight));
    usable.push_back(j);
  }
  if (usable.size() < 2) return false;
  // Two residuals per observation minus three coordinates: two observations leave 1, five leave 7.
  const double dof = 2.0 * static_cast<double>(usable.size()) - 3.0;
  if (dof <= 0) return false;

  const auto cameraOf = [&](const PointTrackObservation& o) -> const CalibCamera& {
    return *images[static_cast<std::size_t>(o.imageIndex)].camera;
  };
  // Sum of squared residuals with the factor weight / scale, or 1 (unweighted).
  const auto error = [&](const Eigen::Vector3d& p) {
    double sum = 0.0;
    for (const std::size_t j : usable) {
      const PointTrackObservation& o = track.observations[j];
      double rx = 0, ry = 0;
      cameraOf(o).residual(p, o.pixel.x(), o.pixel.y(), o.reprojectionWeight / o.scale, rx, ry);
      sum += rx * rx + ry * ry;
    }
    return sum / dof;
  };
  Eigen::Vector3d p = track.position;
  double e = error(p);
  say(20, logLine("Init error ", e));
  GaussNoise<double, 2> noise;
  noise.minVariance = minNoiseDeterminant;
  noise.maxVariance = 1e20;
  // Carried over from cycle to cycle, so later cycles start with the damping already found.
  double lambda = 5.0;
  for (int cycle = 0; cycle < 5; ++cycle) {
    for (int iteration = 0; iteration < 30; ++iteration) {
      Eigen::Matrix3d H = Eigen::Matrix3d::Zero();
      Eigen::Vector3d g = Eigen::Vector3d::Zero();
      double a = 0.0;
      for (const std::size_t j : usable) {
        const PointTrackObservation& o = track.observations[j];
        Eigen::Vector3d jx, jy;
        double rx = 0, ry = 0;
        cameraOf(o).residualAndPoseJacobians(p, o.pixel.x(), o.pixel.y(), o.reprojectionWeight / o.scale, &jx, &jy,
                                             rx, ry);
        g += jx * rx + jy * ry;
        H += jx * jx.transpose() + jy * jy.transpose();
        a += std::abs(rx) + std::abs(ry);
      }
      gradient = g;
      // Scales the diagonal before inversion. At the initial 5.0 it is multiplied by 6, which
      // shortens the step.
      H.diagonal() *= 1.0 + lambda;
      // Upper triangle row by row; the inverse comes back in the same layout and is mirrored
      // below.
      std::array<double, 6> normal{H(0, 0), H(0, 1), H(0, 2), H(1, 1), H(1, 2), H(2, 2)}, inverse{};
      double determinant = 0.0;
      // Stronger damping is tried when the matrix cannot be inverted. The point stays put, but the
      // attempt uses up one of the 30 iterations.
      if (!invertSymmetric3x3(normal, inverse, determinant, 1e-10)) {
        lambda *= 2.0;
        continue;
      }
      const Eigen::Matrix3d Hinverse{{inverse[0], inverse[1], inverse[2]},
                                     {inverse[1], inverse[3], inverse[4]},
                                     {inverse[2], inverse[4], inverse[5]}};
      step = Hinverse * g;
      p -= step;
      // Leaving here or at the next break keeps p at the trial point for the noise estimate, while
      // track.position holds the last accepted one.
      if (step.cwiseAbs().sum() <= 1e-8 || a / dof <= 1e-5) break;
      const double next = error(p);
      const double d = (e - next) / e;
      say(20, logLine("error ", next, " last ", e, " dE ", d, " damp ", lambda));
      if (std::abs(d) <= 1e-5) break;
      // An accepted step halves the damping; a rejected one restores the point and doubles it.
      // Going from error 4 to 3 gives d 0.25 and is accepted.
      if (next <= e) {
        track.position = p;
        lambda /= 2.0;
        e = next;
      } else {
        p = track.position;
        lambda *= 2.0;
      }
    }
    // Noise of the unweighted residuals, weighted by the current weights.
    Eigen::Matrix2d covariance = Eigen::Matrix2d::Zero();
    double total = 0.0;
    std::vector<Eigen::Vector2d> residuals;
    for (const std::size_t j : usable) {
      const PointTrackObservation& o = track.observations[j];
      double rx = 0, ry = 0;
      // The factor is 1 because the weight enters once in the covariance sum; using it here too
      // would count it again.
      cameraOf(o).residual(p, o.pixel.x(), o.pixel.y(), 1.0, rx, ry);
      residuals.emplace_back(rx, ry);
      covariance += o.reprojectionWeight * residuals.back() * residuals.back().transpose();
      total += o.reprojectionWeight;
    }
    // If all weights have vanished, a very wide covariance replaces a division by zero.
    noise.variance = total < kEpsilon ? Eigen::Matrix2d(1e10 * Eigen::Matrix2d::Identity())
                                      : Eigen::Matrix2d(covariance / total);
    noise.weightSum = total;
    noise.normalize();
    double s = 0.0;
    for (std::size_t k = 0; k < usable.size(); ++k) {
      const double density = noise.density(residuals[k]);
      double& weight = track.observations[usable[k]].reprojectionWeight;
      weight = density / (density + kOutlierDensity);
      s += weight;
    }
    // The weights have just changed, so the old error is no longer comparable with the next
    // cycle's trial errors.
    e = error(p);
    // dof + 3 is twice the number of usable observations, so the last value is their mean weight.
    say(20, logLine("noise: ", noise.variance(0, 0), " ", noise.variance(1, 0), " ", noise.variance(1, 1), " sumWei ",
                 2.0 * s / (dof + 3.0)));
  }
  track.error = e;
  return true;
}

bool TrackTriangulationContext::trackUncertainty(const PointTrack& track, Eigen::Vector3d& sigma,
                                                 double& variance) const {
  // The qualifier is needed: the plain name would find this member instead of the namespace
  // function.
  return calibration::trackUncertainty(*cameras, track, sigma, variance);
}

bool computeTrackPoint(PointTrack& track, const CameraImageVector& cameras, double tolerance,
                       const LoggerCallbacks& loggers) {
  return track.compute3DPointLinearWithWeights(cameras, tolerance, false, false, loggers);
}

}  // namespace kwarel::calibration
