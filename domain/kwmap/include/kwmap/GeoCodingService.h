#pragma once

#include <QByteArray>
#include <QGeoCoordinate>
#include <QGeoLocation>
#include <QGeoShape>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace kwmap::entities {
class GeoLocationModel;
}

namespace kwmap::services {

// The least the place search needs of the program's HTTP channel: one GET with its outcome.
// The cloud channel takes this place once it exists; until then a plain network channel serves.
class GeoCodingChannel {
public:
    virtual ~GeoCodingChannel() = default;
    virtual void get(const QUrl& url, std::function<void(bool ok, const QByteArray& body)> done) = 0;
};

class NetworkGeoCodingChannel : public GeoCodingChannel {
public:
    NetworkGeoCodingChannel();
    ~NetworkGeoCodingChannel() override;
    void get(const QUrl& url, std::function<void(bool ok, const QByteArray& body)> done) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_network;
};

// One GeoJSON feature of the geocoding answer to a location.
namespace GeoCodeParser {
QGeoLocation parseFeature(const QJsonObject& feature);
void parseContext(QGeoAddress& address, const QJsonValue& context);
} // namespace GeoCodeParser

// Place search on the map-tile provider's geocoding service.
class GeoCodingService : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(bool ok, const QList<QGeoLocation>& locations)>;

    // The service's base URL ("https://host/geocoding/"): a deployment setting, empty by
    // default; without it, or without an API key, no request is sent and the answer is empty.
    static void setBaseUrl(const QString& baseUrl);
    static QString baseUrl();

    explicit GeoCodingService(QObject* parent = nullptr,
                              std::shared_ptr<GeoCodingChannel> channel = std::make_shared<NetworkGeoCodingChannel>());

    void getGeocode(entities::GeoLocationModel* model, const QString& text, const QGeoCoordinate& proximity);
    void getGeocode(entities::GeoLocationModel* model, const QString& text, int limit, const QGeoCoordinate& proximity,
                    const QGeoShape& bounds);
    void search(const QString& text, QUrlQuery query, const QGeoShape& bounds, Callback callback);

    // The request URL, for tests and logs.
    QUrl requestUrl(const QString& text, QUrlQuery query, const QGeoShape& bounds) const;
    // "key=" values replaced by "***".
    static QString maskedUrl(const QUrl& url);

private:
    std::shared_ptr<GeoCodingChannel> m_channel;
    // Per model, the number of the latest search: older answers are dropped when they arrive.
    QHash<const QObject*, quint64> m_latest;
    quint64 m_sequence = 0;
};

} // namespace kwmap::services
