#include "GaussianKernel.h"

#include <cmath>

namespace processing {

std::vector<float> gaussianKernel(double sigma)
{
    // A sigma of 0, below 0 or not finite gives NaN taps: the blur would return a NaN image as a
    // success, so there is no kernel (the callers report the failure).
    if (!(sigma > 0.0) || !std::isfinite(sigma)) return {};
    const double ln10 = 2.302585092994046;
    const double reach = std::sqrt(2.0 * sigma * sigma * ln10) + 1.0;
    // A radius of a million pixels or more would ask for gigabytes of taps (or overflow the size).
    if (!(reach < 1.0e6)) return {};
    const int radius = static_cast<int>(reach);
    std::vector<float> taps(static_cast<std::size_t>(2 * radius + 1));
    double sum = 0.0;
    for (int d = 0; d <= radius; ++d) {
        const double w = std::exp(-static_cast<double>(d) * d / (2.0 * sigma * sigma));
        taps[static_cast<std::size_t>(radius - d)] = static_cast<float>(w);
        taps[static_cast<std::size_t>(radius + d)] = static_cast<float>(w);
        sum += w;
    }
    const double total = 2.0 * sum - static_cast<double>(taps[static_cast<std::size_t>(radius)]);
    if (total != 0.0)
        for (float& t : taps) t = static_cast<float>(static_cast<double>(t) / total);
    return taps;
}

} // namespace processing
