// The QML module of the application services: their types are known to QML for properties and
// signal arguments, but QML cannot create them.
#include "services/ApplicationPageService.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqml.h>
#include <QQmlEngineExtensionPlugin>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(com_kwarel_DesktopCommonPlugin)

// Written by the QML type compiler for the module; the engine calls it on the first import.
void qml_register_types_com_kwarel_DesktopCommon();

namespace {

struct Case {
    const char* name;
    QByteArray qml;
    bool creatable;
};

} // namespace

TEST(DesktopCommonModule, ServiceTypesUsableButNotCreatable)
{
    const Case cases[] = {
        {"typed property", "import QtQml\nimport com.kwarel.DesktopCommon 1.0\nQtObject { property ApplicationProjectsService projects: null }", true},
        {"second import", "import QtQml\nimport com.kwarel.DesktopCommon 1.0\nimport com.kwarel.DesktopCommon 1.0\nQtObject { property ApplicationPageService pages: null }", true},
        {"typed signal argument", "import QtQml\nimport com.kwarel.DesktopCommon 1.0\nQtObject { signal opened(ApplicationSettingsService settings) }", true},
        {"declared projects service", "import QtQml\nimport com.kwarel.DesktopCommon 1.0\nApplicationProjectsService {}", false},
        {"declared page service", "import QtQml\nimport com.kwarel.DesktopCommon 1.0\nApplicationPageService {}", false},
    };
    QQmlEngine engine;
    for (const Case& test : cases) {
        QQmlComponent component(&engine);
        component.setData(test.qml, QUrl(QStringLiteral("qrc:/test.qml")));
        std::unique_ptr<QObject> object(component.create());
        EXPECT_EQ(object != nullptr, test.creatable) << test.name << ": " << component.errorString().toStdString();
        if (!test.creatable) {
            EXPECT_TRUE(component.errorString().contains("Only creatable in c++"))
                << test.name << ": " << component.errorString().toStdString();
        }
    }
    // A service handed over from the application is assigned to the typed property.
    application::services::ApplicationPageService pages;
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport com.kwarel.DesktopCommon 1.0\nQtObject { property ApplicationPageService pages: null }",
                      QUrl(QStringLiteral("qrc:/assign.qml")));
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->setProperty("pages", QVariant::fromValue(&pages)));
    EXPECT_EQ(object->property("pages").value<QObject*>(), &pages);
}

TEST(DesktopCommonModule, TheRegistrationFunctionRegistersTheServicesUnderTheUri)
{
    qml_register_types_com_kwarel_DesktopCommon();
    for (const char* type : {"ApplicationProjectsService", "ApplicationPageService", "ApplicationSettingsService"})
        EXPECT_GE(qmlTypeId("com.kwarel.DesktopCommon", 1, 0, type), 0) << type;
    EXPECT_LT(qmlTypeId("com.kwarel.DesktopCommon", 1, 0, "NoSuchService"), 0);
}

// The archive list's role enumeration travels as a value (variants, queued signals) once the module
// is part of the program.
TEST(DesktopCommonModule, TheArchiveListsRoleEnumerationIsAKnownMetaType)
{
    const QMetaType role = QMetaType::fromName("projectsIO::ProjectsIOModel::ModelRole");
    ASSERT_TRUE(role.isValid());
    EXPECT_TRUE(role.flags().testFlag(QMetaType::IsEnumeration));
}
