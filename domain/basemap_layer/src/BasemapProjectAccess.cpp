#include "basemap_layer/BasemapLayerService.h"

#include "kwproject/entities/Project.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/MapOverlayController.h"

#include <QQmlPropertyMap>

#include <memory>

namespace basemap_layer {

namespace {
constexpr const char* kPendingVisualType = "basemapPendingVisualType";
}

BasemapLayerService::ProjectAccess BasemapLayerService::ProjectAccess::of(QPointer<Project> project)
{
    BasemapLayerService::ProjectAccess access;
    access.pendingVisualType = [project] {
        return project && project->customProperties() ? project->customProperties()->value(kPendingVisualType)
                                                      : QVariant();
    };
    access.installAreaValidator = [project](std::function<bool(double)> check) {
        BoundaryBackend* boundaries = project ? project->boundaryBackend() : nullptr;
        if (!boundaries)
            return;
        // The boundary is made at the first click on the map, after the workspace changed to
        // boundary drawing: the check goes on the first boundary being edited from now on, once,
        // and not on one drawn after the user left the drawing without a boundary.
        auto edited = std::make_shared<QMetaObject::Connection>();
        auto left = std::make_shared<QMetaObject::Connection>();
        *edited = QObject::connect(boundaries, &BoundaryBackend::editableBoundaryChanged, boundaries,
                                   [boundaries, check = std::move(check), edited, left] {
                                       if (!boundaries->editableBoundary())
                                           return;
                                       boundaries->setAreaValidator(check);
                                       QObject::disconnect(*edited);
                                       QObject::disconnect(*left);
                                   });
        *left = QObject::connect(project.data(), &Project::projectStateChanged, boundaries, [edited, left] {
            QObject::disconnect(*edited);
            QObject::disconnect(*left);
        });
    };
    access.overlaySettings = [project]() -> std::optional<MapOverlaySettings> {
        if (project && project->mapOverlayController())
            return project->mapOverlayController()->overlaySettings();
        return std::nullopt;
    };
    access.restoreOverlay = [project](const MapOverlaySettings& settings) {
        MapOverlayController* overlay = project ? project->mapOverlayController() : nullptr;
        if (!overlay)
            return;
        overlay->applyOverlaySettings(settings);
        // The map leaves the tool with every boundary shown, none clickable, the annotations shown.
        overlay->setOnlyCheckedBoundariesVisible(false);
        overlay->setBoundariesClickEnabled(false);
        overlay->setAnnotationsVisible(true);
    };
    return access;
}

} // namespace basemap_layer
