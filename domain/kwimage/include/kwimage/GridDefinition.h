/*
 * Ties a grid of square cells to a raster through one 3x3 matrix between grid coordinates and
 * image pixels. Cell size and raster are fixed at construction, while rotation and offsets can be
 * set later; rebuildMatrix takes no arguments and works from the stored fields. Code that holds
 * the grid as a pointer to const can read it and convert positions, but cannot turn or shift it.
 */
#pragma once

#include "coordinates/GeoImageTransform.h"
#include "coordinates/LatLng.h"

#include <Eigen/Core>

#include <QObject>

#include <cstdint>
#include <utility>

namespace corv::image {

// A square grid of equal square cells over one georeferenced raster. Grid coordinates count
// cells: (0, 0) is the outer corner of cell (0, 0), (N, N) the opposite corner.
class GridDefinition : public QObject {
    Q_OBJECT
public:
    GridDefinition(const geoimage::GeoImageTransformUnits& transform, double cellSize, QObject* parent = nullptr);

    void setRotationInRad(double value);
    void setXOffsetInMeters(double value);
    void setYOffsetInMeters(double value);

    coordinates::LatLng pixelToGeoCoordinate(double x, double y) const;
    std::pair<double, double> geoCoordinateToPixel(const coordinates::LatLng& position) const;
    // Tests only the cell count, which starts at 0; until it is positive, the identity in m_matrix
    // is a placeholder and no real placement.
    bool isValid() const { return m_numberOfCells > 0; }

    double cellSize() const { return m_cellSize; }
    double rotationInRad() const { return m_rotationInRad; }
    double xOffsetInMeters() const { return m_xOffsetInMeters; }
    double yOffsetInMeters() const { return m_yOffsetInMeters; }
    // Counts the cells along one side, not in total: 10 means 100 cells, with the far corner at
    // (10, 10).
    std::int32_t numberOfCells() const { return m_numberOfCells; }
    const Eigen::Matrix3d& gridToPixelMatrix() const { return m_matrix; }
    const geoimage::GeoImageTransform& transform() const { return m_transform; }

signals:
    void rotationInRadChanged();
    void xOffsetInMetersChanged();
    void yOffsetInMetersChanged();

private:
    void rebuildMatrix();
    bool acceptOffset(double value, const char* setter) const;

    double m_cellSize;
    double m_rotationInRad = 0.0;
    double m_xOffsetInMeters = 0.0;
    double m_yOffsetInMeters = 0.0;
    std::int32_t m_numberOfCells = 0;
    Eigen::Matrix3d m_matrix = Eigen::Matrix3d::Identity();
    geoimage::GeoImageTransform m_transform;
};

} // namespace corv::image
