#include "basemap_layer/BasemapProjectAccess.h"

#include "kwproject/entities/Project.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/MapOverlayController.h"

#include <QQmlPropertyMap>

namespace basemap_layer {

namespace {
constexpr const char* kPendingVisualType = "basemapPendingVisualType";
}

BasemapLayerService::ProjectAccess projectAccess(QPointer<Project> project)
{
    BasemapLayerService::ProjectAccess access;
    access.pendingVisualType = [project] {
        return project && project->customProperties() ? project->customProperties()->value(kPendingVisualType)
                                                      : QVariant();
    };
    access.setPendingVisualType = [project](int type) {
        if (project)
            project->setCustomProperty(QString::fromLatin1(kPendingVisualType), type);
    };
    access.installAreaValidator = [project](std::function<bool(double)> check) {
        if (project && project->boundaryBackend())
            project->boundaryBackend()->setAreaSizeValidator(std::move(check));
    };
    access.overlaySettings = [project] {
        return project && project->mapOverlayController()
                   ? QVariant::fromValue(project->mapOverlayController()->overlaySettings())
                   : QVariant();
    };
    access.restoreOverlay = [project](const QVariant& settings) {
        if (project && project->mapOverlayController() && settings.canConvert<MapOverlaySettings>())
            project->mapOverlayController()->applyOverlaySettings(settings.value<MapOverlaySettings>());
    };
    return access;
}

} // namespace basemap_layer
