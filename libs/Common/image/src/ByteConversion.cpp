/*
 * Stretches a float band linearly to bytes, so that min maps to 0 and max to 255, with values
 * outside that range saturating.
 */
#include "image/ByteConversion.h"

#include <cmath>
#include <limits>

namespace corv::image {

Matrix<std::uint8_t> toUint8Band(const Matrix<float>& band, float min, float max)
{
    // A range of 0 to 0 asks for the range of the band itself. Infinities and NaN are left out, as
    // one of them would ruin the scale. Without a finite pixel, low stays above high and the range
    // remains 0 to 0.
    if (min == 0.0f && max == 0.0f) {
        float low = std::numeric_limits<float>::infinity();
        float high = -std::numeric_limits<float>::infinity();
        const float* p = band.data();
        for (Eigen::Index i = 0; i < band.size(); ++i) {
            if (std::isfinite(p[i])) {
                low = std::min(low, p[i]);
                high = std::max(high, p[i]);
            }
        }
        if (low <= high) {
            min = low;
            max = high;
        }
    }
    double scale = 255.0;
    // A flat range would divide by zero. With min and max both 5, min becomes 4 and a pixel of 5
    // gives 255.
    if (min == max)
        min = max > 1.0f ? max - 1.0f : 0.0f;
    else
        scale = 255.0 / (static_cast<double>(max) - static_cast<double>(min));
    Matrix<std::uint8_t> out(band.rows(), band.cols());
    const float* in = band.data();
    std::uint8_t* o = out.data();
    for (Eigen::Index i = 0; i < band.size(); ++i) {
        const double v = std::min(static_cast<double>(in[i]), static_cast<double>(max));
        const double scaled = (v - min) * scale;
        // NaN and values below min have no byte of their own: they give 0
        o[i] = scaled > 0.0 ? static_cast<std::uint8_t>(std::min(scaled, 255.0)) : 0;
    }
    return out;
}

} // namespace corv::image
