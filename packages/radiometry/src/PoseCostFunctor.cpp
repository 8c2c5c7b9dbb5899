#include "PoseCostFunctor.h"

#include "kwarel_calibration_types/CalibCamera.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace kwarel::reflectancetarget {

PoseCostFunctor::PoseCostFunctor(const Points2& imagePoints, const Points3& targetPoints,
                                 std::shared_ptr<CalibCamera> camera, double sigmaSquared, double epsilon)
    : imagePoints_(&imagePoints), targetPoints_(&targetPoints), camera_(std::move(camera)),
      sigmaSquared_(sigmaSquared), epsilon_(epsilon)
{
    if (imagePoints.size() != targetPoints.size())
        throw std::logic_error("3D and 2D points must have the same size. Actual sizes: " +
                               std::to_string(targetPoints.size()) + " vs. " + std::to_string(imagePoints.size()));
    set_num_residuals(static_cast<int>(2 * imagePoints.size()));
    mutable_parameter_block_sizes()->push_back(6);
}

bool PoseCostFunctor::Evaluate(double const* const* parameters, double* residuals, double** jacobians) const
{
    camera_->externals().setParameters(parameters[0], OptimExtType::PositionAndOrientation, true);
    const double a = (1 - epsilon_) / (2 * std::numbers::pi * sigmaSquared_);
    const auto residual = [&](double d) { return -std::log(a * std::exp(-d * d / (2 * sigmaSquared_)) + epsilon_); };
    for (size_t i = 0; i < targetPoints_->size(); ++i) {
        Eigen::Vector2d pixel;
        if (!projectToImage(camera_->internals(), camera_->externals(), (*targetPoints_)[i], pixel, false)) {
            // A point that cannot be projected costs as much as an outlier.
            residuals[2 * i] = residuals[2 * i + 1] = -std::log(epsilon_);
            continue;
        }
        const Eigen::Vector2d d = pixel - (*imagePoints_)[i];
        residuals[2 * i] = residual(d.x());
        residuals[2 * i + 1] = residual(d.y());
    }
    if (jacobians && jacobians[0]) {
        for (size_t i = 0; i < targetPoints_->size(); ++i) {
            const auto& m = (*imagePoints_)[i];
            camera_->robustResidualJacobian(parameters[0], (*targetPoints_)[i], m.x(), m.y(), 1.0, sigmaSquared_, epsilon_,
                                            jacobians[0] + 12 * i, jacobians[0] + 12 * i + 6);
        }
    }
    return true;
}

} // namespace kwarel::reflectancetarget
