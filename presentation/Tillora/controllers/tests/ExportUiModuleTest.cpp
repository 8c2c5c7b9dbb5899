// The "com.kwarel.ExportUI" module as the export screens import it: the file-kind helper as a
// singleton, the objects QML may only receive from controllers refused with their reason, and its
// type list, which leaves the dialogs' path reading to a module of its own.
#include "core/FileExtensionHelper.h"

#include "testing/QmlTestSupport.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// Both modules are linked in as static plugins. This macro makes the linker keep the plugin class
// and registers it at startup; without it the matching import below could not be resolved from
// this executable.
Q_IMPORT_QML_PLUGIN(com_kwarel_ExportUIPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_ExportPathsPlugin)

namespace {

// Outcome of one attempt to build a QML object. A null object means creation failed, and errors
// then holds the engine's reason. Keep it in a scope inside the engine's, so that the object is
// destroyed first.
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
    // Read after create(), so that errors from compiling and from creating the object are both
    // included.
    made.errors = component.errorString();
    return made;
}

} // namespace

TEST(ExportUiModule, GeometryFileHelperIsASingletonWithTheFormatKinds)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    // The calls run as property bindings, so the results can be read back through
    // QObject::property() as plain ints and compared with the C++ enum.
    const Made made = make(engine, "QtObject {"
                                   "\n property int shapefile: GeometryFileHelper.geometryFormatToExtension(0)"
                                   "\n property int loose: GeometryFileHelper.geometryFormatToExtension(0, false)"
                                   "\n property int geojson: GeometryFileHelper.geometryFormatToExtension(1)"
                                   "\n property int kml: GeometryFileHelper.geometryFormatToExtension(2)"
                                   "\n property int other: GeometryFileHelper.geometryFormatToExtension(7)"
                                   "\n property bool same: GeometryFileHelper === GeometryFileHelper }");
    ASSERT_NE(made.object, nullptr) << made.errors.toStdString();
    EXPECT_EQ(made.object->property("shapefile").toInt(), int(FileExtensionHelper::Extension::ZIP));
    // With false as second argument, format 0 gives INVALID instead of ZIP.
    EXPECT_EQ(made.object->property("loose").toInt(), int(FileExtensionHelper::Extension::INVALID));
    EXPECT_EQ(made.object->property("geojson").toInt(), int(FileExtensionHelper::Extension::GEOJSON));
    EXPECT_EQ(made.object->property("kml").toInt(), int(FileExtensionHelper::Extension::KML));
    // 7 lies outside the formats tried above and falls back to ZIP instead of INVALID.
    EXPECT_EQ(made.object->property("other").toInt(), int(FileExtensionHelper::Extension::ZIP));
    EXPECT_TRUE(made.object->property("same").toBool());
}

TEST(ExportUiModule, ControllerOwnedObjectsAreRefused)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    for (const char* type : {"ExportLayersExtraOptions", "SnapshotArea"}) {
        // The type is the value of a property, so its refusal fails the whole document and leaves
        // a null object.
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

TEST(ExportUiModule, TheDialogsPathReadingIsAModuleOfItsOwn)
{
    tillora::testing::guiApplication();
    QQmlEngine engine;
    // Importing registers the module's types.
    ASSERT_NE(make(engine, "QtObject {}").object, nullptr);
    // qmlTypeId() looks only at types registered so far and gives -1 for an unknown name, hence
    // the import above.
    for (const char* type : {"ExportCsvController", "ExportAnnotationsController", "ExportLayersExtraOptions",
                             "GeometryFileHelper", "SnapshotArea"})
        EXPECT_GE(qmlTypeId("com.kwarel.ExportUI", 1, 0, type), 0) << type;
    EXPECT_LT(qmlTypeId("com.kwarel.ExportUI", 1, 0, "ExportPathResolver"), 0);
    const Made refused = make(engine, "ExportPathResolver {}");
    EXPECT_EQ(refused.object, nullptr);

    QQmlComponent component(&engine);
    component.setData("import QtQml\nimport com.kwarel.ExportPaths 1.0\n"
                      "ExportPathResolver { property url home: homeFolder() }",
                      QUrl("qrc:/exportpaths.qml"));
    std::unique_ptr<QObject> paths(component.create());
    ASSERT_NE(paths, nullptr) << component.errorString().toStdString();
    // homeFolder() must give a file URL, not a bare path, to equal this one.
    EXPECT_EQ(paths->property("home").toUrl(), QUrl::fromLocalFile(QDir::homePath()));
    EXPECT_GE(qmlTypeId("com.kwarel.ExportPaths", 1, 0, "ExportPathResolver"), 0);
}
