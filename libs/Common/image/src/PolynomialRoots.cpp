/*
 * Solves cubic and quartic equations in closed form, with coefficients given from the highest
 * power down. A leading coefficient close to zero drops the equation to the next lower degree. The
 * return value is the number of roots written, and the remaining output arguments are left
 * untouched. The quartic solver also uses solveCubic for its resolvent.
 */
#include "image/PolynomialRoots.h"

#include <cmath>

namespace corv {
namespace {

using Complex = std::complex<double>;

constexpr double epsilon = 2.220446049250313e-16;
constexpr double zeroLeading = 1e-6;
const Complex omega1(-0.5, 0.8660254037844386);
const Complex omega2(-0.5, -0.8660254037844386);

// Principal cube root. For a real argument the sign of its zero imaginary part picks the
// branch: a negative zero gives the conjugate of the principal root.
Complex cubeRoot(const Complex& z)
{
    const double re = z.real(), im = z.imag();
    double arg = 0.0;
    if (im != 0.0)
        arg = std::atan2(im, re);
    else if (re < 0.0)
        arg = std::signbit(im) ? -M_PI : M_PI;
    // For -8 the argument is pi, so the result is about 1 + 1.732i and not the real root -2.
    const double magnitude = std::exp(std::log(std::abs(z)) / 3.0);
    if (std::abs(z) == 0.0)
        return Complex(0.0, 0.0);
    return Complex(magnitude * std::cos(arg / 3.0), magnitude * std::sin(arg / 3.0));
}

} // namespace

int solveCubic(double a, double b, double c, double d, Complex& root1, Complex& root2, Complex& root3)
{
    if (std::abs(a) < zeroLeading) {
        if (std::abs(b) < zeroLeading) {
            if (!(std::abs(c) >= zeroLeading))
                return 0;
            root1 = Complex(-d / c, 0.0);
            return 1;
        }
        const double delta = c * c - 4.0 * b * d;
        // The quadratic case reports real roots only, and a clearly negative delta gives none. A
        // delta within epsilon of zero counts as a double root, written twice.
        if (delta < -epsilon)
            return 0;
        const double m = -c / (2.0 * b);
        if (delta > epsilon) {
            const double w = std::sqrt(delta) / (2.0 * b);
            root1 = Complex(m - w, 0.0);
            root2 = Complex(m + w, 0.0);
        } else {
            root1 = Complex(m, 0.0);
            root2 = Complex(m, 0.0);
        }
        return 2;
    }
    const double delta0 = b * b - 3.0 * a * c;
    const double delta1 = 2.0 * b * b * b - 9.0 * a * b * c + 27.0 * a * a * d;
    const double discriminant = delta1 * delta1 - 4.0 * delta0 * delta0 * delta0;
    Complex q, k;
    // The sum vanishes when delta0 is zero and delta1 negative: q would then be 0 and delta0 / q
    // undefined. For x^3 - 8, delta1 is -216 and the discriminant 46656, so the last branch sets q
    // = 0 and k = -6, and root1 is 2.
    if (std::abs(std::abs(delta1) * delta1 + discriminant) > epsilon) {
        const Complex s = discriminant < 0.0 ? Complex(0.0, std::sqrt(-discriminant))
                                             : Complex(std::sqrt(discriminant), 0.0);
        q = cubeRoot((Complex(delta1, 0.0) + s) / 2.0);
        k = Complex(delta0, 0.0) / q;
    } else if (std::abs(delta0) < epsilon && std::abs(delta1) < epsilon) {
        // Both deltas vanish for a triple root, and all three results become -b / (3a).
        q = k = Complex(0.0, 0.0);
    } else if (delta1 > 0.0) {
        q = Complex(std::cbrt(delta1), 0.0);
        k = Complex(0.0, 0.0);
    } else {
        q = Complex(0.0, 0.0);
        k = Complex(-std::cbrt(-delta1), 0.0);
    }
    const double threeA = 3.0 * a;
    root1 = -(b + q + k) / threeA;
    root2 = -(b + omega1 * q + omega2 * k) / threeA;
    root3 = -(b + omega2 * q + omega1 * k) / threeA;
    return 3;
}

int solveQuartic(double a, double b, double c, double d, double e, Complex& root1, Complex& root2, Complex& root3,
                 Complex& root4)
{
    if (std::abs(a) < zeroLeading)
        return solveCubic(b, c, d, e, root1, root2, root3);
    // Substituting x = y - s removes the cubic term and leaves y^4 + p y^2 + q y + r; each root is
    // shifted back by -s.
    const double s = b / (4.0 * a);
    const double p = (8.0 * a * c - 3.0 * b * b) / (8.0 * a * a);
    const double q = (b * b * b - 4.0 * a * b * c + 8.0 * a * a * d) / (8.0 * a * a * a);
    const double s2 = s * s;
    const double r = (c * s2 - 3.0 * a * s2 * s2 - d * s + e) / a;
    // Without a linear term this is a quadratic in y^2. For x^4 - 5x^2 + 4, w is 1.5, z1 is 4 and
    // z2 is 1, giving -1, -2, 1 and 2.
    if (std::abs(q) < epsilon) {
        const Complex w = std::sqrt(Complex(p * p / 4.0 - r, 0.0));
        const Complex z1 = -p / 2.0 + w;
        const Complex z2 = -p / 2.0 - w;
        root1 = -s - std::sqrt(z2);
        root2 = -s - std::sqrt(z1);
        root3 = -s + std::sqrt(z2);
        root4 = -s + std::sqrt(z1);
        return 4;
    }
    Complex m, unused2, unused3;
    // The leading 1 ensures the full cubic path, which always writes m. Since q is not zero here,
    // zero is no exact root of this cubic, and the divisions by sq below depend on that.
    solveCubic(1.0, 2.0 * p, p * p - 4.0 * r, -q * q, m, unused2, unused3);
    const Complex sq = std::sqrt(m) / 2.0;
    const Complex r1 = 0.5 * std::sqrt(-4.0 * sq * sq - 2.0 * p + q / sq);
    const Complex r2 = 0.5 * std::sqrt(-4.0 * sq * sq - 2.0 * p - q / sq);
    root1 = -s - sq + r1;
    root2 = -s - sq - r1;
    root3 = -s + sq + r2;
    root4 = -s + sq - r2;
    return 4;
}

} // namespace corv
