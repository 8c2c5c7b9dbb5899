#pragma once

#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointF>

#include <memory>
#include <utility>
#include <vector>

class GeometryItem;

namespace corv::image {
class GridDefinition;
}

// Paints boundaries, obstacles, spray areas and zone polygons into a zone grid. Geometries come
// in grid cell coordinates (x column, y row; cell (c, r) spans [c, c + 1) x [r, r + 1)).
namespace tops::helpers {

struct GridPolygon {
    std::vector<QPointF> outer;
    std::vector<std::vector<QPointF>> holes;
};

struct GeometryPassInput {
    std::vector<std::pair<GridPolygon, int>> zoneGeometries; // painted with their zone value
    std::vector<QPointF> sprayPoints;
    std::vector<GridPolygon> sprayAreas;
    std::vector<GridPolygon> boundaries;
    std::vector<GridPolygon> obstacles;
};

// Runs the pass over `image` (n x n, 8-bit). A null image or given zone geometries start from a
// cleared grid. Cells outside every boundary or in a hole end as 0, cells inside a boundary that
// were 0 as 251; obstacle interiors become 0, spray areas 1.
void paintGeometries(QImage& image, int cellsPerSide, const GeometryPassInput& input);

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
    // The image the pass writes; a pass gathered on one thread is aimed at the work image of
    // another with it.
    void setZoneGridImage(QImage* zoneGridImage) { m_zoneGridImage = zoneGridImage; }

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
