#pragma once

// Square boundary-layer items around a point, for the tool and basemap page tests.
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayerItemsModel.h"
#include "kwproject/models/VisualGeometryTypes.h"

#include "core/VectorFiles.h"

#include <QGeoCoordinate>
#include <QGeoPolygon>

#include <utility>

namespace boundarytest {

// A square of `side` metres centred `metres` from `centre` towards `azimuth`, with an optional
// square hole of `hole` metres in its middle, added to `items` (its area is computed first, as
// for a drawn or imported item).
inline LayerItem* addSquare(LayerItemsModel* items, const QGeoCoordinate& centre, const QString& name,
                            geometry::VisualGeometryType type, double metres, double azimuth, double side,
                            double hole = 0)
{
    const QGeoCoordinate c = centre.atDistanceAndAzimuth(metres, azimuth);
    const auto square = [&c](double s) {
        const QGeoCoordinate north = c.atDistanceAndAzimuth(s / 2, 0), south = c.atDistanceAndAzimuth(s / 2, 180);
        const QGeoCoordinate east = c.atDistanceAndAzimuth(s / 2, 90), west = c.atDistanceAndAzimuth(s / 2, 270);
        return QList<QGeoCoordinate>{{north.latitude(), west.longitude()},
                                     {north.latitude(), east.longitude()},
                                     {south.latitude(), east.longitude()},
                                     {south.latitude(), west.longitude()}};
    };
    QGeoPolygon polygon(square(side));
    if (hole > 0)
        polygon.addHole(square(hole));
    auto* item = new LayerItem;
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    shape->setGeoPolygonsSilently({polygon});
    shape->setVisualType(type);
    item->setGeometry(shape);
    item->setDisplayName(name);
    shape->updateSizeInMetric();
    items->addItem(item);
    return item;
}

// A field over the pixel rectangle (row0, col0)-(row1, col1) of a raster, placed by the raster's
// transform (anything with pixelToLatLng(row, col)), added to `items`.
template <class Transform>
LayerItem* addPixelRectangle(LayerItemsModel* items, const Transform& transform, double row0, double col0,
                             double row1, double col1, const QString& name)
{
    QList<QGeoCoordinate> path;
    for (const auto& [row, col] : {std::pair{row0, col0}, {row0, col1}, {row1, col1}, {row1, col0}}) {
        const auto p = transform.pixelToLatLng(row, col);
        path.append(QGeoCoordinate(p.latitude, p.longitude));
    }
    auto* shape = new GeometryItem(application::GeometryType::POLYGON);
    shape->setGeoPolygonsSilently({QGeoPolygon(path)});
    shape->setVisualType(geometry::VisualGeometryType::BOUNDARY);
    auto* field = new LayerItem;
    field->setGeometry(shape);
    field->setDisplayName(name);
    items->addItem(field);
    return field;
}

// The polygons of a shapefile as items of that kind, named after the "Marknr" field of the Danish
// register (or "Item N"); the number added, -1 when the file cannot be read.
inline int importShapefile(LayerItemsModel* items, const std::string& path, geometry::VisualGeometryType type)
{
    corv::geometry::GeometryGroup<> group;
    if (fileService::readShapefile(QString::fromStdString(path), group, true).result != application::Result::SUCCESS)
        return -1;
    int count = 0;
    for (const corv::geometry::Geometry<>& feature : group) {
        corv::geometry::Geometry<> record;
        record.kind = feature.parts.size() > 1 ? corv::geometry::MULTIPOLYGON : corv::geometry::POLYGON;
        for (const corv::geometry::GeometryPart<corv::coordinates::LatLng>& part : feature.parts)
            record.parts.push_back({part.outer, part.holes});
        GeometryItem* shape = GeometryItem::fromGeometry(record);
        if (!shape)
            continue;
        shape->setVisualType(type);
        auto* item = new LayerItem;
        item->setGeometry(shape);
        const auto mark = feature.attributes.find("Marknr");
        item->setDisplayName(mark != feature.attributes.end() ? QString::fromStdString(mark->second.text)
                                                               : QStringLiteral("Item %1").arg(count));
        items->addItem(item);
        ++count;
    }
    return count;
}

} // namespace boundarytest
