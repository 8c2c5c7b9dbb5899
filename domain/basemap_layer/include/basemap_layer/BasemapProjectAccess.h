#pragma once

#include "basemap_layer/BasemapLayerService.h"

#include <QPointer>

class Project;

namespace basemap_layer {

// The basemap tool's view of an open project: the pending drawing kind in the project's custom
// properties, the area check on its boundary back end and its map overlay's settings. Every part
// does nothing once the project is gone.
BasemapLayerService::ProjectAccess projectAccess(QPointer<Project> project);

} // namespace basemap_layer
