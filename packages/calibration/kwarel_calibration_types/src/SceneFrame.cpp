/*
 * Moves cameras and track points into a normalised frame: camera centroid at the origin, principal
 * axes of the camera spread along the coordinate axes, size set by the caller. normalizeSceneFrame
 * drives this: it takes the camera statistics, derives one similarity transform, applies it to
 * cameras and tracks alike, and may then ask isUpDirection whether the scene has to be turned
 * over. Only enabled images that have a camera enter the statistics. The track statistics are a
 * separate query that the normalisation does not use.
 */
#include <Eigen/Core>

#include <Eigen/SVD>

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/RigidTransform.h"
#include "kwarel_calibration_types/SceneTransform.h"

namespace kwarel::calibration {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void logStatistics(const char* what, const Eigen::Vector3d& mean, const Eigen::Matrix3d& covariance,
                   const LoggerCallbacks& logger) {
  if (!logger.debug) return;
  std::ostringstream meanLine;
  meanLine << "mean " << what << ": " << mean;
  logger.debug(meanLine.str());
  logger.debug(std::string("covariance ") + what + ": ");
  std::ostringstream matrix;
  matrix << covariance;
  logger.debug(matrix.str());
}

// An empty list selects every image, so a caller cannot ask for none. Indices are not
// range-checked here; the users of the result do that.
std::vector<int32_t> listOrAll(const CameraImageVector& images, const std::vector<int32_t>& list) {
  if (!list.empty()) return list;
  std::vector<int32_t> all(images.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int32_t>(i);
  return all;
}

// Cameras move only if listed, while all track points move. Entries are applied one after another,
// so the list must name each image once.
void applyToScene(CameraImageVector& images, const std::vector<int32_t>& list, PointTrackVector& tracks,
                  const RigidTransform& transform) {
  for (const int32_t i : list)
    if (i >= 0 && static_cast<std::size_t>(i) < images.size())
      images[static_cast<std::size_t>(i)].applyRigidTransform(transform);
  tracks.applyRigidTransform(transform);
}

std::string textOf(const RigidTransform& transform) {
  std::ostringstream text;
  text << transform;
  return text.str();
}

// The point at unit distance along the pixel's ray, or the camera centre when the pixel has none.
Eigen::Vector3d pointAlongRay(const CalibCamera& camera, double x, double y) {
  Eigen::Vector3d point;
  if (!camera.pixelToWorldPoint(1.0, Eigen::Vector2d(x, y), point)) point = camera.externals().position();
  return point;
}

}  // namespace

// Two passes: the centroid, then the mean outer product of the deviations. The division is by n,
// not n - 1, so centres at x = 0 and x = 2 give mean 1 and variance 1. Without a usable image both
// results are NaN.
void CameraImageVector::computeCameraCentreStatistics(const std::vector<int32_t>& list, Eigen::Vector3d& mean,
                                                      Eigen::Matrix3d& covariance, const LoggerCallbacks& logger) const {
  const CameraImageVector& images = *this;
  const std::vector<int32_t> used = listOrAll(images, list);
  auto enabled = [&images](int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < images.size() &&
           images[static_cast<std::size_t>(i)].status == Enabled && images[static_cast<std::size_t>(i)].camera;
  };
  std::size_t n = 0;
  mean.setZero();
  for (const int32_t i : used)
    if (enabled(i)) {
      mean += images[static_cast<std::size_t>(i)].camera->externals().position();
      ++n;
    }
  covariance.setZero();
  if (n == 0) {
    mean.setConstant(kNaN);
    covariance.setConstant(kNaN);
  } else {
    mean /= static_cast<double>(n);
    for (const int32_t i : used)
      if (enabled(i)) {
        const Eigen::Vector3d d = images[static_cast<std::size_t>(i)].camera->externals().position() - mean;
        covariance += d * d.transpose();
      }
    covariance /= static_cast<double>(n);
  }
  logStatistics("cameras", mean, covariance, logger);
}

// A point weighs as much as it has observations; tracks with fewer than two are left out. Points
// at x = 0 with 2 observations and x = 5 with 3 give mean 15 / 5 = 3 and variance (2 * 9 + 3 * 4)
// / 5 = 6.
void PointTrackVector::computeTrackStatistics(Eigen::Vector3d& mean, Eigen::Matrix3d& covariance,
                                              const LoggerCallbacks& logger) const {
  const PointTrackVector& tracks = *this;
  double total = 0.0;
  mean.setZero();
  for (const PointTrack& track : tracks)
    if (track.observations.size() > 1) {
      const auto w = static_cast<double>(track.observations.size());
      mean += w * track.position;
      total += w;
    }
  covariance.setZero();
  if (total == 0.0) {
    mean.setConstant(kNaN);
    covariance.setConstant(kNaN);
  } else {
    mean /= total;
    for (const PointTrack& track : tracks)
      if (track.observations.size() > 1) {
        const Eigen::Vector3d d = track.position - mean;
        covariance += static_cast<double>(track.observations.size()) * d * d.transpose();
      }
    covariance /= total;
  }
  logStatistics("tracks", mean, covariance, logger);
}

bool CameraImageVector::isUpDirection(const LoggerCallbacks& logger, bool obliqueScene) const {
  const CameraImageVector& images = *this;
  logger.log(20, "isUpDirection");
  std::size_t upright = 0, total = 0;
  for (const CameraImage& image : images.images) {
    if (image.status != Enabled || !image.camera) continue;
    ++total;
    const CalibCamera& camera = *image.camera;
    const double w = camera.internals().width(), h = camera.internals().height();
    // If neither ray yields a point, both ends are the camera centre, their difference is zero and
    // the camera counts as upright.
    const Eigen::Vector3d upper = pointAlongRay(camera, w / 2.0, h / 4.0);
    const Eigen::Vector3d lower = pointAlongRay(camera, w / 2.0, 3.0 * h / 4.0);
    bool up = false;
    if (obliqueScene) {
      up = upper.z() >= lower.z();
    } else {
      const Eigen::Vector3d left = pointAlongRay(camera, w / 4.0, h / 2.0);
      const Eigen::Vector3d right = pointAlongRay(camera, 3.0 * w / 4.0, h / 2.0);
      const Eigen::Vector3d u = upper - lower, v = right - left;
      // The z component of v x u: v = (1, 0) with u = (0, 1) gives 1, while the mirrored u = (0,
      // -1) gives -1 and counts as upside down.
      up = u.y() * v.x() - u.x() * v.y() >= 0.0;
    }
    if (up) ++upright;
  }
  std::ostringstream line;
  line << "nrUps " << upright << " nrTot " << total;
  logger.log(20, line.str());
  // Integer division rounds down, so two upright cameras out of five suffice. With no enabled
  // camera the answer is true, which keeps the caller from turning the scene.
  return upright >= total / 2;
}

void CameraImageVector::normalizeSceneFrame(const std::vector<int32_t>& list, PointTrackVector& tracks,
                                            const LoggerCallbacks& logger, double targetSpread, double tolerance,
                                            bool upCheck, bool obliqueScene) {
  CameraImageVector& images = *this;
  const std::vector<int32_t> used = listOrAll(images, list);
  Eigen::Vector3d mean;
  Eigen::Matrix3d covariance;
  computeCameraCentreStatistics(used, mean, covariance, logger);
  // Without enabled images the statistics are not numbers; the transform is then not finite.
  double scale = kNaN;
  Eigen::Matrix3d axes = Eigen::Matrix3d::Identity();
  if (covariance.allFinite()) {
    const Eigen::JacobiSVD<Eigen::Matrix3d> svd(covariance, Eigen::ComputeFullU | Eigen::ComputeFullV);
    // The singular values of a covariance add up to its trace, the mean squared distance from the
    // centroid. With targetSpread 3 and a sum of 36 the scale is 9 / 6 = 1.5.
    scale = targetSpread * targetSpread / std::sqrt(svd.singularValues().sum());
    axes = svd.matrixU();
  }
  // A scene already at the wanted size is left alone entirely, including its rotation, its origin
  // and the up check. A NaN scale fails this comparison and goes on to the finiteness test.
  if (std::abs(scale - 1.0) <= tolerance) return;
  // The singular vectors may form a reflection; exchanging two columns flips the sign of the
  // determinant and leaves a proper rotation.
  if (!(axes.determinant() > 0.0)) {
    logger.log(10, "det cam = -1");
    axes.col(0).swap(axes.col(1));
  }
  const Eigen::Matrix3d rotation = axes.transpose();
  // The translation cancels the scaled and rotated centroid, so the mean camera centre lands on
  // the origin.
  const RigidTransform transform(rotation, -scale * (rotation * mean), scale);
  // Coinciding camera centres give a zero spread and an infinite scale, which shows up in the
  // translation and is caught here.
  if (rotation.allFinite() && transform.translation.allFinite()) {
    logger.log(10, textOf(transform));
    applyToScene(images, used, tracks, transform);
  } else {
    logger.log(10, "Estimated infinite transformation, skip");
  }
  // Has to follow the transform above, because the check reads the camera poses as they now stand.
  if (upCheck && !isUpDirection(logger, obliqueScene)) {
    logger.log(20, "upDirection is false are positive-> rotate 180 around x-axis");
    const RigidTransform halfTurn(Rotation(std::numbers::pi, 0.0, 0.0), Eigen::Vector3d::Zero(), 1.0);
    logger.log(10, textOf(halfTurn));
    applyToScene(images, used, tracks, halfTurn);
  }
}

}  // namespace kwarel::calibration
