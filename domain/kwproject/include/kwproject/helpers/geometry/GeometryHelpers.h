#pragma once

#include "geometryio/Geometry.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

// GeoJSON objects to and from geometry records (through a GDAL in-memory file, so that the
// file readers and writers are used), areas and hole removal.
namespace helpers::geometry {

using GeometryRecord = corv::geometry::Geometry<>;

// Empty on any failure (logged).
QList<GeometryRecord> fromGeoJson(const QJsonObject& object);
// Records written in the spatial reference of the WKT text (WGS 84 when empty); empty on failure.
QJsonObject toGeoJson(const QList<GeometryRecord>& records, const QString& spatialReference);
// A new unique file name for one conversion.
QString inMemoryGeoJsonPath();

// Square metres of the union of the parts, each united polygon in the UTM zone of its first vertex.
double geometryArea(const GeometryRecord& record);
// Square metres on the WGS 84 ellipsoid of the outer rings (holes not subtracted).
double geodesicArea(const GeometryRecord& record);

bool removeHoles(GeometryRecord& record);
bool removeHoles(QList<GeometryRecord>& records, const std::function<bool(const GeometryRecord&)>& predicate);

} // namespace helpers::geometry
