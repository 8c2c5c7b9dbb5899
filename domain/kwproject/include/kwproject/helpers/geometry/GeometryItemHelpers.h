#pragma once

#include "geometryio/Geometry.h"

#include <QList>

class GeometryItem;

namespace GeometryItemHelpers {
// The target becomes the union of itself and the items' shapes; unchanged (logged) when an item is null.
void uniteGeometryItems(corv::geometry::Geometry<>& target, const QList<GeometryItem*>& items);
// The union of the items' shapes as a new geometry; empty when an item is null.
inline corv::geometry::Geometry<> uniteItems(const QList<GeometryItem*>& items)
{
    corv::geometry::Geometry<> united;
    uniteGeometryItems(united, items);
    return united;
}
} // namespace GeometryItemHelpers

namespace helpers::geometry {
// The convex hull of a geometry's points (outer rings only): empty, a point, a two-point ring or a
// closed clockwise polygon. Throws the projection's error beyond 84 degrees of mean latitude.
corv::geometry::Geometry<> convexHull(const corv::geometry::Geometry<>& source);
} // namespace helpers::geometry
