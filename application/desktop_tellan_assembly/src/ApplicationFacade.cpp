#include "ApplicationFacade.h"
#include "cloud/helpers/DeploymentHosts.h"
#include "ProjectServices.h"

#include "kwimage/ShaderTextureImageProvider.h"
#include "kwproject/entities/Project.h"
#include "kwsatellite/services/SatelliteService.h"
#include "kwproject/helpers/FootprintAreaService.h"
#include "kwproject/services/OverlayController.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwproject/services/FileCleanerService.h"
#include "localization/Language.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"

#include "cloud/entities/UserInfo.h"
#include "cloud/services/AuthenticationService.h"
#include "cloud/services/CloudAPIProvider.h"
#include "common/Product.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/services/MixpanelEventsStorage.h"
#include "core/BusyStateController.h"
#include "core/NotificationService.h"
#include "core/NotificationWindowBackend.h"
#include "core/ProgressBackend.h"
#include "core/ProgressService.h"
#include "core/StatusMessageService.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonRepositoryBase.h"
#include "json_storage/JsonStorage.h"
#include "desktop_common/archives/ProjectArchives.h"
#include "export/logs/LogFileExport.h"
#include "kwmap/MapSettings.h"
#include "migration/MigrationService.h"
#include "migration/Migrators.h"
#include "targeted_operations/entities/TOPSImageFormatMigrator.h"
#include "zonation/migration/ZonationMigrator.h"
#include "localization/LocalizationService.h"
#include "login/LoginManager.h"
#include "login/SessionValidationService.h"
#include "didar_adar/vadi_dura/VadiDuraManager.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoManager.h"
#include "qtgenerics/services/BackgroundService.h"
#include "services/ApplicationPageService.h"
#include "services/ApplicationProjectsService.h"
#include "services/InterruptedRunRecovery.h"
#include "services/ProjectTraces.h"
#include "shell/UIApplication.h"

#include "utils/Log.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimer>
#include <QCoreApplication>

#include <cstdio>

namespace application {

namespace {
constexpr const char* kLog = "ApplicationFacade: ";
// The user id under which the storage of local use (no account host) is kept.
constexpr const char* kLocalUserId = "local";

// The user's data cannot be used: the window says so once, and its OK ends the program. Sent
// after `startupFailed`, so that a headless run ends with the reason rather than this text.
void publishStorageFailure()
{
    NotificationData notification =
        NotificationService::composeNotification(notification::Type::ERROR, notification::Code::STORAGE_MIGRATION_FAILED, 0);
    notification.optionCallbacks[notification::OK] = [] { QCoreApplication::quit(); };
    NotificationService::publish(notification);
}
} // namespace

ApplicationFacade::ApplicationFacade(UIApplication* application) : QObject(application), m_application(application)
{
    LocalizationService* localization = localizationService();
    m_notificationWindowBackend = new NotificationWindowBackend(localization, this);
    m_statusMessageWindowBackend = new StatusMessageWindowBackend(this);
    m_progressBackend = new ProgressBackend(this);
    m_mediaController = new MediaController(this);
    m_busyStateController = new BusyStateController(250, this);
    m_overlayController = new OverlayController(this);
    m_authentication = std::make_shared<cloud::services::AuthenticationService>();
    m_apiProvider = std::make_unique<cloud::services::CloudAPIProvider>(m_authentication.get());
    m_loginManager = new login::LoginManager(application ? &application->configuration() : nullptr, localization,
                                             m_busyStateController, m_apiProvider.get(), m_authentication.get(), this);
    m_dashboard = new Dashboard(localization, m_loginManager, this);
    m_pages = std::make_unique<services::ApplicationPageService>(m_dashboard);
    m_sessionValidation = new login::services::SessionValidationService(m_authentication.get(), this);
    connect(this, &ApplicationFacade::storageOpened, m_sessionValidation, &login::services::SessionValidationService::sessionBecameValid);
    connect(m_authentication.get(), &cloud::services::AuthenticationService::tokenRefreshFinish, m_sessionValidation,
            [validation = m_sessionValidation](cloud::GenericStatus status, const QString&) {
                if (status == cloud::GenericStatus::SUCCESS)
                    emit validation->sessionBecameValid();
            });
    // Contributed magic tool runs and shared plant counting datasets, each queued on a thread of
    // its own; they start after sign-in, once the user's storage is open.
    m_vadiDuraManager = new didar_adar::vadi_dura::VadiDuraManager(m_authentication, m_sessionValidation);
    qtgenerics::services::BackgroundService::instance()->handleObjectInSeparateThread(m_vadiDuraManager, this);
    m_duzuzUvoManager = new plant_counting::duzuz_uvo::DuzuzUvoManager(m_authentication, m_sessionValidation);
    qtgenerics::services::BackgroundService::instance()->handleObjectInSeparateThread(m_duzuzUvoManager, this);

    // The migrators of stored projects, run over the user's storage after sign-in and over each
    // imported archive. A run calls them in ascending id order whatever the order here.
    m_migrationService = std::make_shared<migration::services::MigrationService>();
    for (auto& migrator : registeredMigrators())
        m_migrationService->addMigrator(std::move(migrator));

    m_projectsIOBackend = new projectsIO::ProjectsIOBackend(
        m_migrationService, m_overlayController, m_busyStateController, this);
    m_projects = std::make_unique<services::ApplicationProjectsService>(
        application, m_dashboard, m_busyStateController, m_overlayController, m_pages.get(), m_migrationService);

    MapSettings::instance();
    // Every project that becomes current gets its own services before QML hears of it (the relay
    // to currentProjectChanged is connected later, in init).
    connect(ProjectService::instance(), &ProjectService::currentProjectChanged, this, [this] {
        ProjectServicesContext context;
        context.toolImageProvider = m_application ? m_application->didarAdarImageProvider() : nullptr;
        context.zoneImageProvider =
            m_application ? dynamic_cast<corv::image::ShaderTextureImageProvider*>(m_application->topsImageProvider()) : nullptr;
        context.busyStateController = m_busyStateController;
        context.duzuzUvoManager = m_duzuzUvoManager;
        context.vadiDuraManager = m_vadiDuraManager;
        context.authenticationProvider = m_authentication.get();
        context.loginManager = m_loginManager;
        context.localization = localizationService();
        context.footprintAreaService = m_footprints.get();
        attachProjectServices(ProjectService::instance()->currentProject(), context);
    });
    m_settings = std::make_unique<services::ApplicationSettingsService>(m_dashboard);
    m_footprints = std::make_unique<core::helpers::FootprintAreaService>();

    if (application)
        connect(application, &UIApplication::startWaitingForAllTasksFinished, this, &ApplicationFacade::showSplashScreen);
}

std::vector<std::shared_ptr<common::interfaces::migration::MigratorImplInterface>> ApplicationFacade::registeredMigrators()
{
    std::vector<std::shared_ptr<common::interfaces::migration::MigratorImplInterface>> list;
    list.push_back(std::make_shared<migration::services::MultiPolygonGeometryMigrator>());
    list.push_back(std::make_shared<zonation::migration::ZonationMigrator>());
    list.push_back(std::make_shared<tops::entities::TOPSImageFormatMigrator>());
    list.push_back(std::make_shared<migration::services::VisualGeometryTypeMigrator>());
    list.push_back(std::make_shared<migration::services::BoundaryMigrator>());
    return list;
}

ApplicationFacade::~ApplicationFacade()
{
    // The upload managers end in their threads while what they use is still here: left to the
    // service, each end warned "thread ... still running while context object is destroyed".
    qtgenerics::services::BackgroundService::instance()->endObjectThread(m_vadiDuraManager);
    qtgenerics::services::BackgroundService::instance()->endObjectThread(m_duzuzUvoManager);
    delete m_projectsIOBackend;
    m_projectsIOBackend = nullptr;
    delete m_dashboard;
    m_dashboard = nullptr;
    // The login manager and the session validation call the authentication service and the API
    // provider, which as members would go before these children: the program would crash on exit.
    // The projects service refers to the page service, so it goes first.
    m_settings.reset();
    m_projects.reset();
    m_pages.reset();
    delete m_loginManager;
    m_loginManager = nullptr;
    delete m_sessionValidation;
    m_sessionValidation = nullptr;
}

void ApplicationFacade::init()
{
    ProgressService::connectProgressService(ProgressService::instance(), m_progressBackend);
    connect(m_loginManager, &login::LoginManager::switchToStartupPage, this, &ApplicationFacade::switchToStartupPage);
    connect(m_loginManager, &login::LoginManager::switchToPage, m_pages.get(),
            [this](application::ApplicationPage page) { m_pages->setCurrentPage(page); });
    connect(m_loginManager, &login::LoginManager::logoffDone, this, &ApplicationFacade::onLogoffDone);
    if (LocalizationService* localization = localizationService()) {
        connect(localization, &LocalizationService::measurementSystemChanged, this, &ApplicationFacade::measurementSystemHelperChanged);
        connect(m_pages.get(), &services::ApplicationPageService::pageChanged, localization,
                &LocalizationService::onApplicationPageChanged, Qt::QueuedConnection);
    }
    connect(ProjectService::instance(), &ProjectService::currentProjectChanged, this,
            &ApplicationFacade::currentProjectChanged);

    // A store file that no longer reads is restored from the copy of its last write, else from its
    // newest backup; the user hears which (the store reads its files on whichever thread first asks).
    // A headless run tells it on stderr too; one that found no readable backup says what it lost.
    json_storage::JsonRepositoryBase::setRestoreObserver(
        [](const QString& file, const QString& backup, const QString& corruptCopy, bool complete) {
            const QString name = QFileInfo(corruptCopy).fileName();
            const QString stored = QFileInfo(file).fileName();
            const QString what = backup.isEmpty()
                ? QStringLiteral("%1 could not be read and no backup of it reads: its records are missing; the "
                                 "unreadable file is kept as %2").arg(stored, corruptCopy)
                : complete ? QStringLiteral("%1 could not be read and was restored from the copy of its last write %2: "
                                            "no saved change is missing; the unreadable file is kept as %3")
                                 .arg(stored, backup, corruptCopy)
                : QStringLiteral("%1 could not be read and was restored from the backup %2: changes made after it are "
                                 "missing; the unreadable file is kept as %3").arg(stored, backup, corruptCopy);
            std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(what));
            std::fflush(stderr);
            QMetaObject::invokeMethod(NotificationService::instance(), [name] {
                NotificationService::publish(NotificationService::notificationWithArgument(
                    notification::Type::WARNING, notification::Code::FAILED_TO_LOAD_FILE, name));
            }, Qt::QueuedConnection);
        });
    // The projects that a start rebuilt after the projects file lost its last changes, and what
    // no project could take, told after the restore itself (on stderr and in the log).
    json_storage::JsonStorage::setRebuildObserver([](const QStringList& rebuilt, const QStringList& notPlaced) {
        QStringList parts;
        if (!rebuilt.isEmpty())
            parts << QStringLiteral("rebuilt ") + rebuilt.join(QStringLiteral(", "));
        if (!notPlaced.isEmpty())
            parts << QStringLiteral("not placed in any project: ") + notPlaced.join(QStringLiteral(", "));
        const QString what = parts.join(QStringLiteral("; "));
        std::fprintf(stderr, "%s: projects.json came back without its last changes: %s\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(what));
        std::fflush(stderr);
        CORV_LOG(corv::log::Warning) << "ApplicationFacade: projects.json came back without its last changes: "
                                     << what.toStdString();
    });
    // Each project's log names the project and the layers added to it: a project lost with the
    // projects file comes back on its own, under its own name.
    json_storage::JsonStorage::setTraceProvider([] { return services::projectTracesInLogs(ApplicationPaths::logFolder()); });
}


MapSettings* ApplicationFacade::mapSettings() const { return MapSettings::instance(); }

MeasurementSystemHelper* ApplicationFacade::measurementSystemHelper() const { return MeasurementSystemHelper::instance(); }

Project* ApplicationFacade::currentProject() const { return ProjectService::instance()->currentProject().get(); }

LocalizationService* ApplicationFacade::localizationService() const
{
    return m_application ? m_application->localizationService() : nullptr;
}

Product* ApplicationFacade::product() const { return Product::instance(); }

cloud::interfaces::CloudAPIProviderInterface* ApplicationFacade::apiProvider() const { return m_apiProvider.get(); }

cloud::interfaces::AuthenticationProviderInterface* ApplicationFacade::authProvider() const { return m_authentication.get(); }

// Here the cloud hosts are deployment settings, empty by default: without this the cloud screens
// would offer actions that can reach no host and wait for answers that never come.
bool ApplicationFacade::cloudConfigured() const { return cloud::helpers::cloudConfigured(); }

void ApplicationFacade::switchToStartupPage()
{
    const cloud::entities::UserInfo user = cloud::entities::UserInfo::fromSettings();
    // Without cloud hosts (deployment settings, empty here) nobody signs in: local use keeps its
    // storage under one fixed user id; checking the absent account id would log the user out at once.
    const bool local = !cloud::helpers::cloudConfigured();
    if (!local && cloud::entities::UserInfo::storedUserId() == 0)
        m_loginManager->forceLogout();
    const QString userId = local ? QString::fromLatin1(kLocalUserId) : user.uuid();
    if (m_application)
        m_application->resetSessionStart();
    // Offline analytics events are kept per signed-in user from here on.
    MixpanelEventsStorage::setBaseName(user.uuid().toStdString());
    CORV_LOG(corv::log::Notice) << QString(kLog + QStringLiteral("Startup page reached for user ") + userId).toStdString();

    // The user id becomes a folder name: an id such as ".." would open a storage outside the users'
    // folders, so only one safe, non-empty path component is accepted.
    const QString folder = ApplicationPaths::userDatabasePath(userId);
    if (folder.isEmpty()) {
        const QString reason = QStringLiteral("the user id '%1' cannot name a storage folder").arg(userId);
        if (!local)
            m_loginManager->forceLogout();
        emit startupFailed(reason);
        publishStorageFailure();
        return;
    }
    CORV_LOG(corv::log::Notice) << QString(kLog + QStringLiteral("opening db: ") + folder).toStdString();
    auto storage = StorageProvider::storage();
    // A folder that cannot be opened would otherwise be migrated and shown as an empty dashboard,
    // the failure reported as success.
    if (!storage || !storage->open(folder)) {
        const QString reason = QStringLiteral("the storage in %1 cannot be opened").arg(folder);
        emit startupFailed(reason);
        publishStorageFailure();
        return;
    }
    // An imported archive's migration ends with its project's id: taken for the storage's, it
    // would show the dashboard before the storage is migrated, so only the storage's answer counts.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(m_migrationService.get(), &migration::services::MigrationService::finished, this,
                          [this, connection](QUuid project, bool success) {
                              if (!project.isNull())
                                  return;
                              disconnect(*connection);
                              onStorageMigrated(success);
                          });
    m_migrationService->migrateUserStorage();
}

void ApplicationFacade::onStorageMigrated(bool success)
{
    if (!success) {
        emit startupFailed(QStringLiteral("the migration of the user's storage failed"));
        publishStorageFailure();
        return;
    }
    // What a killed run left goes before anything reads the projects: its half-written layers would
    // otherwise stay in the project as if complete, and records of layers missing from the store
    // would break the project when it opens.
    if (const services::InterruptedRun run = services::recoverInterruptedRun(*m_projects); run.found() && !run.projectRemoved &&
                                                                                         !run.projectName.isEmpty())
        NotificationService::publish(NotificationService::composeNotification(
            notification::Type::ERROR, notification::Code::PROCESSING_FILES_FAILED, 0));
    for (const QString& repaired : services::dropMissingLayerReferences())
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(QStringLiteral("layer records that are not in the store were dropped from project ") + repaired));
    emit storageOpened();
    reportSessionStart();
    // Projects belong to the signed-in account: said once. Local use (no cloud hosts configured,
    // so nobody signs in) has no account, and the notice would tell the user something untrue.
    if (cloud::helpers::cloudConfigured() && !ApplicationSettings::instance()->isNotifiedForProjectsOwnership()) {
        NotificationData ownership = NotificationService::composeNotification(
            notification::Type::MESSAGE, notification::Code::NOTIFY_USER_OWNERSHIP_OF_PROJECTS, 0);
        ownership.optionCallbacks[notification::OK] = [] { ApplicationSettings::instance()->markNotifiedForProjectsOwnership(); };
        NotificationService::publish(ownership);
    }
    m_pages->setCurrentPage(application::ApplicationPage::DASHBOARD);
    showReleaseNotesIfNew();
    // Each starts once; the start runs on the manager's own thread.
    m_vadiDuraManager->start();
    m_duzuzUvoManager->start();
    // Files that could not be deleted in an earlier run go now.
    core::services::FileCleanerService::instance().loadAndRetry();
    // The satellite service starts anew for the signed-in user (its hosts are deployment settings;
    // without them it sends nothing).
    kwsatellite::services::SatelliteService::instance()->init(m_authentication.get());
    emit isReadyAfterLogin();
}

void ApplicationFacade::showReleaseNotesIfNew()
{
    auto* overlay = m_overlayController;
    const QString version = Product::instance() ? Product::instance()->releaseNotesVersion() : QString();
    if (!overlay || overlay->currentDialog() == OverlayControllerDialog::RELEASE_NOTES || version.isEmpty() ||
        LocalizationService::language() != localization::Language::EN_US ||
        ApplicationSettings::instance()->isDialogDisabled(OverlayControllerDialog::RELEASE_NOTES, version))
        return;
    overlay->showDialog(OverlayControllerDialog::RELEASE_NOTES, {});
}

void ApplicationFacade::reportSessionStart()
{
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    int stored = 0;
    if (auto storage = StorageProvider::storage(); storage && storage->isOpen()) {
        stored = int(storage->projects().size());
    }
    const int withLayers = ProjectService::numberOfProjectsWithLayers();
    ApplicationSettings* settings = ApplicationSettings::instance();
    // The installation's id goes with every event of the session.
    MixpanelEventsHelper::setCommonEventProperty(MixpanelEventType::NONE,
                                                 {MixpanelProperty::APPLICATION_ID, settings->applicationId()});

    // The count of projects that hold at least one layer goes out under the "empty projects" key,
    // as it always has.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    MixpanelEventsHelper::startEvent(MixpanelEventType::SESSION_STARTED,
                                     {{MixpanelProperty::SESSION_START_DATE, now},
                                      {MixpanelProperty::NUMBER_OF_EMPTY_PROJECTS, withLayers},
                                      {MixpanelProperty::NUMBER_OF_DASHBOARD_PROJECTS, stored}});
    MixpanelEventsHelper::finishEvent(MixpanelEventType::SESSION_STARTED);

    // A new version since the last session: reported once, with a fresh installation id.
    const QString current = Product::instance() ? Product::instance()->fullVersion() : QCoreApplication::applicationVersion();
    const QString previous = settings->lastApplicationVersion();
    if (previous.isEmpty()) {
        settings->setLastApplicationVersion(current);
        settings->regenerateApplicationId();
    }
    if (previous != current) {
        MixpanelEventsHelper::startEvent(MixpanelEventType::APPLICATION_UPDATED,
                                         {{MixpanelProperty::APPLICATION_UPDATE_DATE, now},
                                          {MixpanelProperty::OLD_APPLICATION_VERSION, previous},
                                          {MixpanelProperty::NEW_APPLICATION_VERSION, current}});
        MixpanelEventsHelper::finishEvent(MixpanelEventType::APPLICATION_UPDATED);
        settings->setLastApplicationVersion(current);
        settings->regenerateApplicationId();
    }
    // Sent when the application quits, with the session's length.
    MixpanelEventsHelper::startEvent(MixpanelEventType::SESSION_ENDED, {{MixpanelProperty::SESSION_DURATION, 0}});
}

void ApplicationFacade::onLogoffDone(bool success)
{
    if (!success)
        return;
    // The settings page the user signed out from reports it when it closes.
    MixpanelEventsHelper::setEventFlag(application::mixpanel::MixpanelEventType::APP_SETTINGS_CLOSED,
                                       application::mixpanel::MixpanelProperty::LOGOUT);
    // The open project writes into the storage being closed: it goes first, or its next save would
    // be lost or land in the next user's storage.
    m_projects->closeCurrentProject();
    if (auto storage = StorageProvider::storage())
        storage->close();
    CORV_LOG(corv::log::Notice) << QString(kLog + QStringLiteral("Logging out done.")).toStdString();
}

void ApplicationFacade::exportLogs(const QString& projectId, const QString& projectName, const QUrl& destinationPath)
{
    logFileExporter::exportLogs(projectId, projectName, destinationPath, m_busyStateController, {});
}

void ApplicationFacade::exitCurrentMode()
{
    if (m_progressBackend->isVisible() && m_progressBackend->canCancelProgress()) {
        m_progressBackend->askCancelProgress();
        return;
    }
    if (m_projects->exitCurrentMode())
        return;
    // The dashboard's sidebar takes Escape only on the dashboard page: back from a sub-page, and on
    // a main page Escape closes the sidebar as its close button does.
    if (!m_dashboard || !m_pages || m_pages->currentPage() != application::ApplicationPage::DASHBOARD)
        return;
    if (!m_dashboard->leaveSidebarSubPage())
        m_dashboard->dashboardSidebarController()->close();
}

void ApplicationFacade::askCloseApplication(bool askForConfirmation)
{
    // The projects service asks what it must, closes the project and has the application quit.
    m_projects->askCloseCurrentProject(application::ProjectCloseMode::PROJECT_AND_APPLICATION, askForConfirmation);
}

} // namespace application
