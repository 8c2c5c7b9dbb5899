/*
 * Keeps the found places in one list and offers them to QML twice over: as roles for a view's
 * delegates and as calls that take a row number. A row number is just a position in that list, so
 * prepending a place shifts the rows after it and a stored number then means another place.
 */
#pragma once

#include "qtgenerics/AbstractListModel.h"

#include <QGeoLocation>
#include <QGeoRectangle>
#include <QList>

namespace kwmap::entities {

// The candidate places of the map's search box, one QGeoLocation per row.
class GeoLocationModel : public AbstractListModel {
    Q_OBJECT
    Q_CLASSINFO("QML.Element", "GeoLocationModel")
    Q_CLASSINFO("QML.Creatable", "false")
    Q_CLASSINFO("QML.UncreatableReason", "Only creatable in c++")
public:
    // Starting at Qt::UserRole keeps these clear of Qt's built-in roles.
    enum ModelRole { NAME = Qt::UserRole, DISPLAY_ADDRESS };
    Q_ENUM(ModelRole)

    explicit GeoLocationModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QGeoCoordinate coordinateAt(int index) const;
    QGeoRectangle boundingRectangleAt(int index) const;
    void prependLocation(const QGeoLocation& location);
    void clear();

public slots:
    void setGeoLocations(const QList<QGeoLocation>& geoLocations);

public:
    Q_INVOKABLE QString getFullAddress(int index) const;
    Q_INVOKABLE QString getName(int index) const;

private:
    // With three places, 0 to 2 pass; -1 fails, and an empty list accepts nothing.
    bool valid(int index) const { return index >= 0 && index < m_locations.size(); }

    QList<QGeoLocation> m_locations;
};

} // namespace kwmap::entities
