.pragma library

// True when a project is open and its workspace state is `state`.
function hasProjectState(project, state) {
    return project !== null && project !== undefined && project.projectState === state
}

// File dialogs match their patterns case by case, and cameras write ".JPG" as often as ".jpg":
// each "Description (*.a *.b)" filter also takes the upper-case patterns.
function anyCaseNameFilters(filters) {
    return Array.prototype.map.call(filters, function(filter) {
        return String(filter).replace(/\(([^)]*)\)/, function(all, patterns) {
            var words = patterns.trim().split(/\s+/).filter(function(w) { return w !== "" })
            var upper = words.map(function(w) { return w.toUpperCase() }).filter(function(w) { return words.indexOf(w) < 0 })
            return "(" + words.concat(upper).join(" ") + ")"
        })
    })
}
