#include "targeted_operations/entities/export/TOpsExportBase.h"

#include "targeted_operations/entities/export/SprayArea.h"
#include "targeted_operations/helpers/utils.h"

#include <algorithm>

namespace tops::entities {

using sprayarea::Part;

// The shared steps read the layer snapshot of the input, never the layer or its zone model: the
// writers run on pool threads while the user may edit those on the GUI thread (a data race).
TOpsExportBase::TOpsExportBase(TOpsExportData* data)
    : data(data), paths{data->exportType, {}, data->projectName, data->layer.name}
{
}

TOpsExportBase::~TOpsExportBase() = default;

void TOpsExportBase::extractZones()
{
    const int zoneCount = static_cast<int>(data->layer.rates.size());
    tops::helpers::ZoneGeometryExtractor extractor(data->zonesGridImage, data->gridDefinition, zoneCount, false);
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

void TOpsExportBase::clipZonesTo(const QList<Geometry>& areas) { sprayarea::clipZonesTo(zones, areas); }

void TOpsExportBase::clipZonesToSprayArea() { clipZonesTo(sprayAreas()); }

bool TOpsExportBase::perimeterInside(const QGeoPolygon& polygon, const QGeoShape& shape)
{
    const QList<QGeoCoordinate> perimeter = polygon.perimeter();
    return std::all_of(perimeter.begin(), perimeter.end(), [&](const QGeoCoordinate& c) { return shape.contains(c); });
}

} // namespace tops::entities
