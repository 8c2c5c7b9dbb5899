#include "kwproject/services/MultiStateBackend.h"

#include "core/NotificationService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/project/ProjectService.h"

MultiStateBackend::MultiStateBackend(QObject* parent) : StateControllerBase(parent)
{
    const auto current = ProjectService::instance()->currentProject();
    openProject = current.get();
    if (!openProject)
        return;
    if (AbstractLayer* selected = openProject->selectedLayer())
        previousLayerId = selected->id();
    openProject->setActiveMultiStateBackend(this);
}

MultiStateBackend::~MultiStateBackend()
{
    if (openProject && openProject->activeMultiStateBackend() == this)
        openProject->setActiveMultiStateBackend(nullptr);
    delete sourceModel;
}

void MultiStateBackend::exitMode()
{
    emit aboutToExit();
    const auto current = ProjectService::instance()->currentProject();
    if (!current)
        return;
    if (!previousLayerId.isNull())
        current->selectAndCenterLayer(previousLayerId);
    current->goToNextProjectState();
}

void MultiStateBackend::createSourceLayersModel(int filter)
{
    const auto current = ProjectService::instance()->currentProject();
    if (!current || !current->layersModel())
        return;
    auto* model = new LayersListFilterModel(current->layersModel(), current->selectedLayer(), filter);
    // The previous list is deleted only after `sourceLayersModelChanged`, on the next turn of the
    // event loop: deleted at once, the delegates of the sidebar's list still bound to it would read
    // rows of a freed model before they are rebound to the new one (a crash when the tool restarts).
    LayersListFilterModel* previous = sourceModel;
    sourceModel = model;
    if (ImageLayer* selected = model->selectedImageLayer())
        current->selectAndCenterLayer(selected->id());
    emit sourceLayersModelChanged();
    if (previous)
        previous->deleteLater();
}

void MultiStateBackend::setSelectedLayer(int row)
{
    ImageLayer* layer = sourceModel ? sourceModel->imageLayerAt(row) : nullptr;
    if (sourceModel)
        sourceModel->setSelectedIndex(row);
    if (layer)
        if (const auto current = ProjectService::instance()->currentProject())
            current->selectAndCenterLayer(layer->id());
    emit canGoToNextStateChanged();
}

void MultiStateBackend::setLayerName(const QString& name)
{
    if (name == layerName)
        return;
    layerName = name;
    if (ImageLayer* layer = selectedImageLayer(); layer && !name.isEmpty())
        if (const auto current = ProjectService::instance()->currentProject())
            current->renameLayer(layer->id(), name);
    emit canGoToNextStateChanged();
}

ImageLayer* MultiStateBackend::selectedImageLayer() const
{
    const auto current = ProjectService::instance()->currentProject();
    return current ? qobject_cast<ImageLayer*>(current->selectedLayer()) : nullptr;
}

void MultiStateBackend::askExitConfirmation(std::function<void(bool)> decided)
{
    notification::handler::showWarningNotificationOnCancel(
        [decided = std::move(decided)](notification::Option option) {
            if (decided)
                decided(option == notification::YES);
        },
        notification::Code::CONFIRM_EXIT_LABELING_TOOL);
}
