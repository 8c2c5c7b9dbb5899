/*
 * Passes on the boundary signals of the project's back end while the project is in the BOUNDARY
 * state. Each change of state decides whether to drop or make these connections.
 */
#include "kwsatellite/services/BoundaryChangeListener.h"

#include "kwproject/entities/Project.h"
#include "kwproject/services/BoundaryBackend.h"
#include "utils/Log.h"

namespace kwsatellite::services {

BoundaryChangeListener::BoundaryChangeListener(std::shared_ptr<Project> project, QObject* parent)
    : QObject(parent), m_project(std::move(project))
{
    if (m_project)
        connect(m_project.get(), &Project::projectStateChanged, this, &BoundaryChangeListener::onProjectStateChanged);
}

void BoundaryChangeListener::onProjectStateChanged(application::ProjectState oldState,
                                                   application::ProjectState newState)
{
    BoundaryBackend* backend = m_project ? m_project->boundaryBackend() : nullptr;
    // Leaving BOUNDARY cuts the links to this object only; other listeners of the back end keep
    // theirs.
    if (oldState == application::ProjectState::BOUNDARY && backend)
        disconnect(backend, nullptr, this, nullptr);
    // A boundary drawn on the way from SATELLITE_IMPORT is not reported: that entry into BOUNDARY
    // makes no connections.
    if (newState != application::ProjectState::BOUNDARY || oldState == application::ProjectState::SATELLITE_IMPORT)
        return;
    if (!backend) {
        CORV_LOG(corv::log::Error) << "BoundaryChangeListener: " << "Missing boundary backend.";
        return;
    }
    connect(backend, &BoundaryBackend::boundaryModified, this, &BoundaryChangeListener::boundaryModified,
            Qt::UniqueConnection);
    connect(backend, &BoundaryBackend::boundaryRemoved, this, &BoundaryChangeListener::boundaryRemoved,
            Qt::UniqueConnection);
}

} // namespace kwsatellite::services
