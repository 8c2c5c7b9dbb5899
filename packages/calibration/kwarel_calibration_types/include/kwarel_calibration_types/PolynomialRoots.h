#pragma once

#include <complex>

namespace kwarel {

// Closed-form roots (complex included) of a x^3 + b x^2 + c x + d. A leading coefficient below
// 1e-6 in magnitude lowers the degree. Returns the number of roots written.
int solveCubic(double a, double b, double c, double d, std::complex<double>& root1, std::complex<double>& root2,
               std::complex<double>& root3);

// Roots of a x^4 + b x^3 + c x^2 + d x + e (Ferrari, or the biquadratic form when the depressed
// quartic has no odd term).
int solveQuartic(double a, double b, double c, double d, double e, std::complex<double>& root1,
                 std::complex<double>& root2, std::complex<double>& root3, std::complex<double>& root4);

}  // namespace kwarel
