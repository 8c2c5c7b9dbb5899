/*
 * Exports a prescription for several kinds of sprayer: a zipped spot folder, a GeoJSON file, KML
 * field documents and a JSON rate grid. The GeoJSON and KML generators share one pattern: collect
 * boundary, no-spray areas and united obstacles, tag them with text attributes, then write them as
 * a feature list. For KML, holes in the boundary are first turned into areas of their own. The
 * rate grid is written after its KML and reads zone codes from the zone image. A generate method
 * ends each of its paths by finishing the task with the outcome.
 */
#include "targeted_operations/entities/export/KmlAndSpotGenerators.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "core/FileService.h"
#include "core/VectorFiles.h"
#include "kwimage/GridDefinition.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "utils/Archive.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QGeoRectangle>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace tops::entities {
namespace {

using Part = corv::geometry::GeometryPart<corv::coordinates::LatLng>;

// The cell side, in metres, that the drones' rate grid file states.
constexpr double kGridCellSize = 5.0;

corv::geometry::Geometry<> polygonOfRing(std::vector<corv::coordinates::LatLng> ring)
{
    corv::geometry::Geometry<> g;
    g.kind = corv::geometry::POLYGON;
    g.parts.push_back(Part{std::move(ring), {}});
    return g;
}

// Attributes depend on the case: an empty target takes over the other geometry and ends up with
// none, while a filled target keeps its own. Text attributes are therefore set after the last
// union.
void uniteInto(corv::geometry::Geometry<>& target, const corv::geometry::Geometry<>& other)
{
    if (target.parts.empty()) {
        target = other;
        target.attributes.clear();
        return;
    }
    // Kept aside and put back, so the target's attributes do not depend on what the union does to
    // them.
    auto attributes = target.attributes;
    core::helpers::uniteGeometries(target, {other});
    target.attributes = attributes;
}

bool sameCoordinate(double a, double b)
{
    // Allows one double rounding step, scaled by the larger value but never below that of 1.0. For
    // coordinates near 50 the tolerance is about 1.1e-14.
    return std::abs(a - b) <= 2.220446049250313e-16 * std::max({1.0, std::abs(a), std::abs(b)});
}

// Moves every hole of the geometry into `target` (as a polygon of the reversed ring) and leaves
// outer rings only.
void moveHolesInto(corv::geometry::Geometry<>& geometry, corv::geometry::Geometry<>& target)
{
    // A hole A, B, C becomes an outer ring C, B, A, because holes and outer rings conventionally
    // run in opposite directions. The holes are copied out before they are cleared, and
    // overlapping ones merge in the union.
    for (Part& part : geometry.parts) {
        for (const auto& hole : part.holes)
            uniteInto(target, polygonOfRing(std::vector<corv::coordinates::LatLng>(hole.rbegin(), hole.rend())));
        part.holes.clear();
    }
}

// One polygon: polygon; more: multipolygon; none: left as it is.
void setKindFromParts(corv::geometry::Geometry<>& geometry)
{
    // Called after steps that can change the number of parts: two overlapping obstacles unite into
    // one part, which has to be marked as a polygon.
    if (!geometry.parts.empty())
        geometry.kind = geometry.parts.size() == 1 ? corv::geometry::POLYGON : corv::geometry::MULTIPOLYGON;
}

// The four text attributes of a field document placemark.
void setPlacemark(corv::geometry::Geometry<>& feature, const QString& projectName, const char* description,
                  const char* visualType, const char* type)
{
    // The boundary and the no-spray areas share the visual type "BOUNDARY", so the type and
    // description attributes are what tell them apart.
    EAVisionGenerator::setTextAttribute(feature, "name", projectName.toUtf8());
    EAVisionGenerator::setTextAttribute(feature, "description", description);
    EAVisionGenerator::setTextAttribute(feature, "visualType", visualType);
    EAVisionGenerator::setTextAttribute(feature, "type", type);
}

} // namespace

// --- Horsch ---

void HorschSpotSprayGenerator::generate(WorkflowTask& task)
{
    if (!writeSpots(task)) {
        task.finish(false);
        return;
    }
    const QString folder = common::prescriptionFolder(paths);
    const QString zip = common::horschZipPath(paths);
    const bool zipped = corv::utils::zipDirectory(folder.toStdString(), zip.toStdString());
    // The folder is removed only when the archive was written; after a failed zip the unpacked
    // files remain.
    if (zipped)
        QDir(folder).removeRecursively();
    report(task, 1.0f);
    task.finish(zipped);
}

// --- Hylio ---

void HylioBoundaryGenerator::appendSinglePolygons(std::vector<Geometry>& features, const Geometry& geometry,
                                                  bool keepHoles)
{
    // Makes one feature per part, each with a copy of the geometry's attributes, so these have to
    // be set before the call. A geometry without parts adds nothing. Without keepHoles, a feature
    // covers all that its outer ring encloses.
    for (const Part& part : geometry.parts) {
        Geometry feature;
        feature.kind = corv::geometry::POLYGON;
        feature.parts.push_back(Part{part.outer, keepHoles ? part.holes : std::vector<std::vector<corv::coordinates::LatLng>>{}});
        feature.attributes = geometry.attributes;
        features.push_back(std::move(feature));
    }
}

void HylioBoundaryGenerator::generate(WorkflowTask& task)
{
    report(task, 0.0f);
    // Has to run first, since zeroRateZone is read on the next line.
    extractZeroRateZone();
    Geometry noSpray = zeroRateZone.geometry;
    Geometry boundary;
    boundaryGeometry(boundary);
    Geometry obstacles = sprayarea::unitedObstacles(data->layer.obstacles);
    boundary.attributes["type"] = corv::geometry::AttributeValue("Area");
    boundary.attributes["name"] = corv::geometry::AttributeValue(data->projectName.toStdString());
    obstacles.attributes["type"] = corv::geometry::AttributeValue("Obstacle");
    noSpray.attributes["type"] = corv::geometry::AttributeValue("NoSprayZone");
    std::vector<Geometry> features;
    // A boundary of three parts gives three "Area" features that carry the same project name.
    appendSinglePolygons(features, boundary, true);
    appendSinglePolygons(features, obstacles, true);
    appendSinglePolygons(features, noSpray, false);
    report(task, 1.0f);
    const QString path = common::hylioGeoJsonPath(paths, {});
    const bool ok = fileService::writeGeoJson(path, features, {}) == application::Result::SUCCESS;
    task.finish(ok);
}

// --- EAVision ---

void EAVisionGenerator::setTextAttribute(Geometry& feature, const QByteArray& name, const QByteArray& value)
{
    // Replaces an attribute of the same name if there is one.
    feature.attributes[name.toStdString()] = corv::geometry::AttributeValue(value.toStdString());
}

// Logs a failure and tells the user, but leaves finishing the task to generate.
bool EAVisionGenerator::writeKml(WorkflowTask& task, const QString& path, const std::vector<Geometry>& features)
{
    if (fileService::writeKml(path, features) == application::Result::SUCCESS)
        return true;
    CORV_LOG(corv::log::Error) << ("EAVisionGenerator: Failed to write kml file " + path).toStdString();
    task.messages().append(fileService::errorMessage(fileService::FileErrorKind::WRITE_FILE, path));
    return false;
}

void EAVisionGenerator::generate(WorkflowTask& task)
{
    extractZeroRateZone();
    // Clipping is given its input through the zones member, so the zero-rate zone is put there
    // alone and read back after the clip.
    zones = {zeroRateZone};
    clipZonesToSprayArea();
    Geometry noSpray = zones.front().geometry;
    report(task, 0.1f);
    Geometry obstacles = sprayarea::unitedObstacles(data->layer.obstacles);
    report(task, 0.3417f);
    // An operation with no boundary is refused here as well, which also keeps front() below from
    // reading an empty list.
    if (data->layer.boundaries.size() != 1) {
        CORV_LOG(corv::log::Error) << "EAVisionGenerator: This export does not suported more than 1 boundary.";
        task.finish(false);
        return;
    }
    // A copy, so clearing the attributes and moving the holes leaves the layer's own boundary as
    // it was.
    Geometry boundary = data->layer.boundaries.front();
    boundary.attributes.clear();
    // The holes join the zero-rate areas before the placemark texts are set, because a union into
    // an empty geometry ends without attributes.
    moveHolesInto(boundary, noSpray);
    report(task, 0.5833f);
    report(task, 0.6833f);
    std::vector<Geometry> features;
    setPlacemark(boundary, data->projectName, "Boundaries", "BOUNDARY", "boundary");
    // The geometry is moved into the list, so nothing may read it afterwards. All three features
    // are added even when the no-spray areas or obstacles are empty.
    features.push_back(std::move(boundary));
    setPlacemark(noSpray, data->projectName, "No-Spray Areas", "BOUNDARY", "nospray");
    features.push_back(std::move(noSpray));
    report(task, 0.925f);
    setKindFromParts(obstacles);
    setPlacemark(obstacles, data->projectName, "Obstacles", "OBSTACLE", "obstacle");
    features.push_back(std::move(obstacles));
    const bool ok = writeKml(task, common::boundaryKmlPath(paths), features);
    report(task, 1.0f);
    task.finish(ok);
}

// --- XAG ---

std::vector<ZoneGeometryRecord> XAGKmlGenerator::zoneGeometries()
{
    // Extracted anew on each call, because generate leaves only the zero-rate zone in the zones
    // member.
    extractZones();
    return zones;
}

void XAGKmlGenerator::generate(WorkflowTask& task)
{
    const bool json = data->exportType == common::XAG_JSON;
    // Without a boundary the document would hold no field for the drone and still be reported as
    // written: the export fails instead.
    if (data->layer.boundaries.isEmpty()) {
        CORV_LOG(corv::log::Error) << "XAGKmlGenerator: the operation has no boundary";
        task.messages().append(
            QCoreApplication::translate("tops::entities::TOpsExportBase", "This export needs a field boundary."));
        task.finish(false);
        return;
    }
    extractZeroRateZone();
    zones = {zeroRateZone};
    // In a JSON export the no-spray feature starts empty, since the zones go to the grid file with
    // their rates. Boundary holes can still be added to it below.
    Geometry noSpray = json ? Geometry() : zeroRateZone.geometry;
    report(task, 0.1f);
    Geometry obstacles = sprayarea::unitedObstacles(data->layer.obstacles);
    report(task, 0.3417f);
    Geometry boundary;
    boundaryGeometry(boundary);
    // A setting decides whether boundary holes are exported as no-spray areas or as obstacles. In
    // either case the boundary keeps only outer rings, and a hole that overlaps an area already
    // there merges with it.
    moveHolesInto(boundary, data->holesAsNoSprayAreas ? noSpray : obstacles);
    report(task, 0.5833f);
    report(task, 0.6833f);
    setKindFromParts(boundary);
    std::vector<Geometry> features;
    setPlacemark(boundary, data->projectName, "Boundaries", "BOUNDARY", "boundary");
    features.push_back(std::move(boundary));
    setPlacemark(noSpray, data->projectName, "No-Spray Areas", "BOUNDARY", "nospray");
    features.push_back(std::move(noSpray));
    report(task, 0.925f);
    setKindFromParts(obstacles);
    setPlacemark(obstacles, data->projectName, "Obstacles", "OBSTACLE", "obstacle");
    features.push_back(std::move(obstacles));
    bool ok = writeKml(task, common::boundaryKmlPath(paths), features);
    // The grid is what a JSON export delivers: a failed grid write left as a finished export would
    // be a failure reported as success.
    if (ok && json)
        ok = writePrescriptionGrid(task, common::xagJsonPath(paths));
    report(task, 1.0f);
    task.finish(ok);
}

bool XAGKmlGenerator::writeKml(WorkflowTask& task, const QString& path, const std::vector<Geometry>& features)
{
    if (fileService::writeKml(path, features) == application::Result::SUCCESS)
        return true;
    CORV_LOG(corv::log::Error) << ("XAGKmlGenerator: Failed to write kml file " + path).toStdString();
    task.messages().append(fileService::errorMessage(fileService::FileErrorKind::WRITE_FILE, path));
    return false;
}

// Writes the block of grid cells that covers the boundary's bounding box, with one zone level per
// cell and a table that gives each level its dosage. It needs the zone image and its grid
// definition; if either is missing, the export fails as a write error.
bool XAGKmlGenerator::writePrescriptionGrid(WorkflowTask& task, const QString& path)
{
    auto fail = [&](const QString& log) {
        CORV_LOG(corv::log::Error) << ("XAGKmlGenerator: " + log).toStdString();
        task.messages().append(fileService::errorMessage(fileService::FileErrorKind::WRITE_FILE, path));
        return false;
    };
    const QImage* image = data->zonesGridImage.get();
    if (!data->gridDefinition || !image || image->isNull() || data->layer.boundaries.isEmpty())
        return fail(QStringLiteral("Failed to write json file ") + path);
    // Decides both the dosage factor and the work type below, so the two always describe the same
    // kind of product.
    const bool volume = data->layer.unit == tops::common::PrescriptionUnit::VOLUME;
    // The file states north-up cells of 5 m: zones of another grid (another cell size, a rotation)
    // written as they are would put every rate in the wrong place, so they are read onto such a
    // grid over the same raster, each cell taking the zone under its centre.
    const corv::image::GridDefinition& zonesGrid = *data->gridDefinition;
    std::unique_ptr<corv::image::GridDefinition> northUp;
    if ((zonesGrid.cellSize() != kGridCellSize || zonesGrid.rotationInRad() != 0.0 || zonesGrid.xOffsetInMeters() != 0.0
         || zonesGrid.yOffsetInMeters() != 0.0)
        && data->layer.raster)
        northUp = std::make_unique<corv::image::GridDefinition>(*data->layer.raster, kGridCellSize);
    // From here on, block limits, corners and cell centres are all taken from this one grid, while
    // zonesGrid serves only to find pixels in the image. northUp stays alive to the end of the
    // method, so the reference remains valid.
    const corv::image::GridDefinition& fileGrid = northUp ? *northUp : zonesGrid;
    // The grid is square: this one count limits the rows and the columns alike.
    const int n = fileGrid.numberOfCells();

    QGeoRectangle box;
    for (const Geometry& item : data->layer.boundaries)
        for (const Part& part : item.parts)
            for (const auto& p : part.outer)
                ::helpers::coordinates::extendBoundingRectangle(box, QGeoCoordinate(p.latitude, p.longitude));
    // Pixel rows grow southwards, so the top right corner supplies the last column and the first
    // row, and the bottom left corner the first column and the last row.
    const auto [colTR, rowTR] = fileGrid.geoCoordinateToPixel({box.topRight().latitude(), box.topRight().longitude()});
    const auto [colBL, rowBL] =
        fileGrid.geoCoordinateToPixel({box.bottomLeft().latitude(), box.bottomLeft().longitude()});
    // The start is rounded down and the end up, so cells cut by the box are included, and the ends
    // are exclusive. Columns from 12.3 to 40.2 become 12 to 41, which is 29 columns. The limits
    // keep the block inside the grid.
    const int colEnd = std::min(n, static_cast<int>(std::ceil(colTR)));
    const int rowStart = std::max(0, static_cast<int>(std::floor(rowTR)));
    const int colStart = std::max(0, static_cast<int>(std::floor(colBL)));
    const int rowEnd = std::min(n, static_cast<int>(std::ceil(rowBL)));
    // The south-west and north-east corners of the block, taken after rounding and limiting so
    // that they match the written rows and columns. The corners of the box itself could be off by
    // part of a cell.
    const auto origin = fileGrid.pixelToGeoCoordinate(colStart, rowEnd);
    const auto originEnd = fileGrid.pixelToGeoCoordinate(colEnd, rowStart);

    QJsonArray levels;
    // The level is the zone index plus one, the same value the image stores for that zone. A
    // volume rate of 0.002 becomes a dosage of 2000; with the other units a rate of 0.02 becomes
    // 20.
    for (const PrescriptionRateEntry& entry : data->layer.rates)
        levels.append(QJsonObject{{"dosage", entry.rate * (volume ? 1000000.0 : 1000.0)}, {"level", entry.index + 1}});
    QJsonArray weights;
    const int bytesPerPixel = std::max(1, image->depth() / 8);
    const auto zoneAt = [&](int column, int row) {
        // A position outside the image counts as level 0, so callers may pass any column or row.
        if (column < 0 || row < 0 || column >= image->width() || row >= image->height())
            return 0;
        return static_cast<int>(image->constScanLine(row)[column * bytesPerPixel]);
    };
    // A cell centred outside the field or on an obstacle is not treated, whatever its zone: the
    // block's border cells would otherwise have the drone spray past the boundary or onto an obstacle.
    const sprayarea::SprayGround ground(sprayAreas());
    // Cells are appended row by row from the north, and west to east within a row. The list
    // therefore holds rows x columns values, and a reader needs those counts to split it again.
    for (int i = rowStart; i < rowEnd; ++i) {
        for (int j = colStart; j < colEnd; ++j) {
            const auto centre = fileGrid.pixelToGeoCoordinate(j + 0.5, i + 0.5);
            int v = 0;
            // With a separate north-up grid, the cell centre is converted to a pixel of the zones
            // grid. Floor sends -0.4 to -1, which zoneAt reads as level 0, where a plain cast
            // would hit pixel 0. Without one, cell and pixel indexes are the same.
            if (ground.contains(centre) && northUp) {
                const auto [col, row] = zonesGrid.geoCoordinateToPixel(centre);
                v = zoneAt(static_cast<int>(std::floor(col)), static_cast<int>(std::floor(row)));
            } else if (ground.contains(centre)) {
                v = zoneAt(j, i);
            }
            // The written levels stay within 0 to 7; a higher value becomes 0, the same as an
            // untreated cell.
            weights.append(v <= 7 ? v : 0);
        }
    }
    // The counts are held at 0 or more, because a box that misses the grid can leave an end below
    // its start; the loops above then add no cells. The guid is new on each write, so two exports
    // of one layer differ in it.
    QJsonObject grid{
        {"borderWKT", boundaryWkt()},
        {"cellSize", static_cast<int>(kGridCellSize)},
        {"columns", static_cast<double>(std::max(0, colEnd - colStart))},
        {"dataType", 3},
        {"dataTypeLevel", levels},
        {"guid", QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {"name", data->layer.name},
        {"originEndLat", originEnd.latitude},
        {"originEndLng", originEnd.longitude},
        {"originLat", origin.latitude},
        {"originLng", origin.longitude},
        {"rotation", 0},
        {"rows", static_cast<double>(std::max(0, rowEnd - rowStart))},
        {"source", "Kwarel"},
        {"version", 1},
        {"weightData", weights},
        {"workType", volume ? 1 : 2},
    };
    if (fileService::writeJsonFile(path, QJsonDocument(grid)) != application::Result::SUCCESS)
        return fail(QStringLiteral("Failed to write json file ") + path);
    return true;
}

QString XAGKmlGenerator::boundaryWkt() const
{
    Geometry united;
    if (!data->layer.boundaries.isEmpty())
        core::helpers::uniteGeometries(united, data->layer.boundaries);
    // One polygon is all this text can hold. Separate boundaries that do not merge, or no boundary
    // at all, give an empty text and a log entry, and the grid is still written. Holes are left
    // out, since only the outer ring is used.
    if (united.parts.size() != 1) {
        CORV_LOG(corv::log::Error) << "XAGKmlGenerator: Failed to export WKT boundary";
        return {};
    }
    std::vector<corv::coordinates::LatLng> ring = united.parts.front().outer;
    if (ring.empty())
        return QStringLiteral("POLYGON()");
    // A WKT ring has to end on its first point. A, B, C becomes A, B, C, A, while a ring that is
    // already closed gets no second copy.
    if (ring.size() >= 2 && !(sameCoordinate(ring.front().latitude, ring.back().latitude) &&
                              sameCoordinate(ring.front().longitude, ring.back().longitude)))
        ring.push_back(ring.front());
    QStringList points;
    // WKT puts x before y, so longitude comes first: latitude 48.25 and longitude 10.5 give "10.5
    // 48.25".
    for (const auto& p : ring)
        points << QString::number(p.longitude, 'g', 13) + QLatin1Char(' ') + QString::number(p.latitude, 'g', 13);
    return QStringLiteral("POLYGON((") + points.join(QLatin1Char(',')) + QStringLiteral("))");
}

} // namespace tops::entities
