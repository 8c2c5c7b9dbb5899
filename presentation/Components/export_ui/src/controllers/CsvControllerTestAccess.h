#pragma once

#include "CsvController.h"

#include "kwproject/helpers/Workflow/Workflow.h"

namespace exportUI::controllers {
// The statistics controller's layer selector and the workflow of its last export, which only
// tests look at.
struct CsvControllerTestAccess {
    static commonUI::utils::LayerSelector* layerSelector(const CsvController& c) { return c.layerSelector; }
    static Workflow* workflow(const CsvController& c) { return c.workflow.get(); }
};
} // namespace exportUI::controllers
