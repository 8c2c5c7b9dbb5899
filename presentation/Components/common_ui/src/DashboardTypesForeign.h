#pragma once

// QML declarations of the dashboard's page object, back end, sidebar state and project lists,
// for the screens that import this module. The dashboard's own module declares the same classes
// for its pages; the declarations here carry a prefix because the ones there already use the
// plain names.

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

struct CommonUiDashboardForeign {
    Q_GADGET
    QML_FOREIGN(Dashboard)
    QML_NAMED_ELEMENT(Dashboard)
    QML_UNCREATABLE("Only creatable in c++")
};

struct CommonUiDashboardBackendForeign {
    Q_GADGET
    QML_FOREIGN(DashboardBackend)
    QML_NAMED_ELEMENT(DashboardBackend)
    QML_UNCREATABLE("Only creatable in c++")
};

struct CommonUiDashboardSidebarControllerForeign {
    Q_GADGET
    QML_FOREIGN(DashboardSidebarController)
    QML_NAMED_ELEMENT(DashboardSidebarController)
    QML_UNCREATABLE("Only creatable in c++")
};

struct CommonUiProjectGroupModelForeign {
    Q_GADGET
    QML_FOREIGN(ProjectGroupModel)
    QML_NAMED_ELEMENT(ProjectGroupModel)
    QML_UNCREATABLE("Only creatable in c++")
};

struct CommonUiProjectItemForeign {
    Q_GADGET
    QML_FOREIGN(ProjectItem)
    QML_NAMED_ELEMENT(ProjectItem)
    QML_UNCREATABLE("Only creatable in c++")
};

struct CommonUiProjectItemModelForeign {
    Q_GADGET
    QML_FOREIGN(ProjectItemModel)
    QML_NAMED_ELEMENT(ProjectItemModel)
    QML_UNCREATABLE("Only creatable in c++")
};

struct CommonUiProjectDemoItemModelForeign {
    Q_GADGET
    QML_FOREIGN(ProjectDemoItemModel)
    QML_ANONYMOUS
};
