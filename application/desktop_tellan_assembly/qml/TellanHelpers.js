.pragma library

// True when a project is open and its workspace state is `state`.
function hasProjectState(project, state) {
    return project !== null && project !== undefined && project.projectState === state
}
