/*
 * Scores a candidate pose for Ceres by how far the projected target points land from their
 * measured image points. Evaluate first writes the pose into the shared camera, and both the
 * residuals and the Jacobian are then computed through that camera, so evaluations sharing one
 * camera must not overlap. The point lists are held by address and must outlive the functor.
 */
#include "PoseCostFunctor.h"

#include "kwarel_calibration_types/CalibCamera.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace kwarel::reflectancetarget {

PoseCostFunctor::PoseCostFunctor(const Points2& imagePoints, const Points3& targetPoints,
                                 std::shared_ptr<CalibCamera> camera, double sigmaSquared, double epsilon)
    : imagePoints(&imagePoints), targetPoints(&targetPoints), camera(std::move(camera)),
      sigmaSquared(sigmaSquared), epsilon(epsilon)
{
    if (imagePoints.size() != targetPoints.size())
        throw std::logic_error("3D and 2D points must have the same size. Actual sizes: " +
                               std::to_string(targetPoints.size()) + " vs. " + std::to_string(imagePoints.size()));
    // Each correspondence gives an x and a y residual: 5 points make 10 residuals.
    set_num_residuals(static_cast<int>(2 * imagePoints.size()));
    mutable_parameter_block_sizes()->push_back(6);
}

bool PoseCostFunctor::Evaluate(double const* const* parameters, double* residuals, double** jacobians) const
{
    camera->externals().setParameters(parameters[0], OptimExtType::PositionAndOrientation, true);
    // Inside the logarithm epsilon acts as a floor, so the cost of a far-off point levels out at
    // -ln(epsilon), about 4.6 for 0.01.
    const double a = (1 - epsilon) / (2 * std::numbers::pi * sigmaSquared);
    const auto residual = [&](double d) { return -std::log(a * std::exp(-d * d / (2 * sigmaSquared)) + epsilon); };
    for (size_t i = 0; i < targetPoints->size(); ++i) {
        Eigen::Vector2d pixel;
        if (!projectToImage(camera->internals(), camera->externals(), (*targetPoints)[i], pixel, false)) {
            // A point that cannot be projected costs as much as an outlier.
            residuals[2 * i] = residuals[2 * i + 1] = -std::log(epsilon);
            continue;
        }
        const Eigen::Vector2d d = pixel - (*imagePoints)[i];
        residuals[2 * i] = residual(d.x());
        residuals[2 * i + 1] = residual(d.y());
    }
    // Ceres passes null here when it wants residuals alone.
    if (jacobians && jacobians[0]) {
        for (size_t i = 0; i < targetPoints->size(); ++i) {
            const auto& m = (*imagePoints)[i];
            // Row-major with six columns: point 2 has its x row at 24 and its y row at 30.
            camera->robustResidualJacobian(parameters[0], (*targetPoints)[i], m.x(), m.y(), 1.0, sigmaSquared, epsilon,
                                            jacobians[0] + 12 * i, jacobians[0] + 12 * i + 6);
        }
    }
    return true;
}

} // namespace kwarel::reflectancetarget
