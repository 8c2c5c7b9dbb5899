#pragma once

#include "core/VectorGeometry.h"

#include <string>
#include <vector>

// The small OGR layer the file service needs: reading any OGR vector file into features, and
// writing ESRI shapefiles (one shapefile per layer; zipped when the path ends in .zip), GeoJSON
// and KML. Reading and writer set-up throw std::runtime_error; a failed write returns false.
namespace core::vectorcodec {

enum class Format { ESRI_SHAPEFILE, GEOJSON, KML };

geometry::GeometryGroup readFeatures(const std::string& path, bool transformToWgs84);
geometry::GeometryGroup readAttributes(const std::string& path);

bool writeGeoJson(const std::string& path, const geometry::GeometryGroup& group, const std::string& targetWkt);
bool writeKml(const std::string& path, const geometry::GeometryGroup& group);
// Empty names keep the defaults "boundaries" and "points".
bool writeShapeFile(const std::string& path, const geometry::GeometryGroup& group, const std::string& polygonLayerName,
                    const std::string& pointLayerName, const std::vector<std::string>& fieldOrder = {});

} // namespace core::vectorcodec
