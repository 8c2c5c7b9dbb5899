#pragma once

// QML declarations of the project archive back end, list model and controller base: QML
// receives them from the application or from a controller and never creates them.

#include "desktop_common/archives/ProjectsIOBackend.h"
#include "desktop_common/controllers/ProjectsIOControllerBase.h"
#include "desktop_common/models/ProjectsIOModel.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct ProjectsIOBackendForeign {
    Q_GADGET
    QML_FOREIGN(projectsIO::ProjectsIOBackend)
    QML_NAMED_ELEMENT(ProjectsIOBackend)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ProjectsIOModelForeign {
    Q_GADGET
    QML_FOREIGN(projectsIO::ProjectsIOModel)
    QML_ANONYMOUS
};

struct ProjectsIOControllerBaseForeign {
    Q_GADGET
    QML_FOREIGN(projectsIO::ProjectsIOControllerBase)
    QML_ANONYMOUS
};
