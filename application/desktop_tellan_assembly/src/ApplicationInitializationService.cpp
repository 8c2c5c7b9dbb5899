#include "ApplicationInitializationService.h"

#include "bundle/SolverLogging.h"
#include "qtgenerics/services/BackgroundService.h"

#include "kwproject/models/AnnotationModel.h"
#include "kwimage/ShaderTextureImageProvider.h"

#include "kwimage/ImageProvider.h"
#include "kwimage/ImageUrls.h"
#include "kwimage/OverviewsGenerator.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/FileCleanerService.h"
#include "kwproject/services/project/ProjectService.h"

#include "ApplicationFacade.h"

#include "common/CommandLineOutcome.h"
#include "common/Product.h"
#include "common/enums/ApplicationEnums.h"
#include "common/storage/Project.h"
#include "basemap_layer/BasemapLayerModule.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/InterruptedRunMarks.h"
#include "core/CrashReporter.h"
#include "core/FileService.h"
#include "core/LoggingService.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"
#include "desktop_common/archives/ProjectsIOBackend.h"
#include "didar_adar/DiruvoVodaModule.h"
#include "didar_adar/onnx/MagicToolModelKey.h"
#include "import/ImportModule.h"
#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/services/CloudAPIProvider.h"
#include "cloud/helpers/DeploymentHosts.h"
#include "kwmap/GeoCodingService.h"
#include "kwmap/GpsPositioner.h"
#include "kwsatellite/SatelliteModule.h"
#include "myjohndeere/MyJohnDeereModule.h"
#include "ioimage/Library.h"
#include "ioimage/gdal/GdalMessages.h"
#include "ioimage/gdal/GdalSetup.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "localization/LocalizationService.h"
#include "localization/TrHelpers.h"
#include "login/CommandLineOptionsHelper.h"
#include "login/LoginManager.h"
#include "mixpanel/LocalizationTracking.h"
#include "mixpanel/MixpanelService.h"
#include "plant_counting/PlantCountingModule.h"
#include "zonation/ZonationModule.h"
#include "targeted_operations/services/OperationModule.h"
#include "services/ApplicationPageService.h"
#include "services/ApplicationProjectsService.h"
#include "shell/GraphicsDriverCheck.h"
#include "shell/UIApplication.h"
#include "srs/ProjEnvironment.h"
#include "style/Fonts.h"
#include "utils/FileUtils.h"

#include <ogr_srs_api.h>

#include "utils/Log.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQmlContext>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <system_error>
#include <vector>

// The application services, the dashboard page, its controllers and the project archive dialogs.
Q_IMPORT_QML_PLUGIN(com_kwarel_DesktopCommonPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_DesktopTellanAssemblyPlugin)
// The main window's Escape order and geometry, and the project page's map joins.
Q_IMPORT_QML_PLUGIN(com_kwarel_ShellHelpersPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_DashboardPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_KwSamPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_TellanPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_ProjectsIOPlugin)
// The shared screens' types (layer selector, copy controllers, Misc) and the map and geometry
// widgets of the workspace.
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_GeometryWidgetsPlugin)
// The export screens' controllers and helpers.
Q_IMPORT_QML_PLUGIN(com_kwarel_ExportUIPlugin)
// The path reading and overwrite question of the program's save, folder and open dialogs.
Q_IMPORT_QML_PLUGIN(com_kwarel_ExportPathsPlugin)
// The satellite import panel, its dialogs and the orders list.
Q_IMPORT_QML_PLUGIN(com_kwarel_KwSatellitePlugin)
// The cloud client's types: the organization model of the account.
Q_IMPORT_QML_PLUGIN(com_kwarel_CloudPlugin)

namespace application::services {

namespace {

constexpr const char* kLog = "ApplicationInitializationService: ";
// A headless operation that succeeded with warnings ends with this code (a failure with 1).
constexpr int kHeadlessWarningExitCode = 2;

std::vector<ApplicationInitializationService::ModuleFactory>& leadingModules()
{
    static std::vector<ApplicationInitializationService::ModuleFactory> factories;
    return factories;
}

// Ends a run that cannot go on beside another instance: the reason in the log and on stderr,
// then exit code 1 once the event loop runs.
void endRunRefused(const QString& reason)
{
    qCritical().noquote() << kLog + reason;
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(reason));
    std::fflush(stderr);
    QTimer::singleShot(0, [] { QCoreApplication::exit(1); });
}

QString folderIfExists(const std::string& path)
{
    const QString folder = QString::fromStdString(path);
    return QFileInfo(folder).isDir() ? QDir::cleanPath(folder) : QString();
}

void logScreens()
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (int i = 0; i < screens.size(); ++i) {
        const QScreen* screen = screens[i];
        auto line = [](const QString& text) { CORV_LOG(corv::log::Notice) << QString("[Screen info] " + text).toStdString(); };
        std::ostringstream physical, dpi, logical, ratio;
        physical << screen->physicalSize().width() << " x " << screen->physicalSize().height();
        dpi << screen->physicalDotsPerInch();
        logical << screen->logicalDotsPerInch();
        ratio << screen->devicePixelRatio();
        line(QStringLiteral("Screen(%1) {").arg(i));
        line(QStringLiteral("   Screen name : %1%2").arg(screen->name(), screen == QGuiApplication::primaryScreen() ? " is primary" : " is secondary"));
        line(QStringLiteral("   Manufacturer : ") + screen->manufacturer());
        line(QStringLiteral("   Model : ") + screen->model());
        line(QStringLiteral("   Scaled screen size : %1x%2, available %3x%4")
                 .arg(screen->size().width()).arg(screen->size().height())
                 .arg(screen->availableSize().width()).arg(screen->availableSize().height()));
        line(QStringLiteral("   Screen physical size [mm]: ") + QString::fromStdString(physical.str()));
        line(QStringLiteral("   Physical DPI: ") + QString::fromStdString(dpi.str()));
        line(QStringLiteral("   Logical DPI: ") + QString::fromStdString(logical.str()));
        line(QStringLiteral("   Pixel ratio: ") + QString::fromStdString(ratio.str()));
        line(QStringLiteral("}"));
    }
}

// Why a start that did not get the single-instance lock ends.
QString secondInstanceReason(const ApplicationInstanceLock& lock)
{
    if (!lock.isHeldElsewhere())
        return QStringLiteral("cannot take the single-instance lock %1: %2").arg(lock.path(), lock.errorString());
    return QStringLiteral("another instance of %1 is running (it holds %2); run again when it has ended")
        .arg(QCoreApplication::applicationName(), lock.path());
}

} // namespace

ApplicationInitializationService::ApplicationInitializationService(UIApplication* application, QUrl mainQmlUrl)
    : m_application(application), m_mainQmlUrl(std::move(mainQmlUrl))
{
    if (m_application)
        connect(m_application, &UIApplication::importProjectPathChanged, this, [this] {
            if (m_readyAfterLogin)
                openProjectIfNeeded();
        });
    // Reports name the product as their environment; the release starts with its flow word.
    CrashReporterConfig config;
    if (const Product* product = Product::instance()) {
        config.environment = product->name().toStdString();
        config.releasePrefix = product->productFlowName().toStdString();
    }
    m_crashReporter = std::make_unique<CrashReporter>(config);
}

ApplicationInitializationService::~ApplicationInitializationService()
{
    if (m_facade && m_facade->projects())
        m_facade->projects()->closeCurrentProject();
    if (m_application)
        m_application->setQmlEngine(nullptr);
    // Nothing is sent any more, and the analytics service, which outlives the facade, lets go of
    // the facade's cloud client: an event added after the facade is gone (a worker thread still
    // ending) would otherwise go out through a destroyed client and crash the program at exit.
    MixpanelService::instance()->disableSending();
    MixpanelService::instance()->initialize(nullptr, ApplicationPaths::logFolder());
    m_facade.reset();
    // Tasks still running on Qt's shared pool (the dashboard's checks for unavailable data read
    // the store), overview builds on the background service's pool and the map-image readers of
    // closed images, ending in their own threads, hold the store or GDAL datasets: they end
    // before the store closes and the drivers go.
    QThreadPool::globalInstance()->waitForDone();
    qtgenerics::services::BackgroundService::instance()->waitForDone();
    if (auto storage = StorageProvider::storage(); storage && storage->isOpen())
        storage->close();
    LoggingService::removeMessageHandler();
    OSRCleanup();
    kwarel::ioimage::deinitialize();
    m_crashReporter.reset();
    m_modules.clear();
}

void ApplicationInitializationService::addLeadingDomainModule(ModuleFactory factory)
{
    leadingModules().push_back(std::move(factory));
}

QString ApplicationInitializationService::projDataFolder()
{
    const QString shipped = folderIfExists(corv::utils::projDataDirectory());
    if (!shipped.isEmpty())
        return shipped;
    for (const char* system : {"/usr/share/proj", "/usr/local/share/proj"})
        if (QFileInfo(QString::fromLatin1(system) + "/proj.db").isFile())
            return QString::fromLatin1(system);
    return QDir::cleanPath(QString::fromStdString(corv::utils::projDataDirectory()));
}

QString ApplicationInitializationService::gdalDataFolder()
{
    const QString shipped = folderIfExists(corv::utils::gdalDataDirectory());
    if (!shipped.isEmpty())
        return shipped;
    for (const char* system : {"/usr/share/gdal", "/usr/local/share/gdal"})
        if (QFileInfo(QString::fromLatin1(system)).isDir())
            return QString::fromLatin1(system);
    return {};
}

void ApplicationInitializationService::start()
{
    // The cloud client speaks to the cloud over Qt Network (its storage downloads signed by the
    // client itself): no cloud SDK is linked, so there is none to initialise here or to shut down
    // in the destructor.
    // The enumerations' meta-types under their qualified names, before anything looks one up by
    // name (queued signals, stored settings, QML): the window and the headless run alike.
    common::registerEnumMetaTypes();
    configureGeoLibraries();
    ApplicationSettings::instance()->removeObsoleteSettings();
    createStorageFolder();
    registerDomainModules();
    // After the command line: a settings suffix names another file.
    ApplicationSettings::instance()->makeSettingsFilePrivate();
    configureServiceAddresses();
    // The orphan scan runs while the command line is dispatched and schedules the end of the run;
    // the window still starts and closes at the first turn of the event loop.
    const bool orphanScan = m_application && m_application->deleteOrphanedFilesRequested();
    if (orphanScan && (!deleteOrphanedFilesAndQuit() || m_application->isCommandLineMode())) {
        // No headless operation after the scan: the exit already scheduled would cut it off and
        // end the run with code 0 as if it had succeeded. A refused scan has its exit code 1.
    } else if (m_application && m_application->isCommandLineMode()) {
        startHeadless();
    } else if (orphanScan && !m_windowUnavailableReason.isEmpty()) {
        // A scan without a display has done all it was asked: it ends with its own code 0.
    } else if (!m_windowUnavailableReason.isEmpty()) {
        qCritical().noquote() << kLog + m_windowUnavailableReason;
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(m_windowUnavailableReason));
        QTimer::singleShot(0, [] { QCoreApplication::exit(2); });
    } else {
        initUIApplication();
    }
    QThreadPool::globalInstance()->setMaxThreadCount(50);
}

void ApplicationInitializationService::configureServiceAddresses()
{
    // Place search: the deployment's geocoding address (an https origin with its path), kept for
    // the whole run. Requests append the search text to it.
    const QString geocodingKey = QStringLiteral("GeocodingBaseUrl");
    if (cloud::helpers::hostConfigured(geocodingKey))
        kwmap::services::GeoCodingService::setBaseUrl(cloud::helpers::hostSetting(geocodingKey) + QLatin1Char('/'));
    else if (!cloud::helpers::deploymentSetting(geocodingKey).isEmpty())
        cloud::helpers::hostSetting(geocodingKey); // logs why the address is ignored
}

void ApplicationInitializationService::configureGeoLibraries()
{
    kwarel::ioimage::initialize();
    corv::bundle::routeSolverLogging();
    const QString gdalData = gdalDataFolder();
    if (!gdalData.isEmpty())
        kwarel::ioimage::gdal::setDataDirectory(gdalData.toStdString());
    const QString proj = projDataFolder();
    const QByteArray projBytes = proj.toUtf8();
    const QByteArray projLib = qgetenv("PROJ_LIB");
    if (!projLib.isEmpty() && projLib != projBytes) {
        qWarning().noquote() << kLog + QStringLiteral("PROJ_LIB env is not equal to projResourcePath! Going to update.");
        qputenv("PROJ_LIB", projBytes);
    }
    // PROJ 9 reads PROJ_DATA before PROJ_LIB: keep it on the same folder.
    const QByteArray projData = qgetenv("PROJ_DATA");
    if (!projData.isEmpty() && projData != projBytes)
        qputenv("PROJ_DATA", projBytes);
    CORV_LOG(corv::log::Notice) << kLog << "PROJ data folder: " << proj.toStdString()
                                << (gdalData.isEmpty() ? std::string() : ", GDAL data folder: " + gdalData.toStdString());
    kwarel::ioimage::gdal::setProjSearchPaths({proj.toStdString()});
    configureProjSearchPaths(proj);
    // GDAL's own start comes last, once its data and PROJ folders are set; its messages go to the log.
    kwarel::ioimage::gdal::routeGdalMessagesToLog();
    kwarel::ioimage::initializeGdal();
}

void ApplicationInitializationService::configureProjSearchPaths(const QString& projDataFolder)
{
    // "grid-files" only when it exists: the system's PROJ data has no such folder, and a search
    // path that is not there makes PROJ look in it, and say so, for every grid it resolves.
    std::vector<std::filesystem::path> folders{std::filesystem::path(projDataFolder.toStdString())};
    const std::filesystem::path grids((projDataFolder + "/grid-files").toStdString());
    std::error_code error;
    if (std::filesystem::is_directory(grids, error))
        folders.push_back(grids);
    kwarel::srs::setSearchPaths(folders);
}

void ApplicationInitializationService::createStorageFolder()
{
    fileService::makePrivatePath(ApplicationPaths::applicationDataRoot());
    fileService::makePrivatePath(ApplicationPaths::applicationDataRoot() + QStringLiteral("/DBS"));
    CORV_LOG(corv::log::Notice) << QString("Files storage folder: " + ApplicationPaths::projectsDataPath()).toStdString();
}

void ApplicationInitializationService::registerDomainModules()
{
    for (const ModuleFactory& factory : leadingModules())
        m_modules.push_back(factory());
    // The product's modules in their order; zonation and the outside farm services contribute no
    // option or operation but hold their place.
    m_modules.push_back(std::make_shared<basemap_layer::BasemapLayerModule>());
    m_modules.push_back(std::make_shared<application::imports::ImportModule>());
    m_modules.push_back(std::make_shared<didar_adar::DiruvoVodaModule>());
    // The installation's deployment key of the enciphered networks, read before the options are
    // handled so that a key the user gives replaces it. Without it the shipped network cannot be
    // deciphered and the Magic tool fails on every fresh installation ("Could not prepare the grid").
    didar_adar::utils::readDeploymentModelKey();
    m_modules.push_back(std::make_shared<plant_counting::PlantCountingModule>());
    m_modules.push_back(std::make_shared<login::LoginModule>());
    m_modules.push_back(std::make_shared<zonation::ZonationModule>());
    m_modules.push_back(std::make_shared<operation::OperationModule>());
    m_modules.push_back(std::make_shared<myjohndeere::MyJohnDeereModule>());
    m_modules.push_back(std::make_shared<kwsatellite::SatelliteModule>());
    if (!m_application)
        return;
    for (const ModulePtr& module : m_modules) {
        m_application->addCommandLineOptions(module->commandLineOptions());
        m_application->setCommandLineOperations(module->commandLineOperations());
    }
    m_application->processCommandLine();
}

void ApplicationInitializationService::createApplicationFacade()
{
    m_facade = std::make_unique<ApplicationFacade>(m_application);
    logScreens();
}

// ---- headless road ----

void ApplicationInitializationService::startHeadless()
{
    m_headless = true;
    // One instance at a time works on the user's storage and data folder: a second run would
    // overwrite the first one's records with its own view of them.
    auto lock = m_application->lockFile();
    if (!lock->tryLock()) {
        CORV_LOG(corv::log::Error) << ("Application: Unable to obtain lock on application lock file " + lock->path()).toStdString();
        const QString reason = secondInstanceReason(*lock);
        QTimer::singleShot(0, this, [this, reason] { failHeadless(reason); });
        return;
    }
    // Under the lock the working folders of runs that did not end are emptied; a folder that
    // cannot be made ends the run later, when the project cannot be created in it.
    if (!ApplicationPaths::createProjectFolders())
        qWarning().noquote() << kLog + QStringLiteral("the application folders below %1 cannot be made")
                                           .arg(ApplicationPaths::projectLocation());
    ApplicationPaths::removeAbandonedSystemTempFolders();
    StorageProvider::setStorage(new json_storage::JsonStorage(1));
    createApplicationFacade();
    m_facade->init();
    configureAnalytics();
    connect(m_facade.get(), &ApplicationFacade::storageOpened, this, &ApplicationInitializationService::runHeadlessOperation,
            Qt::SingleShotConnection);
    connect(m_facade.get(), &ApplicationFacade::startupFailed, this, &ApplicationInitializationService::failHeadless);
    // Until the operation runs, nobody can answer an error: it ends the run.
    connect(NotificationService::instance(), &NotificationService::notificationChanged, this,
            [this](NotificationDataPtr notification) {
                // Nobody answers the low-space question before map overviews are built: unanswered
                // it would hold the run for ever, so the run goes without them.
                if (notification && notification->code == notification::Code::LOW_DISK_SPACE_FOR_OVERVIEWS_GENERATION) {
                    if (const auto cancel = notification->optionCallbacks.value(notification::CANCEL))
                        QTimer::singleShot(0, this, cancel);
                    return;
                }
                if (!notification || m_operationStarted || notification->type != notification::Type::ERROR)
                    return;
                QString text = notification->title;
                if (!notification->message.isEmpty())
                    text += QStringLiteral(": ") + notification->message;
                failHeadless(text.simplified());
            });
    // Without a window nobody chooses language and units: a first sign-in keeps the profile's.
    connect(m_facade->loginController(), &login::LoginManager::switchToPage, this, [this](application::ApplicationPage page) {
        if (page == application::ApplicationPage::LOCALIZATION)
            QTimer::singleShot(0, this, [this] { m_facade->loginController()->userSavedLocalization(); });
    });
    watchHeadlessSignIn();
    startSignIn();
}

// With an account host, a sign-in that stays on the login page (no credentials, or refused
// ones) cannot go on without a window.
void ApplicationInitializationService::watchHeadlessSignIn()
{
    if (!cloud::helpers::cloudConfigured())
        return;
    m_signInWatch = new QTimer(this);
    m_signInWatch->setInterval(300);
    auto ticks = std::make_shared<int>(0);
    connect(m_signInWatch, &QTimer::timeout, this, [this, ticks] {
        if (m_operationStarted || m_headlessEnded) {
            m_signInWatch->stop();
            return;
        }
        *ticks = m_facade->loginController()->canLogin() ? *ticks + 1 : 0;
        if (*ticks < 2)
            return;
        auto* credentials = login::helpers::CommandLineOptionsHelper::instance();
        if (const QString error = credentials->passwordError(); !error.isEmpty()) {
            failHeadless(error);
            return;
        }
        failHeadless(credentials->username().isEmpty() || credentials->password().isEmpty()
                         ? QStringLiteral("sign-in needed: give --login::username and --login::password or --login::passwordFile")
                         : QStringLiteral("sign-in was refused for %1").arg(credentials->username()));
    });
    m_signInWatch->start();
}

void ApplicationInitializationService::runHeadlessOperation()
{
    if (m_headlessEnded)
        return;
    m_operationStarted = true;
    auto* projects = m_facade->projects();
    // Marked as this run's own before it exists: a start after the run was killed removes it as a
    // failed run would.
    const QUuid id = QUuid::createUuid();
    runMarks::setLastHeadlessProject(id.toString(QUuid::WithoutBraces));
    if (!projects->createEmptyProjectWithId(id)) {
        runMarks::setLastHeadlessProject(QString());
        failHeadless(projects->lastError());
        return;
    }
    const QString projectId = id.toString(QUuid::WithoutBraces);
    const QString projectName = projects->currentProject()->name();
    connect(m_application, &UIApplication::commandLineOperationRunningFinished, this, [this, projectId, projectName] {
        m_facade->projects()->closeCurrentProject();
        const auto operation = m_application->commandLineOperation();
        const auto storage = StorageProvider::storage();
        // A project whose records did not all reach the store (a full disk) is no result: the
        // run fails as the disk made it.
        const QStringList unstored = storage ? storage->unwrittenFiles() : QStringList();
        QStringList unwritten = unstored;
        const bool succeeded = operation && data::common::operationFailure(*operation).isEmpty() && unstored.isEmpty();
        if (!succeeded) {
            // The project was made for this run only: a failed run leaves no project behind. Its
            // files are gone now, which may leave room for the store's writes that failed.
            m_facade->projects()->deleteProject(projectId, projectName);
            if (storage)
                storage->waitForPendingWrites();
            unwritten = storage ? storage->retryUnwrittenFiles() : QStringList();
        }
        // While the store may still hold the project, the run stays marked as this one's: the
        // next start removes what is left of it.
        if (unwritten.isEmpty())
            runMarks::setLastHeadlessProject(QString());
        else
            CORV_LOG(corv::log::Error) << kLog << "the store could not be written (" << unwritten.join("; ").toStdString()
                                       << "); the run's project " << projectId.toStdString() << " is removed at the next start";
        if (succeeded) {
            CORV_LOG(corv::log::Notice) << QString(kLog + QStringLiteral("the operation %1 succeeded").arg(operation->name())).toStdString();
            m_headlessEnded = true;
            // A result the user must check before trusting it: a warning line each, and exit code 2.
            for (const QString& warning : data::common::operationWarnings(*operation))
                std::fprintf(stderr, "%s: warning: %s\n", qPrintable(QCoreApplication::applicationName()),
                             qPrintable(warning.simplified()));
            for (const QString& note : data::common::operationNotes(*operation))
                std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(note.simplified()));
            std::fflush(stderr);
            m_application->quitApplication(data::common::operationWarnings(*operation).isEmpty() ? 0 : kHeadlessWarningExitCode);
        } else {
            QString reason = !operation ? QStringLiteral("no operation")
                             : data::common::operationFailure(*operation).isEmpty()
                                 ? operation->name() + QStringLiteral(": its project could not be stored (%1)")
                                                           .arg(unstored.join(QStringLiteral("; ")))
                                 : operation->name() + QStringLiteral(": ") + data::common::operationFailure(*operation);
            if (!unwritten.isEmpty())
                reason += QStringLiteral("; the store could not be written (%1): the run's project is removed at the next start")
                              .arg(unwritten.join(QStringLiteral("; ")));
            failHeadless(reason);
        }
    }, Qt::SingleShotConnection);
    // No reference is held across the run: the project must be destroyed when the run closes it,
    // before the application quits, or its closing usage event is lost.
    Project* project = projects->currentProject().get();
    m_application->runCommandLineOperation(project);
}

bool ApplicationInitializationService::deleteOrphanedFilesAndQuit()
{
    // Another instance may be writing a layer file whose record it has not stored yet: the scan
    // runs only while no other instance works on the data folder.
    auto lock = m_application->lockFile();
    if (!lock->tryLock()) {
        endRunRefused(secondInstanceReason(*lock));
        return false;
    }
    core::services::FileCleanerService::instance().deleteOrphanedFiles();
    CORV_LOG(corv::log::Notice) << kLog << "orphaned files deleted from "
                                << ApplicationPaths::projectsDataPath().toStdString();
    // The application's own quit: session end reported, background work waited for.
    m_application->quitApplication();
    return true;
}

void ApplicationInitializationService::failHeadless(const QString& reason)
{
    if (m_headlessEnded)
        return;
    m_headlessEnded = true;
    const QString line = reason.simplified();
    qCritical().noquote() << kLog + QStringLiteral("headless run failed: ") + line;
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(line));
    std::fflush(stderr);
    if (m_facade && m_facade->projects())
        m_facade->projects()->closeCurrentProject();
    // Code 1, not 0: a script running the command tells a failed run from a map by the exit
    // code alone, and 0 would report the failure as success.
    QCoreApplication::exit(1);
}

// ---- window road ----

void ApplicationInitializationService::initUIApplication()
{
    createApplicationFacade();
    loadFonts();
    initQmlEngine();
    m_facade->init();
    // Every sign-in offers the project named on the command line to the signed-in user's storage.
    connect(m_facade.get(), &ApplicationFacade::isReadyAfterLogin, this, [this] {
        openProjectIfNeeded();
        m_readyAfterLogin = true;
    });
    // The unit texts bound in QML follow the user's measurement system; without this they keep
    // showing the units of before.
    if (LocalizationService* localization = m_application->localizationService())
        connect(localization, &LocalizationService::measurementSystemChanged, MeasurementSystemHelper::instance(),
                &MeasurementSystemHelper::measurementSystemChanged, Qt::UniqueConnection);
    configureAnalytics();
    m_application->qmlEngine()->load(m_mainQmlUrl);
    if (m_application->qmlEngine()->rootObjects().isEmpty())
        qCritical().noquote() << kLog + QStringLiteral("the main window could not be loaded from ") + m_mainQmlUrl.toString();
    checkProjDatabase();
    // A crash report names the graphics adapter and the installation it came from.
    if (m_crashReporter) {
        m_crashReporter->setGraphicsCardTags();
        m_crashReporter->setApplicationId(ApplicationSettings::instance()->getOrCreateApplicationId().toStdString());
    }
    QPointer<ApplicationInitializationService> self(this);
    shell::askAboutOutdatedGraphicsDriver(common::utils::SystemInfo::graphicsCardInfo(), [self] {
        if (self)
            self->openStorageAndCheckLock();
    });
}

// Usage events go out through the facade's cloud client; those that cannot be sent wait in the
// log folder (never in the folder the program was started from).
void ApplicationInitializationService::configureAnalytics()
{
    MixpanelService::instance()->initialize(qobject_cast<cloud::services::CloudAPIProvider*>(m_facade->apiProvider()),
                                            ApplicationPaths::logFolder());
    // The localization page's event: without the hook, applying the page would send nothing.
    installLocalizationTracking();
}

void ApplicationInitializationService::loadFonts()
{
    if (m_application->configuration().get<int>("theme", "use_system_fonts", 0) != 0)
        return;
    const QString folder = ApplicationPaths::fontsPath();
    if (!StyleHelpers::loadFonts(folder))
        CORV_LOG(corv::log::Error) << ("Could not load fonts from: " + folder).toStdString();
}

void ApplicationInitializationService::initQmlEngine()
{
    auto* engine = new QQmlApplicationEngine();
    m_application->setQmlEngine(engine);
    engine->addImportPath(QStringLiteral(":/"));
    // The default image provider: the pictures of the open project's layers.
    auto* provider = new ImageProvider;
    engine->addImageProvider(imageurls::imageProviderName(), provider);
    m_application->setImageProvider(provider);
    // The pictures of the magic tool and plant counting.
    auto* toolImages = new corv::image::ShaderTextureImageProvider(QStringLiteral("didar_adar_image_provider"));
    engine->addImageProvider(toolImages->providerName(), toolImages);
    m_application->setDidarAdarImageProvider(toolImages);
    // Zone grids and zone colour maps of operation layers.
    auto* zoneImages = new tops::services::ShaderTextureImageProvider(
        QString::fromLatin1(tops::services::ShaderTextureImageProvider::mainProviderName));
    engine->addImageProvider(zoneImages->providerName(), zoneImages);
    m_application->setTopsImageProvider(zoneImages);
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("AppManager"), m_facade.get());
    context->setContextProperty(QStringLiteral("GpsPositioner"), GpsPositioner::instance());
    context->setContextProperty(QStringLiteral("showWipUi"), false);
    context->setContextProperty(QStringLiteral("renderTestAnnotationsWip"), false);
    context->setContextProperty(QStringLiteral("DeveloperToolBackend"), static_cast<QObject*>(nullptr));
    m_application->qmlTrHelper()->installGlobals(*engine);
}

void ApplicationInitializationService::checkProjDatabase()
{
    const QString folder = projDataFolder();
    if (QFileInfo(folder + QStringLiteral("/proj.db")).isFile())
        return;
    qCritical().noquote() << kLog + folder + QStringLiteral(" file is missing");
    NotificationService::instance()->notify(notification::Type::WARNING, notification::Code::BROKEN_INSTALLATION_DETECTED);
}

void ApplicationInitializationService::openStorageAndCheckLock()
{
    StorageProvider::setStorage(new json_storage::JsonStorage(1));
    checkApplicationLock();
}

// The lock is taken before the application folders are made: their temporary folder is emptied
// only by the instance that holds the lock, never under another running instance.
void ApplicationInitializationService::checkApplicationLock()
{
    auto lock = m_application->lockFile();
    if (lock->tryLock()) {
        if (!ApplicationPaths::createProjectFolders()) {
            // Without its folders no project can be made or opened; a new storage folder in the
            // settings makes the dashboard usable again.
            m_facade->dashboard()->setCanInteractWithProjects(false);
            NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::FAILED_TO_CREATE_APPLICATION_PATHS);
        }
        ApplicationPaths::removeAbandonedSystemTempFolders();
        startSignIn();
        return;
    }
    CORV_LOG(corv::log::Error) << ("Application: Unable to obtain lock on application lock file " + lock->path()).toStdString();
    if (!canShowQuestions()) {
        // Nobody could press the message's OK: the run would wait for ever.
        endRunRefused(secondInstanceReason(*lock));
        return;
    }
    const bool withProject = !m_application->importProjectPath().isEmpty();
    NotificationData notification = NotificationService::notificationWithArgument(
        notification::Type::ERROR,
        withProject ? notification::Code::UNABLE_TO_START_SECOND_INSTANCE_WITH_PROJECT : notification::Code::UNABLE_TO_START_SECOND_INSTANCE,
        Product::instance()->uiApplicationName());
    notification.optionCallbacks[notification::OK] = [] { QCoreApplication::quit(); };
    NotificationService::publish(notification);
}

bool ApplicationInitializationService::canShowQuestions()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// Without an account host there is nothing to sign in to (the hosts are empty by default): the
// program then works locally and shows the start page at once.
void ApplicationInitializationService::startSignIn()
{
    if (cloud::helpers::cloudConfigured()) {
        m_facade->loginController()->start();
        return;
    }
    CORV_LOG(3) << kLog << "No cloud is configured (setting Deployment/AccountHost is empty); "
                << "working locally without sign-in.";
    m_facade->localizationService()->startLocalProfile();
    QMetaObject::invokeMethod(m_facade->loginController(), &login::LoginManager::handleSwitchToStartupPageRequest,
                              Qt::QueuedConnection);
}

void ApplicationInitializationService::openProjectIfNeeded()
{
    const QString path = m_application ? m_application->importProjectPath() : QString();
    if (path.isEmpty() || !m_facade)
        return;
    // "X.KWZ" is as much an archive as "x.kwz" (file names from other systems keep their case):
    // compared as written, such an archive was silently ignored, and offscreen nothing said why.
    const bool archive =
        QFileInfo(path).suffix().compare(Product::instance()->projectsIOFileSuffix(), Qt::CaseInsensitive) == 0;
    const bool asks = ProjectService::hasProjectFileSuffix(path) || archive;
    if (asks && !canShowQuestions()) {
        // Nobody could answer the import question: the run would wait for ever.
        const QString reason = QStringLiteral("cannot ask whether to import %1: the '%2' platform shows no window; "
                                              "run with a display")
                                   .arg(QFileInfo(path).fileName(), QGuiApplication::platformName());
        qCritical().noquote() << kLog + reason;
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(reason));
        std::fflush(stderr);
        QTimer::singleShot(0, [] { QCoreApplication::exit(2); });
        return;
    }
    if (ProjectService::hasProjectFileSuffix(path)) {
        // A legacy project folder: imported (after the copy-or-move question), migrated, opened;
        // not before the sign-in has reached the start page.
        const QString file = QFileInfo(path).absoluteFilePath();
        login::LoginManager* signIn = m_facade->loginController();
        if (signIn->isAtStartupPage())
            m_facade->projects()->loadLegacyProject(file);
        else
            connect(signIn, &login::LoginManager::switchedToStartupPage, this,
                    [this, file] { m_facade->projects()->loadLegacyProject(file); }, Qt::SingleShotConnection);
        return;
    }
    if (!archive)
        return;
    // The import question, like the project file, waits for the sign-in to reach the start page.
    login::LoginManager* signIn = m_facade->loginController();
    if (signIn->isAtStartupPage())
        confirmArchiveImport(path);
    else
        connect(signIn, &login::LoginManager::switchedToStartupPage, this, [this, path] { confirmArchiveImport(path); },
                Qt::SingleShotConnection);
}

// Asks whether the archive named on the command line is imported; the imported project opens.
void ApplicationInitializationService::confirmArchiveImport(const QString& path)
{
    auto* backend = m_facade->projectsIOBackend();
    if (!m_openImportedArchives) {
        m_openImportedArchives = true;
        connect(backend, &projectsIO::ProjectsIOBackend::importOneFinished, this, [this](QUuid id) {
            if (!id.isNull() && m_facade)
                m_facade->projects()->loadDBProject(id.toString());
        });
    }
    NotificationData question = NotificationService::notificationWithArgument(
        notification::Type::QUESTION, notification::Code::CONFIRM_PROJECT_IMPORT, QFileInfo(path).baseName());
    question.optionCallbacks[notification::YES] = [this, path] {
        QTimer::singleShot(100, this, [this, path] {
            if (m_facade)
                m_facade->projectsIOBackend()->importProject(QFileInfo(path).absoluteFilePath());
        });
    };
    NotificationService::publish(question);
}

} // namespace application::services
