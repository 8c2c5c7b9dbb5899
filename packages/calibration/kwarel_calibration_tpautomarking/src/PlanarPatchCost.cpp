/*
 * Supplies the geometry and the Ceres cost for a planar patch seen by several cameras.
 * computePatchRays turns a pixel window into corner rays, a center ray and the reference camera's
 * axes. CameraProjectionFunctor projects one world point with its derivatives, and projectCorners
 * uses it without derivatives for a whole quad. makeDepthYawPitchCostFunction ties rays, reference
 * samples and cameras into one cost.
 */
#include "kwarel_calibration_tpautomarking/PlanarPatchCost.h"

#include <stdexcept>

namespace kwarel::tpautomarking {

std::optional<PatchRays> computePatchRays(uint64_t window, uint64_t level, const CalibCamera& camera,
                                          const Eigen::Vector2d& pixel) {
  // Levels are a handful at most; the modulo only keeps a corrupt level from shifting past the
  // width of the integer (undefined behaviour) instead of giving an absurd, refused patch.
  const double h = static_cast<double>(window - 1) * 0.5 * static_cast<double>(1ULL << (level % 64));
  const double signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  const double width = camera.internals().width();
  const double height = camera.internals().height();
  PatchRays rays;
  for (int k = 0; k < 4; ++k) {
    const Eigen::Vector2d corner = pixel + h * Eigen::Vector2d(signs[k][0], signs[k][1]);
    // The corners must stay two pixels inside the image. The condition is written as a negated
    // "inside" test so that a NaN pixel is refused too.
    if (!(corner.x() >= 2.0 && corner.x() < width - 2.0 && corner.y() >= 2.0 && corner.y() < height - 2.0))
      return std::nullopt;
    rays.cornerPixels.row(k) = corner.transpose();
  }
  for (int k = 0; k < 4; ++k) {
    Eigen::Vector3d direction;
    Eigen::Vector3d origin;
    if (!camera.pixelToWorldRay(rays.cornerPixels.row(k).transpose(), direction, origin)) return std::nullopt;
    rays.cornerOrigins.row(k) = origin.transpose();
    rays.cornerDirections.row(k) = direction.transpose();
  }
  if (!camera.pixelToWorldRay(pixel, rays.centerDirection, rays.centerOrigin)) return std::nullopt;
  // The camera-to-world matrix's columns are the world-to-camera matrix's rows.
  const Eigen::Matrix3d& toWorld = camera.externals().rotation().matrix();
  rays.axisX = toWorld.col(0);
  rays.axisY = toWorld.col(1);
  rays.axisZ = toWorld.col(2);
  return rays;
}

CameraProjectionFunctor::~CameraProjectionFunctor() = default;

// Takes one block of three world coordinates and gives the pixel as two residuals. The Jacobian is
// row-major 2x3, with du in entries 0 to 2 and dv in 3 to 5. A false return tells the caller that
// the point has no projection.
bool CameraProjectionFunctor::Evaluate(double const* const* parameters, double* residuals,
                                       double** jacobians) const {
  const Eigen::Vector3d point(parameters[0][0], parameters[0][1], parameters[0][2]);
  Eigen::Vector2d pixel;
  if (!projectToImage(camera->internals(), camera->externals(), point, pixel, false)) return false;
  residuals[0] = pixel.x();
  residuals[1] = pixel.y();
  // Ceres may pass null for the whole array or for a single block when it wants no derivatives, so
  // both are tested.
  if (jacobians != nullptr && jacobians[0] != nullptr) {
    Eigen::Vector3d du;
    Eigen::Vector3d dv;
    double ru = 0.0;
    double rv = 0.0;
    // Weight -1 turns the residual derivative (measured - projected) into the pixel's.
    camera->residualAndPoseJacobians(point, pixel.x(), pixel.y(), -1.0, &du, &dv, ru, rv);
    for (int a = 0; a < 3; ++a) {
      jacobians[0][a] = du[a];
      jacobians[0][3 + a] = dv[a];
    }
  }
  return true;
}

Quad2 projectCorners(const Quad3& corners, const CalibCamera& camera) {
  const CameraProjectionFunctor project(&camera);
  Quad2 pixels;
  for (int k = 0; k < 4; ++k) {
    const double point[3] = {corners(k, 0), corners(k, 1), corners(k, 2)};
    const double* blocks[1] = {point};
    double pixel[2];
    // One failing corner spoils the whole quad, so callers need just one allFinite test.
    if (!project.Evaluate(blocks, pixel, nullptr)) {
      pixels.setConstant(std::numeric_limits<double>::quiet_NaN());
      return pixels;
    }
    pixels(k, 0) = pixel[0];
    pixels(k, 1) = pixel[1];
  }
  return pixels;
}

std::unique_ptr<ceres::CostFunction> makeDepthYawPitchCostFunction(uint64_t gridSize, double beta,
                                                                   const PatchRays* rays, const Patch* reference,
                                                                   std::vector<const ImageLevelView*> views,
                                                                   std::vector<const CalibCamera*> cameras,
                                                                   std::optional<double> fixedDepth) {
  // A cost without residuals makes the solver abort the whole process; a caller that hands no
  // camera gets this error instead.
  if (cameras.empty()) throw std::invalid_argument("The patch cost needs at least one camera");
  // Three residuals per camera, so 4 cameras give 12. The count is taken before cameras is moved
  // away below.
  const int residuals = static_cast<int>(3 * cameras.size());
  // rays and reference are kept as plain pointers and must outlive the cost.
  auto cost = std::make_unique<DepthYawPitchCost>(new DepthYawPitchCostFunction{
      gridSize, beta, fixedDepth, rays, reference, std::move(views), std::move(cameras)});
  // A fixed depth leaves yaw and pitch as the only parameters, and the caller must then pass a
  // block that starts at yaw.
  cost->AddParameterBlock(fixedDepth ? 2 : 3);
  cost->SetNumResiduals(residuals);
  return cost;
}

}  // namespace kwarel::tpautomarking
