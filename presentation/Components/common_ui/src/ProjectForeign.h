#pragma once

// QML declarations of the project model and the workspace: the open project with its workspace
// states, statistics, map overlays and media, as the application hands them to the screens.

#include "kwproject/entities/AbstractProject.h"
#include "kwproject/entities/Project.h"
#include "kwproject/entities/ProjectStatistics.h"
#include "kwproject/services/MapOverlayController.h"
#include "kwproject/services/MultiStateBackend.h"
#include "kwproject/services/OverlayController.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct MultiStateBackendForeign {
    Q_GADGET
    QML_FOREIGN(MultiStateBackend)
    QML_NAMED_ELEMENT(MultiStateBackend)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ProjectForeign {
    Q_GADGET
    QML_FOREIGN(Project)
    QML_NAMED_ELEMENT(Project)
    QML_UNCREATABLE("Only creatable in c++")
};

struct AbstractProjectForeign {
    Q_GADGET
    QML_FOREIGN(AbstractProject)
    QML_ANONYMOUS
};

struct MapOverlayControllerForeign {
    Q_GADGET
    QML_FOREIGN(MapOverlayController)
    QML_ANONYMOUS
};

struct MediaControllerForeign {
    Q_GADGET
    QML_FOREIGN(MediaController)
    QML_ANONYMOUS
};

struct OverlayControllerForeign {
    Q_GADGET
    QML_FOREIGN(OverlayController)
    QML_ANONYMOUS
};

struct ProjectStatisticsForeign {
    Q_GADGET
    QML_FOREIGN(ProjectStatistics)
    QML_ANONYMOUS
};
