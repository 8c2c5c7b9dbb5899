#pragma once

#include "core/ResultWrapper.h"
#include "geometryio/Geometry.h"

#include <QJsonDocument>
#include <QString>

#include <string>
#include <vector>

// JSON documents and vector files (ESRI shapefile, GeoJSON, KML) of the file service. Inside the
// program polygon outer rings are clockwise and holes counter-clockwise on a north-up map; the
// writers turn that into each format's own convention. The writers work on their own copy. The
// fields of a written file follow the attribute names in byte order (after any fieldOrder), the
// order they had when the attributes were kept in an ordered map: the hash map of the records
// has no order of its own.
namespace fileService {

// Chooses the layer names of a written shapefile (polygon layer / point layer):
// 0 boundaries/points, 1 zonation/points, 2 areas/points, 3 and 4 the target file's base name
// (up to its first dot)/points, 5 the caller's name/points, 6 boundaries/the caller's name.
using ShapefileLayerNaming = int;

// Null when the file cannot be read or parsed (logged at WARNING).
QJsonDocument readJsonFile(const QString& path);
// Indented JSON, written atomically: the old file stays whole when the write fails.
ResultWrapper writeJsonFile(const QString& path, const QJsonDocument& document);

// INCOMPLETE when holes were dropped (keepHoles false); on failure the output is unchanged.
ResultWrapper readShapefile(const QString& path, corv::geometry::GeometryGroup<>& output, bool keepHoles);
ResultWrapper readShapefileMetadata(const QString& path, corv::geometry::GeometryGroup<>& output);
// The name the annotation import and the layer-item readers use for it.
inline ResultWrapper readShapefileMetaData(const QString& path, corv::geometry::GeometryGroup<>& output)
{
    return readShapefileMetadata(path, output);
}
// targetWkt empty: WGS 84.
ResultWrapper writeGeoJson(const QString& path, corv::geometry::GeometryGroup<> group, const QString& targetWkt = {});
ResultWrapper writeKml(const QString& path, corv::geometry::GeometryGroup<> group);
// The path is used as given (a ".zip" path gives a zipped set of shapefiles). Attributes named in
// fieldOrder become the first fields, in that order, the others follow by name: the prescription
// writers need their rate columns in the order terminals read them by position.
ResultWrapper writeShapefile(const QString& path, corv::geometry::GeometryGroup<> group, ShapefileLayerNaming naming,
                             const QString& layerName = {}, const std::vector<std::string>& fieldOrder = {});
// The pass writeKml runs on the codec's file: placemarks leave the layer's folder. False when the
// file was left as it was.
bool removeKmlFolderTags(const QString& path);
bool removeAttachmentAttributes(corv::geometry::GeometryGroup<>& group);
void normalizeTitleAttribute(corv::geometry::GeometryGroup<>& group);

} // namespace fileService
