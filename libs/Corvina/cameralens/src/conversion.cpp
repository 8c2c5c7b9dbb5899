/*
 * Translates lens descriptions to camera internals and back, and inverts the projection from pixel
 * to ray. In the internals radial[k] is the coefficient of r^k in R(r); toInternals and
 * toLensParameters shift or interleave the description's coefficients to and from these seven
 * slots. pixelToBearing takes a pixel through the inverse affine matrix, then undistort, then
 * bearingFromNormalized. undistort tries a closed-form quartic where the lens allows it and
 * otherwise runs a small least-squares solve on DistortionResidual.
 */
#include "cameralens/conversion.h"

#include "bundle/scalarValue.h"
#include "cameralens/triangulation.h"
#include "image/PolynomialRoots.h"
#include "utils/Log.h"

#include <ceres/jet.h>
#include <ceres/tiny_solver.h>
#include <ceres/tiny_solver_autodiff_function.h>

#include <cmath>
#include <complex>
#include <stdexcept>
#include <string>

namespace corv::cameralens {

using geocamera::CameraInternals;
using geocamera::CameraKind;

std::pair<CameraKind, CameraInternals> toInternals(const kwarel::SensorParameters& parameters)
{
    CameraInternals in;
    in.radial = {1, 0, 0, 0, 0, 0, 0};
    if (const auto* p = std::get_if<kwarel::camera::PerspectiveParameters>(&parameters)) {
        in.principalPoint = {p->cx, p->cy};
        in.radial = {1, 0, p->k1, 0, p->k2, 0, p->k3};
        in.tangential = {p->t1, p->t2};
        in.affine = {0, 0};
        in.focalLength = p->focal;
        in.aspectRatio = 1;
        return {CameraKind::Perspective, in};
    }
    if (const auto* f = std::get_if<kwarel::camera::FisheyeParameters>(&parameters)) {
        in.principalPoint = {f->cx, f->cy};
        if (f->polynomial.size() > 8) throw std::runtime_error("Fisheye polynomial not supported");
        if (!f->isP0Fixed && !f->polynomial.empty() && f->polynomial[0] != 0.0)
            CORV_LOG(corv::log::Warning) << "Ignoring non-zero p0 coefficient " << f->polynomial[0] << " in fisheye camera";
        // The polynomial gives the distorted radius p1 r + p2 r^2 + ..., while R(r) has one factor
        // r taken out, so the coefficients move down a slot: {0, 1, -0.05, 0.01} becomes {1,
        // -0.05, 0.01, 0, 0, 0, 0}.
        for (size_t i = 1; i < f->polynomial.size(); ++i) in.radial[i - 1] = f->polynomial[i];
        in.tangential = {0, 0};
        // The negated comparison refuses NaN along with zero and negative values; the division f /
        // c below depends on it.
        if (!(f->c >= 1e-9)) throw std::runtime_error("Fisheye camera with invalid focal length: " + std::to_string(f->c));
        in.focalLength = f->c;
        if (f->isSymmetric) {
            in.affine = {0, 0};
            in.aspectRatio = 1;
        } else {
            in.affine = {f->d, f->e};
            in.aspectRatio = f->f / f->c;
        }
        return {CameraKind::Fisheye, in};
    }
    throw std::runtime_error("Only Perspective or Fisheye Parameters implemented for now");
}

kwarel::SensorParameters toLensParameters(int kind, const CameraInternals& in)
{
    switch (kind) {
    case static_cast<int>(CameraKind::Perspective): {
        kwarel::camera::PerspectiveParameters p;
        p.numberOfDistortionParameters = 5;
        p.focal = in.focalLength;
        p.cx = in.principalPoint.x();
        p.cy = in.principalPoint.y();
        // The perspective description has a fixed constant term of 1, so the even terms are given
        // relative to radial[0], which must not be zero. It has no fields for odd powers.
        p.k1 = in.radial[2] / in.radial[0];
        p.k2 = in.radial[4] / in.radial[0];
        p.k3 = in.radial[6] / in.radial[0];
        p.t1 = in.tangential.x();
        p.t2 = in.tangential.y();
        return p;
    }
    case static_cast<int>(CameraKind::Fisheye): {
        kwarel::camera::FisheyeParameters f;
        f.isP0Fixed = true;
        f.polynomial = {0.0};
        // The seven radial terms follow p0 and make the eight coefficients that toInternals
        // accepts at most. The loop then strips trailing zeros but keeps four, so an undistorted
        // lens ends as {0, 1, 0, 0}.
        f.polynomial.insert(f.polynomial.end(), in.radial.begin(), in.radial.end());
        while (f.polynomial.size() > 4 && f.polynomial.back() == 0.0) f.polynomial.pop_back();
        f.isSymmetric = in.affine.x() == 0.0 && in.affine.y() == 0.0 && in.aspectRatio == 1.0;
        f.c = in.focalLength;
        f.d = in.affine.x();
        f.e = in.affine.y();
        f.f = in.focalLength * in.aspectRatio;
        f.cx = in.principalPoint.x();
        f.cy = in.principalPoint.y();
        return f;
    }
    case static_cast<int>(CameraKind::Spherical): return kwarel::camera::SphericalParameters{};
    default: throw std::runtime_error("Unknown camera model");
    }
}

namespace {

// distort(u, v) - target, for the small dense solver.
struct DistortionResidual {
    const CameraInternals& in;
    Eigen::Vector2d tangential;
    Eigen::Vector2d target;

    template <typename T>
    bool operator()(const T* p, T* residual) const
    {
        using std::sqrt;
        const T u = p[0], v = p[1];
        const T r2 = u * u + v * v;
        const T r = bundle::lengthFromSquare(r2);
        T radial = T(in.radial[6]);
        for (int k = 5; k >= 0; --k) radial = radial * r + in.radial[static_cast<size_t>(k)];
        const double p1 = tangential.x(), p2 = tangential.y();
        // With radial 1, t1 = 0.001, t2 = -0.002 and the point (0.1, 0), the tangential terms add
        // -0.002 * (0.01 + 0.02) = -0.00006 here and 0.001 * 0.01 = 0.00001 below.
        residual[0] = radial * u + 2.0 * p1 * u * v + p2 * (r2 + 2.0 * u * u) - target.x();
        residual[1] = radial * v + p1 * (r2 + 2.0 * v * v) + 2.0 * p2 * u * v - target.y();
        return true;
    }
};

} // namespace

bool undistort(const CameraInternals& in, const Eigen::Vector2d& tangential, double tolerance,
               const Eigen::Vector2d& distorted, Eigen::Vector2d& undistorted)
{
    const auto& c = in.radial;
    // Without tangential terms distortion moves a point along its own direction, so the radius is
    // the one unknown. Higher radial terms would raise the degree above four and need the
    // iterative solver.
    if (c[4] == 0.0 && c[5] == 0.0 && c[6] == 0.0 && tangential.x() == 0.0 && tangential.y() == 0.0) {
        // Radial only, of degree 3 at most: solve c3 r^4 + c2 r^3 + c1 r^2 + c0 r = rho for r.
        const double rho = distorted.norm();
        // Near the centre best / rho would divide by almost zero, and a root at 0 is rejected
        // below.
        if (rho < 1e-10) {
            undistorted = distorted;
            return true;
        }
        std::complex<double> roots[4];
        const int count = corv::solveQuartic(c[3], c[2], c[1], c[0], -rho, roots[0], roots[1], roots[2], roots[3]);
        // The smallest positive real root wins, being the one reached first as the radius grows
        // from the centre. With c = {1, 0, 0.1, 0} and rho = 0.2008 that is 0.2, as 0.2 + 0.1 *
        // 0.008 = 0.2008. If none qualifies, best stays infinite and the iterative solve takes
        // over.
        double best = std::numeric_limits<double>::infinity();
        for (int i = 0; i < count; ++i)
            if (std::abs(roots[i].imag()) < std::ldexp(1.0, -46) && roots[i].real() > 0.0 && roots[i].real() < M_PI)
                best = std::min(best, roots[i].real());
        if (std::isfinite(best)) {
            undistorted = distorted * (best / rho);
            return true;
        }
    }
    using Function = ceres::TinySolverAutoDiffFunction<DistortionResidual, 2, 2>;
    const DistortionResidual residual{in, tangential, distorted};
    Function function(residual);
    ceres::TinySolver<Function> solver;
    solver.options.gradient_tolerance = 1e-16;
    solver.options.parameter_tolerance = 1e-16;
    // TinySolver's cost is half the squared residual, so this stops it once the residual length is
    // below tolerance.
    solver.options.cost_threshold = tolerance * tolerance / 2.0;
    solver.options.initial_trust_region_radius = 1e4;
    solver.options.max_num_iterations = 20;
    Eigen::Vector2d x = distorted;
    const auto summary = solver.Solve(function, &x);
    // Written even when the iterations run out, so the caller has to check the result before using
    // the point.
    undistorted = x;
    return summary.status != ceres::TinySolver<Function>::HIT_MAX_ITERATIONS;
}

bool pixelToBearing(int kind, const CameraInternals& in, const Eigen::Vector2d& pixel, Eigen::Vector3d& bearing)
{
    const double f = in.focalLength, fs = in.focalLength * in.aspectRatio;
    // Determinant of [[f, d], [e, fs]], the matrix from normalised point to pixel offset. For f =
    // 600, fs = 603, d = 1 and e = -1 it is 361801, and the offset (600, -1) maps back to (1, 0).
    const double det = f * fs - in.affine.y() * in.affine.x();
    // A singular or unset pixel matrix has no inverse: the pixel has no ray.
    if (!std::isfinite(det) || det == 0.0) return false;
    const Eigen::Vector2d offset = pixel - in.principalPoint;
    const Eigen::Vector2d distorted((fs * offset.x() - in.affine.x() * offset.y()) / det,
                                    (-in.affine.y() * offset.x() + f * offset.y()) / det);
    Eigen::Vector2d point;
    // A non-finite undistorted point would give a non-finite bearing reported as valid; a kind
    // other than the three has no bearing at all.
    if (!undistort(in, in.tangential, 0.01 / f, distorted, point) || !point.allFinite()) return false;
    if (kind < 0 || kind > 2) return false;
    bearing = bearingFromNormalized(point, static_cast<CameraKind>(kind));
    return true;
}

} // namespace corv::cameralens
