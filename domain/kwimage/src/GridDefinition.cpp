/*
 * Lays a square grid of cells over a raster, turned and shifted about the raster's centre, and
 * converts between grid coordinates and geographic positions. The cell count is fixed at
 * construction, while rotation and offsets can change later. Their setters store the value and
 * emit a signal, and that signal rebuilds the matrix from grid cells to raster pixels. Both
 * converters depend on this matrix, one applying it and the other its inverse.
 */
#include "kwimage/GridDefinition.h"

#include "utils/Log.h"

#include <cmath>
#include <limits>

namespace corv::image {
namespace {

constexpr double smallestNormal = std::numeric_limits<double>::min();

// Even and at least 4, covering the raster's diagonal with two spare cells a side; INT_MIN when
// the count cannot be formed.
std::int32_t cellCount(std::int64_t rows, std::int64_t cols, double pixelSizeInMeters, double cellSize)
{
    constexpr auto invalid = std::numeric_limits<std::int32_t>::min();
    // The factors are widened before multiplying, so large rasters cannot overflow an integer. A
    // square as wide as the diagonal covers the raster at any rotation.
    const double diagonal = std::sqrt(static_cast<double>(cols) * static_cast<double>(cols) +
                                      static_cast<double>(rows) * static_cast<double>(rows));
    const double quotient = std::ceil(diagonal * pixelSizeInMeters / cellSize);
    // Checked before any conversion: a float outside the integer range has no defined int value,
    // and a negative cell size would give a small positive count over a mirrored grid.
    if (!(cellSize > 0.0) || !std::isfinite(cellSize) || !std::isfinite(quotient) || quotient < 0.0 ||
        quotient > static_cast<double>(std::numeric_limits<std::int32_t>::max() - 5))
        return invalid;
    const auto d = static_cast<std::int32_t>(quotient);
    // A raster of 400 by 300 pixels of 0.1 m has a diagonal of 50 m; cells of 3 m give 17, hence
    // 22. The even count puts a cell corner at the grid's centre, and the limit of max - 5 above
    // keeps this sum in range.
    return d % 2 == 0 ? d + 4 : d + 5;
}

} // namespace

GridDefinition::GridDefinition(const geoimage::GeoImageTransformUnits& transform, double cellSize, QObject* parent)
    : QObject(parent), m_cellSize(cellSize), m_transform(transform)
{
    // Comes before rebuildMatrix, which centres the grid by this count.
    m_numberOfCells = cellCount(m_transform.rows, m_transform.cols, m_transform.pixelSizeInMeters(), cellSize);
    // Called directly because no change signal has been emitted yet. The connections are made
    // here, ahead of any outside listener's, so slots connected later find the matrix already
    // rebuilt.
    rebuildMatrix();
    connect(this, &GridDefinition::rotationInRadChanged, this, &GridDefinition::rebuildMatrix);
    connect(this, &GridDefinition::xOffsetInMetersChanged, this, &GridDefinition::rebuildMatrix);
    connect(this, &GridDefinition::yOffsetInMetersChanged, this, &GridDefinition::rebuildMatrix);
}

void GridDefinition::setRotationInRad(double value)
{
    if (!std::isnan(value) && !std::isnan(m_rotationInRad) && value == m_rotationInRad)
        return;
    m_rotationInRad = value;
    emit rotationInRadChanged();
}

bool GridDefinition::acceptOffset(double value, const char* setter) const
{
    // Two cells either way, as many as cellCount adds on a side; cells of 5 m allow -10 to 10 m.
    // NaN fails both comparisons and is refused.
    const double limit = 2.0 * m_cellSize;
    if (value >= -limit - smallestNormal && value <= limit + smallestNormal)
        return true;
    CORV_LOG(log::Error) << "Only offsets of +-" << limit << "m allowed in GridDefinition::" << setter << "(). Got "
                         << value << "m.";
    return false;
}

void GridDefinition::setXOffsetInMeters(double value)
{
    // A refused value is logged and the former offset stays in force.
    if (!acceptOffset(value, "setXOffsetInMeters") || value == m_xOffsetInMeters)
        return;
    m_xOffsetInMeters = value;
    emit xOffsetInMetersChanged();
}

void GridDefinition::setYOffsetInMeters(double value)
{
    if (!acceptOffset(value, "setYOffsetInMeters") || value == m_yOffsetInMeters)
        return;
    m_yOffsetInMeters = value;
    emit yOffsetInMetersChanged();
}

void GridDefinition::rebuildMatrix()
{
    const double p = m_transform.pixelSizeInMeters();
    // p is metres per pixel, so s is pixels per cell.
    const double s = m_cellSize / p;
    const double c = std::cos(m_rotationInRad);
    const double n = std::sin(m_rotationInRad);
    const double half = -static_cast<double>(m_numberOfCells) / 2.0;
    // Chosen so that the middle of the grid falls on the raster's centre plus the offset, whatever
    // the rotation. With 22 cells of 3 m, 0.1 m pixels, 400 columns, no rotation and no offset, s
    // is 30 and tx is -330 + 200 = -130, so cell 11 lands at 330 - 130 = 200.
    const double tx = (half * (c - n) * m_cellSize + m_xOffsetInMeters) / p + static_cast<double>(m_transform.cols) / 2.0;
    const double ty = (half * (n + c) * m_cellSize + m_yOffsetInMeters) / p + static_cast<double>(m_transform.rows) / 2.0;
    m_matrix << c * s, -n * s, tx, n * s, c * s, ty, 0, 0, 1;
}

coordinates::LatLng GridDefinition::pixelToGeoCoordinate(double x, double y) const
{
    // x and y count cells, not raster pixels. The product is in raster pixels, of which
    // pixelToLatLng is given y first.
    const Eigen::Vector3d v = m_matrix * Eigen::Vector3d(x, y, 1.0);
    return m_transform.pixelToLatLng(v.y() / v.z(), v.x() / v.z());
}

std::pair<double, double> GridDefinition::geoCoordinateToPixel(const coordinates::LatLng& position) const
{
    const Eigen::Vector2d pixel = m_transform.latLngToPixel(position);
    const Eigen::Matrix3d& m = m_matrix;
    // Inverts the matrix as adjugate over determinant. For this rotation and scale the determinant
    // is s * s, so it is not zero while the cell size is positive.
    const double det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                       m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                       m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    Eigen::Matrix3d adjugate;
    adjugate << m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1), m(0, 2) * m(2, 1) - m(0, 1) * m(2, 2),
        m(0, 1) * m(1, 2) - m(0, 2) * m(1, 1), m(1, 2) * m(2, 0) - m(1, 0) * m(2, 2),
        m(0, 0) * m(2, 2) - m(0, 2) * m(2, 0), m(0, 2) * m(1, 0) - m(0, 0) * m(1, 2),
        m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0), m(0, 1) * m(2, 0) - m(0, 0) * m(2, 1),
        m(0, 0) * m(1, 1) - m(0, 1) * m(1, 0);
    const Eigen::Vector3d g = (adjugate / det) * Eigen::Vector3d(pixel.x(), pixel.y(), 1.0);
    // The result is a fractional cell position; it is not clamped, so places outside the grid give
    // values below 0 or above the cell count.
    return {g.x() / g.z(), g.y() / g.z()};
}

} // namespace corv::image
