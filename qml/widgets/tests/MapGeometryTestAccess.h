/*
 * Forwards calls to same-named accessors of shape geometries, their containers and nodes, so tests
 * can read internal values without keeping a second copy of any state.
 */
#pragma once

#include "mapwidgets/MapNodes.h"
#include "mapwidgets/ShapeGeometries.h"

namespace mapwidgets {

// The inner state of the shape geometries and nodes that the tests look at.
class MapGeometryTestAccess {
public:
    static const QGeoCoordinate& referenceCoordinate(const AbstractShapeGeometryContainer& container)
    {
        return container.referenceCoordinate();
    }
    static bool listChanged(const AbstractShapeGeometryContainer& container) { return container.listChanged(); }
    // The shape comes in as const but the filling geometry goes out mutable, so a test can alter
    // the shape's state through it.
    static MapPolygonHolesFillingGeometry& holesFilling(const MapPolygonGeometry& shape) { return shape.holesFilling(); }
    static int pendingChanges(const MapPolygonGeometry& shape) { return shape.pendingChanges(); }
    static const helpers::geometry::CachedTriangulation& bodyTriangulation(const MapPolygonGeometry& shape)
    {
        return shape.bodyTriangulation();
    }
    static bool isCluster(const MapPointShapeGeometry& point) { return point.isCluster(); }
    static int clusterDiameter(const MapPointShapeGeometryContainer& container) { return container.clusterDiameter(); }
    // Accepts whatever node type has a nodeGeometry() that yields a QSGGeometry lvalue; other
    // types fail to compile when used.
    template <class Node>
    static QSGGeometry& nodeGeometry(Node& node)
    {
        return node.nodeGeometry();
    }
};

} // namespace mapwidgets
