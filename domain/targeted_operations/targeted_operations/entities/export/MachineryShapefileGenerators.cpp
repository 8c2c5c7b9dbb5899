/*
 * Builds the shapefile records of several drone and spot-spraying targets from the zone grid, the
 * field boundary and the obstacles. The DJI, TopXGun and Amazone writers share one path:
 * generate() runs a write method, which collects features, passes them to writeFeatures and
 * returns a success flag that generate() hands to task.finish. The write methods never finish the
 * task themselves. Zones and rates are state of the base class, so extractZones and computeRates
 * have to run before anything that clips zones or looks up a rate. The ABZ writer just replaces
 * the attributes set on each feature.
 */
#include "targeted_operations/entities/export/MachineryShapefileGenerators.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "kwimage/GridDefinition.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"

#include <QGeoPolygon>
#include <QGeoRectangle>

#include <cmath>

namespace tops::entities {
namespace {

using Part = corv::geometry::GeometryPart<corv::coordinates::LatLng>;
using corv::geometry::AttributeValue;

// The part is copied whole, so its holes stay with the polygon.
corv::geometry::Geometry<> polygonOf(const Part& part)
{
    corv::geometry::Geometry<> g;
    g.kind = corv::geometry::POLYGON;
    g.parts.push_back(part);
    return g;
}

// Takes a single ring and adds no holes, so a shape built from an outer ring counts as solid in
// the containment test below.
QGeoPolygon geoPolygon(const std::vector<corv::coordinates::LatLng>& ring)
{
    QGeoPolygon polygon;
    for (const auto& p : ring)
        polygon.addCoordinate(QGeoCoordinate(p.latitude, p.longitude));
    return polygon;
}

} // namespace

// --- DJI ---

void DJIShapefileGenerator::generate(WorkflowTask& task)
{
    // The two shapefile types carry zones with rates; any other type handled by this writer gets
    // the field pieces without rates.
    const int type = data->exportType;
    const bool ok = type == common::DJI_SHAPEFILE || type == common::TALOS_SHAPEFILE ? writeZonePolygons(task)
                                                                                     : writeBoundaryPieces(task);
    task.finish(ok);
}

// The zone value indexes rates directly, because computeRates keeps slot 0 at 0.0 and stores the
// entry with index i in slot i + 1. With 7 entries the list has 8 slots: zone value 3 reads the
// entry with index 2, while the empty-cell value 251 is out of range and gets dose 0.
void DJIShapefileGenerator::setZoneAttributes(Geometry& feature, int zoneValue, int number) const
{
    const double rate = zoneValue >= 0 && zoneValue < static_cast<int>(rates.size()) ? rates[zoneValue] : 0.0;
    // For project Field, the second polygon of zone 3 is named Field_3_2.
    feature.attributes["name"] =
        AttributeValue(QStringLiteral("%1_%2_%3").arg(data->projectName).arg(zoneValue).arg(number).toStdString());
    feature.attributes["height"] = AttributeValue(flightHeight());
    feature.attributes["line_space"] = AttributeValue(sprayWidth());
    feature.attributes["dose_ha"] = AttributeValue(rate);
}

// Boundary pieces carry no dose_ha, so this path needs neither extractZones nor computeRates.
void DJIShapefileGenerator::setBoundaryAttributes(Geometry& feature, int number) const
{
    feature.attributes["name"] = AttributeValue(QStringLiteral("%1_%2").arg(data->projectName).arg(number).toStdString());
    feature.attributes["height"] = AttributeValue(flightHeight());
    feature.attributes["line_space"] = AttributeValue(sprayWidth());
}

bool DJIShapefileGenerator::writeZonePolygons(WorkflowTask& task)
{
    extractZones();
    computeRates();
    float p = 0.1f;
    report(task, p);
    // Must follow extractZones, whose records it cuts in place, and precede the loop, since
    // clipping can split a zone into more parts or leave it with none.
    clipZonesToSprayArea();
    report(task, p = 0.2f);
    std::vector<Geometry> features;
    for (const ZoneGeometryRecord& zone : zones) {
        // Numbering restarts in each zone; the zone value in the name keeps the records of
        // different zones apart.
        int number = 0;
        for (const Part& part : zone.geometry.parts) {
            if (task.isCanceled())
                return false;
            Geometry feature = polygonOf(part);
            setZoneAttributes(feature, zone.zoneValue, ++number);
            features.push_back(std::move(feature));
            // Each zone gets an equal share of 0.725, split over its parts: with 5 zones, a zone
            // of 10 parts advances by 0.0145 per part. A zone without parts never reaches this
            // division, so it cannot divide by zero.
            p += 0.725f / static_cast<float>(zones.size()) / static_cast<float>(zone.geometry.parts.size());
            report(task, p);
        }
    }
    const bool ok = writeFeatures(task, common::prescriptionFolder(paths), common::prescriptionBaseName(paths), features,
                                  5, QStringLiteral("DJIShapefileGenerator"));
    report(task, 1.0f);
    return ok;
}

bool DJIShapefileGenerator::writeBoundaryPieces(WorkflowTask& task)
{
    report(task, 0.0f);
    Geometry boundary;
    boundaryGeometry(boundary);
    std::vector<Geometry> features;
    // Counts across the whole field, not per boundary polygon, so piece names do not repeat.
    int number = 0;
    float p = 0.0f;
    for (const Part& polygon : boundary.parts) {
        if (task.isCanceled())
            return false;
        const QList<Geometry> obstacles = obstaclesNear(polygon);
        // Subtracting can break one polygon into several pieces, each becoming its own record, or
        // leave nothing where obstacles cover it completely.
        const Geometry pieces =
            obstacles.isEmpty() ? polygonOf(polygon) : core::helpers::subtractGeometries(polygonOf(polygon), obstacles);
        for (const Part& piece : pieces.parts) {
            Geometry feature = polygonOf(piece);
            setBoundaryAttributes(feature, ++number);
            features.push_back(std::move(feature));
        }
        p += 1.0f / static_cast<float>(boundary.parts.size());
        report(task, p);
    }
    const bool ok = writeFeatures(task, common::boundaryFolder(paths), common::boundaryBaseName(paths), features, 5,
                                  QStringLiteral("DJIShapefileGenerator"));
    report(task, 1.0f);
    return ok;
}

// Works on freshly extracted, unclipped zones and overwrites the zones member, so a clipped list
// held there before is lost. Clipping first would cut the obstacles out as holes too. Returns true
// at the first uncovered hole.
bool DJIShapefileGenerator::hasHolesOutsideObstacles()
{
    extractZones();
    if (zones.empty())
        return false;
    for (const ZoneGeometryRecord& zone : zones)
        for (const Part& part : zone.geometry.parts)
            for (const auto& hole : part.holes) {
                const QGeoPolygon holePolygon = geoPolygon(hole);
                const QGeoRectangle holeBox = holePolygon.boundingGeoRectangle();
                bool covered = false;
                for (const Geometry& obstacle : data->layer.obstacles) {
                    for (const Part& shape : obstacle.parts) {
                        const QGeoPolygon shapePolygon = geoPolygon(shape.outer);
                        // The box test is a cheap filter before the vertex test. A hole is covered
                        // when all its vertices lie in one and the same obstacle polygon; if some
                        // lie in one obstacle and the rest in another, it counts as uncovered.
                        if (shapePolygon.boundingGeoRectangle().intersects(holeBox) &&
                            perimeterInside(holePolygon, shapePolygon)) {
                            covered = true;
                            break;
                        }
                    }
                    if (covered)
                        break;
                }
                if (!covered)
                    return true;
            }
    return false;
}

// --- TopXGun ---

void TopXGunShapefileGenerator::generate(WorkflowTask& task) { task.finish(writeAreas(task)); }

void TopXGunShapefileGenerator::setAreaAttributes(Geometry& feature, const QString& type) const
{
    feature.attributes["name"] = AttributeValue(data->projectName.toStdString());
    feature.attributes["type"] = AttributeValue(type.toStdString());
    feature.attributes["height"] = AttributeValue(flightHeight());
    feature.attributes["line_space"] = AttributeValue(sprayWidth());
}

bool TopXGunShapefileGenerator::writeAreas(WorkflowTask& task)
{
    report(task, 0.0f);
    extractZeroRateZone();
    // A copy, so that setting attributes and moving the geometry out below leave zeroRateZone
    // intact.
    Geometry noSpray = zeroRateZone.geometry;
    Geometry boundary;
    boundaryGeometry(boundary);
    Geometry obstacles = sprayarea::unitedObstacles(data->layer.obstacles);
    setAreaAttributes(boundary, QStringLiteral("boundary"));
    setAreaAttributes(obstacles, QStringLiteral("obstacle"));
    setAreaAttributes(noSpray, QStringLiteral("no-spray"));
    // Areas without geometry make no record.
    std::vector<Geometry> features;
    // Pointers let the loop move the geometries instead of copying them; the three locals must not
    // be read afterwards. The record order is boundary, obstacle, no-spray.
    for (Geometry* area : {&boundary, &obstacles, &noSpray})
        if (!area->parts.empty())
            features.push_back(std::move(*area));
    const bool ok = writeFeatures(task, common::boundaryFolder(paths), common::boundaryBaseName(paths), features, 5,
                                  QStringLiteral("TopXGunShapefileGenerator"));
    report(task, 1.0f);
    return ok;
}

// --- Amazone ---

int AmazoneShapefileGenerator::sprayRadius(double s)
{
    // A circle of this radius around the centre reaches the cell's corners. A 0.5 m cell has a
    // half diagonal of 35.36 cm and gives 36. The small addend lifts an exact whole number to the
    // next centimetre.
    return static_cast<int>(std::ceil(std::sqrt(2.0 * s * s) * 0.5 * 100.0 + 0.000001));
}

// Counts zoned cells without the ground test of writeSpots, so the count is an upper bound on the
// points written. Exactly pointLimit cells still pass, and a missing image counts as no points.
bool AmazoneShapefileGenerator::tooManyPoints() const
{
    const QImage* image = data->zonesGridImage.get();
    if (!image || image->isNull())
        return false;
    // The zone value is the first byte of a pixel: the step is 1 byte at 8 bits and 4 bytes at 32
    // bits. The minimum of 1 keeps the step from becoming 0 at depths below 8.
    const int bytesPerPixel = std::max(1, image->depth() / 8);
    qint64 count = 0;
    for (int y = 0; y < image->height(); ++y) {
        const uchar* line = image->constScanLine(y);
        for (int x = 0; x < image->width(); ++x) {
            const uchar v = line[x * bytesPerPixel];
            count += v >= 1 && v <= 7;
        }
    }
    return count > pointLimit;
}

bool AmazoneShapefileGenerator::writeSpots(WorkflowTask& task)
{
    const QImage* image = data->zonesGridImage.get();
    if (!image || image->isNull() || !data->gridDefinition)
        return false;
    const int radius = sprayRadius(data->gridDefinition->cellSize());
    const int bytesPerPixel = std::max(1, image->depth() / 8);
    // A zoned cell on the field's edge whose centre lies outside the boundary or on an obstacle
    // gets no spot: its spot would spray off the field or onto the obstacle.
    const sprayarea::SprayGround ground(sprayAreas());
    std::vector<Geometry> spots;
    float p = 0.0f;
    for (int i = 0; i < image->height(); ++i) {
        const uchar* line = image->constScanLine(i);
        for (int j = 0; j < image->width(); ++j) {
            const uchar v = line[j * bytesPerPixel];
            // Zone values are 1 to 7; 0 and the empty-cell value 251 get no spot.
            if (v < 1 || v > 7)
                continue;
            // The mean of two opposite corners is the cell's centre: column 4, row 2 uses grid
            // points (4, 2) and (5, 3), which gives (4.5, 2.5).
            const auto a = data->gridDefinition->pixelToGeoCoordinate(j, i);
            const auto b = data->gridDefinition->pixelToGeoCoordinate(j + 1, i + 1);
            const corv::coordinates::LatLng centre{0.5 * (a.latitude + b.latitude), 0.5 * (a.longitude + b.longitude)};
            if (!ground.contains(centre))
                continue;
            Geometry spot;
            spot.kind = corv::geometry::POINT;
            spot.point = centre;
            spot.attributes["spray_r"] = AttributeValue::fromInteger(radius);
            spots.push_back(std::move(spot));
        }
        p += 0.925f / static_cast<float>(image->height());
        report(task, p);
    }
    const bool ok = writeFeatures(task, common::prescriptionFolder(paths), common::prescriptionBaseName(paths), spots, 6,
                                  QStringLiteral("AmazoneShapefileGenerator"));
    report(task, 1.0f);
    return ok;
}

// Finishing stays out of writeSpots so that a subclass can write the spots, do further work and
// still finish the task once.
void AmazoneShapefileGenerator::generate(WorkflowTask& task) { task.finish(writeSpots(task)); }

// --- ABZ Innovation ---

void ABZInnovationGenerator::setFeatureAttributes(Geometry& feature, int zoneValue)
{
    // A value without a rate slot leaves the feature's attributes untouched, unlike the DJI
    // writer, which records dose 0. Before computeRates has run, rates is empty and every value
    // ends here.
    if (zoneValue < 0 || zoneValue >= static_cast<int>(rates.size()))
        return;
    feature.attributes.insert_or_assign("zone", AttributeValue::fromInteger(zoneValue));
    feature.attributes.insert_or_assign("rate", AttributeValue(rates[static_cast<std::size_t>(zoneValue)]));
    feature.attributes.insert_or_assign("unit", AttributeValue(rateUnitName().toStdString()));
}

} // namespace tops::entities
