/*
 * Works out which map tiles a geometry needs and delivers them as 512-pixel images.
 * computeTileGrid picks a zoom and keeps just the tiles that meet the geometry; fetchTiles then
 * walks that grid, writing cached tiles first and requesting the rest in batches. Images reach the
 * caller through its tileWriter, with columns and rows counted from the grid's top left tile.
 * Requests are asynchronous, but fetchTiles runs an event loop of its own and returns when the
 * work is over. It succeeds only if every tile listed in the grid was written.
 */
#include "basemap_layer/services/BasemapTileGridHelper.h"

#include "export/MapRenderer.h"
#include "kwmapview/TileFetcher.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "utils/Log.h"

#include <QEventLoop>
#include <QHash>
#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <boost/geometry.hpp>

#include <algorithm>

namespace basemap_layer::services {

namespace {

using BoostBox = boost::geometry::model::box<core::helpers::BoostPoint>;

// Every tile handed to the writer is this many pixels square.
constexpr int kTilePixels = 512;
// The most tiles a grid may hold before its zoom is lowered, down to kLowestRetryZoom.
constexpr int kMaximumTiles = 10000;
constexpr int kLowestRetryZoom = 10;
// Requests go out in groups of at most 200 with a 50 ms pause between groups: 450 pending tiles
// make batches of 200, 200 and 50.
constexpr int kBatchSize = 200;
constexpr int kBatchPauseMs = 50;
constexpr int kCancelPollMs = 500;
// Fetched tiles kept in memory during one fetch (reused when a reply cannot be decoded).
constexpr qint64 kMemoryCacheBytes = 10485760;

// A default-constructed or empty grid fails this test, so fetchTiles can rely on at least one tile
// and need not guard its divisions by the total.
bool usable(const TileGrid& grid)
{
    return grid.columns > 0 && grid.rows > 0 && grid.bounds.isValid() && !grid.tiles.isEmpty();
}

// The source style a map type asks for.
BasemapTileSource::Style wantedStyle(application::MapType mapType)
{
    switch (mapType) {
    case application::MapType::CUSTOM:
        return BasemapTileSource::Style::CustomMap;
    case application::MapType::SATELLITE:
        return BasemapTileSource::Style::SatelliteMapDay;
    case application::MapType::NONE:
        return BasemapTileSource::Style::NoMap;
    // Map types without a case of their own are served as street map.
    default:
        return BasemapTileSource::Style::StreetMap;
    }
}

// A tile server that accepts the connection and never answers would otherwise hold the batch
// (and the capture) until the whole fetch is cancelled by hand; a stalled reply fails its tile.
constexpr int kReplyTimeoutMs = 60000;

// The writer places tiles at multiples of 512 pixels, so a smaller tile would leave a gap and a
// larger one would overlap its neighbour. A 256-pixel tile is doubled in both directions, without
// smoothing.
QImage toTileSize(QImage image)
{
    if (image.width() != kTilePixels || image.height() != kTilePixels)
        image = image.scaled(kTilePixels, kTilePixels,
                             Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return image;
}

// Tiles fetched during one capture, by (x, y), up to a byte budget; the oldest go first.
class MemoryTileCache {
public:
    explicit MemoryTileCache(qint64 budget) : budget(budget) {}
    void insert(const QPair<int, int>& key, const QByteArray& bytes)
    {
        // An entry larger than the whole budget is skipped; otherwise the loop below would empty
        // the cache and still find no room.
        if (bytes.size() > budget)
            return;
        // Evicts from the front of the order list until the new entry fits. With a budget of 10
        // and two entries of 4, adding 5 drops the oldest: 4 + 5 fits, 8 + 5 did not.
        while (used + bytes.size() > budget && !order.isEmpty())
            used -= tiles.take(order.takeFirst()).size();
        tiles.insert(key, bytes);
        order.append(key);
        used += bytes.size();
    }
    // A null image stands both for a missing key and for bytes that do not decode.
    QImage image(const QPair<int, int>& key) const
    {
        QImage image;
        const auto it = tiles.constFind(key);
        if (it != tiles.constEnd())
            image.loadFromData(it.value());
        return image;
    }
    void clear()
    {
        tiles.clear();
        order.clear();
        used = 0;
    }

private:
    qint64 budget;
    qint64 used = 0;
    QHash<QPair<int, int>, QByteArray> tiles;
    QList<QPair<int, int>> order;
};

} // namespace

// Prefix for a tile's log lines: x 3, y 5, zoom 12 and map id 1 give "Basemap Tile 3|5|12|1: ".
std::string BasemapTileGridHelper::tileLabel(int x, int y, int zoom, int mapId)
{
    return QStringLiteral("Basemap Tile %1|%2|%3|%4: ").arg(x).arg(y).arg(zoom).arg(mapId).toStdString();
}

// Starts at the zoom chosen for the rectangle and lowers it while too many tiles meet the
// geometry. The columns and rows span the whole bounding rectangle, whereas the tile set holds
// only the tiles that meet a polygon. An invalid rectangle, an empty geometry or map type NONE
// gives a default grid.
TileGrid BasemapTileGridHelper::computeTileGrid(const QGeoRectangle& rectangle,
                                                const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& geometry,
                                                application::MapType mapType)
{
    if (!rectangle.isValid() || mapType == application::MapType::NONE || geometry.empty())
        return {};

    core::helpers::BoostMultiPolygon polygons;
    for (const auto& part : geometry) {
        core::helpers::BoostMultiPolygon converted;
        // Parts that cannot be converted are left out. If none converts, no tile is selected and
        // the grid is later refused as empty.
        if (core::helpers::convertToBoostGeometry(part, converted))
            polygons.insert(polygons.end(), converted.begin(), converted.end());
    }

    TileGrid grid;
    int zoom = MapRenderer::zoomLevelForRectangle(rectangle);
    for (;;) {
        // Tile y grows southwards, so the top left corner gives the smallest x and y and the
        // bottom right the largest.
        const QPoint topLeft = MapRenderer::tileForCoordinate(rectangle.topLeft(), zoom);
        const QPoint bottomRight = MapRenderer::tileForCoordinate(rectangle.bottomRight(), zoom);
        grid.zoom = zoom;
        grid.minX = topLeft.x();
        grid.minY = topLeft.y();
        grid.maxX = bottomRight.x();
        grid.maxY = bottomRight.y();
        // Both ends are inclusive: minX 5 and maxX 7 make three columns.
        grid.columns = std::max(1, grid.maxX - grid.minX + 1);
        grid.rows = std::max(1, grid.maxY - grid.minY + 1);
        // Tiles from a previous, higher zoom must go, since their numbers mean other places at
        // this one.
        grid.tiles.clear();
        for (int x = grid.minX; x <= grid.maxX; ++x) {
            for (int y = grid.minY; y <= grid.maxY; ++y) {
                const QGeoRectangle box = MapRenderer::tileRectangle(x, y, zoom);
                // The box wants its minimum corner first, which is west and south, so longitudes
                // and latitudes are taken from opposite corners of the rectangle.
                const BoostBox tileBox({box.topLeft().longitude(), box.bottomRight().latitude()},
                                       {box.bottomRight().longitude(), box.topLeft().latitude()});
                // Sharing just an edge or a point already counts as not disjoint, so border tiles
                // are kept.
                const bool touches = std::any_of(polygons.begin(), polygons.end(), [&](const auto& polygon) {
                    return !boost::geometry::disjoint(tileBox, polygon);
                });
                if (touches)
                    grid.tiles.insert({x, y});
            }
        }
        // One zoom level down halves the tiles along each axis, so the count falls to roughly a
        // quarter: 30000 becomes about 7500. At zoom 10 or below the grid is accepted whatever its
        // size, with a warning further down.
        if (grid.tiles.size() > kMaximumTiles && zoom > kLowestRetryZoom) {
            --zoom;
            continue;
        }
        break;
    }
    // The bounds run along the outer edges of the corner tiles, not along the requested rectangle.
    // The export's georeference depends on this, because its first pixel is the first tile's
    // corner.
    const QGeoRectangle first = MapRenderer::tileGeoRectangle({grid.minX, grid.minY}, grid.zoom);
    const QGeoRectangle last = MapRenderer::tileGeoRectangle({grid.maxX, grid.maxY}, grid.zoom);
    grid.bounds = QGeoRectangle(first.topLeft(), last.bottomRight());
    if (grid.tiles.size() > kMaximumTiles) {
        CORV_LOG(corv::log::Warning) << "BasemapTileGridHelper: area too large — " << grid.tiles.size()
                                     << " intersecting tiles at minimum zoom " << grid.zoom << " (limit "
                                     << kMaximumTiles << "). Proceeding at reduced resolution.";
    }
    return grid;
}

// Blocks the calling thread until the tiles are written or the fetch ends early. Cancellation, a
// failed request, an undecodable image and a refused write all give false.
bool BasemapTileGridHelper::fetchTiles(const TileGrid& grid, const BasemapTileSource& source,
                                       application::MapType mapType, TileWriter tileWriter, CancelCheck cancelCheck,
                                       Progress progress)
{
    if (!usable(grid) || !tileWriter || mapType == application::MapType::NONE)
        return false;
    const auto style = wantedStyle(mapType);
    const auto types = source.supportedMapTypes();
    // The iterator points into the local list of types, which therefore has to stay alive until
    // the URL template is used below.
    const auto chosen =
        std::find_if(types.begin(), types.end(), [style](const auto& entry) { return entry.style == style; });
    if (chosen == types.end())
        return false;
    const int mapId = chosen->mapId;
    const int zoom = grid.zoom;
    // An empty check means the fetch cannot be cancelled; calling it without this test would
    // throw.
    const auto cancelled = [&cancelCheck] { return cancelCheck && cancelCheck(); };
    // This build has no geo-service plug-in: its tile cache is the source's cache folder with the
    // tiles of this call in memory, up to the plug-in cache's 10 MiB. Both are emptied on every
    // return from here on.
    MemoryTileCache memory(kMemoryCacheBytes);
    const auto clearCache = [&] {
        memory.clear();
        source.clearCache();
    };

    const int total = int(grid.tiles.size());
    int written = 0;
    int failed = 0;
    bool abort = false;
    // The callback's answer is ignored here, so a wish to stop has to arrive through cancelCheck.
    const auto report = [&](float value) {
        if (progress)
            progress(value);
    };

    struct Pending {
        int x;
        int y;
        int column;
        int row;
    };
    QList<Pending> pending;

    // Cached pass: tiles the cache holds are written without a request.
    for (int x = grid.minX; x <= grid.maxX; ++x) {
        for (int y = grid.minY; y <= grid.maxY; ++y) {
            if (cancelled()) {
                clearCache();
                return false;
            }
            if (!grid.tiles.contains({x, y}))
                continue;
            const int column = x - grid.minX, row = y - grid.minY;
            // A null image means the tile is not in the cache and goes to the batch pass.
            const QImage cached = source.cachedTile(mapId, zoom, x, y);
            if (cached.isNull()) {
                pending.append({x, y, column, row});
                continue;
            }
            ++written;
            if (!tileWriter(toTileSize(cached), column, row)) {
                clearCache();
                return false;
            }
            report(float(written) / float(total));
        }
    }

    // Batch pass: made on this thread, so the replies arrive in this thread's event loop.
    QNetworkAccessManager network;
    const auto builder = source.urlBuilder(chosen->urlTemplate);
    for (qsizetype start = 0; start < pending.size() && !abort;) {
        if (cancelled())
            break;
        const qsizetype end = std::min<qsizetype>(pending.size(), start + kBatchSize);
        const int expected = int(end - start);
        int completed = 0;
        QEventLoop loop;
        QList<QPointer<QNetworkReply>> replies;
        // Failed replies count as completed too; otherwise one bad tile would keep the loop
        // waiting.
        const auto completion = [&] {
            ++completed;
            if (completed >= expected || cancelled())
                loop.quit();
        };
        for (qsizetype i = start; i < end; ++i) {
            const Pending tile = pending[i];
            QNetworkRequest request(builder->tileUrl({zoom, tile.x, tile.y}));
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
            request.setTransferTimeout(kReplyTimeoutMs);
            QNetworkReply* reply = network.get(request);
            replies.append(reply);
            // The loop is the receiver, so the connection ends with it and the handler cannot run
            // after the batch variables it refers to are gone. The reply and tile are captured by
            // value because they change with each iteration.
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply, tile] {
                reply->deleteLater();
                const std::string label = tileLabel(tile.x, tile.y, zoom, mapId);
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                // A transfer without error can still lack a tile, such as a 204 answer without a
                // body, so only status 200 is accepted.
                if (reply->error() != QNetworkReply::NoError || status != 200) {
                    QString error = reply->error() != QNetworkReply::NoError
                                        ? reply->errorString()
                                        : QStringLiteral("HTTP status %1").arg(status);
                    // The transfer error names the tile's URL, with the map provider's key in it:
                    // masked here, so that no log line carries the key.
                    error.replace(reply->url().toString(), source.maskedUrl(reply->url()));
                    CORV_LOG(corv::log::Error) << label << error.toStdString();
                    ++failed;
                    completion();
                    return;
                }
                // After a refused write the remaining replies of the batch are only counted, not
                // decoded or written.
                if (!abort) {
                    const QByteArray bytes = reply->readAll();
                    QImage image;
                    if (!bytes.isEmpty())
                        image.loadFromData(bytes);
                    if (image.isNull())
                        image = memory.image({tile.x, tile.y});
                    if (image.isNull()) {
                        CORV_LOG(corv::log::Error) << label << "Tile image data could not be decoded";
                        ++failed;
                    } else {
                        memory.insert({tile.x, tile.y}, bytes);
                        source.cacheTile(mapId, zoom, tile.x, tile.y, bytes);
                        if (tileWriter(toTileSize(image), tile.column, tile.row)) {
                            ++written;
                            if (total > 0)
                                report(float(written) / float(total));
                        } else {
                            // Ends the fetch after this batch, since a raster with one refused
                            // tile cannot be completed.
                            abort = true;
                        }
                    }
                }
                completion();
            });
        }
        // Completion is checked only when a reply finishes. The timer also notices a cancel within
        // about half a second while the server is silent.
        QTimer poll;
        if (cancelCheck) {
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (cancelCheck())
                    loop.quit();
            });
            poll.start(kCancelPollMs);
        }
        // A quit() issued before exec() has no effect, so the loop must not be entered once all
        // replies are in.
        if (completed < expected)
            loop.exec();
        poll.stop();
        // Withdraw what is still outstanding.
        for (const auto& reply : replies) {
            // Finished replies were scheduled for deletion by their handler and may be gone
            // already, which the QPointer shows as null.
            if (reply && reply->isRunning()) {
                // Aborting emits finished, so the handler is disconnected first. Otherwise it
                // would log an error for each withdrawn tile, which are counted together below.
                reply->disconnect(&loop);
                reply->abort();
                reply->deleteLater();
            }
        }
        if (completed < expected) {
            CORV_LOG(corv::log::Warning) << "BasemapTileGridHelper: batch ended before all replies (cancel or disconnect), "
                                         << expected - completed << " tiles missing";
            // With 200 requests and 150 completed, 50 are added, so a batch that was cut short
            // cannot pass as a success.
            failed += expected - completed;
        }
        start = end;
        if (start < pending.size() && !abort)
            QThread::msleep(kBatchPauseMs);
    }

    // A single missing tile fails the whole fetch. The last report then stays at the share
    // written, for example 0.75 for 150 of 200 tiles.
    const bool success = !abort && !cancelled() && failed == 0 && written == total;
    if (total > 0)
        report(success ? 1.0f : float(written) / float(total));
    clearCache();
    return success;
}

} // namespace basemap_layer::services
