#pragma once

#include <complex>

namespace corv {

// Closed-form roots of a x^3 + b x^2 + c x + d = 0; returns how many outputs were written.
// Falls back to the quadratic (complex roots not reported) and the linear equation when
// leading coefficients are below 1e-6 in magnitude.
int solveCubic(double a, double b, double c, double d, std::complex<double>& root1, std::complex<double>& root2,
               std::complex<double>& root3);

// a x^4 + b x^3 + c x^2 + d x + e = 0 (Ferrari; biquadratic when the depressed odd term vanishes);
// the cubic when |a| < 1e-6. Real roots come with a zero or tiny imaginary part.
int solveQuartic(double a, double b, double c, double d, double e, std::complex<double>& root1,
                 std::complex<double>& root2, std::complex<double>& root3, std::complex<double>& root4);

} // namespace corv
