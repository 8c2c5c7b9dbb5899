/*
 * Connects the interface to layer trimming: one class answers whether a trim can be done and opens
 * its sidebar, the other exposes the models and ids of a running trim. Both are thin layers over
 * the trim service, which does the checking and the trimming. The controller creates its own
 * service and relays that service's model change signal as its own.
 */
#include "tellan/controllers/TrimControllers.h"

#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/TrimLayersService.h"
#include "kwproject/services/project/ProjectService.h"

namespace tellan::controllers {

bool TrimChecker::isTrimPossible(LayerItem* boundary) const
{
    const auto project = ProjectService::instance()->currentProject();
    if (!project)
        return false;
    // The filter lives on the stack and is lent to the check for the length of this call only.
    LayersListFilterModel layers(project->layersModel(), project->selectedLayer(),
                                 LayersListFilterModel::IMAGE_LAYERS);
    return core::services::TrimLayersService::isTrimPossible(boundary, &layers, project->imageManager());
}

void TrimChecker::openTrimLayersSidebar() const
{
    if (const auto project = ProjectService::instance()->currentProject())
        project->setProjectState(application::ProjectState::TRIM);
}

void TrimChecker::notifyTrimIsNotPossible() const
{
    NotificationService::publish(NotificationService::composeNotification(
        notification::Type::ERROR, notification::Code::TRIM_LAYER_NO_INTERSECT, 1));
}

// The service is given the project that is current at construction; a later switch of project does
// not replace it here.
TrimLayersController::TrimLayersController(QObject* parent)
    : QObject(parent),
      m_service(std::make_unique<core::services::TrimLayersService>(ProjectService::instance()->currentProject()))
{
    emit sortedBoundaryModelChanged();
    connect(m_service.get(), &core::services::TrimLayersService::layersToTrimModelChanged, this,
            &TrimLayersController::layersToTrimModelChanged);
    emit layersToTrimModelChanged();
}

TrimLayersController::~TrimLayersController() = default;

CheckableItemModel* TrimLayersController::layersToTrimModel() const
{
    return m_service ? m_service->layersToTrimModel() : nullptr;
}

QAbstractItemModel* TrimLayersController::sortedBoundaryModel() const
{
    return m_service ? m_service->sortedBoundaryModel() : nullptr;
}

// The index is ignored: every row gets the service's one boundary id.
QUuid TrimLayersController::boundaryId(int) const { return m_service ? m_service->boundaryId() : QUuid(); }

QUuid TrimLayersController::layerId(int trimLayersIndex) const
{
    return m_service ? m_service->layerId(trimLayersIndex) : QUuid();
}

void TrimLayersController::doTrim()
{
    if (m_service)
        m_service->doTrim();
}

} // namespace tellan::controllers
