#include "kwproject/helpers/geometry/GeometryHelpers.h"

#include "core/VectorFeatures.h"
#include "core/VectorFiles.h"
#include "geometryio/GeometryExtFunctions.h"
#include "geometryio/ShapeFileWrapper.h"
#include "utils/Log.h"

#include <geodesic.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUuid>

#include <cmath>

namespace helpers::geometry {

namespace {
const char* const kPrefix = "GeometryHelpers: ";
} // namespace

QString inMemoryGeoJsonPath()
{
    return QStringLiteral("/vsimem/geometry_%1.geojson").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// The file reader refuses GDAL's virtual paths, so the text passes through a private temporary
// file instead of an in-memory one.
QList<GeometryRecord> fromGeoJson(const QJsonObject& object)
{
    if (object.isEmpty())
        return {};
    QTemporaryDir folder;
    const QString path = folder.filePath(QFileInfo(inMemoryGeoJsonPath()).fileName());
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) < 0) {
        CORV_LOG(corv::log::Warning) << kPrefix << "fromGeoJson - could not open a virtual file for writing "
                                     << path.toStdString();
        return {};
    }
    file.close();
    core::geometry::GeometryGroup group;
    if (fileService::readShapefile(path, group, true) == application::Result::FAILED) {
        CORV_LOG(corv::log::Warning) << kPrefix << "fromGeoJson - could not parse json data into geometries "
                                     << path.toStdString();
        return {};
    }
    QList<GeometryRecord> result;
    for (auto& record : fileService::toLibraryFeatures(group))
        result.append(std::move(record));
    return result;
}

// As in fromGeoJson, a private temporary file stands in for the in-memory one.
QJsonObject toGeoJson(const QList<GeometryRecord>& records, const QString& spatialReference)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QFileInfo(inMemoryGeoJsonPath()).fileName());
    const corv::geometryio::LatLngGroup group(records.begin(), records.end());
    // The writer's result is not examined: a file it could not write is reported by the read below.
    fileService::writeGeoJson(path, fileService::fromLibraryFeatures(group), spatialReference);
    QByteArray content;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    else
        CORV_LOG(corv::log::Warning) << kPrefix << "could not open a virtual file for reading";
    QJsonParseError error;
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

// GDAL's geodesic polygon area is GeographicLib's on the WGS 84 ellipsoid; the GDAL of this
// platform (3.6) does not offer it yet, so GeographicLib is called as GDAL would call it.
double geodesicArea(const GeometryRecord& record)
{
    geod_geodesic wgs84;
    geod_init(&wgs84, 6378137.0, 1.0 / 298.257223563);
    double total = 0.0;
    for (const auto& part : record.parts) {
        geod_polygon polygon;
        geod_polygon_init(&polygon, 0);
        std::size_t count = part.outer.size();
        // The closing vertex of a stored ring is not a vertex of its own.
        if (count > 1 && part.outer.front() == part.outer.back())
            --count;
        for (std::size_t i = 0; i < count; ++i)
            geod_polygon_addpoint(&wgs84, &polygon, part.outer[i].latitude, part.outer[i].longitude);
        double area = 0.0, perimeter = 0.0;
        geod_polygon_compute(&wgs84, &polygon, 0, 1, &area, &perimeter);
        total += std::abs(area);
    }
    return total;
}

bool removeHoles(GeometryRecord& record)
{
    bool removed = false;
    for (auto& part : record.parts) {
        removed = removed || !part.holes.empty();
        part.holes.clear();
    }
    return removed;
}

bool removeHoles(QList<GeometryRecord>& records, const std::function<bool(const GeometryRecord&)>& predicate)
{
    bool removed = false;
    for (GeometryRecord& record : records)
        if (!predicate || predicate(record))
            removed = removeHoles(record) || removed;
    return removed;
}

} // namespace helpers::geometry
