#pragma once

#include "geometryio/BoostPolygons.h"
#include "geometryio/Geometry.h"

#include <QGeoPolygon>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

// Planar polygon operations over vector geometries and map polygons. For WGS 84 geometries x is
// the longitude and y the latitude, in degrees. Results have clockwise outer rings and
// counter-clockwise holes on a north-up map, closed.
namespace core::helpers {

using BoostPoint = corv::geometryio::BoostPoint;
using BoostPolygon = corv::geometryio::BoostPolygon;
using BoostMultiPolygon = corv::geometryio::BoostMultiPolygon;
using GeometryRecord = corv::geometry::Geometry<>;

BoostPolygon toBoostPolygon(const corv::geometry::GeometryPart<corv::coordinates::LatLng>& part);
corv::geometry::GeometryPart<corv::coordinates::LatLng> fromBoostPolygon(const BoostPolygon& polygon);
GeometryRecord fromBoostGeometry(const BoostMultiPolygon& polygons);
// One geometry of the polygons: a POLYGON for one, a MULTIPOLYGON for more (fromBoostGeometry).
inline GeometryRecord geometryFromPolygons(const BoostMultiPolygon& polygons) { return fromBoostGeometry(polygons); }
QGeoPolygon toGeoPolygon(const BoostPolygon& polygon, bool withHoles);

// Corrects, then removes spikes; false when another defect remains. An empty set is valid.
bool makeValid(BoostMultiPolygon& polygons);
bool convertToBoostGeometry(const GeometryRecord& geometry, BoostMultiPolygon& output);
bool convertToBoostGeometry(const QList<QGeoPolygon>& polygons, BoostMultiPolygon& output);

// The geometry's area inside the boundary; empty when the boundary is invalid.
GeometryRecord clipGeometry(const GeometryRecord& geometry, const GeometryRecord& boundary);
// Empty when the geometry or any geometry to subtract is invalid.
GeometryRecord subtractGeometries(const GeometryRecord& geometry, const QList<GeometryRecord>& others);
// Replaces the geometry by the union; unchanged when any input is invalid.
void uniteGeometries(GeometryRecord& geometry, const QList<GeometryRecord>& others);
// Douglas-Peucker per ring, tolerance in coordinate units; unchanged when the result is invalid.
void simplifyGeometry(GeometryRecord& geometry, double tolerance);
// Makes the record an operation boundary with the given name (helpers::geometry::markAsTopsBoundary).
void setTopsBoundaryAttributes(GeometryRecord& geometry, const QString& name);
// The union of the polygons. Inputs are repaired first; when one stays invalid the inputs come
// back corrected but not united.
QList<QGeoPolygon> unitePolygons(const QList<QGeoPolygon>& polygons, bool withHoles);
// The outer boundary grown (or, for a negative distance, shrunk) by a distance in Web Mercator
// (EPSG:3857) units: miter joins (limit 5), 32 points per circle, each result corrected, repaired,
// simplified (0.1) and dropped unless valid; outer rings back in WGS 84, without holes.
QList<QGeoPolygon> bufferPolygon(const QList<QGeoCoordinate>& outerBoundary, double distance);
bool appendToGeoPolygon(const BoostPolygon& polygon, QGeoPolygon& target, bool withHoles);
QList<GeometryRecord> innerRingsAsPolygons(const QList<GeometryRecord>& geometries);

// Conversions between WGS 84 and Web Mercator (EPSG:3857) and buffering of rings by a distance
// in Web-Mercator metres (no latitude correction).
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
