#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwmap/GeoCodingService.h"
#include "kwmap/GeoLocationModel.h"

#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QGeoShape>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tellan::controllers {

// Behind the map's search field: place names go to the project's geocoding service, typed
// coordinates (decimal or degrees, minutes and seconds) become one "GPS" result here and never
// reach the service; a chosen result moves the left map there and places the location marker.
class GeoCodingController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kwmap::services::GeoCodingService* service READ service WRITE setService NOTIFY serviceChanged REQUIRED)
    Q_PROPERTY(kwmap::entities::GeoLocationModel* geoLocations READ geoLocations CONSTANT)
    Q_PROPERTY(QString searchString READ searchString WRITE setSearchString NOTIFY searchStringChanged)
public:
    explicit GeoCodingController(QObject* parent = nullptr);

    kwmap::services::GeoCodingService* service() const { return m_service; }
    void setService(kwmap::services::GeoCodingService* service);
    kwmap::entities::GeoLocationModel* geoLocations() const { return m_model; }
    QString searchString() const { return m_searchString; }
    void setSearchString(const QString& text);

    Q_INVOKABLE void selectSearchResult(int index);

signals:
    void serviceChanged();
    void searchStringChanged(bool startSearch);
    void moveMapToBounds(const QGeoRectangle& bBox);
    void moveMapToCoordinate(const QGeoCoordinate& coordinate);

public slots:
    void onMapCenterChanged(application::MapPosition map, const QGeoShape& visibleRegion, const QGeoCoordinate& center,
                            double zoomLevel);

private:
    static constexpr int kResultLimit = 5;
    static constexpr double kCoordinateZoom = 17.0;

    // A decimal or degrees-minutes-seconds coordinate: never sent to the geocoding service.
    static bool isCoordinateText(const QString& text);
    // The coordinate of such a text (degrees, minutes and seconds first); invalid otherwise.
    static QGeoCoordinate parseCoordinateText(const QString& text);

    void onSearchChanged(bool startSearch);
    void search(bool startSearch);
    void addCoordinateResult();
    void moveToCoordinate(const QGeoCoordinate& coordinate);
    void moveToBounds(const QGeoRectangle& bounds);

    QPointer<kwmap::services::GeoCodingService> m_service;
    kwmap::entities::GeoLocationModel* m_model;
    QString m_searchString;
    QGeoCoordinate m_lastCenter;
};

} // namespace tellan::controllers
