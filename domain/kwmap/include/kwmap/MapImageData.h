#pragma once

#include "coordinates/GeoImageTransform.h"
#include "coordinates/LatLng.h"

#include <QGeoCoordinate>
#include <QGeoShape>
#include <QMatrix4x4>
#include <QObject>
#include <QString>
#include <QUuid>

#include <Eigen/Core>

// Where and how a map view draws one georeferenced raster: the image item is anchored with its
// top-left at `coordinate`, scaled by 2^(map zoom - zoomLevel), with `transform` mapping image
// pixels to screen pixels relative to the anchor at `zoomLevel`.
class MapImageData : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(QString imageSource READ imageSource NOTIFY imageSourceChanged)
    Q_PROPERTY(QMatrix4x4 transform READ transform NOTIFY transformChanged)
    Q_PROPERTY(QGeoCoordinate coordinate READ coordinate NOTIFY coordinateChanged)
    Q_PROPERTY(double zoomLevel READ zoomLevel WRITE setZoomLevel NOTIFY zoomLevelChanged)
public:
    MapImageData();

    MapImageData* copy() const;

    bool visible() const { return m_visible; }
    QString imageSource() const { return m_imageSource; }
    QMatrix4x4 transform() const { return m_transform; }
    QGeoCoordinate coordinate() const { return m_coordinate; }
    double zoomLevel() const { return m_zoomLevel; }

    void setVisible(bool visible);
    void setImageSource(const QString& source);
    void setTransform(const QMatrix4x4& transform);
    void setCoordinate(const QGeoCoordinate& coordinate);
    void setZoomLevel(double zoomLevel);
    void setImageId(const QUuid& id);

    // The whole image; false (logged, nothing changed) when a placement point reaches a pole.
    bool populate(const corv::geoimage::GeoImageTransform& transform);
    bool populateForRegion(const corv::geoimage::GeoImageTransform& transform, const QGeoShape& visibleRegion);
    bool repopulate(const corv::coordinates::LatLng& topLeft, const corv::coordinates::LatLng& bottomRight);
    // The map image update service's name for repopulate.
    bool refit(const corv::coordinates::LatLng& topLeft, const corv::coordinates::LatLng& bottomRight)
    {
        return repopulate(topLeft, bottomRight);
    }
    // The map image update service's name for populateForRegion.
    bool placeForRegion(const corv::geoimage::GeoImageTransform& transform, const QGeoShape& visibleRegion)
    {
        return populateForRegion(transform, visibleRegion);
    }

signals:
    void visibleChanged();
    void imageSourceChanged();
    void transformChanged();
    void coordinateChanged();
    // A placement stored a new geo transform (the view needs no property for it).
    void geoTransformChanged();
    void zoomLevelChanged();

private:
    // The 4 x 4 matrix of a placement homography at a zoom level.
    static QMatrix4x4 transformFor(const Eigen::Matrix3d& homography, double zoomLevel);
    bool placeRegion(const corv::geoimage::GeoImageTransform& transform, const corv::coordinates::LatLng& topLeft,
                     const corv::coordinates::LatLng& bottomRight);

    bool m_visible = true;
    QString m_imageSource;
    QGeoCoordinate m_coordinate;
    double m_zoomLevel = 0.0;
    QMatrix4x4 m_transform;
    corv::geoimage::GeoImageTransform m_geoTransform;
    corv::coordinates::LatLng m_regionTopLeft{0, 0};
    corv::coordinates::LatLng m_regionBottomRight{0, 0};
};
