#pragma once

// QML declarations of the application services and the project archive list types: QML receives
// them from the application ("AppManager") and never creates them.

#include "desktop_common/controllers/ProjectsIOControllerBase.h"
#include "desktop_common/models/ProjectsIOModel.h"
#include "services/ApplicationPageService.h"
#include "services/ApplicationProjectsService.h"
#include "services/ApplicationSettingsService.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct ApplicationPageServiceForeign {
    Q_GADGET
    QML_FOREIGN(application::services::ApplicationPageService)
    QML_NAMED_ELEMENT(ApplicationPageService)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ApplicationProjectsServiceForeign {
    Q_GADGET
    QML_FOREIGN(application::services::ApplicationProjectsService)
    QML_NAMED_ELEMENT(ApplicationProjectsService)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ApplicationSettingsServiceForeign {
    Q_GADGET
    QML_FOREIGN(application::services::ApplicationSettingsService)
    QML_NAMED_ELEMENT(ApplicationSettingsService)
    QML_UNCREATABLE("Only creatable in c++")
};

struct DesktopCommonProjectsIOModelForeign {
    Q_GADGET
    QML_FOREIGN(projectsIO::ProjectsIOModel)
    QML_ANONYMOUS
};

struct DesktopCommonProjectsIOControllerBaseForeign {
    Q_GADGET
    QML_FOREIGN(projectsIO::ProjectsIOControllerBase)
    QML_ANONYMOUS
};

// The archive list's role enumeration travels as a value (variants, queued signals): it is a
// registered meta-type wherever the module is linked in, before the engine first imports it.
namespace desktop_common_qml_registration {
inline const int projectsIOModelRoleMetaType = qRegisterMetaType<projectsIO::ProjectsIOModel::ModelRole>();
} // namespace desktop_common_qml_registration
