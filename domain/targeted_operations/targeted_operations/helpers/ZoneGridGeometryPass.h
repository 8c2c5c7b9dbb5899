#pragma once

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QImage>
#include <QList>
#include <QPair>

#include <memory>
#include <utility>

class GeometryItem;

namespace corv::image {
class GridDefinition;
}

namespace tops::helpers {

// One pass over a zone grid image: the geometries of an operation layer, gathered on the thread
// that owns them, painted into the image by `paint` (which may run on another thread: the pass
// keeps copies of the geometries, never the items).
class ZoneGridGeometryPass {
public:
    using GridDefinitionPtr = std::shared_ptr<const corv::image::GridDefinition>;
    using ZoneGeometries = QList<QPair<GeometryItem*, int>>;

    ZoneGridGeometryPass(QImage* zoneGridImage, GridDefinitionPtr gridDefinition);

    // One polygon list per item.
    void addBoundaries(const QList<GeometryItem*>& items);
    void addObstacles(const QList<GeometryItem*>& items);
    // A point item adds its first point to the spray points, a multipoint all of its points; every
    // item that is not a multipoint adds its polygons to the spray areas.
    void addSprayAreas(const QList<GeometryItem*>& items);
    // The layer's (geometry item, zone value) pairs; given pairs make the pass start from a
    // cleared grid.
    void setZoneGeometries(const ZoneGeometries& zoneGeometries);
    // Paints the gathered geometries into the zone grid image; without cells in the grid
    // definition the image is left untouched.
    void paint();

private:
    QImage* m_zoneGridImage;
    QList<QList<QGeoPolygon>> m_boundaries;
    QList<QList<QGeoPolygon>> m_obstacles;
    QList<QList<QGeoPolygon>> m_sprayAreas;
    QList<QGeoCoordinate> m_sprayPoints;
    // The items' polygons, not the items: an item deleted before the worker paints would dangle.
    QList<QPair<QList<QGeoPolygon>, int>> m_zoneGeometries;
    GridDefinitionPtr m_gridDefinition;
};

} // namespace tops::helpers
