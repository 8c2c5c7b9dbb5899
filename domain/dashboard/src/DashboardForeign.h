#pragma once

// QML declarations of the dashboard's services and models: QML receives them from the
// application and never creates them.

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

struct DashboardForeign {
    Q_GADGET
    QML_FOREIGN(Dashboard)
    QML_NAMED_ELEMENT(Dashboard)
    QML_UNCREATABLE(TILLORA_UNCREATABLE_REASON)
};

struct DashboardBackendForeign {
    Q_GADGET
    QML_FOREIGN(DashboardBackend)
    QML_NAMED_ELEMENT(DashboardBackend)
    QML_UNCREATABLE(TILLORA_UNCREATABLE_REASON)
};

struct DashboardSidebarControllerForeign {
    Q_GADGET
    QML_FOREIGN(DashboardSidebarController)
    QML_NAMED_ELEMENT(DashboardSidebarController)
    QML_UNCREATABLE(TILLORA_UNCREATABLE_REASON)
};

struct ProjectItemForeign {
    Q_GADGET
    QML_FOREIGN(ProjectItem)
    QML_NAMED_ELEMENT(ProjectItem)
    QML_UNCREATABLE(TILLORA_UNCREATABLE_REASON)
};

struct ProjectItemModelForeign {
    Q_GADGET
    QML_FOREIGN(ProjectItemModel)
    QML_NAMED_ELEMENT(ProjectItemModel)
    QML_UNCREATABLE(TILLORA_UNCREATABLE_REASON)
};

struct ProjectGroupModelForeign {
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

struct ProjectDemoItemModelForeign {
    Q_GADGET
    QML_FOREIGN(ProjectDemoItemModel)
    QML_ANONYMOUS
};
