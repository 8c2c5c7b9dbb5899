#pragma once

// QML declarations of the dashboard's page object, back end, sidebar state and project lists,
// for the screens that import this module. The dashboard's own module declares the same classes
// for its pages under names of its own, so these keep the plain names that order the registration.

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

struct DashboardForeign {
    Q_GADGET
    QML_FOREIGN(Dashboard)
    QML_NAMED_ELEMENT(Dashboard)
    QML_UNCREATABLE("Only creatable in c++")
};

struct DashboardBackendForeign {
    Q_GADGET
    QML_FOREIGN(DashboardBackend)
    QML_NAMED_ELEMENT(DashboardBackend)
    QML_UNCREATABLE("Only creatable in c++")
};

struct DashboardSidebarControllerForeign {
    Q_GADGET
    QML_FOREIGN(DashboardSidebarController)
    QML_NAMED_ELEMENT(DashboardSidebarController)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ProjectGroupModelForeign {
    Q_GADGET
    QML_FOREIGN(ProjectGroupModel)
    QML_NAMED_ELEMENT(ProjectGroupModel)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ProjectItemForeign {
    Q_GADGET
    QML_FOREIGN(ProjectItem)
    QML_NAMED_ELEMENT(ProjectItem)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ProjectItemModelForeign {
    Q_GADGET
    QML_FOREIGN(ProjectItemModel)
    QML_NAMED_ELEMENT(ProjectItemModel)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ProjectDemoItemModelForeign {
    Q_GADGET
    QML_FOREIGN(ProjectDemoItemModel)
    QML_ANONYMOUS
};
