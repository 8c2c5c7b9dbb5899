#pragma once

#include "kwmapview/Export.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkDiskCache;
class QNetworkReply;

// One slippy-map tile: zoom, column, row.
struct KWMAPVIEW_EXPORT TileKey {
    int z = 0;
    int x = 0;
    int y = 0;
    friend bool operator==(const TileKey& a, const TileKey& b) { return a.z == b.z && a.x == b.x && a.y == b.y; }
};
KWMAPVIEW_EXPORT size_t qHash(const TileKey& key, size_t seed = 0);

// Fetches XYZ tiles over HTTP with a disk cache, each tile once. An empty URL template means no
// requests at all.
class KWMAPVIEW_EXPORT TileFetcher : public QObject {
    Q_OBJECT
public:
    explicit TileFetcher(QObject* parent = nullptr);
    ~TileFetcher() override;

    // Placeholders {z}, {x}, {y}, {-y}, {q} (quadkey), {bbox...} (EPSG:3857 box), {s...}
    // (subdomain "a"), {key}; high-DPI tiles put "@2x" where the template holds {r}.
    void setUrlTemplate(const QString& urlTemplate);
    QString urlTemplate() const { return m_template; }
    void setApiKey(const QString& key) { m_apiKey = key; }
    void setHighDpi(bool highDpi) { m_highDpi = highDpi; }
    // Tiles are kept on disk here (created when missing); empty: memory only.
    void setCacheDirectory(const QString& directory);
    void setLoggingEnabled(bool enabled) { m_logging = enabled; }

    QUrl tileUrl(const TileKey& key) const;
    // "key=" values replaced by "***" for logs.
    static QString maskedUrl(const QUrl& url);
    // A reply's error text for logs: Qt's HTTP errors quote the whole request URL, so the URL is
    // replaced by its masked form and the key, as given or percent-encoded, by "***".
    static QString maskedText(QString text, const QUrl& url, const QString& key);
    QString maskedText(QString text, const QUrl& url) const { return maskedText(std::move(text), url, m_apiKey); }

    // The image when loaded; otherwise starts the request (once) and returns a null image.
    // GUI thread only.
    QImage tile(const TileKey& key);
    // The image when loaded, without requesting it (safe while the GUI thread is blocked).
    QImage loadedTile(const TileKey& key) const { return m_tiles.value(key); }
    bool isPending(const TileKey& key) const { return m_pending.contains(key); }
    int requestCount() const { return m_requests; }
    void clear();

signals:
    void tileReady(TileKey key);

private:
    void finished(QNetworkReply* reply, TileKey key);

    QNetworkAccessManager* m_network;
    QNetworkDiskCache* m_cache = nullptr;
    QString m_template;
    QString m_apiKey;
    bool m_highDpi = false;
    bool m_logging = false;
    QHash<TileKey, QImage> m_tiles;
    QSet<TileKey> m_pending;
    QSet<TileKey> m_failed;
    int m_requests = 0;
};
