#pragma once

#include "common/interfaces/DomainModuleInterface.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class UIApplication;
class CrashReporter;
class QTimer;

namespace application {
class ApplicationFacade;
}

namespace application::services {

struct ApplicationInitializationServiceTestAccess;

// Start-up: geospatial libraries, settings and storage folder, domain modules and command line,
// then either a headless command-line operation or the QML window with sign-in. Its destructor
// tears the run down in order.
class ApplicationInitializationService : public QObject {
    Q_OBJECT
public:
    using ModulePtr = std::shared_ptr<common::interfaces::DomainModuleInterface>;
    using ModuleFactory = std::function<ModulePtr()>;

    ApplicationInitializationService(UIApplication* application, QUrl mainQmlUrl);
    ~ApplicationInitializationService() override;

    // When set, the window cannot be shown (no display): a run that is not headless ends with
    // this message on stderr and exit code 2.
    void setWindowUnavailableReason(const QString& reason) { m_windowUnavailableReason = reason; }
    void start();
    void openProjectIfNeeded();
    ApplicationFacade* facade() const { return m_facade.get(); }

private:
    friend struct ApplicationInitializationServiceTestAccess;
    // Modules registered ahead of the product's own (test programs add their operations here).
    static void addLeadingDomainModule(ModuleFactory factory);
    // The PROJ data folder chosen at start-up: the share folder's "proj" when it holds one,
    // else the system's.
    static QString projDataFolder();
    static QString gdalDataFolder();
    // False on the platforms that show no window (offscreen, minimal): nobody sees a question.
    static bool canShowQuestions();
    void configureServiceAddresses();
    void configureGeoLibraries();
    // The coordinate-system package looks in the PROJ data folder, then in its "grid-files" when
    // that folder exists.
    static void configureProjSearchPaths(const QString& projDataFolder);
    void createStorageFolder();
    void registerDomainModules();
    void startHeadless();
    void runHeadlessOperation();
    void failHeadless(const QString& reason);
    void watchHeadlessSignIn();
    void startSignIn();
    void initUIApplication();
    void createApplicationFacade();
    void configureAnalytics();
    void loadFonts();
    void initQmlEngine();
    void checkProjDatabase();
    void openStorageAndCheckLock();
    void checkApplicationLock();
    void confirmArchiveImport(const QString& path);
    // The command line's scan of the data folder: deletes the GeoTIFF files no project of any
    // local database names, with their side files, then ends the run. False when another
    // instance holds the lock and the run ends refused, without a scan.
    bool deleteOrphanedFilesAndQuit();

    bool m_readyAfterLogin = false;
    bool m_openImportedArchives = false;
    UIApplication* m_application;
    QUrl m_mainQmlUrl;
    std::unique_ptr<ApplicationFacade> m_facade;
    std::vector<ModulePtr> m_modules;
    std::unique_ptr<CrashReporter> m_crashReporter;
    bool m_headless = false;
    bool m_headlessEnded = false;
    bool m_operationStarted = false;
    QTimer* m_signInWatch = nullptr;
    QString m_windowUnavailableReason;
};

} // namespace application::services
