#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QGeoShape>
#include <QMargins>
#include <QObject>
#include <QSize>

#include <functional>

// The one channel between the program and a project's map views: shared view state, what the
// views report and the requests they answer.
class MapService : public QObject {
    Q_OBJECT
    // An anonymous QML element: QML holds it as a typed value but cannot create one by name.
    Q_CLASSINFO("QML.Element", "anonymous")
    Q_PROPERTY(bool animationEnabled READ animationEnabled NOTIFY animationEnabledChanged)
    Q_PROPERTY(bool hoverEnabled READ hoverEnabled NOTIFY hoverEnabledChanged)
    Q_PROPERTY(double zoomLevel READ zoomLevel WRITE setZoomLevel)
    Q_PROPERTY(Qt::CursorShape mapCursor READ mapCursor WRITE setMapCursor NOTIFY mapCursorChanged)
    Q_PROPERTY(application::MapType mapType READ mapType WRITE setMapType NOTIFY mapTypeChanged)
    // How far the sidebars and panels reach over the map's left and right edges: without them the
    // zone statistics, the geometry edit tool bar and the map buttons are drawn under the sidebars,
    // where the user can neither read nor reach them.
    Q_PROPERTY(int visibleMapLeftMargin READ visibleMapLeftMargin NOTIFY visibleMapMarginsChanged)
    Q_PROPERTY(int visibleMapRightMargin READ visibleMapRightMargin NOTIFY visibleMapMarginsChanged)
public:
    using ViewportCallback =
        std::function<void(const QGeoShape& visibleRegion, QSize dimensions, const QGeoCoordinate& center, double zoom)>;

    explicit MapService(QObject* parent = nullptr);
    ~MapService() override;

    bool animationEnabled() const { return m_animationEnabled; }
    bool hoverEnabled() const { return m_hoverEnabled; }
    double zoomLevel() const { return m_zoomLevel; }
    Qt::CursorShape mapCursor() const { return m_mapCursor; }
    application::MapType mapType() const { return m_mapType; }
    int visibleMapLeftMargin() const { return m_margins.left(); }
    int visibleMapRightMargin() const { return m_margins.right(); }
    bool customBasemapActive() const;

    void setAnimationEnabled(bool enabled);
    void setHoverEnabled(bool enabled);
    void setZoomLevel(double zoom);
    void setMapCursor(Qt::CursorShape cursor);
    void setMapType(application::MapType type);

    void withViewport(application::MapPosition map, QObject* context, ViewportCallback callback);
    void moveMapToBounds(application::MapPosition map, const QGeoRectangle& rectangle, bool keepClearOfMargins);
    void moveMapToCoordinateWithZoom(application::MapPosition map, const QGeoCoordinate& coordinate, double zoom);

signals:
    void mapCursorChanged();
    void visibleMapMarginsChanged();
    void mapTypeChanged();
    void hoverEnabledChanged();
    void animationEnabledChanged();
    void customBasemapActiveChanged();
    void mapZoomLevelChanged(application::MapPosition map, const QGeoShape& visibleRegion,
                             const QGeoCoordinate& center, double zoomLevel);
    void mapCenterChanged(application::MapPosition map, const QGeoShape& visibleRegion, const QGeoCoordinate& center,
                          double zoomLevel);
    void mapWidthChanged(application::MapPosition map, const QGeoShape& visibleRegion, const QGeoCoordinate& center,
                         double zoomLevel);
    void mapHeightChanged(application::MapPosition map, const QGeoShape& visibleRegion, const QGeoCoordinate& center,
                          double zoomLevel);
    void requestMoveMap(application::MapPosition map, const QGeoRectangle& visibleRegion);
    void requestCenterMap(application::MapPosition map, const QGeoCoordinate& centerCoordinate);
    void requestZoomMap(application::MapPosition map, float zoomLevel);
    void requestViewport(application::MapPosition map);
    void sendViewport(application::MapPosition map, const QGeoShape& visibleRegion, QSize visibleViewportDimensions,
                      const QGeoCoordinate& center, double zoomLevel);
    void animatedBoundsVisible();

public:
    Q_INVOKABLE void moveMapToCoordinate(application::MapPosition map, const QGeoCoordinate& coordinate);
    Q_INVOKABLE void zoomMap(application::MapPosition map, float zoomLevel);
    Q_INVOKABLE void animateMapUntilBoundsVisible(const QGeoRectangle& desiredVisibleRectangle, QSize bottomLeftMargin,
                                                  QSize topRightMargin, bool emitVisibilityEnsuredSignal = true);
    Q_INVOKABLE void animateMapUntilBoundsVisible(const QGeoCoordinate& bottomLeft, const QGeoCoordinate& topRight,
                                                  QSize bottomLeftMargin, QSize topRightMargin,
                                                  bool emitVisibilityEnsuredSignal = true);
    Q_INVOKABLE void animationIsOver();
    Q_INVOKABLE void setVisibleMapMargins(int left, int top, int right, int bottom);

private:
    // The tests fit a view to the rectangle a move asks for.
    friend struct MapServiceTestAccess;

    // Rectangle D widened so that, fitted into a W x H view, it stays clear of the margins.
    static QGeoRectangle widenedForMargins(const QGeoRectangle& rectangle, const QMargins& margins, QSize viewport);

    Qt::CursorShape m_mapCursor = Qt::ArrowCursor;
    bool m_animationEnabled = true;
    bool m_hoverEnabled = false;
    bool m_visibilitySignalPending = false;
    QMargins m_margins;
    double m_zoomLevel = 0.0;
    application::MapType m_mapType = application::MapType::SATELLITE;
};
