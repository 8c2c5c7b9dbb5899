#include "kwproject/services/SidebarControllers.h"

#include "kwproject/models/ImageLayer.h"
#include "utils/Log.h"

#include <QMetaEnum>

void ProjectSidebarController::setSidebarCollapsed(bool value)
{
    if (value == m_sidebarCollapsed)
        return;
    m_sidebarCollapsed = value;
    emit sidebarCollapsedChanged(value);
}

void ProjectSidebarController::setSidebarContent(application::SidebarContent value)
{
    if (value == m_sidebarContent)
        return;
    const char* name = QMetaEnum::fromType<application::SidebarContent>().valueToKey(static_cast<int>(value));
    CORV_LOG(corv::log::Info) << "ProjectSidebarController: Switching sidebar content to " << (name ? name : "");
    emit sidebarContentAboutToBeChanged();
    m_sidebarContent = value;
    emit sidebarContentChanged(value);
}

void ProjectSidebarController::setSidebarContentPath(const QString& value)
{
    if (value == m_sidebarContentPath)
        return;
    m_sidebarContentPath = value;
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
    if (value == m_selectedTab)
        return;
    m_selectedTab = value;
    emit selectedTabChanged();
}

void LayerSettingsController::setSlideOutBoxCollapsed(bool value)
{
    if (value == m_slideOutBoxCollapsed)
        return;
    m_slideOutBoxCollapsed = value;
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
    if (offered != selectableTabs) {
        selectableTabs = offered;
        emit selectableTabsChanged();
    }
    if (layer == nullptr) {
        setSelectedTab(Tab::NONE);
        return;
    }
    const int current = int(m_selectedTab);
    const bool valid = (m_selectedTab == Tab::NONE && offered == 0) || (m_selectedTab != Tab::NONE && (current & offered) == current);
    if (valid && (m_selectedTab != Tab::ANNOTATE || layer->hasLayerItems()))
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
    if (newState == application::ProjectState::ANNOTATE && (selectableTabs & int(Tab::ANNOTATE)) != 0)
        setSelectedTab(Tab::ANNOTATE);
}
