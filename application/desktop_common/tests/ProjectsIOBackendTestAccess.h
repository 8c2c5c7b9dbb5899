/*
 * Forwards to members of ProjectsIOBackend so that tests can check how an operation ended. The
 * folder and the result are copies, while the two lists are references that follow later
 * operations and must not outlive the back end.
 */
#pragma once

#include "desktop_common/archives/ProjectsIOBackend.h"

namespace projectsIO {

// The tests' view of the back end's last operation.
struct ProjectsIOBackendTestAccess {
    static Workflow* workflow(const ProjectsIOBackend& backend) { return backend.m_workflow; }
    static QString exportFolder(const ProjectsIOBackend& backend) { return backend.exportFolder; }
    static application::Result lastResult(const ProjectsIOBackend& backend) { return backend.m_lastResult; }
    static const QList<ProjectsIOBackend::ImportedProject>& importedProjects(const ProjectsIOBackend& backend)
    {
        return backend.importedProjects;
    }
    static const QStringList& failedImports(const ProjectsIOBackend& backend) { return backend.failedImports; }
};

} // namespace projectsIO
