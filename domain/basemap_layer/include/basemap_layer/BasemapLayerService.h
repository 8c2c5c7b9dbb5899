#pragma once

#include "basemap_layer/BasemapLayerBackend.h"
#include "common/enums/ApplicationEnums.h"
#include "kwproject/services/MapOverlayController.h"

#include <QObject>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <optional>

class Project;

namespace basemap_layer {

struct BasemapLayerServiceTestAccess;

// The per-project owner of the basemap capture tool's back end: made when the workspace enters
// the tool, kept while the user leaves it only to draw a boundary, gone otherwise. Boundaries
// drawn for a capture get a size limit, and the map overlay is restored when the tool ends.
class BasemapLayerService : public QObject {
    Q_OBJECT
    Q_PROPERTY(basemap_layer::BasemapLayerBackend* basemapLayerBackend READ basemapLayerBackend NOTIFY basemapLayerBackendChanged)
public:
    // Follows the workspace states of the project current when it is made.
    explicit BasemapLayerService(QObject* parent = nullptr);
    ~BasemapLayerService() override;

    BasemapLayerBackend* basemapLayerBackend() const { return m_backend; }

signals:
    void basemapLayerBackendChanged();

private slots:
    void onProjectStateAboutToBeChanged(application::ProjectState oldState, application::ProjectState newState);
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);
    void onAboutToExit();

private:
    friend struct BasemapLayerServiceTestAccess;

    // The project's side; every part does nothing once the project is gone, or lacks that part.
    struct ProjectAccess {
        // The project's "basemapPendingVisualType" (invalid: not set).
        std::function<QVariant()> pendingVisualType;
        // Installs the area check on the boundary being edited next; empty: no boundary back end.
        std::function<void(std::function<bool(double area)>)> installAreaValidator;
        // The map overlay's settings (none without an overlay controller), and their restoring.
        std::function<std::optional<MapOverlaySettings>()> overlaySettings;
        std::function<void(const MapOverlaySettings& settings)> restoreOverlay;

        static ProjectAccess of(QPointer<Project> project);
    };

    // The area check of boundaries drawn for a capture (square metres).
    static bool acceptArea(double area);

    ProjectAccess m_project;
    BasemapLayerBackend* m_backend = nullptr;
    MapOverlaySettings m_savedOverlaySettings;
};

} // namespace basemap_layer
