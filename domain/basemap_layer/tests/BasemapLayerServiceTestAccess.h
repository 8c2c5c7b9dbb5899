#pragma once

#include "basemap_layer/BasemapLayerService.h"

namespace basemap_layer {

// The service's test hooks: a stand-in for its project, the state changes as the project
// announces them, the saved overlay and the area check.
struct BasemapLayerServiceTestAccess {
    using ProjectAccess = BasemapLayerService::ProjectAccess;

    static void setProjectAccess(BasemapLayerService& service, ProjectAccess access) { service.m_project = std::move(access); }
    static void change(BasemapLayerService& service, application::ProjectState from, application::ProjectState to)
    {
        service.onProjectStateAboutToBeChanged(from, to);
        service.onProjectStateChanged(from, to);
    }
    static MapOverlaySettings savedOverlaySettings(const BasemapLayerService& service) { return service.m_savedOverlaySettings; }
    static bool acceptArea(double area) { return BasemapLayerService::acceptArea(area); }
};

} // namespace basemap_layer
