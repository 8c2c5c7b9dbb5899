#pragma once

// The same polygons as GEOS sees them through OGR, for comparisons with the polygon helpers.

#include "geometryio/Geometry.h"

#include <ogr_geometry.h>

#include <memory>

inline std::unique_ptr<OGRMultiPolygon> toOgrMultiPolygon(const corv::geometry::Geometry<>& record)
{
    auto ringOf = [](const std::vector<corv::coordinates::LatLng>& points) {
        auto* ring = new OGRLinearRing;
        for (const auto& p : points)
            ring->addPoint(p.longitude, p.latitude);
        ring->closeRings();
        return ring;
    };
    auto multi = std::make_unique<OGRMultiPolygon>();
    for (const auto& part : record.parts) {
        OGRPolygon polygon;
        polygon.addRingDirectly(ringOf(part.outer));
        for (const auto& hole : part.holes)
            polygon.addRingDirectly(ringOf(hole));
        multi->addGeometry(&polygon);
    }
    return multi;
}
