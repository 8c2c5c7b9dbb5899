#pragma once

// Shared set-up of the offscreen rendering tests: XYZ tiles cut from the real orthophoto by
// gdal2tiles and served on loopback, the orthophoto as an image layer, log capture, cs2cs and
// GDAL reads for comparison.
#include "export/MapRenderer.h"

#include "testing/LoopbackHttpServer.h"
#include "testing/TempDir.h"

#include <QGeoRectangle>
#include <QImage>
#include <QPointF>
#include <QString>

#include <atomic>
#include <filesystem>
#include <memory>

// The renderer's tile source, which tests and benchmarks point at a local tile server and cache.
struct MapRendererTestAccess {
    static BasemapTileSource& tileSource(MapRenderer& renderer) { return renderer.tileSource(); }
};
#include <mutex>
#include <set>
#include <sstream>
#include <string>

class ImageLayer;
class ImageManager;

namespace rendertest {

// The orthophoto fixture, or nothing when the shared data is absent.
std::optional<std::filesystem::path> orthophoto();

// Tiles of one zoom level of the orthophoto, served as /{z}/{x}/{y}.png. Paths listed in
// `missing` answer 404, those in `garbage` 200 with bytes that are no image; with `hangMs` every
// tile request waits that long first.
class TileServer {
public:
    TileServer(const std::filesystem::path& source, int zoom);
    QString urlTemplate() const;
    int requestCount() const { return requests.load(); }
    std::set<std::string> missing;
    std::set<std::string> garbage;
    std::atomic<int> hangMs{0};
    int zoom;

private:
    tillora::testing::TempDir dir;
    std::atomic<int> requests{0};
    std::unique_ptr<tillora::testing::LoopbackHttpServer> server;
};

// Records the projection and settings a render used (through the overlay hook).
class ProbeRenderer : public MapRenderer {
public:
    using MapRenderer::MapRenderer;
    using MapRenderer::renderBasemap;
    using MapRenderer::attributionText;
    void drawOverlays(QPainter& painter, const MapRenderData& data, const Settings& settings) override;
    MapRenderData lastData;
    Settings lastSettings;
};

// Everything written to the log while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::string text() const { return stream.str(); }
    int count(const std::string& needle) const;

private:
    std::ostringstream stream;
    int previousLevel;
};

// The orthophoto's extent in WGS 84 (from its GDAL georeference).
QGeoRectangle orthophotoBounds(const std::filesystem::path& path);
// cs2cs EPSG:4326 -> EPSG:3857 of (latitude, longitude) pairs: (x, y) metres.
std::vector<QPointF> toWebMercator(const std::vector<QGeoCoordinate>& coordinates);
// An RGBA image of a GDAL-readable raster (4 bands, or 3 made opaque).
QImage readWithGdal(const std::string& path);
// A grey float image of the RGB channels, weighted by alpha.
double phaseShift(const QImage& a, const QImage& b, const QRect& area, double* response = nullptr);

std::unique_ptr<ImageLayer> orthophotoLayer(const std::filesystem::path& path, std::shared_ptr<ImageManager>& manager);

} // namespace rendertest
