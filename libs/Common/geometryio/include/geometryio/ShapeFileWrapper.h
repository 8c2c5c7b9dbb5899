#pragma once

#include "geometryio/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class OGRCoordinateTransformation;
class OGRSpatialReference;
class OGRLayer;
class OGRGeometry;
class OGRFeature;

namespace corv::geometryio {

using LatLngGeometry = geometry::Geometry<coordinates::LatLng>;
using LatLngGroup = geometry::GeometryGroup<coordinates::LatLng>;

// The writer's format; the value selects the OGR driver.
enum VectorFormat : std::int32_t {
    ESRI_SHAPEFILE = 0,
    GEOJSON = 1,
    KML = 2,
};

// The one folder whose virtual vector files (".vrt") the reader opens: the program writes them
// there itself, for instance to declare WGS 84 for a file without a coordinate system. A VRT from
// anywhere else is refused like any other indirection. An empty folder trusts none (the start).
void setTrustedVirtualFileFolder(const std::string& folder);

struct OgrDatasetCloser {
    void operator()(void* dataset) const;
};
using OgrDatasetPtr = std::unique_ptr<void, OgrDatasetCloser>;

struct OgrTransformationDeleter {
    void operator()(OGRCoordinateTransformation* transformation) const;
};
using OgrTransformationPtr = std::unique_ptr<OGRCoordinateTransformation, OgrTransformationDeleter>;

// State of one read with transformation to WGS 84.
struct TransformCache {
    OgrTransformationPtr transformation;
    const OGRSpatialReference* lastSource = nullptr;   // not owned
    const OGRSpatialReference* layerSource = nullptr;  // not owned; may be null
};

// One vector data set opened read-only; closed with the reader.
class ShapeFileReader {
public:
    // Throws std::runtime_error("Cannot open file(s) " + path) when it cannot be opened.
    explicit ShapeFileReader(const std::string& path);

    // One geometry per feature of every layer, in file order; features without usable geometry
    // yield kind NONE with their attributes.
    LatLngGroup readGeometries(bool transformToWgs84);
    // One geometry of kind NONE per feature, carrying the feature's attributes.
    LatLngGroup readAttributes();

private:
    void readFeatureGeometry(OGRFeature& feature, OGRLayer& layer, bool transformToWgs84, TransformCache& cache,
                             LatLngGeometry& geometry);

    OgrDatasetPtr dataset_;
};

// Writes groups as shapefiles (one per layer), GeoJSON or KML (one layer "layer").
class ShapeFileWriter {
public:
    // The fields of a layer in the order they are created.
    using Schema = std::vector<std::pair<std::string, geometry::AttributeType>>;

    // Throws std::runtime_error on a missing driver, an unreadable target system, a
    // transformation that cannot be made or a data set that cannot be created. An empty target
    // writes WGS 84.
    ShapeFileWriter(const std::string& path, VectorFormat format, const std::string& targetWkt);
    ~ShapeFileWriter();
    ShapeFileWriter(const ShapeFileWriter&) = delete;
    ShapeFileWriter& operator=(const ShapeFileWriter&) = delete;

    // True when every geometry was written; stops at the first failure.
    bool write(const LatLngGroup& group);

private:
    // writeShapeFile names the layers and orders the fields of its writer.
    friend bool writeShapeFile(const std::string& path, const LatLngGroup& group,
                               const std::string& polygonLayerName, const std::string& pointLayerName,
                               const std::vector<std::string>& fieldOrder);

    // Closes the data set (the driver completes its output here); the destructor's step.
    void close();

    // Fields named here come first, in this order; the others follow by name. Terminals read a
    // rate shapefile's columns by position: with the schema sorted by name alone they took the
    // rate for the zone, a wrong prescription.
    void setFieldOrder(std::vector<std::string> names) { fieldOrder_ = std::move(names); }


    OGRLayer* layerFor(std::int32_t kind);
    OGRLayer* createLayer(const Schema& schema, const std::string& name);
    bool writeFeature(const LatLngGeometry& geometry, OGRLayer* layer, OGRGeometry* ogrGeometry);
    // Vertex in the target system (x = longitude, y = latitude without target); false when the
    // transformation fails.
    bool toTarget(const coordinates::LatLng& position, double& x, double& y) const;
    std::unique_ptr<OGRGeometry> buildGeometry(const LatLngGeometry& geometry, bool& transformed) const;

    VectorFormat format;
    std::string pointLayerName_ = "points";
    std::string multiPointLayerName_ = "counts";
    std::string lineLayerName_ = "lines";
    std::string polygonLayerName_ = "boundaries";
    OgrDatasetPtr dataset_;
    OGRLayer* pointLayer_ = nullptr;
    OGRLayer* multiPointLayer_ = nullptr;
    OGRLayer* lineLayer_ = nullptr;
    OGRLayer* polygonLayer_ = nullptr;
    OgrTransformationPtr transformation;
    // The field schema of the write under way, which layerFor gives every layer it creates.
    Schema schema_;
    // Each layer's field index by attribute name, kept when the field is made: a shapefile stores
    // a name of at most ten bytes, and looking a longer name up afterwards finds no field, so its
    // values would be lost.
    std::map<const OGRLayer*, std::map<std::string, int>> fieldIndexes_;
    std::vector<std::string> fieldOrder_;
};

// Reads any allowed vector file (archives through their GDAL prefix, falling back to the plain
// path). Throws std::runtime_error on open and transformation failures.
LatLngGroup readShapeFile(const std::string& path, bool transformToWgs84);
LatLngGroup readShapeFileAttributes(const std::string& path);

// True when every geometry was written. Throw only while the writer is set up.
bool writeGeoJson(const std::string& path, const LatLngGroup& group, const std::string& targetWkt = {});
bool writeKml(const std::string& path, const LatLngGroup& group);
// A path naming an archive (zip) is written into a temporary folder and zipped into it. The fields
// follow `fieldOrder` as ShapeFileWriter::setFieldOrder says.
bool writeShapeFile(const std::string& path, const LatLngGroup& group, const std::string& polygonLayerName = {},
                    const std::string& pointLayerName = {}, const std::vector<std::string>& fieldOrder = {});

// The name the annotation and geometry import call readShapeFile by.
inline LatLngGroup readVectorFile(const std::string& path, bool transformToWgs84 = true)
{
    return readShapeFile(path, transformToWgs84);
}

// Writes with the driver the extension selects: ".json"/".geojson" GeoJSON, ".kml" KML, anything
// else a shapefile set (a folder, a ".shp" file or an archive). `layerName` names the polygon
// layer of a shapefile set.
bool writeGeometryGroup(const std::string& path, const LatLngGroup& group, const std::string& layerName = {});

} // namespace corv::geometryio
