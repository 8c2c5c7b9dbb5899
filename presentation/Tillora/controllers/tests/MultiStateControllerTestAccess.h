#pragma once

#include "tellan/controllers/BoundariesObstaclesController.h"
#include "tellan/controllers/MultiStateControllers.h"

namespace tellan::controllers {
// What only the tests read of a mode controller: its zoom strategy and whether it restored the
// workspace.
struct MultiStateControllerTestAccess {
    static MultiModeBoundariesZoomHandler* zoomHandler(const MultiStateController& controller)
    {
        return controller.zoomHandler();
    }
    static bool exitHandled(const MultiStateController& controller) { return controller.exitHandled; }
};
} // namespace tellan::controllers
