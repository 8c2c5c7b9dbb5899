#pragma once

#include "common/enums/ApplicationEnums.h"
#include "common/helpers/SettingsBase.h"

#include <QGeoCoordinate>
#include <QObject>
#include <QString>

// Process-wide map settings: basemap source and type, the first centre and zoom of a map view,
// the tile cache folder and the positions kept between runs. Nothing is cached: every access
// reads or writes the settings store.
class MapSettings : public QObject, public common::helpers::SettingsBase {
    Q_OBJECT
    Q_CLASSINFO("QML.Element", "MapSettings")
    Q_CLASSINFO("QML.Creatable", "false")
    Q_CLASSINFO("QML.UncreatableReason", "Only creatable in c++")
    Q_PROPERTY(float initialZoomLevel READ initialZoomLevel CONSTANT)
    Q_PROPERTY(float maximumBasemapZoomLevel READ maximumBasemapZoomLevel CONSTANT)
    Q_PROPERTY(QGeoCoordinate initialCenter READ initialCenter CONSTANT)
    Q_PROPERTY(QString cacheDirectory READ cacheDirectory CONSTANT)
    Q_PROPERTY(bool mapPluginLoggingEnabled READ mapPluginLoggingEnabled WRITE setMapPluginLoggingEnabled NOTIFY
                   mapPluginLoggingEnabledChanged)
    Q_PROPERTY(QString customBasemapUrl READ customBasemapUrl WRITE setCustomBasemapUrl NOTIFY customBasemapUrlChanged)
    Q_PROPERTY(bool customBasemapUrlValid READ customBasemapUrlValid NOTIFY customBasemapUrlChanged)
    Q_PROPERTY(application::MapType mapType READ mapType WRITE setMapType NOTIFY mapTypeChanged)
    Q_PROPERTY(bool standardBasemapConfigured READ standardBasemapConfigured CONSTANT)
    Q_PROPERTY(QString satelliteTileUrl READ satelliteTileUrl CONSTANT)
    Q_PROPERTY(QString streetTileUrl READ streetTileUrl CONSTANT)
public:
    static MapSettings* instance();

    float initialZoomLevel() const { return 17.0f; }
    float maximumBasemapZoomLevel() const { return 22.0f; }
    QGeoCoordinate initialCenter() const;
    QString cacheDirectory() const;
    bool mapPluginLoggingEnabled() const;
    QString customBasemapUrl() const;
    bool customBasemapUrlValid() const { return !customBasemapUrl().isEmpty(); }
    // Whether the installation gives the standard basemap an address (a satellite or a street tile
    // URL template under [Deployment], which the tile sources read); without one the Basemap page
    // offered a standard basemap that showed nothing, with no word of why.
    bool standardBasemapConfigured() const;
    // The standard basemap's tile URL templates of the installation ("SatelliteTileUrl" and
    // "StreetTileUrl" under [Deployment]), empty when not given. This build's map plug-in has no
    // tile service of its own: the map views and the offscreen tile source take these.
    QString satelliteTileUrl() const;
    QString streetTileUrl() const;
    application::MapType mapType() const;

    void setMapPluginLoggingEnabled(bool enabled);
    void setCustomBasemapUrl(const QString& url);
    void setMapType(application::MapType type);

    void saveLastMapCenter(const QGeoCoordinate& center);
    void saveLatestGpsPosition(const QGeoCoordinate& position);
    QGeoCoordinate storedLatestGpsPosition() const;

    // Empty when the tile URL template is acceptable, else the message to show.
    Q_INVOKABLE QString getCustomBasemapUrlError(const QString& url) const;

signals:
    void customBasemapUrlChanged();
    void mapPluginLoggingEnabledChanged();
    void mapTypeChanged();

private:
    MapSettings();
    QGeoCoordinate storedLastMapCenter() const;
    QGeoCoordinate storedCoordinate(const QString& latitudeKey, const QString& longitudeKey) const;
};
