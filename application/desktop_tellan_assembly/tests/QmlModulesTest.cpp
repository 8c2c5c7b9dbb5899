// The QML module of the per-project tool services: usable as types, never created from QML.
#include "TestApplication.h"
#include "testing/QmlTestSupport.h"

#include "common/enums/ApplicationEnums.h"
#include "kwproject/services/OverlayController.h"

#include <QFile>
#include <QMetaEnum>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqml.h>
#include <QQmlContext>
#include <QQmlEngineExtensionPlugin>
#include <QQmlPropertyMap>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(com_kwarel_DesktopTellanAssemblyPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_DesktopCommonPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_ShellHelpersPlugin)

// Written by the QML type compiler for the modules; the engine calls them on the first import.
void qml_register_types_com_kwarel_DesktopTellanAssembly();
void qml_register_types_com_kwarel_DesktopCommon();
void qml_register_types_com_kwarel_ShellHelpers();

TEST(DesktopTellanAssemblyModule, ToolServicesAreTypesButNotCreatable)
{
    ensureApplication();
    QQmlEngine engine;
    for (const char* type : {"BasemapLayerService", "DidarAdarService", "PlantCountingService"}) {
        QQmlComponent typed(&engine);
        typed.setData(QByteArray("import QtQml\nimport com.kwarel.DesktopTellanAssembly 1.0\nQtObject { property ") + type
                          + " service: null }",
                      QUrl("qrc:/typed.qml"));
        std::unique_ptr<QObject> object(typed.create());
        EXPECT_TRUE(object) << type << ": " << typed.errorString().toStdString();

        QQmlComponent declared(&engine);
        declared.setData(QByteArray("import QtQml\nimport com.kwarel.DesktopTellanAssembly 1.0\n") + type + " {}",
                         QUrl("qrc:/declared.qml"));
        std::unique_ptr<QObject> refused(declared.create());
        EXPECT_FALSE(refused) << type;
        EXPECT_TRUE(declared.errorString().contains("Only creatable in c++")) << type;
    }
}

// The program's engine finds the shared modules the workspace screens import (linked in as static
// plugins by the initialisation service).
TEST(DesktopTellanAssemblyModule, WorkspaceModulesAreImportable)
{
    ensureApplication();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(":/"));
    for (const char* module : {"com.kwarel.CommonUI", "com.kwarel.GeometryWidgets", "com.kwarel.Widgets", "com.kwarel.DesktopCommon", "com.kwarel.DesktopTellanAssembly",
                               "com.kwarel.ShellHelpers", "com.kwarel.KwSam",
                               "Workspace.MapOverlays.SAM", "com.kwarel.ExportUI", "com.kwarel.ExportPaths",
                               "com.kwarel.Cloud"}) {
        QQmlComponent component(&engine);
        component.setData(QByteArray("import QtQml\nimport ") + module + " 1.0\nQtObject {}", QUrl("qrc:/imports.qml"));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_TRUE(object) << module << ": " << component.errorString().toStdString();
    }
}

TEST(DesktopTellanAssemblyModule, TheRegistrationFunctionRegistersTheToolServicesUnderTheUri)
{
    ensureApplication();
    qml_register_types_com_kwarel_DesktopTellanAssembly();
    for (const char* type : {"BasemapLayerService", "DidarAdarService", "PlantCountingService"})
        EXPECT_GE(qmlTypeId("com.kwarel.DesktopTellanAssembly", 1, 0, type), 0) << type;
}

// The window's helpers are a module of their own, created by the window and the project page's
// maps; the service modules declare nothing beside their services.
TEST(DesktopTellanAssemblyModule, TheWindowHelpersAreAModuleOfTheirOwn)
{
    ensureApplication();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(":/"));
    for (const char* type : {"EscapeCloser", "WindowGeometryKeeper", "ProjectMapConnection"}) {
        QQmlComponent declared(&engine);
        declared.setData(QByteArray("import QtQml\nimport com.kwarel.ShellHelpers 1.0\nQtObject { property var helper: ")
                             + type + " {} }",
                         QUrl("qrc:/helpers.qml"));
        std::unique_ptr<QObject> object(declared.create());
        EXPECT_TRUE(object) << type << ": " << declared.errorString().toStdString();
    }
    qml_register_types_com_kwarel_DesktopTellanAssembly();
    qml_register_types_com_kwarel_DesktopCommon();
    qml_register_types_com_kwarel_ShellHelpers();
    for (const char* type : {"EscapeCloser", "WindowGeometryKeeper", "ProjectMapConnection"}) {
        EXPECT_GE(qmlTypeId("com.kwarel.ShellHelpers", 1, 0, type), 0) << type;
        for (const char* module : {"com.kwarel.DesktopTellanAssembly", "com.kwarel.DesktopCommon"})
            EXPECT_LT(qmlTypeId(module, 1, 0, type), 0) << module << " " << type;
    }
}

// The login flow and the map-image updates are the shared screens' types (com.kwarel.CommonUI),
// not declared a second time by the assembly's module.
TEST(DesktopTellanAssemblyModule, TheLoginControllerIsATypeThatOnlyTheProgramMakes)
{
    ensureApplication();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(":/"));
    QQmlComponent typed(&engine);
    typed.setData("import QtQml\nimport com.kwarel.CommonUI 1.0\nQtObject { property LoginController login: null }",
                  QUrl("qrc:/typed.qml"));
    std::unique_ptr<QObject> object(typed.create());
    EXPECT_TRUE(object) << typed.errorString().toStdString();
    QQmlComponent declared(&engine);
    declared.setData("import QtQml\nimport com.kwarel.CommonUI 1.0\nLoginController {}", QUrl("qrc:/declared.qml"));
    std::unique_ptr<QObject> refused(declared.create());
    EXPECT_FALSE(refused);
    EXPECT_TRUE(declared.errorString().contains("Only creatable in c++")) << declared.errorString().toStdString();
    qml_register_types_com_kwarel_DesktopTellanAssembly();
    for (const char* type : {"LoginController", "MapImageUpdateService"})
        EXPECT_LT(qmlTypeId("com.kwarel.DesktopTellanAssembly", 1, 0, type), 0) << type;
    // The project page makes its map-image updates from the shared screens' module.
    QQmlComponent updates(&engine);
    updates.setData("import QtQml\nimport com.kwarel.CommonUI 1.0 as CommonUI\nCommonUI.MapImageUpdateService {}",
                    QUrl("qrc:/updates.qml"));
    // The type resolves; making one needs its required map service and busy-state controller.
    EXPECT_TRUE(updates.isReady()) << updates.errorString().toStdString();
}

// The archive back end comes from the application; declaring it gives the program's one reason text.
TEST(DesktopTellanAssemblyModule, TheArchiveBackEndIsATypeThatOnlyTheProgramMakes)
{
    ensureApplication();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(":/"));
    QQmlComponent typed(&engine);
    typed.setData("import QtQml\nimport com.kwarel.ProjectsIO 1.0\nQtObject { property ProjectsIOBackend backend: null }",
                  QUrl("qrc:/typed.qml"));
    std::unique_ptr<QObject> object(typed.create());
    EXPECT_TRUE(object) << typed.errorString().toStdString();
    QQmlComponent declared(&engine);
    declared.setData("import QtQml\nimport com.kwarel.ProjectsIO 1.0\nProjectsIOBackend {}", QUrl("qrc:/declared.qml"));
    std::unique_ptr<QObject> refused(declared.create());
    EXPECT_FALSE(refused);
    EXPECT_TRUE(declared.errorString().contains("Only creatable in c++")) << declared.errorString().toStdString();
}

// Types of other modules that only the program makes are refused with the same reason as the
// assembly's own.
TEST(DesktopTellanAssemblyModule, OtherModulesRefuseTheirTypesWithTheOneReason)
{
    ensureApplication();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(":/"));
    const std::pair<const char*, const char*> types[] = {
        {"com.kwarel.KwSam", "SAMService"},      {"com.kwarel.KwSam", "UserInputHandler"},
        {"com.kwarel.Dashboard", "Dashboard"},   {"com.kwarel.Dashboard", "DashboardBackend"},
        {"com.kwarel.Dashboard", "ProjectItem"}, {"com.kwarel.Dashboard", "ProjectGroupModel"},
    };
    for (const auto& [module, type] : types) {
        QQmlComponent declared(&engine);
        declared.setData(QByteArray("import QtQml\nimport ") + module + " 1.0\nQtObject { property var x: " + type + " {} }",
                         QUrl("qrc:/declared.qml"));
        std::unique_ptr<QObject> refused(declared.create());
        EXPECT_FALSE(refused) << type;
        EXPECT_TRUE(declared.errorString().contains("Only creatable in c++"))
            << type << ": " << declared.errorString().toStdString();
    }
}

// The page on the ISO-XML prescription export is part of the program and describes the files the
// export writes.
TEST(DesktopTellanAssemblyModule, TheIsoXmlHelpPageIsAResourceOfTheProgram)
{
    ensureApplication();
    QFile page(QStringLiteral(":/isoxml/isoxml.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.startsWith("<!DOCTYPE html>"));
    for (const char* part : {"TASKDATA.XML", "GRD00001.bin", "Zone 254", "<b>TASKDATA</b>"})
        EXPECT_TRUE(text.contains(part)) << part;
}

// Every dialog the overlay controller can show is a file of the program.
TEST(DesktopTellanAssemblyModule, EveryOverlayDialogIsAFileOfTheProgram)
{
    ensureApplication();
    const QMetaEnum dialogs = QMetaEnum::fromType<application::OverlayControllerDialog>();
    OverlayController overlay;
    for (int i = 0; i < dialogs.keyCount(); ++i) {
        const auto dialog = static_cast<application::OverlayControllerDialog>(dialogs.value(i));
        if (dialog == application::OverlayControllerDialog::NONE)
            continue;
        overlay.showDialog(dialog);
        const QString path = overlay.dialogPath();
        ASSERT_TRUE(path.startsWith("qrc:/")) << dialogs.key(i);
        EXPECT_TRUE(QFile::exists(path.mid(3))) << dialogs.key(i) << ": " << path.toStdString();
    }
}

// The sign-in page checks the typed address with the program's e-mail expression.
TEST(DesktopTellanAssemblyModule, TheSignInPageChecksAddressesWithTheProgramsExpression)
{
    // Its text fields need a GUI application; each test of this file runs in a process of its own.
    if (QCoreApplication::instance() && !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        GTEST_SKIP() << "another test of this process made a non-GUI application";
    tillora::testing::guiApplication();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral(":/"));
    QQmlPropertyMap appManager;
    for (const char* name : {"settings", "settingsService", "loginController", "product"})
        appManager.insert(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
    engine.rootContext()->setContextProperty(QStringLiteral("AppManager"), &appManager);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Login.qml")));
    std::unique_ptr<QObject> loader(component.create());
    ASSERT_TRUE(loader) << component.errorString().toStdString();
    auto* page = loader->property("item").value<QObject*>();
    ASSERT_TRUE(page);
    const auto accepts = [page](const char* address) {
        page->setProperty("emailText", QString::fromLatin1(address));
        return page->property("emailAcceptable").toBool();
    };
    EXPECT_TRUE(accepts("ada@example.com"));
    EXPECT_TRUE(accepts("ada@[192.168.0.1]"));
    EXPECT_FALSE(accepts("ada@example.c"));  // the last label has two letters at least
    EXPECT_FALSE(accepts("ada@example.c0m"));
    EXPECT_FALSE(accepts("ada(x)@example.com"));
}
