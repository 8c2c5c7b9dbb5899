/*
 * Converts geometry records to and from GeoJSON, measures their areas and strips their holes. Both
 * GeoJSON directions go through a GDAL in-memory file: the text or the records are put under a
 * fresh /vsimem/ name, the shared file service reads or writes that name as if it were on disk,
 * and the name is unlinked before the result is used. Failures are logged and come back as an
 * empty list or object, so a caller cannot tell them from empty input by the return value. The
 * geodesic area is computed on the ellipsoid from the outer rings alone.
 */
#include "kwproject/helpers/geometry/GeometryHelpers.h"

#include "core/VectorFiles.h"
#include "geometryio/GeometryExtFunctions.h"
#include "geometryio/ShapeFileWrapper.h"
#include "utils/Log.h"

#include <geodesic.h>

#include <cpl_vsi.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>

#include <QJsonDocument>
#include <QUuid>

#include <cmath>
#include <memory>
#include <vector>

namespace helpers::geometry {

namespace {
const char* const kPrefix = "GeometryHelpers: ";
} // namespace

// The random UUID gives each call its own name. The /vsimem/ file system is shared by the whole
// process, so a fixed name would let two conversions running at once overwrite or unlink each
// other's file.
QString inMemoryGeoJsonPath()
{
    return QStringLiteral("/vsimem/geometry_%1.geojson").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

QList<GeometryRecord> fromGeoJson(const QJsonObject& object)
{
    if (object.isEmpty())
        return {};
    // This buffer is the storage of the virtual file, so it must stay alive and unchanged until
    // VSIUnlink below.
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Compact);
    const QString path = inMemoryGeoJsonPath();
    const QByteArray name = path.toUtf8();
    // GDAL reads the text in place: it neither copies it nor frees it.
    VSILFILE* handle = VSIFileFromMemBuffer(name.constData(), reinterpret_cast<GByte*>(const_cast<char*>(text.constData())),
                                            static_cast<vsi_l_offset>(text.size()), FALSE);
    if (!handle) {
        CORV_LOG(corv::log::Warning) << kPrefix << "fromGeoJson - could not open a virtual file for writing "
                                     << path.toStdString();
        VSIUnlink(name.constData());
        return {};
    }
    // Closing the handle leaves the file in place, which lets readShapefile open it again by path.
    VSIFCloseL(handle);
    corv::geometry::GeometryGroup<> group;
    const bool read = fileService::readShapefile(path, group, true) != application::Result::FAILED;
    // Unlinked before the result is checked, so that a failed read also gives up the name and no
    // file is left pointing into the text buffer once it is destroyed.
    VSIUnlink(name.constData());
    if (!read) {
        CORV_LOG(corv::log::Warning) << kPrefix << "fromGeoJson - could not parse json data into geometries "
                                     << path.toStdString();
        return {};
    }
    QList<GeometryRecord> result;
    for (auto& record : group)
        result.append(std::move(record));
    return result;
}

QJsonObject toGeoJson(const QList<GeometryRecord>& records, const QString& spatialReference)
{
    const QString path = inMemoryGeoJsonPath();
    const QByteArray name = path.toUtf8();
    const corv::geometryio::LatLngGroup group(records.begin(), records.end());
    // The writer's result is not examined: a file it could not write is reported by the read below.
    fileService::writeGeoJson(path, group, spatialReference);
    QByteArray content;
    if (VSILFILE* handle = VSIFOpenL(name.constData(), "rb")) {
        // Seeking to the end and asking for the position gives the file size; the second seek goes
        // back so that the read starts at the first byte.
        VSIFSeekL(handle, 0, SEEK_END);
        const vsi_l_offset size = VSIFTellL(handle);
        VSIFSeekL(handle, 0, SEEK_SET);
        content.resize(static_cast<qsizetype>(size));
        // The second resize cuts the buffer to the bytes really read, so a short read leaves no
        // filler at the end for the JSON parser to trip over.
        content.resize(static_cast<qsizetype>(VSIFReadL(content.data(), 1, static_cast<size_t>(size), handle)));
        VSIFCloseL(handle);
    } else {
        CORV_LOG(corv::log::Warning) << kPrefix << "could not open a virtual file for reading";
    }
    VSIUnlink(name.constData());
    QJsonParseError error;
    // If the file could not be opened, content is still empty here. Empty text is a parse error,
    // so that case also ends in the empty object returned below.
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError) {
        CORV_LOG(corv::log::Warning) << kPrefix << "error during parsing geoJSON: " << error.errorString().toStdString();
        return {};
    }
    if (!document.isObject()) {
        CORV_LOG(corv::log::Warning) << kPrefix << "JSON is not an object";
        return {};
    }
    return document.object();
}

double geometryArea(const GeometryRecord& record)
{
    corv::geometry::GeometryGroup<> group;
    group.push_back(record);
    return corv::geometryio::totalUnionArea(group);
}

namespace {
// GDAL's geodesic area of a polygon, as GDAL 3.9 computes it (PROJ's geodesic polygon area on the
// ellipsoid of the polygon's reference); the GDAL of this platform (3.6) does not offer it yet.
double gdalGeodesicArea(const OGRPolygon& polygon)
{
    // Needs a polygon with both a spatial reference and an exterior ring; otherwise the area is 0.
    // Interior rings are not looked at.
    const OGRSpatialReference* reference = polygon.getSpatialReference();
    const OGRLinearRing* ring = polygon.getExteriorRing();
    if (!reference || !ring)
        return 0.0;
    // An inverse flattening of 0 stands for a sphere, hence the guard against dividing by it. For
    // WGS84 it is about 298.257, which gives geod_init a flattening of about 0.00335.
    const double inverseFlattening = reference->GetInvFlattening();
    geod_geodesic ellipsoid;
    geod_init(&ellipsoid, reference->GetSemiMajor(), inverseFlattening != 0.0 ? 1.0 / inverseFlattening : 0.0);
    // Finds out whether X holds latitude or longitude. EPSG:4326 with its default mapping is
    // latitude first, so X is read as latitude; with the traditional GIS order axes[0] is 2 and X
    // is read as longitude.
    const std::vector<int>& axes = reference->GetDataAxisToSRSAxisMapping();
    const bool latitudeFirst = reference->EPSGTreatsAsLatLong() && !axes.empty() && axes[0] == 1;
    std::vector<double> latitudes, longitudes;
    for (int i = 0; i < ring->getNumPoints(); ++i) {
        latitudes.push_back(latitudeFirst ? ring->getX(i) : ring->getY(i));
        longitudes.push_back(latitudeFirst ? ring->getY(i) : ring->getX(i));
    }
    double area = 0.0;
    geod_polygonarea(&ellipsoid, latitudes.data(), longitudes.data(), static_cast<int>(latitudes.size()), &area,
                     nullptr);
    // The signed area is positive for a counter-clockwise ring and negative for a clockwise one;
    // the caller wants the size whatever the winding.
    return std::abs(area);
}
} // namespace

// Adds up the areas of the parts in square metres, the unit of the WGS84 semi-major axis. Each
// part counts by its outer ring alone, and parts that overlap are counted separately.
double geodesicArea(const GeometryRecord& record)
{
    // Declared outside the loop because the polygons refer to this object; it has to outlive each
    // of them.
    OGRSpatialReference wgs84;
    wgs84.importFromEPSG(4326);
    double total = 0.0;
    for (const auto& part : record.parts) {
        // Latitude goes in as X to match the axis order of EPSG:4326 that gdalGeodesicArea checks
        // for; swapping one side only would give wrong areas. The ring need not repeat its first
        // vertex, since geod_polygonarea closes it itself.
        auto ring = std::make_unique<OGRLinearRing>();
        for (const auto& vertex : part.outer)
            ring->addPoint(vertex.latitude, vertex.longitude);
        OGRPolygon polygon;
        // The polygon takes ownership of the ring, hence release() instead of get().
        polygon.addRingDirectly(ring.release());
        polygon.assignSpatialReference(&wgs84);
        total += std::abs(gdalGeodesicArea(polygon));
    }
    return total;
}

bool removeHoles(GeometryRecord& record)
{
    bool removed = false;
    for (auto& part : record.parts) {
        // Has to be read before the clear below, which would make every part look as if it had no
        // holes.
        removed = removed || !part.holes.empty();
        part.holes.clear();
    }
    return removed;
}

// An empty predicate selects all records. Returns true if at least one selected record had a hole.
bool removeHoles(QList<GeometryRecord>& records, const std::function<bool(const GeometryRecord&)>& predicate)
{
    bool removed = false;
    for (GeometryRecord& record : records)
        if (!predicate || predicate(record))
            removed = removeHoles(record) || removed;
    return removed;
}

} // namespace helpers::geometry
