#pragma once

// The per-observation rows an error model writes to the debug log after a solve.

#include <cstddef>
#include <string>
#include <vector>

namespace kwarel::calibration::bundle {

// One line per residual block of a model's group, each ended by a newline: the model's name, the
// block's position in the group and its residual vector, every field separated by ",". The
// residuals are the group's blocks one after the other, `dimension` values each; numbers take
// the stream's default precision.
std::string residualRows(const std::string& name, const std::vector<double>& residuals, std::size_t dimension);

}  // namespace kwarel::calibration::bundle
