#pragma once

#include "radiometry/SensorInfo.h"

#include <utility>

namespace kwarel::radiometry::optical {

// Rows 0, 2, 4, ... and rows 1, 3, 5, ... of a matrix.
template <typename T>
std::pair<Matrix<T>, Matrix<T>> splitRowsByParity(const Matrix<T>& m)
{
    const Eigen::Index even = (m.rows() + 1) / 2;
    const Eigen::Index odd = m.rows() / 2;
    Matrix<T> e(even, m.cols());
    Matrix<T> o(odd, m.cols());
    for (Eigen::Index r = 0; r < m.rows(); ++r) (r % 2 == 0 ? e.row(r / 2) : o.row(r / 2)) = m.row(r);
    return {std::move(e), std::move(o)};
}

double catmullRom(double p0, double p1, double p2, double p3, double t);
// Corner-aligned bicubic sample at normalised coordinates x (columns) and y (rows) in [0, 1].
double bicubicSample(const Matrix<double>& m, double x, double y);
// Enlarges by an integer factor with corner-aligned bicubic sampling; rows run in parallel.
Matrix<float> zoomMatrix(const Matrix<double>& m, unsigned factor);
Matrix<float> zoomMatrix(const Matrix<float>& m, unsigned factor);
// Rows of a and b woven together (a first); a has as many rows as b or one more, else
// std::runtime_error.
Matrix<float> interleaveRows(const Matrix<float>& a, const Matrix<float>& b);

} // namespace kwarel::radiometry::optical
