/*
 * Turns tile keys into URLs, downloads the images and keeps them in memory, optionally backed by a
 * disk cache. tile() answers at once with what is loaded and otherwise starts one request;
 * finished() then files the key under loaded or failed and signals success. A key is thus in at
 * most one of the loaded, pending and failed sets, and clear() empties all three when the URL
 * template changes. Log text goes through the masking functions.
 */
#include "kwmapview/TileFetcher.h"

#include <QDebug>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

size_t qHash(const TileKey& key, size_t seed)
{
    // Level, column and row get separate bit ranges, so up to level 29 no two keys mix before the
    // final hash.
    return ::qHash((quint64(quint32(key.z)) << 58) ^ (quint64(quint32(key.x)) << 29) ^ quint64(quint32(key.y)), seed);
}

TileFetcher::TileFetcher(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

TileFetcher::~TileFetcher() = default;

void TileFetcher::setUrlTemplate(const QString& urlTemplate)
{
    if (urlTemplate == m_template)
        return;
    m_template = urlTemplate;
    // Keys do not say which source they came from, so tiles of the old template would otherwise be
    // shown for the new one.
    clear();
}

// An empty directory switches the disk cache off. The network manager owns the cache and deletes
// the one it replaces, so m_cache must follow each change.
void TileFetcher::setCacheDirectory(const QString& directory)
{
    if (directory.isEmpty()) {
        m_network->setCache(nullptr);
        m_cache = nullptr;
        return;
    }
    QDir().mkpath(directory);
    m_cache = new QNetworkDiskCache(m_network);
    m_cache->setCacheDirectory(directory);
    m_network->setCache(m_cache);
}

// Fills in the placeholders that tile providers use; an empty template yields an empty URL, which
// tile() takes as nothing to request.
QUrl TileFetcher::tileUrl(const TileKey& key) const
{
    if (m_template.isEmpty())
        return {};
    QString text = m_template;
    text.replace(QLatin1String("{z}"), QString::number(key.z));
    text.replace(QLatin1String("{x}"), QString::number(key.x));
    text.replace(QLatin1String("{y}"), QString::number(key.y));
    // Rows counted from the south: at level 4, row 3 becomes 16 - 1 - 3 = 12.
    text.replace(QLatin1String("{-y}"), QString::number((1 << key.z) - 1 - key.y));
    // Subdomain lists such as {s} or {s:abc} are all answered with the one host "a".
    text.replace(QRegularExpression(QStringLiteral("\\{s[^}]*\\}")), QStringLiteral("a"));
    if (text.contains(QLatin1String("{q}"))) {
        // Quadkey: one digit per level, bit 0 from x and bit 1 from y.
        QString quadkey;
        // Runs from the coarsest level to the finest. At level 2, x = 3 and y = 1 give 1 for the
        // high bits and 3 for the low ones, so "13".
        for (int level = key.z; level > 0; --level) {
            const int mask = 1 << (level - 1);
            quadkey += QLatin1Char(char('0' + ((key.x & mask) ? 1 : 0) + ((key.y & mask) ? 2 : 0)));
        }
        text.replace(QLatin1String("{q}"), quadkey);
    }
    static const QRegularExpression bbox(QStringLiteral("\\{bbox[^}]*\\}"));
    if (text.contains(bbox)) {
        // The tile's box in EPSG:3857 metres: west,south,east,north.
        constexpr double half = 20037508.342789244;
        const double size = 2 * half / double(1 << key.z);
        const double west = -half + key.x * size, north = half - key.y * size;
        text.replace(bbox, QStringLiteral("%1,%2,%3,%4")
                               .arg(west, 0, 'f', 6)
                               .arg(north - size, 0, 'f', 6)
                               .arg(west + size, 0, 'f', 6)
                               .arg(north, 0, 'f', 6));
    }
    text.replace(QLatin1String("{r}"), m_highDpi ? QStringLiteral("@2x") : QString());
    // Encoded so that a character such as & in the key does not end the query parameter.
    text.replace(QLatin1String("{key}"), QString::fromLatin1(QUrl::toPercentEncoding(m_apiKey)));
    return QUrl(text);
}

// Replaces the value after key= up to the next &: "?key=abc&v=1" becomes "?key=***&v=1".
QString TileFetcher::maskedUrl(const QUrl& url)
{
    QString text = url.toString();
    text.replace(QRegularExpression(QStringLiteral("(key=)[^&]*")), QStringLiteral("\\1***"));
    return text;
}

QString TileFetcher::maskedText(QString text, const QUrl& url, const QString& key)
{
    text.replace(url.toString(), maskedUrl(url));
    // Replacing an empty string would insert the mask between all characters.
    if (!key.isEmpty()) {
        text.replace(key, QStringLiteral("***"));
        text.replace(QString::fromLatin1(QUrl::toPercentEncoding(key)), QStringLiteral("***"));
    }
    return text;
}

// Returns the image, or a null one while it is not available. A failed tile is not asked for again
// until clear().
QImage TileFetcher::tile(const TileKey& key)
{
    const auto it = m_tiles.constFind(key);
    if (it != m_tiles.constEnd())
        return it.value();
    if (m_pending.contains(key) || m_failed.contains(key))
        return {};
    const QUrl url = tileUrl(key);
    if (!url.isValid() || url.isEmpty())
        return {};
    QNetworkRequest request(url);
    // Takes a stored copy without asking the server, even if it has gone stale.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // Marked before the request is sent, so that later calls for the same tile do not send
    // another.
    m_pending.insert(key);
    ++m_requests;
    if (m_logging)
        qInfo().noquote() << "Map tile request" << maskedUrl(url);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, key] { finished(reply, key); });
    return {};
}

void TileFetcher::finished(QNetworkReply* reply, TileKey key)
{
    // Scheduled before the early return so that a dropped reply is released too. A reply must not
    // be deleted directly in its own finished signal.
    reply->deleteLater();
    if (!m_pending.remove(key))
        return; // cleared meanwhile
    QImage image;
    if (reply->error() == QNetworkReply::NoError)
        image.loadFromData(reply->readAll());
    // Also catches a successful reply whose body is no readable image, such as an error page.
    if (image.isNull()) {
        if (m_logging)
            // The error text of an HTTP failure quotes the request URL with the provider's key:
            // masked, or every failed tile wrote the key into the log.
            qWarning().noquote() << "Map tile failed" << maskedUrl(reply->url())
                                 << maskedText(reply->errorString(), reply->url());
        m_failed.insert(key);
        return;
    }
    m_tiles.insert(key, image.convertToFormat(QImage::Format_RGBA8888_Premultiplied));
    emit tileReady(key);
}

// Replies still under way are not aborted.
void TileFetcher::clear()
{
    m_tiles.clear();
    m_pending.clear();
    m_failed.clear();
}
