// Helpers of the workspace files. Not a library script: it reads the open project from the
// AppManager of the file that imports it.

// True when a project is open and its workspace state is `state`.
function hasProjectState(state) {
    const project = AppManager.currentProject
    return project !== null && project !== undefined && project.projectState === state
}
