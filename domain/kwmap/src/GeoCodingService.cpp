/*
 * Sends typed place searches to a configurable geocoding service and turns the JSON features it
 * returns into QGeoLocation entries for a list model. getGeocode() builds the query and search()
 * checks the configuration and posts the request on the channel. The answer goes through
 * handleReply() and GeoCodeParser to a callback that fills the model. The base URL is shared by
 * the whole process behind a mutex and has to be set before a search can leave. m_sequence and
 * m_latest decide which answer may still reach a model.
 */
#include "kwmap/GeoCodingService.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/entities/CloudRequest.h"
#include "cloud/helpers/RequestHelper.h"
#include "common/Product.h"
#include "core/FileExtensionHelper.h"
#include "kwmap/GeoLocationModel.h"
#include "localization/Language.h"
#include "localization/LocalizationService.h"
#include "utils/Log.h"

#include <QGeoAddress>
#include <QGeoRectangle>
#include <QJsonArray>
#include <QMutex>
#include <QPointer>

namespace kwmap::services {
namespace {

// Guards g_baseUrl, which the static accessors below may touch from different threads.
QMutex g_baseUrlMutex;
QString g_baseUrl;

// Fixed notation with seven decimals, so no exponent can appear in a query value: 13.4 becomes
// "13.4000000".
QString fixed7(double v)
{
    return QString::number(v, 'f', 7);
}

// Six significant digits, not six decimals: 123.456789 becomes "123.457", while 13.5 stays "13.5".
QString shortest6(double v)
{
    return QString::number(v, 'g', 6);
}

} // namespace

// Fills one address field from one context entry. The kind of entry is found by searching its id
// for a keyword, and the value is read from the member named like that keyword: an id containing
// "region" sets the state from the "region" member. The first match in the chain wins, so the
// order of the tests matters. A missing member sets an empty string.
void GeoCodeParser::parseContext(QGeoAddress& address, const QJsonValue& context)
{
    const QJsonObject e = context.toObject();
    const QString id = e.value(QStringLiteral("id")).toString();
    const auto member = [&](const char* name) { return e.value(QLatin1String(name)).toString(); };
    if (id.contains(QLatin1String("postal_code")))
        address.setPostalCode(member("postal_code"));
    else if (id.contains(QLatin1String("place")))
        address.setDistrict(member("place"));
    else if (id.contains(QLatin1String("municipality")))
        address.setCity(member("municipality"));
    else if (id.contains(QLatin1String("region")))
        address.setState(member("region"));
    else if (id.contains(QLatin1String("county")))
        address.setCounty(member("county"));
    // Tested apart from the chain above. The country also breaks the naming pattern: its value is
    // in "name", next to a separate "country_code".
    if (id.contains(QLatin1String("country"))) {
        address.setCountry(member("name"));
        address.setCountryCode(member("country_code"));
    }
}

// Builds one location from a GeoJSON-like feature. A feature without a center or without contexts
// yields a default-constructed location, so callers have to expect entries with an invalid
// coordinate.
QGeoLocation GeoCodeParser::parseFeature(const QJsonObject& f)
{
    const QJsonArray center = f.value(QStringLiteral("center")).toArray();
    if (center.isEmpty()) {
        CORV_LOG(corv::log::Error)
            << "GeoCodeParser: could not find any coordinates! Cannot continue to parse GeoCoding JSON object!";
        return {};
    }
    QGeoLocation location;
    // The array holds longitude first, while QGeoCoordinate takes latitude first: [13.4, 52.5]
    // becomes latitude 52.5, longitude 13.4.
    const QGeoCoordinate coordinate(center.at(1).toDouble(), center.at(0).toDouble());
    location.setCoordinate(coordinate);
    const QJsonArray bbox = f.value(QStringLiteral("bbox")).toArray();
    // The box comes as west, south, east, north, while QGeoRectangle wants the top-left and
    // bottom-right corners. [13.0, 52.3, 13.8, 52.7] gives top-left (52.7, 13.0) and bottom-right
    // (52.3, 13.8). Without a box the location keeps no bounding shape.
    if (!bbox.isEmpty())
        location.setBoundingShape(QGeoRectangle(QGeoCoordinate(bbox.at(3).toDouble(), bbox.at(0).toDouble()),
                                                QGeoCoordinate(bbox.at(1).toDouble(), bbox.at(2).toDouble())));
    const QJsonArray contexts = f.value(QStringLiteral("context")).toArray();
    if (contexts.isEmpty()) {
        CORV_LOG(corv::log::Error)
            << "GeoCodeParser: could not find contexts! Cannot continue to parse GeoCoding JSON object!";
        return {};
    }
    QString name = f.value(QStringLiteral("text")).toString();
    const QString fullAddress = f.value(QStringLiteral("place_name")).toString();
    QGeoAddress address;
    const QJsonArray types = f.value(QStringLiteral("place_type")).toArray();
    // Only logged, parsing goes on. With several types, or none, the street branch below is
    // skipped and the name stays the plain "text" value.
    if (types.size() != 1)
        CORV_LOG(corv::log::Debug) << "GeoCodeParser: place_type has more than one value! Please check the full address :)";
    if (types.size() == 1 && types.at(0).toString().contains(QLatin1String("address"))) {
        address.setStreet(f.value(QStringLiteral("text")).toString());
        const QString number = f.value(QStringLiteral("address")).toString();
        if (!number.isEmpty()) {
            address.setStreetNumber(number);
            // The number has to be part of the name before the name is cut out of the full address
            // further down.
            name = name + QLatin1Char(' ') + number;
        }
    }
    for (const QJsonValue& context : contexts)
        parseContext(address, context);
    QString text = fullAddress;
    // Leaves the part of the address that the name does not already show: with the name "Main
    // Street 12", "Main Street 12, 10115 Berlin, Germany" becomes "10115 Berlin, Germany". If the
    // name is not followed by a comma and a space, the full address stays as it is.
    text.remove(name + QStringLiteral(", "));
    address.setText(text);
    location.setAddress(address);
    // GeoLocationModel looks up "name" and "full_address" by these exact keys, so a renamed key
    // has to change there too. The coordinates are stored as text with seven decimals.
    location.setExtendedAttributes({{QStringLiteral("name"), name},
                                    {QStringLiteral("full_address"), fullAddress},
                                    {QStringLiteral("latitude"), fixed7(coordinate.latitude())},
                                    {QStringLiteral("longitude"), fixed7(coordinate.longitude())}});
    return location;
}

// The URL is used as a plain prefix: requestUrl() appends the search text directly, so any
// separating slash must be part of it. A change affects requests built afterwards, not those
// already sent.
void GeoCodingService::setBaseUrl(const QString& baseUrl)
{
    const QMutexLocker lock(&g_baseUrlMutex);
    g_baseUrl = baseUrl;
}

QString GeoCodingService::baseUrl()
{
    // The returned copy is made before the lock is released, so a concurrent setBaseUrl() cannot
    // change the string during the copy.
    const QMutexLocker lock(&g_baseUrlMutex);
    return g_baseUrl;
}

GeoCodingService::GeoCodingService(QObject* context, QObject* parent)
    : QObject(parent), m_context(context), m_channel(std::make_shared<cloud::entities::CloudChannel>(nullptr, false, false))
{
}

GeoCodingService::~GeoCodingService()
{
    // The channel ends the running searches as cancelled when it goes; their answers arrive at
    // once and must find the service whole and be dropped, so the channel goes first.
    m_closing = true;
    m_channel.reset();
}

// Asks for at most five results and sets no area: the empty shape makes requestUrl() leave out the
// box.
void GeoCodingService::getGeocode(entities::GeoLocationModel* model, const QString& text,
                                  const QGeoCoordinate& proximity)
{
    getGeocode(model, text, 5, proximity, 0, QGeoShape());
}

// Starts a search whose answer replaces the content of the model. The unnamed integer is ignored.
// An invalid proximity is left out of the query; a valid one is sent longitude first.
void GeoCodingService::getGeocode(entities::GeoLocationModel* model, const QString& text, int limit,
                                  const QGeoCoordinate& proximity, int, const QGeoShape& bounds)
{
    QUrlQuery query;
    if (proximity.isValid())
        query.addQueryItem(QStringLiteral("proximity"), fixed7(proximity.longitude()) + QLatin1Char(',') +
                                                            fixed7(proximity.latitude()));
    query.addQueryItem(QStringLiteral("fuzzyMatch"), QStringLiteral("true"));
    query.addQueryItem(QStringLiteral("autocomplete"), QStringLiteral("false"));
    query.addQueryItem(QStringLiteral("limit"), QString::number(limit));
    // The model may be deleted before the answer arrives (the search box closed): the answer then
    // finds no model, where a plain pointer would be written through after it was freed.
    const quint64 number = ++m_sequence;
    // Must be stored before search() is called, since that may run the callback at once. Numbers
    // are shared by all models, so with searches 7 and 8 on one model only answer 8 passes, and a
    // new model at a reused address cannot match an old number.
    m_latest[model] = number;
    QPointer<entities::GeoLocationModel> target(model);
    search(text, query, bounds, [this, target, number](cloud::GenericStatus, const QList<QGeoLocation>& locations) {
        // A later search on the same model has been sent: its answer is the one to show. Answers
        // can arrive in reverse order, and the older one would replace the newest results.
        if (!target || m_latest.value(target.data()) != number)
            return;
        // The status is not looked at: a failed search delivers an empty list, which clears the
        // model instead of leaving older results on show.
        target->setGeoLocations(locations);
    });
}

// Composes the base URL, the encoded text as file name, the JSON suffix and the query. The query
// is taken by value, so the caller's copy does not get the items added here.
QUrl GeoCodingService::requestUrl(const QString& text, QUrlQuery query, const QGeoShape& bounds) const
{
    // Keeps only the part before the underscore: "de_DE" is sent as "de", and a code without an
    // underscore is sent whole.
    query.addQueryItem(QStringLiteral("language"),
                       localization::languageCode(LocalizationService::language()).section(QLatin1Char('_'), 0, 0));
    const Product* product = Product::instance();
    query.addQueryItem(QStringLiteral("key"), product ? product->maptilerKey() : QString());
    // A default QGeoShape has an invalid bounding rectangle, which is how "no limit" is expressed.
    // Otherwise the corners are sent as west, south, east, north, the same order the parser
    // expects in a reply.
    const QGeoRectangle box = bounds.boundingGeoRectangle();
    if (box.isValid() && !box.isEmpty())
        query.addQueryItem(QStringLiteral("bbox"), shortest6(box.topLeft().longitude()) + QLatin1Char(',') +
                                                       shortest6(box.bottomRight().latitude()) + QLatin1Char(',') +
                                                       shortest6(box.bottomRight().longitude()) + QLatin1Char(',') +
                                                       shortest6(box.topLeft().latitude()));
    // Encodes the UTF-8 bytes, slashes included, so that the text stays a single path segment:
    // "ü/1" becomes "%C3%BC%2F1".
    const QString encoded = QString::fromLatin1(text.toUtf8().toPercentEncoding());
    QUrl url(baseUrl() + encoded + QLatin1Char('.') +
                 FileExtensionHelper::defaultSuffix(FileExtensionHelper::Extension::JSON),
             QUrl::TolerantMode);
    url.setQuery(query);
    return url;
}

// Without a configuration the callback runs before this method returns; otherwise it runs when the
// request is answered. Callers must therefore have their state ready before the call.
void GeoCodingService::search(const QString& text, QUrlQuery query, const QGeoShape& bounds, Callback callback)
{
    // There is no built-in service or key: without both nothing is sent, rather than a request
    // with an empty key or to no host.
    const Product* product = Product::instance();
    if (baseUrl().isEmpty() || !product || product->maptilerKey().isEmpty()) {
        CORV_LOG(corv::log::Warning) << "GeoCodingService: no geocoding service configured; place search is off.";
        callback(cloud::GenericStatus::OTHER_ERROR, {});
        return;
    }
    // The service is the request's context: once it is gone the answer is dropped unheard.
    auto request = std::make_shared<cloud::entities::CloudRequest>(
        [this, callback = std::move(callback)](const cloud::entities::CloudRequest&, cloud::GenericStatus status,
                                               const QByteArray& body) {
            if (!m_closing)
                handleReply(status, body, callback);
        },
        this);
    request->method = cloud::entities::CloudRequest::Method::GET;
    request->url = requestUrl(text, std::move(query), bounds);
    m_channel->sendRequest(request);
}

// Passes a failed status on with an empty list. A body that cannot be parsed counts as a search
// without hits, SUCCESS with an empty list.
void GeoCodingService::handleReply(cloud::GenericStatus status, const QByteArray& body,
                                   const Callback& callback) const
{
    if (status != cloud::GenericStatus::SUCCESS) {
        CORV_LOG(corv::log::Error) << "GeoCodingService: error while getting GeoCoding results. It might get "
                                      "error when the input string is not compatible on GeoCoding API.";
        callback(status, {});
        return;
    }
    const auto reply = cloud::helpers::RequestHelper::parseJsonReply("GeoCodingService: ", body);
    if (reply.error != QJsonParseError::NoError) {
        CORV_LOG(corv::log::Error) << "GeoCodingService: error in GeoCoding results";
        callback(cloud::GenericStatus::SUCCESS, {});
        return;
    }
    QList<QGeoLocation> locations;
    // A missing "features" member reads as an empty array and so gives no locations. Otherwise
    // there is one entry per feature, in the order of the reply.
    for (const QJsonValue& feature : reply.value.toObject().value(QStringLiteral("features")).toArray())
        locations.append(GeoCodeParser::parseFeature(feature.toObject()));
    callback(cloud::GenericStatus::SUCCESS, locations);
}

} // namespace kwmap::services
