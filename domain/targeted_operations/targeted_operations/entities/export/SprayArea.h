#pragma once

#include "geometryio/BoostPolygons.h"
#include "geometryio/Geometry.h"
#include "targeted_operations/entities/export/ZoneGeometryExtractor.h"

#include <QImage>
#include <QList>

#include <memory>
#include <vector>

namespace corv::image {
class GridDefinition;
}

namespace tops::entities {

// The ground a prescription may be applied on, and the zones cut to it, as every prescription
// file and the zone tables see them.
namespace sprayarea {

using Geometry = corv::geometry::Geometry<>;
using Part = corv::geometry::GeometryPart<corv::coordinates::LatLng>;

// The boundary items united, their holes cut out; empty without items.
Geometry boundaryArea(const QList<Geometry>& boundaries);
// The outer rings of the obstacles whose boxes meet the polygon's box, one polygon each.
QList<Geometry> obstaclesNear(const QList<Geometry>& obstacles, const Part& polygon);
// The boundary area less the obstacles that touch it.
QList<Geometry> sprayAreas(const QList<Geometry>& boundaries, const QList<Geometry>& obstacles);
// The union of every obstacle item with its holes; empty without obstacles.
Geometry unitedObstacles(const QList<Geometry>& obstacles);
// The spray areas for point tests: a grid format gives a rate only to a cell whose centre lies on
// this ground, inside a boundary and outside every obstacle; points on an edge count as inside.
class SprayGround {
public:
    explicit SprayGround(const QList<Geometry>& areas);
    bool contains(const corv::coordinates::LatLng& point) const;
    bool isEmpty() const { return m_polygons.empty(); }

private:
    corv::geometryio::BoostMultiPolygon m_polygons;
};

// Every zone's geometry replaced by its part inside the areas (empty outside them).
void clipZonesTo(std::vector<ZoneGeometryRecord>& zones, const QList<Geometry>& areas);

// Square metres of the cells of every zone value 1..zoneCount, then of the empty cells (value
// 251), each cell cut to the boundary less the obstacles: the ground the prescription files
// cover. Zeros without a zone grid or grid definition.
std::vector<double> clippedZoneAreas(std::shared_ptr<QImage> zoneGrid,
                                     std::shared_ptr<const corv::image::GridDefinition> grid,
                                     const QList<Geometry>& boundaries, const QList<Geometry>& obstacles,
                                     int zoneCount);

} // namespace sprayarea
} // namespace tops::entities
