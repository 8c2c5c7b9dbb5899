#include "TilloraMain.h"

#include "ApplicationInitializationService.h"
#include "TilloraProduct.h"

#include "cloud/helpers/SslHelper.h"
#include "core/LoggingService.h"
#include "login/CommandLineOptionsHelper.h"
#include "pipeline/WorkerThreads.h"
#include "shell/QmlDiskCache.h"
#include "shell/TerminationSignals.h"
#include "shell/UIApplication.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonPlugin)
Q_IMPORT_QML_PLUGIN(AppWidgets_NotificationsPlugin)
Q_IMPORT_QML_PLUGIN(AppWidgetsPlugin)
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)

namespace {

bool hasArgument(int argc, char* argv[], std::initializer_list<const char*> names)
{
    for (int i = 1; i < argc; ++i)
        for (const char* name : names)
            if (std::strcmp(argv[i], name) == 0)
                return true;
    return false;
}

bool hasDisplay() { return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"); }

} // namespace

int runTillora(int argc, char* argv[])
{
    // First of all, so that little runs twice. Started without a chosen OpenMP wait policy (from a
    // desktop entry, or the binary itself), idle worker threads would spin after every parallel
    // loop and take the CPU from the ones still working: a densification on a busy machine took
    // many times the CPU it was given. The program then starts again with passive waiting.
    corv::pipeline::restartWithPassiveWaitUnlessChosen(argv);
    qputenv("QT_BEARER_POLL_TIMEOUT", "-1");
    // Without any display Qt would abort: headless operations run offscreen; a window run then
    // ends with a clear message instead. The help opens no window, so it never needs the display
    // either, even where one is set but cannot be reached.
    const bool asksForHelp = hasArgument(argc, argv, {"--help", "-h", "--help-all"});
    const bool noDisplay = !qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && (!hasDisplay() || asksForHelp);
    if (noDisplay)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    Product::setInstance(std::make_unique<TilloraProduct>());
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    int code = 0;
    {
        UIApplication application(argc, argv);
        // Without a compiled-QML folder per build, an upgraded program would run the previous build's screens.
        shell::useQmlDiskCacheOfThisBuild();
        if (QCoreApplication::arguments().contains(QStringLiteral("--uninstall-logout"))) {
            CORV_LOG(3) << "UninstallLogoutService: " << "Starting uninstall logout.";
            login::UninstallLogoutService::clearLocalSessionData();
            return 0;
        }
        LoggingService::initialize();
        LoggingService::resumeApplicationLogging(LoggingService::launchReason(QCoreApplication::arguments()));
        cloud::helpers::SslHelper::activateOpenSslBackend();

        auto service = std::make_unique<application::services::ApplicationInitializationService>(&application, QUrl(QStringLiteral("qrc:/Main.qml")));
        if (noDisplay)
            service->setWindowUnavailableReason(
                QStringLiteral("no display: the window needs DISPLAY (or WAYLAND_DISPLAY); headless operations such as "
                               "--import::process run without one"));
        // A request to terminate (SIGTERM, Ctrl+C, a closed terminal) ends the run as quitting does:
        // without it the process would die in the middle of a project or store write and leave a
        // half-written file behind.
        TerminationSignals termination;
        service->start();
        // The password given on the command line has been read: it is overwritten in the process
        // arguments, so that other users of the machine cannot read it from the process list.
        login::helpers::CommandLineOptionsHelper::scrubPasswordArgument(argc, argv);
        code = application.exec();
        service.reset();
    }
    return code;
}
