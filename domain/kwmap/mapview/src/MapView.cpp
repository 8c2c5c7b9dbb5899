/*
 * Draws a tiled web map as a Qt Quick item: a camera made of centre, zoom, bearing and view size
 * decides which raster tiles are fetched and where child items sit. Setters that move the camera
 * end in cameraChanged(), which places the items, requests the visible tiles, schedules a repaint
 * and announces the new region. Images arrive later through the fetcher's tileReady signal, which
 * schedules another repaint, and updatePaintNode() draws those loaded by then. Tile columns may
 * lie outside the world, so they are wrapped before the fetcher is asked. Input events go to the
 * engine's hook.
 */
#include "kwmapview/MapView.h"

#include "kwmapview/MapQuickItem.h"
#include "kwmapview/MapShapeItems.h"

#include <QGeoRectangle>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QSGTransformNode>
#include <QtQml/qqml.h>

#include <cmath>
#include <limits>

namespace {

constexpr double tileSize = 256.0;

// Owns the tile textures on the render thread; rebuilt children each frame.
class TileRootNode : public QSGTransformNode {
public:
    // The texture nodes are told not to own their textures, so those still in the hash are freed
    // here.
    ~TileRootNode() override { qDeleteAll(textures); }
    QHash<TileKey, QSGTexture*> textures;
};

// Tolerates the rounding left by zoom arithmetic: 17.0000000001 counts as whole, 17.001 does not.
bool isIntegral(double v)
{
    return std::abs(v - std::round(v)) < 1e-9;
}

} // namespace

void MapEngine::setAcceptedGestures(bool pan, bool flick, bool pinch, bool rotate, bool tilt)
{
    m_pan = pan;
    m_flick = flick;
    m_pinch = pinch;
    m_rotate = rotate;
    m_tilt = tilt;
}

MapView::MapView(QQuickItem* parent)
    : QQuickItem(parent), m_engine(new MapEngine(this)), m_fetcher(new TileFetcher(this))
{
    // Qt Quick calls updatePaintNode() only for items with this flag.
    setFlag(ItemHasContents, true);
    // Whole tiles are drawn, so those at the border reach past the item and would paint over its
    // neighbours.
    setClip(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    connect(m_fetcher, &TileFetcher::tileReady, this, [this](TileKey) { update(); });
    connect(m_engine, &MapEngine::prefetchRequested, this, &MapView::requestVisibleTiles);
    applyParameters();
}

MapView::~MapView() = default;

// The latitude is held to the range of the square Web Mercator world, since the projection runs to
// infinity at the poles. An invalid coordinate leaves the camera as it was.
void MapView::setCenter(const QGeoCoordinate& center)
{
    if (!center.isValid() || center == m_camera.center)
        return;
    m_camera.center = QGeoCoordinate(std::clamp(center.latitude(), -85.05112878, 85.05112878), center.longitude());
    emit centerChanged(m_camera.center);
    cameraChanged();
}

void MapView::setZoomLevel(qreal zoom)
{
    // Clamping comes first so that the comparison sees the value that would be stored: at the
    // maximum, asking for more changes nothing and emits nothing. A NaN passes through std::clamp
    // unchanged and is dropped by the next test.
    zoom = std::clamp(zoom, m_minimumZoom, m_maximumZoom);
    if (std::isnan(zoom) || zoom == m_camera.zoomLevel)
        return;
    m_camera.zoomLevel = zoom;
    emit zoomLevelChanged(zoom);
    cameraChanged();
}

void MapView::setMinimumZoomLevel(qreal zoom)
{
    if (zoom == m_minimumZoom)
        return;
    // The limit has to be stored before setZoomLevel() runs, because that clamps against it. With
    // zoom 5, a new minimum of 8 moves the camera to 8.
    m_minimumZoom = zoom;
    emit minimumZoomLevelChanged();
    if (m_camera.zoomLevel < zoom)
        setZoomLevel(zoom);
}

void MapView::setMaximumZoomLevel(qreal zoom)
{
    if (zoom == m_maximumZoom)
        return;
    m_maximumZoom = zoom;
    emit maximumZoomLevelChanged();
    if (m_camera.zoomLevel > zoom)
        setZoomLevel(zoom);
}

void MapView::setBearing(qreal bearing)
{
    // Brings the angle into one turn from 0: fmod keeps the sign, so -30 stays -30 and becomes
    // 330, while 390 becomes 30.
    bearing = std::fmod(bearing, 360.0);
    if (bearing < 0)
        bearing += 360.0;
    if (bearing == m_camera.bearing)
        return;
    m_camera.bearing = bearing;
    m_engine->setCameraBearing(bearing);
    emit bearingChanged(bearing);
    cameraChanged();
}

// Turns the map about a coordinate instead of the view centre. The coordinate's pixel is taken
// before the turn, and afterwards the centre is shifted until the coordinate is back on that
// pixel. An invalid coordinate gives a NaN anchor, which leaves a plain turn about the centre.
void MapView::setBearing(qreal bearing, const QGeoCoordinate& coordinate)
{
    const QPointF anchor = fromCoordinate(coordinate, false);
    setBearing(bearing);
    if (!std::isnan(anchor.x()))
        alignCoordinateToPoint(coordinate, anchor);
}

// The tilt is stored outside m_camera, so a change is announced without placing items or
// requesting tiles.
void MapView::setTilt(qreal tilt)
{
    tilt = std::clamp(tilt, 0.0, 60.0);
    if (tilt == m_tilt)
        return;
    m_tilt = tilt;
    emit tiltChanged(tilt);
}

// Gives the latitude and longitude box around the four view corners. On a turned map this box
// covers more than the view shows.
QGeoShape MapView::visibleRegion() const
{
    const QList<QPointF> corners = {{0, 0}, {width(), 0}, {width(), height()}, {0, height()}};
    QGeoRectangle box;
    for (const auto& p : corners) {
        const QGeoCoordinate c = m_camera.toCoordinate(p);
        if (!c.isValid())
            continue;
        if (!box.isValid())
            box = QGeoRectangle(c, c);
        else
            box.extendRectangle(c);
    }
    return box;
}

// Works in Mercator units, where the world is 1 wide. A box 0.25 wide in a 1024 pixel view gives
// 1024 / (0.25 * 256) = 16, hence zoom 4, if the height allows as much; the tighter side decides.
// An invalid box or an empty view returns an invalid centre, while a shape without width or height
// returns a centre with a NaN zoom.
std::pair<QGeoCoordinate, qreal> MapView::cameraFitting(const QGeoShape& shape) const
{
    const QGeoRectangle box = shape.boundingGeoRectangle();
    if (!box.isValid() || width() <= 0 || height() <= 0)
        return {QGeoCoordinate(), std::numeric_limits<qreal>::quiet_NaN()};
    const QPointF a = MapCamera::mercator(box.topLeft()), b = MapCamera::mercator(box.bottomRight());
    double dx = b.x() - a.x();
    // A box across the antimeridian has its left edge east of its right one: from 0.95 to 0.05 the
    // difference is -0.9, and adding one world gives the true width 0.1.
    if (dx < 0)
        dx += 1.0;
    const double dy = b.y() - a.y();
    const QPointF middle(a.x() + dx / 2.0, (a.y() + b.y()) / 2.0);
    const qreal zoom = dx > 0 && dy > 0 ? std::log2(std::min(width() / (dx * tileSize), height() / (dy * tileSize)))
                                        : std::numeric_limits<qreal>::quiet_NaN();
    return {MapCamera::fromMercator(middle), zoom};
}

void MapView::setVisibleRegion(const QGeoShape& shape)
{
    const auto [centre, zoom] = cameraFitting(shape);
    if (!centre.isValid())
        return;
    // Centre and zoom are set one after the other, so visibleRegionChanged can fire twice. For a
    // single point the zoom is NaN and the map is only centred.
    setCenter(centre);
    if (!std::isnan(zoom))
        setZoomLevel(zoom);
}

void MapView::setActiveMapType(int index)
{
    if (index == m_mapType)
        return;
    m_mapType = index;
    applyParameters();
    emit activeMapTypeChanged();
}

void MapView::setPluginParameters(const QVariantMap& parameters)
{
    m_parameters = parameters;
    applyParameters();
    emit pluginParametersChanged();
}

// Passes the parameter map and the chosen map type on to the fetcher. It runs again after each
// change of either, so it must cope with repeated calls. An absent maximum_zoom_level or
// cache_directory leaves the earlier setting in force.
void MapView::applyParameters()
{
    const auto text = [&](const char* name) { return m_parameters.value(QLatin1String(name)).toString(); };
    m_fetcher->setApiKey(text("key"));
    m_fetcher->setHighDpi(text("highdpi_tiles") == QLatin1String("true"));
    m_fetcher->setLoggingEnabled(m_parameters.value(QStringLiteral("enable_logging")).toBool());
    if (m_parameters.contains(QStringLiteral("maximum_zoom_level")))
        m_maximumTileZoom = static_cast<int>(m_parameters.value(QStringLiteral("maximum_zoom_level")).toDouble());
    const QString cache = text("cache_directory");
    if (!cache.isEmpty())
        m_fetcher->setCacheDirectory(cache);
    QString custom = text("custom_basemap_url");
    if (custom == QLatin1String("false"))
        custom.clear();
    // Indexed by map type: 0 has no basemap, 1 is satellite, 2 street, 3 custom. An index outside
    // this range gives an empty template too, and then no tile is requested.
    const QString templates[] = {QString(), text("satellite_url"), text("street_url"), custom};
    m_fetcher->setUrlTemplate(m_mapType >= 0 && m_mapType < 4 ? templates[m_mapType] : QString());
    // Has to follow the fetcher's setters, so that the requests carry the new key and template.
    requestVisibleTiles();
    update();
}

// A NaN point stands for "no position", both for an invalid coordinate and, when clipping, for one
// outside the view; callers test it with isnan.
QPointF MapView::fromCoordinate(const QGeoCoordinate& coordinate, bool clipToViewPort) const
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (!coordinate.isValid())
        return {nan, nan};
    const QPointF p = m_camera.fromCoordinate(coordinate);
    if (clipToViewPort && (p.x() < 0 || p.y() < 0 || p.x() > width() || p.y() > height()))
        return {nan, nan};
    return p;
}

QGeoCoordinate MapView::toCoordinate(const QPointF& position, bool clipToViewPort) const
{
    if (clipToViewPort &&
        (position.x() < 0 || position.y() < 0 || position.x() > width() || position.y() > height()))
        return {};
    return m_camera.toCoordinate(position);
}

// Moves the centre so that the coordinate appears at the given pixel. The pixel's offset from the
// view centre is turned back to north-up and divided by the world size: 128 pixels right of the
// centre in a 512 pixel world is 0.25, so the centre goes 0.25 west of the coordinate.
void MapView::alignCoordinateToPoint(const QGeoCoordinate& coordinate, const QPointF& point)
{
    if (!coordinate.isValid())
        return;
    const QPointF d = m_camera.unrotate(point);
    const double s = m_camera.worldSize();
    const QPointF m = MapCamera::mercator(coordinate);
    setCenter(MapCamera::fromMercator({m.x() - d.x() / s, m.y() - d.y() / s}));
}

void MapView::addMapItem(QQuickItem* item)
{
    if (!item)
        return;
    // Sets the visual parent only; the QObject parent, and with it the ownership, stays as it was.
    item->setParentItem(this);
    placeItems();
}

// Detaches the item without deleting it. An item inside a group has another parent and is left
// alone.
void MapView::removeMapItem(QQuickItem* item)
{
    if (item && item->parentItem() == this)
        item->setParentItem(nullptr);
}

// Tiles exist at whole levels, so zoom 17.5 uses level 17 enlarged. The small addend keeps a zoom
// of 16.9999999999 from falling to level 16. Beyond the deepest tile level the deepest one is
// stretched.
int MapView::tileZoom() const
{
    const int z = static_cast<int>(std::floor(m_camera.zoomLevel + 1e-9));
    return std::clamp(z, 0, m_maximumTileZoom);
}

// Projects the view corners to Mercator units and takes every tile in their bounding box. For a
// turned view this includes some tiles that lie wholly outside it.
QList<TileKey> MapView::visibleTiles() const
{
    QList<TileKey> keys;
    if (width() <= 0 || height() <= 0)
        return keys;
    const int z = tileZoom();
    const double n = std::exp2(z);
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    const double s = m_camera.worldSize();
    const QPointF o = MapCamera::mercator(m_camera.center);
    for (const QPointF& corner : {QPointF(0, 0), QPointF(width(), 0), QPointF(0, height()), QPointF(width(), height())}) {
        const QPointF d = m_camera.unrotate(corner);
        const double x = o.x() + d.x() / s, y = o.y() + d.y() / s;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // The subtraction drops a column that the view merely touches: a right edge at exactly 2.0
    // ends with column 1. Rows are clamped because the world does not repeat to the north or
    // south.
    const int x0 = static_cast<int>(std::floor(minX * n)), x1 = static_cast<int>(std::floor(maxX * n - 1e-9));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY * n)));
    const int y1 = std::min(static_cast<int>(n) - 1, static_cast<int>(std::floor(maxY * n - 1e-9)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            keys.append({z, x, y}); // x may lie outside 0..n-1: the world repeats
    return keys;
}

// Only pending requests count, so a tile that failed does not hold this at false forever. Without
// a template there is nothing to wait for.
bool MapView::tilesComplete() const
{
    if (m_fetcher->urlTemplate().isEmpty())
        return true;
    for (const auto& key : visibleTiles()) {
        const int n = 1 << key.z;
        const TileKey wrapped{key.z, ((key.x % n) + n) % n, key.y};
        if (m_fetcher->isPending(wrapped))
            return false;
    }
    return true;
}

// Called by the scene graph while the GUI thread is blocked, which is why the camera and the
// fetcher can be read here. Nodes are rebuilt for each frame, but textures are carried over by
// tile key, so an image is uploaded once while it stays visible.
QSGNode* MapView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* root = static_cast<TileRootNode*>(oldNode);
    if (!root)
        root = new TileRootNode;
    while (QSGNode* child = root->firstChild()) {
        root->removeChildNode(child);
        delete child;
    }
    // The map turns about the view centre.
    QMatrix4x4 turn;
    // After this transform the origin is the view centre, so the tile rectangles below are offsets
    // from it.
    turn.translate(static_cast<float>(width() / 2), static_cast<float>(height() / 2));
    turn.rotate(static_cast<float>(-m_camera.bearing), 0, 0, 1);
    root->setMatrix(turn);

    const int z = tileZoom();
    const int n = 1 << z;
    // At zoom 17.5 with level 17 a tile covers 256 * 2^0.5, about 362 units.
    const double tileOnScreen = tileSize * std::exp2(m_camera.zoomLevel - z);
    const QPointF o = MapCamera::mercator(m_camera.center);
    const double s = m_camera.worldSize();
    const bool snap = m_camera.bearing == 0.0 && isIntegral(m_camera.zoomLevel);
    QHash<TileKey, QSGTexture*> used;
    for (const TileKey& key : visibleTiles()) {
        const TileKey wrapped{key.z, ((key.x % n) + n) % n, key.y};
        const QImage image = m_fetcher->loadedTile(wrapped);
        if (image.isNull())
            continue;
        // Taking the texture out of the old hash marks it as still in use. When the world repeats,
        // the same tile comes up again and its texture is then found in the new hash.
        QSGTexture* texture = root->textures.take(wrapped);
        if (!texture)
            texture = used.value(wrapped);
        if (!texture)
            texture = window()->createTextureFromImage(image);
        used.insert(wrapped, texture);
        double left = (key.x / double(n) - o.x()) * s;
        double top = (key.y / double(n) - o.y()) * s;
        QRectF rect(left, top, tileOnScreen, tileOnScreen);
        if (snap) {
            // Whole device pixels at integer zoom: each tile pixel lands on one screen pixel.
            const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
            const double cx = width() / 2, cy = height() / 2;
            left = std::round((cx + left) * dpr) / dpr - cx;
            top = std::round((cy + top) * dpr) / dpr - cy;
            rect = QRectF(left, top, tileOnScreen, tileOnScreen);
        }
        auto* node = new QSGSimpleTextureNode;
        node->setTexture(texture);
        // Copies of a tile share one texture, and it outlives the node, so no node may delete it.
        node->setOwnsTexture(false);
        node->setRect(rect);
        node->setFiltering(snap ? QSGTexture::Nearest : QSGTexture::Linear);
        root->appendChildNode(node);
    }
    qDeleteAll(root->textures); // no longer visible
    root->textures = used;
    return root;
}

void MapView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The camera needs the new size before cameraChanged() places items and works out the visible
    // tiles.
    m_camera.viewSize = newGeometry.size();
    cameraChanged();
    const bool ready = newGeometry.width() > 0 && newGeometry.height() > 0;
    if (ready != m_mapReady) {
        m_mapReady = ready;
        emit mapReadyChanged(ready);
    }
}

void MapView::componentComplete()
{
    QQuickItem::componentComplete();
    placeItems();
}

void MapView::itemChange(ItemChange change, const ItemChangeData& value)
{
    QQuickItem::itemChange(change, value);
    // Covers children that were parented without addMapItem(), such as those created with the map
    // as their parent.
    if (change == ItemChildAddedChange)
        placeItems();
}

// Starts the downloads and ignores the returned images, since painting reads them later. Asking
// again is cheap because the fetcher skips tiles it has, awaits or has failed to get. The
// remainder is shifted to be positive: with 4 columns, x = -1 becomes 3.
void MapView::requestVisibleTiles()
{
    for (const TileKey& key : visibleTiles()) {
        const int n = 1 << key.z;
        m_fetcher->tile({key.z, ((key.x % n) + n) % n, key.y});
    }
}

// Must be called after the camera fields have been written, as each step here reads them.
void MapView::cameraChanged()
{
    placeItems();
    requestVisibleTiles();
    update();
    emit visibleRegionChanged();
}

// Gives each map item and shape its position for the current camera. Groups are descended into,
// and children of other types are passed over together with their contents.
void MapView::placeItems()
{
    const std::function<void(QQuickItem*)> placeIn = [&](QQuickItem* parent) {
        for (QQuickItem* child : parent->childItems()) {
            if (auto* item = qobject_cast<MapQuickItem*>(child))
                item->place(*this);
            else if (auto* shape = qobject_cast<MapShapeItem*>(child))
                shape->place(*this);
            else if (qobject_cast<MapItemGroup*>(child))
                placeIn(child);
        }
    };
    placeIn(this);
}

// True when the engine has a hook and it consumed the event. Otherwise the handlers ignore the
// event, so Qt can offer it to items underneath.
bool MapView::hooked(QEvent* event)
{
    return m_engine->eventHook() && m_engine->eventHook()(event);
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    if (!hooked(event))
        event->ignore();
}

void MapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!hooked(event))
        event->ignore();
}

void MapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!hooked(event))
        event->ignore();
}

void MapView::wheelEvent(QWheelEvent* event)
{
    if (!hooked(event))
        event->ignore();
}

void MapView::touchEvent(QTouchEvent* event)
{
    if (!hooked(event))
        event->ignore();
}

// Has to run before QML that imports this module is loaded.
void registerMapViewTypes()
{
    qmlRegisterType<MapView>("Tillora.MapView", 1, 0, "Map");
    qmlRegisterType<MapQuickItem>("Tillora.MapView", 1, 0, "MapQuickItem");
    qmlRegisterType<MapItemGroup>("Tillora.MapView", 1, 0, "MapItemGroup");
    qmlRegisterType<MapPolyline>("Tillora.MapView", 1, 0, "MapPolyline");
    qmlRegisterType<MapPolygon>("Tillora.MapView", 1, 0, "MapPolygon");
}
