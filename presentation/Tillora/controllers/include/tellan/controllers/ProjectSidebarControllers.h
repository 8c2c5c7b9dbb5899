#pragma once

#include "common/enums/ApplicationEnums.h"
#include "kwproject/services/SidebarControllers.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AbstractLayer;
class Project;

namespace tellan::controllers {

// The left sidebar of the project view: the page of each workspace state of the open project.
class ProjectLeftSidebarController : public ProjectSidebarController {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ProjectLeftSidebarController(QObject* parent = nullptr);

private slots:
    void updateContentFromProjectState(application::ProjectState oldState, application::ProjectState newState);

private:
    // The page of a state as this sidebar shows it (an empty path: the sidebar is empty).
    static QString pagePath(application::ProjectState state);
};

// The right sidebar of the project view: follows the workspace state and the selected layer, and
// owns the layer-settings controller that its layer-settings page uses. Pages move between the
// export and share pages with `setSidebarContent`.
class ProjectRightSidebarController : public ProjectSidebarController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LayerSettingsController* layerSettingsController READ layerSettingsController NOTIFY
                   layerSettingsControllerChanged)
public:
    explicit ProjectRightSidebarController(QObject* parent = nullptr);

    LayerSettingsController* layerSettingsController() const;
    Q_INVOKABLE void setSidebarContent(application::SidebarContent content);

signals:
    void layerSettingsControllerChanged();

private slots:
    void updateContentFromProjectState(application::ProjectState oldState, application::ProjectState newState);

private:
    // The page file of a content kind, and the kind published for it (INVALID: the sidebar is
    // emptied).
    static QString pagePath(application::SidebarContent content);
    static application::SidebarContent publishedContent(application::SidebarContent content);
    void showLayer(AbstractLayer* layer);

    LayerSettingsController* m_layerSettings;
    application::ProjectState m_state = application::ProjectState::INVALID;
};

} // namespace tellan::controllers
