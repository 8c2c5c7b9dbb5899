#include "export/MapRenderer.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwmapview/TileFetcher.h"
#include "utils/Log.h"

#include <QEventLoop>
#include <QHash>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int kTilePixels = 512;
constexpr int kMinimumTimeoutMs = 30000;
constexpr int kCancelPollMs = 500;

BasemapTileSource::Style wantedStyle(application::MapType type)
{
    switch (type) {
    case application::MapType::CUSTOM:
        return BasemapTileSource::Style::CustomMap;
    case application::MapType::NONE:
        return BasemapTileSource::Style::NoMap;
    case application::MapType::SATELLITE:
        return BasemapTileSource::Style::SatelliteMapDay;
    default:
        return BasemapTileSource::Style::StreetMap;
    }
}

struct TileKeyXY {
    int x;
    int y;
    friend bool operator<(const TileKeyXY& a, const TileKeyXY& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

} // namespace

int MapRenderer::maximumZoomLevel(const QGeoRectangle& rectangle)
{
    static constexpr std::array<double, 23> R = {78271.484, 39135.742, 19567.871, 9783.936, 4891.968, 2445.984,
                                                 1222.992,  611.496,   305.748,   152.874,  76.437,   38.218,
                                                 19.109,    9.555,     4.777,     2.389,    1.194,    0.597,
                                                 0.299,     0.149,     0.075,     0.037,    0.019};
    const QSizeF size = helpers::coordinates::geoRectangleSizeInMeters(rectangle);
    const double m = std::max(size.width(), size.height()) / 32000.0;
    for (int i = 0; i < 22; ++i)
        if (m > R[i + 1])
            return std::min(i, 19);
    return 19;
}

QPoint MapRenderer::tileAt(const QGeoCoordinate& coordinate, int zoom)
{
    const double n = std::exp2(zoom);
    const double lat = coordinate.latitude() * 0.017453292519943295;
    const int x = static_cast<int>(std::floor((coordinate.longitude() + 180.0) / 360.0 * n));
    const int y =
        static_cast<int>(std::floor((1.0 - std::log(std::tan(lat) + 1.0 / std::cos(lat)) / std::numbers::pi) * 0.5 * n));
    return {x, y};
}

QGeoRectangle MapRenderer::tileGeoRectangle(const QPoint& tile, int zoom)
{
    const double n = std::exp2(zoom);
    const auto latitude = [n](int k) {
        return (2.0 * std::atan(std::exp((1.0 - 2.0 * k / n) * std::numbers::pi)) - std::numbers::pi / 2.0) *
               57.29577951308232;
    };
    const auto longitude = [n](int k) { return (2.0 * k / n - 1.0) * 180.0; };
    return QGeoRectangle(QGeoCoordinate(latitude(tile.y()), longitude(tile.x())),
                         QGeoCoordinate(latitude(tile.y() + 1), longitude(tile.x() + 1)));
}

// Without Qt Location (not in Qt 6.4) there is no QGeoTileSpec: a tile is named by the four
// numbers that identify it there (x, y, zoom and map id).
QString MapRenderer::tileLogPrefix(int x, int y, int zoom, int mapId)
{
    return QStringLiteral("Map Renderer Tile %1|%2|%3|%4: ").arg(x).arg(y).arg(zoom).arg(mapId);
}

QImage MapRenderer::cropToViewport(const QImage& mosaic, const QSize& viewport, QSize& outSize, QPointF& position,
                                   const QPointF& origin)
{
    if (mosaic.isNull() || mosaic.width() <= 0 || mosaic.height() <= 0)
        return {};
    const double sx = double(outSize.width()) / mosaic.width();
    const double sy = double(outSize.height()) / mosaic.height();
    QTransform t;
    t.translate(position.x() - origin.x(), position.y() - origin.y());
    t.scale(sx, sy);
    bool invertible = false;
    const QTransform inverse = t.inverted(&invertible);
    if (!invertible)
        return {};
    const QRectF r = inverse.mapRect(QRectF(-1, -1, viewport.width() + 2, viewport.height() + 2));
    const int left = std::max(0, int(std::floor(r.left())));
    const int top = std::max(0, int(std::floor(r.top())));
    const int width = std::min(int(std::ceil(r.right())) - left, mosaic.width() - left);
    const int height = std::min(int(std::ceil(r.bottom())) - top, mosaic.height() - top);
    if (width <= 0 || height <= 0)
        return {};
    const QImage result = mosaic.copy(left, top, width, height);
    const QRectF m = t.mapRect(QRectF(left, top, width, height));
    position = m.topLeft();
    outSize = QSize(qRound(m.width()), qRound(m.height()));
    return result;
}

MapRenderer::PositionedImage MapRenderer::requestTiles(MapRenderData& data, Settings& settings,
                                                       const QGeoCoordinate& topLeft, const QGeoCoordinate& bottomRight,
                                                       const std::function<bool()>& isCancelled) const
{
    const float stepTotal = stepWeight(ProgressStep::TILE_REQUEST);
    const auto style = wantedStyle(mapType);
    const auto mapTypes = source.supportedMapTypes();
    const auto chosen = std::find_if(mapTypes.begin(), mapTypes.end(),
                                     [style](const auto& entry) { return entry.style == style; });
    // Invalid corners (a render without a region) would give no tiles to place: no basemap then.
    if (!settings.showBasemap || mapType == application::MapType::NONE || chosen == mapTypes.end() ||
        !topLeft.isValid() || !bottomRight.isValid()) {
        data.incrementProgress(stepTotal);
        return {};
    }
    const int mapId = chosen->mapId;
    const int zoom = data.tileZoomLevel;
    const int last = (1 << zoom) - 1;
    QPoint tl = tileAt(topLeft, zoom), br = tileAt(bottomRight, zoom);
    // Corners beyond the tile scheme (past the Mercator latitude limit) give
    // tile numbers that do not exist and would make the mosaic absurdly large: they are held inside.
    tl = QPoint(std::clamp(tl.x(), 0, last), std::clamp(tl.y(), 0, last));
    br = QPoint(std::clamp(br.x(), 0, last), std::clamp(br.y(), 0, last));
    const int columns = std::max(br.x() - tl.x() + 1, 1);
    const int rows = std::max(br.y() - tl.y() + 1, 1);
    const int tileCount = columns * rows;
    const float perTile = stepTotal * (1.0f / float(tileCount));
    const auto isCancelledNow = [&] { return isCancelled && isCancelled(); };

    // The mosaic always keeps an alpha channel: in an opaque format (the PDF report's maps render
    // in RGB32) filling with Qt::transparent gives opaque black, so every tile that could not be
    // fetched or decoded would be drawn as a black square over the background, where the report
    // reads it as dark ground. The mosaic is drawn onto the output, which keeps its own format.
    QImage mosaic(columns * kTilePixels, rows * kTilePixels, QImage::Format_ARGB32_Premultiplied);
    // A mosaic too large to allocate would leave the painter without a device; the basemap is
    // then left out (this line says why) and the render goes on.
    if (mosaic.isNull()) {
        CORV_LOG(corv::log::Error) << "MapRenderer: tile mosaic of " << columns << "x" << rows << " tiles too large";
        data.incrementProgress(stepTotal);
        return {};
    }
    mosaic.fill(Qt::transparent);
    QPainter painter(&mosaic);
    const auto drawTile = [&](const QImage& tile, const TileKeyXY& cell) {
        painter.drawImage(QRect(cell.x * kTilePixels, cell.y * kTilePixels, kTilePixels, kTilePixels),
                          tile.scaled(kTilePixels, kTilePixels, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    };

    // Grid, column-major: tiles the cache holds are drawn at once, the others requested. This build
    // has no geo-service plug-in: the cache is the tile source's folder, emptied after each render,
    // so there is no memory or texture allowance to set on it.
    QMap<TileKeyXY, TileKeyXY> cells; // tile (x, y) -> cell (column, row)
    for (int x = tl.x(); x <= br.x(); ++x) {
        for (int y = tl.y(); y <= br.y(); ++y) {
            if (isCancelledNow())
                return {};
            const TileKeyXY cell{x - tl.x(), y - tl.y()};
            const QImage cached = source.cachedTile(mapId, zoom, x, y);
            if (!cached.isNull()) {
                drawTile(cached, cell);
                data.incrementProgress(perTile);
            } else {
                cells.insert({x, y}, cell);
            }
        }
    }

    const int toFetch = int(cells.size());
    int doneCount = 0;
    QHash<quint64, QByteArray> tileData;
    const auto keyOf = [](const TileKeyXY& t) { return (quint64(quint32(t.x)) << 32) | quint32(t.y); };
    if (toFetch > 0) {
        QEventLoop loop;
        QNetworkAccessManager network; // made on the render's thread
        const auto builder = source.urlBuilder(chosen->urlTemplate);
        QList<QPointer<QNetworkReply>> replies;
        const auto done = [&] {
            ++doneCount;
            data.incrementProgress(perTile);
            if (doneCount == toFetch || isCancelledNow())
                loop.quit();
        };
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            const TileKeyXY tile = it.key();
            const QUrl url = builder->tileUrl({zoom, tile.x, tile.y});
            QNetworkRequest request(url);
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
            QNetworkReply* reply = network.get(request);
            replies.append(reply);
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply, tile] {
                reply->deleteLater();
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                if (reply->error() != QNetworkReply::NoError || status != 200) {
                    // Qt's text for an HTTP error quotes the whole tile URL: with a {key} template
                    // every 4xx or 5xx tile wrote the provider's key into the log. Masked here.
                    CORV_LOG(corv::log::Error) << tileLogPrefix(tile.x, tile.y, zoom, mapId).toStdString()
                                               << source.maskedText(reply->errorString(), reply->url()).toStdString();
                } else {
                    const QByteArray bytes = reply->readAll();
                    tileData.insert(keyOf(tile), bytes);
                    source.cacheTile(mapId, zoom, tile.x, tile.y, bytes);
                }
                done();
            });
        }
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, [&loop] {
            CORV_LOG(corv::log::Warning) << "Tile request timed out. Some basemap tiles may not appear";
            loop.exit(0);
        });
        timeout.start(std::max(toFetch * settings.tileTimeout, kMinimumTimeoutMs));
        QTimer poll;
        if (isCancelled) {
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (isCancelled())
                    loop.quit();
            });
            poll.start(kCancelPollMs);
        }
        if (doneCount < toFetch)
            loop.exec();
        // Withdraw what is still outstanding.
        for (const auto& reply : replies) {
            if (reply && reply->isRunning()) {
                reply->disconnect(&loop);
                reply->abort();
            }
        }
        const float rest = float(toFetch - doneCount) * perTile;
        if (rest > 0)
            data.incrementProgress(rest);
    }

    // Assembly of the requested tiles.
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        if (isCancelledNow())
            return {};
        const TileKeyXY tile = it.key();
        const QImage cached = source.cachedTile(mapId, zoom, tile.x, tile.y);
        if (!cached.isNull()) {
            drawTile(cached, it.value());
            continue;
        }
        const QString prefix = tileLogPrefix(tile.x, tile.y, zoom, mapId);
        const auto found = tileData.find(keyOf(tile));
        if (found == tileData.end()) {
            CORV_LOG(corv::log::Error) << prefix.toStdString() << "Tile could not be found";
            continue;
        }
        QImage image;
        if (image.loadFromData(found.value()))
            drawTile(image, it.value());
        else
            CORV_LOG(corv::log::Error) << prefix.toStdString() << "Tile image data could not be decoded";
        tileData.erase(found);
    }
    painter.end();
    source.clearCache();

    const QGeoRectangle first = tileGeoRectangle(tl, zoom), lastTile = tileGeoRectangle(br, zoom);
    const QPointF pTL = data.projection.fromCoordinate(first.topLeft());
    const QPointF pBR = data.projection.fromCoordinate(lastTile.bottomRight());
    if (settings.keepFullTileMosaic) {
        saveDebugImage(settings, mosaic, QStringLiteral("tiles"));
        return {mosaic, pTL};
    }
    QSize outSize(int(std::abs(pBR.x() - pTL.x())), int(std::abs(pBR.y() - pTL.y())));
    QPointF position = pTL;
    const QImage cropped = cropToViewport(mosaic, settings.size, outSize, position, QPointF(0, 0));
    if (cropped.isNull())
        return {};
    const QImage scaled = cropped.scaled(outSize, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    saveDebugImage(settings, scaled, QStringLiteral("tiles"));
    return {scaled, position};
}

void MapRenderer::renderBasemap(QPainter& painter, const PositionedImage& mosaic, const Settings& settings) const
{
    if (mosaic.image.isNull())
        return;
    const int x = int(mosaic.position.x()), y = int(mosaic.position.y());
    const int w = mosaic.image.width(), h = mosaic.image.height();
    const int W = settings.size.width(), H = settings.size.height();
    if (w <= 0 || h <= 0)
        return;
    painter.save();
    const auto drawAt = [&](int left, int top) { painter.drawImage(QPoint(left, top), mosaic.image); };
    drawAt(x, y);
    for (int xi = x - w; x > 0 && xi + w > 0; xi -= w)
        drawAt(xi, y);
    for (int yi = y - h; y > 0 && yi + h > 0; yi -= h)
        drawAt(x, yi);
    for (int xi = x + w; xi < W; xi += w)
        drawAt(xi, y);
    for (int yi = y + h; yi < H; yi += h)
        drawAt(x, yi);
    painter.restore();
}
