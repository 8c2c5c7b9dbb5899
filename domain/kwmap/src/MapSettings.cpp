#include "kwmap/MapSettings.h"

#include "core/ApplicationPaths.h"
#include "kwmap/GpsPositioner.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QUrl>

#include <limits>

namespace {

const QString kUserLocation = QStringLiteral("UserLocation");
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

MapSettings* MapSettings::instance()
{
    // The first caller may be a worker thread (a tile source of an export, a position fix), but
    // QML binds to the settings' signals: the object lives on the application's thread whoever
    // makes it. Only its own thread may push it away, so it is moved here, at its creation.
    static MapSettings* settings = [] {
        auto* created = new MapSettings();
        if (auto* application = QCoreApplication::instance(); application && created->thread() != application->thread())
            created->moveToThread(application->thread());
        return created;
    }();
    return settings;
}

MapSettings::MapSettings() : QObject(nullptr), common::helpers::SettingsBase(QString()) {}

QGeoCoordinate MapSettings::storedCoordinate(const QString& latitudeKey, const QString& longitudeKey) const
{
    const double lat = value(kUserLocation, latitudeKey, kNaN).toDouble();
    const double lng = value(kUserLocation, longitudeKey, kNaN).toDouble();
    if (std::isnan(lat) || std::isnan(lng))
        return {};
    return {lat, lng};
}

QGeoCoordinate MapSettings::storedLatestGpsPosition() const
{
    return storedCoordinate(QStringLiteral("LatestGpsPositionLat"), QStringLiteral("LatestGpsPositionLng"));
}

QGeoCoordinate MapSettings::storedLastMapCenter() const
{
    return storedCoordinate(QStringLiteral("LastMapCenterLat"), QStringLiteral("LastMapCenterLng"));
}

QGeoCoordinate MapSettings::initialCenter() const
{
    const QGeoCoordinate gps = GpsPositioner::instance()->latestGpsPosition();
    if (gps.isValid())
        return gps;
    const QGeoCoordinate last = storedLastMapCenter();
    if (last.isValid())
        return last;
    return {47.454659, 8.680956};
}

QString MapSettings::cacheDirectory() const
{
    return ApplicationPaths::cachePath() + QStringLiteral("maptiler");
}

bool MapSettings::mapPluginLoggingEnabled() const
{
    return value(QStringLiteral("Development"), QStringLiteral("EnableMapPluginLogging"), false).toBool();
}

QString MapSettings::customBasemapUrl() const
{
    return value(QStringLiteral("Internal"), QStringLiteral("CustomBasemapUrl"), QString()).toString();
}

application::MapType MapSettings::mapType() const
{
    const QString name = value(QStringLiteral("Settings"), QStringLiteral("MapType"), QStringLiteral("SATELLITE")).toString();
    bool ok = false;
    const int v = QMetaEnum::fromType<application::MapType>().keyToValue(name.toUtf8().constData(), &ok);
    return ok && !name.isEmpty() ? static_cast<application::MapType>(v) : application::MapType::NONE;
}

void MapSettings::setMapPluginLoggingEnabled(bool enabled)
{
    if (mapPluginLoggingEnabled() == enabled)
        return;
    setValue(QStringLiteral("Development"), QStringLiteral("EnableMapPluginLogging"), enabled);
    emit mapPluginLoggingEnabledChanged();
}

void MapSettings::setCustomBasemapUrl(const QString& url)
{
    if (customBasemapUrl() == url)
        return;
    setValue(QStringLiteral("Internal"), QStringLiteral("CustomBasemapUrl"), url);
    emit customBasemapUrlChanged();
}

void MapSettings::setMapType(application::MapType type)
{
    const char* key = QMetaEnum::fromType<application::MapType>().valueToKey(static_cast<int>(type));
    setValue(QStringLiteral("Settings"), QStringLiteral("MapType"), key ? QString::fromLatin1(key) : QString());
    emit mapTypeChanged();
}

void MapSettings::saveLastMapCenter(const QGeoCoordinate& center)
{
    setValue(kUserLocation, QStringLiteral("LastMapCenterLat"), center.latitude());
    setValue(kUserLocation, QStringLiteral("LastMapCenterLng"), center.longitude());
}

void MapSettings::saveLatestGpsPosition(const QGeoCoordinate& position)
{
    setValue(kUserLocation, QStringLiteral("LatestGpsPositionLat"), position.latitude());
    setValue(kUserLocation, QStringLiteral("LatestGpsPositionLng"), position.longitude());
}

QString MapSettings::getCustomBasemapUrlError(const QString& url) const
{
    QString text = url;
    for (const char* placeholder : {"{x}", "{y}", "{-y}", "{z}", "{r}", "{q}"})
        text.replace(QLatin1String(placeholder), QStringLiteral("0"));
    text.replace(QRegularExpression(QStringLiteral("{bbox.*?}")), QStringLiteral("0"));
    text.replace(QRegularExpression(QStringLiteral("{s.*?}")), QStringLiteral("0"));
    const auto open = text.indexOf(QLatin1Char('{'));
    if (open < 0) {
        if (QUrl(text, QUrl::TolerantMode).isValid())
            return {};
        return QCoreApplication::translate("MapSettings", "Please enter a valid basemap URL");
    }
    const auto close = text.indexOf(QLatin1Char('}'), open);
    if (close < 0)
        return QCoreApplication::translate("MapSettings", "Please enter a valid basemap URL");
    return QCoreApplication::translate("MapSettings", "'%1' not supported").arg(text.mid(open, close - open + 1));
}
