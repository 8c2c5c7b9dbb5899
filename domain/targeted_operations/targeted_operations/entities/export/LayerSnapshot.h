#pragma once

#include "targeted_operations/entities/export/TOpsExportData.h"

namespace tops::entities {

// What the export writers need of an operation layer, copied on the GUI thread: its name, the
// boundary and obstacle items with their holes, the rates and unit of the export page's zone
// model (or of the layer's own when none is given), the flight parameters and the raster the
// zone grid lies on. A null layer gives an empty snapshot.
OperationLayerSnapshot snapshotOfLayer(OperationLayer* layer, const ZoneDataModel* zoneData);

} // namespace tops::entities
