#pragma once

// QML declarations of the dashboard's services and models: QML receives them from the
// application and never creates them. The common UI module declares the same classes under the
// plain wrapper names, so the wrappers here carry the module's name.

#include "dashboard/Dashboard.h"
#include "dashboard/DashboardBackend.h"
#include "dashboard/DashboardSidebarController.h"
#include "dashboard/ProjectDemoItemModel.h"
#include "dashboard/ProjectGroupModel.h"
#include "dashboard/ProjectItem.h"
#include "dashboard/ProjectItemModel.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#define TILLORA_UNCREATABLE_REASON "Only creatable in c++"

struct DashboardModuleDashboardForeign {
    Q_GADGET
    QML_FOREIGN(Dashboard)
    QML_NAMED_ELEMENT(Dashboard)
    QML_UNCREATABLE(TILLORA_UNCREATABLE_REASON)
};

struct DashboardModuleDashboardBackendForeign {
    Q_GADGET
    QML_FOREIGN(DashboardBackend)
    QML_NAMED_ELEMENT(DashboardBackend)
    QML_UNCREATABLE(TILLORA_UNCREATABLE_REASON)
};

struct DashboardModuleDashboardSidebarControllerForeign {
    Q_GADGET
    QML_FOREIGN(DashboardSidebarController)
    QML_NAMED_ELEMENT(DashboardSidebarController)
    QML_UNCREATABLE(TILLORA_UNCREATABLE_REASON)
};

struct DashboardModuleProjectItemForeign {
    Q_GADGET
    QML_FOREIGN(ProjectItem)
    QML_NAMED_ELEMENT(ProjectItem)
    QML_UNCREATABLE(TILLORA_UNCREATABLE_REASON)
};

struct DashboardModuleProjectItemModelForeign {
    Q_GADGET
    QML_FOREIGN(ProjectItemModel)
    QML_NAMED_ELEMENT(ProjectItemModel)
    QML_UNCREATABLE(TILLORA_UNCREATABLE_REASON)
};

struct DashboardModuleProjectGroupModelForeign {
    Q_GADGET
    QML_FOREIGN(ProjectGroupModel)
    QML_NAMED_ELEMENT(ProjectGroupModel)
    QML_UNCREATABLE(TILLORA_UNCREATABLE_REASON)
};

struct ProjectItemGroupFilterModelForeign {
    Q_GADGET
    QML_FOREIGN(ProjectItemGroupFilterModel)
    QML_ANONYMOUS
};

struct DashboardModuleProjectDemoItemModelForeign {
    Q_GADGET
    QML_FOREIGN(ProjectDemoItemModel)
    QML_ANONYMOUS
};
