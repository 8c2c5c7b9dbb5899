#pragma once

#include "common/enums/ApplicationEnums.h"
#include "export/BasemapTileSource.h"
#include "kwmapview/MapCamera.h"

#include <QColor>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QImage>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointF>
#include <QSize>
#include <QTransform>

#include <functional>

class AbstractLayer;
class AnnotationItem;
class GeometryItem;
class MapService;
class QPainter;

// Draws one map view into an image without a window: basemap tiles, the raster of one layer,
// boundary and border outlines, annotations, scale bar, compass and attribution. A render runs
// on the caller's thread and spins a local event loop there while basemap tiles arrive.
class MapRenderer : public QObject {
    Q_OBJECT
public:
    // Relative progress weights of the four steps of a render (sum 32).
    enum class ProgressStep : int { VIEWPORT_INIT = 1, IMAGE_REQUEST = 10, TILE_REQUEST = 20, VIEWPORT_RENDER = 1 };
    Q_ENUM(ProgressStep)

    struct Settings {
        QColor backgroundColor = Qt::transparent;
        QSize size;                 // invalid: the layer's GeoTIFF size
        QMargins margins;
        QGeoRectangle geoRectangle; // replaced during the render by the region shown
        double zoomLevel = 0.0;     // 0: fitted
        bool showCompass = true;
        bool showBasemap = true;
        bool fitToAnnotations = true;
        bool clipAnnotations = false;
        float resolutionScale = 1.0f;
        float scaleBarScale = 1.0f;
        qint32 scaleBarWidth = 100;
        qint32 scaleBarBoxWidth = 15;
        float labelScale = 1.0f;
        qint32 tileTimeout = 200; // milliseconds per requested tile
        AbstractLayer* layer = nullptr;
        QList<GeometryItem*> boundaries;
        QList<GeometryItem*> borders;
        QList<AnnotationItem*> annotations;
        qint32 annotationDisplayState = static_cast<qint32>(application::AnnotationDisplayState::VISIBLE);
        float symbolScale = 1.0f;
        float borderScale = 1.0f;
        QImage::Format imageFormat = QImage::Format_RGBA8888;
        QString debugImagePrefix;
        bool keepFullTileMosaic = false;
    };

    // One render: the Web Mercator projection of the view, the tile zoom and the progress made.
    struct MapRenderData {
        MapCamera projection;
        bool hasProjection = false;
        int tileZoomLevel = 0;
        float progress = 0.0f;
        float progressScale = 1.0f;

        void incrementProgress(float step);
        // Output pixels of the coordinates, unclipped.
        QList<QPointF> toItemPositions(const QList<QGeoCoordinate>& coordinates) const;
    };

    struct PositionedImage {
        QImage image;
        QPointF position; // top-left corner in output pixels
    };
    struct GeolocatedImage {
        QGeoCoordinate coordinate; // centre of the image
        QImage image;
    };

    explicit MapRenderer(MapService* mapService, QObject* parent = nullptr);
    // Another renderer on the same map service, with a tile source of its own.
    MapRenderer(const MapRenderer& other, QObject* parent = nullptr);
    ~MapRenderer() override;

    // The finished image; null when cancelled or when no valid output size can be had.
    virtual QImage render(Settings settings, float progressScale, std::function<bool()> isCancelled);
    // Hook for subclasses, drawn after the layer raster and before the outlines.
    virtual void drawOverlays(QPainter& painter, const MapRenderData& data, const Settings& settings);

    static float stepWeight(ProgressStep step);
    static int maximumZoomLevel(const QGeoRectangle& rectangle);
    static QPoint tileAt(const QGeoCoordinate& coordinate, int zoom);
    static QGeoRectangle tileGeoRectangle(const QPoint& tile, int zoom);
    // The basemap capture's names for the three tile functions above.
    static int zoomLevelForRectangle(const QGeoRectangle& rectangle) { return maximumZoomLevel(rectangle); }
    static QPoint tileForCoordinate(const QGeoCoordinate& coordinate, int zoom) { return tileAt(coordinate, zoom); }
    static QGeoRectangle tileRectangle(int x, int y, int zoom) { return tileGeoRectangle(QPoint(x, y), zoom); }

protected:
    // An invalid output size becomes the pixel size of the layer's GeoTIFF (logged when it has none).
    static void ensureOutputSize(Settings& settings);
    static QImage cropToViewport(const QImage& mosaic, const QSize& viewport, QSize& outSize, QPointF& position,
                                 const QPointF& origin);
    static QString tileLogPrefix(int x, int y, int zoom, int mapId);
    void renderPositionedImage(QPainter& painter, const PositionedImage& image) const;
    void initViewport(MapRenderData& data, Settings& settings) const;
    GeolocatedImage requestGeolocatedImage(const MapRenderData& data, AbstractLayer* layer,
                                           const QGeoRectangle& region, double zoomLevel) const;
    PositionedImage requestTiles(MapRenderData& data, Settings& settings, const QGeoCoordinate& topLeft,
                                 const QGeoCoordinate& bottomRight, const std::function<bool()>& isCancelled) const;
    void renderBasemap(QPainter& painter, const PositionedImage& mosaic, const Settings& settings) const;
    void renderBoundaries(QPainter& painter, const MapRenderData& data, const Settings& settings) const;
    void renderBorders(QPainter& painter, const MapRenderData& data, const Settings& settings) const;
    void renderScaleBar(QPainter& painter, const MapRenderData& data, const Settings& settings) const;
    void renderCompass(QPainter& painter, const Settings& settings) const;
    void renderAttribution(QPainter& painter, const Settings& settings) const;
    // "Kwarel", the basemap's credit and the satellite source's credit of the layer.
    QString attributionText(const Settings& settings) const;
    static void strokeClosedPath(QPainter& painter, const QList<QPointF>& points);
    static void saveDebugImage(const Settings& settings, const QImage& image, const QString& name);

private:
    // Where the tiles come from (the stand-in for the map plug-in, which Qt 6.4 lacks): tests and
    // benchmarks point it at a local tile server and cache folder.
    friend struct MapRendererTestAccess;
    BasemapTileSource& tileSource() { return source; }
    MapService* mapService;
    application::MapType mapType; // read once at construction
    BasemapTileSource source;
};

Q_DECLARE_METATYPE(MapRenderer::Settings)
