/*
 * Writes the zones with their rates, and the field boundary without its obstacles, as polygon
 * shapefiles. generate chooses the files by export type and ends the task; the write methods only
 * return success, so a derived class can call them with its own share of the progress range. Each
 * takes a start and a span, reports progress within them, and returns false on cancellation or a
 * failed write. Zones and rates live in members inherited from the base class and are filled in by
 * writeRateShapefile before features are built.
 */
#include "targeted_operations/entities/export/GenericShapefileGenerator.h"

#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"

#include <QDebug>

#include <cmath>

namespace tops::entities {

namespace {
// The columns of the rate files of this writer and of those built on it, in the order their
// setFeatureAttributes sets them (terminals read the columns by position); a file holds only
// the ones its features carry. The Operations Center's upload names its rate after the unit.
const std::vector<std::string> kRateFields = {"objecttype", "region", "appName", "zone", "rate", "rateInt", "unit",
                                              "l_p_ha", "kg_p_ha", "seeds_p_ha", "gal_p_ac", "lb_p_ac", "seeds_p_ac"};
} // namespace

void GenericShapefileGenerator::generate(WorkflowTask& task)
{
    bool ok = false;
    // For GENERIC_GEOTIFF only the boundary is written here, over the full progress range.
    // Otherwise each file gets half, and the boundary is skipped if the rate file failed or the
    // task was cancelled.
    if (data->exportType == common::GENERIC_GEOTIFF)
        ok = writeBoundaryShapefile(task, 0.0f, 1.0f);
    else
        ok = writeRateShapefile(task, 0.0f, 0.5f) && writeBoundaryShapefile(task, 0.5f, 0.5f);
    task.finish(ok);
}

// Virtual, so a derived writer can set other columns. Names that need a fixed position have to be
// in kRateFields as well.
void GenericShapefileGenerator::setFeatureAttributes(Geometry& feature, int zoneValue)
{
    // The zone value is the index into rates; a value outside the list gets rate 0.
    const double rate = zoneValue >= 0 && zoneValue < static_cast<int>(rates.size()) ? rates[zoneValue] : 0.0;
    using corv::geometry::AttributeValue;
    feature.attributes.insert_or_assign("appName", AttributeValue(data->projectName.toStdString()));
    feature.attributes.insert_or_assign("zone", AttributeValue::fromInteger(zoneValue));
    feature.attributes.insert_or_assign("rate", AttributeValue(rate));
    // std::round takes halves away from zero, so 12.5 is stored as 13 while "rate" keeps 12.5.
    feature.attributes.insert_or_assign("rateInt", AttributeValue::fromInteger(static_cast<std::int32_t>(std::round(rate))));
    feature.attributes.insert_or_assign("unit", AttributeValue(rateUnitName().toStdString()));
}

bool GenericShapefileGenerator::writeRateShapefile(WorkflowTask& task, float start, float span)
{
    extractZones();
    computeRates();
    float p = start + 0.1f * span;
    report(task, p);
    // Added after computeRates but before clipping, so the zero-rate zone is cut to the spray area
    // like the others.
    if (data->addZeroRateZone) {
        extractZeroRateZone();
        zones.push_back(zeroRateZone);
    }
    clipZonesToSprayArea();
    p += 0.1f * span;
    report(task, p);
    // The steps before the loop take 20% of the span, the zones share 72.5% and the write takes
    // 7.5%. With a span of 0.5 and four zones, each zone adds 0.090625. Without zones the division
    // is skipped and an empty file is still requested.
    const float d = zones.empty() ? 0.0f : (span - 0.275f * span) / static_cast<float>(zones.size());
    std::vector<Geometry> features;
    features.reserve(zones.size());
    for (const ZoneGeometryRecord& zone : zones) {
        // Cancellation is checked before anything is written, so stopping here leaves no rate file
        // behind.
        if (task.isCanceled())
            return false;
        Geometry feature = zone.geometry;
        setFeatureAttributes(feature, zone.zoneValue);
        features.push_back(std::move(feature));
        p += d;
        report(task, p);
    }
    const bool ok = writeShapefile(task, common::prescriptionFolder(paths), common::prescriptionBaseName(paths), features);
    report(task, p + 0.075f * span);
    return ok;
}

bool GenericShapefileGenerator::writeBoundaryShapefile(WorkflowTask& task, float start, float span)
{
    float p = start;
    report(task, p);
    Geometry boundary;
    boundaryGeometry(boundary);
    // The polygons share 92.5% of the span and the write takes the rest; a boundary without parts
    // skips the division.
    const float d = boundary.parts.empty() ? 0.0f
                                           : (span - 0.075f * span) / static_cast<float>(boundary.parts.size());
    QList<Geometry> obstacles;
    for (const auto& polygon : boundary.parts) {
        if (task.isCanceled())
            return false;
        obstacles.append(obstaclesNear(polygon));
        p += d;
        report(task, p);
    }
    Geometry field = obstacles.isEmpty() ? boundary : core::helpers::subtractGeometries(boundary, obstacles);
    // Set on the result of the subtraction, which is the geometry that gets written.
    field.attributes["name"] = corv::geometry::AttributeValue(data->projectName.toStdString());
    const bool ok = writeShapefile(task, common::boundaryFolder(paths), common::boundaryBaseName(paths), {field});
    report(task, p + 0.075f * span);
    return ok;
}

bool GenericShapefileGenerator::writeShapefile(WorkflowTask& task, const QString& folder, const QString& name,
                                               const std::vector<Geometry>& features)
{
    return writeFeatures(task, folder, name, features, 5, QStringLiteral("GenericShapefileGenerator"), kRateFields);
}

// The rate file is the only output, so it takes the whole progress range.
void JohnDeereShapefileGenerator::generate(WorkflowTask& task) { task.finish(writeRateShapefile(task, 0.0f, 1.0f)); }

} // namespace tops::entities
