#pragma once

#include <ceres/problem.h>

#include <memory>

#include "kwarel_calibration_bundle/ErrorModel.h"

namespace kwarel::calibration::bundle {

// The elimination order handed to the solver, independent of where the parameter blocks live:
// the solver orders the members of a group by address. Points keep the first group (laid out in
// track order by the adjuster); every other block gets a group of its own, numbered in the order
// the problem's residual blocks first use it. Members no residual block uses follow, by group.
std::shared_ptr<ParameterOrdering> orderByFirstUse(const ceres::Problem& problem, const ParameterOrdering& groups);

}  // namespace kwarel::calibration::bundle
