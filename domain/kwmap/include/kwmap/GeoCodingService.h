#pragma once

#include "cloud/GenericStatus.h"

#include <QGeoCoordinate>
#include <QGeoLocation>
#include <QGeoShape>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>

namespace cloud::entities {
class CloudChannel;
}

namespace kwmap::entities {
class GeoLocationModel;
}

namespace kwmap::services {

// One GeoJSON feature of the geocoding answer to a location.
namespace GeoCodeParser {
QGeoLocation parseFeature(const QJsonObject& feature);
void parseContext(QGeoAddress& address, const QJsonValue& context);
} // namespace GeoCodeParser

// Place search on the map-tile provider's geocoding service, through the program's HTTP channel
// (no access token).
class GeoCodingService : public QObject {
    Q_OBJECT
public:
    using Callback = std::function<void(cloud::GenericStatus status, const QList<QGeoLocation>& locations)>;

    // The service's base URL ("https://host/geocoding/"): a deployment setting, empty by
    // default; without it, or without an API key, no request is sent and the answer is empty.
    static void setBaseUrl(const QString& baseUrl);

    // The context object (the localization service) is kept; no operation uses it.
    explicit GeoCodingService(QObject* context = nullptr, QObject* parent = nullptr);
    ~GeoCodingService() override;

    void getGeocode(entities::GeoLocationModel* model, const QString& text, const QGeoCoordinate& proximity);
    void getGeocode(entities::GeoLocationModel* model, const QString& text, int limit, const QGeoCoordinate& proximity,
                    int unused, const QGeoShape& bounds);
    // Calls the callback once, on this service's thread, unless the service is destroyed first.
    void search(const QString& text, QUrlQuery query, const QGeoShape& bounds, Callback callback);

private:
    static QString baseUrl();
    // The request URL of a search: the base URL, the encoded text and ".json", with the query.
    QUrl requestUrl(const QString& text, QUrlQuery query, const QGeoShape& bounds) const;
    void handleReply(cloud::GenericStatus status, const QByteArray& body, const Callback& callback) const;

    QObject* m_context = nullptr;
    std::shared_ptr<cloud::entities::CloudChannel> m_channel;
    // Per model, the number of the latest search: older answers are dropped when they arrive.
    QHash<const QObject*, quint64> m_latest;
    quint64 m_sequence = 0;
    bool m_closing = false;
};

} // namespace kwmap::services
