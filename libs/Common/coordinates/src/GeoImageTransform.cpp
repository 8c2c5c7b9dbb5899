/*
 * Turns raster pixel positions into coordinates and back through one 3 x 3 matrix. Forward, a
 * (row, col) is multiplied by the matrix into CRS units, which are then either scaled to metres or
 * handed to the coordinate system for latitude and longitude. Backward, a position becomes CRS
 * units first and the inverted matrix takes it to (col, row), optionally rounded to integers. The
 * free functions derive pixel size, window matrices and the direction of north from a matrix alone
 * or with a coordinate system.
 */
#include "coordinates/GeoImageTransform.h"

#include <Eigen/Dense>

#include <cmath>
#include <stdexcept>

namespace corv::geoimage {
namespace {

constexpr double degreesPerRadian = 57.29577951308232;

// Takes col before row, the reverse of the public pixel methods, because the matrix multiplies
// (col, row, 1). The division by the third component matters only for a projective matrix; with
// the last row 0 0 1 it is 1.
Eigen::Vector2d apply(const Eigen::Matrix3d& m, double col, double row)
{
    const Eigen::Vector3d p = m * Eigen::Vector3d(col, row, 1.0);
    return {p.x() / p.z(), p.y() / p.z()};
}

std::int64_t roundToIndex(double v)
{
    // Rounding of a value outside the 64-bit range would be undefined.
    if (!std::isfinite(v) || std::abs(v) >= 9.2e18)
        throw std::domain_error("GeoImageTransform: pixel position out of range");
    // llround rounds halves away from zero whatever the rounding mode: 2.5 gives 3 and -2.5 gives
    // -3.
    return static_cast<std::int64_t>(std::llround(v));
}

// Inverse by cofactors; std::domain_error when the matrix is singular or not finite.
Eigen::Matrix3d invertTransformMatrix(const Eigen::Matrix3d& m)
{
    // A missing georeference (the default all-zero matrix) is reported instead of giving
    // non-finite pixels.
    const double det = m.determinant();
    if (det == 0.0 || !std::isfinite(det))
        throw std::domain_error("GeoImageTransform: the pixel-to-CRS matrix cannot be inverted");
    Eigen::Matrix3d adjugate;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // The cyclic indices carry the cofactor signs, so no factor of -1 appears, and taking
            // the rows from c and the columns from r builds in the transpose. For r = 0, c = 1
            // they give m(2,1) * m(0,2) - m(2,2) * m(0,1).
            const int r0 = (c + 1) % 3, r1 = (c + 2) % 3, c0 = (r + 1) % 3, c1 = (r + 2) % 3;
            adjugate(r, c) = m(r0, c0) * m(r1, c1) - m(r0, c1) * m(r1, c0);
        }
    return adjugate * (1.0 / det);
}

} // namespace

GeoImageTransformUnits::GeoImageTransformUnits(std::string crs, const Eigen::Matrix3d& matrix)
    : crs_(std::move(crs)), matrix_(matrix)
{
}

GeoImageTransformUnits::GeoImageTransformUnits(std::string crs, const Eigen::Matrix3d& matrix, std::int64_t rows_,
                                               std::int64_t cols_)
    : crs_(std::move(crs)), matrix_(matrix), rows(rows_), cols(cols_)
{
}

Eigen::Matrix3d matrixFromGeoTransform(const double gt[6])
{
    Eigen::Matrix3d m;
    m << gt[1], gt[2], gt[0], gt[4], gt[5], gt[3], 0.0, 0.0, 1.0;
    return m;
}

GeoImageTransform::GeoImageTransform() : GeoImageTransformUnits(std::string(), Eigen::Matrix3d::Zero(), 0, 0) {}

// The unit factor is read from coordinates_, so coordinates_ must stay declared before unitFactor_
// in the class.
GeoImageTransform::GeoImageTransform(const GeoImageTransformUnits& units)
    : GeoImageTransformUnits(units), coordinates_(units.crs()), unitFactor_(coordinates_.unitFactor())
{
}

Eigen::Vector2d GeoImageTransform::pixelToCrs(double row, double col) const
{
    return apply(matrix_, col, row);
}

Eigen::Vector2d GeoImageTransform::pixelToMeters(double row, double col) const
{
    return pixelToCrs(row, col) * unitFactor_;
}

coordinates::LatLng GeoImageTransform::pixelToLatLng(double row, double col) const
{
    // The coordinate system takes CRS units here, so the point must not be scaled to metres first.
    return coordinates_.crsToLatLng(pixelToCrs(row, col));
}

coordinates::LatLng GeoImageTransform::centerLatLng() const
{
    // Half the size is a continuous position: 5 rows give 2.5, the centre of the middle row, and 4
    // rows give 2.0, the edge between two rows.
    return pixelToLatLng(static_cast<double>(rows) * 0.5, static_cast<double>(cols) * 0.5);
}

std::pair<Eigen::Vector2d, Eigen::Vector2d> GeoImageTransform::boundsInMeters() const
{
    // These are image corners, not a minimum and a maximum: in a north-up raster the first point
    // has the larger y.
    return {pixelToMeters(0.0, 0.0), pixelToMeters(static_cast<double>(rows), static_cast<double>(cols))};
}

Eigen::Vector2d GeoImageTransform::latLngToPixel(const coordinates::LatLng& position) const
{
    const Eigen::Vector2d crs = coordinates_.latLngToCrs(position);
    return apply(invertTransformMatrix(matrix_), crs.x(), crs.y());
}

std::pair<std::int64_t, std::int64_t> GeoImageTransform::latLngToPixelIndex(const coordinates::LatLng& position) const
{
    const Eigen::Vector2d p = latLngToPixel(position);
    return {roundToIndex(p.x()), roundToIndex(p.y())};
}

std::pair<std::int64_t, std::int64_t> GeoImageTransform::latLngToRowCol(const coordinates::LatLng& position) const
{
    const auto [col, row] = latLngToPixelIndex(position);
    return {row, col};
}

double GeoImageTransform::pixelSizeInMeters() const
{
    return pixelSize(matrix_) * unitFactor_;
}

double pixelSize(const Eigen::Matrix3d& m)
{
    // The determinant is the signed area of a pixel. With 0.5 and -0.5 on the diagonal it is
    // -0.25, and the root of its absolute value gives 0.5.
    const double a = m(0, 0), b = m(0, 1), c = m(1, 0), d = m(1, 1), w = m(2, 2);
    return std::sqrt(std::abs(a * d - b * c) / (w * w));
}

// The stitching's far-tile finder's name for pixelSize.
double pixelSizeOfMatrix(const Eigen::Matrix3d& matrix)
{
    return pixelSize(matrix);
}

Eigen::Matrix3d offsetAndScaleTransform(const Eigen::Matrix3d& matrix, const Eigen::Vector2d& offset, double scale)
{
    Eigen::Matrix3d m = matrix;
    // The offset counts source pixels, so it uses the unscaled columns. With 0.5 unit north-up
    // pixels, offset (10, 20) and scale 4, the origin moves by (5, -10) and the new pixels are 2
    // units wide.
    m.col(2) += offset.x() * matrix.col(0) + offset.y() * matrix.col(1);
    m.topLeftCorner<2, 2>() *= scale;
    return m;
}

Eigen::Matrix3d offsetAndScaleTransform(const Eigen::Matrix3d& matrix, std::int64_t rowOffset, std::int64_t colOffset,
                                        double scale)
{
    return offsetAndScaleTransform(
        matrix, Eigen::Vector2d(static_cast<double>(colOffset), static_cast<double>(rowOffset)), scale);
}

double angleToNorth(const Eigen::Matrix3d& matrix, const coordinates::ProjectedCoordinates& coordinates)
{
    const double s = pixelSize(matrix);
    const Eigen::Vector2d p0 = apply(matrix, 0.0, 0.0);
    // Dividing by the pixel size makes the steps 10 metres up and down the image from its origin,
    // whatever the resolution.
    const Eigen::Vector2d pm = apply(matrix, 0.0, -10.0 / s);
    const Eigen::Vector2d pp = apply(matrix, 0.0, 10.0 / s);
    const Eigen::Vector2d up = pm - pp;
    const coordinates::LatLng l = coordinates.metersToLatLng(p0);
    // True north is measured by stepping 0.0001 degrees either way along the meridian, so the
    // convergence of the projection is included. An origin closer than that to a pole makes
    // latLngToMeters throw.
    const Eigen::Vector2d nPlus = coordinates.latLngToMeters({l.latitude + 0.0001, l.longitude});
    const Eigen::Vector2d nMinus = coordinates.latLngToMeters({l.latitude - 0.0001, l.longitude});
    const Eigen::Vector2d north = nPlus - nMinus;
    // The cross and dot products of up and north give the signed angle: up (0, 20) with north
    // (-20, 0) gives +90.
    return std::atan2(up.x() * north.y() - up.y() * north.x(), up.x() * north.x() + up.y() * north.y()) *
           degreesPerRadian;
}

// The stitching radiometry's name for angleToNorth.
double northAngle(const Eigen::Matrix3d& matrix, const coordinates::ProjectedCoordinates& coordinates)
{
    return angleToNorth(matrix, coordinates);
}

} // namespace corv::geoimage
