#pragma once

#include <ceres/problem.h>

namespace corv::bundle {

// The bundle problems own their cost functions, losses and manifolds; the Ceres problem owns none.
inline ceres::Problem::Options notOwningProblemOptions()
{
    ceres::Problem::Options options;
    options.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
    options.loss_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
    options.manifold_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
    return options;
}

} // namespace corv::bundle
