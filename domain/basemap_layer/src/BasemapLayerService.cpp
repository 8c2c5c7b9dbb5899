#include "basemap_layer/BasemapLayerService.h"

#include "core/StatusMessageService.h"

#include "utils/Log.h"

namespace basemap_layer {

using application::ProjectState;

namespace {
constexpr int kObstacleVisualType = 4;
} // namespace

BasemapLayerService::BasemapLayerService(ProjectAccess project, QObject* parent) : QObject(parent), m_project(std::move(project)) {}

BasemapLayerService::~BasemapLayerService() { delete m_backend; }

bool BasemapLayerService::acceptArea(double area)
{
    if (area >= kMaximumArea) {
        StatusMessageData::fromCode(statusMessage::Code::BOUNDARY_TOO_LARGE_FOR_BASEMAP_CREATION).show();
        return false;
    }
    StatusMessageService::clear();
    return true;
}

void BasemapLayerService::onProjectStateAboutToBeChanged(ProjectState oldState, ProjectState newState)
{
    if (newState == ProjectState::BASEMAP_LAYER && oldState != ProjectState::BOUNDARY && m_project.overlaySettings)
        m_savedOverlay = m_project.overlaySettings();
}

void BasemapLayerService::onProjectStateChanged(ProjectState oldState, ProjectState newState)
{
    if (newState == ProjectState::BASEMAP_LAYER) {
        if (oldState == ProjectState::BOUNDARY) {
            StatusMessageService::clear();
            return;
        }
        CORV_LOG(corv::log::Debug) << "BasemapLayerService: Creating BasemapLayerBackend";
        auto* backend = new BasemapLayerBackend(m_project.setPendingVisualType);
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
        if (pending.isValid() && pending.toInt() == kObstacleVisualType)
            return;
        if (m_project.installAreaValidator)
            m_project.installAreaValidator(&BasemapLayerService::acceptArea);
        return;
    }
    if (oldState == ProjectState::BASEMAP_LAYER && newState != ProjectState::BOUNDARY) {
        BasemapLayerBackend* old = m_backend;
        m_backend = nullptr;
        delete old;
        emit basemapLayerBackendChanged();
    }
}

void BasemapLayerService::onAboutToExit()
{
    StatusMessageService::clear();
    if (m_project.restoreOverlay)
        m_project.restoreOverlay(m_savedOverlay);
}

} // namespace basemap_layer
