/*
 * Turns a grid and the map's current view into the values an overlay binds to. Two inputs drive
 * it: a new grid through setGridDefinition and a new view through onMapVisibleRegionChanged.
 * Centre, zoom level and visible region are kept as fields, so the last view is still at hand when
 * only the grid is replaced. The results are exposed as notifying properties, which lets QML
 * bindings read them again after a change.
 */
#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwimage/GridDefinition.h"

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QGeoShape>
#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QSizeF>

#include <memory>

namespace corv::image {

// What the grid overlay of a map needs: cell count, cell size on screen, the transform from grid
// pixel space to screen offsets from the map centre, and the visible part of the grid.
class GridRenderBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QSize numberOfGridCells READ numberOfGridCells NOTIFY numberOfGridCellsChanged)
    Q_PROPERTY(QSizeF cellSizeInPixels READ cellSizeInPixels NOTIFY cellSizeInPixelsChanged)
    Q_PROPERTY(QMatrix4x4 transformationMatrix READ transformationMatrix NOTIFY transformationMatrixChanged)
    Q_PROPERTY(bool gridFullInView READ gridFullInView WRITE setGridFullInView NOTIFY gridFullInViewChanged)
    Q_PROPERTY(QPoint mostTopLeftVisibleGridPixel READ mostTopLeftVisibleGridPixel WRITE setMostTopLeftVisibleGridPixel
                   NOTIFY mostTopLeftVisibleGridPixelChanged)
    Q_PROPERTY(QPoint mostBottomRightVisibleGridPixel READ mostBottomRightVisibleGridPixel WRITE
                   setMostBottomRightVisibleGridPixel NOTIFY mostBottomRightVisibleGridPixelChanged)
public:
    GridRenderBackend(std::shared_ptr<const GridDefinition> grid, const QGeoShape& mapVisibleRegion,
                      const QGeoCoordinate& center, double zoomLevel, QObject* parent = nullptr);
    // Takes no view, so the centre is still an invalid QGeoCoordinate and the zoom level 0 until
    // onMapVisibleRegionChanged delivers one.
    explicit GridRenderBackend(std::shared_ptr<const GridDefinition> grid, QObject* parent = nullptr);

    void setGridDefinition(std::shared_ptr<const GridDefinition> grid);

    QSize numberOfGridCells() const { return m_numberOfGridCells; }
    QSizeF cellSizeInPixels() const { return m_cellSizeInPixels; }
    QMatrix4x4 transformationMatrix() const { return m_transformationMatrix; }
    bool gridFullInView() const { return m_gridFullInView; }
    QPoint mostTopLeftVisibleGridPixel() const { return m_mostTopLeftVisibleGridPixel; }
    QPoint mostBottomRightVisibleGridPixel() const { return m_mostBottomRightVisibleGridPixel; }

public slots:
    // The region may be any QGeoShape, such as a polygon, while the class stores a QGeoRectangle,
    // which cannot express a turned view.
    void onMapVisibleRegionChanged(application::MapPosition map, const QGeoShape& mapVisibleRegion,
                                   const QGeoCoordinate& center, double zoomLevel);

signals:
    void numberOfGridCellsChanged();
    void cellSizeInPixelsChanged();
    void transformationMatrixChanged();
    void gridFullInViewChanged();
    void mostTopLeftVisibleGridPixelChanged();
    void mostBottomRightVisibleGridPixelChanged();

private:
    // Writes through the property system; each emits its signal only when the value differs.
    void setGridFullInView(bool value);
    // Private to C++ callers yet writable from QML, because the code moc generates for WRITE is
    // part of the class.
    void setMostTopLeftVisibleGridPixel(const QPoint& point);
    void setMostBottomRightVisibleGridPixel(const QPoint& point);

    void takeGrid(std::shared_ptr<const GridDefinition> grid);
    void updateGridTransform();

    // Shared ownership keeps the grid alive while the overlay uses it; being const, it is replaced
    // whole and not edited here.
    std::shared_ptr<const GridDefinition> m_grid;
    QGeoCoordinate m_center;
    double m_zoomLevel = 0.0;
    QGeoRectangle m_visibleRegion;
    QSize m_numberOfGridCells;
    // A negative size is an invalid QSizeF and so differs from any real cell size.
    QSizeF m_cellSizeInPixels{-1, -1};
    // QMatrix4x4 stores floats, whereas the grid's own matrix holds doubles; offsets from the map
    // centre stay small near the view and lose less precision.
    QMatrix4x4 m_transformationMatrix;
    QPoint m_mostTopLeftVisibleGridPixel;
    QPoint m_mostBottomRightVisibleGridPixel;
    bool m_gridFullInView = false;
};

} // namespace corv::image
