#pragma once

#include <functional>

// The boundary scripts of the workspace probe. Both start once the project view shows the
// project's layer and end the run through `finish` with the exit code.
// Drawing: on the Boundaries page, a boundary drawn with six clicks and ACCEPT, its vertex dragged,
// renamed; an obstacle drawn with clicks and a double click; a boundary file imported; a boundary
// deleted; an area annotation drawn with the annotation tool.
void startBoundaryDrawingScript(std::function<void(int)> finish);
// Reopened: the Boundaries page of the project opened again, its rows recorded.
void startBoundariesReopenedScript(std::function<void(int)> finish);
