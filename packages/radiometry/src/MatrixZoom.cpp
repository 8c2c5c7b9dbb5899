/*
 * Resamples matrices with bicubic Catmull-Rom interpolation and interleaves the rows of two
 * matrices. Positions are normalized, with 0 on the first sample and 1 on the last. The public
 * entry points validate sizes and coordinates before the shared sampler runs, because the sampler
 * does not check them.
 */
#include "radiometry/MatrixZoom.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kwarel::radiometry::optical {
namespace {

// Two samples per axis give at least one interval and keep the zoom's division by rows - 1 or cols
// - 1 away from zero.
void checkZoomInput(Eigen::Index rows, Eigen::Index cols)
{
    if (rows < 2 || cols < 2) throw std::runtime_error("Input matrix must be at least 2x2");
}

// The sample with coordinates already checked (the zoom's coordinates lie in [0, 1] by construction).
double sampleUnchecked(const Matrix<double>& m, double x, double y)
{
    const Eigen::Index rows = m.rows();
    const Eigen::Index cols = m.cols();
    // With 5 columns and x = 0.3, u is 1.2: the cell starts at column 1, the fraction is 0.2 and
    // columns 0 to 3 are blended.
    const double u = static_cast<double>(cols - 1) * x;
    const double v = static_cast<double>(rows - 1) * y;
    const auto iu = static_cast<int32_t>(u);
    const auto iv = static_cast<int32_t>(v);
    const double fu = u - std::floor(u);
    const double fv = v - std::floor(v);
    Eigen::Index c[4];
    Eigen::Index r[4];
    for (int k = 0; k < 4; ++k) {
        // Repeats the border sample outside the matrix. At x = 1 with 5 columns the indices are 3,
        // 4, 4, 4 and the fraction is 0, which returns the last sample.
        c[k] = std::clamp<Eigen::Index>(iu - 1 + k, 0, cols - 1);
        r[k] = std::clamp<Eigen::Index>(iv - 1 + k, 0, rows - 1);
    }
    double w[4];
    for (int k = 0; k < 4; ++k)
        w[k] = catmullRom(m(r[k], c[0]), m(r[k], c[1]), m(r[k], c[2]), m(r[k], c[3]), fu);
    return catmullRom(w[0], w[1], w[2], w[3], fv);
}

} // namespace

// Passes through the inner points: t = 0 gives p1 and t = 1 gives p2. The outer points only shape
// the slopes.
double catmullRom(double p0, double p1, double p2, double p3, double t)
{
    return p1 + t * (p2 - p0) / 2 + t * t * (p0 - 2.5 * p1 + 2 * p2 - p3 / 2) +
           t * t * t * (1.5 * p1 - p0 / 2 - 1.5 * p2 + p3 / 2);
}

double bicubicSample(const Matrix<double>& m, double x, double y)
{
    checkZoomInput(m.rows(), m.cols());
    // Written as a negated range so that NaN is rejected too.
    if (!(x >= 0.0 && x <= 1.0))
        throw std::runtime_error("column-wise coordinate of the extrapolated point must be within [0,1]");
    if (!(y >= 0.0 && y <= 1.0))
        throw std::runtime_error("row-wise coordinate of the extrapolated point must be within [0,1]");
    return sampleUnchecked(m, x, y);
}

Matrix<float> zoomMatrix(const Matrix<double>& m, unsigned factor)
{
    if (factor == 0) throw std::runtime_error("Zoom factor must be greater than zero");
    // Checked before the parallel loop because an exception must not leave an OpenMP region.
    checkZoomInput(m.rows(), m.cols());
    const Eigen::Index rows = m.rows() * factor;
    const Eigen::Index cols = m.cols() * factor;
    Matrix<float> z(rows, cols);
#pragma omp parallel for schedule(static)
    for (Eigen::Index i = 0; i < rows; ++i) {
        // Maps the corners onto each other. With 3 rows and factor 2, output row i reads source
        // row 2 * i / 5, so row 5 lands exactly on source row 2.
        const double y = static_cast<double>(i) / static_cast<double>(rows - 1);
        for (Eigen::Index j = 0; j < cols; ++j)
            z(i, j) = static_cast<float>(sampleUnchecked(m, static_cast<double>(j) / static_cast<double>(cols - 1), y));
    }
    return z;
}

Matrix<float> zoomMatrix(const Matrix<float>& m, unsigned factor) { return zoomMatrix(Matrix<double>(m.cast<double>()), factor); }

// The first matrix supplies the even rows and may have one row more: 3 and 2 rows give a0, b0, a1,
// b1, a2.
Matrix<float> interleaveRows(const Matrix<float>& a, const Matrix<float>& b)
{
    if (a.cols() != b.cols() || a.rows() < b.rows() || a.rows() > b.rows() + 1)
        throw std::runtime_error("Rows of " + std::to_string(a.rows()) + "x" + std::to_string(a.cols()) + " and " +
                                 std::to_string(b.rows()) + "x" + std::to_string(b.cols()) +
                                 " matrices cannot be interleaved");
    Matrix<float> w(a.rows() + b.rows(), b.cols());
    for (Eigen::Index i = 0; i < a.rows(); ++i) w.row(2 * i) = a.row(i);
    for (Eigen::Index i = 0; i < b.rows(); ++i) w.row(2 * i + 1) = b.row(i);
    return w;
}

} // namespace kwarel::radiometry::optical
