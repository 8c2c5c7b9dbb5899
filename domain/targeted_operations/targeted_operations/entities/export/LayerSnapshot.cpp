/*
 * Reduces an operation layer and an optional zone model to one self-contained value, so that code
 * working on the result needs neither of them again. Boundary and obstacle items are turned into
 * geometries, and null items are skipped.
 */
#include "targeted_operations/entities/export/LayerSnapshot.h"

#include "kwproject/models/GeometryItem.h"
#include "targeted_operations/entities/OperationLayer.h"

namespace tops::entities {

OperationLayerSnapshot snapshotOfLayer(OperationLayer* layer, const ZoneDataModel* zoneData)
{
    OperationLayerSnapshot snapshot;
    if (!layer)
        return snapshot;
    snapshot.name = layer->displayName();
    for (GeometryItem* item : layer->topsBoundaries())
        if (item)
            snapshot.boundaries.append(item->toGeometry(false, true));
    for (GeometryItem* item : layer->topsObstacles())
        if (item)
            snapshot.obstacles.append(item->toGeometry(false, true));
    // Rates and unit come from the same source, the given model first, so a rate is not paired
    // with the unit of another model.
    const ZoneDataModel* zones = zoneData ? zoneData : layer->zoneDataModel();
    snapshot.rates = zones ? zones->zones() : layer->prescriptionRates();
    snapshot.unit = zones ? zones->prescriptionUnit() : layer->prescriptionRateUnit();
    snapshot.flightHeight = layer->flightHeight();
    snapshot.sprayWidth = layer->sprayWidth();
    const corv::geoimage::GeoImageTransform transform = layer->geoImageTransform();
    // Without rows, columns or a CRS there is no usable grid position, and the raster keeps its
    // default value.
    if (transform.rows > 0 && transform.cols > 0 && !transform.crs().empty())
        snapshot.raster = corv::geoimage::GeoImageTransformUnits(transform.crs(), transform.matrix(), transform.rows,
                                                                 transform.cols);
    return snapshot;
}

} // namespace tops::entities
