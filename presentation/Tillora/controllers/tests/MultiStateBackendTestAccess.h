#pragma once

#include "kwproject/services/MultiStateBackend.h"

// What the tests read of a tool back end beyond its interface: the ticked boundaries and
// obstacles, their geometries and the working area handed over with them.
struct MultiStateBackendTestAccess {
    static const corv::geometry::GeometryGroup<>& areaGeometries(const MultiStateBackend& backend)
    {
        return backend.areaGeometries();
    }
    static const QList<QObject*>& selectedBoundaryItems(const MultiStateBackend& backend)
    {
        return backend.selectedBoundaryItems();
    }
    static const QList<MultiStateBackend::BoundaryGeometry>& selectedBoundaryGeometries(const MultiStateBackend& backend)
    {
        return backend.selectedBoundaryGeometries();
    }
};
