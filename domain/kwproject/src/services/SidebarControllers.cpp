#include "kwproject/services/SidebarControllers.h"

#include "kwproject/models/ImageLayer.h"
#include "utils/Log.h"

#include <QMetaEnum>

void ProjectSidebarController::setSidebarCollapsed(bool value)
{
    if (value == collapsed)
        return;
    collapsed = value;
    emit sidebarCollapsedChanged(value);
}

void ProjectSidebarController::setSidebarContent(application::SidebarContent value)
{
    if (value == content)
        return;
    const char* name = QMetaEnum::fromType<application::SidebarContent>().valueToKey(static_cast<int>(value));
    CORV_LOG(corv::log::Info) << "ProjectSidebarController: Switching sidebar content to " << (name ? name : "");
    emit sidebarContentAboutToBeChanged();
    content = value;
    emit sidebarContentChanged(value);
}

void ProjectSidebarController::setSidebarContentPath(const QString& value)
{
    if (value == path)
        return;
    path = value;
    emit sidebarContentPathChanged();
}

void ProjectSidebarController::setSidebarContentAndPath(application::SidebarContent value, const QString& file)
{
    setSidebarContent(value);
    setSidebarContentPath(file);
}

void ProjectSidebarController::resetSidebar()
{
    setSidebarContentAndPath(application::SidebarContent::INVALID, QString());
}

void LayerSettingsController::setSelectedTab(Tab value)
{
    if (value == selected)
        return;
    selected = value;
    emit selectedTabChanged();
}

void LayerSettingsController::setSlideOutBoxCollapsed(bool value)
{
    if (value == slideOutCollapsed)
        return;
    slideOutCollapsed = value;
    emit slideOutBoxCollapsedChanged();
}

void LayerSettingsController::onSelectedLayerChanged(AbstractLayer* layer)
{
    auto* image = qobject_cast<ImageLayer*>(layer);
    const bool operation = image != nullptr && image->layerType() == application::LayerType::TARGETED_OPERATION;
    int offered = 0;
    if (operation) {
        offered = int(Tab::OPERATION) | int(Tab::TOPS_BOUNDARY);
    } else if (image != nullptr) {
        switch (image->imageLayerType()) {
        case application::ImageLayerType::ORTHOMOSAIC:
            offered = int(Tab::ANNOTATE) | int(Tab::INFO);
            break;
        case application::ImageLayerType::INDEX:
        case application::ImageLayerType::DSM:
            offered = int(Tab::VISUAL) | int(Tab::ANNOTATE) | int(Tab::INFO);
            break;
        default:
            break;
        }
    }
    if (offered != selectable) {
        selectable = offered;
        emit selectableTabsChanged();
    }
    if (layer == nullptr) {
        setSelectedTab(Tab::NONE);
        return;
    }
    const int current = int(selected);
    const bool valid = (selected == Tab::NONE && offered == 0) || (selected != Tab::NONE && (current & offered) == current);
    if (valid && (selected != Tab::ANNOTATE || layer->hasLayerItems()))
        return;
    if (image == nullptr)
        return;
    Tab next = Tab::NONE;
    if (operation) {
        next = preferVisualTabOnNextTopsSelection ? Tab::VISUAL : Tab::OPERATION;
        preferVisualTabOnNextTopsSelection = false;
    } else if (image->imageLayerType() == application::ImageLayerType::ORTHOMOSAIC) {
        next = Tab::ANNOTATE;
    } else if (image->imageLayerType() == application::ImageLayerType::INDEX ||
               image->imageLayerType() == application::ImageLayerType::DSM) {
        next = Tab::VISUAL;
    } else {
        return;
    }
    setSelectedTab(next);
}

void LayerSettingsController::onProjectStateChanged(application::ProjectState, application::ProjectState newState)
{
    if (newState == application::ProjectState::ANNOTATE && (selectable & int(Tab::ANNOTATE)) != 0)
        setSelectedTab(Tab::ANNOTATE);
}
