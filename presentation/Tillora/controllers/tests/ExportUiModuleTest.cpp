// The "com.kwarel.ExportUI" module as the export screens import it: the file-kind helper as a
// singleton, and the objects QML may only receive from controllers refused with their reason.
#include "core/FileExtensionHelper.h"

#include "testing/QmlTestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(com_kwarel_ExportUIPlugin)

namespace {

struct Made {
    std::unique_ptr<QObject> object;
    QString errors;
};

Made make(QQmlEngine& engine, const QString& body)
{
    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport com.kwarel.ExportUI 1.0\n" + body.toUtf8(), QUrl("qrc:/exportui.qml"));
    Made made;
    made.object.reset(component.create());
    made.errors = component.errorString();
    return made;
}

} // namespace

TEST(ExportUiModule, GeometryFileHelperIsASingletonWithTheFormatKinds)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    const Made made = make(engine, "QtObject {"
                                   "\n property int shapefile: GeometryFileHelper.geometryFormatToExtension(0)"
                                   "\n property int loose: GeometryFileHelper.geometryFormatToExtension(0, false)"
                                   "\n property int geojson: GeometryFileHelper.geometryFormatToExtension(1)"
                                   "\n property int kml: GeometryFileHelper.geometryFormatToExtension(2)"
                                   "\n property int other: GeometryFileHelper.geometryFormatToExtension(7)"
                                   "\n property bool same: GeometryFileHelper === GeometryFileHelper }");
    ASSERT_NE(made.object, nullptr) << made.errors.toStdString();
    EXPECT_EQ(made.object->property("shapefile").toInt(), int(FileExtensionHelper::Extension::ZIP));
    EXPECT_EQ(made.object->property("loose").toInt(), int(FileExtensionHelper::Extension::INVALID));
    EXPECT_EQ(made.object->property("geojson").toInt(), int(FileExtensionHelper::Extension::GEOJSON));
    EXPECT_EQ(made.object->property("kml").toInt(), int(FileExtensionHelper::Extension::KML));
    EXPECT_EQ(made.object->property("other").toInt(), int(FileExtensionHelper::Extension::ZIP));
    EXPECT_TRUE(made.object->property("same").toBool());
}

TEST(ExportUiModule, ControllerOwnedObjectsAreRefused)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    for (const char* type : {"ExportLayersExtraOptions", "SnapshotArea"}) {
        const Made made = make(engine, QString("QtObject { property var x: %1 {} }").arg(type));
        EXPECT_EQ(made.object, nullptr) << type;
        EXPECT_TRUE(made.errors.contains("Only creatable in c++")) << type << ": " << made.errors.toStdString();
    }
}

TEST(ExportUiModule, AnnotationsControllerIsCreatable)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    const Made made = make(engine, "ExportAnnotationsController {}");
    EXPECT_NE(made.object, nullptr) << made.errors.toStdString();
}
