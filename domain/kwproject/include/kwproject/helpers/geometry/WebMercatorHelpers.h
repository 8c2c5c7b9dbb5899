#pragma once

#include "kwproject/helpers/geometry/PolygonHelpers.h"

#include <optional>
#include <vector>

// Conversions between WGS 84 and Web Mercator (EPSG:3857) and buffering of rings by a distance
// in Web-Mercator metres (no latitude correction).
namespace core::helpers {

using WebMercatorRing = std::vector<BoostPoint>;

// (0, 0) on failure.
BoostPoint toWebMercator(double latitude, double longitude);
std::optional<corv::coordinates::LatLng> fromWebMercator(double x, double y);

WebMercatorRing perimeterToWebMercator(const QGeoPolygon& polygon);
// The outer ring of the first part; empty (logged) for a geometry without parts.
WebMercatorRing outerRingToWebMercator(const GeometryRecord& geometry);
std::vector<WebMercatorRing> outerRingsToWebMercator(const GeometryRecord& geometry);
QGeoPolygon webMercatorToGeoPolygon(const WebMercatorRing& ring);
GeometryRecord webMercatorRingToGeometry(const WebMercatorRing& ring);

// The closed, clockwise outer rings of the buffered ring; holes are never returned.
std::vector<WebMercatorRing> bufferRing(const WebMercatorRing& ring, double distance);
// Every part's outer ring buffered; buffers of different parts are not merged.
std::optional<GeometryRecord> bufferOuterRings(const GeometryRecord& geometry, double distance);
// Only the first geometry is buffered.
std::optional<QList<GeometryRecord>> bufferGeometries(const QList<GeometryRecord>& geometries, double distance);

} // namespace core::helpers
