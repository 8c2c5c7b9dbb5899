/*
 * Moves a block of images and its tracks into a normalised frame: centred on the mean camera
 * position, with the axes along the main directions of the camera spread and scaled to
 * targetSpread. The checks come before the first change, so a false result leaves images and
 * tracks untouched.
 */
#include "kwarel_calibration_processing/SceneFrame.h"

#include <Eigen/Eigenvalues>

#include <cmath>
#include <sstream>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/RigidTransform.h"

namespace kwarel::calibration {

// Only listed images move, but all tracks do. An index must occur once in the list, or its camera
// is transformed twice.
bool normalizeImageFrame(CameraImageVector& images, const std::vector<int32_t>& list, PointTrackVector& tracks,
                         const LoggerCallbacks& logger, double targetSpread, double tolerance, bool flipUp) {
  std::vector<Eigen::Vector3d> centres;
  for (const int32_t i : list)
    if (i >= 0 && static_cast<std::size_t>(i) < images.size())
      centres.push_back(images[static_cast<std::size_t>(i)].camera->externals().position());
  if (centres.size() < 2) return false;
  Eigen::Vector3d mean = Eigen::Vector3d::Zero();
  for (const auto& c : centres) mean += c;
  mean /= static_cast<double>(centres.size());
  Eigen::Matrix3d covariance = Eigen::Matrix3d::Zero();
  for (const auto& c : centres) covariance += (c - mean) * (c - mean).transpose();
  covariance /= static_cast<double>(centres.size());
  // Root mean square distance from the mean: centres at x = 0 and x = 4 give 2, so a targetSpread
  // of 1 means scale 0.5.
  const double spread = std::sqrt(covariance.trace());
  if (!std::isfinite(spread) || spread < 1e-12) {
    logger.log(10, "Estimated infinite transformation, skip");
    return false;
  }
  const double scale = targetSpread / spread;
  // The scale alone decides: within tolerance, centring and rotation are skipped too.
  if (std::abs(scale - 1.0) <= tolerance) return true;
  // Largest axis first; rows of the rotation are the axes, made proper.
  Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(covariance);
  Eigen::Matrix3d axes;
  // Eigen sorts the eigenvalues in ascending order, hence column 2 - k.
  for (int k = 0; k < 3; ++k) axes.row(k) = solver.eigenvectors().col(2 - k).transpose();
  if (axes.determinant() < 0) axes.row(2) *= -1.0;
  if (flipUp) {
    Eigen::Vector3d view = Eigen::Vector3d::Zero();
    for (const int32_t i : list)
      if (i >= 0 && static_cast<std::size_t>(i) < images.size())
        view += images[static_cast<std::size_t>(i)].camera->externals().rotation().matrix().col(2);
    if ((axes * view).z() > 0) {
      logger.log(10, "upDirection is false are positive-> rotate 180 around x-axis");
      // Negating two rows keeps the determinant at +1.
      axes.row(1) *= -1.0;
      axes.row(2) *= -1.0;
    }
  }
  const RigidTransform transform(axes, -scale * (axes * mean), scale);
  if (!transform.translation.allFinite() || !axes.allFinite()) {
    logger.log(10, "Estimated infinite transformation, skip");
    return false;
  }
  std::ostringstream text;
  text << "Normalize image frame: scale " << scale << " centre " << mean.transpose();
  logger.log(10, text.str());
  for (const int32_t i : list)
    if (i >= 0 && static_cast<std::size_t>(i) < images.size())
      images[static_cast<std::size_t>(i)].camera->externals().applyTransform(transform);
  for (PointTrack& track : tracks) track.position = transform.apply(track.position);
  return true;
}

}  // namespace kwarel::calibration
