#pragma once

#include "geometryio/Geometry.h"
#include "testing/LogCapture.h"
#include "testing/LoopbackHttpServer.h"
#include "utils/Log.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QPoint>
#include <QString>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace basemap_test {

// Collects the log lines written while it lives.
using LogCapture = tillora::testing::LogCapture;

// The colour a synthetic tile server paints tile (x, y) with.
inline QColor tileColour(int x, int y)
{
    return QColor((x * 37) % 256, (y * 59) % 256, ((x + y) * 11) % 256, 255);
}

// The Web Mercator tile (x, y) of a point at a zoom level.
inline QPoint tileOf(double latitude, double longitude, int zoom)
{
    const double n = std::pow(2.0, zoom);
    const double lat = latitude * M_PI / 180.0;
    return {int(std::floor((longitude + 180.0) / 360.0 * n)),
            int(std::floor((1.0 - std::asinh(std::tan(lat)) / M_PI) / 2.0 * n))};
}

// The zoom level whose tiles of that size have pixels of that size (metres, at the equator).
inline int zoomOfPixelSize(double metres, int tileSize = 512)
{
    return int(std::lround(std::log2(2 * 20037508.342789244 / (tileSize * metres))));
}

inline QByteArray pngOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An XYZ tile server on 127.0.0.1 answering "/tiles/z/x/y.png" with a plain tile of
// tileColour(x, y); tiles can be made to fail (404), to answer with garbage, or to come in
// another size.
class SyntheticTileServer {
public:
    explicit SyntheticTileServer(int tileSize = 512)
        : size(tileSize), server([this](const tillora::testing::HttpRequest& request) { return answer(request); })
    {
    }
    QString urlTemplate() const
    {
        return QString::fromStdString(server.baseUrl()) + QStringLiteral("/tiles/{z}/{x}/{y}.png");
    }
    void failTile(int x, int y)
    {
        std::lock_guard lock(mutex);
        failing.insert({x, y});
    }
    void garbleTile(int x, int y)
    {
        std::lock_guard lock(mutex);
        garbled.insert({x, y});
    }
    int requestCount() const { return int(server.requests().size()); }
    // The colours of the tiles it was asked for, as a picture of them holds them.
    QSet<QRgb> servedColours() const
    {
        QSet<QRgb> colours;
        for (const auto& request : server.requests())
            if (const auto match = tilePath().match(QString::fromStdString(request.target)); match.hasMatch())
                colours.insert(tileColour(match.captured(2).toInt(), match.captured(3).toInt()).rgb());
        return colours;
    }
    // Every answer waits this long first (a slow tile service).
    void setDelay(int milliseconds) { delayMs = milliseconds; }

private:
    tillora::testing::HttpResponse answer(const tillora::testing::HttpRequest& request)
    {
        const auto match = tilePath().match(QString::fromStdString(request.target));
        tillora::testing::HttpResponse response;
        if (!match.hasMatch()) {
            response.status = 404;
            response.reason = "Not Found";
            return response;
        }
        const int x = match.captured(2).toInt(), y = match.captured(3).toInt();
        if (delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(int(delayMs)));
        std::lock_guard lock(mutex);
        if (failing.count({x, y})) {
            response.status = 404;
            response.reason = "Not Found";
            return response;
        }
        response.headers["Content-Type"] = "image/png";
        if (garbled.count({x, y})) {
            response.body = "not an image";
            return response;
        }
        QImage tile(size, size, QImage::Format_RGBA8888);
        tile.fill(tileColour(x, y));
        const QByteArray png = pngOf(tile);
        response.body.assign(png.constData(), std::size_t(png.size()));
        return response;
    }

    static const QRegularExpression& tilePath()
    {
        static const QRegularExpression path(QStringLiteral("^/tiles/(\\d+)/(\\d+)/(\\d+)\\.png$"));
        return path;
    }

    int size;
    std::atomic<int> delayMs{0};
    std::mutex mutex;
    std::set<std::pair<int, int>> failing;
    std::set<std::pair<int, int>> garbled;
    tillora::testing::LoopbackHttpServer server;
};

// A closed polygon of the given corners (latitude, longitude).
inline corv::geometry::Geometry<> polygon(std::vector<corv::coordinates::LatLng> ring)
{
    if (!(ring.front() == ring.back()))
        ring.push_back(ring.front());
    corv::geometry::Geometry<> geometry;
    geometry.kind = corv::geometry::POLYGON;
    geometry.parts.push_back({ring, {}});
    return geometry;
}

inline corv::geometry::Geometry<> box(double north, double west, double south, double east)
{
    return polygon({{north, west}, {north, east}, {south, east}, {south, west}});
}

} // namespace basemap_test
