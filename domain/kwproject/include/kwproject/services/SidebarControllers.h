#pragma once

#include "common/enums/ApplicationEnums.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AbstractLayer;

// What one sidebar of the project screen shows: its content, the QML file that implements it and
// whether it is collapsed. The workspace's left and right sidebar controllers derive from it.
class ProjectSidebarController : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool sidebarCollapsed READ sidebarCollapsed WRITE setSidebarCollapsed NOTIFY sidebarCollapsedChanged)
    Q_PROPERTY(QString sidebarContentPath READ sidebarContentPath NOTIFY sidebarContentPathChanged)
    Q_PROPERTY(application::SidebarContent sidebarContent READ sidebarContent NOTIFY sidebarContentChanged)
public:
    using QObject::QObject;

    bool sidebarCollapsed() const { return m_sidebarCollapsed; }
    void setSidebarCollapsed(bool value);
    QString sidebarContentPath() const { return m_sidebarContentPath; }
    application::SidebarContent sidebarContent() const { return m_sidebarContent; }

    void setSidebarContent(application::SidebarContent value);
    void setSidebarContentPath(const QString& value);
    void setSidebarContentAndPath(application::SidebarContent value, const QString& file);
    void resetSidebar();
    // The names the workspace pages use; the same operations as the two above.
    void setContent(application::SidebarContent value, const QString& file) { setSidebarContentAndPath(value, file); }
    void clearContent() { resetSidebar(); }

signals:
    void sidebarContentPathChanged();
    void sidebarCollapsedChanged(bool collapsed);
    void sidebarContentChanged(application::SidebarContent content);
    void sidebarContentAboutToBeChanged();

private:
    application::SidebarContent m_sidebarContent = application::SidebarContent::INVALID;
    bool m_sidebarCollapsed = false;
    QString m_sidebarContentPath;
};

// Which tabs of the layer settings panel the selected layer offers and which one is open.
class LayerSettingsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(Tab selectedTab READ selectedTab WRITE setSelectedTab NOTIFY selectedTabChanged)
    Q_PROPERTY(bool slideOutBoxCollapsed READ slideOutBoxCollapsed WRITE setSlideOutBoxCollapsed NOTIFY
                   slideOutBoxCollapsedChanged)
public:
    enum class Tab { NONE = 0, VISUAL = 1, ANNOTATE = 2, INFO = 4, OPERATION = 8, TOPS_BOUNDARY = 16 };
    Q_ENUM(Tab)

    using QObject::QObject;

    Tab selectedTab() const { return m_selectedTab; }
    void setSelectedTab(Tab value);
    bool slideOutBoxCollapsed() const { return m_slideOutBoxCollapsed; }
    void setSlideOutBoxCollapsed(bool value);
    Q_INVOKABLE void setPreferVisualTabOnNextTopsSelection(bool prefer) { preferVisualTabOnNextTopsSelection = prefer; }

signals:
    void selectableTabsChanged();
    void selectedTabChanged();
    void slideOutBoxCollapsedChanged();

public slots:
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);
    void onSelectedLayerChanged(AbstractLayer* layer);

private:
    // The tests read the offered tabs, which have no property.
    friend struct LayerSettingsControllerProbe;

    int selectableTabs = 0;
    Tab m_selectedTab = Tab::NONE;
    bool m_slideOutBoxCollapsed = true;
    bool preferVisualTabOnNextTopsSelection = false;
};
