#pragma once

#include "reflectancetarget/Markers.h"

#include <ceres/cost_function.h>

#include <memory>

namespace kwarel {
class CalibCamera;
}

namespace kwarel::reflectancetarget {

// Residuals -ln(a exp(-d^2 / (2 sigma^2)) + epsilon) of the x and y reprojection differences of
// every correspondence, over the six pose values omega, phi, kappa, X, Y, Z. The functor writes
// the pose into the shared camera on every evaluation.
class PoseCostFunctor : public ceres::CostFunction {
public:
    PoseCostFunctor(const Points2& imagePoints, const Points3& targetPoints, std::shared_ptr<CalibCamera> camera,
                    double sigmaSquared, double epsilon);
    bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override;

private:
    const Points2* imagePoints;
    const Points3* targetPoints;
    std::shared_ptr<CalibCamera> camera;
    double sigmaSquared;
    double epsilon;
};

} // namespace kwarel::reflectancetarget
