#pragma once

#include <vector>

namespace processing {

// Normalised Gaussian taps for `sigma`: 2R + 1 floats with R = trunc(sqrt(2 sigma^2 ln 10) + 1),
// the distance at which the curve has fallen to a tenth, plus one. Empty for a sigma that is not
// a finite positive number (no meaningful kernel exists; callers report failure).
std::vector<float> gaussianKernel(double sigma);

} // namespace processing
