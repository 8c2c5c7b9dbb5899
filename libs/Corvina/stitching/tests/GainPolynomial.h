#pragma once
// The gain a colour correction holds for one image at normalised image coordinates (u, v):
// c0 + c1 u + c2 v, plus c3 u² + c4 v² + c5 u v when the record keeps six coefficients per image.

#include "stitching/colorCorrection.h"

#include <cstddef>
#include <cstdint>

inline double imageGain(const corv::colorbalance::BandColorCorrection& correction, std::int32_t image, double u,
                        double v)
{
    const std::size_t k = correction.coefficientsPerImage;
    const double* c = correction.coefficients.data() + static_cast<std::size_t>(image) * k;
    const double linear = c[0] + c[1] * u + c[2] * v;
    return k == 6 ? linear + c[3] * u * u + c[4] * v * v + c[5] * u * v : linear;
}
