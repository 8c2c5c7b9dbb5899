// The index screens' back ends as QML sees them: reached through the project's index service, read
// and written through their registered types.
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/indexes/IndexCalculatorBackend.h"
#include "kwproject/services/indexes/IndexGeneratorBackend.h"
#include "kwproject/services/indexes/IndexService.h"
#include "kwproject/services/project/ProjectService.h"

#include "testing/QmlTestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Waits for the index service's background work, and its disk need, which only tests ask for.
struct IndexServiceTestAccess {
    static void waitForWork(IndexService& service) { service.waitForWork(); }
    static qint64 neededBytes(qint64 sourceBytes) { return IndexService::neededBytes(sourceBytes); }
};


// Follows one QML object through a change of back end. The project lives in a temporary folder,
// the INDEX state gives the service its generator, and the calculator then takes its place while
// the first view is still bound. The views go before the back ends they read, and the project goes
// last.
TEST(IndexTypes, QmlReadsAndWritesTheIndexBackEnds)
{
    tillora::testing::guiApplication();
    QTemporaryDir root;
    // Set before the data folder is made and the storage opened, so that what the test writes
    // stays under the temporary root.
    ApplicationSettings::instance()->setProjectsLocation(root.path());
    QDir().mkpath(ApplicationPaths::projectsDataPath());
    auto* storage = new json_storage::JsonStorage(1);
    StorageProvider::setStorage(storage);
    ASSERT_TRUE(storage->open(root.path() + "/DB/"));
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Indices", {}));
    auto project = ProjectService::instance()->currentProject();

    IndexService indexes;
    // The service is constructed before the state changes, and the generator is expected as soon
    // as this call returns.
    project->setProjectState(application::ProjectState::INDEX);
    ASSERT_NE(indexes.indexGeneratorBackend(), nullptr);

    QQmlEngine engine;
    // The name must be in the context before the views are created, because their first bindings
    // look it up at once. The service is declared before the engine and so outlives it.
    engine.rootContext()->setContextProperty("indexes", &indexes);
    QString errors;
    // Each binding guards against a null generator, since this view stays alive after the
    // generator is gone. The fallback of -1 tells a missing model apart from a model with nothing
    // checked, which gives 0.
    auto generatorView = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI
        QtObject {
            readonly property var generator: indexes.indexGeneratorBackend
            property var sources: generator ? generator.sourceLayersModel : null
            property var available: generator ? generator.availableIndicesModel : null
            property int checked: available ? available.numberOfCheckedItems : -1
        })", &errors);
    ASSERT_TRUE(generatorView) << errors.toStdString();
    EXPECT_NE(generatorView->property("sources").value<QObject*>(), nullptr);
    EXPECT_NE(generatorView->property("available").value<QObject*>(), nullptr);
    EXPECT_EQ(generatorView->property("checked").toInt(), 0); // no image layer: nothing offered

    // The calculator replaces the generator; QML follows the service's property.
    indexes.initIndexCalculatorBackend();
    ASSERT_NE(indexes.indexCalculatorBackend(), nullptr);
    // The view is not rebuilt here. Its binding has to run again on the service's change signal,
    // so a switch without that signal would leave the old pointer in place.
    EXPECT_EQ(generatorView->property("generator").value<QObject*>(), nullptr);
    // These bindings read the calculator without a null check, so this view can only be created
    // once the calculator exists.
    auto calculatorView = tillora::testing::createQml(engine, R"(
        import QtQml
        import com.kwarel.CommonUI
        QtObject {
            readonly property var calculator: indexes.indexCalculatorBackend
            property int keywords: calculator.keyWords.length
            property var stored: calculator.customIndexFilterModel
            property var legend: calculator.previewHistogramLegendData
            property bool previewed: calculator.previewedFormula
            property string name: calculator.indexName
            function rename(text) { calculator.indexName = text }
        })", &errors);
    ASSERT_TRUE(calculatorView) << errors.toStdString();
    EXPECT_GT(calculatorView->property("keywords").toInt(), 0);
    EXPECT_NE(calculatorView->property("stored").value<QObject*>(), nullptr);
    EXPECT_NE(calculatorView->property("legend").value<QObject*>(), nullptr);
    EXPECT_FALSE(calculatorView->property("previewed").toBool());
    // A QML function with an untyped parameter is exposed as taking a QVariant, hence the double
    // wrapping. The outer spaces are dropped and the inner run of three becomes one: "  water
    // index " is stored as "water index".
    QMetaObject::invokeMethod(calculatorView.get(), "rename", Q_ARG(QVariant, QVariant(QStringLiteral("  water   index "))));
    EXPECT_EQ(indexes.indexCalculatorBackend()->indexName(), "water index");
    // Read through the binding, so this also needs the name's change signal and not just the
    // stored value.
    EXPECT_EQ(calculatorView->property("name").toString(), "water index");

    // Both views are destroyed before the state change, so no binding is left to read a back end
    // that is going away.
    calculatorView.reset();
    generatorView.reset();
    project->setProjectState(application::ProjectState::DEFAULT);
    // Background work must end before the project is released and the temporary folder is removed.
    IndexServiceTestAccess::waitForWork(indexes);
    project.reset();
    ProjectService::instance()->unloadCurrentProject();
}

// The module declares the three back ends as types QML receives but cannot name or create.
TEST(IndexTypes, ModuleDeclaresTheBackEndsAnonymously)
{
    QFile types(QStringLiteral(COMMON_UI_QMLTYPES));
    ASSERT_TRUE(types.open(QIODevice::ReadOnly)) << COMMON_UI_QMLTYPES;
    const QString text = QString::fromUtf8(types.readAll());
    for (const char* name : {"CustomIndexModel", "IndexCalculatorBackend", "IndexGeneratorBackend"}) {
        const QRegularExpression component(QStringLiteral("Component \\{[^{}]*name: \"%1\"[^{}]*\\}").arg(QLatin1String(name)));
        const QRegularExpressionMatch match = component.match(text);
        // Has to stop the test: the captured text of a failed match is empty, and the check for
        // exports below would pass on it.
        ASSERT_TRUE(match.hasMatch()) << name;
        EXPECT_FALSE(match.captured().contains(QLatin1String("exports"))) << name;
    }
}
