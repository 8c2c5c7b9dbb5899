/*
 * Ties the life of the capture back end to the workspace states of one project. The overlay
 * settings are saved just before the tool is entered, the back end is made once it is entered, and
 * aboutToExit puts the settings back. A detour into boundary drawing keeps both the back end and
 * the saved settings.
 */
#include "basemap_layer/BasemapLayerService.h"

#include "core/StatusMessageService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/project/ProjectService.h"

#include "utils/Log.h"

namespace basemap_layer {

using application::ProjectState;

namespace {
constexpr int kObstacleVisualType = 4;
// Boundaries from this area on (square metres) are too large to capture.
constexpr double kMaximumArea = 1e8;
} // namespace

BasemapLayerService::BasemapLayerService(QObject* parent) : QObject(parent)
{
    const std::shared_ptr<Project> current = ProjectService::instance()->currentProject();
    m_project = ProjectAccess::of(QPointer<Project>(current.get()));
    if (current) {
        connect(current.get(), &Project::projectStateAboutToBeChanged, this,
                &BasemapLayerService::onProjectStateAboutToBeChanged);
        connect(current.get(), &Project::projectStateChanged, this, &BasemapLayerService::onProjectStateChanged);
    }
}

BasemapLayerService::~BasemapLayerService() { delete m_backend; }

bool BasemapLayerService::acceptArea(double area)
{
    // The limit itself is refused: 99,999,999 square metres pass, 100,000,000 do not. Accepting an
    // area also clears the message of an earlier refusal.
    if (area >= kMaximumArea) {
        StatusMessageData::fromCode(statusMessage::Code::BOUNDARY_TOO_LARGE_FOR_BASEMAP_CREATION).show();
        return false;
    }
    StatusMessageService::clear();
    return true;
}

void BasemapLayerService::onProjectStateAboutToBeChanged(ProjectState oldState, ProjectState newState)
{
    // Coming back from drawing must not save again, or the settings from before the tool would be
    // overwritten.
    if (newState != ProjectState::BASEMAP_LAYER || oldState == ProjectState::BOUNDARY || !m_project.overlaySettings)
        return;
    if (const std::optional<MapOverlaySettings> settings = m_project.overlaySettings())
        m_savedOverlaySettings = *settings;
}

void BasemapLayerService::onProjectStateChanged(ProjectState oldState, ProjectState newState)
{
    if (newState == ProjectState::BASEMAP_LAYER) {
        if (oldState == ProjectState::BOUNDARY) {
            StatusMessageService::clear();
            return;
        }
        CORV_LOG(corv::log::Debug) << "BasemapLayerService: Creating BasemapLayerBackend";
        auto* backend = new BasemapLayerBackend();
        delete m_backend;
        m_backend = backend;
        connect(backend, &BasemapLayerBackend::aboutToExit, this, &BasemapLayerService::onAboutToExit);
        emit basemapLayerBackendChanged();
        return;
    }
    if (newState == ProjectState::BOUNDARY && oldState == ProjectState::BASEMAP_LAYER) {
        if (m_backend)
            m_backend->setBasemapBufferPreview(nullptr, false);
        const QVariant pending = m_project.pendingVisualType ? m_project.pendingVisualType() : QVariant();
        // Obstacles get no area check; an unset kind is treated as a boundary and gets one.
        if (pending.isValid() && pending.toInt() == kObstacleVisualType)
            return;
        if (m_project.installAreaValidator)
            m_project.installAreaValidator(&BasemapLayerService::acceptArea);
        return;
    }
    if (oldState == ProjectState::BASEMAP_LAYER && newState != ProjectState::BOUNDARY) {
        BasemapLayerBackend* old = m_backend;
        // Cleared before the deletion and the signal, so readers of the property find null and not
        // a deleted object.
        m_backend = nullptr;
        delete old;
        emit basemapLayerBackendChanged();
    }
}

void BasemapLayerService::onAboutToExit()
{
    StatusMessageService::clear();
    if (m_project.restoreOverlay)
        m_project.restoreOverlay(m_savedOverlaySettings);
}

} // namespace basemap_layer
