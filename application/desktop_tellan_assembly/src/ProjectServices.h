#pragma once

#include "desktop_common/controllers/ProjectToolbarController.h"
#include "didar_adar/DidarAdarService.h"
#include "plant_counting/PlantCountingService.h"

#include <QPointer>

#include <QString>
#include <QStringList>

#include <memory>

class BusyStateController;
class LocalizationService;
class Project;

namespace corv::image {
class ShaderTextureImageProvider;
}
namespace plant_counting::duzuz_uvo {
class DuzuzUvoManager;
}
namespace didar_adar::vadi_dura {
class VadiDuraManager;
}

namespace core::helpers {
class FootprintAreaService;
}
namespace cloud::interfaces {
class AuthenticationProviderInterface;
}
namespace login {
class LoginManager;
}

namespace application {

// What the application hands to the services of every opened project.
struct ProjectServicesContext {
    // The image provider of the magic tool and plant counting (null in a headless run).
    QObject* toolImageProvider = nullptr;
    // The image provider of zone grids and zone colour maps, "tops_image_provider" (null in a
    // headless run).
    corv::image::ShaderTextureImageProvider* zoneImageProvider = nullptr;
    BusyStateController* busyStateController = nullptr;
    // The application's queue of shared plant counting datasets (null: nothing is shared).
    plant_counting::duzuz_uvo::DuzuzUvoManager* duzuzUvoManager = nullptr;
    // The application's queue of contributed magic tool runs (null: nothing is contributed).
    didar_adar::vadi_dura::VadiDuraManager* vadiDuraManager = nullptr;
    // The signed-in user's token source and login (null: the segmentation models download
    // without session validation).
    cloud::interfaces::AuthenticationProviderInterface* authenticationProvider = nullptr;
    login::LoginManager* loginManager = nullptr;
    // The interface language of the texts the services show (the satellite usage terms).
    LocalizationService* localization = nullptr;
    // The application's footprint service, handed each project that becomes current.
    core::helpers::FootprintAreaService* footprintAreaService = nullptr;
};

// The names under which an opened project publishes its services for QML, in the order they are
// made ("AppManager.currentProject.customProperties.<name>").
QStringList projectServiceNames();

// Makes the per-project services of the project and publishes them in its custom properties. The
// project owns them from then on: they go with it.
void attachProjectServices(const std::shared_ptr<Project>& project, const ProjectServicesContext& context);

// The magic tool service's side of the project: the result written, imported as annotations,
// boundaries or obstacles, or converted into an operation layer.
didar_adar::DidarAdarService::ProjectAccess magicToolAccess(QPointer<Project> project, std::weak_ptr<Project> shared);

} // namespace application
