/*
 * Gives typed access to the map's persistent settings and checks custom basemap URLs. Values are
 * read from the settings store on demand, and some setters announce a change by signal so that
 * bindings can follow. Coordinates are stored as separate latitude and longitude entries, and the
 * map type as the name of its enum key. The single instance is created on first use and placed on
 * the application's thread.
 */
#include "kwmap/MapSettings.h"

#include "core/ApplicationPaths.h"
#include "kwmap/GpsPositioner.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QUrl>

#include <limits>

namespace {

const QString kUserLocation = QStringLiteral("UserLocation");
// Marks a missing coordinate entry. Zero would not do, because it is a real latitude and
// longitude.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Replaces every brace group that starts with `opening` ("{bbox", "{s") and ends at the first
// closing brace after it, on the same line, by "0". One pass over the typed text, left to
// right; a group without its closing brace stays as it is.
QString replaceBraceGroups(const QString& text, QLatin1String opening)
{
    QString result;
    result.reserve(text.size());
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype start = text.indexOf(opening, from);
        if (start < 0)
            break;
        qsizetype close = -1;
        // The search starts right behind the opening, so a group with nothing more in it, such as
        // "{s}", closes at once, and "{s:abc}" becomes a single "0" as well.
        qsizetype stop = start + opening.size();
        for (; stop < text.size(); ++stop) {
            const QChar c = text.at(stop);
            if (c == QLatin1Char('}')) {
                close = stop;
                break;
            }
            if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                break;
        }
        if (close < 0) {
            // No group closes before the line ends, so no later one on this line does either.
            result += QStringView(text).mid(from, stop - from);
            // Going on from the line end, which lies beyond the opening just found, guarantees
            // progress; groups on following lines are still replaced.
            from = stop;
            continue;
        }
        result += QStringView(text).mid(from, start - from);
        result += QLatin1Char('0');
        from = close + 1;
    }
    result += QStringView(text).mid(from);
    return result;
}

} // namespace

MapSettings* MapSettings::instance()
{
    // The first caller may be a worker thread (a tile source of an export, a position fix), but
    // QML binds to the settings' signals: the object lives on the application's thread whoever
    // makes it. Only its own thread may push it away, so it is moved here, at its creation.
    static MapSettings* settings = [] {
        // A static initialiser runs once even when several threads call at the same time; the
        // others wait for it. Without an application object the settings stay on the creating
        // thread.
        auto* created = new MapSettings();
        if (auto* application = QCoreApplication::instance(); application && created->thread() != application->thread())
            created->moveToThread(application->thread());
        return created;
    }();
    return settings;
}

MapSettings::MapSettings() : QObject(nullptr), common::helpers::SettingsBase(QString()) {}

// Both halves must be present: if either entry is missing, the result is an invalid coordinate
// rather than a half-filled one.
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

// Picks the first valid source: the positioner's latest fix, then the centre saved by
// saveLastMapCenter(), then a fixed coordinate, so that the map has somewhere to start even with
// no entries stored.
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
    // The name is appended directly, so any separator has to come from cachePath().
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

// With no entry the type is SATELLITE, while an entry that names no key of the enum gives NONE.
// Storing names keeps settings readable after enum values are renumbered, but renaming a key turns
// old entries into NONE.
application::MapType MapSettings::mapType() const
{
    const QString name = value(QStringLiteral("Settings"), QStringLiteral("MapType"), QStringLiteral("SATELLITE")).toString();
    bool ok = false;
    const int v = QMetaEnum::fromType<application::MapType>().keyToValue(name.toUtf8().constData(), &ok);
    return ok && !name.isEmpty() ? static_cast<application::MapType>(v) : application::MapType::NONE;
}

void MapSettings::setMapPluginLoggingEnabled(bool enabled)
{
    // Compared with the effective value, so setting false while no entry exists writes nothing and
    // emits nothing.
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

// Writes and emits on every call, without comparing first; MapService calls it only when its own
// type has changed. A value without a key is stored as empty text, which mapType() reads as NONE.
void MapSettings::setMapType(application::MapType type)
{
    const char* key = QMetaEnum::fromType<application::MapType>().valueToKey(static_cast<int>(type));
    setValue(QStringLiteral("Settings"), QStringLiteral("MapType"), key ? QString::fromLatin1(key) : QString());
    emit mapTypeChanged();
}

void MapSettings::saveLastMapCenter(const QGeoCoordinate& center)
{
    // These keys must stay the same as those in storedLastMapCenter(), which reads the pair back.
    setValue(kUserLocation, QStringLiteral("LastMapCenterLat"), center.latitude());
    setValue(kUserLocation, QStringLiteral("LastMapCenterLng"), center.longitude());
}

void MapSettings::saveLatestGpsPosition(const QGeoCoordinate& position)
{
    setValue(kUserLocation, QStringLiteral("LatestGpsPositionLat"), position.latitude());
    setValue(kUserLocation, QStringLiteral("LatestGpsPositionLng"), position.longitude());
}

// One of the two URLs is enough, and an entry of blanks alone does not count.
bool MapSettings::standardBasemapConfigured() const
{
    return !satelliteTileUrl().trimmed().isEmpty() || !streetTileUrl().trimmed().isEmpty();
}

QString MapSettings::satelliteTileUrl() const
{
    return value(QStringLiteral("Deployment"), QStringLiteral("SatelliteTileUrl"), QString()).toString();
}

QString MapSettings::streetTileUrl() const
{
    return value(QStringLiteral("Deployment"), QStringLiteral("StreetTileUrl"), QString()).toString();
}

// Returns an empty text for an acceptable URL, otherwise a translated message for the user. Known
// placeholders become "0" first, so that the URL parser sees ordinary characters and any brace
// left over belongs to something unsupported. From "tiles/{z}/{x}/{foo}.png" remains
// "tiles/0/0/{foo}.png", and the message names "{foo}".
QString MapSettings::getCustomBasemapUrlError(const QString& url) const
{
    QString text = url;
    for (const char* placeholder : {"{x}", "{y}", "{-y}", "{z}", "{r}", "{q}"})
        text.replace(QLatin1String(placeholder), QStringLiteral("0"));
    text = replaceBraceGroups(text, QLatin1String("{bbox"));
    text = replaceBraceGroups(text, QLatin1String("{s"));
    const auto open = text.indexOf(QLatin1Char('{'));
    if (open < 0) {
        // An empty text ends here too, and QUrl treats an empty URL as not valid, so it gets the
        // message below.
        if (QUrl(text, QUrl::TolerantMode).isValid())
            return {};
        return QCoreApplication::translate("MapSettings", "Please enter a valid basemap URL");
    }
    const auto close = text.indexOf(QLatin1Char('}'), open);
    // A brace that never closes has no name to quote, so the general message is used.
    if (close < 0)
        return QCoreApplication::translate("MapSettings", "Please enter a valid basemap URL");
    return QCoreApplication::translate("MapSettings", "'%1' not supported").arg(text.mid(open, close - open + 1));
}
