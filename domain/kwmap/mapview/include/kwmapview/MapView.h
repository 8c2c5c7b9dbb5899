#pragma once

#include "kwmapview/Export.h"
#include "kwmapview/MapCamera.h"
#include "kwmapview/TileFetcher.h"

#include <QGeoCoordinate>
#include <QGeoShape>
#include <QQuickItem>
#include <QVariantMap>

#include <functional>

class MapQuickItem;

// The engine behind a map view, as gesture code sees it.
class KWMAPVIEW_EXPORT MapEngine : public QObject {
    Q_OBJECT
public:
    using EventHook = std::function<bool(QEvent*)>;
    using QObject::QObject;

    // Called with every mouse, touch and wheel event of the view first; true consumes it.
    void setEventHook(EventHook hook) { m_hook = std::move(hook); }
    const EventHook& eventHook() const { return m_hook; }
    void setAcceptedGestures(bool pan, bool flick, bool pinch, bool rotate, bool tilt);
    bool panAccepted() const { return m_pan; }
    bool flickAccepted() const { return m_flick; }
    bool pinchAccepted() const { return m_pinch; }
    bool rotateAccepted() const { return m_rotate; }
    bool tiltAccepted() const { return m_tilt; }
    void prefetchData() { emit prefetchRequested(); }
    double cameraBearing() const { return m_bearing; }
    void setCameraBearing(double bearing) { m_bearing = bearing; }

signals:
    void prefetchRequested();

private:
    EventHook m_hook;
    bool m_pan = true, m_flick = true, m_pinch = true, m_rotate = true, m_tilt = true;
    double m_bearing = 0.0;
};

// A slippy map drawn in the scene graph: XYZ basemap tiles in Web Mercator and the map items
// placed on it. Tilt is kept as a value but drawn flat.
class KWMAPVIEW_EXPORT MapView : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QGeoCoordinate center READ center WRITE setCenter NOTIFY centerChanged)
    Q_PROPERTY(qreal zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
    Q_PROPERTY(qreal minimumZoomLevel READ minimumZoomLevel WRITE setMinimumZoomLevel NOTIFY minimumZoomLevelChanged)
    Q_PROPERTY(qreal maximumZoomLevel READ maximumZoomLevel WRITE setMaximumZoomLevel NOTIFY maximumZoomLevelChanged)
    Q_PROPERTY(qreal bearing READ bearing WRITE setBearing NOTIFY bearingChanged)
    Q_PROPERTY(qreal tilt READ tilt WRITE setTilt NOTIFY tiltChanged)
    Q_PROPERTY(QGeoShape visibleRegion READ visibleRegion WRITE setVisibleRegion NOTIFY visibleRegionChanged)
    Q_PROPERTY(bool mapReady READ mapReady NOTIFY mapReadyChanged)
    Q_PROPERTY(int activeMapType READ activeMapType WRITE setActiveMapType NOTIFY activeMapTypeChanged)
    Q_PROPERTY(QVariantMap pluginParameters READ pluginParameters WRITE setPluginParameters NOTIFY pluginParametersChanged)
    Q_PROPERTY(bool keepMouseGrab READ keepMouseGrab WRITE setKeepMouseGrab)
    Q_PROPERTY(bool keepTouchGrab READ keepTouchGrab WRITE setKeepTouchGrab)
public:
    explicit MapView(QQuickItem* parent = nullptr);
    ~MapView() override;

    QGeoCoordinate center() const { return m_camera.center; }
    void setCenter(const QGeoCoordinate& center);
    qreal zoomLevel() const { return m_camera.zoomLevel; }
    void setZoomLevel(qreal zoom);
    qreal minimumZoomLevel() const { return m_minimumZoom; }
    void setMinimumZoomLevel(qreal zoom);
    qreal maximumZoomLevel() const { return m_maximumZoom; }
    void setMaximumZoomLevel(qreal zoom);
    qreal bearing() const { return m_camera.bearing; }
    void setBearing(qreal bearing);
    // Turns the map about `coordinate`, which keeps its place on screen.
    Q_INVOKABLE void setBearing(qreal bearing, const QGeoCoordinate& coordinate);
    qreal tilt() const { return m_tilt; }
    void setTilt(qreal tilt);
    QGeoShape visibleRegion() const;
    // Fits the shape's bounding rectangle into the view.
    void setVisibleRegion(const QGeoShape& shape);
    // The centre and zoom at which the shape's bounding rectangle fits the view; the zoom is NaN
    // when the rectangle has no extent and the centre invalid when nothing fits (no size).
    std::pair<QGeoCoordinate, qreal> cameraFitting(const QGeoShape& shape) const;
    bool mapReady() const { return m_mapReady; }
    int activeMapType() const { return m_mapType; }
    void setActiveMapType(int index);
    QVariantMap pluginParameters() const { return m_parameters; }
    void setPluginParameters(const QVariantMap& parameters);

    // NaN point / invalid coordinate outside the view when clip is set.
    Q_INVOKABLE QPointF fromCoordinate(const QGeoCoordinate& coordinate, bool clipToViewPort = true) const;
    Q_INVOKABLE QGeoCoordinate toCoordinate(const QPointF& position, bool clipToViewPort = true) const;
    Q_INVOKABLE void alignCoordinateToPoint(const QGeoCoordinate& coordinate, const QPointF& point);
    Q_INVOKABLE void addMapItem(QQuickItem* item);
    Q_INVOKABLE void removeMapItem(QQuickItem* item);
    Q_INVOKABLE void addMapItemGroup(QQuickItem* group) { addMapItem(group); }
    Q_INVOKABLE void removeMapItemGroup(QQuickItem* group) { removeMapItem(group); }

    MapEngine* map() const { return m_engine; }
    const MapCamera& camera() const { return m_camera; }
    TileFetcher& tileFetcher() { return *m_fetcher; }
    // The tiles that cover the view now, at the tile zoom in use.
    QList<TileKey> visibleTiles() const;
    int tileZoom() const;
    // True when every visible tile has arrived (or failed).
    bool tilesComplete() const;
    void placeItems();
    // Starts the requests of the tiles in view (GUI thread).
    void requestVisibleTiles();

signals:
    void centerChanged(const QGeoCoordinate& center);
    void zoomLevelChanged(qreal zoomLevel);
    void minimumZoomLevelChanged();
    void maximumZoomLevelChanged();
    void bearingChanged(qreal bearing);
    void tiltChanged(qreal tilt);
    void visibleRegionChanged();
    void mapReadyChanged(bool mapReady);
    void activeMapTypeChanged();
    void pluginParametersChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    void cameraChanged();
    void applyParameters();
    bool hooked(QEvent* event);

    MapCamera m_camera;
    qreal m_minimumZoom = 0.0;
    qreal m_maximumZoom = 30.0;
    qreal m_tilt = 0.0;
    bool m_mapReady = false;
    int m_mapType = 1;
    int m_maximumTileZoom = 22;
    QVariantMap m_parameters;
    MapEngine* m_engine;
    TileFetcher* m_fetcher;
};

// Registers Map, MapQuickItem, MapItemGroup, MapPolyline and MapPolygon under the QML module
// "Tillora.MapView" 1.0.
KWMAPVIEW_EXPORT void registerMapViewTypes();
