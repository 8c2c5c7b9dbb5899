#pragma once

#include "mapwidgets/ShapeGeometries.h"

#include <vector>

namespace mapwidgets {
// The polygons a container converted, in local units.
class PolygonShapeGeometryContainerTestAccess {
public:
    static const std::vector<data::geometry::Polygon>& polygons(const PolygonShapeGeometryContainer& container)
    {
        return container.m_converter->polygons();
    }
};
} // namespace mapwidgets
