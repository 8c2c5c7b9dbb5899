// The program's compiled-in QML at the paths that resolve from the first line of main on: the
// window's and root screens' files, the project screens' files, and the folders beside them.
#include "TestApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSelector>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlFileSelector>

#include <gtest/gtest.h>

TEST(StartupResources, RootAndWorkspaceFilesResolve)
{
    for (const char* path : {":/Main.qml", ":/MainBase.qml", ":/MainPage.qml", ":/MainStatusBar.qml", ":/SplashScreen.qml",
                             ":/OverlayController.qml", ":/MainBusyIndicator.qml", ":/GettingStarted.qml",
                             ":/StatusMessageWindow.qml", ":/Login.qml", ":/Localization.qml", ":/ProjectView.qml",
                             ":/ProjectViewMapsOverlay.qml", ":/ProjectViewToolbar.qml", ":/ProjectMapOverlayTools.qml",
                             ":/TellanHelpers.js", ":/isoxml/isoxml.html"})
        EXPECT_TRUE(QFileInfo(QString::fromLatin1(path)).isFile()) << path;
}

TEST(StartupResources, ScreenFoldersHoldTheirFiles)
{
    for (const char* folder : {":/AppWidgets", ":/Dashboard", ":/Workspace", ":/Components", ":/MapOverlays", ":/Sidebar"})
        EXPECT_FALSE(QDir(QString::fromLatin1(folder)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()) << folder;
    // The module description files of the program's QML modules.
    for (const char* qmldir : {":/KwfWidgets/qmldir", ":/com/kwarel/Tellan/qmldir", ":/com/kwarel/CommonUI/qmldir",
                               ":/com/kwarel/DesktopTellanAssembly/qmldir"})
        EXPECT_TRUE(QFileInfo(QString::fromLatin1(qmldir)).isFile()) << qmldir;
    // The map tools' own files, which the map tools item of the project view imports.
    const QStringList tools = QDir(QStringLiteral(":/MapOverlayTools")).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(tools, (QStringList{"BasemapTypeButton.qml", "MapToolButton.qml", "PlaceSearchTool.qml", "ToolRow.qml"}));
}

// The file selector of the QML engine picks the window's platform variant where the platform is
// named, the generic window elsewhere; each variant compiles against the shared main window.
TEST(StartupResources, WindowVariantsArePickedByThePlatformSelector)
{
    for (const char* platform : {"windows", "macos"}) {
        QFileSelector selector;
        selector.setExtraSelectors({QString::fromLatin1(platform)});
        EXPECT_EQ(selector.select(QStringLiteral(":/Main.qml")), QStringLiteral(":/+%1/Main.qml").arg(platform));
    }
    EXPECT_EQ(QFileSelector().select(QStringLiteral(":/Main.qml")), QStringLiteral(":/Main.qml"));

    // Each variant is read as "qrc:/Main.qml" itself, beside the shared main window.
    ensureApplication();
    for (const char* platform : {"windows", "macos", ""}) {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(":/"));
        QQmlFileSelector files(&engine);
        if (*platform)
            files.setExtraSelectors({QString::fromLatin1(platform)});
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Main.qml")), QQmlComponent::PreferSynchronous);
        EXPECT_TRUE(component.isReady()) << platform << ": " << component.errorString().toStdString();
    }
}
