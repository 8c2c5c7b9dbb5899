/*
 * Draws boundaries, obstacles, spray areas and zone shapes given in geographic coordinates into a
 * zone grid image. The add and set methods take the shapes out of the items, and paint() turns
 * them into cell coordinates and hands them to paintGeometries() as one input. Shapes must
 * therefore be supplied before paint(), which keeps them, so a second call draws the same set
 * again.
 */
#include "targeted_operations/helpers/ZoneGridGeometryPass.h"
#include "targeted_operations/helpers/ZoneGridPainting.h"

#include "kwimage/GridDefinition.h"
#include "kwproject/models/GeometryItem.h"

namespace tops::helpers {
namespace {

QPointF toCell(const QGeoCoordinate& coordinate, const corv::image::GridDefinition& grid)
{
    // Latitude goes in first, but the result comes back as x, then y.
    const auto [x, y] = grid.geoCoordinateToPixel({coordinate.latitude(), coordinate.longitude()});
    return {x, y};
}

std::vector<QPointF> toCells(const QList<QGeoCoordinate>& path, const corv::image::GridDefinition& grid)
{
    std::vector<QPointF> cells;
    cells.reserve(static_cast<std::size_t>(path.size()));
    for (const auto& coordinate : path)
        cells.push_back(toCell(coordinate, grid));
    return cells;
}

GridPolygon toGridPolygon(const QGeoPolygon& polygon, const corv::image::GridDefinition& grid)
{
    GridPolygon result;
    result.outer = toCells(polygon.perimeter(), grid);
    for (int i = 0; i < polygon.holesCount(); ++i)
        result.holes.push_back(toCells(polygon.holePath(i), grid));
    return result;
}

void appendGridPolygons(std::vector<GridPolygon>& target, const QList<QList<QGeoPolygon>>& lists,
                        const corv::image::GridDefinition& grid)
{
    for (const auto& polygons : lists)
        for (const auto& polygon : polygons)
            target.push_back(toGridPolygon(polygon, grid));
}

void appendPolygonLists(QList<QList<QGeoPolygon>>& target, const QList<GeometryItem*>& items)
{
    for (const GeometryItem* item : items)
        if (item)
            target.append(item->geoPolygons());
}

} // namespace

// The image is held as a bare pointer and must still exist when paint() runs.
ZoneGridGeometryPass::ZoneGridGeometryPass(QImage* zoneGridImage, GridDefinitionPtr gridDefinition)
    : m_zoneGridImage(zoneGridImage)
    , m_gridDefinition(std::move(gridDefinition))
{
}

void ZoneGridGeometryPass::addBoundaries(const QList<GeometryItem*>& items)
{
    // Calls add up: a second list joins the first and does not replace it.
    appendPolygonLists(m_boundaries, items);
}

void ZoneGridGeometryPass::addObstacles(const QList<GeometryItem*>& items)
{
    appendPolygonLists(m_obstacles, items);
}

void ZoneGridGeometryPass::addSprayAreas(const QList<GeometryItem*>& items)
{
    for (const GeometryItem* item : items) {
        if (!item)
            continue;
        const auto points = item->geoPoints();
        // Only the first coordinate of a point item is used; the emptiness test matters because
        // first() must not be called on an empty list.
        if (item->type() == application::GeometryType::POINT && !points.isEmpty())
            m_sprayPoints.append(points.first());
        if (item->type() == application::GeometryType::MULTIPOINT) {
            // A multipoint adds all its points and no polygons.
            m_sprayPoints.append(points);
            continue;
        }
        m_sprayAreas.append(item->geoPolygons());
    }
}

void ZoneGridGeometryPass::setZoneGeometries(const ZoneGeometries& zoneGeometries)
{
    // Unlike the add methods, this replaces what was set before.
    m_zoneGeometries.clear();
    for (const auto& [item, zone] : zoneGeometries)
        if (item)
            m_zoneGeometries.append({item->geoPolygons(), zone});
}

void ZoneGridGeometryPass::paint()
{
    // Without an image or a valid grid nothing is painted and the image stays as it was.
    if (!m_zoneGridImage || !m_gridDefinition || !m_gridDefinition->isValid())
        return;
    const auto& grid = *m_gridDefinition;
    GeometryPassInput input;
    // The zone travels with every polygon: an item with 3 polygons in zone 2 gives 3 entries, all
    // with zone 2, in the order they were set.
    for (const auto& [polygons, zone] : m_zoneGeometries)
        for (const auto& polygon : polygons)
            input.zoneGeometries.emplace_back(toGridPolygon(polygon, grid), zone);
    for (const auto& point : m_sprayPoints)
        input.sprayPoints.push_back(toCell(point, grid));
    appendGridPolygons(input.sprayAreas, m_sprayAreas, grid);
    appendGridPolygons(input.boundaries, m_boundaries, grid);
    appendGridPolygons(input.obstacles, m_obstacles, grid);
    paintGeometries(*m_zoneGridImage, grid.numberOfCells(), input);
}

} // namespace tops::helpers
