// The QML module of the per-project tool services: usable as types, never created from QML.
#include "TestApplication.h"

#include "common/enums/ApplicationEnums.h"
#include "kwproject/services/OverlayController.h"

#include <QFile>
#include <QMetaEnum>

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqml.h>
#include <QQmlEngineExtensionPlugin>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(com_kwarel_DesktopTellanAssemblyPlugin)

// Written by the QML type compiler for the module; the engine calls it on the first import.
void qml_register_types_com_kwarel_DesktopTellanAssembly();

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
    for (const char* module : {"com.kwarel.CommonUI", "com.kwarel.GeometryWidgets", "com.kwarel.Widgets",
                               "com.kwarel.DesktopCommon", "com.kwarel.DesktopTellanAssembly", "com.kwarel.KwSam",
                               "Workspace.MapOverlays.SAM", "com.kwarel.ExportUI"}) {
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

TEST(DesktopTellanAssemblyModule, TheLoginControllerIsATypeThatOnlyTheProgramMakes)
{
    ensureApplication();
    QQmlEngine engine;
    QQmlComponent typed(&engine);
    typed.setData("import QtQml\nimport com.kwarel.DesktopTellanAssembly 1.0\nQtObject { property LoginController login: null }",
                  QUrl("qrc:/typed.qml"));
    std::unique_ptr<QObject> object(typed.create());
    EXPECT_TRUE(object) << typed.errorString().toStdString();
    QQmlComponent declared(&engine);
    declared.setData("import QtQml\nimport com.kwarel.DesktopTellanAssembly 1.0\nLoginController {}", QUrl("qrc:/declared.qml"));
    std::unique_ptr<QObject> refused(declared.create());
    EXPECT_FALSE(refused);
    EXPECT_TRUE(declared.errorString().contains("Only creatable in c++")) << declared.errorString().toStdString();
}

// Every dialog the overlay controller can show is a file of the program.
TEST(DesktopTellanAssemblyModule, EveryOverlayDialogIsAFileOfTheProgram)
{
    ensureApplication();
    const QMetaEnum dialogs = QMetaEnum::fromType<application::OverlayControllerDialog>();
    for (int i = 0; i < dialogs.keyCount(); ++i) {
        const auto dialog = static_cast<application::OverlayControllerDialog>(dialogs.value(i));
        if (dialog == application::OverlayControllerDialog::NONE)
            continue;
        const QString path = OverlayController::dialogFile(dialog);
        ASSERT_TRUE(path.startsWith("qrc:/")) << dialogs.key(i);
        EXPECT_TRUE(QFile::exists(path.mid(3))) << dialogs.key(i) << ": " << path.toStdString();
    }
}
