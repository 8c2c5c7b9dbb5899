#pragma once

#include "kwimage/GridRenderBackend.h"

#include <QPoint>
#include <QQmlEngine>
#include <QSize>

class MapService;

namespace tops::services {

// The zone grid renderer of one map view: besides placing the grid it decides which window of
// cells is in view (widened to multiples of 100 cells) and in how many pixels that window is
// requested from the image provider (no more than one per cell or screen pixel).
class TOpsGridRenderBackend : public corv::image::GridRenderBackend {
    Q_OBJECT
    QML_NAMED_ELEMENT(TopsGridRenderBackend)
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(QPoint clipStart READ clipStart WRITE setClipStart NOTIFY clipValuesChanged)
    Q_PROPERTY(QPoint clipEnd READ clipEnd WRITE setClipEnd NOTIFY clipValuesChanged)
    Q_PROPERTY(QSize gridImageSize READ gridImageSize WRITE setGridImageSize NOTIFY clipValuesChanged)
    Q_PROPERTY(QSize numberOfVisibleGridCells READ numberOfVisibleGridCells WRITE setNumberOfVisibleGridCells NOTIFY
                   clipValuesChanged)
public:
    // Follows the map view at `mapPosition`.
    TOpsGridRenderBackend(MapService* mapService, application::MapPosition mapPosition,
                          std::shared_ptr<const corv::image::GridDefinition> grid, QObject* parent = nullptr);
    // Placed once for a fixed region (reports); the clip values are not computed.
    TOpsGridRenderBackend(std::shared_ptr<const corv::image::GridDefinition> grid, const QGeoShape& visibleRegion,
                          const QGeoCoordinate& center, double zoomLevel, QObject* parent = nullptr);

    QPoint clipStart() const { return m_clipStart; }
    QPoint clipEnd() const { return m_clipEnd; }
    QSize gridImageSize() const { return m_gridImageSize; }
    QSize numberOfVisibleGridCells() const { return m_numberOfVisibleGridCells; }
    void setClipStart(const QPoint& value);
    void setClipEnd(const QPoint& value);
    void setGridImageSize(const QSize& value);
    void setNumberOfVisibleGridCells(const QSize& value);

    Q_INVOKABLE QString getVisibleImageUrl(const QString& url) const;

signals:
    void clipValuesChanged();

private:
    friend struct TOpsGridRenderBackendTestAccess;
    // The clip values for the inputs of the base.
    struct Clip {
        QPoint start;
        QPoint end;
        QSize imageSize;
        QSize visibleCells;
    };
    static Clip computeClip(QSize cells, QSizeF cellSizeInPixels, bool fullInView, QPoint topLeft, QPoint bottomRight);
    void updateGridOnMapChanges(MapService* mapService);
    void updateClipValues();

    application::MapPosition m_mapPosition = application::MapPosition::LEFT;
    QPoint m_clipStart;
    QPoint m_clipEnd;
    QSize m_gridImageSize{-1, -1};
    QSize m_numberOfVisibleGridCells;
};

} // namespace tops::services
