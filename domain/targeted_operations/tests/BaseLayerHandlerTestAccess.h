#pragma once

#include "targeted_operations/entities/BaseLayerHandler.h"

class Workflow;

// The handler's running or last switch, which the tests wait on.
struct BaseLayerHandlerTestAccess {
    static Workflow* switchWorkflow(const BaseLayerHandler& handler) { return handler.switchWorkflow(); }
};
