/*
 * Checks the conversion of angles to quaternions, the angle from nadir, and the closed-form cubic
 * and quartic solvers. Rotations are compared with known poses and with a product of matrices.
 * Roots are compared with known values where they are real, and put back into the polynomial where
 * they are complex. The solvers return the number of roots and write them to reference arguments,
 * so the count is checked before the roots are used.
 */
#include "image/PolynomialRoots.h"
#include "image/Rotations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace corv;
using Complex = std::complex<double>;

namespace {

// Sorting makes the comparison independent of the order in which a solver writes its roots. The
// imaginary parts are checked against a tolerance, because rounding can leave a small remainder on
// a real root.
std::vector<double> sortedReal(std::vector<Complex> roots, double maxImaginary)
{
    std::vector<double> re;
    for (const auto& r : roots) {
        EXPECT_LT(std::abs(r.imag()), maxImaginary) << r;
        re.push_back(r.real());
    }
    std::sort(re.begin(), re.end());
    return re;
}

} // namespace

TEST(RotationsTest, AnglesToQuaternions)
{
    const auto identity = rotationFromAngles(0, 0, 0);
    // Eigen's coeffs() stores x, y, z, w, so the identity has its 1 at the end.
    EXPECT_TRUE(identity.coeffs().isApprox(Eigen::Vector4d(0, 0, 0, 1)));
    const auto halfTurn = cameraOrientationFromAngles(0, 0, 0);
    // A quaternion and its negative describe the same rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(halfTurn.x()), 1.0, 1e-12);
    EXPECT_NEAR(halfTurn.w(), 0.0, 1e-12);
    EXPECT_TRUE(orientationQuaternionFromAngles(0, 0, 0).isApprox(halfTurn));
    // At zero angles the camera is turned half way about x, so its z axis points to -z; the
    // quarter turn about y then takes it to -x.
    const Eigen::Vector3d v = cameraOrientationFromAngles(0, M_PI / 2, 0) * Eigen::Vector3d::UnitZ();
    EXPECT_TRUE(v.isApprox(Eigen::Vector3d(-1, 0, 0), 1e-12)) << v.transpose();
    // Rx(a) Ry(b) Rz(c) against the product of rotation matrices.
    const Eigen::Matrix3d m = (Eigen::AngleAxisd(0.3, Eigen::Vector3d::UnitX()) *
                               Eigen::AngleAxisd(-0.7, Eigen::Vector3d::UnitY()) *
                               Eigen::AngleAxisd(1.1, Eigen::Vector3d::UnitZ()))
                                  .toRotationMatrix();
    EXPECT_TRUE(rotationFromAngles(0.3, -0.7, 1.1).toRotationMatrix().isApprox(m, 1e-12));
    // cos(pi / 2) is about 6.1e-17 in double precision, and the tolerance is tight enough to fail
    // if w were rounded to 0.
    EXPECT_NEAR(quaternionFromEulerAngles(M_PI, 0, 0).w(), 6.1e-17, 1e-17);
}

TEST(RotationsTest, NadirAngle)
{
    const auto halfTurn = Eigen::Quaterniond(Eigen::AngleAxisd(M_PI, Eigen::Vector3d::UnitX()));
    // The angle stops slightly short of both ends: about 0.00081 degrees for the exact half turn
    // and 180 minus the same amount for the identity.
    EXPECT_NEAR(nadirAngleDegrees(halfTurn), 0.00081, 1e-5);
    EXPECT_GT(nadirAngleDegrees(halfTurn), 0.0);
    EXPECT_NEAR(angleFromNadir(Eigen::Quaterniond::Identity()), 179.99919, 1e-5);
    EXPECT_NEAR(nadirAngleDegrees(Eigen::Quaterniond(Eigen::AngleAxisd(M_PI / 2, Eigen::Vector3d::UnitX()))), 90.0,
                1e-9);
}

TEST(PolynomialRootsTest, LowerDegreeFallbacks)
{
    Complex r1(9, 9), r2(9, 9), r3(9, 9);
    // Zero leading coefficients reduce the degree: 2x - 4 = 0 has the single root 2. A constant,
    // or a NaN coefficient in the linear case, gives no root.
    EXPECT_EQ(solveCubic(0, 0, 2, -4, r1, r2, r3), 1);
    EXPECT_EQ(r1, Complex(2, 0));
    EXPECT_EQ(solveCubic(0, 0, 0, 1, r1, r2, r3), 0);
    EXPECT_EQ(solveCubic(0, 0, std::nan(""), 1, r1, r2, r3), 0);
    // The quadratic fallback reports real roots, so x^2 + 1 gives 0, whereas a true cubic returns
    // 3 with its complex pair included.
    EXPECT_EQ(solveCubic(0, 1, 0, 1, r1, r2, r3), 0);
    EXPECT_EQ(solveCubic(0, 1, -3, 2, r1, r2, r3), 2);
    EXPECT_EQ(r1, Complex(1, 0));
    EXPECT_EQ(r2, Complex(2, 0));
    // A leading coefficient of 1e-7 counts as zero; dividing by it would produce a huge third
    // root.
    EXPECT_EQ(solveCubic(1e-7, 1, -3, 2, r1, r2, r3), 2);
    // A double root is counted twice and written to both outputs.
    EXPECT_EQ(solveCubic(0, 1, -2, 1, r1, r2, r3), 2);
    EXPECT_EQ(r1, r2);
}

TEST(PolynomialRootsTest, Cubics)
{
    struct Case {
        double a, b, c, d;
        std::vector<double> roots;
    };
    // The expected roots are in ascending order to match sortedReal, and repeated roots are listed
    // as often as they occur.
    const std::vector<Case> cases = {
        {1, -6, 11, -6, {1, 2, 3}}, {1, -3, 3, -1, {1, 1, 1}},   {1, -6, 12, -8, {2, 2, 2}},
        {1, 0, -1, 0, {-1, 0, 1}},  {2, -4, -22, 24, {-3, 1, 4}}, {1, 1, 0, 0, {-1, 0, 0}},
    };
    for (const auto& c : cases) {
        Complex r1, r2, r3;
        ASSERT_EQ(solveCubic(c.a, c.b, c.c, c.d, r1, r2, r3), 3);
        const auto re = sortedReal({r1, r2, r3}, 1e-6);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(re[i], c.roots[i], 1e-6) << c.b << " " << i;
    }
    // One real root and a complex pair: x^3 - 1.
    Complex r1, r2, r3;
    ASSERT_EQ(solveCubic(1, 0, 0, -1, r1, r2, r3), 3);
    for (const auto& r : {r1, r2, r3})
        EXPECT_NEAR(std::abs(r * r * r - 1.0), 0.0, 1e-12) << r;
}

TEST(PolynomialRootsTest, CubeRootBranchOfANegativeZeroImaginaryPart)
{
    // x^3 + 3x^2 + 3x + 2 = (x + 2)(x^2 + x + 1): D > 0, so Q is the cube root of a real value.
    Complex r1, r2, r3;
    ASSERT_EQ(solveCubic(1, 3, 3, 2, r1, r2, r3), 3);
    for (const auto& r : {r1, r2, r3})
        EXPECT_NEAR(std::abs(((r + 3.0) * r + 3.0) * r + 2.0), 0.0, 1e-9) << r;
    // Negative radicand: -x^3 - 1 = 0 has its real root -1 among the three.
    ASSERT_EQ(solveCubic(-1, 0, 0, -1, r1, r2, r3), 3);
    // The position of the real root among the three is left open, so all of them are searched.
    bool found = false;
    for (const auto& r : {r1, r2, r3})
        found |= std::abs(r - Complex(-1, 0)) < 1e-9;
    EXPECT_TRUE(found);
}

TEST(PolynomialRootsTest, Quartics)
{
    Complex r1, r2, r3, r4(7, 7);
    // Without odd powers this is a quadratic in x^2 with the solutions 1 and 4. The roots are
    // checked unsorted: both negative ones come before the positive ones.
    ASSERT_EQ(solveQuartic(1, 0, -5, 0, 4, r1, r2, r3, r4), 4);
    EXPECT_NEAR(r1.real(), -1, 1e-12);
    EXPECT_NEAR(r2.real(), -2, 1e-12);
    EXPECT_NEAR(r3.real(), 1, 1e-12);
    EXPECT_NEAR(r4.real(), 2, 1e-12);
    ASSERT_EQ(solveQuartic(1, -10, 35, -50, 24, r1, r2, r3, r4), 4);
    const auto re = sortedReal({r1, r2, r3, r4}, 1e-6);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(re[static_cast<std::size_t>(i)], i + 1, 1e-6);
    // The previous call wrote r4, so it is set to a marker again. The cubic fallback must return 3
    // and leave the fourth output alone.
    r4 = Complex(7, 7);
    ASSERT_EQ(solveQuartic(1e-7, 1, -6, 11, -6, r1, r2, r3, r4), 3);
    EXPECT_EQ(r4, Complex(7, 7));
    const auto cubic = sortedReal({r1, r2, r3}, 1e-6);
    EXPECT_NEAR(cubic[2], 3, 1e-6);
    // Complex roots: x^4 + 1.
    ASSERT_EQ(solveQuartic(1, 0, 0, 0, 1, r1, r2, r3, r4), 4);
    for (const auto& r : {r1, r2, r3, r4})
        EXPECT_NEAR(std::abs(r * r * r * r + 1.0), 0.0, 1e-12) << r;
    // A lens-like quartic with mixed coefficients.
    ASSERT_EQ(solveQuartic(0.02, -0.1, 0.3, 1, -0.7, r1, r2, r3, r4), 4);
    for (const auto& r : {r1, r2, r3, r4})
        EXPECT_NEAR(std::abs((((0.02 * r - 0.1) * r + 0.3) * r + 1.0) * r - 0.7), 0.0, 1e-9) << r;
}
