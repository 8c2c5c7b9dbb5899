#pragma once

#include "kwproject/entities/Project.h"

// The project's own services, which its tests drive directly.
struct ProjectTestAccess {
    static SnapshotService* snapshotService(const Project& project) { return project.snapshotService(); }
    static core::services::project::ProjectStateManager* stateManager(const Project& project)
    {
        return project.stateManager();
    }
};
