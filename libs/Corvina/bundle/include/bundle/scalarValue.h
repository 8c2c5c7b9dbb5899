#pragma once

#include <cmath>

namespace ceres {
template <typename T, int N>
struct Jet;
} // namespace ceres

namespace corv::bundle {

// Value part of a scalar: the double itself, or a dual number's value. Branches test this so that
// residuals and their derivatives always take the same path.
inline double scalarValue(double v) { return v; }
template <typename T, int N>
double scalarValue(const ceres::Jet<T, N>& v)
{
    return v.a;
}

// Square root of a sum of squares with a zero derivative at zero (the dual-number square root divides
// by zero there); NaN stays NaN.
template <typename T>
T lengthFromSquare(const T& square)
{
    using std::sqrt;
    if (scalarValue(square) == 0.0) return T(0.0);
    return sqrt(square);
}

} // namespace corv::bundle
