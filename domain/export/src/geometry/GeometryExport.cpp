/*
 * Chooses a file writer for a group of geometries by format, and separately turns field boundaries
 * and obstacles into attributed features. For the second task, shapes are converted to Boost
 * polygons, with longitude as x and latitude as y, to validate and compare them. Each boundary is
 * copied, merged with the obstacles and then given its attributes, so the input groups stay
 * unchanged.
 */
#include "export/geometry/GeometryExport.h"

#include "core/VectorFiles.h"
#include "export/utils/ExportHelpers.h"
#include "utils/Log.h"

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace exportUI::utils {

using application::exports::GeometryFormat;

FileExtensionHelper::Extension geometryFormatToExtension(GeometryFormat format, bool zipped)
{
    switch (format) {
    case GeometryFormat::SHAPEFILE:
        // A shapefile is a set of files, so it has one extension only when zipped; the other
        // formats ignore the flag.
        return zipped ? FileExtensionHelper::Extension::ZIP : FileExtensionHelper::Extension::INVALID;
    case GeometryFormat::GEOJSON:
        return FileExtensionHelper::Extension::GEOJSON;
    case GeometryFormat::KML:
        return FileExtensionHelper::Extension::KML;
    }
    return FileExtensionHelper::Extension::ZIP;
}

QString directoryOfFile(const QString& filePath)
{
    // Works on the text of the path, so the file need not exist; a bare file name gives ".".
    return QFileInfo(filePath).dir().path();
}

GeometryController::GeometryController(QObject* parent)
    : QObject(parent)
{
}

FileOperationResult GeometryController::exportGeometries(const corv::geometry::GeometryGroup<>& geometries,
                                                   const QString& filePath, GeometryFormat format)
{
    switch (format) {
    case GeometryFormat::SHAPEFILE:
        return exportShapefile(filePath, geometries);
    case GeometryFormat::GEOJSON:
        return fileService::writeGeoJson(filePath, geometries);
    case GeometryFormat::KML:
        return fileService::writeKml(filePath, geometries);
    }
    // Reached only by a value outside the enumerators, which the switch doesn't catch.
    return ResultWrapper::withResult(application::Result::FAILED);
}

} // namespace exportUI::utils

namespace exportGeometry {

namespace {

namespace bg = boost::geometry;
using Point = bg::model::d2::point_xy<double>;
using Polygon = bg::model::polygon<Point>;
using Ring = std::vector<corv::coordinates::LatLng>;

Polygon::ring_type toRing(const Ring& ring)
{
    Polygon::ring_type out;
    for (const auto& c : ring)
        out.push_back(Point(c.longitude, c.latitude));
    return out;
}

Ring fromRing(const Polygon::ring_type& ring)
{
    Ring out;
    out.reserve(ring.size());
    // Swaps the axes back: y is the latitude.
    for (const auto& p : ring)
        out.push_back({p.y(), p.x()});
    return out;
}

bool toPolygon(const corv::geometry::GeometryPart<corv::coordinates::LatLng>& part, bool withHoles, Polygon& out)
{
    out = Polygon();
    if (part.outer.size() < 3)
        return false;
    out.outer() = toRing(part.outer);
    // A hole with fewer than three points is dropped, while an outer ring that short fails the
    // whole part.
    if (withHoles)
        for (const auto& hole : part.holes)
            if (hole.size() >= 3)
                out.inners().push_back(toRing(hole));
    // correct() closes the rings and sets their direction, which the signed area depends on.
    // Points in one line, such as (0, 0), (1, 1), (2, 2), have an area of zero and are refused.
    bg::correct(out);
    return bg::area(out) != 0.0;
}

// The ring in the program's hole orientation (counter-clockwise on a north-up map).
Ring asHole(const Ring& outer)
{
    Polygon p;
    p.outer() = toRing(outer);
    bg::correct(p); // clockwise, closed
    Polygon::ring_type ring = p.outer();
    std::reverse(ring.begin(), ring.end());
    return fromRing(ring);
}

} // namespace

bool addObstaclesAsJDInteriorShape(
    corv::geometry::Geometry<>& boundary,
    const std::vector<corv::geometry::GeometryPart<corv::coordinates::LatLng>>& obstacles)
{
    if (obstacles.empty())
        return true;
    // Everything is converted before the boundary is touched, so a false return leaves it as it
    // was.
    std::vector<Polygon> obstaclePolygons(obstacles.size());
    for (size_t i = 0; i < obstacles.size(); ++i)
        if (!toPolygon(obstacles[i], false, obstaclePolygons[i]))
            return false;
    std::vector<Polygon> parts(boundary.parts.size());
    for (size_t i = 0; i < boundary.parts.size(); ++i)
        if (!toPolygon(boundary.parts[i], true, parts[i]))
            return false;

    std::vector<bool> used(obstacles.size(), false);
    // Touching counts as not disjoint, and an obstacle that meets several parts becomes a hole in
    // each. The tests use the polygons converted above, so holes added here don't affect later
    // obstacles.
    for (size_t p = 0; p < parts.size(); ++p)
        for (size_t o = 0; o < obstaclePolygons.size(); ++o)
            if (!bg::disjoint(parts[p], obstaclePolygons[o])) {
                boundary.parts[p].holes.push_back(asHole(obstacles[o].outer));
                used[o] = true;
            }
    // An obstacle that meets no part becomes a part of its own, without its holes. This includes
    // one lying wholly inside an existing hole.
    for (size_t o = 0; o < obstacles.size(); ++o)
        if (!used[o])
            boundary.parts.push_back(corv::geometry::GeometryPart<corv::coordinates::LatLng>{obstacles[o].outer, {}});
    // One part and one obstacle outside it make two parts, hence MULTIPOLYGON.
    boundary.kind = boundary.parts.size() == 1 ? corv::geometry::GeometryKind::POLYGON
                                               : corv::geometry::GeometryKind::MULTIPOLYGON;
    return true;
}

void setJohnDeereAttributes(corv::geometry::Geometry<>& boundary, const QString& clientName, const QString& farmName,
                            const QString& fieldName)
{
    using corv::geometry::AttributeValue;
    // Earlier attributes are removed so that just these four remain. The keys keep to ten
    // characters, the limit for field names in a shapefile's table.
    boundary.attributes.clear();
    boundary.attributes["CLIENT_NAM"] = AttributeValue(clientName.toStdString());
    boundary.attributes["FARM_NAME"] = AttributeValue(farmName.toStdString());
    boundary.attributes["FIELD_NAME"] = AttributeValue(fieldName.toStdString());
    boundary.attributes["POLYGONTYP"] = AttributeValue("0");
}

corv::geometry::GeometryGroup<> johnDeereFeatures(const corv::geometry::GeometryGroup<>& boundaries,
                                                  const corv::geometry::GeometryGroup<>& obstacles,
                                                  const QString& clientName, const QString& farmName,
                                                  const QString& fieldName)
{
    std::vector<corv::geometry::GeometryPart<corv::coordinates::LatLng>> obstacleParts;
    // Only the two polygon kinds count as obstacles; their parts are pooled into one list that is
    // tested against each boundary.
    for (const auto& obstacle : obstacles)
        if (obstacle.kind == corv::geometry::GeometryKind::POLYGON ||
            obstacle.kind == corv::geometry::GeometryKind::MULTIPOLYGON)
            obstacleParts.insert(obstacleParts.end(), obstacle.parts.begin(), obstacle.parts.end());
    corv::geometry::GeometryGroup<> features;
    for (const auto& boundary : boundaries) {
        if (boundary.parts.empty())
            continue;
        corv::geometry::Geometry<> feature;
        feature.kind = boundary.kind;
        feature.parts = boundary.parts;
        // On failure the feature still holds the plain copied parts, and it goes into the result
        // without any obstacle.
        if (!addObstaclesAsJDInteriorShape(feature, obstacleParts))
            CORV_LOG(corv::log::Error) << "ExportBoundariesController: Something went wrong when converting selected obstacle CORV "
                                          "polygons to boost polygons. Cannot continue addObstaclesAsJDInteriorShape.";
        setJohnDeereAttributes(feature, clientName, farmName, fieldName);
        features.push_back(std::move(feature));
    }
    return features;
}

} // namespace exportGeometry
