#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QList>
#include <QImage>
#include <QString>
#include <QUrl>

#include <memory>

class MapService;
class TileFetcher;

// Where the offscreen renderer takes basemap tiles from: the tile URL templates of the configured
// tile source (settings, empty by default), the key and the disk cache folder. Stands in for the
// map plug-in of the on-screen map; read once when a renderer is made.
class BasemapTileSource {
public:
    enum class Style : int { NoMap = 0, SatelliteMapDay = 1, StreetMap = 2, CustomMap = 3 };

    struct MapTypeEntry {
        Style style = Style::NoMap;
        int mapId = 0;
        QString urlTemplate;
    };

    BasemapTileSource() = default;
    // The parameters of a map service: "key", "highdpi_tiles" and, only when the custom basemap is
    // active, "custom_basemap_url"; the street and satellite templates and the cache folder of the
    // map settings.
    explicit BasemapTileSource(const MapService* mapService);

    // Only http and https templates holding {x}, {y} and {z} are accepted.
    static bool acceptsTemplate(const QString& urlTemplate);
    // The map types with an accepted template, in the order satellite, street, custom.
    QList<MapTypeEntry> supportedMapTypes() const;
    void setTemplate(Style style, const QString& urlTemplate);

    // A URL builder for one template with the key and the high-DPI switch set (the on-screen
    // map's placeholders); made on the thread that uses it.
    std::unique_ptr<TileFetcher> urlBuilder(const QString& urlTemplate) const;
    // The URL as text with the key (query value and every occurrence of the key) masked.
    QString maskedUrl(const QUrl& url) const;
    // A reply's error text for logs: the URL it quotes masked, and the key (as given or
    // percent-encoded) replaced by "***" wherever else it appears.
    QString maskedText(QString text, const QUrl& url) const;

    QString key() const { return apiKey; }
    void setKey(const QString& value) { apiKey = value; }
    bool highDpiTiles() const { return highDpi; }
    QString customBasemapUrl() const { return customUrl; }
    QString cacheDirectory() const { return cacheFolder; }
    void setCacheDirectory(const QString& folder) { cacheFolder = folder; }
    // cacheDirectory/<map id>/<zoom>/<x>/<y>.tile: built from integers only.
    QString cachePath(int mapId, int zoom, int x, int y) const;
    // Reads a cached tile (null when absent or not an image) and stores the bytes of a fetched one.
    QImage cachedTile(int mapId, int zoom, int x, int y) const;
    void cacheTile(int mapId, int zoom, int x, int y, const QByteArray& bytes) const;
    // Empties the tile cache: every map's tiles (the folders named by a map id) are removed.
    void clearCache() const;

private:
    QString apiKey;
    bool highDpi = true;
    QString customUrl;
    QString satelliteUrl;
    QString streetUrl;
    QString cacheFolder;
};
