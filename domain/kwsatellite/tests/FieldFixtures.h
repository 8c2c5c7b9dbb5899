/*
 * Supplies latitude/longitude rings and measures them with separate command-line geodesy programs,
 * giving a test reference areas and distances that its own code had no part in. A ring comes
 * either from a vector file through OGR or from a computed square, and can then be wrapped as a
 * polygon geometry or piped as text to a tool. Rings are kept open, without a repeated closing
 * point. Absent data yields an empty list and unusable tool output yields NaN, so a caller has to
 * check for both before comparing numbers.
 */
#pragma once

// Field outlines from the shared fiboa data read with OGR into WGS 84, and the outside tools
// (GeographicLib's Planimeter, PROJ's geod) run on them.
#include "geometryio/Geometry.h"
#include "testing/SharedData.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <ogrsf_frmts.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace satellite_testing {

using Ring = std::vector<corv::coordinates::LatLng>;

inline corv::geometry::Geometry<> polygonOf(const Ring& ring)
{
    corv::geometry::Geometry<> polygon;
    polygon.kind = corv::geometry::POLYGON;
    polygon.parts.push_back({ring, {}});
    return polygon;
}

// The outer rings of the first `limit` polygons of a vector file, in WGS 84.
inline std::vector<Ring> readFieldRings(const std::string& relative, std::size_t limit)
{
    std::vector<Ring> rings;
    const auto path = tillora::testing::sharedData(relative);
    if (!path)
        return rings;
    GDALDataset* data = GDALDataset::FromHandle(GDALOpenEx(path->string().c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY,
                                                           nullptr, nullptr, nullptr));
    if (data == nullptr)
        return rings;
    OGRSpatialReference wgs84;
    wgs84.importFromEPSG(4326);
    // The traditional order puts longitude in x and latitude in y. EPSG:4326 itself is defined
    // latitude first, and without this setting GDAL 3 would follow that, so the ring loop below
    // would store the two swapped.
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRLayer* layer = data->GetLayer(0);
    for (auto& feature : *layer) {
        // The limit counts rings kept, not features read, so skipped features do not use it up.
        if (rings.size() >= limit)
            break;
        OGRGeometry* geometry = feature->GetGeometryRef();
        if (geometry == nullptr)
            continue;
        // The feature owns the geometry it hands out, so the reprojection works on a clone. The
        // polygon pointer below points into this clone, which must live until the ring is copied.
        std::unique_ptr<OGRGeometry> copy(geometry->clone());
        if (copy->transformTo(&wgs84) != OGRERR_NONE)
            continue;
        const OGRPolygon* polygon = nullptr;
        // Flattening the type drops the Z and M variants, so a polygon with heights is accepted
        // too. A multipolygon gives only its first part, and other types leave the pointer null
        // and are skipped.
        if (wkbFlatten(copy->getGeometryType()) == wkbPolygon)
            polygon = copy->toPolygon();
        else if (wkbFlatten(copy->getGeometryType()) == wkbMultiPolygon && copy->toMultiPolygon()->getNumGeometries() > 0)
            polygon = copy->toMultiPolygon()->getGeometryRef(0);
        if (polygon == nullptr || polygon->getExteriorRing() == nullptr)
            continue;
        Ring ring;
        for (const auto& point : *polygon->getExteriorRing())
            ring.push_back({point.getY(), point.getX()});
        // OGR rings normally end with a copy of their first point. Dropping it turns a closed
        // square of five points into four.
        if (ring.size() > 1 && ring.front().latitude == ring.back().latitude &&
            ring.front().longitude == ring.back().longitude)
            ring.pop_back();
        rings.push_back(std::move(ring));
    }
    GDALClose(data);
    return rings;
}

inline bool hasTool(const char* name)
{
    return !QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty();
}

inline QString runTool(const QString& program, const QStringList& arguments, const QString& input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input.toUtf8());
    // Closing the channel sends end of input. A tool that reads to the end would otherwise wait
    // until the 30 second limit.
    process.closeWriteChannel();
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Geodesic area of a ring in square metres by GeographicLib's Planimeter; NaN when it failed.
inline double planimeterArea(const Ring& ring)
{
    QString input;
    for (const auto& p : ring)
        input += QStringLiteral("%1 %2\n").arg(p.latitude, 0, 'f', 12).arg(p.longitude, 0, 'f', 12);
    // Planimeter prints the number of points, the perimeter and the area, so the third field is
    // wanted. The sign of the area depends on the ring's direction, hence the absolute value.
    // Empty output splits into a single field and gives NaN.
    const QStringList fields = runTool(QStringLiteral("Planimeter"), {}, input).simplified().split(' ');
    return fields.size() == 3 ? std::abs(fields[2].toDouble()) : std::nan("");
}

// Ellipsoidal distance in metres between two points by PROJ's geod.
inline double geodDistance(double lat1, double lon1, double lat2, double lon2)
{
    const QString line = QStringLiteral("%1 %2 %3 %4\n").arg(lat1, 0, 'f', 12).arg(lon1, 0, 'f', 12).arg(lat2, 0, 'f', 12).arg(lon2, 0, 'f', 12);
    // With -I geod solves the inverse problem and prints the forward azimuth, the back azimuth and
    // the distance, so the third field is the length in metres.
    const QStringList fields =
        runTool(QStringLiteral("geod"), {"-I", "+ellps=WGS84", "-f", "%.6f"}, line).simplified().split(' ');
    return fields.size() == 3 ? fields[2].toDouble() : std::nan("");
}

// A square of about `area` square metres centred at a latitude (sides measured on the sphere).
inline Ring squareOfArea(double latitude, double area)
{
    // For 10000 square metres at latitude 60 the side is 100 m, dLat is about 0.000898 degrees and
    // dLon, divided by cos 60 = 0.5, about 0.001797. The cosine nears zero at the poles, so the
    // latitude must stay well away from them. The corners run clockwise from the north-west around
    // longitude 10.
    const double side = std::sqrt(area);
    const double dLat = side / 111320.0;
    const double dLon = side / (111320.0 * std::cos(latitude * M_PI / 180.0));
    return {{latitude + dLat / 2, 10.0 - dLon / 2},
            {latitude + dLat / 2, 10.0 + dLon / 2},
            {latitude - dLat / 2, 10.0 + dLon / 2},
            {latitude - dLat / 2, 10.0 - dLon / 2}};
}

} // namespace satellite_testing
