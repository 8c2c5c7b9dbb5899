#pragma once

#include "basemap_layer/BasemapLayerBackend.h"
#include "common/enums/ApplicationEnums.h"

#include <QObject>
#include <QVariant>

#include <functional>

namespace basemap_layer {

// The per-project owner of the basemap capture tool's back end: made when the workspace enters
// the tool, kept while the user leaves it only to draw a boundary, gone otherwise. Boundaries
// drawn for a capture get a size limit, and the map overlay is restored when the tool ends.
class BasemapLayerService : public QObject {
    Q_OBJECT
    Q_PROPERTY(basemap_layer::BasemapLayerBackend* basemapLayerBackend READ basemapLayerBackend NOTIFY basemapLayerBackendChanged)
public:
    // Boundaries from this area on (square metres) are too large to capture.
    static constexpr double kMaximumArea = 1e8;

    // The project's side; every part may be empty when the project lacks it.
    struct ProjectAccess {
        // The project's "basemapPendingVisualType" (invalid: not set).
        std::function<QVariant()> pendingVisualType;
        std::function<void(int)> setPendingVisualType;
        // Installs the area check on the boundary being drawn next; empty: no boundary back end.
        std::function<void(std::function<bool(double area)>)> installAreaValidator;
        // The map overlay's settings, saved before the tool and applied again after it.
        std::function<QVariant()> overlaySettings;
        std::function<void(const QVariant& settings)> restoreOverlay;
    };

    explicit BasemapLayerService(ProjectAccess project, QObject* parent = nullptr);
    ~BasemapLayerService() override;

    BasemapLayerBackend* basemapLayerBackend() const { return m_backend; }
    QVariant savedOverlaySettings() const { return m_savedOverlay; }

    // The area check of boundaries drawn for a capture: false, with the status message, from
    // kMaximumArea on; true, clearing the message, below.
    static bool acceptArea(double area);

public slots:
    void onProjectStateAboutToBeChanged(application::ProjectState oldState, application::ProjectState newState);
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);

signals:
    void basemapLayerBackendChanged();

private:
    void onAboutToExit();

    ProjectAccess m_project;
    BasemapLayerBackend* m_backend = nullptr;
    QVariant m_savedOverlay;
};

} // namespace basemap_layer
