#pragma once

#include "kwproject/entities/Project.h"
#include "kwproject/services/project/ProjectService.h"

namespace commonUI::controllers {

// The project open at this moment, null when none: the controllers of the workspace screens
// look it up on each use.
inline Project* openProject()
{
    auto* service = ProjectService::instance();
    return service ? service->currentProject().get() : nullptr;
}

} // namespace commonUI::controllers
