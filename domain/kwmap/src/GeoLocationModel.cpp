/*
 * Presents a list of found places to item views, with a name and a display address per row, and
 * keeps a selected index in step with the rows. The display address is the shortened text and the
 * name the extended attribute that GeoCodeParser stored.
 */
#include "kwmap/GeoLocationModel.h"

#include <QGeoAddress>
#include <QGeoShape>

namespace kwmap::entities {

GeoLocationModel::GeoLocationModel(QObject* parent) : AbstractListModel(parent) {}

int GeoLocationModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_locations.size());
}

QVariant GeoLocationModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !valid(index.row()))
        return {};
    const QGeoLocation& location = m_locations.at(index.row());
    if (role == NAME)
        return location.extendedAttributes().value(QStringLiteral("name"));
    // Every role other than NAME ends up here, not just DISPLAY_ADDRESS.
    return location.address().text();
}

QHash<int, QByteArray> GeoLocationModel::roleNames() const
{
    return {{NAME, "name"}, {DISPLAY_ADDRESS, "displayAddress"}};
}

// An index outside the list gives a default coordinate, which is invalid, so callers can test
// isValid() instead of checking the range.
QGeoCoordinate GeoLocationModel::coordinateAt(int index) const
{
    return valid(index) ? m_locations.at(index).coordinate() : QGeoCoordinate();
}

QGeoRectangle GeoLocationModel::boundingRectangleAt(int index) const
{
    return valid(index) ? m_locations.at(index).boundingShape().boundingGeoRectangle() : QGeoRectangle();
}

void GeoLocationModel::prependLocation(const QGeoLocation& location)
{
    beginInsertRows(QModelIndex(), 0, 0);
    m_locations.prepend(location);
    endInsertRows();
    // Selected only after the insertion is announced, when row 0 is the new location.
    setSelectedIndex(0);
}

void GeoLocationModel::clear()
{
    // The selection is dropped while the rows still exist, so it does not point at a removed one.
    setSelectedIndex(-1);
    beginResetModel();
    m_locations.clear();
    endResetModel();
}

// Replaces all rows and selects the first one; with an empty list the selection stays at -1.
void GeoLocationModel::setGeoLocations(const QList<QGeoLocation>& geoLocations)
{
    setSelectedIndex(-1);
    beginResetModel();
    m_locations.clear();
    endResetModel();
    beginResetModel();
    m_locations = geoLocations;
    if (!m_locations.isEmpty())
        setSelectedIndex(0);
    endResetModel();
}

QString GeoLocationModel::getFullAddress(int index) const
{
    return valid(index) ? m_locations.at(index).extendedAttributes().value(QStringLiteral("full_address")).toString()
                        : QString();
}

QString GeoLocationModel::getName(int index) const
{
    return valid(index) ? m_locations.at(index).extendedAttributes().value(QStringLiteral("name")).toString()
                        : QString();
}

} // namespace kwmap::entities
