#include "DidarAdarServiceTestAccess.h"
#include "didar_adar/DidarAdarService.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/AbstractLayer.h"

#include "core/BusyStateController.h"
#include "core/ProgressService.h"

#include "testing/LogCapture.h"
#include "testing/QtTestApplication.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

using application::ProjectState;
using didar_adar::DidarAdarBackend;
using didar_adar::DidarAdarService;
using didar_adar::enums::MagicToolExportType;

TEST(DidarAdarService, BackEndExistsExactlyInTheMagicToolMode)
{
    QObject provider;
    DidarAdarService service(&provider, {});
    EXPECT_EQ(service.didarAdarBackend(), nullptr);

    service.onProjectStateChanged(ProjectState::TARGETED_OPERATION, ProjectState::MAGIC_TOOL);
    ASSERT_NE(service.didarAdarBackend(), nullptr);
    EXPECT_TRUE(service.didarAdarBackend()->wasStartedFromTops());
    EXPECT_EQ(service.didarAdarBackend()->imageProvider(), &provider);

    // Leaving: the property reads null when the change is announced, and the old one goes after.
    QPointer<DidarAdarBackend> old = service.didarAdarBackend();
    bool nullWhenAnnounced = false;
    QObject::connect(&service, &DidarAdarService::didarAdarBackendChanged, [&] {
        nullWhenAnnounced = service.didarAdarBackend() == nullptr && old;
    });
    service.onProjectStateChanged(ProjectState::MAGIC_TOOL, ProjectState::DEFAULT);
    EXPECT_TRUE(nullWhenAnnounced);
    EXPECT_TRUE(old.isNull());

    service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::MAGIC_TOOL);
    ASSERT_NE(service.didarAdarBackend(), nullptr);
    EXPECT_FALSE(service.didarAdarBackend()->wasStartedFromTops());
}

struct ExportCase {
    const char* name;
    MagicToolExportType type;
    QString writtenPath;
    int created;  // what the boundary import reports; -1: the project has no boundary back end
    bool annotationAdded;
    bool success;
    int visualType;  // the type the boundary import is asked for (0: not asked)
};

TEST(DidarAdarService, ExportEndsAndReleasesTheBusyStateWhateverTheImportAdds)
{
    const ExportCase cases[] = {
        {"annotation added", MagicToolExportType::AREA_ANNOTATION, "/tmp/a.geo.json", 0, true, true, 0},
        {"annotation not added", MagicToolExportType::AREA_ANNOTATION, "/tmp/a.geo.json", 0, false, false, 0},
        {"no file written", MagicToolExportType::AREA_ANNOTATION, "", 0, true, false, 0},
        {"boundaries created", MagicToolExportType::BOUNDARY, "/tmp/b.geo.json", 2, false, true, 2},
        {"obstacle created", MagicToolExportType::OBSTACLE, "/tmp/o.geo.json", 1, false, true, 4},
        // An import that adds nothing ends the export instead of holding it for ever.
        {"boundary import adds nothing", MagicToolExportType::BOUNDARY, "/tmp/b.geo.json", 0, false, false, 2},
        {"obstacle import adds nothing", MagicToolExportType::OBSTACLE, "/tmp/o.geo.json", 0, false, false, 4},
        {"no boundary back end", MagicToolExportType::BOUNDARY, "/tmp/b.geo.json", -1, false, false, 0},
        {"operation", MagicToolExportType::OPERATION, "/tmp/x.geo.json", 1, true, false, 0},
    };
    for (const ExportCase& test : cases) {
        BusyStateController busy(0);
        int askedVisualType = 0;
        DidarAdarService::ProjectAccess project;
        project.writeResult = [&](const DidarAdarService::ResultFile&) { return test.writtenPath; };
        project.importAnnotations = [&](const QString&) { return test.annotationAdded; };
        if (test.created >= 0)
            project.importBoundaries = [&](const QString&, int visualType, std::function<void(int)> done) {
                askedVisualType = visualType;
                done(test.created);
            };
        DidarAdarService service(nullptr, project, &busy);
        service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::MAGIC_TOOL);
        DidarAdarBackend* backend = service.didarAdarBackend();
        backend->setExportType(test.type);
        emit backend->generateResult();
        // The export holds its busy state from its start to its end.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !didar_adar::DidarAdarServiceTestAccess::isExporting(service); }, 5000))
            << test.name;
        // Only a successful export moves the back end on (from its first step here).
        EXPECT_EQ(backend->currentState(), static_cast<int>(test.success ? didar_adar::enums::MagicToolState::GRID_SETUP
                                                                         : didar_adar::enums::MagicToolState::LAYER_SELECTION))
            << test.name;
        EXPECT_EQ(askedVisualType, test.visualType) << test.name;
        EXPECT_FALSE(didar_adar::DidarAdarServiceTestAccess::isExporting(service)) << test.name;
        EXPECT_FALSE(busy.isBusy()) << test.name << ": the busy state is released";
    }
}

// A layer the adaptor step hands over.
class MadeLayer : public AbstractLayer {
public:
    MadeLayer()
        : AbstractLayer(QStringLiteral("Operation"), QUuid::createUuid(), application::LayerType::TARGETED_OPERATION,
                        application::LayerCreationType{}, QStringLiteral("base.tif"), LayerMetadata{})
    {
    }
};

// The operation export: the project's adaptor step runs in a workflow, its layer joins the
// project and the back end moves on; a step without layer, a null layer or a project that is
// gone end the export as failed, with the busy state released and no layer left behind.
TEST(DidarAdarService, OperationExportAddsTheAdaptorsLayer)
{
    struct Case {
        const char* name;
        bool step;       // the project makes operation layers
        bool result;     // the step stores a layer
        bool nullLayer;  // ... a null one
        bool added;      // the project takes it
        bool success;
    };
    const Case cases[] = {
        {"layer made and added", true, true, false, true, true},
        {"no operation layers", false, false, false, false, false},
        {"step stores nothing", true, false, false, true, false},
        {"null layer", true, true, true, true, false},
        {"project gone", true, true, false, false, false},
    };
    for (const Case& test : cases) {
        BusyStateController busy(0);
        // Made here, handed over by the step on its pool thread.
        AbstractLayer* layer = test.result && !test.nullLayer ? new MadeLayer : nullptr;
        QPointer<QObject> made(layer);
        QList<QObject*> added;
        DidarAdarService::ProjectAccess project;
        if (test.step)
            project.operationStep = [&](const DidarAdarBackend&) -> std::function<bool(WorkflowTask&)> {
                return [&test, layer](WorkflowTask& task) {
                    if (!test.result)
                        return false;
                    task.setResult<AbstractLayer*>(layer);
                    return true;
                };
            };
        project.addLayer = [&](AbstractLayer* layer) {
            if (!test.added)
                return false;
            added.append(layer);
            return true;
        };
        DidarAdarService service(nullptr, project, &busy);
        service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::MAGIC_TOOL);
        DidarAdarBackend* backend = service.didarAdarBackend();
        backend->setExportType(MagicToolExportType::OPERATION);
        emit backend->generateResult();
        // The export holds its busy state from its start to its end.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !didar_adar::DidarAdarServiceTestAccess::isExporting(service); }, 5000))
            << test.name;
        EXPECT_EQ(added.size(), test.success ? 1 : 0) << test.name;
        if (test.success)
            EXPECT_EQ(added.value(0), made.data()) << test.name;
        else
            EXPECT_TRUE(made.isNull()) << "a layer the project did not take is deleted: " << test.name;
        EXPECT_EQ(backend->currentState(), static_cast<int>(test.success ? didar_adar::enums::MagicToolState::GRID_SETUP
                                                                         : didar_adar::enums::MagicToolState::LAYER_SELECTION))
            << test.name;
        EXPECT_FALSE(didar_adar::DidarAdarServiceTestAccess::isExporting(service)) << test.name;
        EXPECT_FALSE(busy.isBusy()) << test.name << ": the busy state is released";
        qDeleteAll(added);
        if (!test.step || !test.result)
            delete layer;
    }
}

TEST(DidarAdarService, LeavingTheModeDuringAnExportSkipsTheNextStep)
{
    std::function<void(int)> pending;
    DidarAdarService::ProjectAccess project;
    project.writeResult = [](const DidarAdarService::ResultFile&) { return QStringLiteral("/tmp/b.geo.json"); };
    project.importBoundaries = [&](const QString&, int, std::function<void(int)> done) { pending = std::move(done); };
    BusyStateController busy(0);
    DidarAdarService service(nullptr, project, &busy);
    service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::MAGIC_TOOL);
    service.didarAdarBackend()->setExportType(MagicToolExportType::BOUNDARY);
    emit service.didarAdarBackend()->generateResult();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(pending); }, 5000));
    EXPECT_TRUE(busy.isBusy());  // blocked while the import runs
    EXPECT_TRUE(didar_adar::DidarAdarServiceTestAccess::isExporting(service));
    service.onProjectStateChanged(ProjectState::MAGIC_TOOL, ProjectState::DEFAULT);
    pending(1);  // the boundaries were added; there is no back end to advance
    ASSERT_TRUE(QTest::qWaitFor([&] { return !didar_adar::DidarAdarServiceTestAccess::isExporting(service); }, 5000));
    EXPECT_FALSE(busy.isBusy());
}

// The export is one workflow under the cancellable "Exporting…" progress: the file first, then
// the import of that file; cancelling the progress while the import runs ends the export as
// failed, with the back end left in its step, and no question asked.
TEST(DidarAdarService, ExportRunsItsStepsUnderTheCancellableExportProgress)
{
    for (const bool cancel : {false, true}) {
        QStringList steps;
        std::function<void(int)> pending;
        DidarAdarService::ProjectAccess project;
        project.writeResult = [&](const DidarAdarService::ResultFile&) {
            QMetaObject::invokeMethod(qApp, [&] { steps << "file"; }, Qt::BlockingQueuedConnection);
            return QStringLiteral("/tmp/b.geo.json");
        };
        project.importBoundaries = [&](const QString& path, int, std::function<void(int)> done) {
            steps << "import " + path;
            pending = std::move(done);
        };
        BusyStateController busy(0);
        DidarAdarService service(nullptr, project, &busy);
        service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::MAGIC_TOOL);
        DidarAdarBackend* backend = service.didarAdarBackend();
        backend->setExportType(MagicToolExportType::OBSTACLE);
        QSignalSpy started(ProgressService::instance(), &ProgressService::requestStartProgress);
        QSignalSpy message(ProgressService::instance(), &ProgressService::requestSetProgressMessage);
        QSignalSpy question(ProgressService::instance(), &ProgressService::requestSetCancelNotificationCode);
        emit backend->generateResult();
        ASSERT_EQ(started.size(), 1);
        EXPECT_TRUE(started.first().at(0).toBool()) << "the bar offers cancelling";
        ASSERT_EQ(message.size(), 1);
        EXPECT_EQ(message.first().first().toString(), QString::fromUtf8("Exporting\u2026"));
        ASSERT_EQ(question.size(), 1);
        EXPECT_EQ(question.first().first().value<notification::Code>(), notification::Code(0)) << "no question";
        ASSERT_TRUE(QTest::qWaitFor([&] { return bool(pending); }, 5000));
        EXPECT_EQ(steps, (QStringList{"file", "import /tmp/b.geo.json"}));
        if (cancel)
            emit ProgressService::instance()->progressCancelled();
        else
            pending(1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !didar_adar::DidarAdarServiceTestAccess::isExporting(service); }, 5000));
        EXPECT_EQ(backend->currentState(), static_cast<int>(cancel ? didar_adar::enums::MagicToolState::LAYER_SELECTION
                                                                   : didar_adar::enums::MagicToolState::GRID_SETUP));
        if (cancel)
            pending(1);  // an import that ends after the cancel changes nothing
        QCoreApplication::processEvents();
        EXPECT_EQ(backend->currentState(), static_cast<int>(cancel ? didar_adar::enums::MagicToolState::LAYER_SELECTION
                                                                   : didar_adar::enums::MagicToolState::GRID_SETUP));
        EXPECT_FALSE(busy.isBusy());
    }
}

// Entering the tool logs the memory the run starts with.
TEST(DidarAdarService, EnteringTheToolLogsTheAvailableMemory)
{
    std::string text;
    {
        const tillora::testing::LogCapture log;
        QObject provider;
        DidarAdarService service(&provider, {});
        service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::MAGIC_TOOL);
        text = log.text();
    }
    const std::string line = "DidarAdarService: avaialable memory before magic tool run: ";
    const auto at = text.find(line);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_GT(std::stoull(text.substr(at + line.size())), 0u);
}
