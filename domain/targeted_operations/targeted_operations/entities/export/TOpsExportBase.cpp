#include "targeted_operations/entities/export/TOpsExportBase.h"

#include "core/FileService.h"
#include "core/VectorFiles.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "targeted_operations/entities/export/SprayArea.h"
#include "targeted_operations/helpers/Utils.h"
#include "utils/Log.h"

#include <QDebug>
#include <QGeoRectangle>

#include <algorithm>
#include <cmath>

namespace tops::entities {

using sprayarea::Part;

TOpsExportBase::TOpsExportBase(TOpsExportData* data)
    : data(data), paths{data->exportType, {}, data->projectName, data->layer.name}
{
}

TOpsExportBase::~TOpsExportBase() = default;

void TOpsExportBase::extractZones()
{
    tops::helpers::ZoneGeometryExtractor extractor(data->zonesGridImage, data->gridDefinition, zoneCount(), false);
    extractor.extractAll();
    zones = extractor.records();
}

void TOpsExportBase::extractZeroRateZone()
{
    tops::helpers::ZoneGeometryExtractor extractor(data->zonesGridImage, data->gridDefinition, 0, false);
    zeroRateZone = extractor.extractDefault();
}

void TOpsExportBase::computeRates()
{
    const auto& entries = data->layer.rates;
    const int n = static_cast<int>(entries.size());
    rates.assign(static_cast<std::size_t>(n) + 1, 0.0);
    const bool metricAlways = data->exportType >= common::DJI_SHAPEFILE && data->exportType <= common::TALOS_GEOTIFF;
    for (const PrescriptionRateEntry& entry : entries) {
        // An entry outside the zone list has no grid value to carry it (and would be written past
        // the end of the rate list).
        if (entry.index < 0 || entry.index >= n)
            continue;
        const double value = metricAlways ? utils::metricRatePerHectare(data->layer.unit, entry.rate, 2)
                                          : utils::ratePerArea(data->layer.unit, entry.rate, 2);
        rates[static_cast<std::size_t>(entry.index) + 1] = value;
    }
}

QString TOpsExportBase::rateUnitName() const { return utils::unitPerAreaCode(data->layer.unit); }

void TOpsExportBase::boundaryGeometry(Geometry& out) const { out = sprayarea::boundaryArea(data->layer.boundaries); }

QList<TOpsExportBase::Geometry> TOpsExportBase::obstaclesNear(const sprayarea::Part& polygon) const
{
    return sprayarea::obstaclesNear(data->layer.obstacles, polygon);
}

QList<TOpsExportBase::Geometry> TOpsExportBase::sprayAreas() const
{
    return sprayarea::sprayAreas(data->layer.boundaries, data->layer.obstacles);
}

TOpsExportBase::Geometry TOpsExportBase::unitedObstacles() const
{
    Geometry obstacles;
    if (!data->layer.obstacles.isEmpty())
        core::helpers::uniteGeometries(obstacles, data->layer.obstacles);
    return obstacles;
}

void TOpsExportBase::clipZonesTo(const QList<Geometry>& areas) { sprayarea::clipZonesTo(zones, areas); }

void TOpsExportBase::clipZonesToSprayArea() { clipZonesTo(sprayAreas()); }

bool TOpsExportBase::perimeterInside(const QGeoPolygon& polygon, const QGeoShape& shape)
{
    const QList<QGeoCoordinate> perimeter = polygon.perimeter();
    return std::all_of(perimeter.begin(), perimeter.end(), [&](const QGeoCoordinate& c) { return shape.contains(c); });
}

void TOpsExportBase::addWriteFailure(WorkflowTask& task, const QString& name)
{
    task.messages().append(fileService::errorMessage(fileService::FileErrorKind::WRITE_FILE, name));
}

bool TOpsExportBase::writeFeatures(WorkflowTask& task, const QString& folder, const QString& name,
                                   const std::vector<Geometry>& features, int naming, const QString& className)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".shp");
    // The shared writer leaves empty geometries out; as empty polygons they still make the
    // polygon layer, so a prescription whose zones all lie outside the field is an empty file.
    std::vector<Geometry> written = features;
    for (Geometry& feature : written)
        if (feature.kind == corv::geometry::NONE && naming != 6)
            feature.kind = corv::geometry::POLYGON;
    if (fileService::writeShapefile(path, toFileGroup(written), naming, name, attributeOrder) ==
        application::Result::SUCCESS)
        return true;
    CORV_LOG(corv::log::Error) << (className + QStringLiteral(": Failed to write shape file ") + name).toStdString();
    addWriteFailure(task, name);
    return false;
}

void TOpsExportBase::setAttribute(Geometry& feature, const std::string& name, corv::geometry::AttributeValue value)
{
    if (std::find(attributeOrder.begin(), attributeOrder.end(), name) == attributeOrder.end())
        attributeOrder.push_back(name);
    feature.attributes.insert_or_assign(name, std::move(value));
}

core::geometry::GeometryGroup TOpsExportBase::toFileGroup(const std::vector<Geometry>& features)
{
    core::geometry::GeometryGroup group;
    group.reserve(features.size());
    for (const Geometry& feature : features) {
        core::geometry::Geometry out;
        out.kind = static_cast<core::geometry::GeometryKind>(feature.kind);
        out.point = feature.point;
        for (const Part& part : feature.parts)
            out.parts.push_back({part.outer, part.holes});
        for (const auto& [name, value] : feature.attributes) {
            core::geometry::AttributeValue a;
            a.type = static_cast<core::geometry::AttributeValue::Type>(value.type);
            a.text = value.text;
            a.number = value.number;
            a.integer = value.integer;
            a.textList = value.list;
            out.attributes.emplace(name, std::move(a));
        }
        group.push_back(std::move(out));
    }
    return group;
}

void TOpsExportBase::report(WorkflowTask& task, float progress)
{
    if (auto callback = task.progressCallback())
        callback(std::min(progress, 1.0f));
}

} // namespace tops::entities
