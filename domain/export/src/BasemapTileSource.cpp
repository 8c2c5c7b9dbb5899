/*
 * Decides which basemap tile address templates can be used, sets up fetchers for them, hides the
 * API key in text, and keeps fetched tiles on disk. The constructor takes templates from the map
 * settings and setTemplate can replace them; neither checks them, so supportedMapTypes does the
 * filtering. The cache methods share one path layout, which clearCache relies on to recognise its
 * own folders.
 */
#include "export/BasemapTileSource.h"

#include "common/Product.h"
#include "kwmap/MapService.h"
#include "kwmap/MapSettings.h"
#include "kwmapview/TileFetcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

BasemapTileSource::BasemapTileSource(const MapService* mapService)
{
    auto* settings = MapSettings::instance();
    // Without a Product instance the key stays empty, and the masking below then has nothing to
    // replace.
    apiKey = Product::instance() ? Product::instance()->maptilerKey() : QString();
    highDpi = true;
    if (mapService && mapService->customBasemapActive())
        customUrl = settings->customBasemapUrl();
    // This build ships no tile service: the standard basemap's addresses are deployment settings,
    // empty by default, and an empty template sends no request.
    satelliteUrl = settings->satelliteTileUrl();
    streetUrl = settings->streetTileUrl();
    cacheFolder = settings->cacheDirectory() + QStringLiteral("/offscreen");
}

bool BasemapTileSource::acceptsTemplate(const QString& urlTemplate)
{
    // Tolerant parsing is needed because the braces of the placeholders are not legal URL
    // characters. The placeholders are looked up in the original text, not in the parsed URL.
    const QUrl url(urlTemplate, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return false;
    return urlTemplate.contains(QLatin1String("{x}")) && urlTemplate.contains(QLatin1String("{y}")) &&
           urlTemplate.contains(QLatin1String("{z}"));
}

void BasemapTileSource::setTemplate(Style style, const QString& urlTemplate)
{
    switch (style) {
    case Style::SatelliteMapDay:
        satelliteUrl = urlTemplate;
        break;
    case Style::StreetMap:
        streetUrl = urlTemplate;
        break;
    case Style::CustomMap:
        customUrl = urlTemplate;
        break;
    default:
        break;
    }
}

QList<BasemapTileSource::MapTypeEntry> BasemapTileSource::supportedMapTypes() const
{
    QList<MapTypeEntry> types;
    // The ids are fixed per style, not positions in the result: if only the custom template is
    // accepted, the list holds one entry with id 3.
    const MapTypeEntry all[] = {{Style::SatelliteMapDay, 1, satelliteUrl},
                                {Style::StreetMap, 2, streetUrl},
                                {Style::CustomMap, 3, customUrl}};
    for (const auto& entry : all)
        if (acceptsTemplate(entry.urlTemplate))
            types.append(entry);
    return types;
}

std::unique_ptr<TileFetcher> BasemapTileSource::urlBuilder(const QString& urlTemplate) const
{
    auto builder = std::make_unique<TileFetcher>();
    builder->setUrlTemplate(urlTemplate);
    builder->setApiKey(apiKey);
    builder->setHighDpi(highDpi);
    return builder;
}

QString BasemapTileSource::maskedUrl(const QUrl& url) const
{
    QString text = TileFetcher::maskedUrl(url);
    // Replacing an empty string would insert the stars between all characters, hence the guard.
    // The key is masked in both spellings, since "a+b" can also appear as "a%2Bb".
    if (!apiKey.isEmpty()) {
        text.replace(apiKey, QStringLiteral("***"));
        text.replace(QString::fromLatin1(QUrl::toPercentEncoding(apiKey)), QStringLiteral("***"));
    }
    return text;
}

QString BasemapTileSource::maskedText(QString text, const QUrl& url) const
{
    return TileFetcher::maskedText(std::move(text), url, apiKey);
}

QString BasemapTileSource::cachePath(int mapId, int zoom, int x, int y) const
{
    return QStringLiteral("%1/%2/%3/%4/%5.tile").arg(cacheFolder).arg(mapId).arg(zoom).arg(x).arg(y);
}

QImage BasemapTileSource::cachedTile(int mapId, int zoom, int x, int y) const
{
    if (cacheFolder.isEmpty())
        return {};
    QFile file(cachePath(mapId, zoom, x, y));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImage image;
    image.loadFromData(file.readAll());
    return image;
}

void BasemapTileSource::cacheTile(int mapId, int zoom, int x, int y, const QByteArray& bytes) const
{
    if (cacheFolder.isEmpty())
        return;
    // QSaveFile does not create folders, so the path is made first. The tile appears under its
    // name only on commit; a short write is dropped and leaves an earlier tile in place. Failures
    // are not reported.
    const QString path = cachePath(mapId, zoom, x, y);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        file.commit();
}

void BasemapTileSource::clearCache() const
{
    if (cacheFolder.isEmpty())
        return;
    // Only the folders this cache made (named by a map id) go; anything else in the folder stays.
    const QDir folder(cacheFolder);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isMapId = false;
        // Any name that parses as an integer counts, so "17" is removed although supportedMapTypes
        // hands out only 1 to 3.
        name.toInt(&isMapId);
        if (isMapId)
            QDir(folder.filePath(name)).removeRecursively();
    }
}
