#include "export/checks/PrescriptionExportChecks.h"

#include "kwproject/entities/Project.h"
#include "kwproject/services/project/ProjectService.h"

namespace prescriptionChecks {

ProjectBusyMark::ProjectBusyMark()
{
    // The project reference is dropped at once: the job holds only the handle.
    const auto project = ProjectService::instance()->currentProject();
    if (auto* controller = project ? qobject_cast<BusyStateController*>(project->busyStateController()) : nullptr)
        handle = controller->createHandle();
}

ProjectBusyMark::~ProjectBusyMark() = default; // the handle's destruction removes its busy state

void ProjectBusyMark::setBusy(bool busy)
{
    if (handle)
        handle->setBusyState(busy ? BusyStateController::BUSY : BusyStateController::IDLE);
}

} // namespace prescriptionChecks
